([a-zäöüßA-ZÄÖÜ,])  ([a-zäöüß])
?1 ?2
^Ein Tag (ich|du|er|sie|es|wir|ihr|man) ([a-zäöüß]+)
Eines Tages ?2 ?1
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|vertrauend|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen)( nicht| mehr| nie| immer| sehr)* meiner([^a-zäöüß]|$)
?1?2?3 mir?4
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) meiner( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1mir?3 ?4?5
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|vertrauend|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen)( nicht| mehr| nie| immer| sehr)* deiner([^a-zäöüß]|$)
?1?2?3 dir?4
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) deiner( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1dir?3 ?4?5
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|vertrauend|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen)( nicht| mehr| nie| immer| sehr)* seiner([^a-zäöüß]|$)
?1?2?3 ihm?4
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) seiner( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1ihm?3 ?4?5
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|vertrauend|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen)( nicht| mehr| nie| immer| sehr)* ihrer([^a-zäöüß]|$)
?1?2?3 ihr?4
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) ihrer( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1ihr?3 ?4?5
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|vertrauend|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen)( nicht| mehr| nie| immer| sehr)* unser([^a-zäöüß]|$)
?1?2?3 uns?4
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) unser( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1uns?3 ?4?5
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|vertrauend|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen)( nicht| mehr| nie| immer| sehr)* euer([^a-zäöüß]|$)
?1?2?3 euch?4
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) euer( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1euch?3 ?4?5
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|vertrauend|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen)( nicht| mehr| nie| immer| sehr)* von 
?1?2?3 
(^|[.!?] )(Er|Sie|Es) mag (mir|dir|ihm|ihr|uns|euch|ihnen) (sehr|viel)([.!?])
?1Es gefällt ?3 sehr?5
(^|[.!?] )(Das|Die|Der|Dies) mag (mir|dir|ihm|ihr|uns|euch|ihnen) (sehr|viel)([.!?])
?1?2 gefällt ?3 sehr?5
(^|[.!?] )(Er|Sie|Es) mag (mir|dir|ihm|ihr|uns|euch|ihnen)( nicht)?( mehr)?([.!?])
?1Es gefällt ?3?4?5?6
(^|[.!?] )(Das|Die|Der|Dies) mag (mir|dir|ihm|ihr|uns|euch|ihnen)( nicht)?( mehr)?([.!?])
?1?2 gefällt ?3?4?5?6
(^|[.!?] )Sie mögen (mir|dir|ihm|ihr|uns|euch|ihnen)( nicht)?( mehr)?([.!?])
?1Sie gefallen ?2?3?4?5
(^|[.!?] )Mag (mir|dir|ihm|ihr|uns|euch|ihnen)( nicht)?\?
?1Gefällt es ?2?3?
(^|[.!?] )(Sie )?mögen (mir|dir|ihm|ihr|uns|euch|ihnen)( nicht)?\?
?1Gefallen sie ?3?4?
^(Er|Sie|Es) mag mir ([^.!?]+)([.!])
Ich mag ?2?3
^(Er |Sie |Es )?[Mm]ag mir ([^.!?]+)\?
Mag ich ?2?
^(Er|Sie|Es) mag dir ([^.!?]+)([.!])
Du magst ?2?3
^(Er |Sie |Es )?[Mm]ag dir ([^.!?]+)\?
Magst du ?2?
^(Er|Sie|Es) mag uns ([^.!?]+)([.!])
Wir mögen ?2?3
^(Er |Sie |Es )?[Mm]ag uns ([^.!?]+)\?
Mögen wir ?2?
^(Er|Sie|Es) mag euch ([^.!?]+)([.!])
Ihr mögt ?2?3
^(Er |Sie |Es )?[Mm]ag euch ([^.!?]+)\?
Mögt ihr ?2?
, (der|die|das|den)(_*) mag (mir|dir|ihm|ihr|uns|euch|ihnen)([ ,.;:!?]|$)
, ?1?2 gefällt ?3?4
, (der|die|das|den)(_*) (mir|dir|ihm|ihr|uns|euch|ihnen) mag([ ,.;:!?]|$)
, ?1?2 ?3 gefällt?4
, die(_*) mögen (mir|dir|ihm|ihr|uns|euch|ihnen)([ ,.;:!?]|$)
, die?1 gefallen ?2?3
, die(_*) (mir|dir|ihm|ihr|uns|euch|ihnen) mögen([ ,.;:!?]|$)
, die?1 ?2 gefallen?3
(^|[^A-Za-zÄÖÜäöüß])(habe|hast|hat|haben|habt|hatte|hatten|kenne|kennst|kennt|kennen|gibt es|[Ee]s gibt|sehe|siehst|sieht|sehen|suche|suchst|sucht|suchen|brauche|brauchst|braucht|brauchen|kaufe|kaufst|kauft|kaufen) (ein|kein|mein|dein|sein|ihr|unser) ([a-zäöüß]+ )?([A-ZÄÖÜ][a-zäöüß]+), (der|den)_
?1?2 ?3 ?4?5, das_
([Dd]ie|[Ee]ine|[Dd]iese|[Kk]eine|[Mm]eine|[Dd]eine|[Ss]eine|[Ii]hre|[Uu]nsere|[Ee]ure|[Jj]ede|[Vv]iele|[Aa]lle|[Ee]inige|[Mm]ehrere|[Aa]ndere|zwei|drei|vier|fünf|zehn) ([a-zäöüß]+ )?([A-ZÄÖÜ][a-zäöüß]+)( [a-zäöüß]+)? ?, (der|den)_
?1 ?2?3?4, die_
([Dd]as|[Dd]ieses|[Jj]edes|[Ww]elches) ([a-zäöüß]+ )?([A-ZÄÖÜ][a-zäöüß]+)( [a-zäöüß]+)? ?, (der|den)_
?1 ?2?3?4, das_
^((Der|Die|Das|Ein|Eine|Kein|Keine|Mein|Meine|Dein|Deine|Sein|Seine|Ihr|Ihre|Unser|Unsere|Dieser|Diese|Dieses|Jeder|Jede|Jedes|Alle|Viele|Einige) )?([a-zäöüß]+ )?([A-ZÄÖÜ][a-zäöüß]+) ?, (der|den|die|das)_ 
?1?3?4, ?5__ 
, (der|den|die|das)_ (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+) (mir|dir|mich|dich|uns|euch|ihm|ihn|ihnen|sich|ihr|sie|es) ([a-zäöüß]+) ([^,.!?;:]+)([.!?,;:]|$)
, ?1__ ?2 ?3 ?5 ?4?6
, (der|den|die|das)_ (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+) (mir|dir|mich|dich|uns|euch|ihm|ihn|ihnen|sich|ihr|sie|es) ([a-zäöüß]+)([.!?,;:]|$)
, ?1__ ?2 ?3 ?4?5
, (der|den|die|das)_ (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+|mir|dir|mich|dich|uns|euch|ihm|ihn|ihnen|sich) ([a-zäöüß]+) ([^,.!?;:]+)([.!?,;:]|$)
, ?1__ ?2 ?4 ?3?5
, (der|den|die|das)_ (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+|mir|dir|mich|dich|uns|euch|ihm|ihn|ihnen|sich) ([a-zäöüß]+)([.!?,;:]|$)
, ?1__ ?2 ?3?4
, (der|den|die|das)_ ([a-zäöüß]+) ([^,.!?;:]+)([.!?,;:]|$)
, ?1__ ?3 ?2?4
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
([a-zA-Zäöüß,]) Jetzt([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1 jetzt?2
^Welche Farbe (hat|hatte)\?
Welche Farbe ?1 es?
^Was sonst ([a-zäöüß]+st)([^,?]*)\?
Was ?1 noch?2?
^(Wo|Wohin|Woher|Was|Wann|Wie|Warum|Wer|Wen|Wem|Wieviel|Welche[nmrs]?|Worüber|Wovor|Woran|Wofür|Womit|Mit wem|Für wen|Auf wen|Von wem|Zu wem|Seit wann) (ich|du|er|sie|es|wir|ihr|Sie) ([a-zäöüß]+)([^,]*\?)
?1 ?3 ?2?4
^(Wo|Wohin|Woher|Was|Wann|Wie|Warum|Wer|Wen|Wem|Wieviel|Welche[nmrs]?|Worüber|Wovor|Woran|Wofür|Womit|Mit wem|Für wen|Auf wen|Von wem|Zu wem|Seit wann) (ich|du|er|sie|es|wir|ihr|Sie) ([a-zäöüß]+)(, [^?]*\?)
?1 ?3 ?2?4
^(Schon|Wieder|Ab und zu|Eigentlich|Meiner Meinung nach|Auf jeden Fall|Auf diese Weise|Irgendwie|Tatsächlich|Hoffentlich|Zum Beispiel|Im Grunde|Selten|Meistens|Irgendwann|Vorgestern|Übermorgen|Neulich|Gerade|Gleich|Um [a-z0-9:.]+ Uhr|Um [a-z0-9:.]+|Gegen [a-z0-9:.]+ Uhr|Gegen [a-z0-9:.]+|Vor [a-z]+ Tagen|Vor [a-z]+ Wochen|Vor [a-z]+ Monaten|Vor [a-z]+ Jahren|In [a-z]+ Tagen|In [a-z]+ Wochen|In [a-z]+ Monaten|In [a-z]+ Jahren|Heute|Morgen|Gestern|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Den ganzen Tag|Den ganzen Morgen|Den ganzen Nachmittag|Den ganzen Abend|Die ganze Nacht|Die ganze Woche|In der Nacht|Tagsüber|Jede Woche|Jedes Jahr|Nachts|Mittags|Heute Abend|Heute Morgen|Gestern Abend|Morgen früh|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Letzten Sommer|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Im [A-Z][a-z]+|Letzte[ns]? [A-ZÄÖÜ][a-zäöüß]+|Nächste[ns]? [A-ZÄÖÜ][a-zäöüß]+) (ich|du|er|sie|es|wir|ihr) ([a-yäöüß][a-zäöüß]*|z[a-tv-zäöüß][a-zäöüß]*)
?1 ?3 ?2
^Es ist (nicht )?alles([.!])$
Das ist ?1alles?2
^Es ist (nicht )?alles\?$
Ist das ?1alles?
^(Wo|Wie|Was|Wann|Wer|Warum|Wieviel) (ist|sind|war|waren) es (der|die|das|dies[a-z]*|mein[a-z]*|dein[a-z]*|sein[a-z]*|ihr[a-z]*|unser[a-z]*|euer|eure[a-z]*|ein|eine[a-z]*) 
?1 ?2 ?3 
^(Heute|Morgen|Gestern|Jetzt|Dann|Hier|Dort|Heute Abend|Morgen früh) (ist|war) es (der|die|das|dies[a-z]*|mein[a-z]*|dein[a-z]*|sein[a-z]*|ihr[a-z]*|unser[a-z]*|euer|eure[a-z]*) 
?1 ?2 ?3 
^(Wo|Wie|Was|Wann|Wer|Warum) (ist|war) es (ge[a-zäöüß]+|passiert|[a-zäöüß]+iert|[a-z]+(an|auf|aus|ein|mit|weg|zurück|ver|be|er|ent)[a-zäöüß]*(t|en))\?
?1 ?2 ?3?
(^|[^a-zA-ZäöüÄÖÜß])sehr (mehr|weniger)([^a-zA-ZäöüÄÖÜß]|$)
?1viel ?2?3
(^|[^a-zA-ZäöüÄÖÜß])Sehr (mehr|weniger)([^a-zA-ZäöüÄÖÜß]|$)
?1Viel ?2?3
(^|[^a-zA-ZäöüÄÖÜß])(spiele|spielst|spielt|spielen|spielte|spieltest|spielten|gespielt|[Ss]piel) ([a-zäöüß]+ )?(das|die|den) (Klavier|Gitarre|Geige|Flöte|Trompete|Cello|Saxophon|Harfe|Schlagzeug|Orgel|Akkordeon|Keyboard)([^a-zA-ZäöüÄÖÜß]|$)
?1?2 ?3?5?6
^((Im|Am|Beim|Vom|Zum|Zur|Ins) ([a-zäöüß]+en )?[A-ZÄÖÜ][a-zäöüß]+|(In|Auf|An|Unter|Hinter|Neben|Vor|Über|Bei|Mit|Nach|Aus|Zwischen|Ohne|Für) (der|dem|den|die|das|meinem|meiner|meinen|unserem|unserer|diesem|dieser|diesen|deinem|deiner|seinem|seiner|ihrem|ihrer|einem|einer) ([a-zäöüß]+e[nmrs]? )?[A-ZÄÖÜ][a-zäöüß]+|In [A-ZÄÖÜ][a-zäöüß]+) (nicht )?es gibt 
?1 gibt es ?7
^(Hier|Dort|Heute|Jetzt|Da|Dann|Morgen|Gestern|Immer|Oft|Manchmal|Leider|Vielleicht|Noch|Also|Aber|Und) nicht es gibt([.!?])
?1 gibt es nicht?2
^(Hier|Dort|Heute|Jetzt|Da|Dann|Morgen|Gestern|Immer|Oft|Manchmal|Leider|Vielleicht|Noch|Also|Aber|Und) es gibt\?
?1 gibt es?
^(Der|Die|Das|Mein|Meine|Dein|Deine|Sein|Seine|Ihr|Ihre|Unser|Unsere|Euer|Eure) ([A-ZÄÖÜ][a-zäöüß]+) nicht es gibt([.!?])
?1 ?2 ist nicht da?3
^Der ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist der ?1 da?
^Die ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist die ?1 da?
^Das ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist das ?1 da?
^Mein ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist mein ?1 da?
^Meine ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist meine ?1 da?
^Dein ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist dein ?1 da?
^Deine ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist deine ?1 da?
^Sein ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist sein ?1 da?
^Seine ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist seine ?1 da?
^Ihr ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist ihr ?1 da?
^Ihre ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist ihre ?1 da?
^Unser ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist unser ?1 da?
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist unsere ?1 da?
^Euer ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist euer ?1 da?
^Eure ([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist eure ?1 da?
^([A-ZÄÖÜ][a-zäöüß]+) nicht es gibt([.!?])
?1 ist nicht da?2
^([A-ZÄÖÜ][a-zäöüß]+) es gibt\?
Ist ?1 da?
^Tut mir den ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Mir tut der ?1 weh?2
^Tut mir (die|das) ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Mir tut ?1 ?2 weh?3
^Tut mir den ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tut mir der ?1 weh?
^Sie tun mir die ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Mir tun die ?1 weh?2
^Sie tun mir die ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tun mir die ?1 weh?
^Tut dir den ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Dir tut der ?1 weh?2
^Tut dir (die|das) ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Dir tut ?1 ?2 weh?3
^Tut dir den ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tut dir der ?1 weh?
^Sie tun dir die ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Dir tun die ?1 weh?2
^Sie tun dir die ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tun dir die ?1 weh?
^Tut ihm den ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihm tut der ?1 weh?2
^Tut ihm (die|das) ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihm tut ?1 ?2 weh?3
^Tut ihm den ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tut ihm der ?1 weh?
^Sie tun ihm die ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihm tun die ?1 weh?2
^Sie tun ihm die ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tun ihm die ?1 weh?
^Tut ihr den ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihr tut der ?1 weh?2
^Tut ihr (die|das) ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihr tut ?1 ?2 weh?3
^Tut ihr den ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tut ihr der ?1 weh?
^Sie tun ihr die ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihr tun die ?1 weh?2
^Sie tun ihr die ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tun ihr die ?1 weh?
^Tut uns den ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Uns tut der ?1 weh?2
^Tut uns (die|das) ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Uns tut ?1 ?2 weh?3
^Tut uns den ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tut uns der ?1 weh?
^Sie tun uns die ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Uns tun die ?1 weh?2
^Sie tun uns die ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tun uns die ?1 weh?
^Tut euch den ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Euch tut der ?1 weh?2
^Tut euch (die|das) ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Euch tut ?1 ?2 weh?3
^Tut euch den ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tut euch der ?1 weh?
^Sie tun euch die ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Euch tun die ?1 weh?2
^Sie tun euch die ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tun euch die ?1 weh?
^Tut ihnen den ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihnen tut der ?1 weh?2
^Tut ihnen (die|das) ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihnen tut ?1 ?2 weh?3
^Tut ihnen den ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tut ihnen der ?1 weh?
^Sie tun ihnen die ([A-ZÄÖÜ][a-zäöüß]+) weh([.!])
Ihnen tun die ?1 weh?2
^Sie tun ihnen die ([A-ZÄÖÜ][a-zäöüß]+) weh\?
Tun ihnen die ?1 weh?
(^|[^a-zA-ZäöüÄÖÜß])([Ii]st|[Ww]ar) es das([.!?])
?1?2 das?3
 (das|die|den) (Klavier|Gitarre|Geige|Flöte|Trompete|Cello|Saxophon|Harfe|Schlagzeug|Orgel|Akkordeon|Keyboard) ([^,.!?;:]* )?(spielen|gespielt|zu spielen)([ ,.!?;:]|$)
 ?2 ?3?4?5
^(Hier|Dort|Heute|Jetzt|Da|Dann|Morgen|Gestern|Immer|Oft|Manchmal|Leider|Vielleicht|Noch|Also|Aber|Und|Bald|Sofort|Endlich) (er|sie) (geht|gehen)([ ,.!?;:])
?1 ?3 ?2?4
^(Hier|Dort|Heute|Jetzt|Da|Dann|Morgen|Gestern|Immer|Oft|Manchmal|Leider|Vielleicht|Noch|Also|Aber|Und|Bald|Sofort|Endlich) (er|sie) (ist|sind) gegangen([ ,.!?;:])
?1 ?3 ?2 gegangen?4
^((Der|Die|Das|Mein|Meine|Dein|Deine|Sein|Seine|Ihr|Ihre|Unser|Unsere|Euer|Eure) [A-ZÄÖÜ][a-zäöüß]+|[A-ZÄÖÜ][a-zäöüß]+) (er|sie) (geht|gehen|ist gegangen|sind gegangen)([ ,.!?;:])
?1 ?4?5
 ich ich([ .!?,;:])
 ich?1
(^|[.!?] )Ich ([^.!?,;:]+) ich([.!?])
?1Ich ?2?3
(^|[.!?] )Ich ([a-zäöüß]+) ich ([^.!?,;:]+[.!?])
?1Ich ?2 ?3
(^|[.!?] )Ich ([a-zäöüß]+ (mir|dir|ihm|ihr|uns|euch|ihnen|mich|dich|ihn|sie|es)) ich ([^.!?,;:]+[.!?])
?1Ich ?2 ?4
^Ich bin([^?]*\?)$
Bin ich?1
^Ich habe([^?]*\?)$
Habe ich?1
^Ich kann([^?]*\?)$
Kann ich?1
^Ich will([^?]*\?)$
Will ich?1
^Ich muss([^?]*\?)$
Muss ich?1
^Ich darf([^?]*\?)$
Darf ich?1
^Ich soll([^?]*\?)$
Soll ich?1
^Ich werde([^?]*\?)$
Werde ich?1
^Ich gehe([^?]*\?)$
Gehe ich?1
^Ich komme([^?]*\?)$
Komme ich?1
^Ich spreche([^?]*\?)$
Spreche ich?1
^Ich weiß([^?]*\?)$
Weiß ich?1
^Ich mag([^?]*\?)$
Mag ich?1
^Ich brauche([^?]*\?)$
Brauche ich?1
^Du bist([^?]*\?)$
Bist du?1
^Du hast([^?]*\?)$
Hast du?1
^Du kannst([^?]*\?)$
Kannst du?1
^Du willst([^?]*\?)$
Willst du?1
^Du musst([^?]*\?)$
Musst du?1
^Du darfst([^?]*\?)$
Darfst du?1
^Du sollst([^?]*\?)$
Sollst du?1
^Du wirst([^?]*\?)$
Wirst du?1
^Du gehst([^?]*\?)$
Gehst du?1
^Du kommst([^?]*\?)$
Kommst du?1
^Du sprichst([^?]*\?)$
Sprichst du?1
^Du weißt([^?]*\?)$
Weißt du?1
^Du magst([^?]*\?)$
Magst du?1
^Du brauchst([^?]*\?)$
Brauchst du?1
^Er ist([^?]*\?)$
Ist er?1
^Er hat([^?]*\?)$
Hat er?1
^Er kann([^?]*\?)$
Kann er?1
^Er will([^?]*\?)$
Will er?1
^Er muss([^?]*\?)$
Muss er?1
^Er darf([^?]*\?)$
Darf er?1
^Er soll([^?]*\?)$
Soll er?1
^Er wird([^?]*\?)$
Wird er?1
^Er geht([^?]*\?)$
Geht er?1
^Er kommt([^?]*\?)$
Kommt er?1
^Er spricht([^?]*\?)$
Spricht er?1
^Er weiß([^?]*\?)$
Weiß er?1
^Er mag([^?]*\?)$
Mag er?1
^Er braucht([^?]*\?)$
Braucht er?1
^Es ist([^?]*\?)$
Ist es?1
^Es hat([^?]*\?)$
Hat es?1
^Es kann([^?]*\?)$
Kann es?1
^Es will([^?]*\?)$
Will es?1
^Es muss([^?]*\?)$
Muss es?1
^Es darf([^?]*\?)$
Darf es?1
^Es soll([^?]*\?)$
Soll es?1
^Es wird([^?]*\?)$
Wird es?1
^Es geht([^?]*\?)$
Geht es?1
^Es kommt([^?]*\?)$
Kommt es?1
^Es gibt([^?]*\?)$
Gibt es?1
^Wir sind([^?]*\?)$
Sind wir?1
^Wir haben([^?]*\?)$
Haben wir?1
^Wir können([^?]*\?)$
Können wir?1
^Wir wollen([^?]*\?)$
Wollen wir?1
^Wir müssen([^?]*\?)$
Müssen wir?1
^Wir dürfen([^?]*\?)$
Dürfen wir?1
^Wir sollen([^?]*\?)$
Sollen wir?1
^Wir werden([^?]*\?)$
Werden wir?1
^Wir gehen([^?]*\?)$
Gehen wir?1
^Wir kommen([^?]*\?)$
Kommen wir?1
^Wir sprechen([^?]*\?)$
Sprechen wir?1
^Wir wissen([^?]*\?)$
Wissen wir?1
^Wir mögen([^?]*\?)$
Mögen wir?1
^Wir brauchen([^?]*\?)$
Brauchen wir?1
^Ihr seid([^?]*\?)$
Seid ihr?1
^Ihr habt([^?]*\?)$
Habt ihr?1
^Ihr könnt([^?]*\?)$
Könnt ihr?1
^Ihr wollt([^?]*\?)$
Wollt ihr?1
^Ihr müsst([^?]*\?)$
Müsst ihr?1
^Ihr dürft([^?]*\?)$
Dürft ihr?1
^Ihr sollt([^?]*\?)$
Sollt ihr?1
^Ihr werdet([^?]*\?)$
Werdet ihr?1
^Ihr geht([^?]*\?)$
Geht ihr?1
^Ihr kommt([^?]*\?)$
Kommt ihr?1
^Ihr sprecht([^?]*\?)$
Sprecht ihr?1
^Ihr wisst([^?]*\?)$
Wisst ihr?1
^Ihr mögt([^?]*\?)$
Mögt ihr?1
^([A-ZÄÖÜ][a-zäöüß]+) (jetzt|oft|immer|nie|schon|auch|noch|wahrscheinlich|vielleicht|bereits|gerade|manchmal|sicher|wirklich|selten|sofort|endlich|normalerweise|meistens|heute|gestern|morgen|bald|später|damals|früher|zuerst|trotzdem) ([a-zäöüß]+) 
?1 ?3 ?2 
^([A-ZÄÖÜ][a-zäöüß]+ [A-ZÄÖÜ][a-zäöüß]+) (jetzt|oft|immer|nie|schon|auch|noch|wahrscheinlich|vielleicht|bereits|gerade|manchmal|sicher|wirklich|selten|sofort|endlich|normalerweise|meistens|heute|gestern|morgen|bald|später|damals|früher|zuerst|trotzdem) ([a-zäöüß]+) 
?1 ?3 ?2 
^Ihr braucht([^?]*\?)$
Braucht ihr?1
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) ist([^?]*\?)$
Ist ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) hat([^?]*\?)$
Hat ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) kann([^?]*\?)$
Kann ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) will([^?]*\?)$
Will ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) muss([^?]*\?)$
Muss ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) war([^?]*\?)$
War ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) wird([^?]*\?)$
Wird ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) geht([^?]*\?)$
Geht ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) kommt([^?]*\?)$
Kommt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) spricht([^?]*\?)$
Spricht ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) weiß([^?]*\?)$
Weiß ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) mag([^?]*\?)$
Mag ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) braucht([^?]*\?)$
Braucht ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) darf([^?]*\?)$
Darf ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) soll([^?]*\?)$
Soll ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) hatte([^?]*\?)$
Hatte ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) wohnt([^?]*\?)$
Wohnt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) arbeitet([^?]*\?)$
Arbeitet ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) isst([^?]*\?)$
Isst ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) trinkt([^?]*\?)$
Trinkt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) spielt([^?]*\?)$
Spielt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) kennt([^?]*\?)$
Kennt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) liebt([^?]*\?)$
Liebt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) versteht([^?]*\?)$
Versteht ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) fährt([^?]*\?)$
Fährt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) bleibt([^?]*\?)$
Bleibt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) schläft([^?]*\?)$
Schläft ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) heißt([^?]*\?)$
Heißt ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) macht([^?]*\?)$
Macht ?1?3
^([B-CFPQRTUXYZ][a-z]+|A[a-km-z][a-z]*|D[b-hj-np-tv-z][a-z]*|E[a-qu-z][a-z]*|G[a-df-z][a-z]*|H[a-df-hj-z][a-z]*|I[abd-gi-z][a-z]*|J[a-df-z][a-z]*|K[a-df-z][a-z]*|L[a-df-z][a-z]*|M(a[a-mo-z]|[b-np-z])[a-z]*|N[a-hj-tv-z][a-z]*|O[a-eg-z][a-z]*|S[a-hj-np-z][a-z]*|V[a-hj-z][a-z]*) sieht([^?]*\?)$
Sieht ?1?3
(^|[^a-zA-Zà-ÿÀ-ß])([Ee])r (regnet|schneit|regnete|schneite)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2s ?3?4
(regnet|schneit|regnete|schneite) er([^a-zA-Zà-ÿÀ-ß]|$)
?1 es?2
(^|[^a-zA-Zà-ÿÀ-ß])([Gg]ehe|[Gg]ehst|[Gg]eht|[Gg]ehen|[Gg]ing|[Gg]ingst|[Gg]ingen|[Gg]ingt)( ich| du| er| sie| es| wir| ihr| Sie)? spazieren gehen([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3 spazieren?4
^(Wieviel|Wie viel) kostet\?
?1 kostet es?
spazieren gehen gegangen
spazieren gegangen
^Regnet([ .,!?])
Es regnet?1
^Schneit([ .,!?])
Es schneit?1
^Kostet([ .,!?])
Es kostet?1
^Dauert([ .,!?])
Es dauert?1
^(Heute|Morgen|Gestern|Jetzt|Hier|Oft|Heute Nachmittag|Heute Abend) (regnet|schneit|hat geregnet|hat geschneit|wird regnen|wird schneien)([ .,!?])
?1 ?2 es?3
^Gestern hat (.*) geschneit([ .,!?])
Gestern hat es ?1 geschneit?2
^Gestern hat (.*) geregnet([ .,!?])
Gestern hat es ?1 geregnet?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt der ?1?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren der ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt die ?1?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren die ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt das ?1?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren das ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt mein ?1?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren mein ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt meine ?1?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren meine ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt dein ?1?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren dein ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt deine ?1?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren deine ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt unser ?1?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren unser ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) ist([^?]*\?)$
Ist unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) sind([^?]*\?)$
Sind unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) war([^?]*\?)$
War unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) waren([^?]*\?)$
Waren unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) hat([^?]*\?)$
Hat unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) haben([^?]*\?)$
Haben unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) kann([^?]*\?)$
Kann unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) können([^?]*\?)$
Können unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) kommt([^?]*\?)$
Kommt unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) kommen([^?]*\?)$
Kommen unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) geht([^?]*\?)$
Geht unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) gehen([^?]*\?)$
Gehen unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) kostet([^?]*\?)$
Kostet unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) kosten([^?]*\?)$
Kosten unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) fährt([^?]*\?)$
Fährt unsere ?1?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) fahren([^?]*\?)$
Fahren unsere ?1?2
^Ich könnte([^?]*\?)$
Könnte ich?1
^Ich müsste([^?]*\?)$
Müsste ich?1
^Ich sollte([^?]*\?)$
Sollte ich?1
^Ich hätte([^?]*\?)$
Hätte ich?1
^Ich wäre([^?]*\?)$
Wäre ich?1
^Ich würde([^?]*\?)$
Würde ich?1
^Ich möchte([^?]*\?)$
Möchte ich?1
^Ich dürfte([^?]*\?)$
Dürfte ich?1
^Du könntest([^?]*\?)$
Könntest du?1
^Du müsstest([^?]*\?)$
Müsstest du?1
^Du solltest([^?]*\?)$
Solltest du?1
^Du hättest([^?]*\?)$
Hättest du?1
^Du wärst([^?]*\?)$
Wärst du?1
^Du würdest([^?]*\?)$
Würdest du?1
^Du möchtest([^?]*\?)$
Möchtest du?1
^Du dürftest([^?]*\?)$
Dürftest du?1
^Du a([a-zäöüß]*st)([^?]*\?)$
A?1 du?2
^Du b([a-zäöüß]*st)([^?]*\?)$
B?1 du?2
^Du c([a-zäöüß]*st)([^?]*\?)$
C?1 du?2
^Du d([a-zäöüß]*st)([^?]*\?)$
D?1 du?2
^Du e([a-zäöüß]*st)([^?]*\?)$
E?1 du?2
^Du f([a-zäöüß]*st)([^?]*\?)$
F?1 du?2
^Du g([a-zäöüß]*st)([^?]*\?)$
G?1 du?2
^Du h([a-zäöüß]*st)([^?]*\?)$
H?1 du?2
^Du i([a-zäöüß]*st)([^?]*\?)$
I?1 du?2
^Du j([a-zäöüß]*st)([^?]*\?)$
J?1 du?2
^Du k([a-zäöüß]*st)([^?]*\?)$
K?1 du?2
^Du l([a-zäöüß]*st)([^?]*\?)$
L?1 du?2
^Du m([a-zäöüß]*st)([^?]*\?)$
M?1 du?2
^Du n([a-zäöüß]*st)([^?]*\?)$
N?1 du?2
^Du o([a-zäöüß]*st)([^?]*\?)$
O?1 du?2
^Du p([a-zäöüß]*st)([^?]*\?)$
P?1 du?2
^Du q([a-zäöüß]*st)([^?]*\?)$
Q?1 du?2
^Du r([a-zäöüß]*st)([^?]*\?)$
R?1 du?2
^Du s([a-zäöüß]*st)([^?]*\?)$
S?1 du?2
^Du t([a-zäöüß]*st)([^?]*\?)$
T?1 du?2
^Du u([a-zäöüß]*st)([^?]*\?)$
U?1 du?2
^Du v([a-zäöüß]*st)([^?]*\?)$
V?1 du?2
^Du w([a-zäöüß]*st)([^?]*\?)$
W?1 du?2
^Du x([a-zäöüß]*st)([^?]*\?)$
X?1 du?2
^Du y([a-zäöüß]*st)([^?]*\?)$
Y?1 du?2
^Du z([a-zäöüß]*st)([^?]*\?)$
Z?1 du?2
^Du ä([a-zäöüß]*st)([^?]*\?)$
Ä?1 du?2
^Du ö([a-zäöüß]*st)([^?]*\?)$
Ö?1 du?2
^Du ü([a-zäöüß]*st)([^?]*\?)$
Ü?1 du?2
^Er könnte([^?]*\?)$
Könnte er?1
^Er müsste([^?]*\?)$
Müsste er?1
^Er sollte([^?]*\?)$
Sollte er?1
^Er hätte([^?]*\?)$
Hätte er?1
^Er wäre([^?]*\?)$
Wäre er?1
^Er würde([^?]*\?)$
Würde er?1
^Er möchte([^?]*\?)$
Möchte er?1
^Er dürfte([^?]*\?)$
Dürfte er?1
^Es könnte([^?]*\?)$
Könnte es?1
^Es müsste([^?]*\?)$
Müsste es?1
^Es sollte([^?]*\?)$
Sollte es?1
^Es hätte([^?]*\?)$
Hätte es?1
^Es wäre([^?]*\?)$
Wäre es?1
^Es würde([^?]*\?)$
Würde es?1
^Es dürfte([^?]*\?)$
Dürfte es?1
^Wir könnten([^?]*\?)$
Könnten wir?1
^Wir müssten([^?]*\?)$
Müssten wir?1
^Wir sollten([^?]*\?)$
Sollten wir?1
^Wir hätten([^?]*\?)$
Hätten wir?1
^Wir wären([^?]*\?)$
Wären wir?1
^Wir würden([^?]*\?)$
Würden wir?1
^Wir möchten([^?]*\?)$
Möchten wir?1
^Wir dürften([^?]*\?)$
Dürften wir?1
^Ihr könntet([^?]*\?)$
Könntet ihr?1
^Ihr müsstet([^?]*\?)$
Müsstet ihr?1
^Ihr solltet([^?]*\?)$
Solltet ihr?1
^Ihr hättet([^?]*\?)$
Hättet ihr?1
^Ihr wärt([^?]*\?)$
Wärt ihr?1
^Ihr würdet([^?]*\?)$
Würdet ihr?1
^Ihr möchtet([^?]*\?)$
Möchtet ihr?1
^Ihr dürftet([^?]*\?)$
Dürftet ihr?1
^Sie können([^?]*\?)$
Können Sie?1
^Sie müssen([^?]*\?)$
Müssen Sie?1
^Sie sollen([^?]*\?)$
Sollen Sie?1
^Sie wollen([^?]*\?)$
Wollen Sie?1
^Sie dürfen([^?]*\?)$
Dürfen Sie?1
^Sie werden([^?]*\?)$
Werden Sie?1
^Sie haben([^?]*\?)$
Haben Sie?1
^Sie sind([^?]*\?)$
Sind Sie?1
^Sie könnten([^?]*\?)$
Könnten Sie?1
^Sie müssten([^?]*\?)$
Müssten Sie?1
^Sie sollten([^?]*\?)$
Sollten Sie?1
^Sie hätten([^?]*\?)$
Hätten Sie?1
^Sie wären([^?]*\?)$
Wären Sie?1
^Sie würden([^?]*\?)$
Würden Sie?1
^Sie möchten([^?]*\?)$
Möchten Sie?1
^Sie dürften([^?]*\?)$
Dürften Sie?1
^Kann (mir|uns|ihm|ihr|ihnen) ([^?]*\?)$
Können Sie ?1 ?2
^Könnte (mir|uns|ihm|ihr|ihnen) ([^?]*\?)$
Könnten Sie ?1 ?2
^Würde (mir|uns|ihm|ihr|ihnen) ([^?]*\?)$
Würden Sie ?1 ?2
^Will (mir|uns|ihm|ihr|ihnen) ([^?]*\?)$
Wollen Sie ?1 ?2
^Möchte (mir|uns|ihm|ihr|ihnen) ([^?]*\?)$
Möchten Sie ?1 ?2
^(Wo|Wohin|Woher|Was|Wann|Wie|Warum|Wer|Welche[nmrs]?|Wie viele|Wieviel) (der|die|das|den|dem|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|dieser|diese|dieses) ([A-ZÄÖÜ][a-zäöüß]+) ([a-zäöüß]+)([^?]*\?)$
?1 ?4 ?2 ?3?5
^, weil 
Weil 
^, wenn 
Wenn 
^, dass 
Dass 
^, als 
Als 
^, obwohl 
Obwohl 
^, ob 
Ob 
^, falls 
Falls 
^, sobald 
Sobald 
^, während 
Während 
^Wann ([^,?]* (war|warst|waren|wart|hatte|hattest|hatten|hattet) [^,?]*), ([^?]*)$
Als ?1, ?3
^Wann ([^,?]* (war|warst|waren|wart|hatte|hattest|hatten|[a-zäöüß]+te|[a-zäöüß]+ten|[a-zäöüß]+test)), ([^?]*)$
Als ?1, ?3
^Wann ([^,?]*), ([^?]*)$
Wenn ?1, ?2
^Warum ([^?]*[.!])$
Weil ?1
(^|[^a-zA-ZÀ-ÿ])([Ww]eiß|[Ww]eißt|[Ww]issen|[Ww]isst|[Ww]usste|[Ww]usstest|[Ww]ussten|[Ff]rage|[Ff]ragst|[Ff]ragt|[Ff]ragen|[Ff]ragte|[Ff]ragten)( ich| du| er| sie| wir| ihr| Sie)?( mich| dich| sich| uns| euch)?( nicht| nie| nur| noch nicht)?,? wenn 
?1?2?3?4?5, ob 
(^|[^a-zA-ZÀ-ÿ])(weiß|weißt|wissen|wisst|wusste|wusstest|wussten|frage|fragst|fragt|fragen|fragte|fragten)( nicht| nie| nur| noch nicht)?,? wenn 
?1?2?3, ob 
(^|[^a-zA-ZÀ-ÿ])([Ww]enn|[Aa]ls|[Ww]eil|warum|[Dd]ass|[Oo]b|[Oo]bwohl|[Ww]ährend|[Bb]evor|[Nn]achdem|[Ss]obald|[Ff]alls) (ich) (habe|hatte|hätte|bin|war|wäre|würde|kann|konnte|könnte|will|wollte|muss|musste|darf|durfte|soll|sollte|mag|möchte|weiß|wusste|sah|kam|ging|gab|nahm|las|rief|fand|lief|blieb|trank|traf|fuhr|sprach|stand|saß|tat|[a-zäöüß][a-zäöüß]+[bcfghklmnprswß]e|[a-zäöüß][a-zäöüß]+[^aeiou ]te) ([^,.!?;:"]+)([,.!?;:"])
?1?2 ?3 ?5 ?4?6
(^|[^a-zA-ZÀ-ÿ])([Ww]enn|[Aa]ls|[Ww]eil|warum|[Dd]ass|[Oo]b|[Oo]bwohl|[Ww]ährend|[Bb]evor|[Nn]achdem|[Ss]obald|[Ff]alls) (du) (bist|hast|warst|hattest|isst|liest|weißt|lässt|hasst|kennst|nennst|rennst|wohnst|lernst|hörst|fährst|führst|gehörst|erklärst|[a-zäöüß][a-zäöüß]+[bghklmfeß]st) ([^,.!?;:"]+)([,.!?;:"])
?1?2 ?3 ?5 ?4?6
(^|[^a-zA-ZÀ-ÿ])([Ww]enn|[Aa]ls|[Ww]eil|warum|[Dd]ass|[Oo]b|[Oo]bwohl|[Ww]ährend|[Bb]evor|[Nn]achdem|[Ss]obald|[Ff]alls) (er|sie|es|man) (ist|hat|war|hatte|hätte|wäre|würde|kann|konnte|könnte|will|wollte|muss|musste|darf|soll|sollte|mag|möchte|weiß|wusste|sah|kam|ging|gab|nahm|las|rief|fand|lief|blieb|trank|traf|fuhr|sprach|stand|saß|tat|tut|baut|schaut|fährt|hört|führt|gehört|stört|spürt|erklärt|spricht|bricht|isst|liest|lässt|hasst|küsst|[a-zäöüß][a-zäöüß]+[bfgklmnpwßeäöü]t|[a-zäöüß]+[aou]cht|[a-zäöüß]+[aeiouäöü]ht) ([^,.!?;:"]+)([,.!?;:"])
?1?2 ?3 ?5 ?4?6
(^|[^a-zA-ZÀ-ÿ])([Ww]enn|[Aa]ls|[Ww]eil|warum|[Dd]ass|[Oo]b|[Oo]bwohl|[Ww]ährend|[Bb]evor|[Nn]achdem|[Ss]obald|[Ff]alls) (wir|sie|Sie) (sind|haben|hatten|hätten|waren|wären|würden|können|konnten|wollen|wollten|müssen|mussten|dürfen|sollen|sollten|mögen|möchten|wissen|wussten|werden|sehen|gehen|kommen|machen|kennen|brauchen|finden|lieben|sprechen|essen|trinken|kaufen|nehmen|geben) ([^,.!?;:"]+)([,.!?;:"])
?1?2 ?3 ?5 ?4?6
^(Wenn|Als|Obwohl|Weil|Während|Falls|Sobald|Solange|Bevor|Nachdem|Da) ([^,]*), (ich|du|er|sie|es|wir|ihr) ([a-zäöüß]+)
?1 ?2, ?4 ?3
(^|[^a-zA-Zäöüß])([Ww]eil|[Ww]enn|[Dd]ass|[Oo]b|[Aa]ls|[Oo]bwohl|[Ff]alls|[Ss]obald) (regnet|schneit|regnete|schneite)([^a-zA-Zäöüß]|$)
?1?2 es ?3?4
^(Heute|Morgen|Gestern|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Den ganzen Tag|Den ganzen Morgen|Den ganzen Nachmittag|Den ganzen Abend|Die ganze Nacht|Die ganze Woche|In der Nacht|Tagsüber|Jede Woche|Jedes Jahr|Nachts|Mittags|Heute Abend|Heute Morgen|Gestern Abend|Morgen früh|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Letzten Sommer|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Im [A-Z][a-z]+|Letzte[ns]? [A-ZÄÖÜ][a-zäöüß]+|Nächste[ns]? [A-ZÄÖÜ][a-zäöüß]+) (der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|dieser|diese|dieses) ([A-ZÄÖÜ][a-zäöüß]+) ([a-y][a-zäöüß]*)([ .,!?])
?1 ?4 ?2 ?3?5
([a-zäöüßA-ZÄÖÜ]) (aber|weil|dass|obwohl) 
?1, ?2 
^Man kann ([^?]*\?)$
Kann man ?1
^Man muss ([^?]*\?)$
Muss man ?1
^Man darf ([^?]*\?)$
Darf man ?1
^Man soll ([^?]*\?)$
Soll man ?1
^Man will ([^?]*\?)$
Will man ?1
^(Heute|Morgen|Gestern|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Nachts|Mittags|Heute Abend|Heute Morgen|Gestern Abend|Morgen früh|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Letzten Sommer|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Im [A-Z][a-z]+|Letzte[ns]? [A-ZÄÖÜ][a-zäöüß]+|Nächste[ns]? [A-ZÄÖÜ][a-zäöüß]+) man (kann|muss|darf|soll|will)([ .,!?])
?1 ?2 man?3
^Kann ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Können Sie ?1
^Könnte ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Könnten Sie ?1
^Würde ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Würden Sie ?1
^Möchte ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Möchten Sie ?1
 man sind 
 haben sich 
 man haben 
 haben 
