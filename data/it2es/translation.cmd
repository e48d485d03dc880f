// Italian "non" before a verb and "mai", "più" or "ancora" after it (or
// after its auxiliary) is one Spanish adverb before the verb: "nunca",
// "ya no", "todavía no" ("Non fumo più" is "Ya no fumo", "Non ho ancora
// mangiato" "Todavía no he comido"). An object pronoun stays before the
// verb.
KEYWORD("non") {
  MATCH(KWRD("non") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("mai")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "nunca $2 $3" } }
  }
  MATCH(KWRD("non") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("mai")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "nunca $2" } }
  }
  MATCH(KWRD("non") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("più")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ya no $2 $3" } }
  }
  MATCH(KWRD("non") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("più")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ya no $2" } }
  }
  MATCH(KWRD("non") + TYPE(OD,OI) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("ancora")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "todavía no $2 $3" } }
  }
  MATCH(KWRD("non") + TYPE(VT,VI,VR,HT,HI,VA,BE,HA) + WORD("ancora")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "todavía no $2" } }
  }
}
// "non" opening a sentence before an infinitive is the negative
// imperative: Spanish "no" and the present subjunctive of the second
// person ("Non spedire quella lettera" is "No envíes esa carta").
KEYWORD("non") {
  MATCH(KWRD("non") | FUPR(X) + TYPE(OD,OI,RD) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("re")) {
    ACTION { #3 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("re")) {
    ACTION { #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
}
// Italian "di" before the infinitive that a verb of wishing, deciding or
// thinking governs has no Spanish counterpart ("Spero di tornare" is
// "Espero volver", "Ha deciso di partire" "Ha decidido partir"); after
// the verbs of stopping and fear it stays ("smettere di", "aver paura di").
DEFINE(DIVERBS, "sperare,decidere,promettere,pensare,credere,evitare,permettere,fingere,sembrare,preferire,minacciare,meritare,rifiutare")
KEYWORD("di") {
  MATCH(WORD(DIVERBS) + KWRD("di") + SUFFIX("re","er","ir","ar","rsi","rlo","rla","rli","rle","rmi","rti","rci","rvi","rne")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD(DIVERBS) + KWRD("di") + WORD("non") + SUFFIX("re","er","ir","ar","rsi","rlo","rla","rli","rle","rmi","rti","rci","rvi","rne")) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// Italian names a place without its article after "in" and "a" ("in
// ufficio", "a scuola"); Spanish gives it the article ("en la oficina", "a
// la escuela"). "casa", "classe" and the vehicles stay bare in both.
DEFINE(BAREPLACES, "ospedale,ufficio,spiaggia,chiesa,biblioteca,banca,piscina,palestra,giardino,cucina,montagna,città,centro,campagna,cielo,farmacia,bagno,salotto,prigione,albergo,scuola,teatro,stazione,aeroporto,mercato,supermercato,negozio,ristorante,cinema,museo,parco,letto,camera,università,strada,piazza,periferia,biblioteca,discoteca,pizzeria,posta,giardino")
KEYWORD("in","a") {
  MATCH(KWRD("in") + WORD(BAREPLACES)) {
    ACTION { #2 { INSERT = "il" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("a") + WORD(BAREPLACES)) {
    ACTION { #2 { INSERT = "il" GENDER = 2 NUMBER = 2 } }
  }
}
// Italian "solo" is the adverb "only" or the masculine adjective "alone",
// both Spanish "solo"; the look-up also reads it as a verb form, which
// Spanish would conjugate ("Solo tu puoi" came out as "Suelo tú puedes");
// after the verb to be it stays the adjective ("Sono solo" is "Estoy solo").
KEYWORD("solo") {
  MATCH(TYPE(BE) + KWRD("solo")) {
    ACTION { #2 { GRAMTYPE = AA } }
  }
  MATCH(KWRD("solo")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "solo" } }
  }
}
// "per la prima volta" is "por primera vez" ("È venuto per la prima volta"
// is "Ha venido por primera vez").
KEYWORD("volta") {
  MATCH(WORD("per") + WORD("la") + WORD("prima") + KWRD("volta")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "por primera vez" } }
  }
}
// "di" of a comparison after "più"/"meno" and an adjective, or after
// "migliore", "peggiore", "maggiore", "minore", is Spanish "que", and "me",
// "te" after it are "yo", "tú" ("Mio fratello è più alto di me" is "Mi
// hermano es más alto que yo", "più grande del tuo" "más grande que el
// tuyo").
DEFINE(COMPARATIVES, "migliore,peggiore,maggiore,minore,migliori,peggiori,maggiori,minori,meglio,peggio")
DEFINE(THANWHAT, "RD,RI,AP,AI,NP,SS,NN")
KEYWORD("di") {
  MATCH(WORD("più","meno") + TYPE(AA,DD) + KWRD("di") + WORD("me")) {
    ACTION { #3 { TRANSLATION = "que" } #4 { TRANSLATION = "yo" } }
  }
  MATCH(WORD("più","meno") + TYPE(AA,DD) + KWRD("di") + WORD("te")) {
    ACTION { #3 { TRANSLATION = "que" } #4 { TRANSLATION = "tú" } }
  }
  MATCH(WORD("più","meno") + TYPE(AA,DD) + KWRD("di") + TYPE(THANWHAT)) {
    ACTION { #3 { TRANSLATION = "que" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("di") + WORD("me")) {
    ACTION { #2 { TRANSLATION = "que" } #3 { TRANSLATION = "yo" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("di") + WORD("te")) {
    ACTION { #2 { TRANSLATION = "que" } #3 { TRANSLATION = "tú" } }
  }
  MATCH(WORD(COMPARATIVES) + KWRD("di") + TYPE(THANWHAT)) {
    ACTION { #2 { TRANSLATION = "que" } }
  }
}
// A person as the direct object of a verb takes Spanish "a" before it
// ("Vedo mia madre" is "Veo a mi madre", "Ho chiamato il medico" "He
// llamado al médico"); the inserted word is the Italian "a", which the pair
// gives as "a" before an article or a possessive.
DEFINE(PERSONS, "madre,padre,sorella,fratello,sorelle,fratelli,genitori,amico,amica,amici,amiche,figlio,figlia,figli,figlie,moglie,marito,cugino,cugina,cugini,nonna,nonno,nonni,zia,zio,zii,capo,insegnante,insegnanti,professore,professoressa,professori,medico,dottore,vicino,vicina,vicini,famiglia,collega,colleghi,fidanzata,fidanzato,mamma,papà,cameriere,cameriera,nipote,nipoti,bambino,bambina,bambini,bambine,ragazzo,ragazza,ragazzi,ragazze,uomo,donna,uomini,donne,studenti,studente,cliente,clienti,poliziotto,polizia,gente,persone")
KEYWORD("$RD$", "$AP$") {
  MATCH(TYPE(VT,PT) + KWRD("$RD$") + TYPE(AP) + WORD(PERSONS)) {
    ACTION { #2 { INSERT = "a" } }
  }
  MATCH(TYPE(VT,PT) + KWRD("$RD$") + WORD(PERSONS)) {
    ACTION { #2 { INSERT = "a" } }
  }
  MATCH(TYPE(VT,PT) + KWRD("$AP$") + WORD(PERSONS)) {
    ACTION { #2 { INSERT = "a" } }
  }
}
