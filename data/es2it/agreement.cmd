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
// A possessive before its noun takes the gender
// of the target noun, and so does a predicate adjective after them (the
// match that takes the possessive in takes the noun with it): the source word's gender need not be the target's
// ("il mio fiore" is "mi flor"), and a possessive of one form in the source
// ("mi", "mon") has two in the target.
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } }
  }
}
// A demonstrative takes the gender and number of the target noun, also
// across a number ("queste tre case" is "estas tres casas"), whose
// gender need not be the source's ("questo latte" is "esta leche"); a
// predicate adjective after the demonstrative and its noun agrees with the
// noun there too, since the match that takes the determiner in takes the
// noun with it.
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(NN) + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$AI$") + TYPE(NN) + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$AI$") + TYPE(NN) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } }
  }
}
// An article before an adjective and its noun takes the target noun's
// gender, which an adjective of one form for both ("gran", "feliz") does
// not pass on ("una gran casa" is "una grande casa").
KEYWORD("$RD$","$RI$") {
  MATCH(KWRD("$RD$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } #2 { GENDER = 3 } }
  }
  MATCH(KWRD("$RI$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } #2 { GENDER = 3 } }
  }
}
// "haber" before the participle of a verb of motion or state, or of a
// reflexive verb, is "essere" (es2it dictionary), whose participle agrees
// with the subject: the subject's gender, the auxiliary's number ("ellas
// han venido" is "loro sono venute").
KEYWORD("haber") {
  MATCH(TYPE(OO,SS) + KWRD("haber") + TYPE(PI)) {
    ACTION { #3 { GENDER = 1 NUMBER = 2 } }
  }
  MATCH(TYPE(OO,SS) + WORD("se,me,te,nos,os") + KWRD("haber") + TYPE(PT,PI)) {
    ACTION { #4 { GENDER = 1 NUMBER = 3 } }
  }
  MATCH(KWRD("haber") + TYPE(PI)) {
    ACTION { #2 { NUMBER = 1 } }
  }
}
// A number takes the gender and number of the target noun after it, and
// the article before the number takes them from the number ("las tres
// chicas", not "los tres chicas"). The match takes the noun in, so an
// adjective after it agrees with the noun here too.
KEYWORD("$NN$") {
  MATCH(KWRD("$NN$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$NN$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #3 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  // A number after a feminine plural article with no noun of its own is
  // the hour, whose Italian article is feminine ("a las nueve" is "alle
  // nove").
  MATCH(WORD("las") + KWRD("$NN$")) {
    ACTION { #2 { GENDER = FEMALE } }
  }
}
