// French has no progressive form in everyday speech: "estar" and a gerund
// are the simple tense of the verb ("está durmiendo" is "il dort", "estaba
// bromeando" "je plaisantais").
KEYWORD("$GT$","$GI$") {
  MATCH(WORD("estar") + TYPE(DD) + KWRD("GERUND")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $2" }
      #3 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
  MATCH(WORD("estar") + KWRD("GERUND")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2" }
      #2 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
}
// "usted" and "ustedes" are "vous", whose verb is the second person plural
// ("Usted es" is "Vous êtes", "¿Bebe usted té?" "Buvez vous du thé?").
KEYWORD("usted","ustedes") {
  MATCH(KWRD("usted") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #2 { PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("usted") + TYPE(DD) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #3 { PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + KWRD("usted")) {
    ACTION { #1 { PERSON = SECOND NUMBER = PLURAL } }
  }
}
// "como" after "yo", or opening a short statement before its object, is
// the first person of "comer", not the comparison ("Yo como pan", "Como
// una manzana.").
KEYWORD("como") {
  MATCH(WORD("yo") + KWRD("como")) {
    ACTION { #2 { GRAMTYPE = VT TRANSLATION = "mange" } }
  }
  MATCH(KWRD("como") | FUPR(X) + TYPE(RI,RD) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { GRAMTYPE = VT TRANSLATION = "je mange" } }
  }
  MATCH(KWRD("como") | FUPR(X) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { GRAMTYPE = VT TRANSLATION = "je mange" } }
  }
}
