(^|[^a-zA-Z])I 'm n'ts?([^a-zA-Z]|$)
?1I'm not?2
(^|[^a-zA-Z])I 'm([^a-zA-Z]|$)
?1I'm?2
(^|[^a-zA-Z])'m n'ts?([^a-zA-Z]|$)
?1am not?2
(^|[^a-zA-Z])'m([^a-zA-Z]|$)
?1am?2
(^|[^a-zA-Z])([Yy]ou|[Ww]e|[Tt]hey) 're n'ts?([^a-zA-Z]|$)
?1?2 aren't?3
(^|[^a-zA-Z])([Yy]ou|[Ww]e|[Tt]hey) 're([^a-zA-Z]|$)
?1?2're?3
(^|[^a-zA-Z])'re n'ts?([^a-zA-Z]|$)
?1aren't?2
(^|[^a-zA-Z])'re([^a-zA-Z]|$)
?1are?2
([Ii])¤ am 
?1'm 
([a-zA-Z]+)¤ (is|has) 
?1's 
([a-zA-Z]+)¤ are 
?1're 
([a-zA-Z]+)¤ have 
?1've 
([a-zA-Z]+)¤ will 
?1'll 
([a-zA-Z]+)¤ would 
?1'd 
([a-zA-Z])¤
?1
^(["«¡¿]?)Only I (am|are|is|was|were|have|has|had|can|will|would|could|must) 
?1I ?2 only 
^(["«¡¿]?)Only I ([a-z]+) 
?1I only ?2 
^(["«¡¿]?)Only you (am|are|is|was|were|have|has|had|can|will|would|could|must) 
?1You ?2 only 
^(["«¡¿]?)Only you ([a-z]+) 
?1You only ?2 
^(["«¡¿]?)Only he (am|are|is|was|were|have|has|had|can|will|would|could|must) 
?1He ?2 only 
^(["«¡¿]?)Only he ([a-z]+) 
?1He only ?2 
^(["«¡¿]?)Only she (am|are|is|was|were|have|has|had|can|will|would|could|must) 
?1She ?2 only 
^(["«¡¿]?)Only she ([a-z]+) 
?1She only ?2 
^(["«¡¿]?)Only it (am|are|is|was|were|have|has|had|can|will|would|could|must) 
?1It ?2 only 
^(["«¡¿]?)Only it ([a-z]+) 
?1It only ?2 
^(["«¡¿]?)Only we (am|are|is|was|were|have|has|had|can|will|would|could|must) 
?1We ?2 only 
^(["«¡¿]?)Only we ([a-z]+) 
?1We only ?2 
^(["«¡¿]?)Only they (am|are|is|was|were|have|has|had|can|will|would|could|must) 
?1They ?2 only 
^(["«¡¿]?)Only they ([a-z]+) 
?1They only ?2 
^(["«¡¿]?)Already there (is|are|was|were|has|have|will) 
?1There ?2 already 
^(["«¡¿]?)Already I (am|are|is|was|were|have|has|had|can|will|would|could|must|do|does|did) 
?1I ?2 already 
^(["«¡¿]?)Already I ([a-z]+) 
?1I already ?2 
^(["«¡¿]?)Already you (am|are|is|was|were|have|has|had|can|will|would|could|must|do|does|did) 
?1You ?2 already 
^(["«¡¿]?)Already you ([a-z]+) 
?1You already ?2 
^(["«¡¿]?)Already he (am|are|is|was|were|have|has|had|can|will|would|could|must|do|does|did) 
?1He ?2 already 
^(["«¡¿]?)Already he ([a-z]+) 
?1He already ?2 
^(["«¡¿]?)Already she (am|are|is|was|were|have|has|had|can|will|would|could|must|do|does|did) 
?1She ?2 already 
^(["«¡¿]?)Already she ([a-z]+) 
?1She already ?2 
^(["«¡¿]?)Already it (am|are|is|was|were|have|has|had|can|will|would|could|must|do|does|did) 
?1It ?2 already 
^(["«¡¿]?)Already it ([a-z]+) 
?1It already ?2 
^(["«¡¿]?)Already we (am|are|is|was|were|have|has|had|can|will|would|could|must|do|does|did) 
?1We ?2 already 
^(["«¡¿]?)Already we ([a-z]+) 
?1We already ?2 
^(["«¡¿]?)Already they (am|are|is|was|were|have|has|had|can|will|would|could|must|do|does|did) 
?1They ?2 already 
^(["«¡¿]?)Already they ([a-z]+) 
?1They already ?2 
([a-zA-Z])-t-(he|she|it|one|they)([^a-zA-Z]|$)
?1 ?2?3
([a-zA-Z])-(you|he|she|it|we|they|I|one|there)([^a-zA-Z-]|$)
?1 ?2?3
(^|[.!?] )Is you([^a-zA-Z])
?1Are you?2
(^|[.!?] )Was you([^a-zA-Z])
?1Were you?2
(^|[.!?] )Has you([^a-zA-Z])
?1Have you?2
(^|[.!?] )Does you([^a-zA-Z])
?1Do you?2
(^|[.!?] )(Where|What|How|When|Why|Who|Which) is you([^a-zA-Z])
?1?2 are you?3
(^|[.!?] )(Where|What|How|When|Why|Who|Which) was you([^a-zA-Z])
?1?2 were you?3
(^|[.!?] )(Where|What|How|When|Why|Who|Which) has you([^a-zA-Z])
?1?2 have you?3
(^|[.!?] )(Where|What|How|When|Why|Who|Which) does you([^a-zA-Z])
?1?2 do you?3
(^|[.!?] )I (am|are|is|was|were|can|will|would|should|could|must|have|has) ([^.!?]*\?)
?1§?2 I ?3
(^|[.!?] )You (am|are|is|was|were|can|will|would|should|could|must|have|has) ([^.!?]*\?)
?1§?2 you ?3
(^|[.!?] )We (am|are|is|was|were|can|will|would|should|could|must|have|has) ([^.!?]*\?)
?1§?2 we ?3
(^|[.!?] )They (am|are|is|was|were|can|will|would|should|could|must|have|has) ([^.!?]*\?)
?1§?2 they ?3
(^|[.!?] )He (am|are|is|was|were|can|will|would|should|could|must|have|has) ([^.!?]*\?)
?1§?2 he ?3
(^|[.!?] )She (am|are|is|was|were|can|will|would|should|could|must|have|has) ([^.!?]*\?)
?1§?2 she ?3
(^|[.!?] )It (am|are|is|was|were|can|will|would|should|could|must|have|has) ([^.!?]*\?)
?1§?2 it ?3
(^|[.!?] )There (is|are|was|were|will) ([^.!?]*\?)
?1§?2 there ?3
§am 
Am 
§are 
Are 
§is 
Is 
§was 
Was 
§were 
Were 
§can 
Can 
§will 
Will 
§would 
Would 
§should 
Should 
§could 
Could 
§must 
Must 
§have 
Have 
§has 
Has 
(^|[.!?] )(Will|Would|Could|Can|Should) ([a-z]+ [^.!?,]*\?)
?1?2 you ?3
(^|[.!?] )(Will|Would|Could|Can|Should) you (you|he|she|it|we|they|there|this|that|these|those|the|a|an|my|your|his|her|our|their|someone|somebody|anyone|anybody|everyone|everybody|nobody|something|anything) 
?1?2 ?3 
(^|[.!?] )Is ([a-z]+ing)([^.!?]*), (right|no)\?
?1He is ?2?3, isn't he?
(^|[.!?] )He is (something|anything|nothing|everything)([^.!?]*), isn't he\?
?1Is ?2?3, right?
(^|[.!?] )Will ([a-z]+)([^.!?]*), (right|no)\?
?1He will ?2?3, won't he?
(^|[.!?] )He will (you|he|she|it|we|they|there|this|that|the|a|an|not)([^.!?]*), won't he\?
?1Will ?2?3, right?
(^|[.!?] )T(he|his|hat|hese|hose|heir) ([a-z]+) is ([^.!?,]*)\?
?1Is t?2 ?3 ?4?
(^|[.!?] )T(he|his|hat|hese|hose|heir) ([a-z]+) are ([^.!?,]*)\?
?1Are t?2 ?3 ?4?
(^|[.!?] )T(he|his|hat|hese|hose|heir) ([a-z]+) was ([^.!?,]*)\?
?1Was t?2 ?3 ?4?
(^|[.!?] )T(he|his|hat|hese|hose|heir) ([a-z]+) were ([^.!?,]*)\?
?1Were t?2 ?3 ?4?
(^|[.!?] )M(y) ([a-z]+) is ([^.!?,]*)\?
?1Is m?2 ?3 ?4?
(^|[.!?] )M(y) ([a-z]+) are ([^.!?,]*)\?
?1Are m?2 ?3 ?4?
(^|[.!?] )M(y) ([a-z]+) was ([^.!?,]*)\?
?1Was m?2 ?3 ?4?
(^|[.!?] )M(y) ([a-z]+) were ([^.!?,]*)\?
?1Were m?2 ?3 ?4?
(^|[.!?] )Y(our) ([a-z]+) is ([^.!?,]*)\?
?1Is y?2 ?3 ?4?
(^|[.!?] )Y(our) ([a-z]+) are ([^.!?,]*)\?
?1Are y?2 ?3 ?4?
(^|[.!?] )Y(our) ([a-z]+) was ([^.!?,]*)\?
?1Was y?2 ?3 ?4?
(^|[.!?] )Y(our) ([a-z]+) were ([^.!?,]*)\?
?1Were y?2 ?3 ?4?
(^|[.!?] )H(is|er) ([a-z]+) is ([^.!?,]*)\?
?1Is h?2 ?3 ?4?
(^|[.!?] )H(is|er) ([a-z]+) are ([^.!?,]*)\?
?1Are h?2 ?3 ?4?
(^|[.!?] )H(is|er) ([a-z]+) was ([^.!?,]*)\?
?1Was h?2 ?3 ?4?
(^|[.!?] )H(is|er) ([a-z]+) were ([^.!?,]*)\?
?1Were h?2 ?3 ?4?
(^|[.!?] )O(ur) ([a-z]+) is ([^.!?,]*)\?
?1Is o?2 ?3 ?4?
(^|[.!?] )O(ur) ([a-z]+) are ([^.!?,]*)\?
?1Are o?2 ?3 ?4?
(^|[.!?] )O(ur) ([a-z]+) was ([^.!?,]*)\?
?1Was o?2 ?3 ?4?
(^|[.!?] )O(ur) ([a-z]+) were ([^.!?,]*)\?
?1Were o?2 ?3 ?4?
(^|[.!?] )T(his|hat) is ([^.!?,]*)\?
?1Is t?2 ?3?
(^|[.!?] )T(his|hat) was ([^.!?,]*)\?
?1Was t?2 ?3?
(^|[.!?] )S(omeone|omebody) can ([^.!?,]*)\?
?1Can s?2 ?3?
(^|[.!?] )S(omeone|omebody) could ([^.!?,]*)\?
?1Could s?2 ?3?
(^|[.!?] )S(omeone|omebody) will ([^.!?,]*)\?
?1Will s?2 ?3?
(^|[.!?] )S(omeone|omebody) would ([^.!?,]*)\?
?1Would s?2 ?3?
(^|[.!?] )S(omeone|omebody) should ([^.!?,]*)\?
?1Should s?2 ?3?
(^|[.!?] )A(nyone|nybody) can ([^.!?,]*)\?
?1Can a?2 ?3?
(^|[.!?] )A(nyone|nybody) could ([^.!?,]*)\?
?1Could a?2 ?3?
(^|[.!?] )A(nyone|nybody) will ([^.!?,]*)\?
?1Will a?2 ?3?
(^|[.!?] )A(nyone|nybody) would ([^.!?,]*)\?
?1Would a?2 ?3?
(^|[.!?] )A(nyone|nybody) should ([^.!?,]*)\?
?1Should a?2 ?3?
(^|[.!?] )E(veryone|verybody) can ([^.!?,]*)\?
?1Can e?2 ?3?
(^|[.!?] )E(veryone|verybody) could ([^.!?,]*)\?
?1Could e?2 ?3?
(^|[.!?] )E(veryone|verybody) will ([^.!?,]*)\?
?1Will e?2 ?3?
(^|[.!?] )E(veryone|verybody) would ([^.!?,]*)\?
?1Would e?2 ?3?
(^|[.!?] )E(veryone|verybody) should ([^.!?,]*)\?
?1Should e?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) is ([^.!?,]*)\?
?1Is ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) was ([^.!?,]*)\?
?1Was ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) can ([^.!?,]*)\?
?1Can ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) will ([^.!?,]*)\?
?1Will ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) could ([^.!?,]*)\?
?1Could ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) would ([^.!?,]*)\?
?1Would ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) should ([^.!?,]*)\?
?1Should ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) must ([^.!?,]*)\?
?1Must ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) has ([a-z]+(ed|en|wn|ne|de|id|ught|ot|ung|un))( [^.!?,]*)\?
?1Has ?2 ?3?5?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) has ([a-z]+(ed|en|wn|ne|de|id|ught|ot|ung|un))\?
?1Has ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) has ([^.!?,]*)\?
?1Does ?2 have ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) ([a-z]+)(ch|sh|x|ss|o)es( [^.!?,]*)\?
?1Does ?2 ?3?4?5?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) ([a-z]+)(ch|sh|x|ss|o)es\?
?1Does ?2 ?3?4?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) ([a-z]+[^s'])s( [^.!?,]*)\?
?1Does ?2 ?3?4?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans|Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) ([a-z]+[^s'])s\?
?1Does ?2 ?3?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) (is|was|has|does|did|could|would) (not|n't) ([^.!?]*), (right|no)\?
?1?2 ?3 ?4 ?5, ?3 he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) (will not|wo n't) ([^.!?]*), (right|no)\?
?1?2 ?3 ?4, will he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) (cannot|can not|ca n't|can n't|can't) ([^.!?]*), (right|no)\?
?1?2 ?3 ?4, can he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) isn't ([^.!?]*), (right|no)\?
?1?2 isn't ?3, is he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) wasn't ([^.!?]*), (right|no)\?
?1?2 wasn't ?3, was he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) hasn't ([^.!?]*), (right|no)\?
?1?2 hasn't ?3, has he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) won't ([^.!?]*), (right|no)\?
?1?2 won't ?3, will he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) can't ([^.!?]*), (right|no)\?
?1?2 can't ?3, can he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) doesn't ([^.!?]*), (right|no)\?
?1?2 doesn't ?3, does he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) didn't ([^.!?]*), (right|no)\?
?1?2 didn't ?3, did he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) couldn't ([^.!?]*), (right|no)\?
?1?2 couldn't ?3, could he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) wouldn't ([^.!?]*), (right|no)\?
?1?2 wouldn't ?3, would he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) is ([^.!?]*), (right|no)\?
?1?2 is ?3, isn't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) was ([^.!?]*), (right|no)\?
?1?2 was ?3, wasn't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) has ([^.!?]*), (right|no)\?
?1?2 has ?3, hasn't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) will ([^.!?]*), (right|no)\?
?1?2 will ?3, won't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) can ([^.!?]*), (right|no)\?
?1?2 can ?3, can't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) could ([^.!?]*), (right|no)\?
?1?2 could ?3, couldn't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) would ([^.!?]*), (right|no)\?
?1?2 would ?3, wouldn't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) ([a-z]+ed)([^.!?]*), (right|no)\?
?1?2 ?3?4, didn't he?
(^|[.!?] )(Tom|John|Jack|Peter|Paul|Mark|David|Michael|Mike|Bob|Bill|Jim|Ken|Ben|Sam|George|Robert|James|Marco|Luca|Pedro|Juan|Carlos|Pierre|Jean|Hans) ([a-z]+[^s ]s)([^.!?]*), (right|no)\?
?1?2 ?3?4, doesn't he?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) (is|was|has|does|did|could|would) (not|n't) ([^.!?]*), (right|no)\?
?1?2 ?3 ?4 ?5, ?3 she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) (will not|wo n't) ([^.!?]*), (right|no)\?
?1?2 ?3 ?4, will she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) (cannot|can not|ca n't|can n't|can't) ([^.!?]*), (right|no)\?
?1?2 ?3 ?4, can she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) isn't ([^.!?]*), (right|no)\?
?1?2 isn't ?3, is she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) wasn't ([^.!?]*), (right|no)\?
?1?2 wasn't ?3, was she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) hasn't ([^.!?]*), (right|no)\?
?1?2 hasn't ?3, has she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) won't ([^.!?]*), (right|no)\?
?1?2 won't ?3, will she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) can't ([^.!?]*), (right|no)\?
?1?2 can't ?3, can she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) doesn't ([^.!?]*), (right|no)\?
?1?2 doesn't ?3, does she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) didn't ([^.!?]*), (right|no)\?
?1?2 didn't ?3, did she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) couldn't ([^.!?]*), (right|no)\?
?1?2 couldn't ?3, could she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) wouldn't ([^.!?]*), (right|no)\?
?1?2 wouldn't ?3, would she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) is ([^.!?]*), (right|no)\?
?1?2 is ?3, isn't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) was ([^.!?]*), (right|no)\?
?1?2 was ?3, wasn't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) has ([^.!?]*), (right|no)\?
?1?2 has ?3, hasn't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) will ([^.!?]*), (right|no)\?
?1?2 will ?3, won't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) can ([^.!?]*), (right|no)\?
?1?2 can ?3, can't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) could ([^.!?]*), (right|no)\?
?1?2 could ?3, couldn't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) would ([^.!?]*), (right|no)\?
?1?2 would ?3, wouldn't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) ([a-z]+ed)([^.!?]*), (right|no)\?
?1?2 ?3?4, didn't she?
(^|[.!?] )(Mary|Maria|Anna|Alice|Jane|Sarah|Emily|Lucy|Kate|Julia|Laura|Linda|Susan|Helen|Emma|Sophie|Lisa|Sara|Marie|Elena|Giulia|Chiara|Carmen|Ana) ([a-z]+[^s ]s)([^.!?]*), (right|no)\?
?1?2 ?3?4, doesn't she?
(^|[.!?] )Is it ([^.!?]*), (right|no)\?
?1It is ?2, isn't it?
(^|[.!?] )Is he ([^.!?]*), (right|no)\?
?1He is ?2, isn't he?
(^|[.!?] )Is she ([^.!?]*), (right|no)\?
?1She is ?2, isn't she?
(^|[.!?] )Are you ([^.!?]*), (right|no)\?
?1You are ?2, aren't you?
(^|[.!?] )Are we ([^.!?]*), (right|no)\?
?1We are ?2, aren't we?
(^|[.!?] )Are they ([^.!?]*), (right|no)\?
?1They are ?2, aren't they?
(^|[.!?] )Was it ([^.!?]*), (right|no)\?
?1It was ?2, wasn't it?
(^|[.!?] )Was he ([^.!?]*), (right|no)\?
?1He was ?2, wasn't he?
(^|[.!?] )Was she ([^.!?]*), (right|no)\?
?1She was ?2, wasn't she?
(^|[.!?] )Were you ([^.!?]*), (right|no)\?
?1You were ?2, weren't you?
(^|[.!?] )Were we ([^.!?]*), (right|no)\?
?1We were ?2, weren't we?
(^|[.!?] )Were they ([^.!?]*), (right|no)\?
?1They were ?2, weren't they?
(^|[.!?] )Has it ([^.!?]*), (right|no)\?
?1It has ?2, hasn't it?
(^|[.!?] )Has he ([^.!?]*), (right|no)\?
?1He has ?2, hasn't he?
(^|[.!?] )Has she ([^.!?]*), (right|no)\?
?1She has ?2, hasn't she?
(^|[.!?] )Have you ([^.!?]*), (right|no)\?
?1You have ?2, haven't you?
(^|[.!?] )Have we ([^.!?]*), (right|no)\?
?1We have ?2, haven't we?
(^|[.!?] )Have they ([^.!?]*), (right|no)\?
?1They have ?2, haven't they?
(^|[.!?] )Can I ([^.!?]*), (right|no)\?
?1I can ?2, can't I?
(^|[.!?] )Can you ([^.!?]*), (right|no)\?
?1You can ?2, can't you?
(^|[.!?] )Can we ([^.!?]*), (right|no)\?
?1We can ?2, can't we?
(^|[.!?] )Can they ([^.!?]*), (right|no)\?
?1They can ?2, can't they?
(^|[.!?] )Can he ([^.!?]*), (right|no)\?
?1He can ?2, can't he?
(^|[.!?] )Can she ([^.!?]*), (right|no)\?
?1She can ?2, can't she?
(^|[.!?] )Can it ([^.!?]*), (right|no)\?
?1It can ?2, can't it?
(^|[.!?] )Will I ([^.!?]*), (right|no)\?
?1I will ?2, won't I?
(^|[.!?] )Will you ([^.!?]*), (right|no)\?
?1You will ?2, won't you?
(^|[.!?] )Will we ([^.!?]*), (right|no)\?
?1We will ?2, won't we?
(^|[.!?] )Will they ([^.!?]*), (right|no)\?
?1They will ?2, won't they?
(^|[.!?] )Will he ([^.!?]*), (right|no)\?
?1He will ?2, won't he?
(^|[.!?] )Will she ([^.!?]*), (right|no)\?
?1She will ?2, won't she?
(^|[.!?] )Will it ([^.!?]*), (right|no)\?
?1It will ?2, won't it?
(^|[.!?] )Am I ([^.!?]*), (right|no)\?
?1I am ?2, aren't I?
(^|[.!?] )You do not ([^.!?]*\?)
?1Don't you ?2
(^|[.!?] )You did not ([^.!?]*\?)
?1Didn't you ?2
(^|[.!?] )A(gree)s( [^.!?,]*\?)
?1You a?2?3
(^|[.!?] )B(elieve)s( [^.!?,]*\?)
?1You b?2?3
(^|[.!?] )C(ook|ome)s( [^.!?,]*\?)
?1You c?2?3
(^|[.!?] )D(rink|ance|rive)s( [^.!?,]*\?)
?1You d?2?3
(^|[.!?] )E(at)s( [^.!?,]*\?)
?1You e?2?3
(^|[.!?] )F(eel)s( [^.!?,]*\?)
?1You f?2?3
(^|[.!?] )H(ear|ope)s( [^.!?,]*\?)
?1You h?2?3
(^|[.!?] )K(now)s( [^.!?,]*\?)
?1You k?2?3
(^|[.!?] )L(ike|ive|ove)s( [^.!?,]*\?)
?1You l?2?3
(^|[.!?] )M(ind|ake|ean)s( [^.!?,]*\?)
?1You m?2?3
(^|[.!?] )N(eed)s( [^.!?,]*\?)
?1You n?2?3
(^|[.!?] )P(lay|refer)s( [^.!?,]*\?)
?1You p?2?3
(^|[.!?] )R(emember|ead|un)s( [^.!?,]*\?)
?1You r?2?3
(^|[.!?] )S(peak|ee|moke|ing|leep|wim|ay)s( [^.!?,]*\?)
?1You s?2?3
(^|[.!?] )T(hink|ake|rust)s( [^.!?,]*\?)
?1You t?2?3
(^|[.!?] )U(nderstand|se)s( [^.!?,]*\?)
?1You u?2?3
(^|[.!?] )W(ant|ork|rite|ear)s( [^.!?,]*\?)
?1You w?2?3
(^|[.!?] )A(gree)s\?
?1You a?2?
(^|[.!?] )B(elieve)s\?
?1You b?2?
(^|[.!?] )K(now)s\?
?1You k?2?
(^|[.!?] )M(ind)s\?
?1You m?2?
(^|[.!?] )R(emember)s\?
?1You r?2?
(^|[.!?] )S(moke|peak)s\?
?1You s?2?
(^|[.!?] )T(hink)s\?
?1You t?2?
(^|[.!?] )U(nderstand)s\?
?1You u?2?
(^|[.!?] )Goes( [^.!?,]*\?)
?1You go?2
(^|[.!?] )Studies( [^.!?,]*\?)
?1You study?2
(^|[.!?] )Watches( [^.!?,]*\?)
?1You watch?2
(^|[.!?] )Teaches( [^.!?,]*\?)
?1You teach?2
(^|[.!?] )(Why|Where|When|How) doesn't (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|play|eat|drink|smoke|sing|dance|hear|read|write|prefer|agree|mind|sleep|cook|drive|swim|run|take|make|say|hope|trust|use|wear|mean|come|go|talk|call|answer|help|wait|stay|try|ask|tell|study|listen|leave|buy|pay|sit|open|close)([^a-zA-Z])
?1?2 don't you ?3?4
(^|[.!?] )(Where|When|How|Why) (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|play|eat|drink|smoke|sing|dance|hear|read|write|prefer|agree|mind|sleep|cook|drive|swim|run|take|make|say|hope|trust|use|wear|mean|come)s( it| them| him| her| me| us)?\?
?1?2 do you ?3?4?
(^|[.!?] )You (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|go|come|play|eat|drink|smoke|sing|dance|study|recognise|recognize|hear|read|write|watch|prefer|agree|mind|sleep|cook|drive|swim|run|take|get|make|say|hope|trust|teach|use|wear|mean|have) ([^.!?]*), (right|no)\?
?1You ?2 ?3, don't you?
(^|[.!?] )You (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|go|come|play|eat|drink|smoke|sing|dance|study|recognise|recognize|hear|read|write|watch|prefer|agree|mind|sleep|cook|drive|swim|run|take|get|make|say|hope|trust|teach|use|wear|mean|have)([^a-zA-Z][^.!?,]*\?|\?)
?1Do you ?2?3
(^|[.!?] )We do not ([^.!?]*\?)
?1Don't we ?2
(^|[.!?] )We did not ([^.!?]*\?)
?1Didn't we ?2
(^|[.!?] )We (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|go|come|play|eat|drink|smoke|sing|dance|study|recognise|recognize|hear|read|write|watch|prefer|agree|mind|sleep|cook|drive|swim|run|take|get|make|say|hope|trust|teach|use|wear|mean|have) ([^.!?]*), (right|no)\?
?1We ?2 ?3, don't we?
(^|[.!?] )We (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|go|come|play|eat|drink|smoke|sing|dance|study|recognise|recognize|hear|read|write|watch|prefer|agree|mind|sleep|cook|drive|swim|run|take|get|make|say|hope|trust|teach|use|wear|mean|have)([^a-zA-Z][^.!?,]*\?|\?)
?1Do we ?2?3
(^|[.!?] )They do not ([^.!?]*\?)
?1Don't they ?2
(^|[.!?] )They did not ([^.!?]*\?)
?1Didn't they ?2
(^|[.!?] )They (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|go|come|play|eat|drink|smoke|sing|dance|study|recognise|recognize|hear|read|write|watch|prefer|agree|mind|sleep|cook|drive|swim|run|take|get|make|say|hope|trust|teach|use|wear|mean|have) ([^.!?]*), (right|no)\?
?1They ?2 ?3, don't they?
(^|[.!?] )They (want|think|know|like|need|live|work|speak|love|remember|understand|see|believe|feel|go|come|play|eat|drink|smoke|sing|dance|study|recognise|recognize|hear|read|write|watch|prefer|agree|mind|sleep|cook|drive|swim|run|take|get|make|say|hope|trust|teach|use|wear|mean|have)([^a-zA-Z][^.!?,]*\?|\?)
?1Do they ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([Aa]) ([aeioAEIO])
?1?2n ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([Aa]) ([uU][glmnp][^i])
?1?2n ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([Aa]) ([hH]our|[hH]onest)
?1?2n ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ'])([Aa])n other([^a-zA-Z]|$)
?1?2nother?3
(^|[.!?] )(What|Why) (do|does|did) (I|you|we|they|he|she|it) ?\?
?1?2 ?3 ?4 do?
(^|[.!?] )(What|Where|When|How|Why|Who|Which) (I|you|we|they) do([^a-zA-Z][^.!?]*\?|\?)
?1?2 do ?3 do?4
(^|[.!?] )(What|Where|When|How|Why|Who|Which) (he|she|it) does([^a-zA-Z][^.!?]*\?|\?)
?1?2 does ?3 do?4
(^|[.!?] )(What|Where|When|How|Why|Who|Which) (I|you|we|they|he|she|it) (am|are|is|was|were|can|could|will|would|should|must|have|has|had|do|does|did)([^a-zA-Z][^.!?]*\?|\?)
?1?2 ?4 ?3?5
(^|[.!?] )(What|Where|When|How|Why|Who|Which) (I|you|we|they) ([a-z]+)([^a-zA-Z][^.!?]*\?|\?)
?1?2 do ?3 ?4?5
(^|[.!?] )(What|Where|When|How|Why|Who|Which) (am|are|is|was|were|can|could|will|would|should|must|have|has|had|do|does|did) 
?1?2 §?3 
(^|[.!?] )(Which|What|How many|How much) ([a-z]+) (I|you|we|they|he|she|it) (am|are|is|was|were|can|could|will|would|should|must)([^a-zA-Z][^.!?]*\?|\?)
?1?2 ?3 ?5 ?4?6
(^|[.!?] )(Which|What|How many|How much) ([a-z]+) (I|you|we|they) ([a-z]+)([^a-zA-Z][^.!?]*\?|\?)
?1?2 ?3 do ?4 ?5?6
(^|[.!?] )(With|To|For|From|About) who (I|you|we|they|he|she|it) (am|are|is|was|were|can|could|will|would|should|must|have|has|had)([^a-zA-Z][^.!?]*\?|\?)
?1?2 whom ?4 ?3?5
(^|[.!?] )(With|To|For|From|About) who (I|you|we|they) ([a-z]+)([^a-zA-Z][^.!?]*\?|\?)
?1?2 whom do ?3 ?4?5
(^|[.!?] )(What|Where|When|How|Why|Who|Which) ([a-z]+) (you|we|they)([^a-zA-Z][^.!?]*\?|\?)
?1?2 do ?4 ?3?5
§

(^|[^a-zA-Z])([Tt]wenty|[Tt]hirty|[Ff]orty|[Ff]ifty|[Ss]ixty|[Ss]eventy|[Ee]ighty|[Nn]inety) and (one|two|three|four|five|six|seven|eight|nine)([^a-zA-Z]|$)
?1?2-?3?4
(^|[^a-zA-Z])n'ts([^a-zA-Z]|$)
?1n't?2
(^|[^a-zA-Z])([Cc])an (I|you|he|she|it|we|they) n't([^a-zA-Z]|$)
?1?2an't ?3?4
(^|[^a-zA-Z])([Ww])ill (I|you|he|she|it|we|they) n't([^a-zA-Z]|$)
?1?2on't ?3?4
(^|[^a-zA-Z])([Aa])m I n't([^a-zA-Z]|$)
?1?2m I not?3
(^|[^a-zA-Z])([Ii]s|[Aa]re|[Ww]as|[Ww]ere|[Hh]ave|[Hh]as|[Hh]ad|[Dd]o|[Dd]oes|[Dd]id|[Cc]ould|[Ww]ould|[Ss]hould|[Mm]ust) (I|you|he|she|it|we|they) n't([^a-zA-Z]|$)
?1?2n't ?3?4
(^|[^a-zA-Z])([Cc]a)n n't([^a-zA-Z]|$)
?1?2n't?3
(^|[^a-zA-Z])([Ww])ill n't([^a-zA-Z]|$)
?1?2on't?3
(^|[^a-zA-Z])I am n't([^a-zA-Z]|$)
?1I'm not?2
(^|[^a-zA-Z])(like|likes|liked) very([.,!?]|$)
?1?2 it very much?3
(^|[^a-zA-Z])(like|likes|liked) very (the|a|an|this|that|these|those|my|your|his|her|its|our|their) 
?1really ?2 ?3 
(^|[^a-zA-Z])([Vv])ery more 
?1much more 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more big (of|than) 
?1?2?3 bigger than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more small (of|than) 
?1?2?3 smaller than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more old (of|than) 
?1?2?3 older than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more young (of|than) 
?1?2?3 younger than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more high (of|than) 
?1?2?3 taller than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more tall (of|than) 
?1?2?3 taller than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more fast (of|than) 
?1?2?3 faster than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more slow (of|than) 
?1?2?3 slower than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more long (of|than) 
?1?2?3 longer than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more short (of|than) 
?1?2?3 shorter than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more cheap (of|than) 
?1?2?3 cheaper than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more rich (of|than) 
?1?2?3 richer than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more poor (of|than) 
?1?2?3 poorer than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more strong (of|than) 
?1?2?3 stronger than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more weak (of|than) 
?1?2?3 weaker than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more easy (of|than) 
?1?2?3 easier than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more hard (of|than) 
?1?2?3 harder than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more nice (of|than) 
?1?2?3 nicer than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more large (of|than) 
?1?2?3 larger than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more low (of|than) 
?1?2?3 lower than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more happy (of|than) 
?1?2?3 happier than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more warm (of|than) 
?1?2?3 warmer than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more cold (of|than) 
?1?2?3 colder than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more hot (of|than) 
?1?2?3 hotter than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more heavy (of|than) 
?1?2?3 heavier than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more light (of|than) 
?1?2?3 lighter than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more early (of|than) 
?1?2?3 earlier than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more late (of|than) 
?1?2?3 later than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more good (of|than) 
?1?2?3 better than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more bad (of|than) 
?1?2?3 worse than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more pretty (of|than) 
?1?2?3 prettier than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more smart (of|than) 
?1?2?3 smarter than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more near (of|than) 
?1?2?3 closer than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more far (of|than) 
?1?2?3 farther than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more fat (of|than) 
?1?2?3 fatter than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more thin (of|than) 
?1?2?3 thinner than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more clean (of|than) 
?1?2?3 cleaner than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more dirty (of|than) 
?1?2?3 dirtier than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more busy (of|than) 
?1?2?3 busier than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more quick (of|than) 
?1?2?3 quicker than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more deep (of|than) 
?1?2?3 deeper than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more wide (of|than) 
?1?2?3 wider than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more new (of|than) 
?1?2?3 newer than 
(^|[^a-zA-Z]|[a-zA-Z]')(is|are|was|were|am|be|been|s|re|m)( much| a lot| even| a little| far)? more ([a-z]+) of 
?1?2?3 more ?4 than 
(^|[^a-zA-Z])([a-z]+er|more [a-z]+) than my([.,;:!?]|$)
?1?2 than mine?3
(^|[^a-zA-Z])([a-z]+er|more [a-z]+) than your([.,;:!?]|$)
?1?2 than yours?3
(^|[^a-zA-Z])([a-z]+er|more [a-z]+) than our([.,;:!?]|$)
?1?2 than ours?3
(^|[^a-zA-Z])([a-z]+er|more [a-z]+) than their([.,;:!?]|$)
?1?2 than theirs?3
(^|[^a-zA-Z])(bigger|smaller|older|younger|taller|shorter|faster|slower|better|worse|richer|poorer|stronger|weaker|cheaper|longer|happier|easier|harder|higher|lower|larger|nicer|prettier|smarter|warmer|colder|hotter|heavier|lighter|closer|further|earlier|later|more [a-z]+|less [a-z]+) that ([a-zA-Z])
?1?2 than ?3
(^|[^a-zA-Z])([Tt]he) more (I|we|you|they|he|she|it|one|people|my|your|his|her|our|their|the|a|an) 
?1?2 more_ ?3 
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir) more ([a-z]+ [a-z]+)
?1?2 most ?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most big([^a-zA-Z]|$)
?1?2 biggest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most small([^a-zA-Z]|$)
?1?2 smallest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most old([^a-zA-Z]|$)
?1?2 oldest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most young([^a-zA-Z]|$)
?1?2 youngest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most tall([^a-zA-Z]|$)
?1?2 tallest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most high([^a-zA-Z]|$)
?1?2 highest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most fast([^a-zA-Z]|$)
?1?2 fastest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most slow([^a-zA-Z]|$)
?1?2 slowest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most long([^a-zA-Z]|$)
?1?2 longest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most short([^a-zA-Z]|$)
?1?2 shortest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most cheap([^a-zA-Z]|$)
?1?2 cheapest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most rich([^a-zA-Z]|$)
?1?2 richest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most poor([^a-zA-Z]|$)
?1?2 poorest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most strong([^a-zA-Z]|$)
?1?2 strongest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most weak([^a-zA-Z]|$)
?1?2 weakest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most easy([^a-zA-Z]|$)
?1?2 easiest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most hard([^a-zA-Z]|$)
?1?2 hardest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most nice([^a-zA-Z]|$)
?1?2 nicest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most large([^a-zA-Z]|$)
?1?2 largest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most low([^a-zA-Z]|$)
?1?2 lowest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most happy([^a-zA-Z]|$)
?1?2 happiest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most warm([^a-zA-Z]|$)
?1?2 warmest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most cold([^a-zA-Z]|$)
?1?2 coldest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most hot([^a-zA-Z]|$)
?1?2 hottest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most heavy([^a-zA-Z]|$)
?1?2 heaviest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most light([^a-zA-Z]|$)
?1?2 lightest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most early([^a-zA-Z]|$)
?1?2 earliest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most late([^a-zA-Z]|$)
?1?2 latest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most good([^a-zA-Z]|$)
?1?2 best?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most bad([^a-zA-Z]|$)
?1?2 worst?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most pretty([^a-zA-Z]|$)
?1?2 prettiest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most smart([^a-zA-Z]|$)
?1?2 smartest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most near([^a-zA-Z]|$)
?1?2 closest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most close([^a-zA-Z]|$)
?1?2 closest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most far([^a-zA-Z]|$)
?1?2 farthest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most fat([^a-zA-Z]|$)
?1?2 fattest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most thin([^a-zA-Z]|$)
?1?2 thinnest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most clean([^a-zA-Z]|$)
?1?2 cleanest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most dirty([^a-zA-Z]|$)
?1?2 dirtiest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most busy([^a-zA-Z]|$)
?1?2 busiest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most quick([^a-zA-Z]|$)
?1?2 quickest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most deep([^a-zA-Z]|$)
?1?2 deepest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most wide([^a-zA-Z]|$)
?1?2 widest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most new([^a-zA-Z]|$)
?1?2 newest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most wise([^a-zA-Z]|$)
?1?2 wisest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most great([^a-zA-Z]|$)
?1?2 greatest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most sad([^a-zA-Z]|$)
?1?2 saddest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most dark([^a-zA-Z]|$)
?1?2 darkest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most safe([^a-zA-Z]|$)
?1?2 safest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most simple([^a-zA-Z]|$)
?1?2 simplest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most funny([^a-zA-Z]|$)
?1?2 funniest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most lucky([^a-zA-Z]|$)
?1?2 luckiest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most quiet([^a-zA-Z]|$)
?1?2 quietest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most clever([^a-zA-Z]|$)
?1?2 cleverest?3
(^|[^a-zA-Z])([Tt]he|[Mm]y|[Yy]our|[Hh]is|[Hh]er|[Oo]ur|[Tt]heir|[Ii]ts) most kind([^a-zA-Z]|$)
?1?2 kindest?3
(^|[^a-zA-Z])more big([^a-zA-Z]|$)
?1bigger?2
(^|[^a-zA-Z])more small([^a-zA-Z]|$)
?1smaller?2
(^|[^a-zA-Z])more old([^a-zA-Z]|$)
?1older?2
(^|[^a-zA-Z])more young([^a-zA-Z]|$)
?1younger?2
(^|[^a-zA-Z])more tall([^a-zA-Z]|$)
?1taller?2
(^|[^a-zA-Z])more high([^a-zA-Z]|$)
?1higher?2
(^|[^a-zA-Z])more fast([^a-zA-Z]|$)
?1faster?2
(^|[^a-zA-Z])more slow([^a-zA-Z]|$)
?1slower?2
(^|[^a-zA-Z])more long([^a-zA-Z]|$)
?1longer?2
(^|[^a-zA-Z])more short([^a-zA-Z]|$)
?1shorter?2
(^|[^a-zA-Z])more cheap([^a-zA-Z]|$)
?1cheaper?2
(^|[^a-zA-Z])more rich([^a-zA-Z]|$)
?1richer?2
(^|[^a-zA-Z])more poor([^a-zA-Z]|$)
?1poorer?2
(^|[^a-zA-Z])more strong([^a-zA-Z]|$)
?1stronger?2
(^|[^a-zA-Z])more weak([^a-zA-Z]|$)
?1weaker?2
(^|[^a-zA-Z])more easy([^a-zA-Z]|$)
?1easier?2
(^|[^a-zA-Z])more hard([^a-zA-Z]|$)
?1harder?2
(^|[^a-zA-Z])more nice([^a-zA-Z]|$)
?1nicer?2
(^|[^a-zA-Z])more large([^a-zA-Z]|$)
?1larger?2
(^|[^a-zA-Z])more low([^a-zA-Z]|$)
?1lower?2
(^|[^a-zA-Z])more happy([^a-zA-Z]|$)
?1happier?2
(^|[^a-zA-Z])more warm([^a-zA-Z]|$)
?1warmer?2
(^|[^a-zA-Z])more cold([^a-zA-Z]|$)
?1colder?2
(^|[^a-zA-Z])more hot([^a-zA-Z]|$)
?1hotter?2
(^|[^a-zA-Z])more heavy([^a-zA-Z]|$)
?1heavier?2
(^|[^a-zA-Z])more early([^a-zA-Z]|$)
?1earlier?2
(^|[^a-zA-Z])more late([^a-zA-Z]|$)
?1later?2
(^|[^a-zA-Z])more good([^a-zA-Z]|$)
?1better?2
(^|[^a-zA-Z])more bad([^a-zA-Z]|$)
?1worse?2
(^|[^a-zA-Z])more pretty([^a-zA-Z]|$)
?1prettier?2
(^|[^a-zA-Z])more smart([^a-zA-Z]|$)
?1smarter?2
(^|[^a-zA-Z])more near([^a-zA-Z]|$)
?1closer?2
(^|[^a-zA-Z])more close([^a-zA-Z]|$)
?1closer?2
(^|[^a-zA-Z])more far([^a-zA-Z]|$)
?1farther?2
(^|[^a-zA-Z])more fat([^a-zA-Z]|$)
?1fatter?2
(^|[^a-zA-Z])more thin([^a-zA-Z]|$)
?1thinner?2
(^|[^a-zA-Z])more clean([^a-zA-Z]|$)
?1cleaner?2
(^|[^a-zA-Z])more dirty([^a-zA-Z]|$)
?1dirtier?2
(^|[^a-zA-Z])more busy([^a-zA-Z]|$)
?1busier?2
(^|[^a-zA-Z])more quick([^a-zA-Z]|$)
?1quicker?2
(^|[^a-zA-Z])more deep([^a-zA-Z]|$)
?1deeper?2
(^|[^a-zA-Z])more wide([^a-zA-Z]|$)
?1wider?2
(^|[^a-zA-Z])more new([^a-zA-Z]|$)
?1newer?2
(^|[^a-zA-Z])more wise([^a-zA-Z]|$)
?1wiser?2
(^|[^a-zA-Z])more great([^a-zA-Z]|$)
?1greater?2
(^|[^a-zA-Z])more sad([^a-zA-Z]|$)
?1sadder?2
(^|[^a-zA-Z])more dark([^a-zA-Z]|$)
?1darker?2
(^|[^a-zA-Z])more safe([^a-zA-Z]|$)
?1safer?2
(^|[^a-zA-Z])more simple([^a-zA-Z]|$)
?1simpler?2
(^|[^a-zA-Z])more funny([^a-zA-Z]|$)
?1funnier?2
(^|[^a-zA-Z])more lucky([^a-zA-Z]|$)
?1luckier?2
(^|[^a-zA-Z])more quiet([^a-zA-Z]|$)
?1quieter?2
(^|[^a-zA-Z])more clever([^a-zA-Z]|$)
?1cleverer?2
(^|[^a-zA-Z])more kind([^a-zA-Z]|$)
?1kinder?2
(^|[^a-zA-Z])more_ 
?1more 
(^|[^a-zA-Z])than I([.!?,]|$)
?1than me?2
(^|[^a-zA-Z])than he([.!?,]|$)
?1than him?2
(^|[^a-zA-Z])than she([.!?,]|$)
?1than her?2
(^|[^a-zA-Z])than we([.!?,]|$)
?1than us?2
(^|[^a-zA-Z])than they([.!?,]|$)
?1than them?2
(^|[^a-zA-Z])(I|you|we|they|he|she|You|We|They|He|She) (want|wants|need|needs|like|likes|love|loves|hate|hates) really 
?1?2 really ?3 
(^|[^a-zA-Z])(want|wants|wanted|like) to (really|truly|absolutely|also|just) 
?1?3 ?2 to 
(^|[^a-zA-Z])([Ss]orry) very([^a-zA-Z]|$)
?1very ?2?3
(^|[^a-zA-Z])([Nn]o one|[Nn]obody|[Nn]othing) (will|would|can|could|should|must) ([^.!?,]*) never([^a-zA-Z]|$)
?1?2 ?3 ever ?4?5
(^|[^a-zA-Z])([Nn]o one|[Nn]obody|[Nn]othing)( [^.!?,]*) never([^a-zA-Z]|$)
?1?2?3 ever?4
(^|[^a-zA-Z])I not am([^a-zA-Z]|$)
?1I'm not?2
(^|[^a-zA-Z])([Tt])here is no been no ([a-z])
?1?2here has been no ?3
(^|[^a-zA-Z])([Tt])here is been ([a-z])
?1?2here has been ?3
(^|[^a-zA-Z])([Tt])here are been ([a-z])
?1?2here have been ?3
(^|[.!?] )Is there been ([a-z])
?1Has there been ?2
(^|[.!?] )Are there been ([a-z])
?1Have there been ?2
(^|[^a-zA-Z])never (will|would|can|could|should|must|might) ([a-z])
?1?2 never ?3
(^|[^a-zA-Z])(will|would) be never([^a-zA-Z]|$)
?1?2 never be?3
(^|[^a-zA-Z])won't ([a-z]+) (it|them|him|her|me|you|us) never([^a-zA-Z]|$)
?1will never ?2 ?3?4
(^|[^a-zA-Z])wouldn't ([a-z]+) (it|them|him|her|me|you|us) never([^a-zA-Z]|$)
?1would never ?2 ?3?4
(^|[^a-zA-Z])([Ww])ill (be|have) n't([^a-zA-Z]|$)
?1?2on't ?3?4
(^|[^a-zA-Z])([Ww]ould|[Ss]hould|[Cc]ould|[Mm]ust|[Mm]ight) (be|have) n't([^a-zA-Z]|$)
?1?2n't ?3?4
(^|[^a-zA-Z])([Cc]a)n (be|have) n't([^a-zA-Z]|$)
?1?2n't ?3?4
([a-zA-Z]) n't([^a-zA-Z]|$)
?1n't?2
(^|[.!?] )You (don't|didn't) ([^.!?]*\?)
?1§?2 you ?3
(^|[.!?] )We (don't|didn't) ([^.!?]*\?)
?1§?2 we ?3
(^|[.!?] )They (don't|didn't) ([^.!?]*\?)
?1§?2 they ?3
§don't 
Don't 
§didn't 
Didn't 
(^|[.!?] )(Why|Where|When|How) isn't ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1?2 aren't you ?3?4
(^|[.!?] )How (it|he|she)'s ([a-z]+)!
?1How ?3!
(^|[.!?] )How (it|he|she)'s ([a-z]+) (this|that|the|your|my|his|her|our|their) ([^.!?]*)!
?1How ?3 ?4 ?5 is!
(^|[^a-zA-Z])french([^a-zA-Z]|$)
?1French?2
(^|[^a-zA-Z])german([^a-zA-Z]|$)
?1German?2
(^|[^a-zA-Z])spanish([^a-zA-Z]|$)
?1Spanish?2
(^|[^a-zA-Z])english([^a-zA-Z]|$)
?1English?2
(^|[^a-zA-Z])italian([^a-zA-Z]|$)
?1Italian?2
(^|[^a-zA-Z])portuguese([^a-zA-Z]|$)
?1Portuguese?2
(^|[^a-zA-Z])russian([^a-zA-Z]|$)
?1Russian?2
(^|[^a-zA-Z])chinese([^a-zA-Z]|$)
?1Chinese?2
(^|[^a-zA-Z])japanese([^a-zA-Z]|$)
?1Japanese?2
(^|[^a-zA-Z])korean([^a-zA-Z]|$)
?1Korean?2
(^|[^a-zA-Z])arabic([^a-zA-Z]|$)
?1Arabic?2
(^|[^a-zA-Z])greek([^a-zA-Z]|$)
?1Greek?2
(^|[^a-zA-Z])dutch([^a-zA-Z]|$)
?1Dutch?2
(^|[^a-zA-Z])swedish([^a-zA-Z]|$)
?1Swedish?2
(^|[^a-zA-Z])norwegian([^a-zA-Z]|$)
?1Norwegian?2
(^|[^a-zA-Z])danish([^a-zA-Z]|$)
?1Danish?2
(^|[^a-zA-Z])finnish([^a-zA-Z]|$)
?1Finnish?2
(^|[^a-zA-Z])hungarian([^a-zA-Z]|$)
?1Hungarian?2
(^|[^a-zA-Z])american([^a-zA-Z]|$)
?1American?2
(^|[^a-zA-Z])british([^a-zA-Z]|$)
?1British?2
(^|[^a-zA-Z])european([^a-zA-Z]|$)
?1European?2
(^|[^a-zA-Z])african([^a-zA-Z]|$)
?1African?2
(^|[^a-zA-Z])asian([^a-zA-Z]|$)
?1Asian?2
(^|[^a-zA-Z])canadian([^a-zA-Z]|$)
?1Canadian?2
(^|[^a-zA-Z])australian([^a-zA-Z]|$)
?1Australian?2
(^|[^a-zA-Z])mexican([^a-zA-Z]|$)
?1Mexican?2
(^|[^a-zA-Z])brazilian([^a-zA-Z]|$)
?1Brazilian?2
(^|[^a-zA-Z])irish([^a-zA-Z]|$)
?1Irish?2
(^|[^a-zA-Z])scottish([^a-zA-Z]|$)
?1Scottish?2
(^|[^a-zA-Z])welsh([^a-zA-Z]|$)
?1Welsh?2
(^|[^a-zA-Z])swiss([^a-zA-Z]|$)
?1Swiss?2
(^|[^a-zA-Z])austrian([^a-zA-Z]|$)
?1Austrian?2
(^|[^a-zA-Z])belgian([^a-zA-Z]|$)
?1Belgian?2
(^|[^a-zA-Z])egyptian([^a-zA-Z]|$)
?1Egyptian?2
(^|[^a-zA-Z])esperanto([^a-zA-Z]|$)
?1Esperanto?2
(^|[^a-zA-Z])latin([^a-zA-Z]|$)
?1Latin?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(January|january) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on January ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(January|january) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1January ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(January|january)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on January ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(January|january)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1January ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(February|february) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on February ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(February|february) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1February ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(February|february)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on February ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(February|february)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1February ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(March|march) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on March ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(March|march) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1March ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(March|march)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on March ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(March|march)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1March ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(April|april) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on April ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(April|april) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1April ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(April|april)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on April ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(April|april)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1April ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(May|may) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on May ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(May|may) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1May ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(May|may)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on May ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(May|may)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1May ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(June|june) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on June ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(June|june) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1June ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(June|june)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on June ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(June|june)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1June ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(July|july) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on July ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(July|july) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1July ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(July|july)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on July ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(July|july)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1July ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(August|august) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on August ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(August|august) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1August ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(August|august)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on August ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(August|august)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1August ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(September|september) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on September ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(September|september) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1September ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(September|september)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on September ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(September|september)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1September ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(October|october) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on October ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(October|october) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1October ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(October|october)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on October ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(October|october)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1October ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(November|november) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on November ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(November|november) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1November ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(November|november)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on November ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(November|november)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1November ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(December|december) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1on December ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(December|december) (of )?(1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1December ?3, ?7?8
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(the) (:m) (of )?(December|december)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1on December ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(The) (:m) (of )?(December|december)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1December ?3?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(in|In) the (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?2 ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(s|is|was|are|were|be|been|until|till|since|from|to|by|before|after|for|on) on (January|February|March|April|May|June|July|August|September|October|November|December) 
?1?2 ?3 
(^|[^a-zA-Z])did (I|he|she|it|[A-Z][a-z]+) be ([a-z])
?1was ?2 ?3
(^|[^a-zA-Z])Did (I|he|she|it|[A-Z][a-z]+) be ([a-z])
?1Was ?2 ?3
(^|[^a-zA-Z])did (you|we|they) be ([a-z])
?1were ?2 ?3
(^|[^a-zA-Z])Did (you|we|they) be ([a-z])
?1Were ?2 ?3
(^|[^a-zA-Z])(I|he|she|it|He|She|It|[A-Z][a-z]+) did not be ([a-z])
?1?2 was not ?3
(^|[^a-zA-Z])(you|we|they|You|We|They) did not be ([a-z])
?1?2 were not ?3
(^|[^a-zA-Z'])(I|you|we|they|he|she|it|You|We|They|He|She|It) (have|has|had) to (always|often|never|already|still|usually|rarely|seldom) 
?1?2 µ?4 ?3 to 
(^|[^a-zA-Z'])(will|would|can|could|should|must) be (always|often|never|already|still|usually|rarely|seldom)([ .,!?])
?1?2 µ?3 be?4
(^|[^a-zA-Z'])(I|you|we|they|he|she|it|You|We|They|He|She|It) (am|is|are|was|were|be|have|has|had|can|could|will|would|should|must|may|might|do|does|did|need|'m|'re|'s|'ve|'ll|'d) (always|often|never|already|still|usually|rarely|seldom)([ .,!?])
?1?2 ?3 µ?4?5
(^|[^a-zA-Z'])(I|you|we|they|he|she|it|You|We|They|He|She|It) ([a-z]+) (always|often|never|already|still|usually|rarely|seldom)([ .,!?])
?1?2 ?4 ?3?5
(^|[.!?] )How (do|does|did) (I|you|we|they|he|she|it) long (am|are|is|was|were|can|could|will|would|should|must|have|has|had)([^a-zA-Z])
?1How long ?4 ?3?5
(^|[.!?] )How (do|did) (I|you|we|they) long ([a-z]+ed)([^a-zA-Z])
?1How long have ?3 ?4?5
(^|[.!?] )How (does|did) (he|she|it) long ([a-z]+ed)([^a-zA-Z])
?1How long has ?3 ?4?5
(^|[.!?] )How long (he|she) ([a-z]+ed)([^a-zA-Z][^.!?]*\?|\?)
?1How long has ?2 ?3?4
(^|[^a-zA-Z])for for([^a-zA-Z]|$)
?1for?2
(^|[^a-zA-Z])(looks|look|looked) like that (I|you|he|she|it|we|they|there|this|the|my|your|his|her|our|their|someone|somebody|nobody|everyone|everybody)([ '])
?1?2 like ?3?4
(^|[.!?] )How long (worked|lived|stayed|waited|studied|taught|known|played|slept|been)([^a-zA-Z][^.!?]*\?|\?)
?1How long have you ?2?3
µ

(^|[^a-zA-Z])is happened([^a-zA-Z]|$)
?1happened?2
([a-zA-Z])['’]s happened([^a-zA-Z]|$)
?1 happened?2
