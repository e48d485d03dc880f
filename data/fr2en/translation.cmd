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
// The participles of coming and going that are nouns as well.
DEFINE(COMEGONOUN, "parti,partie,partis,parties,venu,venue,venus,venues,arrivée,arrivées,sortie,sorties,entrée,entrées")
DEFINE(GENERICVERB, "VT,VI,VR,BE,HA,HT,HI")
DEFINE(GIVENVERB, "ont,doivent,devaient,devront")
DEFINE(LANGUAGE, "français,anglais,allemand,espagnol,italien,portugais,russe,chinois,japonais,arabe,néerlandais,grec,latin,polonais,turc,coréen,suédois,hébreu")
KEYWORD("le","la","les","l'") {
  // A language is named without an article ("J'apprends le français" is "I
  // am learning French"); "le Français" with its capital is a person.
  MATCH(KWRD("le") + WORD(LANGUAGE)|FUPR(S)) {
    ACTION { #1 { GRAMTYPE = RD } }
  }
  MATCH(KWRD("le") + WORD(LANGUAGE)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  // A complement after the noun names which: the article stays ("la vie de
  // mon père" is "the life of my father").
  MATCH(KWRD("la") + WORD(GENERICNOUN) + WORD("de,de le,de la,de les,que,qui,dont,où")) {
    ACTION { #1 { GRAMTYPE = RD } }
  }
  MATCH(KWRD("la") + WORD(GENERICNOUN) + TYPE(AA)) {
    ACTION { #1 { GRAMTYPE = RD } }
  }
  MATCH(TYPE(XX) + KWRD("la") | WORD("Le,La,Les,L'") + WORD(GENERICNOUN)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  // Elsewhere too ("J'aime la musique" is "I love music").
  MATCH(KWRD("la") + WORD(GENERICNOUN)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  // So does "les" before a plural noun and its verb in the present, the
  // subject of a statement in general ("Les chats dorment beaucoup" is
  // "Cats sleep a lot"); a duty, a compound past or an imperfect speaks of
  // given ones ("Les enfants ont mangé" is "The children have eaten").
  MATCH(TYPE(XX) + KWRD("la") | WORD("Les") + TYPE(SS) + WORD(GIVENVERB)) {
    ACTION { #2 { GRAMTYPE = RD } }
  }
  MATCH(TYPE(XX) + KWRD("la") | WORD("Les") + TYPE(SS) + WORD("sont") + TYPE(PT,PI)) {
    ACTION { #2 { GRAMTYPE = RD } }
  }
  MATCH(TYPE(XX) + KWRD("la") | WORD("Les") + TYPE(SS) + WORD("sont") + WORD(COMEGONOUN)) {
    ACTION { #2 { GRAMTYPE = RD } }
  }
  MATCH(TYPE(XX) + KWRD("la") | WORD("Les") + TYPE(SS) + SUFFIX("aient")) {
    ACTION { #2 { GRAMTYPE = RD } }
  }
  MATCH(TYPE(XX) + KWRD("la") | WORD("Les") + TYPE(SS) + TYPE(GENERICVERB)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + KWRD("la") | WORD("Les") + TYPE(SS) + WORD("ne") + TYPE(GENERICVERB)) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// A noun owned by a person named after "de" takes the English possessive
// before it, and the article goes ("la voiture de Marie" is "Marie's car").
// "des" (written "de les") after a noun belongs to it: "of the" ("le soleil
// des morts" is "the sun of the dead"), "l'un des" "one of the", but "la
// plupart des" is "most".
KEYWORD("de les") {
  MATCH(WORD("le") + WORD("un,une") + KWRD("de les")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "one" } #3 { TRANSLATION = "of the" } }
  }
  MATCH(WORD("la plupart,plupart") + KWRD("de les")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(TYPE(SS) + KWRD("de les") + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "of the" } }
  }
}
KEYWORD("de") {
  MATCH(WORD("le,la,les,l'") + TYPE(SS) + KWRD("de") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 TRANSLATION = "$4's $2" }
    }
  }
}
// "est-ce que" before a determiner, its noun, "être" and an adjective
// asks with the verb first ("Est-ce que la soupe est chaude ?" is "Is the
// soup hot?").
KEYWORD("est - ce que") {
  MATCH(KWRD("est - ce que") + TYPE(RD,AP,AI) + TYPE(SS) + TYPE(BE) + TYPE(AA,DD)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "$4 $2 $3 $5" } }
  }
}
// "on" before its verb is the speaker's "we", the verb in the first person
// plural ("On part demain" is "We leave tomorrow"); the pronoun stops being
// one, so that the person the verb takes after "on" does not come back. An
// object pronoun between them joins the verb, which keeps its place before
// the verb's English object ("On les voit" is "We see them").
DEFINE(ONVERB, "VT,VI,VR,VA,BE,HA,HT,HI")
KEYWORD("on") {
  // Asked with "est-ce que", "on" stays "one": the "do" the question opens
  // with follows its person.
  MATCH(WORD("est - ce que") + KWRD("on")) {
    ACTION { #2 { TRANSLATION = "one" } }
  }
  MATCH(KWRD("on") + TYPE(ONVERB)) {
    ACTION { #1 { TRANSLATION = "we" GRAMTYPE = DD } #2 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("ne,se") + TYPE(ONVERB)) {
    ACTION { #1 { TRANSLATION = "we" GRAMTYPE = DD } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("ne") + WORD("me,te,se,nous,vous,le,la,les,lui,leur,y,en") + TYPE(ONVERB)) {
    ACTION { #1 { TRANSLATION = "we" GRAMTYPE = DD } #4 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("le,la") + TYPE(ONVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we $3 it" } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("les,leur") + TYPE(ONVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we $3 them" } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("lui") + TYPE(ONVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we $3 him" } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("me") + TYPE(ONVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we $3 me" } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("te,vous") + TYPE(ONVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we $3 you" } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("y") + TYPE(ONVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we $3 there" } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("on") + WORD("en") + TYPE(ONVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we $3" } #3 { PERSON = FIRST NUMBER = PLURAL } }
  }
}
// A verb in the first person plural opening a sentence without its subject
// is a suggestion, "let's" with the plain verb ("Partons maintenant !" is
// "Let's leave now!"); "-nous" after it at the sentence's end is its
// reflexive pronoun ("Reposons-nous." is "Let's rest."), which asks a
// question only before "?".
DEFINE(LETVERB, "$VT$,$VI$,$VR$,$BE$,$HA$,$HT$,$HI$")
DEFINE(AFTERLET, "RD,RI,SS,NP,DD,PP,AA,AP,AI,NN,CC,OO,OD,OI,OS,OA,OL,VT,VI,VR,BE,HA,HT,HI,PT,PI")
KEYWORD(LETVERB) {
  MATCH(TYPE(XX) + KWRD(LETVERB)|SUFFIX("ons") + WORD("-") + WORD("nous") + WORD("!,.")) {
    ACTION { #2 { MODE = INFINITIVE INSERT = "let's" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + KWRD(LETVERB)|SUFFIX("ons") + TYPE(AFTERLET)) {
    ACTION { #2 { MODE = INFINITIVE INSERT = "let's" } }
  }
  MATCH(TYPE(XX) + KWRD(LETVERB)|SUFFIX("ons") + WORD("!,.")) {
    ACTION { #2 { MODE = INFINITIVE INSERT = "let's" } }
  }
}
// The compound past with "être" before a stretch of time ago ("il y a"), a
// day, week or month named with its article, or another word of time or
// place is the English simple past ("Il est arrivé il y a deux jours" is
// "He arrived two days ago", "Elle est partie la semaine dernière" "She
// left last week"); "partie", "venue", "sortie" and their kin are also nouns, so they are
// named.
DEFINE(ETREPRESENT, "suis,es,est,sommes,êtes,sont")
DEFINE(PASTTIMEWORD, "il y a,il,la,le,les,hier,avant-hier,ce,cette,cet,à,au,aux,en,dans,chez,avec,pour,sur,vers,ici,là,tôt,tard,ce matin,ce soir,hier soir,cet après-midi,depuis,la semaine dernière,le mois dernier,le année dernière")
KEYWORD(ETREPRESENT) {
  MATCH(KWRD(ETREPRESENT) + WORD(COMEGONOUN) + WORD(PASTTIMEWORD)) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(KWRD(ETREPRESENT) + TYPE(PI) + WORD(PASTTIMEWORD)) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PAST } }
  }
}
// The places English names without an article after a preposition ("to
// school", "in bed", "at work") drop the French article after "à": "at"
// after the verb to be, "to" elsewhere ("Il est au travail" is "He is at
// work", "Va au lit" "Go to bed").
DEFINE(BAREPLACE, "école,lit,travail,église,université,collège,lycée")
// "à" before the hour of the clock is "at", "heures" "o'clock" ("à huit
// heures" is "at eight o'clock"), after "jusqu'à" too.
KEYWORD("à") {
  MATCH(KWRD("à") + WORD("une") + WORD("heure")) {
    ACTION { #1 { TRANSLATION = "at" } #2 { TRANSLATION = "one" } #3 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
  MATCH(KWRD("à") + TYPE(NN,RI,AI) + WORD("heures")) {
    ACTION { #1 { TRANSLATION = "at" } #3 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
  MATCH(TYPE(BE) + KWRD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #2 { TRANSLATION = "at" } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { TRANSLATION = "to" } #2 { DELETE = TRUE } }
  }
}
KEYWORD("jusque à") {
  MATCH(KWRD("jusque à") + TYPE(NN,RI,AI) + WORD("heures")) {
    ACTION { #3 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
}
// "y a-t-il" asks "is there" ("Y a-t-il un problème ?" is "Is there a
// problem?"), "y avait-il" "was there".
KEYWORD("y") {
  MATCH(KWRD("y") + WORD("a") + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "is there" } }
  }
  MATCH(KWRD("y") + WORD("avait") + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "was there" } }
  }
}
// A plain verb in the present opening a question, its subject "il" or
// "elle" after it, asks with "does" ("Mange-t-il de la viande ?" is "Does
// he eat meat?"); the modals and the imperfect ask by themselves.
DEFINE(ASKVERB, "$VT$,$VI$,$VR$")
DEFINE(SELFASKVERB, "peut,doit,veut,sait,va,faut")
KEYWORD(ASKVERB) {
  MATCH(TYPE(XX) + KWRD(ASKVERB)|WORD(SELFASKVERB) + WORD("-") + WORD("il,elle")) {
    ACTION { #3 { GRAMTYPE = DD } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX("ait,ra") + WORD("-") + WORD("il,elle")) {
    ACTION { #3 { GRAMTYPE = DD } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB) + WORD("-") + WORD("il,elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does $4 $2" } #2 { MODE = INFINITIVE } }
  }
}
// "avoir" with a state of the body or mind that English says with "be"
// ("avoir peur", "avoir faim") takes the contracted "be" after a subject
// pronoun, as "être" does ("Il a peur" is "He's afraid").
DEFINE(BESTATE, "avoir peur,avoir faim,avoir soif,avoir raison,avoir tort,avoir sommeil,avoir froid,avoir chaud,avoir honte")
KEYWORD("je") {
  MATCH(KWRD("je") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "I¤" } }
  }
}
KEYWORD("tu") {
  MATCH(KWRD("tu") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "you¤" } }
  }
}
KEYWORD("nous") {
  MATCH(KWRD("nous") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "we¤" } }
  }
}
KEYWORD("vous") {
  MATCH(KWRD("vous") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "you¤" } }
  }
}
KEYWORD("ils") {
  MATCH(KWRD("ils") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "they¤" } }
  }
}
KEYWORD("elles") {
  MATCH(KWRD("elles") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "they¤" } }
  }
}
KEYWORD("il") {
  MATCH(KWRD("il") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "he¤" } }
  }
}
KEYWORD("elle") {
  MATCH(KWRD("elle") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "she¤" } }
  }
}
// "ne" with a verb and "que" after it, no "pas" between, restricts: "only"
// before the verb ("Il ne boit que de l'eau" is "He only drinks water"),
// the partitive after it with no English word; after the verb to be.
DEFINE(ONLYVERB, "VT,VI,VR,BE,HA,HT,HI,VA")
KEYWORD("ne") {
  MATCH(KWRD("ne") + TYPE(BE) + WORD("que") + TYPE(RI,RD,NN,SS,NP,AI,AP,AA)) {
    ACTION { #1 { DELETE = TRUE } #3 { TRANSLATION = "only" } }
  }
  MATCH(KWRD("ne") + TYPE(ONLYVERB) + WORD("que") + WORD("de le,de la,de les")) {
    ACTION { #1 { TRANSLATION = "only" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("ne") + TYPE(ONLYVERB) + WORD("que") + WORD("de") + WORD("le,la")) {
    ACTION { #1 { TRANSLATION = "only" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("ne") + TYPE(ONLYVERB) + WORD("que") + TYPE(RI,RD,NN,SS,NP,AI,AP,AA)) {
    ACTION { #1 { TRANSLATION = "only" } #3 { DELETE = TRUE } }
  }
}
// "aller" asked by inversion with a word between the subject and the
// infinitive ("Allons-nous tous partir ?", "Vas-tu vraiment partir ?") is
// "be going to" all the same ("Are we all going to leave?").
DEFINE(GOAREFORM, "vas,allons,allez,vont")
DEFINE(GOBETWEEN, "tous,toutes,vraiment,encore,bientôt,déjà,toujours,aussi,enfin")
DEFINE(GOINFINITIVE, "VT,VI,VR,BE,HA,HT,HI")
KEYWORD(GOAREFORM) {
  MATCH(KWRD(GOAREFORM) + WORD("-") + WORD("nous") + WORD(GOBETWEEN) + TYPE(GOINFINITIVE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "are we $4 going to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD(GOAREFORM) + WORD("-") + WORD("tu,vous") + WORD(GOBETWEEN) + TYPE(GOINFINITIVE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "are you $4 going to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD(GOAREFORM) + WORD("-") + WORD("ils,elles") + WORD(GOBETWEEN) + TYPE(GOINFINITIVE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "are they $4 going to $5" } #5 { MODE = INFINITIVE } }
  }
}
// "ne ... plus" says "not ... anymore", "anymore" at the end of the
// clause, after the verb's complements ("Je ne peux plus supporter ce
// bruit" is "I can't stand this noise anymore", "Il ne veut plus manger"
// "He doesn't want to eat anymore"); after "pouvoir" and "devoir" the
// negation joins the modal. The verb to be keeps "no longer", and a
// compound past, whose participle follows "plus", is left as it is.
DEFINE(NOLONGERMODAL, "peux,peut,pouvons,pouvez,peuvent,pouvais,pouvait,pouvions,pouviez,pouvaient,pourrais,pourrait,pourrions,pourriez,pourraient,dois,doit,devons,devez,doivent,devais,devait,devrais,devrait")
DEFINE(NOLONGERVERB, "VT,VI,VR,VA,HT,HI")
DEFINE(NOLONGERPRONOUN, "me,te,se,nous,vous,le,la,les,lui,leur,y,en")
DEFINE(INCLAUSE, "SS,AA,AI,AP,NP,RD,RI,PP,OO,OD,OI,OS,OA,OL,DD,NN,VT,VI,VR,BE,GT,GI")
DEFINE(CLAUSEEND, "!,.,?")
KEYWORD("plus") {
  // "plus rien", "plus jamais", "plus personne" keep their own words.
  MATCH(KWRD("plus") + WORD("rien,jamais,personne,aucun,aucune,que")) {
    ACTION { #1 { GRAMTYPE = DD } }
  }
  // "plus de" before a noun is "any more" ("Je n'ai plus d'argent" is "I
  // don't have any more money").
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + WORD("de")) {
    ACTION { #3 { TRANSLATION = "any more" } #4 { DELETE = TRUE } }
  }
  // A compound past with "avoir" is the simple past, "anymore" after the
  // participle and its complements ("Elle n'a plus mangé" is "She didn't
  // eat anymore").
  MATCH(WORD("ne") + WORD("ai,as,a,avons,avez,ont") + KWRD("plus") + TYPE(PT,PI,VT) + WORD(CLAUSEEND)) {
    ACTION { #3 { GRAMTYPE = DD } #5 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD("ai,as,a,avons,avez,ont") + KWRD("plus") + TYPE(PT,PI,VT) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { GRAMTYPE = DD } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD("ai,as,a,avons,avez,ont") + KWRD("plus") + TYPE(PT,PI,VT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { GRAMTYPE = DD } #7 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERPRONOUN) + WORD("ai,as,a,avons,avez,ont") + KWRD("plus") + TYPE(PT,PI,VT) + WORD(CLAUSEEND)) {
    ACTION { #4 { GRAMTYPE = DD } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERMODAL) + KWRD("plus") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #5 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERMODAL) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERMODAL) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #7 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERMODAL) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #8 { INSERT = "anymore" } }
  }
  // A comma ends the clause as well ("Il ne veut plus attendre, il part"
  // is "He doesn't want to wait anymore, he leaves").
  MATCH(WORD("ne") + WORD(NOLONGERMODAL) + KWRD("plus") + TYPE(INCLAUSE) + FIND(",")) {
    ACTION { #3 { TRANSLATION = "n't" } #5 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERMODAL) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + FIND(",")) {
    ACTION { #3 { TRANSLATION = "n't" } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + FIND(",")) {
    ACTION { #3 { DELETE = TRUE } #5 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + FIND(",")) {
    ACTION { #3 { DELETE = TRUE } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERPRONOUN) + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + FIND(",")) {
    ACTION { #4 { DELETE = TRUE } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD("ai,as,a,avons,avez,ont") + KWRD("plus") + TYPE(PT,PI,VT) + FIND(",")) {
    ACTION { #3 { GRAMTYPE = DD } #5 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #5 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #7 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #8 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERPRONOUN) + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #6 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERPRONOUN) + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #7 { INSERT = "anymore" } }
  }
  MATCH(WORD("ne") + WORD(NOLONGERPRONOUN) + TYPE(NOLONGERVERB) + KWRD("plus") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #8 { INSERT = "anymore" } }
  }
}
// A French subjunctive after "que" is the English indicative ("Il semble
// qu'il pleuve" is "It seems that it rains").
DEFINE(THATSUBJECT, "je,j',tu,il,elle,on,nous,vous,ils,elles")
DEFINE(THATVERB, "VT,VI,VR,VA,BE,HA,HT,HI")
DEFINE(THATWORD, "que,qu',bien que,bien qu',pour que,pour qu',afin que,afin qu',avant que,avant qu',sans que,sans qu'")
KEYWORD(THATWORD) {
  MATCH(KWRD(THATWORD) + WORD(THATSUBJECT) + TYPE(THATVERB)) {
    ACTION { #3 { MODE = SUBJUNTIVE ? INDICATIVE } }
  }
}