(^| )(habe|hast|hat|haben|habt|bin|bist|ist|sind|seid) (ich |du |er |sie |es |wir |ihr |man )?(sich |mich |dich |uns |euch )?(ge[a-zäöüß][a-zäöüß]+[tn]|[a-zäöüß]+iert|[a-zäöüß]+ge[a-zäöüß][a-zäöüß]+[tn]|be[a-zäöüß][a-zäöüß]+[tn]|ver[a-zäöüß][a-zäöüß]+[tn]|er[a-zäöüß][a-zäöüß]+[tn]|ent[a-zäöüß][a-zäöüß]+[tn]|zer[a-zäöüß][a-zäöüß]+[tn]|über[a-zäöüß][a-zäöüß]+[tn]) ([A-ZÄÖÜ0-9][^,.!?;:]*|(im|am|um|in|ins|an|ans|auf|mit|von|vom|zum|zur|bei|beim|seit|nach|vor|für|aus|über|unter|durch|ohne|den|die|das|dem|der|des|ein|eine|einen|einem|einer|kein|keine|keinen|mein|meine|meinen|meinem|meiner|dein|deine|deinen|deinem|sein|seine|seinen|seinem|ihr|ihre|ihren|ihrem|unser|unsere|unseren|unserem|euer|eure|letzte|letzten|letztes|nächste|nächsten|nächstes|heute|gestern|morgen|jeden|jede|jedes|diese|diesen|dieses|diesem|dieser|hier|dort|viel|viele|etwas|nichts|alles|alle|sehr|bald|früh|spät|oft|immer|nie|schon|noch|gut|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|zwanzig|dreißig|hundert)( [^,.!?;:]*)?)([,.!?;:])
?1?2 ?3?4?6 ?5?9
(^| )(wurde|wurden|wurdest|wurdet|wird|werden|werdet) (ich |du |er |sie |es |wir |ihr |man )?(sich |mich |dich |uns |euch )?(ge[a-zäöüß][a-zäöüß]+[tn]|[a-zäöüß]+iert|[a-zäöüß]+ge[a-zäöüß][a-zäöüß]+[tn]|be[a-zäöüß][a-zäöüß]+[tn]|ver[a-zäöüß][a-zäöüß]+[tn]|er[a-zäöüß][a-zäöüß]+[tn]|ent[a-zäöüß][a-zäöüß]+[tn]|zer[a-zäöüß][a-zäöüß]+[tn]|über[a-zäöüß][a-zäöüß]+[tn]) ([A-ZÄÖÜ0-9][^,.!?;:]*|(im|am|um|in|ins|an|ans|auf|mit|von|vom|zum|zur|bei|beim|seit|nach|vor|für|aus|über|unter|durch|ohne|den|die|das|dem|der|des|ein|eine|einen|einem|einer|kein|keine|keinen|mein|meine|meinen|meinem|meiner|dein|deine|deinen|deinem|sein|seine|seinen|seinem|ihr|ihre|ihren|ihrem|unser|unsere|unseren|unserem|euer|eure|letzte|letzten|letztes|nächste|nächsten|nächstes|heute|gestern|morgen|jeden|jede|jedes|diese|diesen|dieses|diesem|dieser|hier|dort|viel|viele|etwas|nichts|alles|alle|sehr|bald|früh|spät|oft|immer|nie|schon|noch|gut|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|zwanzig|dreißig|hundert)( [^,.!?;:]*)?)([,.!?;:])
?1?2 ?3?4?6 ?5?9
(^| )ist ([^,.!?;:]*)geboren([,.!?;:])
?1wurde ?2geboren?3
(^| )(habe|hast|hat|haben|habt) sich ([^,.!?;:]*)verheiratet
?1?2 ?3geheiratet
([A-ZÄÖÜ][a-zäöüß]+) man ([a-zäöüß]+[elr]n)([ .,!?])
?1 ?2 sich?3
(^| )(habe|hast|hat|haben|habt) (sich|uns|euch|mich|dich) ([^,.!?;:]*)bekannt([,.!?;:])
?1?2 ?3 ?4kennengelernt?5
, ([a-zäöüß][a-zäöüß]+st) ([a-ce-zäöüßA-ZÄÖÜ][^?]*|d[a-tv-zäöü][^?]*|du[a-zäöüß][^?]*)\?
, ?1 du ?2?
^(Wo|Wohin|Woher|Was|Wann|Wie|Warum|Wer|Wieviel|Wie viel|Wie viele|Wie oft|Wie lange|Welche|Welcher|Welchen|Welches) ([a-zäöüß][a-zäöüß]+st) ([a-cf-ln-rt-zäöüßA-ZÄÖÜ][^?]*|e[a-qt-zäöüß][^?]*|e[rs][a-zäöüß][^?]*|m[b-zäöüß][^?]*|ma[a-mo-zäöüß][^?]*|man[a-zäöüß][^?]*|s[a-hj-zäöüß][^?]*|si[a-df-zäöüß][^?]*|sie[a-zäöüß][^?]*|d[a-df-tv-zäöü][^?]*|de[a-qs-zäöü][^?]*|der[a-zäöüß][^?]*|du[a-zäöüß][^?]*)\?
?1 ?2 du ?3?
(^| )(kann|kannst|können|könnt|will|willst|wollen|wollt|muss|musst|müssen|müsst|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|möchte|möchtest|möchten|möchtet|konnte|konntest|konnten|wollte|wolltest|wollten|musste|musstest|mussten|sollte|solltest|sollten) ([^,.!?;:]* )([a-zäöüß]+en) nicht([.!?])
?1?2 ?3nicht ?4?5
(^| )(kann|kannst|können|könnt|will|willst|wollen|wollt|muss|musst|müssen|müsst|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|möchte|möchtest|möchten|möchtet|konnte|konntest|konnten|wollte|wolltest|wollten|musste|musstest|mussten|sollte|solltest|sollten) (nicht )?([a-zäöüß]+en) ((mein|dein|sein|ihr|unser|euer|eur)(e|en|em|er|es)? [A-ZÄÖÜ][a-zäöüß]+)([.!?,])
?1?2 ?5 ?3?4?8
^(Wo|Wohin|Woher|Was|Wann|Wie|Warum|Wieviel|Wie viel|Wie viele|Wie oft|Wie lange|Wem|Wen|Wessen|Mit wem|Für wen|Von wem|Zu wem|An wen|Über wen|Womit|Worüber|Wofür|Woran|Worauf|Welche[nmrs]? [A-ZÄÖÜ][a-zäöüß]+) (bist|[a-zäöüß]*[^iesß ]st|[a-zäöüß]*[^i ]est)\?
?1 ?2 du?
^(Wo|Wohin|Woher|Wann|Wie|Warum|Wieviel|Wie viel|Wie oft|Wie lange) hat ((ihn|mir|dir|ihm|uns|euch|mich|dich) )?([a-zäöüß]*ge[a-zäöüß]+[tn]|(be|ver|er|ent|zer|emp)[a-zäöüß]+t|[a-zäöüß]+iert)\?
?1 hat er ?2?4?
^(Was) hat ((ihn|mich|dich) )?([a-zäöüß]*ge[a-zäöüß]+[tn]|(be|ver|er|ent|zer|emp)[a-zäöüß]+t|[a-zäöüß]+iert)\?
?1 hat er ?2?4?
^(Wem|Wen|Wessen|Mit wem|Für wen|Von wem|Zu wem|An wen|Über wen|Womit|Worüber|Wofür|Woran|Worauf|Welche[nmrs]? [A-ZÄÖÜ][a-zäöüß]+) (bist|[a-zäöüß]*[^iesß ]st|[a-zäöüß]*[^i ]est) ([a-cf-ln-rt-zäöüßA-ZÄÖÜ][^?]*|e[a-qt-zäöüß][^?]*|e[rs][a-zäöüß][^?]*|m[b-zäöüß][^?]*|ma[a-mo-zäöüß][^?]*|man[a-zäöüß][^?]*|s[a-hj-zäöüß][^?]*|si[a-df-zäöüß][^?]*|sie[a-zäöüß][^?]*|d[a-tv-zäöü][^?]*|du[a-zäöüß][^?]*)\?
?1 ?2 du ?3?
^Spricht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Sprechen Sie ?1
, spricht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, sprechen Sie ?1
^Hat ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Haben Sie ?1
, hat ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, haben Sie ?1
^Ist ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Sind Sie ?1
, ist ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, sind Sie ?1
^Kommt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Kommen Sie ?1
, kommt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, kommen Sie ?1
^Geht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Gehen Sie ?1
, geht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, gehen Sie ?1
^Weiß ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Wissen Sie ?1
, weiß ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, wissen Sie ?1
^Nimmt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Nehmen Sie ?1
, nimmt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, nehmen Sie ?1
^Sucht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Suchen Sie ?1
, sucht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, suchen Sie ?1
^Wohnt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Wohnen Sie ?1
, wohnt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, wohnen Sie ?1
^Arbeitet ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Arbeiten Sie ?1
, arbeitet ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, arbeiten Sie ?1
^Braucht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Brauchen Sie ?1
, braucht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, brauchen Sie ?1
^Kennt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Kennen Sie ?1
, kennt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, kennen Sie ?1
^Versteht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Verstehen Sie ?1
, versteht ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, verstehen Sie ?1
^Isst ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Essen Sie ?1
, isst ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, essen Sie ?1
^Trinkt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Trinken Sie ?1
, trinkt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, trinken Sie ?1
^Fährt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Fahren Sie ?1
, fährt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, fahren Sie ?1
^Bleibt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Bleiben Sie ?1
, bleibt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, bleiben Sie ?1
^Verkauft ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Verkaufen Sie ?1
, verkauft ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, verkaufen Sie ?1
^Empfiehlt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Empfehlen Sie ?1
, empfiehlt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, empfehlen Sie ?1
^Spielt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
Spielen Sie ?1
, spielt ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß][^A-ZÄÖÜ?]*\?)$
, spielen Sie ?1
^Das hat (in|auf|an|mit|noch|auch|schon|hier) ([^?]*\?)$
Haben Sie das ?1 ?2
([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen) (Sie |du |ich |wir |er |sie |ihr )?(kein |gut |nur |auch |ein bisschen )?englisch
?1 ?2?3Englisch
([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen) (Sie |du |ich |wir |er |sie |ihr )?(kein |gut |nur |auch |ein bisschen )?deutsch
?1 ?2?3Deutsch
([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen) (Sie |du |ich |wir |er |sie |ihr )?(kein |gut |nur |auch |ein bisschen )?italienisch
?1 ?2?3Italienisch
([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen) (Sie |du |ich |wir |er |sie |ihr )?(kein |gut |nur |auch |ein bisschen )?französisch
?1 ?2?3Französisch
([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen) (Sie |du |ich |wir |er |sie |ihr )?(kein |gut |nur |auch |ein bisschen )?spanisch
?1 ?2?3Spanisch
(^| )(kein |gut |nur |auch |ein bisschen )?englisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Englisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?deutsch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Deutsch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?italienisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Italienisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?spanisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Spanisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?französisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Französisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?chinesisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Chinesisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?japanisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Japanisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?russisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Russisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?portugiesisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Portugiesisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?arabisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Arabisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?griechisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Griechisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?niederländisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Niederländisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?polnisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Polnisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?türkisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Türkisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?koreanisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Koreanisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?schwedisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Schwedisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?ungarisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Ungarisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?rumänisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Rumänisch ?3?4
(^| )(kein |gut |nur |auch |ein bisschen )?hebräisch (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten)([ .,!?])
?1?2Hebräisch ?3?4
 nicht gar nicht
 überhaupt nicht
^Sie ich 
Ich 
^Sie du 
Du 
^Sie er 
Er 
^Sie wir 
Wir 
^Sie ihr 
Ihr 
(^| )(bin|bist|ist|sind|seid|war|warst|waren|wart) ((im|in|am|an|auf|bei|zu|zum|zur|zuhause|draußen)[^,.!?;:]*) (heute Abend|heute Morgen|heute Nachmittag|gestern Abend|morgen früh|morgen Abend|jeden Abend|jeden Tag|jeden Morgen|jede Woche|jedes Jahr|jeden Montag|jeden Dienstag|jeden Mittwoch|jeden Donnerstag|jeden Freitag|jeden Samstag|jeden Sonntag|diese Woche|dieses Jahr|diesen Monat|nächste Woche|letzte Woche|nächstes Jahr|letztes Jahr|nächsten Monat|letzten Monat|am Montag|am Dienstag|am Mittwoch|am Donnerstag|am Freitag|am Samstag|am Sonntag|nächsten Montag|nächsten Dienstag|nächsten Mittwoch|nächsten Donnerstag|nächsten Freitag|nächsten Samstag|nächsten Sonntag|am Wochenende|morgens|abends|nachts|mittags|montags|dienstags|mittwochs|donnerstags|freitags|samstags|sonntags|heute|gestern|morgen)([.!?,])
?1?2 ?5 ?3?6
(^| )(bin|bist|ist|sind|seid|war|waren) zusammen (seit [^,.!?;:]+)([.!?,])
?1?2 ?3 zusammen?4
(^| )(für|ohne|gegen|um|durch|in|an|auf|mit|von|aus|bei|nach|zu|seit|vor|über|unter|neben|hinter|zwischen|als|wie) (k?eine?[mnrs]?) 
?1?2_?3 
 (k?eine?n?) ([^,.!?;:_]*) (heute Abend|heute Morgen|heute Nachmittag|gestern Abend|morgen früh|morgen Abend|jeden Abend|jeden Tag|jeden Morgen|jede Woche|jedes Jahr|jeden Montag|jeden Dienstag|jeden Mittwoch|jeden Donnerstag|jeden Freitag|jeden Samstag|jeden Sonntag|diese Woche|dieses Jahr|diesen Monat|nächste Woche|letzte Woche|nächstes Jahr|letztes Jahr|nächsten Monat|letzten Monat|am Montag|am Dienstag|am Mittwoch|am Donnerstag|am Freitag|am Samstag|am Sonntag|nächsten Montag|nächsten Dienstag|nächsten Mittwoch|nächsten Donnerstag|nächsten Freitag|nächsten Samstag|nächsten Sonntag|am Wochenende|morgens|abends|nachts|mittags|montags|dienstags|mittwochs|donnerstags|freitags|samstags|sonntags|heute|gestern|morgen)([.!?])
 ?3 ?1 ?2?4
_(k?eine?[mnrs]?) 
 ?1 
 (mir|dir|uns|ihm|euch|ihnen) ([A-ZÄÖÜ][a-zäöüß]+) (heute Abend|heute Morgen|heute Nachmittag|gestern Abend|morgen früh|morgen Abend|jeden Abend|jeden Tag|jeden Morgen|jede Woche|jedes Jahr|jeden Montag|jeden Dienstag|jeden Mittwoch|jeden Donnerstag|jeden Freitag|jeden Samstag|jeden Sonntag|diese Woche|dieses Jahr|diesen Monat|nächste Woche|letzte Woche|nächstes Jahr|letztes Jahr|nächsten Monat|letzten Monat|am Montag|am Dienstag|am Mittwoch|am Donnerstag|am Freitag|am Samstag|am Sonntag|nächsten Montag|nächsten Dienstag|nächsten Mittwoch|nächsten Donnerstag|nächsten Freitag|nächsten Samstag|nächsten Sonntag|am Wochenende|morgens|abends|nachts|mittags|montags|dienstags|mittwochs|donnerstags|freitags|samstags|sonntags|heute|gestern|morgen)([.!?])
 ?1 ?3 ?2?4
 (zum|zur|ins|zu) ([A-ZÄÖÜ][a-zäöüß]+) (heute Abend|heute Morgen|heute Nachmittag|gestern Abend|morgen früh|morgen Abend|jeden Abend|jeden Tag|jeden Morgen|jede Woche|jedes Jahr|jeden Montag|jeden Dienstag|jeden Mittwoch|jeden Donnerstag|jeden Freitag|jeden Samstag|jeden Sonntag|diese Woche|dieses Jahr|diesen Monat|nächste Woche|letzte Woche|nächstes Jahr|letztes Jahr|nächsten Monat|letzten Monat|am Montag|am Dienstag|am Mittwoch|am Donnerstag|am Freitag|am Samstag|am Sonntag|nächsten Montag|nächsten Dienstag|nächsten Mittwoch|nächsten Donnerstag|nächsten Freitag|nächsten Samstag|nächsten Sonntag|am Wochenende|morgens|abends|nachts|mittags|montags|dienstags|mittwochs|donnerstags|freitags|samstags|sonntags|heute|gestern|morgen|sehr spät|spät|sehr früh|früh)([.!?])
 ?3 ?1 ?2?4
(^| )(vor|in|an|auf|bei|neben|hinter) (dem|der|den) ([A-ZÄÖÜ][a-zäöüß]+) (um [a-z0-9:]+ Uhr|um [a-z0-9:]+)([.!?,])
?1?5 ?2 ?3 ?4?6
^Ich und meine ([A-ZÄÖÜ][a-zäöüß]+) 
Meine ?1 und ich 
^Ich und mein ([A-ZÄÖÜ][a-zäöüß]+) 
Mein ?1 und ich 
(, | [a-zäöüß]+ )(dass|ob|weil|wenn|obwohl|als ob|bevor|nachdem|während|sobald|damit) (scheint|funktioniert|regnet|schneit)([ .!?,;:]|$)
?1?2 es ?3?4
(, | [a-zäöüß]+ )(dass|ob|weil|wenn|obwohl|als ob|bevor|nachdem|während|sobald|damit) (hat|ist|war|hatte|wäre|hätte|kann|konnte|will|wollte|muss|musste|soll|sollte|darf|wird|würde|könnte|glaubt|denkt|meint|wohnt|arbeitet|sagt|weiß|kennt|liebt|macht|braucht|lebt|mag|möchte|kommt|spricht|isst|schläft|lernt|spielt|kauft|heißt|versteht)([ .!?,;:]|$)
?1?2 er ?3?4
(, | [a-zäöüß]+ )(dass|ob|weil|wenn|obwohl|als ob|bevor|nachdem|während|sobald|damit) (er|es) (hat|ist|war|hatte|wäre|hätte|kann|konnte|will|wollte|muss|musste|soll|sollte|darf|wird|würde|könnte|glaubt|denkt|meint|wohnt|arbeitet|sagt|weiß|kennt|liebt|macht|braucht|lebt|mag|möchte|kommt|spricht|isst|schläft|lernt|spielt|kauft|heißt|versteht|scheint|funktioniert|regnet|schneit) (der|die|das|den|dem|des|ein|eine|einen|einem|einer|eines|kein|keine|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|euer|eure|dieser|diese|dieses|diesen|jener|jene|es|er|sie|man|ich|du|wir|[A-ZÄÖÜ][a-zäöüß]*)([ .!?,;:]|$)
?1?2 ?4 ?5?6
(, | [a-zäöüß]+ )was (will|wollte|kann|konnte|muss|musste|soll|sollte|möchte|mag|sagt|sagte|macht|machte|denkt|dachte|meint|braucht|sucht|weiß|wusste|hat|hatte|tut|tat|isst|trinkt|liest|schreibt|kauft|sieht|hört)([ .!?,;:]|$)
?1was er ?2?3
(, | [a-zäöüß]+ )was er (will|wollte|kann|konnte|muss|musste|soll|sollte|möchte|mag|sagt|sagte|macht|machte|denkt|dachte|meint|braucht|sucht|weiß|wusste|hat|hatte|tut|tat|isst|trinkt|liest|schreibt|kauft|sieht|hört) (der|die|das|den|dem|des|ein|eine|einen|einem|einer|eines|kein|keine|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|euer|eure|dieser|diese|dieses|diesen|jener|jene|es|er|sie|man|ich|du|wir|[A-ZÄÖÜ][a-zäöüß]*)([ .!?,;:]|$)
?1was ?2 ?3?4
(, | [a-zäöüß]+ )(dass|ob|weil|wenn|obwohl|als ob|bevor|nachdem|während|sobald|damit) (hast|bist|kannst|willst|musst|sollst|darfst|weißt|hattest|warst|wirst|wolltest|konntest|musstest|solltest|möchtest|magst|machst|sagst|denkst|meinst|brauchst|suchst|gehst|kommst|wohnst|arbeitest|lernst|spielst|kaufst|siehst|sprichst|liest|schläfst|glaubst|kennst|liebst|verstehst)([ .!?,;:]|$)
?1?2 du ?3?4
(, | [a-zäöüß]+ )(wie|wo|wohin|woher|warum|wann) (scheint|funktioniert|regnet|schneit)([ .!?,;:]|$)
?1?2 es ?3?4
([a-zA-ZäöüßÄÖÜ]) (wo|wohin|woher) (du|er|sie|es|ihr|man) ([a-zäöüß]+t) 
?1, ?2 ?3 ?4 
(, | [a-zäöüß]+ )(wo|wohin|woher|wie|wann|warum|ob|was) (du|er|sie|es|ihr|man) ([a-zäöüß]+t) ((der|die|das|den|dem|des|ein|eine|einen|einem|einer|mein|meine|meinen|meinem|dein|deine|deinen|deinem|sein|seine|seinen|seinem|ihr|ihre|ihren|ihrem|unser|unsere|unseren|euer|eure|kein|keine|keinen|diese|dieser|dieses|diesen|alle|alles|etwas|nichts|viel|viele|[A-ZÄÖÜ][a-zäöüß]*) [^,.!?;:]*|[A-ZÄÖÜ][a-zäöüß]*)([.!?,;])
?1?2 ?3 ?5 ?4?7
^Bitte, ([a-zäöüß]+en) Sie 
Bitte ?1 Sie 
(^|[^a-zäöüß])als ob (ich|du|er|sie|es|wir|ihr|man) (wäre|hätte|wüsste|könnte|würde|müsste|sollte|dürfte|wollte|käme|ginge|täte|gäbe|sähe|läge|stünde|bliebe|hieße|kennte|möchte|wärst|wären|wärt|hättest|hätten|hättet|wüsstest|wüssten|könntest|könnten|würdest|würden|müssten|solltest|sollten|kämen|gingen)([ ,.!?;:])
?1als ?3 ?2?4
(^|[^a-zäöüß])als ob (wäre|hätte|wüsste|könnte|würde|müsste|sollte|dürfte|wollte|käme|ginge|täte|gäbe|sähe|läge|stünde|bliebe|hieße|kennte|möchte)([ ,.!?;:])
?1als ?2 er?3
(^|[^a-zäöüß])als ob (wärst|hättest|wüsstest|könntest|würdest)([ ,.!?;:])
?1als ?2 du?3
(^|[^a-zäöüß])als ob (wären|hätten|wüssten|könnten|würden)([ ,.!?;:])
?1als ?2 sie?3
(, | [a-zäöüß]+ )(wie|wo|wohin|woher|warum|wann) (hat|ist|war|hatte|wäre|hätte|kann|konnte|will|wollte|muss|musste|soll|sollte|darf|wird|würde|könnte|glaubt|denkt|meint|wohnt|arbeitet|sagt|weiß|kennt|liebt|macht|braucht|lebt|mag|möchte|kommt|spricht|isst|schläft|lernt|spielt|kauft|heißt|versteht)([ .!?,;:]|$)
?1?2 er ?3?4
(, | [a-zäöüß]+ )(wie|wo|wohin|woher|warum|wann) (er|es) (hat|ist|war|hatte|wäre|hätte|kann|konnte|will|wollte|muss|musste|soll|sollte|darf|wird|würde|könnte|glaubt|denkt|meint|wohnt|arbeitet|sagt|weiß|kennt|liebt|macht|braucht|lebt|mag|möchte|kommt|spricht|isst|schläft|lernt|spielt|kauft|heißt|versteht|scheint|funktioniert|regnet|schneit) (der|die|das|den|dem|des|ein|eine|einen|einem|einer|eines|kein|keine|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|euer|eure|dieser|diese|dieses|diesen|jener|jene|es|er|sie|man|ich|du|wir|[A-ZÄÖÜ][a-zäöüß]*)([ .!?,;:]|$)
?1?2 ?4 ?5?6
(, | [a-zäöüß]+ )(wie|wo|wohin|woher|warum|wann|was) (hast|bist|kannst|willst|musst|sollst|darfst|weißt|hattest|warst|wirst|wolltest|konntest|musstest|solltest|möchtest|magst|machst|sagst|denkst|meinst|brauchst|suchst|gehst|kommst|wohnst|arbeitest|lernst|spielst|kaufst|siehst|sprichst|liest|schläfst|glaubst|kennst|liebst|verstehst)([ .!?,;:]|$)
?1?2 du ?3?4
(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da) du seist 
?1 du bist 
(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da) (er|sie|es|man) sei 
?1 ?2 ist 
(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da) (wir|sie) seien 
?1 ?2 sind 
(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da) sei ([^,.!?;:]+)([.!?,])
?1 das ?2 ist?3
(^|, | )(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da) (ich|du|er|sie|es|wir|ihr|man) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt) ([a-zäöüß]+)([.!?,])
?1?2 ?3 ?5 ?4?6
(^|, | )(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da) ((der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere) [A-ZÄÖÜ][a-zäöüß]+) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt) ([a-zäöüß]+)([.!?,])
?1?2 ?3 ?6 ?5?7
(^|, | )(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da|was|wie|wo|Dass|Weil|Wenn|Als|Ob|Obwohl|Bevor|Nachdem|Während|Sobald|Da) (ich|du|er|sie|es|wir|ihr|man) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|war|warst|waren|wart|kann|kannst|können|könnt|konnte|konnten|will|willst|wollen|wollt|wollte|wollten|muss|musst|müssen|müsst|musste|mussten|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|sollte|sollten|werde|wirst|wird|werden|werdet|würde|würdest|würden|würdet|könnte|könntest|könnten|müsste|müssten|wäre|wärst|wären|hätte|hättest|hätten) ([^,.!?;:]+) ([a-zäöüß]+)([.!?,;])
?1?2 ?3 ?5 ?6 ?4?7
(^|, | )(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da|Dass|Weil|Wenn|Als|Ob|Obwohl|Bevor|Nachdem|Während|Sobald|Da) ((der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere) [A-ZÄÖÜ][a-zäöüß]+) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|war|warst|waren|wart|kann|kannst|können|könnt|konnte|konnten|will|willst|wollen|wollt|wollte|wollten|muss|musst|müssen|müsst|musste|mussten|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|sollte|sollten|werde|wirst|wird|werden|werdet|würde|würdest|würden|würdet|könnte|könntest|könnten|müsste|müssten|wäre|wärst|wären|hätte|hättest|hätten) ([^,.!?;:]+) ([a-zäöüß]+)([.!?,;])
?1?2 ?3 ?6 ?7 ?5?8
(^|, | )(dass|weil|warum|wenn|als|ob|obwohl|bevor|nachdem|während|bis|sobald|da|was|wie|wo|Dass|Weil|Wenn|Als|Ob|Obwohl|Bevor|Nachdem|Während|Sobald|Da) (ich|du|er|sie|es|wir|ihr|man) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|war|warst|waren|wart|kann|kannst|können|könnt|konnte|konnten|will|willst|wollen|wollt|wollte|wollten|muss|musst|müssen|müsst|musste|mussten|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|sollte|sollten|werde|wirst|wird|werden|werdet|würde|würdest|würden|würdet|könnte|könntest|könnten|müsste|müssten|wäre|wärst|wären|hätte|hättest|hätten) ([a-zäöüß]+)([.!?,;])
?1?2 ?3 ?5 ?4?6
(^|, | )(dass|weil|wenn|ob|als|obwohl|bevor|nachdem|während|sobald|Dass|Weil|Wenn|Ob|Als|Obwohl|Bevor|Nachdem|Während|Sobald) (ich|du|er|sie|es|wir|ihr|man) (ge[a-zäöüß]+[tn]|[a-zäöüß]+iert|[a-zäöüß]+ge[a-zäöüß]+[tn]|be[a-zäöüß]+t|ver[a-zäöüß]+[tn]|er[a-zäöüß]+t|ent[a-zäöüß]+t) ([A-ZÄÖÜ][a-zäöüß]+|jemand|jemanden|niemand|niemanden|etwas|nichts|alles|es|ihn|mich|dich|uns|euch) (habe|hast|hat|haben|habt|bin|bist|ist|sind|seid)([.!?,;])
?1?2 ?3 ?5 ?4 ?6?7
 (ich|du|er|sie|es|wir|ihr|man) (jemand|niemand) ((ge[a-zäöüß]+[tn]|be[a-zäöüß]+t|ver[a-zäöüß]+t|[a-zäöüß]+iert) (habe|hast|hat|haben|habt))([.!?,;])
 ?1 ?2en ?3?6
