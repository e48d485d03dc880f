(^|[^a-zA-Zр-џР-п])([iI]l|[lL][oa]) ([aeiouршщьђљAEIOUh])
?1l'?3
(^|[^a-zA-Zр-џР-п])di il([^a-zA-Zр-џР-п]|$)
?1del?2
(^|[^a-zA-Zр-џР-п])di lo([^a-zA-Zр-џР-п]|$)
?1dello?2
(^|[^a-zA-Zр-џР-п])di la([^a-zA-Zр-џР-п]|$)
?1della?2
(^|[^a-zA-Zр-џР-п])di i([^a-zA-Zр-џР-п]|$)
?1dei?2
(^|[^a-zA-Zр-џР-п])di gli([^a-zA-Zр-џР-п]|$)
?1degli?2
(^|[^a-zA-Zр-џР-п])di le([^a-zA-Zр-џР-п]|$)
?1delle?2
(^|[^a-zA-Zр-џР-п])di l'
?1dell'
(^|[^a-zA-Zр-џР-п])a il([^a-zA-Zр-џР-п]|$)
?1al?2
(^|[^a-zA-Zр-џР-п])a lo([^a-zA-Zр-џР-п]|$)
?1allo?2
(^|[^a-zA-Zр-џР-п])a la([^a-zA-Zр-џР-п]|$)
?1alla?2
(^|[^a-zA-Zр-џР-п])a i([^a-zA-Zр-џР-п]|$)
?1ai?2
(^|[^a-zA-Zр-џР-п])a gli([^a-zA-Zр-џР-п]|$)
?1agli?2
(^|[^a-zA-Zр-џР-п])a le([^a-zA-Zр-џР-п]|$)
?1alle?2
(^|[^a-zA-Zр-џР-п])a l'
?1all'
(^|[^a-zA-Zр-џР-п])da il([^a-zA-Zр-џР-п]|$)
?1dal?2
(^|[^a-zA-Zр-џР-п])da lo([^a-zA-Zр-џР-п]|$)
?1dallo?2
(^|[^a-zA-Zр-џР-п])da la([^a-zA-Zр-џР-п]|$)
?1dalla?2
(^|[^a-zA-Zр-џР-п])da i([^a-zA-Zр-џР-п]|$)
?1dai?2
(^|[^a-zA-Zр-џР-п])da gli([^a-zA-Zр-џР-п]|$)
?1dagli?2
(^|[^a-zA-Zр-џР-п])da le([^a-zA-Zр-џР-п]|$)
?1dalle?2
(^|[^a-zA-Zр-џР-п])da l'
?1dall'
(^|[^a-zA-Zр-џР-п])in il([^a-zA-Zр-џР-п]|$)
?1nel?2
(^|[^a-zA-Zр-џР-п])in lo([^a-zA-Zр-џР-п]|$)
?1nello?2
(^|[^a-zA-Zр-џР-п])in la([^a-zA-Zр-џР-п]|$)
?1nella?2
(^|[^a-zA-Zр-џР-п])in i([^a-zA-Zр-џР-п]|$)
?1nei?2
(^|[^a-zA-Zр-џР-п])in gli([^a-zA-Zр-џР-п]|$)
?1negli?2
(^|[^a-zA-Zр-џР-п])in le([^a-zA-Zр-џР-п]|$)
?1nelle?2
(^|[^a-zA-Zр-џР-п])in l'
?1nell'
(^|[^a-zA-Zр-џР-п])su il([^a-zA-Zр-џР-п]|$)
?1sul?2
(^|[^a-zA-Zр-џР-п])su lo([^a-zA-Zр-џР-п]|$)
?1sullo?2
(^|[^a-zA-Zр-џР-п])su la([^a-zA-Zр-џР-п]|$)
?1sulla?2
(^|[^a-zA-Zр-џР-п])su i([^a-zA-Zр-џР-п]|$)
?1sui?2
(^|[^a-zA-Zр-џР-п])su gli([^a-zA-Zр-џР-п]|$)
?1sugli?2
(^|[^a-zA-Zр-џР-п])su le([^a-zA-Zр-џР-п]|$)
?1sulle?2
(^|[^a-zA-Zр-џР-п])su l'
?1sull'
