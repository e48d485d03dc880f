// Spanish names a country or a continent without the article French puts
// before it ("Le Japon est loin" is "Japón está lejos", "J'aime la France"
// "Amo Francia").
DEFINE(COUNTRY, "France,Italie,Allemagne,Espagne,Angleterre,Grèce,Portugal,Autriche,Suisse,Russie,Chine,Japon,Corée,Canada,Brésil,Mexique,Argentine,Australie,Belgique,Pologne,Suède,Norvège,Danemark,Finlande,Irlande,Écosse,Hongrie,Roumanie,Turquie,Égypte,Maroc,Algérie,Tunisie,Israël,Iran,Ukraine,Chili,Pérou,Colombie,Europe,Asie,Afrique,Amérique")
KEYWORD("le","la","l'") {
  MATCH(TYPE(XX) + KWRD("la") | WORD("Le,La,L'") + WORD(COUNTRY)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("la") + WORD(COUNTRY)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// "aussi" before an adjective or adverb and "que" is "tan ... como" ("Elle
// est aussi grande que moi" is "Ella es tan grande como yo").
KEYWORD("aussi") {
  MATCH(KWRD("aussi") + TYPE(AA,DD) + WORD("que")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "tan $2 como" } }
  }
}
// French relative "qui" right after its noun is the subject of the verb
// after it: Spanish "que", and the verb takes the noun's third person ("J'ai
// un ami qui parle français" is "Tengo un amigo que habla francés").
KEYWORD("qui") {
  MATCH(TYPE(SS) + KWRD("qui") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #4 { PERSON = THIRD } }
    PHRASE { #0 { CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 que $3 $4" } }
  }
  MATCH(TYPE(SS) + KWRD("qui") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #3 { PERSON = THIRD } }
    PHRASE { #0 { CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 que $3" } }
  }
}
// "personne" and "rien" before "ne" are the subject of the verb: Spanish
// "nadie" and "nada", without the "no" ("ne" has nothing to negate in
// Spanish there), and the verb takes the third person ("Personne ne
// m'écoute" is "Nadie me escucha", "Rien ne change" "Nada cambia").
DEFINE(FINITE, "VT,VI,VR,HT,HI,VA,BE,HA")
DEFINE(CLITIC, "OD,OI,OO,RD")
KEYWORD("personne") {
  MATCH(KWRD("personne") + WORD("ne") + TYPE(CLITIC) + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "nadie $3 $4" } }
  }
  MATCH(KWRD("personne") + WORD("ne") + TYPE(FINITE)) {
    ACTION { #3 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "nadie $3" } }
  }
}
KEYWORD("rien") {
  MATCH(KWRD("rien") + WORD("ne") + TYPE(CLITIC) + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "nada $3 $4" } }
  }
  MATCH(KWRD("rien") + WORD("ne") + TYPE(FINITE)) {
    ACTION { #3 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "nada $3" } }
  }
}
// "ne" ... "jamais" around a verb is Spanish "nunca" before it and its
// object pronouns, with no "no" ("Je n'ai jamais vu" is "Nunca he visto",
// "Il ne me croit jamais" "Él nunca me cree").
// "ne" opening the sentence before a verb (and its object pronouns) and
// "pas" is the negative imperative: Spanish "no" and the present
// subjunctive of the person the form names ("Ne le fais pas" is "No lo
// hagas", "Ne parlez pas" "No habléis", "Ne partons pas" "No
// partamos"). A subject would stand between: an inverted question ("Ne
// veux-tu pas") keeps its pronoun after the verb, where "pas" is not.
KEYWORD("ne") {
  MATCH(KWRD("ne") + TYPE(CLITIC) + TYPE(FINITE) + WORD("jamais")) {
    ACTION { #1 { TRANSLATION = "nunca" } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("ne") + TYPE(FINITE) + WORD("jamais")) {
    ACTION { #1 { TRANSLATION = "nunca" } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("ne") | FUPR(X) + TYPE(CLITIC) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ez","tes") + WORD("pas")) {
    ACTION { #2 { GRAMTYPE = OD } #3 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ne") | FUPR(X) + TYPE(CLITIC) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ons") + WORD("pas")) {
    ACTION { #2 { GRAMTYPE = OD } #3 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ne") | FUPR(X) + TYPE(CLITIC) + TYPE(VT,VI,VR,HT,HI) + WORD("pas")) {
    ACTION { #2 { GRAMTYPE = OD } #3 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ne") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ez","tes") + WORD("pas")) {
    ACTION { #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ne") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ons") + WORD("pas")) {
    ACTION { #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ne") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) + WORD("pas")) {
    ACTION { #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
}
// "si" before an adjective is the degree adverb "tan", not the "if" of
// the dictionary ("Il est si mignon" is "Él es tan mono"), and so before
// the adverbs of manner, time and distance that take a degree ("si vite"
// is "tan deprisa").
DEFINE(DEGREEADVERBS, "vite,bien,mal,souvent,loin,tard,tôt,longtemps,fort,peu,facilement,lentement")
KEYWORD("si") {
  MATCH(KWRD("si") + TYPE(AA)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "tan" } }
  }
  MATCH(KWRD("si") + WORD(DEGREEADVERBS)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "tan" } }
  }
}
// "seulement" right after the verb (or its auxiliary) limits the whole
// clause: Spanish puts "solo" before the verb and its object pronouns ("Je
// veux seulement dormir" is "Solo quiero dormir", "J'ai seulement mangé"
// "Solo he comido"). The phrase takes its subject in, so the verb is given
// the subject's person here ("Il travaille seulement le lundi" is "Él solo
// trabaja el lunes").
DEFINE(OBJECTS, "me,te,se,le,la,les,lui,leur")
KEYWORD("seulement") {
  MATCH(WORD("je") + TYPE(FINITE) + KWRD("seulement")) {
    ACTION { #2 { PERSON = FIRST NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "solo $2" } }
  }
  MATCH(WORD("tu") + TYPE(FINITE) + KWRD("seulement")) {
    ACTION { #2 { PERSON = SECOND NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "solo $2" } }
  }
  MATCH(WORD("il","elle","on") + TYPE(FINITE) + KWRD("seulement")) {
    ACTION { #2 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 solo $2" } }
  }
  MATCH(WORD("ils","elles") + TYPE(FINITE) + KWRD("seulement")) {
    ACTION { #2 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 solo $2" } }
  }
  MATCH(WORD("nous") + TYPE(FINITE) + KWRD("seulement")) {
    ACTION { #2 { PERSON = FIRST NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "solo $2" } }
  }
  MATCH(WORD("vous") + TYPE(FINITE) + KWRD("seulement")) {
    ACTION { #2 { PERSON = SECOND NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "solo $2" } }
  }
  MATCH(TYPE(SS) + TYPE(FINITE) + KWRD("seulement")) {
    ACTION { #2 { PERSON = THIRD } }
    PHRASE { #0 { CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 solo $2" } }
  }
  MATCH(WORD(OBJECTS) + TYPE(FINITE) + KWRD("seulement")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "solo $1 $2" } }
  }
  MATCH(TYPE(FINITE) + KWRD("seulement")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "solo $1" } }
  }
}
// "à" and an hour is "a las" and the number ("Je me lève à sept heures"
// is "Me levanto a las siete"), "à une heure" "a la una".
KEYWORD("heures") {
  MATCH(WORD("à") + TYPE(NN) + KWRD("heures") + WORD("et") + WORD("demie")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "a las $2 y media" } }
  }
  MATCH(WORD("à") + TYPE(NN) + KWRD("heures")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "a las $2" } }
  }
}
KEYWORD("heure") {
  MATCH(WORD("à") + WORD("une") + KWRD("heure")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "a la una" } }
  }
}
// "le" and "la" right before a verb are its object pronoun, singular
// whatever the verb's number ("Vous le dites" is "Vosotros lo decís", not
// "los"): the pronoun takes the type of one, so no article agreement
// reaches it.
KEYWORD("le","la") {
  MATCH(KWRD("le") + TYPE(FINITE)) {
    ACTION { #1 { GRAMTYPE = OD NUMBER = SINGULAR } }
  }
}
// "qui" after a demonstrative pronoun or "quelqu'un" is the relative of the
// subject: "ceux qui" is "los que", "celui qui" "el que", "quelqu'un qui"
// "alguien que", never the question word "quién".
KEYWORD("qui") {
  MATCH(WORD("ceux") + KWRD("qui") + TYPE(CLITIC) + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "los que $3 $4" } }
  }
  MATCH(WORD("ceux") + KWRD("qui") + TYPE(FINITE)) {
    ACTION { #3 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "los que $3" } }
  }
  MATCH(WORD("ceux") + KWRD("qui") + WORD("ne") + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "los que $3 $4" } }
  }
  MATCH(WORD("ceux") + KWRD("qui")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "los que" } }
  }
  MATCH(WORD("celles") + KWRD("qui") + TYPE(CLITIC) + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "las que $3 $4" } }
  }
  MATCH(WORD("celles") + KWRD("qui") + TYPE(FINITE)) {
    ACTION { #3 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "las que $3" } }
  }
  MATCH(WORD("celles") + KWRD("qui") + WORD("ne") + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "las que $3 $4" } }
  }
  MATCH(WORD("celles") + KWRD("qui")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "las que" } }
  }
  MATCH(WORD("celui") + KWRD("qui") + TYPE(CLITIC) + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "el que $3 $4" } }
  }
  MATCH(WORD("celui") + KWRD("qui") + TYPE(FINITE)) {
    ACTION { #3 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "el que $3" } }
  }
  MATCH(WORD("celui") + KWRD("qui") + WORD("ne") + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "el que $3 $4" } }
  }
  MATCH(WORD("celui") + KWRD("qui")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "el que" } }
  }
  MATCH(WORD("celle") + KWRD("qui") + TYPE(CLITIC) + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "la que $3 $4" } }
  }
  MATCH(WORD("celle") + KWRD("qui") + TYPE(FINITE)) {
    ACTION { #3 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "la que $3" } }
  }
  MATCH(WORD("celle") + KWRD("qui") + WORD("ne") + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "la que $3 $4" } }
  }
  MATCH(WORD("celle") + KWRD("qui")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "la que" } }
  }
  MATCH(WORD("quelquun") + KWRD("qui") + TYPE(CLITIC) + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "alguien que $3 $4" } }
  }
  MATCH(WORD("quelquun") + KWRD("qui") + TYPE(FINITE)) {
    ACTION { #3 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "alguien que $3" } }
  }
  MATCH(WORD("quelquun") + KWRD("qui") + WORD("ne") + TYPE(FINITE)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "alguien que $3 $4" } }
  }
  MATCH(WORD("quelquun") + KWRD("qui")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "alguien que" } }
  }
}
// "plus de" before a noun is "más" alone ("Je veux plus d'argent" is
// "Quiero más dinero").
KEYWORD("plus") {
  MATCH(KWRD("plus") + WORD("de") + TYPE(SS)) {
    PHRASE { #0 { CASE = 1 GENDER = 3 NUMBER = 3 TRANSLATION = "más $3" } }
  }
}
// "en" before a country after a verb of going is "a": "Je vais en France"
// is "Voy a Francia", "Il est allé en Espagne" "Ha ido a España"; where one
// lives or travels it stays "en".
DEFINE(GOINGTO, "vais,vas,va,allons,allez,vont,allé,allée,allés,allées,aller,irai,iras,ira,irons,irez,iront,irais,irait,allais,allait,allions,alliez,allaient,pars,part,partons,partez,partent,parti,partie,partis,parties,partir,retourne,retournes,retournons,retournez,retournent,retourné,retournée,retourner,rentre,rentres,rentrons,rentrez,rentrent,rentré,rentrée,rentrer,viens,vient,venons,venez,viennent,venu,venue,venus,venir")
KEYWORD("en") {
  MATCH(WORD(GOINGTO) + KWRD("en") + TYPE(NP)) {
    ACTION { #2 { TRANSLATION = "a" } }
  }
}
