(^|[^a-zA-Zא-ÿְ-ß])zu dem([^a-zA-Zא-ÿְ-ß]|$)
?1zum?2
(^|[^a-zA-Zא-ÿְ-ß])zu der([^a-zA-Zא-ÿְ-ß]|$)
?1zur?2
(^|[^a-zA-Zא-ÿְ-ß])in dem([^a-zA-Zא-ÿְ-ß]|$)
?1im?2
(^|[^a-zA-Zא-ÿְ-ß])an dem([^a-zA-Zא-ÿְ-ß]|$)
?1am?2
(^|[^a-zA-Zא-ÿְ-ß])in das([^a-zA-Zא-ÿְ-ß]|$)
?1ins?2
(^|[^a-zA-Zא-ÿְ-ß])von dem([^a-zA-Zא-ÿְ-ß]|$)
?1vom?2
(^|[^a-zA-Zא-ÿְ-ß])bei dem([^a-zA-Zא-ÿְ-ß]|$)
?1beim?2
(^|[^ ]) ,( |$)
?1,?2
^(Wo|Wohin|Woher|Was|Wann|Wie|Warum|Wer|Wen|Wem|Wieviel|Welche[nmrs]?) (ich|du|er|sie|es|wir|ihr|Sie) ([a-zהצüß]+)([^,]*\?)
?1 ?3 ?2?4
