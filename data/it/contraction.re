(^|[^a-zA-Zà-ÿÀ-ß])([aAoO])d +([aeiouAEIOUà-æè-ïò-öù-üÀ-ÆÈ-ÏÒ-ÖÙ-Ü])
?1?2 ?3
(^|[^a-zA-Zà-ÿÀ-ß])([mMtTvV])e +([lL][oaie]|[nN]e|[lL]['’])([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([mMtTvV])e +([lL]['’])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV]ent)['’]([a-zA-Zà-ÿÀ-ß])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([tT]rent|[qQ]uarant|[cC]inquant|[sS]essant|[sS]ettant|[oO]ttant|[nN]ovant)['’]([a-zA-Zà-ÿÀ-ß])
?1?2a ?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])['’]([a-zA-Zà-ÿÀ-ß])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([pP])o['’]([^a-zA-Zà-ÿÀ-ß]|$)
?1?2oco?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD]ov|[cC]om)['’]([a-zA-Zà-ÿÀ-ß])
?1?2e ?3
(^|[^a-zA-Zà-ÿÀ-ß])([qQ]uand)['’]([a-zA-Zà-ÿÀ-ß])
?1?2o ?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA]nch|[tT]utt|[qQ]uant|[bB]ell)['’]([a-zA-Zà-ÿÀ-ß])
?1?2e ?3
(^|[^a-zA-Zà-ÿÀ-ß])([nN]essun|[mM]ezz|[qQ]ualcos|[cC]os)['’]([a-zA-Zà-ÿÀ-ß])
?1?2a ?3
(^|[^a-zA-Zà-ÿÀ-ß])([nN]ient)['’]([a-zA-Zà-ÿÀ-ß])
?1?2e ?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS]enz)['’]([b-zB-Zà-ÿÀ-ß]|[aA][a-km-z]|[aA]l[a-su-z]|[aA]lt[a-qs-z])
?1?2a ?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])ol([^a-zA-Zà-ÿÀ-ß]|$)
?1?2on il?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])oi([^a-zA-Zà-ÿÀ-ß]|$)
?1?2on i?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])el([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i il?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ello([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i lo?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ella([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i la?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ei([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i i?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])egli([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i gli?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])elle([^a-zA-Zà-ÿÀ-ß]|$)
?1?2i le?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ell['’]([a-zA-Zà-ÿÀ-ß])
?1?2i lo ?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])l([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 il?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])llo([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 lo?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])lla([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 la?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])i([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 i?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])gli([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 gli?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])lle([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 le?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])ll['’]([a-zA-Zà-ÿÀ-ß])
?1?2 lo ?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])al([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a il?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])allo([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a lo?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])alla([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a la?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])ai([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a i?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])agli([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a gli?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])alle([^a-zA-Zà-ÿÀ-ß]|$)
?1?2a le?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])all['’]([a-zA-Zà-ÿÀ-ß])
?1?2a lo ?3
(^|[^a-zA-Zà-ÿÀ-ß])(n)el([^a-zA-Zà-ÿÀ-ß]|$)
?1in il?3
(^|[^a-zA-Zà-ÿÀ-ß])(N)el([^a-zA-Zà-ÿÀ-ß]|$)
?1In il?3
(^|[^a-zA-Zà-ÿÀ-ß])(n)ello([^a-zA-Zà-ÿÀ-ß]|$)
?1in lo?3
(^|[^a-zA-Zà-ÿÀ-ß])(N)ello([^a-zA-Zà-ÿÀ-ß]|$)
?1In lo?3
(^|[^a-zA-Zà-ÿÀ-ß])(n)ella([^a-zA-Zà-ÿÀ-ß]|$)
?1in la?3
(^|[^a-zA-Zà-ÿÀ-ß])(N)ella([^a-zA-Zà-ÿÀ-ß]|$)
?1In la?3
(^|[^a-zA-Zà-ÿÀ-ß])(n)ei([^a-zA-Zà-ÿÀ-ß]|$)
?1in i?3
(^|[^a-zA-Zà-ÿÀ-ß])(N)ei([^a-zA-Zà-ÿÀ-ß]|$)
?1In i?3
(^|[^a-zA-Zà-ÿÀ-ß])(n)egli([^a-zA-Zà-ÿÀ-ß]|$)
?1in gli?3
(^|[^a-zA-Zà-ÿÀ-ß])(N)egli([^a-zA-Zà-ÿÀ-ß]|$)
?1In gli?3
(^|[^a-zA-Zà-ÿÀ-ß])(n)elle([^a-zA-Zà-ÿÀ-ß]|$)
?1in le?3
(^|[^a-zA-Zà-ÿÀ-ß])(N)elle([^a-zA-Zà-ÿÀ-ß]|$)
?1In le?3
(^|[^a-zA-Zà-ÿÀ-ß])(n)ell['’]([a-zA-Zà-ÿÀ-ß])
?1in lo ?3
(^|[^a-zA-Zà-ÿÀ-ß])(N)ell['’]([a-zA-Zà-ÿÀ-ß])
?1In lo ?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])ul([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u il?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])ullo([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u lo?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])ulla([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u la?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])ui([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u i?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])ugli([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u gli?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])ulle([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u le?3
(^|[^a-zA-Zà-ÿÀ-ß])([sS])ull['’]([a-zA-Zà-ÿÀ-ß])
?1?2u lo ?3
(^|[^a-zA-Zà-ÿÀ-ß])(L)['’]([A-ZÀ-Þ])
?1?2O ?3
(^|[^a-zA-Zà-ÿÀ-ß])([lL])['’]([a-zA-Zà-ÿÀ-ß])
?1?2o ?3
(^|[^a-zA-Zà-ÿÀ-ß])([uU])n['’]([a-zA-Zà-ÿÀ-ß])
?1?2na ?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC])['’]([a-zA-Zà-ÿÀ-ß])
?1?2i ?3
(^|[^a-zA-Zà-ÿÀ-ß])([qQ]uell|[qQ]uest)['’]([a-zA-Zà-ÿÀ-ß])
?1?2o ?3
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
(^|[.!?] )(Lui|Lei) mi (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Mi ?3 ?2?4
(^|[.!?] )(Lui|Lei) non mi (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Non mi ?3 ?2?4
(^|[.!?] )(Lui|Lei) ti (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Ti ?3 ?2?4
(^|[.!?] )(Lui|Lei) non ti (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Non ti ?3 ?2?4
(^|[.!?] )(Lui|Lei) ci (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Ci ?3 ?2?4
(^|[.!?] )(Lui|Lei) non ci (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Non ci ?3 ?2?4
(^|[.!?] )(Lui|Lei) vi (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Vi ?3 ?2?4
(^|[.!?] )(Lui|Lei) non vi (piace|piaceva)([^a-zA-ZÀ-ÿ]|$)
?1Non vi ?3 ?2?4
(^|[.!?] )A me (piace|piacciono|piaceva|piacevano|piacerebbe|piacerebbero|piacerà|piaceranno|fa piacere|manca|mancano|mancava|mancavano|serve|servono|interessa|interessano)([^a-zA-ZÀ-ÿ]|$)
?1Mi ?2?3
(^|[.!?] )A te (piace|piacciono|piaceva|piacevano|piacerebbe|piacerebbero|piacerà|piaceranno|fa piacere|manca|mancano|mancava|mancavano|serve|servono|interessa|interessano)([^a-zA-ZÀ-ÿ]|$)
?1Ti ?2?3
(^|[.!?] )A noi (piace|piacciono|piaceva|piacevano|piacerebbe|piacerebbero|piacerà|piaceranno|fa piacere|manca|mancano|mancava|mancavano|serve|servono|interessa|interessano)([^a-zA-ZÀ-ÿ]|$)
?1Ci ?2?3
(^|[.!?] )A voi (piace|piacciono|piaceva|piacevano|piacerebbe|piacerebbero|piacerà|piaceranno|fa piacere|manca|mancano|mancava|mancavano|serve|servono|interessa|interessano)([^a-zA-ZÀ-ÿ]|$)
?1Vi ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])([cC]redo|[pP]enso|[sS]pero|[cC]redi|[pP]ensi|[sS]peri|[cC]redevo|[pP]ensavo|[sS]peravo|[sS]apevo|[iI]mmagino|[sS]uppongo|[tT]emo|[dD]ubito|[sS]embra|[sS]embrava) (sia|siano|siate|fosse|fossero|fossi|foste|abbia|abbiano|avesse|avessero|possa|possano|stia|stiano|debba|vada|venga|faccia|tu)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 che ?3?4
(^|, )però ([a-zA-Zà-ÿÀ-ß])
?1ma ?2
^Però ([a-zA-Zà-ÿÀ-ß])
Ma ?1
(^|[.!?] *)([A-Z][a-zà-ÿ]+)(a|i)ti( *[!.]|$| le | la | il | i | lo | gli )
?1?2?3 ti?4
