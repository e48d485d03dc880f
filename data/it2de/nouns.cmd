// nouns and prepositions (round 5)
// These rules come before the general ones of translation.cmd, which
// includes this file first: where two rules fit the same words, the more
// particular one here wins.
// A language named after a modal's infinitive is a German noun without
// an article before the infinitive, which closes the clause ("voglio
// imparare il tedesco" is "ich will Deutsch lernen", "non so parlare il
// russo" "ich kann kein Russisch sprechen").
KEYWORD("tedesco","inglese","francese","italiano","spagnolo","cinese","giapponese","russo","portoghese","arabo","latino","greco","olandese","polacco","turco","coreano","svedese","ungherese","rumeno","ebraico") {
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR) + TYPE(RD) + KWRD("LANGUAGE") | PREFFIX("russ")) {
    ACTION { #5 { GRAMTYPE = SS TRANSLATION = "Russisch" } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 kein $5 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR) + TYPE(RD) + KWRD("LANGUAGE")) {
    ACTION { #5 { GRAMTYPE = SS } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 kein $5 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR) + TYPE(RD) + KWRD("LANGUAGE") | PREFFIX("russ")) {
    ACTION { #4 { GRAMTYPE = SS TRANSLATION = "Russisch" } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR) + TYPE(RD) + KWRD("LANGUAGE")) {
    ACTION { #4 { GRAMTYPE = SS } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // An opening "è" or "era" with a nationality names a person as well
  // ("è italiano" is "er ist Italiener").
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Italiener" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Italienerin" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("tedesc") | SUFFIX("tedesco") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Deutscher" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnolo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Spanier" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnola") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Spanierin" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Russe" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russa") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Russin" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("è","era") | FUPR(X) + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikanerin" } }
  }
  // A nationality closing a clause after the verb to be and a person as
  // its subject names the person, a German noun without an article ("tu
  // sei italiano" is "du bist Italiener", "lei è russa" "sie ist Russin");
  // a name says a person too, its gender told by the adjective's ending
  // ("Maria è tedesca" is "Maria ist Deutsche").
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Italiener" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Italiener" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Italiener" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Italienerin" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Italienerin" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Italienerin" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiani") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Italiener" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiani") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Italiener" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiane") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Italienerinnen" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("italian") | SUFFIX("italiane") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Italienerinnen" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("tedesc") | SUFFIX("tedesco") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Deutscher" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("tedesc") | SUFFIX("tedesco") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Deutscher" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("tedesc") | SUFFIX("tedesco") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Deutscher" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("tedesc") | SUFFIX("tedeschi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Deutsche" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("tedesc") | SUFFIX("tedeschi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Deutsche" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnolo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Spanier" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnolo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Spanier" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnolo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Spanier" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnola") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Spanierin" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnola") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Spanierin" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnola") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Spanierin" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnoli") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Spanier" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnoli") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Spanier" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnole") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Spanierinnen" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("spagnol") | SUFFIX("spagnole") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Spanierinnen" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Russe" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Russe" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russo") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Russe" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russa") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Russin" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russa") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Russin" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russa") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Russin" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Russen" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Russen" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russe") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Russinnen" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("russ") | SUFFIX("russe") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Russinnen" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikanerin" } }
  }
  MATCH(TYPE(NP) + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikanerin" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikanerin" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americani") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americani") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americane") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikanerinnen" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americane") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikanerinnen" } }
  }
  // "russo" after an article is the language, never the first person of
  // "russare", whose key the look-up gives it ("studio il russo" is "ich
  // lerne Russisch").
  MATCH(TYPE(RD) | FUPR(X) + KWRD("LANGUAGE") | PREFFIX("russ") + WORD("essere")) {
    ACTION { #2 { GRAMTYPE = SS } #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "Russisch" } }
  }
  MATCH(TYPE(VT,VI,VR,HT,HA) + TYPE(RD) + KWRD("LANGUAGE") | PREFFIX("russ")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = SS TRANSLATION = "Russisch" } }
  }
  // Opening the sentence before the verb to be, the language is the
  // subject, a German noun without an article ("il francese è difficile"
  // is "Französisch ist schwer").
  MATCH(TYPE(RD) | FUPR(X) + KWRD("LANGUAGE") + WORD("essere")) {
    ACTION { #2 { GRAMTYPE = SS } #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" } }
  }
}
// The nationalities in -ese name the person as those in -o: the man
// unless "lei" says a woman, the plural after a plural subject ("tu sei
// francese" is "du bist Franzose", "lei è inglese" "sie ist
// Engländerin", "siamo cinesi" "wir sind Chinesen").
KEYWORD("francese","inglese","cinese","giapponese") {
  MATCH(WORD("lei") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("frances") | SUFFIX("francese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Französin" } }
  }
  MATCH(WORD("io","tu","lui") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("frances") | SUFFIX("francese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Franzose" } }
  }
  MATCH(WORD("sei","eri") + KWRD("NATIONALITY") | PREFFIX("frances") | SUFFIX("francese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Franzose" } }
  }
  MATCH(WORD("noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("frances") | SUFFIX("francesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Franzosen" } }
  }
  MATCH(WORD("siamo","siete","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("frances") | SUFFIX("francesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Franzosen" } }
  }
  MATCH(WORD("lei") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("ingles") | SUFFIX("inglese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Engländerin" } }
  }
  MATCH(WORD("io","tu","lui") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("ingles") | SUFFIX("inglese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Engländer" } }
  }
  MATCH(WORD("sei","eri") + KWRD("NATIONALITY") | PREFFIX("ingles") | SUFFIX("inglese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Engländer" } }
  }
  MATCH(WORD("noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("ingles") | SUFFIX("inglesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Engländer" } }
  }
  MATCH(WORD("siamo","siete","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("ingles") | SUFFIX("inglesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Engländer" } }
  }
  MATCH(WORD("lei") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("cines") | SUFFIX("cinese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Chinesin" } }
  }
  MATCH(WORD("io","tu","lui") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("cines") | SUFFIX("cinese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Chinese" } }
  }
  MATCH(WORD("sei","eri") + KWRD("NATIONALITY") | PREFFIX("cines") | SUFFIX("cinese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Chinese" } }
  }
  MATCH(WORD("noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("cines") | SUFFIX("cinesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Chinesen" } }
  }
  MATCH(WORD("siamo","siete","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("cines") | SUFFIX("cinesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Chinesen" } }
  }
  MATCH(WORD("lei") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("giappones") | SUFFIX("giapponese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Japanerin" } }
  }
  MATCH(WORD("io","tu","lui") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("giappones") | SUFFIX("giapponese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Japaner" } }
  }
  MATCH(WORD("sei","eri") + KWRD("NATIONALITY") | PREFFIX("giappones") | SUFFIX("giapponese") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Japaner" } }
  }
  MATCH(WORD("noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("giappones") | SUFFIX("giapponesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Japaner" } }
  }
  MATCH(WORD("siamo","siete","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("giappones") | SUFFIX("giapponesi") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Japaner" } }
  }
}
// The feminine of "tedesco", a key of its own, which the look-up does not
// lead back to the masculine ("lei è tedesca" is "sie ist Deutsche").
KEYWORD("tedesca","tedesche") {
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("tedesc") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Deutsche" } }
  }
  MATCH(WORD("sono","sei","siamo","siete","ero","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("tedesc") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Deutsche" } }
  }
}
// The nationality of America, as those in the languages' block ("siamo
// americani" is "wir sind Amerikaner").
KEYWORD("americano","americana","americani","americane") {
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americano") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikanerin" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americana") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikanerin" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americani") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americani") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(WORD("io","tu","lui","lei","noi","voi","loro") + WORD("essere") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americane") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #3 { GRAMTYPE = SS TRANSLATION = "Amerikanerinnen" } }
  }
  MATCH(WORD("sei","siamo","siete","eri","eravamo","eravate") + KWRD("NATIONALITY") | PREFFIX("american") | SUFFIX("americane") + TYPE(GZ,GG,GN,GO,GP,GR,GS)) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Amerikanerinnen" } }
  }
}
// "aspettare" is "warten auf" with the accusative: the object takes the
// preposition ("aspetto il treno" is "ich warte auf den Zug", "ho
// aspettato mia madre" "ich habe auf meine Mutter gewartet"); "aspetto"
// is also the noun, whose key the look-up keeps.
KEYWORD("aspettare","aspetto") {
  // A stretch of time waited is no object: no "auf" ("aspetta un
  // momento!" is "warte einen Moment!", "abbiamo aspettato un'ora" "wir
  // haben eine Stunde gewartet").
  MATCH(KWRD("aspettare") + TYPE(RI) + WORD("momento","attimo","minuto","secondo","ora","giorno","settimana","mese","anno")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(KWRD("aspettare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "auf $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("aspettare") + TYPE(AP) + TYPE(SS)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "auf $1 $2" }
      #1 { GENDER = 2 NUMBER = 2 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("aspettare") + TYPE(RD) + TYPE(SS)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "auf $1 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("aspettare") + TYPE(RI) + TYPE(SS)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "auf $1 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("aspettare") + TYPE(NP)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "auf $1" } }
  }
}
// A container and "di" before a bare noun after the participle of a
// compound tense: German sets the noun right after the container and the
// participle closes the clause ("ho bevuto un bicchiere di latte" is "ich
// habe ein Glas Milch getrunken").
KEYWORD("bottiglia","bicchiere","tazza","fetta","pezzo","pacco","scatola","chilo","litro","tazzina","lattina","barattolo","vasetto","sacchetto","piatto","cucchiaio","foglio") {
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("CONTAINER") + WORD("di") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $6 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
}
// Said, written, given or shown to a person named by a noun with its
// determiner: German gives the noun without a preposition, in the dative, or
// in the accusative after "fragen" and "anrufen" ("ho scritto a mia madre" is
// "ich habe meiner Mutter geschrieben", "ho chiesto a mio padre" "ich habe
// meinen Vater gefragt"); "rispondere" to someone is "antworten".
KEYWORD("$SS$") {
  MATCH(WORD("avere") + WORD("dire","scrivere","mostrare","spiegare","raccontare","promettere","credere","mandare","regalare","dare","rispondere","obbedire","ubbidire") + WORD("a","ad") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2" }
      #5 { GRAMTYPE = RI GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = DATIVE }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere") + WORD("dire","scrivere","mostrare","spiegare","raccontare","promettere","credere","mandare","regalare","dare","rispondere","obbedire","ubbidire") + WORD("a","ad") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2" }
      #4 { GRAMTYPE = RI GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = DATIVE }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere") + WORD("dire","scrivere","mostrare","spiegare","raccontare","promettere","credere","mandare","regalare","dare","rispondere","obbedire","ubbidire") + WORD("a","ad") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = DATIVE }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("dire","scrivere","mostrare","spiegare","raccontare","promettere","credere","mandare","regalare","dare","rispondere","obbedire","ubbidire") + WORD("a","ad") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5" }
      #4 { GRAMTYPE = RI GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("dire","scrivere","mostrare","spiegare","raccontare","promettere","credere","mandare","regalare","dare","rispondere","obbedire","ubbidire") + WORD("a","ad") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("dire","scrivere","mostrare","spiegare","raccontare","promettere","credere","mandare","regalare","dare","rispondere","obbedire","ubbidire") + WORD("a","ad") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("avere") + WORD("chiedere","domandare","telefonare") + WORD("a","ad") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2" }
      #5 { GRAMTYPE = RI GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = ACCUSATIVE }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere") + WORD("chiedere","domandare","telefonare") + WORD("a","ad") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2" }
      #4 { GRAMTYPE = RI GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere") + WORD("chiedere","domandare","telefonare") + WORD("a","ad") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("chiedere","domandare","telefonare") + WORD("a","ad") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5" }
      #4 { GRAMTYPE = RI GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("chiedere","domandare","telefonare") + WORD("a","ad") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("chiedere","domandare","telefonare") + WORD("a","ad") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
}
KEYWORD("$SS$") {
  // "a" before a bare noun is "zu" with the article German needs ("a
  // scuola" is "zur Schule", "a cena" "zum Abendessen"); a month or a
  // season takes "im" ("a marzo" is "im März").
  MATCH(WORD("a","ad") + KWRD("$SS$") | WORD("gennaio","febbraio","marzo","aprile","maggio","giugno","luglio","agosto","settembre","ottobre","novembre","dicembre","estate","inverno","autunno","primavera")) {
    ACTION { #1 { TRANSLATION = "im" } }
  }
  // "in" after a verb of going or putting is where to: the accusative
  // ("vai in palestra" is "gehst ins Fitnessstudio", "vado in cucina"
  // "gehe in die Küche").
  MATCH(WORD("andare","venire","mettere","portare","correre","rimettere") + WORD("in") + KWRD("$SS$") | WORD("gennaio","febbraio","marzo","aprile","maggio","giugno","luglio","agosto","settembre","ottobre","novembre","dicembre","estate","inverno","autunno","primavera")) {
    ACTION { #2 { TRANSLATION = "im" } }
  }
  // After "essere" or "avere" the verb is the participle and goes last
  // ("sono andato in città" is "bin in die Stadt gegangen").
  MATCH(WORD("essere","avere") + WORD("andare","venire","mettere","portare","correre","rimettere") + WORD("in") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 in $3 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("andare","venire","mettere","portare","correre","rimettere") + WORD("in") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 in $2 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a","ad") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "zu $1 $2" }
      #1 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 2 NUMBER = 2 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #2 { DECLINATION = DATIVE }
    }
  }
}
// "da" before a person right after the verb is where someone is or goes:
// "bei", and "zu" after a verb of going ("sono dal medico" is "bin beim Arzt",
// "vado dal medico" "gehe zum Arzt", "stiamo da amici" "sind bei
// Freunden").
KEYWORD("amico","amica","amici","amiche","medico","medici","dottore","dottoressa","dentista","parrucchiere","parrucchiera","nonno","nonna","nonni","zio","zia","zii","genitori","madre","padre","mamma","papà","cugino","cugina","cugini","fratello","sorella","figlio","figlia","avvocato","meccanico","parenti","vicini","veterinario","panettiere","macellaio","collega","colleghi","polizia","professore","professoressa","insegnante","farmacista","fidanzato","fidanzata","marito","moglie","nipote","barbiere","oculista","idraulico") {
  MATCH(WORD("andare","venire","tornare","correre","portare","passare") + WORD("da") + TYPE(RD) + KWRD("PERSON")) {
    ACTION {
      #2 { TRANSLATION = "zu" }
      #3 { DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("andare","venire","tornare","correre","portare","passare") + WORD("da") + TYPE(AP) + KWRD("PERSON")) {
    ACTION {
      #2 { TRANSLATION = "zu" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("andare","venire","tornare","correre","portare","passare") + WORD("da") + KWRD("PERSON")) {
    ACTION {
      #2 { TRANSLATION = "zu" }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,BE,HA,HT) + WORD("da") + TYPE(RD) + KWRD("PERSON")) {
    ACTION {
      #2 { TRANSLATION = "bei" }
      #3 { DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,BE,HA,HT) + WORD("da") + TYPE(AP) + KWRD("PERSON")) {
    ACTION {
      #2 { TRANSLATION = "bei" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,BE,HA,HT) + WORD("da") + KWRD("PERSON")) {
    ACTION {
      #2 { TRANSLATION = "bei" }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,BE,HA,HT) + TYPE(DD) + WORD("da") + TYPE(RD) + KWRD("PERSON")) {
    ACTION {
      #3 { TRANSLATION = "bei" }
      #4 { DECLINATION = DATIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,BE,HA,HT) + TYPE(DD) + WORD("da") + TYPE(AP) + KWRD("PERSON")) {
    ACTION {
      #3 { TRANSLATION = "bei" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,BE,HA,HT) + TYPE(DD) + WORD("da") + KWRD("PERSON")) {
    ACTION {
      #3 { TRANSLATION = "bei" }
      #4 { DECLINATION = DATIVE }
    }
  }
}
// A stretch of time and "fa" is "vor" and the dative ("tre anni fa" is
// "vor drei Jahren"); "da" and a stretch of time up to now is "seit" ("da
// dieci anni" is "seit zehn Jahren").
KEYWORD("anni","anno","giorni","giorno","mesi","mese","settimane","settimana","ore","ora","minuti","minuto","secoli","secolo") {
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(NN,RI) + KWRD("TIME") + WORD("fa")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 vor $3 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(NN,RI) + KWRD("TIME") + WORD("fa")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "vor $1 $2" }
      #1 { DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #2 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("di","con","dopo") + TYPE(NN) + KWRD("TIME")) {
    ACTION { #3 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("da") + TYPE(NN,RI) + KWRD("TIME")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "seit $2 $3" }
      #2 { DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
}
// A quarter before or after the hour ("le dieci meno un quarto" is
// "Viertel vor zehn", "le due e un quarto" "Viertel nach zwei").
KEYWORD("meno") {
  MATCH(TYPE(NN) + KWRD("meno") + TYPE(RI) + WORD("quarto")) {
    PHRASE { #0 { GRAMTYPE = NN TRANSLATION = "Viertel vor $1" } }
  }
}
KEYWORD("quarto") {
  MATCH(TYPE(NN) + WORD("e") + TYPE(RI) + KWRD("quarto")) {
    PHRASE { #0 { GRAMTYPE = NN TRANSLATION = "Viertel nach $1" } }
  }
}
// After a number a measure stays in the singular ("due chili" is "zwei
// Kilo", "tre litri" "drei Liter").
KEYWORD("chili") {
  MATCH(TYPE(NN) + KWRD("chili")) {
    ACTION { #2 { TRANSLATION = "Kilo" } }
  }
}
KEYWORD("grammi") {
  MATCH(TYPE(NN) + KWRD("grammi")) {
    ACTION { #2 { TRANSLATION = "Gramm" } }
  }
}
// "di" after a comparative is "als", the pronoun after it the subject's
// ("più alto di me" is "größer als ich").
KEYWORD("più") {
  // The article and "più" before an adjective are its superlative: before
  // a noun ("il più grande negozio" is "das größte Geschäft") and standing
  // for one ("è il più bello" is "er ist der schönste").
  MATCH(TYPE(RD) + KWRD("più") + TYPE(AA) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #1 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #3 { GRADE = SUPERLATIVE GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + KWRD("più") + TYPE(AA) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ,PP,CC)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $3" }
      #3 { GRADE = SUPERLATIVE GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("molto") + KWRD("più") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "viel $3" }
      #3 { GRADE = COMPARATIVE }
    }
  }
  // Compared with a person, "alto" is tall: "größer" ("più alto di me" is
  // "größer als ich").
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di me")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ich" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + WORD("me")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ich" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di te")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als du" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + WORD("te")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als du" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di lui")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als er" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + WORD("lui")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als er" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di lei")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als sie" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + WORD("lei")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als sie" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di noi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als wir" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + WORD("noi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als wir" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di voi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ihr" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + WORD("voi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ihr" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di loro")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als sie" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + WORD("loro")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als sie" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("alto","alta","alti","alte") + WORD("di") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als $4" }
      #2 { TRANSLATION = "groß" GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + WORD("me")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ich" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + WORD("te")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als du" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + WORD("lui")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als er" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + WORD("lei")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als sie" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + WORD("noi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als wir" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + WORD("voi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ihr" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di me")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ich" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di te")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als du" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di lui")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als er" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di lei")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als sie" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di noi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als wir" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di voi")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als ihr" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di loro")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als sie" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als $4" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  // Compared with a noun and its possessive or article, the noun stays in
  // the nominative after "als" ("più vecchio di mio fratello" is "älter
  // als mein Bruder", "più grande della casa" "größer als das Haus").
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als $4 $5" }
      #2 { GRADE = COMPARATIVE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als $4" }
      #2 { GRADE = COMPARATIVE }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als $4 $5" }
      #2 { GRADE = COMPARATIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = NOMINATIVE }
    }
  }
}
// "sei" before a plural noun is the number six, not "you are" ("un
// bambino di sei anni", "sei persone").
KEYWORD("sei") {
  MATCH(WORD("avere") + KWRD("sei") + WORD("anni")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 sechs Jahre alt" }
      #1 { TRANSLATION = "sein" }
    }
  }
  MATCH(WORD("di","con","dopo") + KWRD("sei") + WORD("anni","mesi","giorni","ore","minuti","settimane","secoli")) {
    PHRASE {
      #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "$1 sechs $3" }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(KWRD("sei") + WORD("anni","mesi","giorni","ore","minuti","settimane","secoli","euro","persone","volte","bambini","figli","chili","metri","chilometri","libri","uova","mele","bottiglie","notti","fratelli","amici","studenti","pagine","posti","biglietti","camere")) {
    ACTION { #1 { GRAMTYPE = NN TRANSLATION = "sechs" } }
  }
}
// "serie" right after a noun is the feminine plural of "serio", not the
// noun "Serie": an adjective, before the noun in German ("sono ragazze
// serie" is "das sind ernste Mädchen", "le persone serie" "die ernsten
// Leute"); "una serie di" keeps the noun.
KEYWORD("serie") {
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("serie")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { NEWPOS = 3 DECLINATION = NOMINATIVE }
      #3 { NEWPOS = 2 GRAMTYPE = AA TRANSLATION = "ernst" GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("serie")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 DECLINATION = NOMINATIVE }
      #2 { NEWPOS = 1 GRAMTYPE = AA TRANSLATION = "ernst" GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ANULL }
    }
  }
}
// The superlative follows its noun in Italian and goes before it in
// German ("il supermercato più vicino" is "der nächste Supermarkt").
KEYWORD("$SS$") {
  // "migliore" and "peggiore" after the article are the superlative ("il
  // libro migliore" is "das beste Buch").
  MATCH(TYPE(RD) + KWRD("$SS$") + WORD("migliore","peggiore")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #3 { GRADE = SUPERLATIVE GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(RD) + KWRD("$SS$") + WORD("più") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
      #5 { GRADE = SUPERLATIVE GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + KWRD("$SS$") + WORD("più") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $5 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
      #5 { GRADE = SUPERLATIVE GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + KWRD("$SS$") + WORD("più") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $4 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { DECLINATION = NOMINATIVE }
      #4 { GRADE = SUPERLATIVE GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  // The same after a compound tense: the participle last.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("più") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GRADE = SUPERLATIVE GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + TYPE(AP) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $6 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = ACCUSATIVE }
    }
  }
  // An adjective after the noun goes before it the same way after a
  // possessive ("ho perso il mio portafoglio nero" is "habe meinen
  // schwarzen Geldbeutel verloren") or a number, strong with no article
  // ("ho comprato tre mele rosse" is "habe drei rote Äpfel gekauft").
  MATCH(WORD("avere","essere") + TYPE(PT,PI,UB,QC) + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $6 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI,UB,QC) + TYPE(NN) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { DECLINATION = ACCUSATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ANULL }
    }
  }
  // "vicino" after "più" is the superlative of "nah" ("il supermercato
  // più vicino" is "der nächste Supermarkt").
  MATCH(TYPE(RD) + KWRD("$SS$") + WORD("più") + WORD("vicino","vicina","vicini","vicine")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $4 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = AA TRANSLATION = "nächst" GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  // A container and "di" before a bare noun: German sets the noun right
  // after it ("una bottiglia di vino" is "eine Flasche Wein").
  // So with the container's adjective, which goes before it ("vorrei una
  // tazza grande di caffè" is "ich möchte eine große Tasse Kaffee"); where
  // the rule of the adjective after the container comes first (an object
  // or the start of a sentence), `de/details.re` drops the "von".
  MATCH(TYPE(RI) + WORD("bottiglia","bicchiere","tazza","fetta","pezzo","pacco","scatola","chilo","litro","tazzina","lattina","barattolo","vasetto","sacchetto","piatto","cucchiaio","foglio") + TYPE(AA) + WORD("di") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(RI) + WORD("bottiglia","bicchiere","tazza","fetta","pezzo","pacco","scatola","chilo","litro","tazzina","lattina","barattolo","vasetto","sacchetto","piatto","cucchiaio","foglio") + WORD("di") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3 $5" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RI) + WORD("bottiglia","bicchiere","tazza","fetta","pezzo","pacco","scatola","chilo","litro","tazzina","lattina","barattolo","vasetto","sacchetto","piatto","cucchiaio","foglio") + WORD("di") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3 $5" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(RI) + WORD("bottiglia","bicchiere","tazza","fetta","pezzo","pacco","scatola","chilo","litro","tazzina","lattina","barattolo","vasetto","sacchetto","piatto","cucchiaio","foglio") + WORD("di") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  // An article, a possessive and an adjective: the article goes, the
  // adjective declines after the possessive ("il mio migliore amico" is
  // "mein bester Freund").
  MATCH(TYPE(VT,HA,HT) + TYPE(RD) + TYPE(AP) + WORD("migliore","migliori") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5" }
      #3 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { GRADE = SUPERLATIVE GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + TYPE(AP) + WORD("migliore","migliori") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 5 NUMBER = 5 CASE = 1 TRANSLATION = "$1 $3 $4 $5" }
      #3 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { GRADE = SUPERLATIVE GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(RD) + TYPE(AP) + WORD("migliore","migliori") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$2 $3 $4" }
      #2 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { GRADE = SUPERLATIVE GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(RD) + TYPE(AP) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5" }
      #3 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + TYPE(AP) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 5 NUMBER = 5 CASE = 1 TRANSLATION = "$1 $3 $4 $5" }
      #3 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(RD) + TYPE(AP) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$2 $3 $4" }
      #2 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  // So without the article, as Italian says it after "essere", after a
  // preposition and in an address ("è mio fedele amico" is "das ist mein
  // treuer Freund", "con mio grande piacere" "mit meinem großen
  // Vergnügen").
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(AP) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
      #2 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(AP) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = NOMINATIVE }
    }
  }
  // With a possessive "ganz" follows it, declined as after "ein" ("tutta la
  // mia famiglia" is "meine ganze Familie", "in tutta la sua vita" "in
  // seinem ganzen Leben"); "tutti" and a preposition of the dative are
  // "allen" ("con tutti i miei amici" is "mit allen meinen Freunden").
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + WORD("tutto","tutta") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $6 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("tutto","tutta") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $5" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("durante","nonostante","a causa di","invece di") + WORD("tutto","tutta") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 5 NUMBER = 5 CASE = 1 TRANSLATION = "$1 $4 $2 $5" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 5 NUMBER = 5 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = GENITIVE }
    }
  }
  MATCH(WORD("con","di","a","ad","in","da","su","tra","fra") + WORD("tutto","tutta") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 5 NUMBER = 5 CASE = 1 TRANSLATION = "$1 $4 $2 $5" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("per","senza","contro") + WORD("tutto","tutta") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 5 NUMBER = 5 CASE = 1 TRANSLATION = "$1 $4 $2 $5" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("tutto","tutta") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$3 $1 $4" }
      #1 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("con","di","a","ad","in","da","su","tra","fra") + WORD("tutti","tutte") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 5 NUMBER = 5 CASE = 1 TRANSLATION = "$1 allen $4 $5" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("con","di","a","ad","in","da","su","tra","fra") + WORD("tutti","tutte") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 allen $4" }
      #4 { DECLINATION = DATIVE }
    }
  }
  // "tutto" before a demonstrative is "ganz" after it, declined as after
  // the article ("tutto questo lavoro" is "diese ganze Arbeit", "ho fatto
  // tutto questo lavoro" "ich habe diese ganze Arbeit gemacht").
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + WORD("tutto","tutta") + WORD("questo","questa","quello","quella") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("tutto","tutta") + WORD("questo","questa","quello","quella") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2 $4" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("con","di","a","ad","in","da","su","tra","fra","dopo") + WORD("tutto","tutta") + WORD("questo","questa","quello","quella") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $2 $4" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("tutto","tutta") + WORD("questo","questa","quello","quella") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 $1 $3" }
      #1 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  // "tutto" before the article is "ganz" after it ("tutta la famiglia"
  // is "die ganze Familie").
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + WORD("tutto","tutta") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("tutto","tutta") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2 $4" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("con","di","a","ad","in","per","durante") + WORD("tutto","tutta") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $2 $4" }
      #2 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("tutto","tutta") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 $1 $3" }
      #1 { GRAMTYPE = AA TRANSLATION = "ganz" GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  // The genitive noun keeps its adjective, declined with it, and an
  // adjective after it is its own, not the first noun's ("la luce di un
  // nuovo giorno" is "das Licht eines neuen Tages", "la casa di un uomo
  // ricco" "das Haus eines reichen Mannes", "il colore della macchina
  // nuova" "die Farbe des neuen Autos").
  MATCH(TYPE(SS) + WORD("di") + TYPE(RD) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5" }
      #3 { GENDER = 5 NUMBER = 5 DECLINATION = GENITIVE ATYPE = ADEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = GENITIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = GENITIVE }
    }
  }
  MATCH(TYPE(SS) + WORD("di") + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = GENITIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("di un") + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
      #2 { GRAMTYPE = RI TRANSLATION = "ein" GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = GENITIVE }
    }
  }
  MATCH(TYPE(SS) + WORD("di un") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "ein" GENDER = 3 NUMBER = 3 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = GENITIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("di") + WORD("un","uno","una") + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5" }
      #3 { GENDER = 5 NUMBER = 5 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = GENITIVE }
    }
  }
  MATCH(TYPE(SS) + WORD("di") + WORD("un","uno","una") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = GENITIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
    }
  }
  // A noun and "di" before another with its article or possessive: the
  // second is the genitive ("la zia di mio marito" is "die Tante meines
  // Mannes", "la fine del mese" "das Ende des Monats").
  MATCH(TYPE(SS) + WORD("di") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = GENITIVE }
    }
  }
  MATCH(TYPE(SS) + WORD("di") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = GENITIVE }
    }
  }
  // So with a demonstrative or an indefinite article ("il nome di questa
  // città" is "der Name dieser Stadt", "il figlio di un amico" "der Sohn
  // eines Freundes").
  MATCH(TYPE(SS) + WORD("di") + WORD("questo","questa","questi","queste","quello","quella","quelli","quelle","quel","quei") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = GENITIVE }
    }
  }
  MATCH(TYPE(SS) + WORD("di") + WORD("un","uno","una") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = GENITIVE }
    }
  }
  // The look-up reads "di un" as one word: its article is the genitive too
  // ("il figlio di un medico" is "der Sohn eines Arztes").
  MATCH(TYPE(SS) + WORD("di un") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "ein" GENDER = 3 NUMBER = 3 DECLINATION = GENITIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = GENITIVE }
    }
  }
  MATCH(TYPE(SS) + WORD("di") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = GENITIVE }
    }
  }
  // A noun and "di" before a noun without an article names a kind, which
  // German says in one compound, the second noun first and joined by a
  // hyphen ("un autista di autobus" is "ein Bus-Fahrer", "la mancanza di
  // denaro" "der Geld-Mangel"); a measure or a stretch of time counts its
  // noun instead, a noun of an action keeps "von" ("la creazione di posti
  // di lavoro" is "die Schaffung von Arbeitsplätzen"), and so do nouns
  // joined by "e" or "o".
  MATCH(TYPE(RD,RI) + WORD("po'","poco","sacco","paio","specie","tipo","genere","maggior parte","parte","serie","mucchio","pezzo","fetta","bicchiere","bottiglia","tazza","tazzina","chilo","litro","metro","grammo","scatola","pacco","anno","mese","settimana","ora","minuto","secondo","secolo","giorno","notte","volta","milione","miliardo","migliaio","centinaio","decina","dozzina","quantità","numero","gruppo","resto","metà") + WORD("di") + KWRD("$SS$")) {
    ACTION { #2 { CASE = 2 } }
  }
  MATCH(TYPE(RD,RI) + TYPE(SS) + WORD("di") + KWRD("$SS$") + WORD("e","ed","o","oppure")) {
    ACTION { #2 { CASE = 2 } }
  }
  MATCH(TYPE(RD,RI) + TYPE(SS) | SUFFIX("zione","sione","mento") + WORD("di") + KWRD("$SS$")) {
    ACTION { #2 { CASE = 2 } }
  }
  MATCH(TYPE(RD,RI) + TYPE(SS) + WORD("di") + KWRD("$SS$")) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3-$1" }
      #3 { NUMBER = SINGULAR }
    }
  }
}
// "a casa di" someone is "bei" with the dative, "zu" after a verb of
// going ("sono a casa di mia nonna" is "ich bin bei meiner Großmutter",
// "vado a casa di Marco" "ich gehe zu Marco").
KEYWORD("a casa di") {
  MATCH(WORD("andare","venire","tornare","ritornare","correre","passare") + KWRD("a casa di") + TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "zu" } #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE } #4 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("andare","venire","tornare","ritornare","correre","passare") + KWRD("a casa di") + TYPE(RD) + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "zu" } #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE } #4 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("andare","venire","tornare","ritornare","correre","passare") + KWRD("a casa di")) {
    ACTION { #2 { TRANSLATION = "zu" } }
  }
}
KEYWORD("$SS$") {
  MATCH(WORD("a casa di") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("a casa di") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("a casa di") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("a casa di") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
}
// The parts of one's body described after "avere" take no article in
// German ("ha gli occhi azzurri" is "er hat hellblaue Augen", "ha i
// capelli lunghi" "er hat lange Haare").
KEYWORD("$SS$") {
  MATCH(WORD("avere") + TYPE(RD) + KWRD("$SS$") | WORD("capelli","occhi","mani","piedi","denti","gambe","braccia","orecchie","labbra","unghie","spalle","dita") + TYPE(AA)) {
    ACTION { #2 { DELETE = TRUE } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ANULL }
    }
  }
}
// "con questo" and "per questo" alone are "damit" and "dafür"; before a
// noun they are the preposition and the demonstrative ("con questo
// coltello" is "mit diesem Messer", "per questo libro" "für dieses Buch").
KEYWORD("$SS$") {
  MATCH(WORD("con questo") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "mit $1 $2" }
      #1 { GRAMTYPE = RI TRANSLATION = "dieser" GENDER = 2 NUMBER = 2 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #2 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("per questo") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "für $1 $2" }
      #1 { GRAMTYPE = RI TRANSLATION = "dieser" GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #2 { DECLINATION = ACCUSATIVE }
    }
  }
}
// The object of a compound tense with a demonstrative goes before the
// participle, the demonstrative in the accusative ("ho comprato questo
// libro" is "ich habe dieses Buch gekauft", "ho visto questo film ieri"
// "ich habe diesen Film gestern gesehen"), an adjective after the noun
// before it ("ho comprato questa macchina nuova" is "ich habe dieses neue
// Auto gekauft").
KEYWORD("$SS$") {
  MATCH(WORD("avere") + TYPE(PT) + WORD("questo","questa","questi","queste") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere") + TYPE(PT) + WORD("questo","questa","questi","queste") + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere") + TYPE(PT) + WORD("questo","questa","questi","queste") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
}
// A preposition sets the case of the determiner and the noun after it:
// "senza", "contro", "attraverso", "oltre" the accusative ("senza mio
// fratello" is "ohne meinen Bruder", "attraverso il parco" "durch den
// Park"), "dopo", "prima di", "grazie a", "secondo", "sopra", "lontano
// da" the dative ("dopo il mio lavoro" is "nach meiner Arbeit", "grazie a
// mio padre" "dank meinem Vater").
KEYWORD("$SS$") {
  MATCH(WORD("senza","contro","attraverso","oltre") + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("senza","contro","attraverso","oltre") + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("senza","contro","attraverso","oltre") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("senza","contro","attraverso","oltre") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("senza","contro","attraverso","oltre") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("senza","contro","attraverso","oltre") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("dopo","prima di","grazie a","secondo","sopra","lontano da") + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("dopo","prima di","grazie a","secondo","sopra","lontano da") + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("dopo","prima di","grazie a","secondo","sopra","lontano da") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("dopo","prima di","grazie a","secondo","sopra","lontano da") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("dopo","prima di","grazie a","secondo","sopra","lontano da") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("dopo","prima di","grazie a","secondo","sopra","lontano da") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
}
// A number or a quantifier with no article after a preposition of the
// dative ("con", "da", "di", "dopo", "tra", "fra") gives its noun the
// dative, "-n" in the plural, and the quantifier the strong ending ("con
// due amici" is "mit zwei Freunden", "con molti amici" "mit vielen
// Freunden", "con altri ragazzi" "mit anderen Jungen").
KEYWORD("$SS$") {
  MATCH(WORD("con","da","di","dopo","tra","fra","insieme a","insieme con") + TYPE(NN) + KWRD("$SS$")) {
    ACTION { #3 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","insieme a","insieme con") + WORD("molti","molte") + KWRD("$SS$")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "vielen" } #3 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","insieme a","insieme con") + WORD("tanti","tante") + KWRD("$SS$")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "so vielen" } #3 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","insieme a","insieme con") + WORD("altri","altre") + KWRD("$SS$")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "ander" GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = DATIVE } }
  }
}
KEYWORD("alcuni","alcune") {
  MATCH(WORD("con","da","di","dopo","tra","fra","insieme a","insieme con") + KWRD("SOME") + TYPE(SS)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "einigen" } #3 { NUMBER = PLURAL DECLINATION = DATIVE } }
  }
}
// Home as a goal is "nach Hause" ("torno a casa" is "ich gehe nach
// Hause"); where one is it stays "zuhause".
KEYWORD("a casa") {
  MATCH(WORD("andare","tornare","ritornare","venire","correre","arrivare","rientrare","portare","accompagnare") + KWRD("a casa")) {
    ACTION { #2 { TRANSLATION = "nach Hause" } }
  }
}
// "per", "senza" and "contro" are "für", "ohne" and "gegen", which take
// the accusative ("per tuo padre" is "für deinen Vater").
KEYWORD("$SS$") {
  MATCH(WORD("per","senza","contro") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("per","senza","contro") + TYPE(AP) + KWRD("$SS$")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } }
  }
}
// A husband's owner is a woman: "suo marito" is "ihr Mann" ("con suo
// marito" is "mit ihrem Mann").
KEYWORD("marito","fidanzato") {
  MATCH(WORD("suo") + KWRD("HUSBAND")) {
    ACTION { #1 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("il") + WORD("suo") + KWRD("HUSBAND")) {
    ACTION { #2 { TRANSLATION = "ihr" } }
  }
}
// "più di" before a person compares: "mehr als" ("guadagna più di suo
// marito" is "verdient mehr als ihr Mann").
KEYWORD("$SS$") {
  MATCH(WORD("più") + WORD("di") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "mehr als $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  // "prima di" before a bare noun is "vor" with the article ("prima di
  // pranzo" is "vor dem Mittagessen").
  MATCH(WORD("prima di") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "vor $1 $2" }
      #1 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 2 NUMBER = 2 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #2 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("prima") + WORD("di") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "vor $2 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
}
// A building one goes into takes "in": the accusative after a verb of going
// ("andiamo al cinema" is "wir gehen ins Kino"), the dative after another
// verb ("mangio al ristorante" is "ich esse im Restaurant", "siamo al
// cinema" "wir sind im Kino").
KEYWORD("cinema","teatro","ristorante","museo","supermercato","bar","zoo","circo","pub","centro") {
  MATCH(WORD("andare","venire","tornare","correre","entrare","portare") + WORD("a") + TYPE(RD) + KWRD("BUILDING")) {
    ACTION {
      #2 { TRANSLATION = "in" }
      #3 { DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,BE,HA,HT,PT,PI) + WORD("a") + TYPE(RD) + KWRD("BUILDING")) {
    ACTION {
      #2 { TRANSLATION = "in" }
      #3 { DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
}
// A floor and a point of the compass are "in" ("al terzo piano" is "im
// dritten Stock", "al nord" "im Norden").
KEYWORD("piano","nord","sud","est","ovest") {
  MATCH(WORD("a") + TYPE(RD) + TYPE(AA) + KWRD("PLACE")) {
    ACTION {
      #1 { TRANSLATION = "in" }
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + TYPE(RD) + KWRD("PLACE")) {
    ACTION {
      #1 { TRANSLATION = "in" }
      #2 { DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
}
// "quello" before a noun points at it as the German article does ("quella
// donna" is "die Frau"), declined for its place.
// A modal's infinitive closes the clause after its object and the
// object's adjective, which goes before the noun ("voglio comprare una
// macchina nuova" is "ich will ein neues Auto kaufen", "non posso vedere
// quel film" "ich kann den Film nicht sehen"); negated, "un" is "kein".
KEYWORD("$SS$") {
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $6 $5 nicht $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $6 $5 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + WORD("questo","questa","questi","queste") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $6 $5 nicht $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE GRAMTYPE = RI ATYPE = AINDEFINITE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + WORD("questo","questa","questi","queste") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE GRAMTYPE = RI ATYPE = AINDEFINITE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $6 $5 nicht $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE GRAMTYPE = RD TRANSLATION = "der" ATYPE = ADEFINITE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE GRAMTYPE = RD TRANSLATION = "der" ATYPE = ADEFINITE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,HA) + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
}
KEYWORD("$SS$") {
  // A demonstrative's noun keeps its adjective before it, declined weak as
  // after the article ("compro questa giacca nera" is "ich kaufe diese
  // schwarze Jacke", "con quel cane piccolo" "mit dem kleinen Hund").
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + WORD("questo","questa","questi","queste","quale","quali") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("questo","questa","questi","queste","quale","quali") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + WORD("questo","questa","questi","queste","quale","quali") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quale","quali") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #1 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,PT,HA,HT) + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$")) {
    ACTION { #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$")) {
    ACTION {
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("quello","quella","quelli","quelle","quel","quei","quegli") + KWRD("$SS$")) {
    ACTION { #1 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE } }
  }
  // An adjective with its adverb of degree goes before the noun too ("una
  // giornata molto calda" is "ein sehr warmer Tag"), the object of a
  // compound tense before the participle ("ho visto un film molto bello" is
  // "ich habe einen sehr schönen Film gesehen").
  MATCH(WORD("avere") + TYPE(PT) + TYPE(RI) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $6 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("avere") + TYPE(PT) + TYPE(RD) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $6 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(RI) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(RD) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RI) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
      #5 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
      #5 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RI) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(RD) + KWRD("$SS$") + WORD("molto","troppo","così","piuttosto","abbastanza","davvero") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
}
// A distance after "a" is how far away something is ("è a venti
// chilometri" is "ist zwanzig Kilometer entfernt", "a dieci minuti" "zehn
// Minuten").
KEYWORD("chilometri","metri") {
  MATCH(WORD("a") + TYPE(NN) + KWRD("DISTANCE")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 entfernt" } }
  }
}
KEYWORD("minuti","ore") {
  MATCH(TYPE(BE,DD) + WORD("a") + TYPE(NN) + KWRD("DISTANCE")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4" } }
  }
}
// "ogni" before a number is "alle" ("ogni 15 minuti" is "alle 15
// Minuten").
KEYWORD("ogni") {
  MATCH(KWRD("ogni") + TYPE(NN) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "alle $2 $3" } }
  }
}
// "suo" is "ihr" when its owner is a woman: a woman or "lei" as the
// subject just before ("Sara aspetta il suo primo figlio" is "Sara
// erwartet ihr erstes Kind", "lei parla con suo fratello" "sie spricht
// mit ihrem Bruder").
KEYWORD("suo","sua","suoi","sue") {
  // Written with a capital after the article, it is the polite "Ihr"
  // ("qual è il Suo nome?" is "wie ist Ihr Name?").
  MATCH(TYPE(RD) + KWRD("HER") | FUPR(X)) {
    ACTION { #2 { TRANSLATION = "Ihr" } }
  }
  MATCH(WORD("lei") + TYPE(VT,VI,VR,BE,HA,HT) + KWRD("HER")) {
    ACTION { #3 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("lei") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("lei") + TYPE(VT,VI,VR,BE,HA,HT) + WORD("con","da","di","a","ad","in","su","per","senza","accanto a","vicino a","insieme a") + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("lei") + TYPE(VT,VI,VR,BE,HA,HT) + WORD("con","da","di","a","ad","in","su","per","senza","accanto a","vicino a","insieme a") + TYPE(RD) + KWRD("HER")) {
    ACTION { #5 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("lei") + WORD("avere","essere") + TYPE(PT,PI) + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("lei") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("HER")) {
    ACTION { #5 { TRANSLATION = "ihr" } }
  }
  MATCH(TYPE(NP) | SUFFIX("a") + TYPE(VT,VI,VR,BE,HA,HT) + KWRD("HER")) {
    ACTION { #3 { TRANSLATION = "ihr" } }
  }
  MATCH(TYPE(NP) | SUFFIX("a") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(TYPE(NP) | SUFFIX("a") + TYPE(VT,VI,VR,BE,HA,HT) + WORD("con","da","di","a","ad","in","su","per","senza","accanto a","vicino a","insieme a") + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(TYPE(NP) | SUFFIX("a") + TYPE(VT,VI,VR,BE,HA,HT) + WORD("con","da","di","a","ad","in","su","per","senza","accanto a","vicino a","insieme a") + TYPE(RD) + KWRD("HER")) {
    ACTION { #5 { TRANSLATION = "ihr" } }
  }
  MATCH(TYPE(NP) | SUFFIX("a") + WORD("avere","essere") + TYPE(PT,PI) + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(TYPE(NP) | SUFFIX("a") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("HER")) {
    ACTION { #5 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("sorella","madre","moglie","figlia","zia","nonna","ragazza","donna","amica","mamma","cugina","signora","bambina","suocera","fidanzata","dottoressa","professoressa","maestra") + TYPE(VT,VI,VR,BE,HA,HT) + KWRD("HER")) {
    ACTION { #3 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("sorella","madre","moglie","figlia","zia","nonna","ragazza","donna","amica","mamma","cugina","signora","bambina","suocera","fidanzata","dottoressa","professoressa","maestra") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("sorella","madre","moglie","figlia","zia","nonna","ragazza","donna","amica","mamma","cugina","signora","bambina","suocera","fidanzata","dottoressa","professoressa","maestra") + TYPE(VT,VI,VR,BE,HA,HT) + WORD("con","da","di","a","ad","in","su","per","senza","accanto a","vicino a","insieme a") + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("sorella","madre","moglie","figlia","zia","nonna","ragazza","donna","amica","mamma","cugina","signora","bambina","suocera","fidanzata","dottoressa","professoressa","maestra") + TYPE(VT,VI,VR,BE,HA,HT) + WORD("con","da","di","a","ad","in","su","per","senza","accanto a","vicino a","insieme a") + TYPE(RD) + KWRD("HER")) {
    ACTION { #5 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("sorella","madre","moglie","figlia","zia","nonna","ragazza","donna","amica","mamma","cugina","signora","bambina","suocera","fidanzata","dottoressa","professoressa","maestra") + WORD("avere","essere") + TYPE(PT,PI) + KWRD("HER")) {
    ACTION { #4 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("sorella","madre","moglie","figlia","zia","nonna","ragazza","donna","amica","mamma","cugina","signora","bambina","suocera","fidanzata","dottoressa","professoressa","maestra") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("HER")) {
    ACTION { #5 { TRANSLATION = "ihr" } }
  }
}
// "tutti" before the article of a plural is "alle" with no article ("tutti
// gli studenti" is "alle Studenten").
KEYWORD("$SS$") {
  MATCH(WORD("tutti","tutte") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "alle $3" } }
  }
}
// "molto" before a comparative is "viel" ("molto meglio" is "viel
// besser", "molto più grande" "viel größer").
KEYWORD("molto") {
  MATCH(KWRD("molto") + WORD("meglio","peggio")) {
    ACTION { #1 { TRANSLATION = "viel" } }
  }
}
// A pronoun after a preposition takes the case the German preposition
// governs ("con noi" is "mit uns", "per lui" "für ihn").
KEYWORD("me") {
  // "a" and the stressed pronoun is the German dative ("a me sembra" is
  // "mir scheint").
  MATCH(WORD("a") + KWRD("me")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "mir" } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","davanti a","dietro a","vicino a","insieme a","accanto a","di fronte a","prima di") + KWRD("me")) {
    ACTION { #2 { TRANSLATION = "mir" } }
  }
  MATCH(WORD("per","senza","contro") + KWRD("me")) {
    ACTION { #2 { TRANSLATION = "mich" } }
  }
}
KEYWORD("te") {
  MATCH(WORD("a") + KWRD("te")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "dir" } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","davanti a","dietro a","vicino a","insieme a","accanto a","di fronte a","prima di") + KWRD("te")) {
    ACTION { #2 { TRANSLATION = "dir" } }
  }
  MATCH(WORD("per","senza","contro") + KWRD("te")) {
    ACTION { #2 { TRANSLATION = "dich" } }
  }
}
KEYWORD("lui") {
  MATCH(WORD("a") + KWRD("lui")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "ihm" } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","davanti a","dietro a","vicino a","insieme a","accanto a","di fronte a","prima di") + KWRD("lui")) {
    ACTION { #2 { TRANSLATION = "ihm" } }
  }
  MATCH(WORD("per","senza","contro") + KWRD("lui")) {
    ACTION { #2 { TRANSLATION = "ihn" } }
  }
}
KEYWORD("lei") {
  MATCH(WORD("a") + KWRD("lei")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","davanti a","dietro a","vicino a","insieme a","accanto a","di fronte a","prima di") + KWRD("lei")) {
    ACTION { #2 { TRANSLATION = "ihr" } }
  }
  MATCH(WORD("per","senza","contro") + KWRD("lei")) {
    ACTION { #2 { TRANSLATION = "sie" } }
  }
}
KEYWORD("noi") {
  MATCH(WORD("a") + KWRD("noi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "uns" } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","davanti a","dietro a","vicino a","insieme a","accanto a","di fronte a","prima di") + KWRD("noi")) {
    ACTION { #2 { TRANSLATION = "uns" } }
  }
  MATCH(WORD("per","senza","contro") + KWRD("noi")) {
    ACTION { #2 { TRANSLATION = "uns" } }
  }
}
KEYWORD("voi") {
  MATCH(WORD("a") + KWRD("voi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "euch" } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","davanti a","dietro a","vicino a","insieme a","accanto a","di fronte a","prima di") + KWRD("voi")) {
    ACTION { #2 { TRANSLATION = "euch" } }
  }
  MATCH(WORD("per","senza","contro") + KWRD("voi")) {
    ACTION { #2 { TRANSLATION = "euch" } }
  }
}
KEYWORD("loro") {
  MATCH(WORD("a") + KWRD("loro")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "ihnen" } }
  }
  MATCH(WORD("con","da","di","dopo","tra","fra","davanti a","dietro a","vicino a","insieme a","accanto a","di fronte a","prima di") + KWRD("loro")) {
    ACTION { #2 { TRANSLATION = "ihnen" } }
  }
  MATCH(WORD("per","senza","contro") + KWRD("loro")) {
    ACTION { #2 { TRANSLATION = "sie" } }
  }
}
// "senza alcun" before a noun is plain "ohne", the noun bare ("senza
// alcun dubbio" is "ohne Zweifel"): German's own "ohne jeden" would
// need the noun's gender.
KEYWORD("alcun") {
  MATCH(WORD("senza") + KWRD("alcun") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
KEYWORD("alcuna") {
  MATCH(WORD("senza") + KWRD("alcuna") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
KEYWORD("di me") {
  MATCH(WORD("senza") + KWRD("di me")) {
    ACTION { #2 { TRANSLATION = "mich" } }
  }
  MATCH(WORD("su","contro") + KWRD("di me")) {
    ACTION { #2 { TRANSLATION = "mich" } }
  }
}
KEYWORD("di te") {
  MATCH(WORD("senza") + KWRD("di te")) {
    ACTION { #2 { TRANSLATION = "dich" } }
  }
  MATCH(WORD("su","contro") + KWRD("di te")) {
    ACTION { #2 { TRANSLATION = "dich" } }
  }
}
KEYWORD("di lui") {
  MATCH(WORD("senza") + KWRD("di lui")) {
    ACTION { #2 { TRANSLATION = "ihn" } }
  }
  MATCH(WORD("su","contro") + KWRD("di lui")) {
    ACTION { #2 { TRANSLATION = "ihn" } }
  }
}
KEYWORD("di lei") {
  MATCH(WORD("senza") + KWRD("di lei")) {
    ACTION { #2 { TRANSLATION = "sie" } }
  }
  MATCH(WORD("su","contro") + KWRD("di lei")) {
    ACTION { #2 { TRANSLATION = "sie" } }
  }
}
KEYWORD("di noi") {
  MATCH(WORD("senza") + KWRD("di noi")) {
    ACTION { #2 { TRANSLATION = "uns" } }
  }
  MATCH(WORD("su","contro") + KWRD("di noi")) {
    ACTION { #2 { TRANSLATION = "uns" } }
  }
}
KEYWORD("di voi") {
  MATCH(WORD("senza") + KWRD("di voi")) {
    ACTION { #2 { TRANSLATION = "euch" } }
  }
  MATCH(WORD("su","contro") + KWRD("di voi")) {
    ACTION { #2 { TRANSLATION = "euch" } }
  }
}
KEYWORD("di loro") {
  MATCH(WORD("senza") + KWRD("di loro")) {
    ACTION { #2 { TRANSLATION = "sie" } }
  }
  MATCH(WORD("su","contro") + KWRD("di loro")) {
    ACTION { #2 { TRANSLATION = "sie" } }
  }
}
// An adjective chooses its German preposition: "contento di" is
// "zufrieden mit", "gentile con" "nett zu".
KEYWORD("contento","contenta","contenti","contente","soddisfatto","soddisfatta","soddisfatti","soddisfatte") {
  MATCH(KWRD("PLEASED") + WORD("di")) {
    ACTION { #2 { TRANSLATION = "mit" } }
  }
}
// "arrabbiato con" someone is "wütend auf" with the accusative ("sono
// arrabbiato con mio fratello" is "ich bin wütend auf meinen Bruder").
KEYWORD("$SS$") {
  MATCH(WORD("arrabbiato","arrabbiata","arrabbiati","arrabbiate") + WORD("con") + TYPE(AP) + KWRD("$SS$")) {
    ACTION { #2 { TRANSLATION = "auf" } #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #4 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(WORD("arrabbiato","arrabbiata","arrabbiati","arrabbiate") + WORD("con") + TYPE(RD,RI) + KWRD("$SS$")) {
    ACTION { #2 { TRANSLATION = "auf" } #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE } #4 { DECLINATION = ACCUSATIVE } }
  }
}
KEYWORD("gentile","gentili") {
  MATCH(KWRD("KIND") + WORD("con")) {
    ACTION { #2 { TRANSLATION = "zu" } }
  }
}
// The centre of a town as a goal is "in die Stadt"; where something is,
// "im Zentrum" ("andiamo in centro" is "wir gehen in die Stadt", "lavoro
// in centro" "ich arbeite im Zentrum").
KEYWORD("in centro") {
  MATCH(WORD("andare","venire","tornare","portare","correre","arrivare") + KWRD("in centro")) {
    ACTION { #2 { TRANSLATION = "in die Stadt" } }
  }
}
