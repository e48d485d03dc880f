// A genitive after its noun is joined by "di": "die Tante meines Mannes"
// is "la zia di mio marito", "das Auto meiner Schwester" "la macchina di
// mia sorella", "das Haus des Lehrers" "la casa del professore". The
// possessive takes the genitive noun's gender; the Italian text gives it
// its article where the noun is not a relative ("del mio amico").
KEYWORD("meines,deines,seines,ihres,unseres,eures,Ihres,meiner,deiner,seiner,ihrer,unserer,eurer,Ihrer") {
  MATCH(TYPE(SS) + KWRD("meines") + WORD("Mann","Mannes","Ehemann","Ehemannes","Ehemanns")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 marito" }
      #2 { GENDER = MALE NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("meiner") + WORD("Frau","Ehefrau")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 moglie" }
      #2 { GENDER = FEMALE NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("meines") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
}
KEYWORD("des,der") {
  MATCH(TYPE(SS) + WORD("des") + TYPE(SS)) {
    ACTION { #2 { INSERT = "von" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("Angst vor") + KWRD("der") + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 } }
  }
  MATCH(TYPE(SS) + KWRD("der") + TYPE(SS)) {
    ACTION { #2 { INSERT = "von" } }
  }
}
// "dieser", "jener" and "dieses", "jenes" before a noun in the genitive
// ("-s", "-es") after another noun join it with "di" as "der" and "des"
// do: "das Ende dieser Geschichte" is "la fine di questa storia", "der
// Ausgang dieses Gebäudes" "l'uscita di questo edificio".
KEYWORD("dieser,jener,dieses,jenes") {
  MATCH(TYPE(SS) + KWRD("dieser,jener") | WORD("dieser","jener") + TYPE(SS)) {
    ACTION { #2 { INSERT = "von" } }
  }
  MATCH(TYPE(SS) + KWRD("dieses,jenes") | WORD("dieses","jenes") + TYPE(SS) | SUFFIX("es","ers","els","ens","ts","hs","ds","ks","gs","ms","ls","ns","os")) {
    ACTION { #2 { INSERT = "von" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
}
// What one is afraid of with no determiner is the thing in general, which
// Italian names with the article: "Ich habe Angst vor Hunden" is "Ho
// paura dei cani".
KEYWORD("Angst vor") {
  MATCH(KWRD("Angst vor") + TYPE(SS)) {
    ACTION { #2 { INSERT = "der" } }
  }
}
// An instrument played is "suonare" and the instrument with its article:
// "Sie spielt Gitarre" is "Lei suona la chitarra", "Ich kann Klavier
// spielen" "So suonare il pianoforte".
DEFINE(INSTRUMENTS, "Klavier,Gitarre,Geige,Violine,Flöte,Querflöte,Blockflöte,Schlagzeug,Trompete,Posaune,Saxophon,Saxofon,Cello,Harfe,Akkordeon,Klarinette,Orgel,Keyboard,Bass,E-Gitarre,Mundharmonika")
KEYWORD("spielen") {
  MATCH(KWRD("spielen") + WORD(INSTRUMENTS)) {
    ACTION { #1 { TRANSLATION = "suonare" } #2 { INSERT = "der" } }
  }
  MATCH(KWRD("spielen") + TYPE(DD,AA,OO) + WORD(INSTRUMENTS)) {
    ACTION { #1 { TRANSLATION = "suonare" } #3 { INSERT = "der" } }
  }
  MATCH(WORD(INSTRUMENTS) + KWRD("spielen")) {
    ACTION { #1 { INSERT = "der" } #2 { TRANSLATION = "suonare" } }
  }
}
// "allergisch gegen" is "allergico a", what one is allergic to in general
// with the article: "Ich bin allergisch gegen Katzen" is "Sono allergico ai
// gatti".
KEYWORD("gegen") {
  MATCH(WORD("allergisch") + KWRD("gegen") + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "a" } #3 { INSERT = "der" } }
  }
  MATCH(WORD("allergisch") + KWRD("gegen") + TYPE(RD,AP)) {
    ACTION { #2 { TRANSLATION = "a" } }
  }
}
// The prepositions that some adjectives of feeling and judgement govern:
// "verantwortlich für", "typisch für" are "responsabile di", "tipico di";
// "traurig über" "triste per"; "interessiert an" "interessato a", a bare
// noun in general with the article ("Sie ist interessiert an Kunst" is "È
// interessata all'arte"); "gut in" a school subject "bravo in".
KEYWORD("für") {
  MATCH(WORD("verantwortlich","typisch") + KWRD("für")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
}
KEYWORD("über") {
  MATCH(WORD("traurig") + KWRD("über")) {
    ACTION { #2 { TRANSLATION = "per" } }
  }
}
KEYWORD("an") {
  MATCH(WORD("interessiert") + KWRD("an") + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = AA TRANSLATION = "interessato" } #2 { TRANSLATION = "a" } #3 { INSERT = "der" } }
  }
}
KEYWORD("in") {
  MATCH(WORD("gut") + KWRD("in") + WORD("Mathe","Mathematik","Physik","Chemie","Biologie","Geschichte","Geografie","Erdkunde","Englisch","Deutsch","Französisch","Latein","Sport","Musik","Kunst")) {
    ACTION { #1 { TRANSLATION = "bravo" } #2 { TRANSLATION = "in" } }
  }
}
// "von" of a place, a start or a distance is "da": translation-f.cmd,
// before "von" and a pronoun become one phrase ("von mir" is "da me").
// "nach" after a train, a flight or a ticket names where it goes, "per":
// "der Zug nach Rom" is "il treno per Roma", "eine Fahrkarte nach Paris"
// "un biglietto per Parigi"; a country keeps "in" ("nach Griechenland").
DEFINE(COUNTRIES, "Deutschland,Italien,Spanien,Frankreich,Griechenland,Portugal,England,Österreich,Schweiz,Europa,Amerika,Afrika,Asien,Australien,Russland,China,Japan,Indien,Polen,Holland,Belgien,Schweden,Norwegen,Dänemark,Irland,Schottland,Kanada,Mexiko,Brasilien,Argentinien,Ungarn,Kroatien,Rumänien,Bulgarien,Finnland,Ägypten,Marokko,Sizilien,Sardinien,Toskana,Bayern")
KEYWORD("nach") {
  MATCH(KWRD("nach") + WORD(COUNTRIES)) {
    ACTION { #1 { TRANSLATION = "in" } }
  }
  MATCH(WORD("nächste Zug","nächsten Zug","letzte Zug","letzten Zug","erste Zug","ersten Zug","nächste Flug","nächsten Flug","letzte Flug","letzten Flug","nächste Bus","nächsten Bus","letzte Bus","letzten Bus","Zug","Züge","Flug","Flüge","Bus","Busse","Fahrkarte","Fahrkarten","Rückfahrkarte","Rückfahrkarten","Ticket","Tickets","Flugzeug","Schiff","Fähre","Zugfahrkarte","Flugticket","Verbindung","Anschluss","Abfahrt","Nachtzug","Reise","Straße","Weg") + KWRD("nach") + TYPE(NP)) {
    ACTION { #2 { TRANSLATION = "per" } }
  }
  MATCH(WORD("fahren","abfahren","fliegen","abfliegen","gehen") + TYPE(RD,AP) + TYPE(SS) + KWRD("nach") + TYPE(NP)) {
    ACTION { #4 { TRANSLATION = "per" } }
  }
}
// A noun after a singular dative or genitive determiner is singular, also
// where the word reduction reads a weak noun's -n form as its plural:
// "mit dem Kunden" is "con il cliente", "einem Kollegen" "un collega".
KEYWORD("$SS$") {
  MATCH(WORD("dem","einem","einen","meinem","deinem","seinem","ihrem","unserem","eurem","Ihrem","diesem","jedem","keinem","welchem","des","eines","meines","deines","seines","ihres","unseres","eures","Ihres","dieses","jedes","keines") + KWRD("$SS$")) {
    ACTION { #1 { NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
}
DEFINE(PLURALDETERMINERS, "die,Die,diese,Diese,jene,Jene,meine,Meine,deine,Deine,seine,Seine,ihre,Ihre,unsere,Unsere,eure,Eure,keine,Keine")
// A noun whose plural spells its singular ("Lehrer", "Mädchen", "Kuchen")
// is plural after "die" or a demonstrative in -e before "sind" or "waren"
// (a possessive: translation.cmd), after those and a possessive in -e
// before an adjective in -en, and after "viele", "einige",
// "wenige", "manche", "mehrere", "beide": "Die Lehrer sind nett" is "I
// professori sono simpatici", "die kleinen Mädchen" "le piccole ragazze".
KEYWORD("die,Die,diese,Diese,jene,Jene") {
  MATCH(KWRD("die") + TYPE(SS) | SUFFIX("er","el","chen","lein") + TYPE(BE) | SUFFIX("sind","waren")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
}
KEYWORD("viele,Viele,einige,Einige,wenige,Wenige,manche,Manche,mehrere,Mehrere,beide,Beide") {
  MATCH(KWRD("viele") + TYPE(SS)) {
    ACTION { #2 { NUMBER = PLURAL } }
  }
}
DEFINE(PERSONS, "Freund,Freunde,Freunden,Freundin,Freundinnen,Eltern,Schwiegereltern,Großeltern,Oma,Opa,Tante,Onkel,Mutter,Vater,Bruder,Schwester,Geschwistern,Kindern,Sohn,Tochter,Nachbarn,Nachbar,Nachbarin,Kollegen,Kollegin,Cousin,Cousine,Familie,Arzt,Ärztin,Zahnarzt,Friseur,Großmutter,Großvater,Schwiegermutter,Schwiegervater,Leuten")
// A comparative is "più" before the adjective in Italian: "kleiner" is
// "più piccolo", "eine kleinere Größe" "una taglia più piccola", "Das
// Zimmer ist kleiner" "La camera è più piccola". The form in -er alone
// before a noun is the positive of a strong ending ("ein kleiner Hund" is
// "un cane piccolo"). A superlative follows its noun with "più" as well:
// "der schönste Tag" is "il giorno più bello"; "beste" stays before it as
// "migliore" ("mein bester Freund" is "il mio migliore amico"). "viel"
// before a comparative is "molto", "besser" after a verb "meglio".
DEFINE(COMPARATIVES, "kleiner,schöner,billiger,schneller,langsamer,leichter,schwerer,einfacher,schwieriger,wichtiger,interessanter,ruhiger,leiser,heller,sauberer,glücklicher,freundlicher,bequemer,neuer,voller,leerer,breiter,schmaler,dicker,dünner,weiter,tiefer,lauter,netter,süßer,frischer,gesunder,sicherer,dunkler,teurer,größer,jünger,kürzer,länger,wärmer,kälter,näher,höher,stärker,schwächer,ärmer,klüger,älter")
DEFINE(DEGREES1, "kleinere,kleineren,kleinerer,kleineres,kleinerem,schönere,schöneren,schönerer,schöneres,schönerem,billigere,billigeren,billigerer,billigeres,billigerem,schnellere,schnelleren,schnellerer,schnelleres,schnellerem,langsamere,langsameren,langsamerer,langsameres,langsamerem,leichtere,leichteren,leichterer,leichteres,leichterem,schwerere,schwereren,schwererer,schwereres,schwererem,einfachere,einfacheren,einfacherer,einfacheres,einfacherem,schwierigere,schwierigeren,schwierigerer,schwierigeres,schwierigerem,wichtigere,wichtigeren,wichtigerer,wichtigeres,wichtigerem,interessantere,interessanteren,interessanterer,interessanteres,interessanterem,ruhigere,ruhigeren,ruhigerer,ruhigeres,ruhigerem")
DEFINE(DEGREES2, "leisere,leiseren,leiserer,leiseres,leiserem,hellere,helleren,hellerer,helleres,hellerem,sauberere,saubereren,saubererer,saubereres,saubererem,glücklichere,glücklicheren,glücklicherer,glücklicheres,glücklicherem,freundlichere,freundlicheren,freundlicherer,freundlicheres,freundlicherem,bequemere,bequemeren,bequemerer,bequemeres,bequemerem,neuere,neueren,neuerer,neueres,neuerem,frühere,früheren,früherer,früheres,früherem,vollere,volleren,vollerer,volleres,vollerem,leerere,leereren,leererer,leereres,leererem,breitere,breiteren,breiterer,breiteres,breiterem,schmalere,schmaleren,schmalerer,schmaleres,schmalerem")
DEFINE(DEGREES3, "dickere,dickeren,dickerer,dickeres,dickerem,dünnere,dünneren,dünnerer,dünneres,dünnerem,weitere,weiteren,weiterer,weiteres,weiterem,tiefere,tieferen,tieferer,tieferes,tieferem,lautere,lauteren,lauterer,lauteres,lauterem,nettere,netteren,netterer,netteres,netterem,süßere,süßeren,süßerer,süßeres,süßerem,frischere,frischeren,frischerer,frischeres,frischerem,gesundere,gesunderen,gesunderer,gesunderes,gesunderem,sicherere,sichereren,sichererer,sichereres,sichererem,dunklere,dunkleren,dunklerer,dunkleres,dunklerem,teurere,teureren,teurerer,teureres,teurerem")
DEFINE(DEGREES4, "größere,größeren,größerer,größeres,größerem,jüngere,jüngeren,jüngerer,jüngeres,jüngerem,kürzere,kürzeren,kürzerer,kürzeres,kürzerem,längere,längeren,längerer,längeres,längerem,wärmere,wärmeren,wärmerer,wärmeres,wärmerem,kältere,kälteren,kälterer,kälteres,kälterem,nähere,näheren,näherer,näheres,näherem,höhere,höheren,höherer,höheres,höherem,stärkere,stärkeren,stärkerer,stärkeres,stärkerem,schwächere,schwächeren,schwächerer,schwächeres,schwächerem,ärmere,ärmeren,ärmerer,ärmeres,ärmerem,klügere,klügeren,klügerer,klügeres,klügerem")
DEFINE(DEGREES5, "ältere,älteren,älterer,älteres,älterem,schönste,schönsten,schönster,schönstes,schönstem,größte,größten,größter,größtes,größtem,kleinste,kleinsten,kleinster,kleinstes,kleinstem,älteste,ältesten,ältester,ältestes,ältestem,jüngste,jüngsten,jüngster,jüngstes,jüngstem,teuerste,teuersten,teuerster,teuerstes,teuerstem,billigste,billigsten,billigster,billigstes,billigstem,längste,längsten,längster,längstes,längstem,kürzeste,kürzesten,kürzester,kürzestes,kürzestem,höchste,höchsten,höchster,höchstes,höchstem,schnellste,schnellsten,schnellster,schnellstes,schnellstem")
DEFINE(DEGREES6, "wichtigste,wichtigsten,wichtigster,wichtigstes,wichtigstem,neueste,neuesten,neuester,neuestes,neuestem,einfachste,einfachsten,einfachster,einfachstes,einfachstem,schwierigste,schwierigsten,schwierigster,schwierigstes,schwierigstem,interessanteste,interessantesten,interessantester,interessantestes,interessantestem,leichteste,leichtesten,leichtester,leichtestes,leichtestem,schwerste,schwersten,schwerster,schwerstes,schwerstem,wärmste,wärmsten,wärmster,wärmstes,wärmstem,kälteste,kältesten,kältester,kältestes,kältestem,ruhigste,ruhigsten,ruhigster,ruhigstes,ruhigstem,glücklichste,glücklichsten,glücklichster,glücklichstes,glücklichstem,langsamste,langsamsten,langsamster,langsamstes,langsamstem")
DEFINE(DEGREES7, "beliebteste,beliebtesten,beliebtester,beliebtestes,beliebtestem,berühmteste,berühmtesten,berühmtester,berühmtestes,berühmtestem")
KEYWORD("kleiner,schöner,billiger,schneller,langsamer,leichter,schwerer,einfacher,schwieriger,wichtiger,interessanter,ruhiger,leiser,heller,sauberer,glücklicher,freundlicher,bequemer,neuer,voller,leerer,breiter,schmaler,dicker,dünner,weiter,tiefer,lauter,netter,süßer,frischer,gesunder,sicherer,dunkler,teurer,größer,jünger,kürzer,länger,wärmer,kälter,näher,höher,stärker,schwächer,ärmer,klüger,älter,kleinere,kleineren,kleinerer,kleineres,kleinerem,schönere,schöneren,schönerer,schöneres,schönerem,billigere,billigeren,billigerer,billigeres,billigerem,schnellere,schnelleren,schnellerer,schnelleres,schnellerem,langsamere,langsameren,langsamerer,langsameres,langsamerem,leichtere,leichteren,leichterer,leichteres,leichterem,schwerere,schwereren,schwererer,schwereres,schwererem,einfachere,einfacheren,einfacherer,einfacheres,einfacherem,schwierigere,schwierigeren,schwierigerer,schwierigeres,schwierigerem,wichtigere,wichtigeren,wichtigerer,wichtigeres,wichtigerem,interessantere,interessanteren,interessanterer,interessanteres,interessanterem,ruhigere,ruhigeren,ruhigerer,ruhigeres,ruhigerem,leisere,leiseren,leiserer,leiseres,leiserem,hellere,helleren,hellerer,helleres,hellerem,sauberere,saubereren,saubererer,saubereres,saubererem,glücklichere,glücklicheren,glücklicherer,glücklicheres,glücklicherem,freundlichere,freundlicheren,freundlicherer,freundlicheres,freundlicherem,bequemere,bequemeren,bequemerer,bequemeres,bequemerem,neuere,neueren,neuerer,neueres,neuerem,frühere,früheren,früherer,früheres,früherem,vollere,volleren,vollerer,volleres,vollerem,leerere,leereren,leererer,leereres,leererem,breitere,breiteren,breiterer,breiteres,breiterem,schmalere,schmaleren,schmalerer,schmaleres,schmalerem,dickere,dickeren,dickerer,dickeres,dickerem,dünnere,dünneren,dünnerer,dünneres,dünnerem,weitere,weiteren,weiterer,weiteres,weiterem,tiefere,tieferen,tieferer,tieferes,tieferem,lautere,lauteren,lauterer,lauteres,lauterem,nettere,netteren,netterer,netteres,netterem,süßere,süßeren,süßerer,süßeres,süßerem,frischere,frischeren,frischerer,frischeres,frischerem,gesundere,gesunderen,gesunderer,gesunderes,gesunderem,sicherere,sichereren,sichererer,sichereres,sichererem,dunklere,dunkleren,dunklerer,dunkleres,dunklerem,teurere,teureren,teurerer,teureres,teurerem,größere,größeren,größerer,größeres,größerem,jüngere,jüngeren,jüngerer,jüngeres,jüngerem,kürzere,kürzeren,kürzerer,kürzeres,kürzerem,längere,längeren,längerer,längeres,längerem,wärmere,wärmeren,wärmerer,wärmeres,wärmerem,kältere,kälteren,kälterer,kälteres,kälterem,nähere,näheren,näherer,näheres,näherem,höhere,höheren,höherer,höheres,höherem,stärkere,stärkeren,stärkerer,stärkeres,stärkerem,schwächere,schwächeren,schwächerer,schwächeres,schwächerem,ärmere,ärmeren,ärmerer,ärmeres,ärmerem,klügere,klügeren,klügerer,klügeres,klügerem,ältere,älteren,älterer,älteres,älterem") {
  MATCH(WORD("viel") + KWRD("kleiner")) {
    ACTION { #1 { TRANSLATION = "molto" } #2 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("kleiner") | TYPE(DD)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
}
// "keiner", "einer" or "jeder" before a genitive plural names one of a
// group, which Italian says with "di" and the group's article: "Keines
// dieser Autos gehört mir" is "Nessuna di queste macchine mi appartiene",
// "einer meiner Freunde" "uno dei miei amici", "eine der besten
// Schülerinnen" "una delle migliori studentesse", "eine der schönsten
// Städte" "una delle città più belle". The pronoun takes the
// gender of the group's Italian noun, the phrase is singular.
KEYWORD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") {
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("keiner","keines","keine","Keiner","Keines","Keine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + WORD("besten") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 migliori $4" }
      #1 { GRAMTYPE = AI TRANSLATION = "nessuno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("keiner","keines","keine","Keiner","Keines","Keine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + WORD(DEGREES5,DEGREES6,DEGREES7) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $4 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "nessuno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = PLURAL GRADE = COMPARATIVE }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("einer","eines","eine","einen","einem","Einer","Eines","Eine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + WORD("besten") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 migliori $4" }
      #1 { GRAMTYPE = AI TRANSLATION = "uno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("einer","eines","eine","einen","einem","Einer","Eines","Eine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + WORD(DEGREES5,DEGREES6,DEGREES7) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $4 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "uno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = PLURAL GRADE = COMPARATIVE }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("jeder","jedes","jede","jeden","jedem","Jeder","Jedes","Jede") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + WORD("besten") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 migliori $4" }
      #1 { GRAMTYPE = AI TRANSLATION = "ognuno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("jeder","jedes","jede","jeden","jedem","Jeder","Jedes","Jede") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + WORD(DEGREES5,DEGREES6,DEGREES7) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $4 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "ognuno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = PLURAL GRADE = COMPARATIVE }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("keiner","keines","keine","Keiner","Keines","Keine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + TYPE(AA) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $4 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "nessuno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = PLURAL }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("keiner","keines","keine","Keiner","Keines","Keine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "nessuno" GENDER = 3 NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = PLURAL }
      #3 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("einer","eines","eine","einen","einem","Einer","Eines","Eine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + TYPE(AA) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $4 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "uno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = PLURAL }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("einer","eines","eine","einen","einem","Einer","Eines","Eine") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "uno" GENDER = 3 NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = PLURAL }
      #3 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("jeder","jedes","jede","jeden","jedem","Jeder","Jedes","Jede") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + TYPE(AA) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $4 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "ognuno" GENDER = 4 NUMBER = SINGULAR }
      #2 { GENDER = 4 NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = PLURAL }
      #4 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("keiner,keines,keine,einer,eines,eine,einen,einem,jeder,jedes,jede,jeden,jedem") | WORD("jeder","jedes","jede","jeden","jedem","Jeder","Jedes","Jede") + WORD("dieser","meiner","deiner","seiner","ihrer","unserer","eurer","Ihrer","der","jener") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = SINGULAR TRANSLATION = "$1 di $2 $3" }
      #1 { GRAMTYPE = AI TRANSLATION = "ognuno" GENDER = 3 NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = PLURAL }
      #3 { NUMBER = PLURAL }
    }
  }
}
// "ganz" after a possessive or a demonstrative is "tutto" before the
// article: "mein ganzes Leben" is "tutta la mia vita", "diesen ganzen
// Lärm" "tutto questo rumore"; after "ein" it is "intero" after the noun
// ("ein ganzes Jahr" is "un anno intero").
DEFINE(WHOLE, "ganze,ganzen,ganzer,ganzes,ganzem")
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + WORD(WHOLE) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 il* $1 $3" }
      #1 { GENDER = 3 NUMBER = 3 }
      #2 { TRANSLATION = "tutto" GENDER = 3 NUMBER = 3 }
    }
  }
}
KEYWORD("ganze,ganzen,ganzer,ganzes,ganzem") {
  MATCH(WORD("dieser","diese","dieses","diesen","diesem","jener","jene","jenes","jenen","jenem") + KWRD("ganze") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 $1 $3" }
      #1 { GENDER = 3 NUMBER = 3 }
      #2 { TRANSLATION = "tutto" GENDER = 3 NUMBER = 3 }
    }
  }
  // After a noun, "eines" and "einer" open its genitive ("das Schicksal
  // eines ganzen Landes" is "il destino di un paese intero").
  MATCH(TYPE(SS) + WORD("eines","einer") + KWRD("ganze") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 di $2 $4 $3" }
      #2 { GENDER = 4 NUMBER = 4 }
      #3 { GRAMTYPE = AA TRANSLATION = "intero" GENDER = 4 NUMBER = 4 }
    }
  }
  MATCH(WORD("ein","eine","einen","einem","einer","eines") + KWRD("ganze") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #1 { GENDER = 3 NUMBER = 3 }
      #2 { GRAMTYPE = AA TRANSLATION = "intero" GENDER = 3 NUMBER = 3 }
    }
  }
}
// A few everyday adjectives of judgement, size and age come before their
// noun in Italian after an article, a possessive or a demonstrative: "eine
// gute Idee" is "una buona idea", "unser neuer Nachbar" "il nostro nuovo
// vicino", "ein langer Schal" "una lunga sciarpa" (a bare "gewiss":
// translation-f.cmd); after an adverb ("ein sehr schönes Haus") or with no determiner
// they follow it. "eigen" after a possessive of the third person is "il
// proprio" alone ("sein eigenes Auto" is "la propria macchina"). "groß",
// "klein", "alt" and "jung" with a brother or a sister tell the elder and
// the younger, after the noun ("mein großer Bruder" is "mio fratello
// grande").
DEFINE(PRENOMINALS, "neue,neuen,neuer,neues,neuem,gute,guten,guter,gutes,gutem,schöne,schönen,schöner,schönes,schönem,große,großen,großer,großes,großem,kleine,kleinen,kleiner,kleines,kleinem,lange,langen,langer,langes,langem,alte,alten,alter,altes,altem,liebe,lieben,lieber,liebes,liebem,arme,armen,armer,armes,armem,echte,echten,echter,echtes,echtem,gewisse,gewissen,gewisser,gewisses,gewissem,eigene,eigenen,eigener,eigenes,eigenem")
// A noun whose plural spells its singular is plural after "sind", "waren"
// or "seid" and an adjective in -e with no determiner, the adjective after
// it unless Italian puts it first, agreeing with the noun: "Das sind gute
// Lehrer" is "Sono buoni professori", "Sie sind nette Mädchen" "Sono
// ragazze simpatiche".
KEYWORD("$AA$") {
  MATCH(WORD("sind","waren","seid") + KWRD("$AA$") | SUFFIX("e") | WORD(PRENOMINALS) + TYPE(SS) | SUFFIX("er","el","chen","lein")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3" } #2 { GENDER = 3 NUMBER = PLURAL } #3 { NUMBER = PLURAL } }
  }
  MATCH(WORD("sind","waren","seid") + KWRD("$AA$") | SUFFIX("e") + TYPE(SS) | SUFFIX("er","el","chen","lein")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } #2 { GENDER = 3 NUMBER = PLURAL } #3 { NUMBER = PLURAL } }
  }
}
DEFINE(SINGULARDETERMINERS, "dem,einem,einen,meinem,deinem,seinem,ihrem,unserem,eurem,Ihrem,diesem,jedem,keinem,des,eines,meines,deines,seines,ihres,unseres,eures,Ihres,dieses,jedes,keines")
KEYWORD("$AA$") {
  MATCH(TYPE(RD,RI,AP) + KWRD("$AA$") | WORD("große","großen","großer","kleine","kleinen","kleiner","alte","alten","alter","junge","jungen","junger") + WORD("Bruder","Schwester","Brüder","Schwestern","Brüdern")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = 3 }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 2 }
    }
  }
  MATCH(WORD("sein","seine","seinen","seiner","seinem","seines","ihr","ihre","ihren","ihrer","ihrem","ihres") + KWRD("$AA$") | WORD("eigene","eigenen","eigener","eigenes","eigenem") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 INSERT = "der" TRANSLATION = "$2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  // "voller" before a noun is "pieno di" ("Der Platz war voller Leute" is
  // "La piazza era piena di gente").
  MATCH(KWRD("$AA$") | WORD("voller") + TYPE(SS)) {
    ACTION { #1 { TRANSLATION = "pieno" GRADE = POSITIVE } #2 { INSERT = "von" } }
  }
  // An adjective in -en after "die", "diese" or a possessive in -e is
  // plural, and so is its noun ("die kleinen Mädchen" is "le piccole
  // ragazze").
  MATCH(WORD(PLURALDETERMINERS) + KWRD("$AA$") | WORD("neuen","guten","schönen","großen","kleinen","langen","alten","lieben","armen","echten","gewissen","eigenen") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = PLURAL }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = PLURAL }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = PLURAL }
      #3 { NEWPOS = 3 NUMBER = PLURAL }
    }
  }
  MATCH(WORD(SINGULARDETERMINERS) + KWRD("$AA$") | WORD(PRENOMINALS) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = SINGULAR }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = SINGULAR }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = SINGULAR }
      #3 { NEWPOS = 3 NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("was für ein","was für eine","was für einen","was für") + KWRD("$AA$") | WORD(PRENOMINALS) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = 3 }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 3 }
    }
  }
  MATCH(TYPE(RD,RI,AP) + KWRD("$AA$") | WORD(PRENOMINALS) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = 3 }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 3 }
    }
  }
}
// "einer" and "eines" between two nouns open the second one's genitive,
// joined by "di" as "der" and "des" are; the article and an adjective
// take the Italian noun's gender, the adjective after it unless Italian
// puts it first: "die Mutter einer Freundin" is "la madre di un'amica",
// "das Dach eines alten Hauses" "il tetto di una vecchia casa", "Anzeichen
// einer schweren Depression" "segni di una depressione grave".
KEYWORD("einer,eines") {
  MATCH(TYPE(SS) + KWRD("einer") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(SS) + KWRD("einer") + TYPE(AA,DD) | WORD(PRENOMINALS) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $3 $4" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + KWRD("einer") + TYPE(AA,DD) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + KWRD("eines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $3" } #2 { GENDER = 3 NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(TYPE(SS) + KWRD("eines") + TYPE(AA,DD) | WORD(PRENOMINALS) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $3 $4" } #2 { GENDER = 4 NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = SINGULAR } #4 { NUMBER = SINGULAR } }
  }
  MATCH(TYPE(SS) + KWRD("eines") + TYPE(AA,DD) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$1 di $2 $4 $3" } #2 { GENDER = 4 NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = SINGULAR } #4 { NUMBER = SINGULAR } }
  }
}
KEYWORD("$AA$") {
  MATCH(WORD("dem","einem","einen","meinem","deinem","seinem","ihrem","unserem","eurem","Ihrem","diesem","jedem","keinem") + KWRD("$AA$") | WORD("erste","ersten","erster","erstes","erstem","zweite","zweiten","zweiter","zweites","zweitem","dritte","dritten","dritter","drittes","drittem","vierte","vierten","vierter","viertes","fünfte","fünften","fünfter","fünftes","letzte","letzten","letzter","letztes","letztem","einzige","einzigen","einziger","einziges","nächsten","nächste","nächstem") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = SINGULAR }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = SINGULAR }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = SINGULAR }
      #3 { NEWPOS = 3 NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("dem","einem","einen","meinem","deinem","seinem","ihrem","unserem","eurem","Ihrem","diesem","jedem","keinem") + KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = SINGULAR }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = SINGULAR }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = SINGULAR }
      #3 { NEWPOS = 2 NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("$AA$") | WORD(COMPARATIVES) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES1) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES2) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES3) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES4) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES5) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES6) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES7) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD("beste","besten","bester","bestes","bestem") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 TRANSLATION = "migliore" NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(WORD(PLURALDETERMINERS) + KWRD("$AA$") | SUFFIX("en") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = PLURAL }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = PLURAL }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = PLURAL }
      #3 { NEWPOS = 2 NUMBER = PLURAL }
    }
  }
  // After "sein" an adjective takes no ending, so an "-er" there is the
  // comparative: "Sie ist hübscher" is "È più carina". Only endings that no
  // plain adjective has ("sicher", "teuer", "bitter" end in "-er" too).
  MATCH(TYPE(BE) + KWRD("$AA$") | SUFFIX("licher","iger","scher","samer","barer","ller","eicher")) {
    ACTION { #2 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(COMPARATIVES)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES1)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES2)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES3)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES4)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES5)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES6)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(DEGREES7)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
}
KEYWORD("$AP$") {
  MATCH(WORD("bei") + KWRD("$AP$") + WORD(PERSONS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 TRANSLATION = "da" }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 3 }
    }
  }
  MATCH(WORD("alle") + KWRD("$AP$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = PLURAL }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = 3 INSERT = "der" }
      #3 { NEWPOS = 3 }
    }
  }
  MATCH(KWRD("$AP$") + WORD("beste","besten","bester","bestes","bestem") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 INSERT = "der" }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = 3 }
      #2 { NEWPOS = 2 TRANSLATION = "migliore" NUMBER = 3 }
      #3 { NEWPOS = 3 }
    }
  }
}
KEYWORD("besser") {
  MATCH(KWRD("besser") + TYPE(SS)) {
    ACTION { #1 { TRANSLATION = "migliore" } }
  }
  MATCH(WORD("viel") + KWRD("besser")) {
    ACTION { #1 { TRANSLATION = "molto" } #2 { GRAMTYPE = DD TRANSLATION = "meglio" } }
  }
  MATCH(KWRD("besser")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "meglio" } }
  }
}
// "viel" and "zu viel" before a noun are its quantity and agree with it
// as "tanto", "troppo" do: "so viel Hunger" is "così tanta fame", "viel
// Geduld" "tanta pazienza", "zu viel Arbeit" "troppo lavoro".
KEYWORD("viel,zu viel") {
  MATCH(KWRD("viel,zu viel") + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = AI } }
  }
}
// A pronoun after "als" that compares is "me", "te": "größer als ich" is
// "più grande di me".
KEYWORD("als") {
  MATCH(TYPE(AA,DD,XM) + KWRD("als") + WORD("ich")) {
    ACTION { #2 { TRANSLATION = "di" } #3 { TRANSLATION = "me" } }
  }
  MATCH(TYPE(AA,DD,XM) + KWRD("als") + WORD("du")) {
    ACTION { #2 { TRANSLATION = "di" } #3 { TRANSLATION = "te" } }
  }
  MATCH(TYPE(AA,DD,XM) + KWRD("als") + WORD("wir")) {
    ACTION { #2 { TRANSLATION = "di" } #3 { TRANSLATION = "noi" } }
  }
  MATCH(TYPE(AA,DD,XM) + KWRD("als") + WORD("er")) {
    ACTION { #2 { TRANSLATION = "di" } #3 { TRANSLATION = "lui" } }
  }
  // After "mehr" or "weniger" and a noun "als" compares as well: "mehr
  // Geld als Tom" is "più denaro di Tom", "weniger Zeit als ich" "meno
  // tempo di me".
  MATCH(WORD("mehr","weniger") + TYPE(SS) + KWRD("als") + WORD("ich")) {
    ACTION { #3 { TRANSLATION = "di" } #4 { TRANSLATION = "me" } }
  }
  MATCH(WORD("mehr","weniger") + TYPE(SS) + KWRD("als") + WORD("du")) {
    ACTION { #3 { TRANSLATION = "di" } #4 { TRANSLATION = "te" } }
  }
  MATCH(WORD("mehr","weniger") + TYPE(SS) + KWRD("als") + WORD("wir")) {
    ACTION { #3 { TRANSLATION = "di" } #4 { TRANSLATION = "noi" } }
  }
  MATCH(WORD("mehr","weniger") + TYPE(SS) + KWRD("als") + WORD("er")) {
    ACTION { #3 { TRANSLATION = "di" } #4 { TRANSLATION = "lui" } }
  }
  MATCH(WORD("mehr","weniger") + TYPE(SS) + KWRD("als")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD("mehr","weniger") + TYPE(AA) + TYPE(SS) + KWRD("als")) {
    ACTION { #4 { TRANSLATION = "di" } }
  }
  // After a preference "als" is "che" ("lieber Tee als Kaffee" is
  // "piuttosto tè che caffè"); after "nichts" the Italian patterns
  // give "altro che".
  MATCH(WORD("anders","anderes","lieber","eher") + KWRD("als")) {
    ACTION { #2 { TRANSLATION = "che" } }
  }
  MATCH(WORD("anders","anderes","lieber","eher") + TYPE(SS,NP,RD,RI) + KWRD("als")) {
    ACTION { #3 { TRANSLATION = "che" } }
  }
}
// "genug" after an adjective or an adverb is "abbastanza" before it: "Tom
// war nicht stark genug" is "Tom non era abbastanza forte", "Die Suppe ist
// heiß genug" "La zuppa è abbastanza calda".
KEYWORD("genug") {
  MATCH(TYPE(AA) + KWRD("genug")) {
    PHRASE {
      #0 { GRAMTYPE = AA GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 GRAMTYPE = DD TRANSLATION = "abbastanza" }
    }
  }
  MATCH(TYPE(DD) + KWRD("genug")) {
    PHRASE {
      #0 { GRAMTYPE = DD }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 GRAMTYPE = DD TRANSLATION = "abbastanza" }
    }
  }
}
// "so ... wie" and a pronoun compares as "come" and the pronoun's object
// form: "so alt wie ich" is "così vecchio come me".
KEYWORD("wie") {
  MATCH(WORD("so","genauso","ebenso") + TYPE(AA,DD) + KWRD("wie") + WORD("ich")) {
    ACTION { #4 { TRANSLATION = "me" } }
  }
  MATCH(WORD("so","genauso","ebenso") + TYPE(AA,DD) + KWRD("wie") + WORD("du")) {
    ACTION { #4 { TRANSLATION = "te" } }
  }
}
// A child named with a possessive or as had is a son or a daughter:
// "meine Kinder" is "i miei figli", "Hast du Kinder?" "Hai figli?".
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + WORD("Kinder","Kindern")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 INSERT = "der" }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 TRANSLATION = "figlio" }
    }
  }
  MATCH(KWRD("$AP$") + WORD("Kind")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 TRANSLATION = "figlio" }
    }
  }
}
KEYWORD("Kind,Kinder") {
  MATCH(WORD("haben","hast","hat","habe","habt","hatte","hatten") + WORD("du","Sie","ihr","wir","sie","er") + KWRD("Kind")) {
    ACTION { #3 { TRANSLATION = "figlio" } }
  }
  MATCH(WORD("haben","hast","hat","habe","habt","hatte","hatten") + KWRD("Kind")) {
    ACTION { #2 { TRANSLATION = "figlio" } }
  }
}
// "sicher" is the adjective, also where the word reduction reads it as
// "sich" with an ending: "Ich bin nicht sicher" is "Non sono sicuro".
KEYWORD("sicher") {
  MATCH(KWRD("sicher")) {
    ACTION { #1 { GRAMTYPE = AA TRANSLATION = "sicuro" } }
  }
}
// "ein bisschen" and "etwas" before a noun are "un po' di": "ein bisschen
// Hilfe" is "un po' di aiuto", "etwas Wasser" "un po' d'acqua".
KEYWORD("ein bisschen,etwas") {
  MATCH(KWRD("etwas") + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "un po' di" } }
  }
}
// "jeder" standing alone before its verb is "ognuno": "Jeder braucht
// Hilfe" is "Ognuno ha bisogno di aiuto".
KEYWORD("jeder") {
  MATCH(KWRD("jeder") + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "ognuno" } }
  }
}
// A number after "es gibt" counts its noun in the plural as well: "Es gibt
// drei Schlafzimmer" is "Ci sono tre camere da letto".
KEYWORD("es gibt,gibt es") {
  MATCH(KWRD("es gibt") + TYPE(NN) | WORD("zwei","drei","vier","fünf","sechs","sieben","acht","neun","zehn","elf","zwölf","zwanzig","hundert") + TYPE(SS)) {
    ACTION { #1 { TRANSLATION = "ci sono" } #3 { NUMBER = PLURAL } }
  }
}
// "alle" before a noun is "tutti" with the article: "alle Schüler" is
// "tutti gli alunni", "alle Bücher" "tutti i libri". Before a number of
// minutes, hours or days it tells how often: "alle 15 Minuten" is "ogni 15
// minuti".
KEYWORD("alle") {
  MATCH(KWRD("alle") + TYPE(NN) + WORD("Minuten","Stunden","Tage","Wochen","Monate","Jahre")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "ogni" } }
  }
  MATCH(KWRD("alle") + SUFFIX("0","1","2","3","4","5","6","7","8","9") + WORD("Minuten","Stunden","Tage","Wochen","Monate","Jahre")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "ogni" } }
  }
}
// "an" before a school or a university is "in": "Lehrerin an einer
// Grundschule" is "maestra in una scuola elementare".
KEYWORD("an") {
  MATCH(KWRD("an") + TYPE(RD,RI,AP) + WORD("Schule","Grundschule","Universität","Uni","Hochschule","Gymnasium","Realschule","Akademie")) {
    ACTION { #1 { TRANSLATION = "in" } }
  }
}
KEYWORD("$SS$") {
  MATCH(WORD("alle") + KWRD("$SS$")) {
    ACTION { #1 { TRANSLATION = "tutto* il*" GENDER = 2 NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
}
// "mit" and a means of transport is "in" with no article: "mit der U-Bahn"
// is "in metropolitana", "mit dem Zug" "in treno".
KEYWORD("mit") {
  MATCH(KWRD("mit") + WORD("dem","der") + WORD("Auto","Wagen","Zug","Bus","Fahrrad","Rad","U-Bahn","S-Bahn","Straßenbahn","Flugzeug","Taxi","Schiff","Boot","Motorrad","Fähre")) {
    ACTION { #1 { TRANSLATION = "in" } #2 { DELETE = TRUE } }
  }
}
// "bei" a person is "da": "bei Freunden" is "da amici", "bei meiner Oma"
// "da mia nonna", "bei meinen Eltern" "dai miei genitori".
KEYWORD("bei") {
  MATCH(KWRD("bei") + WORD(PERSONS)) {
    ACTION { #1 { TRANSLATION = "da" } }
  }
  MATCH(KWRD("bei") + TYPE(RD) + WORD(PERSONS)) {
    ACTION { #1 { TRANSLATION = "da" } }
  }
}
// "in" before a number of minutes, hours, days or weeks tells when from
// now: "in zwei Wochen" is "fra due settimane", "in einer Stunde" "fra
// un'ora".
KEYWORD("in") {
  MATCH(KWRD("in") + TYPE(NN,RI) + WORD("Minute","Minuten","Stunde","Stunden","Tag","Tagen","Woche","Wochen","Monat","Monaten","Jahr","Jahren")) {
    ACTION { #1 { TRANSLATION = "fra" } }
  }
}
// A distance before "entfernt" tells how far: "zwanzig Kilometer
// entfernt" is "a venti chilometri".
KEYWORD("entfernt") {
  MATCH(TYPE(NN) + TYPE(SS) + KWRD("entfernt")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "a $1 $2" }
      #2 { NUMBER = PLURAL }
    }
  }
  MATCH(WORD("weit") + KWRD("entfernt")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "lontano" } }
  }
}
// "die anderen" with no noun after it are the others, plural ("Wo sind
// die anderen?" is "Dove sono gli altri?"); "andere" and "anderen" before
// a noun take its gender and number, and after "einen", "dem", "das" they
// are singular ("einen anderen Namen" is "un altro nome").
KEYWORD("anderen") {
  MATCH(WORD("die","den","Die","Den") + KWRD("anderen") | WORD("anderen") + WORD(".","!","?",",",";","und","sind","waren","haben","hatten","kommen","gehen","sagen","wissen","denken","müssen","können","wollen","sollen","werden")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
}
// "beste" standing for a person or thing after its article, with no noun
// after it, is "migliore" with the article's number: "Sie ist die Beste" is
// "Lei è la migliore", "Wir sind die Besten" "Siamo i migliori".
KEYWORD("Beste,Besten,beste,besten") {
  // A genitive after it names the group, "di" ("Er ist der Beste der
  // Klasse" is "Lui è il migliore della classe").
  MATCH(WORD("die","den") + KWRD("Beste") | WORD("Besten","besten") + WORD("der","des") + TYPE(SS)) {
    ACTION { #1 { NUMBER = PLURAL } #2 { TRANSLATION = "migliore" NUMBER = PLURAL } #3 { INSERT = "von" } }
  }
  MATCH(WORD("der","die","das","dem") + KWRD("Beste") | WORD("Beste","beste") + WORD("der","des") + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "migliore" } #3 { INSERT = "von" } }
  }
  MATCH(WORD("die","den") + KWRD("Beste") | WORD("Besten","besten") + WORD(".","!","?",",",";","von","in","im","aus","unter","und")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { TRANSLATION = "migliore" NUMBER = PLURAL } }
  }
  MATCH(WORD("der","die","das","dem") + KWRD("Beste") | WORD("Beste","beste") + WORD(".","!","?",",",";","von","in","im","aus","unter","und")) {
    ACTION { #2 { TRANSLATION = "migliore" } }
  }
}
// A verb of belief before a comma and a clause in the order of a statement
// joins it with "che" as Italian does: "Ich glaube, das Museum ist zu" is
// "Credo che il museo è chiuso".
KEYWORD("glauben,denken,finden,hoffen") {
  MATCH(WORD("ich","du","wir","ihr") + KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(RD,RI,AP,AI,NP,OO,SS)) {
    ACTION { #1 { DELETE = TRUE } #3 { TRANSLATION = " che" } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(RD,RI,AP,AI,NP,OO,SS)) {
    ACTION { #2 { TRANSLATION = " che" } }
  }
}
