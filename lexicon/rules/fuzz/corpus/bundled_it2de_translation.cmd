// Word order: Italian puts an adjective after its noun, German before it.
// The article, the noun and the adjective become one phrase, the adjective
// before the noun. The adjective takes the gender and number of the German
// noun (known once the phrase is translated) and the declension that
// follows the article: weak after the definite article, mixed after the
// indefinite one, strong without an article. The phrase is a noun of that
// gender and number, so that the verb after it agrees with it.
KEYWORD("$SS$") {
  MATCH(TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { NEWPOS = 3 DECLINATION = NOMINATIVE }
      #3 { NEWPOS = 2 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #2 { NEWPOS = 3 DECLINATION = NOMINATIVE }
      #3 { NEWPOS = 2 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 DECLINATION = NOMINATIVE }
      #2 { NEWPOS = 1 GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ANULL }
    }
  }
  // An article before a noun alone declines as the subject's does.
  MATCH(TYPE(RD) + KWRD("$SS$")) {
    ACTION { #1 { DECLINATION = NOMINATIVE ATYPE = ADEFINITE } }
  }
  MATCH(TYPE(RI) + KWRD("$SS$")) {
    ACTION { #1 { DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
}
