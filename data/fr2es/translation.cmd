// "aussi" before an adjective or adverb and "que" is "tan ... como" ("Elle
// est aussi grande que moi" is "Ella es tan grande como yo").
KEYWORD("aussi") {
  MATCH(KWRD("aussi") + TYPE(AA,DD) + WORD("que")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "tan $2 como" } }
  }
}
