// Word order: Spanish puts an adjective after its noun, English before it.
// The two words become one phrase, the adjective first; the phrase is a
// noun of the noun's number, so that the verb after it agrees with it.
DEFINE(QWORDS, "dónde,cuándo,cómo,qué,adónde")
KEYWORD("$SS$") {
  // A question word, a verb other than "ser", "estar" or an auxiliary, and
  // its subject: English asks with "do" before the subject and the verb's
  // infinitive after it ("¿Dónde vive tu hermano?" is "Where does your
  // brother live?"). The verb's third person plural is not read here yet.
  MATCH(WORD(QWORDS) + TYPE(VT,VI,VR) + TYPE(AP,RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 does $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
