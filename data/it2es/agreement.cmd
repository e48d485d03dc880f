// The participles of the verbs of change, which "essere" takes as
// "haber" (it2es dictionary), do not agree ("I lavori sono finiti" is "Los
// trabajos han terminado").
DEFINE(CHANGEPARTS, "bastato,bastata,bastati,bastate,mancato,mancata,mancati,mancate,riuscito,riuscita,riusciti,riuscite,finito,finita,finiti,finite,terminato,terminata,terminati,terminate,iniziato,iniziata,iniziati,iniziate,cominciato,cominciata,cominciati,cominciate,cambiato,cambiata,cambiati,cambiate,aumentato,aumentata,aumentati,aumentate,diminuito,diminuita,diminuiti,diminuite,migliorato,migliorata,migliorati,migliorate,peggiorato,peggiorata,peggiorati,peggiorate,guarito,guarita,guariti,guarite,piaciuto,piaciuta,piaciuti,piaciute,successo,successa,successi,successe,uscito,uscita,usciti,uscite,partito,partita,partiti,partite")
// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective take the gender and number of the noun (of the
// target noun: "il fiore" is "la flor").
KEYWORD("$SS$") {
  MATCH(KWRD("$SS$") + TYPE(BE) + WORD("morto,morta,morti,morte")) {
    ACTION { #3 { GRAMTYPE = AA TRANSLATION = "muerto" GENDER = MALE NUMBER = SINGULAR } }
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
  // A participle after "essere" ("Le porte sono chiuse") agrees as a
  // predicate adjective does; one of a verb of motion or state is the
  // compound past with "haber", which does not agree ("Le lettere sono
  // arrivate" is "Las cartas han llegado").
  MATCH(KWRD("$SS$") + TYPE(BE) + WORD(CHANGEPARTS) | TYPE(PT,PI)) {
    ACTION { #3 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(PT)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(PI)) {
    ACTION { #3 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
  }
}
// A possessive before its noun takes the gender
// of the target noun, and so does a predicate adjective after them (the
// match that takes the possessive in takes the noun with it): the source word's gender need not be the target's
// ("il mio fiore" is "mi flor"), and a possessive of one form in the source
// ("mi", "mon") has two in the target.
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(SS) + TYPE(BE) + TYPE(PT)) {
    ACTION { #1 { GENDER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } }
  }
}
// Spanish puts no article before a possessive: "il mio libro" is
// "mi libro", "la nostra nuova casa" "nuestra nueva casa". The possessive and a predicate adjective after the noun take
// the target noun's gender ("la nostra macchina è rossa" is "nuestro coche
// es rojo").
KEYWORD("$RD$") {
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #2 { GENDER = 3 } #5 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(SS) + TYPE(BE) + TYPE(PT)) {
    ACTION { #1 { DELETE = TRUE } #2 { GENDER = 3 } #5 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(SS) + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #2 { GENDER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GENDER = 3 } }
  }
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GENDER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$RD$") + TYPE(AP) + TYPE(NN) + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GENDER = 4 } }
  }
  // An article before an adjective and its noun takes the target noun's
  // gender, which an adjective of one form for both ("grande", "felice")
  // does not pass on ("la grande casa" is "la gran casa").
  MATCH(KWRD("$RD$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } #2 { GENDER = 3 } }
  }
}
KEYWORD("$RI$") {
  MATCH(KWRD("$RI$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 } #2 { GENDER = 3 } }
  }
}
// A demonstrative takes the gender and number of the target noun, also
// across a number ("queste tre case" is "estas tres casas"), whose
// gender need not be the source's ("questo latte" is "esta leche"); a
// predicate adjective after the demonstrative and its noun agrees with the
// noun there too, since the match that takes the determiner in takes the
// noun with it.
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(NN) + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$AI$") + TYPE(NN) + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$AI$") + TYPE(NN) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } }
  }
}
// "essere" before the participle of a verb of motion or state, or of a
// reflexive verb, is "haber" (it2es dictionary), whose participle does not
// agree: "sono arrivate" is "han llegado".
KEYWORD("essere") {
  MATCH(KWRD("essere") + WORD(CHANGEPARTS) | TYPE(PT,PI)) {
    ACTION { #2 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(KWRD("essere") + TYPE(PI)) {
    ACTION { #2 { GENDER = MALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("si,mi,ti,ci,vi") + KWRD("essere") + TYPE(PT,PI,AA)) {
    ACTION { #3 { GENDER = MALE NUMBER = SINGULAR } }
  }
  // "morto" after "essere" is the participle of dying: "È morto" is "Ha
  // muerto".
  MATCH(KWRD("essere") + WORD("morto,morta,morti,morte")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "muerto" GENDER = MALE NUMBER = SINGULAR } }
  }
}
// A noun after a number above one is plural in Spanish also where its
// Italian form says nothing ("le due città" is "las dos ciudades"). The
// number takes the gender of the target noun, which the article before it
// takes from the number ("le due ragazze" is "las dos chicas", not "los").
KEYWORD("$NN$") {
  MATCH(WORD("uno,una,un,1") + TYPE(SS)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 } #2 { NUMBER = PLURAL } #4 { GENDER = 2 NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 } #2 { NUMBER = PLURAL } #3 { GENDER = 2 NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } #2 { NUMBER = PLURAL } }
  }
  // A number after a feminine plural article with no noun of its own is
  // the hour, whose Spanish article is feminine ("alle cinque" is "a las
  // cinco", "Sono le tre" "Son las tres").
  MATCH(WORD("le,alle,dalle,delle,sulle") + KWRD("$NN$")) {
    ACTION { #2 { GENDER = FEMALE } }
  }
}
