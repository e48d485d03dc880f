// Word order: Italian puts an adjective after its noun, English before it.
// The two words become one phrase, the adjective first; the phrase is a
// noun of the noun's number, so that the verb after it agrees with it.
DEFINE(OFNOUN, "bicchiere,bicchieri,tazza,tazze,bottiglia,bottiglie,pezzo,pezzi,fetta,fette,chilo,chili,litro,litri,pacco,scatola,sacco,piatto,piatti,cucchiaio,goccia,gruppo,numero,tipo,tipi,sorta,genere,parte,resto,metà,mucchio,paio,ciotola,barattolo,lattina,cesto,fila,lista,elenco,quantità,serie,mazzo,spreco,perdita,pericolo,mancanza,bisogno,paura,voglia,fine,inizio,metà,centro,mezzo,sapore,odore,suono,rumore,sacco,sacchi,vista")
KEYWORD("$SS$") {
  // A noun with its definite article before "di" and a name, or a
  // possessive and its noun, is theirs ("la madre di Tom" is "Tom's
  // mother", "la casa di mio padre" "my father's house").
  MATCH(TYPE(RD) + KWRD("$SS$") + WORD("di") + TYPE(NP)) {
    PHRASE {
      #0 { GRAMTYPE = SS NUMBER = 2 TRANSLATION = "$4's $2" }
    }
  }
  MATCH(TYPE(RD) + KWRD("$SS$") + WORD("di") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS NUMBER = 2 TRANSLATION = "$4 $5's $2" }
    }
  }
  // An adverb of degree before the adjective goes with it ("una persona
  // molto timida" is "a very shy person").
  MATCH(KWRD("$SS$") + WORD("molto,troppo,così,piuttosto,abbastanza,davvero") + TYPE(AA)) {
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
  // A noun that measures, holds or takes a complement keeps "of" before a
  // bare noun ("un pezzo di pane" is "a piece of bread", "uno spreco di
  // tempo" "a waste of time"); another noun before "di" and a bare noun is
  // an English compound, the bare noun first ("succo di mela" is "apple
  // juice", "la squadra di calcio" "the football team").
  MATCH(KWRD("$SS$") | WORD(OFNOUN) + WORD("di") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS NUMBER = 1 TRANSLATION = "$1 of $3" }
    }
  }
  MATCH(KWRD("$SS$") + WORD("di") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS NUMBER = 1 TRANSLATION = "$3 $1" }
      #3 { NUMBER = SINGULAR }
    }
  }
}
// A definite article that opens the sentence before a noun named in
// general or a language is left out in English ("La vita è breve" is "Life
// is short", "La gente" "People", "Il tedesco è difficile" "German is
// difficult").
DEFINE(GENERICNOUN, "vita,amore,denaro,morte,felicità,libertà,pace,guerra,salute,educazione,natura,musica,storia,scienza,politica,religione,arte,giustizia,bellezza,società,umanità,gente,inglese,italiano,francese,tedesco,spagnolo,giapponese,cinese,russo,arabo,latino,greco,portoghese")
// English names a country or a continent without the article Italian puts
// before it ("La Francia è bella" is "France is beautiful", "Vengo dalla
// Germania" "I come from Germany").
DEFINE(COUNTRY, "Italia,Francia,Germania,Spagna,Inghilterra,Grecia,Portogallo,Austria,Svizzera,Russia,Cina,Giappone,India,Corea,Canada,Brasile,Messico,Argentina,Australia,Belgio,Olanda,Polonia,Svezia,Norvegia,Danimarca,Finlandia,Irlanda,Scozia,Ungheria,Croazia,Romania,Bulgaria,Turchia,Egitto,Marocco,Algeria,Tunisia,Israele,Iran,Iraq,Ucraina,Cile,Perù,Colombia,Europa,Asia,Africa,America,Sicilia,Sardegna,Toscana")
KEYWORD("il","la","lo","l'") {
  MATCH(TYPE(XX) + KWRD("la") | WORD("Il,La,Lo,L'") + WORD(GENERICNOUN)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(TYPE(XX) + KWRD("la") | WORD("Il,La,Lo,L'") + WORD(COUNTRY)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("la") + WORD(COUNTRY)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// "tutti" opening a sentence before its verb is "everybody", whose verb
// takes the third person singular ("Tutti lo sanno" is "Everybody knows
// it").
DEFINE(EVERYVERB, "VT,VI,VR,BE,VA,HA,HT,HI")
KEYWORD("tutti") {
  MATCH(KWRD("tutti") | WORD("Tutti") + TYPE(EVERYVERB)) {
    ACTION { #1 { TRANSLATION = "everybody" } #2 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("tutti") | WORD("Tutti") + WORD("lo,la,li,le,mi,ti,ci,vi,gli,ne") + TYPE(EVERYVERB)) {
    ACTION { #1 { TRANSLATION = "everybody" } #3 { PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// The conditional of "avere" or "essere" with "dovuto" before an
// infinitive is a duty missed: "should have" with the participle ("Avrei
// dovuto studiare" is "I should have studied", "Sarebbero dovuti partire"
// "They should have left"), not "would have had to". "Avresti" opening
// the sentence names its "you" itself: the present "should" of the second
// person alone reads as a command.
DEFINE(CONDAUX, "avrei,avresti,avrebbe,avremmo,avreste,avrebbero,sarei,saresti,sarebbe,saremmo,sareste,sarebbero")
KEYWORD(CONDAUX) {
  MATCH(TYPE(XX) + KWRD("avresti") | WORD("Avresti") + WORD("dovuto") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #2 { TRANSLATION = "you should" MODE = INDICATIVE TIME = PRESENT } #3 { TRANSLATION = "have" MODE = INFINITIVE } #4 { MODE = PARTICIPLE } }
  }
  MATCH(KWRD(CONDAUX) + WORD("dovuto,dovuta,dovuti,dovute") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #1 { TRANSLATION = "should" MODE = INDICATIVE TIME = PRESENT } #2 { TRANSLATION = "have" MODE = INFINITIVE } #3 { MODE = PARTICIPLE } }
  }
}
// "di non" before an infinitive after a verb is "not to" ("Ho deciso di
// non andare" is "I decided not to go"), the negation before the "to".
// After a verb of saying or believing, "di non aver" and a participle
// reports the speaker's own past: the subject comes back before "didn't"
// ("Dice di non aver mangiato" is "He says he didn't eat").
// "fidarsi di" is "trust", its object right after it ("Mi fido di te" is
// "I trust you").
DEFINE(FIDARSI, "fido,fidi,fida,fidiamo,fidate,fidano,fidavo,fidavi,fidava,fidavamo,fidavate,fidavano,fidato,fidata,fidati,fidare,fidarmi,fidarti,fidarsi,fidarci,fidarvi,fiderò,fiderai,fiderà,fideremo,fiderete,fideranno,fiderei,fideresti,fiderebbe,fidai,fidò,fidarono,fidandosi")
KEYWORD("di") {
  MATCH(WORD(FIDARSI) + KWRD("di")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  // "di" after a comparative is "than" ("più alto di me" is "taller than
  // me", "meglio di Tom" "better than Tom", "più di dieci ore" "more than
  // ten hours"); after a superlative, the article before "più", it stays
  // "of" ("il più alto di tutti").
  MATCH(TYPE(RD) + WORD("più,meno") + TYPE(AA) + KWRD("di")) {
    ACTION { #4 { TRANSLATION = "of" } }
  }
  MATCH(TYPE(RD) + WORD("migliore,migliori,peggiore,peggiori,maggiore,maggiori,minore,minori,più vecchio,più vicino") + KWRD("di")) {
    ACTION { #3 { TRANSLATION = "of" } }
  }
  MATCH(WORD("più,meno") + TYPE(AA,SS) + KWRD("di")) {
    ACTION { #3 { TRANSLATION = "than" } }
  }
  MATCH(WORD("più vecchio,più vicino") + KWRD("di")) {
    ACTION { #2 { TRANSLATION = "than" } }
  }
  MATCH(WORD("più,meno,meglio,peggio,migliore,migliori,peggiore,peggiori,maggiore,maggiori,minore,minori") + KWRD("di")) {
    ACTION { #2 { TRANSLATION = "than" } }
  }
  // "qualcosa", "niente", "nulla" take "di" before an adjective, which
  // English leaves out ("qualcosa di nuovo" is "something new").
  MATCH(WORD("qualcosa,niente,nulla,Qualcosa,Niente,Nulla") + KWRD("di") + TYPE(AA)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("dice,diceva,disse,crede,pensa,giura,ammette,afferma,sostiene") + KWRD("di") + WORD("non") + WORD("aver,avere") + TYPE(PT,PI,VT,VI,VR,HT,HI)) {
    ACTION { #2 { TRANSLATION = "he didn't" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("dicono,dicevano,dissero,credono,pensano,giurano,ammettono,affermano,sostengono") + KWRD("di") + WORD("non") + WORD("aver,avere") + TYPE(PT,PI,VT,VI,VR,HT,HI)) {
    ACTION { #2 { TRANSLATION = "they didn't" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("dico,dicevo,dissi,credo,penso,giuro,ammetto,affermo,sostengo") + KWRD("di") + WORD("non") + WORD("aver,avere") + TYPE(PT,PI,VT,VI,VR,HT,HI)) {
    ACTION { #2 { TRANSLATION = "I didn't" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } #5 { MODE = INFINITIVE } }
  }
  MATCH(WORD("dici,credi,pensi,giuri,ammetti") + KWRD("di") + WORD("non") + WORD("aver,avere") + TYPE(PT,PI,VT,VI,VR,HT,HI)) {
    ACTION { #2 { TRANSLATION = "you didn't" } #3 { DELETE = TRUE } #4 { DELETE = TRUE } #5 { MODE = INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,PT,PI,HT,HI) + KWRD("di") + WORD("non") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #2 { TRANSLATION = "not to" } #3 { DELETE = TRUE } #4 { MODE = INFINITIVE } }
  }
}
// A question opening with "perché", "dove", "quando" or "come" whose
// subject comes before "essere" asks in English with the verb before the
// subject ("Perché Tom è stanco?" is "Why is Tom tired?", "Perché il treno
// è in ritardo?" "Why is the train late?").
DEFINE(QWORDBE, "Dove,Quando,Come")
// A question word opening the sentence before a simple verb and its
// subject (a name, or a determiner and its noun) asks with "do": "does"
// after a present in the singular, "do" in the plural, "did" after a past
// ("Dove vive Tom?" is "Where does Tom live?", "Cosa mangiano i bambini?"
// "What do the children eat?"); the verb goes after the subject in its
// base form. The ending tells the tense and number.
DEFINE(QWORDDO, "Dove,Quando,Come,Cosa,Che,Quanto")
DEFINE(PASTENDING, "ava,eva,miva,niva,piva,tiva,uiva,civa,avano,evano,ivano,ò,ì,rono")
DEFINE(PLURALENDING, "ano,ono")
KEYWORD("$NP$") {
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX(PASTENDING) + KWRD("$NP$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why did $3 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX("a","e") + KWRD("$NP$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why does $3 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX(PASTENDING) + KWRD("$NP$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX("a","e") + KWRD("$NP$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 does $3 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + KWRD("$NP$") + TYPE(BE)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why $3 $2" } }
  }
  MATCH(WORD(QWORDBE) + KWRD("$NP$") + TYPE(BE)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
}
KEYWORD("$SS$") {
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX(PASTENDING) + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why did $4 $5 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX(PASTENDING) + TYPE(RD,AP,AI) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why did $3 $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX(PLURALENDING) + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why do $4 $5 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX(PLURALENDING) + TYPE(RD,AP,AI) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why do $3 $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX("a","e") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why does $4 $5 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + TYPE(VT,VI,HT,HI) | SUFFIX("a","e") + TYPE(RD,AP,AI) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why does $3 $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX(PASTENDING) + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $4 $5 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX(PASTENDING) + TYPE(RD,AP,AI) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 did $3 $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX(PLURALENDING) + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 do $4 $5 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX(PLURALENDING) + TYPE(RD,AP,AI) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 do $3 $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX("a","e") + TYPE(RD) + TYPE(AP) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 does $4 $5 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD(QWORDDO) + TYPE(VT,VI,HT,HI) | SUFFIX("a","e") + TYPE(RD,AP,AI) + KWRD("$SS$")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 does $3 $4 $2" } #2 { MODE = INFINITIVE } }
  }
  MATCH(WORD("Perché") + TYPE(RD,AP) + KWRD("$SS$") + TYPE(BE)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "why $4 $2 $3" } }
  }
  MATCH(WORD(QWORDBE) + TYPE(RD,AP) + KWRD("$SS$") + TYPE(BE)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
}
// A question word opening the sentence before "devo" or "dobbiamo" and
// an infinitive asks for advice: "should" ("Cosa devo fare?" is "What should I do?", "Dove
// dobbiamo andare?" "Where should we go?").
DEFINE(QWORDSHOULD, "Dove,Quando,Come,Perché,Cosa,Che,Chi,Quale,Quanto,Quanti,Quante")
KEYWORD("devo") {
  MATCH(WORD(QWORDSHOULD) + KWRD("devo") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #2 { TRANSLATION = "should" } #3 { MODE = INFINITIVE } }
  }
}
KEYWORD("dobbiamo") {
  MATCH(WORD(QWORDSHOULD) + KWRD("dobbiamo") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    ACTION { #2 { TRANSLATION = "should" } #3 { MODE = INFINITIVE } }
  }
}
// "giocare a" before a game is "play" with the game as its object ("Giocano
// a calcio" is "They play football").
DEFINE(GIOCARE, "gioco,giochi,gioca,giochiamo,giocate,giocano,giocavo,giocavi,giocava,giocavamo,giocavate,giocavano,giocato,giocare,giocherò,giocherai,giocherà,giocheremo,giocherete,giocheranno,giocherei,giocheresti,giocherebbe,giocheremmo,giocherebbero,giocai,giocò,giocarono,giocando,Gioco,Giochi,Gioca,Giochiamo,Giocate,Giocano,Giocavo,Giocavi,Giocava,Giocavamo,Giocavate,Giocavano,Giocato,Giocare,Giocherò,Giocherai,Giocherà,Giocheremo,Giocherete,Giocheranno,Giocherei,Giocheresti,Giocherebbe,Giocheremmo,Giocherebbero,Giocai,Giocò,Giocarono,Giocando")
DEFINE(GIOCHI, "calcio,tennis,pallacanestra,basket,pallavolo,scacchi,carte,golf,baseball,rugby,hockey,poker,biliardo,bowling,dama")
// "andare in" is "go to" ("Sono andati in chiesa" is "They went to
// church"), and "by" before a means of transport ("in macchina").
DEFINE(ANDARE, "vado,vai,va,andiamo,andate,vanno,andavo,andavi,andava,andavamo,andavate,andavano,andato,andata,andati,andare,andrò,andrai,andrà,andremo,andrete,andranno,andrei,andresti,andrebbe,andremmo,andrebbero,andai,andasti,andò,andammo,andaste,andarono,Vado,Vai,Va,Andiamo,Andate,Vanno")
KEYWORD("in") {
  MATCH(WORD(ANDARE) + KWRD("in") + WORD("macchina,treno,aereo,autobus,bicicletta,bici,taxi,metropolitana,nave,barca,moto")) {
    ACTION { #2 { TRANSLATION = "by" } }
  }
  MATCH(WORD(ANDARE) + KWRD("in")) {
    ACTION { #2 { TRANSLATION = "to" } }
  }
}
// "rispondere a" is "answer" with its object ("Rispondi alla domanda" is
// "Answer the question").
DEFINE(RISPONDERE, "rispondo,rispondi,risponde,rispondiamo,rispondete,rispondono,rispondevo,rispondeva,rispondevano,risposto,rispondere,risponderò,risponderai,risponderà,risposi,rispose,risposero,Rispondi,Rispondete,Risponda")
KEYWORD("a") {
  MATCH(WORD(GIOCARE) + KWRD("a") + WORD(GIOCHI)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD(RISPONDERE) + KWRD("a")) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// A participle agreeing in the feminine plural with the pronoun before
// "avere" reads as the present of "voi" ("Le ho comprate"): after "avere"
// it is the participle, the pronoun after it ("Le ho comprate" is "I have
// bought them").
KEYWORD("le","li","Le","Li") {
  MATCH(KWRD("le") | WORD("li,Le,Li") + WORD("avere") + TYPE(VT,VI,HT,HI) | SUFFIX("ate","ute","ite")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 $3 them" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
// "appena" between "essere" and the participle of a verb of motion is
// "just" in a present perfect ("Sono appena arrivato" is "I have just
// arrived"), not "as soon as" opening a clause; "già" there is "already"
// ("Sono già partito" is "I have already left").
KEYWORD("appena") {
  MATCH(TYPE(BE) + KWRD("appena") + TYPE(VI,PI,HI)) {
    ACTION { #1 { TRANSLATION = "have" } #2 { TRANSLATION = "just" } #3 { MODE = PARTICIPLE } }
  }
}
KEYWORD("già") {
  MATCH(TYPE(BE) + KWRD("già") + TYPE(VI,PI,HI)) {
    ACTION { #1 { TRANSLATION = "have" } #3 { MODE = PARTICIPLE } }
  }
}
// "fare" before an adjective of the weather is "it" and "be" ("Faceva
// freddo ieri" is "It was cold yesterday", "Fa molto caldo" "It is very
// hot").
KEYWORD("freddo") {
  MATCH(WORD("faceva,Faceva") + KWRD("freddo")) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "it was cold" } }
  }
  MATCH(WORD("fa,Fa") + WORD("molto,troppo,così") + KWRD("freddo")) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "it is $2 cold" } }
  }
}
KEYWORD("caldo") {
  MATCH(WORD("faceva,Faceva") + KWRD("caldo")) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "it was hot" } }
  }
  MATCH(WORD("fa,Fa") + WORD("molto,troppo,così") + KWRD("caldo")) {
    PHRASE { #0 { GRAMTYPE = VI TRANSLATION = "it is $2 hot" } }
  }
}
