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
// "aller" before an infinitive is the near future, which Italian says
// with the verb's future ("Tu vas le regretter" is "Lo rimpiangerai", "Il
// va pleuvoir" "Pioverà"); an object pronoun between the two goes before
// the future, "pas" after "aller" leaving "non" to "ne" ("Je ne vais pas
// partir" is "Non partirò").
DEFINE(NEARVERB, "VT,VI,VR,HT,HI,BE,HA,VA")
DEFINE(NEAROBJECT, "le,la,les,l',me,m',te,t',lui,leur,nous,vous,y,en")
KEYWORD("aller") {
  MATCH(KWRD("aller") | WORD("vais") + WORD("pas") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("vais") + WORD("pas") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("vais") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("vais") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("vas") + WORD("pas") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #4 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("vas") + WORD("pas") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("vas") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("vas") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("va") + WORD("pas") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("va") + WORD("pas") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("va") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("va") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("aller") | WORD("allons") + WORD("pas") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("allons") + WORD("pas") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("allons") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("allons") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("allez") + WORD("pas") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #4 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("allez") + WORD("pas") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("allez") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("allez") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("vont") + WORD("pas") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("vont") + WORD("pas") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("vont") + WORD(NEAROBJECT) + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("aller") | WORD("vont") + TYPE(NEARVERB) | SUFFIX("r","re")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
}
