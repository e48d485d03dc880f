// Word order: Spanish puts an adjective after its noun, English before it.
// The two words become one phrase, the adjective first; the phrase is a
// noun of the noun's number, so that the verb after it agrees with it.
KEYWORD("$SS$") {
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
