// Word order: the source puts an adjective before its noun, the target
// after it. The two words become one phrase, the noun first; the adjective
// takes the noun's gender and number (the target noun's gender, known once
// the phrase is translated), and the phrase is a noun of that gender and
// number, so that the article before it and a predicate adjective after it
// agree with it.
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
// A possessive before its noun takes the gender and number of the target
// noun ("meine Tasche" is "mia borsa", "meine Schuhe" "mie scarpe"): the
// pair gives the masculine singular, and the two words become one noun
// phrase, so that a predicate adjective after it agrees with it.
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// Italian puts the participle of a compound tense right after its
// auxiliary, where German puts it at the end of the clause: "habe den Apfel
// gegessen" is "ho mangiato la mela". The auxiliary, the object and the
// participle become one phrase in the Italian order, the auxiliary taking
// its subject's person.
KEYWORD("$SS$") {
  // "haben" and "sind" are also the infinitive: after "wir" they are the
  // first person plural.
  MATCH(WORD("wir") + WORD("haben","sein") + TYPE(RD,RI) + KWRD("$SS$") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" }
      #2 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("haben","sein") + TYPE(RD,RI) + KWRD("$SS$") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("haben","sein") + TYPE(RD,RI) + KWRD("$SS$") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
