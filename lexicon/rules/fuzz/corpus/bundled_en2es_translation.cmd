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
