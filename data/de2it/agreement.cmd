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
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
  }
}
// A determiner before its noun takes the target noun's gender and number
// ("quante ore", "molte persone"); a predicate adjective after the noun
// agrees with it as well, since the determiner's match takes the noun
// ("Diese Schuhe sind sehr bequem" is "Queste scarpe sono molto comode").
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
}
// The indefinite article takes the target noun's gender as well: "eine
// Fahrkarte" is "un biglietto", "ein Auto" "una macchina".
KEYWORD("$RI$") {
  MATCH(KWRD("$RI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
}
