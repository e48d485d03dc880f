// "is there" and "are there" after their subject say where it is, not that
// something exists: "The toilet is there" is "Les toilettes sont là".
KEYWORD("is there") {
  MATCH(TYPE(SS,NP) + KWRD("is there")) {
    ACTION { #2 { TRANSLATION = "est là" } }
  }
  MATCH(WORD("he","she","it","He","She","It") + KWRD("is there")) {
    ACTION { #2 { TRANSLATION = "est là" } }
  }
}
KEYWORD("are there") {
  MATCH(TYPE(SS,NP) + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "sont là" } }
  }
  MATCH(WORD("they","They") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "sont là" } }
  }
  MATCH(WORD("you","You") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "es là" } }
  }
  MATCH(WORD("we","We") + KWRD("are there")) {
    ACTION { #2 { TRANSLATION = "sommes là" } }
  }
}
// "on" before a plural day of the week or "weekends" says a habit: French
// names the day in the singular after "le" ("I work on Mondays" is "Je
// travaille le lundi").
KEYWORD("on") {
  MATCH(KWRD("on") + WORD("Mondays,Tuesdays,Wednesdays,Thursdays,Fridays,Saturdays,Sundays,weekends")) {
    ACTION {
      #1 { TRANSLATION = "le" }
      #2 { NUMBER = SINGULAR }
    }
  }
}
// "left" after "turn" is the way, "à gauche" ("Turn left at the corner" is
// "Tourne à gauche au coin"), as "right" is "à droite".
KEYWORD("left") {
  MATCH(WORD("turn,Turn,turns,turned,turning") + KWRD("left")) {
    ACTION { #2 { TRANSLATION = "à gauche" } }
  }
}
// "about" between a feeling of fear and a gerund is "de" ("I'm worried
// about losing my job" is "Je suis inquiet de perdre mon travail"); before
// a noun or a pronoun it stays "pour" ("inquiet pour toi").
KEYWORD("about") {
  MATCH(WORD("worried,afraid,scared") + KWRD("about") + TYPE(GT,GI)) {
    ACTION { #2 { TRANSLATION = "de" } }
  }
}
// French names a country or a continent with the definite article ("France
// is beautiful" is "La France est belle", "I love Italy" "J'aime
// l'Italie"); after "in" or "to" the preposition says it ("en France", "au
// Japon"), and after "from" or "of" a feminine one goes bare ("de
// France").
DEFINE(COUNTRY, "France,Italy,Germany,Spain,England,Greece,Portugal,Austria,Switzerland,Russia,China,Japan,India,Korea,Canada,Brazil,Mexico,Argentina,Australia,Belgium,Holland,Poland,Sweden,Norway,Denmark,Finland,Ireland,Scotland,Hungary,Romania,Turkey,Egypt,Morocco,Algeria,Europe,Asia,Africa,America")
KEYWORD(COUNTRY) {
  MATCH(WORD("in,to,from,of,In,To,From,the,The,North,South,Latin,Central,East,West,Eastern,Western,Northern,Southern") + KWRD(COUNTRY)) {
    ACTION { #2 { GRAMTYPE = NP } }
  }
  MATCH(KWRD(COUNTRY)) {
    ACTION { #1 { INSERT = "the" } }
  }
}
// Word order: English puts an adjective before its noun, French after it.
// The two words become one phrase, the noun first; the adjective takes the
// gender and number of the French noun (known once the phrase is
// translated), and the phrase is a noun of that gender and number, so that
// the article before it and a predicate adjective after it agree with it.
// The adjectives of order and rank and the everyday ones of quality, size
// and age, and "same", stay before their noun in French ("a beautiful house" is "une belle maison", "the next train" "le prochain train").
DEFINE(PRENOMINAL, "next,last,best,worst,wrong,right,second,third,fourth,fifth,good,bad,great,beautiful,pretty,nice,big,small,little,new,old,young,long,short,same,real")
// The everyday comparatives in -er, which the reduction reads back to their
// adjective, are "plus" and the adjective ("She is taller than me" is "Elle
// est plus grande que moi"); before a noun they take its place as the
// adjective would ("a bigger house" is "une plus grande maison").
DEFINE(COMPARATIVES, "taller,bigger,smaller,younger,longer,shorter,easier,harder,larger,higher,lower,warmer,colder,hotter,slower,louder,quieter,stronger,weaker,richer,poorer,happier,sadder,smarter,cleverer,quicker,nicer,heavier,safer,busier,prettier,uglier,funnier,wiser,darker,brighter,deeper,wider,narrower,thicker,thinner,dirtier,fresher,healthier,luckier,lazier,newer,fatter,bolder,braver,calmer,cooler,wetter,fuller,greater,lonelier,lovelier,madder,neater,simpler,softer,steeper,sweeter,tighter,tinier,tougher,wilder,weirder")
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") | WORD(COMPARATIVES) | WORD(PRENOMINAL) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 GRADE = COMPARATIVE }
      #2 { NEWPOS = 2 }
    }
  }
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
// "such a" before a noun is "un tel", "une telle" ("Don't be such a wimp" is
// "Ne sois pas une telle mauviette"); before an adjective and its noun it
// is "si" after the article ("such a beautiful day" is "un si beau jour").
KEYWORD("such") {
  MATCH(KWRD("such") + WORD("a,an") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 2 GENDER = 3 NUMBER = 3 }
      #2 { NEWPOS = 1 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 3 }
    }
  }
  MATCH(KWRD("such") + WORD("a,an") + TYPE(AA) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 }
      #1 { NEWPOS = 2 TRANSLATION = "si" }
      #2 { NEWPOS = 1 GENDER = 4 NUMBER = 4 }
      #3 { NEWPOS = 3 GENDER = 4 NUMBER = 4 }
      #4 { NEWPOS = 4 }
    }
  }
  MATCH(KWRD("such") + WORD("a,an") + TYPE(AA)) {
    ACTION { #1 { DELETE = TRUE } #3 { INSERT = "so" } }
  }
}
// "how" before an adjective and a clause of "be" says how much: French
// puts the adjective after the verb, agreeing with the subject, and says
// "à quel point" ("You don't know how happy I am" is "Tu ne sais pas à
// quel point je suis heureux"); opening an exclamation it is "comme" ("How
// beautiful she is!" is "Comme elle est belle !").
KEYWORD("how,How") {
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("I") + WORD("am")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("I") + WORD("was")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("you") + WORD("are")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("you") + WORD("were")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("he,she,it") + WORD("is")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("he,she,it") + WORD("was")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("we") + WORD("are")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("we") + WORD("were")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("they") + WORD("are")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("how,How") | WORD("How") + TYPE(AA) + WORD("they") + WORD("were")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "comme $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("I") + WORD("am")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("I") + WORD("was")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("you") + WORD("are")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("you") + WORD("were")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("he,she,it") + WORD("is")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("he,she,it") + WORD("was")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("we") + WORD("are")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("we") + WORD("were")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("they") + WORD("are")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("how,How") + TYPE(AA) + WORD("they") + WORD("were")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "à quel point $3 $4 $2" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
}
// "can't remember" says that the memory does not come: "ne pas arriver à
// se rappeler" ("I can't remember his name" is "Je n'arrive pas à me
// rappeler son nom"). The reflexive pronoun is written for each subject:
// with "à" between them the infinitive no longer takes the modal's person.
KEYWORD("can,cannot") {
  // A person remembered is "se souvenir de" and the stressed pronoun.
  MATCH(WORD("I") + KWRD("can") + WORD("not") + WORD("remember") + WORD("me,you,him,her,us,them")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "me souvenir de" } }
  }
  MATCH(WORD("you") + KWRD("can") + WORD("not") + WORD("remember") + WORD("me,you,him,her,us,them")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "te souvenir de" } }
  }
  MATCH(WORD("he,she,it") + KWRD("can") + WORD("not") + WORD("remember") + WORD("me,you,him,her,us,them")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "se souvenir de" } }
  }
  MATCH(WORD("we") + KWRD("can") + WORD("not") + WORD("remember") + WORD("me,you,him,her,us,them")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "nous souvenir de" } }
  }
  MATCH(WORD("they") + KWRD("can") + WORD("not") + WORD("remember") + WORD("me,you,him,her,us,them")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "se souvenir de" } }
  }
  MATCH(WORD("I") + KWRD("can") + WORD("not") + WORD("remember")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "me rappeler" } }
  }
  MATCH(WORD("you") + KWRD("can") + WORD("not") + WORD("remember")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "te rappeler" } }
  }
  MATCH(WORD("he,she,it") + KWRD("can") + WORD("not") + WORD("remember")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "se rappeler" } }
  }
  MATCH(WORD("we") + KWRD("can") + WORD("not") + WORD("remember")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "nous rappeler" } }
  }
  MATCH(WORD("they") + KWRD("can") + WORD("not") + WORD("remember")) {
    ACTION { #2 { TRANSLATION = "arriver" } #4 { INSERT = "at" TRANSLATION = "se rappeler" } }
  }
}
// "enough" after an adjective or an everyday adverb goes before it in
// French ("old enough" is "assez vieux", "fast enough" "assez vite"); the
// two are the adjective, which agrees, and a "to" after them is "pour"
// ("She is old enough to drive" is "Elle est assez vieille pour conduire").
DEFINE(ENOUGHADVERB, "well,fast,quickly,slowly,often,long,hard,early,late,soon,loud,loudly,far,high,close,clearly,carefully,seriously")
KEYWORD("enough") {
  MATCH(TYPE(AA) + KWRD("enough") + WORD("to")) {
    ACTION { #2 { TRANSLATION = "assez" } }
  }
  MATCH(TYPE(AA) + KWRD("enough")) {
    PHRASE {
      #0 { GRAMTYPE = AA }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
    }
  }
  MATCH(WORD(ENOUGHADVERB) + KWRD("enough")) {
    PHRASE {
      #0 { GRAMTYPE = DD }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
// Asking when something last happened, French asks how far back it goes
// ("When was your last trip?" is "À quand remonte ton dernier
// voyage ?").
KEYWORD("last") {
  MATCH(WORD("When,when") + WORD("was") + TYPE(RD,AP) + KWRD("last") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS TRANSLATION = "à quand remonte $3 $4 $5" }
      #3 { GENDER = 5 NUMBER = 5 }
      #4 { GENDER = 5 NUMBER = 5 }
    }
  }
}
// "this" and "that" as a subject before a modal give it the third person
// ("This can't be true" is "Ça ne peut pas être vrai", "That must be Tom"
// "Ça doit être Tom"); "could", "should", "might" and "would" are the
// conditional ("Ça pourrait être vrai").
KEYWORD("this,that,This,That") {
  MATCH(TYPE(XX) + KWRD("this,that,This,That") + WORD("can,must,may,cannot")) {
    ACTION { #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + KWRD("this,that,This,That") + WORD("could,should,might,would")) {
    ACTION { #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// So does a gerund that opens the sentence as its subject ("Smoking can
// kill" is "Fumer peut tuer").
KEYWORD("can,must,may,cannot") {
  MATCH(TYPE(XX) + TYPE(GT,GI) + KWRD("can,must,may,cannot")) {
    ACTION { #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("could,should,might,would") {
  MATCH(TYPE(XX) + TYPE(GT,GI) + KWRD("could,should,might,would")) {
    ACTION { #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// "used to" after "be" and before a noun, a pronoun or a gerund is being
// accustomed: "habitué à" ("I'm used to working" is "Je suis habitué à
// travailler", "She is used to the cold" "Elle est habituée au froid");
// before a bare verb it is the passive of "use" and "to" says what for
// ("It is used to cut bread" is "Il est utilisé pour couper le pain").
KEYWORD("used") {
  MATCH(TYPE(BE) + KWRD("used") + WORD("to") + TYPE(VT,VI,VR,YF,XG,ZI)) {
    ACTION { #3 { TRANSLATION = "pour" } }
  }
  MATCH(TYPE(BE) + KWRD("used") + WORD("to")) {
    ACTION {
      #2 { GRAMTYPE = AA TRANSLATION = "habitué" }
      #3 { TRANSLATION = "à" }
    }
  }
  MATCH(TYPE(BE) + WORD("not,never") + KWRD("used") + WORD("to") + TYPE(VT,VI,VR,YF,XG,ZI)) {
    ACTION { #4 { TRANSLATION = "pour" } }
  }
  MATCH(TYPE(BE) + WORD("not,never") + KWRD("used") + WORD("to")) {
    ACTION {
      #3 { GRAMTYPE = AA TRANSLATION = "habitué" }
      #4 { TRANSLATION = "à" }
    }
  }
}
// "ago" after a stretch of time is "il y a" before it ("two days ago" is
// "il y a deux jours"); "long ago" is "il y a longtemps".
KEYWORD("ago") {
  MATCH(TYPE(NN,RI,AI) + WORD("long") + WORD("time") + KWRD("ago")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "il y a longtemps" }
    }
  }
  MATCH(TYPE(NN,RI,AI) + TYPE(SS) + KWRD("ago")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "il y a $1 $2" }
      #1 { GENDER = 2 NUMBER = 2 }
    }
  }
  MATCH(WORD("long") + KWRD("ago")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "il y a longtemps" }
    }
  }
}
// A noun without a determiner that opens a statement before its verb is a
// generic subject, which takes the definite article ("Women are strong" is
// "Les femmes sont fortes"). Only the sentence's first word is written with a
// capital here: a name is a proper noun, not SS. The nouns listed stand as
// names.
DEFINE(NOARTICLENOUN, "God,Heaven,Mother,Father,Mom,Dad,Mum")
// The places and meals that English names after a preposition without a
// determiner ("at school", "to bed", "after lunch") take the definite
// article in French ("à l'école", "au lit", "après le déjeuner").
DEFINE(BAREPLACENOUN, "school,bed,work,church,college,hospital,university,breakfast,lunch,dinner,supper,market")
// An everyday mass noun right after a verb, with no determiner of its own,
// is named in part: French puts the partitive article before it ("I drink
// milk" is "Je bois du lait", "We need help" stays "besoin d'aide"). A
// negated verb takes "de" alone through the entry of "not", and the verbs
// of liking take the definite article through their own entries.
DEFINE(MASSNOUN, "water,milk,bread,money,coffee,tea,wine,beer,meat,fish,rice,sugar,salt,food,fruit,cheese,butter,juice,soup,chocolate,cake,pasta,oil,soap,paper,courage,patience,luck,advice,information,homework,snow,rain,fever,noise,sleep,air,gas,electricity,jam,honey,ice,wood")
// A plural noun in the same place is named in part too ("We sell cars"
// is "Nous vendons des voitures"); these nouns end in s in the singular.
DEFINE(SINGULARINS, "bus,glass,news,class,boss,dress,address,business,kiss,gas,physics,mathematics,series,species,success,process,progress,access,chess,tennis,lens,yes,this,us,Paris,Texas,Christmas")
DEFINE(ABSTRACTNOUN, "life,death,love,peace,war,freedom,liberty,truth,justice,happiness,beauty,nature,history,art,music,science,philosophy,religion,politics,literature,poetry,mathematics,math,physics,chemistry,biology,geography,economics,medicine,democracy,violence,progress,success,society,humanity,youth,silence,reality,fate")
DEFINE(CLAUSEOPENER, "when,When,if,If,because,Because,sometimes,Sometimes,usually,Usually,often,Often,maybe,Maybe,perhaps,Perhaps,but,while,While,until,since,Since,although,Although,where,why,whether")
DEFINE(PLURALNOUN, "people,children,men,women,police,feet,teeth,mice")
DEFINE(CLAUSESINGULARNOUN, "spring,summer,autumn,fall,winter,night,day,time,dinner,lunch,breakfast,weather,school,class,work,money,health")
DEFINE(COMMAMARK, "GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ")
DEFINE(GENERICVERB, "love,loves,loved,hate,hates,hated,prefer,prefers,preferred,adore,adores,adored")
DEFINE(NOPARTITIVEVERB, "need,needs,needed,like,likes,liked,love,loves,loved,hate,hates,hated,prefer,prefers,preferred,waste,wastes,wasted,save,saves,saved,spend,spends,spent,lose,loses,lost,find,finds,found,take,takes,took,taken,kill,kills,killed")
// A profession after "be" takes no article in French ("I am a teacher" is
// "Je suis professeur", "Are you a nurse?" "Es-tu infirmier ?"); with an
// adjective it keeps it ("C'est un bon professeur").
DEFINE(PROFESSION, "teacher,doctor,student,nurse,lawyer,engineer,farmer,cook,singer,actor,actress,journalist,dentist,pilot,soldier,waiter,waitress,programmer,scientist,musician,painter,baker,secretary,architect,carpenter,priest,professor,translator,mechanic,photographer,policeman,firefighter,writer,plumber,electrician,judge,pharmacist,accountant,butcher,hairdresser,vet,surgeon,chemist,designer,dancer,poet,novelist,librarian,gardener,fisherman,miner,tailor")
KEYWORD("$SS$") {
  MATCH(TYPE(BE) + WORD("a,an") + KWRD("$SS$") | WORD(PROFESSION)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(TYPE(BE) + TYPE(OO) + WORD("a,an") + KWRD("$SS$") | WORD(PROFESSION)) {
    ACTION { #3 { DELETE = TRUE } }
  }
  // After a verb of loving, hating or preferring a noun without a
  // determiner is named in general and takes the definite article ("I hate
  // rain" is "Je déteste la pluie", "They love dogs" "Ils aiment les
  // chiens"); so does it after a negation, which names the kind, not a part
  // of it ("Tom doesn't like fish" is "Tom n'aime pas le poisson").
  MATCH(WORD("not,never") + WORD(GENERICVERB) + KWRD("$SS$")) {
    ACTION { #3 { INSERT = "the" } }
  }
  MATCH(WORD("not,never") + WORD("like") + KWRD("$SS$")) {
    ACTION { #3 { INSERT = "the" } }
  }
  MATCH(WORD("not,never") + TYPE(VT,JT,PT,HT) + KWRD("$SS$") | WORD(MASSNOUN)) {
    ACTION { #3 { NUMBER = 3 } }
  }
  // An abstract noun or a field of study after a verb, "for", "about" or
  // "against", with no determiner, names the thing in general and takes
  // the definite article ("He studies history" is "Il étudie l'histoire",
  // "Don't fear death" "Ne crains pas la mort", "for freedom" "pour la
  // liberté"); "need" keeps "besoin de" ("besoin d'amour").
  MATCH(WORD("need,needs,needed") + KWRD("$SS$") | WORD(ABSTRACTNOUN)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("not,never") + TYPE(VT,JT,PT,HT) + KWRD("$SS$") | WORD(ABSTRACTNOUN)) {
    ACTION { #3 { INSERT = "the" } }
  }
  MATCH(TYPE(VT,JT,PT,HT) + KWRD("$SS$") | WORD(ABSTRACTNOUN)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(WORD("for,about,against") + KWRD("$SS$") | WORD(ABSTRACTNOUN)) {
    ACTION { #2 { INSERT = "the" } }
  }
  // A fear or a liking names the kind: "afraid of" and a noun without a
  // determiner takes the article ("Are you afraid of dogs?" is "As-tu peur
  // des chiens ?", "afraid of the dark" "peur du noir").
  MATCH(WORD("afraid,scared,fond") + WORD("of") + KWRD("$SS$")) {
    ACTION { #3 { INSERT = "the" } }
  }
  MATCH(WORD(GENERICVERB) + KWRD("$SS$")) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(WORD(NOPARTITIVEVERB) + KWRD("$SS$") | WORD(MASSNOUN)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(TYPE(VT,JT,PT,HT) + KWRD("$SS$") | WORD(MASSNOUN)) {
    ACTION { #2 { INSERT = "the;of" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("not,never") + TYPE(VT,JT,PT,HT) + KWRD("$SS$") | SUFFIX("s")) {
    ACTION { #3 { NUMBER = 3 } }
  }
  MATCH(WORD(NOPARTITIVEVERB) + KWRD("$SS$") | SUFFIX("s")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(TYPE(VT,JT,PT,HT) + KWRD("$SS$") | WORD(SINGULARINS)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(TYPE(VT,JT,PT,HT) + KWRD("$SS$") | SUFFIX("s")) {
    ACTION { #2 { INSERT = "the;of" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("to,at,from,for,after,before,into,of") + KWRD("$SS$") | WORD(BAREPLACENOUN)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(TYPE(XX) + KWRD("$SS$") | WORD(NOARTICLENOUN) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { GRAMTYPE = SS } }
  }
  MATCH(TYPE(XX) + KWRD("$SS$") | FUPR(S) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  // So does a plural noun that opens a clause after a conjunction or an
  // adverb of frequency ("When children play" is "Quand les enfants
  // jouent", "Sometimes people lie" "Parfois les gens mentent").
  MATCH(WORD(CLAUSEOPENER) + KWRD("$SS$") | WORD(PLURALNOUN) + TYPE(VT,VI,VR,VA,BE,HA,PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(WORD(CLAUSEOPENER) + KWRD("$SS$") | WORD(PLURALNOUN) + WORD("will,would,can,could,should,must,might,cannot,are,were,have,do,don't")) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(WORD(CLAUSEOPENER) + KWRD("$SS$") | SUFFIX("s") + TYPE(VT,VI,VR,VA,BE,HA,PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(WORD(CLAUSEOPENER) + KWRD("$SS$") | SUFFIX("s") + WORD("will,would,can,could,should,must,might,cannot,are,were,have,do,don't")) {
    ACTION { #2 { INSERT = "the" } }
  }
  // So does a season, a meal, the night or an abstract noun that opens a
  // clause after a conjunction ("When spring comes" is "Quand le printemps
  // vient", "if time allows" "si le temps permet").
  MATCH(WORD(CLAUSEOPENER) + KWRD("$SS$") | WORD(CLAUSESINGULARNOUN) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI,PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(WORD(CLAUSEOPENER) + KWRD("$SS$") | WORD(ABSTRACTNOUN) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI,PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  // So does a plural noun or an abstract one that opens a clause after a
  // comma ("Sometimes, people lie" is "Parfois, les gens mentent", "In a
  // sense, life is a dream" "En un sens, la vie est un rêve").
  MATCH(TYPE(COMMAMARK) + KWRD("$SS$") | WORD(PLURALNOUN) + TYPE(VT,VI,VR,VA,BE,HA,PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(TYPE(COMMAMARK) + KWRD("$SS$") | WORD(PLURALNOUN) + WORD("will,would,can,could,should,must,might,cannot,are,were,have,do,don't")) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(TYPE(COMMAMARK) + KWRD("$SS$") | SUFFIX("s") + TYPE(VT,VI,VR,VA,BE,HA,PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(TYPE(COMMAMARK) + KWRD("$SS$") | SUFFIX("s") + WORD("will,would,can,could,should,must,might,cannot,are,were,have,do,don't")) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(TYPE(COMMAMARK) + KWRD("$SS$") | WORD(ABSTRACTNOUN) + TYPE(VT,VI,VR,VA,BE,HA,HT,HI,PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  // So does one before a past or a modal ("People thought", "Things will
  // change").
  MATCH(TYPE(XX) + KWRD("$SS$") | FUPR(S) + TYPE(PT,PI,JT,JI)) {
    ACTION { #2 { INSERT = "the" } }
  }
  MATCH(TYPE(XX) + KWRD("$SS$") | FUPR(S) + WORD("will,would,can,could,should,must,might,cannot")) {
    ACTION { #2 { INSERT = "the" } }
  }
}
// A verb after "and" with no subject of its own shares the subject of the
// verb before it and takes the same present ("We eat and drink" is "Nous
// mangeons et buvons", not an infinitive). A third person in -s is typed HT
// or HI; a noun-verb homograph in -s after it and "and" is read as a plural
// noun, so it is matched by its ending and given the type of the verb before
// it ("He eats and sleeps" is "Il mange et dort").
DEFINE(ANDVERB, "VT,VI,YF,XG")
KEYWORD("and") {
  MATCH(WORD("I") + TYPE(ANDVERB) + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("we,We") + TYPE(ANDVERB) + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("you,You") + TYPE(ANDVERB) + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("they,They") + TYPE(ANDVERB) + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("he,He,she,She,it,It") + TYPE(ANDVERB,HT,HI) + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("he,He,she,She,it,It") + TYPE(HT,HI) + KWRD("and") + SUFFIX("s")) {
    ACTION { #4 { GRAMTYPE = HT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP,SS) + TYPE(ANDVERB) | SUFFIX("s") + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP,SS) + TYPE(HT,HI) + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP,SS) + TYPE(HT,HI) + KWRD("and") + SUFFIX("s")) {
    ACTION { #4 { GRAMTYPE = HT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(SS) + TYPE(ANDVERB) + KWRD("and") + TYPE(ANDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
}
// "like" after a name or a noun and "does not" is the verb, its object
// pronoun before it and the negation around both ("Tom doesn't like it" is
// "Tom ne l'aime pas").
KEYWORD("like") {
  MATCH(TYPE(NP,SS) + WORD("does") + WORD("not") + KWRD("like") + WORD("it")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "$1 ne l'aime pas" } }
  }
  MATCH(TYPE(NP,SS) + WORD("does") + WORD("not") + KWRD("like") + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "$1 ne les aime pas" } }
  }
  // Before anything else "like" after "does not" or "did not" is the verb,
  // never the preposition ("Tom doesn't like fish" is "Tom n'aime pas le
  // poisson").
  MATCH(TYPE(NP,SS) + WORD("does,did") + WORD("not") + KWRD("like")) {
    ACTION { #4 { GRAMTYPE = VT TRANSLATION = "aimer" } }
  }
}
// A possessive or a demonstrative before its noun takes the noun's gender
// and number ("this house" is "cette maison"); the two words become one noun
// phrase, so that a predicate adjective after it agrees with it.
KEYWORD("$AP$") {
  // "that" before a possessive opens a clause ("He says that my sister
  // left" is "Il dit que ma sœur est partie"): a demonstrative never
  // stands before one.
  MATCH(WORD("that") + KWRD("$AP$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 TRANSLATION = "que $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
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
DEFINE(LITTLEAMOUNT, "time,help,luck,French,English,German,Spanish,Italian,Japanese,Chinese,Russian,Arabic,cream,pepper,flour,space,room,attention,practice,energy,experience,trouble,hope,rest,more,bit,of,while,lot")
KEYWORD("$AI$") {
  // "some" between a verb (and its object pronoun) and an everyday mass
  // noun names a part of it: the partitive article, as with no determiner
  // ("I want some water" is "Je veux de l'eau", "Give me some bread"
  // "Donne-moi du pain"); "need" keeps "besoin d'un peu de". A plural
  // keeps "des" through the entry of "some".
  MATCH(WORD("need,needs,needed") + KWRD("$AI$") | WORD("some") + TYPE(SS)) {
    ACTION { #3 { NUMBER = 3 } }
  }
  MATCH(TYPE(VT,JT,PT,HT) + KWRD("$AI$") | WORD("some") + TYPE(SS) | WORD(MASSNOUN)) {
    ACTION {
      #2 { DELETE = TRUE }
      #3 { INSERT = "the;of" GENDER = 3 NUMBER = 3 }
    }
  }
  // "any" between a subject's verb and such a noun, as a question or a
  // condition asks it, names a part of the noun just as well ("Do you have
  // any money?" is "Tu as de l'argent ?", "Did you buy any bread?" "Tu as
  // acheté du pain ?"); after "not" the negation keeps "de" alone.
  MATCH(TYPE(OO,NP) + TYPE(VT,JT,PT,HT) + KWRD("$AI$") | WORD("any") + TYPE(SS) | WORD(MASSNOUN)) {
    ACTION {
      #3 { DELETE = TRUE }
      #4 { INSERT = "the;of" GENDER = 4 NUMBER = 4 }
    }
  }
  // So does it after an offer ("Would you like some tea?" is "Tu voudrais
  // du thé ?").
  MATCH(WORD("would you like,Would you like") + KWRD("$AI$") | WORD("some") + TYPE(SS) | WORD(MASSNOUN)) {
    ACTION {
      #2 { DELETE = TRUE }
      #3 { INSERT = "the;of" GENDER = 3 NUMBER = 3 }
    }
  }
  // A plural after the offer is named in part as well ("Would you like
  // some cookies?" is "Tu voudrais des biscuits ?"): the article that the
  // offer puts before its noun becomes "des".
  MATCH(WORD("would you like,Would you like") + KWRD("$AI$") | WORD("some") + TYPE(SS) | SUFFIX("s")) {
    ACTION {
      #2 { DELETE = TRUE }
      #3 { INSERT = "the;of" GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(TYPE(VT,JT,PT,HT) + WORD("me,him,her,us,them") + KWRD("$AI$") | WORD("some") + TYPE(SS) | WORD(MASSNOUN)) {
    ACTION {
      #3 { DELETE = TRUE }
      #4 { INSERT = "the;of" GENDER = 4 NUMBER = 4 }
    }
  }
  // "Some" opening a sentence before a plural noun picks out part of a
  // kind: "certains", agreeing with the noun ("Some snakes are poisonous"
  // is "Certains serpents sont venimeux"); "Some people" are "Certaines
  // personnes".
  MATCH(KWRD("$AI$") | WORD("Some") + WORD("people")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = FEMALE NUMBER = PLURAL }
      #1 { NEWPOS = 1 TRANSLATION = "certaines" }
      #2 { NEWPOS = 2 TRANSLATION = "personnes" }
    }
  }
  MATCH(KWRD("$AI$") | WORD("Some") + TYPE(SS) | SUFFIX("s")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 TRANSLATION = "certain" GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AI$") | WORD("Some") + TYPE(SS) | WORD(PLURALNOUN)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 TRANSLATION = "certain" GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  // "a little" before a singular noun is "un petit", the article and the
  // adjective taking the noun's gender ("a little girl" is "une petite
  // fille"); before a noun of a substance or a measure it is "un peu de"
  // ("a little water" is "un peu d'eau").
  MATCH(KWRD("$AI$") | WORD("a little,A little") + TYPE(SS) | WORD(MASSNOUN)) {
    ACTION { #1 { TRANSLATION = "un peu de" } }
  }
  MATCH(KWRD("$AI$") | WORD("a little,A little") + TYPE(SS) | WORD(LITTLEAMOUNT)) {
    ACTION { #1 { TRANSLATION = "un peu de" } }
  }
  MATCH(KWRD("$AI$") | WORD("a little,A little") + TYPE(SS)) {
    ACTION { #1 { INSERT = "a" GENDER = 2 NUMBER = 2 } }
  }
  // "another" is the indefinite article and "autre", the article taking the
  // noun's gender ("another car" is "une autre voiture").
  MATCH(KWRD("$AI$") | WORD("another,Another") + TYPE(SS)) {
    ACTION { #1 { INSERT = "a" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// A verb after an opening "please" is the imperative of the familiar person,
// as an opening verb is, an object pronoun after it joined to it by a hyphen
// ("aide-les") ("Please eat some cake" is "S'il te plaît mange un peu de
// gâteau").
DEFINE(PLEASEVERB, "VT,VI,VR,YF,XG,ZI,BE")
DEFINE(PLEASEGIVE, "give,send,show,tell,explain,bring,lend,pass,hand,read,return,teach,write,sell")
DEFINE(INDIRECTVERB, "tell,give,show,send,write,ask,answer,lend,say,speak,talk")
KEYWORD("please") {
  // "Please do not" before a verb is the negated imperative of the familiar
  // person, an object pronoun after the verb going before it ("Please do not
  // touch it" is "S'il te plaît ne le touche pas").
  // The verbs of telling and giving take the indirect pronoun ("Please
  // do not tell them" is "S'il te plaît ne leur dis pas").
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + WORD(INDIRECTVERB) + WORD("him,her")) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne lui $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + WORD(INDIRECTVERB) + WORD("them")) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne leur $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + TYPE(PLEASEVERB) + WORD("it,him")) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne le $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + TYPE(PLEASEVERB) + WORD("her")) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne la $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + TYPE(PLEASEVERB) + WORD("them")) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne les $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + TYPE(PLEASEVERB) + WORD("me")) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne me $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + TYPE(PLEASEVERB) + WORD("us")) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne nous $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do") + WORD("not") + TYPE(PLEASEVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît ne $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("do,don't,does,did")) {
    ACTION { #1 { GRAMTYPE = DD } }
  }
  // A thing given, told or shown "to me" after "Please" and the imperative:
  // "moi" joins the verb before the thing ("Please explain the rule to me"
  // is "S'il te plaît explique-moi la règle", "Please send it to me"
  // "S'il te plaît envoie-le-moi").
  MATCH(KWRD("please") | WORD("Please") + WORD(PLEASEGIVE) + TYPE(RD,RI,AP) + TYPE(SS) + WORD("to") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - moi $3 $4" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD(PLEASEGIVE) + WORD("it") + WORD("to") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - le-moi" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  // "leave" and a pronoun before "alone" ask for peace: "tranquille"
  // ("Please leave me alone" is "S'il te plaît laisse-moi tranquille").
  MATCH(KWRD("please") | WORD("Please") + WORD("leave") + WORD("me") + WORD("alone")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - moi tranquille" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("leave") + WORD("him") + WORD("alone")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - le tranquille" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("leave") + WORD("her") + WORD("alone")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - la tranquille" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("leave") + WORD("us") + WORD("alone")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - nous tranquilles" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + WORD("leave") + WORD("them") + WORD("alone")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - les tranquilles" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - moi" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - nous" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("him,it")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - le" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("her")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - la" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB) + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2 - les" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("please") | WORD("Please") + TYPE(PLEASEVERB)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "s'il te plaît $2" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// "let us" (and "let's", which the contraction step writes so) before a
// verb is the exhortation of the first person plural, a form of its own
// ("Let's open the window" is "Ouvrons la fenêtre"): "let" and "us" go and the verb takes that person,
// a reflexive one with "nous" after it ("Let's sit down" is "Asseyons-nous").
DEFINE(LETVERB, "VT,VI,VR,YF,XG,ZI")
KEYWORD("let") {
  // "Let me know" asks to be told: "Fais-moi savoir"; "let" and a third
  // person pronoun before a verb put the pronoun after the imperative
  // ("Let him go" is "Laisse-le aller").
  MATCH(KWRD("let") | WORD("Let") + WORD("me") + WORD("know")) {
    ACTION { #1 { TRANSLATION = "fais" } }
  }
  MATCH(KWRD("let") | WORD("Let") + WORD("him,it") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "laisse-le $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("let") | WORD("Let") + WORD("her") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "laisse-la $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("let") | WORD("Let") + WORD("them") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "laisse-les $3" } #3 { MODE = INFINITIVE } }
  }
  // "not" after it puts the exhortation between "ne" and "pas" ("Let's not
  // wait" is "N'attendons pas").
  MATCH(KWRD("let") | WORD("let,Let") + WORD("us") + WORD("not") + TYPE(LETVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne $4 pas" }
      #4 { MODE = IMPERATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  // Two verbs joined by "and" or "or" both take it ("Let's wait and see"
  // is "Attendons et voyons").
  MATCH(KWRD("let") | WORD("let,Let") + WORD("us") + TYPE(LETVERB) + WORD("and,or") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = VT } #5 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4 $5" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #5 { MODE = IMPERATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("let") | WORD("let,Let") + WORD("us") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
}
// "me" and "us" after one of these verbs opening the sentence (the
// imperative) follow it joined by a hyphen, "me" as "moi" ("Give me a
// hug" is "Donne-moi un câlin", not "Donne m'un câlin"). "Let" is not one:
// its word entries move the object pronoun of the verb after it ("Let me
// give you a hint" is "Laisse-moi te donner une piste").
// A verb of telling or asking opening the sentence, its person and "to"
// before an infinitive: the infinitive follows "de" ("Tell her to wait" is
// "Dis-lui d'attendre").
DEFINE(TELLTOVERB, "Tell,Ask,Remind,Advise,Warn,Allow,Order")
// After a comma the same verb opens a clause of its own ("If you see Tom,
// tell him to wait" is "Si tu vois Tom, dis-lui d'attendre").
DEFINE(TELLTOVERBLOWER, "tell,ask,remind,advise,warn,allow,order")
DEFINE(IMPERATIVEVERB, "Give,Tell,Show,Help,Call,Bring,Send,Pass,Leave,Hand,Wait,Follow,Excuse,Forgive,Teach,Ask,Take,Lend,Buy,Get,Find,Write,Remind,Trust,Believe,Kiss,Hold,Hug,Answer,Wake,Save,Protect,Meet,Watch,Promise,Pay,Read,Sing,Make,Fetch,Hear,Warn,Accompany,Phone,Visit,Understand,Forget,Prepare,Cook,Serve,Introduce,Say,Do,Put,Open,Close,Eat,Drink,Try,Keep,Wash,Use,Finish,Repeat,Explain,Sell,Throw,Catch,Stop,Fix,Check")
// "leave" and an object pronoun before "alone" asks for peace, not
// solitude: "alone" is "tranquille", agreeing with the pronoun ("Leave me
// alone" is "Laisse-moi tranquille", "Leave them alone" "Laisse-les
// tranquilles"); the verb keeps its own tense and negation ("He won't leave
// me alone" is "Il ne me laissera pas tranquille").
KEYWORD("alone") {
  MATCH(WORD("Leave,leave,leaves,left,leaving") + WORD("us,them") + KWRD("alone")) {
    ACTION { #3 { TRANSLATION = "tranquilles" } }
  }
  MATCH(WORD("Leave,leave,leaves,left,leaving") + WORD("me,him,her,it") + KWRD("alone")) {
    ACTION { #3 { TRANSLATION = "tranquille" } }
  }
}
// "we both", "they both" before a verb are "tous les deux" after it, the
// verb keeping its tense ("They both work here" is "Ils travaillent tous
// les deux ici"); "like" takes its person through its own entry.
KEYWORD("both") {
  MATCH(WORD("we,We") + KWRD("both") + TYPE(VT,VI,VR,YF,XG)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 tous les deux" }
      #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("they,They") + KWRD("both") + TYPE(VT,VI,VR,YF,XG)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 tous les deux" }
      #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL }
    }
  }
}
// An opening "Leave" and its pronoun before "alone" are one imperative,
// the pronoun joined to the verb ("Leave us alone" is "Laisse-nous
// tranquilles").
KEYWORD("me,him,her,us,them") {
  MATCH(WORD("Leave") + KWRD("me,him,her,us,them") | WORD("me") + WORD("alone")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - moi tranquille" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("Leave") + KWRD("me,him,her,us,them") | WORD("him") + WORD("alone")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - le tranquille" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("Leave") + KWRD("me,him,her,us,them") | WORD("her") + WORD("alone")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - la tranquille" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("Leave") + KWRD("me,him,her,us,them") | WORD("us") + WORD("alone")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - nous tranquilles" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("Leave") + KWRD("me,him,her,us,them") | WORD("them") + WORD("alone")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - les tranquilles" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// A verb right after a comma (or other mark) and before an object pronoun
// is an imperative as an opening one is ("Quand tu arrives, appelle-moi").
DEFINE(CLAUSEMARK, "GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ")
KEYWORD("me") {
  MATCH(TYPE(CLAUSEMARK) + WORD(TELLTOVERBLOWER) + KWRD("me") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - moi de $5" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(CLAUSEMARK) + TYPE(PLEASEVERB) + KWRD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - moi" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  // An opening "talk to me" takes the indirect pronoun joined to the verb
  // ("Parle-moi").
  MATCH(WORD("Talk,Speak,Lie,Reply,Write") + WORD("to") + KWRD("me")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - moi" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(TELLTOVERB) + KWRD("me") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - moi de $4" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("me")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - moi" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
KEYWORD("us") {
  MATCH(TYPE(CLAUSEMARK) + WORD(TELLTOVERBLOWER) + KWRD("us") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - nous de $5" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(CLAUSEMARK) + TYPE(PLEASEVERB) + KWRD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - nous" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(TELLTOVERB) + KWRD("us") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - nous de $4" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("us")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - nous" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// "him", "her", "it" and "them" after such a verb follow it joined by a
// hyphen as well, after a verb of giving or telling as "lui" or "leur"
// ("Give her a hug" is "Donne-lui un câlin", "Call him now"
// "Appelle-le maintenant"); "her" after another verb is the possessive.
DEFINE(GIVINGVERB, "Give,Tell,Show,Bring,Send,Pass,Hand,Lend,Teach,Ask,Write,Promise,Pay,Read,Sing,Buy,Remind")
KEYWORD("him") {
  MATCH(TYPE(CLAUSEMARK) + WORD(TELLTOVERBLOWER) + KWRD("him") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - lui de $5" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(CLAUSEMARK) + WORD("give,tell,show,bring,send,pass,hand,lend,teach,ask,write,pay,buy,remind") + KWRD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - lui" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(CLAUSEMARK) + TYPE(PLEASEVERB) + KWRD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - le" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(TELLTOVERB) + KWRD("him") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui de $4" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVINGVERB) + KWRD("him")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("him")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - le" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
KEYWORD("her") {
  MATCH(TYPE(CLAUSEMARK) + WORD(TELLTOVERBLOWER) + KWRD("her") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - lui de $5" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(TELLTOVERB) + KWRD("her") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui de $4" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVINGVERB) + KWRD("her")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// "it" after "it looks as if" or "as though" is the subject of the clause
// that follows ("It looks as though it will rain" is "On dirait qu'il va
// pleuvoir"), not an object.
KEYWORD("it") {
  MATCH(WORD("looks as if,looks as though,looked as if,looked as though,look as if,look as though") + KWRD("it")) {
    ACTION { #2 { TRANSLATION = "il" } }
  }
}
KEYWORD("it") {
  MATCH(TYPE(CLAUSEMARK) + TYPE(PLEASEVERB) + KWRD("it")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - le" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("it") + WORD("to") + WORD("me")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - le-moi" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("it") + WORD("to") + WORD("us")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - le-nous" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("it") + WORD("to") + WORD("him,her")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - le-lui" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("it") + WORD("to") + WORD("them")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - le-leur" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("it")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - le" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
KEYWORD("them") {
  MATCH(TYPE(CLAUSEMARK) + WORD(TELLTOVERBLOWER) + KWRD("them") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - leur de $5" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(CLAUSEMARK) + TYPE(PLEASEVERB) + KWRD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 - les" }
      #2 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("them") + WORD("to") + WORD("me")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - les-moi" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("them") + WORD("to") + WORD("us")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - les-nous" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("them") + WORD("to") + WORD("him,her")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - les-lui" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("them") + WORD("to") + WORD("them")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - les-leur" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(TELLTOVERB) + KWRD("them") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - leur de $4" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVINGVERB) + KWRD("them")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - leur" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(IMPERATIVEVERB) + KWRD("them")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - les" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// The progressive: "be" and a gerund is the French simple tense of the
// verb, in the person and number of "be" ("He is cleaning his rifle" is
// "Il nettoie son fusil"); in the past "be" keeps its own form.
DEFINE(GERUNDS, "GT,GI")
DEFINE(BEPRESENTFORMS, "am,is,are,Am,Is,Are")
// "be", "not" and a gerund after a subject pronoun or a name is the negated
// simple present (or imperfect) of the verb between "ne" and "pas" ("I'm not
// sleeping" is "Je ne dors pas", "They weren't listening" "Ils n'écoutaient
// pas").
KEYWORD("not") {
  // "going to" before a verb stays the near future ("Je ne vais pas le dire").
  MATCH(TYPE(OO,NP) + TYPE(BE) + KWRD("not") + WORD("going") + WORD("to")) {
    ACTION { #2 { GRAMTYPE = BE } }
  }
  MATCH(TYPE(NP) + WORD("is") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP) + WORD("was") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("I") + WORD("am") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("you,You") + WORD("are") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("he,she,it,He,She,It") + WORD("is") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("we,We") + WORD("are") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("they,They") + WORD("are") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("I") + WORD("was") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("you,You") + WORD("were") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("he,she,it,He,She,It") + WORD("was") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("we,We") + WORD("were") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("they,They") + WORD("were") + KWRD("not") + TYPE(GERUNDS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 ne $4 pas" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
}
KEYWORD("be") {
  // "Be" opening a sentence is the familiar imperative ("Be careful!" is
  // "Sois prudent !").
  MATCH(KWRD("be") | WORD("Be")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  // "be going to" before a verb is the near future, which the entries of
  // "be" and "go" give ("aller" and the infinitive).
  MATCH(KWRD("be") + WORD("going") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #2 { GRAMTYPE = GI } }
  }
  // A person's age and feeling of cold or heat are had in French: "I am
  // ten years old" is "J'ai dix ans", "We are cold" "Nous avons froid".
  MATCH(WORD("I,i") + KWRD("be") | WORD("am") + WORD("one") + WORD("year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "je ai $3 an" }
    }
  }
  MATCH(WORD("I,i") + KWRD("be") | WORD("am") + TYPE(NN) + WORD("years old,year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "je ai $3 ans" }
    }
  }
  MATCH(WORD("I,i") + KWRD("be") | WORD("am") + WORD("cold")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "je ai froid" }
    }
  }
  MATCH(WORD("I,i") + KWRD("be") | WORD("am") + WORD("hot,warm")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "je ai chaud" }
    }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("are") + WORD("one") + WORD("year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "tu as $3 an" }
    }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("are") + TYPE(NN) + WORD("years old,year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "tu as $3 ans" }
    }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("are") + WORD("cold")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "tu as froid" }
    }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("are") + WORD("hot,warm")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "tu as chaud" }
    }
  }
  MATCH(WORD("he,He") + KWRD("be") | WORD("is") + WORD("one") + WORD("year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "il a $3 an" }
    }
  }
  MATCH(WORD("he,He") + KWRD("be") | WORD("is") + TYPE(NN) + WORD("years old,year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "il a $3 ans" }
    }
  }
  MATCH(WORD("he,He") + KWRD("be") | WORD("is") + WORD("cold")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "il a froid" }
    }
  }
  MATCH(WORD("he,He") + KWRD("be") | WORD("is") + WORD("hot,warm")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "il a chaud" }
    }
  }
  MATCH(WORD("she,She") + KWRD("be") | WORD("is") + WORD("one") + WORD("year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "elle a $3 an" }
    }
  }
  MATCH(WORD("she,She") + KWRD("be") | WORD("is") + TYPE(NN) + WORD("years old,year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "elle a $3 ans" }
    }
  }
  MATCH(WORD("she,She") + KWRD("be") | WORD("is") + WORD("cold")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "elle a froid" }
    }
  }
  MATCH(WORD("she,She") + KWRD("be") | WORD("is") + WORD("hot,warm")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "elle a chaud" }
    }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("are") + WORD("one") + WORD("year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "nous avons $3 an" }
    }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("are") + TYPE(NN) + WORD("years old,year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "nous avons $3 ans" }
    }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("are") + WORD("cold")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "nous avons froid" }
    }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("are") + WORD("hot,warm")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "nous avons chaud" }
    }
  }
  MATCH(WORD("they,They") + KWRD("be") | WORD("are") + WORD("one") + WORD("year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ils ont $3 an" }
    }
  }
  MATCH(WORD("they,They") + KWRD("be") | WORD("are") + TYPE(NN) + WORD("years old,year old")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ils ont $3 ans" }
    }
  }
  MATCH(WORD("they,They") + KWRD("be") | WORD("are") + WORD("cold")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ils ont froid" }
    }
  }
  MATCH(WORD("they,They") + KWRD("be") | WORD("are") + WORD("hot,warm")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ils ont chaud" }
    }
  }
  // "Is there", "was there" opening a question are "y a-t-il", "y
  // avait-il" ("Was there a problem?" is "Y avait-il un problème ?").
  MATCH(KWRD("be") | WORD("Is,Are") + WORD("there")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "y a-t-il" }
    }
  }
  MATCH(KWRD("be") | WORD("Was,Were") + WORD("there")) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "y avait-il" }
    }
  }
  // A question asked with "be", its subject pronoun and a gerund is asked
  // with "est-ce que" and the simple present ("Are you going out?" is
  // "Est-ce que tu sors ?", "What are you doing?" "Qu'est-ce que tu fais
  // ?"), in the past with the imperfect; "going to" before a verb stays the
  // near future.
  MATCH(KWRD("be") | WORD("Are,are,Is,is,Am,am,Was,was,Were,were") + TYPE(OO) + WORD("going") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = GI } }
  }
  // An object pronoun after the gerund of such a question goes before the
  // French verb ("Are you watching them?" is "Est-ce que tu les regardes ?").
  MATCH(KWRD("be") | WORD("Are,are") + WORD("you") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu le $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("you") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu les $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("you") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu me $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("you") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu nous $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("we") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous le $3" } #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("we") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous les $3" } #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("we") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous me $3" } #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("we") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous te $3" } #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("they") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils le $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("they") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils les $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("they") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils me $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("they") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils nous $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("they") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils te $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("he") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il le $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("he") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il les $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("he") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il me $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("he") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il nous $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("he") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il te $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("she") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle le $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("she") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle les $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("she") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle me $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("she") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle nous $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("she") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle te $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Am,am") + WORD("I") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je le $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Am,am") + WORD("I") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je les $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Am,am") + WORD("I") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je nous $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Am,am") + WORD("I") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je te $3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("you") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("you") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("you") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu me $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("you") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu nous $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("we") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("we") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("we") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous me $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("we") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous te $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("they") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("they") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("they") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils me $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("they") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils nous $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("they") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils te $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("he") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("he") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("he") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il me $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("he") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il nous $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("he") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il te $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("she") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("she") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("she") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle me $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("she") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle nous $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("she") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle te $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("I") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("I") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("I") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je nous $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("I") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je te $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("you") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu $3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("we") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous $3" }
      #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("be") | WORD("Are,are") + WORD("they") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils $3" }
      #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("he") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il $3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("she") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle $3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Is,is") + WORD("it") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il $3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Am,am") + WORD("I") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je $3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("you") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que tu $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("we") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que nous $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("be") | WORD("Were,were") + WORD("they") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que ils $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("he") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("she") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que elle $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("it") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que il $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Was,was") + WORD("I") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que je $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  // The past progressive is the French imperfect ("I was reading" is "Je
  // lisais").
  // An object pronoun after the gerund goes before the French verb ("I was
  // watching him" is "Je le regardais").
  MATCH(WORD("I,i") + KWRD("be") | WORD("was") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("I,i") + KWRD("be") | WORD("was") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("I,i") + KWRD("be") | WORD("was") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 nous $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("I,i") + KWRD("be") | WORD("was") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 te $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 me $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 nous $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("it,him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 me $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("were") + TYPE(GERUNDS) + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 te $3" } #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("I,i") + KWRD("be") | WORD("was") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("you,You") + KWRD("be") | WORD("were") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("we,We") + KWRD("be") | WORD("were") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("be") | WORD("was,Was") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("were,Were") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("be") | WORD(BEPRESENTFORMS) + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT TRANSLATION = "$2" }
      #2 { MODE = INDICATIVE TIME = PRESENT PERSON = 1 NUMBER = 1 }
    }
  }
  // "was" and "were" are the French imperfect ("It was cold" is "Il
  // faisait froid", "He was tired" "Il était fatigué"), not the compound
  // past the English simple past otherwise gives.
  // Before a participle they stay the compound past of the passive ("The
  // door was opened" is "La porte a été ouverte").
  // A question opened by "be" before a determiner, its noun and an
  // adjective asks with "est-ce que" in the order of a statement ("Is the
  // water cold?" is "Est-ce que l'eau est froide ?"); the verb and the
  // adjective take the noun's number, the adjective its gender.
  MATCH(KWRD("be") | WORD("Is,Are") + TYPE(RD,AP,AI) + TYPE(SS,YF,XG) + TYPE(AA,ZI,XJ,DD)) {
    ACTION { #3 { GRAMTYPE = SS } #4 { GRAMTYPE = AA } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $3 $1 $4" }
      #1 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(KWRD("be") | WORD("Was,Were") + TYPE(RD,AP,AI) + TYPE(SS,YF,XG) + TYPE(AA,ZI,XJ,DD)) {
    ACTION { #3 { GRAMTYPE = SS } #4 { GRAMTYPE = AA } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $3 $1 $4" }
      #1 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 3 }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { GENDER = 3 NUMBER = 3 }
    }
  }
  // A name in that place the same ("Is Tom tired?" is "Est-ce que Tom est
  // fatigué ?").
  MATCH(KWRD("be") | WORD("Is") + TYPE(NP) + TYPE(AA,ZI,XJ,DD)) {
    ACTION { #3 { GRAMTYPE = AA } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $1 $3" }
      #1 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Was") + TYPE(NP) + TYPE(AA,ZI,XJ,DD)) {
    ACTION { #3 { GRAMTYPE = AA } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $1 $3" }
      #1 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  // With a gerund after the noun the question is of the simple present
  // ("Are the children sleeping?" is "Est-ce que les enfants dorment ?"),
  // in the past of the imperfect.
  MATCH(KWRD("be") | WORD("Is,Are") + TYPE(RD,AP,AI) + TYPE(SS,YF,XG) + TYPE(GERUNDS)) {
    ACTION { #3 { GRAMTYPE = SS } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $3 $4" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 3 }
    }
  }
  MATCH(KWRD("be") | WORD("Was,Were") + TYPE(RD,AP,AI) + TYPE(SS,YF,XG) + TYPE(GERUNDS)) {
    ACTION { #3 { GRAMTYPE = SS } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $3 $4" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 3 }
    }
  }
  // A name before the gerund the same ("Is Tom sleeping?" is "Est-ce que
  // Tom dort ?").
  MATCH(KWRD("be") | WORD("Is") + TYPE(NP) + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("be") | WORD("Was") + TYPE(NP) + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "est-ce que $2 $3" }
      #3 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  // "Is it", "was it" opening a question before an adjective, an adverb or
  // a noun phrase ask with "c'est" in the order of a statement ("Is it
  // far?" is "C'est loin ?", "Was it a lie?" "C'était un mensonge ?"), as
  // everyday French asks.
  MATCH(KWRD("be") | WORD("Is") + WORD("it") + TYPE(RD,RI,AI,AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "c'est $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 }
    }
  }
  MATCH(KWRD("be") | WORD("Is") + WORD("it") + TYPE(AA,DD)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "c'est $3" } }
  }
  MATCH(KWRD("be") | WORD("Was") + WORD("it") + TYPE(RD,RI,AI,AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "c'était $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 }
    }
  }
  MATCH(KWRD("be") | WORD("Was") + WORD("it") + TYPE(AA,DD)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "c'était $3" } }
  }
  // Being born is a compound past of "naître", whose auxiliary is the
  // present of "être" also when a question puts the subject between them
  // ("Where were you born?" is "Où es-tu né ?").
  MATCH(KWRD("be") | WORD("was,were,Was,Were") + TYPE(OO,SS,NP) + WORD("born")) {
    ACTION { #1 { TIME = PRESENT } }
  }
  MATCH(KWRD("be") | WORD("was,were,Was,Were") + TYPE(PT,PI,JT,JI)) {
    ACTION { #1 { TIME = PAST } }
  }
  MATCH(KWRD("be") | WORD("was,were,Was,Were")) {
    ACTION { #1 { TIME = IPAST } }
  }
}
// Knowing and wanting in the English simple past are states, which French
// gives in the imperfect ("I knew it" is "Je le savais", "She wanted a dog"
// "Elle voulait un chien"); the subject pronoun names the
// person, and an object pronoun goes before the verb.
DEFINE(STATEPAST, "knew,wanted")
// After a verb of saying or thinking the clause keeps its "que", and the
// French details give its imperfect ("He said he wanted" is "Il a dit
// qu'il voulait").
DEFINE(REPORTINGVERB, "say,says,said,think,thinks,thought,know,knows,knew,believe,believes,believed,hope,hopes,hoped,guess,suppose,supposed,hear,heard,realize,realized,understand,understood,promise,promised,notice,noticed,feel,felt,told,tell,tells")
// "it was" after them opens a clause and is no object ("I knew it was
// late" is "Je savais que c'était tard"); a pronoun after it is the
// stressed one ("She knew it was me": "Elle savait que c'était moi").
KEYWORD("i") {
  MATCH(WORD(REPORTINGVERB) + KWRD("i") + WORD(STATEPAST)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 moi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("you")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 toi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 lui" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("her")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 elle" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 nous" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 eux" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it") + WORD("was")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("it,him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST) + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("i") + WORD(STATEPAST)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
}
KEYWORD("he") {
  MATCH(WORD(REPORTINGVERB) + KWRD("he") + WORD(STATEPAST)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 moi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("you")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 toi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 lui" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("her")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 elle" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 nous" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 eux" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it") + WORD("was")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("it,him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST) + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("he") + WORD(STATEPAST)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("she") {
  MATCH(WORD(REPORTINGVERB) + KWRD("she") + WORD(STATEPAST)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 moi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("you")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 toi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 lui" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("her")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 elle" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 nous" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 eux" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it") + WORD("was")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("it,him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST) + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("she") + WORD(STATEPAST)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("you") {
  MATCH(WORD(REPORTINGVERB) + KWRD("you") + WORD(STATEPAST)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 moi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("you")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 toi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 lui" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("her")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 elle" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 nous" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 eux" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it") + WORD("was")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("it,him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST) + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("you") + WORD(STATEPAST)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
}
KEYWORD("we") {
  MATCH(WORD(REPORTINGVERB) + KWRD("we") + WORD(STATEPAST)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 moi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("you")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 toi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 lui" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("her")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 elle" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 nous" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 eux" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it") + WORD("was")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("it,him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST) + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("we") + WORD(STATEPAST)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
}
KEYWORD("they") {
  MATCH(WORD(REPORTINGVERB) + KWRD("they") + WORD(STATEPAST)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("me")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 moi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("you")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 toi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 lui" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("her")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 elle" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("us")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 nous" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it") + WORD("was") + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4 eux" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it") + WORD("was")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 ce $4" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("it,him")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 le $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST) + WORD("them")) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 les $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("they") + WORD(STATEPAST)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
}
KEYWORD("know,want,wanted") {
  MATCH(KWRD("know,want,wanted") | WORD(STATEPAST)) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST } }
  }
}
// "would" before a verb is its conditional, and "should" the
// conditional of the modal with the infinitive, in the person of the
// subject pronoun before them ("I would go" is "J'irais", "You should
// rest" "Tu devrais te reposer").
DEFINE(MODALVERB, "VT,VI,VR,YF,XG,ZI,BE")
// "are" takes its person from the subject before it, which the rule of
// "be" does not see: "we" and "you" name it here ("We are eating" is "Nous
// mangeons", "You are reading" "Tu lis").
KEYWORD("we") {
  MATCH(KWRD("we") | WORD("we,We") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("are") + WORD("going") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = GI } }
  }
  MATCH(KWRD("we") | WORD("we,We") + WORD("are") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL }
    }
  }
}
KEYWORD("you") {
  // "you" opening these is their subject, "tu" even after a verb that
  // would take it as its object ("I knew you would come" is "Je savais
  // que tu viendrais").
  MATCH(KWRD("you") | WORD("you,You") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "tu $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "tu $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("are") + WORD("going") + WORD("to") + TYPE(LETVERB)) {
    ACTION { #3 { GRAMTYPE = GI } }
  }
  MATCH(KWRD("you") | WORD("you,You") + WORD("are") + TYPE(GERUNDS)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
KEYWORD("i") {
  MATCH(KWRD("i") | WORD("i,I") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("i") | WORD("i,I") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("he") {
  MATCH(KWRD("he") | WORD("he,He") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("he") | WORD("he,He") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("she") {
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
// "It is me", "it was you" name someone with "ce" and the stressed
// pronoun ("C'est moi", "C'était toi"), never an object before the verb.
KEYWORD("it") {
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 moi" } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 toi" } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD("him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 lui" } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD("her")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 elle" } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 nous" } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("is") + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 eux" } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD("me")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 moi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD("you")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 toi" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD("him")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 lui" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD("her")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 elle" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD("us")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 nous" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("was") + WORD("them")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ce $2 eux" } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("it") {
  MATCH(KWRD("it") | WORD("it,It") + WORD("would") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" }
      #3 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("it") | WORD("it,It") + WORD("should") + TYPE(MODALVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
// "used to" before a verb is a habit of the past, which French gives with
// the imperfect of that verb ("We used to play here" is "Nous jouions
// ici"), in the person of the subject before it; after a noun in the third
// person and the noun's number.
DEFINE(HABITVERB, "VT,VI,VR,YF,XG,ZI,BE")
KEYWORD("use") {
  MATCH(WORD("i,I") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("you,You") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("we,We") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("he,He") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("she,She") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("it,It") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("they,They") + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(SS,NP) + KWRD("use") | WORD("used") + WORD("to") + TYPE(HABITVERB)) {
    ACTION { #4 { GRAMTYPE = VT } }
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4" } #4 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 1 } }
  }
}
// "should" after a name is the conditional of "devoir" in the third person,
// as after a subject pronoun ("Tom should rest" is "Tom devrait se
// reposer").
DEFINE(SHOULDVERB, "VT,VI,VR,YF,XG,ZI")
KEYWORD("should") {
  MATCH(TYPE(NP) + KWRD("should") + TYPE(SHOULDVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" }
      #2 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
      #3 { MODE = INFINITIVE }
    }
  }
}
// "being" after a preposition is the infinitive "être" ("afraid of being
// alone" is "peur d'être seul", "sorry for being late" "désolé d'être en
// retard"), never the participle "étant".
KEYWORD("being") {
  MATCH(WORD("for") + KWRD("being")) {
    ACTION {
      #1 { TRANSLATION = "de" }
      #2 { TRANSLATION = "être" MODE = INFINITIVE }
    }
  }
  MATCH(WORD("of,about,without,before,at,on,in,from") + KWRD("being")) {
    ACTION { #2 { TRANSLATION = "être" MODE = INFINITIVE } }
  }
}
// "one" before a singular noun, or an adjective and its noun, counts it as
// the indefinite article does and takes its gender ("one hour" is "une
// heure", "one good reason" "une bonne raison").
KEYWORD("one") {
  MATCH(KWRD("one") + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = RI } }
  }
}
// Caring for one's own body is reflexive in French, the body part taking
// the definite article ("Wash your hands" is "Lave-toi les mains", "Brush
// your teeth" "Brosse-toi les dents", "Wash your face" "Lave-toi le
// visage").
DEFINE(CAREVERB, "Wash,Brush,Dry,Comb,Wipe,Scratch")
KEYWORD("your") {
  MATCH(WORD(CAREVERB) + KWRD("your") + WORD("hands,teeth,feet,hair,eyes,ears,nails,arms,legs")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - toi les $3" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(CAREVERB) + KWRD("your") + WORD("face,nose,neck")) {
    ACTION {
      #1 { GRAMTYPE = VT }
      #3 { GRAMTYPE = SS }
    }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - toi le $3" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// "Stop" or "Finish" opening a sentence before a gerund is the imperative
// ("Stop talking" is "Arrête de parler").
KEYWORD("stop,finish") {
  MATCH(KWRD("stop,finish") | WORD("Stop,Finish") + TYPE(GERUNDS)) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #2 { MODE = INFINITIVE }
    }
  }
}
// "after" before a gerund is "après avoir" and the participle ("After
// eating, we went out" is "Après avoir mangé, nous sommes sortis").
KEYWORD("after,After") {
  MATCH(KWRD("after,After") + TYPE(GERUNDS)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 avoir $2" }
      #2 { MODE = PARTICIPLE }
    }
  }
}
// "while" or "by" before a gerund is "en" and the French gerund ("He sang
// while working" is "Il a chanté en travaillant", "You learn by doing" "Tu
// apprends en faisant").
KEYWORD("while,by") {
  MATCH(KWRD("while,by") + TYPE(GERUNDS)) {
    ACTION { #2 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "en $2" }
      #2 { MODE = GERUND TIME = PRESENT }
    }
  }
}
// "Do not" opening a sentence before a verb is the negated imperative of
// the familiar person ("Don't run" is "Ne cours pas", "Don't open the
// door" "N'ouvre pas la porte"), not the form the verb takes after a
// subject.
DEFINE(DONTVERB, "VT,VI,YF,XG,ZI")
DEFINE(TOPERSONVERB, "talk,speak,lie,write,reply,listen")
KEYWORD("do") {
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("anything,anyone,anybody")) {
    ACTION { #3 { NUMBER = 3 } }
  }
  // Before "to" and an infinitive or a pronoun the verb keeps its own reading
  // ("Don't forget to call me" is "N'oublie pas de m'appeler"); before "to"
  // and a place it is the imperative as alone ("Don't go to school" is "Ne
  // va pas à l'école").
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("to") + TYPE(VT,VI,VR,YF,XG,ZI,BE)) {
    ACTION { #3 { NUMBER = 3 } }
  }
  // A verb whose person spoken to follows "to" takes that person as the
  // indirect pronoun before it ("Don't lie to me" is "Ne me mens pas",
  // "Don't talk to them" "Ne leur parle pas").
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + WORD(TOPERSONVERB) + WORD("to") + WORD("me")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne me $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + WORD(TOPERSONVERB) + WORD("to") + WORD("us")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne nous $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + WORD(TOPERSONVERB) + WORD("to") + WORD("him,her")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne lui $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + WORD(TOPERSONVERB) + WORD("to") + WORD("them")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne leur $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("to") + WORD("me,him,her,us,them,you,it")) {
    ACTION { #3 { NUMBER = 3 } }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + WORD("be,be afraid,be scared")) {
    ACTION { #3 { NUMBER = 3 } }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + TYPE(SS)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne $3 pas de $4" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + WORD(INDIRECTVERB) + WORD("him,her")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne lui $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + WORD(INDIRECTVERB) + WORD("them")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne leur $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("it,him")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne le $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("her")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne la $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("them")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne les $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("me")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne me $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB) + WORD("us")) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne nous $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("do") | WORD("Do") + WORD("not") + TYPE(DONTVERB)) {
    ACTION { #3 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ne $3 pas" }
      #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// These adverbs, between a subject and its verb in English, follow the
// French verb ("I just want to sleep" is "Je veux juste dormir"); before
// an object pronoun after the verb they stay, which the pronoun's entry
// puts before the verb.
DEFINE(MIDADVERB, "just,only,even,probably,finally,simply")
DEFINE(PRESENTVERB, "VT,VI,VR,HT,HI")
KEYWORD("$DD$") {
  MATCH(TYPE(OO,NP) + KWRD("$DD$") | WORD(MIDADVERB) + TYPE(PRESENTVERB) + WORD("him,her,it,them,me,us,you")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("i,I") + KWRD("$DD$") | WORD(MIDADVERB) + TYPE(PRESENTVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("you,You") + KWRD("$DD$") | WORD(MIDADVERB) + TYPE(PRESENTVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("he,He,she,She,it,It") + KWRD("$DD$") | WORD(MIDADVERB) + TYPE(PRESENTVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("we,We") + KWRD("$DD$") | WORD(MIDADVERB) + TYPE(PRESENTVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2" }
      #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("they,They") + KWRD("$DD$") | WORD(MIDADVERB) + TYPE(PRESENTVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2" }
      #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(NP) + KWRD("$DD$") | WORD(MIDADVERB) + TYPE(PRESENTVERB)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
// A thing given, shown or sent to a person, both named by pronouns
// ("He gave it to me", "I will send them to you"), puts both French object
// pronouns before the verb, the person first where it is "me", "te" or
// "nous" and second where it is "lui" or "leur" ("Il me l'a donné", "Je te
// les enverrai", "Peux-tu le lui montrer ?"); an imperative takes them
// after it joined by hyphens ("Donne-le-moi"); after "have" they go before
// the auxiliary ("Il me l'a donné"). The mark on an opening "le" or "les" keeps "de" before
// it from contracting ("de le lui dire").
DEFINE(TWOOBJECTVERB, "VT,VI,JT,JI,HT,HI,VR,YF,XG,ZI,UC,UZ")
KEYWORD("it") {
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("it") + WORD("to") + WORD("me")) {
    ACTION {
      #1 { INSERT = "me le" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("it") + WORD("to") + WORD("you")) {
    ACTION {
      #1 { INSERT = "te le" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("it") + WORD("to") + WORD("us")) {
    ACTION {
      #1 { INSERT = "nous le" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("it") + WORD("to") + WORD("him")) {
    ACTION {
      #1 { INSERT = "¤le lui" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("it") + WORD("to") + WORD("her")) {
    ACTION {
      #1 { INSERT = "¤le lui" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("it") + WORD("to") + WORD("them")) {
    ACTION {
      #1 { INSERT = "¤le leur" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("it") + WORD("to") + WORD("me")) {
    ACTION {
      #1 { INSERT = "me le" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("it") + WORD("to") + WORD("you")) {
    ACTION {
      #1 { INSERT = "te le" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("it") + WORD("to") + WORD("us")) {
    ACTION {
      #1 { INSERT = "nous le" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("it") + WORD("to") + WORD("him,her")) {
    ACTION {
      #1 { INSERT = "¤le lui" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("it") + WORD("to") + WORD("them")) {
    ACTION {
      #1 { INSERT = "¤le leur" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
KEYWORD("them") {
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("them") + WORD("to") + WORD("me")) {
    ACTION {
      #1 { INSERT = "me les" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("them") + WORD("to") + WORD("you")) {
    ACTION {
      #1 { INSERT = "te les" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("them") + WORD("to") + WORD("us")) {
    ACTION {
      #1 { INSERT = "nous les" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("them") + WORD("to") + WORD("him")) {
    ACTION {
      #1 { INSERT = "¤les lui" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("them") + WORD("to") + WORD("her")) {
    ACTION {
      #1 { INSERT = "¤les lui" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + TYPE(PT,PI,JT,JI) + KWRD("them") + WORD("to") + WORD("them")) {
    ACTION {
      #1 { INSERT = "¤les leur" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("them") + WORD("to") + WORD("me")) {
    ACTION {
      #1 { INSERT = "me les" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("them") + WORD("to") + WORD("you")) {
    ACTION {
      #1 { INSERT = "te les" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("them") + WORD("to") + WORD("us")) {
    ACTION {
      #1 { INSERT = "nous les" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("them") + WORD("to") + WORD("him,her")) {
    ACTION {
      #1 { INSERT = "¤les lui" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
  MATCH(TYPE(TWOOBJECTVERB) + KWRD("them") + WORD("to") + WORD("them")) {
    ACTION {
      #1 { INSERT = "¤les leur" }
      #2 { DELETE = TRUE }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
// "time" as an occasion in these set phrases is "fois" ("que" before a
// clause after it), and the other set
// phrases of time have French ones of their own ("for the first time" is
// "pour la première fois", "all the time" "tout le temps", "at the same
// time" "en même temps", "on time" "à l'heure").
KEYWORD("time") {
  MATCH(WORD("the,The") + WORD("first") + KWRD("time") + TYPE(OO,NP)) {
    ACTION {
      #1 { TRANSLATION = "la" }
      #2 { TRANSLATION = "première" }
      #3 { TRANSLATION = "fois que" }
    }
  }
  MATCH(WORD("the,The") + WORD("second") + KWRD("time") + TYPE(OO,NP)) {
    ACTION {
      #1 { TRANSLATION = "la" }
      #2 { TRANSLATION = "deuxième" }
      #3 { TRANSLATION = "fois que" }
    }
  }
  MATCH(WORD("the,The") + WORD("next") + KWRD("time") + TYPE(OO,NP)) {
    ACTION {
      #1 { TRANSLATION = "la" }
      #2 { TRANSLATION = "prochaine" }
      #3 { TRANSLATION = "fois que" }
    }
  }
  MATCH(WORD("the,The") + WORD("first") + KWRD("time")) {
    PHRASE {
      #0 { GRAMTYPE = SS TRANSLATION = "la première fois" }
    }
  }
  MATCH(WORD("the,The") + WORD("second") + KWRD("time")) {
    PHRASE {
      #0 { GRAMTYPE = SS TRANSLATION = "la deuxième fois" }
    }
  }
  MATCH(WORD("the,The") + WORD("next") + KWRD("time")) {
    PHRASE {
      #0 { GRAMTYPE = SS TRANSLATION = "la prochaine fois" }
    }
  }
  MATCH(WORD("Next,next") + KWRD("time")) {
    PHRASE {
      #0 { GRAMTYPE = SS TRANSLATION = "la prochaine fois" }
    }
  }
  MATCH(WORD("all") + WORD("the") + KWRD("time")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "tout le temps" }
    }
  }
  MATCH(WORD("at,At") + WORD("the") + WORD("same") + KWRD("time")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "en même temps" }
    }
  }
  MATCH(WORD("on") + KWRD("time")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "à l'heure" }
    }
  }
}
// "number" that names a thing by its figure (of a telephone, a room, a
// seat, the wrong one, or asked for with "what") is "numéro", a quantity
// "nombre" ("Quel numéro dois-je appeler ?", "un grand nombre de gens").
DEFINE(FIGURENUMBER, "wrong,phone,telephone,room,house,seat,flight,bus,page,account,card,licence,license,serial,order,ticket")
KEYWORD("number") {
  MATCH(WORD("wrong") + KWRD("number")) {
    ACTION {
      #1 { TRANSLATION = "mauvais" }
      #2 { TRANSLATION = "numéro" }
    }
  }
  MATCH(WORD(FIGURENUMBER) + KWRD("number")) {
    ACTION { #2 { TRANSLATION = "numéro" } }
  }
  MATCH(WORD("what,What,which,Which") + KWRD("number")) {
    ACTION {
      #1 { TRANSLATION = "quel" }
      #2 { GRAMTYPE = SS TRANSLATION = "numéro" }
    }
  }
}
KEYWORD("numb") {
  MATCH(WORD(FIGURENUMBER) + KWRD("numb")) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "numéro" } }
  }
  MATCH(WORD("what,What,which,Which") + KWRD("numb")) {
    ACTION {
      #1 { TRANSLATION = "quel" }
      #2 { GRAMTYPE = SS TRANSLATION = "numéro" }
    }
  }
}
// A thing given, told or shown to a person named by a pronoun ("He gave
// the book to me") takes the French indirect pronoun before the verb ("Il
// m'a donné le livre"); after an imperative the pronoun follows it joined
// ("Explique-moi la règle"). After "have" the pronoun would go before the
// auxiliary, which these rules do not reach: they leave it as it is.
DEFINE(GIVEFORMS, "give,gives,gave,send,sends,sent,show,shows,showed,tell,tells,told,lend,lends,lent,sell,sells,sold,explain,explains,explained,bring,brings,brought,write,writes,wrote,read,reads,offer,offers,offered,pass,passes,passed,hand,hands,handed,teach,teaches,taught,return,returns,returned,introduce,introduces,introduced,say,says,said")
KEYWORD("me") {
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("me")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("me")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - moi $2 $3" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("me")) {
    ACTION {
      #1 { INSERT = "me" }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("me")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(SS,AI) + WORD("to") + KWRD("me")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - moi $2" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("me")) {
    ACTION {
      #1 { INSERT = "me" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
KEYWORD("you") {
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("you")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("you")) {
    ACTION {
      #1 { INSERT = "te" }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("you")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("you")) {
    ACTION {
      #1 { INSERT = "te" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
KEYWORD("us") {
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("us")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("us")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - nous $2 $3" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("us")) {
    ACTION {
      #1 { INSERT = "nous" }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("us")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(SS,AI) + WORD("to") + KWRD("us")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - nous $2" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("us")) {
    ACTION {
      #1 { INSERT = "nous" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
KEYWORD("him") {
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("him")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("him")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui $2 $3" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("him")) {
    ACTION {
      #1 { INSERT = "lui" }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("him")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(SS,AI) + WORD("to") + KWRD("him")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui $2" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("him")) {
    ACTION {
      #1 { INSERT = "lui" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
KEYWORD("her") {
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("her")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("her")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui $2 $3" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("her")) {
    ACTION {
      #1 { INSERT = "lui" }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("her")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(SS,AI) + WORD("to") + KWRD("her")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - lui $2" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("her")) {
    ACTION {
      #1 { INSERT = "lui" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
KEYWORD("them") {
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("them")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("them")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - leur $2 $3" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(RD,RI) + TYPE(SS) + WORD("to") + KWRD("them")) {
    ACTION {
      #1 { INSERT = "leur" }
      #4 { DELETE = TRUE }
      #5 { DELETE = TRUE }
    }
  }
  MATCH(WORD("have,has,had") + WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("them")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(IMPERATIVEVERB) + TYPE(SS,AI) + WORD("to") + KWRD("them")) {
    ACTION { #1 { GRAMTYPE = VT } }
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 - leur $2" }
      #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD(GIVEFORMS) + TYPE(SS,AI) + WORD("to") + KWRD("them")) {
    ACTION {
      #1 { INSERT = "leur" }
      #3 { DELETE = TRUE }
      #4 { DELETE = TRUE }
    }
  }
}
// A person named after a verb of telling, asking, giving or answering is
// its indirect object, which French gives with "à" ("I told Tom" is
// "J'ai dit à Tom", "Ask Mary" "Demande à Marie").
DEFINE(TONAMEVERB, "tell,tells,told,telling,Tell,ask,asks,asked,asking,Ask,give,gives,gave,giving,Give,answer,answers,answered,Answer,lend,lends,lent,Lend,promise,promises,promised,Promise,teach,teaches,taught,Teach,write,writes,wrote,Write")
KEYWORD("$NP$") {
  MATCH(WORD(TONAMEVERB) + KWRD("$NP$")) {
    ACTION { #2 { INSERT = "to" } }
  }
}
// A clause told to a person opens in French with "que", which English
// may leave out ("Tell Tom I'm busy" is "Dis à Tom que je suis occupé",
// "She told me she was tired" "Elle m'a dit qu'elle était fatiguée").
// So does a clause after being sure or glad ("I'm sure he is right" is
// "Je suis sûr qu'il a raison").
DEFINE(THATWORDS, "sure,certain,glad")
DEFINE(TELLFORMS, "tell,tells,told,Tell")
DEFINE(CLAUSETIMENOUN, "day,days,night,morning,evening,afternoon,week,month,year,moment,minute,second,summer,winter,spring,autumn,weekend")
KEYWORD("i,he,she,we,they,you,it") {
  MATCH(WORD(TELLFORMS) + TYPE(NP) + KWRD("i,he,she,we,they,you,it")) {
    ACTION { #3 { INSERT = "that" } }
  }
  MATCH(WORD(TELLFORMS) + WORD("me,him,her,us,them,you") + KWRD("i,he,she,we,they,you,it")) {
    ACTION { #3 { INSERT = "that" } }
  }
  MATCH(WORD(THATWORDS) + KWRD("i,he,she,we,they,you,it")) {
    ACTION { #2 { INSERT = "that" } }
  }
  // A clause that tells more of the thing named before it opens in French
  // with "que", which English leaves out ("Everything you said is true" is
  // "Tout ce que tu as dit est vrai", "the book you like" "le livre que tu
  // aimes"); "everything" and "all" before it are "tout ce".
  MATCH(WORD("everything,Everything,all,All") + KWRD("i,he,she,we,they,you")) {
    ACTION {
      #1 { TRANSLATION = "tout ce" }
      #2 { INSERT = "that" }
    }
  }
  MATCH(WORD("something,anything,nothing,someone,somebody,anyone,anybody") + KWRD("i,he,she,we,they,you")) {
    ACTION { #2 { INSERT = "that" } }
  }
  // "the last time" already brings its "que" ("la dernière fois que"),
  // and a noun after "be" in a clause opened by "when" or "if" closes that
  // clause ("When I was a student I lived in Paris").
  MATCH(WORD("last,Last") + WORD("time") + KWRD("i,he,she,we,they,you")) {
    ACTION { #3 { GRAMTYPE = OO } }
  }
  MATCH(WORD(CLAUSEOPENER) + TYPE(OO) + TYPE(BE) + TYPE(RD,RI) + TYPE(SS) + KWRD("i,he,she,we,they,you")) {
    ACTION { #6 { GRAMTYPE = OO } }
  }
  MATCH(WORD(CLAUSEOPENER) + TYPE(OO) + TYPE(BE) + TYPE(SS) + KWRD("i,he,she,we,they,you")) {
    ACTION { #5 { GRAMTYPE = OO } }
  }
  // After a day or a moment the clause says when: "où" ("I remember the
  // day we met" is "Je me rappelle le jour où nous nous sommes
  // rencontrés").
  MATCH(TYPE(VT,VI,VR,VA,BE,HA,HT,HI,PT,PI,JT,JI) + TYPE(RD) + TYPE(SS) | WORD(CLAUSETIMENOUN) + KWRD("i,he,she,we,they,you")) {
    ACTION { #4 { INSERT = "where" } }
  }
  MATCH(WORD("like,likes,lost,left") + TYPE(RD,RI) + TYPE(SS) + KWRD("i,he,she,we,they,you")) {
    ACTION { #4 { INSERT = "that" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,BE,HA,HT,HI,PT,PI,JT,JI) + TYPE(RD,RI) + TYPE(SS) + KWRD("i,he,she,we,they,you")) {
    ACTION { #4 { INSERT = "that" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,BE,HA,HT,HI,PT,PI,JT,JI) + TYPE(SS) + KWRD("i,he,she,we,they,you")) {
    ACTION { #3 { INSERT = "that" } }
  }
}
