// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective take the gender and number of the Italian noun
// ("la fleur blanche" is "il fiore bianco").
KEYWORD("$SS$") {
  MATCH(KWRD("$SS$") + TYPE(AA) + TYPE(BE) + TYPE(AA)) {
    ACTION {
      #2 { GENDER = 1 NUMBER = 1 }
      #4 { GENDER = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
  }
}
// A possessive or a demonstrative before its noun takes the gender of the
// Italian noun, which need not be the source noun's; a predicate adjective after
// the two takes the noun's gender and number, as after an article.
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION {
      #1 { GENDER = 2 }
      #4 { GENDER = 2 NUMBER = 2 }
    }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } }
  }
}
// An adjective before its noun ("une nouvelle maison", "une vieille
// voiture") takes the Italian noun's gender and number.
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
}
// "leur" read as the possessive "loro" gives its article the noun's gender
// and number, as a possessive does.
KEYWORD("leur") {
  MATCH(KWRD("leur") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("leur") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } #2 { GENDER = 3 NUMBER = 3 } }
  }
}
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION {
      #1 { GENDER = 2 }
      #4 { GENDER = 2 NUMBER = 2 }
    }
  }
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } }
  }
}
