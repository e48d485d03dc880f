// Spanish names a country or a continent without the article Italian puts
// before it, also where it is elided ("Amo l'Italia" is "Amo Italia").
DEFINE(COUNTRY, "Italia,Francia,Germania,Spagna,Inghilterra,Grecia,Portogallo,Austria,Russia,Cina,Giappone,India,Corea,Canada,Brasile,Messico,Argentina,Australia,Belgio,Olanda,Polonia,Svezia,Norvegia,Danimarca,Finlandia,Irlanda,Scozia,Ungheria,Croazia,Romania,Bulgaria,Egitto,Marocco,Algeria,Tunisia,Israele,Iran,Ucraina,Cile,Perù,Colombia,Europa,Asia,Africa,America,Sicilia,Sardegna,Toscana")
KEYWORD("il","la","lo","l'") {
  MATCH(TYPE(XX) + KWRD("la") | WORD("Il,La,Lo,L'") + WORD(COUNTRY)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("la") + WORD(COUNTRY)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// Italian "non" before a verb and "mai", "più" or "ancora" after it (or
// after its auxiliary) is one Spanish adverb before the verb: "nunca",
// "ya no", "todavía no" ("Non fumo più" is "Ya no fumo", "Non ho ancora
// mangiato" "Todavía no he comido"). An object pronoun stays before the
// verb.
KEYWORD("non") {
  // "sono" right after a "non" that opens the sentence is the first
  // person ("Non sono mai a casa" is "Nunca estoy en casa").
  MATCH(KWRD("non") | FUPR(X) + WORD("sono") + WORD("mai")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "nunca $2" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + WORD("sono") + WORD("più")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ya no $2" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + WORD("sono") + WORD("ancora")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "todavía no $2" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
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
  // Present forms whose ending looks like an infinitive's joined pronoun
  // ("parlo", "parla", "dormi") stay what they are: "Non parlo inglese" is
  // "No hablo inglés".
  MATCH(KWRD("non") | FUPR(X) + WORD("parlo")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  // So does a first person that is also a noun ("Non lavoro oggi" is "No
  // trabajo hoy", "Non fumo" "No fumo").
  MATCH(KWRD("non") | FUPR(X) + WORD("lavoro,fumo,gioco,studio,canto,ballo,nuoto,viaggio,sogno,pranzo,scherzo,rischio,cambio,lavo")) {
    ACTION { #2 { GRAMTYPE = VI MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + WORD("parli,dormi,parti,porti")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + WORD("parla")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + TYPE(OD,OI,RD) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("re")) {
    ACTION { #3 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  // A pronoun joined to the infinitive goes before the verb ("Non
  // alzarti" is "No te levantes", "Non dirmelo" "No me lo digas"); the
  // analysis gives two joined pronouns the direct one first.
  MATCH(KWRD("non") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("rti","rlo","rla","rli","rle","rmi","rci","rne","rmelo","rtelo","rcelo","rglielo") + TYPE(OD,OI,RD) + TYPE(OD,OI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3 $2" } #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("rti","rlo","rla","rli","rle","rmi","rci","rne","rmelo","rtelo","rcelo","rglielo") + TYPE(OD,OI,RD)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $2" } #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("non") | FUPR(X) + TYPE(VT,VI,VR,HT,HI) | SUFFIX("re","rti","rlo","rla","rli","rle","rmi","rci","rne","rmelo","rtelo","rcelo","rglielo")) {
    ACTION { #2 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = SECOND NUMBER = SINGULAR } }
  }
}
// Italian "di" before the infinitive that a verb of wishing, deciding,
// thinking, remembering, trying or bearing governs has no Spanish
// counterpart ("Ho dimenticato di chiamare" is "He olvidado llamar", "Spero di tornare" is
// "Espero volver", "Ha deciso di partire" "Ha decidido partir"); after
// the verbs of stopping and fear it stays ("smettere di", "aver paura di").
DEFINE(DIVERBS, "sperare,decidere,promettere,pensare,credere,evitare,permettere,fingere,sembrare,preferire,minacciare,meritare,rifiutare,dimenticare,ricordare,accettare,tentare,sopportare,temere,giurare,negare,ammettere,desiderare,odiare,ordinare,proibire,vietare")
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
  // After the article it is the superlative, whose "di" stays ("la
  // migliore della classe" is "la mejor de la clase").
  MATCH(TYPE(RD) + WORD(COMPARATIVES) + KWRD("di")) {
    ACTION { #3 { NUMBER = 3 } }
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
    ACTION { #2 { INSERT = "ad" } }
  }
  MATCH(TYPE(VT,PT) + KWRD("$RD$") + WORD(PERSONS)) {
    ACTION { #2 { INSERT = "a" } }
  }
  MATCH(TYPE(VT,PT) + KWRD("$AP$") + WORD(PERSONS)) {
    ACTION { #2 { INSERT = "a" } }
  }
}
// A name after a verb whose object is a person takes Spanish "a" ("Conosco
// Tom" is "Conozco a Tom", "Ho visto Marco" "He visto a Marco"); the verbs
// are listed by their forms, so that a place after a verb of motion or of
// living keeps its preposition. The inserted word is "ad", the form of "a"
// before a vowel, which the pair gives as "a" everywhere ("a" itself is
// "en" before a place after "visto" or "conosciuto").
DEFINE(PERSONVERBS, "abbracci,abbraccia,abbracciai,abbracciamo,abbracciano,abbracciare,abbracciarono,abbracciata,abbracciate,abbracciati,abbracciato,abbracciava,abbracciavamo,abbracciavano,abbracciavate,abbracciavi,abbracciavo,abbraccio,abbracciò,accompagna,accompagnai,accompagnano,accompagnare,accompagnarono,accompagnata,accompagnate,accompagnati,accompagnato,accompagnava,accompagnavamo,accompagnavano,accompagnavate,accompagnavi,accompagnavo,accompagni,accompagniamo,accompagno,accompagnò,adora,adorai,adorano,adorare,adorarono,adorata,adorate,adorati,adorato,adorava,adoravamo,adoravano,adoravate,adoravi,adoravo,adori,adoriamo,adoro,adorò,aiuta,aiutai,aiutano,aiutare,aiutarono,aiutata,aiutate,aiutati,aiutato,aiutava,aiutavamo,aiutavano,aiutavate,aiutavi,aiutavo,aiuti,aiutiamo,aiuto,aiutò,ama,amai,amano,amare,amarono,amata,amate,amati,amato,amava,amavamo,amavano,amavate,amavi,amavo,ami,amiamo,ammira,ammirai,ammirano,ammirare,ammirarono,ammirata,ammirate,ammirati,ammirato,ammirava,ammiravamo,ammiravano,ammiravate,ammiravi,ammiravo,ammiri,ammiriamo,ammiro,ammirò,amo,amò,ascolta,ascoltai,ascoltano,ascoltare,ascoltarono,ascoltata,ascoltate,ascoltati,ascoltato,ascoltava,ascoltavamo,ascoltavano,ascoltavate,ascoltavi,ascoltavo,ascolti,ascoltiamo,ascolto,ascoltò,aspetta,aspettai,aspettano,aspettare,aspettarono,aspettata,aspettate,aspettati,aspettato,aspettava,aspettavamo,aspettavano,aspettavate,aspettavi,aspettavo,aspetti,aspettiamo,aspetto,aspettò,avvisa,avvisai,avvisano,avvisare,avvisarono,avvisata,avvisate,avvisati,avvisato,avvisava,avvisavamo,avvisavano,avvisavate,avvisavi,avvisavo,avvisi,avvisiamo,avviso,avvisò,baci,bacia,baciai,baciamo,baciano,baciare,baciarono,baciata,baciate,baciati,baciato,baciava,baciavamo,baciavano,baciavate,baciavi,baciavo,bacio,baciò,capiamo,capire,capisce,capisci,capisco,capiscono,capite,capito,cerca,cercai,cercano,cercare,cercarono,cercata,cercate,cercati,cercato,cercava,cercavamo,cercavano,cercavate,cercavi,cercavo,cerchi,cerchiamo,cerco,cercò,chiama,chiamai,chiamano,chiamare,chiamarono,chiamata,chiamate,chiamati,chiamato,chiamava,chiamavamo,chiamavano,chiamavate,chiamavi,chiamavo,chiami,chiamiamo,chiamo,chiamò,conobbe,conobbero,conobbi,conosce,conoscere,conoscete,conosceva,conoscevamo,conoscevano,conoscevi,conoscevo,conosci,conosciamo,conosciuta,conosciute,conosciuti,conosciuto,conosco,conoscono,convince,convincere,convinto,difende,difendere,difendo,difeso,disturba,disturbai,disturbano,disturbare,disturbarono,disturbata,disturbate,disturbati,disturbato,disturbava,disturbavamo,disturbavano,disturbavate,disturbavi,disturbavo,disturbi,disturbiamo,disturbo,disturbò,guarda,guardai,guardano,guardare,guardarono,guardata,guardate,guardati,guardato,guardava,guardavamo,guardavano,guardavate,guardavi,guardavo,guardi,guardiamo,guardo,guardò,incontra,incontrai,incontrano,incontrare,incontrarono,incontrata,incontrate,incontrati,incontrato,incontrava,incontravamo,incontravano,incontravate,incontravi,incontravo,incontri,incontriamo,incontro,incontrò,informa,informai,informano,informare,informarono,informata,informate,informati,informato,informava,informavamo,informavano,informavate,informavi,informavo,informi,informiamo,informo,informò,invita,invitai,invitano,invitare,invitarono,invitata,invitate,invitati,invitato,invitava,invitavamo,invitavano,invitavate,invitavi,invitavo,inviti,invitiamo,invito,invitò,odi,odia,odiai,odiamo,odiano,odiare,odiarono,odiata,odiate,odiati,odiato,odiava,odiavamo,odiavano,odiavate,odiavi,odiavo,odio,odiò,paga,pagai,pagano,pagare,pagarono,pagata,pagate,pagati,pagato,pagava,pagavamo,pagavano,pagavate,pagavi,pagavo,paghi,paghiamo,pago,pagò,perdona,perdonai,perdonano,perdonare,perdonarono,perdonata,perdonate,perdonati,perdonato,perdonava,perdonavamo,perdonavano,perdonavate,perdonavi,perdonavo,perdoni,perdoniamo,perdono,perdonò,picchi,picchia,picchiai,picchiamo,picchiano,picchiare,picchiarono,picchiata,picchiate,picchiati,picchiato,picchiava,picchiavamo,picchiavano,picchiavate,picchiavi,picchiavo,picchio,picchiò,preoccupa,preoccupai,preoccupano,preoccupare,preoccuparono,preoccupata,preoccupate,preoccupati,preoccupato,preoccupava,preoccupavamo,preoccupavano,preoccupavate,preoccupavi,preoccupavo,preoccupi,preoccupiamo,preoccupo,preoccupò,presenta,presentai,presentano,presentare,presentarono,presentata,presentate,presentati,presentato,presentava,presentavamo,presentavano,presentavate,presentavi,presentavo,presenti,presentiamo,presento,presentò,ringrazi,ringrazia,ringraziai,ringraziamo,ringraziano,ringraziare,ringraziarono,ringraziata,ringraziate,ringraziati,ringraziato,ringraziava,ringraziavamo,ringraziavano,ringraziavate,ringraziavi,ringraziavo,ringrazio,ringraziò,saluta,salutai,salutano,salutare,salutarono,salutata,salutate,salutati,salutato,salutava,salutavamo,salutavano,salutavate,salutavi,salutavo,saluti,salutiamo,saluto,salutò,segue,segui,seguire,seguito,seguo,seguono,sposa,sposai,sposano,sposare,sposarono,sposata,sposate,sposati,sposato,sposava,sposavamo,sposavano,sposavate,sposavi,sposavo,sposi,sposiamo,sposo,sposò,svegli,sveglia,svegliai,svegliamo,svegliano,svegliare,svegliarono,svegliata,svegliate,svegliati,svegliato,svegliava,svegliavamo,svegliavano,svegliavate,svegliavi,svegliavo,sveglio,svegliò,uccide,uccidere,ucciso,vede,vedere,vedete,vedeva,vedevamo,vedevano,vedevo,vedi,vediamo,vedo,vedono,vide,videro,vidi,vista,viste,visti,visto")
KEYWORD("$NP$") {
  // "mi chiamo", "si chiama" name the subject: "Mi chiamo Anna" is "Me
  // llamo Anna".
  MATCH(WORD("mi","ti","si","ci","vi") + WORD(PERSONVERBS) + KWRD("$NP$")) {
    ACTION { #3 { NUMBER = 3 } }
  }
  MATCH(WORD(PERSONVERBS) + KWRD("$NP$")) {
    ACTION { #2 { INSERT = "ad" } }
  }
}
// "fa" after a stretch of time is Spanish "hace" before it ("due giorni
// fa" is "hace dos dÃ­as").
KEYWORD("fa") {
  MATCH(TYPE(NN,RI,AI) + TYPE(SS) + KWRD("fa")) {
    PHRASE {
      #0 { GRAMTYPE = DD TRANSLATION = "hace $1 $2" }
      #1 { GENDER = 2 NUMBER = 2 }
    }
  }
}
// A compound past beside "ieri" or a stretch of time named as over ("l'anno
// scorso", "la settimana scorsa", "due anni fa") tells a finished event, which everyday
// Spanish gives in the simple past ("Ieri ho visto Tom" is "Ayer vi a
// Tom", "Sono arrivati ieri" "Llegaron ayer", "Ieri sono stato a casa"
// "Ayer estuve en casa"); elsewhere the compound past keeps "haber" and
// the participle. The auxiliary names the person, and "sono" its number
// by the participle's ending. The time word may stand before the verb or
// after it and its object.
KEYWORD("ieri") {
  MATCH(WORD("ho") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("sono") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + WORD("è") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + WORD("siete") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(NP) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("ieri sera") {
  MATCH(WORD("ho") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("sono") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + WORD("è") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("ieri sera")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + WORD("siete") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(NP) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("ieri sera") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("lo anno scorso") {
  MATCH(WORD("ho") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("sono") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("è") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("lo anno scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + WORD("siete") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(NP) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("lo anno scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("la settimana scorsa") {
  MATCH(WORD("ho") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("sono") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("è") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("la settimana scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + WORD("siete") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(NP) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("la settimana scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("il mese scorso") {
  MATCH(WORD("ho") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("sono") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("sono") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + WORD("è") + WORD("stato","stata")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("è") + WORD("stato","stata")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + KWRD("il mese scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + WORD("siete") + WORD("stati","state")) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(NP) + WORD("siete") + WORD("stati","state")) {
    ACTION { #3 { DELETE = TRUE } #4 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("il mese scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("scorso") {
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("sono") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("è") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorso")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(NP) + WORD("siete") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorso") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("scorsa") {
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("sono") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("è") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(DD) + TYPE(SS,NP) + TYPE(RD) + TYPE(SS) + KWRD("scorsa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(NP) + WORD("siete") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("scorsa") + TYPE(OD,OI,RD) + TYPE(OD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #6 { DELETE = TRUE } #7 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("$NN$") {
  MATCH(WORD("ho") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$NN$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
KEYWORD("$RI$") {
  MATCH(WORD("ho") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ho") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("ho") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("hai") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("hai") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ha") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("ha") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("abbiamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("abbiamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("avete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("avete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("hanno") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("o","a")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + TYPE(PT,PI) | SUFFIX("i","e")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sei") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("è") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siamo") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + TYPE(PT,PI) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siete") + TYPE(PT,PI)) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("sono") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sono") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("sono") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sono") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("sei") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("sei") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("sei") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("è") + WORD("stato","stata") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("è") + WORD("stato","stata")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("è") + WORD("stato","stata")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siamo") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("siamo") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siamo") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(NP) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(OD,OI,DD,NP,SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + WORD("stati","state") + TYPE(RD,RI,AP,AI,NN) + TYPE(SS,AA) + TYPE(SS,AA) + KWRD("$RI$") + TYPE(SS) + WORD("fa")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + WORD("siete") + WORD("stati","state")) {
    ACTION { #4 { DELETE = TRUE } #5 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$RI$") + TYPE(SS) + WORD("fa") + TYPE(OD,OI,RD) + WORD("siete") + WORD("stati","state")) {
    ACTION { #5 { DELETE = TRUE } #6 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
// The Italian pronoun "ne" (of it, of them, from there) has no Spanish
// counterpart: the verb alone carries the meaning ("Ne ho due" is "Tengo
// dos", "Posso mangiarne un po'?" "¿Puedo comer un poco?").
KEYWORD("ne") {
  MATCH(KWRD("ne")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// "ci" before a verb of going or coming back names the place already spoken
// of, which Spanish leaves to the context ("Ci vado domani" is "Voy
// mañana", "Ci torneremo" "Volveremos"); elsewhere it is the pronoun
// "nos".
DEFINE(GOINGFORMS, "vado,vai,va,andiamo,andate,vanno,andavo,andavi,andava,andavamo,andavano,andrò,andrai,andrà,andremo,andranno,andrei,andresti,andrebbe,andare,andato,andata,andati,andate,torno,torni,torna,torniamo,tornate,tornano,tornerò,tornerai,tornerà,torneremo,torneranno,tornare,tornato,tornata,tornati")
KEYWORD("ci") {
  MATCH(KWRD("ci") + WORD(GOINGFORMS)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  // So before a phrase of going ("Ci vado in bicicletta" is "Voy en
  // bicicleta").
  MATCH(KWRD("ci") + TYPE(VI,VT) | PREFFIX("andare ","tornare ")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// "ragazza" and "ragazzo" after a possessive of one person name the
// partner: "la mia ragazza" is "mi novia", "il suo ragazzo" "su novio".
KEYWORD("ragazza") {
  MATCH(WORD("mia","tua","sua") + KWRD("ragazza")) {
    ACTION { #2 { TRANSLATION = "novia" GENDER = FEMALE } }
  }
}
KEYWORD("ragazzo") {
  MATCH(WORD("mio","tuo","suo") + KWRD("ragazzo")) {
    ACTION { #2 { TRANSLATION = "novio" } }
  }
}
// After a verb of thinking or believing that is not denied, Italian puts
// the verb of the clause in the subjunctive and Spanish in the indicative
// ("Penso che sia vero" is "Pienso que es verdad", "Credo che Tom abbia
// ragione" "Creo que Tom tiene razón"); denied, both take the subjunctive
// ("Non credo che sia vero" is "No creo que sea verdad").
DEFINE(THINKFORMS, "penso,pensi,pensa,pensiamo,pensate,pensano,pensavo,pensavi,pensava,pensavamo,pensavano,credo,credi,crede,crediamo,credete,credono,credevo,credevi,credeva,credevamo,credevano,sembra,sembrava,pare,immagino,suppongo,ritengo,ritiene")
KEYWORD("che") {
  MATCH(WORD("non") + WORD(THINKFORMS) + KWRD("che") + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #4 { MODE = SUBJUNTIVE } }
  }
  MATCH(WORD("non") + WORD(THINKFORMS) + KWRD("che") + TYPE(OD,OI,DD) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #5 { MODE = SUBJUNTIVE } }
  }
  MATCH(WORD("non") + WORD(THINKFORMS) + KWRD("che") + TYPE(NP,OO,SS) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #5 { MODE = SUBJUNTIVE } }
  }
  MATCH(WORD("non") + WORD(THINKFORMS) + KWRD("che") + TYPE(RD,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #6 { MODE = SUBJUNTIVE } }
  }
  MATCH(WORD("non") + WORD(THINKFORMS) + KWRD("che") + TYPE(RD,AP,AI) + TYPE(SS) + TYPE(OD,OI,DD) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #7 { MODE = SUBJUNTIVE } }
  }
  MATCH(WORD(THINKFORMS) + KWRD("che") + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #3 { MODE = INDICATIVE } }
  }
  MATCH(WORD(THINKFORMS) + KWRD("che") + TYPE(OD,OI,DD) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD(THINKFORMS) + KWRD("che") + TYPE(NP,OO,SS) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #4 { MODE = INDICATIVE } }
  }
  MATCH(WORD(THINKFORMS) + KWRD("che") + TYPE(RD,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #5 { MODE = INDICATIVE } }
  }
  MATCH(WORD(THINKFORMS) + KWRD("che") + TYPE(RD,AP,AI) + TYPE(SS) + TYPE(OD,OI,DD) + TYPE(VT,VI,VR,BE,HA,HT,HI,VA)) {
    ACTION { #6 { MODE = INDICATIVE } }
  }
}
// Being born is an event over once told: Spanish gives "essere nato" in
// the simple past ("Sono nato a Roma" is "Nací en Roma", "È nata nel
// 1990" "Nació en 1990").
KEYWORD("nascere") {
  MATCH(WORD("è") + KWRD("nascere") | WORD("nato","nata")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + KWRD("nascere") | WORD("nato","nata")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("sono") + KWRD("nascere") | WORD("nati","nate")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(WORD("sei") + KWRD("nascere") | WORD("nato","nata")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("siamo") + KWRD("nascere") | WORD("nati","nate")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("siete") + KWRD("nascere") | WORD("nati","nate")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = SECOND NUMBER = PLURAL } }
  }
}
// "di" before "sì" or "no" after a verb of saying or thinking is Spanish
// "que" ("Ha detto di sì" is "Ha dicho que sí", "Penso di no" "Creo que
// no").
KEYWORD("di") {
  MATCH(TYPE(VT,VI,PT,PI) + KWRD("di") + WORD("sì","no")) {
    ACTION { #2 { TRANSLATION = "que" } }
  }
}
// An Italian adjective in "-issimo" is the absolute superlative, which
// the reduction gives as the bare adjective: Spanish says it with "muy"
// ("Ãˆ bellissima" is "Es muy bonita", "Tom Ã¨ giovanissimo" "Tom es muy
// joven").
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") | SUFFIX("issimo","issima","issimi","issime")) {
    ACTION { #1 { INSERT = "molto" } }
  }
}
// A day of the week with the article names every such day: Spanish puts
// it in the plural ("Il lunedì vado in piscina" is "Los lunes voy a la
// piscina", "Non lavoro la domenica" "No trabajo los domingos"); as
// the subject of "essere" it names the day itself.
KEYWORD("lunedì","martedì","mercoledì","giovedì","venerdì","sabato","domenica") {
  MATCH(WORD("il","la") + KWRD("lunedì") + TYPE(BE)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("il","la") + KWRD("lunedì")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD("il","la") + KWRD("martedì") + TYPE(BE)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("il","la") + KWRD("martedì")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD("il","la") + KWRD("mercoledì") + TYPE(BE)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("il","la") + KWRD("mercoledì")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD("il","la") + KWRD("giovedì") + TYPE(BE)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("il","la") + KWRD("giovedì")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD("il","la") + KWRD("venerdì") + TYPE(BE)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("il","la") + KWRD("venerdì")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD("il","la") + KWRD("sabato") + TYPE(BE)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("il","la") + KWRD("sabato")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD("il","la") + KWRD("domenica") + TYPE(BE)) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("il","la") + KWRD("domenica")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
}
// "su" before a vehicle or an island is "en": one travels in it, not on
// it ("Ho lasciato la borsa sul treno" is "He dejado el bolso en el tren",
// "sull'isola" "en la isla").
DEFINE(ONPLACES, "aereo,treno,autobus,pullman,tram,nave,barca,traghetto,metropolitana,metro,isola,taxi")
KEYWORD("su") {
  MATCH(KWRD("su") + TYPE(RD) + WORD(ONPLACES)) {
    ACTION { #1 { TRANSLATION = "en" } }
  }
}
// The "la" of "smettila", "smettetela" before "di" is idiomatic and has
// no Spanish counterpart ("Smettila di urlare" is "Deja de gritar").
KEYWORD("smettere") {
  MATCH(KWRD("smettere") + WORD("la") + WORD("di")) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// "ce" before "l'" or "li", "le" and "avere" is the idiomatic "ci" of
// having, which Spanish does without ("Ce l'ho" is "Lo tengo", "Non ce
// li ho" "No los tengo"); before another verb it is "ci" before a
// pronoun, Spanish "nos" ("Ce lo dà" is "Nos lo da").
KEYWORD("ce") {
  MATCH(KWRD("ce") + TYPE(OD,RD) + WORD("ho","hai","ha","abbiamo","avete","hanno","avevo","aveva") + TYPE(PT,PI)) {
    ACTION { #1 { TRANSLATION = "nos" } }
  }
  MATCH(KWRD("ce") + TYPE(OD,RD) + WORD("ho","hai","ha","abbiamo","avete","hanno","avevo","aveva")) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("ce") + TYPE(OD,RD)) {
    ACTION { #1 { TRANSLATION = "nos" } }
  }
}
// "migliore" and "peggiore" are the comparatives of "buono" and
// "cattivo", which the reduction gives as the bare adjective: Spanish has
// "mejor" and "peor" for them ("È la migliore della classe" is "Es la
// mejor de la clase").
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") | WORD("migliore")) {
    ACTION { #1 { TRANSLATION = "mejor" } }
  }
  MATCH(KWRD("$AA$") | WORD("peggiore")) {
    ACTION { #1 { TRANSLATION = "peor" } }
  }
}
// "di" between "niente", "nulla" or "qualcosa" and an adjective has no
// Spanish counterpart ("niente di nuovo" is "nada nuevo", "qualcosa di
// buono" "algo bueno").
KEYWORD("di") {
  MATCH(WORD("niente","nulla","qualcosa","qualche cosa") + KWRD("di") + TYPE(AA)) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// "sediamo" is a form of both "sedere" and the rare "sedare": everyday
// text means sitting down ("Sediamoci qui" is "Sentémonos aquí").
KEYWORD("sedare") {
  MATCH(KWRD("sedare") | WORD("sediamo","sediamoci")) {
    ACTION { #1 { TRANSLATION = "sentar" } }
  }
}
// Italian "ora" is the noun "hora" after a determiner, a number or
// "che" and before "di" ("Che ora è?", "un'ora", "è ora di partire");
// elsewhere it is the adverb "ahora" ("Ora devo andare" is "Ahora debo
// irme").
KEYWORD("ora") {
  MATCH(TYPE(RD,RI,NN,AI,AP) + KWRD("ora")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD("che","quale","ogni","mezza","prima","ultima","stessa","buona","dopo","fra","tra") + KWRD("ora")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(KWRD("ora") + WORD("di","e")) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("ora") | WORD("ora")) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "ahora" } }
  }
}
// "a casa" after a verb of going, coming or taking someone is the
// destination, Spanish "a casa"; elsewhere it is where one is, "en casa"
// ("Andiamo a casa" is "Vamos a casa", "Resto a casa" "Me quedo en
// casa").
DEFINE(HOMEWARDFORMS, "andai,andò,andammo,andarono,andando,tornai,tornò,tornammo,tornarono,tornando,torna,tornate,vai,andate,vengo,vieni,viene,veniamo,venite,vengono,venivo,veniva,venne,vennero,venni,verrò,verrai,verrà,verremo,verranno,venire,venuto,venuta,venuti,venute,arrivo,arrivi,arriva,arriviamo,arrivate,arrivano,arrivai,arrivò,arrivare,arrivato,arrivata,arrivati,arrivate,arriverò,arriverà,rientro,rientra,rientrare,rientrato,rientrata,corro,corri,corre,correre,corsi,corse,accompagno,accompagna,accompagnare,accompagnato,porto,porta,portare,portato,riporto,riporta,riportare")
KEYWORD("a casa") {
  MATCH(WORD(GOINGFORMS) + KWRD("a casa")) {
    ACTION { #2 { TRANSLATION = "a casa" } }
  }
  MATCH(WORD(HOMEWARDFORMS) + KWRD("a casa")) {
    ACTION { #2 { TRANSLATION = "a casa" } }
  }
  MATCH(WORD(GOINGFORMS) + TYPE(DD) + KWRD("a casa")) {
    ACTION { #3 { TRANSLATION = "a casa" } }
  }
  MATCH(WORD(HOMEWARDFORMS) + TYPE(DD) + KWRD("a casa")) {
    ACTION { #3 { TRANSLATION = "a casa" } }
  }
  MATCH(WORD(HOMEWARDFORMS) + TYPE(OD,OI,OO) + KWRD("a casa")) {
    ACTION { #3 { TRANSLATION = "a casa" } }
  }
}
// An Italian noun ending in a stressed vowel ("città", "difficoltà",
// "virtù") has one form for both numbers: after a plural determiner it
// is the Spanish plural ("molte città" is "muchas ciudades", "le mie
// difficoltà" "mis dificultades").
DEFINE(PLURALDETS, "le,i,gli,molte,molti,poche,pochi,alcune,alcuni,tante,tanti,troppe,troppi,queste,questi,quelle,quei,quegli,due,tre,quattro,cinque,sei,sette,otto,dieci,cento,mille,varie,vari,diverse,diversi,tutte,altre,altri,certe,certi,parecchie,parecchi,quante,quanti,delle,dei,degli,nuove,vecchie,grandi,piccole")
DEFINE(PLURALPOSS, "mie,miei,tue,tuoi,sue,suoi,nostre,nostri,vostre,vostri,loro")
KEYWORD("$SS$") {
  MATCH(WORD(PLURALDETS) + KWRD("$SS$") | SUFFIX("à","ù")) {
    ACTION { #2 { NUMBER = PLURAL } }
  }
  MATCH(WORD(PLURALDETS) + WORD(PLURALPOSS) + KWRD("$SS$") | SUFFIX("à","ù")) {
    ACTION { #3 { NUMBER = PLURAL } }
  }
}
// A compound past that tells what a third person did, with the
// participle right after the auxiliary, reports a finished event, which
// everyday Spanish gives in the simple past ("Ha vinto la partita" is
// "Ganó el partido", "Hanno venduto la casa" "Vendieron la casa", "Si è
// sposata" "Se casó"); the first and second persons keep "haber" and
// the participle, which speaks of the past as it bears on the speaker
// now ("Ho perso le chiavi" is "He perdido las llaves").
KEYWORD("avere") {
  MATCH(KWRD("avere") | WORD("ha") + TYPE(PT,PI)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("avere") | WORD("hanno") + TYPE(PT,PI)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
}
KEYWORD("si") {
  MATCH(KWRD("si") + WORD("è") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("si") + WORD("sono") + TYPE(PT,PI)) {
    ACTION { #2 { DELETE = TRUE } #3 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
}
// The participles of the verbs that take "essere" for an event (going,
// coming, becoming, happening): after "è", or after "sono" in the plural,
// the third person's compound past is the simple past as well ("È
// partita ieri sera" is "Partió anoche", "Sono arrivati tardi"
// "Llegaron tarde").
DEFINE(EVENTPARTS, "andato,andata,venuto,venuta,arrivato,arrivata,partito,partita,tornato,tornata,uscito,uscita,entrato,entrata,caduto,caduta,salito,salita,sceso,scesa,rimasto,rimasta,successo,successa,accaduto,accaduta,riuscito,riuscita,scappato,scappata,fuggito,fuggita,cresciuto,cresciuta,ritornato,ritornata,rientrato,rientrata,scomparso,scomparsa,sparito,sparita,passato,passata,cominciato,cominciata,iniziato,iniziata,finito,finita,terminato,terminata,sembrato,sembrata,piaciuto,piaciuta,costato,costata,durato,durata")
DEFINE(EVENTPARTSPL, "andati,andate,venuti,venute,arrivati,arrivate,partiti,partite,tornati,tornate,usciti,uscite,entrati,entrate,caduti,cadute,saliti,salite,scesi,scese,rimasti,rimaste,successi,successe,accaduti,accadute,riusciti,riuscite,scappati,scappate,fuggiti,fuggite,cresciuti,cresciute,ritornati,ritornate,rientrati,rientrate,scomparsi,scomparse,spariti,sparite,passati,passate,cominciati,cominciate,iniziati,iniziate,finiti,finite,terminati,terminate,sembrati,sembrate,piaciuti,piaciute,costati,costate,durati,durate")
// "è stato" before what the subject was (an adjective, a noun with its
// article) is the simple past of "ser" in the same way ("La festa è
// stata bellissima" is "La fiesta fue muy bonita").
KEYWORD("essere") {
  MATCH(KWRD("essere") | WORD("è") + WORD(EVENTPARTS)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VI MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("essere") | WORD("sono") + WORD(EVENTPARTSPL)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VI MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(KWRD("essere") | WORD("è") + WORD("stato","stata") + TYPE(AA) | SUFFIX("issimo","issima")) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } #3 { INSERT = "molto" } }
  }
  MATCH(KWRD("essere") | WORD("è") + WORD("stato","stata") + TYPE(AA,RI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("essere") | WORD("sono") + WORD("stati","state") + TYPE(AA,RI,DD)) {
    ACTION { #1 { DELETE = TRUE } #2 { GRAMTYPE = VT MODE = INDICATIVE TIME = PAST PERSON = THIRD NUMBER = PLURAL } }
  }
}
// An Italian "noi" opening the sentence right before its verb only
// names the person the Spanish verb already shows; Spanish leaves it out
// unless it contrasts ("Noi abbiamo fretta" is "Tenemos prisa", "Noi
// tutti ridiamo" "Todos reímos").
KEYWORD("noi") {
  MATCH(KWRD("noi") | FUPR(X) + TYPE(VT,VI,VR,HT,HI,VA,BE,HA)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("noi") | FUPR(X) + WORD("tutti","tutte")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// "sei" before a plural noun, or after the article of an hour, is the
// number six, not the verb ("Ha sei anni" is "Tiene seis años", "alle
// sei" "a las seis").
KEYWORD("essere") {
  MATCH(KWRD("essere") | WORD("sei") + TYPE(SS) | SUFFIX("i")) {
    ACTION { #1 { GRAMTYPE = NN TRANSLATION = "seis" } }
  }
  MATCH(KWRD("essere") | WORD("sei") + WORD("ore","volte","persone","settimane","case","lingue","sorelle","figlie","uova")) {
    ACTION { #1 { GRAMTYPE = NN TRANSLATION = "seis" } }
  }
  MATCH(WORD("le","alle","dalle","verso","entro","delle") + KWRD("essere") | WORD("sei")) {
    ACTION { #2 { GRAMTYPE = NN TRANSLATION = "seis" } }
  }
}
// "ciò che" is Spanish "lo que" ("Fai ciò che vuoi" is "Haz lo que
// quieres").
KEYWORD("ciò") {
  MATCH(KWRD("ciò") + WORD("che")) {
    ACTION { #1 { TRANSLATION = "lo" } }
  }
}
// "tanto" before an adjective or an adverb is Spanish "tan" ("È tanto
// bella" is "Es tan bonita"); "così tanto" is "tanto" ("Ride così
// tanto" is "Ríe tanto").
KEYWORD("tanto") {
  MATCH(WORD("così") + KWRD("tanto")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "tanto" } }
  }
  MATCH(KWRD("tanto") | WORD("tanto") + TYPE(AA)) {
    ACTION { #1 { TRANSLATION = "tan" } }
  }
}
// A second person plural opening a short sentence that is no question
// gives an order ("Venite con me." is "Venid conmigo.", "Smettete di
// leggere." "Dejad de leer."); asked, it stays the present.
KEYWORD("$VI$","$VT$") {
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("ate","ete","ite") + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(PP) + TYPE(OO,SS,NP) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(PP,DD) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(RD,RI,AP) + TYPE(SS) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(DD,OO) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("ate","ete","ite") + WORD("di") + TYPE(VT,VI) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("ate","ete","ite") + WORD("e") + TYPE(VT,VI) | SUFFIX("ate","ete","ite") + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("ate","ete","ite") + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(PP) + TYPE(OO,SS,NP) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(PP,DD) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(RD,RI,AP) + TYPE(SS) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("ate","ete","ite") + TYPE(DD,OO) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("ate","ete","ite") + WORD("di") + TYPE(VT,VI) + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("ate","ete","ite") + WORD("e") + TYPE(VT,VI) | SUFFIX("ate","ete","ite") + WORD("!",".")) {
    ACTION { #1 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } #3 { MODE = IMPERATIVE TIME = PRESENT PERSON = SECOND NUMBER = PLURAL } }
  }
}
// "di" and the article right after a transitive verb make the
// partitive, "some": Spanish keeps the article alone ("Compra del pane"
// is "Compra el pan", "Preparare delle lezioni" "Preparar las
// lecciones"); after an article the verb is a noun ("il potere
// dell'amore").
KEYWORD("di") {
  MATCH(TYPE(RD,AP,RI) + TYPE(VT) + KWRD("di")) {
    ACTION { #3 { NUMBER = 3 } }
  }
  MATCH(TYPE(VT) + KWRD("di") + TYPE(RD) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(TYPE(VT) + KWRD("di") + TYPE(RD) + TYPE(AA) + TYPE(SS)) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// A person after "un", "una" or a demonstrative as the direct object
// takes the Spanish "a" as well ("Ho visto un uomo" is "He visto a un
// hombre", "Conosco quel ragazzo" "Conozco a aquel chico"); what one
// has takes none ("Ho un amico" is "Tengo un amigo").
DEFINE(HAVEFORMS, "ho,hai,ha,abbiamo,avete,hanno,avevo,avevi,aveva,avevamo,avevano,avrò,avrà,avere,avuto,ebbe,ebbi,abbia,c'è,ci sono,cerco,cerca,cercano,cercare,cercato")
KEYWORD("$RI$","$AI$") {
  MATCH(WORD(HAVEFORMS) + KWRD("$RI$")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(WORD(HAVEFORMS) + KWRD("$AI$")) {
    ACTION { #2 { NUMBER = 2 } }
  }
  MATCH(TYPE(VT,PT) + KWRD("$RI$") + WORD(PERSONS)) {
    ACTION { #2 { INSERT = "ad" } }
  }
  MATCH(TYPE(VT,PT) + KWRD("$AI$") | WORD("quel","quella","quello","questo","questa","quei","quelle","questi","queste","quegli") + WORD(PERSONS)) {
    ACTION { #2 { INSERT = "ad" } }
  }
}
// "avere paura di" before a noun is Spanish "tener miedo a" ("Ho paura
// dei cani" is "Tengo miedo a los perros"); before a verb it keeps "de".
KEYWORD("avere paura") {
  MATCH(KWRD("avere paura") + WORD("di") + TYPE(RD,AP,AI,RI,NP,SS)) {
    ACTION { #2 { TRANSLATION = "a" } }
  }
}
// "così" before an adjective or an adverb is Spanish "tan" ("È così
// bello" is "Es tan bonito"); elsewhere it is "así" ("Non guardarmi
// così" is "No me mires así").
KEYWORD("così") {
  MATCH(KWRD("così") + WORD("tanto")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "tanto" } }
  }
  MATCH(KWRD("così") + TYPE(AA,DD)) {
    ACTION { #1 { TRANSLATION = "tan" } }
  }
  MATCH(KWRD("così")) {
    ACTION { #1 { TRANSLATION = "así" } }
  }
}
// "provare a" before an infinitive is Spanish "intentar" with the bare
// infinitive ("Ho provato a chiamarti" is "He intentado llamarte").
DEFINE(TRYFORMS, "provo,provi,prova,proviamo,provate,provano,provai,provò,provammo,provarono,provato,provata,provati,provate,provare,proverò,proverai,proverà,proveremo,proveranno,proverei,proveresti,proverebbe,provavo,provavi,provava,provavamo,provavano,provando")
KEYWORD("a") {
  MATCH(WORD(TRYFORMS) + KWRD("a") + SUFFIX("re","rsi","rlo","rla","rli","rle","rmi","rti","rci","rvi","rne")) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// "amare" with a person as its object is everyday Spanish "querer"
// ("Ti amo" is "Te quiero", "Non ti amo più" "Ya no te quiero").
KEYWORD("amare") {
  MATCH(WORD("ti","vi","mi","ci","la","lo","li","le") + KWRD("amare")) {
    ACTION { #2 { TRANSLATION = "querer" } }
  }
}
// A first person plural opening an exclamation calls on the speakers
// to act: Spanish gives it the present subjunctive ("Balliamo!" is
// "¡Bailemos!", "Proviamo ancora!" "¡Intentemos otra vez!"); "andiamo",
// "vediamo" and "sentiamo" keep their everyday "vamos", "veamos" forms.
KEYWORD("$VI$","$VT$") {
  MATCH(KWRD("$VI$") | FUPR(X) | WORD("andiamo","vediamo","sentiamo")) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | WORD("andiamo","vediamo","sentiamo")) {
    ACTION { #1 { NUMBER = 1 } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("iamo") + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("iamo") + TYPE(DD,OO,SS,NP) + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("iamo") + TYPE(PP) + TYPE(OO,SS,NP) + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | FUPR(X) | SUFFIX("iamo") + TYPE(RD,RI,AP) + TYPE(SS) + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("iamo") + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("iamo") + TYPE(DD,OO,SS,NP) + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("iamo") + TYPE(PP) + TYPE(OO,SS,NP) + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | FUPR(X) | SUFFIX("iamo") + TYPE(RD,RI,AP) + TYPE(SS) + WORD("!")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
}
// An Italian plural whose Spanish meaning is a mass noun is singular
// there, and so is the determiner before it ("molti soldi" is "mucho
// dinero", "i soldi" "el dinero"), which the plural forms alone do not give.
KEYWORD("soldi","vestiti","bagagli","spiccioli") {
  MATCH(WORD("i") + WORD("miei") + KWRD("soldi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "mi" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("i") + WORD("tuoi") + KWRD("soldi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "tu" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("i") + WORD("suoi") + KWRD("soldi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "su" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("i") + WORD("nostri") + KWRD("soldi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "nuestro" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("i") + WORD("vostri") + KWRD("soldi")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "vuestro" NUMBER = SINGULAR } #3 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("i") + KWRD("soldi")) {
    ACTION { #1 { TRANSLATION = "el" NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("molti") + KWRD("soldi")) {
    ACTION { #1 { TRANSLATION = "mucho" NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("pochi") + KWRD("soldi")) {
    ACTION { #1 { TRANSLATION = "poco" NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("quanti") + KWRD("soldi")) {
    ACTION { #1 { TRANSLATION = "cuánto" NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("tanti") + KWRD("soldi")) {
    ACTION { #1 { TRANSLATION = "tanto" NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("troppi") + KWRD("soldi")) {
    ACTION { #1 { TRANSLATION = "demasiado" NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
  MATCH(WORD("questi") + KWRD("soldi")) {
    ACTION { #1 { TRANSLATION = "este" NUMBER = SINGULAR } #2 { NUMBER = SINGULAR } }
  }
}
// "continuare a" before an infinitive is "seguir" and the gerund
// ("Continuarono a camminare" is "Siguieron caminando").
KEYWORD("continuare","continuo","continua") {
  MATCH(KWRD("continuare") + WORD("a") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("are","ere","ire")) {
    ACTION { #2 { DELETE = TRUE } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("continuo") | TYPE(VT,VI) + WORD("a") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("are","ere","ire")) {
    ACTION { #2 { DELETE = TRUE } #3 { MODE = GERUND } }
  }
  MATCH(KWRD("continua") | TYPE(VT,VI) + WORD("a") + TYPE(VT,VI,VR,HT,HI) | SUFFIX("are","ere","ire")) {
    ACTION { #2 { DELETE = TRUE } #3 { MODE = GERUND } }
  }
}
// "prego" after an object pronoun is the verb "pregare" ("Ti prego di
// venire" is "Te ruego venir"), not the answer to thanks.
KEYWORD("prego") {
  MATCH(WORD("ti","vi","la","La","li","le") + KWRD("prego") + WORD("di")) {
    ACTION { #2 { GRAMTYPE = VT TRANSLATION = "ruego" } #3 { DELETE = TRUE } }
  }
  MATCH(WORD("ti","vi","la","La","li","le") + KWRD("prego")) {
    ACTION { #2 { GRAMTYPE = VT TRANSLATION = "ruego" } }
  }
}
