([Cc])an['’]t
?1an not
([Ww])on['’]t
?1ill not
([Ss])han['’]t
?1hall not
([a-zA-Z])n['’]t
?1 not
(^|[^a-zA-Z])([Ii]t|[Tt]hat|[Ww]hat|[Tt]here|[Hh]ere|[Hh]e|[Ss]he|[Ww]ho|[Ww]here|[Hh]ow)['’]s([^a-zA-Z]|$)
?1?2 is?3
(^|[^a-zA-Z])([Ll]et)['’]s([^a-zA-Z]|$)
?1?2 us?3
([a-zA-Z])['’]re
?1 are
([a-zA-Z])['’]ve
?1 have
([a-zA-Z])['’]ll
?1 will
([Ii])['’]m
?1 am
([a-zA-Z])['’]d
?1 would
([^ .][^ .])\.$
?1 .
(^|[ \t])([a-zß-ÿ0-9])\.$
?1?2 .
([^ .][^ .])\.([]"')»’”]+)$
?1 .?2
([^ .])(\.\.\.)
?1 ?2
([0-9])%
?1 %
([$€£¥])([0-9])
?1 ?2
([^ ])([–—])
?1 ?2
([–—])([^ ])
?1 ?2
([“‘])([^ ])
?1 ?2
([^ ])(”)
?1 ?2
