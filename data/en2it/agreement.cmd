// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective or participle (the passive's too: "the houses
// were sold" is "le case erano vendute") take the gender and number of
// the Italian noun ("the white houses are big": both adjectives feminine
// plural); the dropped "will" may stand before the verb, an adverb ("not",
// "very") after it. A possessive pronoun after the verb to be, or after the
// noun where a question has put the verb first, is the predicate too
// ("This car is mine" is "Questa macchina è mia"), as one after "than"
// ("My car is faster than yours" is "... più veloce della tua").
KEYWORD("$SS$") {
  MATCH(KWRD("$SS$") + TYPE(AA) + TYPE(BE) + TYPE(AA)) {
    ACTION {
      #2 { GENDER = 1 NUMBER = 1 }
      #4 { GENDER = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(AA) + WORD("than") + WORD("mine,yours,ours,hers,theirs,his")) {
    ACTION {
      #3 { GENDER = 1 NUMBER = 1 }
      #5 { GENDER = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD) + TYPE(AA) + WORD("than") + WORD("mine,yours,ours,hers,theirs,his")) {
    ACTION {
      #4 { GENDER = 1 NUMBER = 1 }
      #6 { GENDER = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + WORD("mine,yours,ours,hers,theirs")) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + WORD("mine,yours,ours,hers,theirs")) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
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
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD) + TYPE(DD) + TYPE(AA)) {
    ACTION { #5 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(UB,UW,JT,JI,PT,PI)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
  }
}
// A predicate adjective after a pronoun takes its gender and number too,
// also where a question puts the verb before the pronoun.
KEYWORD("$OO$") {
  MATCH(TYPE(BE) + KWRD("$OO$") + TYPE(AA)) {
    ACTION { #2 { DELETE = TRUE } #3 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(AA,UB,UW,JT,JI,PT,PI)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(DD) + TYPE(DD) + TYPE(AA)) {
    ACTION { #5 { GENDER = 1 NUMBER = 1 } }
  }
  // "all that" before the adjective is "così", its "that" left out.
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(DD) + WORD("all") + WORD("that") + TYPE(AA)) {
    ACTION { #6 { GENDER = 1 NUMBER = 1 } }
  }
}
// "have" before "been" or the participle of a verb of motion or state is "essere"
// (the pair dictionary), whose participle agrees with the subject: the
// subject's gender and number ("we have arrived" is
// "siamo arrivati").
DEFINE(MOTIONPARTICIPLES, "arrived,come,gone,left,fallen,stayed,died,returned,become,entered,been")
KEYWORD("have") {
  MATCH(WORD("we,they,We,They") + KWRD("have") + WORD(MOTIONPARTICIPLES)) {
    ACTION { #3 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(TYPE(OO,SS) + KWRD("have") + WORD(MOTIONPARTICIPLES)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
}
// Inside a sentence Italian leaves a subject pronoun out before its verb,
// the verb's ending telling the person; the pronoun goes once the words
// after it have taken its gender and number ("when she is tired" is
// "quando è stanca", "that they have left" "che sono partiti"). Opening a
// sentence it stays, as stressing the subject there is as usual.
// The pronoun after "and" or after the auxiliary of a question opening
// the sentence (that Italian drops) stays.
DEFINE(KEEPSUBJECT, "and,Do,Does,Did")
DEFINE(AUXILIARIES, "will,would,can,could,must,should,might,do,does,did")
KEYWORD("she") {
  MATCH(KWRD("she") | FUPR(X)) {
    ACTION { #1 { GENDER = 1 } }
  }
  MATCH(WORD(KEEPSUBJECT) + KWRD("she")) {
    ACTION { #2 { GENDER = 2 } }
  }
  MATCH(KWRD("she") + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("she") + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("she") + TYPE(BE) + TYPE(UB)) {
    ACTION { #1 { DELETE = TRUE } #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("she") + WORD("will") + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("she") + WORD("have,has,had") + WORD(MOTIONPARTICIPLES)) {
    ACTION { #1 { DELETE = TRUE } #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("she") + WORD(AUXILIARIES)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("she") + TYPE(VT,VI,VR,VA,BE,HA,HT,HI,JT,JI,UB,UW,YF,XG)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("she") + TYPE(DD) + TYPE(VT,VI,VR,VA,HA,HT,HI,JT,JI,UB,UW,YF,XG)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("they") {
  MATCH(KWRD("they") | FUPR(X)) {
    ACTION { #1 { GENDER = 1 } }
  }
  MATCH(WORD(KEEPSUBJECT) + KWRD("they")) {
    ACTION { #2 { GENDER = 2 } }
  }
  MATCH(KWRD("they") + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #3 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(KWRD("they") + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #4 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(KWRD("they") + TYPE(BE) + TYPE(UB)) {
    ACTION { #1 { DELETE = TRUE } #3 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(KWRD("they") + WORD("will") + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #4 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(KWRD("they") + WORD("have,has,had") + WORD(MOTIONPARTICIPLES)) {
    ACTION { #1 { DELETE = TRUE } #3 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(KWRD("they") + WORD(AUXILIARIES)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("they") + TYPE(VT,VI,VR,VA,BE,HA,HT,HI,JT,JI,UB,UW,YF,XG)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("they") + TYPE(DD) + TYPE(VT,VI,VR,VA,HA,HT,HI,JT,JI,UB,UW,YF,XG)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// A predicate adjective after a country that opens the sentence takes the country's gender
// ("France is small" is "La Francia è piccola").
DEFINE(COUNTRY, "France,Italy,Germany,Spain,England,Greece,Portugal,Austria,Switzerland,Russia,China,Japan,India,Korea,Canada,Brazil,Mexico,Argentina,Australia,Belgium,Holland,Poland,Sweden,Norway,Denmark,Finland,Ireland,Scotland,Hungary,Croatia,Romania,Bulgaria,Turkey,Egypt,Morocco,Europe,Asia,Africa,America,Sicily,Sardinia,Tuscany")
KEYWORD(COUNTRY) {
  MATCH(TYPE(XX) + KWRD(COUNTRY) + TYPE(BE) + TYPE(AA)) {
    ACTION { #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(XX) + KWRD(COUNTRY) + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #5 { GENDER = 2 NUMBER = 2 } }
  }
}
