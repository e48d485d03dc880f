// Agreement, once the words are translated: an adjective after its noun
// and a predicate adjective take the gender and number of the noun (of the
// target noun: "il fiore" is "la flor").
KEYWORD("$SS$") {
  // After a verb of seeming or staying as after "sein": "Sie sieht müde
  // aus" is "Lei sembra stanca".
  MATCH(KWRD("$SS$") + WORD("sieht","sehen","sah","sahen","scheint","scheinen","schien","schienen","bleibt","bleiben","blieb","blieben","wirkt","wirken","wirkte","wirkten") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #5 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + WORD("sieht","sehen","sah","sahen","scheint","scheinen","schien","schienen","bleibt","bleiben","blieb","blieben","wirkt","wirken","wirkte","wirkten") + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + WORD("sieht","sehen","sah","sahen","scheint","scheinen","schien","schienen","bleibt","bleiben","blieb","blieben","wirkt","wirken","wirkte","wirkten") + TYPE(AA,XM)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  // A noun with its relative clause, which ends on a comma ("Die Frau,
  // die hier wohnt, ist nett" is "La donna che abita qui è simpatica").
  MATCH(KWRD("$SS$") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + TYPE(BE) + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA) + TYPE(BE) + TYPE(AA)) {
    ACTION {
      #2 { GENDER = 1 NUMBER = 1 }
      #4 { GENDER = 1 NUMBER = 1 }
    }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #6 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #5 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$SS$") + TYPE(AA)) {
    ACTION { #2 { GENDER = 1 NUMBER = 1 } }
  }
}
// So after a name the dictionary gives a gender ("Parigi" is feminine:
// "Paris ist schön" is "Parigi è bella").
KEYWORD("$NP$") {
  // A name after a noun and its preposition ("der Hund von Anna", "Annas
  // Hund") leaves the predicate adjective to that noun: "Der Hund von
  // Anna ist klein" is "Il cane di Anna è piccolo".
  // Two names joined by "und" take the plural, of the first one's gender
  // ("Tom und Maria sind müde" is "Tom e Maria sono stanchi").
  MATCH(TYPE(NP,SS) + WORD("und") + KWRD("$NP$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #5 { GENDER = 1 NUMBER = PLURAL } }
  }
  MATCH(TYPE(SS) + TYPE(PP) + KWRD("$NP$") + TYPE(BE) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #6 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(PP) + KWRD("$NP$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #5 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$NP$") + TYPE(BE) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("$NP$") + TYPE(BE) + TYPE(AA)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 } }
  }
}
// A determiner before its noun takes the target noun's gender and number
// ("quante ore", "molte persone"); a predicate adjective after the noun
// agrees with it as well, since the determiner's match takes the noun
// ("Diese Schuhe sind sehr bequem" is "Queste scarpe sono molto comode").
KEYWORD("$AI$") {
  MATCH(KWRD("$AI$") + TYPE(SS) + WORD("sieht","sehen","sah","sahen","scheint","scheinen","schien","schienen","bleibt","bleiben","blieb","blieben","wirkt","wirken","wirkte","wirkten") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + WORD("sieht","sehen","sah","sahen","scheint","scheinen","schien","schienen","bleibt","bleiben","blieb","blieben","wirkt","wirken","wirkte","wirkten") + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + WORD("sieht","sehen","sah","sahen","scheint","scheinen","schien","schienen","bleibt","bleiben","blieb","blieben","wirkt","wirken","wirkte","wirkten") + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("$AI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 NUMBER = 2 } }
  }
  // So "alle" before another determiner ("alle diese Frauen" is "tutte
  // queste donne").
  MATCH(KWRD("$AI$") | WORD("alle","Alle") + TYPE(AI,AP) + TYPE(SS) + TYPE(BE) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } #2 { GENDER = 3 NUMBER = 3 } #6 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$AI$") | WORD("alle","Alle") + TYPE(AI,AP) + TYPE(SS) + TYPE(BE) + TYPE(AA)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$AI$") | WORD("alle","Alle") + TYPE(AI,AP) + TYPE(SS)) {
    ACTION { #1 { GENDER = 3 NUMBER = 3 } #2 { GENDER = 3 NUMBER = 3 } }
  }
}
// The indefinite article takes the target noun's gender as well: "eine
// Fahrkarte" is "un biglietto", "ein Auto" "una macchina".
KEYWORD("$RI$") {
  MATCH(KWRD("$RI$") + TYPE(SS)) {
    ACTION { #1 { GENDER = 2 } }
  }
}
// Two subjects joined by "und" or "noch" at the head of the clause take
// the verb after them in the third person plural; its form in -en is no
// infinitive there ("Anna und Marco sprechen Deutsch" is "Anna e Marco
// parlano tedesco", "Weder er noch seine Frau sprechen Deutsch" "Né lui
// né sua moglie parlano tedesco").
KEYWORD("und,noch") {
  MATCH(TYPE(NP,OO,SS) + KWRD("und,noch") + TYPE(NP,OO,SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("en")) {
    ACTION { #4 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(NP,OO,SS) + KWRD("und,noch") + TYPE(RD,RI,AP) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("en")) {
    ACTION { #5 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
  MATCH(TYPE(RD,RI,AP) + TYPE(SS) + KWRD("und,noch") + TYPE(NP,OO,SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) | SUFFIX("en")) {
    ACTION { #5 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = PLURAL } }
  }
}
// German sets a comma before every subordinate clause and before "aber";
// Italian writes none before a clause that follows its main clause ("Ich
// weiß, dass er kommt" is "So che viene", "Ich esse, weil ich Hunger habe"
// "Mangio perché ho fame", "gut, aber teuer" "buono ma caro"). By now
// the reordered subordinate clause is one adverbial phrase; a courtesy
// word such as "bitte" or "danke" keeps its comma ("Il conto, per favore"),
// and so does an imperative whose pronoun is joined to it before the
// comma ("Scrivimi, se hai novità"), and a greeting or a "ja" before it.
KEYWORD("$GZ$") {
  MATCH(KWRD("$GZ$") + WORD("bitte","danke","Danke","gern","gerne","natürlich","vielleicht","doch","also","ja","nein")) {
    ACTION { #1 { DELETE = FALSE } }
  }
  MATCH(KWRD("$GZ$") + WORD("aber")) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA,PT,PI,SS,NP,AA,PP) + KWRD("$GZ$") + TYPE(DD)) {
    ACTION { #2 { DELETE = TRUE } }
  }
  // A clause that no rule reordered keeps its conjunction: the comma
  // before it goes all the same ("Ich glaube, dass das stimmt" is "Credo
  // che è vero"), but not after an imperative's pronoun, which joins
  // the verb before the comma ("Bring mir bei, wie" is "Insegnami, come").
  MATCH(TYPE(OD) + KWRD("$GZ$") + WORD("dass","ob","was","wie","wo","warum","wann","wer")) {
    ACTION { #2 { DELETE = FALSE } }
  }
  MATCH(TYPE(OD) + WORD("an","auf","aus","bei","ein","mit","vor","zu","ab","weg","zurück") + KWRD("$GZ$") + WORD("dass","ob","was","wie","wo","warum","wann","wer")) {
    ACTION { #3 { DELETE = FALSE } }
  }
  MATCH(KWRD("$GZ$") + WORD("dass","ob","was","wie","wo","warum","wann","wer")) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA,PT,PI) + TYPE(DD,PP) + KWRD("$GZ$") + TYPE(DD)) {
    ACTION { #3 { DELETE = TRUE } }
  }
}
// A noun subject with a place of one phrase after it ("in città", "a
// scuola") names the predicate adjective's gender and number, not the
// place: "Die Frau im Büro ist nett" is "La donna in ufficio è simpatica".
KEYWORD("sein") {
  MATCH(TYPE(SS) + TYPE(DD) + KWRD("sein") | WORD("ist","war","sind","waren") + TYPE(AA)) {
    ACTION { #4 { GENDER = 1 NUMBER = 1 } }
  }
}
// A possessive standing for its noun after "ist" or "war" closing the
// clause takes the article and the subject's gender and number: "Die
// Tasche ist meine" is "La borsa è la mia".
KEYWORD("$AP$") {
  MATCH(TYPE(SS) + WORD("ist","war") + KWRD("$AP$") | WORD("meine","meiner","deine","deiner","seine","seiner","ihre","ihrer","unsere","unserer","eure","eurer") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #3 { GENDER = 1 NUMBER = 1 INSERT = "der" } }
  }
}
// A predicate adjective after a plural subject pronoun and the verb to be
// is plural ("Wir sind müde" is "Siamo stanchi", "Sie sind müde" "Loro
// sono stanchi").
KEYWORD("sein") {
  MATCH(WORD("wir","ihr","sie") + KWRD("sein") | WORD("sind","seid","waren","wart","wären","wärt") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #6 { NUMBER = PLURAL } }
  }
  MATCH(WORD("wir","ihr","sie") + KWRD("sein") | WORD("sind","seid","waren","wart","wären","wärt") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #5 { NUMBER = PLURAL } }
  }
  MATCH(WORD("wir","ihr","sie") + KWRD("sein") | WORD("sind","seid","waren","wart","wären","wärt") + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #4 { NUMBER = PLURAL } }
  }
  MATCH(WORD("wir","ihr","sie") + KWRD("sein") | WORD("sind","seid","waren","wart","wären","wärt") + TYPE(AA,XM)) {
    ACTION { #3 { NUMBER = PLURAL } }
  }
}
// "er" or "sie" before "ist" or "war" and a predicate adjective is left to
// the verb: the adjective names the person, taking the pronoun's gender
// ("Sie ist sehr müde" is "È molto stanca", "Er war krank" "Era malato").
// Before a place the pronoun stays ("Lui è alla stazione").
KEYWORD("sein") {
  MATCH(WORD("sie") + KWRD("sein") | WORD("ist","war") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } #6 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("sie") + KWRD("sein") | WORD("ist","war") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } #5 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("sie") + KWRD("sein") | WORD("ist","war") + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } #4 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("sie") + KWRD("sein") | WORD("ist","war") + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } #3 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("er") + KWRD("sein") | WORD("ist","war") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(WORD("er") + KWRD("sein") | WORD("ist","war") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(WORD("er") + KWRD("sein") | WORD("ist","war") + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(WORD("er") + KWRD("sein") | WORD("ist","war") + TYPE(AA,XM)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  // A predicate noun names the person as well ("Er ist mein Nachbar" is
  // "È il mio vicino", "Sie ist Ärztin" "È medico").
  MATCH(WORD("er","sie") + KWRD("sein") | WORD("ist","war") + TYPE(RD,RI,AP,AI) + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | WORD("ist","war") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | WORD("ist","war") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// A pronoun subject before a verb of seeming or staying names the
// predicate adjective's gender and number as before "sein" ("Sie sieht
// heute sehr glücklich aus" is "Lei sembra oggi molto felice").
KEYWORD("sehen,scheinen,bleiben,wirken,aussehen") {
  MATCH(WORD("sie") + KWRD("sehen") | WORD("sieht","sah","scheint","schien","bleibt","blieb","wirkt","wirkte") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #5 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("sie","wir","ihr") + KWRD("sehen") | WORD("sehen","sahen","scheinen","schienen","bleiben","blieben","wirken","wirkten","seht","scheint","bleibt") + TYPE(DD,XM) + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #5 { NUMBER = PLURAL } }
  }
  MATCH(WORD("sie") + KWRD("sehen") | WORD("sieht","sah","scheint","schien","bleibt","blieb","wirkt","wirkte") + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #4 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("sie","wir","ihr") + KWRD("sehen") | WORD("sehen","sahen","scheinen","schienen","bleiben","blieben","wirken","wirkten","seht","scheint","bleibt") + TYPE(DD,XM) + TYPE(AA,XM)) {
    ACTION { #4 { NUMBER = PLURAL } }
  }
  MATCH(WORD("sie") + KWRD("sehen") | WORD("sieht","sah","scheint","schien","bleibt","blieb","wirkt","wirkte") + TYPE(AA,XM)) {
    ACTION { #3 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("sie","wir","ihr") + KWRD("sehen") | WORD("sehen","sahen","scheinen","schienen","bleiben","blieben","wirken","wirkten","seht","scheint","bleibt") + TYPE(AA,XM)) {
    ACTION { #3 { NUMBER = PLURAL } }
  }
}
