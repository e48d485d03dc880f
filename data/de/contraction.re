(^|[^a-zA-Zà-ÿÀ-ß])([Ss])eit (ich|du|er|sie|es|wir|ihr|man|Sie)([^a-zA-Zà-ÿÀ-ß])
?1?2eitdem ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Essen( ?[.!?,;:]|$)
?1?2 essen?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Trinken( ?[.!?,;:]|$)
?1?2 trinken?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Schlafen( ?[.!?,;:]|$)
?1?2 schlafen?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Lesen( ?[.!?,;:]|$)
?1?2 lesen?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Reden( ?[.!?,;:]|$)
?1?2 reden?3
(^|[^a-zA-Zà-ÿÀ-ß])(lerne|lernst|lernt|lernen|lernte|lerntest|lernten|lerntet) (schwimmen|kochen|lesen|schreiben|tanzen|singen|reiten|zeichnen|malen|rechnen|sprechen|stricken|nähen|segeln|surfen|programmieren|backen|tauchen|klettern|laufen|fahren)( ?[.!?,;:]|$)
?1?2 zu ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(schwimmen|kochen|lesen|schreiben|tanzen|singen|reiten|zeichnen|malen|rechnen|sprechen|stricken|nähen|segeln|surfen|programmieren|backen|tauchen|klettern|laufen|fahren) gelernt( ?[.!?,;:]|$)
?1gelernt zu ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])(dass|ob|weil|wenn|da|obwohl|damit|falls|bis|sodass|nachdem|wo|wie|warum|wann) es ([^,.!?;:]*) (gibt|gab)( ?[,.!?;:]|$)
?1?2 ?4 es ?3?5
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Spielen( ?[.!?,;:]|$)
?1?2 spielen?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Arbeiten( ?[.!?,;:]|$)
?1?2 arbeiten?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Lernen( ?[.!?,;:]|$)
?1?2 lernen?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Kochen( ?[.!?,;:]|$)
?1?2 kochen?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Schreiben( ?[.!?,;:]|$)
?1?2 schreiben?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Schwimmen( ?[.!?,;:]|$)
?1?2 schwimmen?3
(^|[^a-zA-Zà-ÿÀ-ß])(gehe|gehst|geht|gehen|ging|gingst|gingen|gingt) zum Tanzen( ?[.!?,;:]|$)
?1?2 tanzen?3
(^|[^a-zA-Zà-ÿÀ-ß])zum Essen( ?[.!?,;:]|$)
?1um zu essen?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Trinken( ?[.!?,;:]|$)
?1um zu trinken?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Schlafen( ?[.!?,;:]|$)
?1um zu schlafen?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Lesen( ?[.!?,;:]|$)
?1um zu lesen?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Reden( ?[.!?,;:]|$)
?1um zu reden?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Spielen( ?[.!?,;:]|$)
?1um zu spielen?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Arbeiten( ?[.!?,;:]|$)
?1um zu arbeiten?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Lernen( ?[.!?,;:]|$)
?1um zu lernen?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Kochen( ?[.!?,;:]|$)
?1um zu kochen?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Schreiben( ?[.!?,;:]|$)
?1um zu schreiben?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Schwimmen( ?[.!?,;:]|$)
?1um zu schwimmen?2
(^|[^a-zA-Zà-ÿÀ-ß])zum Tanzen( ?[.!?,;:]|$)
?1um zu tanzen?2
(^|[^a-zA-Zà-ÿÀ-ß])([Uu]m) acht( an| ab| auf| aus| vorbei| zurück)?([.,;:!?]|$)
?1?2 acht Uhr?3?4
(^|[^a-zA-Zà-ÿÀ-ß])([zZ])um([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([zZ])ur([^a-zA-Zà-ÿÀ-ß]|$)
?1?2u der?3
(^|[^a-zA-Zà-ÿÀ-ß])([iI])m([^a-zA-Zà-ÿÀ-ß]|$)
?1?2n dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])m([^a-zA-Zà-ÿÀ-ß]|$)
?1?2n dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([iI])ns([^a-zA-Zà-ÿÀ-ß]|$)
?1?2n das?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV])om([^a-zA-Zà-ÿÀ-ß]|$)
?1?2on dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([bB])eim([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ei dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])ns([^a-zA-Zà-ÿÀ-ß]|$)
?1?2n das?3
(^|[^a-zA-Zà-ÿÀ-ß])([aA])ufs([^a-zA-Zà-ÿÀ-ß]|$)
?1?2uf das?3
(^|[^a-zA-Zà-ÿÀ-ß])([dD])urchs([^a-zA-Zà-ÿÀ-ß]|$)
?1?2urch das?3
(^|[^a-zA-Zà-ÿÀ-ß])([fF])ürs([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ür das?3
(^|[^a-zA-Zà-ÿÀ-ß])([uU])ms([^a-zA-Zà-ÿÀ-ß]|$)
?1?2m das?3
(^|[^a-zA-Zà-ÿÀ-ß])([üÜ])bers([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ber das?3
(^|[^a-zA-Zà-ÿÀ-ß])([uU])nters([^a-zA-Zà-ÿÀ-ß]|$)
?1?2nter das?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV])ors([^a-zA-Zà-ÿÀ-ß]|$)
?1?2or das?3
(^|[^a-zA-Zà-ÿÀ-ß])([hH])inters([^a-zA-Zà-ÿÀ-ß]|$)
?1?2inter das?3
(^|[^a-zA-Zà-ÿÀ-ß])([üÜ])berm([^a-zA-Zà-ÿÀ-ß]|$)
?1?2ber dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([uU])nterm([^a-zA-Zà-ÿÀ-ß]|$)
?1?2nter dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([vV])orm([^a-zA-Zà-ÿÀ-ß]|$)
?1?2or dem?3
(^|[^a-zA-Zà-ÿÀ-ß])([hH])interm([^a-zA-Zà-ÿÀ-ß]|$)
?1?2inter dem?3
^(Tom|Tim|Ben|Jan|Max|Paul|Peter|Karl|Fritz|Frank|Martin|Stefan|Michael|Daniel|David|Simon|Leon|Florian|Tobias|Sebastian|Christian|Alexander|Jakob|Johann|Georg|Heinrich|Wilhelm|Otto|Emil|Anton|John|Jack|Bob|Bill|Jim|Ken|Mike|Mark|George|Mary|Maria|Marie|Anna|Julia|Laura|Lisa|Sarah|Emma|Mia|Sophie|Hannah|Lena|Lea|Eva|Petra|Monika|Sabine|Susanne|Claudia|Andrea|Katharina|Christina|Karin|Ursula|Helga|Anja|Nina|Jana|Paula|Clara|Alice|Jane|Kate|Helen|Emily|Luca|Marco|Giulia|Francesca|Giovanni)s ([A-ZÄÖÜ][a-zß-ÿ]+)([^a-zA-Zà-ÿÀ-ß]|$)
Der ?2 von ?1?3
^(Tom|Tim|Ben|Jan|Max|Paul|Peter|Karl|Fritz|Frank|Martin|Stefan|Michael|Daniel|David|Simon|Leon|Florian|Tobias|Sebastian|Christian|Alexander|Jakob|Johann|Georg|Heinrich|Wilhelm|Otto|Emil|Anton|John|Jack|Bob|Bill|Jim|Ken|Mike|Mark|George|Mary|Maria|Marie|Anna|Julia|Laura|Lisa|Sarah|Emma|Mia|Sophie|Hannah|Lena|Lea|Eva|Petra|Monika|Sabine|Susanne|Claudia|Andrea|Katharina|Christina|Karin|Ursula|Helga|Anja|Nina|Jana|Paula|Clara|Alice|Jane|Kate|Helen|Emily|Luca|Marco|Giulia|Francesca|Giovanni)s ([a-zß-ÿ]+e[mnrs]?) ([A-ZÄÖÜ][a-zß-ÿ]+)([^a-zA-Zà-ÿÀ-ß]|$)
Der ?2 ?3 von ?1?4
(^|[^a-zA-Zà-ÿÀ-ß])(Tom|Tim|Ben|Jan|Max|Paul|Peter|Karl|Fritz|Frank|Martin|Stefan|Michael|Daniel|David|Simon|Leon|Florian|Tobias|Sebastian|Christian|Alexander|Jakob|Johann|Georg|Heinrich|Wilhelm|Otto|Emil|Anton|John|Jack|Bob|Bill|Jim|Ken|Mike|Mark|George|Mary|Maria|Marie|Anna|Julia|Laura|Lisa|Sarah|Emma|Mia|Sophie|Hannah|Lena|Lea|Eva|Petra|Monika|Sabine|Susanne|Claudia|Andrea|Katharina|Christina|Karin|Ursula|Helga|Anja|Nina|Jana|Paula|Clara|Alice|Jane|Kate|Helen|Emily|Luca|Marco|Giulia|Francesca|Giovanni)s ([A-ZÄÖÜ][a-zß-ÿ]+)([^a-zA-Zà-ÿÀ-ß]|$)
?1der ?3 von ?2?4
(^|[^a-zA-Zà-ÿÀ-ß])(Tom|Tim|Ben|Jan|Max|Paul|Peter|Karl|Fritz|Frank|Martin|Stefan|Michael|Daniel|David|Simon|Leon|Florian|Tobias|Sebastian|Christian|Alexander|Jakob|Johann|Georg|Heinrich|Wilhelm|Otto|Emil|Anton|John|Jack|Bob|Bill|Jim|Ken|Mike|Mark|George|Mary|Maria|Marie|Anna|Julia|Laura|Lisa|Sarah|Emma|Mia|Sophie|Hannah|Lena|Lea|Eva|Petra|Monika|Sabine|Susanne|Claudia|Andrea|Katharina|Christina|Karin|Ursula|Helga|Anja|Nina|Jana|Paula|Clara|Alice|Jane|Kate|Helen|Emily|Luca|Marco|Giulia|Francesca|Giovanni)s ([a-zß-ÿ]+e[mnrs]?) ([A-ZÄÖÜ][a-zß-ÿ]+)([^a-zA-Zà-ÿÀ-ß]|$)
?1der ?3 ?4 von ?2?5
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
([$€£¥])([0-9])
?1 ?2
([^ ])([–—])
?1 ?2
([–—])([^ ])
?1 ?2
([“‘„‚])([^ ])
?1 ?2
([^ ])([”“])
?1 ?2
( )(ab|an|auf|aus|bei|ein|fern|fest|fort|frei|heim|hoch|kennen|los|mit|nach|statt|teil|um|vor|vorbei|weg|weiter|wieder|zu|zurück|zusammen)zu([a-zà-ÿ][a-zà-ÿ][a-zà-ÿ]*en)([^a-zA-Zà-ÿÀ-ß]|$)
?1zu ?2?3?4
 (an|auf|ab|aus|ein|mit|vor|weg|zurück|fort|weiter) zu ([a-zß-ÿ]+en)([^a-zA-Zà-ÿÀ-ß]|$)
 ?1, zu ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])([hH]ätte[nst]*)( ich| du| er| sie| es| wir| ihr| Sie| man)?([^,.!?;:]*) ([a-zäöüß]+n) sollen([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3 gesollt?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])([hH]ätte[nst]*)( ich| du| er| sie| es| wir| ihr| Sie| man)?([^,.!?;:]*) ([a-zäöüß]+n) müssen([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3 gemusst?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])([hH]ätte[nst]*)( ich| du| er| sie| es| wir| ihr| Sie| man)?([^,.!?;:]*) ([a-zäöüß]+n) können([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?3 gekonnt?4 ?5?6
 (noch|wirklich) nicht( [^ ,.!?;:]+ [^,.!?;:])
 nicht ?1?2
 immer noch nicht( \.)
 nicht immer noch?1
( [a-zäöüß][^ ]*) noch nicht( \.)
?1 nicht noch?2
 noch nicht ([a-zäöüß]*ge[a-zäöüß]+[tn]|[a-zäöüß]+iert|(be|ver|er|ent|zer|emp)[a-zäöüß]+[tn])( ?[.!?,])
 nicht ?1 noch?3
 (gar|überhaupt) nicht ([a-zäöüß]*ge[a-zäöüß]+[tn]|[a-zäöüß]+iert|(be|ver|er|ent|zer|emp)[a-zäöüß]+[tn])( ?[.!?,])
 nicht ?2 überhaupt?4
 (gar|überhaupt) nicht( ?[.!?])
 nicht überhaupt?2
 nicht einmal ([a-zäöüß]*ge[a-zäöüß]+[tn]|[a-zäöüß]+iert|(be|ver|er|ent|zer|emp)[a-zäöüß]+[tn])( ?[.!?,])
 nicht ?1 nicht einmal?3
([Ii]ch) (glaub|denk)e nicht, dass 
?1 ?2 nicht, dass 
(^|[^a-zA-Zà-ÿÀ-ß])bin (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1habe ?2Hunger?3
^Bin (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Habe ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])bist (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1hast ?2Hunger?3
^Bist (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Hast ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])ist (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1hat ?2Hunger?3
^Ist (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Hat ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])sind (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1haben ?2Hunger?3
^Sind (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Haben ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])seid (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1habt ?2Hunger?3
^Seid (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Habt ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])war (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1hatte ?2Hunger?3
^War (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Hatte ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])warst (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1hattest ?2Hunger?3
^Warst (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Hattest ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])waren (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1hatten ?2Hunger?3
^Waren (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Hatten ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])wart (sehr |so |nicht |auch |immer )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
?1hattet ?2Hunger?3
^Wart (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?hungrig([^a-zA-Zà-ÿÀ-ß]|$)
Hattet ?1 ?2Hunger?3
(^|[^a-zA-Zà-ÿÀ-ß])bin (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1habe ?2Durst?3
^Bin (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Habe ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])bist (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1hast ?2Durst?3
^Bist (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Hast ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])ist (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1hat ?2Durst?3
^Ist (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Hat ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])sind (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1haben ?2Durst?3
^Sind (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Haben ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])seid (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1habt ?2Durst?3
^Seid (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Habt ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])war (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1hatte ?2Durst?3
^War (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Hatte ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])warst (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1hattest ?2Durst?3
^Warst (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Hattest ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])waren (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1hatten ?2Durst?3
^Waren (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Hatten ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])wart (sehr |so |nicht |auch |immer )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
?1hattet ?2Durst?3
^Wart (ich|du|er|sie|es|wir|ihr|Sie) (sehr |so |nicht |auch )?durstig([^a-zA-Zà-ÿÀ-ß]|$)
Hattet ?1 ?2Durst?3
(^|[^a-zA-Zà-ÿÀ-ß])([Ww]ir) sind([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 haben uns?3 ?4?5
(^|[^a-zA-Zà-ÿÀ-ß])Sind wir([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1Haben wir uns?2 ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])sind wir([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1haben wir uns?2 ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])bin( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1habe?2 mich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])Bin( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1Habe?2 mich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])bist( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1hast?2 dich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])Bist( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1Hast?2 dich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])ist( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1hat?2 sich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])Ist( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1Hat?2 sich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])sind( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1haben?2 sich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])Sind( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1Haben?2 sich?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])seid( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1habt?2 euch?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])Seid( (ich|du|er|sie|es|wir|ihr|Sie|man))?([^,.!?;:]*) (aufgestanden|eingeschlafen|aufgewacht|erwacht|stehengeblieben|kaputtgegangen|erkrankt|ausgestorben|geschmolzen|verunglückt|eingenickt|erfroren|zurückgetreten|abgestürzt|eingezogen|weggezogen|geklettert|müde geworden|nass geworden|braun geworden)([^a-zA-Zà-ÿÀ-ß]|$)
?1Habt?2 euch?4 ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])([Ww]ir) haben( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 haben uns?3?5 ?7?8
(^|[^a-zA-Zà-ÿÀ-ß])Haben wir( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1Haben wir uns?2?4 ?6?7
(^|[^a-zA-Zà-ÿÀ-ß])haben wir( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1haben wir uns?2?4 ?6?7
(^|[^a-zA-Zà-ÿÀ-ß])habe( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1habe?2 mich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])Habe( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1Habe?2 mich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])hast( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1hast?2 dich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])Hast( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1Hast?2 dich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])hat( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1hat?2 sich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])Hat( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1Hat?2 sich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])haben( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1haben?2 sich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])Haben( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1Haben?2 sich?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])habt( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1habt?2 euch?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])Habt( (ich|du|er|sie|es|wir|ihr|Sie|man))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))?( (schon|gestern|heute|endlich|letztendlich|schließlich|nie|nicht|doch|bald|früh|spät|wieder|damals|jung|noch|gerade|sofort|nun|jetzt|dann|also))? (geheiratet|aufgegeben|ausgeruht|trainiert)([^a-zA-Zà-ÿÀ-ß]|$)
?1Habt?2 euch?4?6 ?8?9
(^|[^a-zA-Zà-ÿÀ-ß])in (mich|dich|ihn|sie|uns|euch|Sie|(den|die|das|einen|eine|ein|meinen|meine|mein|deinen|deine|dein|seinen|seine|sein|ihren|ihre|unseren|unsere|diesen|diese|dieses) [A-ZÄÖÜ][a-zäöüß]+) (verliebt|verknallt)([^a-zA-Zà-ÿÀ-ß]|$)
?1?4 in ?2?5
^(Hat|Ist|War|Hatte) es ([^,.!?]*[a-zäöüß]+(t|en)) ?\?$
?1 ?2?
 Hunger und durstig([^a-zA-Zà-ÿÀ-ß]|$)
 Hunger und Durst?1
 Durst und hungrig([^a-zA-Zà-ÿÀ-ß]|$)
 Durst und Hunger?1
