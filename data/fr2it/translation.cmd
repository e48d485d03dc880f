// Italian puts the definite article before a possessive: "mon livre" is
// "il mio libro", except before a relative named in the singular ("mia
// sorella", but "le mie sorelle"). The inserted article takes the gender
// and number of the possessive, which takes those of the noun; after a
// plural possessive it is plural, also before a noun whose plural is an
// entry of its own ("mes parents" is "i miei genitori").
DEFINE(PLURALPOSSESSIVES, "mes,tes,ses,nos,vos,leurs,Mes,Tes,Ses,Nos,Vos,Leurs")
DEFINE(RELATIVES, "père,mère,frère,sœur,fils,fille,mari,époux,épouse,femme,grand-père,grand-mère,petit-fils,petite-fille,cousin,cousine,oncle,tante,neveu,nièce")
// "leur" before its noun is the possessive "loro", which takes the article
// before relatives too ("leur père" is "il loro padre").
KEYWORD("leur") {
  MATCH(KWRD("leur") + TYPE(SS)) {
    ACTION { #1 { INSERT = "le" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("leur") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { INSERT = "le" GENDER = 3 NUMBER = 3 } }
  }
}
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") | WORD(PLURALPOSSESSIVES) + TYPE(SS)) {
    ACTION { #1 { INSERT = "le" GENDER = 2 NUMBER = PLURAL } }
  }
  MATCH(KWRD("$AP$") + (WORD(RELATIVES) | SUFFIX("s"))) {
    ACTION { #1 { INSERT = "le" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + WORD(RELATIVES)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { INSERT = "le" GENDER = 2 NUMBER = 2 } }
  }
}
