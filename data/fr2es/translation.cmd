// "aussi" before an adjective or adverb and "que" is "tan ... como" ("Elle
// est aussi grande que moi" is "Ella es tan grande como yo").
KEYWORD("aussi") {
  MATCH(KWRD("aussi") + TYPE(AA,DD) + WORD("que")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "tan $2 como" } }
  }
}
// French relative "qui" right after its noun is the subject of the verb
// after it: Spanish "que", and the verb takes the noun's third person ("J'ai
// un ami qui parle français" is "Tengo un amigo que habla francés").
KEYWORD("qui") {
  MATCH(TYPE(SS) + KWRD("qui") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #4 { PERSON = THIRD } }
    PHRASE { #0 { CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 que $3 $4" } }
  }
  MATCH(TYPE(SS) + KWRD("qui") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #3 { PERSON = THIRD } }
    PHRASE { #0 { CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 que $3" } }
  }
}