(^|, )wenn (ich|du|er|sie|es|wir|ihr) ([a-zäöüß]+) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt)([.!?,])
?1als ?2 ?3 ?4?5
^Wenn (ich|du|er|sie|es|wir|ihr) ([a-zäöüß]*ge[a-zäöüß]+(t|en)) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt),
Als ?1 ?2 ?4,
im Begriff ([a-zäöüß]+zu[a-zäöüß]+|zu [a-zäöüß]+) (mich|dich|ihn|sie|es|uns|euch|mir|dir|ihm|ihr|ihnen)([ ,.!?;:])
im Begriff, ?2 ?1?3
^([Ww]enn) du ([^,.!?;:]* )?(hätte|wäre|könnte|müsste|wollte|sollte|wüsste), ([^.!?]* )?ich([ ,.!?;:])
?1 ich ?2?3, ?4ich?5
(^|, )([Ww]enn|[Aa]ls|[Oo]b|dass) du ([^,.!?;:]* )?(hätte|wäre|könnte|müsste|wollte|sollte|wüsste)([ ,.!?;:])
?1?2 du ?3?4st?5
^([Ww]enn [^,]*), ([a-zäöüß]+) (ich|du|er|sie|es|wir|ihr) (würde|würdest|würden|würdet)([.!?])
?1, ?4 ?3 ?2?5
^([Ww]enn [^,]*), würde (es|ihn|sie|ihm|ihr|dir|mir|dich|mich|uns|euch) (ich|du|er|wir|ihr) 
?1, würde ?3 ?2 
^Wenn ([^,]*) (habe|hast|hat|haben|habt|bin|bist|ist|sind|seid), (war|warst|waren|wart|hatte|hattest|hatten|hattet|wurde|wurdest|wurden|wurdet) 
Als ?1 ?2, ?3 
^Wird ([^?]*)(regnen|schneien)\?
Wird es ?1?2?
, (könnte|wird|kann|muss|dürfte|sollte) (regnen|schneien)
, es ?1 ?2
 nicht (seit [^,.!?;:]+)([.!?,])
 ?1 nicht?2
