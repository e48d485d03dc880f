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
^(Wo|Wohin|Woher|Was|Wann|Wie|Warum|Wer|Wen|Wem|Wieviel|Welche[nmrs]?) (ich|du|er|sie|es|wir|ihr|Sie) ([a-zäöüß]+)([^,]*\?)
?1 ?3 ?2?4
^(Heute|Morgen|Gestern|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Heute Abend|Heute Morgen|Gestern Abend|Morgen früh|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Letzten Sommer|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Im [A-Z][a-z]+|Letzte[ns]? [A-ZÄÖÜ][a-zäöüß]+|Nächste[ns]? [A-ZÄÖÜ][a-zäöüß]+) (ich|du|er|sie|es|wir|ihr) ([a-yäöüß][a-zäöüß]*|z[a-tv-zäöüß][a-zäöüß]*)
?1 ?3 ?2
^(Wo|Wie|Was|Wann|Wer|Warum|Wieviel) (ist|sind|war|waren) es (der|die|das|dies[a-z]*|mein[a-z]*|dein[a-z]*|sein[a-z]*|ihr[a-z]*|unser[a-z]*|euer|eure[a-z]*|ein|eine[a-z]*) 
?1 ?2 ?3 
