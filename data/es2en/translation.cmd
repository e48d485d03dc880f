// Word order: Spanish puts an adjective after its noun, English before it.
// The two words become one phrase, the adjective first; the phrase is a
// noun of the noun's number, so that the verb after it agrees with it.
DEFINE(QWORDS, "dónde,cuándo,cómo,qué,adónde")
DEFINE(QWORDSDO, "dónde,cuándo,cómo,qué,adónde,por qué,cuánto")
DEFINE(QWHAT, "qué,cuánto")
DEFINE(PASTSS, "ó,ía,aba,jo,uvo,izo,ino,iso,uso,udo,ijo,ían,aban,aron,eron")
DEFINE(QEND, "?")
DEFINE(ANY, ",")
DEFINE(PLURALDET, "los,las,mis,tus,sus,nuestros,nuestras,vuestros,vuestras,estos,estas,esos,esas,unos,unas")
DEFINE(SINGULAR3, "a,e")
DEFINE(PLURAL3, "an,en")
DEFINE(PAST3, "ía,aba,ó")
DEFINE(PASTPLURAL3, "ían,aban,aron,eron")
DEFINE(BE3, "es,está,son,están,era,eran,estaba,estaban,fue,fueron,estuvo,estuvieron")
DEFINE(TARDE, "arde")
DEFINE(DETS, "la,una,esta,esa,aquella,cada,toda,mi,tu,su,nuestra,media,otra")
KEYWORD("$SS$") {
  // A yes/no question whose verb of the third person opens it, before its
  // subject: English asks with "do" or "does" before the subject and the
  // verb's infinitive after it ("¿Tiene tu hermano un coche?" is "Does your
  // brother have a car?"). The question mark that ends the sentence, after
  // up to four more words, tells the question from a statement; those words
  // stay out of the phrase. A present form of the third person ends in "a"
  // or "e" in the singular and in "n" in the plural; the second person's
  // "s" is asked through its pronoun (es/typechange.txt); a past form
  // ("tenía", "llegó") asks with "did". The verb to be
  // puts the subject between itself and its complement ("¿Es grande la
  // casa?" is "Is the house big?").
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PASTPLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + TYPE(AP,RD,AI) + KWRD("$SS$") + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PASTPLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PASTPLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PASTPLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PASTPLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "do $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + TYPE(AP,RD,AI) + KWRD("$SS$") + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "do $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "do $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "do $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PLURAL3) + WORD(PLURALDET) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "do $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $3 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD(BE3) | FUPR(V) + TYPE(AA,PT) + TYPE(AP,RD,AI) + KWRD("$SS$") + WORD(QEND)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
    }
  }
  MATCH(WORD(BE3) | FUPR(V) + TYPE(AA,PT) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
    }
  }
  MATCH(WORD(BE3) | FUPR(V) + TYPE(AA,PT) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
    }
  }
  MATCH(WORD(BE3) | FUPR(V) + TYPE(AA,PT) + TYPE(AP,RD,AI) + KWRD("$SS$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
    }
  }
  MATCH(WORD(BE3) | FUPR(V) + TYPE(DD) + TYPE(AP,RD,AI) + KWRD("$SS$") + WORD(QEND)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
    }
  }
  // The same with a place before the subject ("¿Está lejos de aquí el
  // museo?" is "Is the museum far from here?").
  MATCH(WORD(BE3) | FUPR(V) + TYPE(PP) + TYPE(DD,NP) + TYPE(AP,RD,AI) + KWRD("$SS$") + WORD(QEND)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" }
    }
  }
  // A question word, a verb other than "ser", "estar" or an auxiliary, and
  // its subject: English asks with "do" before the subject and the verb's
  // infinitive after it ("¿Dónde vive tu hermano?" is "Where does your
  // brother live?"), with "do" before a plural ("¿Dónde viven tus padres?"
  // is "Where do your parents live?"), and with "did" in the past
  // ("¿Cuándo llegó el tren?" is "When did the train arrive?").
  // A noun after a verb of an object is the subject after "qué" (its
  // object), but most often the object after "dónde" or "cuándo" ("¿Dónde
  // compró el coche?"), whose subject these rules cannot tell.
  MATCH(WORD(QWHAT) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PASTSS) + TYPE(AP,RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD(QWORDSDO) + TYPE(VI,HI) | SUFFIX(PASTSS) + TYPE(AP,RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD(QWHAT) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PLURAL3) + TYPE(AP,RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 do $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD(QWORDSDO) + TYPE(VI,HI) | SUFFIX(PLURAL3) + TYPE(AP,RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 do $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD(QWORDSDO) + TYPE(VT,VI,VR) + TYPE(AP,RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 does $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 TRANSLATION = "$2 $1" }
    }
  }
}
KEYWORD("$NP$") {
  // The same before a name: "¿Viene María mañana?" is "Does María come tomorrow?".
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + KWRD("$NP$") + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + KWRD("$NP$") + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + KWRD("$NP$") + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + KWRD("$NP$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(PAST3) + KWRD("$NP$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "did $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + KWRD("$NP$") + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + KWRD("$NP$") + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + KWRD("$NP$") + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + KWRD("$NP$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(TYPE(VT,VI,VR,HT,HI) | FUPR(V) | SUFFIX(SINGULAR3) + KWRD("$NP$") + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + SUFFIX(ANY) + WORD(QEND)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "does $2 $1" }
      #1 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("tarde") {
  // "tarde" is also a form of "tardar": after a determiner it is the noun
  // of the dictionary, elsewhere the adverb ("Vuelvo tarde" is "I return
  // late"), never the verb. "tardes" is the verb's or the plural noun.
  MATCH(WORD(DETS) + KWRD("tarde") | SUFFIX(TARDE)) {
    ACTION {
      #2 { GRAMTYPE = SS TRANSLATION = "afternoon" }
    }
  }
  MATCH(KWRD("tarde") | SUFFIX(TARDE)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "late" }
    }
  }
}
// "hace" before a stretch of time is English "ago" after it ("hace tres
// años" is "three years ago", "hace una semana" "a week ago").
DEFINE(HACE, "hace,Hace")
DEFINE(TIMESPANS, "segundo,segundos,minuto,minutos,hora,horas,día,días,semana,semanas,mes,meses,año,años,rato")
KEYWORD("hacer") {
  MATCH(KWRD("hacer") | WORD(HACE) + TYPE(NN,RI,AI) + WORD(TIMESPANS)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 ago" } }
  }
}
// A question word before a verb of the second person singular in the
// present: English asks with "do you" and the infinitive; after a verb or
// a pronoun it opens an indirect question, which keeps the order of a
// statement ("Dime dónde vives" is "Tell me where you live") ("¿Dónde vives?"
// is "Where do you live?").
DEFINE(QWORDS2, "dónde,cuándo,cómo,qué,adónde,por qué,con qué frecuencia,cuánto,Dónde,Cuándo,Cómo,Qué,Adónde,Por qué,Con qué frecuencia,Cuánto")
DEFINE(PRESENT2, "as,es")
DEFINE(PAST2, "aste,iste")
DEFINE(PASTQ, "ó,ía,aba,jo,uvo,izo,ino,iso,uso,udo,ijo")
DEFINE(CONDITIONAL2, "rías")
DEFINE(PASTPL, "aron,eron")
DEFINE(SUBJ3, "él,ella,ellos,ellas,usted,ustedes,esto,eso,aquello")
KEYWORD("dónde","cuándo","cómo","qué","adónde","por qué","con qué frecuencia","cuánto") {
  MATCH(TYPE(VT,VI,VR,VA,BE,HA,OD,OI,OO) + KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR) | SUFFIX(PRESENT2)) {
    ACTION { #3 { TOPHRASE = FALSE } }
  }
  // "ir" in the present asks with the progressive ("¿Adónde vas?" is
  // "Where are you going?").
  MATCH(KWRD("dónde") | WORD(QWORDS2) + WORD("vas","vais")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 are you going" } }
  }
  // The conditional of the second person asks with "would you" ("¿Qué
  // harías tú?" is "What would you do?"); "querías" and "preferías" end
  // as a conditional does but are the imperfect.
  MATCH(KWRD("dónde") | WORD(QWORDS2) + WORD("querías","preferías")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did you $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(CONDITIONAL2) + WORD("tú")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 would you $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(CONDITIONAL2)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 would you $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // The same after a preposition that opens the question ("¿A dónde
  // llevas eso?" is "To where do you carry that?").
  MATCH(TYPE(PP) | FUPR(P) + KWRD("dónde") + TYPE(VT,VI,VR) | SUFFIX(PRESENT2)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 do you $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  // The preterite asks with "did you" ("¿Cuándo llegaste?" is "When did you
  // arrive?"), and a subject pronoun of the third person after the verb
  // with "does", "do" or "did" before it ("¿Dónde vive él?" is "Where does
  // he live?").
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR) | SUFFIX(PAST2)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did you $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PASTQ) + WORD(SUBJ3)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PASTPLURAL3) + WORD(SUBJ3)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR) | SUFFIX(SINGULAR3) + WORD(SUBJ3)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 does $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PLURAL3) + WORD(SUBJ3)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 do $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR) | SUFFIX(PRESENT2)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 do you $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // A name after the verb is its subject in the same way ("¿Dónde
  // compró Nayla un libro?" is "Where did Nayla buy a book?", "¿Dónde vive
  // Juan?" "Where does Juan live?").
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PASTQ) + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(SINGULAR3) + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 does $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // A preterite of the third person plural without its subject asks with
  // "did they" ("¿Dónde compraron esta moto?" is "Where did they buy this
  // motorbike?").
  // Its subject after it asks with "did" and the subject ("¿Qué compraron
  // tus padres?" is "What did your parents buy?").
  MATCH(KWRD("dónde") | WORD(QWHAT) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PASTPL) + TYPE(AP,RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VI,HI) | SUFFIX(PASTPL) + TYPE(AP,RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("dónde") | WORD(QWORDS2) + TYPE(VT,VI,VR,HT,HI) | SUFFIX(PASTPL)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did they $2" }
      #2 { MODE = INFINITIVE }
    }
  }
}
// An infinitive after a preposition is the English gerund ("sin comer" is
// "without eating", "antes de salir" "before leaving", "cansado de
// esperar" "tired of waiting"); after "para" it is "to" and the verb ("para
// aprender" is "to learn"). The Spanish infinitive ends in "ar", "er" or
// "ir", which no finite form of a verb does.
DEFINE(INFENDING, "ar,er,ir,ír,arse,arme,arte,arlo,arla,arlos,arlas,arle,arles,arnos,erse,erme,erte,erlo,erla,erlos,erlas,erle,erles,ernos,irse,irme,irte,irlo,irla,irlos,irlas,irle,irles,irnos")
DEFINE(GERUNDPREP, "sin,Sin,antes de,Antes de,después de,Después de,tras,Tras,en vez de,En vez de,de")
KEYWORD("sin","antes de","después de","tras","en vez de","de") {
  MATCH(KWRD("sin") | WORD(GERUNDPREP) + TYPE(VT,VI,VR) | SUFFIX(INFENDING)) {
    ACTION { #2 { MODE = GERUND } }
  }
}
KEYWORD("para") {
  MATCH(KWRD("para") + TYPE(VT,VI,VR) | SUFFIX(INFENDING)) {
    ACTION { #1 { TRANSLATION = "to" } }
  }
}
KEYWORD("tener ganas de") {
  MATCH(KWRD("tener ganas de") + TYPE(VT,VI,VR) | SUFFIX(INFENDING)) {
    ACTION { #2 { MODE = GERUND } }
  }
}
// "uno" before "de" or opening a sentence is the number or the pronoun,
// not the first person of "unir" ("Uno de mis hijos" is "One of my
// children", "Uno nunca sabe" "One never knows").
KEYWORD("unir") {
  MATCH(KWRD("unir") | WORD("Uno","uno") + WORD("de")) {
    ACTION { #1 { GRAMTYPE = NN TRANSLATION = "one" } }
  }
  MATCH(KWRD("unir") | WORD("Uno")) {
    ACTION { #1 { GRAMTYPE = NN TRANSLATION = "one" } }
  }
  // The same before a verb of the third person, where "uno" is its subject
  // ("cuando uno tiene hijos" is "when one has children"), and after "a"
  // ("A uno le gusta" is "One likes").
  MATCH(KWRD("unir") | WORD("uno") + TYPE(VT,VI,VR,VA,BE,HT,HI,HA)) {
    ACTION { #1 { GRAMTYPE = NN TRANSLATION = "one" } }
  }
  MATCH(WORD("a","A") + KWRD("unir") | WORD("uno")) {
    ACTION { #2 { GRAMTYPE = NN TRANSLATION = "one" } }
  }
}
// "ve" and "ven" are the imperatives of "ir" and "venir" that open a
// sentence ("Ven conmigo"), but after an object pronoun, a negation, a
// subject or an adverb they are the present of "ver" ("Juan lo ve" is
// "Juan sees it", "Los ninos lo ven" "The children see it").
DEFINE(BEFORESEE, "lo,la,los,las,me,te,nos,le,les,no,él,ella,usted,ellos,ellas,ustedes,sólo,solo,también,nunca,ya,Lo,La,Los,Las,Me,Te,Nos,Le,Les,No,Él,Ella,Usted,Ellos,Ellas,Ustedes")
KEYWORD("ir") {
  MATCH(WORD(BEFORESEE) + KWRD("ir") | WORD("ve")) {
    ACTION { #2 { TRANSLATION = "see" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(SS,NP) + KWRD("ir") | WORD("ve")) {
    ACTION { #2 { TRANSLATION = "see" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("venir") {
  MATCH(WORD(BEFORESEE) + KWRD("venir") | WORD("ven")) {
    ACTION { #2 { TRANSLATION = "see" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(SS,NP) + KWRD("venir") | WORD("ven")) {
    ACTION { #2 { TRANSLATION = "see" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
}
// "di" after an object pronoun or a subject is the preterite of "dar", not
// the imperative of "decir" ("Le di la mano" is "I gave him my hand").
KEYWORD("decir") {
  MATCH(WORD(BEFORESEE) + KWRD("decir") | WORD("di")) {
    ACTION { #2 { TRANSLATION = "give" MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
}
// An age is had in Spanish and is "be ... years old" in English ("Tengo
// treinta anos" is "I am thirty years old").
DEFINE(DIGITS, "0,1,2,3,4,5,6,7,8,9")
KEYWORD("tener") {
  MATCH(KWRD("tener") + TYPE(NN) + WORD("años")) {
    ACTION { #1 { TRANSLATION = "be" } #3 { TRANSLATION = "years old" } }
  }
  MATCH(KWRD("tener") + SUFFIX(DIGITS) + WORD("años")) {
    ACTION { #1 { TRANSLATION = "be" } #3 { TRANSLATION = "years old" } }
  }
  MATCH(KWRD("tener") + TYPE(NN) + WORD("y") + TYPE(NN) + WORD("años")) {
    ACTION { #1 { TRANSLATION = "be" } #5 { TRANSLATION = "years old" } }
  }
}
// A yes/no question of the verb to be in the third person plural with no
// subject, or with "ellos" or "ellas" after it, asks "they" after the verb
// ("¿Son romanos?" is "Are they Romans?", "¿Son ellos ricos?" "Are they
// rich?").
KEYWORD("ser","estar") {
  MATCH(KWRD("ser") | WORD("Son","Están") + WORD("ellos","ellas") + TYPE(AA,DD,SS,XJ) + WORD("?")) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ser") | WORD("Eran","Estaban") + WORD("ellos","ellas") + TYPE(AA,DD,SS,XJ) + WORD("?")) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ser") | WORD("Son","Están") + TYPE(AA,DD,SS,XJ) + WORD("?")) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 they $2" }
      #1 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ser") | WORD("Eran","Estaban") + TYPE(AA,DD,SS,XJ) + WORD("?")) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 they $2" }
      #1 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = PLURAL }
    }
  }
}
// An abstract noun that opens a statement with its article is used in
// general, which English says without the article ("La vida es corta" is
// "Life is short", "El amor es ciego" "Love is blind").
DEFINE(GENERICNOUN, "vida,amor,dinero,muerte,felicidad,libertad,paz,guerra,salud,educación,naturaleza,música,historia,ciencia,política,religión,arte,justicia,belleza,sociedad,humanidad,internet")
KEYWORD("el","la") {
  MATCH(TYPE(XX) + KWRD("el") | WORD("El","La") + WORD(GENERICNOUN)) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// Spanish "solo" and "sólo" opening the sentence before a finite verb are
// the adverb "only", and the verb keeps the pronoun its person asks for
// ("Solo quiero agua" is "I only want water": `en/details.re` puts "only"
// after the pronoun).
KEYWORD("solo","sólo") {
  MATCH(KWRD("solo") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA,OD,OI)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "only" } #2 { NUMBER = 2 } }
  }
}
// "que" of a comparison is "than" ("Es más alto que yo" is "He is taller
// than me", "mejor que nunca" "better than ever").
DEFINE(COMPARATIVES, "mejor,peor,mayor,menor,mejores,peores,mayores,menores")
KEYWORD("que") {
  MATCH(WORD("más","menos") + TYPE(AA,DD) + KWRD("que") + WORD("yo")) {
    ACTION { #3 { TRANSLATION = "than" } #4 { TRANSLATION = "me" } }
  }
  MATCH(WORD("más","menos") + TYPE(AA,DD) + KWRD("que")) {
    ACTION { #3 { TRANSLATION = "than" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("que") + WORD("yo")) {
    ACTION { #2 { TRANSLATION = "than" } #3 { TRANSLATION = "me" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("que")) {
    ACTION { #2 { TRANSLATION = "than" } }
  }
}
// "ponerse" before an adjective is becoming, "get": "Me pongo nervioso" is
// "I get nervous", "Se puso muy cansada" "She got very tired"; before
// what one wears it is "put on" ("Se puso el abrigo").
KEYWORD("poner") {
  MATCH(WORD("me","te","se","nos","os","Me","Te","Se","Nos","Os") + KWRD("poner") + TYPE(AA,PT,PI)) {
    ACTION { #2 { TRANSLATION = "get" } }
  }
  MATCH(WORD("me","te","se","nos","os","Me","Te","Se","Nos","Os") + KWRD("poner") + TYPE(DD) + TYPE(AA,PT,PI)) {
    ACTION { #2 { TRANSLATION = "get" } }
  }
  MATCH(WORD("me","te","se","nos","os","Me","Te","Se","Nos","Os") + KWRD("poner") + TYPE(RD,RI,AP)) {
    ACTION { #2 { TRANSLATION = "<put> on" } }
  }
}
// "llamarse" before a name says what one is called: "Se llama Juan" is "He
// is called Juan", "¿Cómo te llamas?" keeps its own entry.
KEYWORD("llamar") {
  MATCH(WORD("se","te","nos","os","Se","Te","Nos","Os") + KWRD("llamar") + TYPE(NP)) {
    ACTION { #2 { TRANSLATION = "<be> called" } }
  }
}
