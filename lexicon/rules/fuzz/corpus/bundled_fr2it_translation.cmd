// Italian puts the definite article before a possessive: "mon livre" is
// "il mio libro", except before a relative named in the singular ("mia
// sorella", but "le mie sorelle"). The inserted article takes the gender
// and number of the possessive, which takes those of the noun.
DEFINE(RELATIVES, "père,mère,frère,sœur,fils,fille,mari,époux,épouse,femme,grand-père,grand-mère,petit-fils,petite-fille,cousin,cousine,oncle,tante,neveu,nièce")
KEYWORD("$AP$") {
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
