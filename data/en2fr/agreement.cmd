// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective or participle take the gender and number of
// the French noun ("the white houses are big": both adjectives feminine
// plural); the dropped "will" may stand before the verb, an adverb ("not",
// "very") after it.
// "get", "become", "seem", "look" and "feel" before an adjective link it
// to the subject as "be" does ("The soup gets cold" is "La soupe devient
// froide").
DEFINE(LINKINGVERBS, "get,gets,got,getting,become,becomes,became,becoming,seem,seems,seemed,look,looks,looked,feel,feels,felt")
DEFINE(WOMANNOUN, "nurse,student,lawyer,cook,singer,waiter,cousin,dancer,baker,pharmacist,employee,colleague,programmer,musician,writer,designer")
KEYWORD("$SS$") {
  // A woman's profession after "she is a" takes the feminine
  // ("She is a nurse" is "Elle est infirmière"); the article that the
  // profession loses keeps its place here.
  MATCH(WORD("she,She") + TYPE(BE) + WORD("a,an") + KWRD("$SS$") | WORD(WOMANNOUN)) {
    ACTION { #4 { GENDER = FEMALE } }
  }
  MATCH(KWRD("$SS$") + WORD(LINKINGVERBS) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + WORD(LINKINGVERBS) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + WORD("pretty") + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  // "as" opening a comparison of equality is the adverb "aussi", the
  // adjective after it agrees ("The girls are as tall as their mother" is
  // "Les filles sont aussi grandes que leur mère").
  MATCH(KWRD("$SS$") + TYPE(BE) + WORD("as") + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + WORD("not") + WORD("as") + TYPE(AA)) {
    ACTION { #5 { GENDER = 1 NUMBER = 1 } }
  }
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
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(UB)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  // The participle of a passive agrees with its subject as well ("The
  // letter was written by Tom" is "La lettre a été écrite par Tom", "has
  // been written" the same).
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(PT,PI,JT,JI,UC,UZ)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD) + TYPE(PT,PI,JT,JI,UC,UZ)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + WORD("has,have,had") + WORD("been") + TYPE(PT,PI,JT,JI,UC,UZ)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
  }
}
// A predicate adjective after a pronoun takes its gender and number too,
// also when a question puts the pronoun after "be" ("Are they ready?" is
// "Sont-ils prêts ?").
KEYWORD("$OO$") {
  // "pretty" before an adjective is the adverb "assez": the adjective after
  // it agrees ("They are pretty tired" is "Ils sont assez fatigués").
  MATCH(KWRD("$OO$") + TYPE(BE) + WORD("pretty") + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + WORD("as") + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + WORD("not") + WORD("as") + TYPE(AA)) {
    ACTION { #5 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(BE) + KWRD("$OO$") + TYPE(AA)) {
    ACTION { #3 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + WORD(LINKINGVERBS) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$OO$") + WORD(LINKINGVERBS) + TYPE(DD) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
}
// "have" before the participle of a verb of motion or state is "être"
// (the pair dictionary), whose participle agrees with the subject: the
// subject's gender and number ("we have arrived" is
// "nous sommes arrivés").
DEFINE(MOTIONPARTICIPLES, "arrived,come,gone,left,fallen,stayed,died,returned,become,entered")
KEYWORD("have") {
  MATCH(WORD("we,they,We,They") + KWRD("have") + WORD(MOTIONPARTICIPLES)) {
    ACTION { #3 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(TYPE(OO,SS) + KWRD("have") + WORD(MOTIONPARTICIPLES)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
}
// "another" takes the gender and number of its noun, and so does the
// article put before it ("une autre voiture").
KEYWORD("another,Another") {
  MATCH(KWRD("another,Another") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
}
// "a little" before a counted thing ("petit") takes the gender of its
// noun ("une petite fille").
KEYWORD("a little,A little") {
  MATCH(KWRD("a little,A little") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
}
// A direct object pronoun that French puts before "avoir" makes the
// participle agree with it ("I have seen them" is "Je les ai vus", "I saw
// her" "Je ne l'ai pas vue").
DEFINE(OBJECTPAST, "PT,JT,UC")
KEYWORD("them") {
  MATCH(WORD("have,has,had") + TYPE(OBJECTPAST) + KWRD("them")) {
    ACTION { #2 { NUMBER = PLURAL } }
  }
}
KEYWORD("her") {
  MATCH(WORD("have,has,had") + TYPE(OBJECTPAST) + KWRD("her")) {
    ACTION { #2 { GENDER = FEMALE } }
  }
  // So does it with "not" or "never" between them ("I haven't seen her" is
  // "Je ne l'ai pas vue", "He has never met her" "Il ne l'a jamais
  // rencontrée").
  MATCH(WORD("have,has,had") + WORD("not,never") + TYPE(OBJECTPAST) + KWRD("her")) {
    ACTION { #3 { GENDER = FEMALE } }
  }
}
// A predicate adjective after a country that opens the sentence takes the country's gender
// ("France is small" is "La France est petite").
DEFINE(COUNTRY, "France,Italy,Germany,Spain,England,Greece,Portugal,Austria,Switzerland,Russia,China,Japan,India,Korea,Canada,Brazil,Mexico,Argentina,Australia,Belgium,Holland,Poland,Sweden,Norway,Denmark,Finland,Ireland,Scotland,Hungary,Romania,Turkey,Egypt,Morocco,Algeria,Europe,Asia,Africa,America")
KEYWORD(COUNTRY) {
  MATCH(TYPE(XX) + KWRD(COUNTRY) + TYPE(BE) + TYPE(AA)) {
    ACTION { #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(XX) + KWRD(COUNTRY) + TYPE(BE) + TYPE(DD) + TYPE(AA)) {
    ACTION { #5 { GENDER = 2 NUMBER = 2 } }
  }
}
