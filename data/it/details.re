(^|[^a-zA-Zр-џР-п])il (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1lo ?2
(^|[^a-zA-Zр-џР-п])Il (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1Lo ?2
(^|[^a-zA-Zр-џР-п])i ([aeiouршщьђљAEIOU]|s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1gli ?2
(^|[^a-zA-Zр-џР-п])I ([aeiouршщьђљAEIOU]|s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1Gli ?2
(^|[^a-zA-Zр-џР-п])dei ([aeiouршщьђљAEIOU]|s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1degli ?2
(^|[^a-zA-Zр-џР-п])un (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1uno ?2
(^|[^a-zA-Zр-џР-п])Un (s[bcdfghjklmnpqrtvwz]|z|gn|ps|x|S[bcdfghjklmnpqrtvwz]|Z|Gn|Ps)
?1Uno ?2
(^|[^a-zA-Zр-џР-п])([lL])[oa] ([aeiouршщьђљAEIOUh])
?1?2'?3
(^|[^a-zA-Zр-џР-п])(L)[OA] ([AEIOUРШЩЬвйH])
?1?2'?3
(^|[^a-zA-Zр-џР-п])IL ([AEIOUРШЩЬвйH])
?1L'?2
(^|[^a-zA-Zр-џР-п])Il ([aeiouршщьђљAEIOUh])
?1L'?2
(^|[^a-zA-Zр-џР-п])il ([aeiouршщьђљAEIOUh])
?1l'?2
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
(^|[^a-zA-ZР-жи-іј-џ])([a-zA-ZР-жи-іј-џ]+[aeio]r)e (mi|ti|ci|vi|lo|la|li|le|gli|si|ne)([.,;:!?]|$)
?1?2?3?4
(^|[^a-zA-ZР-жи-іј-џ])([a-zA-ZР-жи-іј-џ]+[aeio]r)e (lo|la|li|le|ne) (m|t|c|v|s)i([.,;:!?]|$)
?1?2?4e?3?5
^(Da|Di|Fa|Sta|Va) (lo|la|li|le|ne) ([mtcv])i([.,;:!?]|$)
?1?3?3e?2?4
^(Da|Di|Fa|Sta|Va) (lo|la|li|le|ne) si([.,;:!?]|$)
?1glie?2?3
^(Da|Di|Fa|Sta|Va) ([mtcvln])([ioae])([.,;:!?]|$)
?1?2?2?3?4
^(Da|Di|Fa|Sta|Va) ([mtcv])i ([a-zр-іј-џ])
?1?2?2i ?3
^([A-ZР-ж][a-zA-ZР-жи-іј-џ]+[aei]) (lo|la|li|le|ne) ([mtcv])i([.,;:!?]|$)
?1?3e?2?4
^([A-ZР-ж][a-zA-ZР-жи-іј-џ]+[aei]) (lo|la|li|le|ne) si([.,;:!?]|$)
?1glie?2?3
^([A-ZР-ж][a-zA-ZР-жи-іј-џ]+[aei]) (mi|ti|ci|lo|la|li|le|ne)([.,;:!?]|$)
?1?2?3
(^|[^a-zA-Zр-џР-п])([aA]) (a[a-zр-џ]|A[a-zр-џ])
?1?2d ?3
(^|[^a-zA-Zр-џР-п])([dD])ove ш
?1?2ov'ш
(^|[^a-zA-Zр-џР-п])Di il([^a-zA-Zр-џР-п]|$)
?1Del?2
(^|[^a-zA-Zр-џР-п])Di lo([^a-zA-Zр-џР-п]|$)
?1Dello?2
(^|[^a-zA-Zр-џР-п])Di la([^a-zA-Zр-џР-п]|$)
?1Della?2
(^|[^a-zA-Zр-џР-п])Di i([^a-zA-Zр-џР-п]|$)
?1Dei?2
(^|[^a-zA-Zр-џР-п])Di gli([^a-zA-Zр-џР-п]|$)
?1Degli?2
(^|[^a-zA-Zр-џР-п])Di le([^a-zA-Zр-џР-п]|$)
?1Delle?2
(^|[^a-zA-Zр-џР-п])Di l'
?1Dell'
(^|[^a-zA-Zр-џР-п])A il([^a-zA-Zр-џР-п]|$)
?1Al?2
(^|[^a-zA-Zр-џР-п])A lo([^a-zA-Zр-џР-п]|$)
?1Allo?2
(^|[^a-zA-Zр-џР-п])A la([^a-zA-Zр-џР-п]|$)
?1Alla?2
(^|[^a-zA-Zр-џР-п])A i([^a-zA-Zр-џР-п]|$)
?1Ai?2
(^|[^a-zA-Zр-џР-п])A gli([^a-zA-Zр-џР-п]|$)
?1Agli?2
(^|[^a-zA-Zр-џР-п])A le([^a-zA-Zр-џР-п]|$)
?1Alle?2
(^|[^a-zA-Zр-џР-п])A l'
?1All'
(^|[^a-zA-Zр-џР-п])Da il([^a-zA-Zр-џР-п]|$)
?1Dal?2
(^|[^a-zA-Zр-џР-п])Da lo([^a-zA-Zр-џР-п]|$)
?1Dallo?2
(^|[^a-zA-Zр-џР-п])Da la([^a-zA-Zр-џР-п]|$)
?1Dalla?2
(^|[^a-zA-Zр-џР-п])Da i([^a-zA-Zр-џР-п]|$)
?1Dai?2
(^|[^a-zA-Zр-џР-п])Da gli([^a-zA-Zр-џР-п]|$)
?1Dagli?2
(^|[^a-zA-Zр-џР-п])Da le([^a-zA-Zр-џР-п]|$)
?1Dalle?2
(^|[^a-zA-Zр-џР-п])Da l'
?1Dall'
(^|[^a-zA-Zр-џР-п])In il([^a-zA-Zр-џР-п]|$)
?1Nel?2
(^|[^a-zA-Zр-џР-п])In lo([^a-zA-Zр-џР-п]|$)
?1Nello?2
(^|[^a-zA-Zр-џР-п])In la([^a-zA-Zр-џР-п]|$)
?1Nella?2
(^|[^a-zA-Zр-џР-п])In i([^a-zA-Zр-џР-п]|$)
?1Nei?2
(^|[^a-zA-Zр-џР-п])In gli([^a-zA-Zр-џР-п]|$)
?1Negli?2
(^|[^a-zA-Zр-џР-п])In le([^a-zA-Zр-џР-п]|$)
?1Nelle?2
(^|[^a-zA-Zр-џР-п])In l'
?1Nell'
(^|[^a-zA-Zр-џР-п])Su il([^a-zA-Zр-џР-п]|$)
?1Sul?2
(^|[^a-zA-Zр-џР-п])Su lo([^a-zA-Zр-џР-п]|$)
?1Sullo?2
(^|[^a-zA-Zр-џР-п])Su la([^a-zA-Zр-џР-п]|$)
?1Sulla?2
(^|[^a-zA-Zр-џР-п])Su i([^a-zA-Zр-џР-п]|$)
?1Sui?2
(^|[^a-zA-Zр-џР-п])Su gli([^a-zA-Zр-џР-п]|$)
?1Sugli?2
(^|[^a-zA-Zр-џР-п])Su le([^a-zA-Zр-џР-п]|$)
?1Sulle?2
(^|[^a-zA-Zр-џР-п])Su l'
?1Sull'