([a-zäöüß]) (was|wo|wie|wann|warum|wer) (ist|sind|hat|haben) ([a-zäöüß]+)([.!])
?1, ?2 ?4 ?3?5
^(Heute|Gestern|Morgen|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Nachts|Mittags|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Am [A-Z][a-zäöüß]+|Im [A-Z][a-zäöüß]+|Heute [A-Z][a-z]+|Gestern [A-Z][a-z]+|Diese Woche|Letzte Woche|Nächste Woche|Dieses Jahr) (ich) ([a-zäöüß]+e|kann|muss|will|darf|soll|mag|weiß|bin|war) 
?1 ?3 ?2 
^(Heute|Gestern|Morgen|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Nachts|Mittags|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Am [A-Z][a-zäöüß]+|Im [A-Z][a-zäöüß]+|Heute [A-Z][a-z]+|Gestern [A-Z][a-z]+|Diese Woche|Letzte Woche|Nächste Woche|Dieses Jahr) (du) ([a-zäöüß]+st) 
?1 ?3 ?2 
^(Heute|Gestern|Morgen|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Nachts|Mittags|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Am [A-Z][a-zäöüß]+|Im [A-Z][a-zäöüß]+|Heute [A-Z][a-z]+|Gestern [A-Z][a-z]+|Diese Woche|Letzte Woche|Nächste Woche|Dieses Jahr) (er) ([a-zäöüß]+t|kann|muss|will|darf|soll|mag|weiß|war) 
?1 ?3 ?2 
^(Heute|Gestern|Morgen|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Nachts|Mittags|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Am [A-Z][a-zäöüß]+|Im [A-Z][a-zäöüß]+|Heute [A-Z][a-z]+|Gestern [A-Z][a-z]+|Diese Woche|Letzte Woche|Nächste Woche|Dieses Jahr) (wir) ([a-zäöüß]+en|[a-zäöüß]+[lr]n|sind|waren) 
?1 ?3 ?2 
^(Heute|Gestern|Morgen|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Nachts|Mittags|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Am [A-Z][a-zäöüß]+|Im [A-Z][a-zäöüß]+|Heute [A-Z][a-z]+|Gestern [A-Z][a-z]+|Diese Woche|Letzte Woche|Nächste Woche|Dieses Jahr) (ihr) ([a-zäöüß]+t|seid|wart) 
?1 ?3 ?2 
keine Sorgen (dir|euch|sich)([ ,.!?])
keine Sorgen?2
(gehe|gehst|geht|gehen|ging|gingst|gingen)( ich| du| er| sie| es| wir| ihr)? zu ([a-zäöüß]+en) ([^,.!?;:]+)([.!?])
?1?2 ?4 ?3?5
 gegangen zu spazieren gehen
 spazieren gegangen
(^| )(muss|musst|müssen|müsst|kann|kannst|können|könnt|will|willst|wollen|wollt|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|Muss|Kann|Will|Darf|Soll|Müssen|Können|Wollen|Dürfen|Sollen)( ich| du| er| sie| es| wir| ihr| man)? ([a-zäöüß]+[elr]?n) (etwas|nichts|alles|mehr [A-ZÄÖÜ][a-zäöüß]+|viele [A-ZÄÖÜ][a-zäöüß]+|[A-ZÄÖÜ][a-zäöüß]+)([.!?,])
?1?2?3 ?5 ?4?6
(^| )(muss|musst|müssen|müsst|kann|kannst|können|könnt|will|willst|wollen|wollt|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|Muss|Kann|Will|Darf|Soll|Müssen|Können|Wollen|Dürfen|Sollen)( ich| du| er| sie| es| wir| ihr| man)? ([A-ZÄÖÜ][a-zäöüß]+) (den|ein|einen|mein|meinen|dein|deinen|sein|seinen|kein|keinen|ihren|unseren|euren|diesen|jeden)([.!?,])
?1?2?3 ?5 ?4?6
([Ll]ernen|[Ss]prechen|[Ss]tudieren) (das|der|den) (e|d|i|f|s)(nglisch|eutsch|talienisch|ranzösisch|panisch)
?1 ?3?4
^([A-Z][a-zäöüß]+) (wahrscheinlich|vielleicht|sicher|sicherlich|bestimmt|oft|immer|manchmal|bald|schon|auch|wirklich|normalerweise|jetzt|gerade|jemals) (hat|habe|hast|haben|habt|ist|bin|bist|sind|seid|war|waren|wird|werde|wirst|werden|werdet|kann|kannst|können|könnt|muss|musst|müssen|will|willst|wollen|soll|sollst|sollen|darf|dürfen|möchte|möchtest|möchten|hatte|hattest|hatten|konnte|konnten|wollte|wollten|musste|mussten|sollte|sollten|würde|würdest|würden) 
?1 ?3 ?2 
(^| )(hat|habe|hast|haben|habt|ist|bin|bist|sind|seid|war|waren|wird|werde|wirst|werden|werdet|kann|kannst|können|könnt|muss|musst|müssen|will|willst|wollen|soll|sollst|sollen|darf|dürfen|möchte|möchtest|möchten|hatte|hattest|hatten|konnte|konnten|wollte|wollten|musste|mussten|sollte|sollten|würde|würdest|würden|[a-zäöüß]+[^n ]t|[a-zäöüß]+st) (wahrscheinlich|vielleicht|sicher|sicherlich|bestimmt|oft|immer|manchmal|bald|schon|auch|wirklich|normalerweise|jetzt|gerade|jemals) (mir|dir|ihm|uns|euch|mich|dich|ihn|ihnen)([ .,!?;:]|$)
?1?2 ?4 ?3?5
^Nicht ich ([a-zäöüß]+)([.!])$
Ich ?1 nicht?2
^Nicht du ([a-zäöüß]+)([.!])$
Du ?1 nicht?2
^Nicht er ([a-zäöüß]+)([.!])$
Er ?1 nicht?2
^Nicht sie ([a-zäöüß]+)([.!])$
Sie ?1 nicht?2
^Nicht wir ([a-zäöüß]+)([.!])$
Wir ?1 nicht?2
^Nicht ihr ([a-zäöüß]+)([.!])$
Ihr ?1 nicht?2
^(Warum|Wieso) nicht (ich|du|er|sie|wir|ihr) ([a-zäöüß]+)\?$
?1 ?3 ?2 nicht?
(^| )(weniger|viel|zu viel|so viel|mehr|wenig) nicht ([a-zäöüßA-ZÄÖÜ])
?1nicht ?2 ?3
(^| )es( nicht)? (zu )?(helfen|folgen|danken|gehorchen|geholfen|gefolgt|gedankt|gehorcht)([ .,!?;:]|$)
?1ihm?2 ?3?4?5
(^| )(dir|mir|ihm|euch) (sprechen|gesprochen)([ .,!?;:]|$)
?1mit ?2 ?3?4
(^| )([Ss]preche|[Ss]prich|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ss]prach|[Ss]prachst|[Ss]prachen|[Ss]pracht)( ich| du| er| sie| wir| ihr| Sie)? (dir|mir|ihm|euch)([ .,!?;:]|$)
?1?2?3 mit ?4?5
(^| )(habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet)( ich| du| er| sie| wir| ihr| Sie)? (dir|mir|ihm|euch)( [a-zäöüß]+)? gesprochen([ .,!?;:]|$)
?1?2?3?5 mit ?4 gesprochen?6
(^| )([Tt]reibe|[Tt]reibst|[Tt]reibt|[Tt]reiben|[Mm]ache|[Mm]achst|[Mm]acht|[Mm]achen)( du| ihr| Sie| wir| er| sie)? (Sport|Hausaufgaben) gern([ .,!?;:]|$)
?1?2?3 gern ?4?5
(^| )(ich|Ich) hätte gern ([a-zäöüß]+en) ((das|den|die|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen|sein|seine|seinen|ihr|ihre|ihren|unser|unsere|unseren|englisch|deutsch|italienisch|französisch|spanisch) [^,.!?;:]*|englisch|deutsch|italienisch|französisch|spanisch)([.!?])
?1?2 würde gern ?4 ?3?6
(^| )(ich|Ich) möchte ([a-zäöüß]+en) ((das|den|die|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen|sein|seine|seinen|ihr|ihre|ihren|unser|unsere|unseren|englisch|deutsch|italienisch|französisch|spanisch) [^,.!?;:]*|englisch|deutsch|italienisch|französisch|spanisch)([.!?])
?1?2 würde gern ?4 ?3?6
(^| )(ich|Ich) würde gern ([a-zäöüß]+en) ((das|den|die|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen|sein|seine|seinen|ihr|ihre|ihren|unser|unsere|unseren|englisch|deutsch|italienisch|französisch|spanisch) [^,.!?;:]*|englisch|deutsch|italienisch|französisch|spanisch)([.!?])
?1?2 würde gern ?4 ?3?6
 englisch ([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen)([ .,!?])
 Englisch ?1?2
 deutsch ([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen)([ .,!?])
 Deutsch ?1?2
 italienisch ([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen)([ .,!?])
 Italienisch ?1?2
 französisch ([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen)([ .,!?])
 Französisch ?1?2
 spanisch ([Ss]prechen|[Ss]preche|[Ss]prichst|[Ss]pricht|[Ss]precht|[Ll]erne|[Ll]ernst|[Ll]ernt|[Ll]ernen|[Ss]tudiere|[Ss]tudierst|[Ss]tudiert|[Ss]tudieren|[Vv]erstehe|[Vv]erstehst|[Vv]ersteht|[Vv]erstehen)([ .,!?])
 Spanisch ?1?2
(^| )(muss|musst|müssen|müsst|kann|kannst|können|könnt|will|willst|wollen|wollt|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|Muss|Kann|Will|Darf|Soll|Müssen|Können|Wollen|Dürfen|Sollen)( ich| du| er| sie| es| wir| ihr| man)? (mehr|viele|keine) ([a-zäöüß]+[elr]?n) ([A-ZÄÖÜ][a-zäöüß]+)([.!?,])
?1?2?3 ?4 ?6 ?5?7
^Nicht es gibt 
Es gibt nicht 
^Hat ([^?]*)(geregnet|geschneit|gedonnert)([.!])$
Es hat ?1?2?3
^Hat ([^?]*[.!])$
Er hat ?1
^Hatte ([^?]*[.!])$
Er hatte ?1
^Werden ([^?]*[.!])$
Sie werden ?1
^(Wie|Was|Wo|Wann|Warum|Wohin|Woher) man ([a-zäöüß]+t) 
?1 ?2 man 
(habe|hast|hat|haben|habt) nicht ([a-zäöüß]+) niemand([.!?])
?1 niemanden ?2?3
^Noch ([^,.!?;:]+) noch 
Weder ?1 noch 
 nicht noch ([^,.!?;:]+) noch 
 weder ?1 noch 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])nicht noch([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1noch nicht?2
es gibt gewesen 
es gab 
gibt es gewesen 
gab es 
^(Heute|Gestern|Morgen|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Also|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Zum Glück|Außerdem|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Mittags|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Nachts|Im [A-Z][a-zäöüß]+|Am [A-Z][a-zäöüß]+|Heute [A-Z][a-zäöüß]+|Gestern [A-Z][a-zäöüß]+|Morgen [A-Z][a-zäöüß]+|Diese Woche|Letzte Woche|Nächste Woche|Dieses Jahr) es (ist|war|gibt|gab|wird|regnet|schneit|regnete|schneite) 
?1 ?2 es 
^Es ist (wirklich |nur |auch )?(ein|eine|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere) 
Das ist ?1?2 
 mir (nicht )?angerufen
 mich ?1angerufen
 dir (nicht )?angerufen
 dich ?1angerufen
(gehen|gehe|gehst|geht|fahren|fahre|fährst|fährt|kommen|komme|kommst|kommt|laufen|laufe|läufst|läuft) zuhause
?1 nach Hause
(zuhause|zu Hause) (mit [^,.!?;:]+)([.!?])
?2 zu Hause?3
 zuhause
 zu Hause
(^| )(bin|bist|ist|sind|seid|war|warst|waren|Bin|Bist|Ist|Sind|Seid|War|Warst|Waren) (ich |du |er |sie |es |wir |ihr )?([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]+) (am Montag Morgen|am Montag Vormittag|am Montag Nachmittag|am Montag Abend|am Dienstag Morgen|am Dienstag Vormittag|am Dienstag Nachmittag|am Dienstag Abend|am Mittwoch Morgen|am Mittwoch Vormittag|am Mittwoch Nachmittag|am Mittwoch Abend|am Donnerstag Morgen|am Donnerstag Vormittag|am Donnerstag Nachmittag|am Donnerstag Abend|am Freitag Morgen|am Freitag Vormittag|am Freitag Nachmittag|am Freitag Abend|am Samstag Morgen|am Samstag Vormittag|am Samstag Nachmittag|am Samstag Abend|am Sonntag Morgen|am Sonntag Vormittag|am Sonntag Nachmittag|am Sonntag Abend|jeden Montag Morgen|jeden Montag Vormittag|jeden Montag Nachmittag|jeden Montag Abend|jeden Dienstag Morgen|jeden Dienstag Vormittag|jeden Dienstag Nachmittag|jeden Dienstag Abend|jeden Mittwoch Morgen|jeden Mittwoch Vormittag|jeden Mittwoch Nachmittag|jeden Mittwoch Abend|jeden Donnerstag Morgen|jeden Donnerstag Vormittag|jeden Donnerstag Nachmittag|jeden Donnerstag Abend|jeden Freitag Morgen|jeden Freitag Vormittag|jeden Freitag Nachmittag|jeden Freitag Abend|jeden Samstag Morgen|jeden Samstag Vormittag|jeden Samstag Nachmittag|jeden Samstag Abend|jeden Sonntag Morgen|jeden Sonntag Vormittag|jeden Sonntag Nachmittag|jeden Sonntag Abend|heute Abend|heute Morgen|heute Nachmittag|gestern Abend|morgen früh|morgen Abend|jeden Abend|jeden Tag|jeden Morgen|jede Woche|jeden Montag|jeden Dienstag|jeden Mittwoch|jeden Donnerstag|jeden Freitag|jeden Samstag|jeden Sonntag|diese Woche|nächste Woche|letzte Woche|am Montag|am Dienstag|am Mittwoch|am Donnerstag|am Freitag|am Samstag|am Sonntag|am Wochenende|morgens|abends|nachts|montags|dienstags|mittwochs|donnerstags|freitags|samstags|sonntags|heute|gestern|morgen)([.!?,])
?1?2 ?3?5 ?4?6
(um [a-z0-9:]+ Uhr|um [a-z0-9:]+) (jeden Tag|jeden Morgen|jeden Abend|täglich|morgens|abends)([ .!?,])
?2 ?1?3
 (Englisch|Deutsch|Italienisch|Französisch|Spanisch) (am Montag Morgen|am Montag Vormittag|am Montag Nachmittag|am Montag Abend|am Dienstag Morgen|am Dienstag Vormittag|am Dienstag Nachmittag|am Dienstag Abend|am Mittwoch Morgen|am Mittwoch Vormittag|am Mittwoch Nachmittag|am Mittwoch Abend|am Donnerstag Morgen|am Donnerstag Vormittag|am Donnerstag Nachmittag|am Donnerstag Abend|am Freitag Morgen|am Freitag Vormittag|am Freitag Nachmittag|am Freitag Abend|am Samstag Morgen|am Samstag Vormittag|am Samstag Nachmittag|am Samstag Abend|am Sonntag Morgen|am Sonntag Vormittag|am Sonntag Nachmittag|am Sonntag Abend|jeden Montag Morgen|jeden Montag Vormittag|jeden Montag Nachmittag|jeden Montag Abend|jeden Dienstag Morgen|jeden Dienstag Vormittag|jeden Dienstag Nachmittag|jeden Dienstag Abend|jeden Mittwoch Morgen|jeden Mittwoch Vormittag|jeden Mittwoch Nachmittag|jeden Mittwoch Abend|jeden Donnerstag Morgen|jeden Donnerstag Vormittag|jeden Donnerstag Nachmittag|jeden Donnerstag Abend|jeden Freitag Morgen|jeden Freitag Vormittag|jeden Freitag Nachmittag|jeden Freitag Abend|jeden Samstag Morgen|jeden Samstag Vormittag|jeden Samstag Nachmittag|jeden Samstag Abend|jeden Sonntag Morgen|jeden Sonntag Vormittag|jeden Sonntag Nachmittag|jeden Sonntag Abend|heute Abend|heute Morgen|heute Nachmittag|gestern Abend|morgen früh|morgen Abend|jeden Abend|jeden Tag|jeden Morgen|jede Woche|jeden Montag|jeden Dienstag|jeden Mittwoch|jeden Donnerstag|jeden Freitag|jeden Samstag|jeden Sonntag|diese Woche|nächste Woche|letzte Woche|am Montag|am Dienstag|am Mittwoch|am Donnerstag|am Freitag|am Samstag|am Sonntag|am Wochenende|morgens|abends|nachts|montags|dienstags|mittwochs|donnerstags|freitags|samstags|sonntags|heute|gestern|morgen)([.!?])
 ?2 ?1?3
 ((in|im|zu|zur|zum|nach|ins|am|bei|beim) [^,.!?;:]*) (mit (dem|der|den|einem|einer|meinem|meiner|deinem|deiner|seinem|seiner|ihrem|ihrer|unserem|unserer) [A-ZÄÖÜ][A-Za-zäöüß-]+)([.!?,])
 ?3 ?1?5
, (kann|kannst|können|könnt|muss|musst|müssen|müsst|will|willst|wollen|wollt|darf|darfst|dürfen|soll|sollst|sollen) ([^,.!?;:]+) (ich|du|wir|ihr)([.!?])
, ?1 ?3 ?2?4
 und dann (sind|haben|bin|habe|ist|hat) 
 und ?1 dann 
(^|[^a-zA-Zà-ÿÀ-ß])([a-zA-Zà-ÿÀ-ß]+) weniger ein viert([^a-zA-Zà-ÿÀ-ß]|$)
?1Viertel vor ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])([a-zA-Zà-ÿÀ-ß]+)( Uhr)? und ein viert([^a-zA-Zà-ÿÀ-ß]|$)
?1Viertel nach ?2?4
(^|[^a-zA-Zà-ÿÀ-ß])([0-9]+|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|zwanzig|hundert|einhalb) Kilos([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 Kilo?3
(^|[^a-zA-Zà-ÿÀ-ß])Zu dem([^a-zA-Zà-ÿÀ-ß]|$)
?1Zum?2
(^|[^a-zA-Zà-ÿÀ-ß])Zu der([^a-zA-Zà-ÿÀ-ß]|$)
?1Zur?2
(^|[^a-zA-Zà-ÿÀ-ß])In dem([^a-zA-Zà-ÿÀ-ß]|$)
?1Im?2
(^|[^a-zA-Zà-ÿÀ-ß])An dem([^a-zA-Zà-ÿÀ-ß]|$)
?1Am?2
(^|[^a-zA-Zà-ÿÀ-ß])In das([^a-zA-Zà-ÿÀ-ß]|$)
?1Ins?2
(^|[^a-zA-Zà-ÿÀ-ß])Von dem([^a-zA-Zà-ÿÀ-ß]|$)
?1Vom?2
(^|[^a-zA-Zà-ÿÀ-ß])Bei dem([^a-zA-Zà-ÿÀ-ß]|$)
?1Beim?2
(^|[^a-zA-Zà-ÿÀ-ß])[jJ]ede[rmns]? ([0-9]+ [A-ZÄÖÜ])
?1alle ?2
(^|[,;:(]|[a-rt-zäöüß] )zum (Ende|Anfang)([^a-zA-Zà-ÿÀ-ß]|$)
?1am ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])Zum (Ende|Anfang)([^a-zA-Zà-ÿÀ-ß]|$)
?1Am ?2?3
^Zu die ([0-9][0-9]?[:.][0-9][0-9]|[0-9][0-9]?) 
Um ?1 Uhr 
^Um ([0-9][0-9]?[:.][0-9][0-9]|[0-9][0-9]?) Uhr (ich|du|er|sie|es|wir|ihr) ([a-zäöüß]+)
Um ?1 Uhr ?3 ?2
(^|[^a-zA-Zà-ÿÀ-ß])zu die ([0-9][0-9]?[:.][0-9][0-9])([^0-9]|$)
?1um ?2 Uhr?3
(^|[^a-zA-Zà-ÿÀ-ß])zu die ([0-9][0-9]?)([.,;!?]| an| ab| auf| aus| zurück| los| mit| heim| weg| vorbei|$)
?1um ?2 Uhr?3
(^|[^a-zA-Zà-ÿÀ-ß])([Vv])on die ([0-9][0-9]?[:.][0-9][0-9]|[0-9][0-9]?|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|dreizehn|vierzehn|fünfzehn|sechzehn|siebzehn|achtzehn|neunzehn|zwanzig|einundzwanzig|zweiundzwanzig|dreiundzwanzig|vierundzwanzig) (um|bis|bis die|zu die) ([0-9][0-9]?[:.][0-9][0-9]|[0-9][0-9]?|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|dreizehn|vierzehn|fünfzehn|sechzehn|siebzehn|achtzehn|neunzehn|zwanzig|einundzwanzig|zweiundzwanzig|dreiundzwanzig|vierundzwanzig)( Uhr)?([.,;!?]| [a-zäöüß]|$)
?1?2on ?3 bis ?5 Uhr?7
(^|[^a-zA-Zà-ÿÀ-ß])([Vv]or|[Nn]ach|[Bb]is) die ([0-9][0-9]?[:.][0-9][0-9]|[0-9][0-9]?|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|dreizehn|vierzehn|fünfzehn|sechzehn|siebzehn|achtzehn|neunzehn|zwanzig|einundzwanzig|zweiundzwanzig|dreiundzwanzig|vierundzwanzig)( Uhr)?([.,;!?]| [a-zäöüß]|$)
?1?2 ?3 Uhr?5
(^|[^a-zA-Zà-ÿÀ-ß])von die ([0-9][0-9]?[:.][0-9][0-9]|[0-9][0-9]?|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|dreizehn|vierzehn|fünfzehn|sechzehn|siebzehn|achtzehn|neunzehn|zwanzig|einundzwanzig|zweiundzwanzig|dreiundzwanzig|vierundzwanzig)( Uhr)?([.,;!?]| [a-zäöüß]|$)
?1ab ?2 Uhr?4
(^|[^a-zA-Zà-ÿÀ-ß])Von die ([0-9][0-9]?[:.][0-9][0-9]|[0-9][0-9]?|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|dreizehn|vierzehn|fünfzehn|sechzehn|siebzehn|achtzehn|neunzehn|zwanzig|einundzwanzig|zweiundzwanzig|dreiundzwanzig|vierundzwanzig)( Uhr)?([.,;!?]| [a-zäöüß]|$)
?1Ab ?2 Uhr?4
(^|[^a-zA-Zà-ÿÀ-ß])([Jj]etzt|[Ss]chon|[Ee]rst) sind die ([0-9][0-9]?)([.,;!?]|$)
?1?2 ist es ?3 Uhr?4
(^|[^a-zA-Zà-ÿÀ-ß])Sie sind die ([0-9][0-9]?) und ([0-9][0-9])([.,;!?]|$)
?1Es ist ?2 Uhr ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])sie sind die ([0-9][0-9]?) und ([0-9][0-9])([.,;!?]|$)
?1es ist ?2 Uhr ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])Sie sind die ([0-9][0-9]?)([.,;!?]|$)
?1Es ist ?2 Uhr?3
(^|[^a-zA-Zà-ÿÀ-ß])sie sind die ([0-9][0-9]?)([.,;!?]|$)
?1es ist ?2 Uhr?3
(^|[^a-zA-Zà-ÿÀ-ß])Das ist ein Uhr([^a-zA-Zà-ÿÀ-ß]|$)
?1Es ist ein Uhr?2
(^|[^a-zA-Zà-ÿÀ-ß])zu (ab|an|auf|aus|ein|mit|zurück|weg|los|fern|vor|zu|nach|her|hin|weiter|kennen|spazieren)(kommen|fahren|gehen|rufen|fangen|stehen|hören|machen|nehmen|geben|sehen|steigen|ziehen|kaufen|laden|schlafen|bringen|holen|räumen|passen|ruhen|stellen|schlagen|laufen|halten|legen|setzen|wachen|schalten|treten|reisen|bereiten|schließen|lernen|denken|sagen|füllen|kehren|probieren|wandern|melden|suchen)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2zu?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn) ([A-ZÄÖÜ][a-zäöüß]+) und halbe?([^a-zA-Zà-ÿÀ-ß]|$)
?1?2einhalb ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(einen|einem|den|dem|des|keinen|keinem|meinen|meinem|deinen|deinem|seinen|seinem|ihren|ihrem|unseren|unserem|euren|eurem|diesen|diesem|jeden|jedem)( [a-zäöü]+en)? (Junge|Kollege|Kunde|Neffe|Hase|Affe|Nachbar|Bauer)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3 ?4n?5
(^|[^a-zA-Zà-ÿÀ-ß])(einen|einem|den|dem|des|keinen|keinem|meinen|meinem|deinen|deinem|seinen|seinem|ihren|ihrem|unseren|unserem|euren|eurem|diesen|diesem|jeden|jedem)( [a-zäöü]+en)? (Mensch|Student|Polizist|Journalist|Soldat|Präsident|Patient|Tourist|Elefant)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3 ?4en?5
(^|[^a-zA-Zà-ÿÀ-ß])(der|die) (erste|letzte|nächste|zweite|dritte) Mal([^a-zA-Zà-ÿÀ-ß]|$)
?1das ?3 Mal?4
(^|[^a-zA-Zà-ÿÀ-ß])(Der|Die) (erste|letzte|nächste|zweite|dritte) Mal([^a-zA-Zà-ÿÀ-ß]|$)
?1Das ?3 Mal?4
^Es ist (der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|euer|eure) 
Das ist ?1 
^Das ist (der|die|das) ([a-zäöü]+te[n]?) (Tag|Woche|Monat|Jahr|Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember)([^a-zA-Zà-ÿÀ-ß]|$)
Es ist ?1 ?2 ?3?4
^(Wie viele|Welche[nmrs]?) ([A-ZÄÖÜ][a-zäöüß]+) (ich|du|wir|ihr) ([a-zäöüß]+)
?1 ?2 ?4 ?3
^Der ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist der ?1 ?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist die ?1 ?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist das ?1 ?2
^Dieser ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist dieser ?1 ?2
^Diese ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist diese ?1 ?2
^Dieses ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist dieses ?1 ?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist mein ?1 ?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist meine ?1 ?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist dein ?1 ?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist deine ?1 ?2
^Sein ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist sein ?1 ?2
^Seine ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist seine ?1 ?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist unser ?1 ?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) ist ([^?,]*\?)$
Ist unsere ?1 ?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind der ?1 ?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind die ?1 ?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind das ?1 ?2
^Dieser ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind dieser ?1 ?2
^Diese ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind diese ?1 ?2
^Dieses ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind dieses ?1 ?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind mein ?1 ?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind meine ?1 ?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind dein ?1 ?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind deine ?1 ?2
^Sein ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind sein ?1 ?2
^Seine ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind seine ?1 ?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind unser ?1 ?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) sind ([^?,]*\?)$
Sind unsere ?1 ?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War der ?1 ?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War die ?1 ?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War das ?1 ?2
^Dieser ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War dieser ?1 ?2
^Diese ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War diese ?1 ?2
^Dieses ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War dieses ?1 ?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War mein ?1 ?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War meine ?1 ?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War dein ?1 ?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War deine ?1 ?2
^Sein ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War sein ?1 ?2
^Seine ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War seine ?1 ?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War unser ?1 ?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) war ([^?,]*\?)$
War unsere ?1 ?2
^Der ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren der ?1 ?2
^Die ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren die ?1 ?2
^Das ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren das ?1 ?2
^Dieser ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren dieser ?1 ?2
^Diese ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren diese ?1 ?2
^Dieses ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren dieses ?1 ?2
^Mein ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren mein ?1 ?2
^Meine ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren meine ?1 ?2
^Dein ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren dein ?1 ?2
^Deine ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren deine ?1 ?2
^Sein ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren sein ?1 ?2
^Seine ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren seine ?1 ?2
^Unser ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren unser ?1 ?2
^Unsere ([A-ZÄÖÜ][a-zäöüß]+) waren ([^?,]*\?)$
Waren unsere ?1 ?2
^(.* (habe|hast|hat|haben|habt|bin|bist|ist|sind|seid) [^,]*) (ge[a-zäöüß][a-zäöüß][a-zäöüß]+(t|en)) ((in|im|am|an|mit|nach|bei|zu|zum|zur|aus|von|vom|auf) [^,.?!]*)([.!?])$
?1 ?5 ?3?7
 nicht (heute|morgen|gestern|jetzt)([.!?])$
 ?1 nicht?2
