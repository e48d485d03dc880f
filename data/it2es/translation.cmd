// Italian "non" before a verb and "mai", "più" or "ancora" after it (or
// after its auxiliary) is one Spanish adverb before the verb: "nunca",
// "ya no", "todavía no" ("Non fumo più" is "Ya no fumo", "Non ho ancora
// mangiato" "Todavía no he comido"). An object pronoun stays before the
// verb.
KEYWORD("non") {
  MATCH(KWRD("non") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("mai")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "nunca $2 $3" } }
  }
  MATCH(KWRD("non") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("mai")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "nunca $2" } }
  }
  MATCH(KWRD("non") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("più")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ya no $2 $3" } }
  }
  MATCH(KWRD("non") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("più")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ya no $2" } }
  }
  MATCH(KWRD("non") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("ancora")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "todavía no $2 $3" } }
  }
  MATCH(KWRD("non") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("ancora")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "todavía no $2" } }
  }
}
