(^|[^a-zA-Zà-ÿÀ-ß])([aA]) dónde([^a-zA-Zà-ÿÀ-ß]|$)
?1?2dónde?3
(^|[^a-zA-Zà-ÿÀ-ß])Hacia dónde([^a-zA-Zà-ÿÀ-ß]|$)
?1Adónde?2
(^|[^a-zA-Zà-ÿÀ-ß])hacia dónde([^a-zA-Zà-ÿÀ-ß]|$)
?1adónde?2
(^|[^a-zA-Zà-ÿÀ-ß])([aA])l([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 el?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])el([^a-zA-Zà-ÿÀ-ß]|$)
?1?2e el?3
([^ .][^ .])\.$
?1 .
(^|[ \t])([a-zß-ÿ0-9])\.$
?1?2 .
([^ .][^ .])\.([]"')»’”]+)$
?1 .?2
(^|[^a-zA-Zß-ÿÀ-Ş.])([a-zß-ÿ0-9]+)\.([]"')»’”]*)(:l)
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
(^|[^a-zA-Zà-ÿÀ-ß])sos([^a-zA-Zà-ÿÀ-ß]|$)
?1eres?2
(^|[^a-zA-Zà-ÿÀ-ß])Sos([^a-zA-Zà-ÿÀ-ß]|$)
?1Eres?2
(^|[^a-zA-Zà-ÿÀ-ß])([tT])enés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ienes?3
(^|[^a-zA-Zà-ÿÀ-ß])([qQ])uerés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uieres?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])odés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uedes?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])abés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2abes?3
(^|[^a-zA-Zà-ÿÀ-ß])([hH])acés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2aces?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])ensás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2iensas?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV])olvés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uelves?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])ntendés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ntiendes?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])ontás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uentas?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])ncontrás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ncuentras?3
(^|[^a-zA-Zà-ÿÀ-ß])([rR])ecordás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ecuerdas?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])cordás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2cuerdas?3
(^|[^a-zA-Zà-ÿÀ-ß])([jJ])ugás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uegas?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])mpezás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2mpiezas?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])errás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ierras?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])erdés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ierdes?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])onés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ones?3
(^|[^a-zA-Zà-ÿÀ-ß])([tT])raés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2raes?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])onocés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2onoces?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])reés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2rees?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])eés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ees?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])omés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2omes?3
(^|[^a-zA-Zà-ÿÀ-ß])([bB])ebés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ebes?3
(^|[^a-zA-Zà-ÿÀ-ß])([hH])ablás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ablas?3
(^|[^a-zA-Zà-ÿÀ-ß])([tT])rabajás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2rabajas?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])studiás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2studias?3
(^|[^a-zA-Zà-ÿÀ-ß])([nN])ecesitás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ecesitas?3
(^|[^a-zA-Zà-ÿÀ-ß])([mM])irás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2iras?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])lamás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2lamas?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])agás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2agas?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])ndás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ndas?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])acás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2acas?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])gregás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2gregas?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])robás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ruebas?3
(^|[^a-zA-Zà-ÿÀ-ß])([mM])ostrás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uestras?3
(^|[^a-zA-Zà-ÿÀ-ß])([mM])ovés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ueves?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])arecés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2areces?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ebés([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ebes?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])levás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2levas?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ejás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ejas?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])legás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2legas?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])asás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2asas?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])xplicás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2xplicas?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])sperás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2speras?3
(^|[^a-zA-Zà-ÿÀ-ß])([bB])uscás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uscas?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])omprás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ompras?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])ntrás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ntras?3
(^|[^a-zA-Zà-ÿÀ-ß])([uU])sás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2sas?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])yudás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2yudas?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])ambiás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ambias?3
(^|[^a-zA-Zà-ÿÀ-ß])([gG])anás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2anas?3
(^|[^a-zA-Zà-ÿÀ-ß])([oO])lvidás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2lvidas?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])entás([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ientas?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV])ení([^a-zA-Zà-ÿÀ-ß]|$)
?1?2en?3
(^|[^a-zA-Zà-ÿÀ-ß])([hH])acé([^a-zA-Zà-ÿÀ-ß]|$)
?1?2az?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ecí([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])oné([^a-zA-Zà-ÿÀ-ß]|$)
?1?2on?3
(^|[^a-zA-Zà-ÿÀ-ß])([tT])ené([^a-zA-Zà-ÿÀ-ß]|$)
?1?2en?3
(^|[^a-zA-Zà-ÿÀ-ß])andá([^a-zA-Zà-ÿÀ-ß]|$)
?1ve?2
(^|[^a-zA-Zà-ÿÀ-ß])Andá([^a-zA-Zà-ÿÀ-ß]|$)
?1Ve?2
(^|[^a-zA-Zà-ÿÀ-ß])([mM])irá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ira?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])scuchá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2scucha?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])sperá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2spera?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ejá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2eja?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV])olvé([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uelve?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])robá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2rueba?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])ontá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uenta?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])ensá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2iensa?3
(^|[^a-zA-Zà-ÿÀ-ß])([tT])omá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2oma?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])lamá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2lama?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])asá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2asa?3
(^|[^a-zA-Zà-ÿÀ-ß])([hH])ablá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2abla?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])acá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2aca?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])omprá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ompra?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])agá([^a-zA-Zà-ÿÀ-ß]|$)
?1?2aga?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])omé([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ome?3
(^|[^a-zA-Zà-ÿÀ-ß])([tT])raé([^a-zA-Zà-ÿÀ-ß]|$)
?1?2rae?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ejame([^a-zA-Zà-ÿÀ-ß]|$)
?1?2éjame?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ecime([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ime?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ecile([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ile?3
(^|[^a-zA-Zà-ÿÀ-ß])([fF])ijate([^a-zA-Zà-ÿÀ-ß]|$)
?1?2íjate?3
(^|[^a-zA-Zà-ÿÀ-ß])andate([^a-zA-Zà-ÿÀ-ß]|$)
?1vete?2
(^|[^a-zA-Zà-ÿÀ-ß])Andate([^a-zA-Zà-ÿÀ-ß]|$)
?1Vete?2
(^|[^a-zA-Zà-ÿÀ-ß])([sS])entate([^a-zA-Zà-ÿÀ-ß]|$)
?1?2iéntate?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])allate([^a-zA-Zà-ÿÀ-ß]|$)
?1?2állate?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])cordate([^a-zA-Zà-ÿÀ-ß]|$)
?1?2cuérdate?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])visame([^a-zA-Zà-ÿÀ-ß]|$)
?1?2vísame?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])ontame([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uéntame?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])asame([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ásame?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])lamame([^a-zA-Zà-ÿÀ-ß]|$)
?1?2lámame?3
(^|[^a-zA-Zà-ÿÀ-ß])([eE])sperame([^a-zA-Zà-ÿÀ-ß]|$)
?1?2spérame?3
(^|[^a-zA-Zà-ÿÀ-ß])([mM])irame([^a-zA-Zà-ÿÀ-ß]|$)
?1?2írame?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])on vos([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ontigo?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP]ara|[aA]|[dD]e|[pP]or|[sS]in|[eE]n|[cC]ontra|[hH]acia|[sS]obre|[eE]ntre) vos([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ti?3
(^|[^a-zA-Zà-ÿÀ-ß])vos([^a-zA-Zà-ÿÀ-ß]|$)
?1tú?2
(^|[^a-zA-Zà-ÿÀ-ß])Vos([^a-zA-Zà-ÿÀ-ß]|$)
?1Tú?2
(^|[^a-zA-Zà-ÿÀ-ß])é(ste|sta|stos|stas|se|sa|sos|sas)([^a-zA-Zà-ÿÀ-ß]|$)
?1e?2?3
(^|[^a-zA-Zà-ÿÀ-ß])É(ste|sta|stos|stas|se|sa|sos|sas)([^a-zA-Zà-ÿÀ-ß]|$)
?1E?2?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])qu[éÉ](l|lla|llos|llas)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2que?3?4
