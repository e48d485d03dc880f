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
// A predicate adjective after a name takes the name's gender ("la Cina è
// grande" is "la Chine est grande").
KEYWORD("$NP$") {
  MATCH(KWRD("$NP$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
}
// A possessive or a demonstrative before its noun takes the gender of the
// French noun, which need not be the source noun's; a predicate adjective after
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
// French puts no article before a possessive: "il mio libro" is
// "mon livre"; the possessive and a predicate adjective take the gender of
// the French noun ("la mia casa è grande" is "ma maison est grande").
KEYWORD("$RD$") {
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION {
      #1 { DELETE = TRUE }
      #2 { GENDER = 3 }
      #5 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(SS)) {
    ACTION {
      #1 { DELETE = TRUE }
      #2 { GENDER = 3 }
    }
  }
}
