// "a" before a country is "en" before a feminine one and "au" before a
// masculine one, as "en" is ("Voy a Francia" is "Je vais en France").
KEYWORD("a") {
  MATCH(KWRD("a") + WORD("Francia,Italia,Alemania,España,Inglaterra,Grecia,Austria,Suiza,Rusia,China,Corea,Argentina,Australia,Bélgica,Holanda,Polonia,Suecia,Noruega,Dinamarca,Finlandia,Irlanda,Escocia,Hungría,Rumanía,Turquía,Argelia,Europa,Asia,África,América")) {
    ACTION { #1 { TRANSLATION = "en" } }
  }
  MATCH(KWRD("a") + WORD("Portugal,Japón,Canadá,Brasil,México,Egipto,Marruecos")) {
    ACTION { #1 { TRANSLATION = "au" } }
  }
}
// French names a country or a continent with the definite article ("Francia
// es bonita" is "La France est belle"), but not after "en" or "a", where the
// preposition says it ("Voy a Francia" is "Je vais en France", "au Japon"),
// or "de" ("Vengo de Francia" is "Je viens de France").
DEFINE(COUNTRY, "Francia,Italia,Alemania,España,Inglaterra,Grecia,Portugal,Austria,Suiza,Rusia,China,Japón,Corea,Canadá,Brasil,México,Argentina,Australia,Bélgica,Holanda,Polonia,Suecia,Noruega,Dinamarca,Finlandia,Irlanda,Escocia,Hungría,Rumanía,Turquía,Egipto,Marruecos,Argelia,Europa,Asia,África,América")
KEYWORD(COUNTRY) {
  MATCH(WORD("en,a,de,En,A,De,el,El,Norte,Sur,Latina") + KWRD(COUNTRY)) {
    ACTION { #2 { GRAMTYPE = NP } }
  }
  MATCH(KWRD(COUNTRY)) {
    ACTION { #1 { INSERT = "el" } }
  }
}
// French has no progressive form in everyday speech: "estar" and a gerund
// are the simple tense of the verb ("está durmiendo" is "il dort", "estaba
// bromeando" "je plaisantais").
KEYWORD("$GT$","$GI$") {
  MATCH(WORD("estar") + TYPE(DD) + KWRD("GERUND")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $2" }
      #3 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
  MATCH(WORD("estar") + KWRD("GERUND")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2" }
      #2 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
}
// "usted" and "ustedes" are "vous", whose verb is the second person plural
// ("Usted es" is "Vous êtes", "¿Bebe usted té?" "Buvez vous du thé?").
KEYWORD("usted","ustedes") {
  MATCH(KWRD("usted") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #2 { PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("usted") + TYPE(DD) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #3 { PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + KWRD("usted")) {
    ACTION { #1 { PERSON = SECOND NUMBER = PLURAL } }
  }
}
// "como" after "yo", or opening a short statement before its object, is
// the first person of "comer", not the comparison ("Yo como pan", "Como
// una manzana.").
KEYWORD("como") {
  MATCH(WORD("yo") + KWRD("como")) {
    ACTION { #2 { GRAMTYPE = VT TRANSLATION = "mange" } }
  }
  MATCH(KWRD("como") | FUPR(X) + TYPE(RI,RD) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { GRAMTYPE = VT TRANSLATION = "je mange" } }
  }
  MATCH(KWRD("como") | FUPR(X) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { GRAMTYPE = VT TRANSLATION = "je mange" } }
  }
}
// "tarde" is also a form of "tardar": after a determiner it is the noun
// of the dictionary, elsewhere the adverb ("Me levanté tarde" is "Je me
// suis levé tard"), never the verb.
DEFINE(TARDE, "arde")
DEFINE(DETS, "la,una,esta,esa,aquella,cada,toda,mi,tu,su,nuestra,media,otra")
KEYWORD("tarde") {
  MATCH(WORD(DETS) + KWRD("tarde") | SUFFIX(TARDE)) {
    ACTION {
      #2 { GRAMTYPE = SS TRANSLATION = "soir" }
    }
  }
  MATCH(KWRD("tarde") | SUFFIX(TARDE)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "tard" }
    }
  }
}
// A noun right after a transitive verb, with no determiner of its own, is
// named in part or in general: French puts the partitive or plural
// indefinite article before it ("Quiero agua" is "Je veux de l'eau",
// "Tengo problemas" "J'ai des problèmes"). A negated verb takes "de"
// alone (its "no"), "necesitar" its "avoir besoin de", and the verbs of
// languages, subjects and tools ("hablar", "estudiar", "usar" ...) take
// the noun bare or with its own article.
DEFINE(BARENOUNVERBS, "necesitar,hablar,aprender,estudiar,enseñar,entender,usar,llevar,jugar,tocar,crear")
KEYWORD("$SS$") {
  MATCH(WORD("no") + TYPE(VT) + KWRD("$SS$")) {
    ACTION { #3 { NUMBER = 3 } }
  }
  MATCH(WORD(BARENOUNVERBS) + KWRD("$SS$")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(TYPE(VT) + KWRD("$SS$")) {
    ACTION { #2 { INSERT = "el;de" GENDER = 2 NUMBER = 2 } }
  }
}
// Spanish "nunca" and "jamás" before a finite verb are "ne" before the
// French verb and "jamais" after it or after its auxiliary ("Nunca he
// visto" is "Je n'ai jamais vu", "Nunca te olvidaré" "Je ne t'oublierai
// jamais"); opening the sentence they stay before the subject that French
// names, and `fr/details.re` puts them in place. "nadie" as the subject takes "ne" before its verb ("Nadie me
// escucha" is "Personne ne m'écoute").
KEYWORD("nunca","jamás") {
  MATCH(KWRD("nunca") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA,OD,OI)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(KWRD("jamás") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA,OD,OI)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(KWRD("nunca") + TYPE(HA) + TYPE(PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ne $2 jamais $3" } }
  }
  MATCH(KWRD("nunca") + TYPE(OD,OI) + TYPE(HA) + TYPE(PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ne $2 $3 jamais $4" } }
  }
  MATCH(KWRD("nunca") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ne $2 $3 jamais" } }
  }
  MATCH(KWRD("nunca") + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ne $2 jamais" } }
  }
  MATCH(KWRD("jamás") + TYPE(HA) + TYPE(PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ne $2 jamais $3" } }
  }
  MATCH(KWRD("jamás") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ne $2 $3 jamais" } }
  }
  MATCH(KWRD("jamás") + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ne $2 jamais" } }
  }
}
KEYWORD("nadie") {
  MATCH(KWRD("nadie") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "personne ne $2 $3" } }
  }
  MATCH(KWRD("nadie") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "personne ne $2" } }
  }
}
// "nada" before its verb is the subject: "rien ne" ("Nada cambia" is
// "Rien ne change", "Nada me gusta" "Rien ne me plaît").
KEYWORD("nada") {
  MATCH(KWRD("nada") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "rien ne $2 $3" } }
  }
  MATCH(KWRD("nada") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "rien ne $2" } }
  }
}
// "tan" before an adjective or adverb and "como" is "aussi ... que" ("Soy
// tan grande como mi padre" is "Je suis aussi grand que mon père").
KEYWORD("tan") {
  MATCH(KWRD("tan") + TYPE(AA,DD) + WORD("como")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "aussi $2 que" } }
  }
}
// Spanish "solo" and "sólo" before a finite verb are "seulement" after the
// French verb or its auxiliary, not the adjective "seul" ("Solo quiero
// descansar" is "Je veux seulement me reposer", "Solo he dormido" "J'ai
// seulement dormi"); the verb keeps its subject pronoun as after "nunca".
KEYWORD("solo","sólo") {
  MATCH(KWRD("solo") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA,OD,OI)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "seulement" } #2 { NUMBER = 2 } }
  }
  MATCH(KWRD("sólo") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA,OD,OI)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(KWRD("solo") + TYPE(HA) + TYPE(PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 seulement $3" } }
  }
  MATCH(KWRD("solo") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 $3 seulement" } }
  }
  MATCH(KWRD("solo") + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 seulement" } }
  }
  MATCH(KWRD("sólo") + TYPE(HA) + TYPE(PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 seulement $3" } }
  }
  MATCH(KWRD("sólo") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 $3 seulement" } }
  }
  MATCH(KWRD("sólo") + TYPE(VT,VI,VR,HT,HI,VA,BE)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 seulement" } }
  }
}
// Spanish relative "que" right after its noun and before a verb of the
// third person is its subject: French "qui", and the verb takes no pronoun
// of its own ("La mujer que vive aquí" is "La femme qui vit ici", "los
// niños que juegan" "les enfants qui jouent"); before a verb of another
// person it is the object and stays "que" ("el libro que leo").
KEYWORD("que") {
  MATCH(TYPE(SS) + KWRD("que") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) | SUFFIX("a","e","ó","an","en","on")) {
    ACTION { #4 { PERSON = THIRD NUMBER = 1 } }
    PHRASE { #0 { CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 qui $3 $4" } }
  }
  MATCH(TYPE(SS) + KWRD("que") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) | SUFFIX("a","e","ó","an","en","on")) {
    ACTION { #3 { PERSON = THIRD NUMBER = 1 } }
    PHRASE { #0 { CASE = 1 GENDER = 1 NUMBER = 1 TRANSLATION = "$1 qui $3" } }
  }
}
// "a las" and an hour is "à ... heures" ("Me acuesto a las diez" is "Je me
// couche à dix heures", "a las tres y media" "à trois heures et demie"),
// "a la una" "à une heure": French names the hours, where "aux dix" says
// nothing.
KEYWORD("las") {
  MATCH(WORD("a") + KWRD("las") + TYPE(NN) + WORD("y") + WORD("media")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "à $3 heures et demie" } }
  }
  MATCH(WORD("a") + KWRD("las") + TYPE(NN) + WORD("y") + WORD("cuarto")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "à $3 heures et quart" } }
  }
  MATCH(WORD("a") + KWRD("las") + TYPE(NN)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "à $3 heures" } }
  }
}
KEYWORD("la") {
  MATCH(WORD("a") + KWRD("la") + WORD("una") + WORD("y") + WORD("media")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "à une heure et demie" } }
  }
  MATCH(WORD("a") + KWRD("la") + WORD("una")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "à une heure" } }
  }
}
// "los que", "las que", "el que" before a verb are the relative of the
// subject: "ceux qui", "celles qui", "celui qui" ("El que busca encuentra"
// is "Celui qui cherche trouve").
KEYWORD("que") {
  MATCH(WORD("los") + KWRD("que") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #4 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "ceux qui $3 $4" } }
  }
  MATCH(WORD("los") + KWRD("que") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #3 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "ceux qui $3" } }
  }
  MATCH(WORD("las") + KWRD("que") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #4 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "celles qui $3 $4" } }
  }
  MATCH(WORD("las") + KWRD("que") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #3 { PERSON = THIRD NUMBER = PLURAL } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "celles qui $3" } }
  }
  MATCH(WORD("el") + KWRD("que") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #4 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "celui qui $3 $4" } }
  }
  MATCH(WORD("el") + KWRD("que") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #3 { PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE { #0 { CASE = 1 TRANSLATION = "celui qui $3" } }
  }
}
// "en" before a noun without a determiner is French "en", not "dans",
// which needs one ("en verano" is "en été", "en clase" "en classe", "en
// paz" "en paix").
KEYWORD("en") {
  MATCH(KWRD("en") + TYPE(SS)) {
    ACTION { #1 { TRANSLATION = "en" } }
  }
}
// "uno" is the number or the pronoun, not the first person of "unir"
// ("¿Tienes uno?" is "Tu as un?", "sólo uno" "un seulement"), except
// after a reflexive pronoun ("Me uno a vosotros").
KEYWORD("unir") {
  MATCH(WORD("me","te","se","nos","Me","Te","Se","Nos") + KWRD("unir") | WORD("uno")) {
    ACTION { #2 { TOPHRASE = FALSE } }
  }
  MATCH(KWRD("unir") | WORD("uno","Uno")) {
    ACTION { #1 { GRAMTYPE = NN TRANSLATION = "un" } }
  }
}
// A verb of the third person singular after an object pronoun that opens
// the sentence has its subject in its ending alone; French names it: "il"
// ("Me hizo llorar" is "Il m'a fait pleurer", "Te quiere" "Il t'aime").
// The first person forms that end as a third person would ("he", "dije",
// the imperfect and conditional in "aba", "ía") and the verbs whose subject
// follows them ("Me duele la cabeza", "Me falta tiempo") take nothing, nor
// a verb before a name, its subject ("Me llamó Juan").
DEFINE(FIRSTLIKE, "he,dije,hice,puse,traje,tuve,vine,pude,quise,supe,estuve,anduve,conduje,traduje")
DEFINE(SUBJECTAFTER, "gusta,encanta,duele,dolió,parece,pareció,falta,faltó,queda,quedó,importa,interesa,molesta,pasa,pasó,sobra,toca,cuesta,costó,conviene,apetece,preocupa,hace,sienta,va,viene,alegra,sorprende,extraña,asusta,cae,basta,corresponde,da,es,fue,está,hay,había,gustó,encantó,molestó,interesó,preocupó,sorprendió,pertenece")
DEFINE(SECONDPRONOUNS, "lo,la,los,las")
DEFINE(THIRDPAST, "hizo,dijo,puso,trajo,tuvo,vino,pudo,quiso,supo,estuvo,fue,dio,vio,anduvo,condujo,tradujo")
KEYWORD("me","te","lo","la","le","nos","os","los","las","les") {
  MATCH(KWRD("me") | FUPR(X) + WORD(FIRSTLIKE)) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("me") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,HA) | SUFFIX("aba","ía")) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("me") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,HA) + TYPE(NP)) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("me") | FUPR(X) + WORD(SUBJECTAFTER)) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("me") | FUPR(X) + WORD(THIRDPAST)) {
    ACTION { #1 { INSERT = "él" } }
  }
  MATCH(KWRD("me") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,HA) | SUFFIX("a","e","ó")) {
    ACTION { #1 { INSERT = "él" } }
  }
  MATCH(KWRD("me") | FUPR(X) + WORD(SECONDPRONOUNS) + WORD(FIRSTLIKE)) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("me") | FUPR(X) + WORD(SECONDPRONOUNS) + TYPE(VT,VI,VR,HT,HI,VA,HA) | SUFFIX("aba","ía")) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("me") | FUPR(X) + WORD(SECONDPRONOUNS) + WORD(THIRDPAST)) {
    ACTION { #1 { INSERT = "él" } }
  }
  MATCH(KWRD("me") | FUPR(X) + WORD(SECONDPRONOUNS) + TYPE(VT,VI,VR,HT,HI,VA,HA) | SUFFIX("a","e","ó")) {
    ACTION { #1 { INSERT = "él" } }
  }
}
// A reflexive verb that opens the sentence has its subject in its ending
// alone; French names it: "Se lava las manos" is "Il se lave les mains",
// "Se levantan tarde" "Ils se lèvent tard". The verbs that "se" makes
// impersonal ("Se puede fumar", "Se dice que") take "on" from the
// dictionary instead, and a first person ending as a third ("Se lo dije")
// is left alone, since a second pronoun follows.
DEFINE(IMPERSONALSE, "puede,debe,dice,habla,necesita,sabe,podía,debía,podría,debería,permite,prohíbe,come,vive,oye,decía,hablaba,cree,espera")
KEYWORD("se") {
  MATCH(KWRD("se") | FUPR(X) + WORD(IMPERSONALSE)) {
    ACTION { #1 { TOPHRASE = FALSE } }
  }
  MATCH(KWRD("se") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,HA) | SUFFIX("an","en","aron","ieron","eron","aban","ían")) {
    ACTION { #1 { INSERT = "ellos" } }
  }
  MATCH(KWRD("se") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,HA) | SUFFIX("a","e","ó","aba","ía")) {
    ACTION { #1 { INSERT = "él" } }
  }
}
// The preterite of "irse" ("se fue", "me fui") is French "partir", or
// "aller" before "a" and a place, whose pronoun goes ("Se fue" is "Il est
// parti", "Me fui a casa" "Je suis allé à la maison"): "ser", whose forms
// these are too, is never reflexive; before "a" and a place they are
// "aller" without a pronoun too ("Fue a casa" is "Il est allé à la maison").
DEFINE(IRSEPAST, "fui,fuiste,fue,fuimos,fuisteis,fueron")
KEYWORD("a","al","a casa") {
  MATCH(WORD(IRSEPAST) + KWRD("a")) {
    ACTION { #1 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
  MATCH(WORD(IRSEPAST) + KWRD("al")) {
    ACTION { #1 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
  MATCH(WORD(IRSEPAST) + KWRD("a casa")) {
    ACTION { #1 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
}
KEYWORD("me","te","se","nos","os") {
  MATCH(KWRD("me") + WORD(IRSEPAST) + WORD("a","al","a casa")) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
  MATCH(KWRD("me") + WORD(IRSEPAST)) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "partir" } }
  }
  MATCH(KWRD("te") + WORD(IRSEPAST) + WORD("a","al","a casa")) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
  MATCH(KWRD("te") + WORD(IRSEPAST)) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "partir" } }
  }
  MATCH(KWRD("se") + WORD(IRSEPAST) + WORD("a","al","a casa")) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
  MATCH(KWRD("se") + WORD(IRSEPAST)) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "partir" } }
  }
  MATCH(KWRD("nos") + WORD(IRSEPAST) + WORD("a","al","a casa")) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
  MATCH(KWRD("nos") + WORD(IRSEPAST)) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "partir" } }
  }
  MATCH(KWRD("os") + WORD(IRSEPAST) + WORD("a","al","a casa")) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "aller" } }
  }
  MATCH(KWRD("os") + WORD(IRSEPAST)) {
    ACTION { #1 { TRANSLATION = "" } #2 { GRAMTYPE = VI TRANSLATION = "partir" } }
  }
}
// An object pronoun joined to a Spanish infinitive goes before the French
// one ("Espero verte" is "J'espère te voir", "Puedo hacerlo" "Je peux le
// faire"); a pronoun written apart after an infinitive is an article ("comer
// la manzana"), so the infinitive's written form must end with it
// (`fr/details.re` keeps "à le faire" from becoming "au faire").
KEYWORD("me","te","lo","la","le","nos","os","los","las","les") {
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rme") + KWRD("me")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rte") + KWRD("te")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rlo") + KWRD("lo")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rla") + KWRD("la")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rle") + KWRD("le")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rnos") + KWRD("nos")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("ros") + KWRD("os")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rlos") + KWRD("los")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rlas") + KWRD("las")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
  MATCH(TYPE(VT,VI,HT,HI,BE) | SUFFIX("rles") + KWRD("les")) {
    PHRASE { #0 { GRAMTYPE = VI MODE = 1 CASE = 1 TRANSLATION = "$2 $1" } }
  }
}
// "más" before a noun is "plus de" ("Quiero más dinero" is "Je veux plus
// d'argent"); before an adjective or after an article it stays "plus".
KEYWORD("más") {
  MATCH(KWRD("más") + TYPE(SS)) {
    ACTION { #1 { TRANSLATION = "plus de" } }
  }
}
// "había" before a determiner of quantity is the past of "hay", never the
// first person of "haber": "Había un gato" is "Il y avait un chat", "No
// había nadie" "Il n'y avait personne".
DEFINE(HABIA, "había,Había")
DEFINE(NONEG, "no,No")
DEFINE(NOBODY, "nadie,nada,ningún,ninguna")
DEFINE(EXISTPL, "unos,unas,muchos,muchas,pocos,pocas,varios,varias,algunos,algunas,tantos,tantas,demasiados,demasiadas,otros,otras,dos,tres,cuatro,cinco,seis,siete,ocho,nueve,diez,veinte,cien,mil")
DEFINE(EXISTSG, "un,una,una vez,mucho,mucha,poco,poca,algo,alguien,tanto,tanta,demasiado,demasiada,otra,algún,alguna")
KEYWORD("haber") {
  MATCH(WORD(NONEG) + KWRD("haber") | WORD(HABIA) + WORD(NOBODY)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "il n'y avait $3" } }
  }
  MATCH(WORD(NONEG) + KWRD("haber") | WORD(HABIA) + WORD(EXISTPL)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "il n'y avait pas $3" } }
  }
  MATCH(WORD(NONEG) + KWRD("haber") | WORD(HABIA) + WORD(EXISTSG)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "il n'y avait pas $3" } }
  }
  MATCH(KWRD("haber") | WORD(HABIA) + WORD("una vez")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "il était une fois" } }
  }
  MATCH(KWRD("haber") | WORD(HABIA) + WORD(EXISTPL)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "il y avait $2" } }
  }
  MATCH(KWRD("haber") | WORD(HABIA) + WORD(EXISTSG)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "il y avait $2" } }
  }
}
