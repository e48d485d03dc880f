// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective take the gender and number of the noun (of the
// target noun: "il fiore" is "la flor").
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
