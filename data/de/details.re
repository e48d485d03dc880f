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
^Ihr braucht([^?]*\?)$
Braucht ihr?1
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
