// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective take the gender and number of the French noun
// ("il fiore bianco" is "la fleur blanche").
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
// French noun, which need not be the source noun's.
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } }
  }
}
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } }
  }
}
// French puts no article before a possessive: "il mio libro" is
// "mon livre".
KEYWORD("$RD$") {
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
