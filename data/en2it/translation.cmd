// "is there" and "are there" after their subject say where it is, not that
// something exists: "The toilet is there" is "Il bagno è lì".
KEYWORD("is there") {
  MATCH(TYPE(SS,NP) + KWRD("is there")) {
    ACTION { #2 { TRANSLATION = "è lì" } }
  }
  MATCH(WORD("he","she","it","He","She","It") + KWRD("is there")) {
    ACTION { #2 { TRANSLATION = "è lì" } }
  }
}
KEYWORD("are there") {
  MATCH(TYPE(SS,NP) + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "sono lì" } }
  }
  MATCH(WORD("they","They") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "sono lì" } }
  }
  MATCH(WORD("you","You") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "sei lì" } }
  }
  MATCH(WORD("we","We") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "siamo lì" } }
  }
}
// Word order: English puts an adjective before its noun, Italian after it.
// The two words become one phrase, the noun first; the adjective takes the
// gender and number of the Italian noun (known once the phrase is
// translated), and the phrase is a noun of that gender and number, so that
// the article before it and a predicate adjective after it agree with it.
// The adjectives of order and rank and the everyday ones of quality, size
// and age stay before their noun in Italian ("a beautiful house" is "una bella casa", "the next train" "il prossimo treno", "the other day" "l'altro giorno").
DEFINE(PRENOMINAL, "next,last,best,worst,first,other,same,second,third,fourth,fifth,good,bad,great,beautiful,lovely,nice,big,small,little,new,old,young,long,short,pretty")
// An adjective that is also a participle ("lost", "closed") right after
// "have" is the participle of the compound past, never an adjective of
// the noun after it ("I have lost my keys" is "Ho perso le mie chiavi").
DEFINE(ADJPARTICIPLE, "lost,closed,finished,broken,opened,locked,forgotten,done,hidden,stolen,sold,used,changed,prepared,cooked,painted,written,frozen,fixed,cleaned,hurt,surprised,frightened,worried,scared,excited,bored,filled,covered,booked,reserved,chosen,shut,spent,wasted,saved,paid,lit,left")
// An adverb of degree before the adjective goes after the noun with it
// ("a very private person" is "una persona molto riservata"), the article
// taking the noun's gender.
DEFINE(DEGREEADVERB, "very,really,quite,rather,pretty,extremely,too,so")
// An adjective in "-er" that the reduction led back to its plain form
// ("taller" to "tall") is the comparative, which Italian makes with "più"
// ("She is taller than me" is "Lei è più alta di me", "a bigger house"
// "una casa più grande"). The adjectives whose own key ends in "-er", and
// the comparatives with an entry of their own, are no such forms (listed
// with the capital they take opening a sentence).
DEFINE(ERADJECTIVE, "other,never,together,bitter,ever,however,rather,clever,better,super,tender,upper,proper,inner,outer,elder,forever,moreover,eager,hungover,sober,slender,older,leftover,kosher,neuter,former,sheer,sinister,somber,sooner,thereafter,whatsoever,latter,amber,earlier,hereafter,improper,lesser,later,freshwater,altogether,over,under,cleaner,silver,summer,winter,water,paper,number,after,whatever,whenever,wherever,either,neither,further,farther,berber,Other,Never,Together,Bitter,Ever,However,Rather,Clever,Better,Super,Tender,Upper,Proper,Inner,Outer,Elder,Forever,Moreover,Eager,Hungover,Sober,Slender,Older,Leftover,Kosher,Neuter,Former,Sheer,Sinister,Somber,Sooner,Thereafter,Whatsoever,Latter,Amber,Earlier,Hereafter,Improper,Lesser,Later,Freshwater,Altogether,Over,Under,Cleaner,Silver,Summer,Winter,Water,Paper,Number,After,Whatever,Whenever,Wherever,Either,Neither,Further,Farther,Berber")
KEYWORD("$AA$") {
  MATCH(WORD("have,has,had") + KWRD("$AA$") | WORD(ADJPARTICIPLE) + TYPE(SS)) {
    ACTION { #2 { TOPHRASE = FALSE } }
  }
  MATCH(WORD(DEGREEADVERB) + KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | WORD("other") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AA$") | WORD(ERADJECTIVE) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") | SUFFIX("er") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 1 }
    }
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
  MATCH(KWRD("$AA$") | WORD(ERADJECTIVE)) {
    ACTION { #1 { GRADE = POSITIVE } }
  }
  MATCH(KWRD("$AA$") | SUFFIX("er")) {
    ACTION { #1 { GRADE = COMPARATIVE } }
  }
}
// Italian names a country or a continent with the definite article ("France
// is beautiful" is "La Francia è bella", "I come from Germany" "Vengo dalla
// Germania"), but not after "in" or "to", where it takes "in" alone ("in
// Francia").
DEFINE(COUNTRY, "France,Italy,Germany,Spain,England,Greece,Portugal,Austria,Switzerland,Russia,China,Japan,India,Korea,Canada,Brazil,Mexico,Argentina,Australia,Belgium,Holland,Poland,Sweden,Norway,Denmark,Finland,Ireland,Scotland,Hungary,Croatia,Romania,Bulgaria,Turkey,Egypt,Morocco,Europe,Asia,Africa,America,Sicily,Sardinia,Tuscany")
KEYWORD(COUNTRY) {
  MATCH(WORD("in,to,In,To,the,The,North,South,Latin,Central,East,West,Eastern,Western,Northern,Southern") + KWRD(COUNTRY)) {
    ACTION { #2 { GRAMTYPE = NP } }
  }
  MATCH(WORD("from") + KWRD(COUNTRY)) {
    ACTION { #1 { TRANSLATION = "da" } #2 { INSERT = "the" } }
  }
  MATCH(KWRD(COUNTRY)) {
    ACTION { #1 { INSERT = "the" } }
  }
}
// A noun without a determiner that opens a statement before its verb is a
// generic subject, which takes the definite article ("Women are strong" is
// "Le donne sono forti"). Only the sentence's first word is written with a
// capital here: a name is a proper noun, not SS. The nouns listed stand as
// names.
DEFINE(NOARTICLENOUN, "God,Heaven,Mother,Father,Mom,Dad,Mum")
KEYWORD("$SS$") {
  MATCH(TYPE(XX) + KWRD("$SS$") | WORD(NOARTICLENOUN) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { GRAMTYPE = SS } }
  }
  MATCH(TYPE(XX) + KWRD("$SS$") | FUPR(S) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  // Two nouns in a row that no phrase of the dictionary holds are one noun,
  // the second the head and the first after "di" in the singular ("apple
  // juice" is "succo di mela").
  MATCH(KWRD("$SS$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 TRANSLATION = "$2 di $1" }
      #1 { NUMBER = SINGULAR }
    }
  }
}
// A possessive or a demonstrative before its noun takes the noun's gender
// and number ("this house" is "questa casa"); the two words become one noun
// phrase, so that a predicate adjective after it agrees with it. Italian
// puts the definite article before a possessive ("la mia bici"), but not
// before a relative named in the singular ("mia madre", "i miei fratelli").
DEFINE(RELATIVES, "father,mother,brother,sister,son,daughter,husband,wife,grandfather,grandmother,grandson,granddaughter,uncle,aunt,cousin,nephew,niece,dad,mum,mom")
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + WORD(RELATIVES)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { INSERT = "the" } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// A yes/no or question-word question asked with "do", "does" or "did"
// before its subject: Italian drops the auxiliary and puts the verb first,
// the subject after it ("Where does your brother live?" is "Dove vive tuo
// fratello?"). The verb takes the third person, the subject noun's number,
// and the tense of the auxiliary ("did" the past). A word that is a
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
  // here?" is "Vive l'uomo vecchio qui?").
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
  // A name or a noun without a determiner as the subject ("Does Pedro work
  // today?" is "Lavora Pedro oggi?").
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
// A question with the verb to be before its subject and an adjective after
// it: Italian puts the adjective right after the verb and the subject last
// ("Is the car small?" is "È piccola la macchina?"); "was" and "were" give
// the imperfect ("Era caro l'albergo?"). The verb and the adjective take the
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
  // museum far from here?" is "È lontano da qui il museo?").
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
// A verb after an opening "please" is the imperative of the familiar person,
// as an opening verb is, an object pronoun after it joined to it ("dammi",
// "aiutali") ("Please eat some cake" is "Per favore mangia un po' di torta").
DEFINE(PLEASEVERB, "VT,VI,VR,YF,XG,ZI,BE")
KEYWORD("please") {
  // A negated command is "non" with the infinitive ("Please do not wait"
  // is "Per favore non aspettare").
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + TYPE(PLEASEVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore non $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do,don't,does,did")) {
    ACTION { #1 { GRAMTYPE = DD } }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("give") + WORD("me")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore dammi" }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("tell") + WORD("me")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore dimmi" }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("give") + WORD("us")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore dacci" }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("tell") + WORD("us")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore dicci" }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore $2mi" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore $2ci" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("him,her,it,them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore $2$3" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "per favore $2" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// "let us" (and "let's", which the contraction step writes so) before a
// verb is the exhortation of the first person plural, a form of its own
// ("Let's open the window" is "Apriamo la finestra"): "let" and "us" go and the verb takes that person.
DEFINE(LETVERB, "VT,VI,VR,YF,XG,ZI")
KEYWORD("let") {
  // Two verbs joined by "and" or "or" both take it ("Let's wait and see"
  // is "Aspettiamo e vediamo").
  MATCH(KWRD("let") | WORD("let,Let") + WORD("us") + TYPE(LETVERB) + WORD("and,or") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = VT } #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #5 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("let") | WORD("let,Let") + WORD("us") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
}
// "should have" before a participle after a subject pronoun is the
// conditional of "avere" with "dovuto" and the infinitive ("I should have
// waited" is "Avrei dovuto aspettare").
// "would" before a verb is its conditional, and "should" the
// conditional of the modal with the infinitive, in the person of the
// subject pronoun before them ("I would go" is "Andrei", "You should
// rest" "Dovresti riposare").
// An object pronoun after the verb that "would" governs goes before the
// conditional ("We would help them" is "Li aiuteremmo", "I would help you"
// "Ti aiuterei"), "her" left to its own entry, which may read it as a
// possessive.
// "am going to", "are going to" before a verb after a subject pronoun is
// that verb's future in the pronoun's person ("I am going to buy a car"
// is "Comprerò una macchina"), an object pronoun after it going before
// it ("We are going to call you" is "Ti chiameremo"). A noun after "to"
// ("going to bed") keeps "andare a"; one that is a verb as well is the
// verb, which its entry must know before it conjugates.
DEFINE(GOINGVERB, "VT,VI,VR,YF,XG,BE")
DEFINE(GOINGOBJECT, "it,him,her,them,me,us,you")
DEFINE(MODALVERB, "VT,VI,VR,YF,XG,ZI,BE")
// "would have" and a participle after a subject pronoun is the conditional
// perfect, an object pronoun going before the auxiliary ("I would have
// helped them" is "Li avrei aiutati", "We would have called him" "Lo
// avremmo chiamato"); "them" before the thing given stays after the
// participle ("I would have sent them a letter" is "Avrei mandato loro una
// lettera").
// "will like" and "must like" before "it", "him" or "them" turn round as
// "piacere" does: the one who likes is the indirect object, the thing liked
// the subject ("You will like it" is "Ti piacerà", "You must really like
// him" "Ti deve piacere davvero").
DEFINE(WOULDHAVEDONE, "PT,PI,JT,JI")
DEFINE(WOULDHAVEOBJECT, "it,him,them,me,us,you")
KEYWORD("i") {
  MATCH(KWRD("i") | WORD("i,I") + WORD("will") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi piacerà" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("will") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi piacerà davvero" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("will") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi piaceranno" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("will") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi piaceranno davvero" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("must") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi deve piacere" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("must") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi deve piacere davvero" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("must") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi devono piacere" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("must") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi devono piacere davvero" }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("should") + WORD("have") + TYPE(PT,PI,VT,VI,VR,YF,XG,BE,JT,JI,UB,UW,UK,UD,UN,UH)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 dovuto $4" }
      #3 { GRAMTYPE = VT TRANSLATION = "avere" MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("am") + WORD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("am") + WORD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(DETERMINER)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD(WOULDHAVEOBJECT)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("would") + TYPE(MODALVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("you") {
  MATCH(KWRD("you") | WORD("you,You") + WORD("will") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti piacerà" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("will") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti piacerà davvero" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("will") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti piaceranno" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("will") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti piaceranno davvero" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("must") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti deve piacere" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("must") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti deve piacere davvero" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("must") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti devono piacere" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("must") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti devono piacere davvero" }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("would like")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("should") + WORD("have") + TYPE(PT,PI,VT,VI,VR,YF,XG,BE,JT,JI,UB,UW,UK,UD,UN,UH)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 dovuto $4" }
      #3 { GRAMTYPE = VT TRANSLATION = "avere" MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("are") + WORD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("are") + WORD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(DETERMINER)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD(WOULDHAVEOBJECT)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("would") + TYPE(MODALVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("we") {
  MATCH(KWRD("we") | WORD("we,We") + WORD("will") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci piacerà" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("will") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci piacerà davvero" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("will") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci piaceranno" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("will") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci piaceranno davvero" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("must") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci deve piacere" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("must") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci deve piacere davvero" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("must") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci devono piacere" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("must") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci devono piacere davvero" }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("would like")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("should") + WORD("have") + TYPE(PT,PI,VT,VI,VR,YF,XG,BE,JT,JI,UB,UW,UK,UD,UN,UH)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 dovuto $4" }
      #3 { GRAMTYPE = VT TRANSLATION = "avere" MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("are") + WORD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("are") + WORD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(DETERMINER)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD(WOULDHAVEOBJECT)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("would") + TYPE(MODALVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("he") {
  MATCH(KWRD("he") | WORD("he,He") + WORD("will") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piacerà" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("will") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piacerà davvero" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("will") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piaceranno" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("will") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piaceranno davvero" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("must") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli deve piacere" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("must") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli deve piacere davvero" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("must") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli devono piacere" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("must") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli devono piacere davvero" }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("would like")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("should") + WORD("have") + TYPE(PT,PI,VT,VI,VR,YF,XG,BE,JT,JI,UB,UW,UK,UD,UN,UH)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $3 dovuto $4" }
      #3 { GRAMTYPE = VT TRANSLATION = "avere" MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(DETERMINER)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD(WOULDHAVEOBJECT)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $5 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("would") + TYPE(MODALVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $4 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("might") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lui $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("she") {
  MATCH(KWRD("she") | WORD("she,She") + WORD("will") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le piacerà" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("will") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le piacerà davvero" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("will") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le piaceranno" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("will") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le piaceranno davvero" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("must") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le deve piacere" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("must") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le deve piacere davvero" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("must") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le devono piacere" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("must") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "le devono piacere davvero" }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("would like")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("should") + WORD("have") + TYPE(PT,PI,VT,VI,VR,YF,XG,BE,JT,JI,UB,UW,UK,UD,UN,UH)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 dovuto $4" }
      #3 { GRAMTYPE = VT TRANSLATION = "avere" MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(DETERMINER)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD(WOULDHAVEOBJECT)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("would") + TYPE(MODALVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("she") | WORD("she,She") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("they") {
  MATCH(KWRD("they") | WORD("they,They") + WORD("will") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piacerà" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("will") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piacerà davvero" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("will") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piaceranno" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("will") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli piaceranno davvero" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("must") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli deve piacere" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("must") + WORD("really") + WORD("like") + WORD("it,him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli deve piacere davvero" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("must") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli devono piacere" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("must") + WORD("really") + WORD("like") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "gli devono piacere davvero" }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("would like")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("should") + WORD("have") + TYPE(PT,PI,VT,VI,VR,YF,XG,BE,JT,JI,UB,UW,UK,UD,UN,UH)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 dovuto $4" }
      #3 { GRAMTYPE = VT TRANSLATION = "avere" MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("are") + WORD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("are") + WORD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(DETERMINER)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD(WOULDHAVEOBJECT)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("would") + TYPE(MODALVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("they") | WORD("they,They") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #3 { MODE = INFINITIVE }
    }
  }
}
// "would like" after a noun is the conditional of "volere" in the third
// person ("My sister would like a cat" is "Mia sorella vorrebbe un
// gatto"), in the plural after a plural noun ("The children would like
// to play" is "I bambini vorrebbero giocare"); the subject pronouns set
// their own person above.
KEYWORD("would like") {
  MATCH(TYPE(DETERMINER) + TYPE(SS) + KWRD("would like")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { GENDER = 2 NUMBER = 2 }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 2 }
    }
  }
  MATCH(TYPE(SS) + KWRD("would like")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 1 }
    }
  }
  MATCH(KWRD("would like")) {
    ACTION { #1 { GRAMTYPE = VT MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// "want" before a person and "to" with a verb wants that person to act:
// Italian says "volere che" with the verb in the present subjunctive of
// that person ("I want you to stay" is "Voglio che tu resti", "We want
// Anna to sing" "Vogliamo che Anna canti"), "me", "you", "us" or "it"
// after the verb going before it ("Voglio che tu mi dica"). After
// "wanted" the subjunctive is the imperfect ("I wanted you to stay" is
// "Volevo che tu restassi").
KEYWORD("want") {
  MATCH(KWRD("want") | WORD("wanted") + WORD("me") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che io ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("me") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che io ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("me") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che io lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("you") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che tu mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("you") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che tu ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("you") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che tu lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che lui mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che lui ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che lui ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che lui lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che lei mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che lei ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che lei ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che lei lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("us") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che noi mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("us") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che noi ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("us") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che noi lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che loro mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che loro ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che loro ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che loro lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("me") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che io" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("you") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che tu" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("him") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che lui" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("her") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che lei" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("us") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che noi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("want") | WORD("wanted") + WORD("them") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che loro" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("want") | WORD("wanted") + TYPE(NP) + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { INSERT = "che" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") + WORD("me") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che io ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("me") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che io ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("me") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che io lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("you") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che tu mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("you") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che tu ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("you") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che tu lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che lui mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che lui ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che lui ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("him") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che lui lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che lei mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che lei ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che lei ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("her") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che lei lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("us") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che noi mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("us") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che noi ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("us") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che noi lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("me")) {
    ACTION { #2 { TRANSLATION = "che loro mi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("you")) {
    ACTION { #2 { TRANSLATION = "che loro ti" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("us")) {
    ACTION { #2 { TRANSLATION = "che loro ci" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("them") + WORD("to") + TYPE(GOINGVERB) + WORD("it")) {
    ACTION { #2 { TRANSLATION = "che loro lo" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("want") + WORD("me") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che io" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") + WORD("you") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che tu" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") + WORD("him") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che lui" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") + WORD("her") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che lei" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("want") + WORD("us") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che noi" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("want") + WORD("them") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { TRANSLATION = "che loro" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("want") + TYPE(NP) + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #2 { INSERT = "che" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// The same after "not" ("I am not going to wait" is "Non aspetterò") and
// in a question that puts "are" or "is" before its pronoun ("Are they going to
// sell it?" is "Lo venderanno?").
KEYWORD("going") {
  MATCH(WORD("i,I") + WORD("am") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("i,I") + WORD("am") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("you,You") + WORD("are") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("you,You") + WORD("are") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("we,We") + WORD("are") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("we,We") + WORD("are") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("they,They") + WORD("are") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(WORD("they,They") + WORD("are") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(WORD("he,He,she,She,it,It") + WORD("is") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("he,He,she,She,it,It") + WORD("is") + WORD("not") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #6 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6" }
      #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("are,Are") + WORD("you") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("are,Are") + WORD("you") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("are,Are") + WORD("we") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("are,Are") + WORD("we") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("are,Are") + WORD("they") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(WORD("are,Are") + WORD("they") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(WORD("is,Is") + WORD("he,she,it") + KWRD("going") + WORD("to") + TYPE(GOINGVERB) + WORD(GOINGOBJECT)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("is,Is") + WORD("he,she,it") + KWRD("going") + WORD("to") + TYPE(GOINGVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5" }
      #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
// "everybody" and "everyone" are the plural "tutti" in Italian, so "be"
// after them takes the third person plural, its tense kept ("Everybody
// is here" is "Tutti sono qui"); the English type change gives a plain
// verb in the present that person. A past in "-ed" after them is the
// passato prossimo in the plural ("Everybody helped me" is "Tutti mi
// hanno aiutato"), and so is an everyday irregular past ("Everyone left"
// is "Tutti sono partiti").
DEFINE(PASTFORM, "went,came,left,ate,saw,said,took,made,got,ran,found,gave,told,heard,understood,slept,drank,wrote,spoke,forgot,began,won,lost,paid,bought,brought,met,sang,swam")
KEYWORD("everybody") {
  MATCH(KWRD("everybody") + WORD("is")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everybody") + WORD("was")) {
    ACTION { #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everybody") + TYPE(VT,VI,VR,YF,XG,JT,JI,UB,UW,UK,UD,UN,UH,PT,PI) | SUFFIX("ed")) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everybody") + WORD(PASTFORM)) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everybody") + WORD("will") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("everybody") + WORD("can,must") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("everybody") + TYPE(VT,VI,VR)) {
    ACTION { #2 { PERSON = THIRD NUMBER = PLURAL } }
  }
}
KEYWORD("everyone") {
  MATCH(KWRD("everyone") + WORD("is")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everyone") + WORD("was")) {
    ACTION { #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everyone") + TYPE(VT,VI,VR,YF,XG,JT,JI,UB,UW,UK,UD,UN,UH,PT,PI) | SUFFIX("ed")) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everyone") + WORD(PASTFORM)) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("everyone") + WORD("will") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("everyone") + WORD("can,must") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("everyone") + TYPE(VT,VI,VR)) {
    ACTION { #2 { PERSON = THIRD NUMBER = PLURAL } }
  }
}
// "it" and "be" before an adjective of the weather are "fare" ("It was
// hot yesterday" is "Faceva caldo ieri", "It's very cold" "Fa molto
// freddo").
DEFINE(WEATHERADJECTIVE, "cold,hot,warm,chilly")
KEYWORD("it") {
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD(WEATHERADJECTIVE)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "fa $3" } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD(WEATHERADJECTIVE)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "faceva $3" } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD("very,so,too,really,quite,pretty") + WORD(WEATHERADJECTIVE)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "fa $3 $4" } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD("very,so,too,really,quite,pretty") + WORD(WEATHERADJECTIVE)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "faceva $3 $4" } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(DETERMINER)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD("them") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5 $6" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE) + WORD(WOULDHAVEOBJECT)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("would") + WORD("have") + TYPE(WOULDHAVEDONE)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("would") + TYPE(MODALVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
// "used to" before a verb is a habit of the past, which Italian gives with
// the imperfect of that verb ("My brother used to live in Rome" is "Mio
// fratello viveva a Roma"), and "might" is the conditional of "potere"
// ("It might rain" is "Potrebbe piovere"), never its past. Both take the
// person of the subject pronoun before them, which Italian keeps only in
// the third person but "it"; after a noun they take its number in the
// third person, the noun's determiner its gender and number.
DEFINE(HABITVERB, "VT,VI,VR,YF,XG,ZI,BE")
KEYWORD("use") {
  MATCH(WORD("i,I") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("i,I") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("you,You") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("you,You") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("we,We") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("we,We") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("he,He") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("he,He") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("she,She") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("she,She") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("it,It") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("it,It") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("they,They") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(WORD("they,They") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(DETERMINER) + TYPE(SS) + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $5" }
      #1 { GENDER = 2 NUMBER = 2 }
      #5 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 2 }
    }
  }
  MATCH(TYPE(SS,NP) + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB) + WORD(WOULDHAVEOBJECT)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 1 }
    }
  }
  MATCH(TYPE(SS,NP) + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 1 }
    }
  }
  MATCH(KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD }
    }
  }
}
KEYWORD("may") {
  MATCH(WORD("i,I") + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("you,You") + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("we,We") + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("he,He") + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$1 $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("she,She") + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$1 $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("it,It") + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("they,They") + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$1 $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(DETERMINER) + TYPE(SS) + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { GENDER = 2 NUMBER = 2 }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 2 }
    }
  }
  MATCH(TYPE(SS,NP) + KWRD("may") | WORD("might")) {
    PHRASE {
      #0 { GRAMTYPE = VA CASE = 1 TRANSLATION = "$1 $2" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 1 }
    }
  }
}
// "left" after a verb of moving or turning is the way to go: "a sinistra"
// ("Turn left" is "Gira a sinistra"); "right" there is "a destra" by its
// entry.
DEFINE(WAYVERBS, "turn,Turn,turns,turned,turning,go,Go,goes,went,going,keep,Keep,keeps,kept,keeping,move,Move,moves,moved,moving,look,Look,looks,looked,looking")
KEYWORD("left") {
  MATCH(WORD(WAYVERBS) + KWRD("left")) {
    ACTION { #2 { INSERT = "to" } }
  }
}
// An opening "tell" or "give" joins the pronoun of the one told or given
// to, as Italian writes the familiar imperative ("Tell him" is "Digli",
// "Give them" "Da' loro"); a clause told takes "che" ("Tell him it is
// late" is "Digli che è tardi").
KEYWORD("tell") {
  MATCH(KWRD("tell") | WORD("Tell") + WORD("him") + WORD("it,he,she,they,I,we,you")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "digli che" }
    }
  }
  MATCH(KWRD("tell") | WORD("Tell") + WORD("him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "digli" }
    }
  }
  MATCH(KWRD("tell") | WORD("Tell") + WORD("her") + WORD("it,he,she,they,I,we,you")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "dille che" }
    }
  }
  MATCH(KWRD("tell") | WORD("Tell") + WORD("her")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "dille" }
    }
  }
  MATCH(KWRD("tell") | WORD("Tell") + WORD("them") + WORD("it,he,she,they,I,we,you")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "di' loro che" }
    }
  }
  MATCH(KWRD("tell") | WORD("Tell") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "di' loro" }
    }
  }
  MATCH(KWRD("tell") | WORD("Tell") + WORD("us") + WORD("it,he,she,they,I,we,you")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "dicci che" }
    }
  }
  MATCH(KWRD("tell") | WORD("Tell") + WORD("us")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "dicci" }
    }
  }
}
KEYWORD("give") {
  MATCH(KWRD("give") | WORD("Give") + WORD("him")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "dagli" }
    }
  }
  MATCH(KWRD("give") | WORD("Give") + WORD("her")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "dalle" }
    }
  }
  MATCH(KWRD("give") | WORD("Give") + WORD("them")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "da' loro" }
    }
  }
  MATCH(KWRD("give") | WORD("Give") + WORD("us")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "dacci" }
    }
  }
}
// "not to" before an infinitive after a verb negates the infinitive:
// "di non" ("We decided not to buy it" is "Abbiamo deciso di non
// comprarlo"), not the verb before it.
DEFINE(NOTTOVERB, "VT,VI,VR,YF,XG,JT,JI,UB,UW,UK,UD,UN,UH,PT,PI")
KEYWORD("not") {
  MATCH(TYPE(NOTTOVERB) + KWRD("not") + WORD("to") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #2 { TRANSLATION = "di non" } #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INFINITIVE } }
  }
  MATCH(TYPE(NOTTOVERB) + WORD("me,you,him,her,us,them") + KWRD("not") + WORD("to") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #3 { TRANSLATION = "di non" } #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INFINITIVE } }
  }
}
// A verb of beginning or going on before a gerund takes "a" and the
// infinitive in Italian ("She began writing" is "Ha cominciato a
// scrivere"); so does "go" before a bare verb ("Let's go see it" is
// "Andiamo a vederlo").
DEFINE(GOFORM, "go,Go,goes,went,going,gone")
KEYWORD("start","begin","continue") {
  MATCH(KWRD("start") + TYPE(VT,VI,VR,GT,GI,JT,JI,UD,UN)) {
    ACTION { #2 { INSERT = "to" } }
  }
}
KEYWORD("go") {
  MATCH(KWRD("go") | WORD(GOFORM) + TYPE(VT,VI,VR)) {
    ACTION { #2 { INSERT = "to" } }
  }
}
// A name after a verb of giving, telling or asking is its indirect object,
// which Italian introduces with "a" ("Tom asked Mary a question" is "Tom ha
// chiesto a Mary una domanda").
KEYWORD("ask","tell","give","show","send","write") {
  MATCH(KWRD("ask") + TYPE(NP) + WORD("to") + TYPE(VT,VI,VR,BE)) {
    ACTION { #2 { INSERT = "to" } #3 { TRANSLATION = "di" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ask") + WORD("me,him,her,us,them,you") + WORD("to") + TYPE(VT,VI,VR,BE)) {
    ACTION { #3 { TRANSLATION = "di" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ask") + TYPE(NP)) {
    ACTION { #2 { INSERT = "to" } }
  }
}
// "answer" and "attend" take their object after "a" in Italian ("Answer
// the phone" is "Rispondi al telefono", "They attend every meeting"
// "Loro assistono a ogni riunione"); so does "believe" of a person named.
KEYWORD("answer","attend") {
  MATCH(KWRD("answer") + TYPE(RD,AI) + TYPE(SS)) {
    ACTION { #2 { INSERT = "to" } }
  }
  MATCH(KWRD("answer") + TYPE(NP)) {
    ACTION { #2 { INSERT = "to" } }
  }
}
KEYWORD("believe") {
  MATCH(KWRD("believe") + TYPE(NP) + WORD(",")) {
    ACTION { #2 { INSERT = "to" } }
  }
  MATCH(KWRD("believe") + TYPE(NP) + WORD(".")) {
    ACTION { #2 { INSERT = "to" } }
  }
  MATCH(KWRD("believe") + TYPE(NP) + WORD("?")) {
    ACTION { #2 { INSERT = "to" } }
  }
  MATCH(KWRD("believe") + TYPE(NP) + WORD("!")) {
    ACTION { #2 { INSERT = "to" } }
  }
}
// "trust" is the reflexive "fidarsi", whose object follows "di", a pronoun
// in its stressed form ("I trust you" is "Mi fido di te", "Tom trusts
// Mary" "Tom si fida di Mary").
KEYWORD("trust") {
  MATCH(KWRD("trust") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = NP TRANSLATION = "di me" } }
  }
  MATCH(KWRD("trust") + WORD("you")) {
    ACTION { #2 { GRAMTYPE = NP TRANSLATION = "di te" } }
  }
  MATCH(KWRD("trust") + WORD("him")) {
    ACTION { #2 { GRAMTYPE = NP TRANSLATION = "di lui" } }
  }
  MATCH(KWRD("trust") + WORD("her")) {
    ACTION { #2 { GRAMTYPE = NP TRANSLATION = "di lei" } }
  }
  MATCH(KWRD("trust") + WORD("us")) {
    ACTION { #2 { GRAMTYPE = NP TRANSLATION = "di noi" } }
  }
  MATCH(KWRD("trust") + WORD("them")) {
    ACTION { #2 { GRAMTYPE = NP TRANSLATION = "di loro" } }
  }
  MATCH(KWRD("trust") + TYPE(NP)) {
    ACTION { #2 { INSERT = "of" } }
  }
  MATCH(KWRD("trust") + TYPE(RD,AP) + TYPE(SS)) {
    ACTION { #2 { INSERT = "of" } }
  }
}
// A clause after a verb of thinking, believing or hoping takes the
// subjunctive in Italian ("I think he is right" is "Penso che abbia
// ragione").
DEFINE(THINKSUBJECT, "i,you,he,she,it,we,they,I,You,He,She,It,We,They")
KEYWORD("think","believe","hope","thought") {
  MATCH(KWRD("think") + WORD(THINKSUBJECT) + WORD("is,are,am,has,have")) {
    ACTION { #3 { MODE = SUBJUNTIVE TIME = PRESENT } }
  }
  MATCH(KWRD("think") + WORD(THINKSUBJECT) + WORD("was,were")) {
    ACTION { #3 { MODE = SUBJUNTIVE TIME = IPAST } }
  }
  MATCH(KWRD("think") + TYPE(NP) + WORD("is,has")) {
    ACTION { #3 { MODE = SUBJUNTIVE TIME = PRESENT } }
  }
  MATCH(KWRD("think") + TYPE(RD,AP) + TYPE(SS) + WORD("is,are,has,have")) {
    ACTION { #4 { MODE = SUBJUNTIVE TIME = PRESENT } }
  }
}
// "another" before a noun is "un altro", the article and the adjective
// agreeing with the noun ("another idea" is "un'altra idea").
KEYWORD("another") {
  MATCH(KWRD("another") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 INSERT = "a" }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// "all that" before an adjective is a degree, "così" ("not all that
// hungry" is "non così affamato").
KEYWORD("all") {
  MATCH(KWRD("all") + WORD("that") + TYPE(AA)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "così" } #2 { DELETE = TRUE } }
  }
  // "all" before the article and its noun takes the Italian noun's gender
  // and number ("all the questions" is "tutte le domande", "all the time"
  // "tutto il tempo"); before a bare noun Italian puts the article ("all
  // day" is "tutto il giorno").
  MATCH(KWRD("all") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 GENDER = 3 NUMBER = 3 TRANSLATION = "tutto" }
      #2 { NEWPOS = 2 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 3 }
    }
  }
  MATCH(KWRD("all") + WORD("day,night,week,morning,afternoon,evening,year,summer,winter,month,weekend")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 TRANSLATION = "tutto* il*" }
      #2 { NEWPOS = 2 }
    }
  }
}
// "something", "anything" and "nothing" before an adjective take "di"
// ("something new" is "qualcosa di nuovo", "nothing strange" "niente di
// strano").
DEFINE(SOMETHING, "something,anything,nothing")
KEYWORD(SOMETHING) {
  MATCH(KWRD(SOMETHING) + TYPE(AA)) {
    ACTION { #2 { INSERT = "of" } }
  }
}
// "play" before a game is "giocare a" ("They play basketball" is "Giocano a
// pallacanestra").
DEFINE(GAMES, "football,soccer,basketball,tennis,volleyball,baseball,golf,chess,cards,poker,rugby,hockey,cricket,checkers,billiards,bowling")
DEFINE(PLAYFORMS, "play,plays,played,playing")
KEYWORD(PLAYFORMS) {
  MATCH(KWRD(PLAYFORMS) + WORD(GAMES)) {
    ACTION { #2 { INSERT = "at" } }
  }
}
// "enough" after an adjective goes before it in Italian ("strong enough"
// is "abbastanza forte"); the two are the adjective, which agrees, and a
// "to" after them is "per" ("old enough to drive" is "abbastanza grande
// per guidare").
KEYWORD("enough") {
  MATCH(TYPE(AA) + KWRD("enough") + WORD("to")) {
    ACTION { #3 { TRANSLATION = "per" } }
    PHRASE {
      #0 { GRAMTYPE = AA }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
      #3 { NEWPOS = 3 }
    }
  }
  MATCH(TYPE(AA) + KWRD("enough")) {
    PHRASE {
      #0 { GRAMTYPE = AA }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
