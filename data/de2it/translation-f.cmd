// The fixed forms: rules run before the phrases of translation.cmd, in a
// pass of their own, so that what they match stays free for the clause
// rules (a rule there takes the words it matched past every later rule of
// its pass).
// A noun without a determiner that opens a statement before its verb is a
// generic subject, which Italian gives with the definite article
// ("Katzen sind schlau" is "I gatti sono furbi", "Wasser ist schwer"
// "L'acqua è pesante").
// The noun is one word: the ending test holds for a word and not for the
// phrase of a determiner and its noun, which has its article or none ("Mein
// Vater ist hier" is "Mio padre è qui", "Die ganze Familie" "Tutta la
// famiglia"). A verb form that is also the infinitive is the third person
// of the noun's number there ("Katzen haben Fisch gegessen" is "I gatti
// hanno mangiato pesce"). So are two such nouns joined by "und", the verb
// plural ("Hunde und Katzen schlafen viel" is "I cani e i gatti dormono
// tanto").
// A city (or an island or a country Italian names without an article)
// opening the sentence is a name, not a generic noun, and feminine as
// Italian takes a city: "Berlin ist groß" is "Berlino è grande", "Paris
// ist schön" "Parigi è bella" (agreement.cmd).
DEFINE(BARENAMES, "Rom,Wien,Neapel,Venedig,Florenz,Mailand,Turin,Genua,Lissabon,London,Paris,Lyon,Sevilla,München,Köln,Berlin,Madrid,Barcelona,Brüssel,Prag,Warschau,Moskau,Athen,Bologna,Verona,Palermo,Hamburg,Frankfurt,Stuttgart,Düsseldorf,Dresden,Leipzig,Nürnberg,Zürich,Genf,Bern,Salzburg,Innsbruck,Bozen,Trient,Triest,Padua,Mantua,Siena,Pisa,Bari,Catania,Jerusalem,Mekka,Kairo,Istanbul,Sankt Petersburg,Budapest,Bukarest,Belgrad,Kopenhagen,Stockholm,Basel,Peking,Tokio,Neu-Delhi,Malta,Zypern,Singapur,Israel,Kuba,Haiti,Monaco,Andorra,Taiwan")
// So is a woman's first name (the pair dictionary gives it its gender):
// "Maria ist müde" is "Maria è stanca".
DEFINE(WOMEN, "Adriana,Alessandra,Alice,Alicia,Amanda,Amy,Ana,Angela,Angelika,Anja,Ann,Anna,Anne,Antonia,Barbara,Beatrice,Betty,Birgit,Brenda,Carla,Carmen,Carol,Carolina,Caroline,Catalina,Caterina,Catherine,Chiara,Chloe,Chloé,Christina,Christine,Cindy,Claire,Clara,Claudia,Cristina,Céline,Daniela,Diana,Dorothy,Elena,Elisa,Elisabetta,Elizabeth,Ellen,Emily,Emma,Eva,Federica,Fernanda,Francesca,Françoise,Giorgia,Giovanna,Giulia,Gloria,Grace,Hannah,Heike,Helen,Helga,Hélène,Ilaria,Ingrid,Inès,Irene,Isabelle,Jana,Jane,Jennifer,Jenny,Jessica,Jill,Joan,Judy,Julia,Julie,Juliette,Karen,Karin,Kate,Katharina,Kathy,Katie,Kerstin,Laura,Lena,Leticia,Linda,Lisa,Lorena,Louise,Lucia,Lucie,Lucy,Luisa,Léa,Maggie,Manon,Marcela,Margaret,Margaux,Marguerite,Maria,Mariana,Marie,Marta,Martha,Martina,Martine,Mary,Mathilde,Megan,Melissa,Mia,Michelle,Monica,Monika,Monique,Mónica,Nadine,Nancy,Natalia,Nathalie,Nicole,Nora,Olivia,Paola,Pauline,Peggy,Petra,Rachel,Rebecca,Rita,Ruth,Sabine,Sally,Sandra,Sara,Sarah,Sharon,Silvia,Simona,Sofía,Sophie,Stella,Susan,Susana,Susanne,Sylvie,Teresa,Tina,Tracy,Ursula,Ute,Valentina,Valérie,Verónica,Virginie,Wendy,Zoe,Élise,Émilie")
KEYWORD("$XX$") {
  MATCH(KWRD("$XX$") + WORD(BARENAMES) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { GRAMTYPE = NP GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$XX$") + WORD(WOMEN) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { GRAMTYPE = NP GENDER = FEMALE NUMBER = SINGULAR } }
  }
  // "Gott" is a name as well, masculine ("Gott ist groß" is "Dio è
  // grande").
  MATCH(KWRD("$XX$") + WORD("Gott") + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { GRAMTYPE = NP GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$XX$") + TYPE(SS) | FUPR(S) | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","ä","ö","ü","ß") + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { INSERT = "der" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$XX$") + TYPE(SS) | FUPR(S) | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","ä","ö","ü","ß") + WORD("und") + TYPE(SS) | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","ä","ö","ü","ß") + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { INSERT = "der" } #4 { INSERT = "der" } #5 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = PLURAL } }
  }
}
// A person pronoun after a verb read with its preposition is the one the
// preposition governs, the stressed pronoun after it, not an object
// pronoun before the verb ("Ich glaube an dich" is "Credo in te", "Sie
// lacht über mich" "Lei ride di me"); after a noun the verb is the third
// person of the noun's number, as in the rules below ("Die Kinder lachen
// über uns" is "I bambini ridono di noi").
KEYWORD("$VI$,$VT$") {
  MATCH(TYPE(SS) + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("mich")) {
    ACTION { #2 { PERSON = THIRD NUMBER = 1 MODE = INFINITIVE ? INDICATIVE } #3 { GRAMTYPE = DD TRANSLATION = "me" } }
  }
  MATCH(TYPE(SS) + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("dich")) {
    ACTION { #2 { PERSON = THIRD NUMBER = 1 MODE = INFINITIVE ? INDICATIVE } #3 { GRAMTYPE = DD TRANSLATION = "te" } }
  }
  MATCH(TYPE(SS) + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("ihn")) {
    ACTION { #2 { PERSON = THIRD NUMBER = 1 MODE = INFINITIVE ? INDICATIVE } #3 { GRAMTYPE = DD TRANSLATION = "lui" } }
  }
  MATCH(TYPE(SS) + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("uns")) {
    ACTION { #2 { PERSON = THIRD NUMBER = 1 MODE = INFINITIVE ? INDICATIVE } #3 { GRAMTYPE = DD TRANSLATION = "noi" } }
  }
  MATCH(TYPE(SS) + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("euch")) {
    ACTION { #2 { PERSON = THIRD NUMBER = 1 MODE = INFINITIVE ? INDICATIVE } #3 { GRAMTYPE = DD TRANSLATION = "voi" } }
  }
  MATCH(KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 me" } }
  }
  MATCH(KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 te" } }
  }
  MATCH(KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("ihn")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 lui" } }
  }
  MATCH(KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 noi" } }
  }
  MATCH(KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für") + WORD("euch")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 voi" } }
  }
}
// A verb read with its preposition as one dictionary phrase ("glauben an",
// "leiden an", "klopfen an") keeps no person of its own: after "er", "es",
// "man" or a name it is the third person singular, after a noun the third
// person of the noun's number ("Er glaubt an Gott" is "Lui crede in Dio",
// "Mein Bruder lacht über den Witz" "Mio fratello ride della barzelletta").
KEYWORD("$VI$,$VT$") {
  MATCH(WORD("er","es","man","Er","Es","Man") + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für")) {
    ACTION { #2 { PERSON = THIRD NUMBER = SINGULAR MODE = INDICATIVE } }
  }
  MATCH(TYPE(NP) + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für")) {
    ACTION { #2 { PERSON = THIRD NUMBER = SINGULAR MODE = INDICATIVE } }
  }
  MATCH(TYPE(SS) + KWRD("$VI$,$VT$") | SUFFIX(" an"," auf"," aus"," zu"," von"," über"," um"," mit"," nach"," für")) {
    ACTION { #2 { PERSON = THIRD NUMBER = 1 MODE = INDICATIVE } }
  }
}
// "glauben an" is "credere in", also where the subject stands between
// ("Glaubst du an Gott?" is "Credi in Dio?").
KEYWORD("glauben") {
  MATCH(KWRD("glauben") + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + WORD("an")) {
    ACTION { #3 { TRANSLATION = "in" } }
  }
}
// "von" of a place, a start or a distance is "da": "Der Zug fährt von
// Gleis vier ab" is "Il treno parte dal binario quattro", "weit von hier"
// "lontano da qui", "von zu Hause" "da casa", "von Montag bis Freitag" "da
// lunedì a venerdì", between hours "dalle" and "alle" ("von 9 bis 18 Uhr"
// is "dalle 9 alle 18"); after a verb of coming, going or falling too ("Die
// Blätter fallen von den Bäumen" is "Le foglie cadono dagli alberi").
DEFINE(FROMVERBS, "kommen,fahren,abfahren,fliegen,abfliegen,gehen,laufen,fallen,abholen,holen,zurückkommen,ankommen,springen,nehmen,wegnehmen,kaufen,bekommen,erhalten,hören,lernen,weggehen,rufen,anrufen,schreiben,trennen,entfernen,wegfahren,herunterfallen,zurückfahren,heimkommen")
KEYWORD("von") {
  MATCH(KWRD("von") + WORD("Gleis","Bahnsteig")) {
    ACTION { #1 { TRANSLATION = "da il" } }
  }
  MATCH(WORD("weit","fern","entfernt","weg","unabhängig","müde","überrascht","begeistert","enttäuscht","beeindruckt") + KWRD("von")) {
    ACTION { #2 { TRANSLATION = "da" } }
  }
  MATCH(KWRD("von") + WORD("hier","dort","da","zu","oben","unten","draußen","drinnen","innen","außen","links","rechts","weitem","nun","jetzt","heute","morgen","Anfang")) {
    ACTION { #1 { TRANSLATION = "da" } }
  }
  MATCH(KWRD("von") + TYPE(NN,NU) + WORD("Uhr") + WORD("bis") + TYPE(NN,NU) + WORD("Uhr")) {
    ACTION { #1 { TRANSLATION = "dalle" } #3 { DELETE = TRUE TRANSLATION = "" } #4 { TRANSLATION = "alle" } #6 { DELETE = TRUE TRANSLATION = "" } }
  }
  MATCH(KWRD("von") + TYPE(NN,NU) + WORD("bis") + TYPE(NN,NU)) {
    ACTION { #1 { TRANSLATION = "dalle" } #3 { TRANSLATION = "alle" } }
  }
  MATCH(KWRD("von") + TYPE(SS,NP) + WORD("bis")) {
    ACTION { #1 { TRANSLATION = "da" } #3 { TRANSLATION = "a" } }
  }
  MATCH(KWRD("von") + TYPE(RD,AP) + TYPE(SS) + WORD("bis")) {
    ACTION { #1 { TRANSLATION = "da" } #4 { TRANSLATION = "a" } }
  }
  MATCH(WORD(FROMVERBS) + KWRD("von")) {
    ACTION { #2 { TRANSLATION = "da" } }
  }
  MATCH(WORD(FROMVERBS) + TYPE(DD) + KWRD("von")) {
    ACTION { #3 { TRANSLATION = "da" } }
  }
  MATCH(WORD(FROMVERBS) + TYPE(SS,NP,OO,OD) + KWRD("von")) {
    ACTION { #3 { TRANSLATION = "da" } }
  }
  MATCH(WORD(FROMVERBS) + TYPE(RD,AP,RI) + TYPE(SS) + KWRD("von")) {
    ACTION { #4 { TRANSLATION = "da" } }
  }
}
// The preposition an adjective or a verb governs is the one its Italian
// word takes: "stolz auf" is "orgoglioso di", "zufrieden mit" "contento
// di", "verliebt in" "innamorato di", "wütend auf" "arrabbiato con", and
// "sich erinnern an" "ricordarsi di" ("Ich erinnere mich an ihn" is "Mi
// ricordo di lui"), also with the object and the participle or
// infinitive closing the clause ("Ich habe mich an den Tag erinnert"),
// "sich interessieren für" "interessarsi di" ("Ich interessiere mich
// für Musik" is "Mi interesso di musica"). They stand in this pass so
// that the preposition takes its word before a pronoun after it joins it.
KEYWORD("auf") {
  MATCH(WORD("gespannt") + KWRD("auf")) {
    ACTION { #1 { TRANSLATION = "curioso" } #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("stolz","neugierig","eifersüchtig","neidisch") + KWRD("auf")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("sauer","böse") + KWRD("auf")) {
    ACTION { #1 { TRANSLATION = "arrabbiato" } #2 { TRANSLATION = "con" } }
  }
  MATCH(WORD("wütend") + KWRD("auf")) {
    ACTION { #2 { TRANSLATION = "con" } }
  }
  // What one feels like is "voglia di": "Ich habe Lust auf Pizza" is "Ho
  // voglia di pizza", "Hunger auf" something "voglia di" it as well.
  MATCH(WORD("Lust") + KWRD("auf")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("Hunger","Appetit") + KWRD("auf")) {
    ACTION { #1 { TRANSLATION = "voglia" } #2 { TRANSLATION = "di" } }
  }
}
KEYWORD("mit") {
  MATCH(WORD("zufrieden","unzufrieden") + KWRD("mit")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
}
KEYWORD("in") {
  MATCH(WORD("verliebt") + KWRD("in")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
}
// "froh", "glücklich", "überrascht" über something are "contento di",
// "felice di", "sorpreso di" ("Ich bin froh über die Nachricht" is "Sono
// contento della notizia").
KEYWORD("über") {
  MATCH(WORD("froh","glücklich","überrascht","erstaunt","stolz") + KWRD("über")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
}
KEYWORD("für") {
  MATCH(WORD("interessiere","interessierst","interessiert","interessieren","interessierte","interessierten") + WORD("mich","dich","sich","uns","euch") + KWRD("für")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD("interessiert") + KWRD("für")) {
    ACTION { #2 { TRANSLATION = "a" } }
  }
}
DEFINE(ERINNERN, "erinnere,erinnerst,erinnert,erinnern,erinnerte,erinnertest,erinnerten,erinnertet")
// A container or a measure before a bare noun is joined to it by "di":
// "eine Flasche Wein" is "una bottiglia di vino", "ein Glas Milch" "un
// bicchiere di latte", "zwei Kilo Äpfel" "due chili di mele"; a sheet of
// paper is "un foglio di carta".
KEYWORD("Flasche,Flaschen,Glas,Gläser,Tasse,Tassen,Becher,Kilo,Gramm,Liter,Pfund,Stück,Scheibe,Scheiben,Packung,Packungen,Dose,Dosen,Schüssel,Löffel,Teelöffel,Esslöffel,Kiste,Kisten,Korb,Sack,Tüte,Tüten,Kanne,Krug,Portion,Portionen,Schachtel,Schachteln,Eimer,Blatt,Stapel,Haufen,Prise,Tafel,Topf,Teller") {
  MATCH(KWRD("Blatt") + WORD("Papier")) {
    ACTION { #1 { TRANSLATION = "foglio" } #2 { INSERT = "von" } }
  }
  MATCH(KWRD("Flasche") + TYPE(SS)) {
    ACTION { #2 { INSERT = "von" } }
  }
}
// "das" right before "meins", "deins" ... asks what it points at, which
// the Italian verb alone says: "Ist das deins?" is "È il tuo?".
KEYWORD("meins,deins,seins,unseres,unsers,eures") {
  MATCH(WORD("das") + KWRD("meins")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// "gewiss" before a noun is "certo" before it, in Italian its only place
// for that sense ("gewisse Dinge" is "certe cose", "mit gewissen Leuten"
// "con certe persone"); here, before the rules of prepositions and
// clauses take the noun.
KEYWORD("gewisse,gewissen,gewisser,gewisses,gewissem") {
  MATCH(KWRD("gewisse") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// "an" after a question or a request names whom they are for, "per":
// "eine Frage an dich" is "una domanda per te".
// "Glaube an" is "fede in", "Interesse an" "interesse per" ("Ich habe kein
// Interesse an Politik" is "Non ho interesse per la politica").
KEYWORD("an") {
  MATCH(WORD("Glaube","Glauben") + KWRD("an")) {
    ACTION { #2 { TRANSLATION = "in" } }
  }
  MATCH(WORD("Interesse") + KWRD("an")) {
    ACTION { #2 { TRANSLATION = "per" } }
  }
}
KEYWORD("an") {
  MATCH(WORD("Frage","Fragen","Bitte","Bitten","Nachricht") + KWRD("an")) {
    ACTION { #2 { TRANSLATION = "per" } }
  }
  MATCH(WORD(ERINNERN) + WORD("mich","dich","sich","uns","euch") + KWRD("an")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD(ERINNERN) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + WORD("mich","dich","sich","uns","euch") + KWRD("an")) {
    ACTION { #4 { TRANSLATION = "di" } }
  }
  MATCH(WORD(ERINNERN) + WORD("mich","dich","sich","uns","euch") + TYPE(DD,XM) + KWRD("an")) {
    ACTION { #4 { TRANSLATION = "di" } }
  }
  MATCH(WORD("mich","dich","sich","uns","euch") + KWRD("an") + TYPE(NP,SS) + WORD("erinnert","erinnern")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("mich","dich","sich","uns","euch") + KWRD("an") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("erinnert","erinnern")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("mich","dich","sich","uns","euch") + WORD("nicht") + KWRD("an") + TYPE(NP,SS) + WORD("erinnert","erinnern")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD("mich","dich","sich","uns","euch") + WORD("nicht") + KWRD("an") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("erinnert","erinnern")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
}
// "mich", "dich", "uns" and "euch" right after "ich möchte" are the object
// of the infinitive that closes the clause, the unstressed pronoun that
// the clause rules put before "vorrei" ("Ich möchte dich wiedersehen" is
// "Ti vorrei rivedere"); the phrase "ich möchte" is no verb, which the
// rules of those pronouns after a verb would need. A word follows: "Ich
// möchte dich" alone keeps the stressed pronoun.
KEYWORD("ich möchte") {
  MATCH(KWRD("ich möchte") + WORD("mich") + TYPE(VT,VI,VR,BE,HA,HT,HI,DD,XM,SS,NP,NN,NU,PP,AA,RD,RI,AP,AI)) {
    ACTION { #2 { GRAMTYPE = OD TRANSLATION = "mi" } }
  }
  MATCH(KWRD("ich möchte") + WORD("dich") + TYPE(VT,VI,VR,BE,HA,HT,HI,DD,XM,SS,NP,NN,NU,PP,AA,RD,RI,AP,AI)) {
    ACTION { #2 { GRAMTYPE = OD TRANSLATION = "ti" } }
  }
  MATCH(KWRD("ich möchte") + WORD("uns") + TYPE(VT,VI,VR,BE,HA,HT,HI,DD,XM,SS,NP,NN,NU,PP,AA,RD,RI,AP,AI)) {
    ACTION { #2 { GRAMTYPE = OD TRANSLATION = "ci" } }
  }
  MATCH(KWRD("ich möchte") + WORD("euch") + TYPE(VT,VI,VR,BE,HA,HT,HI,DD,XM,SS,NP,NN,NU,PP,AA,RD,RI,AP,AI)) {
    ACTION { #2 { GRAMTYPE = OD TRANSLATION = "vi" } }
  }
}
// "vertrauen" and "trauen" are "fidarsi di": the one trusted, in the
// German dative, is a stressed pronoun or a noun after "di" ("Ich vertraue
// ihm nicht" is "Non mi fido di lui", "Ich vertraue meinem Arzt" "Mi fido
// del mio medico").
DEFINE(TRUSTING, "vertraue,vertraust,vertraut,vertrauen,vertraute,vertrautest,vertrauten,vertrautet,Vertrau,Vertraue,Vertrauen,traue,traust,traut,trauen,traute,trautest,trauten,trautet,Trau,Traue")
KEYWORD("mir") {
  MATCH(WORD(TRUSTING) + KWRD("mir")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di me" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("mir")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di me" } }
  }
  MATCH(KWRD("mir") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di me" } }
  }
  MATCH(KWRD("mir") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di me" } }
  }
}
KEYWORD("dir") {
  MATCH(WORD(TRUSTING) + KWRD("dir")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di te" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("dir")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di te" } }
  }
  MATCH(KWRD("dir") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di te" } }
  }
  MATCH(KWRD("dir") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di te" } }
  }
}
KEYWORD("ihm") {
  MATCH(WORD(TRUSTING) + KWRD("ihm")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di lui" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("ihm")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di lui" } }
  }
  MATCH(KWRD("ihm") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di lui" } }
  }
  MATCH(KWRD("ihm") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di lui" } }
  }
}
KEYWORD("ihr") {
  MATCH(WORD(TRUSTING) + KWRD("ihr")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di lei" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("ihr")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di lei" } }
  }
  MATCH(KWRD("ihr") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di lei" } }
  }
  MATCH(KWRD("ihr") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di lei" } }
  }
}
KEYWORD("uns") {
  MATCH(WORD(TRUSTING) + KWRD("uns")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di noi" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("uns")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di noi" } }
  }
  MATCH(KWRD("uns") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di noi" } }
  }
  MATCH(KWRD("uns") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di noi" } }
  }
}
KEYWORD("euch") {
  MATCH(WORD(TRUSTING) + KWRD("euch")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di voi" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("euch")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di voi" } }
  }
  MATCH(KWRD("euch") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di voi" } }
  }
  MATCH(KWRD("euch") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di voi" } }
  }
}
KEYWORD("ihnen") {
  MATCH(WORD(TRUSTING) + KWRD("ihnen")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di loro" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("ihnen")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di loro" } }
  }
  MATCH(KWRD("ihnen") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di loro" } }
  }
  MATCH(KWRD("ihnen") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di loro" } }
  }
}
KEYWORD("Ihnen") {
  MATCH(WORD(TRUSTING) + KWRD("Ihnen")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "di Lei" } }
  }
  MATCH(WORD(TRUSTING) + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + KWRD("Ihnen")) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "di Lei" } }
  }
  MATCH(KWRD("Ihnen") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di Lei" } }
  }
  MATCH(KWRD("Ihnen") + WORD("nicht") + WORD("vertrauen","trauen")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "di Lei" } }
  }
}
// "liebe" and "lieben" after their subject pronoun are the verb "lieben",
// whose forms are also those of the adjective "lieb": the verb takes the
// pronoun's person, which the ending then names alone, and a bare noun
// after it takes the article, as after "lieben" ("Ich liebe Kaffee" is
// "Amo il caffè", "Wir lieben unsere Kinder" "Amiamo i nostri figli").
KEYWORD("liebe,lieben") {
  MATCH(WORD("ich") + KWRD("liebe") + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } #3 { INSERT = "der" } }
  }
  MATCH(WORD("ich") + KWRD("liebe")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("lieben")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
}
// A bare noun after "mögen" or "vermissen" is the thing in general, which
// Italian says with the definite article ("Ich mag Hunde" is "Mi piacciono
// i cani", "Er vermisst Schnee" "Gli manca la neve"); the turned-verb
// phrases then make it the subject of "piacere" or "mancare".
// A bare noun liked or missed is the thing in general, which Italian says
// with the definite article, the noun being the subject of "piacere" or
// "mancare" and the subject "er" its dative clitic ("Er mag Hunde" is "Gli
// piacciono i cani", "Er vermisst Schnee" "Gli manca la neve"). The
// turned-verb phrases leave this shape to these rules; so for "du" and
// "ihr", in a statement and in a question, whose dative clitic goes in
// before the verb ("Magst du Kaffee?" is "Ti piace il caffè?"). ("ich" and
// "wir" are not here: the verb would keep their person.)
KEYWORD("mögen,vermissen") {
  MATCH(WORD("du") + KWRD("mögen") | WORD("magst") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE } #2 { INSERT = "dir" GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("mögen") | WORD("magst") + WORD("du") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "dir" GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #2 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(WORD("du") + KWRD("vermissen") | WORD("vermisst") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE } #2 { INSERT = "dir" GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("vermissen") | WORD("vermisst") + WORD("du") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "dir" GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #2 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(WORD("ihr") + KWRD("mögen") | WORD("mögt") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE } #2 { INSERT = "euch" GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("mögen") | WORD("mögt") + WORD("ihr") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "euch" GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #2 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(WORD("ihr") + KWRD("vermissen") | WORD("vermisst") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE } #2 { INSERT = "euch" GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("vermissen") | WORD("vermisst") + WORD("ihr") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "euch" GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #2 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(WORD("er") + KWRD("mögen") | WORD("mag") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "gli" } #2 { GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(WORD("er") + KWRD("vermissen") | WORD("vermisse","vermisst") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "gli" } #2 { GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  // So a noun subject, which takes "a" ("Tom mag Kaffee" is "A Tom piace
  // il caffè", "Meine Mutter vermisst Italien" "A mia madre manca
  // l'Italia").
  MATCH(TYPE(NP) + KWRD("mögen") | WORD("mag","mögen") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "an" } #2 { GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(TYPE(RD,AP) + TYPE(SS) + KWRD("mögen") | WORD("mag","mögen") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "an" } #3 { GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 4 } #4 { INSERT = "der" } }
  }
  MATCH(TYPE(SS) + KWRD("mögen") | WORD("mag","mögen") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "an" } #2 { GRAMTYPE = VT TRANSLATION = "piacere" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(TYPE(NP) + KWRD("vermissen") | WORD("vermisst","vermissen") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "an" } #2 { GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
  MATCH(TYPE(RD,AP) + TYPE(SS) + KWRD("vermissen") | WORD("vermisst","vermissen") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "an" } #3 { GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 4 } #4 { INSERT = "der" } }
  }
  MATCH(TYPE(SS) + KWRD("vermissen") | WORD("vermisst","vermissen") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { INSERT = "an" } #2 { GRAMTYPE = VT TRANSLATION = "mancare" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 } #3 { INSERT = "der" } }
  }
}
// A language or a school subject learnt, taught or understood is named
// with the article in Italian ("Meine Schwester lernt Deutsch" is "Mia
// sorella impara il tedesco", "Ich will Japanisch lernen" "Voglio imparare
// il giapponese" wants it too, which the clause rules do not give yet).
DEFINE(LANGUAGES, "Deutsch,Englisch,Italienisch,Französisch,Spanisch,Portugiesisch,Russisch,Chinesisch,Japanisch,Koreanisch,Arabisch,Türkisch,Griechisch,Latein,Polnisch,Niederländisch,Holländisch,Schwedisch,Norwegisch,Dänisch,Finnisch,Ungarisch,Tschechisch,Rumänisch,Kroatisch,Hebräisch,Esperanto,Mathematik,Mathe,Physik,Chemie,Biologie,Geschichte,Geografie,Erdkunde,Philosophie,Medizin,Jura,Musik")
// "auf" before a language is "in" ("Wie sagt man das auf Deutsch?" is
// "Come si dice in tedesco?").
KEYWORD("auf") {
  MATCH(KWRD("auf") + WORD(LANGUAGES)) {
    ACTION { #1 { TRANSLATION = "in" } }
  }
}
KEYWORD("lernen,unterrichten,verstehen,lehren") {
  MATCH(WORD("ich","du","wir","ihr") + KWRD("lernen") + WORD(LANGUAGES)) {
    ACTION { #1 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("lernen") + WORD("ich","du","wir","ihr") + WORD(LANGUAGES)) {
    ACTION { #2 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("lernen") + WORD(LANGUAGES)) {
    ACTION { #2 { INSERT = "der" } }
  }
  // A language understood too ("Verstehst du Italienisch?" is "Capisci
  // l'italiano?"); a subject taught keeps none ("insegna matematica").
  MATCH(KWRD("verstehen") + WORD(LANGUAGES)) {
    ACTION { #2 { INSERT = "der" } }
  }
}
// The weather's "es ist kalt", "warm", "heiß" is "fa freddo", "fa caldo"
// in Italian, "es" the subject of nothing ("Heute ist es kalt" is "Oggi fa
// freddo", "Es war sehr heiß" "Faceva molto caldo"); "es" goes and the
// verb keeps its person and tense.
KEYWORD("sein") {
  MATCH(WORD("es") + KWRD("sein") + WORD("kalt","eiskalt")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #3 { GRAMTYPE = DD TRANSLATION = "freddo" } }
  }
  MATCH(WORD("es") + KWRD("sein") + TYPE(DD) + WORD("kalt","eiskalt")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #4 { GRAMTYPE = DD TRANSLATION = "freddo" } }
  }
  MATCH(WORD("es") + KWRD("sein") + TYPE(DD) + TYPE(DD) + WORD("kalt","eiskalt")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #5 { GRAMTYPE = DD TRANSLATION = "freddo" } }
  }
  MATCH(KWRD("sein") + WORD("es") + WORD("kalt","eiskalt")) {
    ACTION { #1 { TRANSLATION = "fare" } #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "freddo" } }
  }
  MATCH(KWRD("sein") + WORD("es") + TYPE(DD) + WORD("kalt","eiskalt")) {
    ACTION { #1 { TRANSLATION = "fare" } #2 { DELETE = TRUE } #4 { GRAMTYPE = DD TRANSLATION = "freddo" } }
  }
  MATCH(WORD("es") + KWRD("sein") + WORD("warm","heiß")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #3 { GRAMTYPE = DD TRANSLATION = "caldo" } }
  }
  MATCH(WORD("es") + KWRD("sein") + TYPE(DD) + WORD("warm","heiß")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #4 { GRAMTYPE = DD TRANSLATION = "caldo" } }
  }
  MATCH(WORD("es") + KWRD("sein") + TYPE(DD) + TYPE(DD) + WORD("warm","heiß")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #5 { GRAMTYPE = DD TRANSLATION = "caldo" } }
  }
  MATCH(KWRD("sein") + WORD("es") + WORD("warm","heiß")) {
    ACTION { #1 { TRANSLATION = "fare" } #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "caldo" } }
  }
  MATCH(KWRD("sein") + WORD("es") + TYPE(DD) + WORD("warm","heiß")) {
    ACTION { #1 { TRANSLATION = "fare" } #2 { DELETE = TRUE } #4 { GRAMTYPE = DD TRANSLATION = "caldo" } }
  }
  MATCH(WORD("es") + KWRD("sein") + WORD("kühl")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #3 { GRAMTYPE = DD TRANSLATION = "fresco" } }
  }
  MATCH(WORD("es") + KWRD("sein") + TYPE(DD) + WORD("kühl")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #4 { GRAMTYPE = DD TRANSLATION = "fresco" } }
  }
  MATCH(WORD("es") + KWRD("sein") + TYPE(DD) + TYPE(DD) + WORD("kühl")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "fare" } #5 { GRAMTYPE = DD TRANSLATION = "fresco" } }
  }
  MATCH(KWRD("sein") + WORD("es") + WORD("kühl")) {
    ACTION { #1 { TRANSLATION = "fare" } #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "fresco" } }
  }
  MATCH(KWRD("sein") + WORD("es") + TYPE(DD) + WORD("kühl")) {
    ACTION { #1 { TRANSLATION = "fare" } #2 { DELETE = TRUE } #4 { GRAMTYPE = DD TRANSLATION = "fresco" } }
  }
}
// "nach unten" and "nach oben" after a verb of looking are where one looks,
// "in basso", "in alto", and "sehen" there is "guardare" ("Die Katze
// schaut nach unten" is "Il gatto guarda in basso", "Ich sah nach oben"
// "Ho guardato in alto"); after a verb of going they stay "giù", "su".
KEYWORD("nach unten") {
  MATCH(WORD("sehen") + KWRD("nach unten")) {
    ACTION { #1 { TRANSLATION = "guardare" } #2 { TRANSLATION = "in basso" } }
  }
  MATCH(WORD("schauen","blicken","gucken") + KWRD("nach unten")) {
    ACTION { #2 { TRANSLATION = "in basso" } }
  }
  MATCH(KWRD("nach unten") + WORD("geschaut","geblickt","geguckt")) {
    ACTION { #1 { TRANSLATION = "in basso" } }
  }
  MATCH(KWRD("nach unten") + WORD("gesehen")) {
    ACTION { #1 { TRANSLATION = "in basso" } #2 { TRANSLATION = "guardare" } }
  }
}
KEYWORD("nach oben") {
  MATCH(WORD("sehen") + KWRD("nach oben")) {
    ACTION { #1 { TRANSLATION = "guardare" } #2 { TRANSLATION = "in alto" } }
  }
  MATCH(WORD("schauen","blicken","gucken") + KWRD("nach oben")) {
    ACTION { #2 { TRANSLATION = "in alto" } }
  }
  MATCH(KWRD("nach oben") + WORD("geschaut","geblickt","geguckt")) {
    ACTION { #1 { TRANSLATION = "in alto" } }
  }
  MATCH(KWRD("nach oben") + WORD("gesehen")) {
    ACTION { #1 { TRANSLATION = "in alto" } #2 { TRANSLATION = "guardare" } }
  }
}
// "keine von uns" counts women or girls, "nessuna di"
// ("Keine von uns hat Hunger" is "Nessuna di noi ha fame"); "keiner von"
// is "nessuno di".
KEYWORD("keine") {
  MATCH(KWRD("keine") + WORD("von") + WORD("uns")) {
    ACTION { #1 { GRAMTYPE = AI TRANSLATION = "nessuna" GENDER = FEMALE NUMBER = SINGULAR } }
  }
}
// "Das ist egal" is "Fa lo stesso", "egal" alone saying it; "Es ist mir
// egal" is "Non me ne importa", the pronoun the clitic of "importare".
KEYWORD("egal") {
  MATCH(WORD("das","es") + WORD("ist") + WORD("dir") + KWRD("egal")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "non te ne importa" } }
  }
  MATCH(WORD("das","es") + WORD("ist") + WORD("uns") + KWRD("egal")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "non ce ne importa" } }
  }
  MATCH(WORD("das","es") + WORD("ist") + WORD("euch") + KWRD("egal")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "non ve ne importa" } }
  }
  MATCH(WORD("das","es") + WORD("ist") + WORD("ihm") + KWRD("egal")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "non gliene importa" } }
  }
  MATCH(WORD("das","es") + WORD("ist") + KWRD("egal")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } }
  }
}
KEYWORD("mir egal") {
  MATCH(WORD("es") + WORD("ist") + KWRD("mir egal")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } #3 { TRANSLATION = "non me ne importa" } }
  }
}
// "das" closing "Wer ist das?" goes ("Chi è?"); after "Was ist" it is
// "questo" ("Was ist das?" is "Cos'è questo?").
KEYWORD("was") {
  MATCH(KWRD("was") + WORD("ist","war") + WORD("das") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #3 { GRAMTYPE = DD TRANSLATION = "questo" } }
  }
}
KEYWORD("wer") {
  MATCH(KWRD("wer") + WORD("ist","war") + WORD("das") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #3 { DELETE = TRUE TRANSLATION = "" } }
  }
}
// "da" closing a question of "sein" about someone is being there, which
// Italian says with "esserci": "Ist jemand da?" is "C'è qualcuno?", "Wer
// ist da?" "Chi c'è?".
KEYWORD("da") {
  MATCH(WORD("ist") + WORD("jemand","niemand") + KWRD("da") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "c'è" } #3 { DELETE = TRUE TRANSLATION = "" } }
  }
  MATCH(WORD("war") + WORD("jemand","niemand") + KWRD("da") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "c'era" } #3 { DELETE = TRUE TRANSLATION = "" } }
  }
  MATCH(WORD("ist") + KWRD("da") + WORD("jemand","niemand") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "c'è" } #2 { DELETE = TRUE TRANSLATION = "" } }
  }
  MATCH(WORD("wer") + WORD("ist") + KWRD("da") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "c'è" } #3 { DELETE = TRUE TRANSLATION = "" } }
  }
}
// "Auto fahren", "Rad fahren" and "Ski fahren" name the activity, which
// Italian says with a verb of its own: "Tom fährt Auto" is "Tom guida",
// "Kannst du Auto fahren?" "Sai guidare?" is near "Puoi guidare?", "Ich
// fahre Rad" "Vado in bicicletta", "Wir fahren Ski" "Sciamo". The noun goes
// and the verb keeps its person and place; the perfect with "sein" is
// left to "andare" but for the bicycle, as "guidare" and "sciare" take
// "avere".
KEYWORD("fahren") {
  MATCH(KWRD("fahren") + WORD("Auto","Motorrad")) {
    ACTION { #1 { TRANSLATION = "guidare" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("fahren") + WORD("ich","du","er","sie","es","wir","ihr","Sie","man") + WORD("Auto","Motorrad")) {
    ACTION { #1 { TRANSLATION = "guidare" } #3 { DELETE = TRUE } }
  }
  MATCH(WORD("Auto","Motorrad","Ski") + KWRD("fahren") | WORD("gefahren")) {
    ACTION { #1 { GRAMTYPE = SS } }
  }
  MATCH(WORD("Auto","Motorrad") + KWRD("fahren")) {
    ACTION { #1 { DELETE = TRUE TRANSLATION = "" } #2 { TRANSLATION = "guidare" } }
  }
  MATCH(WORD("Rad","Fahrrad") + KWRD("fahren")) {
    ACTION { #1 { DELETE = TRUE TRANSLATION = "" } #2 { TRANSLATION = "<andare> in bicicletta" } }
  }
  MATCH(WORD("Ski") + KWRD("fahren")) {
    ACTION { #1 { DELETE = TRUE TRANSLATION = "" } #2 { TRANSLATION = "sciare" } }
  }
  MATCH(KWRD("fahren") + WORD("Rad","Fahrrad")) {
    ACTION { #1 { TRANSLATION = "<andare> in bicicletta" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("fahren") + WORD("gern","gerne","oft","viel","immer","nie","heute","morgen","jeden","selten","täglich") + WORD("Rad","Fahrrad")) {
    ACTION { #1 { TRANSLATION = "<andare> in bicicletta" } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("fahren") + WORD("Ski")) {
    ACTION { #1 { TRANSLATION = "sciare" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("fahren") + WORD("gern","gerne","oft","viel","immer","nie","heute","morgen","selten","täglich") + WORD("Ski")) {
    ACTION { #1 { TRANSLATION = "sciare" } #3 { DELETE = TRUE } }
  }
}
// A pronoun after a preposition is the stressed one ("mit dir" is "con
// te", "an euch" "a voi", "für sie" "per lei"); the two become one word,
// so that a clause rule takes them as one place between the verbs ("Ich
// habe mit dir gesprochen" is "Ho parlato con te"). They stand in this
// pass so that the phrase is made before a clause rule that starts further
// left takes the preposition and the pronoun one by one.
KEYWORD("mir") {
  MATCH(TYPE(PP) + KWRD("mir")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 me" } }
  }
}
KEYWORD("dir") {
  MATCH(TYPE(PP) + KWRD("dir")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 te" } }
  }
}
KEYWORD("ihm") {
  MATCH(TYPE(PP) + KWRD("ihm")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 lui" } }
  }
}
KEYWORD("uns") {
  MATCH(TYPE(PP) + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 noi" } }
  }
}
KEYWORD("euch") {
  MATCH(TYPE(PP) + KWRD("euch")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 voi" } }
  }
}
KEYWORD("ihnen") {
  MATCH(TYPE(PP) + KWRD("ihnen")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 loro" } }
  }
}
KEYWORD("mich") {
  MATCH(TYPE(PP) + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 me" } }
  }
}
KEYWORD("dich") {
  MATCH(TYPE(PP) + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 te" } }
  }
}
KEYWORD("ihn") {
  MATCH(TYPE(PP) + KWRD("ihn")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 lui" } }
  }
}
KEYWORD("ihr") {
  MATCH(TYPE(PP) + KWRD("ihr")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 lei" } }
  }
}
KEYWORD("sie") {
  MATCH(TYPE(PP) + KWRD("sie")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 lei" } }
  }
}
// "als" after a comparative and a comma opens a clause of comparison,
// "di quanto" with no comma ("Es ist besser, als ich dachte" is "E' meglio
// di quanto pensavo"); here, so that the clause rules still put the verb
// after the subject.
KEYWORD("als") {
  MATCH(TYPE(AA,DD) | SUFFIX("er") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("als")) {
    ACTION { #2 { TRANSLATION = " " } #3 { TRANSLATION = "di quanto" } }
  }
  MATCH(WORD("mehr","weniger") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("als")) {
    ACTION { #2 { TRANSLATION = " " } #3 { TRANSLATION = "di quanto" } }
  }
  // After a verb of working or being known and before a bare noun it names
  // the role, "come" ("Sie arbeitet als Lehrerin" is "Lavora come
  // insegnante").
  MATCH(WORD("arbeite","arbeitest","arbeitet","arbeiten","arbeitete","arbeiteten","gearbeitet","bekannt","gilt","galt") + KWRD("als") + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "come" } }
  }
  // So after an object pronoun or a name, where it says what one takes it
  // for ("Tom betrachtet ihn als Freund" is "Tom lo considera come
  // amico", "Sie nutzt es als Tasche" "Lo usa come borsa"), and after
  // "gilt" before any noun phrase; opening the sentence before a bare noun
  // it is the time of life, "da" ("Als Kind spielte ich oft" is "Da
  // bambino giocavo spesso").
  MATCH(TYPE(OO,OD,NP) + KWRD("als") + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "come" } }
  }
  MATCH(TYPE(OO,OD,NP) + KWRD("als") + TYPE(AA) + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "come" } }
  }
  MATCH(WORD("gilt","galt","gelten","galten") + KWRD("als") + TYPE(RD,RI,AP)) {
    ACTION { #2 { TRANSLATION = "come" } }
  }
  MATCH(KWRD("als") | WORD("Als") + WORD("Kind","Kinder","Junge","Mädchen","Student","Studentin","Schüler","Schülerin","Erwachsener","Jugendlicher","Teenager")) {
    ACTION { #1 { TRANSLATION = "da" } }
  }
}
// "keine Ahnung" alone answers "non lo so"; as the object of "haben" it is
// "non ... idea" ("Ich habe keine Ahnung" is "Non ho idea").
KEYWORD("haben") {
  MATCH(KWRD("haben") + WORD("keine Ahnung")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 idea" } }
  }
  MATCH(KWRD("haben") + WORD("ich","du","er","sie","wir","ihr","Sie") + WORD("keine Ahnung")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 idea" } }
  }
}
// "sie" after a verb in "-en" that follows an opening word or a comma is
// the plural subject, left to the verb's ending ("Jetzt schlafen sie" is
// "Adesso dormono", "Als wir ankamen, warteten sie schon" "Quando siamo
// arrivati, aspettavano già"); so after "sind" and "waren" before a
// predicate adjective, which is plural ("Heute sind sie müde" is "Oggi
// sono stanchi").
KEYWORD("sie") {
  MATCH(TYPE(DD,XM,SS,NP,GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("en") + KWRD("sie") | WORD("sie")) {
    ACTION { #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = PLURAL } #3 { DELETE = TRUE } }
  }
  MATCH(TYPE(DD,XM,SS,NP,GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("sind","waren") + KWRD("sie") | WORD("sie") + TYPE(AA)) {
    ACTION { #3 { DELETE = TRUE } #4 { NUMBER = PLURAL } }
  }
}
// "sei" closing a clause after another word is the subjunctive that
// reports or asks, not the imperative: the Italian present subjunctive
// ("Ich weiß nicht, ob das wahr sei" is "Non so se sia vero", "dass
// Ehebruch besser als Mord sei" "che l'adulterio sia meglio
// dell'omicidio"). The clause rules move it up.
KEYWORD("sein") {
  MATCH(TYPE(SS,NP,AA,DD,XM,PT,PI,VT,VI,VR,NN,NU,OD) + KWRD("sein") | WORD("sei") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// Reported speech: after "sagte" and a comma, a verb in -e (the
// subjunctive that reports, or the past) or "sei" after its pronoun is
// the Italian imperfect, the clause joined with "che" ("Sie sagte, sie
// wolle sterben" is "Lei ha detto che lei voleva morire").
KEYWORD("sagen") {
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("e")) {
    ACTION { #2 { TRANSLATION = " che" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("ich") + WORD("sei")) {
    ACTION { #2 { TRANSLATION = " che" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("er","sie","es") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("e")) {
    ACTION { #2 { TRANSLATION = " che" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("er","sie","es") + WORD("sei")) {
    ACTION { #2 { TRANSLATION = " che" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(NP,OO,OD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("e")) {
    ACTION { #3 { TRANSLATION = " che" } #5 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(NP,OO,OD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("ich") + WORD("sei")) {
    ACTION { #3 { TRANSLATION = " che" } #5 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(NP,OO,OD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("er","sie","es") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("e")) {
    ACTION { #3 { TRANSLATION = " che" } #5 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sagen") | SUFFIX("te","ten") + TYPE(NP,OO,OD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("er","sie","es") + WORD("sei")) {
    ACTION { #3 { TRANSLATION = " che" } #5 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// A noun subject before "haben", or a pronoun after it, and "sich" read as
// one word with its participle ("sich amüsiert" of "sich amüsieren"):
// "haben" is "si" and "essere", which the clause rules conjugate ("Die
// Kinder haben sich amüsiert" is "I bambini si sono divertiti", "Hat er
// sich gewaschen?" "Si è lavato?").
KEYWORD("haben") {
  MATCH(TYPE(SS) + KWRD("haben") + PREFFIX("sich ")) {
    ACTION { #2 { TRANSLATION = "si <essere>" } }
  }
  MATCH(TYPE(SS) + KWRD("haben") + TYPE(DD,XM) + PREFFIX("sich ")) {
    ACTION { #2 { TRANSLATION = "si <essere>" } }
  }
  MATCH(KWRD("haben") + WORD("er","sie","es","man","Sie") + PREFFIX("sich ")) {
    ACTION { #1 { TRANSLATION = "si <essere>" } }
  }
}
// "über" and what one talks about before the participle or infinitive of
// a verb of talking that closes the clause is "di" ("Wir haben über das
// Problem gesprochen" is "Abbiamo parlato del problema", "Ich will mit dir
// über die Reise reden" "Voglio parlare con te del viaggio"); the verb
// after "über" is translation.cmd's. (A pronoun after "über" keeps "su":
// its unstressed Italian would join "di".)
DEFINE(TALKED, "gesprochen,geredet,diskutiert,geplaudert,sprechen,reden,diskutieren,plaudern")
KEYWORD("über") {
  MATCH(KWRD("über") + TYPE(NP) + WORD(TALKED)) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD(TALKED)) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + WORD(TALKED)) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
}
// "das" before "wird" and a predicate, an adjective or a noun after "ein",
// says what it will be: the future of "essere" ("Das wird teuer" is "Sarà
// caro", "Das wird ein langer Tag" "Sarà una giornata lunga"); "es" and a
// noun before "wird" keep "diventare" ("Es wird dunkel").
KEYWORD("werden") {
  MATCH(WORD("das","Das") + KWRD("werden") + TYPE(AA)) {
    ACTION { #2 { TRANSLATION = "essere" MODE = INDICATIVE TIME = FUTURE } }
  }
  MATCH(WORD("das","Das") + KWRD("werden") + WORD("nicht","sehr","so","ganz","bestimmt","sicher") + TYPE(AA)) {
    ACTION { #2 { TRANSLATION = "essere" MODE = INDICATIVE TIME = FUTURE } }
  }
  MATCH(WORD("das","Das") + KWRD("werden") + WORD("ein","eine")) {
    ACTION { #2 { TRANSLATION = "essere" MODE = INDICATIVE TIME = FUTURE } }
  }
  MATCH(WORD("das","Das") + KWRD("werden") + WORD("nicht","bestimmt","sicher") + WORD("ein","eine")) {
    ACTION { #2 { TRANSLATION = "essere" MODE = INDICATIVE TIME = FUTURE } }
  }
}
// The agent of the passive: "von" right after a form of "werden", before
// a name or a noun phrase, is "da" ("Das Buch wurde von Tom geschrieben"
// is "Il libro venne scritto da Tom", "Tom wurde von einem Auto
// angefahren" "Tom venne investito da una macchina").
KEYWORD("werden") {
  MATCH(KWRD("werden") + WORD("von") + TYPE(NP,RD,RI,AP,AI,SS)) {
    ACTION { #2 { TRANSLATION = "da" } }
  }
}
// A verb of belief or hope before a comma and a clause in the order of a
// statement puts that clause's verb in the subjunctive, after a noun or
// "er", "sie", "es", "das", "du" ("Ich glaube, die Geschichte ist wahr" is
// "Credo che la storia sia vera", "Ich glaube, du hast recht" "Credo che
// tu abbia ragione"); noun_phrase.cmd gives the "che". The verb is a
// present in -t, a modal, "sind", or "war" and "hatte", whose imperfect has
// a subjunctive of its own: the simple past, said as the perfect, has none.
KEYWORD("glauben,denken,finden,hoffen") {
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("t")) {
    ACTION { #5 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("kann","will","muss","soll","darf","mag","sind","war","waren","hatte","hatten")) {
    ACTION { #5 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("t")) {
    ACTION { #6 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + WORD("kann","will","muss","soll","darf","mag","sind","war","waren","hatte","hatten")) {
    ACTION { #6 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(NP) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("t")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(NP) + WORD("kann","will","muss","soll","darf","mag","sind","war","waren","hatte","hatten")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("t")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(SS) + WORD("kann","will","muss","soll","darf","mag","sind","war","waren","hatte","hatten")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("er","sie","es") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("t")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("er","sie","es") + WORD("kann","will","muss","soll","darf","mag","sind","war","waren","hatte","hatten")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("das") + WORD("kann","will","muss","soll","darf","mag","war","waren","hatte","hatten")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("das") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("t")) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(KWRD("glauben") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + WORD("du") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("st")) {
    ACTION { #3 { GRAMTYPE = NP TRANSLATION = "tu" } #4 { MODE = SUBJUNTIVE } }
  }
}
// "Uhr" after a number goes (translation.cmd has the hour of "es ist"):
// here, so that a clause rule takes "um acht Uhr" as the words of one
// place ("Wir mÃ¼ssen um acht Uhr am Bahnhof sein" is "Dobbiamo essere alle
// otto alla stazione").
KEYWORD("Uhr") {
  MATCH(WORD("ist") + TYPE(NN,NU) + KWRD("Uhr")) {
    ACTION { #1 { GRAMTYPE = BE } }
  }
  MATCH(TYPE(NN,NU) + KWRD("Uhr") + TYPE(NN,NU)) {
    ACTION { #2 { TRANSLATION = "e" } }
  }
  MATCH(TYPE(NN,NU) + KWRD("Uhr")) {
    ACTION { #2 { DELETE = TRUE TRANSLATION = "" } }
  }
}
// "war" with "noch nie" or "nie", or asked with "schon mal", "schon
// einmal" or "jemals", tells what one has lived through: the Italian
// passato prossimo with "mai" ("Ich war noch nie in Paris" is "Non sono mai
// stato a Parigi", "Warst du schon mal in Rom?" "Sei mai stato a Roma?");
// after "sie" the participle is feminine.
KEYWORD("sein") {
  MATCH(WORD("sie") + KWRD("sein") | WORD("war") + WORD("noch") + WORD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 mai stata" } #2 { TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("sie") + KWRD("sein") | WORD("war") + WORD("nie","niemals")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 mai stata" } #2 { TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sein") | WORD("war","warst","War","Warst") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("schon mal")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 mai stato" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("waren","wart","Waren","Wart") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("schon mal")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 mai stati" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("war","warst","War","Warst") + WORD("noch") + WORD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stato" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("war","warst","War","Warst") + WORD("nie","niemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stato" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("war","warst","War","Warst") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("noch") + WORD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stato" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("war","warst","War","Warst") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("nie","niemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stato" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("war","warst","War","Warst") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("schon") + WORD("einmal")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 mai stato" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("war","warst","War","Warst") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("jemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 mai stato" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("waren","wart","Waren","Wart") + WORD("noch") + WORD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stati" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("waren","wart","Waren","Wart") + WORD("nie","niemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stati" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("waren","wart","Waren","Wart") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("noch") + WORD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stati" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("waren","wart","Waren","Wart") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("nie","niemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 mai stati" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("waren","wart","Waren","Wart") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("schon") + WORD("einmal")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 mai stati" } #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("sein") | WORD("waren","wart","Waren","Wart") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("jemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 mai stati" } #1 { TIME = PRESENT } }
  }
}
// German makes the perfect of these verbs with "sein", Italian with
// "avere": the auxiliary is said "avere" and the participle does not
// agree ("Wir sind ihm gefolgt" is "Lo abbiamo seguito", "Ich bin gestern
// geschwommen" "Ho nuotato ieri"), also where the auxiliary follows the
// participle at the end of a subordinate clause. The dative of "begegnen"
// and "folgen" is the Italian direct object ("Ich bin ihm begegnet" is
// "L'ho incontrato").
KEYWORD("schwimmen,begegnen,folgen,laufen,rennen,reisen,joggen,segeln,reiten,wandern,surfen,rudern,paddeln") {
  // The infinitive before "gegangen" is where one went to do it, and the
  // perfect is that of "gehen", with "essere": "Ich bin schwimmen
  // gegangen" is "Sono andato a nuotare" (the clause rules say it).
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + KWRD("schwimmen") + WORD("gegangen")) {
    ACTION { #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("schwimmen") + WORD("gegangen")) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("schwimmen") + WORD("gegangen")) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("schwimmen") + WORD("gegangen")) {
    ACTION { #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihm") + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "lo" } #3 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihm") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "lo" } #4 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihm") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "lo" } #5 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihr") + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "la" } #3 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihr") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "la" } #4 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihr") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "la" } #5 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihnen") + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "li" } #3 { GENDER = MALE NUMBER = PLURAL } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihnen") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "li" } #4 { GENDER = MALE NUMBER = PLURAL } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + WORD("ihnen") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("begegnen") | WORD("begegnet","gefolgt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { TRANSLATION = "li" } #5 { GENDER = MALE NUMBER = PLURAL } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + KWRD("schwimmen")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("schwimmen")) {
    ACTION { #1 { TRANSLATION = "avere" } #3 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("schwimmen")) {
    ACTION { #1 { TRANSLATION = "avere" } #4 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA,OD,OO,RD,RI,AP,AI) + KWRD("schwimmen")) {
    ACTION { #1 { TRANSLATION = "avere" } #5 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(KWRD("schwimmen") + WORD("bin","bist","ist","sind","seid","war","warst","waren","wart","Bin","Bist","Ist","Sind","Seid","War","Warst","Waren","Wart")) {
    ACTION { #2 { TRANSLATION = "avere" } #1 { GENDER = MALE NUMBER = SINGULAR } }
  }
}
// "über" and "auf" after "sich freuen", or before its participle, are
// "di": "Ich freue mich über das Geschenk" is "Mi rallegro del regalo",
// "Wir haben uns über euren Besuch gefreut" "Ci siamo rallegrati della
// vostra visita".
KEYWORD("auf") {
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + KWRD("auf")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + WORD("mich","dich","sich","uns","euch") + KWRD("auf")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + WORD("mich","dich","sich","uns","euch") + TYPE(DD,XM) + KWRD("auf")) {
    ACTION { #4 { TRANSLATION = "di" } }
  }
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + WORD("mich","dich","sich","uns","euch") + TYPE(DD,XM) + TYPE(DD,XM) + KWRD("auf")) {
    ACTION { #5 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("auf") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("gefreut")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("auf") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + WORD("gefreut")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("auf") + TYPE(SS,NP,OD,OO) + WORD("gefreut")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
}
// "über" after a verb of talking or complaining is "di" here too ("Er
// klagt über Kopfschmerzen" is "Si lamenta di mal di testa"), before a
// pronoun after it joins it ("Wir sprechen über dich" is "Parliamo di te"), and before
// the participle that closes the clause ("Wir haben über die Reise
// gesprochen" is "Abbiamo parlato del viaggio").
KEYWORD("über") {
  MATCH(WORD("sprechen","reden","diskutieren","plaudern","klagen","beklagen","beschweren") + KWRD("über")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("sprechen","reden","diskutieren","plaudern","klagen","beklagen","beschweren") + TYPE(DD,XM) + KWRD("über")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD("beklagen","beschweren") + WORD("mich","dich","sich","uns","euch") + KWRD("über")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("gesprochen","geredet","diskutiert")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + WORD("gesprochen","geredet","diskutiert")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(SS,NP) + WORD("gesprochen","geredet","diskutiert")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + KWRD("über")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + WORD("mich","dich","sich","uns","euch") + KWRD("über")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + WORD("mich","dich","sich","uns","euch") + TYPE(DD,XM) + KWRD("über")) {
    ACTION { #4 { TRANSLATION = "di" } }
  }
  MATCH(WORD("freue","freust","freut","freuen","freute","freuten") + WORD("mich","dich","sich","uns","euch") + TYPE(DD,XM) + TYPE(DD,XM) + KWRD("über")) {
    ACTION { #5 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("gefreut")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + WORD("gefreut")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("über") + TYPE(SS,NP,OD,OO) + WORD("gefreut")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
}
// "nach" and a determiner after "fragen" name what is asked for, which
// Italian "chiedere" takes as its object: "Er fragt nach dem Preis"
// is "Chiede il prezzo", "Sie hat nach dem Weg gefragt" "Lei ha chiesto la
// strada".
KEYWORD("nach") {
  MATCH(WORD("frage","fragst","fragt","fragen","fragte","fragten","fragtest") + KWRD("nach") + TYPE(RD,RI,AP,AI)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("frage","fragst","fragt","fragen","fragte","fragten","fragtest") + TYPE(OD,OO,DD) + KWRD("nach") + TYPE(RD,RI,AP,AI)) {
    ACTION { #3 { DELETE = TRUE } }
  }
}
// "schmecken" with an adjective says how a thing tastes, which Italian
// says with "essere" and the adjective ("Die Suppe schmeckt gut" is "La
// zuppa è buona", "Das schmeckt sehr lecker" "È molto buono"); with
// "nach" it is "sapere di" ("Der Wein schmeckt nach Holz" is "Il vino sa
// di legno"). With a dative it stays "piacere" (the dictionary's entry).
KEYWORD("schmecken") {
  MATCH(KWRD("schmecken") | WORD("schmeckt","schmecken","schmeckte","schmeckten","schmecke","schmeckst") + TYPE(DD,XM) + WORD("gut","lecker","besser","schlecht","schlechter","toll","super","wunderbar","komisch","seltsam","bitter","süß","salzig","sauer","scharf","fade","frisch","köstlich","himmlisch","furchtbar","schrecklich")) {
    ACTION { #1 { GRAMTYPE = BE TRANSLATION = "essere" } #3 { GRAMTYPE = AA } }
  }
  MATCH(KWRD("schmecken") | WORD("schmeckt","schmecken","schmeckte","schmeckten","schmecke","schmeckst") + WORD("gut","lecker","besser","schlecht","schlechter","toll","super","wunderbar","komisch","seltsam","bitter","süß","salzig","sauer","scharf","fade","frisch","köstlich","himmlisch","furchtbar","schrecklich")) {
    ACTION { #1 { GRAMTYPE = BE TRANSLATION = "essere" } #2 { GRAMTYPE = AA } }
  }
  MATCH(KWRD("schmecken") | WORD("schmeckt","schmecken","schmeckte","schmeckten","schmecke","schmeckst") + WORD("nach")) {
    ACTION { #1 { TRANSLATION = "sapere" } #2 { TRANSLATION = "di" } }
  }
}
// "etwas" or "nichts" before an adjective written as a noun ("etwas
// Neues", "nichts Besonderes") is "qualcosa di" or "niente di" and the
// adjective ("Ich habe etwas Neues gelernt" is "Ho imparato qualcosa di
// nuovo", "Es gibt nichts Besseres" "Non c'è niente di meglio").
KEYWORD("etwas,nichts") {
  MATCH(KWRD("etwas,nichts") | WORD("etwas","nichts","Etwas","Nichts") + SUFFIX("es") | FUPR(S) | TYPE(AA,XM,SS)) {
    ACTION { #2 { INSERT = "von" GRAMTYPE = AA GENDER = MALE NUMBER = SINGULAR } }
  }
}
// "genauso" or "ebenso" before an adjective and "wie" compare as equal:
// the adjective and "quanto" ("Sie ist genauso alt wie ich" is "Lei è
// vecchia quanto me").
KEYWORD("genauso,ebenso") {
  MATCH(KWRD("genauso,ebenso") | WORD("genauso","ebenso","Genauso","Ebenso") + TYPE(AA,XM) + WORD("wie")) {
    ACTION { #1 { DELETE = TRUE } #3 { TRANSLATION = "quanto" } }
  }
}
// "um" after "sich kümmern", or before "gekümmert", is "di" of "occuparsi
// di": "Ich kümmere mich um die Kinder" is "Mi occupo dei bambini".
KEYWORD("um") {
  MATCH(WORD("kümmere","kümmerst","kümmert","kümmern","kümmerte","kümmerten") + WORD("mich","dich","sich","uns","euch") + KWRD("um")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD("kümmere","kümmerst","kümmert","kümmern","kümmerte","kümmerten") + WORD("mich","dich","sich","uns","euch") + TYPE(DD,XM) + KWRD("um")) {
    ACTION { #4 { TRANSLATION = "di" } }
  }
  MATCH(WORD("kümmere","kümmerst","kümmert","kümmern","kümmerte","kümmerten") + WORD("mich","dich","sich","uns","euch") + TYPE(DD,XM) + TYPE(DD,XM) + KWRD("um")) {
    ACTION { #5 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("um") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("gekümmert")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("um") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + WORD("gekümmert")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("um") + TYPE(SS,NP,OD,OO) + WORD("gekümmert")) {
    ACTION { #1 { TRANSLATION = "di" } }
  }
}
// A preposition before an adjective and its noun with no determiner is
// one phrase before the clause rules run, the adjective after its noun and
// agreeing with it, so that a participle closing the clause moves past it
// as past any phrase of a preposition ("Er hat mit offenen Armen gewartet"
// is "Lui ha aspettato con braccia aperte").
KEYWORD("$AA$") {
  MATCH(TYPE(PP) + KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = PP GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 2 }
    }
  }
}
