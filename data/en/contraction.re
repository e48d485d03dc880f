([Cc])an['’]t
?1an not
([Ww])on['’]t
?1ill not
([Ss])han['’]t
?1hall not
(^|[^a-zA-Z])((travel|cancel|label|model|signal|fuel|level|marvel|quarrel|dial|total|counsel|pedal|channel|tunnel|shovel|equal|rival|duel|panel|yodel|unravel|snorkel|grovel|spiral|jewel|barrel|funnel|pencil|stencil|towel|refuel|remodel|libel|swivel|chisel|enamel|initial)|(Travel|Cancel|Label|Model|Signal|Fuel|Level|Marvel|Quarrel|Dial|Total|Counsel|Pedal|Channel|Tunnel|Shovel|Equal|Rival|Duel|Panel|Yodel|Unravel|Snorkel|Grovel|Spiral|Jewel|Barrel|Funnel|Pencil|Stencil|Towel|Refuel|Remodel|Libel|Swivel|Chisel|Enamel|Initial))l(ed|ing|er|ers)([^a-zA-Z]|$)
?1?2?5?6
(^|[^a-zA-Z])([lL]earn|[dD]ream|[bB]urn|[lL]ean|[lL]eap|[sS]poil)t([^a-zA-Z]|$)
?1?2ed?3
(^|[^a-zA-Z])([sS]mel|[sS]pel|[sS]pil)t([^a-zA-Z]|$)
?1?2led?3
(^|[^a-zA-Z])([Cc])annot([^a-zA-Z]|$)
?1?2an not?3
([a-zA-Z])n['’]t
?1 not
(^|[^a-zA-Z])([Ii]t|[Tt]hat|[Ww]hat|[Tt]here|[Hh]ere|[Hh]e|[Ss]he|[Ww]ho|[Ww]here|[Hh]ow|[Ss]omething|[Nn]othing|[Ee]verything|[Ww]hy|[Ww]hen)['’]s([^a-zA-Z]|$)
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
(^|[^a-zA-Zß-ÿÀ-Þ.])([a-zß-ÿ0-9]+)\.([]"')»’”]*)(:l)
?1?2 .?3?4
([^ ])(…)
?1 ?2
([a-zA-Zß-ÿ])’([^a-zA-Zß-ÿ]|$)
?1 ’?2
([^ .])(\.\.\.)
?1 ?2
([0-9])%
?1 %
([^ ])([–—])
?1 ?2
([–—])([^ ])
?1 ?2
([“‘])([^ ])
?1 ?2
([^ ])(”)
?1 ?2
