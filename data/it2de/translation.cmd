// German names a country or a continent without the article Italian puts
// before it ("La Francia è bella" is "Frankreich ist schön", "Amo l'Italia"
// "Ich liebe Italien"); Switzerland and Turkey keep theirs in both.
DEFINE(COUNTRY, "Italia,Francia,Germania,Spagna,Inghilterra,Grecia,Portogallo,Austria,Russia,Cina,Giappone,India,Corea,Canada,Brasile,Messico,Argentina,Australia,Belgio,Olanda,Polonia,Svezia,Norvegia,Danimarca,Finlandia,Irlanda,Scozia,Ungheria,Croazia,Romania,Bulgaria,Egitto,Marocco,Algeria,Tunisia,Israele,Iran,Ucraina,Cile,Perù,Colombia,Europa,Asia,Africa,America,Sicilia,Sardegna,Toscana")
KEYWORD("il","la","lo","l'") {
  MATCH(TYPE(XX) + KWRD("la") | WORD("Il,La,Lo,L'") + WORD(COUNTRY)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("la") + WORD(COUNTRY)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// verbs and word order (round 5): rules that must come before the others
// of their keyword.
// "ci" before "andare" or "tornare" is the place gone to, "dorthin" ("ci
// vado domani" is "ich gehe morgen dorthin"), not the pronoun "uns".
KEYWORD("ci") {
  MATCH(WORD("non") + KWRD("ci") + WORD("andare","tornare","ritornare") + WORD("mai")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 nie dorthin" } }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("andare","tornare","ritornare") + WORD("più")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 nicht mehr dorthin" } }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("andare","tornare","ritornare") + TYPE(DD)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 $4 nicht dorthin" } }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("andare","tornare","ritornare")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 nicht dorthin" } }
  }
  MATCH(KWRD("ci") + WORD("andare","tornare","ritornare") + TYPE(DD)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 dorthin" } }
  }
  MATCH(KWRD("ci") + WORD("andare","tornare","ritornare")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dorthin" } }
  }
}
// "là", "lì" after a verb of going are "dorthin" ("va là ogni giorno" is
// "er geht jeden Tag dorthin"); de/details.re puts a short time adverb
// before it.
KEYWORD("là","lì") {
  MATCH(WORD("andare","tornare","ritornare","correre") + KWRD("là,lì")) {
    ACTION { #2 { TRANSLATION = "dorthin" } }
  }
}
// "qui", "qua" after "venire" are "hierher", "her" after the imperative
// ("vieni qui!" is "komm her!", "vengo qui ogni giorno" "ich komme jeden
// Tag hierher").
KEYWORD("qui","qua") {
  MATCH(WORD("vieni","venite","venga","vengano") + KWRD("qui,qua") + WORD("!",",")) {
    ACTION { #2 { TRANSLATION = "her" } }
  }
  MATCH(WORD("venire") + KWRD("qui,qua")) {
    ACTION { #2 { TRANSLATION = "hierher" } }
  }
}
INCLUDE(verb_shapes.cmd)
// The rules of the noun phrase and its prepositions.
INCLUDE(nouns.cmd)
// Word order: Italian puts an adjective after its noun, German before it.
// The article, the noun and the adjective become one phrase, the adjective
// before the noun. The adjective takes the gender and number of the German
// noun (known once the phrase is translated) and the declension that
// follows the article: weak after the definite article, mixed after the
// indefinite one, strong without an article. The phrase is a noun of that
// gender and number, so that the verb after it agrees with it.
KEYWORD("$SS$") {
  // The thing shown after the polite "mi faccia vedere" ("zeigen Sie mir")
  // is its object, accusative ("Mi faccia vedere il passaporto" is "Zeigen
  // Sie mir den Pass").
  MATCH(WORD("mi faccia vedere","mi ne faccia vedere") + TYPE(RD) + KWRD("$SS$")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(WORD("mi faccia vedere","mi ne faccia vedere") + TYPE(RI) + KWRD("$SS$")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  // A noun after the participle of a verb with "essere" that closes the
  // sentence is its subject: German puts it first, or after the verb in a
  // question and after an opening adverb ("è arrivato il treno" is "der
  // Zug ist angekommen", "quando è partito il treno?" "wann ist der Zug
  // abgefahren?").
  MATCH(WORD("è","sono","era","erano") | FUPR(X) + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2$5" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("poi","allora","finalmente","ieri","oggi") + WORD("è","sono","era","erano") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3$6" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("quando") + WORD("è","sono","era","erano") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3$6" }
      #1 { TRANSLATION = "wann" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("perché") + WORD("è","sono","era","erano") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3$6" }
      #1 { TRANSLATION = "warum" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("dove","come") + WORD("è","sono","era","erano") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3$6" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("è","sono","era","erano") | FUPR(X) + TYPE(PT,PI) + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$4 $5 $1 $2$6" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("è","sono","era","erano") | FUPR(X) + TYPE(PT,PI) + TYPE(AP) + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $4 $1 $2$5" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("è","sono","era","erano") | FUPR(X) + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $4 $1 $2$5" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  // So does a noun after the indefinite article or a number ("è passato un
  // anno" is "ein Jahr ist vergangen", "sono arrivati due treni" "zwei
  // Züge sind angekommen").
  MATCH(WORD("è","sono","era","erano") | FUPR(X) + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $4 $1 $2$5" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("è","sono","era","erano") | FUPR(X) + TYPE(PT,PI) + TYPE(NN) + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $4 $1 $2$5" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // "cosa" asks for the object, so the noun after its verb that closes
  // the question is the subject ("cosa dice il medico?" is "was sagt der
  // Arzt?", "cosa fa tuo padre?" "was macht dein Vater?").
  // "bene" and "male" between a verb and its object close the clause in
  // German ("conosco bene tuo fratello" is "ich kenne deinen Bruder gut").
  // A language keeps "gut" before it, without its article ("parla bene il
  // tedesco" is "er spricht gut Deutsch").
  MATCH(TYPE(VT,HA,HT) + WORD("bene","male") + TYPE(RD) + KWRD("$SS$") | PREFFIX("russ")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = SS TRANSLATION = "Russisch" } }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("bene","male") + TYPE(RD) + KWRD("$SS$") | WORD("tedesco","inglese","francese","italiano","spagnolo","cinese","giapponese","russo","portoghese","arabo","latino","greco","olandese","polacco","turco","coreano","svedese")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = SS } }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + WORD("bene","male") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("bene","male") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("bene","male") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("bene","male") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("cosa","che cosa") + TYPE(VT,HA,HT) + TYPE(RD) + KWRD("$SS$") + WORD("?")) {
    ACTION { #3 { DECLINATION = NOMINATIVE ATYPE = ADEFINITE } }
  }
  MATCH(WORD("cosa","che cosa") + TYPE(VT,HA,HT) + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $5$6" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("cosa","che cosa") + TYPE(VT,HA,HT) + TYPE(AP) + KWRD("$SS$") + WORD("?")) {
    ACTION { #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
  // An opening "è" with an adjective before its subject asks: the
  // subject after the verb, the adjective last ("è libero questo posto?"
  // is "ist dieser Platz frei?").
  MATCH(WORD("è","sono") | FUPR(X) + TYPE(AA) + WORD("questo","questa","questi","queste") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("è","sono") | FUPR(X) + TYPE(AA) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  // "è" and a noun after a subordinating conjunction: "sein" last
  // ("perché è festa" is "weil es Feiertag ist").
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("è","era","sarà","sarebbe") + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $3 $2" } }
  }
  // A compound tense with a possessive object and a word after it: the
  // article goes, the possessive is declined, the participle last ("ho
  // visto il tuo libro ieri" is "habe dein Buch gestern gesehen").
  MATCH(WORD("avere","essere") + TYPE(PT,PI,UB,QC) + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $6 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GRAMTYPE = RI GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI,UB,QC) + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GRAMTYPE = RI GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  // "vorrei" ("ich möchte") takes its object in the accusative, an
  // adjective after the noun before it ("vorrei una birra fredda" is "ich
  // möchte ein kaltes Bier").
  MATCH(WORD("vorrei","vorremmo") + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("vorrei","vorremmo") + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("vorrei","vorremmo") + TYPE(RI) + KWRD("$SS$")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(WORD("vorrei","vorremmo") + TYPE(RD) + KWRD("$SS$")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } }
  }
  // "es gibt" governs the accusative; negated it is "es gibt kein"
  // ("c'è un problema" is "es gibt ein Problem", "non c'è vento" "es gibt
  // keinen Wind").
  // "non ... più" is "kein ... mehr", "nicht mehr" after a definite object
  // ("non c'è più pane" is "es gibt kein Brot mehr", "non ho più la
  // chiave" "ich habe den Schlüssel nicht mehr").
  MATCH(WORD("non") + WORD("ci è","ci sono","ci sarà","ci saranno","ci sarebbe","ci sarebbero","ci è stato","ci è stata","ci sono stati","ci sono state") + WORD("più") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $1 $4 mehr" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + WORD("più") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht mehr" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + WORD("più") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 mehr" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("ci è","ci sono","ci sarà","ci saranno","ci sarebbe","ci sarebbero","ci è stato","ci è stata","ci sono stati","ci sono state") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $4" }
      #3 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") + WORD("ci è","ci sono","ci sarà","ci saranno","ci sarebbe","ci sarebbero","ci è stato","ci è stata","ci sono stati","ci sono state") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $1 $3" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  // An adjective after the noun goes before it, declined in the
  // accusative ("c'è un gatto nero" is "es gibt eine schwarze Katze",
  // "ci sono case vecchie" "es gibt alte Häuser").
  MATCH(WORD("ci è","ci sono","ci sarà","ci saranno","ci sarebbe","ci sarebbero","ci è stato","ci è stata","ci sono stati","ci sono state") + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("ci è","ci sono","ci sarà","ci saranno","ci sarebbe","ci sarebbero","ci è stato","ci è stata","ci sono stati","ci sono state") + TYPE(RI) + KWRD("$SS$")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  // "il loro", "la loro" ... before a noun is the possessive "ihr",
  // declined for the German noun.
  MATCH(TYPE(RD) + WORD("loro") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "ihr" GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  // An adverb between the verb and its object leaves the object's case.
  MATCH(TYPE(VT,HA,HT) + TYPE(DD) + TYPE(RD) + KWRD("$SS$")) {
    ACTION { #3 { DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(DD) + TYPE(RI) + KWRD("$SS$")) {
    ACTION { #3 { DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } }
  }
  // A compound tense with an object and its adjective: the adjective
  // before the noun, the participle last ("ho comprato un telefono nuovo"
  // is "habe ein neues Telefon gekauft").
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(AA,XJ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { GRAMTYPE = AA GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(AA,XJ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #5 { GRAMTYPE = AA GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  // So too with the adjective before the noun ("ho visto la nuova casa" is
  // "habe das neue Haus gesehen").
  MATCH(WORD("non") + WORD("avere") + TYPE(PT,PI) + TYPE(RD) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 $6 nicht $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("avere") + TYPE(PT,PI) + TYPE(RI) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere") + TYPE(PT,PI) + TYPE(RD) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere") + TYPE(PT,PI) + TYPE(RI) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  // "non ... mai" is "nie" alone ("non sono mai stato a Roma" is "bin nie
  // in Rom gewesen").
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $7 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + TYPE(PT,PI) + WORD("per","senza","contro") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $7 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + TYPE(PT,PI) + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $7 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $7 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + WORD("stato","stata","stati","state") + WORD("per","senza","contro") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $7 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + WORD("stato","stata","stati","state") + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $7 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + WORD("stato","stata","stati","state") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + WORD("stato","stata","stati","state") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { DECLINATION = ACCUSATIVE }
    }
  }
  // An adverb between the auxiliary and the participle stays there, and
  // the participle still closes the clause ("sono già andato in città" is
  // "bin schon in die Stadt gegangen", "ho appena comprato il pane" "habe
  // gerade das Brot gekauft").
  MATCH(WORD("sono") + TYPE(DD) + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("avere","essere") + TYPE(DD) + TYPE(PT,PI) + WORD("per","senza","contro") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + TYPE(PT,PI) + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("sono") + TYPE(DD) + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("sono") + TYPE(DD) + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("sono") + TYPE(DD) + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("avere","essere") + TYPE(DD) + WORD("stato","stata","stati","state") + WORD("per","senza","contro") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + WORD("stato","stata","stati","state") + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("sono") + TYPE(DD) + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + WORD("stato","stata","stati","state") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("sono") + TYPE(DD) + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + WORD("stato","stata","stati","state") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  // A compound tense before a place: the participle goes after it ("sono
  // andato in città" is "bin in die Stadt gegangen"; the article dative).
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(PP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + WORD("per","senza","contro") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "durante", "nonostante", "a causa di" and "invece di" the genitive.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + WORD("durante","nonostante","a causa di","invece di") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = GENITIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = GENITIVE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + WORD("per","senza","contro") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // Before a number or a quantifier and its noun ("ha dormito tre ore").
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(NN,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // Negated, a verb with a definite object takes "nicht" after the object
  // ("non mangio la carne" is "esse das Fleisch nicht"); a noun without an
  // article takes "kein" ("non ho tempo" is "habe keine Zeit").
  // An opening "non" before an infinitive forbids: the du imperative, with
  // "nicht" after its object ("non toccare il forno" is "fass den Ofen
  // nicht an").
  // A possessive object is definite: "nicht" after it, never "kein" ("non
  // vedo mia madre" is "ich sehe meine Mutter nicht").
  MATCH(WORD("non") | FUPR(X) + TYPE(VT,HA,HT) | SUFFIX("are","ere","ire") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht!2" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") | FUPR(X) + TYPE(VT,HA,HT) | SUFFIX("are","ere","ire") + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $4 nicht!2" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  // After "che" a verb whose subject Italian leaves out names it by its
  // person and goes last, negated too: "nicht" after a definite object,
  // "kein" for an indefinite or bare one, "nicht" before a quantity ("so
  // che non abbiamo la chiave" is "ich weiß, dass wir den Schlüssel nicht
  // haben", "che non hai tempo" "dass du keine Zeit hast", "che non
  // abbiamo abbastanza soldi" "dass wir nicht genug Geld haben", "che
  // abbiamo abbastanza soldi" "dass wir genug Geld haben"). The other
  // conjunctions name the subject before the verb already.
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 sie $4 $5 nicht $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 wir $4 $5 nicht $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ihr $4 $5 nicht $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ich $4 $5 nicht $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 du $4 $5 nicht $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 sie $4 $5 $3" }
      #4 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 wir $4 $5 $3" }
      #4 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ihr $4 $5 $3" }
      #4 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ich $4 $5 $3" }
      #4 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 du $4 $5 $3" }
      #4 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 sie nicht $4 $5 $3" }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 wir nicht $4 $5 $3" }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ihr nicht $4 $5 $3" }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ich nicht $4 $5 $3" }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 du nicht $4 $5 $3" }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 sie $2 $4 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 wir $2 $4 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ihr $2 $4 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 ich $2 $4 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("che") + WORD("non") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 du $2 $4 $3" }
      #2 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 sie $3 $4 $2" }
    }
  }
  MATCH(WORD("che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 wir $3 $4 $2" }
    }
  }
  MATCH(WORD("che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ihr $3 $4 $2" }
    }
  }
  MATCH(WORD("che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ich $3 $4 $2" }
    }
  }
  MATCH(WORD("che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + TYPE(DD,AI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 du $3 $4 $2" }
    }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $4 nicht" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") | FUPR(X) + TYPE(VT,HA,HT) | SUFFIX("are","ere","ire") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $4 nicht!2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  // A language after a negated verb loses its article too ("non capisco il
  // cinese" is "ich verstehe nicht Chinesisch").
  MATCH(WORD("non") + TYPE(VT,HA,HT) + TYPE(RD) + KWRD("$SS$") | WORD("tedesco","inglese","francese","italiano","spagnolo","cinese","giapponese","russo","portoghese","arabo","latino","greco","olandese","polacco","turco","coreano","svedese")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = SS } }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $4 nicht" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  // After the verb to be the noun is a nominative: "non è un cane" is
  // "ist kein Hund".
  MATCH(WORD("non") + WORD("sono") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $1 $4" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #2 { PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + WORD("essere") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  // An opening "non" and an infinitive before a bare noun forbid: the du
  // imperative and "kein" ("Non fare rumore!" is "Mach keinen Lärm!").
  MATCH(WORD("non") | FUPR(X) + TYPE(VT,HA,HT) | SUFFIX("are","ere","ire") + KWRD("$SS$")) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3!2" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + TYPE(VT,HA,HT) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3" }
      #1 { GRAMTYPE = RI TRANSLATION = "kein" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  // German puts the participle of a compound tense at the end of its
  // clause: "ho mangiato la mela" is "habe den Apfel gegessen". The
  // auxiliary, its participle and the object become one phrase, the
  // participle last; the object's article is accusative.
  // Negated, "nicht" goes right before the participle.
  // Negated with an adverb after the object: the object, the adverb,
  // "nicht", the participle ("non ho visto il film ieri" is "habe den
  // Film gestern nicht gesehen").
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 $6 nicht $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 $6 nicht $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  // An adverb after the object goes before the participle or the
  // infinitive ("ho comprato il pane ieri" is "habe das Brot gestern
  // gekauft", "devo finire il lavoro oggi" "muss die Arbeit heute beenden").
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RI) + KWRD("$SS$") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  // A place or a time after the object closes the clause before the
  // participle does ("ho lasciato la chiave in macchina" is "habe den
  // Schlüssel im Auto gelassen"); the article after the preposition is
  // dative.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("a") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 an $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("per","senza","contro") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(PP) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("per","senza","contro") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(PP) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + TYPE(PP) + TYPE(NN) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + WORD("a") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 an $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + WORD("per","senza","contro") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(PP) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "per", "senza" and "contro" (für, ohne, gegen) take the accusative.
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + WORD("per","senza","contro") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(PP) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$") + TYPE(PP) + TYPE(NN) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  // The article before a possessive goes, the possessive declines as an
  // article would, before a comma or a full stop ("ho visto il mio amico"
  // is "habe meinen Freund gesehen"), also after a participle that is an
  // adjective too ("ho perso il mio cane" is "habe meinen Hund verloren").
  MATCH(WORD("avere","essere") + TYPE(PT,PI,UB,QC) + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2$6" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  // After "cosa" the noun that closes the question is the subject ("cosa
  // ha detto il medico?" is "was hat der Arzt gesagt?").
  MATCH(WORD("cosa","che cosa") + WORD("avere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$") + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3$6" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // Before a comma or a full stop they state: the subject follows the
  // conjunction and the verb closes the clause ("quando ero bambino, ..."
  // is "als ich Kind war, ...", of a state or an event of the past).
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("avano","evano","ivano","erano") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "als sie $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("avamo","evamo","ivamo","eravamo") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "als wir $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("avate","evate","ivate","eravate") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "als ihr $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("avo","evo","ivo","ero") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "als ich $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("avi","evi","ivi","eri") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "als du $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn sie $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn wir $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn ihr $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn ich $3 $2 $4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn du $3 $2 $4" } }
  }
  MATCH(WORD("perché") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "weil sie $3 $2 $4" } }
  }
  MATCH(WORD("perché") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "weil wir $3 $2 $4" } }
  }
  MATCH(WORD("perché") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "weil ihr $3 $2 $4" } }
  }
  MATCH(WORD("perché") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "weil ich $3 $2 $4" } }
  }
  MATCH(WORD("perché") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "weil du $3 $2 $4" } }
  }
  MATCH(WORD("se") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn sie $3 $2 $4" } }
  }
  MATCH(WORD("se") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn wir $3 $2 $4" } }
  }
  MATCH(WORD("se") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn ihr $3 $2 $4" } }
  }
  MATCH(WORD("se") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn ich $3 $2 $4" } }
  }
  MATCH(WORD("se") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + KWRD("$SS$") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wenn du $3 $2 $4" } }
  }
  // "perché", "quando" and "che" opening the sentence may ask ("perché
  // hai il biglietto?"): the clause keeps its order there.
  MATCH(WORD("perché","quando","che") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) + TYPE(RD) + KWRD("$SS$")) {
    ACTION { #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } }
  }
  MATCH(WORD("perché","quando","che") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) + TYPE(RI) + KWRD("$SS$")) {
    ACTION { #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #4 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(WORD("perché","quando","che") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) + KWRD("$SS$")) {
    ACTION { #1 { CASE = 1 } }
  }
  // The subject of a clause after a subordinating conjunction is not
  // written in Italian; German names it after the conjunction, by the
  // verb's person, and puts the verb last (the clause is then an adverbial
  // of the sentence, so no subject is inserted before it) ("perché ho fame" is "weil ich
  // Hunger habe", "se hai il biglietto" "wenn du das Ticket hast").
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 sie $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 wir $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ihr $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ich $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 du $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 sie $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 wir $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ihr $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ich $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 du $3 $4 $2" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 sie $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 wir $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ihr $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ich $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 du $3 $2" }
    }
  }
  // After a subordinating conjunction ("che", "perché", "quando", "se":
  // dass, weil, wenn, wenn) German puts the finite verb at the end of its
  // clause: "so che lui mangia il pane" is "ich weiß, dass
  // er das Brot isst". The conjunction, the subject, the verb and its
  // object become one phrase, the verb last, the object's article
  // accusative.
  MATCH(WORD("che","perché","quando","se","mentre","anche se","finché","appena") + TYPE(OO,NP) + TYPE(VT,HA,HT,VA) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 3 TRANSLATION = "$1 $2 $4 $5 $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("che","perché","quando","se","mentre","anche se","finché","appena") + TYPE(OO,NP) + TYPE(VT,HA,HT,VA) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 3 TRANSLATION = "$1 $2 $4 $5 $3" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  // A noun without an article goes before the verb too ("perché ho fame"
  // is "weil ich Hunger habe").
  MATCH(WORD("che","perché","quando","se","mentre","anche se","finché","appena") + TYPE(OO,NP) + TYPE(VT,HA,HT,VA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 3 TRANSLATION = "$1 $2 $4 $3" }
    }
  }
  // A pronoun joined to the infinitive stands before the object, the
  // infinitive last ("posso farti una domanda" is "kann dir eine Frage
  // stellen", "puoi aiutarmi con la valigia" "kannst mir mit dem Koffer
  // helfen").
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(OD) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(OD) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(OD) + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $2" }
      #2 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(OD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // A modal verb and its infinitive: the infinitive closes the clause,
  // after its object ("posso leggere il libro" is "kann das Buch lesen").
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  // A place or a time after the object goes before the infinitive too
  // ("voglio comprare una casa in città" is "will ein Haus in der Stadt
  // kaufen").
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("$SS$") + WORD("a") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 an $6 $7 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("$SS$") + TYPE(PP) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("$SS$") + TYPE(PP) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + KWRD("$SS$") + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RI) + KWRD("$SS$") + WORD("a") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 an $6 $7 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RI) + KWRD("$SS$") + TYPE(PP) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RI) + KWRD("$SS$") + TYPE(PP) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $7 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RI) + KWRD("$SS$") + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $6 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  // "andare a" and "venire a" before an infinitive are "gehen" and
  // "kommen" with the bare infinitive, which goes after its object
  // ("andiamo a mangiare una pizza" is "wir gehen eine Pizza essen").
  MATCH(WORD("andare","venire") + WORD("a") + TYPE(VT,VI,VR) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("andare","venire") + WORD("a") + TYPE(VT,VI,VR) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + TYPE(RI) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // Without an object, a place or a means after the infinitive goes
  // before it ("posso pagare con la carta" is "kann mit der Karte
  // bezahlen").
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $4 $5 $6 $3" }
      #3 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "dover essere" at a place, then a time: the time first, "sein" last
  // ("devo essere alla stazione domani" is "muss morgen am Bahnhof sein").
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(BE) + WORD("a") + TYPE(RD) + KWRD("$SS$") + TYPE(DD) | SUFFIX("a","e","i","o","u")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 an $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(BE) + WORD("a") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 an $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + WORD("per") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(PP) + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(PP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // The object of a verb keeps its adjective before the noun and both take
  // the accusative ("vedo il cane nero" is "sehe den schwarzen Hund").
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  // "durante", "nonostante", "a causa di" and "invece di" govern the German
  // genitive ("durante le vacanze" is "während der Ferien", "nonostante la
  // pioggia" "trotz des Regens").
  MATCH(WORD("durante","nonostante","a causa di","invece di") + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = GENITIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = GENITIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = GENITIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("durante","nonostante","a causa di","invece di") + TYPE(RD) + KWRD("$SS$")) {
    ACTION {
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = GENITIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = GENITIVE }
    }
  }
  // After a preposition of the dative the article and the adjective are
  // dative ("con la macchina nuova" is "mit dem neuen Auto").
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  // Without an article the adjective takes the strong ending of the case
  // the preposition governs ("con latte caldo" is "mit warmer Milch", "in
  // condizioni terribili" "in schrecklichen Bedingungen", "per persone
  // anziane" "für ältere Personen").
  MATCH(WORD("con","da","di","in","su","sotto","dietro","dopo","fra","tra") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { DECLINATION = DATIVE }
      #3 { GENDER = 2 NUMBER = 2 DECLINATION = DATIVE ATYPE = ANULL }
    }
  }
  MATCH(WORD("per","senza","contro") + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { DECLINATION = ACCUSATIVE }
      #3 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ANULL }
    }
  }
  // Italian puts the article before a possessive, German does not: the
  // article goes and the possessive declines as an article would
  // ("con il suo amico" is "mit seinem Freund"). An adjective after the
  // noun goes before it, declined as after "ein" ("con il mio amico
  // tedesco" is "mit meinem deutschen Freund", "vedo la mia amica
  // francese" "ich sehe meine französische Freundin", "il mio fratello
  // maggiore" "mein älterer Bruder").
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $5 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(AP) + KWRD("$SS$")) {
    ACTION {
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  // An imperative with its joined pronoun takes the object after them in
  // the accusative as well ("dammi il cucchiaio" is "gib mir den Löffel",
  // "dimmi il tuo nome" "sag mir deinen Namen").
  MATCH(TYPE(VT) + WORD("mi","ti","ci","vi","gli","le") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(TYPE(VT) + WORD("mi","ti","ci","vi","gli","le") + TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(VT) + WORD("mi","ti","ci","vi","gli","le") + TYPE(RD) + KWRD("$SS$")) {
    ACTION { #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } #4 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(AP) + KWRD("$SS$")) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(TYPE(RD) + TYPE(AP) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 $4 $3" }
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 $3" }
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(AP) + KWRD("$SS$")) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
  // Italian puts a few adjectives before the noun, as German does
  // ("un piccolo paese", "il prossimo treno"): they take the article's
  // declension and the German noun's gender and number where they stand,
  // which only a phrase knows ("il piccolo libro" is "das kleine Buch").
  MATCH(TYPE(PT) + TYPE(RD) + TYPE(AA) + KWRD("$SS$")) {
    ACTION {
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(PT) + TYPE(RI) + TYPE(AA) + KWRD("$SS$")) {
    ACTION {
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(RD) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(TYPE(VT,HA,HT) + TYPE(RI) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RI) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  // The article, the adjective and the noun become one phrase of the
  // German noun's gender, which the article and the adjective take ("la
  // nuova casa è bella" is "das neue Haus ist schön"), unless an
  // adjective follows the noun.
  MATCH(TYPE(RD) + TYPE(AA) + KWRD("$SS$") + TYPE(AA)) {
    ACTION {
      #1 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RI) + TYPE(AA) + KWRD("$SS$") + TYPE(AA)) {
    ACTION {
      #1 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(RI) + TYPE(AA) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  // A demonstrative declines as a determiner of its German noun ("questa
  // camicia" is "dieses Hemd", "in questa strada" "in dieser Straße"), and
  // so does "lo stesso" ("lo stesso libro" is "dasselbe Buch"); its noun
  // takes the case too ("con questi amici" is "mit diesen Freunden",
  // "conosco questo nome" "ich kenne diesen Namen").
  MATCH(TYPE(VT,PT,HA,HT) + WORD("questo","questa","questi","queste","quello","quella","quelli","quelle","quel","quei","quale","quali","lo stesso","la stessa","gli stessi","le stesse","stessa") + KWRD("$SS$")) {
    ACTION { #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }#3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + WORD("questo","questa","questi","queste","quello","quella","quelli","quelle","quel","quei","quale","quali","lo stesso","la stessa","gli stessi","le stesse","stessa") + KWRD("$SS$")) {
    ACTION { #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("questo","questa","questi","queste","quello","quella","quelli","quelle","quel","quei","quale","quali","lo stesso","la stessa","gli stessi","le stesse","stessa") + KWRD("$SS$")) {
    ACTION { #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
  // A possessive after its noun goes before it in German, in the place of
  // the article ("il padre suo" is "sein Vater", "amico mio" "mein
  // Freund").
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + KWRD("$SS$") + TYPE(AP)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $4 $3" }
      #3 { DECLINATION = DATIVE }
      #4 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RD) + KWRD("$SS$") + TYPE(AP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" }
      #3 { DECLINATION = ACCUSATIVE }
      #4 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  // "un amico mio" keeps its order.
  MATCH(TYPE(RI) + KWRD("$SS$") + TYPE(AP)) {
    ACTION { #1 { DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
  MATCH(TYPE(RD) + KWRD("$SS$") + TYPE(AP)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$3 $2" }
      #3 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(AP)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1" }
      #2 { GRAMTYPE = RI GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(RD) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { NEWPOS = 3 DECLINATION = NOMINATIVE }
      #3 { NEWPOS = 2 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RI) + KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #2 { NEWPOS = 3 DECLINATION = NOMINATIVE }
      #3 { NEWPOS = 2 GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 }
      #1 { NEWPOS = 2 DECLINATION = NOMINATIVE }
      #2 { NEWPOS = 1 GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ANULL }
    }
  }
  // "a" and a noun where something is, not where it goes, is "an" ("è
  // all'angolo" is "ist an der Ecke", "siamo al mare" "sind am Meer").
  // A building one is in is "in" ("siamo al cinema" is "wir sind im Kino").
  MATCH(TYPE(BE) + WORD("a") + TYPE(RD) + KWRD("$SS$") | WORD("cinema,teatro,ristorante,museo,supermercato,bar,zoo,circo,pub,centro")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 in $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(BE) + WORD("a") + TYPE(RD) + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 an $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // A number, a measure and "di" before a bare noun: German puts the noun
  // right after the measure ("due chili di mele" is "zwei Kilo Äpfel",
  // "due ore di ritardo" "zwei Stunden Verspätung").
  MATCH(TYPE(NN) + TYPE(SS) + WORD("di") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4" }
    }
  }
  // "in" before a bare noun of a place takes the article German needs
  // ("in giardino" is "im Garten", "in cucina" "in der Küche").
  // A month or a season already has its "im" ("in estate" is "im Sommer").
  MATCH(WORD("in") + KWRD("$SS$") | WORD("gennaio","febbraio","marzo","aprile","maggio","giugno","luglio","agosto","settembre","ottobre","novembre","dicembre","estate","inverno","autunno","primavera")) {
    ACTION { #1 { TRANSLATION = "im" } }
  }
  MATCH(WORD("in") + KWRD("$SS$")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "in $1 $2" }
      #1 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 2 NUMBER = 2 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  // "con" and "da" before a bare noun give it the dative, "-n" in the
  // plural ("coperto da foreste" is "von Wäldern bedeckt", "con amici"
  // "mit Freunden").
  MATCH(WORD("con","da") + KWRD("$SS$")) {
    ACTION { #2 { DECLINATION = DATIVE } }
  }
  // After a preposition that governs the dative in German ("mit", "von",
  // "zu", "bei", "aus", and "in", "an", "auf" of a place) an article before
  // a noun alone is dative; after a transitive verb or its participle, the
  // object is accusative ("kaufe den Wein", "kenne den Namen").
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RD) + KWRD("$SS$")) {
    ACTION {
      #2 { DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su","sotto","dietro","dopo","fra","tra","accanto a","vicino a","davanti a","dietro a","insieme a","di fronte a","in mezzo a") + TYPE(RI) + KWRD("$SS$")) {
    ACTION { #2 { DECLINATION = DATIVE ATYPE = AINDEFINITE } }
  }
  // A language is an adjective that a later rule makes the noun, which
  // has no case ending ("studiano l'inglese" is "studieren Englisch").
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RD) + KWRD("$SS$") | WORD("tedesco","inglese","francese","italiano","spagnolo","cinese","giapponese","russo","portoghese","arabo","latino","greco","olandese","polacco","turco","coreano","svedese")) {
    ACTION { #2 { DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } }
  }
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RD) + KWRD("$SS$")) {
    ACTION { #2 { DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(TYPE(VT,PT,HA,HT) + TYPE(RI) + KWRD("$SS$")) {
    ACTION { #2 { DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  // An article before a noun alone declines as the subject's does.
  MATCH(TYPE(RD) + KWRD("$SS$")) {
    ACTION { #1 { DECLINATION = NOMINATIVE ATYPE = ADEFINITE } }
  }
  MATCH(TYPE(RI) + KWRD("$SS$")) {
    ACTION { #1 { DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
}
// A modal with "essere", an adverb and an adjective: "sein" closes the
// clause ("dobbiamo essere molto attenti" is "wir müssen sehr aufmerksam
// sein", "non posso essere sempre gentile" "ich kann nicht immer
// freundlich sein").
KEYWORD("$DD$") {
  MATCH(WORD("non") + WORD("potere","volere","dovere") + WORD("essere") + KWRD("$DD$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VI MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $4 $5 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere") + WORD("essere") + KWRD("$DD$") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VI MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
}
// A compound tense before an adverb: the participle closes the clause
// ("siamo arrivati ieri" is "sind gestern angekommen"). A clause a rule
// made into one word (its key is empty) is no adverb.
KEYWORD("$DD$") {
  // After a subordinating conjunction, its subject and its verb, an adverb
  // goes before the verb, which closes the clause ("che lui arriva domani"
  // is "dass er morgen ankommt").
  MATCH(WORD("che","perché","quando","se","mentre","anche se","finché","appena") + TYPE(OO,NP) + TYPE(VT,VI,HA,HT) + KWRD("$DD$") | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 3 TRANSLATION = "$1 $2 $4 $3" }
    }
  }
  // A conjunction after a verb opens a clause of its own: the verb keeps
  // its place.
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + KWRD("$DD$") | WORD("perché","quando","se","mentre","appena","che","finché","anche se")) {
    ACTION { #1 { CASE = 1 } }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + KWRD("$DD$") | WORD("perché","quando","se","mentre","appena","che","finché","anche se")) {
    ACTION { #1 { CASE = 1 } }
  }
  // An adverb of time or place after the adjective of "sein" goes before
  // it ("il negozio è chiuso oggi" is "das Geschäft ist heute
  // geschlossen").
  MATCH(TYPE(BE) + TYPE(AA) + KWRD("$DD$") | WORD("oggi","domani","ieri","adesso","ora","sempre","spesso","ancora","già","presto","tardi","stasera","stamattina","stanotte","qui","qua","lì","là","oggi pomeriggio","domani mattina","domani sera","questa settimana","di notte","di sera","di giorno","la domenica","il lunedì","il sabato","la sera","la mattina","d'estate","d'inverno","a mezzanotte","di nuovo")) {
    PHRASE {
      #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("è","era","sarà","sarebbe") + KWRD("$DD$") | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $3 $2" } }
  }
  // Negated, "nicht" goes before the infinitive.
  MATCH(WORD("non") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + KWRD("$DD$") | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA) + KWRD("$DD$") | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // A compound tense closes before a conjunction, which opens a clause of
  // its own ("ho mangiato quando sono arrivato" is "ich habe gegessen,
  // als ich angekommen bin").
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + KWRD("$DD$") | WORD("perché","quando","se","appena","finché","anche se")) {
    ACTION { #1 { CASE = 1 } }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + KWRD("$DD$") | WORD("perché","quando","se","appena","finché","anche se")) {
    ACTION { #1 { CASE = 1 } }
  }
  // Negated, "nicht" goes between the adverb and the participle ("non
  // è venuto ieri" is "ist gestern nicht gekommen").
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + KWRD("$DD$") | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + KWRD("$DD$") | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
KEYWORD("$NP$") {
  // A name after the participle of a verb with "essere" that closes the
  // sentence is its subject: first, or after the verb behind an opening
  // adverb ("è arrivato Tom" is "Tom ist angekommen", "ieri è
  // arrivato Tom" "gestern ist Tom angekommen").
  MATCH(WORD("è","sono","era","erano") | FUPR(X) + TYPE(PT,PI) + KWRD("$NP$") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$3 $1 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("poi","allora","finalmente","ieri","oggi","improvvisamente","all'improvviso") + WORD("è","sono","era","erano") + TYPE(PT,PI) + KWRD("$NP$") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $4 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
// Before a name of a place, too ("sono andato a Roma").
KEYWORD("$NP$") {
  MATCH(WORD("non") + TYPE(VT,HA,HT) + WORD("bene","male") + KWRD("$NP$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3" } }
  }
  MATCH(TYPE(VT,HA,HT) + WORD("bene","male") + KWRD("$NP$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + TYPE(PT,PI) + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + WORD("sono") + WORD("mai") + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #2 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + WORD("mai") + WORD("stato","stata","stati","state") + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 $5 $6 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("sono") + TYPE(DD) + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + TYPE(PT,PI) + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("sono") + TYPE(DD) + WORD("stato","stata","stati","state") | SUFFIX("o","a") + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(DD) + WORD("stato","stata","stati","state") + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("potere","volere","dovere","sapere") + TYPE(VT) + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // Going to a country or a town is "nach" ("siamo andati in Grecia" is
  // "sind nach Griechenland gegangen").
  MATCH(WORD("avere","essere") + WORD("andare","tornare","ritornare","viaggiare","volare","partire","trasferirsi") + WORD("in","a") + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 nach $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // Said, written, given or shown to someone: the name is the dative,
  // without a preposition ("ho detto a Tom" is "ich habe Tom gesagt"; the
  // entry of "a" leaves the word out before a name after these verbs).
  MATCH(WORD("avere") + WORD("dire","scrivere","chiedere","telefonare","mostrare","spiegare","rispondere","dare","regalare","mandare","raccontare","promettere","credere") + WORD("a","ad") + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere","essere") + TYPE(PT,PI) + TYPE(PP) + KWRD("$NP$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("andare","tornare","ritornare","viaggiare","volare","partire") + WORD("in") + KWRD("$NP$")) {
    ACTION { #2 { TRANSLATION = "nach" } }
  }
}
// "sono" is the first person singular and the third plural: before a
// participle or an adjective in the singular it is "I am" ("sono
// stanco", "sono andata").
KEYWORD("sono") {
  // After a subordinating conjunction the subject follows it and "sein"
  // closes the clause ("perché sono stanco" is "weil ich müde bin", "se
  // sono stanchi" "wenn sie müde sind").
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + KWRD("sono") + TYPE(AA) | SUFFIX("o","a")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $3 $2" }
      #2 { PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + KWRD("sono") + TYPE(DD) + TYPE(AA) | SUFFIX("o","a")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $3 $4 $2" }
      #2 { PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + KWRD("sono") + TYPE(AA) | SUFFIX("i","e")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $2" }
      #2 { PERSON = THIRD NUMBER = PLURAL }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + KWRD("sono") + TYPE(DD) + TYPE(AA) | SUFFIX("i","e")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $4 $2" }
      #2 { PERSON = THIRD NUMBER = PLURAL }
    }
  }
  // "più" and an adjective are its comparative, "di" after them "als"
  // ("sono più alto di Marco" is "ich bin größer als Marco").
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di me")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als ich" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di te")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als du" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di lui")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als er" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di lei")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als sie" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di noi")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als wir" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di voi")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als ihr" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a") + WORD("di loro")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } #4 { TRANSLATION = "als sie" } }
  }
  MATCH(KWRD("sono") + WORD("più") + TYPE(AA) | SUFFIX("o","a")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { DELETE = TRUE } #3 { GRADE = COMPARATIVE } }
  }
  // A nationality closing the clause names the person ("sono italiano" is
  // "ich bin Italiener").
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("italian") | SUFFIX("italiano") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Italiener" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("italian") | SUFFIX("italiana") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Italienerin" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("tedesc") | SUFFIX("tedesco") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Deutscher" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("spagnol") | SUFFIX("spagnolo") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Spanier" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("spagnol") | SUFFIX("spagnola") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Spanierin" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("russ") | SUFFIX("russo") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Russe" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("russ") | SUFFIX("russa") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Russin" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("american") | SUFFIX("americano") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Amerikaner" } }
  }
  MATCH(KWRD("sono") + TYPE(AA,SS,VT,VI) | PREFFIX("american") | SUFFIX("americana") + TYPE(GZ)) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } #2 { GRAMTYPE = SS TRANSLATION = "Amerikanerin" } }
  }
  MATCH(KWRD("sono") + TYPE(PT,PI,AA,SS) | SUFFIX("o","a")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  // Opening a sentence before a place, "sono" is "I am" as well ("Sono in
  // ufficio" is "Ich bin im Büro", "Sono qui" "Ich bin hier").
  MATCH(KWRD("sono") | FUPR(X) + WORD("qui","qua","lì","là","in","da","con")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sono") + TYPE(DD) + TYPE(AA,PT,PI,SS) | SUFFIX("o","a")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  // Opening a sentence, alone or after "non", before a singular definite
  // article, "sono" is "I am" too ("Sono il padre di Tom" is "Ich bin Toms
  // Vater", "Non sono l'unico" "Ich bin nicht der Einzige").
  MATCH(KWRD("sono") | FUPR(X) + WORD("il","lo","la","l'")) {
    ACTION { #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("non") | FUPR(X) + KWRD("sono") + WORD("il","lo","la","l'")) {
    ACTION { #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
}
// "cosa" before a verb asks: it is "was", and the verb's person gives
// the subject ("cosa fai?" is "was machst du?").
KEYWORD("cosa","che cosa") {
  // After a determiner it is the noun ("le cose sono cambiate").
  MATCH(TYPE(RD,RI,AI,AP,AA) + KWRD("cosa") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #2 { GRAMTYPE = SS } }
  }
  MATCH(KWRD("cosa") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "was" } }
  }
  MATCH(KWRD("cosa") + WORD("ci è","ci sono","ci")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "was" } }
  }
  // So opening a question before the impersonal "si" and its verb ("Cosa
  // si dice?" is "Was sagt man?").
  MATCH(TYPE(RD,RI,AI,AP,AA) + KWRD("cosa") + WORD("si")) {
    ACTION { #2 { GRAMTYPE = SS } }
  }
  MATCH(KWRD("cosa") | FUPR(X) + WORD("si") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "was" } }
  }
}
// "che" opening a question before a noun asks which: "welcher", declined
// for the German noun, accusative before a verb of the first or second
// person, dative after a preposition ("che libro leggi?" is "welches Buch
// liest du?", "in che città vivi?" "in welcher Stadt lebst du?").
// "che" before an adjective and its noun closing an exclamation is "was
// für ein" ("che bella giornata!" is "was für ein schöner Tag!").
KEYWORD("che") {
  MATCH(KWRD("che") + TYPE(AA) + TYPE(SS) + WORD("!")) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "was für $1 $2 $3" }
      #1 { GRAMTYPE = RI TRANSLATION = "ein" GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
}
// "che bella", which the look-up reads as "che bello" ("wie schön"), the
// same before a noun ("che bella giornata!"); de/details.re gives "ein"
// the ending of a feminine noun ("was für eine schöne Aussicht!").
KEYWORD("che bello") {
  MATCH(KWRD("che bello") + TYPE(SS) + WORD("!")) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "was für ein $1 $2" }
      #1 { GRAMTYPE = AA TRANSLATION = "schön" GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
}
KEYWORD("che") {
  MATCH(WORD("in","con","su","da","di") | FUPR(X) + KWRD("che") + TYPE(SS)) {
    ACTION { #2 { GRAMTYPE = RI TRANSLATION = "welcher" GENDER = 3 NUMBER = 3 DECLINATION = DATIVE ATYPE = AINDEFINITE } }
  }
  MATCH(KWRD("che") | FUPR(X) + TYPE(SS) + TYPE(VT,VI,VR,HT,HI,HA,VA) | SUFFIX("o","i","mo","te")) {
    ACTION { #1 { GRAMTYPE = RI TRANSLATION = "welcher" GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } }
  }
  MATCH(KWRD("che") | FUPR(X) + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = RI TRANSLATION = "welcher" GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
}
// "è lui che", "è lei che", "sono io che", "sei tu che" before a verb single
// out its subject: German "er ist es, der", "sie ist es, die", "ich bin es,
// der", the relative clause's verb last in the third person ("è lui che mi
// chiama" is "er ist es, der mich anruft", "sono io che pago" "ich bin es,
// der bezahlt").
KEYWORD("che") {
  MATCH(WORD("essere") | FUPR(X) + WORD("io") + KWRD("che") + TYPE(OD) + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, der $4 !5$5$6" }
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #5 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + WORD("io") + KWRD("che") + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, der !4$4$5" }
      #1 { PERSON = FIRST NUMBER = SINGULAR }
      #4 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + WORD("tu") + KWRD("che") + TYPE(OD) + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, der $4 !5$5$6" }
      #1 { PERSON = SECOND NUMBER = SINGULAR }
      #5 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + WORD("tu") + KWRD("che") + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, der !4$4$5" }
      #1 { PERSON = SECOND NUMBER = SINGULAR }
      #4 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + WORD("lui") + KWRD("che") + TYPE(OD) + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, der $4 !5$5$6" }
      #5 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + WORD("lui") + KWRD("che") + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, der !4$4$5" }
      #4 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + WORD("lei") + KWRD("che") + TYPE(OD) + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, die $4 !5$5$6" }
      #5 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + WORD("lei") + KWRD("che") + TYPE(VT,VI,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 es, die !4$4$5" }
      #4 { PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
// "ogni" before a noun of time is an accusative of time ("ogni sabato" is
// "jeden Samstag"), declined as an article.
// "che" between a noun and a verb is the relative pronoun of the subject,
// declined as an article of the noun's gender and number ("un amico che
// abita a Roma" is "ein Freund, der in Rom wohnt").
// "che" after a noun and before a verb of the first or second person is
// the relative pronoun of the object: the clause names its subject and
// ends with its finite verb ("il film che ho visto" is "der Film, den ich
// gesehen habe", "la casa che vedi." "das Haus, das du siehst."). The
// plural endings come first: "abbiamo" ends in "o" as well.
KEYWORD("che") {
  // A subject relative of the third person plural before the main verb:
  // the relative's verb last, a comma closing it ("i ragazzi che giocano
  // qui sono stanchi" is "die Jungen, die hier spielen, sind müde").
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ano","ono") + TYPE(PP) + TYPE(NP) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 $3 $4 $5," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ano","ono") + TYPE(DD) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 $3 $4," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ano","ono") + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  // In a compound tense too, the comma closing the relative before the
  // verb of the main clause ("il film che ho visto era bello" is "der Film,
  // den ich gesehen habe, war schön").
  MATCH(TYPE(SS) + KWRD("che") + WORD("abbiamo") + TYPE(PT,PI) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 wir $4 $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("avete") + TYPE(PT,PI) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ihr $4 $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("ho") + TYPE(PT,PI) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ich $4 $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("hai") + TYPE(PT,PI) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 du $4 $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("avere") | SUFFIX("mo") + TYPE(PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 wir $4 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("avere") | SUFFIX("te") + TYPE(PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ihr $4 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("avere") | SUFFIX("o") + TYPE(PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ich $4 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("avere") | SUFFIX("i") + TYPE(PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 du $4 $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("mo") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 wir $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("te") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ihr $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("o") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ich $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("i") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 du $3" }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  // The same before the verb of the main clause, which a comma parts from
  // it ("il libro che leggo è bello" is "das Buch, das ich lese, ist schön").
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("mo") + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 wir $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("te") + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ihr $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("o") + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 ich $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT) | SUFFIX("i") + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 du $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  // A relative clause of the subject with its verb, alone or before an
  // adverb or a place, closes with a comma before the verb of the main
  // clause, its own verb last ("l'uomo che abita qui è mio zio" is "der
  // Mann, der hier wohnt, ist mein Onkel").
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR) + TYPE(PP) + TYPE(NP) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 $3 $4 $5," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR) + TYPE(DD) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 $3 $4," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR) + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1, $2 $3," }
      #2 { GRAMTYPE = RD TRANSLATION = "der" GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR,HT,HI,HA,BE)) {
    ACTION { #2 { GRAMTYPE = RD GENDER = 1 NUMBER = 1 DECLINATION = NOMINATIVE } }
  }
  // "che" after a noun of time or manner opens a "dass" clause ("la prima
  // volta che firmo" is "das erste Mal, dass ich unterschreibe").
  MATCH(WORD("volta","volte","ora","modo","momento","fatto","paura","speranza","idea","notizia") + KWRD("che")) {
    ACTION { #2 { TRANSLATION = ", dass" } }
  }
  // The finite verb of the relative clause tells its role when "non" or
  // an object pronoun stands before it or a name or noun names its
  // subject: its third person is the subject ("la politica che non
  // corrisponde" is "die Politik, die nicht entspricht"), the first or
  // second person or a named subject makes "che" the object, accusative
  // ("un amico che non vedevo" is "ein Freund, den ich nicht sah", "il
  // libro che mi avete prestato" "das Buch, das ihr mir geliehen habt",
  // "la canzone che Tom ha scritto" "das Lied, das Tom geschrieben hat").
  MATCH(TYPE(SS) + KWRD("che") + WORD("non") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("no")) {
    ACTION { #2 { TRANSLATION = ", die_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("non") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("o","i","mo","te")) {
    ACTION { #2 { TRANSLATION = ", den_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("non") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE)) {
    ACTION { #2 { TRANSLATION = ", der_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("mi","ti","ci","vi","gli","le","lo","la","li","ne","me","te","ce","ve","glielo","gliela","l'") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("no")) {
    ACTION { #2 { TRANSLATION = ", die_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("mi","ti","ci","vi","gli","le","lo","la","li","ne","me","te","ce","ve","glielo","gliela","l'") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("o","i","mo","te")) {
    ACTION { #2 { TRANSLATION = ", den_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("mi","ti","ci","vi","gli","le","lo","la","li","ne","me","te","ce","ve","glielo","gliela","l'") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE)) {
    ACTION { #2 { TRANSLATION = ", der_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("non") + WORD("mi","ti","ci","vi","gli","le","lo","la","li","ne","me","te","ce","ve","glielo","gliela","l'") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("no")) {
    ACTION { #2 { TRANSLATION = ", die_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("non") + WORD("mi","ti","ci","vi","gli","le","lo","la","li","ne","me","te","ce","ve","glielo","gliela","l'") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("o","i","mo","te")) {
    ACTION { #2 { TRANSLATION = ", den_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + WORD("non") + WORD("mi","ti","ci","vi","gli","le","lo","la","li","ne","me","te","ce","ve","glielo","gliela","l'") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE)) {
    ACTION { #2 { TRANSLATION = ", der_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("no")) {
    ACTION { #2 { TRANSLATION = ", die_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) | SUFFIX("o","i","mo","te")) {
    ACTION { #2 { TRANSLATION = ", den_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(NP) + TYPE(VT,VI,VR,VA,HT,HI,HA,BE)) {
    ACTION { #2 { TRANSLATION = ", den_" } }
  }
  MATCH(TYPE(SS) + KWRD("che") + TYPE(RD) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,HA,BE)) {
    ACTION { #2 { TRANSLATION = ", den_" } }
  }
}
// "ogni" is "jeder", in the accusative when it tells how often ("ogni
// giorno" is "jeden Tag", also before the verb); a noun of another kind
// before a verb is its subject ("ogni uomo ha un sogno" is "jeder Mann hat
// einen Traum"). "altro" after it is "andere", declined as after the
// article ("ogni altra cosa" is "jede andere Sache"); before a time noun
// it counts every second one ("ogni altro giorno" is "jeden zweiten
// Tag").
KEYWORD("ogni") {
  MATCH(KWRD("ogni") + WORD("altro","altra") + WORD("giorno","settimana","mese","anno","mattina","sera","notte","volta","ora","minuto","secondo","estate","inverno","primavera","autunno","fine settimana","weekend","lunedì","martedì","mercoledì","giovedì","venerdì","sabato","domenica")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $3" }
      #1 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #2 { GRAMTYPE = AA TRANSLATION = "zweit" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(KWRD("ogni") + WORD("giorno","settimana","mese","anno","mattina","sera","notte","volta","ora","minuto","secondo","estate","inverno","primavera","autunno","fine settimana","weekend","lunedì","martedì","mercoledì","giovedì","venerdì","sabato","domenica")) {
    ACTION { #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } }
  }
  MATCH(KWRD("ogni") + WORD("altro","altra") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #1 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE } }
  }
  MATCH(KWRD("ogni") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE } }
  }
  MATCH(KWRD("ogni") + WORD("altro","altra") + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } #3 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(KWRD("ogni") + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } }
  }
}
// The auxiliary of a compound tense is the German verb's own: "costare",
// "durare", "piacere" take "essere" but "kosten", "dauern", "gefallen"
// take "haben"; "camminare", "viaggiare", "nuotare" take "avere" but their
// German verbs of motion take "sein".
KEYWORD("costare","durare","piacere","bastare","sembrare","piovere","nevicare","cominciare","iniziare","servire","mancare") {
  MATCH(WORD("essere") + KWRD("PARTICIPLE")) {
    ACTION { #1 { TRANSLATION = "haben" } }
  }
}
// "appartenere a" is "gehören" with the owner in the dative and no
// preposition ("questa macchina appartiene a mio padre" is "dieses Auto
// gehört meinem Vater", "appartiene a Maria" "gehört Maria").
KEYWORD("appartenere") {
  MATCH(KWRD("appartenere") + WORD("a","ad") + TYPE(RD) + TYPE(SS) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("appartenere") + WORD("a","ad") + TYPE(RI) + TYPE(SS) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("appartenere") + WORD("a","ad") + WORD("un") + WORD("altro")) {
    ACTION { #2 { DELETE = TRUE } #3 { TRANSLATION = "einem" } #4 { TRANSLATION = "anderen" } }
  }
  MATCH(KWRD("appartenere") + WORD("a","ad") + WORD("un'","una") + WORD("altra")) {
    ACTION { #2 { DELETE = TRUE } #3 { TRANSLATION = "einer" } #4 { TRANSLATION = "anderen" } }
  }
  MATCH(KWRD("appartenere") + WORD("a","ad") + TYPE(NP)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("appartenere") + WORD("a","ad") + TYPE(RD) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE } #4 { DECLINATION = DATIVE } }
  }
  MATCH(KWRD("appartenere") + WORD("a","ad") + TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = RI GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE } #4 { DECLINATION = DATIVE } }
  }
  MATCH(KWRD("appartenere") + WORD("a","ad") + TYPE(RI) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = AINDEFINITE } #4 { DECLINATION = DATIVE } }
  }
}
// "aiutare", "ringraziare", "seguire", "obbedire", "perdonare" take a direct
// object; their German verbs govern the dative ("aiuto il ragazzo" is "ich
// helfe dem Jungen", "ringrazio mia madre" "ich danke meiner Mutter"). The
// compound tense keeps the case: the participle rules only move the verb.
KEYWORD("aiutare","ringraziare","seguire","obbedire","ubbidire","perdonare","aiuto","aiuti") {
  // A stressed pronoun after the verb is the dative too ("segui me" is
  // "folge mir").
  MATCH(KWRD("$VT$") + WORD("me")) {
    ACTION { #2 { TRANSLATION = "mir" } }
  }
  MATCH(KWRD("$VT$") + WORD("te")) {
    ACTION { #2 { TRANSLATION = "dir" } }
  }
  MATCH(KWRD("$VT$") + WORD("lui")) {
    ACTION { #2 { TRANSLATION = "ihm" } }
  }
  MATCH(KWRD("$VT$") + WORD("lei")) {
    ACTION { #2 { TRANSLATION = "ihr" } }
  }
  MATCH(KWRD("$VT$") + WORD("noi")) {
    ACTION { #2 { TRANSLATION = "uns" } }
  }
  MATCH(KWRD("$VT$") + WORD("voi")) {
    ACTION { #2 { TRANSLATION = "euch" } }
  }
  MATCH(KWRD("$VT$") + WORD("loro")) {
    ACTION { #2 { TRANSLATION = "ihnen" } }
  }
  // The article before a possessive goes, the possessive declines.
  MATCH(KWRD("$VT$") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(KWRD("$VT$") + TYPE(RD) + TYPE(SS)) {
    ACTION {
      #2 { DECLINATION = DATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(KWRD("$VT$") + TYPE(RI) + TYPE(SS)) {
    ACTION {
      #2 { DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(KWRD("$VT$") + TYPE(AP) + TYPE(SS)) {
    ACTION {
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = DATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = DATIVE }
    }
  }
}
KEYWORD("camminare","viaggiare","nuotare","correre","volare") {
  MATCH(WORD("avere") + KWRD("PARTICIPLE")) {
    ACTION { #1 { TRANSLATION = "sein" } }
  }
}
// German has no progressive form: "stare" and a gerund are the simple
// tense of the verb ("sto leggendo" is "ich lese", "stavo dormendo" "ich
// schlief").
KEYWORD("$GT$","$GI$") {
  // "mi" and "ti" before "stare" and the gerund of a verb that takes a
  // direct object are that object ("ti sto cercando" is "ich suche dich");
  // "aspettare" waits "auf" its object ("ti sto aspettando" is "ich warte
  // auf dich").
  MATCH(WORD("mi") + WORD("stare") + KWRD("GERUND") | WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$3 auf mich" }
      #3 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 }
    }
  }
  MATCH(WORD("ti") + WORD("stare") + KWRD("GERUND") | WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$3 auf dich" }
      #3 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 }
    }
  }
  MATCH(WORD("mi") + WORD("stare") + KWRD("GERUND") | WORD("vedere","guardare","osservare","cercare","chiamare","sentire","accompagnare","invitare","salutare","baciare","abbracciare","disturbare","svegliare","proteggere","sostenere","difendere","ingannare","ignorare","interrompere","spaventare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$3 mich" }
      #3 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 }
    }
  }
  MATCH(WORD("ti") + WORD("stare") + KWRD("GERUND") | WORD("vedere","guardare","osservare","cercare","chiamare","sentire","accompagnare","invitare","salutare","baciare","abbracciare","disturbare","svegliare","proteggere","sostenere","difendere","ingannare","ignorare","interrompere","spaventare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$3 dich" }
      #3 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 }
    }
  }
  MATCH(WORD("stare") + TYPE(DD) + KWRD("GERUND")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $2" }
      #3 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
  MATCH(WORD("stare") + KWRD("GERUND")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2" }
      #2 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
}
// "più" before an adjective makes its comparative ("più piccola" is
// "kleiner", "più corte" "kürzer").
// "più" before an adjective or alone and "meglio" take "als" for the
// "di" of the comparison ("più alto di Tom" is "größer als Tom", "meglio
// di tutti" "besser als alle").
KEYWORD("più") {
  // "che" after the comparative is "als" as well ("è più bella che mai" is
  // "sie ist schöner als je", "più facile dire che fare" "leichter gesagt als
  // getan").
  MATCH(KWRD("più") + TYPE(AA) + WORD("che")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("che")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "mehr als" } }
  }
  MATCH(KWRD("più") + TYPE(AA) + WORD("di")) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2 als" }
      #2 { GRADE = COMPARATIVE }
    }
  }
  MATCH(KWRD("più") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "mehr als" } }
  }
  MATCH(KWRD("più") + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = AA TRANSLATION = "$2" }
      #2 { GRADE = COMPARATIVE }
    }
  }
}
// The Italian subjunctive after "che" and its subject ("penso che Tom
// sia stanco", "credo che lui possa venire") is the German indicative
// ("ich glaube, dass er kommen kann").
// "sia", "siano" closing a question put indirectly are "ist", "sind" at
// the clause end, after the subject Italian leaves out or names after them
// ("non so dove sia" is "ich weiß nicht, wo er ist", "chi sia" "wer das
// ist", "dove sia Tom" "wo Tom ist").
KEYWORD("sia") {
  MATCH(WORD("dove") + KWRD("SUBJUNCTIVE") + TYPE(NP) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 ist" }
    }
  }
  MATCH(WORD("dove") + KWRD("SUBJUNCTIVE") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er ist" }
    }
  }
  MATCH(WORD("chi") + KWRD("SUBJUNCTIVE") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 das ist" }
    }
  }
}
KEYWORD("siano") {
  MATCH(WORD("dove") + KWRD("SUBJUNCTIVE") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie sind" }
    }
  }
  MATCH(WORD("chi") + KWRD("SUBJUNCTIVE") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie sind" }
    }
  }
}
KEYWORD("sia","siano","abbia","abbiano","stia","stiano","possa","possano","debba","debbano","sappia","sappiano","vogliano","facciano","vadano") {
  // "io" and "tu" name the person the singular form leaves open ("credo
  // che tu abbia ragione" is "ich glaube, dass du recht hast").
  MATCH(WORD("che") + WORD("tu") + KWRD("SUBJUNCTIVE")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + WORD("io") + KWRD("SUBJUNCTIVE")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("SUBJUNCTIVE")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(RD,RI,AP) + TYPE(SS) + KWRD("SUBJUNCTIVE")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  // Without a subject, the singular is most often the third person
  // ("credo che abbia ragione" is "ich glaube, dass er recht hat").
  MATCH(WORD("che") + KWRD("SUBJUNCTIVE") | WORD("avere","potere","dovere","sapere","stare") | SUFFIX("a")) {
    ACTION { #2 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + TYPE(OD) + KWRD("SUBJUNCTIVE") | WORD("avere","potere","dovere","sapere","stare") | SUFFIX("a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + KWRD("SUBJUNCTIVE") | WORD("avere","potere","dovere","sapere","stare") | SUFFIX("ano")) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(OD) + KWRD("SUBJUNCTIVE") | WORD("avere","potere","dovere","sapere","stare") | SUFFIX("ano")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
}
// Without a subject after a verb of belief, hope, will or doubt, the
// singular of the subjunctive is the third person ("spero che venga" is
// "ich hoffe, dass er kommt").
KEYWORD("che") {
  MATCH(WORD("sperare","credere","pensare","volere","dubitare","sembrare","temere","preferire","immaginare","desiderare","bisognare") + KWRD("che") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// So is the present subjunctive of every other verb after "che" and a
// subject or an object pronoun ("spero che Tom ci conosca" is "ich hoffe,
// dass Tom uns kennt", "voglio che tu parta" "ich will, dass du abfährst").
// The conditional in -rei, -resti keeps its mood: it is matched first.
KEYWORD("$VT$","$VI$","$VR$","$HT$","$HI$") {
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$VT$") | SUFFIX("rei","resti")) {
    ACTION { #3 { MODE = POTENCIAL } }
  }
  MATCH(WORD("che") + WORD("tu") + KWRD("$VT$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + WORD("io") + KWRD("$VT$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$VT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + TYPE(OD) + KWRD("$VT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(RD,RI,AP) + TYPE(SS) + KWRD("$VT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(OD) + KWRD("$VT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$VI$") | SUFFIX("rei","resti")) {
    ACTION { #3 { MODE = POTENCIAL } }
  }
  MATCH(WORD("che") + WORD("tu") + KWRD("$VI$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + WORD("io") + KWRD("$VI$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$VI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + TYPE(OD) + KWRD("$VI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(RD,RI,AP) + TYPE(SS) + KWRD("$VI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(OD) + KWRD("$VI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$VR$") | SUFFIX("rei","resti")) {
    ACTION { #3 { MODE = POTENCIAL } }
  }
  MATCH(WORD("che") + WORD("tu") + KWRD("$VR$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + WORD("io") + KWRD("$VR$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$VR$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + TYPE(OD) + KWRD("$VR$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(RD,RI,AP) + TYPE(SS) + KWRD("$VR$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(OD) + KWRD("$VR$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$HT$") | SUFFIX("rei","resti")) {
    ACTION { #3 { MODE = POTENCIAL } }
  }
  MATCH(WORD("che") + WORD("tu") + KWRD("$HT$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + WORD("io") + KWRD("$HT$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$HT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + TYPE(OD) + KWRD("$HT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(RD,RI,AP) + TYPE(SS) + KWRD("$HT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(OD) + KWRD("$HT$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$HI$") | SUFFIX("rei","resti")) {
    ACTION { #3 { MODE = POTENCIAL } }
  }
  MATCH(WORD("che") + WORD("tu") + KWRD("$HI$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + WORD("io") + KWRD("$HI$") | SUFFIX("i","a")) {
    ACTION { #3 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("$HI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(NP,OO) + TYPE(OD) + KWRD("$HI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(RD,RI,AP) + TYPE(SS) + KWRD("$HI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(OD) + KWRD("$HI$") | SUFFIX("i","a","ino","ano","iate")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
}
// The past subjunctive after "che" is the German past ("pensavo che Tom
// fosse malato" is "ich dachte, dass Tom krank war"); after "se" it stays
// the conditional mood ("wenn er krank wäre").
KEYWORD("fosse","fossero","avesse","avessero","potesse","potessero","dovesse","volesse","stesse","stessero") {
  MATCH(WORD("che") + TYPE(NP,OO) + KWRD("SUBJUNCTIVE")) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + TYPE(RD,RI,AP) + TYPE(SS) + KWRD("SUBJUNCTIVE")) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD("che") + KWRD("SUBJUNCTIVE")) {
    ACTION { #2 { MODE = INDICATIVE } }
  }
}
// A language named after a verb is a German noun without an article ("studio
// il tedesco" is "ich lerne Deutsch", "parla bene l'inglese" "er spricht
// gut Englisch").
KEYWORD("tedesco","inglese","francese","italiano","spagnolo","cinese","giapponese","russo","portoghese","arabo","latino","greco","olandese","polacco","turco","coreano","svedese","ungherese","rumeno","ebraico") {
  MATCH(TYPE(VT,VI,VR,HT,HA) + TYPE(DD) + TYPE(RD) + KWRD("LANGUAGE")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = SS } }
  }
  MATCH(TYPE(VT,VI,VR,HT,HA) + TYPE(RD) + KWRD("LANGUAGE")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = SS } }
  }
  // So after "non" and the verb, and as the predicate or the subject ("non
  // capisco il cinese" is "ich verstehe kein Chinesisch" in speech, "ich
  // verstehe Chinesisch nicht" here; "la mia lingua è il tedesco" "meine
  // Sprache ist Deutsch").
  MATCH(TYPE(RD) + KWRD("LANGUAGE")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = SS } }
  }
}
// "finire di" and an infinitive closing the sentence is the participle
// with "fertig" ("ho finito di mangiare" is "ich habe fertig gegessen").
KEYWORD("finito") {
  MATCH(WORD("avere") + KWRD("finito") + WORD("di") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire") + TYPE(GZ)) {
    ACTION {
      #2 { TRANSLATION = "fertig" GRAMTYPE = DD }
      #3 { DELETE = TRUE }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("avere") + TYPE(DD) + KWRD("finito") + WORD("di") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire") + TYPE(GZ)) {
    ACTION {
      #3 { TRANSLATION = "fertig" GRAMTYPE = DD }
      #4 { DELETE = TRUE }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
// "stare per" and an infinitive is about to happen: "im Begriff" ("sto per
// uscire" is "ich bin im Begriff auszugehen"), not the purpose "um".
KEYWORD("per") {
  MATCH(WORD("stare") + KWRD("per") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("are","ere","ire","arsi","ersi","irsi","rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle")) {
    ACTION { #2 { TRANSLATION = "im Begriff zu" } }
  }
}
// "batteria" played is the drum kit, not a battery ("suona la batteria"
// is "er spielt Schlagzeug").
KEYWORD("batteria") {
  MATCH(WORD("suonare") + TYPE(RD) + KWRD("INSTRUMENT")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = SS TRANSLATION = "Schlagzeug" } }
  }
}
// "l'unico", "l'ultimo", "il primo" without a noun stand for one and
// decline as its adjective would ("sono l'unico" is "ich bin der einzige",
// "sei l'ultimo" "du bist der letzte").
KEYWORD("unico","unica","unici","uniche","ultimo","ultima","ultimi","ultime","primo","primi") {
  MATCH(TYPE(RD) + KWRD("ONLY") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ,PP,CC)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2" }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #2 { GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
}
// "il migliore" without a noun is the superlative standing for one ("sei
// il migliore" is "du bist der beste").
KEYWORD("migliore","migliori","peggiore","peggiori") {
  MATCH(TYPE(RD) + KWRD("BEST") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ,PP,CC)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2" }
      #2 { GRADE = SUPERLATIVE GENDER = 2 NUMBER = 2 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
}
// "mi" and "ti" joined to the end of a verb that takes a direct object
// and no other are the accusative ("voglio vederti" is "ich will dich
// sehen", "svegliami" "wecke mich").
KEYWORD("mi","ti") {
  MATCH(WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") | SUFFIX("mi") + KWRD("mi")) {
    ACTION { #2 { TRANSLATION = "mich" } }
  }
  MATCH(WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") | SUFFIX("ti") + KWRD("ti")) {
    ACTION { #2 { TRANSLATION = "dich" } }
  }
}
// "fare" before an infinitive makes someone do it: German "lassen", the
// pronoun its accusative, the infinitive last, "lassen" too in a compound
// tense ("mi fa aspettare" is "er lässt mich warten", "mi ha fatto perdere
// il treno" "er hat mich den Zug verlieren lassen").
// An opening "mi" or "ci" before a form only the subjunctive has ("dia",
// "dica", "scriva") is the polite imperative: the German verb first, "Sie",
// then the dative ("Mi dia il libro" is "Geben Sie mir das Buch").
KEYWORD("mi","ci") {
  MATCH(KWRD("mi") | FUPR(X) + WORD("dia","dica","scriva","porga")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = IMPERATIVE PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 Sie mir" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("ci") | FUPR(X) + WORD("dia","dica","scriva","porga")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = IMPERATIVE PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 Sie uns" }
      #2 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("mi") {
  MATCH(KWRD("mi") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("mi") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("ti") {
  MATCH(KWRD("ti") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("ti") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("ci") {
  MATCH(KWRD("ci") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("ci") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("vi") {
  MATCH(KWRD("vi") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("vi") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("lo") {
  MATCH(KWRD("lo") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("lo") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("lo") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("lo") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("la") {
  MATCH(KWRD("la") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("la") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("la") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("la") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("li") {
  MATCH(KWRD("li") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("li") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("li") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("li") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("le") {
  MATCH(KWRD("le") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("le") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sie $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("gli") {
  MATCH(KWRD("gli") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $5 $6 $4 lassen" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("avere") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $4 lassen" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("gli") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $4 $5 $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("fare") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 ihn $3" }
      #2 { TRANSLATION = "lassen" }
      #3 { MODE = INFINITIVE }
    }
  }
}
// An object pronoun stands before the Italian verb and after the German
// one ("mi aspetta" is "wartet mir"): the pronoun and its verb become one
// phrase, the verb first, which takes the verb's person (and so its
// subject pronoun).
KEYWORD("$OD$") {
  // An opening "non", the pronoun and an infinitive that ends the sentence
  // forbid: the du imperative, the pronoun and "nicht" ("Non lo toccare!"
  // is "Berühre ihn nicht!").
  MATCH(WORD("non") | FUPR(X) + KWRD("PRONOUN") + TYPE(VT,VI,HT,HI) | SUFFIX("are","ere","ire") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #3 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 $2 nicht!3$4" }
    }
  }
  // "dovere" before a thing owed is "schulden", the pronoun its dative ("ti
  // devo un favore" is "ich schulde dir einen Gefallen").
  MATCH(KWRD("PRONOUN") + WORD("dovere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3 $4" }
      #2 { TRANSLATION = "schulden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("dovere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3 $4" }
      #2 { TRANSLATION = "schulden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("dovere") + TYPE(NU) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3 $4" }
      #2 { TRANSLATION = "schulden" }
    }
  }
  // Before a modal or the auxiliary of a compound tense the pronoun goes
  // after the German verb, and the infinitive or the participle still
  // closes the clause, after the object and an adverb ("mi puoi dare il
  // libro" is "kannst mir das Buch geben", "ti ho mandato la lettera ieri"
  // "habe dir den Brief gestern geschickt").
  // Negated, "nicht" goes before the infinitive ("non ti posso aiutare"
  // is "kann dir nicht helfen").
  MATCH(WORD("non") + KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 $2 $5 $6 nicht $4" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 $2 $5 nicht $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("non") + KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 $2 nicht $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + TYPE(SS) + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $6 $7 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + TYPE(SS) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $6 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RI) + TYPE(SS) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $6 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $6 $7 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  // The object's adjective goes before its noun, both before the
  // participle ("mi ha dato un libro nuovo" is "er hat mir ein neues Buch
  // gegeben").
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $6 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + TYPE(SS) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $6 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + TYPE(SS) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $6 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere","essere") + TYPE(PT,PI) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // A participle agreeing in the feminine plural with the pronoun before
  // it reads as the present of "voi" ("le ho comprate"): after "avere" it
  // is the participle ("le ho comprate" is "ich habe sie gekauft").
  MATCH(KWRD("PRONOUN") + WORD("avere") + TYPE(DD) + TYPE(VT,VI,HT,HI) | SUFFIX("ate","ute","ite")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3 $4" }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere") + TYPE(VT,VI,HT,HI) | SUFFIX("ate","ute","ite") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $4 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("avere") + TYPE(VT,VI,HT,HI) | SUFFIX("ate","ute","ite")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("PRONOUN") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  // The present subjunctive after "che", its subject pronoun and an object
  // pronoun is the German indicative of the subject's person ("credo che
  // lei mi ami" is "ich glaube, dass sie mich liebt", "spero che tu mi
  // capisca" "ich hoffe, dass du mich verstehst").
  MATCH(WORD("che") + WORD("io") + KWRD("PRONOUN") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("i","a")) {
    ACTION { #4 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
    }
  }
  MATCH(WORD("che") + WORD("tu") + KWRD("PRONOUN") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("i","a")) {
    ACTION { #4 { MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
    }
  }
  MATCH(WORD("che") + WORD("lui","lei") + KWRD("PRONOUN") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("i","a")) {
    ACTION { #4 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
    }
  }
  MATCH(WORD("che") + TYPE(NP) + KWRD("PRONOUN") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("i","a")) {
    ACTION { #4 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
    }
  }
  MATCH(WORD("che") + WORD("voi") + KWRD("PRONOUN") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("iate")) {
    ACTION { #4 { MODE = INDICATIVE PERSON = SECOND NUMBER = PLURAL } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
    }
  }
  MATCH(WORD("che") + WORD("loro") + KWRD("PRONOUN") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("ino","ano")) {
    ACTION { #4 { MODE = INDICATIVE PERSON = THIRD NUMBER = PLURAL } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 $3 $4" }
    }
  }
  // Without a subject after a verb of belief, hope, will or doubt, the
  // singular is the third person ("spero che mi aiuti" is "ich hoffe, dass
  // er mir hilft", "sembra che ci conosca" "es scheint, dass er uns
  // kennt").
  MATCH(WORD("sperare","credere","pensare","volere","dubitare","sembrare","temere","preferire","immaginare","desiderare","bisognare","aspettarsi") + WORD("che") + KWRD("PRONOUN") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("i","a")) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { GRAMTYPE = VT MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 er $2 $3" }
    }
  }
  // Forms of the verbs in -ere and -ire ("vede", "conosce", "legge") come
  // with the types HT and HI.
  MATCH(KWRD("PRONOUN") + TYPE(VT,VI,HT,HI)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $1" }
    }
  }
}
// "lo", "la", "le" and "gli" right before a verb are its object pronoun,
// not the article: the rules give the word the pronoun's type (its entry
// then gives the pronoun's German form), and a later pass of this table
// orders it as the other object pronouns ("lo vedo" is "ich sehe ihn",
// "non la conosco" "ich kenne sie nicht", "gli ho scritto una lettera"
// "ich habe ihm einen Brief geschrieben"). A rule spans the verb's object
// too, so that no rule of the object's noun makes a phrase of it first.
// The verb must be one already: a word that can also be a noun still has
// its ambiguous type here and keeps the article.
// After "ce" ("ce l'ha", "ce la faccio") the pronoun belongs to an idiom
// that the rules of the verb read: it keeps its type.
KEYWORD("lo","la","le") {
  MATCH(WORD("ce") + KWRD("LO") | TYPE(RD)) {
    ACTION { #2 { GRAMTYPE = RD } }
  }
}
KEYWORD("lo") {
  // Before the verbs that take a clause or a deed as their object "lo" is
  // "es" ("lo so" is "ich weiß es", "l'ho fatto" "ich habe es gemacht").
  MATCH(KWRD("lo") | TYPE(RD) + WORD("avere") + TYPE(PT) | WORD("sapere","fare","dire","credere","pensare","capire","promettere","sperare") + TYPE(DD)) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(KWRD("lo") | TYPE(RD) + WORD("essere")) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(KWRD("lo") | TYPE(RD) + WORD("sapere","fare","dire","credere","pensare","capire","promettere","sperare")) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(KWRD("lo") | TYPE(RD) + WORD("avere") + WORD("sapere","fare","dire","credere","pensare","capire","promettere","sperare")) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(KWRD("lo") | TYPE(RD) + WORD("potere","volere","dovere") + WORD("sapere","fare","dire","credere","pensare","capire","promettere","sperare")) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
}
KEYWORD("le") {
  // "le" is the dative "ihr" before a verb of giving or saying, or when an
  // object follows the verb ("le scrivo una lettera" is "ich schreibe ihr
  // einen Brief"), the plural "sie" otherwise.
  MATCH(KWRD("le") | TYPE(RD) + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD,RI,AP) + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "ihr" } }
  }
  MATCH(KWRD("le") | TYPE(RD) + WORD("potere","volere","dovere") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) + TYPE(RD,RI,AP) + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "ihr" } }
  }
  MATCH(KWRD("le") | TYPE(RD) + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) + TYPE(RD,RI,AP) + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "ihr" } }
  }
  MATCH(KWRD("le") | TYPE(RD) + WORD("potere","volere","dovere") + WORD("dire","dare","scrivere","mostrare","telefonare","rispondere","chiedere","domandare","mandare","regalare","spiegare","parlare","raccontare","offrire","prestare","consigliare","promettere","rendere","restituire","insegnare","credere")) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "ihr" } }
  }
  MATCH(KWRD("le") | TYPE(RD) + WORD("avere") + WORD("dire","dare","scrivere","mostrare","telefonare","rispondere","chiedere","domandare","mandare","regalare","spiegare","parlare","raccontare","offrire","prestare","consigliare","promettere","rendere","restituire","insegnare","credere")) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "ihr" } }
  }
  MATCH(KWRD("le") | TYPE(RD) + WORD("dire","dare","scrivere","mostrare","telefonare","rispondere","chiedere","domandare","mandare","regalare","spiegare","parlare","raccontare","offrire","prestare","consigliare","promettere","rendere","restituire","insegnare","credere")) {
    ACTION { #1 { GRAMTYPE = OD TRANSLATION = "ihr" } }
  }
}
KEYWORD("lo","la","le","gli") {
  MATCH(KWRD("LO") | TYPE(RD) + WORD("avere","essere") + TYPE(PT,PI) + TYPE(DD)) {
    ACTION { #1 { GRAMTYPE = OD } }
  }
  MATCH(KWRD("LO") | TYPE(RD) + WORD("avere","essere") + TYPE(PT,PI) + TYPE(RD,RI,AP) + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = OD } }
  }
  MATCH(KWRD("LO") | TYPE(RD) + WORD("potere","volere","dovere") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) + TYPE(RD,RI,AP) + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = OD } }
  }
  MATCH(KWRD("LO") | TYPE(RD) + TYPE(VT,VI,VR,VA,HT,HI,HA,BE) + TYPE(RD,RI,AP) + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = OD } }
  }
  MATCH(KWRD("LO") | TYPE(RD) + WORD("potere","volere","dovere") + TYPE(VT,VI,VR,VA,HT,HI,HA,BE)) {
    ACTION { #1 { GRAMTYPE = OD } }
  }
  MATCH(KWRD("LO") | TYPE(RD) + TYPE(VT,VI,VR,VA,HT,HI,HA,BE)) {
    ACTION { #1 { GRAMTYPE = OD } }
  }
}
// "di", "da" and "per" before an infinitive are "zu" and "um ... zu", and
// the infinitive closes the phrase after its object, "di" and "per" after
// a comma ("per trovare un lavoro" is ", um eine Arbeit zu finden",
// "dimentico di chiudere la porta" "ich vergesse, die Tür zu schließen").
KEYWORD("meglio","peggio") {
  MATCH(KWRD("meglio,peggio") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "$1 als" } }
  }
}
// "chi" after a preposition takes the case the German one governs: "con
// chi" is "mit wem", "a chi" "wem", "per chi" "für wen".
KEYWORD("chi") {
  // "chi" opening a question before a verb of the first or second person
  // is its object, the accusative "wen" ("chi hai visto?" is "wen hast du
  // gesehen?", "chi cerchi?" "wen suchst du?"); "essere" keeps "wer" ("chi
  // sei?" is "wer bist du?"), as does the third person plural, whose "-no"
  // may name the subject.
  MATCH(KWRD("chi") | FUPR(X) + WORD("aspetti","aspetto","aspettiamo","aspettate","aspettavi","aspettavo","aspettavate")) {
    ACTION { #1 { TRANSLATION = "auf wen" } }
  }
  MATCH(KWRD("chi") | FUPR(X) + TYPE(VT,HA,HT,VA) | SUFFIX("no")) {
    ACTION { #1 { TRANSLATION = "wer" } }
  }
  MATCH(KWRD("chi") | FUPR(X) + TYPE(VT,HA,HT,VA) | SUFFIX("o","i","mo","te")) {
    ACTION { #1 { TRANSLATION = "wen" } }
  }
  MATCH(WORD("con") + KWRD("chi")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "mit wem" } }
  }
  MATCH(WORD("a") + KWRD("chi")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wem" } }
  }
  MATCH(WORD("per") + KWRD("chi")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "für wen" } }
  }
}
// "di me", "di te", "di lui", "di noi" after "parlare" are "über" and the
// accusative ("parliamo di lui" is "wir sprechen über ihn").
KEYWORD("di me") {
  MATCH(WORD("parlare","discutere","chiacchierare","ridere") + KWRD("di me")) {
    ACTION { #2 { TRANSLATION = "über mich" } }
  }
}
KEYWORD("di te") {
  MATCH(WORD("parlare","discutere","chiacchierare","ridere") + KWRD("di te")) {
    ACTION { #2 { TRANSLATION = "über dich" } }
  }
}
KEYWORD("di lui") {
  MATCH(WORD("parlare","discutere","chiacchierare","ridere") + KWRD("di lui")) {
    ACTION { #2 { TRANSLATION = "über ihn" } }
  }
}
KEYWORD("di noi") {
  MATCH(WORD("parlare","discutere","chiacchierare","ridere") + KWRD("di noi")) {
    ACTION { #2 { TRANSLATION = "über uns" } }
  }
}
// A noun and "di" with a name is the name's genitive before the noun, with
// no article ("il cappello di Tom" is "Toms Hut").
KEYWORD("di") {
  // "milione" and "miliardo" count their noun without a preposition ("un
  // milione di domande" is "eine Million Fragen").
  MATCH(WORD("milione","miliardo") + KWRD("di") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  // "uno", "nessuno" and their feminines before "di", the article and the
  // verb pick the subject out of a group: the pronoun "einer", "keiner" and
  // the noun in the genitive ("uno dei ragazzi" is "einer der Jungen", "nessuna delle
  // donne" "keine der Frauen").
  MATCH(WORD("uno") + KWRD("di") + TYPE(RD) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "einer" } #2 { DELETE = TRUE } #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = ADEFINITE } #4 { DECLINATION = GENITIVE } }
  }
  MATCH(WORD("una") + KWRD("di") + TYPE(RD) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "eine" } #2 { DELETE = TRUE } #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = ADEFINITE } #4 { DECLINATION = GENITIVE } }
  }
  MATCH(WORD("nessuno") + KWRD("di") + TYPE(RD) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "keiner" } #2 { DELETE = TRUE } #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = ADEFINITE } #4 { DECLINATION = GENITIVE } }
  }
  MATCH(WORD("nessuna") + KWRD("di") + TYPE(RD) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "keine" } #2 { DELETE = TRUE } #3 { GENDER = 4 NUMBER = 4 DECLINATION = GENITIVE ATYPE = ADEFINITE } #4 { DECLINATION = GENITIVE } }
  }
  // "di" and the article after a verb of eating, buying or having is the
  // partitive, which German leaves out ("beve del caffè" is "er trinkt
  // Kaffee", "ho comprato dei libri" "ich habe Bücher gekauft"); an
  // adjective after the noun goes before it with the strong ending ("ho
  // comprato delle scarpe nuove" is "ich habe neue Schuhe gekauft").
  MATCH(WORD("avere","essere") + WORD("bere","mangiare","comprare","volere","prendere","avere","aggiungere","mettere","portare","vendere","ordinare","trovare","cucinare","preparare","offrire","dare","cercare") + KWRD("di") + TYPE(RD) + TYPE(SS) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { DECLINATION = ACCUSATIVE }
      #6 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ANULL }
    }
  }
  MATCH(WORD("bere","mangiare","comprare","volere","prendere","avere","aggiungere","mettere","portare","vendere","ordinare","trovare","cucinare","preparare","offrire","dare","cercare") + KWRD("di") + TYPE(RD) + TYPE(SS) + TYPE(AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4" }
      #4 { DECLINATION = ACCUSATIVE }
      #5 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ANULL }
    }
  }
  MATCH(WORD("bere","mangiare","comprare","volere","prendere","avere","aggiungere","mettere","portare","vendere","ordinare","trovare","cucinare","preparare","offrire","dare","cercare") + KWRD("di") + TYPE(RD) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  // "parlare di", "discutere di" are "sprechen über", "diskutieren über"
  // with the accusative ("parliamo del film" is "wir sprechen über den
  // Film", "parlo di te" "ich spreche über dich"), "ridere di" "lachen
  // über"; "di cosa" asked before the verb is "worüber".
  MATCH(WORD("parlare","discutere","chiacchierare","ridere") + KWRD("di") + TYPE(RD,RI,AP) + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "über" } #3 { DECLINATION = ACCUSATIVE } #4 { DECLINATION = ACCUSATIVE } }
  }
  MATCH(WORD("parlare","discutere","chiacchierare","ridere") + KWRD("di") + WORD("voi")) {
    ACTION { #2 { TRANSLATION = "über" } #3 { TRANSLATION = "euch" } }
  }
  MATCH(WORD("avere paura") + KWRD("di") + WORD("loro")) {
    ACTION { #2 { TRANSLATION = "vor" } #3 { TRANSLATION = "ihnen" } }
  }
  MATCH(WORD("avere paura") + KWRD("di") + WORD("voi")) {
    ACTION { #2 { TRANSLATION = "vor" } #3 { TRANSLATION = "euch" } }
  }
  MATCH(WORD("parlare","discutere","chiacchierare","ridere") + KWRD("di") + TYPE(OO,OD,NP,SS)) {
    ACTION { #2 { TRANSLATION = "über" } #3 { DECLINATION = ACCUSATIVE } }
  }
  // "aver paura di" is "Angst haben vor", "sich fürchten vor" ("ho paura
  // dei cani" is "ich fürchte mich vor den Hunden").
  MATCH(WORD("avere paura") + KWRD("di") + TYPE(RD,RI,AP,AI) + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "vor" } #3 { DECLINATION = DATIVE } #4 { DECLINATION = DATIVE } }
  }
  MATCH(WORD("avere paura") + KWRD("di") + TYPE(SS,NP)) {
    ACTION { #2 { TRANSLATION = "vor" } #3 { DECLINATION = DATIVE } }
  }
  // "di cosa hai bisogno?" asks what one needs: "was brauchst du?"; "di
  // cos'altro" asks what else ("was brauchst du noch?": `de/details.re`
  // puts "noch" after the subject).
  MATCH(KWRD("di") + WORD("cosa","che cosa") + WORD("avere") + WORD("bisogno")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = DD TRANSLATION = "was" } #3 { TRANSLATION = "brauchen" } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("di") + WORD("cosa altro") + WORD("avere") + WORD("bisogno")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = DD TRANSLATION = "was sonst" } #3 { TRANSLATION = "brauchen" } #4 { DELETE = TRUE } }
  }
  // So does "di quale" and a noun ("di quale libro hai bisogno?" is "welches
  // Buch brauchst du?").
  MATCH(KWRD("di") + WORD("quale","quali","quanto","quanta","quanti","quante") + TYPE(SS) + WORD("avere") + WORD("bisogno")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = RI GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } #4 { TRANSLATION = "brauchen" } #5 { DELETE = TRUE } }
  }
  // "di che colore è" asks "welche Farbe hat" ("di che colore è la tua
  // macchina?" is "welche Farbe hat dein Auto?").
  MATCH(KWRD("di") + WORD("che","quale") + WORD("colore") + WORD("essere")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = RI TRANSLATION = "welcher" GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE } #3 { DECLINATION = ACCUSATIVE } #4 { TRANSLATION = "haben" } }
  }
  MATCH(KWRD("di") + WORD("cosa","che cosa") + WORD("parlare","discutere","chiacchierare")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = DD TRANSLATION = "worüber" } }
  }
  MATCH(KWRD("di") + WORD("cosa","che cosa") + WORD("potere","volere","dovere") + WORD("parlare","discutere","chiacchierare")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = DD TRANSLATION = "worüber" } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("di") + TYPE(NP)) {
    PHRASE { #0 { GRAMTYPE = SS TRANSLATION = "$4s $2" } }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $4 $5 zu $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // An infinitive that ends the clause, alone or with an adverb, follows
  // the German participle or verb with "zu" and a comma, a clause of its
  // own that the verb's pronoun and participle stay before ("ho deciso di
  // partire" is "ich habe entschieden, zu gehen", "gli ho detto di venire"
  // "ich habe ihm gesagt, zu kommen"); after an adjective it closes the
  // clause without one ("è facile di capire" is "ist leicht zu
  // verstehen").
  MATCH(TYPE(AA) + KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // Negated, "nicht" goes before "zu" and the pronoun before "nicht" ("gli
  // ho detto di non venire" is "ich habe ihm gesagt, nicht zu kommen",
  // "spero di non vederlo più" "ich hoffe, es nicht mehr zu sehen").
  MATCH(KWRD("di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", nicht $4 zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", nicht zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("lo") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $4 nicht $5 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "es" }
    }
  }
  MATCH(KWRD("di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("la","li","le") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $4 nicht $5 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "sie" }
    }
  }
  MATCH(KWRD("di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $4 nicht zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "es" }
    }
  }
  MATCH(KWRD("di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("la","li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $4 nicht zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "sie" }
    }
  }
  MATCH(KWRD("di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $4 nicht zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD }
    }
  }
  // So with the object pronoun joined to the infinitive, which goes before
  // "zu" ("spero di vederti" is "ich hoffe, dich zu sehen", "cerco di
  // aiutarla" "ich versuche, ihr zu helfen").
  MATCH(KWRD("di") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "mich" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "mich" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "dich" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "dich" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("lo") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "es" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "es" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("la","li","le") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "sie" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("la","li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD TRANSLATION = "sie" }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("mi","ti","ci","vi","gli") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD }
    }
  }
  MATCH(KWRD("di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GRAMTYPE = OD }
    }
  }
}
// "cercare di" ("versuchen") takes its infinitive with "zu", after a
// comma where an object or an adverb comes with it, the infinitive last
// ("cerco di dormire" is "ich versuche zu schlafen", "cerca di prendere il
// treno" "er versucht, den Zug zu nehmen").
KEYWORD("cercare di") {
  // Negated, "nicht" before "zu", a definite object before "nicht" ("cerco
  // di non perdere il treno" is "ich versuche, den Zug nicht zu verpassen").
  MATCH(KWRD("cercare di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $3 $4 nicht zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("cercare di") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = "nicht zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  // An object's adjective goes before its noun ("cerco di trovare la
  // strada giusta" is "ich versuche, die richtige Straße zu finden").
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 $4 $3 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 $3 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS) + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 $3 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 zu $1" }
      #1 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GRAMTYPE = OD TRANSLATION = "mich" }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GRAMTYPE = OD TRANSLATION = "dich" }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GRAMTYPE = OD TRANSLATION = "es" }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("la","li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GRAMTYPE = OD TRANSLATION = "sie" }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = ", $2 zu $1" }
      #1 { MODE = INFINITIVE }
      #2 { GRAMTYPE = OD }
    }
  }
  MATCH(KWRD("cercare di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GZ)) {
    ACTION { #1 { TOPHRASE = FALSE } #3 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = CC TRANSLATION = "zu $1" }
      #1 { MODE = INFINITIVE }
    }
  }
}
// "continuare a" before an infinitive is the German verb of that
// infinitive, of the person and tense of "continuare", and "weiter"
// ("continua a piovere" is "es regnet weiter"); a negated infinitive is
// "immer noch nicht" ("continuo a non capire" is "ich verstehe immer noch
// nicht"). The present singular is also the adjective "continuo".
KEYWORD("continuare","continuo") {
  MATCH(KWRD("continuare") | SUFFIX("iamo","ate","ano","avo","avi","ava","avamo","avate","avano","ai","asti","ò","ammo","aste","arono") + WORD("a","ad") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$4 immer noch nicht" }
      #4 { MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("continuo") | SUFFIX("uo") + WORD("a","ad") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 immer noch nicht" }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("continuo") | SUFFIX("ui") + WORD("a","ad") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 immer noch nicht" }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("continuo") | SUFFIX("ua") + WORD("a","ad") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 immer noch nicht" }
      #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("continuare") | SUFFIX("iamo","ate","ano","avo","avi","ava","avamo","avate","avano","ai","asti","ò","ammo","aste","arono") + WORD("a","ad") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 weiter" }
      #3 { MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("continuo") | SUFFIX("uo") + WORD("a","ad") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 weiter" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("continuo") | SUFFIX("ui") + WORD("a","ad") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 weiter" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("continuo") | SUFFIX("ua") + WORD("a","ad") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 weiter" }
      #3 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
// "tornare a" before an infinitive does that again: the German verb of
// the infinitive, of the person and tense of "tornare", and "wieder"
// ("torno a lavorare domani" is "ich arbeite morgen wieder"). The
// participle keeps its own reading ("sono tornato a casa").
KEYWORD("tornare","ritornare") {
  MATCH(KWRD("tornare,ritornare") | SUFFIX("orno","orni","orna","orniamo","ornate","ornano","ornavo","ornavi","ornava","ornavamo","ornavate","ornavano","ornai","ornasti","ornò","ornammo","ornaste","ornarono","ornerò","ornerai","ornerà","orneremo","ornerete","orneranno","ornerei","orneresti","ornerebbe","orneremmo","ornereste","ornerebbero","ornare") + WORD("a","ad") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 wieder" }
      #3 { MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
}
KEYWORD("da") {
  MATCH(KWRD("da") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "$4 $5 zu $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("da") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "$3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("da") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "$3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("da") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "$3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("da") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "$3 zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
}
KEYWORD("per") {
  MATCH(KWRD("per") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", um $4 $5 zu $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("per") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", um $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("per") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", um $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("per") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", um $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("per") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", um $3 zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
}
// "senza" before an infinitive is ", ohne ... zu", the infinitive after
// its object ("esce senza chiudere la porta" is "geht, ohne die Tür zu
// schließen").
KEYWORD("senza") {
  MATCH(KWRD("senza") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", ohne $4 $5 zu $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("senza") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", ohne $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("senza") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", ohne $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("senza") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", ohne $3 $4 zu $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("senza") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", ohne $3 zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("senza") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = ", ohne zu $2" }
      #2 { MODE = INFINITIVE }
    }
  }
}
// An age is had in Italian and been in German ("ho trent'anni" is "ich
// bin dreißig Jahre alt").
KEYWORD("anni","anno") {
  MATCH(WORD("avere") + TYPE(NN) + KWRD("YEARS")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 Jahre alt" }
      #1 { TRANSLATION = "sein" }
    }
  }
}
// "sapere" before an infinitive is the skill: "können" ("so nuotare" is
// "ich kann schwimmen").
KEYWORD("$VT$","$VI$") {
  // An opening "non" before an infinitive that ends the sentence forbids:
  // the du imperative and "nicht" ("Non aspettare!" is "Warte nicht!").
  MATCH(WORD("non") | FUPR(X) + KWRD("$VT$") | SUFFIX("are","ere","ire") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht!2$3" }
    }
  }
  // So with an object pronoun joined to the infinitive: the pronoun after
  // the imperative, "nicht" after the pronoun ("Non toccarlo!" is "Berühre
  // das nicht!"; the pronoun before the infinitive is a rule of its own).
  MATCH(WORD("non") | FUPR(X) + KWRD("$VT$") | SUFFIX("rlo","rla","rli","rle","rmi","rti","rci","rvi","rgli") + WORD("lo","la","li","le","mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 nicht!2$4" }
    }
  }
  // An opening "non" and an infinitive before other words forbid too: the
  // du imperative, "nicht" after it, the rest after "nicht" ("Non parlare
  // così forte" is "Sprich nicht so stark", "Non mangiare troppo!" "Iss
  // nicht zu viel!"); "niente", "nessuno" and "mai" say no by themselves.
  MATCH(WORD("non") | FUPR(X) + KWRD("$VT$") | WORD("andare","tornare","ritornare","venire","correre") + WORD("a casa")) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht nach Hause!2" }
    }
  }
  // "questo", "quello" as its object are "das" before "nicht" ("Non fare
  // questo!" is "Mach das nicht!").
  MATCH(WORD("non") | FUPR(X) + KWRD("$VT$") | SUFFIX("are","ere","ire") + WORD("questo","quello","ciò") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 das nicht!2" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + KWRD("$VT$") | SUFFIX("are","ere","ire") + WORD("niente","nulla","nessuno","mai")) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3!2" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + KWRD("$VT$") | SUFFIX("are","ere","ire") + TYPE(DD,AA)) {
    PHRASE {
      #2 { MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $3!2" }
    }
  }
  // The conditional of "volere" before an infinitive is "möchte" ("vorresti
  // venire?" is "möchtest du kommen?").
  MATCH(WORD("vorresti","vorrebbe","vorremmo","vorreste","vorrebbero") + KWRD("INFINITIVE") | SUFFIX("are","ere","ire","rre")) {
    ACTION { #1 { TRANSLATION = "mögen" } }
  }
  // A negated verb that closes a clause after a conjunction: the subject
  // after the conjunction, "nicht" before the verb ("se non vuoi" is "wenn
  // du nicht willst").
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + KWRD("$VT$") | SUFFIX("no") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie nicht $3$4" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + KWRD("$VT$") | SUFFIX("mo") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir nicht $3$4" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + KWRD("$VT$") | SUFFIX("te") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr nicht $3$4" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + KWRD("$VT$") | SUFFIX("o") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich nicht $3$4" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + KWRD("$VT$") | SUFFIX("i") + TYPE(GZ)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 du nicht $3$4" } }
  }
  MATCH(WORD("sapere") + KWRD("INFINITIVE") | SUFFIX("are","ere","ire","rre")) {
    ACTION { #1 { TRANSLATION = "können" } }
  }
}
// In a clause after a subordinating conjunction the verb "sein" goes after
// its adjective ("perché sono stanco" is "weil ich müde bin").
KEYWORD("$AA$") {
  // "quando" or "perché" opening a question asks: "sein" keeps its place
  // after the question word and the subject comes before the adjective,
  // the subject the question names or, closing the question, the pronoun
  // the adjective agrees with ("quando è nata tua madre?" is "wann ist
  // deine Mutter geboren?", "perché è stanca?" "warum ist sie müde?").
  MATCH(WORD("quando") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(RD) + TYPE(SS) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wann $2 $4 $5 $3$6" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("quando") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(AP) + TYPE(SS) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wann $2 $4 $5 $3$6" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("quando") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(SS) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wann $2 $4 $3$5" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("quando") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(NP) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wann $2 $4 $3$5" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("quando") | FUPR(X) + WORD("è","era") + KWRD("$AA$") | SUFFIX("o") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wann $2 er $3$4" } }
  }
  MATCH(WORD("quando") | FUPR(X) + WORD("è","era") + KWRD("$AA$") | SUFFIX("a") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "wann $2 sie $3$4" } }
  }
  MATCH(WORD("perché") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(RD) + TYPE(SS) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "warum $2 $4 $5 $3$6" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("perché") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(AP) + TYPE(SS) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "warum $2 $4 $5 $3$6" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("perché") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(SS) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "warum $2 $4 $3$5" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("perché") | FUPR(X) + WORD("è","era") + KWRD("$AA$") + TYPE(NP) + WORD("?")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "warum $2 $4 $3$5" }
      #4 { DECLINATION = NOMINATIVE }
    }
  }
  MATCH(WORD("perché") | FUPR(X) + WORD("è","era") + KWRD("$AA$") | SUFFIX("o") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "warum $2 er $3$4" } }
  }
  MATCH(WORD("perché") | FUPR(X) + WORD("è","era") + KWRD("$AA$") | SUFFIX("a") + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "warum $2 sie $3$4" } }
  }
  // "è" after a subordinating conjunction: the subject the adjective
  // agrees with, "sein" last ("perché è stanca" is "weil sie müde ist",
  // "se è tardi" "wenn es spät ist").
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("è","era","sarà","sarebbe") + KWRD("$AA$") | SUFFIX("o")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $3 $2" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("è","era","sarà","sarebbe") + KWRD("$AA$") | SUFFIX("a")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $2" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("è","era","sarà","sarebbe") + KWRD("$AA$") | SUFFIX("a","")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $3 $2" } }
  }
  // Negated, "nicht" before the adjective ("so che non è facile" is "ich
  // weiß, dass es nicht leicht ist").
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + WORD("è","era","sarà","sarebbe","sia") + KWRD("$AA$") | SUFFIX("o")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er nicht $4 $3" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + WORD("è","era","sarà","sarebbe","sia") + KWRD("$AA$") | SUFFIX("a")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie nicht $4 $3" } }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + WORD("non") + WORD("è","era","sarà","sarebbe","sia") + KWRD("$AA$") | SUFFIX("a","")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es nicht $4 $3" } }
  }
  MATCH(WORD("perché","quando","che") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) + KWRD("$AA$")) {
    ACTION { #1 { CASE = 1 } }
  }
  MATCH(WORD("perché","quando","che") | FUPR(X) + TYPE(VT,VI,HA,HT,BE) + TYPE(DD) + KWRD("$AA$")) {
    ACTION { #1 { CASE = 1 } }
  }
  // Without a written subject, the subject goes after the conjunction
  // ("perché sei stanco" is "weil du müde bist").
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 sie $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 wir $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ihr $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ich $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 du $3 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("no") + TYPE(DD) + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 sie $3 $4 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("mo") + TYPE(DD) + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 wir $3 $4 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("te") + TYPE(DD) + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ihr $3 $4 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("o") + TYPE(DD) + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ich $3 $4 $2" }
    }
  }
  MATCH(WORD("perché","quando","se","mentre","anche se","finché","appena","che") + TYPE(VT,VI,HA,HT,BE) | SUFFIX("i") + TYPE(DD) + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = DD MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 du $3 $4 $2" }
    }
  }
  MATCH(WORD("che","perché","quando","se","mentre","anche se","finché","appena") + TYPE(OO,NP) + TYPE(BE) + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 3 TRANSLATION = "$1 $2 $4 $3" }
    }
  }
  MATCH(WORD("che","perché","quando","se","mentre","anche se","finché","appena") + TYPE(OO,NP) + TYPE(BE) + TYPE(DD) + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 3 TRANSLATION = "$1 $2 $4 $5 $3" }
    }
  }
}
// A German verb with a separable particle ("ankommen", "anfangen",
// "zurückkommen") leaves the particle at the end of a main clause: "il
// treno arriva alla stazione" is "der Zug kommt am Bahnhof an", "torna
// domani" "kommt morgen zurück". The verb and what follows it become one
// phrase with the particle ("!1") last. Only the finite forms part (by
// their endings, which no infinitive has); a participle or an infinitive
// keeps its particle.
KEYWORD("arrivare","uscire","entrare","cominciare","preparare","spendere","offrire","tornare","invitare","scendere","smettere","scaricare","telefonare","proporre","vestire","togliere","girare","spegnere","produrre","compilare","attaccare","accettare","rifiutare","passare","restituire","partecipare","continuare","registrare","comunicare","concludere","assumere","giungere","fermare","proseguire","rivedere","ritrovare","riportare","aggiungere","spogliare","incartare","disfare","stendere","ricaricare","iscrivere","disdire","annullare","emigrare","ritornare","comparire","capitare","dipendere","dimagrire","ammettere","appoggiare","buttare","inserire","levare","pronunciare","denunciare","conservare","annunciare","suggerire","includere","congelare","assistere","versare","ingrassare","prevedere","esprimere","fingere","praticare","recuperare","collaborare","ritirare") {
  // A participle after its auxiliary stays whole and is left to the rules
  // of the compound tenses.
  MATCH(WORD("avere","essere") + KWRD("SEPARABLE")) {
    ACTION { #2 { MODE = PARTICIPLE } }
  }
  MATCH(KWRD("SEPARABLE") | SUFFIX("o","i","a","mo","te","no","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(PP) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3 $4!1" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(KWRD("SEPARABLE") | SUFFIX("o","i","a","mo","te","no","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(PP) + TYPE(RD) + TYPE(NN)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3 $4!1" }
    }
  }
  MATCH(KWRD("SEPARABLE") | SUFFIX("o","i","a","mo","te","no","de","ce","ne","ge","le","ie","ve","se","pe","ue") + WORD("con","da") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3!1" }
      #3 { DECLINATION = DATIVE }
    }
  }
  MATCH(KWRD("SEPARABLE") | SUFFIX("o","i","a","mo","te","no","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(PP) + TYPE(SS,NP,NN)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3!1" }
    }
  }
  // An opening tu form is an imperative ("spegni la luce" is "schalte das
  // Licht aus").
  MATCH(KWRD("SEPARABLE") | FUPR(X) | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #1 { MODE = IMPERATIVE }
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3!1" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  // After a question word the noun that follows a verb of the third person
  // singular is its subject ("quando arriva il treno?" is "wann kommt der
  // Zug an?").
  MATCH(WORD("quando") | FUPR(X) + KWRD("SEPARABLE") | SUFFIX("a","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4!2" }
      #1 { TRANSLATION = "wann" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("dove") | FUPR(X) + KWRD("SEPARABLE") | SUFFIX("a","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4!2" }
      #1 { TRANSLATION = "wo" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("perché") | FUPR(X) + KWRD("SEPARABLE") | SUFFIX("a","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4!2" }
      #1 { TRANSLATION = "warum" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("come") | FUPR(X) + KWRD("SEPARABLE") | SUFFIX("a","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4!2" }
      #1 { TRANSLATION = "wie" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("SEPARABLE") | SUFFIX("o","i","a","mo","te","no","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3!1" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  // After a subordinating conjunction and its subject the verb closes the
  // clause, after an adverb, and takes its particle back ("che lui arriva
  // domani" is "dass er morgen ankommt").
  MATCH(WORD("che","perché","quando","se","mentre","anche se","finché","appena") + TYPE(OO,NP) + KWRD("SEPARABLE") | SUFFIX("o","i","a","mo","te","no","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(DD) | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 3 TRANSLATION = "$1 $2 $4 $3" }
    }
  }
  // A conjunction after the verb opens a clause of its own: the particle
  // stays before it, as the rules of that clause leave it.
  MATCH(KWRD("SEPARABLE") + WORD("quando","perché","se","dove","come","mentre","che","finché","appena")) {
    ACTION { #1 { CASE = 1 } }
  }
  // An adverb, that is: a clause a rule made into one (its key is empty,
  // "perché sei stanco") keeps the particle before it.
  MATCH(KWRD("SEPARABLE") | SUFFIX("o","i","a","mo","te","no","de","ce","ne","ge","le","ie","ve","se","pe","ue") + TYPE(DD) | SUFFIX("a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q","r","s","t","u","v","w","x","y","z","à","è","é","ì","ò","ù")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2!1" }
    }
  }
}
// "partire per" a place is "fahren nach": the particle of "abfahren" goes
// with the start of a journey, not with its goal ("partiamo per Madrid" is
// "wir fahren nach Madrid", "partiamo alle otto" "wir fahren um acht ab").
KEYWORD("partire") {
  MATCH(KWRD("partire") + WORD("per")) {
    ACTION { #1 { TRANSLATION = "fahren" } }
  }
}
// "dovrei" advises: "ich sollte".
// An object pronoun joined to the infinitive after a modal ("voglio
// vederla", "puoi aiutarmi") goes before the German infinitive, which
// closes the clause: "ich will sie sehen", "kannst du mir helfen". The
// look-up splits it off as a word of its own; "lo", "la", "li", "le" are
// then read as articles, so they are given their pronoun here. Only a
// pronoun that ends the clause (or stands before an adverb that does) is
// taken: "voglio vedere la casa" keeps its article. Negated, "nicht"
// follows the adverb ("non posso vederla oggi" is "ich kann sie heute
// nicht sehen").
KEYWORD("potere","volere","dovere","sapere") {
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("lo") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3$6" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3$5" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("lo") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2$5" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2$4" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "es" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("la") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3$6" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("la") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3$5" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("la") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2$5" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("la") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2$4" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("li","le") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3$6" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3$5" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("li","le") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2$5" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2$4" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "sie" } }
  }
  // A verb of a direct object takes "mi" and "ti" in the accusative
  // ("voglio vederti" is "ich will dich sehen").
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3$6" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "mich" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3$5" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "mich" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2$5" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "mich" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2$4" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "mich" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3$6" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "dich" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3$5" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD TRANSLATION = "dich" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2$5" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "dich" } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2$4" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD TRANSLATION = "dich" } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("mi","ti","ci","vi","gli") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 $5 nicht $3$6" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD } }
  }
  MATCH(WORD("non") + KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $4 nicht $3$5" } #3 { MODE = INFINITIVE } #4 { GRAMTYPE = OD } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("mi","ti","ci","vi","gli") + TYPE(DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2$5" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD } }
  }
  MATCH(KWRD("MODAL") | WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT,HI) + WORD("mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2$4" } #2 { MODE = INFINITIVE } #3 { GRAMTYPE = OD } }
  }
}
KEYWORD("dovere") {
  // Before a thing owed it is "schulden", not the modal ("devo un favore"
  // is "ich schulde einen Gefallen").
  MATCH(KWRD("dovere") + TYPE(RD,RI,AP,NU)) {
    ACTION { #1 { TRANSLATION = "schulden" } }
  }
  MATCH(KWRD("CONDITIONAL") | SUFFIX("rei","resti","rebbe","remmo","reste","rebbero")) {
    ACTION { #1 { TRANSLATION = "sollen" } }
  }
}
// The compound past of "essere" is the German simple past: "è stato
// lungo" is "war lang", "siamo stati a Roma" "wir waren in Rom". The
// phrase is the verb, conjugated once with its person.
// "avere ragione" is "recht haben" ("Hai ragione" is "Du hast recht").
KEYWORD("ragione") {
  MATCH(WORD("avere") + KWRD("ragione")) {
    ACTION { #2 { TRANSLATION = "recht" } }
  }
  MATCH(WORD("avere") + TYPE(DD) + KWRD("ragione")) {
    ACTION { #3 { TRANSLATION = "recht" } }
  }
}
// "essere stato" before a participle is the passive, "werden" in the
// simple past and the participle last, after the agent with "da": "il
// libro è stato scritto da Tom" is "das Buch wurde von Tom geschrieben".
KEYWORD("stato","stata","stati","state") {
  // "è stato" and an adjective before an infinitive are "es war", ", ...
  // zu" and the infinitive last ("è stato difficile trovare la casa" is
  // "es war schwer, das Haus zu finden").
  MATCH(WORD("essere") | FUPR(X) + KWRD("BEEN") + TYPE(AA) + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es war $3, $5 $6 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("BEEN") + TYPE(AA) + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es war $3, $5 $6 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("BEEN") + TYPE(AA) + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es war $3, zu $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("sono") + KWRD("BEEN") | SUFFIX("o","a") + TYPE(PT,PI,UB,QC) + WORD("da") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = PAST PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$1 $4 $5 $3" }
      #1 { TRANSLATION = "werden" MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("essere") + KWRD("BEEN") + TYPE(PT,PI,UB,QC) + WORD("da") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = PAST PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $3" }
      #1 { TRANSLATION = "werden" TIME = PAST }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("sono") + KWRD("BEEN") | SUFFIX("o","a") + TYPE(PT,PI,UB,QC) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = PAST PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$1 $4 $3" }
      #1 { TRANSLATION = "werden" MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("sono") + KWRD("BEEN") | SUFFIX("o","a") + TYPE(PT,PI,UB,QC)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = PAST PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$1 $3" }
      #1 { TRANSLATION = "werden" MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("essere") + KWRD("BEEN") + TYPE(PT,PI,UB,QC) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = PAST PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" }
      #1 { TRANSLATION = "werden" TIME = PAST }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("essere") + KWRD("BEEN") + TYPE(PT,PI,UB,QC)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = PAST PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3" }
      #1 { TRANSLATION = "werden" TIME = PAST }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("sono") + KWRD("BEEN") | SUFFIX("o","a")) {
    PHRASE {
      #0 { GRAMTYPE = BE MODE = 1 TIME = PAST PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "sein" }
    }
  }
  MATCH(WORD("essere") + KWRD("BEEN")) {
    PHRASE {
      #0 { GRAMTYPE = BE MODE = 1 TIME = PAST PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "sein" }
    }
  }
}
// "mai" without "non" asks whether something ever happened: "schon mal"
// ("hai mai visto Roma?" is "hast du schon mal Rom gesehen?"); with "non"
// it is "nie".
KEYWORD("mai") {
  MATCH(WORD("non") + WORD("avere","essere") + KWRD("mai")) {
    ACTION { #3 { TRANSLATION = "nie" } }
  }
  MATCH(WORD("avere","essere") + KWRD("mai")) {
    ACTION { #2 { TRANSLATION = "schon mal" } }
  }
}
KEYWORD("si") {
  // A reflexive verb in a compound tense takes "haben" and "sich" in
  // German, the participle last ("Marco si è svegliato tardi" is "Marco hat
  // sich spät geweckt", "si è lavato le mani" "er hat sich die Hände
  // gewaschen"). After its subject "si" stays out of the phrase.
  MATCH(TYPE(NP,SS) + KWRD("si") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(NP,SS) + KWRD("si") + WORD("essere") + TYPE(PT,PI,AA)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("lui","lei","loro","esso","essa") + KWRD("si") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("lui","lei","loro","esso","essa") + KWRD("si") + WORD("essere") + TYPE(PT,PI,AA)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(TYPE(NP,SS) + WORD("non") + KWRD("si") + WORD("essere") + TYPE(PT,PI,AA)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("si") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // After its subject (a name, a noun, a subject pronoun) "si" is the
  // reflexive "sich", which follows the German verb ("Carol si alza" is
  // "Carol hebt sich", not "Carol man hebt").
  // "chiamarsi" is "heißen" ("Mio padre si chiama Marco" is "Mein Vater
  // heißt Marco").
  MATCH(TYPE(NP,SS) + KWRD("si") + WORD("chiamare")) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" } #2 { TRANSLATION = "heißen" } }
  }
  MATCH(TYPE(NP,SS) + KWRD("si") + TYPE(VT,VI,VR)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" } }
  }
  MATCH(WORD("lui","lei","loro","esso","essa") + KWRD("si") + TYPE(VT,VI,VR)) {
    ACTION { #1 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" } }
  }
  // "si" before a modal is "man" ("non si può fumare qui" is "man kann
  // hier nicht rauchen"), the infinitive last.
  MATCH(KWRD("si") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(PP) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "man $2 $4 $5 $6 $3" }
      #3 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(DD) | SUFFIX("a","e","i","o","u")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "man $3 $5 nicht $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "man $3 nicht $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("si") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT) + TYPE(DD) | SUFFIX("a","e","i","o","u")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "man $2 $4 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("si") + WORD("potere","volere","dovere","sapere") + TYPE(VT,VI,VR,BE,HA,HT)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "man $2 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
}
// "appena" between the auxiliary and the participle is "just" ("ho
// appena mangiato" is "ich habe gerade gegessen").
KEYWORD("appena") {
  MATCH(WORD("avere","essere") + KWRD("appena") + TYPE(PT,PI)) {
    ACTION { #2 { GRAMTYPE = DD TRANSLATION = "gerade" } }
  }
}
// "essere" in the simple past before the participle of a transitive verb
// is the passive, "werden" in the past ("la porta fu chiusa" is "die Tür
// wurde geschlossen", "non fu mai trovato" "wurde nie gefunden"); its
// other tenses keep "sein" (a state).
KEYWORD("fu","furono","fui","fummo","fosti","foste") {
  MATCH(KWRD("fu") + TYPE(PT,UB,QC)) {
    ACTION { #1 { TRANSLATION = "werden" } }
  }
  MATCH(KWRD("fu") + TYPE(DD) + TYPE(PT,UB,QC)) {
    ACTION { #1 { TRANSLATION = "werden" } }
  }
}
// A form in -se of an irregular verb is its simple past and its feminine
// plural participle alike ("chiuse", "prese", "decise"); after a name or
// "lui", "lei" and before an article, or after "nessuno", it is the simple
// past ("Tom chiuse le tende" is "Tom schloss die Vorhänge").
KEYWORD("$PT$","$PI$") {
  MATCH(TYPE(NP,SS) + KWRD("$PT$") | SUFFIX("se") + TYPE(RD,RI)) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("lui","lei") + KWRD("$PT$") | SUFFIX("se") + TYPE(RD,RI)) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(NP) + KWRD("$PT$") | SUFFIX("se") + WORD("di")) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("nessuno","qualcuno","ognuno") + KWRD("$PT$") | SUFFIX("se")) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = 1 } }
  }
}
// So too where the form is read as the adjective ("perse", "offese").
KEYWORD("perse","chiuse","accese","offese","sorprese","spese","uccise","sospese","comprese","mosse","discusse","espresse","difese","attese","decise","scese","rise","prese") {
  MATCH(TYPE(NP,SS) + KWRD("perse") + TYPE(RD,RI)) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("lui","lei") + KWRD("perse") + TYPE(RD,RI)) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(WORD("nessuno","qualcuno","ognuno") + KWRD("perse")) {
    ACTION { #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = 1 } }
  }
}
// "avere bisogno di" before an infinitive is "müssen", the infinitive
// closing the clause ("ho bisogno di dormire" is "ich muss schlafen");
// before a noun it stays "brauchen".
KEYWORD("avere bisogno di","ho bisogno di","hai bisogno di","ha bisogno di","abbiamo bisogno di","avete bisogno di","hanno bisogno di") {
  MATCH(WORD("hai bisogno di") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    ACTION { #1 { TRANSLATION = "müssen" MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("avere bisogno di") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("are","ere","ire","rre")) {
    ACTION { #1 { TRANSLATION = "müssen" } }
  }
  MATCH(WORD("hai bisogno di") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("rmi","rti","rci","rvi","rlo","rla","rli","rle","rgli","rsi")) {
    ACTION { #1 { TRANSLATION = "müssen" MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("avere bisogno di") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("rmi","rti","rci","rvi","rlo","rla","rli","rle","rgli","rsi")) {
    ACTION { #1 { TRANSLATION = "müssen" } }
  }
}
// "venire" before a participle is the passive: "werden" ("la porta viene
// aperta" is "die Tür wird geöffnet").
// An adverb after the participle goes before it, the participle last ("il
// tavolo viene prenotato domani" is "der Tisch wird morgen gebucht").
KEYWORD("venire") {
  MATCH(KWRD("venire") + TYPE(PT,PI) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #1 { TRANSLATION = "werden" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("venire") + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "werden" } }
  }
}
// After "bisogno di" a word that is a noun and a verb form is the noun
// ("hai bisogno di aiuto" is "brauchst du Hilfe").
KEYWORD("aiuto") {
  MATCH(WORD("avere bisogno di","ho bisogno di","hai bisogno di","ha bisogno di","abbiamo bisogno di","avete bisogno di","hanno bisogno di") + KWRD("aiuto")) {
    ACTION { #2 { GRAMTYPE = SS TRANSLATION = "Hilfe" } }
  }
  // Cried alone it is the call for help ("Aiuto!" is "Hilfe!").
  MATCH(KWRD("aiuto") | FUPR(X) + WORD("!")) {
    ACTION { #1 { GRAMTYPE = SS TRANSLATION = "Hilfe" } }
  }
}
// A train, a bus or a flight lost is missed: "verpasst", the participle
// last ("ho perso l'autobus" is "habe den Bus verpasst").
KEYWORD("autobus","treno","coincidenza","volo","aereo","tram","traghetto") {
  MATCH(WORD("avere") + WORD("perso") + TYPE(RD) + KWRD("autobus") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 verpasst" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere") + WORD("perso") + TYPE(RD) + KWRD("autobus")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 verpasst" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = ACCUSATIVE }
    }
  }
  MATCH(WORD("avere") + WORD("perso") + TYPE(RD) + TYPE(AA) + KWRD("autobus")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $5 verpasst" }
      #3 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
      #5 { DECLINATION = ACCUSATIVE }
    }
  }
}
// A seat, a table or a line that is taken is "besetzt", a person who is
// busy "beschäftigt" ("il posto è occupato" is "der Platz ist besetzt").
KEYWORD("posto","posti","sedia","sedie","tavolo","tavoli","linea","bagno","toilette","camera","camere") {
  MATCH(KWRD("posto") + WORD("essere") + WORD("occupato","occupata","occupati","occupate")) {
    ACTION { #3 { TRANSLATION = "besetzt" } }
  }
}
// "non ... altro che" is "nichts als" after the verb: "Non beviamo altro
// che acqua" is "Wir trinken nichts als Wasser".
KEYWORD("altro") {
  MATCH(WORD("non") + TYPE(VT,VI,HA,HT,BE) + KWRD("altro") + WORD("che")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nichts als" } }
  }
}
// A verb that German says with a phrase keeps the phrase in the perfect,
// its verb as the participle: "Tom ha già pranzato" is "Tom hat schon zu
// Mittag gegessen".
KEYWORD("pranzare") {
  MATCH(WORD("avere") + KWRD("pranzare")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 zu Mittag gegessen" } }
  }
  MATCH(WORD("avere") + TYPE(DD) + KWRD("pranzare")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 zu Mittag gegessen" } }
  }
}
KEYWORD("cenare") {
  MATCH(WORD("avere") + KWRD("cenare")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 zu Abend gegessen" } }
  }
  MATCH(WORD("avere") + TYPE(DD) + KWRD("cenare")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 zu Abend gegessen" } }
  }
}
// After another conjunction, too, a verb that ends the clause (or stands
// before one adverb that does) names its subject by its person and goes
// last: "quando arriva." is "wenn er ankommt.", "se piove domani." "wenn
// es morgen regnet" (the weather verbs take "es" by their own entry). An
// ending in "i" is left alone: it is the present of "tu" and the past of
// "io" alike ("lavori", "arrivai").
KEYWORD("quando","se","mentre","anche se","finché","appena") {
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("no") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("mo") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir $3 $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("te") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr $3 $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("o") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $3 $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("a","e") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $3 $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("no") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("mo") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("te") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("o") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $2" } }
  }
  MATCH(KWRD("quando,se,mentre,anche se,finché,appena") + TYPE(VT,VI,VR,VA,HT,HI,HA) | SUFFIX("a","e") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $2" } }
  }
}
// "che" before a verb whose subject Italian leaves out opens a "dass"
// clause: German names the subject by the verb's person and puts the verb
// last ("ha detto che voleva morire" is "er hat gesagt, dass er sterben
// wollte", "penso che sia vero" "ich denke, dass es wahr ist"); the
// third person singular of "essere" is "es", of the other verbs "er".
KEYWORD("che") {
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("no") + TYPE(VT,VI,HT,HI) | SUFFIX("re") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("mo") + TYPE(VT,VI,HT,HI) | SUFFIX("re") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("te") + TYPE(VT,VI,HT,HI) | SUFFIX("re") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("o") + TYPE(VT,VI,HT,HI) | SUFFIX("re") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("i") + TYPE(VT,VI,HT,HI) | SUFFIX("re") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 du $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(BE) + TYPE(VT,VI,HT,HI) | SUFFIX("re") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,HT,HI) | SUFFIX("re") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("no") + TYPE(AA) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("mo") + TYPE(AA) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("te") + TYPE(AA) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("o") + TYPE(AA) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("i") + TYPE(AA) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 du $3 $2" } }
  }
  // A feminine adjective names a woman ("dice che è stanca" is "er sagt,
  // dass sie müde ist").
  MATCH(KWRD("che") + WORD("è","era","sarà","sarebbe","sia","fosse") + TYPE(AA) | SUFFIX("a") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(BE) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("no") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("mo") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("te") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("o") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("i") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 du $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(BE) + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $3 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("no") + TYPE(DD) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $4 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("mo") + TYPE(DD) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir $3 $4 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("te") + TYPE(DD) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr $3 $4 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("o") + TYPE(DD) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $3 $4 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("i") + TYPE(DD) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 du $3 $4 $2" } }
  }
  MATCH(KWRD("che") + WORD("è","era","sarà","sarebbe","sia","fosse") + TYPE(DD) + TYPE(AA) | SUFFIX("a") + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $3 $4 $2" } }
  }
  MATCH(KWRD("che") + TYPE(BE) + TYPE(DD) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $3 $4 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + TYPE(AA) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $3 $4 $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("no") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 sie $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("mo") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 wir $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("te") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ihr $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("o") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 ich $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("i") + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 du $2" } }
  }
  MATCH(KWRD("che") + TYPE(BE) + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 es $2" } }
  }
  MATCH(KWRD("che") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(GZ)) {
    ACTION { #3 { TOPHRASE = FALSE } }
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 er $2" } }
  }
}
// "essere andato a" before an infinitive: the infinitive before the
// participle ("sono andato a nuotare" is "ich bin schwimmen gegangen").
// "pensare a" is "denken an" with the accusative ("penso a mia madre" is
// "ich denke an meine Mutter", "pensa al lavoro" "er denkt an die Arbeit").
KEYWORD("a") {
  MATCH(WORD("pensare") + KWRD("a") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 an $4 $5" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("pensare") + KWRD("a") + TYPE(RD) + TYPE(SS)) {
    ACTION { #2 { TRANSLATION = "an" } #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } }
  }
  MATCH(WORD("pensare") + KWRD("a") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 an $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("pensare") + KWRD("a") + WORD("me")) {
    ACTION { #2 { TRANSLATION = "an" } #3 { TRANSLATION = "mich" } }
  }
  MATCH(WORD("pensare") + KWRD("a") + WORD("te")) {
    ACTION { #2 { TRANSLATION = "an" } #3 { TRANSLATION = "dich" } }
  }
  MATCH(WORD("pensare") + KWRD("a") + WORD("lui")) {
    ACTION { #2 { TRANSLATION = "an" } #3 { TRANSLATION = "ihn" } }
  }
  MATCH(WORD("pensare") + KWRD("a") + WORD("lei")) {
    ACTION { #2 { TRANSLATION = "an" } #3 { TRANSLATION = "sie" } }
  }
  MATCH(WORD("pensare") + KWRD("a") + WORD("noi")) {
    ACTION { #2 { TRANSLATION = "an" } #3 { TRANSLATION = "uns" } }
  }
  MATCH(WORD("pensare") + KWRD("a") + WORD("voi")) {
    ACTION { #2 { TRANSLATION = "an" } #3 { TRANSLATION = "euch" } }
  }
  MATCH(WORD("pensare") + KWRD("a") + WORD("loro")) {
    ACTION { #2 { TRANSLATION = "an" } #3 { TRANSLATION = "sie" } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 an $5 $6" }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + TYPE(RD) + TYPE(SS)) {
    ACTION { #3 { TRANSLATION = "an" } #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 an $4 $5" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + WORD("me")) {
    ACTION { #3 { TRANSLATION = "an" } #4 { TRANSLATION = "mich" } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + WORD("te")) {
    ACTION { #3 { TRANSLATION = "an" } #4 { TRANSLATION = "dich" } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + WORD("lui")) {
    ACTION { #3 { TRANSLATION = "an" } #4 { TRANSLATION = "ihn" } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + WORD("lei")) {
    ACTION { #3 { TRANSLATION = "an" } #4 { TRANSLATION = "sie" } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + WORD("noi")) {
    ACTION { #3 { TRANSLATION = "an" } #4 { TRANSLATION = "uns" } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + WORD("voi")) {
    ACTION { #3 { TRANSLATION = "an" } #4 { TRANSLATION = "euch" } }
  }
  MATCH(WORD("pensare") + TYPE(DD) + KWRD("a") + WORD("loro")) {
    ACTION { #3 { TRANSLATION = "an" } #4 { TRANSLATION = "sie" } }
  }
}
KEYWORD("a") {
  // After a modal, "andare a" and "venire a" close the clause with both
  // infinitives, the one of the action first ("devo andare a dormire" is
  // "ich muss schlafen gehen").
  MATCH(WORD("non") + WORD("potere","volere","dovere") + WORD("andare","venire") + KWRD("a") + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $5 $3" }
      #3 { MODE = INFINITIVE }
      #5 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere") + WORD("andare","venire") + KWRD("a") + TYPE(VT,VI,VR) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $4 $2" }
      #2 { MODE = INFINITIVE }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere") + WORD("andare","venire") + KWRD("a") + TYPE(VT,VI,VR) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $4 $2" }
      #2 { MODE = INFINITIVE }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("potere","volere","dovere") + WORD("andare","venire") + KWRD("a") + TYPE(VT,VI,VR)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2" }
      #2 { MODE = INFINITIVE }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("essere") + WORD("andare","venire") + KWRD("a") + TYPE(VT,VI,VR) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("essere") + WORD("andare","venire") + KWRD("a") + TYPE(VT,VI,VR) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("essere") + WORD("andare","venire") + KWRD("a") + TYPE(VT,VI,VR)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2" }
      #2 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { MODE = INFINITIVE }
    }
  }
}
// A demonstrative before a verb stands alone: "das" ("questo è il mio
// libro" is "das ist mein Buch", "questi sono i miei amici" "das sind meine
// Freunde").
KEYWORD("questo","questa","questi","queste","quello","quella") {
  // "è vero" is "das stimmt", whose "das" the demonstrative already is
  // ("questo è vero" is "das stimmt"; negated, de/details.re drops it).
  MATCH(KWRD("questo,quello") + WORD("è vero")) {
    ACTION { #1 { DELETE = TRUE } }
  }
  // The object of a verb with no noun after it is "das" too ("ho fatto
  // questo per te" is "ich habe das für dich gemacht").
  MATCH(TYPE(VT,VI,PT,HA,HT) + KWRD("questo,quello") + TYPE(PP,DD)) {
    ACTION { #2 { GRAMTYPE = OO TRANSLATION = "das" } }
  }
  MATCH(KWRD("questo,questa,questi,queste,quello,quella") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "das" } }
  }
  MATCH(KWRD("questo,questa,questi,queste,quello,quella") + WORD("non")) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "das" } }
  }
}
// "vorrei" before an infinitive is "ich würde gern", the infinitive last
// ("vorrei comprare una macchina" is "ich würde gern ein Auto kaufen"); an
// "io" before it says no more.
KEYWORD("vorrei") {
  MATCH(WORD("io") + KWRD("vorrei")) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $3 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $3 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $3 $4 $2" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre") + TYPE(PP) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $3 $4 $5 $2" }
      #2 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = DATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre") + TYPE(PP) + TYPE(SS,NP)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $3 $4 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("vorrei") + TYPE(VT,VI,VR,BE,HA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "ich würde gern $2" }
      #2 { MODE = INFINITIVE }
    }
  }
}
// "quale" before the verb to be asks for a thing: "was" ("qual è la tua
// opinione?" is "was ist deine Meinung?").
KEYWORD("quale","quali") {
  MATCH(KWRD("quale,quali") + WORD("essere")) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "was" } }
  }
}
// "orgoglioso di" and "fiero di" are "stolz auf" with the accusative ("sono
// orgoglioso di mio figlio" is "ich bin stolz auf meinen Sohn").
KEYWORD("di") {
  MATCH(WORD("orgoglioso","fiero") + KWRD("di") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = AA CASE = 1 TRANSLATION = "$1 auf $4 $5" }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("orgoglioso","fiero") + KWRD("di") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = AA CASE = 1 TRANSLATION = "$1 auf $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("orgoglioso","fiero") + KWRD("di") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = AA CASE = 1 TRANSLATION = "$1 auf $3 $4" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("orgoglioso","fiero") + KWRD("di") + WORD("me","te","lui","lei","noi","voi","loro")) {
    ACTION { #2 { TRANSLATION = "auf" } }
  }
}
// An opening "è" and an adjective before an infinitive: "es", ", ... zu"
// and the infinitive last ("è difficile trovare un lavoro" is "es ist
// schwer, eine Arbeit zu finden").
KEYWORD("$AA$") {
  // In the future "sein" closes the main clause, before the comma ("sarà
  // difficile trovare una casa" is "es wird schwer sein, ein Haus zu
  // finden").
  MATCH(WORD("sarà") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es wird $2 sein, $4 $5 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("sarà") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es wird $2 sein, $4 $5 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("sarà") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es wird $2 sein, $4 zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("sarà") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es wird $2 sein, $4 zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("sarà") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es wird $2 sein, zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  // Negated, "nicht" goes after "ist" ("non è facile trovare la strada"
  // is "es ist nicht leicht, den Weg zu finden").
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 $6 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 $6 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, zu $4" }
      #4 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 $5 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 $5 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  // What follows the infinitive up to the sentence's end goes before "zu"
  // too: an adverb, a preposition and a name, a time ("è pericoloso
  // nuotare qui" is "es ist gefährlich, hier zu schwimmen", "è
  // necessario parlare con Tom" "es ist nötig, mit Tom zu sprechen", "è
  // importante studiare ogni giorno" "es ist wichtig, jeden Tag zu
  // lernen").
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(DD) + TYPE(GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(PP) + TYPE(NP) + TYPE(GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 $5 zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + WORD("ogni") + TYPE(SS) + TYPE(GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 $5 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = RI GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  // An object pronoun joined to the infinitive goes before "zu", in the
  // dative after "aiutare", "seguire", "ringraziare" ... ("è bello
  // vederti" is "es ist schön, dich zu sehen", "non è facile capirlo"
  // "es ist nicht leicht, es zu verstehen", "è importante aiutarli" "es
  // ist wichtig, ihnen zu helfen").
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | WORD("aiutare","ringraziare","seguire","obbedire","ubbidire","perdonare") + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD TRANSLATION = "ihm" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | WORD("aiutare","ringraziare","seguire","obbedire","ubbidire","perdonare") + WORD("la") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD TRANSLATION = "ihr" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | WORD("aiutare","ringraziare","seguire","obbedire","ubbidire","perdonare") + WORD("li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD TRANSLATION = "ihnen" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD TRANSLATION = "mich" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD TRANSLATION = "dich" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD TRANSLATION = "es" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("la","li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD TRANSLATION = "sie" }
    }
  }
  MATCH(WORD("non") | FUPR(X) + WORD("essere") + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #6 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $2 nicht $3, $5 zu $4" }
      #4 { MODE = INFINITIVE }
      #5 { GRAMTYPE = OD }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | WORD("aiutare","ringraziare","seguire","obbedire","ubbidire","perdonare") + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "ihm" }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | WORD("aiutare","ringraziare","seguire","obbedire","ubbidire","perdonare") + WORD("la") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "ihr" }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | WORD("aiutare","ringraziare","seguire","obbedire","ubbidire","perdonare") + WORD("li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "ihnen" }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("mi") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "mich" }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT) | WORD("vedere","rivedere","conoscere","chiamare","richiamare","sentire","trovare","cercare","accompagnare","invitare","salutare","baciare","abbracciare","odiare","guardare","disturbare","svegliare","visitare","incontrare","sposare","amare","capire","riconoscere","convincere","ferire","uccidere","proteggere","informare","interrompere","spaventare","sorprendere","perdere","dimenticare","avvisare","fermare","sostenere","difendere","raggiungere","contattare","ingannare","tradire","accogliere","colpire","picchiare","interessare","irritare","inquietare","preoccupare","chiedere") + WORD("ti") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "dich" }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("lo") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "es" }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("la","li","le") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD TRANSLATION = "sie" }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("rmi","rti","rci","rvi","rgli","rlo","rla","rli","rle") + WORD("mi","ti","ci","vi","gli") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #5 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, $4 zu $3" }
      #3 { MODE = INFINITIVE }
      #4 { GRAMTYPE = OD }
    }
  }
  MATCH(WORD("essere") | FUPR(X) + KWRD("$AA$") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(GZ)) {
    ACTION { #4 { TOPHRASE = FALSE } }
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "es $1 $2, zu $3" }
      #3 { MODE = INFINITIVE }
    }
  }
}
// "avere voglia di" before an infinitive is "Lust haben zu", negated
// "keine Lust haben zu", the infinitive after its object ("non ho voglia
// di lavorare" is "ich habe keine Lust zu arbeiten").
KEYWORD("avere voglia di") {
  MATCH(WORD("non") + KWRD("avere voglia di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 keine Lust, $4 $5 zu $3" }
      #2 { TRANSLATION = "haben" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("avere voglia di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 keine Lust, $4 $5 zu $3" }
      #2 { TRANSLATION = "haben" }
      #3 { MODE = INFINITIVE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("avere voglia di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 keine Lust zu $3" }
      #2 { TRANSLATION = "haben" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(KWRD("avere voglia di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 Lust, $3 $4 zu $2" }
      #1 { TRANSLATION = "haben" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("avere voglia di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 Lust, $3 $4 zu $2" }
      #1 { TRANSLATION = "haben" }
      #2 { MODE = INFINITIVE }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("avere voglia di") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 Lust zu $2" }
      #1 { TRANSLATION = "haben" }
      #2 { MODE = INFINITIVE }
    }
  }
}
// A modal with "essere" and an adjective: the adjective before "sein",
// which closes the clause ("devi essere paziente" is "du musst geduldig
// sein").
KEYWORD("$AA$") {
  MATCH(WORD("non") + WORD("potere","volere","dovere") + WORD("essere") + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = VI MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 nicht $4 $3" }
      #3 { MODE = INFINITIVE }
    }
  }
  MATCH(WORD("potere","volere","dovere") + WORD("essere") + KWRD("$AA$")) {
    PHRASE {
      #0 { GRAMTYPE = VI MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #2 { MODE = INFINITIVE }
    }
  }
}
// "migliore" and "meglio", "peggiore" and "peggio" are comparatives: the
// "di" after them is "als" ("è migliore di quello" is "ist besser als
// jener", "canta meglio di me" "er singt besser als ich").
KEYWORD("migliore") {
  MATCH(KWRD("migliore") + WORD("di me")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als ich" } }
  }
  MATCH(KWRD("migliore") + WORD("di te")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als du" } }
  }
  MATCH(KWRD("migliore") + WORD("di lui")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als er" } }
  }
  MATCH(KWRD("migliore") + WORD("di lei")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als sie" } }
  }
  MATCH(KWRD("migliore") + WORD("di noi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als wir" } }
  }
  MATCH(KWRD("migliore") + WORD("di voi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als ihr" } }
  }
  MATCH(KWRD("migliore") + WORD("di loro")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als sie" } }
  }
  MATCH(KWRD("migliore") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als" } }
  }
}
KEYWORD("migliori") {
  MATCH(KWRD("migliori") + WORD("di me")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als ich" } }
  }
  MATCH(KWRD("migliori") + WORD("di te")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als du" } }
  }
  MATCH(KWRD("migliori") + WORD("di lui")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als er" } }
  }
  MATCH(KWRD("migliori") + WORD("di lei")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als sie" } }
  }
  MATCH(KWRD("migliori") + WORD("di noi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als wir" } }
  }
  MATCH(KWRD("migliori") + WORD("di voi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als ihr" } }
  }
  MATCH(KWRD("migliori") + WORD("di loro")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als sie" } }
  }
  MATCH(KWRD("migliori") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als" } }
  }
}
KEYWORD("meglio") {
  MATCH(KWRD("meglio") + WORD("di me")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als ich" } }
  }
  MATCH(KWRD("meglio") + WORD("di te")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als du" } }
  }
  MATCH(KWRD("meglio") + WORD("di lui")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als er" } }
  }
  MATCH(KWRD("meglio") + WORD("di lei")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als sie" } }
  }
  MATCH(KWRD("meglio") + WORD("di noi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als wir" } }
  }
  MATCH(KWRD("meglio") + WORD("di voi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als ihr" } }
  }
  MATCH(KWRD("meglio") + WORD("di loro")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als sie" } }
  }
  MATCH(KWRD("meglio") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "besser als" } }
  }
}
KEYWORD("peggiore") {
  MATCH(KWRD("peggiore") + WORD("di me")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als ich" } }
  }
  MATCH(KWRD("peggiore") + WORD("di te")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als du" } }
  }
  MATCH(KWRD("peggiore") + WORD("di lui")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als er" } }
  }
  MATCH(KWRD("peggiore") + WORD("di lei")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als sie" } }
  }
  MATCH(KWRD("peggiore") + WORD("di noi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als wir" } }
  }
  MATCH(KWRD("peggiore") + WORD("di voi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als ihr" } }
  }
  MATCH(KWRD("peggiore") + WORD("di loro")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als sie" } }
  }
  MATCH(KWRD("peggiore") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als" } }
  }
}
KEYWORD("peggiori") {
  MATCH(KWRD("peggiori") + WORD("di me")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als ich" } }
  }
  MATCH(KWRD("peggiori") + WORD("di te")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als du" } }
  }
  MATCH(KWRD("peggiori") + WORD("di lui")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als er" } }
  }
  MATCH(KWRD("peggiori") + WORD("di lei")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als sie" } }
  }
  MATCH(KWRD("peggiori") + WORD("di noi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als wir" } }
  }
  MATCH(KWRD("peggiori") + WORD("di voi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als ihr" } }
  }
  MATCH(KWRD("peggiori") + WORD("di loro")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als sie" } }
  }
  MATCH(KWRD("peggiori") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als" } }
  }
}
KEYWORD("peggio") {
  MATCH(KWRD("peggio") + WORD("di me")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als ich" } }
  }
  MATCH(KWRD("peggio") + WORD("di te")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als du" } }
  }
  MATCH(KWRD("peggio") + WORD("di lui")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als er" } }
  }
  MATCH(KWRD("peggio") + WORD("di lei")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als sie" } }
  }
  MATCH(KWRD("peggio") + WORD("di noi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als wir" } }
  }
  MATCH(KWRD("peggio") + WORD("di voi")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als ihr" } }
  }
  MATCH(KWRD("peggio") + WORD("di loro")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als sie" } }
  }
  MATCH(KWRD("peggio") + WORD("di")) {
    PHRASE { #0 { GRAMTYPE = AA TRANSLATION = "schlechter als" } }
  }
}
// "per", "entro" and "verso" before "le" and an hour name the time: "bis"
// and "gegen" with "Uhr" ("tornerò per le sei" is "ich werde bis sechs Uhr
// zurückkommen", "verso le otto" "gegen acht Uhr"); "le sei" is no
// pronoun and verb there.
KEYWORD("per") {
  MATCH(KWRD("per") + WORD("le") + TYPE(NU)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis $3 Uhr" } }
  }
  MATCH(KWRD("per") + WORD("la") + WORD("una")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis ein Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("due")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis zwei Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("tre")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis drei Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("quattro")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis vier Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("cinque")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis fünf Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("sei")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis sechs Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("sette")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis sieben Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("otto")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis acht Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("nove")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis neun Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("dieci")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis zehn Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("undici")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis elf Uhr" } }
  }
  MATCH(KWRD("per") + WORD("le") + WORD("dodici")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis zwölf Uhr" } }
  }
}
KEYWORD("entro") {
  MATCH(KWRD("entro") + WORD("le") + TYPE(NU)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis $3 Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("la") + WORD("una")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis ein Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("due")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis zwei Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("tre")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis drei Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("quattro")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis vier Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("cinque")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis fünf Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("sei")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis sechs Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("sette")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis sieben Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("otto")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis acht Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("nove")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis neun Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("dieci")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis zehn Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("undici")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis elf Uhr" } }
  }
  MATCH(KWRD("entro") + WORD("le") + WORD("dodici")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "bis zwölf Uhr" } }
  }
}
KEYWORD("verso") {
  MATCH(KWRD("verso") + WORD("le") + TYPE(NU)) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen $3 Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("la") + WORD("una")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen ein Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("due")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen zwei Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("tre")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen drei Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("quattro")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen vier Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("cinque")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen fünf Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("sei")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen sechs Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("sette")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen sieben Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("otto")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen acht Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("nove")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen neun Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("dieci")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen zehn Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("undici")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen elf Uhr" } }
  }
  MATCH(KWRD("verso") + WORD("le") + WORD("dodici")) {
    PHRASE { #0 { GRAMTYPE = DD TRANSLATION = "gegen zwölf Uhr" } }
  }
}
// "preferire" before an infinitive is that verb with "lieber" ("preferisco
// leggere" is "ich lese lieber", "preferiamo viaggiare in treno" "wir reisen
// lieber mit dem Zug"), its person and tense the ones of "preferire".
KEYWORD("preferire") {
  MATCH(KWRD("preferire") + WORD("non") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 lieber nicht" }
      #3 { MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("preferire") + TYPE(VT,VI,VR) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 lieber" }
      #2 { MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 }
    }
  }
}
// "altro" after an article with no noun after it stands for one: German
// gives "andere" the ending a noun's adjective would have ("gli altri sono
// partiti" is "die anderen sind abgefahren", "l'altro" "der andere", "un
// altro" "ein anderer").
KEYWORD("altri","altre") {
  // "tutti gli altri" is "alle anderen" ("tutti gli altri giorni" "alle
  // anderen Tage"); "gli altri" and a noun take the article's own case.
  MATCH(WORD("tutti","tutte") + TYPE(RD) + KWRD("OTHERS") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 anderen $4" }
    }
  }
  MATCH(WORD("tutti","tutte") + TYPE(RD) + KWRD("OTHERS")) {
    PHRASE {
      #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "$1 anderen" }
    }
  }
  MATCH(WORD("con","da","di","a","ad","in","su") + TYPE(RD) + KWRD("OTHERS") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 4 NUMBER = 4 CASE = 1 TRANSLATION = "$1 $2 anderen $4" }
      #2 { GENDER = 4 NUMBER = 4 DECLINATION = DATIVE ATYPE = ADEFINITE }
      #4 { DECLINATION = DATIVE }
    }
  }
  MATCH(TYPE(RD) + KWRD("OTHERS") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 anderen $3" }
      #1 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + KWRD("OTHERS") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne","a","di","da","in","con","su","per")) {
    ACTION { #2 { TRANSLATION = "anderen" } }
  }
  MATCH(TYPE(RD) + KWRD("OTHERS") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #2 { TRANSLATION = "anderen" } }
  }
}
KEYWORD("altro") {
  MATCH(TYPE(RD) + KWRD("OTHER") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne","a","di","da","in","con","su","per")) {
    ACTION { #2 { TRANSLATION = "andere" } }
  }
  MATCH(TYPE(RD) + KWRD("OTHER") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #2 { TRANSLATION = "andere" } }
  }
  MATCH(TYPE(RI) + KWRD("OTHER") | SUFFIX("o") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne","a","di","da","in","con","su","per")) {
    ACTION { #2 { TRANSLATION = "anderer" } }
  }
  MATCH(TYPE(RI) + KWRD("OTHER") | SUFFIX("o") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #2 { TRANSLATION = "anderer" } }
  }
  MATCH(TYPE(RI) + KWRD("OTHER") | SUFFIX("a") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne","a","di","da","in","con","su","per")) {
    ACTION { #2 { TRANSLATION = "andere" } }
  }
  MATCH(TYPE(RI) + KWRD("OTHER") | SUFFIX("a") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #2 { TRANSLATION = "andere" } }
  }
}
// "di" and the article after any other verb that takes an object are the
// partitive too ("ho incontrato degli amici" is "ich habe Freunde
// getroffen", "vuoi del caffè?" "willst du Kaffee?"), read after the verbs
// that give "di" a meaning.
KEYWORD("di") {
  MATCH(WORD("vorrei","vorresti","vorrebbe","vorremmo","vorreste","vorrebbero") + KWRD("di") + WORD("i","gli","le","il","lo","la","l'") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(TYPE(VT,PT,HA,HT) + KWRD("di") + WORD("i","gli","le","il","lo","la","l'") + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
}
// "qualche" and "alcuni" count a German plural ("ho qualche domanda" is
// "ich habe einige Fragen", "alcuni film" "einige Filme").
KEYWORD("qualche","alcuni","alcune") {
  MATCH(KWRD("SOME") + TYPE(SS)) {
    ACTION { #2 { NUMBER = PLURAL } }
  }
}
// "qualcosa di", "niente di" before an adjective are "etwas", "nichts" and
// the adjective as a noun ("niente di nuovo" is "nichts Neues"); the "es"
// that stands for "di" joins the adjective in de/details.re.
KEYWORD("di") {
  MATCH(WORD("qualcosa","niente","nulla") + KWRD("di") + TYPE(AA)) {
    ACTION { #2 { TRANSLATION = "es" } #3 { GRAMTYPE = SS } }
  }
}
// A possessive after an article with no noun after it stands for the
// thing owned: German says the possessive pronoun of the Italian gender
// ("questo libro è il mio" is "dieses Buch ist meiner", "la mia è rossa"
// "meine ist rot").
KEYWORD("mio") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meiner" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meiner" } }
  }
}
KEYWORD("mia") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meine" } }
  }
}
KEYWORD("miei") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meine" } }
  }
}
KEYWORD("mie") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "meine" } }
  }
}
KEYWORD("tuo") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deiner" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deiner" } }
  }
}
KEYWORD("tua") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deine" } }
  }
}
KEYWORD("tuoi") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deine" } }
  }
}
KEYWORD("tue") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "deine" } }
  }
}
KEYWORD("suo") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seiner" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seiner" } }
  }
}
KEYWORD("sua") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seine" } }
  }
}
KEYWORD("suoi") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seine" } }
  }
}
KEYWORD("sue") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seine" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "seine" } }
  }
}
KEYWORD("nostro") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unserer" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unserer" } }
  }
}
KEYWORD("nostra") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unsere" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unsere" } }
  }
}
KEYWORD("nostri") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unsere" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unsere" } }
  }
}
KEYWORD("nostre") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unsere" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "unsere" } }
  }
}
KEYWORD("vostro") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eurer" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eurer" } }
  }
}
KEYWORD("vostra") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eure" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eure" } }
  }
}
KEYWORD("vostri") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eure" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eure" } }
  }
}
KEYWORD("vostre") {
  MATCH(TYPE(RD) + KWRD("OWNED") + WORD(".","!","?",",",";",":","e","ed","che","non","mi","ti","ci","vi","si","lo","la","li","le","gli","ne")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eure" } }
  }
  MATCH(TYPE(RD) + KWRD("OWNED") + TYPE(VT,VI,VR,BE,HA,HT,HI,PT,PI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = OO TRANSLATION = "eure" } }
  }
}
