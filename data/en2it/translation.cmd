// Word order: English puts an adjective before its noun, Italian after it.
// The two words become one phrase, the noun first; the adjective takes the
// gender and number of the Italian noun (known once the phrase is
// translated), and the phrase is a noun of that gender and number, so that
// the article before it and a predicate adjective after it agree with it.
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
// A possessive or a demonstrative before its noun takes the noun's gender
// and number ("this house" is "questa casa"); the two words become one noun
// phrase, so that a predicate adjective after it agrees with it. Italian
// puts the definite article before a possessive ("la mia bici"), but not
// before a relative named in the singular ("mia madre", "i miei fratelli").
DEFINE(RELATIVES, "father,mother,brother,sister,son,daughter,husband,wife,grandfather,grandmother,grandson,granddaughter,uncle,aunt,cousin,nephew,niece,dad,mum,mom")
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + WORD(RELATIVES)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { INSERT = "the" } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