^(Vor [a-zäöü0-9]+ [A-ZÄÖÜ][a-zäöüß]+|Vor einer [A-ZÄÖÜ][a-zäöüß]+|Vor einem [A-ZÄÖÜ][a-zäöüß]+) (ich|du|er|sie|es|wir|ihr) ([a-zäöüß]+)
?1 ?3 ?2
(^|[^a-zA-Zà-ÿÀ-ß])(von|aus|in) (der|die|dem|das|den) (Portugal|Spanien|Italien|Deutschland|Frankreich|England|Griechenland|Russland|China|Japan|Österreich|Europa|Amerika|Brasilien|Mexiko|Kanada|Argentinien|Belgien|Schweden|Norwegen|Polen|Irland|Afrika|Asien)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?4?5
(^|[.!?] |^[«"] ?)Er ich 
?1Ich 
(, )er ich 
?1ich 
(^|[.!?] |^[«"] ?)Er du 
?1Du 
(, )er du 
?1du 
(^|[.!?] |^[«"] ?)Er er 
?1Er 
(, )er er 
?1er 
(^|[.!?] |^[«"] ?)Er sie 
?1Sie 
(, )er sie 
?1sie 
(^|[.!?] |^[«"] ?)Er es 
?1Es 
(, )er es 
?1es 
(^|[.!?] |^[«"] ?)Er wir 
?1Wir 
(, )er wir 
?1wir 
(^|[.!?] |^[«"] ?)Er ihr 
?1Ihr 
(, )er ihr 
?1ihr 
(^|[.!?] |^[«"] ?)Er man 
?1Man 
(, )er man 
?1man 
(dass|weil|warum|wenn|ob|als) er man 
?1 man 
(^|[^A-Za-zÄÖÜäöüß])([Dd]as|[Dd]ieses|[Jj]edes|[Ww]elches) ([a-zäöüß]+e )?([A-ZÄÖÜ][a-zäöüß]+), der ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]+|ist|hat|war|mag|tut|es|er|sie|mir|dir|uns|ihm)
?1?2 ?3?4, das ?5
(^|[^A-Za-zÄÖÜäöüß])([Dd]ie|[Ee]ine|[Dd]iese|[Kk]eine|[Mm]eine|[Dd]eine|[Ss]eine|[Ii]hre|[Uu]nsere|[Ee]ure|[Jj]ede) ([a-zäöüß]+e )?([A-ZÄÖÜ][a-zäöüß]+), der ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]+|ist|hat|war|mag|tut|es|er|sie|mir|dir|uns|ihm)
?1?2 ?3?4, die ?5
(^|[^A-Za-zÄÖÜäöüß])([Ee]in|[Kk]ein|[Mm]ein|[Dd]ein|[Ss]ein|[Ii]hr|[Uu]nser) ([a-zäöüß]+es )?([A-ZÄÖÜ][a-zäöüß]+chen|[A-ZÄÖÜ][a-zäöüß]+lein), der ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]+|ist|hat|war|mag|tut|es|er|sie|mir|dir|uns|ihm)
?1?2 ?3?4, das ?5
(^|[^A-Za-zÄÖÜäöüß])([Ee]in|[Kk]ein|[Mm]ein|[Dd]ein|[Ss]ein|[Ii]hr|[Uu]nser) ([a-zäöüß]+es )([A-ZÄÖÜ][a-zäöüß]+), der ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]+|ist|hat|war|mag|tut|es|er|sie|mir|dir|uns|ihm)
?1?2 ?3?4, das ?5
(^|[^A-Za-zÄÖÜäöüß])(habe|hast|hat|haben|habt|hatte|hatten|kenne|kennst|kennt|kennen|gibt es|[Ee]s gibt|sehe|siehst|sieht|sehen|suche|suchst|sucht|suchen|brauche|brauchst|braucht|brauchen|kaufe|kaufst|kauft|kaufen) (ein|kein|mein|dein|sein|ihr|unser) ([a-zäöüß]+ )?([A-ZÄÖÜ][a-zäöüß]+), der ([a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]+|ist|hat|war|mag|tut|es|er|sie|mir|dir|uns|ihm)
?1?2 ?3 ?4?5, das ?6
([A-ZÄÖÜ][a-zäöüß]+), (der|die|das) (es|er|sie) (sehr |so |zu |nicht |auch |immer |noch )?([A-Za-zÄÖÜäöüß]+) (ist|war|sind|waren)([,.;:!?]|$)
?1, ?2 ?6 ?4?5?7
([A-ZÄÖÜ][a-zäöüß]+), (der|die|das) (es|er|sie) (sehr|so|zu|nicht|auch|immer|noch) (ist|war|sind|waren) ([a-zäöüß]+)([,.;:!?]|$)
?1, ?2 ?5 ?4 ?6?7
([A-ZÄÖÜ][a-zäöüß]+), (der|die|das) ([a-zäöüß]+) ([^,.;:!?]+)([,.;:!?]|$)
?1, ?2 ?4 ?3?5
, (der|die|das) ([^,.;:!?]+) (ich|du|wir|ihr)([,.;:!?]|$)
, ?1 ?3 ?2?4
(^|[^a-zA-ZäöüÄÖÜß])([Dd]ass|[Ww]eil|[Ww]enn|[Oo]b|[Aa]ls|[Oo]bwohl|[Ff]alls) (er|es) ([^,.;:!?]* )?(hast|bist|kannst|musst|willst|sollst|darfst|wirst|weißt|magst|hattest|warst|konntest|musstest|wolltest|solltest|möchtest|hättest|wärst)([,.;:!?]|$)
?1?2 du ?4?5?6
(^|[^a-zA-ZäöüÄÖÜß])([Dd]ass|[Ww]eil|[Ww]enn|[Oo]b|[Aa]ls|[Oo]bwohl|[Ff]alls) (er|es) ([^,.;:!?]* )?(habe|bin|werde)([,.;:!?]|$)
?1?2 ich ?4?5?6
^([^,;:]* )?(habe|hast|hat|haben|habt|bin|bist|ist|sind|seid|Habe|Hast|Hat|Haben|Habt|Bin|Bist|Ist|Sind|Seid)( [^,;:.?!]*)? (ge[a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]*t|ge[a-zäöüß][a-zäöüß][a-zäöüß][a-zäöüß]*en|getan|[a-zäöüß][a-zäöüß]*ge[a-zäöüß][a-zäöüß][a-zäöüß]*t|[a-zäöüß][a-zäöüß]*ge[a-zäöüß][a-zäöüß][a-zäöüß]*en|be[a-zäöüß][a-zäöüß][a-zäöüß]*t|ver[a-zäöüß][a-zäöüß][a-zäöüß]*t|er[a-zäöüß][a-zäöüß][a-zäöüß]*t|ent[a-zäöüß][a-zäöüß][a-zäöüß]*t|zer[a-zäöüß][a-zäöüß][a-zäöüß]*t|verloren|bekommen|vergessen|verstanden|begonnen|erhalten|verlassen|verboten|beschrieben|entschieden|verschwunden|empfohlen|erfahren|vergangen|bestanden|betrogen|gewesen|[a-zäöüß][a-zäöüß]*iert) ([A-ZÄÖÜ][a-zäöüß]*|zu|zum|zur|in|im|ins|nach|mit|von|vom|aus|bei|beim|um [0-9a-y]|um z[ew]|an|am|auf|für|über|unter|seit|vor|hinter|neben|ohne|gegen|durch|ein|eine|einen|einem|einer|der|die|das|den|dem|des|dies[a-zäöüß]*|mein[a-zäöüß]*|dein[a-zäöüß]*|sein[a-zäöüß]*|ihr[a-zäöüß]*|unser[a-zäöüß]*|euer|eure[a-zäöüß]*|kein[a-zäöüß]*|mir|dir|ihm|uns|euch|ihn|sie|es|mich|dich|sich|alles|nichts|etwas|viel|viele|gestern|heute|schon|noch|sehr|so|hier|dort|oft|immer|nie|bald|gut|schlecht|allein|zusammen)([^,;:.?!]*)([.?!]*)$
?1?2?3 ?5?6 ?4?7
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? sei([,.;:!?]|$)
?1 ?2?3 ist?4
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? habe([,.;:!?]|$)
?1 ?2?3 hat?4
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? könne([,.;:!?]|$)
?1 ?2?3 kann?4
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? müsse([,.;:!?]|$)
?1 ?2?3 muss?4
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? wolle([,.;:!?]|$)
?1 ?2?3 will?4
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? werde([,.;:!?]|$)
?1 ?2?3 wird?4
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? solle([,.;:!?]|$)
?1 ?2?3 soll?4
(dass|ob) (er|sie|es|man|[A-ZÄÖÜ][a-zäöüß]+|der [A-ZÄÖÜ][a-zäöüß]+|die [A-ZÄÖÜ][a-zäöüß]+|das [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? dürfe([,.;:!?]|$)
?1 ?2?3 darf?4
(dass|ob) (sie|die [A-ZÄÖÜ][a-zäöüß]+)( [^,.;:!?]*)? seien([,.;:!?]|$)
?1 ?2?3 sind?4
(dass|ob) (sie|die [A-ZÄÖÜ][a-zäöüß]+) seien 
?1 ?2 sind 
(dass|ob) ich stimme([,.;:!?]|$)
?1 das stimmt?2
^Fehlt mir( [^?]*[.!])$
Mir fehlt?1
^Fehlt dir( [^?]*[.!])$
Dir fehlt?1
^Fehlt ihm( [^?]*[.!])$
Ihm fehlt?1
^Fehlt ihr( [^?]*[.!])$
Ihr fehlt?1
^Fehlt uns( [^?]*[.!])$
Uns fehlt?1
^Fehlt euch( [^?]*[.!])$
Euch fehlt?1
^Fehlt ihnen( [^?]*[.!])$
Ihnen fehlt?1
^Fehlen mir( [^?]*[.!])$
Mir fehlen?1
^Fehlen dir( [^?]*[.!])$
Dir fehlen?1
^Fehlen ihm( [^?]*[.!])$
Ihm fehlen?1
^Fehlen ihr( [^?]*[.!])$
Ihr fehlen?1
^Fehlen uns( [^?]*[.!])$
Uns fehlen?1
^Fehlen euch( [^?]*[.!])$
Euch fehlen?1
^Fehlen ihnen( [^?]*[.!])$
Ihnen fehlen?1
^Gefällt mir( [^?]*[.!])$
Mir gefällt?1
^Gefällt dir( [^?]*[.!])$
Dir gefällt?1
^Gefällt ihm( [^?]*[.!])$
Ihm gefällt?1
^Gefällt ihr( [^?]*[.!])$
Ihr gefällt?1
^Gefällt uns( [^?]*[.!])$
Uns gefällt?1
^Gefällt euch( [^?]*[.!])$
Euch gefällt?1
^Gefällt ihnen( [^?]*[.!])$
Ihnen gefällt?1
^Gefallen mir( [^?]*[.!])$
Mir gefallen?1
^Gefallen dir( [^?]*[.!])$
Dir gefallen?1
^Gefallen ihm( [^?]*[.!])$
Ihm gefallen?1
^Gefallen ihr( [^?]*[.!])$
Ihr gefallen?1
^Gefallen uns( [^?]*[.!])$
Uns gefallen?1
^Gefallen euch( [^?]*[.!])$
Euch gefallen?1
^Gefallen ihnen( [^?]*[.!])$
Ihnen gefallen?1
^Fehlt ein ([^ ?]+)([.!])$
Ein ?1 fehlt?2
^Fehlt eine ([^ ?]+)([.!])$
Eine ?1 fehlt?2
^Fehlt der ([^ ?]+)([.!])$
Der ?1 fehlt?2
^Fehlt die ([^ ?]+)([.!])$
Die ?1 fehlt?2
^Fehlt das ([^ ?]+)([.!])$
Das ?1 fehlt?2
^Fehlt mein ([^ ?]+)([.!])$
Mein ?1 fehlt?2
^Fehlt meine ([^ ?]+)([.!])$
Meine ?1 fehlt?2
^Fehlt dein ([^ ?]+)([.!])$
Dein ?1 fehlt?2
^Fehlt deine ([^ ?]+)([.!])$
Deine ?1 fehlt?2
(^| )zu ([a-zäöüß][a-zäöüß]+en) (((den|die|das|dem|der|ein|eine|einen|einem|einer|kein|keine|keinen|mein|meine|meinen|meinem|dein|deine|deinen|deinem|sein|seine|seinen|seinem|ihr|ihre|ihren|ihrem|unser|unsere|unseren|unserem|eure|euren|diese|diesen|dieses|dieser|diesem) ([a-zäöüß]+e[mnrs]? )?[A-ZÄÖÜ][a-zäöüß]+)|Englisch|Deutsch|Französisch|Italienisch|Spanisch|Chinesisch|Japanisch|Russisch|Arabisch|Portugiesisch)([.!?,])
?1?3 zu ?2?7
(^| )(habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|bin|bist|ist|sind|seid|war|warst|waren|wart) (noch )?(ein|eine|einen) ([^,.!?;:]*) nicht ([a-zäöüß]+)([.!?,])
?1?2 ?3k?4 ?5 ?6?7
(^| )(habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|bin|bist|ist|sind|seid|war|warst|waren|wart) (noch )?(ein|eine|einen) ([^,.!?;:]*) ([a-zäöüß]+) nicht([.!?])
?1?2 ?3k?4 ?5 ?6?7
(^| )(habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|bin|bist|ist|sind|seid|war|warst|waren|wart) ([^,.!?;:]* )(ge[a-zäöüß]+[tn]|[a-zäöüß]+iert) nicht([.!?])
?1?2 ?3nicht ?4?5
^Sie ist([^?]*\?)$
Sind Sie?1
^Sie hat([^?]*\?)$
Haben Sie?1
^Sie kann([^?]*\?)$
Können Sie?1
^Sie will([^?]*\?)$
Wollen Sie?1
^Sie muss([^?]*\?)$
Müssen Sie?1
^Sie darf([^?]*\?)$
Dürfen Sie?1
^Sie soll([^?]*\?)$
Sollen Sie?1
^Sie wird([^?]*\?)$
Werden Sie?1
^Sie spricht([^?]*\?)$
Sprechen Sie?1
^Sie weiß([^?]*\?)$
Wissen Sie?1
^Sie mag([^?]*\?)$
Mögen Sie?1
^Sie möchte([^?]*\?)$
Möchten Sie?1
^Sie braucht([^?]*\?)$
Brauchen Sie?1
^Sie kommt([^?]*\?)$
Kommen Sie?1
^Sie geht([^?]*\?)$
Gehen Sie?1
^Sie wohnt([^?]*\?)$
Wohnen Sie?1
^Sie kennt([^?]*\?)$
Kennen Sie?1
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])nicht (nichts|kein|keine|keinen|keinem|keiner|keines|niemand|niemanden|niemandem|nirgends|nie|niemals)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])nicht (fast|beinahe) (nichts|kein|keine|keinen|keinem|keiner|keines|niemand|niemanden|niemandem|nirgends|nie|niemals)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(nie|niemals) nichts([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 etwas?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(nie|niemals) niemand(en|em)?([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 jemand?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])nicht (mit|von|zu|bei|aus|nach|für|ohne|über|an|auf|in|vor|gegen|seit) (nichts|kein|keine|keinen|keinem|keiner|keines|niemand|niemanden|niemandem)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(nie|niemals) k(ein|eine|einen|einem|einer|eines)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3?4
(^| )(habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|bin|bist|ist|sind|seid|war|warst|waren|wart) (noch )?(kein|keine|keinen) ([^,.!?;:]*) nicht ([a-zäöüß]+)([.!?,])
?1?2 ?3?4 ?5 ?6?7
(^| )(sind|seid|waren|wart) nicht ([A-ZÄÖÜ][a-zäöüß]+[elnr])([.!?])$
?1?2 keine ?3?4
(^| )([Kk]omm|[Kk]omme|[Kk]ommst|[Kk]ommt|[Kk]ommen|[Kk]am|[Kk]amst|[Kk]amen) (du |ihr |Sie |er |sie |es |wir |ich )?mich( [^.!?,;:]*)? mit([.!?,;:])
?1?2 ?3mit mir?4?5
(^| )([Kk]omm|[Kk]omme|[Kk]ommst|[Kk]ommt|[Kk]ommen|[Kk]am|[Kk]amst|[Kk]amen) (du |ihr |Sie |er |sie |es |wir |ich )?dich( [^.!?,;:]*)? mit([.!?,;:])
?1?2 ?3mit dir?4?5
(^| )([Kk]omm|[Kk]omme|[Kk]ommst|[Kk]ommt|[Kk]ommen|[Kk]am|[Kk]amst|[Kk]amen) (du |ihr |Sie |er |sie |es |wir |ich )?wir( [^.!?,;:]*)? mit([.!?,;:])
?1?2 ?3mit uns?4?5
(^| )([Kk]omm|[Kk]omme|[Kk]ommst|[Kk]ommt|[Kk]ommen|[Kk]am|[Kk]amst|[Kk]amen) (du |ihr |Sie |er |sie |es |wir |ich )?uns( [^.!?,;:]*)? mit([.!?,;:])
?1?2 ?3mit uns?4?5
(^| )([Kk]omm|[Kk]omme|[Kk]ommst|[Kk]ommt|[Kk]ommen|[Kk]am|[Kk]amst|[Kk]amen) (du |ihr |Sie |er |sie |es |wir |ich )?euch( [^.!?,;:]*)? mit([.!?,;:])
?1?2 ?3mit euch?4?5
(^| )([Kk]omm|[Kk]omme|[Kk]ommst|[Kk]ommt|[Kk]ommen|[Kk]am|[Kk]amst|[Kk]amen) (du |ihr |Sie |er |sie |es |wir |ich )?ihn( [^.!?,;:]*)? mit([.!?,;:])
?1?2 ?3mit ihm?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(:m) (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2. ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])in der (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1im Jahr ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])In der (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1Im Jahr ?2?3
(^|, | )(dass|weil|warum|wenn|ob|obwohl|bevor|nachdem|während|sobald|falls|Dass|Weil|Wenn|Ob|Obwohl|Bevor|Nachdem|Während|Sobald|Falls|als|Als) ((der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|euer|eure|dieser|diese|dieses) [A-ZÄÖÜ][a-zäöüß]+) (ist|hat|war|hatte|wird|kann|will|muss|soll|darf|konnte|wollte|musste|sollte|würde|möchte|mag|weiß|sind|haben|waren|hatten|werden|können|wollen|müssen|wohnt|arbeitet|lebt|geht|kommt|macht|spielt|liest|schreibt|spricht|isst|trinkt|schläft|fährt|kauft|sagt|kennt|liebt|braucht|sucht|findet|gibt|nimmt|sieht|hört|glaubt|denkt|lernt|studiert|bleibt|steht|sitzt|liegt|läuft|hilft|ruft|wartet|kocht|versteht|bekommt|hofft|heißt|gehört|gefällt|fehlt|kostet|dauert|regnet|beginnt|lacht|weint|singt|tanzt|schwimmt|reist|fliegt|stirbt|zeigt|erzählt|bringt|trägt|hält|vergisst|verliert|gewinnt|wohnte|arbeitete|lebte|ging|kam|machte|spielte|las|schrieb|sprach|aß|trank|schlief|fuhr|kaufte|sagte|kannte|liebte|brauchte|suchte|fand|gab|nahm|sah|hörte|wusste|glaubte|dachte|lernte|blieb|stand|saß|lag|lief|half|rief|wartete|kochte|verstand|bekam|hieß|gehörte|kostete|begann|lachte|weinte|zeigte|erzählte|brachte|trug|vergaß|verlor|gewann|starb|wurde) ([^,.!?;:]+)([.!?,;])
?1?2 ?3 ?6 ?5?7
(^|, | )(dass|weil|warum|wenn|ob|obwohl|bevor|nachdem|während|sobald|falls|Dass|Weil|Wenn|Ob|Obwohl|Bevor|Nachdem|Während|Sobald|Falls) ([A-ZÄÖÜ][a-zäöüß]+) (ist|hat|war|hatte|wird|kann|will|muss|soll|darf|konnte|wollte|musste|sollte|würde|möchte|mag|weiß|sind|haben|waren|hatten|werden|können|wollen|müssen|wohnt|arbeitet|lebt|geht|kommt|macht|spielt|liest|schreibt|spricht|isst|trinkt|schläft|fährt|kauft|sagt|kennt|liebt|braucht|sucht|findet|gibt|nimmt|sieht|hört|glaubt|denkt|lernt|studiert|bleibt|steht|sitzt|liegt|läuft|hilft|ruft|wartet|kocht|versteht|bekommt|hofft|heißt|gehört|gefällt|fehlt|kostet|dauert|regnet|beginnt|lacht|weint|singt|tanzt|schwimmt|reist|fliegt|stirbt|zeigt|erzählt|bringt|trägt|hält|vergisst|verliert|gewinnt|wohnte|arbeitete|lebte|ging|kam|machte|spielte|las|schrieb|sprach|aß|trank|schlief|fuhr|kaufte|sagte|kannte|liebte|brauchte|suchte|fand|gab|nahm|sah|hörte|wusste|glaubte|dachte|lernte|blieb|stand|saß|lag|lief|half|rief|wartete|kochte|verstand|bekam|hieß|gehörte|kostete|begann|lachte|weinte|zeigte|erzählte|brachte|trug|vergaß|verlor|gewann|starb|wurde) ([^,.!?;:]+)([.!?,;])
?1?2 ?3 ?5 ?4?6
(dass|weil|wenn|als|ob|obwohl) ([^,.!?;:]* )?nicht ([a-zäöüß]+) (nichts|niemanden|niemand) (habe|hast|hat|haben|habt|bin|bist|ist|sind|seid)([ ,.!?;:])
?1 ?2?4 ?3 ?5?6
^([^,]* ([a-zäöüß]*ge[a-zäöüß][a-zäöüß]+[tn]|war|waren|warst|wart|hatte|hatten|hattest|hattet)[^,]*), wenn (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+|(der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere) [A-ZÄÖÜ][a-zäöüß]+) ([^,.!?;:]+ )?([a-zäöüß]*ge[a-zäöüß][a-zäöüß]+[tn]|[a-zäöüß]+iert|be[a-zäöüß]+[tn]|ver[a-zäöüß]+[tn]|er[a-zäöüß]+[tn]|ent[a-zäöüß]+[tn]|zer[a-zäöüß]+[tn]) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt)([.!?,;])
?1, als ?3 ?5?6 ?7?8
^Wenn (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+|(der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere) [A-ZÄÖÜ][a-zäöüß]+) ([^,.!?;:]+ )?([a-zäöüß]*ge[a-zäöüß][a-zäöüß]+[tn]|[a-zäöüß]+iert|be[a-zäöüß]+[tn]|ver[a-zäöüß]+[tn]|er[a-zäöüß]+[tn]|ent[a-zäöüß]+[tn]|zer[a-zäöüß]+[tn]) (bin|bist|ist|sind|seid|habe|hast|hat|haben|habt), (habe|hast|hat|haben|habt|bin|bist|ist|sind|seid|war|warst|waren|wart|hatte|hattest|hatten|hattet) 
Als ?1 ?3?4 ?5, ?6 
^(Heute Abend|Heute Morgen|Gestern Abend|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Zum Glück|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Außerdem|Jetzt|Dann|Danach|Morgens|Abends|Nachts|Heute|Gestern|Morgen) ((der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|euer|eure|dieser|diese|dieses) [A-ZÄÖÜ][a-zäöüß]+) (ist|hat|war|hatte|wird|kann|will|muss|soll|darf|konnte|wollte|musste|sollte|würde|möchte|mag|weiß|sind|haben|waren|hatten|werden|können|wollen|müssen|wohnt|arbeitet|lebt|geht|kommt|macht|spielt|liest|schreibt|spricht|isst|trinkt|schläft|fährt|kauft|sagt|kennt|liebt|braucht|sucht|findet|gibt|nimmt|sieht|hört|glaubt|denkt|lernt|studiert|bleibt|steht|sitzt|liegt|läuft|hilft|ruft|wartet|kocht|versteht|bekommt|hofft|heißt|gehört|gefällt|fehlt|kostet|dauert|regnet|beginnt|lacht|weint|singt|tanzt|schwimmt|reist|fliegt|stirbt|zeigt|erzählt|bringt|trägt|hält|vergisst|verliert|gewinnt|wohnte|arbeitete|lebte|ging|kam|machte|spielte|las|schrieb|sprach|aß|trank|schlief|fuhr|kaufte|sagte|kannte|liebte|brauchte|suchte|fand|gab|nahm|sah|hörte|wusste|glaubte|dachte|lernte|blieb|stand|saß|lag|lief|half|rief|wartete|kochte|verstand|bekam|hieß|gehörte|kostete|begann|lachte|weinte|zeigte|erzählte|brachte|trug|vergaß|verlor|gewann|starb|wurde)([ .,!?])
?1 ?4 ?2?5
^(Heute|Gestern|Morgen|Heute Abend|Heute Morgen|Gestern Abend|Jeden Tag|Jeden Morgen|Jeden Abend|Jede Woche|Jedes Jahr|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Zum Glück|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Vorher|Früher|Normalerweise|Täglich|Künftig|Schließlich|Endlich|Natürlich|Plötzlich|Deshalb|Trotzdem|Sonst|Nachher|Später|Zuerst|Sofort|Damals|Heutzutage|Inzwischen|Wahrscheinlich|Bestimmt|Außerdem|Jetzt|Dann|Danach|Morgens|Abends|Nachts) ([A-ZÄÖÜ][a-zäöüß]+) (ist|hat|war|hatte|wird|kann|will|muss|soll|darf|konnte|wollte|musste|sollte|würde|möchte|mag|weiß|sind|haben|waren|hatten|werden|können|wollen|müssen|wohnt|arbeitet|lebt|geht|kommt|macht|spielt|liest|schreibt|spricht|isst|trinkt|schläft|fährt|kauft|sagt|kennt|liebt|braucht|sucht|findet|gibt|nimmt|sieht|hört|glaubt|denkt|lernt|studiert|bleibt|steht|sitzt|liegt|läuft|hilft|ruft|wartet|kocht|versteht|bekommt|hofft|heißt|gehört|gefällt|fehlt|kostet|dauert|regnet|beginnt|lacht|weint|singt|tanzt|schwimmt|reist|fliegt|stirbt|zeigt|erzählt|bringt|trägt|hält|vergisst|verliert|gewinnt|wohnte|arbeitete|lebte|ging|kam|machte|spielte|las|schrieb|sprach|aß|trank|schlief|fuhr|kaufte|sagte|kannte|liebte|brauchte|suchte|fand|gab|nahm|sah|hörte|wusste|glaubte|dachte|lernte|blieb|stand|saß|lag|lief|half|rief|wartete|kochte|verstand|bekam|hieß|gehörte|kostete|begann|lachte|weinte|zeigte|erzählte|brachte|trug|vergaß|verlor|gewann|starb|wurde)([ .,!?])
?1 ?3 ?2?4
^((In|Im|Am|An|Nach|Mit|Von|Vom|Zum|Zur|Für|Bei|Beim|Seit|Während|Vor|Auf|Aus|Ohne|Gegen|Um|Über|Unter|Hinter|Neben)( [a-zäöüß]+)? [A-ZÄÖÜ][a-zäöüß]+) ((der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|euer|eure|dieser|diese|dieses) [A-ZÄÖÜ][a-zäöüß]+) (ist|hat|war|hatte|wird|kann|will|muss|soll|darf|konnte|wollte|musste|sollte|würde|möchte|mag|weiß|sind|haben|waren|hatten|werden|können|wollen|müssen|wohnt|arbeitet|lebt|geht|kommt|macht|spielt|liest|schreibt|spricht|isst|trinkt|schläft|fährt|kauft|sagt|kennt|liebt|braucht|sucht|findet|gibt|nimmt|sieht|hört|glaubt|denkt|lernt|studiert|bleibt|steht|sitzt|liegt|läuft|hilft|ruft|wartet|kocht|versteht|bekommt|hofft|heißt|gehört|gefällt|fehlt|kostet|dauert|regnet|beginnt|lacht|weint|singt|tanzt|schwimmt|reist|fliegt|stirbt|zeigt|erzählt|bringt|trägt|hält|vergisst|verliert|gewinnt|wohnte|arbeitete|lebte|ging|kam|machte|spielte|las|schrieb|sprach|aß|trank|schlief|fuhr|kaufte|sagte|kannte|liebte|brauchte|suchte|fand|gab|nahm|sah|hörte|wusste|glaubte|dachte|lernte|blieb|stand|saß|lag|lief|half|rief|wartete|kochte|verstand|bekam|hieß|gehörte|kostete|begann|lachte|weinte|zeigte|erzählte|brachte|trug|vergaß|verlor|gewann|starb|wurde)([ .,!?])
?1 ?6 ?4?7
^((In|Im|Am|An|Nach|Mit|Von|Vom|Zum|Zur|Für|Bei|Beim|Seit|Während|Vor|Auf|Aus|Ohne|Gegen|Um|Über|Unter|Hinter|Neben)( [a-zäöüß]+)? [A-ZÄÖÜ][a-zäöüß]+) ([A-ZÄÖÜ][a-zäöüß]+) (ist|hat|war|hatte|wird|kann|will|muss|soll|darf|konnte|wollte|musste|sollte|würde|möchte|mag|weiß|sind|haben|waren|hatten|werden|können|wollen|müssen|wohnt|arbeitet|lebt|geht|kommt|macht|spielt|liest|schreibt|spricht|isst|trinkt|schläft|fährt|kauft|sagt|kennt|liebt|braucht|sucht|findet|gibt|nimmt|sieht|hört|glaubt|denkt|lernt|studiert|bleibt|steht|sitzt|liegt|läuft|hilft|ruft|wartet|kocht|versteht|bekommt|hofft|heißt|gehört|gefällt|fehlt|kostet|dauert|regnet|beginnt|lacht|weint|singt|tanzt|schwimmt|reist|fliegt|stirbt|zeigt|erzählt|bringt|trägt|hält|vergisst|verliert|gewinnt|wohnte|arbeitete|lebte|ging|kam|machte|spielte|las|schrieb|sprach|aß|trank|schlief|fuhr|kaufte|sagte|kannte|liebte|brauchte|suchte|fand|gab|nahm|sah|hörte|wusste|glaubte|dachte|lernte|blieb|stand|saß|lag|lief|half|rief|wartete|kochte|verstand|bekam|hieß|gehörte|kostete|begann|lachte|weinte|zeigte|erzählte|brachte|trug|vergaß|verlor|gewann|starb|wurde)([ .,!?])
?1 ?5 ?4?6
^(Heute|Gestern|Morgen) ([a-zäöüß]+) (Abend|Morgen|Nachmittag|Nacht|Mittag|Vormittag) 
?1 ?3 ?2 
^((In|Im|Am|An|Nach|Mit|Von|Vom|Zum|Zur|Für|Bei|Beim|Seit|Während|Vor|Auf|Aus|Ohne|Gegen|Um|Über|Unter|Hinter|Neben)( [a-zäöüß]+)? [A-ZÄÖÜ][a-zäöüß]+) (ich|du|wir|ihr|sie) ([a-zäöüß]+)([ .,!?])
?1 ?5 ?4?6
(^| )(heim|an|auf|aus|ein|mit|zurück|weg|los|ab|vorbei) (kommt|kommen|kam|kamen|geht|gehen|ging|gingen|fährt|fahren|fuhr|fuhren|ruft|rufen|rief|riefen|steht|stehen|stand|standen|hört|hören|hörte|hörten|macht|machen|machte|machten|fängt|fangen|fing|fingen|sieht|sehen|sah|sahen|zieht|ziehen|zog|zogen|steigt|steigen|stieg|stiegen|nimmt|nehmen|nahm|nahmen|läuft|laufen|lief|liefen)([.,!?;])
?1?2?3?4
(^| )bin( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
?1habe?2?3?5 ?4 können?7
^Bin( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
Habe?1?2?4 ?3 können?6
(^| )bist( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
?1hast?2?3?5 ?4 können?7
^Bist( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
Hast?1?2?4 ?3 können?6
(^| )ist( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
?1hat?2?3?5 ?4 können?7
^Ist( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
Hat?1?2?4 ?3 können?6
(^| )sind( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
?1haben?2?3?5 ?4 können?7
^Sind( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
Haben?1?2?4 ?3 können?6
(^| )seid( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
?1habt?2?3?5 ?4 können?7
^Seid( ich| du| er| sie| es| wir| ihr| Sie)?( nicht)? gekonnt ([a-zäöüß]+)(( [^,.!?;:]+)?)([.!?,])
Habt?1?2?4 ?3 können?6
^(Heute|Morgen|Gestern|Übermorgen) (ist|war|wird) es (Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag|Sonntag)([ .,!?])
?1 ?2 ?3?4
^Habe(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Bin?1 ?4?5
(^| )habe(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1bin?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) habe([ .,!?;:])
 ?1 bin?2
^Hast(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Bist?1 ?4?5
(^| )hast(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1bist?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) hast([ .,!?;:])
 ?1 bist?2
^Hat(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Ist?1 ?4?5
(^| )hat(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1ist?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) hat([ .,!?;:])
 ?1 ist?2
^Haben(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Sind?1 ?4?5
(^| )haben(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1sind?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) haben([ .,!?;:])
 ?1 sind?2
^Habt(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Seid?1 ?4?5
(^| )habt(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1seid?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) habt([ .,!?;:])
 ?1 seid?2
^Hatte(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
War?1 ?4?5
(^| )hatte(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1war?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) hatte([ .,!?;:])
 ?1 war?2
^Hattest(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Warst?1 ?4?5
(^| )hattest(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1warst?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) hattest([ .,!?;:])
 ?1 warst?2
^Hatten(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Waren?1 ?4?5
(^| )hatten(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1waren?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) hatten([ .,!?;:])
 ?1 waren?2
^Hattet(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
Wart?1 ?4?5
(^| )hattet(( (viel|schon|nie|noch nie|oft|gestern|heute|immer|lange|weit|schnell|langsam|allein|zusammen|nicht|sehr|so|zu|gern|wieder|auch|dorthin|hierher|nach Hause|zu Fuß|den ganzen Tag|jeden Tag|im [A-ZÄÖÜ][a-zäöüß]+|in [A-ZÄÖÜ][a-zäöüß]+|nach [A-ZÄÖÜ][a-zäöüß]+|zum [A-ZÄÖÜ][a-zäöüß]+|zur [A-ZÄÖÜ][a-zäöüß]+|ins [A-ZÄÖÜ][a-zäöüß]+|du|ich|er|sie|es|wir|ihr|Sie))*) (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt)([ .,!?;:])
?1wart?2 ?5?6
 (gelaufen|gerannt|geschwommen|gereist|geflogen|gegangen|gekommen|geklettert|gewandert|gestiegen|gestorben|geblieben|gewesen|geworden|eingeschlafen|aufgestanden|abgefahren|angekommen|zurückgekommen|heimgekommen|ausgegangen|hingefallen|umgefallen|gesegelt|geradelt) hattet([ .,!?;:])
 ?1 wart?2
 (wissen|fragen|sagen|verstehen|erklären|erzählen|weiß|weißt|wisst|wusste|wusstest|wussten|frage|fragst|fragt|verstehe|verstehst|versteht|nicht)( mir| dir| uns| ihm| ihr| euch| Ihnen)? (was|wo|wie|warum|wann|wer|ob|wohin|woher|welche|welcher|welches) 
 ?1?2, ?3 
(, )(wo|wann|wie|was|wohin|woher|wer|warum|ob) (ist|hat|war|hatte|wird|kann|will|muss|soll|darf|konnte|wollte|musste|sollte|würde|möchte|mag|weiß|sind|haben|waren|hatten|werden|können|wollen|müssen|wohnt|arbeitet|lebt|geht|kommt|macht|spielt|liest|schreibt|spricht|isst|trinkt|schläft|fährt|kauft|sagt|kennt|liebt|braucht|sucht|findet|gibt|nimmt|sieht|hört|glaubt|denkt|lernt|studiert|bleibt|steht|sitzt|liegt|läuft|hilft|ruft|wartet|kocht|versteht|bekommt|hofft|heißt|gehört|gefällt|fehlt|kostet|dauert|regnet|beginnt|lacht|weint|singt|tanzt|schwimmt|reist|fliegt|stirbt|zeigt|erzählt|bringt|trägt|hält|vergisst|verliert|gewinnt|wohnte|arbeitete|lebte|ging|kam|machte|spielte|las|schrieb|sprach|aß|trank|schlief|fuhr|kaufte|sagte|kannte|liebte|brauchte|suchte|fand|gab|nahm|sah|hörte|wusste|glaubte|dachte|lernte|blieb|stand|saß|lag|lief|half|rief|wartete|kochte|verstand|bekam|hieß|gehörte|kostete|begann|lachte|weinte|zeigte|erzählte|brachte|trug|vergaß|verlor|gewann|starb|wurde) ([A-ZÄÖÜ][a-zäöüß]+)([.,!?])
?1?2 ?4 ?3?5
^(Kann|Kannst|Können|Könnt|Will|Willst|Wollen|Wollt|Muss|Musst|Müssen|Müsst|Darf|Darfst|Dürfen|Dürft|Soll|Sollst|Sollen|Sollt|Möchte|Möchtest|Möchten|Möchtet|Konnte|Konntest|Konnten|Wollte|Wolltest|Wollten|Musste|Musstest|Mussten|Sollte|Solltest|Sollten|Könnte|Könntest|Könnten|Müsste|Müsstest|Müssten|Würde|Würdest|Würden|Werde|Wirst|Wird|Werden|Werdet)( ich| du| er| sie| es| wir| ihr| man| Sie)?(( [^,.!?;:]*)?) (haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen) (([^,.!?;:]* )?([A-ZÄÖÜ0-9][^ ,.!?;:]*|[^ ,.!?;:]*[^e ,.!?;:][^ ,.!?;:]|[^ ,.!?;:]*[^ ,.!?;:n]))([.!?,;:])
?1?2?3 ?6 ?5?9
 (kann|kannst|können|könnt|will|willst|wollen|wollt|muss|musst|müssen|müsst|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|möchte|möchtest|möchten|möchtet|konnte|konntest|konnten|wollte|wolltest|wollten|musste|musstest|mussten|sollte|solltest|sollten|könnte|könntest|könnten|müsste|müsstest|müssten|würde|würdest|würden|werde|wirst|wird|werden|werdet)( ich| du| er| sie| es| wir| ihr| man| Sie)?(( [^,.!?;:]*)?) (haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen) (([^,.!?;:]* )?([A-ZÄÖÜ0-9][^ ,.!?;:]*|[^ ,.!?;:]*[^e ,.!?;:][^ ,.!?;:]|[^ ,.!?;:]*[^ ,.!?;:n]))([.!?,;:])
 ?1?2?3 ?6 ?5?9
 (kann|kannst|können|könnt|will|willst|wollen|wollt|muss|musst|müssen|müsst|darf|darfst|dürfen|dürft|soll|sollst|sollen|sollt|möchte|möchtest|möchten|möchtet|konnte|konntest|konnten|wollte|wolltest|wollten|musste|musstest|mussten|sollte|solltest|sollten|könnte|könntest|könnten|müsste|müsstest|müssten|würde|würdest|würden|werde|wirst|wird|werden|werdet)( ich| du| er| sie| es| wir| ihr| man| Sie)? nicht ((den|die|das|dem|der|meine[nmrs]?|mein|deine[nmrs]?|dein|seine[nmrs]?|sein|ihre[nmrs]?|ihr|unsere[nmrs]?|unser|eure[nmrs]?|euer|diese[nmrs]?|dieses|es|ihn|sie|ihm|ihr|mich|dich|mir|dir|uns|euch)( [^,.!?;:]*)?) (haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)([.!?,;:])
 ?1?2 ?3 nicht ?6?7
 wäre( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 hätte?1 ?2 
 wärst( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 hättest?1 ?2 
 wären( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 hätten?1 ?2 
 wärt( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 hättet?1 ?2 
 bin( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 habe?1 ?2 
 bist( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 hast?1 ?2 
 ist( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 hat?1 ?2 
 sind( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 haben?1 ?2 
 seid( nicht)? (müssen|gemusst|können|gekonnt|wollen|gewollt|dürfen|gedurft) 
 habt?1 ?2 
 (hätte|hättest|hätten|hättet)( nicht)? (müssen|gemusst|sollen|gesollt) (([^,.!?;:]* )?)(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( ([^,.!?;:]*))?([.!?,;:])
 ?1?2 ?4?8 ?6 sollen?9
 (habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet)( nicht)? (müssen|gemusst) (([^,.!?;:]* )?)(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( ([^,.!?;:]*))?([.!?,;:])
 ?1?2 ?4?8 ?6 müssen?9
 (hätte|hättest|hätten|hättet|habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet)( nicht)? (können|gekonnt) (([^,.!?;:]* )?)(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( ([^,.!?;:]*))?([.!?,;:])
 ?1?2 ?4?8 ?6 können?9
 (hätte|hättest|hätten|hättet|habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet)( nicht)? (wollen|gewollt) (([^,.!?;:]* )?)(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( ([^,.!?;:]*))?([.!?,;:])
 ?1?2 ?4?8 ?6 wollen?9
 (hätte|hättest|hätten|hättet|habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet)( nicht)? (dürfen|gedurft) (([^,.!?;:]* )?)(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( ([^,.!?;:]*))?([.!?,;:])
 ?1?2 ?4?8 ?6 dürfen?9
^(Ich) (weiß)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 ich ?5?8 ?7 soll?9
^(Ich) (wusste)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 ich ?5?8 ?7 sollte?9
^(Wir) (wissen)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 wir ?5?8 ?7 sollen?9
^(Wir) (wussten)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 wir ?5?8 ?7 sollten?9
^(Er) (weiß)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 er ?5?8 ?7 soll?9
^(Er) (wusste)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 er ?5?8 ?7 sollte?9
^(Sie) (weiß)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 sie ?5?8 ?7 soll?9
^(Sie) (wusste)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 sie ?5?8 ?7 sollte?9
^(Du) (weißt)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 du ?5?8 ?7 sollst?9
^(Du) (wusstest)( nicht| noch nicht)?, (was|wie|wo|wohin|woher|wann) ((das|es|ihn|sie|ihm|ihr|mir|dir|uns|euch|mich|dich|damit|dort|hier|jetzt|heute|morgen|dann|so) )?(haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen)( [^,.!?;:]*)?([.!?])
?1 ?2?3, ?4 du ?5?8 ?7 solltest?9
 (will|willst|wollen|wollt|kann|kannst|können|könnt|mag|magst|mögen|mögt|brauche|brauchst|braucht|brauchen|verstehe|verstehst|versteht|verstehen|glaube|glaubst|glaubt|glauben|kenne|kennst|kennt|kennen|mache|machst|macht|machen|sage|sagst|sagt|sagen|kaufe|kaufst|kauft|kaufen|sehe|siehst|sieht|sehen|habe|hast|hat|haben|habt|wollte|wolltest|wollten|verstand|sagte|machte|glaubte) nicht (das|dies)([.!?])
 ?1 ?2 nicht?3
 (will|willst|wollen|wollt|kann|kannst|können|könnt|mag|magst|mögen|mögt|brauche|brauchst|braucht|brauchen|verstehe|verstehst|versteht|verstehen|glaube|glaubst|glaubt|glauben|kenne|kennst|kennt|kennen|mache|machst|macht|machen|sage|sagst|sagt|sagen|kaufe|kaufst|kauft|kaufen|sehe|siehst|sieht|sehen|habe|hast|hat|haben|habt|wollte|wolltest|wollten|verstand|sagte|machte|glaubte) nicht (das|dies) ([a-zäöüß]*ge[a-zäöüß]+[tn])([.!?])
 ?1 ?2 nicht ?3?4
(^| )([Kk]ann|[Kk]annst|[Kk]önnen|[Kk]önnt|[Ww]ill|[Ww]illst|[Ww]ollen|[Ww]ollt|[Mm]uss|[Mm]usst|[Mm]üssen|[Mm]üsst|[Ss]oll|[Ss]ollst|[Ss]ollen|[Ss]ollt|[Dd]arf|[Dd]arfst|[Dd]ürfen|[Dd]ürft|[Kk]onnte|[Kk]onntest|[Kk]onnten|[Ww]ollte|[Ww]olltest|[Ww]ollten|[Mm]usste|[Mm]usstest|[Mm]ussten|[Ss]ollte|[Ss]olltest|[Ss]ollten|[Kk]önnte|[Kk]önntest|[Kk]önnten|[Mm]öchte|[Mm]öchtest|[Mm]öchten|[Mm]üsste|[Mm]üsstest|[Mm]üssten|[Mm]üsstet|[Kk]önntet|[Ss]olltet|[Dd]ürfte|[Dd]ürftest|[Dd]ürften)( ich| du| er| sie| es| wir| ihr| man)?( nicht)? ([a-zäöüß]+en) (mich|dich|sich|uns|euch)([ ,.!?;:])
?1?2?3 ?6?4 ?5?7
(dass|weil|wenn|ob|obwohl|als) er ([^,.!?;:]* )?(regnen|schneien) (werde|wirst|wird|werden|werdet|würde|würdest|würden|würdet)([ ,.!?;:])
?1 es ?2?3 ?4?5
(dass|weil|wenn|ob|obwohl|als) er mögen (es|ihn|sie|mich|dich|uns|euch|ihm|ihr|mir|dir|ihnen) (wird|würde)([ ,.!?;:])
?1 es ?2 gefallen ?3?4
(dass|weil|wenn|ob|obwohl|als) (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+) ([a-zäöüß]+en) (es|ihn|sie|mich|dich|uns|euch|ihm|ihr|mir|dir|ihnen) (werde|wirst|wird|werden|werdet|würde|würdest|würden|würdet)([ ,.!?;:])
?1 ?2 ?4 ?3 ?5?6
(dass|weil|wenn|ob|obwohl|als) (ich|du|er|sie|es|wir|ihr|man|[A-ZÄÖÜ][a-zäöüß]+) ([a-zäöüß]+en) (werde|wirst|wird|werden|werdet|würde|würdest|würden|würdet) (spät|früh|bald|morgen|heute|hier|dort|gern|jetzt|sofort|gleich|nie|immer)([ ,.!?;:])
?1 ?2 ?5 ?3 ?4?6
^(Hier|Dort|Da|Heute|Gestern|Morgen|Jetzt|Dann|Oft|Immer|Manchmal|So|Hier in [A-ZÄÖÜ][a-zäöüß]+|In [A-ZÄÖÜ][a-zäöüß]+) man ([a-zäöüß]*[tß])([ ,.!?;:])
?1 ?2 man?3
^(Wie|Was|Wo|Wann|Warum|Wohin|Woher) man ([a-zäöüß]*[tß])([^?]*)\?
?1 ?2 man?3?
^Nicht man ([a-zäöüß]+) so([.!?])
So ?1 man das nicht?2
^Wie macht man\?
Wie macht man das?
^Nicht man ([a-zäöüß]+) (nie|nichts|niemanden|niemand|nirgends)([ ,.!?;:])
Man ?1 ?2?3
^Nicht man ([a-zäöüß]+)([.!?])
Man ?1 nicht?2
^Nicht man ([a-zäöüß]+) ([^,.!?;:]+)([.!?])
Man ?1 ?2 nicht?3
([a-zäöüßA-ZÄÖÜ])  ([a-zäöüßA-ZÄÖÜ])
?1 ?2
(^| )([Vv])on der ([0-9]+\. (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2om ?3?5
(^| )([Bb])is der ([0-9]+\. (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2is zum ?3?5
(^| )([Ss])eit der ([0-9]+\. (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2eit dem ?3?5
 der ([0-9]+\. (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
 am ?1?3
(^| )([Ii]nnerhalb|[Bb]is) am ([0-9]+\. (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1bis zum ?3?5
(^| )([Vv]or|[Nn]ach|[Aa]b) am ([0-9]+\. (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 dem ?3?5
(^| )(ist|war|wäre|wird|sei|Ist|War|Wird) am ([0-9]+\. (Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 der ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])Abend gestern([^a-zA-Zà-ÿÀ-ß]|$)
?1gestern Abend?2
, (der|den|die|das)__? 
, ?1 
, (der|den|die|das)__?([.!?,;:]|$)
, ?1?2
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) meiner( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1mir?3 ?4?5
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) deiner( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1dir?3 ?4?5
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) seiner( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1ihm?3 ?4?5
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) ihrer( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1ihr?3 ?4?5
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) unser( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1uns?3 ?4?5
(^|[^a-zäöüß])(mir|dir|sich|uns|euch) euer( nicht)? (vertrauen|vertraut)([^a-zäöüß]|$)
?1euch?3 ?4?5
(^|[^a-zäöüß])(vertraue|vertraust|vertraut|vertrauen|vertraute|vertrautest|vertrauten|vertrautet|[Vv]ertraue|[Vv]ertraust|[Vv]ertraut|[Vv]ertrauen) nicht (mir|dir|ihm|ihr|uns|euch|ihnen)([.!?,;:]|$)
?1?2 ?3 nicht?4
(^|[^a-zA-Zäöüß])(mehr|[a-zäöüß]+er) als nie([^a-zA-Zäöüß]|$)
?1?2 als je?3
(^|[^,]) um zu (haben|sein) ([^,.!?;:]+)([.!?,;:]|$)
?1, um ?3 zu ?2?4
(^|[^,]) um zu ([a-zäöüß]+) ([^,.!?;:]+) (ge[a-zäöüß]+[tn])([.!?]|$)
?1 ?4, um ?3 zu ?2?5
(^|[^,]) um zu ([a-zäöüß]+) sein([.!?,;:]|$)
?1, um ?2 zu sein?3
(^|[^,]) um zu ([a-zäöüß]+) ([^,.!?;:]+)([.!?,;:]|$)
?1, um ?3 zu ?2?4
 zu ([a-zäöüß]+) (dir|mir|ihm|uns|euch|mich|dich|ihn|ihnen)([.!?,;:]|$)
 ?2 zu ?1?3
(^| )(den |das )?chinesisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Chinesisch zu ?3?4
(^| )(den |das )?deutsch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Deutsch zu ?3?4
(^| )(den |das )?englisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Englisch zu ?3?4
(^| )(den |das )?italienisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Italienisch zu ?3?4
(^| )(den |das )?französisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Französisch zu ?3?4
(^| )(den |das )?spanisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Spanisch zu ?3?4
(^| )(den |das )?japanisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Japanisch zu ?3?4
(^| )(den |das )?russisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Russisch zu ?3?4
(^| )(den |das )?arabisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Arabisch zu ?3?4
(^| )(den |das )?portugiesisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Portugiesisch zu ?3?4
(^| )(den |das )?griechisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Griechisch zu ?3?4
(^| )(den |das )?lateinisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Lateinisch zu ?3?4
(^| )(den |das )?polnisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Polnisch zu ?3?4
(^| )(den |das )?türkisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Türkisch zu ?3?4
(^| )(den |das )?koreanisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Koreanisch zu ?3?4
(^| )(den |das )?schwedisch zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
?1Schwedisch zu ?3?4
 (den|das) ([A-ZÄÖÜ][a-zäöüß]+isch) zu (lernen|sprechen|studieren|verstehen|lesen|schreiben|unterrichten|üben)([ .!?,;:]|$)
 ?2 zu ?3?4
(^|[^,]) um zu ([a-zäöüß]+)([.!?]|$)
?1, um zu ?2?3
(^| )(her|hin) (gekommen|gegangen|gelaufen|gefahren|geflogen|gebracht)([ .!?,;:]|$)
?1?2?3?4
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingst|gingen|fahre|fährst|fährt|fahren|fahrt|fuhr|fuhren|komme|kommst|kommt|kommen|kam|kamen|trete|trittst|tritt|treten|trat|traten|lege|legst|legt|legen|legte|legten|stelle|stellst|stellt|stellen|stellte|stellten|setze|setzt|setzen|setzte|bringe|bringst|bringt|bringen|brachte|brachten|steige|steigst|steigt|steigen|stieg|stiegen|werfe|wirfst|wirft|werfen|warf|schicke|schickst|schickt|schicken|schickte|Geh|Geht|Komm|Kommt|Tritt|Leg|Lege|Legt|Stell|Stellt|Setz|Bring|Bringt|Steig|Wirf|Schick) (das|den|die|ein|eine|einen|mein|meine|meinen|dein|deine|deinen|sein|seine|seinen|ihr|ihre|ihren|unser|unsere|unseren) ([A-ZÄÖÜ][a-zäöüß]+) im (Park|Garten|Wald|Supermarkt|Laden|Zoo|Keller|Bus|Zug|Kindergarten|Saal|Hof|Fluss|See|Schrank|Kühlschrank|Koffer|Korb|Müll|Briefkasten|Stall|Tunnel|Club|Klub|Palast|Dom|Tempel|Ozean|Pool|Urlaub)([ .!?,;:]|$)
?1?2 ?3 ?4 in den ?5?6
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingen|Geh|Geht) spazieren (in den|ins) ([A-ZÄÖÜ][a-zäöüß]+)([ .!?,;:]|$)
?1?2 im ?4 spazieren?5
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingst|gingen|fahre|fährst|fährt|fahren|fahrt|fuhr|fuhren|komme|kommst|kommt|kommen|kam|kamen|trete|trittst|tritt|treten|trat|traten|lege|legst|legt|legen|legte|legten|stelle|stellst|stellt|stellen|stellte|stellten|setze|setzt|setzen|setzte|bringe|bringst|bringt|bringen|brachte|brachten|steige|steigst|steigt|steigen|stieg|stiegen|werfe|wirfst|wirft|werfen|warf|schicke|schickst|schickt|schicken|schickte|Geh|Geht|Komm|Kommt|Tritt|Leg|Lege|Legt|Stell|Stellt|Setz|Bring|Bringt|Steig|Wirf|Schick)( [a-zäöüß]+)? in den Bergen([ .!?,;:]|$)
?1?2?3 in die Berge?4
(^| )in den Bergen (gegangen|gefahren|gekommen|geflohen|gezogen)([ .!?,;:]|$)
?1in die Berge ?2?3
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingst|gingen|fahre|fährst|fährt|fahren|fahrt|fuhr|fuhren|komme|kommst|kommt|kommen|kam|kamen|trete|trittst|tritt|treten|trat|traten|lege|legst|legt|legen|legte|legten|stelle|stellst|stellt|stellen|stellte|stellten|setze|setzt|setzen|setzte|bringe|bringst|bringt|bringen|brachte|brachten|steige|steigst|steigt|steigen|stieg|stiegen|werfe|wirfst|wirft|werfen|warf|schicke|schickst|schickt|schicken|schickte|Geh|Geht|Komm|Kommt|Tritt|Leg|Lege|Legt|Stell|Stellt|Setz|Bring|Bringt|Steig|Wirf|Schick)( [a-zäöüß]+)? im (Park|Garten|Wald|Supermarkt|Laden|Zoo|Keller|Bus|Zug|Kindergarten|Saal|Hof|Fluss|See|Schrank|Kühlschrank|Koffer|Korb|Müll|Briefkasten|Stall|Tunnel|Club|Klub|Palast|Dom|Tempel|Ozean|Pool|Urlaub)([ .!?,;:]|$)
?1?2?3 in den ?4?5
(^| )im (Park|Garten|Wald|Supermarkt|Laden|Zoo|Keller|Bus|Zug|Kindergarten|Saal|Hof|Fluss|See|Schrank|Kühlschrank|Koffer|Korb|Müll|Briefkasten|Stall|Tunnel|Club|Klub|Palast|Dom|Tempel|Ozean|Pool|Urlaub) (gegangen|gefahren|gekommen|zurückgekommen|zurückgegangen|zurückgefahren|gebracht|gelegt|gestellt|geworfen)([ .!?,;:]|$)
?1in den ?2 ?3?4
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingst|gingen|fahre|fährst|fährt|fahren|fahrt|fuhr|fuhren|komme|kommst|kommt|kommen|kam|kamen|trete|trittst|tritt|treten|trat|traten|lege|legst|legt|legen|legte|legten|stelle|stellst|stellt|stellen|stellte|stellten|setze|setzt|setzen|setzte|bringe|bringst|bringt|bringen|brachte|brachten|steige|steigst|steigt|steigen|stieg|stiegen|werfe|wirfst|wirft|werfen|warf|schicke|schickst|schickt|schicken|schickte|Geh|Geht|Komm|Kommt|Tritt|Leg|Lege|Legt|Stell|Stellt|Setz|Bring|Bringt|Steig|Wirf|Schick) (das|den|die|ein|eine|einen|mein|meine|meinen|dein|deine|deinen|sein|seine|seinen|ihr|ihre|ihren|unser|unsere|unseren) ([A-ZÄÖÜ][a-zäöüß]+) in der ([A-ZÄÖÜ][a-zäöüß]+)([ .!?,;:]|$)
?1?2 ?3 ?4 in die ?5?6
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingst|gingen|fahre|fährst|fährt|fahren|fahrt|fuhr|fuhren|komme|kommst|kommt|kommen|kam|kamen|trete|trittst|tritt|treten|trat|traten|lege|legst|legt|legen|legte|legten|stelle|stellst|stellt|stellen|stellte|stellten|setze|setzt|setzen|setzte|bringe|bringst|bringt|bringen|brachte|brachten|steige|steigst|steigt|steigen|stieg|stiegen|werfe|wirfst|wirft|werfen|warf|schicke|schickst|schickt|schicken|schickte|Geh|Geht|Komm|Kommt|Tritt|Leg|Lege|Legt|Stell|Stellt|Setz|Bring|Bringt|Steig|Wirf|Schick) (das|den|die|ein|eine|einen|mein|meine|meinen|dein|deine|deinen|sein|seine|seinen|ihr|ihre|ihren|unser|unsere|unseren) ([A-ZÄÖÜ][a-zäöüß]+) im ([A-ZÄÖÜ][a-zäöüß]+)([ .!?,;:]|$)
?1?2 ?3 ?4 ins ?5?6
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingst|gingen|fahre|fährst|fährt|fahren|fahrt|fuhr|fuhren|komme|kommst|kommt|kommen|kam|kamen|trete|trittst|tritt|treten|trat|traten|lege|legst|legt|legen|legte|legten|stelle|stellst|stellt|stellen|stellte|stellten|setze|setzt|setzen|setzte|bringe|bringst|bringt|bringen|brachte|brachten|steige|steigst|steigt|steigen|stieg|stiegen|werfe|wirfst|wirft|werfen|warf|schicke|schickst|schickt|schicken|schickte|Geh|Geht|Komm|Kommt|Tritt|Leg|Lege|Legt|Stell|Stellt|Setz|Bring|Bringt|Steig|Wirf|Schick)( [a-zäöüß]+)? im ([A-ZÄÖÜ][a-zäöüß]+)([ .!?,;:]|$)
?1?2?3 ins ?4?5
(^|[^a-zäöüß])(gehe|gehst|geht|gehen|ging|gingst|gingen|fahre|fährst|fährt|fahren|fahrt|fuhr|fuhren|komme|kommst|kommt|kommen|kam|kamen|trete|trittst|tritt|treten|trat|traten|lege|legst|legt|legen|legte|legten|stelle|stellst|stellt|stellen|stellte|stellten|setze|setzt|setzen|setzte|bringe|bringst|bringt|bringen|brachte|brachten|steige|steigst|steigt|steigen|stieg|stiegen|werfe|wirfst|wirft|werfen|warf|schicke|schickst|schickt|schicken|schickte|Geh|Geht|Komm|Kommt|Tritt|Leg|Lege|Legt|Stell|Stellt|Setz|Bring|Bringt|Steig|Wirf|Schick)( [a-zäöüß]+)? in der ([A-ZÄÖÜ][a-zäöüß]+)([ .!?,;:]|$)
?1?2?3 in die ?4?5
(^| )auf der ([A-ZÄÖÜ][a-zäöüß]+) (gelegt|gestellt|gesetzt|geworfen|gesprungen|gestiegen)([ .!?,;:]|$)
?1auf die ?2 ?3?4
(^| )auf dem (Tisch|Boden|Stuhl|Schreibtisch|Teller|Herd|Balkon|Berg|Baum|Schrank|Sessel|Teppich|Rasen|Sitz|Stapel|Haufen|Zug|Bus|Wagen) (gelegt|gestellt|gesetzt|geworfen|gesprungen|gestiegen)([ .!?,;:]|$)
?1auf den ?2 ?3?4
(^| )auf dem (Bett|Sofa|Regal|Dach|Fensterbrett|Papier|Feuer|Pferd|Fahrrad|Rad|Brett|Blatt|Tablett) (gelegt|gestellt|gesetzt|geworfen|gesprungen|gestiegen)([ .!?,;:]|$)
?1auf das ?2 ?3?4
(^| )([Ll]ege|[Ll]egst|[Ll]egt|[Ll]egen|[Ll]egte|[Ll]egten|[Ss]telle|[Ss]tellst|[Ss]tellt|[Ss]tellen|[Ss]tellte|[Ss]tellten|[Ss]etze|[Ss]etzt|[Ss]etzen|[Ss]etzte|[Ss]etzten|[Ww]erfe|[Ww]irfst|[Ww]irft|[Ww]erfen|[Ww]arf|[Ww]arfen|[Ss]pringe|[Ss]pringst|[Ss]pringt|[Ss]pringen|[Ss]prang|[Ss]prangen|[Ss]teige|[Ss]teigst|[Ss]teigt|[Ss]teigen|[Ss]tieg|[Ss]tiegen) ([^,.!?;:]* )?auf der ([A-ZÄÖÜ][a-zäöüß]+)([ .!?,;:]|$)
?1?2 ?3auf die ?4?5
(^| )([Ll]ege|[Ll]egst|[Ll]egt|[Ll]egen|[Ll]egte|[Ll]egten|[Ss]telle|[Ss]tellst|[Ss]tellt|[Ss]tellen|[Ss]tellte|[Ss]tellten|[Ss]etze|[Ss]etzt|[Ss]etzen|[Ss]etzte|[Ss]etzten|[Ww]erfe|[Ww]irfst|[Ww]irft|[Ww]erfen|[Ww]arf|[Ww]arfen|[Ss]pringe|[Ss]pringst|[Ss]pringt|[Ss]pringen|[Ss]prang|[Ss]prangen|[Ss]teige|[Ss]teigst|[Ss]teigt|[Ss]teigen|[Ss]tieg|[Ss]tiegen) ([^,.!?;:]* )?auf dem (Tisch|Boden|Stuhl|Schreibtisch|Teller|Herd|Balkon|Berg|Baum|Schrank|Sessel|Teppich|Rasen|Sitz|Stapel|Haufen|Zug|Bus|Wagen)([ .!?,;:]|$)
?1?2 ?3auf den ?4?5
(^| )([Ll]ege|[Ll]egst|[Ll]egt|[Ll]egen|[Ll]egte|[Ll]egten|[Ss]telle|[Ss]tellst|[Ss]tellt|[Ss]tellen|[Ss]tellte|[Ss]tellten|[Ss]etze|[Ss]etzt|[Ss]etzen|[Ss]etzte|[Ss]etzten|[Ww]erfe|[Ww]irfst|[Ww]irft|[Ww]erfen|[Ww]arf|[Ww]arfen|[Ss]pringe|[Ss]pringst|[Ss]pringt|[Ss]pringen|[Ss]prang|[Ss]prangen|[Ss]teige|[Ss]teigst|[Ss]teigt|[Ss]teigen|[Ss]tieg|[Ss]tiegen) ([^,.!?;:]* )?auf dem (Bett|Sofa|Regal|Dach|Fensterbrett|Papier|Feuer|Pferd|Fahrrad|Rad|Brett|Blatt|Tablett)([ .!?,;:]|$)
?1?2 ?3auf das ?4?5
(^| )im ([A-ZÄÖÜ][a-zäöüß]+) (gegangen|gefahren|gekommen|zurückgekommen|zurückgegangen|zurückgefahren|eingetreten|getreten|gelegt|gestellt|gesetzt|gebracht|gestiegen|eingestiegen|geworfen|geschickt|hineingegangen)([ .!?,;:]|$)
?1ins ?2 ?3?4
(^| )in der ([A-ZÄÖÜ][a-zäöüß]+) (gegangen|gefahren|gekommen|zurückgekommen|zurückgegangen|zurückgefahren|eingetreten|getreten|gelegt|gestellt|gesetzt|gebracht|gestiegen|eingestiegen|geworfen|geschickt|hineingegangen)([ .!?,;:]|$)
?1in die ?2 ?3?4
(^| )ins ([A-ZÄÖÜ][a-zäöüß]+) (spazieren|joggen)([ .!?,;:]|$)
?1im ?2 ?3?4
(^| )(im|ins) ([A-ZÄÖÜ][a-zäöüß]+) (ein)([.!?,;:]|$)
?1ins ?3 ?4?5
(^|["] ?)Wessen ist ([^?]+)\?
?1Wem gehört ?2?
(^|["] ?)Wessen sind ([^?]+)\?
?1Wem gehören ?2?
(^|["] ?)Wessen war ([^?]+)\?
?1Wem gehörte ?2?
(^|["] ?)Wessen waren ([^?]+)\?
?1Wem gehörten ?2?
^Es (ist|war) (Italiener|Deutscher|Spanier|Japaner|Amerikaner|Russe|Franzose|Engländer|Chinese|Schweizer|Österreicher)([ .!?,;:]|$)
Er ?1 ?2?3
^Es (ist|war) (Italienerin|Deutsche|Spanierin|Japanerin|Amerikanerin|Russin|Französin|Engländerin|Chinesin|Schweizerin|Österreicherin)([ .!?,;:]|$)
Sie ?1 ?2?3
(^|[^a-zäöüß])(spreche|sprichst|spricht|sprechen|sprecht|sprach|sprachst|sprachen|gesprochen|rede|redest|redet|reden|redete|geredet|diskutiere|diskutiert|diskutieren)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* meiner([^a-zäöüß]|$)
?1?2?3 über mich?4
(^|[^a-zäöüß])(spreche|sprichst|spricht|sprechen|sprecht|sprach|sprachst|sprachen|gesprochen|rede|redest|redet|reden|redete|geredet|diskutiere|diskutiert|diskutieren)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* deiner([^a-zäöüß]|$)
?1?2?3 über dich?4
(^|[^a-zäöüß])(spreche|sprichst|spricht|sprechen|sprecht|sprach|sprachst|sprachen|gesprochen|rede|redest|redet|reden|redete|geredet|diskutiere|diskutiert|diskutieren)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* seiner([^a-zäöüß]|$)
?1?2?3 über ihn?4
(^|[^a-zäöüß])(spreche|sprichst|spricht|sprechen|sprecht|sprach|sprachst|sprachen|gesprochen|rede|redest|redet|reden|redete|geredet|diskutiere|diskutiert|diskutieren)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* ihrer([^a-zäöüß]|$)
?1?2?3 über sie?4
(^|[^a-zäöüß])(spreche|sprichst|spricht|sprechen|sprecht|sprach|sprachst|sprachen|gesprochen|rede|redest|redet|reden|redete|geredet|diskutiere|diskutiert|diskutieren)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* unser([^a-zäöüß]|$)
?1?2?3 über uns?4
(^|[^a-zäöüß])(spreche|sprichst|spricht|sprechen|sprecht|sprach|sprachst|sprachen|gesprochen|rede|redest|redet|reden|redete|geredet|diskutiere|diskutiert|diskutieren)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* euer([^a-zäöüß]|$)
?1?2?3 über euch?4
(^|[^a-zäöüß])(denke|denkst|denkt|denken|dachte|dachtest|dachten|gedacht|erinnere|erinnerst|erinnert|erinnern|erinnerte|erinnerten)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* meiner([^a-zäöüß]|$)
?1?2?3 an mich?4
(^|[^a-zäöüß])(denke|denkst|denkt|denken|dachte|dachtest|dachten|gedacht|erinnere|erinnerst|erinnert|erinnern|erinnerte|erinnerten)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* deiner([^a-zäöüß]|$)
?1?2?3 an dich?4
(^|[^a-zäöüß])(denke|denkst|denkt|denken|dachte|dachtest|dachten|gedacht|erinnere|erinnerst|erinnert|erinnern|erinnerte|erinnerten)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* seiner([^a-zäöüß]|$)
?1?2?3 an ihn?4
(^|[^a-zäöüß])(denke|denkst|denkt|denken|dachte|dachtest|dachten|gedacht|erinnere|erinnerst|erinnert|erinnern|erinnerte|erinnerten)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* ihrer([^a-zäöüß]|$)
?1?2?3 an sie?4
(^|[^a-zäöüß])(denke|denkst|denkt|denken|dachte|dachtest|dachten|gedacht|erinnere|erinnerst|erinnert|erinnern|erinnerte|erinnerten)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* unser([^a-zäöüß]|$)
?1?2?3 an uns?4
(^|[^a-zäöüß])(denke|denkst|denkt|denken|dachte|dachtest|dachten|gedacht|erinnere|erinnerst|erinnert|erinnern|erinnerte|erinnerten)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* euer([^a-zäöüß]|$)
?1?2?3 an euch?4
(^|[^a-zäöüß])(vergesse|vergisst|vergessen|vergesst|vergaß|vergaßen)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* meiner([^a-zäöüß]|$)
?1?2?3 mich?4
(^|[^a-zäöüß])(vergesse|vergisst|vergessen|vergesst|vergaß|vergaßen)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* deiner([^a-zäöüß]|$)
?1?2?3 dich?4
(^|[^a-zäöüß])(vergesse|vergisst|vergessen|vergesst|vergaß|vergaßen)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* seiner([^a-zäöüß]|$)
?1?2?3 ihn?4
(^|[^a-zäöüß])(vergesse|vergisst|vergessen|vergesst|vergaß|vergaßen)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* ihrer([^a-zäöüß]|$)
?1?2?3 sie?4
(^|[^a-zäöüß])(vergesse|vergisst|vergessen|vergesst|vergaß|vergaßen)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* unser([^a-zäöüß]|$)
?1?2?3 uns?4
(^|[^a-zäöüß])(vergesse|vergisst|vergessen|vergesst|vergaß|vergaßen)( nicht| mehr| nie| oft| immer| sehr| dich| mich| sich| uns| euch| mir| dir| du| ich| er| sie| wir| ihr)* euer([^a-zäöüß]|$)
?1?2?3 euch?4
(^|[^a-zäöüß])meiner (vergessen)([^a-zäöüß]|$)
?1mich ?2?3
(^|[^a-zäöüß])meiner (gedacht|erinnert)([^a-zäöüß]|$)
?1an mich ?2?3
(^|[^a-zäöüß])deiner (vergessen)([^a-zäöüß]|$)
?1dich ?2?3
(^|[^a-zäöüß])deiner (gedacht|erinnert)([^a-zäöüß]|$)
?1an dich ?2?3
(^|[^a-zäöüß])seiner (vergessen)([^a-zäöüß]|$)
?1ihn ?2?3
(^|[^a-zäöüß])seiner (gedacht|erinnert)([^a-zäöüß]|$)
?1an ihn ?2?3
(^|[^a-zäöüß])ihrer (vergessen)([^a-zäöüß]|$)
?1sie ?2?3
(^|[^a-zäöüß])ihrer (gedacht|erinnert)([^a-zäöüß]|$)
?1an sie ?2?3
(^|[^a-zäöüß])unser (vergessen)([^a-zäöüß]|$)
?1uns ?2?3
(^|[^a-zäöüß])unser (gedacht|erinnert)([^a-zäöüß]|$)
?1an uns ?2?3
(^|[^a-zäöüß])euer (vergessen)([^a-zäöüß]|$)
?1euch ?2?3
(^|[^a-zäöüß])euer (gedacht|erinnert)([^a-zäöüß]|$)
?1an euch ?2?3
(^|[^a-zäöüß])(erinnere|erinnerte) mir an 
?1?2 mich an 
(^|[^a-zäöüß])(erinnerst|erinnertest) dir an 
?1?2 dich an 
^(Aber|Und|Dann|Also|Na|Nun)(,)? (was|wo|wohin|woher|wann|warum|wie) ([a-zäöüß][a-zäöüß]+st)([ ?])
?1?2 ?3 ?4 du?5
(^|[^a-zäöüß])([Hh]öre|[Hh]ört|[Hh]örst|[Hh]ören|[Hh]örte|[Hh]örten|[Ff]ange|[Ff]ängst|[Ff]ängt|[Ff]angen|[Ff]angt|[Ff]ing|[Ff]ingen) zu ([a-zäöüß]+) (auf|an)([.!?,;:]|$)
?1?2 ?4 zu ?3?5
(^|[^a-zäöüß])([Hh]öre|[Hh]ört|[Hh]örst|[Hh]ören|[Hh]örte|[Hh]örten|[Ff]ange|[Ff]ängst|[Ff]ängt|[Ff]angen|[Ff]angt|[Ff]ing|[Ff]ingen) (ich|du|er|sie|es|wir|ihr|man) zu ([a-zäöüß]+) (auf|an)([.!?,;:]|$)
?1?2 ?3 ?5 zu ?4?6
(^|[^a-zäöüß])([Ee])s gibt kein Bedürfnis ?, 
?1?2s ist nicht nötig, 
(^|[^a-zäöüß])([Ee])s gibt (heute|jetzt|morgen|hier|mehr) kein Bedürfnis 
?1?2s ist ?3 nicht nötig, 
(^|[^a-zäöüß])([Ee])s gibt kein Bedürfnis([.!?])
?1?2s ist nicht nötig?3
(^|[^a-zäöüß])lieber zu ([a-zäöüß]+) gehen([ .!?,;:]|$)
?1lieber ?2 gehen?3
(^|[^a-zäöüß])(bin|bist|ist|sind|seid|habe|hast|hat|haben|habt|war|hatte) (ge[a-zäöüß]+) lieber([ .!?,;:]|$)
?1?2 lieber ?3?4
^Scheint( ?, | )dass 
Es scheint, dass 
(^|[.!?] )(Er|Sie) (hat|hatte|wird|würde) ([^,.!?;:]* )?(geregnet|geschneit|gehagelt|gedonnert)([ ,.!?;:])
?1Es ?3 ?4?5?6
 (hat|hatte) es (er|sie) ([^,.!?;:]* )?(geregnet|geschneit|gehagelt|gedonnert)([ ,.!?;:])
 ?1 es ?3?4?5
(^|[.!?] )((Er|Sie) )?(hat|hatte) (aufgehört|angefangen|begonnen),? zu (regnen|schneien|hageln|donnern)([ ,.!?;:])
?1Es ?4 ?5 zu ?6?7
(^|[.!?] )((Er|Sie) )?(hat|hatte) zu (regnen|schneien|hageln|donnern) (aufgehört|angefangen|begonnen)([ ,.!?;:])
?1Es ?4 ?6 zu ?5?7
(^|[.!?] )((Er|Sie) )?[Ff]ängt an,? zu (regnen|schneien|hageln|donnern)([ ,.!?;:])
?1Es fängt an zu ?4?5
(^|[.!?] )((Er|Sie) )?[Ff]ing an,? zu (regnen|schneien|hageln|donnern)([ ,.!?;:])
?1Es fing an zu ?4?5
(^|[.!?] )((Er|Sie) )?[Hh]ört auf,? zu (regnen|schneien|hageln|donnern)([ ,.!?;:])
?1Es hört auf zu ?4?5
(^|[.!?] )((Er|Sie) )?[Hh]örte auf,? zu (regnen|schneien|hageln|donnern)([ ,.!?;:])
?1Es hörte auf zu ?4?5
(^|[.!?] )((Er|Sie) )?[Bb]eginnt zu (regnen|schneien|hageln|donnern)([ ,.!?;:])
?1Es beginnt zu ?4?5
(^|[.!?] )((Er|Sie) )?[Bb]egann zu (regnen|schneien|hageln|donnern)([ ,.!?;:])
?1Es begann zu ?4?5
(^|[^a-zäöüß])(dass|ob|wenn|weil|obwohl|als) er (regne|regnet)([ .!?,;:]|$)
?1?2 es regnet?4
(^|[^a-zäöüß])(dass|ob|wenn|weil|obwohl|als) er (schneie|schneit)([ .!?,;:]|$)
?1?2 es schneit?4
( [a-zäöüß]+ |, )(wo|wie|was|wann|warum|wohin|woher|ob|dass|wer) (wohnt|arbeitet|ist|sind|heißt|kommt|kommen|geht|gehen|fährt|fahren|kostet|kosten|liegt|liegen|steht|stehen|macht|machen|will|wollen|hat|haben|war|waren|lebt|leben|spielt|spielen|schläft|schlafen|isst|essen|ankommt|abfährt|beginnt|anfängt|endet) ((der|die|das|dein|deine|mein|meine|sein|seine|ihr|ihre|unser|unsere|euer|eure|dieser|diese|dieses) [A-ZÄÖÜ][a-zäöüß]+|[A-ZÄÖÜ][a-zäöüß]+)([.!?])
?1?2 ?4 ?3?6
^(Sage|Sag|Sagt|Erkläre|Zeige|Zeig) (mir|uns) (wo|wie|was|wann|warum|wohin|woher|ob|wer) 
?1 ?2, ?3 
^(Weißt du|Wisst ihr|Wissen Sie|Ich weiß nicht|Ich frage mich) (wo|wie|was|wann|warum|wohin|woher|ob|wer) 
?1, ?2 
(^| )zu (haben|sein|machen|sehen|gehen|kommen|essen|trinken|kaufen|verkaufen|lesen|schreiben|spielen|lernen|sprechen|sagen|fahren|finden|nehmen|geben|bleiben|arbeiten|schlafen|wohnen|leben|bezahlen|zahlen|helfen|fragen|antworten|warten|bringen|tragen|schwimmen|laufen|rennen|tanzen|singen|kochen|waschen|öffnen|schließen|verstehen|erklären|erzählen|zeigen|besuchen|treffen|anrufen|reisen|fliegen|bekommen|verlieren|vergessen|tun|beginnen|anfangen|aufhören|suchen|benutzen|brauchen|glauben|denken|wissen|kennen|lieben|heiraten|sitzen|stehen|liegen|legen|stellen|setzen|ziehen|werfen|halten|lassen|hören|mieten|reden|erreichen|verbinden|ertragen|sparen|holen|bauen|studieren|unterrichten|gewinnen|sterben|retten|vertrauen|verlassen|schicken|senden|leihen|ausleihen|mitnehmen|einladen|feiern|bestellen|probieren|versuchen|verbringen|verdienen|ausgeben|fühlen|werden|schauspielern|überzeugen|rauchen|fernsehen|putzen|reparieren|beenden|verbessern|übersetzen|vorbereiten|nutzen|verwenden|erinnern|ändern|wechseln|behalten|entscheiden|erwarten|empfehlen|folgen|danken|gefallen|gehören|passieren|beantworten|lösen|zurückkommen|zurückgehen|ankommen|abfahren|ausgehen|aufstehen|einkaufen|anziehen|ausziehen|aufmachen|zumachen|mitkommen|vorstellen|kennenlernen|spazieren|töten|schlagen|stehlen|springen|steigen|fallen|wachsen|schneiden|malen|zeichnen|fotografieren|telefonieren|diskutieren|kämpfen|weinen|lachen|lächeln|küssen|umarmen|fangen|füllen|leeren|verstecken|zählen|rechnen|messen|wiegen|prüfen|kontrollieren|überprüfen|erfinden|entdecken|bewegen|begleiten|führen|parken|landen|starten|drucken|laden|herunterladen|installieren|speichern|löschen|bestätigen|unterschreiben|ausfüllen|buchen|reservieren|stornieren|verschieben|absagen|akzeptieren|annehmen|ablehnen|erlauben|verbieten|verzeihen|entschuldigen|beschweren|klagen|streiten|schreien|rufen|grüßen|begrüßen|genießen|riechen|schmecken|berühren|drücken|heben|treten|schieben|ankündigen|anzeigen|melden|verpassen) ([A-ZÄÖÜ0-9][^,.!?;:]*|(im|am|um|in|ins|an|ans|auf|mit|von|vom|zum|zur|bei|beim|seit|nach|vor|für|aus|über|unter|durch|ohne|den|die|das|dem|der|des|ein|eine|einen|einem|einer|kein|keine|keinen|mein|meine|meinen|meinem|meiner|dein|deine|deinen|deinem|sein|seine|seinen|seinem|ihr|ihre|ihren|ihrem|unser|unsere|unseren|unserem|euer|eure|letzte|letzten|letztes|nächste|nächsten|nächstes|heute|gestern|morgen|jeden|jede|jedes|diese|diesen|dieses|diesem|dieser|hier|dort|viel|viele|etwas|nichts|alles|alle|sehr|bald|früh|spät|oft|immer|nie|schon|noch|gut|zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|zwanzig|dreißig|hundert)( [^,.!?;:]*)?)([,.!?;:])
?1?3 zu ?2?6
(^| )((nach|in|im|ins|zum|zur|am|an|auf|bei|aus)( der| die| das| den| dem)? [A-ZÄÖÜ][a-zäöüß]+|hier|dort|zu Hause) (vor (kurzem|langem|einer [A-ZÄÖÜ][a-zäöüß]+|einem [A-ZÄÖÜ][a-zäöüß]+|[a-zäöüß]+ [A-ZÄÖÜ][a-zäöüß]+))([ ,.!?;:])
?1?5 ?2?7
(glaube|glaubst|glaubt|glauben|glaubte|glaubtest|glaubten|glaubtet|geglaubt|Glaube|Glaubst|Glaubt|Glauben)( du| ich| er| sie| es| wir| ihr| man| Sie)?( nicht| noch| wirklich)? (im|in) Gott([^a-zäöüß]|$)
?1?2?3 an Gott?5
(glaube|glaubst|glaubt|glauben|glaubte|glaubtest|glaubten|glaubtet|geglaubt|Glaube|Glaubst|Glaubt|Glauben)( du| ich| er| sie| es| wir| ihr| man| Sie)?( nicht| noch| wirklich)? in (mich|dich|ihn|sie|es|uns|euch)([^a-zäöüß]|$)
?1?2?3 an ?4?5
(^|[^a-zA-Zäöüß])(wurde|wurden|wurdest|wird|werden|worden|Wurde|Wurden|Wird|Werden)( [^,.!?;:]*)? beim ([^,.!?;:]* )?(ge[a-zäöüß]+[tn]|[a-zäöüß]+iert|(ver|be|er|ent|zer)[a-zäöüß]+[tn])([,.!?;:]|$)
?1?2?3 vom ?4?5?7
(^|[^a-zA-Zäöüß])(wurde|wurden|wurdest|wird|werden|worden|Wurde|Wurden|Wird|Werden)( [^,.!?;:]*)? bei (dem|der|den) ([^,.!?;:]* )?(ge[a-zäöüß]+[tn]|[a-zäöüß]+iert|(ver|be|er|ent|zer)[a-zäöüß]+[tn])([,.!?;:]|$)
?1?2?3 von ?4 ?5?6?8
(^| )(Flasche|Flaschen|Tasse|Tassen|Glas|Gläser|Stück|Scheibe|Scheiben|Packung|Packungen|Schachtel|Kilo|Liter|Dose|Dosen|Teller|Löffel|Blatt|Tüte|Becher) von ([A-ZÄÖÜ][a-zäöüß]+)([ ,.!?;:]|$)
?1?2 ?3?4
(^| )(zu|zum|zur|am) (montags|dienstags|mittwochs|donnerstags|freitags|samstags|sonntags)([ .!?,;:]|$)
?1?3?4
^(Zu|Zum|Zur|Am) montags([ .!?,;:]|$)
Montags?2
^(Zu|Zum|Zur|Am) dienstags([ .!?,;:]|$)
Dienstags?2
^(Zu|Zum|Zur|Am) mittwochs([ .!?,;:]|$)
Mittwochs?2
^(Zu|Zum|Zur|Am) donnerstags([ .!?,;:]|$)
Donnerstags?2
^(Zu|Zum|Zur|Am) freitags([ .!?,;:]|$)
Freitags?2
^(Zu|Zum|Zur|Am) samstags([ .!?,;:]|$)
Samstags?2
^(Zu|Zum|Zur|Am) sonntags([ .!?,;:]|$)
Sonntags?2
(^|[^a-zäöüß])([Ee])s gibt niemand(en)?([.!?]|$)
?1?2s ist niemand da?4
(^|[^a-zäöüß])([Ee])s gab niemand(en)?([.!?]|$)
?1?2s war niemand da?4
(^|[^a-zäöüß])([Ee])s gibt niemand(en)? 
?1?2s ist niemand 
(^|[^a-zäöüß])([Ee])s gab niemand(en)? 
?1?2s war niemand 
^Gibt es jemand(en)?( dort| hier| da)?\?
Ist jemand da?
^Gibt es jemand(en)? (zu Hause|im [A-Z][a-z]+|in der [A-Z][a-z]+)\?
Ist jemand ?2?
(, )es gibt jemand(en)?( dort| hier| da)?\?
?1ist jemand da?
(^|[^a-zäöüß])([Vv]iel|zu viel|so viel|wie viel) Leute([ .!?,;:]|$)
?1?2e Leute?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute ist([ .!?,;:]|$)
?1?2 Leute sind?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute war([ .!?,;:]|$)
?1?2 Leute waren?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute hat([ .!?,;:]|$)
?1?2 Leute haben?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute hatte([ .!?,;:]|$)
?1?2 Leute hatten?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute sagt([ .!?,;:]|$)
?1?2 Leute sagen?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute denkt([ .!?,;:]|$)
?1?2 Leute denken?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute glaubt([ .!?,;:]|$)
?1?2 Leute glauben?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute wird([ .!?,;:]|$)
?1?2 Leute werden?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute kann([ .!?,;:]|$)
?1?2 Leute können?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute muss([ .!?,;:]|$)
?1?2 Leute müssen?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute will([ .!?,;:]|$)
?1?2 Leute wollen?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute mag([ .!?,;:]|$)
?1?2 Leute mögen?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute weiß([ .!?,;:]|$)
?1?2 Leute wissen?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute spricht([ .!?,;:]|$)
?1?2 Leute sprechen?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute kommt([ .!?,;:]|$)
?1?2 Leute kommen?3
(^|[^a-zäöüß])([Dd]ie|[Vv]iele|[Mm]anche|[Ee]inige) Leute geht([ .!?,;:]|$)
?1?2 Leute gehen?3
(^|[^a-zäöüß])(ist|war|sind|waren|bin|bist|seid) (nicht |ganz |völlig |wirklich |total )?geirrt([ .!?,;:]|$)
?1?2 ?3falsch?4
^Er ist (nicht )?falsch([.!])$
Das ist ?1falsch?2
(^|[^a-zäöüß])([Ii]ch) habe (nicht )?falsch([.!?]|$)
?1?2 habe mich ?3geirrt?4
(^|[^a-zäöüß])([Dd]u) hast (nicht )?falsch([.!?]|$)
?1?2 hast dich ?3geirrt?4
(^|[^a-zäöüß])([Ww]ir) haben (nicht )?falsch([.!?]|$)
?1?2 haben uns ?3geirrt?4
(^|[^a-zäöüß])([Ii]hr) habt (nicht )?falsch([.!?]|$)
?1?2 habt euch ?3geirrt?4
(^|[^a-zäöüß])([Ee]r|[Ss]ie|[A-Z][a-z]+) hat (nicht )?falsch([.!?]|$)
?1?2 hat sich ?3geirrt?4
^Nicht haben Angst([ .!?,;:]|$)
Hab keine Angst?1
^Habet Angst nicht([ .!?,;:]|$)
Habt keine Angst?1
^Habe Angst nicht([ .!?,;:]|$)
Haben Sie keine Angst?1
(^|[^a-zäöüß])(habe|hast|hat|haben|habt|hatte|hattest|hatten) Angst nicht vor nichts
?1?2 vor nichts Angst
^Ein anderer (Kaffee|Tee|Espresso|Cappuccino|Wein|Rotwein|Weißwein|Saft|Orangensaft|Apfelsaft|Salat|Kuchen|Tisch|Teller|Löffel|Toast)(, bitte| bitte)
Noch einen ?1?2
^Ein anderes ([A-ZÄÖÜ][a-zäöüß]+( [A-ZÄÖÜ][a-zäöüß]+)?)(, bitte| bitte)
Noch ein ?1?3
^Eine andere (Flasche|Tasse|Portion|Scheibe|Kugel) ([A-ZÄÖÜ][a-zäöüß]+)(, bitte| bitte)
Noch eine ?1 ?2?3
^(Ein|Noch ein) (Kaffee|Tee|Espresso|Cappuccino|Wein|Rotwein|Weißwein|Saft|Orangensaft|Apfelsaft|Salat|Kuchen|Tisch|Teller|Löffel|Toast)(, bitte| bitte)
?1en ?2?3
(^| )einverstanden (mit (mir|dir|ihm|ihr|uns|euch|Ihnen|ihnen|[A-Z][a-z]+))([.!?])
?1?2 einverstanden?4
(^| )von mir verliebt
?1in mich verliebt
(^| )von dir verliebt
?1in dich verliebt
(^| )von ihm verliebt
?1in ihn verliebt
(^| )von ihr verliebt
?1in sie verliebt
(^| )von uns verliebt
?1in uns verliebt
(^| )von euch verliebt
?1in euch verliebt
(^| )von ihnen verliebt
?1in sie verliebt
(^| )von ([A-ZÄÖÜ][a-zäöüß]+) verliebt
?1in ?2 verliebt
^Hängt ab([.!?]|$)
Es kommt darauf an?1
^(Er h|Es h|H)ängt (nicht |ganz |nur )?(von|vom) 
Das hängt ?2?3 
(^| )zur ([^,.!?;:]+) interessiert
?1an der ?2 interessiert
(^| )zum ([^,.!?;:]+) interessiert
?1am ?2 interessiert
(^| )(in|zu) ([A-ZÄÖÜ][a-zäöüß]+) interessiert
?1an ?3 interessiert
(^| )(wütend|sauer|böse) mit mir([^a-zäöüß]|$)
?1?2 auf mich?3
(^| )(wütend|sauer|böse) mit dir([^a-zäöüß]|$)
?1?2 auf dich?3
(^| )(wütend|sauer|böse) mit ihm([^a-zäöüß]|$)
?1?2 auf ihn?3
(^| )(wütend|sauer|böse) mit ihr([^a-zäöüß]|$)
?1?2 auf sie?3
(^| )(wütend|sauer|böse) mit uns([^a-zäöüß]|$)
?1?2 auf uns?3
(^| )(wütend|sauer|böse) mit euch([^a-zäöüß]|$)
?1?2 auf euch?3
(^| )(wütend|sauer|böse) mit ihnen([^a-zäöüß]|$)
?1?2 auf sie?3
(^| )(wütend|sauer|böse) mit ([A-ZÄÖÜ][a-zäöüß]+)([^a-zäöüß]|$)
?1?2 auf ?3?4
(^| )(zu|an) (meinem|meiner|meinen|deinem|deiner|deinen|seinem|seiner|seinen|ihrem|ihrer|ihren|unserem|unserer|unseren|eurem|eurer|euren|dem|der|den|einem|einer) ([A-ZÄÖÜ][a-zäöüß]+) (gegeben|gezeigt|geschenkt|erzählt|erklärt|geliehen|verkauft|gesagt|geschrieben|geschickt|gesimst)([^a-zäöüß]|$)
?1?3 ?4 ?5?6
(^| )(zum|am) ([A-ZÄÖÜ][a-zäöüß]+) (gegeben|gezeigt|geschenkt|erzählt|erklärt|geliehen|verkauft)([^a-zäöüß]|$)
?1dem ?3 ?4?5
(^| )zur ([A-ZÄÖÜ][a-zäöüß]+) (gegeben|gezeigt|geschenkt|erzählt|erklärt|geliehen|verkauft)([^a-zäöüß]|$)
?1der ?2 ?3?4
(^| )(gebe|gibst|gibt|geben|gebt|gab|gaben|zeige|zeigst|zeigt|zeigen|zeigte|zeigten|schenke|schenkst|schenkt|schenken|schenkte|schenkten|erzähle|erzählst|erzählt|erzählen|erzählte|erzählten|erkläre|erklärst|erklärt|erklären|erklärte|erklärten|leihe|leihst|leiht|leihen|lieh|liehen|verkaufe|verkaufst|verkauft|verkaufen|verkaufte|verkauften|sage|sagst|sagt|sagen|sagte|sagten) ([^,.!?;:]* )?zu (meinem|meiner|meinen|deinem|deiner|deinen|seinem|seiner|seinen|ihrem|ihrer|ihren|unserem|unserer|unseren|eurem|eurer|euren|dem|der|den|einem|einer) 
?1?2 ?3?4 
(^| )(gebe|gibst|gibt|geben|gebt|gab|gaben|zeige|zeigst|zeigt|zeigen|zeigte|zeigten|schenke|schenkst|schenkt|schenken|schenkte|schenkten|erzähle|erzählst|erzählt|erzählen|erzählte|erzählten|erkläre|erklärst|erklärt|erklären|erklärte|erklärten|leihe|leihst|leiht|leihen|lieh|liehen|verkaufe|verkaufst|verkauft|verkaufen|verkaufte|verkauften|sage|sagst|sagt|sagen|sagte|sagten) ([^,.!?;:]* )?zum ([A-ZÄÖÜ][a-zäöüß]+)([^a-zäöüß]|$)
?1?2 ?3dem ?4?5
(^| )(gebe|gibst|gibt|geben|gebt|gab|gaben|zeige|zeigst|zeigt|zeigen|zeigte|zeigten|schenke|schenkst|schenkt|schenken|schenkte|schenkten|erzähle|erzählst|erzählt|erzählen|erzählte|erzählten|erkläre|erklärst|erklärt|erklären|erklärte|erklärten|leihe|leihst|leiht|leihen|lieh|liehen|verkaufe|verkaufst|verkauft|verkaufen|verkaufte|verkauften|sage|sagst|sagt|sagen|sagte|sagten) ([^,.!?;:]* )?zur ([A-ZÄÖÜ][a-zäöüß]+)([^a-zäöüß]|$)
?1?2 ?3der ?4?5
(^| )(dorthin|hierher) (heute|morgen|gestern|oft|selten|nie|immer|jeden Tag|jede Woche|manchmal|bald|sofort|zusammen|allein|wieder)( |[.,!?;:]|$)
?1?3 ?2?4
(^| )([Ss]piele|[Ss]pielst|[Ss]pielt|[Ss]pielen|[Ss]pielte|[Ss]pielten)( [a-zäöüß]+)? zum (Fußball|Tennis|Schach|Basketball|Volleyball|Golf|Poker|Billard|Rugby|Hockey|Tischtennis|Verstecken)([^a-zäöüß]|$)
?1?2?3 ?4?5
(, )(teuer|teure|teurer)([.!?])$
?1Liebling?3
^Was ([a-zäöüß]+)!$
Wie ?1!
(^| )([Ii]n|[Vv]or|[Ss]eit|[Nn]ach) (zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn|elf|zwölf|zwanzig|dreißig|einigen|ein paar|[0-9]+) (Tage|Monate|Jahre)([^a-zäöüß]|$)
?1?2 ?3 ?4n?5
(^| )([Ii]n|[Ss]eit|[Nn]ach|[Vv]or|[Mm]it) halbe Stunde([^a-zäöüß]|$)
?1?2 einer halben Stunde?3
(^| )von halbe Stunde([^a-zäöüß]|$)
?1seit einer halben Stunde?2
(^| )(habe|hast|hat|haben|habt|braucht|brauche|brauchen|dauert|dauerte|warte|wartest|wartet|warten|bin|bist|ist|sind|war|waren) halbe Stunde([^a-zäöüß]|$)
?1?2 eine halbe Stunde?3
(^| )nicht (ziemlich|genügend) ([a-zäöüß]+)([.,!?;:]|$)
?1nicht ?3 genug?4
(^|[^a-zäöüß])([Ww]as für) ein ([a-zäöüß]+e) ([A-ZÄÖÜ])
?1?2 eine ?3 ?4
(^|[.!?] )(Dieser|Dieses|Jener|Jenes) das stimmt
?1Das stimmt
(^|[^A-Za-zäöüß])([Ee]twas|[Nn]ichts) es ([A-ZÄÖÜ][a-zäöüß]+)([^a-zäöüß]|$)
?1?2 ?3es?4
