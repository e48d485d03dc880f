// Word order: French puts an adjective after its noun, English before it.
// The two words become one phrase, the adjective first; the phrase is a
// noun of the noun's number, so that the verb after it agrees with it.
KEYWORD("$SS$") {
  // A superlative after its noun goes before it ("la femme la plus
  // intelligente" is "the most intelligent woman").
  MATCH(KWRD("$SS$") + WORD("le,la,les") + WORD("plus") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 4 }
      #2 { NEWPOS = 1 DELETE = TRUE }
      #3 { NEWPOS = 2 TRANSLATION = "most" }
      #4 { NEWPOS = 3 }
    }
  }
  // An adverb of degree between the noun and its adjective goes before the
  // adjective with it ("une maison très grande" is "a very big house").
  MATCH(KWRD("$SS$") + WORD("très,vraiment,plutôt") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 3 }
      #2 { NEWPOS = 1 }
      #3 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
// "arriver" with "être" after an indirect object pronoun, or after "ce
// qui", is "happen" ("Quelque chose m'est arrivé" is "Something happened
// to me", "Je sais ce qui est arrivé" "I know what happened").
DEFINE(HAPPENED, "arrivé,arrivée,arrivés,arrivées")
// A definite article that opens the sentence before a noun named in
// general is left out in English ("La vie est courte" is "Life is short",
// "Les gens" "People").
DEFINE(GENERICNOUN, "vie,amour,argent,mort,bonheur,liberté,paix,guerre,santé,éducation,nature,musique,histoire,science,politique,religion,art,justice,beauté,société,humanité,gens,printemps,automne,hiver,sport,football,tennis,mathématiques,physique,chimie,philosophie,littérature,poésie,astronomie,astrologie,technologie,médecine,violence,pollution,racisme,patience,courage,sagesse,amitié,gloire,paresse,jalousie,avortement")
// The participles of coming and going that are nouns as well, or spelt as
// a simple past ("sortis").
DEFINE(COMEGONOUN, "parti,partie,partis,parties,venu,venue,venus,venues,arrivée,arrivées,sortie,sorties,sortis,entrée,entrées")
DEFINE(GENERICVERB, "VT,VI,VR,BE,HA,HT,HI")
DEFINE(GIVENVERB, "ont,doivent,devaient,devront")
DEFINE(LANGUAGE, "français,anglais,allemand,espagnol,italien,portugais,russe,chinois,japonais,arabe,néerlandais,grec,latin,polonais,turc,coréen,suédois,hébreu")
// An object pronoun before a verb asked by inversion follows the English
// verb, and the question asks with "did" before a participle of "avoir"
// (the irregular ones that spell a present or a noun too are named), with
// "do" or "does" before a plain verb ("Quand l'as-tu vu ?" is "When did you
// see it?", "Le connais-tu ?" "Do you know it?"), with "will" before a
// future ("Le fera-t-il ?" is "Will he do it?").
DEFINE(INVERTEDVERB, "VT,VI")
DEFINE(ASKPARTICIPLE, "fait,faits,faite,faites,dit,dits,dite,dites,mis,mise,mises,pris,prise,prises,écrit,écrite,écrits,compris,comprise,appris,apprise,promis,permis,traduit,construit,lu,lus,lue,lues,vu,vus,vue,vues,eu,bu,su,pu,voulu,dû,ouvert,ouverte,ouverts,offert,offerte,perdu,perdue,vendu,vendue,rendu,rendue,connu,reçu,reçue")
// A part of the body after a reflexive verb belongs to its subject:
// English says it with the possessive ("Lave-toi les mains" is "Wash your
// hands", "Elle s'est cassé la jambe" "She broke her leg").
DEFINE(BODYPART, "visage,figure,tête,cheveux,yeux,œil,nez,bouche,dents,dent,oreilles,oreille,cou,bras,main,mains,doigt,doigts,ongles,jambe,jambes,genou,genoux,pied,pieds,dos,épaule,épaules,ventre,cheville,poignet,lèvres,barbe,peau")
DEFINE(BODYVERB, "VT,VI,VR")
DEFINE(BODYBE, "suis,es,est,sommes,êtes,sont")
DEFINE(HAVEFORM, "ai,as,a,avons,avez,ont,avais,avait,avions,aviez,avaient,avoir")
DEFINE(COUNTRY, "France,Allemagne,Italie,Espagne,Angleterre,Russie,Chine,Japon,Inde,Corée,Canada,Brésil,Mexique,Argentine,Australie,Suisse,Belgique,Autriche,Grèce,Turquie,Égypte,Pologne,Suède,Norvège,Irlande,Écosse,Portugal,Israël,Iran,Irak,Afrique,Europe,Asie,Amérique,Algérie,Maroc,Tunisie,Finlande,Danemark,Hongrie,Roumanie,Ukraine,Vietnam,Thaïlande,Indonésie,Chili,Pérou,Colombie,Cuba")
KEYWORD("le","la","les","l'") {
  // Two pronouns joined after an imperative: the direct one first, the
  // other with "to" ("Donne-la-moi" is "Give it to me", "Dis-le-moi" "Tell
  // me").
  MATCH(WORD("dis,dites,Dis,Dites") + WORD("-") + KWRD("le")|WORD("le") + WORD("-") + WORD("moi")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "tell me" } }
  }
  MATCH(WORD("dis,dites,Dis,Dites") + WORD("-") + KWRD("le")|WORD("le") + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "tell us" } }
  }
  MATCH(WORD("-") + KWRD("le")|WORD("le,la") + WORD("-") + WORD("moi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "it" } #3 { DELETE = TRUE } #4 { TRANSLATION = "to me" } }
  }
  MATCH(WORD("-") + KWRD("le")|WORD("le,la") + WORD("-") + WORD("nous")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "it" } #3 { DELETE = TRUE } #4 { TRANSLATION = "to us" } }
  }
  MATCH(WORD("-") + KWRD("les")|WORD("les") + WORD("-") + WORD("moi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "them" } #3 { DELETE = TRUE } #4 { TRANSLATION = "to me" } }
  }
  MATCH(WORD("-") + KWRD("les")|WORD("les") + WORD("-") + WORD("nous")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "them" } #3 { DELETE = TRUE } #4 { TRANSLATION = "to us" } }
  }
  // "avoir" with a part of the body and its adjective describes: English
  // leaves the article out ("Elle a les cheveux longs" is "She has long
  // hair").
  MATCH(WORD(HAVEFORM) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART) + TYPE(AA)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "$1 $4 $3" } }
  }
  MATCH(WORD("-") + WORD("toi") + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #3 { TRANSLATION = "your" } }
  }
  MATCH(WORD("-") + WORD("vous") + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #3 { TRANSLATION = "your" } }
  }
  MATCH(WORD("-") + WORD("nous") + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #3 { TRANSLATION = "our" } }
  }
  MATCH(WORD("me,m'") + TYPE(BODYVERB) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #3 { TRANSLATION = "my" } }
  }
  MATCH(WORD("me,m'") + WORD(BODYBE) + TYPE(BODYVERB,PT,PI) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #4 { TRANSLATION = "my" } }
  }
  MATCH(WORD("te,t'") + TYPE(BODYVERB) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #3 { TRANSLATION = "your" } }
  }
  MATCH(WORD("te,t'") + WORD(BODYBE) + TYPE(BODYVERB,PT,PI) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #4 { TRANSLATION = "your" } }
  }
  MATCH(WORD("nous,Nous") + WORD("nous") + TYPE(BODYVERB) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #4 { TRANSLATION = "our" } }
  }
  MATCH(WORD("nous,Nous") + WORD("nous") + WORD(BODYBE) + TYPE(BODYVERB,PT,PI) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #5 { TRANSLATION = "our" } }
  }
  MATCH(WORD("vous,Vous") + WORD("vous") + TYPE(BODYVERB) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #4 { TRANSLATION = "your" } }
  }
  MATCH(WORD("vous,Vous") + WORD("vous") + WORD(BODYBE) + TYPE(BODYVERB,PT,PI) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #5 { TRANSLATION = "your" } }
  }
  MATCH(WORD("il,Il") + WORD("se,s'") + TYPE(BODYVERB) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #4 { TRANSLATION = "his" } }
  }
  MATCH(WORD("il,Il") + WORD("se,s'") + WORD(BODYBE) + TYPE(BODYVERB,PT,PI) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #5 { TRANSLATION = "his" } }
  }
  MATCH(WORD("elle,Elle") + WORD("se,s'") + TYPE(BODYVERB) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #4 { TRANSLATION = "her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("se,s'") + WORD(BODYBE) + TYPE(BODYVERB,PT,PI) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #5 { TRANSLATION = "her" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("se,s'") + TYPE(BODYVERB) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #4 { TRANSLATION = "their" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("se,s'") + WORD(BODYBE) + TYPE(BODYVERB,PT,PI) + KWRD("le")|WORD("le,la,les,l'") + WORD(BODYPART)) {
    ACTION { #5 { TRANSLATION = "their" } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("as") + WORD("-") + WORD("tu") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("as") + WORD("-") + WORD("tu") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("avez") + WORD("-") + WORD("vous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("avez") + WORD("-") + WORD("vous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("a") + WORD("-") + WORD("il") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("a") + WORD("-") + WORD("il") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("a") + WORD("-") + WORD("elle") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("a") + WORD("-") + WORD("elle") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("avons") + WORD("-") + WORD("nous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("avons") + WORD("-") + WORD("nous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("ont") + WORD("-") + WORD("ils,elles") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 it" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will he $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will she $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(VT,VI,HT,HI)|SUFFIX("ras") + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(VT,VI,HT,HI)|SUFFIX("rez") + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(VT,VI,HT,HI)|SUFFIX("rons") + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will we $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(VT,VI,HT,HI)|SUFFIX("ront") + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will they $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does he $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does she $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do we $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("le")|WORD("le,l'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do they $2 it" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("as") + WORD("-") + WORD("tu") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("as") + WORD("-") + WORD("tu") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("avez") + WORD("-") + WORD("vous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("avez") + WORD("-") + WORD("vous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("a") + WORD("-") + WORD("il") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("a") + WORD("-") + WORD("il") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("a") + WORD("-") + WORD("elle") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("a") + WORD("-") + WORD("elle") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("avons") + WORD("-") + WORD("nous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("avons") + WORD("-") + WORD("nous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("ont") + WORD("-") + WORD("ils,elles") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 her" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will he $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will she $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(VT,VI,HT,HI)|SUFFIX("ras") + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(VT,VI,HT,HI)|SUFFIX("rez") + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(VT,VI,HT,HI)|SUFFIX("rons") + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will we $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(VT,VI,HT,HI)|SUFFIX("ront") + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will they $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(INVERTEDVERB) + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(INVERTEDVERB) + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(INVERTEDVERB) + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does he $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(INVERTEDVERB) + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does she $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(INVERTEDVERB) + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do we $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("la")|WORD("la") + TYPE(INVERTEDVERB) + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do they $2 her" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("as") + WORD("-") + WORD("tu") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("as") + WORD("-") + WORD("tu") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("avez") + WORD("-") + WORD("vous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("avez") + WORD("-") + WORD("vous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("a") + WORD("-") + WORD("il") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("a") + WORD("-") + WORD("il") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("a") + WORD("-") + WORD("elle") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("a") + WORD("-") + WORD("elle") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("avons") + WORD("-") + WORD("nous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("avons") + WORD("-") + WORD("nous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("ont") + WORD("-") + WORD("ils,elles") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 them" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will he $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will she $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(VT,VI,HT,HI)|SUFFIX("ras") + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(VT,VI,HT,HI)|SUFFIX("rez") + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(VT,VI,HT,HI)|SUFFIX("rons") + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will we $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(VT,VI,HT,HI)|SUFFIX("ront") + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will they $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(INVERTEDVERB) + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(INVERTEDVERB) + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(INVERTEDVERB) + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does he $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(INVERTEDVERB) + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does she $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(INVERTEDVERB) + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do we $2 them" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("les")|WORD("les") + TYPE(INVERTEDVERB) + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do they $2 them" } #2 { MODE = INFINITIVE } }
  }
  // A language is named without an article ("J'apprends le français" is "I
  // am learning French"); "le Français" with its capital is a person.
  MATCH(KWRD("le") + WORD(LANGUAGE)|FUPR(S)) {
    ACTION { #1 { GRAMTYPE = RD } }
  }
  MATCH(KWRD("le") + WORD(LANGUAGE)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  // English names a country or a continent without an article ("Le Japon
  // est une île" is "Japan is an island", "J'aime la France" "I love
  // France").
  MATCH(TYPE(XX) + WORD("Le,La,L'") + WORD(COUNTRY)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("la") + WORD(COUNTRY)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  // A generic noun with its adjective drops the article as well, the
  // adjective going first ("La vie moderne est difficile" is "Modern life
  // is difficult", "l'hiver dernier" "last winter").
  MATCH(TYPE(XX) + WORD("Le,La,Les,L'") + WORD(GENERICNOUN) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 }
      #2 { NEWPOS = 2 DELETE = TRUE }
      #3 { NEWPOS = 4 }
      #4 { NEWPOS = 3 }
    }
  }
  MATCH(KWRD("la") + WORD(GENERICNOUN) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 DELETE = TRUE }
      #2 { NEWPOS = 3 }
      #3 { NEWPOS = 2 }
    }
  }
  // A complement after the noun names which: the article stays ("la vie de
  // mon père" is "the life of my father").
  MATCH(KWRD("la") + WORD(GENERICNOUN) + WORD("de,de le,de la,de les,que,qui,dont,où")) {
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
KEYWORD("me","m'","te","t'") {
  // "Comment t'appelles-tu ?" asks "What is your name?".
  MATCH(WORD("comment,Comment") + KWRD("te,t'")|WORD("te,t'") + WORD("appelles") + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "what is your name" } }
  }
  // "me" or "te" with "en" or "y" before a verb of their own subject is
  // its reflexive pronoun, which English leaves out ("Je dois m'en aller"
  // is "I have to go", "Je m'en vais" "I go").
  MATCH(WORD("je,Je,j',J'") + KWRD("me,m'")|WORD("me,m'") + WORD("en,y") + TYPE(VT,VI,VR)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("je,Je,j',J'") + TYPE(VT,VI,VR) + KWRD("me,m'")|WORD("me,m'") + WORD("en,y") + TYPE(VT,VI,VR)) {
    ACTION { #3 { DELETE = TRUE } }
  }
  MATCH(WORD("tu,Tu") + KWRD("te,t'")|WORD("te,t'") + WORD("en,y") + TYPE(VT,VI,VR)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("tu,Tu") + TYPE(VT,VI,VR) + KWRD("te,t'")|WORD("te,t'") + WORD("en,y") + TYPE(VT,VI,VR)) {
    ACTION { #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("est,sont") + WORD(HAPPENED)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "happened to me" } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("est,sont") + WORD(HAPPENED)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "happened to you" } }
  }
  // "te" before a verb asked with "tu" is its reflexive pronoun, which
  // English leaves out ("Te souviens-tu ?" is "Do you remember?").
  MATCH(KWRD("te,t'")|WORD("te,t'") + TYPE(VT,VI,VR) + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("as") + WORD("-") + WORD("tu") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("as") + WORD("-") + WORD("tu") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("avez") + WORD("-") + WORD("vous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("avez") + WORD("-") + WORD("vous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("a") + WORD("-") + WORD("il") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("a") + WORD("-") + WORD("il") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("a") + WORD("-") + WORD("elle") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("a") + WORD("-") + WORD("elle") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("avons") + WORD("-") + WORD("nous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("avons") + WORD("-") + WORD("nous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("ont") + WORD("-") + WORD("ils,elles") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 me" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 me" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 me" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does he $2 me" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does she $2 me" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do we $2 me" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("me,m'")|WORD("me,m'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do they $2 me" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("avez") + WORD("-") + WORD("vous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("avez") + WORD("-") + WORD("vous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("a") + WORD("-") + WORD("il") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("a") + WORD("-") + WORD("il") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("a") + WORD("-") + WORD("elle") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("a") + WORD("-") + WORD("elle") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("avons") + WORD("-") + WORD("nous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("avons") + WORD("-") + WORD("nous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("ont") + WORD("-") + WORD("ils,elles") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5 you" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you $2 you" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does he $2 you" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does she $2 you" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do we $2 you" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("te,t'")|WORD("te,t'") + TYPE(INVERTEDVERB) + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do they $2 you" } #2 { MODE = INFINITIVE } }
  }
}
KEYWORD("ce qui") {
  MATCH(KWRD("ce qui") + WORD("est") + WORD(HAPPENED)) {
    ACTION { #2 { DELETE = TRUE } #3 { TRANSLATION = "happen" } }
  }
  // "ce qui" is the subject of the third person singular: the present
  // "brille", "arrive" is the same for "je", and English needs the "-s"
  // ("Ce qui brille n'est pas or" is "What shines isn't gold").
  MATCH(KWRD("ce qui") + TYPE(VT,VI)|SUFFIX("e")) {
    ACTION { #2 { PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("lui","leur") {
  MATCH(KWRD("lui")|WORD("lui") + WORD("est,sont") + WORD(HAPPENED)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "happened to him" } }
  }
  MATCH(KWRD("leur")|WORD("leur") + WORD("est,sont") + WORD(HAPPENED)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "happened to them" } }
  }
}
// "manquer" and "plaire" name the one who misses or likes with an
// indirect pronoun, the one missed or liked as the subject: English turns
// them round ("Tu me manques" is "I miss you", "Tu m'as manqué" "I missed
// you", "Ça me plaît" "I like it", "Cela ne me plaît pas" "I don't like
// it"); "il" before them is left out, as "Il me manque deux euros" is
// said of what is missing.
DEFINE(MISSFORM, "manques,manque,manquez,manquent")
DEFINE(LIKEFORM, "plaît,plait,plaisent,plais,plaisez")
DEFINE(INVERSEHAVE, "as,a,avez,ont")
KEYWORD(MISSFORM,"manqué") {
  MATCH(WORD("tu,Tu") + WORD("me,m'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("me,m'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I missed you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("lui") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he misses you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("lui") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he missed you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("nous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("nous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we missed you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("vous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("vous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("leur") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they misses you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("leur") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't miss you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they missed you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("me,m'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("me,m'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I missed you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("te,t'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("te,t'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("lui") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he misses you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("lui") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he missed you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("nous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("nous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we missed you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("leur") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they misses you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("leur") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't miss you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they missed you" } }
  }
  MATCH(WORD("elle,Elle") + WORD("me,m'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("me,m'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I missed her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("te,t'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("te,t'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("lui") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he misses her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("lui") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he missed her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("nous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("nous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we missed her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("vous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("vous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("leur") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they misses her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("leur") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't miss her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they missed her" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("me,m'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("me,m'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I missed them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("te,t'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("te,t'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("lui") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he misses them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("lui") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he missed them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("nous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("nous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we missed them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("vous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("vous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("leur") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they misses them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("leur") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't miss them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they missed them" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("me,m'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("me,m'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I missed it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("te,t'") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("te,t'") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("lui") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he misses it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("lui") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he missed it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("nous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("nous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we missed it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("vous") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("vous") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you missed it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("leur") + KWRD(MISSFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they misses it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("leur") + KWRD(MISSFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't miss it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("manqué")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they missed it" } }
  }
}
KEYWORD(LIKEFORM,"plu") {
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + WORD("me,m'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I like $1 $2" } }
  }
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + WORD("te,t'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like $1 $2" } }
  }
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + WORD("lui") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he likes $1 $2" } }
  }
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + WORD("nous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we like $1 $2" } }
  }
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + WORD("vous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like $1 $2" } }
  }
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + WORD("leur") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they likes $1 $2" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("me,m'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("me,m'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I liked it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("te,t'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("te,t'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("lui") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he likes it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("lui") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he liked it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("nous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("nous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we liked it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("vous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("vous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("leur") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they likes it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("ne,n'") + WORD("leur") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't like it" } }
  }
  MATCH(WORD("ça,cela,Ça,Cela") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they liked it" } }
  }
  MATCH(WORD("elle,Elle") + WORD("me,m'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("me,m'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I liked her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("te,t'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("te,t'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("lui") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he likes her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("lui") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he liked her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("nous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("nous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we liked her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("vous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("vous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("leur") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they likes her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("ne,n'") + WORD("leur") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't like her" } }
  }
  MATCH(WORD("elle,Elle") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they liked her" } }
  }
  MATCH(WORD("tu,Tu") + WORD("me,m'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("me,m'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I liked you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("lui") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he likes you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("lui") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he liked you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("nous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("nous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we liked you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("vous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("vous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("leur") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they likes you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("ne,n'") + WORD("leur") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't like you" } }
  }
  MATCH(WORD("tu,Tu") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they liked you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("me,m'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("me,m'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I liked you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("te,t'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("te,t'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("lui") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he likes you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("lui") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he liked you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("nous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("nous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we liked you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("leur") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they likes you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("ne,n'") + WORD("leur") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't like you" } }
  }
  MATCH(WORD("vous,Vous") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they liked you" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("me,m'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("me,m'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("me,m'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I liked them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("te,t'") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("te,t'") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("te,t'") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("lui") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he likes them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("lui") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he doesn't like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("lui") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "he liked them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("nous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("nous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we don't like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("nous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "we liked them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("vous") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("vous") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you don't like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("vous") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "you liked them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("leur") + KWRD(LIKEFORM)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they likes them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("ne,n'") + WORD("leur") + KWRD(LIKEFORM) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they doesn't like them" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD("leur") + WORD(INVERSEHAVE) + KWRD("plu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "they liked them" } }
  }
}
// A noun owned by a person named after "de" takes the English possessive
// before it, and the article goes ("la voiture de Marie" is "Marie's car").
// "des" (written "de les") after a noun belongs to it: "of the" ("le soleil
// des morts" is "the sun of the dead"), "l'un des" "one of the", but "la
// plupart des" is "most".
KEYWORD("de les") {
  // After a preposition, and opening a clause, English names a plural in
  // general without a word ("avec des amis" is "with friends", "Des
  // enfants jouent" "Children play").
  MATCH(TYPE(PP) + KWRD("de les") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + KWRD("de les") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD(",") + KWRD("de les") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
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
DEFINE(NECANPRONOUN, "me,m',te,t',se,s',nous,vous,le,la,l',les,lui,leur,y,en")
DEFINE(INFINITIVEEND, "er,ir,re")
DEFINE(TOVERB, "VT,VI,VR,BE,HA,HT,HI")
DEFINE(STOPVERB, "arrêter,arrête,arrêtes,arrêtons,arrêtez,arrêtent,arrêté,arrêtait,cesser,cesse,cesses,cessons,cessez,cessent,cessé")
DEFINE(THANKEDEND, "é,ée,és,ées,i,ie,is,u,ue,us,it,ert")
DEFINE(PARTITIVEAFTER, "VT,VI,VR,VA,BE,HA,HT,HI,PT,PI")
DEFINE(PLURALBEFORE, "grands,grandes,petits,petites,bons,bonnes,beaux,belles,nouveaux,nouvelles,jeunes,vieux,vieilles,mauvais,mauvaises,gros,grosses,jolis,jolies,longs,longues,vrais,vraies,hauts,hautes,excellents,excellentes,meilleurs,meilleures,violents,violentes,vastes,courts,courtes,drôles,simples,rares,faux,fausses,sérieux,sérieuses,terribles,énormes")
KEYWORD("de") {
  // "Merci de" opening a request before an infinitive is "please", before
  // a noun "thank you for" ("Merci de fermer la porte" is "Please close the
  // door", "Merci de votre aide" "Thank you for your help").
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("me,m'") + WORD("avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 for $6 me" } #2 { TRANSLATION = "thank you" } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("nous") + WORD("avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 for $6 us" } #2 { TRANSLATION = "thank you" } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("vous") + WORD("avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 for $6 you" } #2 { TRANSLATION = "thank you" } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("te,t'") + WORD("avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 for $6 you" } #2 { TRANSLATION = "thank you" } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("le,l'") + WORD("avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 for $6 it" } #2 { TRANSLATION = "thank you" } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("la") + WORD("avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 for $6 her" } #2 { TRANSLATION = "thank you" } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("les") + WORD("avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 for $6 them" } #2 { TRANSLATION = "thank you" } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("être,avoir") + TYPE(PT,PI)|SUFFIX(THANKEDEND)) {
    ACTION { #3 { TRANSLATION = "for" } #4 { DELETE = TRUE } #5 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + TYPE(TOVERB)) {
    ACTION { #2 { TRANSLATION = "please" } #3 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de") + WORD("le,la,l',les,me,m',nous,lui,leur") + TYPE(TOVERB)) {
    ACTION { #2 { TRANSLATION = "please" } #3 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + WORD("Merci,merci") + KWRD("de")) {
    ACTION { #3 { TRANSLATION = "for" } }
  }
  // "venir de" before an infinitive is "have just" and the participle ("Je
  // viens de finir" is "I have just finished").
  MATCH(WORD("viens,venons,venez,viennent") + KWRD("de") + TYPE(TOVERB)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "have just" } #3 { MODE = PARTICIPLE } }
  }
  MATCH(WORD("vient") + KWRD("de") + TYPE(TOVERB)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "has just" } #3 { MODE = PARTICIPLE } }
  }
  MATCH(WORD("venais,venait,venions,veniez,venaient") + KWRD("de") + TYPE(TOVERB)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "had just" } #3 { MODE = PARTICIPLE } }
  }
  // A singular possessive and its noun after "de" own the noun before it
  // ("la maison de mon père" is "my father's house").
  MATCH(WORD("le,la,les,l'") + TYPE(SS) + KWRD("de") + WORD("mon,ma,ton,ta,son,sa,notre,votre,leur") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 TRANSLATION = "$4 $5's $2" }
    }
  }
  // "de ne pas" and "de ne jamais" before an infinitive are "not to" and
  // "to never" ("Je t'ai dit de ne pas venir" is "I told you not to
  // come"); "avant de" and "arrêter de" take the gerund ("avant de
  // manger" is "before eating", "Il a arrêté de pleuvoir" "It stopped
  // raining").
  MATCH(KWRD("de") + WORD("ne") + WORD("pas") + TYPE(TOVERB)) {
    ACTION { #1 { TRANSLATION = "not to" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("de") + WORD("ne") + WORD("jamais") + TYPE(TOVERB)) {
    ACTION { #1 { TRANSLATION = "to never" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(WORD("avant,Avant") + KWRD("de") + TYPE(TOVERB)) {
    ACTION { #2 { DELETE = TRUE } #3 { MODE = GERUND } }
  }
  MATCH(WORD(STOPVERB) + KWRD("de") + TYPE(TOVERB)) {
    ACTION { #2 { DELETE = TRUE } #3 { MODE = GERUND } }
  }
  // "fatigué de" before an infinitive is "tired of" and the gerund ("Je
  // suis fatigué d'être seul" is "I'm tired of being alone").
  MATCH(WORD("fatigué,fatiguée,fatigués,fatiguées") + KWRD("de") + TYPE(TOVERB)) {
    ACTION { #2 { TRANSLATION = "of" } #3 { MODE = GERUND } }
  }
  MATCH(WORD("le,la,les,l'") + TYPE(SS) + KWRD("de") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 TRANSLATION = "$4's $2" }
    }
  }
  // "de" after a verb, before a plural adjective and its noun, is the
  // partitive "des", which English leaves out ("Tu as de grands yeux" is
  // "You have big eyes", "Elles posent de nouvelles questions" "They ask
  // new questions"); after a noun it keeps "of".
  MATCH(TYPE(PARTITIVEAFTER) + KWRD("de") + WORD("nouvelles,nouveaux") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = AA TRANSLATION = "new" } }
  }
  MATCH(WORD("quand,Quand,et,mais,ou,il y a,y a") + KWRD("de") + WORD("nouvelles,nouveaux") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = AA TRANSLATION = "new" } }
  }
  MATCH(TYPE(PARTITIVEAFTER) + KWRD("de") + WORD(PLURALBEFORE) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = AA } }
  }
  MATCH(WORD("quand,Quand,et,mais,ou,il y a,y a") + KWRD("de") + WORD(PLURALBEFORE) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = AA } }
  }
}
// "après avoir", "après être" and a participle are "after" and the gerund
// ("Après avoir lu le livre, j'ai dormi" is "After reading the book, I
// slept").
DEFINE(AFTERPARTICIPLE, "PT,PI")
KEYWORD("après","Après") {
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("fait")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 doing" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("dit")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 saying" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("pris")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 taking" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("mis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 putting" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("écrit")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 writing" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("compris")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 understanding" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("appris")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 learning" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("promis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 promising" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir") + WORD("bu")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 drinking" } }
  }
  MATCH(KWRD("après,Après") + WORD("avoir,être") + TYPE(AFTERPARTICIPLE)) {
    ACTION { #2 { DELETE = TRUE } #3 { MODE = GERUND } }
  }
}
// "sans" before an infinitive takes the gerund ("sans bouger" is "without
// moving"); "quoi", "où" and "comment" before an infinitive ask "what
// to", "where to", "how to" ("Je ne sais pas quoi faire" is "I don't know
// what to do").
KEYWORD("sans") {
  MATCH(KWRD("sans") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { MODE = GERUND } }
  }
}
KEYWORD("quoi") {
  MATCH(KWRD("quoi") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { TRANSLATION = "what to" } #2 { MODE = INFINITIVE } }
  }
}
KEYWORD("où") {
  MATCH(WORD("pas") + KWRD("où") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { TRANSLATION = "where to" } #3 { MODE = INFINITIVE } }
  }
}
KEYWORD("comment") {
  MATCH(WORD("pas") + KWRD("comment") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { TRANSLATION = "how to" } #3 { MODE = INFINITIVE } }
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
// An imperfect that "quand" and a compound past interrupt was under way:
// English says it in the past progressive ("Je lisais un livre quand tu as
// appelé" is "I was reading a book when you called", "Il pleuvait quand
// je suis sorti" "It was raining when I went out"); the compound past
// with "être" is matched with its participle, to which it gives the simple
// past as the rules of "être" would.
// A verb of a state keeps the simple past ("Je savais" is "I knew"). The
// plural subjects take "were" with them, so that it is not read as a noun.
DEFINE(WASSUBJECT, "je,Je,il,Il,elle,Elle,on,On")
DEFINE(IMPERFECTEND, "ais,ait,ions,iez,aient")
DEFINE(UNDERWAYVERB, "VT,VI,VR,HT,HI")
DEFINE(STATEIMPERFECT, "savais,savait,savions,saviez,savaient,connaissais,connaissait,connaissions,connaissiez,connaissaient,croyais,croyait,croyions,croyiez,croyaient,pensais,pensait,pensions,pensiez,pensaient,aimais,aimait,aimions,aimiez,aimaient,voulais,voulait,voulions,vouliez,voulaient,pouvais,pouvait,pouvions,pouviez,pouvaient,devais,devait,devions,deviez,devaient,avais,avait,avions,aviez,avaient,étais,était,étions,étiez,étaient,semblais,semblait,semblaient,habitais,habitait,habitions,habitiez,habitaient,vivais,vivait,vivions,viviez,vivaient,allais,allait,allions,alliez,allaient,fallait")
DEFINE(WHENSUBJECT, "je,j',tu,il,elle,on,nous,vous,ils,elles")
DEFINE(WHENAUX, "ai,as,a,avons,avez,ont")
DEFINE(WHENBE, "suis,es,est,sommes,êtes,sont")
DEFINE(WHENOBJECT, "me,m',te,t',le,la,l',les,lui,nous,vous,leur")
KEYWORD("quand") {
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(WORD(WASSUBJECT) + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #2 { INSERT = "was" MODE = GERUND } #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("tu,Tu,vous,Vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "you were" } #2 { MODE = GERUND } #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("nous,Nous") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("nous,Nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "we were" } #2 { MODE = GERUND } #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } #5 { DELETE = TRUE } #6 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(SS,NP,DD) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } #7 { DELETE = TRUE } #8 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENAUX)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD(STATEIMPERFECT) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("quand") + WORD(WHENSUBJECT) + WORD(WHENOBJECT) + WORD(WHENBE) + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "they were" } #2 { MODE = GERUND } #8 { DELETE = TRUE } #9 { MODE = INDICATIVE TIME = PAST } }
  }
}
// A sentence that opens with "quand", a compound past and a comma has
// the same reading: the imperfect of the main clause after the comma was
// under way ("Quand il est arrivé, je lisais" is "When he arrived, I was
// reading"); a verb of a state keeps the simple past. Up to two words of
// the clause may stand between the participle and the comma; the
// compound past with "être" takes the simple past as above.
DEFINE(OPENWHEN, "Quand,Lorsque,Lorsqu'")
DEFINE(OPENWHENGAP, "DD,SS,NP,RD,RI,AP,AI,PP,OO,AA,NN")
DEFINE(OPENWHENDET, "le,la,l',mon,ma,ton,ta,son,sa,notre,votre,leur,ce,cet,cette")
KEYWORD("Quand","Lorsque","Lorsqu'") {
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD(WASSUBJECT) + WORD(STATEIMPERFECT)) {
    ACTION { #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD(WASSUBJECT) + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #8 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + WORD(STATEIMPERFECT)) {
    ACTION { #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + TYPE(UNDERWAYVERB)|SUFFIX("ait")) {
    ACTION { #9 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + TYPE(UNDERWAYVERB)|SUFFIX("ait")) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD("tu,vous") + WORD(STATEIMPERFECT)) {
    ACTION { #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD("tu,vous") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD("tu,vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #7 { TRANSLATION = "you were" } #8 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD("tu,vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #7 { TRANSLATION = "you were" } #8 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD("nous") + WORD(STATEIMPERFECT)) {
    ACTION { #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD("nous") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD("nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #7 { TRANSLATION = "we were" } #8 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD("nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #7 { TRANSLATION = "we were" } #8 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD("ils,elles") + WORD(STATEIMPERFECT)) {
    ACTION { #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD("ils,elles") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + FIND(",") + WORD("ils,elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #7 { TRANSLATION = "they were" } #8 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + FIND(",") + WORD("ils,elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #7 { TRANSLATION = "they were" } #8 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + WORD(STATEIMPERFECT)) {
    ACTION { #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #9 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + WORD(STATEIMPERFECT)) {
    ACTION { #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + TYPE(UNDERWAYVERB)|SUFFIX("ait")) {
    ACTION { #10 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + TYPE(UNDERWAYVERB)|SUFFIX("ait")) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #10 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + WORD(STATEIMPERFECT)) {
    ACTION { #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #8 { TRANSLATION = "you were" } #9 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { TRANSLATION = "you were" } #9 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + WORD(STATEIMPERFECT)) {
    ACTION { #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #8 { TRANSLATION = "we were" } #9 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { TRANSLATION = "we were" } #9 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + WORD(STATEIMPERFECT)) {
    ACTION { #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #8 { TRANSLATION = "they were" } #9 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #8 { TRANSLATION = "they were" } #9 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + WORD(STATEIMPERFECT)) {
    ACTION { #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #10 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(WASSUBJECT) + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #10 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + WORD(STATEIMPERFECT)) {
    ACTION { #11 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #11 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + TYPE(UNDERWAYVERB)|SUFFIX("ait")) {
    ACTION { #11 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD(OPENWHENDET) + TYPE(SS) + TYPE(UNDERWAYVERB)|SUFFIX("ait")) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #11 { INSERT = "was" MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + WORD(STATEIMPERFECT)) {
    ACTION { #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #9 { TRANSLATION = "you were" } #10 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("tu,vous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { TRANSLATION = "you were" } #10 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + WORD(STATEIMPERFECT)) {
    ACTION { #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #9 { TRANSLATION = "we were" } #10 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("nous") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { TRANSLATION = "we were" } #10 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + WORD(STATEIMPERFECT)) {
    ACTION { #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + WORD(STATEIMPERFECT)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #10 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENAUX) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #9 { TRANSLATION = "they were" } #10 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(OPENWHEN) + WORD(WHENSUBJECT) + WORD(WHENBE) + TYPE(PT,PI) + TYPE(OPENWHENGAP) + TYPE(OPENWHENGAP) + FIND(",") + WORD("ils,elles") + TYPE(UNDERWAYVERB)|SUFFIX(IMPERFECTEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } #9 { TRANSLATION = "they were" } #10 { MODE = GERUND } }
  }
}
// "depuis" before a stretch of time is "for" ("depuis trois ans" is "for
// three years", "depuis des années" "for years").
DEFINE(SINCESPAN, "ans,années,mois,semaines,jours,heures,minutes,siècles,an,année,semaine,jour,heure,minute,siècle")
// A present lasting "depuis" a stretch of time is the English present
// perfect ("J'habite ici depuis trois ans" is "I have lived here for three
// years", "Il est malade depuis hier" "He has been sick since yesterday").
DEFINE(SINCEHAVE, "je,j',tu,nous,vous,ils,elles")
DEFINE(SINCEHAS, "il,elle,on")
DEFINE(SINCEVERB, "VT,VI,BE")
DEFINE(SINCEOBJECT, "me,m',te,t',le,la,l',les,nous,vous")
// A place after the verb ("à Lyon", "dans cette entreprise") may stand
// between it and "depuis" as well.
DEFINE(SINCEPLACE, "à,en,dans,chez,pour")
DEFINE(SINCEBETWEEN, "ici,là,malade,marié,mariée,mariés,en France,à Paris,seul,seule,très,beaucoup")
KEYWORD("depuis") {
  MATCH(WORD(SINCEHAVE) + TYPE(SINCEVERB) + WORD(SINCEPLACE) + TYPE(NP) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "have" MODE = PARTICIPLE } #5 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAVE) + TYPE(SINCEVERB) + WORD(SINCEPLACE) + TYPE(RD,AP,AI) + TYPE(SS) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "have" MODE = PARTICIPLE } #6 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAS) + TYPE(SINCEVERB) + WORD(SINCEPLACE) + TYPE(NP) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "has" MODE = PARTICIPLE } #5 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAS) + TYPE(SINCEVERB) + WORD(SINCEPLACE) + TYPE(RD,AP,AI) + TYPE(SS) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "has" MODE = PARTICIPLE } #6 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAVE) + TYPE(SINCEVERB) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "have" MODE = PARTICIPLE } #3 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAS) + TYPE(SINCEVERB) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "has" MODE = PARTICIPLE } #3 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAVE) + TYPE(SINCEVERB) + WORD(SINCEBETWEEN) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "have" MODE = PARTICIPLE } #4 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAS) + TYPE(SINCEVERB) + WORD(SINCEBETWEEN) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #2 { INSERT = "has" MODE = PARTICIPLE } #4 { TRANSLATION = "for" } }
  }
  // "depuis longtemps" is "for a long time" ("longtemps" says the "for"),
  // the present before it the present perfect ("J'habite ici depuis
  // longtemps" is "I have lived here for a long time"), an object pronoun
  // before the verb too ("Je te connais depuis trois ans" is "I have known
  // you for three years").
  MATCH(WORD(SINCEHAVE) + TYPE(SINCEVERB) + KWRD("depuis") + WORD("longtemps")) {
    ACTION { #2 { INSERT = "have" MODE = PARTICIPLE } #3 { DELETE = TRUE } }
  }
  MATCH(WORD(SINCEHAS) + TYPE(SINCEVERB) + KWRD("depuis") + WORD("longtemps")) {
    ACTION { #2 { INSERT = "has" MODE = PARTICIPLE } #3 { DELETE = TRUE } }
  }
  MATCH(WORD(SINCEHAVE) + TYPE(SINCEVERB) + WORD(SINCEBETWEEN) + KWRD("depuis") + WORD("longtemps")) {
    ACTION { #2 { INSERT = "have" MODE = PARTICIPLE } #4 { DELETE = TRUE } }
  }
  MATCH(WORD(SINCEHAS) + TYPE(SINCEVERB) + WORD(SINCEBETWEEN) + KWRD("depuis") + WORD("longtemps")) {
    ACTION { #2 { INSERT = "has" MODE = PARTICIPLE } #4 { DELETE = TRUE } }
  }
  MATCH(WORD(SINCEHAVE) + WORD(SINCEOBJECT) + TYPE(SINCEVERB) + KWRD("depuis") + WORD("longtemps")) {
    ACTION { #3 { INSERT = "have" MODE = PARTICIPLE } #4 { DELETE = TRUE } }
  }
  MATCH(WORD(SINCEHAS) + WORD(SINCEOBJECT) + TYPE(SINCEVERB) + KWRD("depuis") + WORD("longtemps")) {
    ACTION { #3 { INSERT = "has" MODE = PARTICIPLE } #4 { DELETE = TRUE } }
  }
  MATCH(WORD(SINCEHAVE) + WORD(SINCEOBJECT) + TYPE(SINCEVERB) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #3 { INSERT = "have" MODE = PARTICIPLE } #4 { TRANSLATION = "for" } }
  }
  MATCH(WORD(SINCEHAS) + WORD(SINCEOBJECT) + TYPE(SINCEVERB) + KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #3 { INSERT = "has" MODE = PARTICIPLE } #4 { TRANSLATION = "for" } }
  }
  MATCH(KWRD("depuis") + WORD("longtemps")) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("depuis") + WORD("de les,des") + WORD(SINCESPAN)) {
    ACTION { #1 { TRANSLATION = "for" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("depuis") + TYPE(NN,RI) + WORD(SINCESPAN)) {
    ACTION { #1 { TRANSLATION = "for" } }
  }
  MATCH(KWRD("depuis") + WORD(SINCESPAN)) {
    ACTION { #1 { TRANSLATION = "for" } }
  }
}
// "meilleur" and "pire" after the definite article are "best" and "worst"
// ("le meilleur élève" is "the best pupil").
KEYWORD("meilleur","meilleure","meilleurs","meilleures") {
  MATCH(WORD("le,la,les,l',Le,La,Les,L'") + KWRD("meilleur,meilleure,meilleurs,meilleures")) {
    ACTION { #2 { TRANSLATION = "best" } }
  }
}
KEYWORD("pire","pires") {
  MATCH(WORD("le,la,les,l',Le,La,Les,L'") + KWRD("pire,pires")) {
    ACTION { #2 { TRANSLATION = "worst" } }
  }
}
// "à personne" after a negated verb is "to anyone" ("Ne le dis à
// personne" is "Don't say it to anyone").
KEYWORD("personne") {
  MATCH(WORD("à") + KWRD("personne")) {
    ACTION { #2 { TRANSLATION = "anyone" } }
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
// "faire" before an infinitive makes someone do something: the object
// pronoun before "faire" follows "make" and the infinitive takes no "to"
// ("Elle me fait rire" is "She makes me laugh").
DEFINE(CAUSEFORM, "fais,fait,faisons,faites,font,faisais,faisait,faisions,faisiez,faisaient,ferai,feras,fera,ferons,ferez,feront,ferais,ferait,ferions,feriez,feraient,fit,firent")
DEFINE(CAUSEDVERB, "VT,VI,VR")
KEYWORD(CAUSEFORM) {
  MATCH(WORD("me,m'") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { DELETE = TRUE } #4 { MODE = INFINITIVE INSERT = "me" } }
  }
  MATCH(WORD("te,t'") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { DELETE = TRUE } #4 { MODE = INFINITIVE INSERT = "you" } }
  }
  MATCH(WORD("nous") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("vous") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("lui") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("leur") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("le,l'") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("la,l'") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("les") + WORD(HAVEFORM) + KWRD("fait") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("me,m'") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { DELETE = TRUE } #3 { MODE = INFINITIVE INSERT = "me" } }
  }
  MATCH(WORD("te,t'") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { DELETE = TRUE } #3 { MODE = INFINITIVE INSERT = "you" } }
  }
  MATCH(WORD("nous") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("vous") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("lui") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("leur") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("le") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("la") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("les") + KWRD(CAUSEFORM) + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
}
// "se produire" is "happen": its present and compound past after "se"
// read as the verb, not the noun "produit" ("Cela se produit souvent" is
// "This happens often", "Un accident s'est produit" "An accident happened").
KEYWORD("produit") {
  MATCH(WORD("ne,n'") + WORD("se,s'") + KWRD("produit") + WORD("pas")) {
    ACTION { #1 { TRANSLATION = "doesn't" } #2 { DELETE = TRUE } #3 { TRANSLATION = "happen" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("ne,n'") + WORD("se,s'") + KWRD("produit") + WORD("jamais")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } #3 { TRANSLATION = "never happens" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("se,s'") + KWRD("produit")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "happens" } }
  }
  MATCH(WORD("se,s'") + WORD("est") + KWRD("produit")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } #3 { TRANSLATION = "happened" } }
  }
}
// "mort" after the verb to be that closes the clause is the state, "dead"
// ("Il est mort." is "He is dead.", "Es-tu mort ?" "Are you dead?"); before
// a time or a cause it stays the past of "mourir" ("Il est mort hier").
DEFINE(DEADFORM, "mort,morte,morts,mortes")
DEFINE(DEADBE, "suis,es,est,sommes,êtes,sont,étais,était,étions,étiez,étaient,sera,seront,serait,être")
DEFINE(DEADEND, ".,!,?,;,:,et,maintenant,depuis,aussi,déjà")
KEYWORD(DEADFORM) {
  MATCH(WORD(DEADBE) + KWRD(DEADFORM) + WORD(DEADEND)) {
    ACTION { #2 { TRANSLATION = "dead" } }
  }
  MATCH(WORD(DEADBE) + WORD("pas,plus,déjà,tous,toutes,bien,vraiment") + KWRD(DEADFORM) + WORD(DEADEND)) {
    ACTION { #3 { TRANSLATION = "dead" } }
  }
  MATCH(WORD(DEADBE) + WORD("-") + WORD("je,tu,il,elle,on,nous,vous,ils,elles") + KWRD(DEADFORM) + WORD(DEADEND)) {
    ACTION { #4 { TRANSLATION = "dead" } }
  }
}
KEYWORD(LETVERB) {
  // Between "ne" and "pas" the imperative is "let's not" ("N'attendons
  // pas." is "Let's not wait.").
  MATCH(TYPE(XX) + WORD("ne,n',Ne,N'") + KWRD(LETVERB)|SUFFIX("ons") + WORD("pas") + WORD("!,.")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "let's not $3$5" } #3 { MODE = INFINITIVE } }
  }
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
// named. "tomber malade" and "tomber amoureux" tell an event: the simple
// past too ("Il est tombé malade" is "He got sick", "Est-il tombé
// malade ?" "Did he get sick?"), and "s'asseoir"
// "sit down" ("Il s'est assis" is "He sat down"); "Il est assis" is the
// state, "He is sitting", and so is "Il était assis", "He was sitting".
DEFINE(ETREPRESENT, "suis,es,est,sommes,êtes,sont")
DEFINE(PASTTIMEWORD, "il y a,il,la,le,les,hier,avant-hier,lundi,mardi,mercredi,jeudi,vendredi,samedi,dimanche,ce,cette,cet,à,au,aux,en,dans,chez,avec,pour,sur,vers,ici,là,tôt,tard,ce matin,ce soir,hier soir,cet après-midi,en retard,depuis,la semaine dernière,le mois dernier,le année dernière,chez moi,chez toi,chez lui,chez elle,chez nous,chez vous,chez eux,à la maison,dehors,longtemps")
DEFINE(WHENWORD, "quand,lorsque,Quand,Lorsque")
DEFINE(WHENSUBJECT, "je,j',tu,il,elle,on,nous,vous,ils,elles")
DEFINE(ETREPAST, "étais,était,étions,étiez,étaient")
// English speaks of the future after "when" in the present ("Quand je
// serai grand" is "When I am big", "Quand tu arriveras" "When you arrive").
DEFINE(FUTUREVERB, "VT,VI,VR,BE,HT,HI")
DEFINE(FUTUREEND, "rai,ras,ra,rons,rez,ront")
KEYWORD(WHENWORD) {
  // The future perfect keeps its tense.
  MATCH(KWRD(WHENWORD) + WORD(WHENSUBJECT) + WORD("aurai,auras,aura,aurons,aurez,auront") + TYPE(PT,PI)) {
    ACTION { #3 { TIME = FUTURE } }
  }
  MATCH(KWRD(WHENWORD) + WORD(WHENSUBJECT) + TYPE(FUTUREVERB)|SUFFIX(FUTUREEND)) {
    ACTION { #3 { TIME = PRESENT } }
  }
  MATCH(KWRD(WHENWORD) + TYPE(NP) + TYPE(FUTUREVERB)|SUFFIX(FUTUREEND)) {
    ACTION { #3 { TIME = PRESENT } }
  }
  MATCH(KWRD(WHENWORD) + TYPE(RD,AP) + TYPE(SS) + TYPE(FUTUREVERB)|SUFFIX(FUTUREEND)) {
    ACTION { #4 { TIME = PRESENT } }
  }
}
KEYWORD(ETREPAST) {
  MATCH(KWRD(ETREPAST) + WORD("assis,assise,assises")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "sitting" } }
  }
}
KEYWORD(ETREPRESENT) {
  // A reflexive verb in the compound past asked by inversion asks with
  // "did" and the plain verb, the reflexive pronoun left out ("Quand
  // vous êtes-vous mariés ?" is "When did you get married?", "T'es-tu levé ?"
  // "Did you get up?"); "il" keeps the impersonal "Que s'est-il passé ?".
  MATCH(WORD("te,t'") + KWRD("es") + WORD("-") + WORD("tu") + WORD("marié,mariée,mariés,mariées")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you get married" } }
  }
  MATCH(WORD("te,t'") + KWRD("es") + WORD("-") + WORD("tu") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("vous") + KWRD("êtes") + WORD("-") + WORD("vous") + WORD("marié,mariée,mariés,mariées")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you get married" } }
  }
  MATCH(WORD("vous") + KWRD("êtes") + WORD("-") + WORD("vous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("nous") + KWRD("sommes") + WORD("-") + WORD("nous") + WORD("marié,mariée,mariés,mariées")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we get married" } }
  }
  MATCH(WORD("nous") + KWRD("sommes") + WORD("-") + WORD("nous") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("se,s'") + KWRD("est") + WORD("-") + WORD("elle") + WORD("marié,mariée,mariés,mariées")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she get married" } }
  }
  MATCH(WORD("se,s'") + KWRD("est") + WORD("-") + WORD("elle") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("se,s'") + KWRD("sont") + WORD("-") + WORD("ils,elles") + WORD("marié,mariée,mariés,mariées")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they get married" } }
  }
  MATCH(WORD("se,s'") + KWRD("sont") + WORD("-") + WORD("ils,elles") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("me,m'") + KWRD("suis") + WORD("-") + WORD("je") + WORD("marié,mariée,mariés,mariées")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did I get married" } }
  }
  MATCH(WORD("me,m'") + KWRD("suis") + WORD("-") + WORD("je") + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did I $5" } #5 { MODE = INFINITIVE } }
  }
  // "est-ce" asks "is it" ("Qui est-ce ?" is "Who is it?").
  MATCH(KWRD("est") + WORD("-") + WORD("ce")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "is it" } }
  }
  // A noun subject asked by "être" and the pronoun that repeats it comes
  // after the verb in English ("Ton frère est-il malade ?" is "Is your
  // brother sick?", "Pourquoi Marie est-elle triste ?" "Why is Marie sad?").
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + KWRD(ETREPRESENT) + WORD("-") + WORD("il,elle,ils,elles") + TYPE(PI,PT)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + KWRD(ETREPRESENT) + WORD("-") + WORD("il,elle,ils,elles") + WORD(COMEGONOUN)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(NP) + KWRD(ETREPRESENT) + WORD("-") + WORD("il,elle,ils,elles") + TYPE(PI,PT)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(NP) + KWRD(ETREPRESENT) + WORD("-") + WORD("il,elle,ils,elles") + WORD(COMEGONOUN)) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(TYPE(RD,AP,AI) + TYPE(SS) + KWRD(ETREPRESENT) + WORD("-") + WORD("il,elle,ils,elles")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$3 $1 $2" } }
  }
  MATCH(TYPE(NP) + KWRD(ETREPRESENT) + WORD("-") + WORD("il,elle,ils,elles")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$2 $1" } }
  }
  // A clause of "quand" or "lorsque" tells what happened: the simple past
  // ("Quand je suis arrivé, il dormait" is "When I arrived, he slept").
  MATCH(WORD(WHENWORD) + WORD(WHENSUBJECT) + KWRD(ETREPRESENT) + TYPE(PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WHENWORD) + WORD(WHENSUBJECT) + KWRD(ETREPRESENT) + WORD(COMEGONOUN)) {
    ACTION { #3 { DELETE = TRUE } #4 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WHENWORD) + TYPE(NP) + KWRD(ETREPRESENT) + TYPE(PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WHENWORD) + TYPE(RD,AP) + TYPE(SS) + KWRD(ETREPRESENT) + TYPE(PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(WORD(WHENWORD) + TYPE(RD,AP) + TYPE(SS) + KWRD(ETREPRESENT) + WORD(COMEGONOUN)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(KWRD(ETREPRESENT) + WORD("-") + WORD("il,elle,ils,elles") + WORD("tomber malade,tomber amoureux,tomber amoureux de")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did $3 $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("me,m',te,t',se,s',nous,vous") + KWRD(ETREPRESENT) + WORD("assis,assise,assises")) {
    ACTION { #2 { DELETE = TRUE } #3 { TRANSLATION = "sat down" } }
  }
  MATCH(KWRD(ETREPRESENT) + WORD("assis,assise,assises")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "sitting" } }
  }
  MATCH(WORD("me,m',te,t',se,s',nous,vous") + KWRD(ETREPRESENT) + WORD("réveillé,réveillée,réveillés,réveillées")) {
    ACTION { #3 { MODE = PARTICIPLE } }
  }
  MATCH(KWRD(ETREPRESENT) + WORD("réveillé,réveillée,réveillés,réveillées")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "awake" } }
  }
  MATCH(KWRD(ETREPRESENT) + WORD("tomber malade,tomber amoureux,tomber amoureux de")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(KWRD(ETREPRESENT) + WORD(COMEGONOUN) + WORD(PASTTIMEWORD)) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PAST } }
  }
  MATCH(KWRD(ETREPRESENT) + TYPE(PI) + WORD(PASTTIMEWORD)) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PAST } }
  }
  // "sortis" after "être" is the participle, not the simple past it is
  // spelt as ("Nous sommes sortis" is "We've gone out").
  MATCH(KWRD(ETREPRESENT) + WORD("sortis")) {
    ACTION { #1 { TRANSLATION = "have" } #2 { MODE = PARTICIPLE } }
  }
  MATCH(KWRD(ETREPRESENT) + WORD("pas,jamais") + WORD("sortis")) {
    ACTION { #1 { TRANSLATION = "have" } #3 { MODE = PARTICIPLE } }
  }
}
// A day of the week right after the verb and closing the sentence says
// when: "on" before it ("Nous travaillons lundi." is "We work on
// Monday.", "Elle est venue mardi." "She came on Tuesday.").
// "le" and a day closing the clause after a verb or its complement says a
// habit: "on" and the plural ("Nous allons à l'église le dimanche." is
// "We go to church on Sundays.").
DEFINE(HABITBEFORE, "VT,VI,VR,SS,NP,DD,AA,OO")
KEYWORD("lundi") {
  MATCH(TYPE(VT,VI,VR,PT,PI) + KWRD("lundi") + WORD(".,!,?")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "on Monday" } }
  }
  MATCH(TYPE(HABITBEFORE) + WORD("le") + KWRD("lundi") + WORD(".,!,?")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "on Mondays" } }
  }
}
KEYWORD("mardi") {
  MATCH(TYPE(VT,VI,VR,PT,PI) + KWRD("mardi") + WORD(".,!,?")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "on Tuesday" } }
  }
  MATCH(TYPE(HABITBEFORE) + WORD("le") + KWRD("mardi") + WORD(".,!,?")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "on Tuesdays" } }
  }
}
KEYWORD("mercredi") {
  MATCH(TYPE(VT,VI,VR,PT,PI) + KWRD("mercredi") + WORD(".,!,?")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "on Wednesday" } }
  }
  MATCH(TYPE(HABITBEFORE) + WORD("le") + KWRD("mercredi") + WORD(".,!,?")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "on Wednesdays" } }
  }
}
KEYWORD("jeudi") {
  MATCH(TYPE(VT,VI,VR,PT,PI) + KWRD("jeudi") + WORD(".,!,?")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "on Thursday" } }
  }
  MATCH(TYPE(HABITBEFORE) + WORD("le") + KWRD("jeudi") + WORD(".,!,?")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "on Thursdays" } }
  }
}
KEYWORD("vendredi") {
  MATCH(TYPE(VT,VI,VR,PT,PI) + KWRD("vendredi") + WORD(".,!,?")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "on Friday" } }
  }
  MATCH(TYPE(HABITBEFORE) + WORD("le") + KWRD("vendredi") + WORD(".,!,?")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "on Fridays" } }
  }
}
KEYWORD("samedi") {
  MATCH(TYPE(VT,VI,VR,PT,PI) + KWRD("samedi") + WORD(".,!,?")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "on Saturday" } }
  }
  MATCH(TYPE(HABITBEFORE) + WORD("le") + KWRD("samedi") + WORD(".,!,?")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "on Saturdays" } }
  }
}
KEYWORD("dimanche") {
  MATCH(TYPE(VT,VI,VR,PT,PI) + KWRD("dimanche") + WORD(".,!,?")) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "on Sunday" } }
  }
  MATCH(TYPE(HABITBEFORE) + WORD("le") + KWRD("dimanche") + WORD(".,!,?")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "on Sundays" } }
  }
}
// The places English names without an article after a preposition ("to
// school", "in bed", "at work") drop the French article after "à": "at"
// after the verb to be, "to" elsewhere ("Il est au travail" is "He is at
// work", "Va au lit" "Go to bed").
DEFINE(BAREPLACE, "école,lit,travail,église,université,collège,lycée")
// "à" before the hour of the clock is "at", "heures" "o'clock" ("à huit
// heures" is "at eight o'clock"), after "jusqu'à" too.
DEFINE(THINKFORM, "pense,penses,pensons,pensez,pensent,pensé,pensais,pensait,pensions,pensiez,pensaient,penser,penserai,pensera")
// Time spent "à" doing something: "passer" and a stretch of time before
// "à" and an infinitive take the gerund with no preposition ("J'ai passé
// la journée à dormir" is "I spent the day sleeping", "Il passe du temps à
// lire" "He spends time reading"); up to two words stand between.
DEFINE(SPENDFORM, "passe,passes,passons,passez,passent,passé,passais,passait,passions,passiez,passaient,passer,Passer,passerai,passeras,passera,passerons,passerez,passeront")
DEFINE(SPENTSPAN, "temps,journée,journées,soirée,soirées,nuit,nuits,matinée,après-midi,week-end,vacances,heures,jours,semaine,semaines,mois,année,années,vie")
DEFINE(SPENTGAP, "DD,SS,RD,RI,AP,AI,NN,PP")
KEYWORD("à") {
  MATCH(WORD(SPENDFORM) + WORD(SPENTSPAN) + KWRD("à") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #3 { DELETE = TRUE } #4 { MODE = GERUND } }
  }
  MATCH(WORD(SPENDFORM) + TYPE(SPENTGAP) + WORD(SPENTSPAN) + KWRD("à") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { MODE = GERUND } }
  }
  MATCH(WORD(SPENDFORM) + TYPE(SPENTGAP) + TYPE(SPENTGAP) + WORD(SPENTSPAN) + KWRD("à") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #5 { DELETE = TRUE } #6 { MODE = GERUND } }
  }
  // "penser à" is "think about" ("Je pense à toi" is "I think about you").
  MATCH(WORD(THINKFORM) + KWRD("à") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { TRANSLATION = "about" } #3 { MODE = GERUND } }
  }
  MATCH(WORD(THINKFORM) + KWRD("à")) {
    ACTION { #2 { TRANSLATION = "about" } }
  }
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
KEYWORD("à moi") {
  MATCH(WORD(THINKFORM) + KWRD("à moi")) {
    ACTION { #2 { TRANSLATION = "about me" } }
  }
}
KEYWORD("à toi") {
  MATCH(WORD(THINKFORM) + KWRD("à toi")) {
    ACTION { #2 { TRANSLATION = "about you" } }
  }
}
KEYWORD("à lui") {
  MATCH(WORD(THINKFORM) + KWRD("à lui")) {
    ACTION { #2 { TRANSLATION = "about him" } }
  }
}
KEYWORD("à elle") {
  MATCH(WORD(THINKFORM) + KWRD("à elle")) {
    ACTION { #2 { TRANSLATION = "about her" } }
  }
}
KEYWORD("à nous") {
  MATCH(WORD(THINKFORM) + KWRD("à nous")) {
    ACTION { #2 { TRANSLATION = "about us" } }
  }
}
KEYWORD("à vous") {
  MATCH(WORD(THINKFORM) + KWRD("à vous")) {
    ACTION { #2 { TRANSLATION = "about you" } }
  }
}
KEYWORD("à eux") {
  MATCH(WORD(THINKFORM) + KWRD("à eux")) {
    ACTION { #2 { TRANSLATION = "about them" } }
  }
}
KEYWORD("jusque à") {
  MATCH(KWRD("jusque à") + TYPE(NN,RI,AI) + WORD("heures")) {
    ACTION { #3 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
}
// "y a-t-il" asks "is there" ("Y a-t-il un problème ?" is "Is there a
// problem?"), "y avait-il" "was there".
// Before a plural they ask "are there", "were there", "des" "any" ("Y
// a-t-il des questions ?" is "Are there any questions?").
KEYWORD("y") {
  MATCH(KWRD("y") + WORD("a") + WORD("-") + WORD("il") + WORD("des,de les")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "are there any" } }
  }
  MATCH(KWRD("y") + WORD("a") + WORD("-") + WORD("il") + WORD("beaucoup de,beaucoup de monde,plusieurs,de autres,d'autres")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "are there $5" } }
  }
  MATCH(KWRD("y") + WORD("avait") + WORD("-") + WORD("il") + WORD("des,de les")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "were there any" } }
  }
  MATCH(KWRD("y") + WORD("avait") + WORD("-") + WORD("il") + WORD("beaucoup de,beaucoup de monde,plusieurs,de autres,d'autres")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "were there $5" } }
  }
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
DEFINE(GERUNDBE, "est,était,sera,serait,reste,devient,semble")
DEFINE(SUBJECTEND, "er,ir,oir,dre,oire,aire,ttre,ître,uire,vivre,suivre,dire,lire,rire")
DEFINE(SUBJECTGAP, "DD,SS,NP,RD,RI,AP,AI,PP,OO,AA,NN")
KEYWORD(ASKVERB) {
  // An infinitive opening a sentence as the subject of "être" is the
  // English gerund ("Nager est bon pour la santé" is "Swimming is good
  // for health", "Apprendre une langue est difficile" "Learning a language
  // is difficult").
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(INFINITIVEEND) + WORD(GERUNDBE)) {
    ACTION { #2 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(INFINITIVEEND) + WORD("ne,n'") + WORD(GERUNDBE)) {
    ACTION { #2 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(INFINITIVEEND) + TYPE(SS,NP,DD,AA) + WORD(GERUNDBE)) {
    ACTION { #2 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(INFINITIVEEND) + TYPE(RD,RI,AP) + TYPE(SS) + WORD(GERUNDBE)) {
    ACTION { #2 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(INFINITIVEEND) + TYPE(RD,RI,AP) + TYPE(SS) + WORD("ne,n'") + WORD(GERUNDBE)) {
    ACTION { #2 { MODE = GERUND } }
  }
  // Said before a comma and "c'est", the infinitive is the subject all the
  // same: English leaves the comma and "ce" out, and an infinitive after
  // "est" is a gerund too ("Apprendre une langue, c'est difficile" is
  // "Learning a language is difficult", "Voyager, c'est vivre" "Traveling
  // is living"). Up to three words of its own may follow the infinitive.
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + FIND(",") + WORD("ce,c'") + WORD("est") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { MODE = GERUND } #3 { DELETE = TRUE } #4 { DELETE = TRUE } #6 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + FIND(",") + WORD("ce,c'") + WORD("est")) {
    ACTION { #2 { MODE = GERUND } #3 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + TYPE(SUBJECTGAP) + FIND(",") + WORD("ce,c'") + WORD("est") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { MODE = GERUND } #4 { DELETE = TRUE } #5 { DELETE = TRUE } #7 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + TYPE(SUBJECTGAP) + FIND(",") + WORD("ce,c'") + WORD("est")) {
    ACTION { #2 { MODE = GERUND } #4 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + TYPE(SUBJECTGAP) + TYPE(SUBJECTGAP) + FIND(",") + WORD("ce,c'") + WORD("est") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { MODE = GERUND } #5 { DELETE = TRUE } #6 { DELETE = TRUE } #8 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + TYPE(SUBJECTGAP) + TYPE(SUBJECTGAP) + FIND(",") + WORD("ce,c'") + WORD("est")) {
    ACTION { #2 { MODE = GERUND } #5 { DELETE = TRUE } #6 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + TYPE(SUBJECTGAP) + TYPE(SUBJECTGAP) + TYPE(SUBJECTGAP) + FIND(",") + WORD("ce,c'") + WORD("est") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { DELETE = TRUE } #9 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + TYPE(SUBJECTGAP) + TYPE(SUBJECTGAP) + TYPE(SUBJECTGAP) + FIND(",") + WORD("ce,c'") + WORD("est")) {
    ACTION { #2 { MODE = GERUND } #6 { DELETE = TRUE } #7 { DELETE = TRUE } }
  }
  // Elsewhere an infinitive opening a statement is its subject as well
  // ("Lire des livres me rend heureux" is "Reading books makes me happy");
  // the endings are those no present or imperative has ("-re" alone would
  // take "ouvre", "entre", "préfère", "-ire" "tire"), "lire" and "dire"
  // are named.
  // The verb right after it agrees with a subject of the third person
  // singular: the French present "tue", "aide" is the same for "je", and
  // English needs the "-s" ("Fumer tue" is "Smoking kills").
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND) + TYPE(VT,VI)|SUFFIX("e")) {
    ACTION { #2 { MODE = GERUND } #3 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|SUFFIX(SUBJECTEND)) {
    ACTION { #2 { MODE = GERUND } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|WORD("Lire,Dire,Relire,Redire") + TYPE(VT,VI)|SUFFIX("e")) {
    ACTION { #2 { MODE = GERUND } #3 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + KWRD(ASKVERB)|WORD("Lire,Dire,Relire,Redire")) {
    ACTION { #2 { MODE = GERUND } }
  }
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
// So does a verb of the third person only ("vient", "dort", "prend"),
// whose type is its own ("Vient-il ?" is "Does he come?"), and with "ne"
// and "pas" round it "doesn't" ("Ne dort-il pas ?" is "Doesn't he
// sleep?"). "a" keeps its own questions ("A-t-il peur ?" is "Is he
// afraid?"), "veut" and "sait" before an infinitive are "does he want
// to", "does he know how to", the other modals and the imperfect ask by
// themselves. "ils" and "elles" after the verb ask with "do" ("Prennent-ils
// le bus ?" is "Do they take the bus?"), "veulent" and "savent" too. The
// weather "fait-il" asks with "is it" ("Fait-il froid ?" is "Is it cold?").
// The future asks with "will" ("Viendra-t-il ?" is "Will he come?",
// "Viendras-tu ?" "Will you come?", "Viendrez-vous ?" too).
KEYWORD("-") {
  // A participle of a state asked with "être" stays the adjective ("Es-tu
  // occupé ?" is "Are you busy?", "Es-tu réveillé ?" "Are you awake?").
  MATCH(WORD("suis,es,est,sommes,êtes,sont,Suis,Es,Est,Sommes,Êtes,Sont") + KWRD("-") + WORD("je,tu,il,elle,on,nous,vous,ils,elles") + WORD("occupé,occupée,occupés,occupées")) {
    ACTION { #4 { GRAMTYPE = AA TRANSLATION = "busy" } }
  }
  MATCH(WORD("suis,es,est,sommes,êtes,sont,Suis,Es,Est,Sommes,Êtes,Sont") + KWRD("-") + WORD("je,tu,il,elle,on,nous,vous,ils,elles") + WORD("réveillé,réveillée,réveillés,réveillées")) {
    ACTION { #4 { GRAMTYPE = AA TRANSLATION = "awake" } }
  }
  MATCH(WORD("suis,es,est,sommes,êtes,sont,Suis,Es,Est,Sommes,Êtes,Sont") + KWRD("-") + WORD("je,tu,il,elle,on,nous,vous,ils,elles") + TYPE(DD) + WORD("réveillé,réveillée,réveillés,réveillées")) {
    ACTION { #5 { GRAMTYPE = AA TRANSLATION = "awake" } }
  }
  // The compound past asked by inversion before an irregular participle
  // asks with "did" too ("As-tu pris le bus ?" is "Did you take the bus?").
  MATCH(WORD("as,As") + KWRD("-") + WORD("tu") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("avez,Avez") + KWRD("-") + WORD("vous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("a,A") + KWRD("-") + WORD("il") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("a,A") + KWRD("-") + WORD("elle") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("avons,Avons") + KWRD("-") + WORD("nous") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(WORD("ont,Ont") + KWRD("-") + WORD("ils,elles") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("a,A") + KWRD("-") + WORD("il,elle")) {
    ACTION { #2 { GRAMTYPE = HT } }
  }
  MATCH(TYPE(XX) + WORD("veut,Veut") + KWRD("-") + WORD("il,elle") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does $4 want to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("sait,Sait") + KWRD("-") + WORD("il,elle") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does $4 know how to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("veut,Veut") + KWRD("-") + WORD("il,elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does $4 want" } }
  }
  MATCH(TYPE(XX) + WORD("veulent,Veulent") + KWRD("-") + WORD("ils,elles") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do $4 want to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("savent,Savent") + KWRD("-") + WORD("ils,elles") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do $4 know how to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("veulent,Veulent") + KWRD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do $4 want" } }
  }
  MATCH(TYPE(XX) + WORD("fait,Fait") + KWRD("-") + WORD("il") + WORD("beau")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "is the weather nice" } }
  }
  MATCH(TYPE(XX) + WORD("fait,Fait") + KWRD("-") + WORD("il") + WORD("mauvais")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "is the weather bad" } }
  }
  MATCH(TYPE(XX) + WORD("fait,Fait") + KWRD("-") + WORD("il") + WORD("froid,chaud,frais,doux,sombre")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "is it $5" } }
  }
  MATCH(TYPE(XX) + WORD("voudra,Voudra") + KWRD("-") + WORD("il,elle") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will $4 want to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("sera,Sera") + KWRD("-") + WORD("il,elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will $4 be" } }
  }
  MATCH(TYPE(XX) + WORD("ne,Ne,n',N'") + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + KWRD("-") + WORD("il,elle") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "won't $5 $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("pourra,Pourra") + KWRD("-") + WORD("il,elle") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will $4 be able to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,HT,HI)|SUFFIX("ra") + KWRD("-") + WORD("il,elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD(SELFASKVERB) + KWRD("-") + WORD("il,elle")) {
    ACTION { #4 { GRAMTYPE = DD } }
  }
  MATCH(TYPE(XX) + TYPE(HT,HI)|SUFFIX("ait,ra") + KWRD("-") + WORD("il,elle")) {
    ACTION { #4 { GRAMTYPE = DD } }
  }
  MATCH(TYPE(XX) + TYPE(HT,HI) + KWRD("-") + WORD("il,elle")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "does $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("ne,Ne,n',N'") + TYPE(HT,HI) + KWRD("-") + WORD("il,elle") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "doesn't $5 $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("peuvent,Peuvent,veulent,Veulent,savent,Savent,doivent,Doivent,font,Font") + KWRD("-") + WORD("ils,elles")) {
    ACTION { #4 { GRAMTYPE = DD } }
  }
  MATCH(TYPE(XX) + WORD("seras,Seras") + KWRD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you be" } }
  }
  MATCH(TYPE(XX) + WORD("serez,Serez") + KWRD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you be" } }
  }
  MATCH(TYPE(XX) + WORD("pourras,Pourras") + KWRD("-") + WORD("tu") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you be able to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("devras,Devras") + KWRD("-") + WORD("tu") + TYPE(VT,VI,VR)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you have to $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,HT,HI)|SUFFIX("ras") + KWRD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,HT,HI)|SUFFIX("rez") + KWRD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will you $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,HT,HI)|SUFFIX("rons") + KWRD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will we $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + WORD("seront,Seront") + KWRD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will $4 be" } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,HT,HI)|SUFFIX("ront") + KWRD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "will $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,HT,HI)|SUFFIX("aient") + KWRD("-") + WORD("ils,elles")) {
    ACTION { #4 { GRAMTYPE = DD } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,HT,HI)|SUFFIX("ent") + KWRD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do $4 $2" } #2 { MODE = INFINITIVE } }
  }
}
// "avoir" with a state of the body or mind that English says with "be"
// ("avoir peur", "avoir faim") takes the contracted "be" after a subject
// pronoun, as "être" does ("Il a peur" is "He's afraid").
// Asked without inversion it keeps the full verb, which English puts
// first ("Tu as faim ?" is "Are you hungry?"). The compound past asked
// without inversion asks with "did" and the plain verb, the irregular
// participles too ("Tu as compris ?" is "Did you understand?").
DEFINE(BESTATE, "avoir peur,avoir faim,avoir soif,avoir raison,avoir tort,avoir sommeil,avoir froid,avoir chaud,avoir honte")
KEYWORD("je") {
  MATCH(KWRD("je") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "I" } }
  }
  MATCH(KWRD("je") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "I¤" } }
  }
}
KEYWORD("tu") {
  MATCH(KWRD("tu") + WORD("as") + WORD(ASKPARTICIPLE) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $3?" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("tu") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "you" } }
  }
  MATCH(KWRD("tu") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "you¤" } }
  }
}
KEYWORD("nous") {
  MATCH(KWRD("nous") + WORD("avons") + WORD(ASKPARTICIPLE) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we $3?" } #3 { MODE = INFINITIVE } }
  }
  // "nous" closing a clause after a preposition is its object ("Il vient
  // avec nous." is "He comes with us").
  MATCH(WORD("avec,pour,sans,chez,entre,contre,derrière,devant,après,avant,vers,par,sur,sous,parmi,comme") + KWRD("nous") + TYPE(GZ,XX)) {
    ACTION { #2 { TRANSLATION = "us" } }
  }
  MATCH(WORD("avec,pour,sans,chez,entre,contre,derrière,devant,après,avant,vers,par,sur,sous,parmi,comme") + KWRD("nous") + WORD("?,!")) {
    ACTION { #2 { TRANSLATION = "us" } }
  }
  MATCH(KWRD("nous")|WORD("nous") + WORD("est,sont") + WORD(HAPPENED)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "happened to us" } }
  }
  MATCH(KWRD("nous") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "we" } }
  }
  MATCH(KWRD("nous") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "we¤" } }
  }
}
KEYWORD("vous") {
  MATCH(KWRD("vous") + WORD("avez") + WORD(ASKPARTICIPLE) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you $3?" } #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("comment,Comment") + KWRD("vous") + WORD("appelez") + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "what is your name" } }
  }
  MATCH(KWRD("vous")|WORD("vous") + WORD("est,sont") + WORD(HAPPENED)) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "happened to you" } }
  }
  MATCH(KWRD("vous") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "you" } }
  }
  MATCH(KWRD("vous") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "you¤" } }
  }
}
KEYWORD("ils") {
  MATCH(KWRD("ils") + WORD("ont") + WORD(ASKPARTICIPLE) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $3?" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ils") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "they" } }
  }
  MATCH(KWRD("ils") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "they¤" } }
  }
}
KEYWORD("elles") {
  MATCH(KWRD("elles") + WORD("ont") + WORD(ASKPARTICIPLE) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did they $3?" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("elles") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "they" } }
  }
  MATCH(KWRD("elles") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "they¤" } }
  }
}
DEFINE(ITADJECTIVE, "difficile,facile,important,nécessaire,possible,impossible,dangereux,interdit,inutile,utile,agréable,dur,normal,essentiel,amusant,intéressant,temps,trop tard,tard,bon,mauvais,triste,évident,clair,vrai,faux,rare,fréquent,courant,préférable,dommage,ennuyeux,inutile,urgent,sage,juste,simple,compliqué")
// "c'est un", "c'est une" before a noun of a person and the adjective after
// it is "he's", "she's" as before the bare noun ("C'est un homme riche" is
// "He's a rich man", "C'est une femme intelligente" "She's a smart
// woman"). The dictionary's "ce" sees the noun and its adjective as one
// phrase and cannot tell the person, so this rule names the noun and puts
// the adjective first itself.
DEFINE(HEPERSON, "homme,garçon,ami,type,gars,médecin,docteur,professeur,étudiant,enfant,acteur,chanteur,voisin,policier,avocat,ingénieur,écrivain,artiste,musicien,joueur,frère,cousin,oncle,collègue,client,patron,soldat,juge,élève,étranger,bébé,mari,fils,père,copain,chef,directeur,journaliste,président,roi,vieillard")
DEFINE(SHEPERSON, "femme,fille,amie,actrice,chanteuse,étudiante,voisine,infirmière,sœur,cousine,tante,avocate,artiste,musicienne,collègue,cliente,élève,étrangère,danseuse,secrétaire,mère,épouse,copine,directrice,journaliste,reine,vieille dame")
KEYWORD("ce") {
  MATCH(KWRD("ce") + WORD("est") + WORD("un") + WORD(HEPERSON) + TYPE(AA)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 } #1 { NEWPOS = 1 TRANSLATION = "he's" } #2 { NEWPOS = 2 DELETE = TRUE } #3 { NEWPOS = 3 } #4 { NEWPOS = 5 } #5 { NEWPOS = 4 } }
  }
  MATCH(KWRD("ce") + WORD("est") + WORD("une") + WORD(SHEPERSON) + TYPE(AA)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 } #1 { NEWPOS = 1 TRANSLATION = "she's" } #2 { NEWPOS = 2 DELETE = TRUE } #3 { NEWPOS = 3 } #4 { NEWPOS = 5 } #5 { NEWPOS = 4 } }
  }
}
// "c'était" is one phrase of the dictionary ("it was"), "he was", "she
// was" before a noun of a person; with the adjective after that noun it
// goes before it here ("C'était un homme gentil" is "He was a kind man").
KEYWORD("ce était") {
  MATCH(KWRD("ce était") + WORD("un") + WORD(HEPERSON) + TYPE(AA)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 } #1 { NEWPOS = 1 TRANSLATION = "he was" } #2 { NEWPOS = 2 } #3 { NEWPOS = 4 } #4 { NEWPOS = 3 } }
  }
  MATCH(KWRD("ce était") + WORD("une") + WORD(SHEPERSON) + TYPE(AA)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 } #1 { NEWPOS = 1 TRANSLATION = "she was" } #2 { NEWPOS = 2 } #3 { NEWPOS = 4 } #4 { NEWPOS = 3 } }
  }
}
// "tout le monde" is a subject of the third person singular ("Tout le
// monde aime la musique" is "Everybody likes music").
DEFINE(EVERYBODYVERB, "VT,VI,VR")
KEYWORD("tout le monde") {
  MATCH(KWRD("tout le monde") + TYPE(EVERYBODYVERB)) {
    ACTION { #2 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("tout le monde") + WORD("me,m',te,t',le,la,l',les,lui,nous,vous,leur,se,s'") + TYPE(EVERYBODYVERB)) {
    ACTION { #3 { PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// A verb joined by "et" to the verb of a subject of the third person
// singular shares that subject, and takes its present with "-s" ("Elle rit
// et pleure" is "She laughs and cries"): the form alone ("pleure") could
// be a first person, an imperative or a noun ("danse"). An imperfect or a
// future after "et" keeps its own tense. A plural noun subject is not
// matched, since its determiner is left out of the list.
DEFINE(JOINEDVERB, "VT,VI,VR,HT,HI,XG")
DEFINE(JOINEDHE, "il,Il,elle,Elle,on,On")
DEFINE(JOINEDDET, "le,Le,la,La,l',L',mon,Mon,ma,Ma,ton,Ton,ta,Ta,son,Son,sa,Sa,ce,Ce,cet,Cet,cette,Cette,un,Un,une,Une,notre,Notre,votre,Votre")
DEFINE(JOINEDOBJECT, "me,m',te,t',le,la,l',les,lui,nous,vous,leur,se,s'")
DEFINE(JOINEDOTHERTENSE, "ait,ra,rait")
KEYWORD("et") {
  MATCH(WORD(JOINEDHE) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDHE) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDHE) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #5 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDHE) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)) {
    ACTION { #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDHE) + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #5 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDHE) + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)) {
    ACTION { #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDHE) + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #6 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDHE) + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)) {
    ACTION { #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)) {
    ACTION { #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #5 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)) {
    ACTION { #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDDET) + TYPE(SS) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #5 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDDET) + TYPE(SS) + TYPE(JOINEDVERB) + KWRD("et") + TYPE(JOINEDVERB)) {
    ACTION { #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDDET) + TYPE(SS) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)|SUFFIX(JOINEDOTHERTENSE)) {
    ACTION { #6 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD(JOINEDDET) + TYPE(SS) + TYPE(JOINEDVERB) + KWRD("et") + WORD(JOINEDOBJECT) + TYPE(JOINEDVERB)) {
    ACTION { #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// "il est" and the hour of the clock tell the time: "it is" and "o'clock"
// ("Il est huit heures" is "It is eight o'clock", "Il était une heure"
// "It was one o'clock"), "et demie" after it "thirty" ("Il est trois
// heures et demie" is "It is three thirty").
KEYWORD("il") {
  MATCH(KWRD("il") + WORD("est") + WORD("une") + WORD("heure")) {
    ACTION { #1 { TRANSLATION = "it" } #2 { GRAMTYPE = DD TRANSLATION = "is" } #3 { TRANSLATION = "one" } #4 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il") + WORD("était") + WORD("une") + WORD("heure")) {
    ACTION { #1 { TRANSLATION = "it" } #2 { GRAMTYPE = DD TRANSLATION = "was" } #3 { TRANSLATION = "one" } #4 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il") + WORD("est") + TYPE(NN,RI,AI) + WORD("heures") + WORD("et") + WORD("demie")) {
    ACTION { #1 { TRANSLATION = "it" } #2 { GRAMTYPE = DD TRANSLATION = "is" } #4 { DELETE = TRUE } #5 { DELETE = TRUE } #6 { GRAMTYPE = DD TRANSLATION = "thirty" } }
  }
  MATCH(KWRD("il") + WORD("est") + TYPE(NN,RI,AI) + WORD("heures")) {
    ACTION { #1 { TRANSLATION = "it" } #2 { GRAMTYPE = DD TRANSLATION = "is" } #4 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il") + WORD("était") + TYPE(NN,RI,AI) + WORD("heures")) {
    ACTION { #1 { TRANSLATION = "it" } #2 { GRAMTYPE = DD TRANSLATION = "was" } #4 { TRANSLATION = "o'clock" NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il") + WORD("a") + WORD(ASKPARTICIPLE) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did he $3?" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("il") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "he" } }
  }
  MATCH(KWRD("il") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "he¤" } }
  }
  // "il est", an adverb, an adjective and "de" is the impersonal "it is"
  // ("Il est parfois difficile de dormir" is "It is sometimes difficult to
  // sleep").
  MATCH(KWRD("il") + WORD("est,était,sera") + TYPE(DD) + WORD(ITADJECTIVE) + WORD("de,d'")) {
    ACTION { #1 { TRANSLATION = "it" } }
  }
}
KEYWORD("elle") {
  MATCH(KWRD("elle") + WORD("a") + WORD(ASKPARTICIPLE) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did she $3?" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("elle") + WORD(BESTATE) + WORD("?")) {
    ACTION { #1 { TRANSLATION = "she" } }
  }
  MATCH(KWRD("elle") + WORD(BESTATE)) {
    ACTION { #1 { TRANSLATION = "she¤" } }
  }
}
// "tous les" or "toutes les" before a plural of time is "every" and the
// singular ("Elle court tous les matins" is "She runs every morning").
// "tous" or "toutes" right after the verb of a plural subject pronoun
// gathers the subject, and English says it before the verb ("Nous savons
// tous la vérité" is "We all know the truth", "Nous t'aimons toutes" "We
// all love you", "Nous voulons tous partir" "We all want to leave"); before
// a plural determiner it opens the object ("Ils mangent tous les jours" is
// "They eat every day"), and after "avoir" it stays ("We have all eaten").
// "nous" and "vous" are the subject only before a verb of their person.
DEFINE(ALLVERB, "VT,VI,VR")
DEFINE(ALLOBJECT, "me,te,nous,vous,le,la,l',lui,leur")
DEFINE(ALLHAVE, "avons,avez,ont,avions,aviez,avaient")
DEFINE(ALLWANT, "voulons,voulez,veulent,voulions,vouliez,voulaient,espérons,espérez,espèrent,aimerions,aimeriez,aimeraient")
DEFINE(ALLINFINITIVE, "VT,VI,VR,BE,HA,HT,HI")
DEFINE(NOTALLNEXT, "les,ces,mes,tes,ses,nos,vos,leurs,ceux,celles,deux,trois,quatre,cinq,de,des,de les,ensemble")
KEYWORD("tous","toutes") {
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("matins")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every morning" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("soirs")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every evening" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("soirées")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every evening" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("nuits")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every night" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("semaines")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every week" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("mois")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every month" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("ans")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every year" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("années")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every year" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("étés")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every summer" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("hivers")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every winter" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("week-ends")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every weekend" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("dimanches")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every Sunday" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("lundis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every Monday" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("mardis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every Tuesday" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("mercredis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every Wednesday" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("jeudis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every Thursday" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("vendredis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every Friday" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("samedis")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every Saturday" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("heures")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every hour" } }
  }
  MATCH(KWRD("tous,toutes") + WORD("les") + WORD("après-midi")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "every afternoon" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD(ALLHAVE) + KWRD("tous,toutes")) {
    ACTION { #3 { TRANSLATION = "all" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + TYPE(ALLVERB) + KWRD("tous,toutes") + WORD(NOTALLNEXT)) {
    ACTION { #3 { TRANSLATION = "all" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD(ALLWANT) + KWRD("tous,toutes") + TYPE(ALLINFINITIVE)) {
    ACTION { #2 { INSERT = "all" } #3 { DELETE = TRUE } #4 { INSERT = "to" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + TYPE(ALLVERB) + KWRD("tous,toutes")) {
    ACTION { #2 { INSERT = "all" } #3 { DELETE = TRUE } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD(ALLOBJECT) + TYPE(ALLVERB) + KWRD("tous,toutes") + WORD(NOTALLNEXT)) {
    ACTION { #4 { TRANSLATION = "all" } }
  }
  MATCH(WORD("ils,elles,Ils,Elles") + WORD(ALLOBJECT) + TYPE(ALLVERB) + KWRD("tous,toutes")) {
    ACTION { #3 { INSERT = "all" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("nous,Nous") + WORD(ALLHAVE) + KWRD("tous,toutes")) {
    ACTION { #3 { TRANSLATION = "all" } }
  }
  MATCH(WORD("nous,Nous") + TYPE(ALLVERB)|SUFFIX("ons") + KWRD("tous,toutes") + WORD(NOTALLNEXT)) {
    ACTION { #3 { TRANSLATION = "all" } }
  }
  MATCH(WORD("nous,Nous") + WORD(ALLWANT) + KWRD("tous,toutes") + TYPE(ALLINFINITIVE)) {
    ACTION { #2 { INSERT = "all" } #3 { DELETE = TRUE } #4 { INSERT = "to" } }
  }
  MATCH(WORD("nous,Nous") + TYPE(ALLVERB)|SUFFIX("ons") + KWRD("tous,toutes")) {
    ACTION { #2 { INSERT = "all" } #3 { DELETE = TRUE } }
  }
  MATCH(WORD("nous,Nous") + WORD(ALLOBJECT) + TYPE(ALLVERB)|SUFFIX("ons") + KWRD("tous,toutes") + WORD(NOTALLNEXT)) {
    ACTION { #4 { TRANSLATION = "all" } }
  }
  MATCH(WORD("nous,Nous") + WORD(ALLOBJECT) + TYPE(ALLVERB)|SUFFIX("ons") + KWRD("tous,toutes")) {
    ACTION { #3 { INSERT = "all" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("vous,Vous") + WORD(ALLHAVE) + KWRD("tous,toutes")) {
    ACTION { #3 { TRANSLATION = "all" } }
  }
  MATCH(WORD("vous,Vous") + TYPE(ALLVERB)|SUFFIX("ez") + KWRD("tous,toutes") + WORD(NOTALLNEXT)) {
    ACTION { #3 { TRANSLATION = "all" } }
  }
  MATCH(WORD("vous,Vous") + WORD(ALLWANT) + KWRD("tous,toutes") + TYPE(ALLINFINITIVE)) {
    ACTION { #2 { INSERT = "all" } #3 { DELETE = TRUE } #4 { INSERT = "to" } }
  }
  MATCH(WORD("vous,Vous") + TYPE(ALLVERB)|SUFFIX("ez") + KWRD("tous,toutes")) {
    ACTION { #2 { INSERT = "all" } #3 { DELETE = TRUE } }
  }
  MATCH(WORD("vous,Vous") + WORD(ALLOBJECT) + TYPE(ALLVERB)|SUFFIX("ez") + KWRD("tous,toutes") + WORD(NOTALLNEXT)) {
    ACTION { #4 { TRANSLATION = "all" } }
  }
  MATCH(WORD("vous,Vous") + WORD(ALLOBJECT) + TYPE(ALLVERB)|SUFFIX("ez") + KWRD("tous,toutes")) {
    ACTION { #3 { INSERT = "all" } #4 { DELETE = TRUE } }
  }
}
// "ne" with a verb and "que" after it, no "pas" between, restricts: "only"
// before the verb ("Il ne boit que de l'eau" is "He only drinks water"),
// the partitive after it with no English word; after the verb to be.
DEFINE(ONLYVERB, "VT,VI,VR,BE,HA,HT,HI,VA")
DEFINE(THATSUBJECT, "je,j',tu,il,elle,on,nous,vous,ils,elles")
DEFINE(NECANFORM, "peux,peut,pouvons,pouvez,peuvent,pouvais,pouvait,pouvions,pouviez,pouvaient,pourrais,pourrait,pourrions,pourriez,pourraient")
DEFINE(NEASKVERB, "VT,VI,VR,VA")
DEFINE(NEASKWANT, "veux,veut,voulez,voulons,veulent")
DEFINE(NEASKINF, "VT,VI,VR,VA,BE,HA")
DEFINE(MANAGENOW, "arrive,arrives,arrivons,arrivez,arrivent,parviens,parvient,parvenons,parvenez,parviennent")
DEFINE(MANAGETHEN, "arrivais,arrivait,arrivions,arriviez,arrivaient,parvenais,parvenait,parvenions,parveniez,parvenaient")
DEFINE(MANAGEINF, "VT,VI,VR,VA")
DEFINE(MANAGESELF, "me,m',te,t',se,s',nous,vous")
DEFINE(NOUNVERBONE, "porte,cuisine,voyage,neige,fête,compte,rêve,montre,aide,reste,visite,plante,note,danse,demande,brosse,marque,garde,commande,lutte")
DEFINE(NOUNVERBMANY, "portes,cuisines,voyages,neiges,fêtes,comptes,rêves,montres,aides,restes,visites,plantes,notes,danses,demandes,brosses,marques,gardes,commandes,luttes,portent,cuisinent,voyagent,neigent,fêtent,comptent,rêvent,montrent,aident,restent,visitent,plantent,notent,dansent,demandent,brossent,marquent,gardent,commandent,luttent")
KEYWORD("ne") {
  // The compound past of "prendre" denied is the simple past denied: the
  // participle "pris" is no participle to the generic rule of "avoir", so
  // it is named here ("Je n'ai pas pris le train" is "I didn't take the
  // train", not "I don't have taken").
  MATCH(KWRD("ne,n'") + WORD("ai,as,a,avons,avez,ont") + WORD("pas") + WORD("pris")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't take" } }
  }
  // With "jamais" it is the present perfect, "has" after "a" ("Il n'a
  // jamais pris l'avion" is "He has never taken the plane").
  MATCH(KWRD("ne,n'") + WORD("ai,as,avons,avez,ont") + WORD("jamais") + WORD("pris")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "have never taken" } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("jamais") + WORD("pris")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "has never taken" } }
  }
  // "ne pas arriver à", "ne pas parvenir à" and an infinitive is "can't",
  // in the imperfect "couldn't"; the reflexive pronoun of the infinitive is
  // left out ("Je n'arrive pas à me souvenir" is "I can't remember").
  MATCH(KWRD("ne,n'") + WORD(MANAGENOW) + WORD("pas") + WORD("à") + WORD(MANAGESELF) + TYPE(MANAGEINF)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "can't $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(MANAGENOW) + WORD("pas") + WORD("à") + TYPE(MANAGEINF)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "can't $5" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(MANAGETHEN) + WORD("pas") + WORD("à") + WORD(MANAGESELF) + TYPE(MANAGEINF)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "couldn't $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(MANAGETHEN) + WORD("pas") + WORD("à") + TYPE(MANAGEINF)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "couldn't $5" } #5 { MODE = INFINITIVE } }
  }
  // A question asked by inversion between "ne" and "pas" asks with
  // "don't" or "doesn't", "aren't" or "isn't" before the subject
  // ("Pourquoi ne viens-tu pas ?" is "Why don't you come?", "N'es-tu pas
  // fatigué ?" "Aren't you tired?").
  MATCH(KWRD("ne,n'") + WORD("es") + WORD("-") + WORD("tu") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("es") + WORD("-") + WORD("tu") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("es") + WORD("-") + WORD("tu") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("as") + WORD("-") + WORD("tu") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("as") + WORD("-") + WORD("tu") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("as") + WORD("-") + WORD("tu") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NEASKWANT) + WORD("-") + WORD("tu") + WORD("pas") + TYPE(NEASKINF)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't you want to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("êtes") + WORD("-") + WORD("vous") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("êtes") + WORD("-") + WORD("vous") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("êtes") + WORD("-") + WORD("vous") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("avez") + WORD("-") + WORD("vous") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("avez") + WORD("-") + WORD("vous") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("avez") + WORD("-") + WORD("vous") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't you $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NEASKWANT) + WORD("-") + WORD("vous") + WORD("pas") + TYPE(NEASKINF)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't you want to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("il") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't he $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("il") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't he $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("il") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't he $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("il") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't he $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("il") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't he $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("il") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't he $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NEASKWANT) + WORD("-") + WORD("il") + WORD("pas") + TYPE(NEASKINF)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "doesn't he want to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("elle") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't she $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("elle") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't she $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("elle") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't she $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("elle") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't she $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("elle") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't she $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("elle") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't she $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NEASKWANT) + WORD("-") + WORD("elle") + WORD("pas") + TYPE(NEASKINF)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "doesn't she want to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("on") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("on") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("on") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("on") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("on") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("a") + WORD("-") + WORD("on") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NEASKWANT) + WORD("-") + WORD("on") + WORD("pas") + TYPE(NEASKINF)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't we want to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("sommes") + WORD("-") + WORD("nous") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("sommes") + WORD("-") + WORD("nous") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("sommes") + WORD("-") + WORD("nous") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("avons") + WORD("-") + WORD("nous") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("avons") + WORD("-") + WORD("nous") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("avons") + WORD("-") + WORD("nous") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't we $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NEASKWANT) + WORD("-") + WORD("nous") + WORD("pas") + TYPE(NEASKINF)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't we want to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("sont") + WORD("-") + WORD("ils,elles") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't they $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("sont") + WORD("-") + WORD("ils,elles") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't they $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("sont") + WORD("-") + WORD("ils,elles") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't they $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD("pas") + TYPE(PI,PT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't they $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD("pas") + WORD(COMEGONOUN)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't they $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("ont") + WORD("-") + WORD("ils,elles") + WORD("pas") + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "didn't they $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NEASKWANT) + WORD("-") + WORD("ils,elles") + WORD("pas") + TYPE(NEASKINF)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't they want to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD("es") + WORD("-") + WORD("tu") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "aren't you" } }
  }
  MATCH(KWRD("ne,n'") + WORD("êtes") + WORD("-") + WORD("vous") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "aren't you" } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("il") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "isn't he" } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("elle") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "isn't she" } }
  }
  MATCH(KWRD("ne,n'") + WORD("est") + WORD("-") + WORD("on") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "aren't we" } }
  }
  MATCH(KWRD("ne,n'") + WORD("sommes") + WORD("-") + WORD("nous") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "aren't we" } }
  }
  MATCH(KWRD("ne,n'") + WORD("sont") + WORD("-") + WORD("ils,elles") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "aren't they" } }
  }
  MATCH(KWRD("ne,n'") + TYPE(NEASKVERB) + WORD("-") + WORD("tu") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't you $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + TYPE(NEASKVERB) + WORD("-") + WORD("vous") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't you $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + TYPE(NEASKVERB) + WORD("-") + WORD("il") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "doesn't he $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + TYPE(NEASKVERB) + WORD("-") + WORD("elle") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "doesn't she $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + TYPE(NEASKVERB) + WORD("-") + WORD("on") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't we $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + TYPE(NEASKVERB) + WORD("-") + WORD("nous") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't we $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + TYPE(NEASKVERB) + WORD("-") + WORD("ils,elles") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't they $2" } #2 { MODE = INFINITIVE } }
  }
  // "veuillez ne pas" is "please don't", and an opening "Ne pas" is said
  // by the entries; "ne" after "que" and its subject only marks a
  // comparison ("plus que tu ne peux l'imaginer" is "more than you can
  // imagine").
  MATCH(WORD("veuillez,Veuillez") + KWRD("ne")) {
    ACTION { #2 { GRAMTYPE = DD } }
  }
  MATCH(TYPE(XX) + KWRD("ne")) {
    ACTION { #2 { GRAMTYPE = DD } }
  }
  MATCH(WORD("que,qu'") + WORD(THATSUBJECT) + KWRD("ne")) {
    ACTION { #3 { GRAMTYPE = DD } }
  }
  // "ne jamais" and "ne pas" before an infinitive are "never" and "not"
  // ("J'essaie de ne jamais mentir" is "I try to never lie").
  MATCH(KWRD("ne") + WORD("jamais") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "never" } }
  }
  MATCH(KWRD("ne") + WORD("pas") + TYPE(TOVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "not" } }
  }
  // "ne" alone before "pouvoir" and an infinitive negates it as "ne ...
  // pas" does ("Je ne peux vous aider" is "I can't help you").
  MATCH(KWRD("ne") + WORD(NECANFORM) + TYPE(TOVERB)) {
    ACTION { #3 { INSERT = "n't" } }
  }
  MATCH(KWRD("ne") + WORD(NECANFORM) + WORD(NECANPRONOUN) + TYPE(TOVERB)) {
    ACTION { #4 { INSERT = "n't" } }
  }
  // "ne ... ni ... ni" denies both: the verb stays positive and the first
  // "ni" is "neither" ("Il ne boit ni vin ni bière" is "He drinks neither
  // wine nor beer").
  MATCH(KWRD("ne,n'") + TYPE(ONLYVERB) + WORD("ni")) {
    ACTION { #1 { TRANSLATION = "" } #3 { TRANSLATION = "neither" } }
  }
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
  // A form that is a noun as well ("porte", "compte", "danse") between
  // "ne" and "pas" is the verb, which the negation takes: "doesn't" after
  // any subject but "je" ("Elle ne danse pas" is "She doesn't dance",
  // "Cela ne compte pas" "That doesn't count").
  MATCH(WORD("je,Je") + KWRD("ne") + WORD(NOUNVERBONE) + WORD("pas") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(WORD("je,Je") + KWRD("ne") + WORD(NOUNVERBONE) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "I don't $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NOUNVERBMANY) + WORD("pas") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NOUNVERBMANY) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "don't $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NOUNVERBONE) + WORD("pas") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "doesn't $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("ne,n'") + WORD(NOUNVERBONE) + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "doesn't $2" } #2 { MODE = INFINITIVE } }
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
// A verb of coming and going in the present asked by inversion, a place,
// a companion, a time or nothing after it, asks in the progressive, as
// English asks of what is under way or planned ("Où vas-tu ?" is "Where
// are you going?", "Viens-tu avec moi ?" "Are you coming with me?",
// "Sortez-vous ce soir ?" "Are you going out tonight?").
DEFINE(GOASKFORM, "vas,allez,allons,vont")
DEFINE(COMEASKFORM, "viens,venez,venons,viennent")
DEFINE(OUTASKFORM, "sors,sortez,sortons,sortent")
DEFINE(LEAVEASKFORM, "pars,partez,partons,partent")
DEFINE(MOVEASKAFTER, "?,avec moi,avec toi,avec nous,avec vous,avec lui,avec elle,avec eux,ce soir,ce matin,demain soir,demain matin,ce week-end,à,à le,à les,au,aux,en,chez,avec,ce,cet,cette,demain,maintenant,aujourd'hui,ici,là,là-bas,dehors,seul,seule,seuls,seules,aussi,déjà,bientôt")
KEYWORD(GOASKFORM) {
  MATCH(KWRD(GOASKFORM) + WORD("-") + WORD("tu,vous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(GOASKFORM) + WORD("-") + WORD("tu,vous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(GOASKFORM) + WORD("-") + WORD("nous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(GOASKFORM) + WORD("-") + WORD("nous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(GOASKFORM) + WORD("-") + WORD("ils,elles") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(GOASKFORM) + WORD("-") + WORD("ils,elles") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
}
KEYWORD(COMEASKFORM) {
  MATCH(KWRD(COMEASKFORM) + WORD("-") + WORD("tu,vous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(COMEASKFORM) + WORD("-") + WORD("tu,vous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(COMEASKFORM) + WORD("-") + WORD("nous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(COMEASKFORM) + WORD("-") + WORD("nous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(COMEASKFORM) + WORD("-") + WORD("ils,elles") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(COMEASKFORM) + WORD("-") + WORD("ils,elles") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
}
KEYWORD(OUTASKFORM) {
  MATCH(KWRD(OUTASKFORM) + WORD("-") + WORD("tu,vous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(OUTASKFORM) + WORD("-") + WORD("tu,vous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(OUTASKFORM) + WORD("-") + WORD("nous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(OUTASKFORM) + WORD("-") + WORD("nous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(OUTASKFORM) + WORD("-") + WORD("ils,elles") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(OUTASKFORM) + WORD("-") + WORD("ils,elles") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
}
KEYWORD(LEAVEASKFORM) {
  MATCH(KWRD(LEAVEASKFORM) + WORD("-") + WORD("tu,vous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(LEAVEASKFORM) + WORD("-") + WORD("tu,vous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(LEAVEASKFORM) + WORD("-") + WORD("nous") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(LEAVEASKFORM) + WORD("-") + WORD("nous") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are we leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD(LEAVEASKFORM) + WORD("-") + WORD("ils,elles") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD(LEAVEASKFORM) + WORD("-") + WORD("ils,elles") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are they leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
}
// Asked with "est-ce que" or in the order of a statement, they ask in the
// progressive as well ("Est-ce que vous sortez ?" is "Are you going out?",
// "Tu viens ?" "Are you coming?").
KEYWORD("est - ce que") {
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("viens") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("viens") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("vas") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("vas") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("sors") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("sors") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("pars") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("tu") + WORD("pars") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("venez") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("venez") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("allez") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("allez") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("sortez") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("sortez") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("partez") + WORD("à") + WORD("le,la") + WORD(BAREPLACE)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("est - ce que") + WORD("vous") + WORD("partez") + WORD(MOVEASKAFTER)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
}
KEYWORD("tu") {
  MATCH(KWRD("tu") + WORD("viens") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("tu") + WORD("viens") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("tu") + WORD("vas") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("tu") + WORD("vas") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("tu") + WORD("sors") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("tu") + WORD("sors") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("tu") + WORD("pars") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("tu") + WORD("pars") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } }
  }
}
KEYWORD("vous") {
  MATCH(KWRD("vous") + WORD("venez") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("vous") + WORD("venez") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you coming" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("vous") + WORD("allez") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("vous") + WORD("allez") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("vous") + WORD("sortez") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("vous") + WORD("sortez") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you going out" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("vous") + WORD("partez") + WORD("demain,ce soir,maintenant,aujourd'hui,bientôt,ici,avec moi,avec nous,avec eux") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("vous") + WORD("partez") + WORD("?")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are you leaving" } #2 { DELETE = TRUE } }
  }
}
// "se demander" with the reflexive pronoun of its subject is "wonder" ("Je
// me demande pourquoi" is "I wonder why", "Il se demandait si" "He
// wondered whether").
KEYWORD("demandaient","demandais","demandait","demande","demandent","demandes","demandez","demandiez","demandions","demandons") {
  MATCH(WORD("je,Je") + WORD("me,m'") + KWRD("demande")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wonder" } }
  }
  MATCH(WORD("tu,Tu") + WORD("te,t'") + KWRD("demandes")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wonder" } }
  }
  MATCH(WORD("il,Il,elle,Elle,on,On") + WORD("se,s'") + KWRD("demande")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wonders" } }
  }
  MATCH(WORD("nous,Nous") + WORD("nous") + KWRD("demandons")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wonder" } }
  }
  MATCH(WORD("vous,Vous") + WORD("vous") + KWRD("demandez")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wonder" } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD("se,s'") + KWRD("demandent")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wonder" } }
  }
  MATCH(WORD("je,Je") + WORD("me,m'") + KWRD("demandais")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wondered" } }
  }
  MATCH(WORD("tu,Tu") + WORD("te,t'") + KWRD("demandais")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wondered" } }
  }
  MATCH(WORD("il,Il,elle,Elle,on,On") + WORD("se,s'") + KWRD("demandait")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wondered" } }
  }
  MATCH(WORD("nous,Nous") + WORD("nous") + KWRD("demandions")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wondered" } }
  }
  MATCH(WORD("vous,Vous") + WORD("vous") + KWRD("demandiez")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wondered" } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + WORD("se,s'") + KWRD("demandaient")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = DD TRANSLATION = "wondered" } }
  }
}
// "Ne t'en fais pas" tells not to worry: "Don't worry", "ne vous en faites
// pas" too; "Ne t'en va pas" is "Don't go away".
KEYWORD("fais","faites") {
  MATCH(WORD("ne,Ne") + WORD("te,t'") + WORD("en") + KWRD("fais") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "don't worry" } }
  }
  MATCH(WORD("ne,Ne") + WORD("vous") + WORD("en") + KWRD("faites") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "don't worry" } }
  }
}
KEYWORD("va","allez") {
  MATCH(WORD("ne,Ne") + WORD("te,t'") + WORD("en") + KWRD("va") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "don't go away" } }
  }
  MATCH(WORD("ne,Ne") + WORD("vous") + WORD("en") + KWRD("allez") + WORD("pas")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "don't go away" } }
  }
}
// "avoir raison", "avoir tort" with an adverb before the noun are "be
// right", "be wrong" all the same ("Tu as absolument raison" is "You are
// absolutely right", "Vous avez tout à fait raison" too).
DEFINE(RIGHTADVERB, "absolument,tout à fait,vraiment,sûrement,entièrement,parfaitement,encore,toujours,totalement,complètement")
KEYWORD("raison") {
  MATCH(WORD("ai") + WORD(RIGHTADVERB) + KWRD("raison")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "am" } #3 { GRAMTYPE = AA TRANSLATION = "right" } }
  }
  MATCH(WORD("as") + WORD(RIGHTADVERB) + KWRD("raison")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "right" } }
  }
  MATCH(WORD("a") + WORD(RIGHTADVERB) + KWRD("raison")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "is" } #3 { GRAMTYPE = AA TRANSLATION = "right" } }
  }
  MATCH(WORD("avons") + WORD(RIGHTADVERB) + KWRD("raison")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "right" } }
  }
  MATCH(WORD("avez") + WORD(RIGHTADVERB) + KWRD("raison")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "right" } }
  }
  MATCH(WORD("ont") + WORD(RIGHTADVERB) + KWRD("raison")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "right" } }
  }
}
KEYWORD("tort") {
  MATCH(WORD("ai") + WORD(RIGHTADVERB) + KWRD("tort")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "am" } #3 { GRAMTYPE = AA TRANSLATION = "wrong" } }
  }
  MATCH(WORD("as") + WORD(RIGHTADVERB) + KWRD("tort")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "wrong" } }
  }
  MATCH(WORD("a") + WORD(RIGHTADVERB) + KWRD("tort")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "is" } #3 { GRAMTYPE = AA TRANSLATION = "wrong" } }
  }
  MATCH(WORD("avons") + WORD(RIGHTADVERB) + KWRD("tort")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "wrong" } }
  }
  MATCH(WORD("avez") + WORD(RIGHTADVERB) + KWRD("tort")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "wrong" } }
  }
  MATCH(WORD("ont") + WORD(RIGHTADVERB) + KWRD("tort")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "are" } #3 { GRAMTYPE = AA TRANSLATION = "wrong" } }
  }
}
// "avoir besoin de" with "pas" or "jamais" between the verb and "besoin",
// or asked by inversion, is "need" all the same, after the "don't" of the
// negation or "do" of the question ("Je n'ai pas besoin de toi" is "I
// don't need you", "As-tu besoin d'aide ?" "Do you need help?"), and "de"
// before an infinitive "to" ("Il n'a pas besoin de travailler" is "He
// doesn't need to work"). "en avoir besoin" is "need it" ("J'en ai
// besoin" is "I need it", "Je n'en ai pas besoin" "I don't need it").
DEFINE(NEEDHAVE, "ai,as,a,avons,avez,ont,avais,avait,avions,aviez,avaient,aurai,auras,aura,aurons,aurez,auront,aurais,aurait,aurions,auriez,auraient")
KEYWORD("besoin") {
  MATCH(WORD("en") + WORD(NEEDHAVE) + WORD("pas,jamais") + KWRD("besoin") + WORD("!,.,?")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = HT TRANSLATION = "need" } #4 { TRANSLATION = "it" } }
  }
  MATCH(WORD("en") + WORD(NEEDHAVE) + KWRD("besoin")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = HT TRANSLATION = "need" } #3 { TRANSLATION = "it" } }
  }
  MATCH(WORD("as,avez") + WORD("-") + WORD("tu,vous") + KWRD("besoin") + WORD("de,d'") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you need to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(WORD("as,avez") + WORD("-") + WORD("tu,vous") + KWRD("besoin") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do you need" } }
  }
  MATCH(WORD("avons") + WORD("-") + WORD("nous") + KWRD("besoin") + WORD("de,d'") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do we need to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(WORD("avons") + WORD("-") + WORD("nous") + KWRD("besoin") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do we need" } }
  }
  MATCH(WORD("ont") + WORD("-") + WORD("ils,elles") + KWRD("besoin") + WORD("de,d'") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do they need to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(WORD("ont") + WORD("-") + WORD("ils,elles") + KWRD("besoin") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "do they need" } }
  }
  MATCH(WORD("avais,aviez") + WORD("-") + WORD("tu,vous") + KWRD("besoin") + WORD("de,d'") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you need to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(WORD("avais,aviez") + WORD("-") + WORD("tu,vous") + KWRD("besoin") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did you need" } }
  }
  MATCH(WORD("avions") + WORD("-") + WORD("nous") + KWRD("besoin") + WORD("de,d'") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we need to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(WORD("avions") + WORD("-") + WORD("nous") + KWRD("besoin") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did we need" } }
  }
  MATCH(WORD("avait,avaient") + WORD("-") + WORD("il,elle,ils,elles") + KWRD("besoin") + WORD("de,d'") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did $3 need to $6" } #6 { MODE = INFINITIVE } }
  }
  MATCH(WORD("avait,avaient") + WORD("-") + WORD("il,elle,ils,elles") + KWRD("besoin") + WORD("de,d'")) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "did $3 need" } }
  }
  MATCH(WORD(NEEDHAVE) + WORD("pas,jamais") + KWRD("besoin") + WORD("de,d'") + TYPE(CAUSEDVERB)|SUFFIX(INFINITIVEEND)) {
    ACTION { #1 { GRAMTYPE = HT TRANSLATION = "need" } #3 { DELETE = TRUE } #4 { TRANSLATION = "to" } }
  }
  MATCH(WORD(NEEDHAVE) + WORD("pas,jamais") + KWRD("besoin") + WORD("de,d'")) {
    ACTION { #1 { GRAMTYPE = HT TRANSLATION = "need" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
}
// "Ça va ?" asked alone greets: "How are you?"; "Je n'en peux plus" is
// "I can't take it anymore". "ça doit être" guesses about what was named
// before: "that must be" ("Ça doit être difficile" is "That must be
// hard").
KEYWORD("ça","Ça") {
  MATCH(KWRD("ça,Ça") + WORD("va") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "how are you?" } }
  }
  MATCH(KWRD("ça,Ça") + WORD("doit") + WORD("être")) {
    ACTION { #1 { TRANSLATION = "that" } }
  }
}
KEYWORD("peux") {
  MATCH(WORD("je,Je") + WORD("ne,n'") + WORD("en") + KWRD("peux") + WORD("plus") + WORD(".,!")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "I can't take it anymore$6" } }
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
  MATCH(WORD("ne,n'") + TYPE(ONLYVERB) + KWRD("plus") + WORD("que,qu'")) {
    ACTION { #3 { GRAMTYPE = DD } }
  }
  MATCH(KWRD("plus") + WORD("rien,jamais,personne,aucun,aucune")) {
    ACTION { #1 { GRAMTYPE = DD } }
  }
  // Elsewhere "plus que" compares ("Ça blesse plus que tu ne crois" is "It
  // hurts more than you think").
  MATCH(KWRD("plus") + WORD("que,qu'")) {
    ACTION { #2 { TRANSLATION = "than" } }
  }
  // "plus de" before a noun is "any more" ("Je n'ai plus d'argent" is "I
  // don't have any more money").
  MATCH(WORD("ne") + TYPE(NOLONGERVERB) + KWRD("plus") + WORD("de")) {
    ACTION { #3 { TRANSLATION = "any more" } #4 { DELETE = TRUE } }
  }
  // Without "ne", "plus de" is "more" before a noun and "more than"
  // before a number ("Il faut plus de temps" is "It takes more time", "plus
  // de cent ans" "more than a hundred years").
  MATCH(KWRD("plus") + WORD("de,d'") + TYPE(NN)) {
    ACTION { #1 { TRANSLATION = "more than" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("plus") + WORD("de,d'") + TYPE(SS)) {
    ACTION { #1 { TRANSLATION = "more" } #2 { DELETE = TRUE } }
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
// "ne ... pas encore" says "not ... yet", "yet" at the end of the clause,
// after the verb's complements ("Je n'ai pas encore lu ta lettre" is "I
// haven't read your letter yet", "Je ne sais pas encore" "I don't know yet",
// "Ce n'est pas encore prêt" "It isn't ready yet").
DEFINE(NOTYETAUX, "ai,as,a,avons,avez,ont,avais,avait,avions,aviez,avaient,suis,es,est,sommes,êtes,sont,étais,était,étions,étiez,étaient")
DEFINE(NOTYETNEXT, "PT,PI,VT,VI,AA")
DEFINE(NOTYETPRONOUN, "me,m',te,t',se,s',nous,vous,le,la,l',les,lui,leur,y,en")
KEYWORD("pas encore") {
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #5 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #6 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #7 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #8 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #6 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #7 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #8 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas encore") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #9 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas encore") + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #4 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas encore") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #5 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas encore") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #6 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas encore") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #7 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas encore") + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas encore") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #6 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas encore") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #7 { INSERT = "yet" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas encore") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #8 { INSERT = "yet" } }
  }
}
// "ne ... pas du tout" says "not ... at all", "at all" at the end of the
// clause, after the verb's complements ("Il ne parle pas du tout anglais"
// is "He doesn't speak English at all", "Je n'ai pas du tout dormi" "I
// haven't slept at all", "Je ne peux pas du tout nager" "I can't swim at
// all").
KEYWORD("pas de le tout") {
  // "savoir" before an infinitive is "know how to" ("Je ne sais pas du tout
  // nager" is "I don't know how to swim at all").
  MATCH(WORD("ne,n'") + WORD("sais,sait,savons,savez,savent") + KWRD("pas de le tout") + TYPE(VT,VI,VR) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #4 { INSERT = "how to" } #5 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #5 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #6 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #7 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #8 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #6 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #7 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #8 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOTYETAUX) + KWRD("pas de le tout") + TYPE(NOTYETNEXT) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #9 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #4 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #5 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #6 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { TRANSLATION = "n't" } #7 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #5 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #6 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #7 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + WORD(NOLONGERMODAL) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { TRANSLATION = "n't" } #8 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #4 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #5 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #6 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #3 { DELETE = TRUE } #7 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #5 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #6 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #7 { INSERT = "at all" } }
  }
  MATCH(WORD("ne,n'") + WORD(NOTYETPRONOUN) + TYPE(NOLONGERVERB) + KWRD("pas de le tout") + TYPE(INCLAUSE) + TYPE(INCLAUSE) + TYPE(INCLAUSE) + WORD(CLAUSEEND)) {
    ACTION { #4 { DELETE = TRUE } #8 { INSERT = "at all" } }
  }
}
// "un moment" before an adjective is the noun it qualifies, the adjective
// first ("C'est un moment important" is "It's an important moment").
KEYWORD("un moment") {
  MATCH(KWRD("un moment") + TYPE(AA)) {
    PHRASE { #0 { GRAMTYPE = SS TRANSLATION = "a $2 moment" } }
  }
}
// "Puis-je" asks leave: "Can I" ("Puis-je entrer ?" is "Can I come in?").
KEYWORD("puis","Puis") {
  MATCH(KWRD("puis,Puis") + WORD("-") + WORD("je")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "can" } #2 { DELETE = TRUE } }
  }
}
// "d'où" and "venir" asked by inversion ask where someone is from ("D'où
// venez-vous ?" is "Where are you from?"); so does "venir de" and a place
// ("Viens-tu de France ?" is "Are you from France?").
KEYWORD("de où") {
  MATCH(KWRD("de où") + WORD("venez") + WORD("-") + WORD("vous")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "where are you from" } }
  }
  MATCH(KWRD("de où") + WORD("viens") + WORD("-") + WORD("tu")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "where are you from" } }
  }
  MATCH(KWRD("de où") + WORD("vient") + WORD("-") + WORD("il")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "where is he from" } }
  }
  MATCH(KWRD("de où") + WORD("vient") + WORD("-") + WORD("elle")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "where is she from" } }
  }
  MATCH(KWRD("de où") + WORD("viennent") + WORD("-") + WORD("ils,elles")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "where are they from" } }
  }
  MATCH(KWRD("de où") + WORD("venons") + WORD("-") + WORD("nous")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "where are we from" } }
  }
}
// Said in the present, "venir de" and a place is "be from" as well ("Je
// viens du Japon" is "I am from Japan", "Tom vient d'Australie" "Tom is
// from Australia").
DEFINE(FROMPLACE, "de,d',du")
KEYWORD("venez","viens","vient","venons","viennent") {
  MATCH(WORD("je,Je") + KWRD("viens") + WORD(FROMPLACE) + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "am" } }
  }
  MATCH(WORD("je,Je") + KWRD("viens") + WORD(FROMPLACE) + WORD("le,la,l'") + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "am" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("tu,Tu") + KWRD("viens") + WORD(FROMPLACE) + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } }
  }
  MATCH(WORD("tu,Tu") + KWRD("viens") + WORD(FROMPLACE) + WORD("le,la,l'") + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("il,Il,elle,Elle,on,On") + KWRD("vient") + WORD(FROMPLACE) + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "is" } }
  }
  MATCH(WORD("il,Il,elle,Elle,on,On") + KWRD("vient") + WORD(FROMPLACE) + WORD("le,la,l'") + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "is" } #4 { DELETE = TRUE } }
  }
  MATCH(TYPE(NP) + KWRD("vient") + WORD(FROMPLACE) + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "is" } }
  }
  MATCH(TYPE(NP) + KWRD("vient") + WORD(FROMPLACE) + WORD("le,la,l'") + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "is" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("nous,Nous") + KWRD("venons") + WORD(FROMPLACE) + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } }
  }
  MATCH(WORD("nous,Nous") + KWRD("venons") + WORD(FROMPLACE) + WORD("le,la,l'") + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("vous,Vous") + KWRD("venez") + WORD(FROMPLACE) + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } }
  }
  MATCH(WORD("vous,Vous") + KWRD("venez") + WORD(FROMPLACE) + WORD("le,la,l'") + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + KWRD("viennent") + WORD(FROMPLACE) + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } }
  }
  MATCH(WORD("ils,Ils,elles,Elles") + KWRD("viennent") + WORD(FROMPLACE) + WORD("le,la,l'") + TYPE(NP)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "are" } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("venez") + WORD("-") + WORD("vous") + WORD("de,d'") + TYPE(NP)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "are you from $5" } }
  }
  MATCH(KWRD("viens") + WORD("-") + WORD("tu") + WORD("de,d'") + TYPE(NP)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "are you from $5" } }
  }
}
// A noun whose plural is spelt as its singular ("mois", "pays", "fois") is
// plural after a plural determiner or a number above one ("deux mois" is
// "two months", "ces pays" "these countries").
DEFINE(SAMEPLURAL, "mois,pays,fois,bras,prix,corps,repas,choix,voix,noix,croix,nez,fils,bois,poids,souris,colis,avis,discours,cours,tapis,palais,autobus,bus,cas,succès,progrès,procès,virus,jus,puits,os,gaz,lys,concours,parcours,secours,mets,remords,relais,rubis,tas,débris")
DEFINE(PLURALDET, "les,des,ces,mes,tes,ses,nos,vos,leurs,de les,quelques,plusieurs,certains,certaines,nombreux,deux,trois,quatre,cinq,six,sept,huit,neuf,dix,onze,douze,quinze,vingt,trente,quarante,cinquante,soixante,cent,mille,Les,Des,Ces,Mes,Tes,Ses,Nos,Vos,Leurs,Quelques,Plusieurs,Deux,Trois,Quatre,Cinq,Dix")
KEYWORD(SAMEPLURAL) {
  MATCH(WORD(PLURALDET) + KWRD(SAMEPLURAL)) {
    ACTION { #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD(PLURALDET) + TYPE(AA) + KWRD(SAMEPLURAL)) {
    ACTION { #3 { NUMBER = PLURAL } }
  }
}
// "Qu'est-ce que tu fais ?" and "Que fais-tu ?" asked alone ask what the
// listener is doing now ("What are you doing?").
// "qu'est-ce que" before a subject pronoun and a verb in the present asks
// with "do", "does" ("Qu'est-ce qu'il veut ?" is "What does he want?"), in
// the imperfect with the past progressive ("Qu'est-ce qu'il faisait ?"
// "What was he doing?"), in the compound past with "did" ("Qu'est-ce
// qu'elle a dit ?" "What did she say?"); the future keeps its "will".
DEFINE(WHATVERB, "VT,VI,VR,VA")
DEFINE(WHATIRREGULAR, "veut,peut,fait,dit,prend,sait,voit,met,lit,écrit,boit,vient,dort,part,connaît,croit,doit,comprend,apprend,attend,entend,répond,vend,perd,vit,suit,ouvre,offre,reçoit,devient,tient,sent,sert,mérite")
DEFINE(WHATHAVE, "ai,as,a,avons,avez,ont")
DEFINE(WHATIMPERFECT, "ais,ait,ions,iez,aient")
DEFINE(WHATFUTURE, "rai,ras,ra,rons,rez,ront,rais,rait,rions,riez,raient")
KEYWORD("que est - ce que") {
  MATCH(KWRD("que est - ce que") + WORD("tu") + WORD("fais") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "what are you doing?" } }
  }
  MATCH(KWRD("que est - ce que") + WORD("vous") + WORD("faites") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "what are you doing?" } }
  }
  MATCH(KWRD("que est - ce que") + WORD("il") + WORD(WHATHAVE) + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did he $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("il") + WORD(WHATHAVE) + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did he $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("elle") + WORD(WHATHAVE) + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did she $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("elle") + WORD(WHATHAVE) + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did she $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("vous,tu") + WORD(WHATHAVE) + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did you $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("vous,tu") + WORD(WHATHAVE) + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did you $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("nous") + WORD(WHATHAVE) + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did we $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("nous") + WORD(WHATHAVE) + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did we $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("ils,elles") + WORD(WHATHAVE) + TYPE(PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did they $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("ils,elles") + WORD(WHATHAVE) + WORD(ASKPARTICIPLE)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what did they $4" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("il") + SUFFIX(WHATIMPERFECT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what was he $3" } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("que est - ce que") + WORD("elle") + SUFFIX(WHATIMPERFECT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what was she $3" } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("que est - ce que") + WORD("vous") + SUFFIX(WHATIMPERFECT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what were you $3" } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("que est - ce que") + WORD("nous") + SUFFIX(WHATIMPERFECT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what were we $3" } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("que est - ce que") + WORD("tu") + SUFFIX(WHATIMPERFECT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what were you $3" } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("que est - ce que") + WORD("ils,elles") + SUFFIX(WHATIMPERFECT)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what were they $3" } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("que est - ce que") + WORD("il") + TYPE(WHATVERB)|SUFFIX(WHATFUTURE)) {
    ACTION { #1 { TRANSLATION = "what" } }
  }
  MATCH(KWRD("que est - ce que") + WORD("il") + WORD(WHATIRREGULAR)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what does he $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("il") + TYPE(WHATVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what does he $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("elle") + TYPE(WHATVERB)|SUFFIX(WHATFUTURE)) {
    ACTION { #1 { TRANSLATION = "what" } }
  }
  MATCH(KWRD("que est - ce que") + WORD("elle") + WORD(WHATIRREGULAR)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what does she $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("elle") + TYPE(WHATVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what does she $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("vous") + TYPE(WHATVERB)|SUFFIX(WHATFUTURE)) {
    ACTION { #1 { TRANSLATION = "what" } }
  }
  MATCH(KWRD("que est - ce que") + WORD("vous") + TYPE(WHATVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what do you $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("que est - ce que") + WORD("nous") + TYPE(WHATVERB)|SUFFIX(WHATFUTURE)) {
    ACTION { #1 { TRANSLATION = "what" } }
  }
  MATCH(KWRD("que est - ce que") + WORD("nous") + TYPE(WHATVERB)) {
    PHRASE { #0 { GRAMTYPE = VT TRANSLATION = "what do we $3" } #3 { MODE = INFINITIVE } }
  }
}
KEYWORD("fais","faites") {
  MATCH(WORD("que,Que") + KWRD("fais") + WORD("-") + WORD("tu") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "what are you doing?" } }
  }
  MATCH(WORD("que,Que") + KWRD("faites") + WORD("-") + WORD("vous") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "what are you doing?" } }
  }
}
// A French subjunctive after "que" is the English indicative ("Il semble
// qu'il pleuve" is "It seems that it rains").
DEFINE(THATVERB, "VT,VI,VR,VA,BE,HA,HT,HI")
DEFINE(THATWORD, "que,qu',bien que,bien qu',pour que,pour qu',afin que,afin qu',avant que,avant qu',sans que,sans qu'")
DEFINE(BETTERWORD, "meilleur,meilleure,meilleurs,meilleures,mieux")
DEFINE(WORSEWORD, "pire,pires")
KEYWORD(THATWORD) {
  // "que" after a comparative is "than", after "aussi" and its adjective
  // "as"; a stressed pronoun after it is the object form ("plus grand que
  // moi" is "bigger than me", "aussi grand que lui" "as big as him").
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("moi")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "me" } }
  }
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("toi")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "you" } }
  }
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("lui")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "him" } }
  }
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("elle")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "her" } }
  }
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("nous")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "us" } }
  }
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("vous")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "you" } }
  }
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("eux")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "them" } }
  }
  MATCH(WORD("plus,moins") + TYPE(AA,DD) + KWRD("que,qu'")) {
    ACTION { #3 { TRANSLATION = "than" } }
  }
  // "moins que" with nothing between compares too.
  MATCH(WORD("moins") + KWRD("que,qu'")) {
    ACTION { #2 { TRANSLATION = "than" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'") + WORD("moi")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "me" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'") + WORD("toi")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "you" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'") + WORD("lui")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "him" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'") + WORD("elle")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "her" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'") + WORD("nous")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "us" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'") + WORD("vous")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "you" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'") + WORD("eux")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "them" } }
  }
  MATCH(WORD(BETTERWORD) + KWRD("que,qu'")) {
    ACTION { #1 { TRANSLATION = "better" } #2 { TRANSLATION = "than" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'") + WORD("moi")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "me" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'") + WORD("toi")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "you" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'") + WORD("lui")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "him" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'") + WORD("elle")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "her" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'") + WORD("nous")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "us" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'") + WORD("vous")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "you" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'") + WORD("eux")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } #3 { TRANSLATION = "them" } }
  }
  MATCH(WORD(WORSEWORD) + KWRD("que,qu'")) {
    ACTION { #1 { TRANSLATION = "worse" } #2 { TRANSLATION = "than" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("moi")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } #4 { TRANSLATION = "me" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("toi")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } #4 { TRANSLATION = "you" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("lui")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } #4 { TRANSLATION = "him" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("elle")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } #4 { TRANSLATION = "her" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("nous")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } #4 { TRANSLATION = "us" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("vous")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } #4 { TRANSLATION = "you" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'") + WORD("eux")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } #4 { TRANSLATION = "them" } }
  }
  MATCH(WORD("aussi") + TYPE(AA,DD) + KWRD("que,qu'")) {
    ACTION { #1 { TRANSLATION = "as" } #3 { TRANSLATION = "as" } }
  }
  MATCH(KWRD(THATWORD) + WORD(THATSUBJECT) + TYPE(THATVERB)) {
    ACTION { #3 { MODE = SUBJUNTIVE ? INDICATIVE } }
  }
}
