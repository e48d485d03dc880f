// Italian names a country or a continent with the definite article ("Francia
// es bonita" is "La Francia è bella"), but not after "en" or "a", where it
// takes "in" alone ("Vivo en Francia" is "Vivo in Francia").
DEFINE(COUNTRY, "Francia,Italia,Alemania,España,Inglaterra,Grecia,Portugal,Austria,Suiza,Rusia,China,Japón,Corea,Canadá,Brasil,México,Argentina,Australia,Bélgica,Holanda,Polonia,Suecia,Noruega,Dinamarca,Finlandia,Irlanda,Escocia,Hungría,Rumanía,Turquía,Egipto,Marruecos,Argelia,Europa,Asia,África,América")
KEYWORD(COUNTRY) {
  MATCH(WORD("en,a,En,A,el,El,Norte,Sur,Latina") + KWRD(COUNTRY)) {
    ACTION { #2 { GRAMTYPE = NP } }
  }
  MATCH(KWRD(COUNTRY)) {
    ACTION { #1 { INSERT = "el" } }
  }
}
// Italian puts the definite article before a possessive: "mi libro" is
// "il mio libro", except before a relative named in the singular ("mia
// sorella", but "le mie sorelle"). The inserted article takes the gender
// and number of the possessive, which takes those of the noun; after a
// plural possessive it is plural, also where the noun's key is a plural word
// of its own ("mis padres" is "i miei genitori").
DEFINE(RELATIVES, "padre,madre,hermano,hermana,hijo,hija,marido,esposo,esposa,abuelo,abuela,nieto,nieta,primo,prima,tío,tía,sobrino,sobrina")
KEYWORD("$AP$") {
  MATCH(KWRD("$AP$") + (WORD(RELATIVES) | SUFFIX("s"))) {
    ACTION { #1 { INSERT = "el" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") + WORD(RELATIVES)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AP$") | SUFFIX("s") + TYPE(SS)) {
    ACTION { #1 { INSERT = "los" GENDER = 2 } }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    ACTION { #1 { INSERT = "el" GENDER = 2 NUMBER = 2 } }
  }
}
// An imperative that opens the sentence with two pronouns joined to it
// ("Dámelo", "Tráeselo"): Italian joins them too, the indirect one first in
// its form before "lo", "la", "li", "le" (me, te, ce, ve, glie), and doubles
// its consonant after the one-syllable imperatives da', di', fa', sta', va'
// ("Dámelo enseguida" is "Dammelo subito", "Cómpramelo" "Compramelo"). The
// analysis puts the direct pronoun first ("Da lo me").
DEFINE(SHORTIMPERATIVE, "dar,decir,hacer,estar,ir")
DEFINE(DIRECTPRONOUN, "lo,la,los,las")
KEYWORD("me") {
  MATCH(TYPE(VT,VI,VR) | FUPR(V) | WORD(SHORTIMPERATIVE) + WORD(DIRECTPRONOUN) + KWRD("me")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1mme$2" } }
  }
  MATCH(TYPE(VT,VI,VR) | FUPR(V) + WORD(DIRECTPRONOUN) + KWRD("me")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1me$2" } }
  }
  // Before the verb the two stay apart, the indirect one in the same form
  // ("Él me lo da" is "Lui me lo dà").
  MATCH(KWRD("me") + WORD(DIRECTPRONOUN)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "me $2" } }
  }
}
KEYWORD("te") {
  MATCH(TYPE(VT,VI,VR) | FUPR(V) | WORD(SHORTIMPERATIVE) + WORD(DIRECTPRONOUN) + KWRD("te")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1tte$2" } }
  }
  MATCH(TYPE(VT,VI,VR) | FUPR(V) + WORD(DIRECTPRONOUN) + KWRD("te")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1te$2" } }
  }
  MATCH(KWRD("te") + WORD(DIRECTPRONOUN)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "te $2" } }
  }
}
KEYWORD("nos") {
  MATCH(TYPE(VT,VI,VR) | FUPR(V) | WORD(SHORTIMPERATIVE) + WORD(DIRECTPRONOUN) + KWRD("nos")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1cce$2" } }
  }
  MATCH(TYPE(VT,VI,VR) | FUPR(V) + WORD(DIRECTPRONOUN) + KWRD("nos")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1ce$2" } }
  }
  MATCH(KWRD("nos") + WORD(DIRECTPRONOUN)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ce $2" } }
  }
}
KEYWORD("se") {
  MATCH(TYPE(VT,VI,VR) | FUPR(V) + WORD(DIRECTPRONOUN) + KWRD("se")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1glie$2" } }
  }
  MATCH(KWRD("se") + WORD(DIRECTPRONOUN)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "glie$2" } }
  }
}
// "nunca", "jamás", "ya no" and "todavía no" before a finite verb (and
// its object pronouns) are "non" before it and "mai", "più", "ancora"
// after it ("Nunca escucha" is "Non ascolta mai"); `it/details.re` then
// moves "mai" and "ancora" between an auxiliary and its participle.
KEYWORD("nunca") {
  MATCH(KWRD("nunca") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 $3 mai" } }
  }
  MATCH(KWRD("nunca") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 mai" } }
  }
}
KEYWORD("jamás") {
  MATCH(KWRD("jamás") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 $3 mai" } }
  }
  MATCH(KWRD("jamás") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 mai" } }
  }
}
KEYWORD("ya no") {
  MATCH(KWRD("ya no") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 $3 più" } }
  }
  MATCH(KWRD("ya no") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 più" } }
  }
}
KEYWORD("todavía no") {
  MATCH(KWRD("todavía no") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 $3 ancora" } }
  }
  MATCH(KWRD("todavía no") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 ancora" } }
  }
}
KEYWORD("aún no") {
  MATCH(KWRD("aún no") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 $3 ancora" } }
  }
  MATCH(KWRD("aún no") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "non $2 ancora" } }
  }
}
// "tarde" is also a form of "tardar": after a determiner it is the noun
// of the dictionary, elsewhere the adverb ("Me levanté tarde" is "Mi sono
// alzato tardi"), never the verb.
DEFINE(TARDE, "arde")
DEFINE(DETS, "la,una,esta,esa,aquella,cada,toda,mi,tu,su,nuestra,media,otra")
KEYWORD("tarde") {
  MATCH(WORD(DETS) + KWRD("tarde") | SUFFIX(TARDE)) {
    ACTION {
      #2 { GRAMTYPE = SS TRANSLATION = "sera" }
    }
  }
  MATCH(KWRD("tarde") | SUFFIX(TARDE)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "tardi" }
    }
  }
}
// "como" after "yo" or "no", or opening a short statement before its
// object, is the first person of "comer", not the comparison ("Yo como
// pan", "Como una manzana.").
KEYWORD("como") {
  MATCH(WORD("yo","no") + KWRD("como")) {
    ACTION { #2 { GRAMTYPE = VT TRANSLATION = "mangio" } }
  }
  MATCH(KWRD("como") | FUPR(X) + TYPE(RI,RD) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { GRAMTYPE = VT TRANSLATION = "mangio" } }
  }
  MATCH(KWRD("como") | FUPR(X) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { GRAMTYPE = VT TRANSLATION = "mangio" } }
  }
}
// The verbs of deciding, promising, hoping and forgetting take their
// infinitive with "di" in Italian ("Hemos decidido quedarnos" is "Abbiamo
// deciso di restare", "Espero verte" "Spero di vederti").
DEFINE(DIVERBS, "decidir,prometer,evitar,fingir,olvidar,esperar,pensar")
KEYWORD("$VT$","$VI$","$VR$") {
  MATCH(WORD(DIVERBS) + KWRD("$VT$") | SUFFIX("ar","er","ir","arme","erme","irme","arte","erte","irte","arse","erse","irse","arlo","erlo","irlo","arla","erla","irla","arnos","ernos","irnos")) {
    ACTION { #2 { INSERT = "de" } }
  }
  MATCH(WORD(DIVERBS) + KWRD("$VI$") | SUFFIX("ar","er","ir","arme","erme","irme","arte","erte","irte","arse","erse","irse","arlo","erlo","irlo","arla","erla","irla","arnos","ernos","irnos")) {
    ACTION { #2 { INSERT = "de" } }
  }
  MATCH(WORD(DIVERBS) + KWRD("$VR$") | SUFFIX("ar","er","ir","arme","erme","irme","arte","erte","irte","arse","erse","irse","arlo","erlo","irlo","arla","erla","irla","arnos","ernos","irnos")) {
    ACTION { #2 { INSERT = "de" } }
  }
}
// "por primera vez" takes the article in Italian ("He
// visto el mar por primera vez" is "Ho visto il mare per la prima volta").
KEYWORD("vez") {
  MATCH(WORD("por") + WORD("primera") + KWRD("vez")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "per la prima volta" } }
  }
}
// "que" of a comparison before a noun phrase, a name or a pronoun is Italian
// "di" ("Mi perro es más grande que el tuyo" is "Il mio cane è più grande
// del tuo", "Tom es mayor que yo" "Tom è maggiore di me"); before a verb or
// a clause it stays "che".
DEFINE(COMPARATIVES, "mejor,peor,mayor,menor,mejores,peores,mayores,menores")
DEFINE(THANWHAT, "RD,RI,AP,AI,NP,SS,NN")
KEYWORD("que") {
  MATCH(WORD("más","menos") + TYPE(AA,DD) + KWRD("que") + WORD("yo")) {
    ACTION { #3 { TRANSLATION = "di" } #4 { TRANSLATION = "me" } }
  }
  MATCH(WORD("más","menos") + TYPE(AA,DD) + KWRD("que") + WORD("tú")) {
    ACTION { #3 { TRANSLATION = "di" } #4 { TRANSLATION = "te" } }
  }
  MATCH(WORD("más","menos") + TYPE(AA,DD) + KWRD("que") + TYPE(THANWHAT)) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("que") + WORD("yo")) {
    ACTION { #2 { TRANSLATION = "di" } #3 { TRANSLATION = "me" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("que") + WORD("tú")) {
    ACTION { #2 { TRANSLATION = "di" } #3 { TRANSLATION = "te" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("que") + TYPE(THANWHAT)) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
}
// "no" opening the sentence before a form that is only the present
// subjunctive of "tú" is the negative imperative, which Italian gives as
// "non" and the infinitive ("¡No toques el jarrón!" is "Non toccare il
// vaso!", "No te levantes" "Non ti alzare"). The forms are listed: a form
// in "-es" of a verb in -er or -ir is the indicative ("No comes carne").
DEFINE(NEGIMPERATIVE2, "ques,gues,ces,zcas,hagas,digas,tengas,pongas,vayas,vengas,salgas,seas,estés,traigas,sepas,pierdas,duermas,pidas,sigas,mientas,muevas,vuelvas,rompas,comas,bebas,abras,escribas,leas,subas,corras,creas,toques,olvides,preocupes,levantes,mandes,dejes,hables,mires,llames,compres,pases,tires,muestres,cuentes,pienses,cierres,empieces,juegues,llores,grites,fumes,enfades,asustes,molestes,entres,esperes,cruces,firmes,pares,uses,bajes,saques,lleves,mates,cambies,pagues")
KEYWORD("no") {
  MATCH(KWRD("no") | FUPR(X) + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(NEGIMPERATIVE2)) {
    ACTION { #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("no") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(NEGIMPERATIVE2)) {
    ACTION { #2 { MODE = INFINITIVE } }
  }
}
// "hace" before a stretch of time (a key of its own, "fa") is Italian "fa"
// after it ("hace dos días" is "due giorni fa").
DEFINE(TIMESPANS, "segundo,segundos,minuto,minutos,hora,horas,día,días,semana,semanas,mes,meses,año,años,rato")
KEYWORD("hace") {
  MATCH(KWRD("hace") + TYPE(NN,RI,AI) + WORD(TIMESPANS)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 fa" } }
  }
}
// The preterite forms of "ser" and "ir" are one ("fui", "fueron"); before
// "a" and a place they are "ir", Italian "andare" ("Fui al mercado" is
// "Sono andato al mercato", "Fueron a la playa" "Sono andati alla
// spiaggia").
DEFINE(FUIFORMS, "fui,fuiste,fue,fuimos,fuisteis,fueron")
KEYWORD("a") {
  MATCH(WORD(FUIFORMS) + KWRD("a")) {
    ACTION { #1 { TRANSLATION = "andare" } }
  }
}
// Spanish "intentar" before an infinitive is Italian "provare a" ("He
// intentado llamarte" is "Ho provato a chiamarti").
KEYWORD("intentar") {
  MATCH(KWRD("intentar") + SUFFIX("ar","er","ir","arte","erte","irte","arlo","erlo","irlo","arla","erla","irla","arme","erme","irme","arnos","ernos","irnos","arse","erse","irse","arle","erle","irle")) {
    ACTION { #2 { INSERT = "a" } }
  }
}
// "seguir" before a gerund is "continuare a" and the infinitive ("Sigue
// lloviendo" is "Continua a piovere").
KEYWORD("seguir") {
  MATCH(KWRD("seguir") + TYPE(GT,GI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 a $2" } #1 { GRAMTYPE = VT TRANSLATION = "continuare" MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 } #2 { MODE = INFINITIVE } }
  }
}
// "chico" after a verb of being or a degree word is the adjective "small"
// ("El libro es chico" is "Il libro è piccolo", "más chico que" "più
// piccolo di"); a feminine one after a degree word keeps the masculine
// form for now.
KEYWORD("chico","chica") {
  MATCH(WORD("más","muy","tan","menos","demasiado","bastante") + KWRD("chico")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "piccolo" } }
  }
  MATCH(TYPE(BE) + KWRD("chico")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "piccolo" } }
  }
  MATCH(TYPE(BE) + KWRD("chica")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "piccolo" } }
  }
}
// "había" before a determiner of quantity is the past of "hay", never the
// first person of "haber": "Había un gato" is "C'era un gatto", "Había
// muchos libros" "C'erano molti libri".
DEFINE(HABIA, "había,Había")
DEFINE(EXISTPL, "unos,unas,muchos,muchas,pocos,pocas,varios,varias,algunos,algunas,tantos,tantas,demasiados,demasiadas,otros,otras,dos,tres,cuatro,cinco,seis,siete,ocho,nueve,diez,veinte,cien,mil")
DEFINE(EXISTSG, "un,una,una vez,mucho,mucha,poco,poca,algo,alguien,nadie,nada,tanto,tanta,demasiado,demasiada,otra,algún,alguna,ningún,ninguna")
KEYWORD("haber") {
  MATCH(KWRD("haber") | WORD(HABIA) + WORD(EXISTPL)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "c'erano $2" } }
  }
  MATCH(KWRD("haber") | WORD(HABIA) + WORD(EXISTSG)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "c'era $2" } }
  }
}
