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
// A possessive before its noun takes the noun's gender and number; the two
// words become one noun phrase, so that a predicate adjective after it
// agrees with it.
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// A demonstrative before its noun takes the noun's gender and number in the
// same way ("this shirt" is "esta camisa").
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// An ordinal number before its noun ("the 3rd house") stays before it and
// takes the noun's gender and number, which its Spanish ending shows
// ("3ª"); the two words are one noun phrase, so the article agrees too.
KEYWORD("$GW$") {
  MATCH(KWRD("$GW$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
