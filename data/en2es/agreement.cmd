// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective or participle take the gender and number of
// the noun (of the target noun: "il fiore" is "la flor"); the dropped "will"
// may stand before the verb, an adverb ("not", "very") after it; "get"
// before an adjective is becoming, whose adjective agrees as well.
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
  MATCH(KWRD("$SS$") + WORD("will") + TYPE(BE) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(JT)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(JI)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(PT)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(PI)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(UB)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(UW)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + WORD("get","gets","got","getting","gotten") + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + WORD("get","gets","got","getting","gotten") + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
  }
}
// A predicate adjective after a pronoun takes its gender and number too,
// as one after "get" does ("She got tired" is "Ella se puso cansada").
KEYWORD("$OO$") {
  MATCH(KWRD("$OO$") + WORD("get","gets","got","getting","gotten") + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + WORD("get","gets","got","getting","gotten") + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + WORD("will") + TYPE(BE) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  // In a question the pronoun comes between the verb and the adjective
  // ("Are they rich?" is "Son ellos ricos?"); the states said with
  // "tener" and a noun ("Are they afraid?" is "Tienen miedo?") keep theirs.
  MATCH(TYPE(BE) + KWRD("$OO$") + WORD("afraid","hungry","thirsty","sleepy","right","cold","hot","lucky")) {
    ACTION { #3 { TOPHRASE = FALSE } }
  }
  MATCH(TYPE(BE) + KWRD("$OO$") + TYPE(AA)) {
    ACTION { #3 { GENDER = 2 NUMBER = 2 } }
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
// A predicate adjective after a country that opens the sentence takes the
// country's gender ("France is beautiful" is "Francia es hermosa").
DEFINE(COUNTRY, "France,Italy,Germany,Spain,England,Greece,Portugal,Austria,Switzerland,Russia,China,Japan,India,Korea,Canada,Brazil,Mexico,Argentina,Australia,Belgium,Holland,Poland,Sweden,Norway,Denmark,Finland,Ireland,Scotland,Hungary,Croatia,Romania,Bulgaria,Turkey,Egypt,Morocco,Europe,Asia,Africa,America,Sicily,Sardinia,Tuscany")
KEYWORD(COUNTRY) {
  MATCH(TYPE(XX) + KWRD(COUNTRY) + TYPE(BE) + TYPE(AA)) {
    ACTION { #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(XX) + KWRD(COUNTRY) + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #5 { GENDER = 2 NUMBER = 2 } }
  }
}
