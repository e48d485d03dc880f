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
^Wann ([^,?]* (war|warst|waren|wart|hatte|hattest|hatten|[a-zäöüß]+te|[a-zäöüß]+ten|[a-zäöüß]+test)), ([^?]*)$
Als ?1, ?3
^Wann ([^,?]*), ([^?]*)$
Wenn ?1, ?2
^Warum ([^?]*[.!])$
Weil ?1
^(Wenn|Als|Obwohl|Weil|Während|Falls|Sobald|Solange|Bevor|Nachdem|Da) ([^,]*), (ich|du|er|sie|es|wir|ihr) ([a-zäöüß]+)
?1 ?2, ?4 ?3
(^|[^a-zA-Zäöüß])([Ww]eil|[Ww]enn|[Dd]ass|[Oo]b|[Aa]ls|[Oo]bwohl|[Ff]alls|[Ss]obald) (regnet|schneit|regnete|schneite)([^a-zA-Zäöüß]|$)
?1?2 es ?3?4
^(Heute|Morgen|Gestern|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Heute Abend|Heute Morgen|Gestern Abend|Morgen früh|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Letzten Sommer|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Im [A-Z][a-z]+|Letzte[ns]? [A-ZÄÖÜ][a-zäöüß]+|Nächste[ns]? [A-ZÄÖÜ][a-zäöüß]+) (der|die|das|mein|meine|dein|deine|sein|seine|ihr|ihre|unser|unsere|dieser|diese|dieses) ([A-ZÄÖÜ][a-zäöüß]+) ([a-y][a-zäöüß]*)([ .,!?])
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
^(Heute|Morgen|Gestern|Jetzt|Dann|Danach|Hier|Dort|Manchmal|Oft|Immer|Bald|Leider|Vielleicht|Heute Abend|Heute Morgen|Gestern Abend|Morgen früh|Letzte Woche|Nächste Woche|Letztes Jahr|Nächstes Jahr|Letzten Sommer|Montags|Dienstags|Mittwochs|Donnerstags|Freitags|Samstags|Sonntags|Morgens|Abends|Im [A-Z][a-z]+|Letzte[ns]? [A-ZÄÖÜ][a-zäöüß]+|Nächste[ns]? [A-ZÄÖÜ][a-zäöüß]+) man (kann|muss|darf|soll|will)([ .,!?])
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
(^|[^a-zA-Zà-ÿÀ-ß])zu die ([0-9][0-9]?[:.][0-9][0-9])([^0-9]|$)
?1um ?2 Uhr?3
(^|[^a-zA-Zà-ÿÀ-ß])(zwei|drei|vier|fünf|sechs|sieben|acht|neun|zehn) ([A-ZÄÖÜ][a-zäöüß]+) und halbe?([^a-zA-Zà-ÿÀ-ß]|$)
?1?2einhalb ?3?4
