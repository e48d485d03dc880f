// Italian puts the definite article before a possessive: "mi libro" is
// "il mio libro", except before a relative named in the singular ("mia
// sorella", but "le mie sorelle"). The inserted article takes the gender
// and number of the possessive, which takes those of the noun.
DEFINE(RELATIVES, "padre,madre,hermano,hermana,hijo,hija,marido,esposo,esposa,abuelo,abuela,nieto,nieta,primo,prima,tío,tía,sobrino,sobrina")
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + (WORD(RELATIVES) | SUFFIX("s"))) {
    ACTION { #1 { INSERT = "el" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + WORD(RELATIVES)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { INSERT = "el" GENDER = 2 NUMBER = 2 } }
  }
}