^(Ich|Du|Er|Sie|Wir|Ihr|Man) (kann|kannst|können|könnt|konnte|konntest|konnten|könnte|könntest|könnten|muss|musst|müssen|müsst|musste|mussten|müsste|müssten|will|willst|wollen|wollt|wollte|wollten|darf|darfst|dürfen|dürft|durfte|durften|soll|sollst|sollen|sollt|sollte|sollten|möchte|möchtest|möchten|werde|wirst|wird|werden|werdet|würde|würdest|würden) ((der|die|das|den|dem|des|ein|eine|einen|einem|einer|mein|meine|meinen|meinem|dein|deine|deinen|deinem|sein|seine|seinen|seinem|unser|unsere|unseren|unserem|eure|euren|diese|diesen|dieses|diesem|dieser|kein|keine|keinen|alle|so) [^,.!?;:"]+|[A-ZÄÖÜ][^,.!?;:"]*) nicht ([a-zß-ÿ]+en)( ?[.!?])
?1 ?2 nicht ?5 ?3?6
(^|[^a-zA-Zà-ÿÀ-ß])([Hh]ab|[Gg]eh|[Kk]omm|[Mm]ach|[Ss]eh|[Ff]ind|[Ss]ag|[Gg]laub|[Ww]erd|[Hh]ätt|[Ww]ürd|[Mm]öcht|[Kk]önnt|[Bb]leib|[Dd]enk|[Hh]ör|[Nn]ehm|[Bb]rauch|[Ww]ünsch|[Ff]reu|[Ll]ieb|[Mm]ein|[Ww]art|[Ss]chätz|[Tt]rink|[Ss]chlaf|[Ss]piel|[Ll]ern|[Aa]rbeit)['’]s([^a-zA-Zà-ÿÀ-ß]|$)
?1?2e es?3
(^|[^a-zA-Zà-ÿÀ-ß])([Hh]ab|[Gg]eh|[Kk]omm|[Mm]ach|[Ss]eh|[Ff]ind|[Ss]ag|[Gg]laub|[Ww]erd|[Hh]ätt|[Ww]ürd|[Mm]öcht|[Kk]önnt|[Bb]leib|[Dd]enk|[Hh]ör|[Nn]ehm|[Bb]rauch|[Ww]ünsch|[Ff]reu|[Ll]ieb|[Mm]ein|[Ww]art|[Ss]chätz|[Tt]rink|[Ss]chlaf|[Ss]piel|[Ll]ern|[Aa]rbeit)['’]([^a-zA-Zà-ÿÀ-ß]|$)
?1?2e?3
(^|[^a-zA-Zà-ÿÀ-ß])([Gg]eht|[Gg]ibt|[Ii]st|[Ww]ar|[Hh]at|[Tt]ut|[Kk]lappt|[Mm]acht|[Ll]äuft|[Gg]ing|[Gg]ab)['’]s([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 es?3
(^|[^a-zA-Zà-ÿÀ-ß])Mir ist kalt([^a-zA-Zà-ÿÀ-ß]|$)
?1Ich friere?2
(^|[^a-zA-Zà-ÿÀ-ß])mir ist kalt([^a-zA-Zà-ÿÀ-ß]|$)
?1ich friere?2
(^|[^a-zA-Zà-ÿÀ-ß])mir kalt ist([^a-zA-Zà-ÿÀ-ß]|$)
?1ich friere?2
(^|[^a-zA-Zà-ÿÀ-ß])Ist dir kalt([^a-zA-Zà-ÿÀ-ß]|$)
?1Frierst du?2
(^|[^a-zA-Zà-ÿÀ-ß])dir kalt ist([^a-zA-Zà-ÿÀ-ß]|$)
?1du frierst?2
(^|[^a-zA-Zà-ÿÀ-ß])ist mir kalt([^a-zA-Zà-ÿÀ-ß]|$)
?1friere ich?2
([Ii]ch bin|[Dd]u bist|[Ee]r ist|[Ss]ie ist|[Ww]ir sind|[Ii]hr seid|[Ii]ch war|[Ee]r war|[Ss]ie war|[Bb]ist du|[Ii]st er|[Ii]st sie) (ungefähr |fast |erst |schon |über )?([0-9][0-9]*|zehn|elf|zwölf|zwanzig|dreißig|vierzig|fünfzig|sechzig|siebzig|achtzig|neunzig)( \.|[?!,])
?1 ?2?3 Jahre alt?4
(^|[^a-zA-Zà-ÿÀ-ß])((ich|du|er|sie|wir|ihr|Sie|man|Ich|Du|Er|Wir|Ihr|Man) [a-zA-Zà-ÿÀ-ß]+|[a-zA-Zà-ÿÀ-ß]+ (ich|du|er|sie|wir|ihr|Sie|man|Ich|Du|Er|Wir|Ihr|Man)) (es|sie|ihn) (mir|dir|ihm|ihr|uns|euch|Ihnen)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?6 ?5?7
(^|[^a-zA-Zà-ÿÀ-ß])([wW]art(e|est|et|en|ete|eten|etest|etet)?( (ich|du|er|sie|es|wir|ihr|Sie|man))?) auf (mich|dich|uns|euch|ihn|sie|es|Sie|den|die|das|einen|eine|ein|meinen|meine|mein|deinen|deine|dein|seinen|seine|sein|ihren|ihre|ihr|unseren|unsere|unser|euren|eure|diesen|diese|dieses|[A-ZÄÖÜ][a-zA-Zà-ÿÀ-ß]+)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?6?7
(^|[^a-zA-Zà-ÿÀ-ß])((habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|Habe|Hast|Hat|Haben|Habt|Hatte|Hatten) ((ich|du|er|sie|es|wir|ihr|Sie|man|Tom) )?)auf ((mich|dich|uns|euch|ihn|sie|es|Sie)|(den|die|das|einen|eine|ein|meinen|meine|mein|deinen|deine|dein|seinen|seine|sein|ihren|ihre|ihr|unseren|unsere|unser|euren|eure|diesen|diese|dieses) [a-zA-Zà-ÿÀ-ß]+|[A-ZÄÖÜ][a-zA-Zà-ÿÀ-ß]+) gewartet([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?6 gewartet?9
(^|[^a-zA-Zà-ÿÀ-ß])((habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|Habe|Hast|Hat|Haben|Habt|Hatte|Hatten) (ich |du |er |sie |es |wir |ihr |Sie |man |Tom )?(lange |schon |so lange |nicht |noch |immer |oft |gestern |heute |stundenlang |den ganzen Tag )+)auf (den [a-zA-Zà-ÿÀ-ß]+|die [a-zA-Zà-ÿÀ-ß]+|das [a-zA-Zà-ÿÀ-ß]+|einen [a-zA-Zà-ÿÀ-ß]+|eine [a-zA-Zà-ÿÀ-ß]+|ein [a-zA-Zà-ÿÀ-ß]+|meinen [a-zA-Zà-ÿÀ-ß]+|meine [a-zA-Zà-ÿÀ-ß]+|deinen [a-zA-Zà-ÿÀ-ß]+|deine [a-zA-Zà-ÿÀ-ß]+|seinen [a-zA-Zà-ÿÀ-ß]+|seine [a-zA-Zà-ÿÀ-ß]+|ihren [a-zA-Zà-ÿÀ-ß]+|ihre [a-zA-Zà-ÿÀ-ß]+|unseren [a-zA-Zà-ÿÀ-ß]+|unsere [a-zA-Zà-ÿÀ-ß]+|euren [a-zA-Zà-ÿÀ-ß]+|eure [a-zA-Zà-ÿÀ-ß]+|diesen [a-zA-Zà-ÿÀ-ß]+|diese [a-zA-Zà-ÿÀ-ß]+|[A-ZÄÖÜ][a-zA-Zà-ÿÀ-ß]+) gewartet([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?6 gewartet?7
(^|[^a-zA-Zà-ÿÀ-ß])((habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|Habe|Hast|Hat|Haben|Habt|Hatte|Hatten) (ich |du |er |sie |es |wir |ihr |Sie |man |Tom )?)((lange |schon |so lange |nicht |noch |immer |oft |gestern |heute |stundenlang |den ganzen Tag )+)auf (mich|dich|uns|euch|ihn|sie|es|Sie) gewartet([^a-zA-Zà-ÿÀ-ß]|$)
?1?2?7 ?5gewartet?8
(^|[^a-zA-Zà-ÿÀ-ß])([wW])orauf (wart)
?1?2as ?3
(^|[^a-zA-Zà-ÿÀ-ß])(Versprechen|Versprichst|versprechen|versprichst|Antwortest|Antwortete|Empfiehlst|Verspreche|Verspricht|antwortest|antwortete|empfiehlst|verspreche|verspricht|Antworten|Antwortet|Empfehlen|Empfiehlt|Erklärten|Erzählten|Schenkten|Schickten|Schmeckte|Schreiben|Schreibst|Schrieben|Versprach|antworten|antwortet|empfehlen|empfiehlt|erklärten|erzählten|schenkten|schickten|schmeckte|schreiben|schreibst|schrieben|versprach|Antworte|Brachten|Empfehle|Erklären|Erklärst|Erklärte|Erzählen|Erzählst|Erzählte|Gefallen|Gefielen|Gehörten|Möchtest|Schenken|Schenkst|Schenkte|Schicken|Schickst|Schickte|Schmeckt|Schreibe|Schreibt|Wünschen|Wünschst|Wünschte|antworte|brachten|empfehle|erklären|erklärst|erklärte|erzählen|erzählst|erzählte|gefallen|gefielen|gehörten|möchtest|schenken|schenkst|schenkte|schicken|schickst|schickte|schmeckt|schreibe|schreibt|wünschen|wünschst|wünschte|Bietest|Brachte|Bringen|Bringst|Empfahl|Erkläre|Erklärt|Erzähle|Erzählt|Gefällt|Gehören|Gehörte|Glauben|Glaubst|Glaubte|Hattest|Kauften|Möchten|Reichst|Reichte|Schenke|Schenkt|Schicke|Schickt|Schreib|Schrieb|Wünsche|Wünscht|Würdest|Zeigten|bietest|brachte|bringen|bringst|empfahl|erkläre|erklärt|erzähle|erzählt|gefällt|gehören|gehörte|glauben|glaubst|glaubte|hattest|kauften|möchten|reichst|reichte|schenke|schenkt|schicke|schickt|schreib|schrieb|wünsche|wünscht|würdest|zeigten|Bieten|Bietet|Bringe|Bringt|Erklär|Erzähl|Fehlen|Fehlte|Gefiel|Gehört|Glaube|Glaubt|Hatten|Kannst|Kaufen|Kaufst|Kaufte|Konnte|Können|Leihen|Leihst|Möchte|Müssen|Passte|Reiche|Reicht|Sagten|Schenk|Schick|Sollen|Sollst|Sollte|Werden|Werdet|Willst|Wollen|Wollte|Würden|Zeigen|Zeigst|Zeigte|bieten|bietet|bringe|bringt|erklär|erzähl|fehlen|fehlte|gefiel|gehört|glaube|glaubt|hatten|kannst|kaufen|kaufst|kaufte|konnte|können|leihen|leihst|möchte|müssen|passte|reiche|reicht|sagten|schenk|schick|sollen|sollst|sollte|werden|werdet|willst|wollen|wollte|würden|zeigen|zeigst|zeigte|Biete|Bring|Fehlt|Gaben|Gabst|Geben|Gebe|Gibst|Haben|Hatte|Kaufe|Kauft|Könnt|Leihe|Leiht|Musst|Passt|Reich|Sagen|Sagst|Sagte|Werde|Wirst|Würde|Zeige|Zeigt|biete|bring|fehlt|gaben|gabst|geben|gebe|gibst|haben|hatte|kaufe|kauft|könnt|leihe|leiht|musst|passt|reich|sagen|sagst|sagte|werde|wirst|würde|zeige|zeigt|Gebt|Gibt|Habe|Habt|Hast|Kann|Kauf|Leih|Lieh|Muss|Sage|Sagt|Soll|Will|Wird|Zeig|gebt|gibt|habe|habt|hast|kann|kauf|leih|lieh|muss|sage|sagt|soll|will|wird|zeig|Bot|Gab|Gib|Hat|Sag|Sie|bot|das|gab|gib|hat|ich|ihn|ihr|man|sag|sie|wir|du|er|es) (dem|einem|meinem|deinem|seinem|ihrem|unserem|eurem|Ihrem|diesem|jedem|keinem) ([a-zA-Zà-ÿÀ-ß])
?1?2 an ?3 ?4
(^|[^a-zA-Zà-ÿÀ-ß])(Versprechen|Versprichst|versprechen|versprichst|Antwortest|Antwortete|Empfiehlst|Verspreche|Verspricht|antwortest|antwortete|empfiehlst|verspreche|verspricht|Antworten|Antwortet|Empfehlen|Empfiehlt|Erklärten|Erzählten|Schenkten|Schickten|Schmeckte|Schreiben|Schreibst|Schrieben|Versprach|antworten|antwortet|empfehlen|empfiehlt|erklärten|erzählten|schenkten|schickten|schmeckte|schreiben|schreibst|schrieben|versprach|Antworte|Brachten|Empfehle|Erklären|Erklärst|Erklärte|Erzählen|Erzählst|Erzählte|Gefallen|Gefielen|Gehörten|Möchtest|Schenken|Schenkst|Schenkte|Schicken|Schickst|Schickte|Schmeckt|Schreibe|Schreibt|Wünschen|Wünschst|Wünschte|antworte|brachten|empfehle|erklären|erklärst|erklärte|erzählen|erzählst|erzählte|gefallen|gefielen|gehörten|möchtest|schenken|schenkst|schenkte|schicken|schickst|schickte|schmeckt|schreibe|schreibt|wünschen|wünschst|wünschte|Bietest|Brachte|Bringen|Bringst|Empfahl|Erkläre|Erklärt|Erzähle|Erzählt|Gefällt|Gehören|Gehörte|Glauben|Glaubst|Glaubte|Hattest|Kauften|Möchten|Reichst|Reichte|Schenke|Schenkt|Schicke|Schickt|Schreib|Schrieb|Wünsche|Wünscht|Würdest|Zeigten|bietest|brachte|bringen|bringst|empfahl|erkläre|erklärt|erzähle|erzählt|gefällt|gehören|gehörte|glauben|glaubst|glaubte|hattest|kauften|möchten|reichst|reichte|schenke|schenkt|schicke|schickt|schreib|schrieb|wünsche|wünscht|würdest|zeigten|Bieten|Bietet|Bringe|Bringt|Erklär|Erzähl|Fehlen|Fehlte|Gefiel|Gehört|Glaube|Glaubt|Hatten|Kannst|Kaufen|Kaufst|Kaufte|Konnte|Können|Leihen|Leihst|Möchte|Müssen|Passte|Reiche|Reicht|Sagten|Schenk|Schick|Sollen|Sollst|Sollte|Werden|Werdet|Willst|Wollen|Wollte|Würden|Zeigen|Zeigst|Zeigte|bieten|bietet|bringe|bringt|erklär|erzähl|fehlen|fehlte|gefiel|gehört|glaube|glaubt|hatten|kannst|kaufen|kaufst|kaufte|konnte|können|leihen|leihst|möchte|müssen|passte|reiche|reicht|sagten|schenk|schick|sollen|sollst|sollte|werden|werdet|willst|wollen|wollte|würden|zeigen|zeigst|zeigte|Biete|Bring|Fehlt|Gaben|Gabst|Geben|Gebe|Gibst|Haben|Hatte|Kaufe|Kauft|Könnt|Leihe|Leiht|Musst|Passt|Reich|Sagen|Sagst|Sagte|Werde|Wirst|Würde|Zeige|Zeigt|biete|bring|fehlt|gaben|gabst|geben|gebe|gibst|haben|hatte|kaufe|kauft|könnt|leihe|leiht|musst|passt|reich|sagen|sagst|sagte|werde|wirst|würde|zeige|zeigt|Gebt|Gibt|Habe|Habt|Hast|Kann|Kauf|Leih|Lieh|Muss|Sage|Sagt|Soll|Will|Wird|Zeig|gebt|gibt|habe|habt|hast|kann|kauf|leih|lieh|muss|sage|sagt|soll|will|wird|zeig|Bot|Gab|Gib|Hat|Sag|Sie|bot|das|gab|gib|hat|ich|ihn|ihr|man|sag|sie|wir|du|er|es) (einer|meiner|deiner|seiner|ihrer|unserer|eurer|Ihrer|dieser|jeder|keiner) ([A-ZÄÖÜ])
?1?2 an ?3 ?4
(^|[^a-zA-Zà-ÿÀ-ß])an (dem|einem|meinem|deinem|seinem|ihrem|unserem|eurem|Ihrem|diesem|jedem|keinem) ([a-zA-Zà-ÿÀ-ß]+ )([a-zA-Zà-ÿÀ-ß]+ )?(geholfen|gedankt|gefolgt|begegnet|gratuliert|helfen|danken|folgen|begegnen|gratulieren)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?4?5?6
(^|[^a-zA-Zà-ÿÀ-ß])an (einer|meiner|deiner|seiner|ihrer|unserer|eurer|Ihrer|dieser|jeder|keiner) ([a-zA-Zà-ÿÀ-ß]+ )([a-zA-Zà-ÿÀ-ß]+ )?(geholfen|gedankt|gefolgt|begegnet|gratuliert|helfen|danken|folgen|begegnen|gratulieren)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3?4?5?6
(^|[^a-zA-Zà-ÿÀ-ß])([gG]eht|[gG]ing|[gG]ehen) es an 
?1?2 es 
(^|[^a-zA-Zà-ÿÀ-ß])(habe|hast|hat|haben|habt|hatte|hattest|hatten|hattet|Habe|Hast|Hat|Haben|Habt|Hatte|Hatten) ((ich|du|er|sie|es|wir|ihr|Sie|man) )?([A-ZÄÖÜ][a-zà-ÿ]+) (der|die|das|den|ein|eine|einen|mein|meine|meinen|dein|deine|deinen|sein|seine|seinen|ihr|ihre|ihren|unser|unsere|unseren|diese|diesen|dieses|alles|nichts|etwas) ([^,.!?;:]* )?(gegeben|gesagt|gezeigt|erzählt|geschickt|geschrieben|erklärt|gebracht|geschenkt|gekauft|versprochen|empfohlen|geliehen|angeboten)([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 ?3an ?5 ?6 ?7?8?9
(^|[^a-zA-Zà-ÿÀ-ß])(gehört|gehören|gehörte|gehörten|gefällt|gefallen|gefiel|gefielen) (nur |auch |nicht )?([A-ZÄÖÜ][a-zà-ÿ]+)( ?[.!?,;:]|$)
?1?2 ?3an ?4?5
^Wie lange ([a-zA-Zà-ÿÀ-ß]+) (ich|du|er|sie|es|wir|ihr|Sie|man|[A-ZÄÖÜ][a-zA-Zà-ÿÀ-ß]+) schon([^a-zA-Zà-ÿÀ-ß]|$)
Seit wann ?1 ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])wie lange ([a-zA-Zà-ÿÀ-ß]+) (ich|du|er|sie|es|wir|ihr|Sie|man) schon([^a-zA-Zà-ÿÀ-ß]|$)
?1seit wann ?2 ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])((kann|kannst|können|könnt|konnte|konntest|konnten|könnte|könntest|könnten|muss|musst|müssen|müsst|musste|mussten|müsste|müssten|will|willst|wollen|wollt|wollte|wolltest|wollten|soll|sollst|sollen|sollt|sollte|solltest|sollten|darf|darfst|dürfen|dürft|möchte|möchtest|möchten|möchtet|werde|wirst|wird|werden|werdet|würde|würdest|würden|würdet|Kann|Kannst|Können|Könnt|Konnte|Konntest|Konnten|Könnte|Könntest|Könnten|Muss|Musst|Müssen|Müsst|Musste|Mussten|Müsste|Müssten|Will|Willst|Wollen|Wollt|Wollte|Wolltest|Wollten|Soll|Sollst|Sollen|Sollt|Sollte|Solltest|Sollten|Darf|Darfst|Dürfen|Dürft|Möchte|Möchtest|Möchten|Möchtet|Werde|Wirst|Wird|Werden|Werdet|Würde|Würdest|Würden|Würdet)( [^,.!?;:]*)?) (schwimmen|angeln|joggen|tanzen|einkaufen|essen|wandern|baden|reiten|segeln|tauchen|fischen|schlafen|spielen|laufen) gehen( ?[.!?,;:])
?1?2 gehen ?5?6
(^|[^a-zA-Zà-ÿÀ-ß])([iI]ch möchte) es ([a-zäöüß]+en)( ?[.!?,;:])
?1?2 ihn ?3?4
^Ruf( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| [A-Z][a-zA-Zà-ÿÀ-ß]+ (nicht )?an ?[!.]| ?!)$
ruf?1
^Fass( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
fass?1
^Lauf( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
lauf?1
^Tanz( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
tanz?1
^Versuch( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
versuch?1
^Besuch( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
besuch?1
^Schlag( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
schlag?1
^Koch( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
koch?1
^Spiel( (mich|mir|ihn|ihm|sie|uns|es|doch|bitte|schnell|mal|jetzt|sofort|endlich|an|nicht|mit|ihr|ihnen|dich|dir|euch)([^a-zA-Zà-ÿÀ-ß][^.!?]*)? ?[!.]| (das|die|den|dem|der|ein|eine|einen|mein|meine|meinen|dein|deine|deinen)[^a-zA-Zà-ÿÀ-ß][^.!?]* ?!| ?!)$
spiel?1
(^|[^a-zA-Zà-ÿÀ-ß])nach ((dem|der|den|einem|einer|meinem|meiner|deinem|deiner|seinem|seiner|ihrem|ihrer|unserem|unserer|eurem|eurer|diesem|dieser) [a-zA-Zà-ÿÀ-ß]+) gefragt([^a-zA-Zà-ÿÀ-ß]|$)
?1?2 gefragt?4
(^|[^a-zA-Zà-ÿÀ-ß])(des|eines|dieses|jedes|meines|deines|seines|ihres|unseres|eures|Ihres|keines|jenes) (Auto|Hotel|Ticket|Foto|Kino|Büro|Radio|Handy|Restaurant|Café|Taxi|Sofa|Baby|Hobby|Team|Zoo|Konto|Park|Menü)s([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3?4
(^|[^a-zA-Zà-ÿÀ-ß])(des|eines|dieses|jedes|meines|deines|seines|ihres|unseres|eures|Ihres|keines|jenes) ([a-zäöüß]+en) (Auto|Hotel|Ticket|Foto|Kino|Büro|Radio|Handy|Restaurant|Café|Taxi|Sofa|Baby|Hobby|Team|Zoo|Konto|Park|Menü)s([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3 ?4?5
(^|[^a-zA-Zà-ÿÀ-ß])(kann|kannst|können|könnt|konnte|konntest|konnten|Kann|Kannst|Können|Könnt)( du| ich| er| sie| es| wir| ihr| Sie| man|) kein (Deutsch|Englisch|Italienisch|Französisch|Spanisch|Portugiesisch|Russisch|Chinesisch|Japanisch|Arabisch|Türkisch|Griechisch|Polnisch|Niederländisch|Koreanisch|Latein)( ?[.!?,;:]|$)
?1?2?3 nicht ?4 sprechen?5
(^|[^a-zA-Zà-ÿÀ-ß])(kann|kannst|können|könnt|konnte|konntest|konnten|Kann|Kannst|Können|Könnt)( du| ich| er| sie| es| wir| ihr| Sie| man|) (gut |sehr gut |ein bisschen |ein wenig |etwas |nur |auch |fließend |)(Deutsch|Englisch|Italienisch|Französisch|Spanisch|Portugiesisch|Russisch|Chinesisch|Japanisch|Arabisch|Türkisch|Griechisch|Polnisch|Niederländisch|Koreanisch|Latein)( ?[.!?,;:]|$)
?1?2?3 ?4?5 sprechen?6
(^|[^a-zA-Zà-ÿÀ-ß])(spreche|sprichst|spricht|sprechen|sprecht|verstehe|verstehst|versteht|verstehen)( du| ich| er| sie| es| wir| ihr| Sie| man|) kein (Deutsch|Englisch|Italienisch|Französisch|Spanisch|Portugiesisch|Russisch|Chinesisch|Japanisch|Arabisch|Türkisch|Griechisch|Polnisch|Niederländisch|Koreanisch|Latein)( ?[.!?,;:]|$)
?1?2?3 nicht ?4?5
