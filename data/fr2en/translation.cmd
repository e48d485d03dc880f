// Word order: French puts an adjective after its noun, English before it.
// The two words become one phrase, the adjective first; the phrase is a
// noun of the noun's number, so that the verb after it agrees with it.
KEYWORD("$SS$") {
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
// A definite article that opens the sentence before a noun named in
// general is left out in English ("La vie est courte" is "Life is short",
// "Les gens" "People").
DEFINE(GENERICNOUN, "vie,amour,argent,mort,bonheur,liberté,paix,guerre,santé,éducation,nature,musique,histoire,science,politique,religion,art,justice,beauté,société,humanité,gens")
KEYWORD("le","la","les","l'") {
  MATCH(TYPE(XX) + KWRD("la") | WORD("Le,La,Les,L'") + WORD(GENERICNOUN)) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// A noun owned by a person named after "de" takes the English possessive
// before it, and the article goes ("la voiture de Marie" is "Marie's car").
KEYWORD("de") {
  MATCH(WORD("le,la,les,l'") + TYPE(SS) + KWRD("de") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 TRANSLATION = "$4's $2" }
    }
  }
}
