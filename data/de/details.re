(^|[^a-zA-Zà-ÿÀ-ß])zu dem([^a-zA-Zà-ÿÀ-ß]|$)
?1zum?2
(^|[^a-zA-Zà-ÿÀ-ß])zu der([^a-zA-Zà-ÿÀ-ß]|$)
?1zur?2
(^|[^a-zA-Zà-ÿÀ-ß])in dem([^a-zA-Zà-ÿÀ-ß]|$)
?1im?2
(^|[^a-zA-Zà-ÿÀ-ß])an dem([^a-zA-Zà-ÿÀ-ß]|$)
?1am?2
(^|[^a-zA-Zà-ÿÀ-ß])in das([^a-zA-Zà-ÿÀ-ß]|$)
?1ins?2
(^|[^a-zA-Zà-ÿÀ-ß])von dem([^a-zA-Zà-ÿÀ-ß]|$)
?1vom?2
(^|[^a-zA-Zà-ÿÀ-ß])bei dem([^a-zA-Zà-ÿÀ-ß]|$)
?1beim?2
(^|[^ ]) ,( |$)
?1,?2
