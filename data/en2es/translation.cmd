// Word order: the source puts an adjective before its noun, the target
// after it. The two words become one phrase, the noun first; the adjective
// takes the noun's gender and number (the target noun's gender, known once
// the phrase is translated), and the phrase is a noun of that gender and
// number, so that the article before it and a predicate adjective after it
// agree with it.
// A few adjectives of order and rank stay before their noun in Spanish
// too ("the next train" is "el próximo tren", "my best friend" "mi mejor
// amigo"), and so do "good", "bad" and "great" ("a good memory" is "una
// buena memoria"; the Spanish patterns shorten "bueno" and "malo" before a
// masculine noun).
DEFINE(PRENOMINAL, "next,last,best,worst,second,third,fourth,fifth,good,bad,great")
// The everyday comparatives in -er, which the reduction reads back to their
// adjective, take the comparative grade ("Ella es más alta" for "She is taller");
// before a noun they go after it as the adjective would ("una casa más grande" for
// "a bigger house"), ahead of the adjectives that stay before their noun.
DEFINE(COMPARATIVES, "taller,cheaper,bigger,smaller,younger,longer,shorter,easier,harder,larger,higher,lower,warmer,colder,hotter,slower,louder,quieter,stronger,weaker,richer,poorer,happier,sadder,smarter,cleverer,quicker,nicer,heavier,safer,busier,prettier,uglier,funnier,wiser,darker,brighter,deeper,wider,narrower,thicker,thinner,dirtier,fresher,healthier,luckier,lazier,newer,fatter,bolder,braver,calmer,cooler,wetter,fuller,greater,lonelier,lovelier,madder,neater,simpler,softer,steeper,sweeter,tighter,tinier,tougher,wilder,weirder")
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") | WORD(COMPARATIVES) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(COMPARATIVES)) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
  MATCH(KWRD("$AA$") | WORD(PRENOMINAL) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
// A possessive before its noun takes the noun's gender and number; the two
// words become one noun phrase, so that a predicate adjective after it
// agrees with it.
// A person as the direct object of a verb takes "a" before it ("Call your
// sister" is "Llama a tu hermana", "I visit my parents" "Visito a mis
// padres"). The inserted word is the English "to", whose entry gives "a"
// before a noun.
DEFINE(PERSONS, "mother,father,sister,brother,parents,parent,friend,friends,son,daughter,sons,daughters,children,child,wife,husband,cousin,cousins,grandmother,grandfather,grandparents,aunt,uncle,boss,teacher,doctor,neighbour,neighbor,neighbours,neighbors,family,colleague,colleagues,girlfriend,boyfriend,mum,dad,mom,baby,kids,grandma,grandpa")
KEYWORD("$AP$") {
  MATCH(TYPE(VT,YF,XG) + KWRD("$AP$") + WORD(PERSONS)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 INSERT = "to" }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// "all" before a determiner and its noun takes the noun's gender and
// number ("all the bread" is "todo el pan", "all my friends" "todos mis
// amigos"); alone it is "todo" ("It's all in the past" is "Es todo en el
// pasado"), before "of" or a verb "todos".
KEYWORD("all") {
  MATCH(KWRD("all") + TYPE(RD,AP,AI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = 3 }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 3 }
    }
  }
  MATCH(KWRD("all") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// "any" before a plural noun in a question or after a negation is the
// Spanish singular "algún" or "ningún" and its noun ("Have you noticed any
// changes?" is "¿Has notado algún cambio?"), the noun's gender given to
// the determiner.
KEYWORD("any") {
  MATCH(KWRD("any") + TYPE(AA) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = SINGULAR }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = SINGULAR }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = SINGULAR }
      #3 { NEWPOS = 2 NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("any") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = SINGULAR }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = SINGULAR }
      #2 { NEWPOS = 2 NUMBER = SINGULAR }
    }
  }
}
// A demonstrative before its noun takes the noun's gender and number in the
// same way ("this shirt" is "esta camisa").
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// An ordinal number before its noun ("the 3rd house") stays before it and
// takes the noun's gender and number, which its Spanish ending shows
// ("3ª"); the two words are one noun phrase, so the article agrees too.
KEYWORD("$GW$") {
  MATCH(KWRD("$GW$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// A yes/no or question-word question asked with "do", "does" or "did"
// before its subject: Spanish drops the auxiliary and puts the verb first,
// the subject after it ("Does your sister have a dog?" is "¿Tiene tu
// hermana un perro?", "Where does your brother live?" "¿Dónde vive tu
// hermano?"). The verb takes the third person, the subject noun's number,
// and the tense of the auxiliary ("did" the preterite). A word that is a
// noun or a verb by its entry (YF, XG) is the noun after the determiner and
// the verb after the subject.
DEFINE(DOPRESENT, "do,does,Do,Does")
DEFINE(DOPAST, "did,Did")
DEFINE(DETERMINER, "RD,AP,AI")
DEFINE(SUBJECTNOUN, "SS,YF,XG")
DEFINE(BAREVERB, "VT,VI,VR,YF,XG,ZI")
KEYWORD("do") {
  // "did" first: its root "do" would also answer the present forms.
  MATCH(KWRD("do") | WORD(DOPAST) + TYPE(DETERMINER) + TYPE(SUBJECTNOUN) + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = SS } #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$4 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = 3 }
    }
  }
  MATCH(KWRD("do") | WORD(DOPRESENT) + TYPE(DETERMINER) + TYPE(SUBJECTNOUN) + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = SS } #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$4 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 }
    }
  }
  // The same with an adjective before the noun ("Does the old man live
  // here?" is "¿Vive el hombre viejo aquí?").
  MATCH(KWRD("do") | WORD(DOPAST) + TYPE(DETERMINER) + TYPE(AA) + TYPE(SUBJECTNOUN) + TYPE(BAREVERB)) {
    ACTION { #4 { GRAMTYPE = SS } #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$5 $2 $4 $3" }
      #2 { GENDER = 4 NUMBER = 4 }
      #3 { GENDER = 4 NUMBER = 4 }
      #5 { MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = 4 }
    }
  }
  MATCH(KWRD("do") | WORD(DOPRESENT) + TYPE(DETERMINER) + TYPE(AA) + TYPE(SUBJECTNOUN) + TYPE(BAREVERB)) {
    ACTION { #4 { GRAMTYPE = SS } #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$5 $2 $4 $3" }
      #2 { GENDER = 4 NUMBER = 4 }
      #3 { GENDER = 4 NUMBER = 4 }
      #5 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 4 }
    }
  }
  // A subject pronoun of the third person follows its verb in the same
  // way ("Where does he live?" is "¿Dónde vive él?", "What did she say?"
  // "¿Qué dijo ella?").
  MATCH(KWRD("do") | WORD(DOPAST) + WORD("he","she") + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $2" }
      #3 { MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD(DOPAST) + WORD("they") + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $2" }
      #3 { MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("do") | WORD(DOPRESENT) + WORD("he","she") + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $2" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD(DOPRESENT) + WORD("they") + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $2" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  // A name or a noun without a determiner as the subject ("Does Pedro work
  // today?" is "¿Trabaja Pedro hoy?").
  MATCH(KWRD("do") | WORD(DOPAST) + TYPE(SS,NP) + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $2" }
      #3 { MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = 2 }
    }
  }
  MATCH(KWRD("do") | WORD(DOPRESENT) + TYPE(SS,NP) + TYPE(BAREVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $2" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 2 }
    }
  }
}
// The present passive of an everyday verb of things after its noun is the
// Spanish "se" and the verb in the present, in the noun's number ("English is spoken here"
// is "Inglés se habla aquí", "Apples are sold here" "Las manzanas se
// venden aquí"); a state ("is closed", "is married") keeps its adjective.
DEFINE(PRESENTPASSIVE, "spoken,sold,eaten,served,delivered,opened,cleaned,washed,played,celebrated,grown,produced,needed,found,held,built,cooked,done,translated,pronounced,written,spelled,spelt,painted,repaired,checked,sung,worn,spent,prepared,printed,recorded,collected,organized,organised,exported,imported,manufactured,published")
KEYWORD("be") {
  MATCH(TYPE(SS,NP) + KWRD("be") | WORD("is","are") + WORD(PRESENTPASSIVE)) {
    PHRASE {
      #0 { GRAMTYPE = SS CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 se $3" }
      #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 2 }
    }
  }
}
// A question with the verb to be before its subject and an adjective after
// it: Spanish puts the adjective right after the verb and the subject last
// ("Is the car small?" is "¿Es pequeño el coche?"); "was" and "were" give
// the imperfect ("¿Era caro el hotel?"). The verb and the adjective take the
// subject's number, the adjective and the determiner its gender.
DEFINE(BEPRESENT, "is,are,Is,Are")
DEFINE(BEPAST, "was,were,Was,Were")
DEFINE(FARFROM, "far from,near")
DEFINE(PLACEADVERB, "far,near,here,there,outside,inside,upstairs,downstairs")
KEYWORD("be") {
  // "was" and "were" first, as "did" above.
  MATCH(KWRD("be") | WORD(BEPAST) + TYPE(DETERMINER) + TYPE(SUBJECTNOUN) + TYPE(AA,ZI,XJ)) {
    ACTION { #3 { GRAMTYPE = SS } #4 { GRAMTYPE = AA } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $4 $2 $3" }
      #1 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 3 }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { GENDER = 3 NUMBER = 3 }
    }
  }
  // A place after the subject comes before it in the same way ("Is the
  // museum far from here?" is "¿Está lejos de aquí el museo?").
  MATCH(KWRD("be") | WORD(BEPRESENT) + TYPE(DETERMINER) + TYPE(SUBJECTNOUN) + WORD(FARFROM) + TYPE(DD,NP)) {
    ACTION { #3 { GRAMTYPE = SS } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" }
      #1 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(KWRD("be") | WORD(BEPAST) + TYPE(DETERMINER) + TYPE(SUBJECTNOUN) + WORD(PLACEADVERB)) {
    ACTION { #3 { GRAMTYPE = SS } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $4 $2 $3" }
      #1 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 3 }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(KWRD("be") | WORD(BEPRESENT) + TYPE(DETERMINER) + TYPE(SUBJECTNOUN) + WORD(PLACEADVERB)) {
    ACTION { #3 { GRAMTYPE = SS } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $4 $2 $3" }
      #1 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(KWRD("be") | WORD(BEPRESENT) + TYPE(DETERMINER) + TYPE(SUBJECTNOUN) + TYPE(AA,ZI,XJ)) {
    ACTION { #3 { GRAMTYPE = SS } #4 { GRAMTYPE = AA } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $4 $2 $3" }
      #1 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { GENDER = 3 NUMBER = 3 }
    }
  }
}
// "ago" after a stretch of time is Spanish "hace" before it ("three years
// ago" is "hace tres años").
KEYWORD("ago") {
  MATCH(TYPE(NN,RI,AI) + TYPE(SS) + KWRD("ago")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "hace $1 $2" }
      #1 { GENDER = 2 NUMBER = 2 }
    }
  }
}
// A noun without a determiner that opens an English statement before its
// verb is a generic subject, which Spanish gives with the definite article
// ("Liars must have a good memory" is "Los mentirosos deben tener una buena
// memoria", "Water is life" "El agua es vida"). Only the sentence's first
// word is written with a capital here: a name is a proper noun, not SS.
KEYWORD("$SS$") {
  MATCH(TYPE(XX) + KWRD("$SS$") | FUPR(S) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { INSERT = "the" } }
  }
}
// An imperative that opens the sentence with "it" or "them" and "to" and
// a person: Spanish joins both pronouns to the verb, the person first
// ("Give it to me" is "Damelo", "Bring them to him" "Traeselos"); the
// verb's form is the imperative of "tu", and the Spanish patterns join the
// pronouns and write the accent.
DEFINE(OPENVERB, "VT,VI,YF,XG")
KEYWORD("to") {
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("it") + KWRD("to") + WORD("me")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 lo me" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("it") + KWRD("to") + WORD("us")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 lo nos" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("it") + KWRD("to") + WORD("him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 lo se" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("it") + KWRD("to") + WORD("her")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 lo se" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("it") + KWRD("to") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 lo se" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("them") + KWRD("to") + WORD("me")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 los me" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("them") + KWRD("to") + WORD("us")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 los nos" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("them") + KWRD("to") + WORD("him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 los se" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("them") + KWRD("to") + WORD("her")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 los se" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(OPENVERB) | FUPR(V) + WORD("them") + KWRD("to") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 los se" }
      #1 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// "let's" (or "let us") before a verb is the first person plural of the
// present subjunctive ("Let's talk about it" is "Hablemos de eso",
// "Let's eat" "Comamos").
KEYWORD("let us") {
  // Two verbs joined by "and" or "or" both take it ("Let's wait and see"
  // is "Esperemos y veamos").
  MATCH(KWRD("let us") + TYPE(VT,VI,YF,XG) + WORD("and,or") + TYPE(VT,VI,YF,XG)) {
    ACTION { #2 { GRAMTYPE = VT } #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" }
      #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #4 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("let us") + WORD("go")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "vamos" } }
  }
  MATCH(KWRD("let us") + TYPE(VT,VI,YF,XG)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
}
// A question tag ("isn't it?", "don't you?") is Spanish "verdad" ("It's a
// nice day, isn't it?" is "Es un dia bonito, verdad?"); the question mark
// after the pronoun tells the tag from a question that goes on ("Why don't
// you come?").
DEFINE(TAGAUX, "is,are,was,were,do,does,did,have,has,had,can,could,will,would,should")
DEFINE(TAGPRON, "it,you,he,she,we,they,i,there")
KEYWORD("not") {
  MATCH(WORD(TAGAUX) + KWRD("not") + WORD(TAGPRON) + WORD("?")) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "verdad" } }
  }
  // "Why don't you come?" asks without the auxiliary: "Por que no vienes?".
  MATCH(WORD("did") + KWRD("not") + WORD("you","we","they","i","he","she") + TYPE(VT,VI,YF,XG)) {
    ACTION { #1 { DELETE = TRUE } #4 { TIME = PAST } }
  }
  MATCH(WORD("do","does") + KWRD("not") + WORD("you","we","they","i","he","she") + TYPE(VT,VI,YF,XG)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// A verb before "no" and a noun is negated in Spanish, the noun bare
// ("You have no idea" is "No tienes idea", "I have no money" "No tengo
// dinero").
KEYWORD("no") {
  MATCH(TYPE(VT,VI,HA,HT,HI,JT,JI) + KWRD("no") + TYPE(SS,YF,XG)) {
    ACTION { #1 { INSERT = "not" } #2 { DELETE = TRUE } }
  }
}
// A clause after a verb of thinking or hoping, or after "sure", "glad",
// "afraid", opens without "that" in English; Spanish needs its "que" ("I
// think he is right" is "Creo que él tiene razón", "I am sure it is wool"
// "Estoy seguro que es lana"). After "know" and "say" a pronoun may be the
// object ("I know you"), so only a subject pronoun of its own opens the
// clause there.
DEFINE(CLAUSESUBJECTS, "I,you,he,she,it,we,they,there,the,this,my,your,his,her,our,their")
DEFINE(SUBJECTPRONOUNS, "I,he,she,we,they,there")
// A pronoun that ends the sentence is the object ("I believe you").
DEFINE(SENTENCEEND, ".,!,?")
KEYWORD("think","thinks","thought","hope","hopes","believe","believes","sure","glad","afraid","guess") {
  MATCH(KWRD("think") + WORD(CLAUSESUBJECTS) + WORD(SENTENCEEND)) {
    ACTION { #2 { TOPHRASE = FALSE } }
  }
  MATCH(KWRD("think") + WORD(CLAUSESUBJECTS)) {
    ACTION { #2 { INSERT = "that" } }
  }
}
KEYWORD("know","knows","knew","say","says","said") {
  MATCH(KWRD("know") + WORD(SUBJECTPRONOUNS)) {
    ACTION { #2 { INSERT = "that" } }
  }
}
// "is there" and "are there" after their subject say where it is, not that
// something exists: "The toilet is there" is "El baño está allí", "They
// are there" "Ellos están allí" ("Is there a bank?" stays "¿Hay un banco?").
KEYWORD("is there") {
  MATCH(TYPE(SS,NP) + KWRD("is there")) {
    ACTION { #2 { TRANSLATION = "está allí" } }
  }
  MATCH(WORD("he","she","it","He","She","It") + KWRD("is there")) {
    ACTION { #2 { TRANSLATION = "está allí" } }
  }
}
KEYWORD("are there") {
  MATCH(TYPE(SS,NP) + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "están allí" } }
  }
  MATCH(WORD("they","They") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "están allí" } }
  }
  MATCH(WORD("you","You") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "estás allí" } }
  }
  MATCH(WORD("we","We") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "estamos allí" } }
  }
}
// "get" before an adjective that closes its clause is becoming, "ponerse":
// "I get tired easily" is "Me pongo cansado fácilmente", "He is getting
// old" "Se está poniendo viejo"; an adjective before its noun is what one
// gets ("He gets good grades").
KEYWORD("get") {
  MATCH(KWRD("get") + TYPE(AA) + WORD(".","!","?",",",";")) {
    ACTION { #1 { TRANSLATION = "ponerse" } }
  }
  MATCH(KWRD("get") + TYPE(AA) + TYPE(DD,PP,CC)) {
    ACTION { #1 { TRANSLATION = "ponerse" } }
  }
  MATCH(KWRD("get") + TYPE(DD) + TYPE(AA) + WORD(".","!","?",",",";")) {
    ACTION { #1 { TRANSLATION = "ponerse" } }
  }
}
