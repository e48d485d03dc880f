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
// of the target noun: the source word's gender need not be the target's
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
// A demonstrative takes the gender of the target noun, as a possessive
// does ("cette souris" is "este ratón"); a predicate adjective after
// either and its noun agrees with the noun there too, since the match
// that takes the determiner in takes the noun with it.
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } }
  }
}
// A predicate adjective after a subject pronoun of the third person takes
// the pronoun's gender and the number of the verb, which the pronoun gave
// it: French "malheureux" is one form for both numbers ("ils sont
// malheureux" is "ellos son infelices"). "je", "tu", "nous" and "vous" have
// no gender of their own: the adjective keeps the one the French form
// shows ("Je suis contente" is "Estoy contenta"), "nous" and "vous" giving
// it the verb's number.
DEFINE(THIRDPERSONS, "il,elle,ils,elles,on")
KEYWORD("$OO$") {
  MATCH(KWRD("$OO$") | WORD(THIRDPERSONS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 2 } }
  }
  MATCH(KWRD("$OO$") | WORD(THIRDPERSONS) + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 2 } }
  }
  MATCH(KWRD("$OO$") | WORD("nous,vous") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { NUMBER = 2 } }
  }
  MATCH(KWRD("$OO$") | WORD("nous,vous") + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { NUMBER = 2 } }
  }
}
// An adjective before its noun ("de nombreux hommes", "un vieux ami")
// takes the target noun's gender and number.
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
}
// "être" before the participle of a verb of motion or state, or of a
// reflexive verb, is "haber" (fr2es dictionary), whose participle does not
// agree: "elles sont venues" is "ellas han venido", "elle s'est levée"
// "ella se ha levantado".
KEYWORD("être") {
  MATCH(KWRD("être") + TYPE(PI)) {
    ACTION { #2 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("se,me,te,nous,vous") + KWRD("être") + TYPE(PT,PI)) {
    ACTION { #3 { GENDER = MALE NUMBER = SINGULAR } }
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
}
