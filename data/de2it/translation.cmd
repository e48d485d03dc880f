// A German compound of two nouns names the thing of its last part: the
// look-up translates its parts as a sentence of their own between two
// sentinel words, and Italian says the head first with "di" before the
// other part ("Geldmangel" is "mancanza di denaro", "Wunschliste" "elenco
// di desiderio"); the first part stays singular. The phrase is the whole of
// that sentence (FO), so that the compound takes the gender and number of
// its Italian head, whatever the German gender: "eine ganze Wunschliste" is
// "una lista di desiderio intera", "die Weinblätter" "le foglie di vino".
KEYWORD("$SS$") {
  MATCH(WORD("KKKK") + KWRD("$SS$") + TYPE(SS) + WORD("KKKK")) {
    PHRASE { #0 { GRAMTYPE = FO GENDER = 3 NUMBER = 3 TRANSLATION = "$1 $3 di $2 $4" } #2 { NUMBER = SINGULAR } }
  }
  // Three nouns: the last names the thing, each part before it what the
  // next one is of ("Porzellanpuppensammlung" is "raccolta di bambole di
  // porcellana").
  MATCH(WORD("KKKK") + KWRD("$SS$") + TYPE(SS) + TYPE(SS) + WORD("KKKK")) {
    PHRASE { #0 { GRAMTYPE = FO GENDER = 4 NUMBER = 4 TRANSLATION = "$1 $4 di $3 di $2 $5" } #2 { NUMBER = SINGULAR } }
  }
}
// "dessen" and "deren" before a noun are "cui" after the article of that
// noun, not of the owner: "der Mann, dessen Tochter hier wohnt" is "l'uomo
// la cui figlia abita qui".
KEYWORD("dessen,deren") {
  // A relative clause that "dessen" or "deren" and a noun open is the
  // noun's own: Italian says its verb after the noun, as that of a
  // subject, and no comma before it ("die Frau, deren Sohn krank ist" is
  // "la donna il cui figlio è malato"); the participle of "sein" agrees
  // with that noun.
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $7 $4 $5 $6" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $6 $4 $5" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $5 $4" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $6 $4 $5" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI) + WORD("ist","sind","war","waren")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $6 $5 $4" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(PT,PI) + WORD("ist","sind","war","waren")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $5 $4" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $6 $5 $4" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("dessen,deren") + TYPE(SS) + TYPE(PT,PI) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$2 cui $3 $5 $4" } #2 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("dessen,deren") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 TRANSLATION = "$1 cui $2" } #1 { GRAMTYPE = RD TRANSLATION = "il" GENDER = 2 NUMBER = 2 } }
  }
}
// nouns and prepositions (round 5): the noun phrase, its prepositions
// and the degrees of adjectives come first, so that they take the place of
// the general rules below.
INCLUDE(noun_phrase.cmd)
// "wir", "ihr" and the plural "sie" before a predicate adjective and "sein"
// closing a subordinate clause: the verb comes after the conjunction in the
// pronoun's person, which its ending names alone, and the adjective is
// plural ("weil wir müde waren" is "perché eravamo stanchi", "dass sie
// sehr glücklich sind" "che sono molto felici"); after a verb of belief, hope or will the verb
// is the subjunctive ("Ich glaube, dass sie glücklich sind" is "Credo che
// siano felici").
KEYWORD("$CC$") {
  MATCH(WORD("glaube","glaubst","glaubt","glaub","denke","denkst","denkt","denk","hoffe","hoffst","hofft","will","willst","wollt","wünsche","wünschst","wünscht","fürchte","fürchtest","fürchtet","bezweifle","bezweifelst","bezweifelt","glaubte","glaubtest","dachte","dachtest","hoffte","hofftest","wollte","wolltest") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("$CC$") | WORD("dass") + WORD("wir") + TYPE(DD,XM) + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $5 $6" } #7 { MODE = SUBJUNTIVE PERSON = FIRST NUMBER = PLURAL } #6 { NUMBER = PLURAL } }
  }
  MATCH(WORD("glaube","glaubst","glaubt","glaub","denke","denkst","denkt","denk","hoffe","hoffst","hofft","will","willst","wollt","wünsche","wünschst","wünscht","fürchte","fürchtest","fürchtet","bezweifle","bezweifelst","bezweifelt","glaubte","glaubtest","dachte","dachtest","hoffte","hofftest","wollte","wolltest") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("$CC$") | WORD("dass") + WORD("wir") + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $6 $5" } #6 { MODE = SUBJUNTIVE PERSON = FIRST NUMBER = PLURAL } #5 { NUMBER = PLURAL } }
  }
  MATCH(WORD("glaube","glaubst","glaubt","glaub","denke","denkst","denkt","denk","hoffe","hoffst","hofft","will","willst","wollt","wünsche","wünschst","wünscht","fürchte","fürchtest","fürchtet","bezweifle","bezweifelst","bezweifelt","glaubte","glaubtest","dachte","dachtest","hoffte","hofftest","wollte","wolltest") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("$CC$") | WORD("dass") + WORD("ihr") + TYPE(DD,XM) + TYPE(AA) + WORD("seid","wart","wärt")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $5 $6" } #7 { MODE = SUBJUNTIVE PERSON = SECOND NUMBER = PLURAL } #6 { NUMBER = PLURAL } }
  }
  MATCH(WORD("glaube","glaubst","glaubt","glaub","denke","denkst","denkt","denk","hoffe","hoffst","hofft","will","willst","wollt","wünsche","wünschst","wünscht","fürchte","fürchtest","fürchtet","bezweifle","bezweifelst","bezweifelt","glaubte","glaubtest","dachte","dachtest","hoffte","hofftest","wollte","wolltest") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("$CC$") | WORD("dass") + WORD("ihr") + TYPE(AA) + WORD("seid","wart","wärt")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $6 $5" } #6 { MODE = SUBJUNTIVE PERSON = SECOND NUMBER = PLURAL } #5 { NUMBER = PLURAL } }
  }
  MATCH(WORD("glaube","glaubst","glaubt","glaub","denke","denkst","denkt","denk","hoffe","hoffst","hofft","will","willst","wollt","wünsche","wünschst","wünscht","fürchte","fürchtest","fürchtet","bezweifle","bezweifelst","bezweifelt","glaubte","glaubtest","dachte","dachtest","hoffte","hofftest","wollte","wolltest") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("$CC$") | WORD("dass") + WORD("sie") + TYPE(DD,XM) + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $5 $6" } #7 { MODE = SUBJUNTIVE PERSON = THIRD NUMBER = PLURAL } #6 { NUMBER = PLURAL } }
  }
  MATCH(WORD("glaube","glaubst","glaubt","glaub","denke","denkst","denkt","denk","hoffe","hoffst","hofft","will","willst","wollt","wünsche","wünschst","wünscht","fürchte","fürchtest","fürchtet","bezweifle","bezweifelst","bezweifelt","glaubte","glaubtest","dachte","dachtest","hoffte","hofftest","wollte","wolltest") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("$CC$") | WORD("dass") + WORD("sie") + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $6 $5" } #6 { MODE = SUBJUNTIVE PERSON = THIRD NUMBER = PLURAL } #5 { NUMBER = PLURAL } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","sodass","falls","als","da") + WORD("wir") + TYPE(DD,XM) + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { NUMBER = PLURAL } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","sodass","falls","als","da") + WORD("wir") + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { NUMBER = PLURAL } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","sodass","falls","als","da") + WORD("ihr") + TYPE(DD,XM) + TYPE(AA) + WORD("seid","wart","wärt")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = PLURAL } #4 { NUMBER = PLURAL } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","sodass","falls","als","da") + WORD("ihr") + TYPE(AA) + WORD("seid","wart","wärt")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = PLURAL } #3 { NUMBER = PLURAL } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","sodass","falls","als","da") + WORD("sie") + TYPE(DD,XM) + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = PLURAL } #4 { NUMBER = PLURAL } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","sodass","falls","als","da") + WORD("sie") + TYPE(AA) + WORD("sind","waren","wären")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = PLURAL } #3 { NUMBER = PLURAL } }
  }
}
// The werden future of a subordinate clause (written by
// make_clause_rules.py) comes before the rules of two verbs ending a clause.
INCLUDE(future_clauses.cmd)
// "Was" asking what a thing costs asks how much, and "das" or "es" after
// the verb is left to its ending: "Was kostet das?" is "Quanto costa?",
// "Was hat es gekostet?" "Quanto è costato?", "Was kostet das Brot?"
// "Quanto costa il pane?".
KEYWORD("was,wie viel,wieviel") {
  MATCH(KWRD("was") | WORD("Was","was","Wie viel","wie viel","Wieviel","wieviel") + WORD("kostet","kosten","kostete","kosteten") + WORD("das","es","dies") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanto $2$4" } }
  }
  MATCH(KWRD("was") | WORD("Was","was","Wie viel","wie viel","Wieviel","wieviel") + WORD("kostet","kosten","kostete","kosteten") + TYPE(RD,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanto $2 $3 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") | WORD("Was","was","Wie viel","wie viel","Wieviel","wieviel") + WORD("hat") + WORD("das","es","dies") + WORD("gekostet") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanto è costato$5" } }
  }
}
// "Das" or "Dies" opening a statement right before its verb is the
// subject, the demonstrative pronoun "questo", not an article: "Das
// bedeutet nichts" is "Questo non significa niente", "Das gehört nicht
// zu meinen Aufgaben" "Questo non fa parte ...". A subject pronoun or a
// noun after the verb makes "Das" its object, which other rules take
// ("Das weiß ich nicht" is "Non lo so"), so the word after the verb is one
// that no subject is.
// Before a verb whose Italian takes the thing meant as its own subject
// ("basta", "costa", "succede", "sembra", "aiuta") Italian leaves "questo"
// out: "Das passiert oft" is "Succede spesso", "Das hilft nicht" "Non
// aiuta"; "Das freut mich" is "Mi fa piacere".
KEYWORD("das,dies") {
  MATCH(KWRD("das") | WORD("Das") + WORD("freut mich")) {
    ACTION { #1 { DELETE = TRUE TRANSLATION = "" } #2 { TRANSLATION = "mi fa piacere" } }
  }
  MATCH(KWRD("das") | WORD("Das") + WORD("reicht","reichte","stimmt","stimmte","kostet","kostete","dauert","dauerte","passiert","passierte","geschieht","geschah","klingt","klang","hilft","half","lohnt","genügt","genügte","funktioniert","funktionierte") + TYPE(DD,AI,XM,NU,GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE TRANSLATION = "" } }
  }
  MATCH(KWRD("das") | WORD("Das") + TYPE(VT,VI,VR,HT,HI) + TYPE(DD,AI,XM,NU,GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "questo" } }
  }
  MATCH(KWRD("dies") | WORD("Dies") + TYPE(VT,VI,VR,HT,HI) + TYPE(DD,AI,XM,NU,GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { GRAMTYPE = OO TRANSLATION = "questo" } }
  }
}
// "Das" opening a perfect before the auxiliary and its subject pronoun is
// the object, "lo" before the auxiliary ("Das habe ich nicht gesagt" is
// "Non l'ho detto"); the pronoun names the verb's person and is left to
// its ending. Here, before the rules of "haben" that would leave it out.
KEYWORD("haben") {
  MATCH(WORD("Das") + KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2 $5$6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("ich") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("du") + WORD("nicht") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2 $5$6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("du") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("er") + WORD("nicht") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2 $5$6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("er") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("sie") + WORD("nicht") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2 $5$6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("sie") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("wir") + WORD("nicht") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2 $5$6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("wir") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("ihr") + WORD("nicht") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2 $5$6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("ihr") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2 $5$6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("Das") + KWRD("haben") + WORD("Sie") + TYPE(PT,PI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2 $4$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
}
// Word order: the source puts an adjective before its noun, the target
// after it; an ordinal, "letzte" and "einzige" stay before it ("die dritte
// Haltestelle" is "la terza fermata"), and an adverb goes with its
// adjective ("ein sehr heißer Tag" is "un giorno molto caldo"). "nächste"
// is the nearest before a place ("der nächste Supermarkt" is "il
// supermercato più vicino") and the next before anything else ("der
// nächste Zug" is "il prossimo treno"). The two words become one phrase, the noun first; the adjective
// takes the noun's gender and number (the target noun's gender, known once
// the phrase is translated), and the phrase is a noun of that gender and
// number, so that the article before it and a predicate adjective after it
// agree with it.
KEYWORD("$AA$") {
  MATCH(KWRD("$AA$") | WORD("nächste","nächsten","nächster","nächstes","nächstem") + WORD("Supermarkt","Apotheke","Bank","Krankenhaus","Tankstelle","Hotel","Restaurant","Geschäft","Bäckerei","Arzt","Bahnhof","Haltestelle","Stadt","Dorf","Strand","Flughafen","Kino","Museum","Park","Post","Polizei","Markt","Café","Bar","Kirche","Schule","Toilette","Ausgang","Eingang")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 più $1" }
      #1 { TRANSLATION = "vicino" GENDER = 2 NUMBER = 2 }
    }
  }
  MATCH(KWRD("$AA$") | WORD("nächste","nächsten","nächster","nächstes","nächstem") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 TRANSLATION = "prossimo" GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AA$") | WORD("erste","ersten","erster","erstes","erstem","zweite","zweiten","zweiter","zweites","zweitem","dritte","dritten","dritter","drittes","drittem","vierte","vierten","vierter","viertes","fünfte","fünften","fünfter","fünftes","letzte","letzten","letzter","letztes","letztem","einzige","einzigen","einziger","einziges") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  // "es gibt" is no adverb of the adjective: it stays before the noun
  // ("Es gibt billige Hotels" is "Ci sono alberghi economici").
  MATCH(WORD("es gibt","gibt es","es gab","gab es","Es gibt","Gibt es","Es gab","Gab es") + KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 1 }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 2 }
    }
  }
  MATCH(TYPE(DD) + KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 }
      #1 { NEWPOS = 2 }
      #2 { NEWPOS = 3 GENDER = 3 NUMBER = 3 }
      #3 { NEWPOS = 1 }
    }
  }
  MATCH(KWRD("$AA$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 1 }
    }
  }
}
// A possessive before its noun takes the gender and number of the target
// noun ("meine Tasche" is "mia borsa", "meine Schuhe" "mie scarpe"): the
// pair gives the masculine singular, and the two words become one noun
// phrase, so that a predicate adjective after it agrees with it.
// Italian puts the definite article before a possessive ("la mia
// borsa", "i miei fratelli"), but not before a relative named in the
// singular ("mia sorella"); the article is inserted with the phrase, so
// that it takes the target noun's gender. "Mann" and "Frau" after a
// possessive are the husband and the wife.
DEFINE(RELATIVES, "Vater,Mutter,Bruder,Schwester,Sohn,Tochter,Mann,Frau,Ehemann,Ehefrau,Onkel,Tante,Großvater,Großmutter,Opa,Oma,Enkel,Enkelin,Cousin,Cousine,Neffe,Nichte,Schwager,Schwägerin,Schwiegervater,Schwiegermutter")
KEYWORD("$AP$") {
  // "mein" and its noun after a comma closing the sentence call to someone,
  // which Italian says with the possessive after the noun and no article:
  // "Wie geht's, mein Freund?" is "Come va, amico mio?", "Komm her, mein
  // Sohn!" "Vieni qua, figlio mio!".
  MATCH(FIND(",") + KWRD("$AP$") | WORD("mein","meine") + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 TRANSLATION = "$1 $3 $2$4" }
      #2 { GENDER = 3 NUMBER = 3 }
    }
  }
  MATCH(KWRD("$AP$") + WORD("Brüder","Schwestern","Söhne","Töchter","Väter","Mütter","Tanten","Männer","Frauen","Cousins","Cousinen","Neffen","Nichten","Enkelinnen","Brüdern","Söhnen","Töchtern","Vätern","Müttern","Männern","Onkeln","Enkeln")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 INSERT = "der" }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  // A possessive in -e before a noun whose plural spells its singular and
  // "sind" or "waren" is plural with it ("Unsere Lehrer sind nett" is "I
  // nostri professori sono simpatici").
  MATCH(KWRD("$AP$") | WORD(PLURALDETERMINERS) + TYPE(SS) | SUFFIX("er","el","chen","lein") + TYPE(BE) | SUFFIX("sind","waren")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
  MATCH(KWRD("$AP$") + WORD("Mann","Ehemann")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = MALE NUMBER = SINGULAR }
      #1 { NEWPOS = 1 GENDER = MALE NUMBER = SINGULAR }
      #2 { NEWPOS = 2 TRANSLATION = "marito" }
    }
  }
  MATCH(KWRD("$AP$") + WORD("Frau","Ehefrau")) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = FEMALE NUMBER = SINGULAR }
      #1 { NEWPOS = 1 GENDER = FEMALE NUMBER = SINGULAR }
      #2 { NEWPOS = 2 TRANSLATION = "moglie" }
    }
  }
  MATCH(KWRD("$AP$") + WORD(RELATIVES)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
  MATCH(KWRD("$AP$") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 INSERT = "der" }
      #1 { NEWPOS = 1 GENDER = 2 NUMBER = 2 }
      #2 { NEWPOS = 2 }
    }
  }
}
// "recht haben" is "avere ragione" ("Du hast recht" is "Hai ragione",
// "Hat Bob recht?" "Bob ha ragione?").
KEYWORD("recht") {
  MATCH(WORD("haben") + KWRD("recht")) {
    ACTION { #2 { TRANSLATION = "ragione" } }
  }
  MATCH(WORD("haben") + TYPE(OO,NP,DD,XM) + KWRD("recht")) {
    ACTION { #3 { TRANSLATION = "ragione" } }
  }
  MATCH(WORD("haben") + TYPE(OO,NP,DD,XM) + TYPE(DD,XM) + KWRD("recht")) {
    ACTION { #4 { TRANSLATION = "ragione" } }
  }
}
// Italian puts the participle of a compound tense right after its
// auxiliary, where German puts it at the end of the clause: "habe den Apfel
// gegessen" is "ho mangiato la mela". The auxiliary, the object and the
// participle become one phrase in the Italian order, the auxiliary taking
// its subject's person.
KEYWORD("$SS$") {
  // "haben" and "sind" are also the infinitive: after "wir" they are the
  // first person plural.
  MATCH(WORD("wir") + WORD("haben","sein") + TYPE(RD,RI) + KWRD("$SS$") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" }
      #2 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // So after a possessive and its noun, one phrase by now, which names
  // the person ("Meine Eltern haben das Auto gekauft" is "I miei genitori
  // hanno comprato la macchina").
  MATCH(TYPE(SS) + WORD("haben") + TYPE(RD,RI) + KWRD("$SS$") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" }
      #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 1 }
      #3 { GENDER = 4 NUMBER = 4 }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("haben","sein") + TYPE(RD,RI) + KWRD("$SS$") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("haben","sein") + TYPE(RD,RI) + KWRD("$SS$") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $2 $3" }
      #2 { GENDER = 3 NUMBER = 3 }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
// A subordinate clause keeps its finite verb last in German ("weil er
// krank ist", "dass er das Buch kauft"); Italian puts it right after the
// subject ("perché lui è malato"). A subject pronoun that only names the
// person is left to the verb's ending ("weil ich krank bin" is "perché
// sono malato"). The conjunction, the subject, what stands
// between and the verb become one phrase in the Italian order, each verb
// conjugated as its form or subject says; a verb that ends the clause after
// an infinitive or a participle is its modal or auxiliary, and goes first
// ("kommen kann" is "può venire"). After a noun the verb is the third
// person of the noun's number, also where its form is the infinitive's.
// An article and an adjective before a noun take the noun's Italian gender
// and number, which the German article does not give ("dass du das Haus
// kaufst" is "che compri la casa", "als er das Zimmer betrat" "quando è
// entrato nella camera").
KEYWORD("$CC$") {
  // "sich" before the subject of the clause follows it in Italian: "dass
  // sich die Lage bessert" is "che la situazione si migliora".
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","falls") + WORD("sich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4 si $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","falls") + WORD("sich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,AA) + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4 si $6 $5" } #3 { GENDER = 4 NUMBER = 4 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","falls") + WORD("sich") + TYPE(SS,NP) + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 si $4" } #4 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","nachdem","falls") + WORD("sich") + TYPE(SS,NP) + TYPE(DD,AA) + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 si $5 $4" } #5 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $7 $6 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(PP) + TYPE(SS,NP,DD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(PP) + TYPE(SS,NP,DD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(DD,XM) + TYPE(AA,XM,PT,PI,VT,VI,VR) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(DD,XM) + TYPE(AA,XM,PT,PI,VT,VI,VR) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(OD) + TYPE(OO,RD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(OD) + TYPE(OO,RD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(AA,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $6 $5 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(AA,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $5 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } }
  }
  // An object pronoun goes before the verb, as in a main clause ("weil
  // ich dich liebe" is "perché ti amo").
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(OD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(OD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(AA,DD,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $4 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + WORD("ich","du","ihr","es") + TYPE(AA,DD,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $7 $6 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(PP) + TYPE(SS,NP,DD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(PP) + TYPE(SS,NP,DD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(DD,XM) + TYPE(AA,XM,PT,PI,VT,VI,VR) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(DD,XM) + TYPE(AA,XM,PT,PI,VT,VI,VR) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(OD) + TYPE(OO,RD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(OD) + TYPE(OO,RD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(AA,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $6 $5 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(AA,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(OD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(OD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(AA,DD,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $4 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(OO,NP) + TYPE(AA,DD,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $8 $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(SS,NP,DD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(SS,NP,DD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM) + TYPE(AA,XM,PT,PI,VT,VI,VR) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM) + TYPE(AA,XM,PT,PI,VT,VI,VR) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(OO,RD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(OO,RD) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(AA,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $7 $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(AA,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(AA,DD,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","als","damit","sodass","falls") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(AA,DD,XM,OD,OO,SS,NP,PT,PI,VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
}
// "kein" before a noun is a negation of the verb in Italian: "Ich habe kein
// Geld" is "non ho denaro", the verb taking its own person; "kein ... mehr"
// is "non ... più": "Wir haben kein Auto mehr" is "Non abbiamo più
// macchina".
KEYWORD("$AI$") {
  // A subject with a possessive before a modal or "haben" and "kein" with
  // its noun before the infinitive or participle: the verb negated, the
  // noun bare after it ("Mein Vater kann kein Auto kaufen" is "Mio padre
  // non può comprare macchina").
  MATCH(TYPE(SS) + WORD("kann","muss","will","soll","darf","konnte","musste","wollte","sollte","durfte","können","müssen","wollen","sollen","dürfen") + KWRD("$AI$") | WORD("kein","keine","keinen") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + WORD("hat","hatte","haben","hatten") + KWRD("$AI$") | WORD("kein","keine","keinen") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 1 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  // After the singular of the verb to be the noun keeps an indefinite
  // article: "Das ist kein Hund" is "Non è un cane", "Er ist kein Kind
  // mehr" "Non è più un bambino" (a plural takes none: "Non siamo
  // angeli").
  MATCH(WORD("bin","bist","ist","war","warst") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più $2 $3" } #2 { GRAMTYPE = RI TRANSLATION = "un" GENDER = 3 NUMBER = 3 } }
  }
  // An adjective that goes before its noun stays there ("Das ist keine
  // gute Idee" is "Non è una buona idea").
  MATCH(WORD("bin","bist","ist","war","warst") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(AA) | WORD(PRENOMINALS) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3 $4" } #2 { GRAMTYPE = RI TRANSLATION = "un" GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("bin","bist","ist","war","warst") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(AA) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $4 $3" } #2 { GRAMTYPE = RI TRANSLATION = "un" GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("bin","bist","ist","war","warst") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3" } #2 { GRAMTYPE = RI TRANSLATION = "un" GENDER = 3 NUMBER = 3 } }
  }
  // So with "das" or "es" after the verb, left to the Italian verb: "Ist
  // das keine gute Idee?" is "Non è una buona idea?".
  MATCH(WORD("ist","war") + WORD("das","es") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(AA) | WORD(PRENOMINALS) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $4 $5" } #3 { GRAMTYPE = RI TRANSLATION = "un" GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ist","war") + WORD("das","es") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(AA) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $5 $4" } #3 { GRAMTYPE = RI TRANSLATION = "un" GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ist","war") + WORD("das","es") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $4" } #3 { GRAMTYPE = RI TRANSLATION = "un" GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 più $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 più $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più $3" } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } }
  }
  // An adjective between "kein" and its noun follows the noun and agrees
  // with it: "Sie hat keine echten Freunde" is "Non ha amici veri".
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(AA) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(AA) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(AA) + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  // So after a subject pronoun that follows the verb: "Heute habe ich
  // keine Zeit" is "Oggi non ho tempo".
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("ich") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("wir") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("du","er","ihr") + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } }
  }
  // An adverb or two between the verb and "kein" keep their place after
  // the verb: "Ich habe heute keine Zeit" is "Non ho oggi tempo".
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $4" } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + TYPE(DD) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $4 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + TYPE(DD) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $4 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD) + TYPE(DD) + KWRD("$AI$") | WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3 $5" } }
  }
}
// "nicht" ending a main clause after the verb's object negates the verb
// (the clause's closing mark is matched, so that no word after "nicht"
// falls out of the phrase):
// "Ich verstehe das nicht" is "non lo capisco", "Ich kenne ihn nicht" "non
// lo conosco", "Ich kaufe den Wein nicht" "non compro il vino", also
// after an adverb ("Ich finde den Schlüssel heute nicht" is "non trovo la
// chiave oggi", "Es schneit seit einer Woche nicht" "Non nevica da una
// settimana").
KEYWORD("nicht") {
  // An adverb between "sein" and "nicht" follows the adjective, adverb or
  // place that closes the clause, "non" going before the verb: "Ich bin
  // heute nicht müde" is "Non sono stanco oggi", "Wir sind morgen nicht in
  // Rom" "Non siamo a Roma domani".
  MATCH(TYPE(BE) + TYPE(DD) + KWRD("nicht") + TYPE(AA,DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2$5" } }
  }
  MATCH(TYPE(BE) + TYPE(DD) + KWRD("nicht") + TYPE(PP) + TYPE(SS,NP) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $5 $2$6" } }
  }
  // So after a subject pronoun that follows the verb, which the verb's
  // ending names: "Ohne dich wäre ich heute nicht hier" is "Senza te non
  // sarei qui oggi".
  MATCH(TYPE(BE) + WORD("ich","du","er","wir","ihr") + TYPE(DD) + KWRD("nicht") + TYPE(AA,DD) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3$6" } }
  }
  // "sein" before its subject pronoun and "nicht" takes "non" before it,
  // the pronoun left to its ending: "Bist du nicht müde?" is "Non sei
  // stanco?", "Sind wir nicht Freunde?" "Non siamo amici?". It stays the
  // verb to be, so that the adjective after it agrees as after "sein"
  // ("es" and "das" are left to the rules of the weather and of "es ist").
  MATCH(TYPE(BE) + WORD("ich","du","er","wir","ihr") + KWRD("nicht")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1" } }
  }
  // An opening verb that "nicht" closes with "!" or "." is the negated
  // imperative of "du", which Italian says with "non" and the infinitive
  // ("Geh nicht!" is "Non andare!", "Trink das Wasser nicht!" "Non bere
  // l'acqua!"); an object pronoun goes before the infinitive ("Vergiss es
  // nicht!" is "Non lo dimenticare!").
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1$3" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + TYPE(OD) + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $1$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2 $3$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + WORD("das","es") + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $1$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + TYPE(SS,NP) + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  // So where the particle of a separable verb, joined to it, stands
  // between "nicht" and the mark: "Mach die Tür nicht auf!" is "Non
  // aprire la porta!".
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + TYPE(OD) + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $1$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2 $3$6" } #1 { MODE = IMPERATIVE ? INFINITIVE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + WORD("das","es") + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $1$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | FUPR(S) + TYPE(SS,NP) + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  // The imperatives that the contractions write small, so that they are
  // not read as the nouns they spell ("Ruf", "Lauf"), open the same
  // clauses: "Ruf mich nicht an!" is "Non mi chiamare!".
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1$3" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + TYPE(OD) + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $1$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2 $3$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + WORD("das","es") + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $1$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + TYPE(SS,NP) + KWRD("nicht") + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1$4" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + TYPE(OD) + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $1$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2 $3$6" } #1 { MODE = IMPERATIVE ? INFINITIVE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + WORD("das","es") + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $1$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | WORD("ruf","fass","lauf","tanz","versuch","besuch","schlag","koch","spiel") + TYPE(SS,NP) + KWRD("nicht") + TYPE(XX) + WORD("!",".")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $2$5" } #1 { MODE = IMPERATIVE ? INFINITIVE } }
  }
  // "nicht" closing a clause whose subject pronoun follows the verb (a
  // question, or a clause opened by its object or an adverb): "non"
  // before the verb, the pronoun left to the verb's ending ("Das weiß ich
  // nicht" is "Non lo so", "Verstehst du immer noch nicht?" "Non capisci
  // ancora?").
  MATCH(WORD("das","Das") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("ich","du","er","sie","es","wir","ihr","Sie") + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non lo $2$5" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("ich","du","er","sie","es","wir","ihr","Sie") + TYPE(DD,XM) + TYPE(DD,XM) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $4$6" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("ich","du","er","sie","es","wir","ihr","Sie") + TYPE(DD,XM) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3$5" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("ich","du","er","sie","es","wir","ihr","Sie") + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1$4" } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("das","es") + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2$5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("das","es") + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non lo $1$4" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(OD) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1$4" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3$5" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD,XM) + TYPE(DD,XM) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3$5" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(RD,RI,AP) + TYPE(SS) + TYPE(DD,XM) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3 $4$6" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(SS,NP,DD) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2$4" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3 $4$6" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(PP) + TYPE(SS,NP) + KWRD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3$5" } }
  }
}
// "nicht mehr" after the verb's object is "non ... più" around the verb:
// "Ich habe den Schlüssel nicht mehr" is "Non ho più la chiave".
KEYWORD("nicht mehr") {
  // After "sein" and its subject pronoun as after "nicht" ("Jetzt bin ich
  // nicht mehr müde" is "Adesso non sono più stanco").
  MATCH(TYPE(BE) + WORD("ich","du","er","wir","ihr") + KWRD("nicht mehr")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nicht mehr") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più $2 $3$5" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(SS,NP,DD) + KWRD("nicht mehr") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più $2$4" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nicht mehr") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più$3" } }
  }
  // Before a place or a time closing the clause as well ("Sie wohnt nicht
  // mehr hier" is "Lei non abita più qui", "Er arbeitet nicht mehr in Rom"
  // "Lui non lavora più a Roma").
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + KWRD("nicht mehr") + TYPE(DD,XM,NP) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più $3$4" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + KWRD("nicht mehr") + TYPE(PP) + TYPE(NP,SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 più $3 $4$5" } }
  }
}
// "noch nicht" after the verb, its object or the predicate's place is
// "non ... ancora" around the verb, as "nicht mehr" is "non ... più": "Ich
// kenne die Stadt noch nicht" is "Non conosco ancora la città", "Er ist
// noch nicht hier" "Non è ancora qui", "Ich bin noch nicht müde" "Non
// sono ancora stanco".
KEYWORD("noch nicht") {
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("noch nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 ancora $2 $3$5" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(SS,NP) + KWRD("noch nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 ancora $2$4" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("noch nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 ancora$3" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + KWRD("noch nicht") + TYPE(DD,XM,NP) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 ancora $3$4" } }
  }
  // A pronoun subject names the predicate adjective's gender and number
  // ("Sie ist noch nicht fertig" is "Non è ancora pronta").
  MATCH(WORD("sie") + WORD("ist","war") + KWRD("noch nicht") + TYPE(AA) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non $2 ancora $4$5" } #4 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  // So after the subject pronoun of a question ("Bist du noch nicht
  // fertig?" is "Non sei ancora pronto?").
  MATCH(TYPE(BE) + WORD("du","er","wir","ihr") + KWRD("noch nicht") + TYPE(AA,DD,XM) + WORD("?")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 ancora $4$5" } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(BE) + KWRD("noch nicht") + TYPE(AA) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 ancora $5$6" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("wir","ihr","sie") + WORD("sind","seid","waren","wart") + KWRD("noch nicht") + TYPE(AA) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non $2 ancora $4$5" } #4 { NUMBER = PLURAL } }
  }
  MATCH(TYPE(BE) + KWRD("noch nicht") + TYPE(DD,XM,AA) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 ancora $3$4" } }
  }
}
// "war" and "hatte" tell a state in the past, which Italian gives with
// the imperfect: "Ich war müde" is "Ero stanco", "Wir hatten Zeit"
// "Avevamo tempo".
// Italian asks without inverting and leaves the subject pronoun to the
// verb's ending: "Hast du Hunger?" is "Hai fame?", and so "Ich komme" is
// "Vengo", "Es regnet" "Piove" (a pronoun that only names the person, or
// the empty "es"; "er" and "sie" stay, as they tell who). After "sein"
// and an intransitive verb "es" can only be the subject: "Heute regnet
// es" is "Oggi piove". A pronoun that only a
// subject can be goes after the verb it follows ("Heute gehe ich" is "Oggi
// vado" as well). A modal's object pronoun goes before it: "Kannst du mir
// helfen?" is "Mi puoi aiutare?", "Ich kann dir helfen" "Io ti posso
// aiutare". The polite "Sie" after its verb is left to the verb's ending
// as well, the verb taking the third person singular ("Sprechen Sie
// Englisch?" is "Parla inglese?").
// A verb that opens a statement ending in "!" or "." with "Sie" after it
// asks the listener politely, which Italian says with the present
// subjunctive ("Öffnen Sie das Fenster!" is "Apra la finestra!"), "nicht"
// before the mark as "non" before it ("Öffnen Sie das Fenster nicht." is
// "Non apra la finestra."); a question keeps the indicative. These come
// first in the blocks of the verb types. An object pronoun after "Sie"
// goes before that verb as its weak form ("Helfen Sie mir!" is "Mi
// aiuti!", "Nehmen Sie es!" "Lo prenda!"). The particle of a separable
// verb, joined to the verb by now, is a word of type XX there ("Rufen Sie
// mich morgen an!" is "Mi telefoni domani!").
KEYWORD("$VT$") {
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #6 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #7 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #8 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$VT$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VT$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VT$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$VT$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$VT$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$VT$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VT$") + WORD("ich","du","wir","ihr","er")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VT$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$VI$") {
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #6 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #7 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #8 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$VI$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VI$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VI$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$VI$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$VI$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$VI$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VI$") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VI$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$VR$") {
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #6 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #7 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #8 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$VR$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VR$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VR$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$VR$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$VR$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$VR$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VR$") + WORD("ich","du","wir","ihr","er")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VR$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$VA$") {
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #6 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #7 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #8 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$VA$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$VA$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VA$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$VA$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$VA$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$VA$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$VA$") + WORD("ich","du","wir","ihr","er")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$VA$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$HT$") {
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #6 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #7 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #8 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$HT$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$HT$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$HT$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$HT$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$HT$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$HT$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HT$") + WORD("ich","du","wir","ihr","er")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$HT$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$HI$") {
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #4 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #6 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #7 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("nicht") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "nicht" } #2 { DELETE = TRUE } #8 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("mir","mich") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "mir" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihm","ihnen") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihm" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("ihn","es") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR INSERT = "ihn" } #2 { DELETE = TRUE } #3 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | FUPR(S) + WORD("Sie") + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + TYPE(SS,RD,RI,AP,AI,AA,XM,DD,PP,OD,OO,NP,NN,NU,PT,PI,XX) + WORD("!",".")) {
    ACTION { #1 { MODE = SUBJUNTIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$HI$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$HI$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$HI$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$HI$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$HI$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$HI$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HI$") + WORD("ich","du","wir","ihr","er")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$HI$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$BE$") {
  MATCH(KWRD("$BE$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$BE$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$BE$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$BE$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$BE$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$BE$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$BE$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$BE$") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$BE$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$HA$") {
  MATCH(KWRD("$HA$") | WORD("waren","hatten") + WORD("wir")) {
    ACTION { #1 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + KWRD("$HA$") | WORD("waren","hatten")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = IPAST PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("$HA$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet") + WORD("ich","du","wir","ihr","er","es")) {
    ACTION { #1 { TIME = IPAST } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$HA$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { DELETE = TRUE } #2 { TIME = IPAST } }
  }
  MATCH(KWRD("$HA$") | WORD("war","warst","waren","wart","hatte","hattest","hatten","hattet")) {
    ACTION { #1 { TIME = IPAST } }
  }
  MATCH(KWRD("$HA$") + WORD("ihr") | TYPE(AP) + TYPE(SS)) {
    ACTION { #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$HA$") + WORD("Sie")) {
    ACTION { #1 { PERSON = THIRD NUMBER = SINGULAR } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$HA$") + WORD("ich","du","wir","ihr","er")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("$HA$")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
// The compound tenses with an adverb or a place between the auxiliary and
// the participle: "Sie ist nach Hause gegangen" is "Lei è andata a casa",
// "Wir haben viel gearbeitet" "Noi abbiamo lavorato tanto".
// The perfects with a short adverb before the participle (written by
// make_clause_rules.py) come before the adverbs' own rules.
INCLUDE(perfect_adverbs.cmd)
// An indirect question after a verb of knowing or asking takes no comma
// in Italian ("Ich weiß nicht, warum er weint" is "Non so perché piange").
KEYWORD("warum") {
  MATCH(WORD(",") + KWRD("warum")) {
    ACTION { #1 { DELETE = TRUE } }
  }
}
KEYWORD("$DD$") {
  // An opening adverb of time or of the speaker's view before a full verb
  // and its subject, a noun with its determiner or a name: Italian names
  // the subject before the verb ("Heute arbeitet mein Vater in Mailand" is
  // "Oggi mio padre lavora a Milano").
  MATCH(KWRD("$DD$") | WORD("Heute","Gestern","Morgen","Manchmal","Oft","Immer","Dann","Danach","Später","Vielleicht","Plötzlich","Endlich","Schließlich","Bald","Leider","Normalerweise","Damals","Früher","Nachts","Abends","Morgens","Sonntags","Samstags","Inzwischen","Trotzdem","Deshalb","Außerdem","Natürlich","Wahrscheinlich","Sicher") + TYPE(VT,VI,VR,VA,HT,HI) + TYPE(RD,AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $4 $2" }
      #2 { MODE = INDICATIVE PERSON = THIRD NUMBER = 4 }
      #3 { GENDER = 4 NUMBER = 4 }
    }
  }
  MATCH(KWRD("$DD$") | WORD("Heute","Gestern","Morgen","Manchmal","Oft","Immer","Dann","Danach","Später","Vielleicht","Plötzlich","Endlich","Schließlich","Bald","Leider","Normalerweise","Damals","Früher","Nachts","Abends","Morgens","Sonntags","Samstags","Inzwischen","Trotzdem","Deshalb","Außerdem","Natürlich","Wahrscheinlich","Sicher") + TYPE(VT,VI,VR,VA,HT,HI) + TYPE(NP)) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
  MATCH(WORD("wir") + WORD("haben","sein") + KWRD("$DD$") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" }
      #2 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  // "nicht" there is "non" before the auxiliary ("Meine Mutter hat nicht
  // gegessen" is "Mia madre non ha mangiato").
  MATCH(WORD("haben","sein") + KWRD("$DD$") | WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("haben","sein") + KWRD("$DD$") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
// An opening preposition with its noun before a full verb and its subject,
// a noun with its determiner: Italian names the subject before the verb,
// as after an opening adverb ("Nach der Arbeit trinkt mein Vater einen
// Kaffee" is "Dopo il lavoro mio padre beve un caffè").
KEYWORD("$PP$") {
  MATCH(KWRD("$PP$") | WORD("In","Im","Am","An","Nach","Vor","Bei","Beim","Seit","Während","Zum","Zur","Auf","Mit","Um","Unter","Hinter","Neben","Über") + TYPE(RD,AP) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + TYPE(RD,AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$1 $2 $3 $5 $6 $4" }
      #2 { GENDER = 3 NUMBER = 3 }
      #4 { MODE = INDICATIVE PERSON = THIRD NUMBER = 6 }
      #5 { GENDER = 6 NUMBER = 6 }
    }
  }
}
// "weiß" is far more often "I know" than "white": the adjective is read
// where it is the predicate of the verb to be ("Das Haus ist weiß"), also
// closing a question that opens with the verb ("Ist die Wand weiß?") and
// after a degree word ("Der Himmel ist ganz weiß").
KEYWORD("sein") {
  // "mit" and a thing before "fertig" after "sein" is having finished
  // it: "Ich bin mit dem Buch fertig" is "Ho finito il libro", "Bist
  // du mit deiner Arbeit fertig?" "Hai finito il tuo lavoro?" (a
  // subject pronoun after the verb is left to its ending); "damit fertig"
  // is having finished ("Ich bin damit fertig" is "Ho finito").
  // A short adverb before "mit" stands between "avere" and "finito",
  // "gerade" as "appena" ("Ich bin gerade mit der Arbeit fertig geworden"
  // is "Ho appena finito il lavoro").
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("gerade","eben") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 finito $5 $6" } #1 { TRANSLATION = "avere" } #5 { GENDER = 6 NUMBER = 6 } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("gerade","eben") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 finito $5 $6" } #1 { TRANSLATION = "avere" } #5 { GENDER = 6 NUMBER = 6 } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") + WORD("gerade","eben") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 finito $4 $5" } #1 { TRANSLATION = "avere" } #4 { GENDER = 5 NUMBER = 5 } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") + WORD("gerade","eben") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 finito $4 $5" } #1 { TRANSLATION = "avere" } #4 { GENDER = 5 NUMBER = 5 } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("schon","bereits","endlich") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 finito $5 $6" } #1 { TRANSLATION = "avere" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("schon","bereits","endlich") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 finito $5 $6" } #1 { TRANSLATION = "avere" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + WORD("schon","bereits","endlich") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 finito $4 $5" } #1 { TRANSLATION = "avere" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("schon","bereits","endlich") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 finito $4 $5" } #1 { TRANSLATION = "avere" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  // So with "geworden" after "fertig": "Ich bin mit der Arbeit fertig
  // geworden" is "Ho finito il lavoro".
  MATCH(KWRD("sein") + WORD("damit") + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("damit") + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $3 $4" } #1 { TRANSLATION = "avere" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") + WORD("mit") + TYPE(SS,OD,OO,DD) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $3" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $4 $5" } #1 { TRANSLATION = "avere" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("mit") + TYPE(SS,OD,OO,DD) + WORD("fertig") + WORD("geworden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $4" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("damit") + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("damit") + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $3 $4" } #1 { TRANSLATION = "avere" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") + WORD("mit") + TYPE(SS,OD,OO,DD) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $3" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("mit") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $4 $5" } #1 { TRANSLATION = "avere" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("ich","du","er","sie","es","wir","ihr","Sie") + WORD("mit") + TYPE(SS,OD,OO,DD) + WORD("fertig")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 finito $4" } #1 { TRANSLATION = "avere" } }
  }
  MATCH(KWRD("sein") + WORD("weiß","wissen")) {
    ACTION { #2 { GRAMTYPE = AA TRANSLATION = "bianco" } }
  }
  MATCH(KWRD("sein") + WORD("sehr","ganz","fast","nicht","noch","so","zu","schon","nie","immer") + WORD("weiß")) {
    ACTION { #3 { GRAMTYPE = AA TRANSLATION = "bianco" } }
  }
  MATCH(KWRD("sein") + TYPE(SS,NP) + WORD("weiß") + WORD("?",".","!",",","oder","und")) {
    ACTION { #3 { GRAMTYPE = AA TRANSLATION = "bianco" GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("weiß") + WORD("?",".","!",",","oder","und")) {
    ACTION { #4 { GRAMTYPE = AA TRANSLATION = "bianco" GENDER = 3 NUMBER = 3 } }
  }
}
// "scheinen" with a zu-infinitive takes the bare infinitive in Italian
// ("Es scheint zu regnen" is "Sembra piovere"), and "zu sein" after an
// adjective is left out ("Er scheint müde zu sein" is "Lui sembra
// stanco").
KEYWORD("scheinen") {
  MATCH(KWRD("scheinen") + TYPE(AA) + WORD("zu") + WORD("sein")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2" } }
  }
  // The infinitive's object goes after it, a pronoun joined to it: "Er
  // scheint uns zu kennen" is "Lui sembra conoscerci", "Tom scheint das
  // Buch zu lesen" "Tom sembra leggere il libro".
  MATCH(KWRD("scheinen") + TYPE(OD) + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("scheinen") + WORD("es","das") + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 lo" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("scheinen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("scheinen") + TYPE(SS,NP) + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("scheinen") + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INFINITIVE } }
  }
}
// "Hier ist" opening a sentence before a noun shows it: "Hier ist mein
// Schlüssel" is "Ecco la mia chiave", "Hier sind die Fotos" "Ecco le foto".
KEYWORD("hier") {
  MATCH(KWRD("hier") | WORD("Hier") + WORD("ist","sind") + TYPE(RD,RI,AP,AI) + TYPE(SS)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "ecco $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
}
// "wir alle" and "ihr alle" before their verb keep its person: its form
// in -en is no infinitive there ("Wir alle gehen" is "Noi tutti andiamo").
KEYWORD("alle") {
  MATCH(WORD("wir","Wir") + KWRD("alle") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    ACTION { #3 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ihr","Ihr") + KWRD("alle") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA)) {
    ACTION { #3 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = PLURAL } }
  }
}
// verbs and clauses (round 5)
// The reflexive perfect ("Ich habe mich erkaeltet" is "Mi sono
// raffreddato"), the past of the passive and birth ("wurde geboren" is "e'
// nato") and the zu-infinitive ("um in Berlin zu arbeiten" is "per
// lavorare a Berlino"): written by make_verb_rules.py, before the other
// rules of "haben", "sein", "werden" and "zu".
INCLUDE(verb_rules.cmd)
// "möchte" and its persons are the wish, "volere" in the conditional that
// the type change gives the form ("Möchtest du einen Kaffee?" is "Vorresti
// un caffè?"); the look-up reduces them to "mögen", whose meaning is the
// liking ("piacere") with the roles turned.
KEYWORD("mögen") {
  MATCH(KWRD("mögen") | WORD("möchte","möchtest","möchten","möchtet","Möchte","Möchtest","Möchten","Möchtet")) {
    ACTION { #1 { TRANSLATION = "volere" } }
  }
}
// end of verbs and clauses (round 5)
// After "haben" and "sein" the verb that ends the clause is the
// participle, which Italian conjugates as such ("ho comprato").
// German puts the participle of a compound tense and the infinitive after
// a modal at the end of the clause; Italian right after the auxiliary or
// the modal: "Ich habe gestern ein Buch gekauft" is "Io ho comprato ieri un
// libro", "Ich kann mit Karte bezahlen" "Io posso pagare con carta". The
// finite verb, what stands between and the verb at the end become one
// phrase in the Italian order, the finite verb conjugated with its own
// person; "wir" and "ich" before a form they share with another person
// give theirs. A subject pronoun after the finite verb (a question, or a
// clause opened by another word) is left to the verb's ending, "nicht"
// goes before the verb as "non", and an object pronoun alone before the
// finite verb ("Mi puoi aiutare?"), also before an object noun ("Mi puoi
// dare il libro?"). An article takes its noun's gender and number, and an
// adjective goes after its noun and agrees with it ("ho visto il cane
// nero").
KEYWORD("haben") {
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  // "sie" after an adverb, a question word or a comma and "haben" is the
  // subject, the object pronoun after it goes before the verb ("Warum hat
  // sie dich angerufen?" is "Perché ti ha chiamato?").
  MATCH(TYPE(DD,XM,GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("haben") + WORD("sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $4 $2 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
}
KEYWORD("sein") {
  MATCH(KWRD("sein") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
}
KEYWORD("können") {
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3" } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
}
KEYWORD("müssen") {
  MATCH(KWRD("müssen") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3" } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2" } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3" } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("müssen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("müssen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("müssen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("müssen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("müssen") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } }
  }
  MATCH(WORD("wir") + KWRD("müssen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("müssen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("müssen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
}
KEYWORD("wollen") {
  MATCH(KWRD("wollen") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3" } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2" } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3" } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wollen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("wollen") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } }
  }
  MATCH(WORD("wir") + KWRD("wollen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("wollen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("wollen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
}
// "werden" before an infinitive at the end of the clause is the future,
// which Italian makes in one word: "Ich werde morgen kommen" is "Verrò
// domani", "Wir werden ein Auto mieten" "Noleggeremo una macchina". The
// infinitive takes the person of "werden" and the future; the rest keeps
// the order of the modals above.
// "werden" before a participle at the end of the clause is the passive,
// which Italian makes with "venire": "Das Gehalt wird am Monatsende
// gezahlt" is "Lo stipendio viene pagato alla fine del mese". The
// participle goes right after the auxiliary, as in the compound tenses.
// The passive participle agrees with its subject: "Die Tür wird geöffnet"
// is "La porta viene aperta", "Die Türen werden geöffnet" "Le porte
// vengono aperte".
KEYWORD("werden") {
  // "nie" before the infinitive is "non ... mai" around the future ("Er
  // wird nie kommen" is "Lui non verrà mai").
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("nie","niemals") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2" } #2 { TRANSLATION = "mai" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("werden") | PREFFIX("wer","wir") + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #1 { GENDER = 2 NUMBER = 2 } #3 { TRANSLATION = "venire" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 2 } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("werden") | PREFFIX("wer","wir") + TYPE(DD,XM) + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #1 { GENDER = 2 NUMBER = 2 } #3 { TRANSLATION = "venire" MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 2 } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2" } #1 { TRANSLATION = "venire" } #2 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + TYPE(DD,XM) + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } #1 { TRANSLATION = "venire" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + TYPE(PP) + TYPE(SS,NP,NN) + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #1 { TRANSLATION = "venire" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #1 { TRANSLATION = "venire" } #3 { GENDER = 4 NUMBER = 4 } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + TYPE(DD,XM) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #1 { TRANSLATION = "venire" } #4 { GENDER = 5 NUMBER = 5 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM) + TYPE(PT)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #1 { TRANSLATION = "venire" } #3 { GENDER = 4 NUMBER = 4 } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $4 $2" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(OD) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
  MATCH(WORD("wir") + KWRD("werden") | PREFFIX("wer") | SUFFIX("den") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("werden") | PREFFIX("wer","wir") | SUFFIX("rde","rst","rd","rdet") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 1 NUMBER = 1 } }
  }
}
KEYWORD("sollen") {
  MATCH(KWRD("sollen") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3" } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2" } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3" } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sollen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sollen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sollen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("sollen") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } }
  }
  MATCH(WORD("wir") + KWRD("sollen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("sollen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("sollen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
}
KEYWORD("dürfen") {
  MATCH(KWRD("dürfen") + WORD("ich") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3" } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + TYPE(DD,XM,OD,OO) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2" } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4" } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + TYPE(OD) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3" } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $3 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("dürfen") + TYPE(DD,XM) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("dürfen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $8 $3 $4 $5 $6 $7" } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $8 $3 $4 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(PP) + TYPE(RD,RI,AP,AI,NN) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $2 $3 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("dürfen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("dürfen") + TYPE(OD) + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + TYPE(PP) + TYPE(SS,NP,DD,OD,OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $3 $4" } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + TYPE(DD,XM) + TYPE(DD,XM,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $2 $3" } }
  }
  MATCH(KWRD("dürfen") + WORD("ich") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("Sie") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } }
  }
  MATCH(WORD("wir") + KWRD("dürfen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("dürfen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("dürfen") + TYPE(DD,XM,OD,OO,AI,SS,NP) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
}
// An unstressed object pronoun goes before the finite verb in Italian:
// "Er ruft mich morgen an" is "Lui mi telefona domani", "Das gefällt mir"
// "Questo mi piace", "Ich weiß es nicht" "Io non lo so". Only after a
// subject, since an imperative takes it after ("Hilf mir"), which Italian
// joins to the verb.
// After a noun subject and an auxiliary or a modal with more words before
// the participle or infinitive, the pronoun is left to the clause rules of
// the auxiliary, which a phrase made of the subject can make this pass
// step past ("Mein Vater hat mir ein Buch gegeben" is "Mio padre mi ha dato
// un libro").
KEYWORD("$OD$") {
  // The perfect of "gefallen" after a noun subject is that of "piacere",
  // with "essere" and the participle agreeing with the subject, the dative
  // pronoun before the auxiliary ("Deine Idee hat mir gefallen" is "La tua
  // idea mi è piaciuta").
  MATCH(TYPE(SS) + WORD("hat","hatte") + KWRD("$OD$") + WORD("nicht") + WORD("gefallen")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $3 $2 $5" } #2 { GRAMTYPE = BE TRANSLATION = "essere" MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 1 } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + WORD("hat","hatte") + KWRD("$OD$") + WORD("gefallen")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2 $4" } #2 { GRAMTYPE = BE TRANSLATION = "essere" MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 1 } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + WORD("hat","haben","hatte","hatten","kann","können","konnte","konnten","muss","müssen","musste","mussten","will","wollen","wollte","wollten","soll","sollen","sollte","sollten") + KWRD("$OD$") + TYPE(RD,RI,AP,AI,DD,SS,NP,NN,NU,PP,AA,XM)) {
    ACTION { #2 { NEWPOS = 2 } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo non $3 $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non $3 $2" } }
  }
  // A noun subject, a form of "werden" and an object pronoun before the
  // infinitive: the future (with "würde" the conditional) of the
  // infinitive, the pronoun before it ("Mein Bruder wird es kaufen" is "Mio
  // fratello lo comprerà", "Tom wird es nicht zugeben" "Tom non lo
  // ammetterà").
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("würde","würden") + KWRD("$OD$") + WORD("nicht") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $4 $7 $6" } #1 { GENDER = 2 NUMBER = 2 } #7 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("würde","würden") + KWRD("$OD$") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $4 $6" } #1 { GENDER = 2 NUMBER = 2 } #6 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("würde","würden") + KWRD("$OD$") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $4 $6 $5" } #1 { GENDER = 2 NUMBER = 2 } #6 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("würde","würden") + KWRD("$OD$") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $4 $5" } #1 { GENDER = 2 NUMBER = 2 } #5 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(SS,NP) + WORD("würde","würden") + KWRD("$OD$") + WORD("nicht") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $3 $6 $5" } #6 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS,NP) + WORD("würde","würden") + KWRD("$OD$") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS,NP) + WORD("würde","würden") + KWRD("$OD$") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS,NP) + WORD("würde","würden") + KWRD("$OD$") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = POTENCIAL TIME = PRESENT PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("wird","werden") + KWRD("$OD$") + WORD("nicht") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $4 $7 $6" } #1 { GENDER = 2 NUMBER = 2 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("wird","werden") + KWRD("$OD$") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $4 $6" } #1 { GENDER = 2 NUMBER = 2 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("wird","werden") + KWRD("$OD$") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $4 $6 $5" } #1 { GENDER = 2 NUMBER = 2 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("wird","werden") + KWRD("$OD$") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $4 $5" } #1 { GENDER = 2 NUMBER = 2 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(SS,NP) + WORD("wird","werden") + KWRD("$OD$") + WORD("nicht") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $3 $6 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS,NP) + WORD("wird","werden") + KWRD("$OD$") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS,NP) + WORD("wird","werden") + KWRD("$OD$") + TYPE(DD,XM) + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS,NP) + WORD("wird","werden") + KWRD("$OD$") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  // A noun subject makes the verb the third person of its number, also
  // where its form is the infinitive's ("Meine Freunde helfen mir" is "I
  // miei amici mi aiutano").
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $4 $3" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $3 $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2" } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo $3 $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$3 $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
  // The subject after its verb (a question, or a clause opened by another
  // word): the pronoun before the verb, which keeps the subject's person
  // ("Dann sehe ich ihn" is "Poi lo vedo", "Siehst du es?" "Lo vedi?").
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("ich") + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("ich") + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("du") + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1" } #1 { PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("du") + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1" } #1 { PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("wir") + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("wir") + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("er") + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("er") + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  // A name as the subject ("Maria ruft mich an" is "Maria mi telefona").
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2" } }
  }
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
  // A noun as the subject, its article and adjectives staying before it
  // ("Das Buch gefällt mir" is "Il libro mi piace").
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 non $4 $3" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(SS) + TYPE(VT,VI,VR,HT,HI) + KWRD("$OD$") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2" } }
  }
  MATCH(TYPE(SS) + TYPE(VT,VI,VR,HT,HI) + KWRD("$OD$")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2" } }
  }
}
KEYWORD("mich") {
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non mi $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non mi $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo non mi $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non mi $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non mi $2" } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo mi $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "mi $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 mi $2" } }
  }
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("mich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non mi $2" } }
  }
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 mi $2" } }
  }
}
KEYWORD("dich") {
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ti $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ti $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo non ti $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non ti $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non ti $2" } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo ti $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ti $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ti $2" } }
  }
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("dich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non ti $2" } }
  }
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ti $2" } }
  }
}
KEYWORD("uns") {
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo non ci $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non ci $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non ci $2" } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo ci $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ci $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ci $2" } }
  }
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("uns") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non ci $2" } }
  }
  MATCH(TYPE(NP) + TYPE(VT,VI,VR,HT,HI) + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 ci $2" } }
  }
}
KEYWORD("es") {
  MATCH(KWRD("es") + WORD("ist") + TYPE(NN) + WORD("Uhr") + TYPE(NN,NU)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "sono le" } #4 { TRANSLATION = "e" } }
  }
  MATCH(KWRD("es") + WORD("ist") + TYPE(NN) + WORD("Uhr")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "sono le" } #4 { DELETE = TRUE } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non lo $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo non lo $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non lo $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non lo $2" } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lo $2" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("das","dies") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "questo lo $2" } }
  }
  MATCH(WORD("es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "lo $2" } }
  }
  MATCH(TYPE(OO,NP) | WORD("du","er","ihr","man","sie","Sie") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("es")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 lo $2" } }
  }
}
// A participle that no rule above moved keeps its place, but is still the
// participle in Italian: the dictionary names the verb by its infinitive,
// which only a verb's conjugation turns into "prenotato", "aperto".
KEYWORD("$PT$") {
  MATCH(KWRD("$PT$")) {
    ACTION { #1 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
}
KEYWORD("$PI$") {
  MATCH(KWRD("$PI$")) {
    ACTION { #1 { GRAMTYPE = VI MODE = PARTICIPLE } }
  }
}
// "zu" before an adjective or an adverb is "too": "zu teuer" is "troppo
// caro", "zu spät" "troppo tardi"; before a noun the preposition.
KEYWORD("zu") {
  MATCH(KWRD("zu") + TYPE(AA,XM) + TYPE(SS)) {
    ACTION { #1 { TRANSLATION = "a" } }
  }
  MATCH(KWRD("zu") + TYPE(AA,XM)) {
    ACTION { #1 { GRAMTYPE = DD TRANSLATION = "troppo" } }
  }
}
// "wie viele" asks for a number: "Wie viele Stunden?" is "Quante ore?".
// "wie alt" asks for the years one has: "Wie alt ist dein Sohn?" is
// "Quanti anni ha tuo figlio?"; "wie" before another adjective and "sein"
// asks how much: "Wie groß ist das Haus?" is "Quanto è grande la casa?",
// "Wie weit ist es?" "Quanto è lontano?" (a subject pronoun is left to
// the verb's ending).
KEYWORD("wie") {
  MATCH(KWRD("wie") + WORD("alt") + WORD("ist","bin","bist","sind","seid","war","warst","waren","wart") + TYPE(RD,AP) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanti anni $3 $4 $5$6" } #3 { GRAMTYPE = VT TRANSLATION = "avere" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("alt") + WORD("ist","bin","bist","sind","seid","war","warst","waren","wart") + TYPE(NP) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanti anni $3 $4$5" } #3 { GRAMTYPE = VT TRANSLATION = "avere" } }
  }
  MATCH(KWRD("wie") + WORD("alt") + WORD("ist","bin","bist","sind","seid","war","warst","waren","wart") + WORD("ich","du","er","sie","es","wir","ihr","das") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanti anni $3$5" } #3 { GRAMTYPE = VT TRANSLATION = "avere" } }
  }
  MATCH(KWRD("wie") + WORD("groß","weit","lang","hoch","schwer","tief","breit","teuer","schnell","kalt","warm","alt") + WORD("ist","bin","bist","sind","seid","war","warst","waren","wart") + TYPE(RD,AP) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanto $3 $2 $4 $5$6" } #2 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("groß","weit","lang","hoch","schwer","tief","breit","teuer","schnell","kalt","warm","alt") + WORD("ist","bin","bist","sind","seid","war","warst","waren","wart") + WORD("ich","du","er","sie","es","wir","ihr","das") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "quanto $3 $2$5" } }
  }
  MATCH(KWRD("wie") + WORD("viele") + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "quanto" GENDER = 3 NUMBER = 3 } }
  }
}
// "es gibt" before a number or a plural determiner is "ci sono": "Es gibt
// drei Zimmer" is "Ci sono tre camere", "Gibt es viele Leute?" "Ci sono
// molte persone?".
// Before "nichts" or "niemand" it is negated as well: "Es gibt nichts zu
// tun" is "Non c'è niente da fare", "Es gab nichts zu essen" "Non c'era
// niente da mangiare".
// "keine" before a noun of a plural ending ("-en", "-ln", "-rn", "-eme",
// and the "-s" of "Tickets", "Autos", "Hotels") counts that noun as many:
// "Es gibt keine Probleme" is "Non ci sono problemi", "Gibt es keine
// Fragen?" "Non ci sono domande?"; a feminine singular, whose endings are
// those of plurals in "-e", stays "non c'è" ("Es gibt keine Hoffnung" is
// "Non c'è speranza").
// "gehört" spells the participle of "hören" as well; before "zu" it is the
// present of "gehören", "fare parte di" ("Er gehört zu unserer Familie" is
// "Lui fa parte della nostra famiglia").
KEYWORD("gehören zu") {
  MATCH(WORD("er","es","das","man","Er","Es","Das","Man") + KWRD("gehören zu")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP) + KWRD("gehören zu")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(SS) + KWRD("gehören zu")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 1 } }
  }
}
// "abhängen von" whose particle closes the clause: the phrase is made
// after the particle joins its verb, and takes the subject's person
// here ("Das hängt vom Wetter ab" is "Dipende dal tempo"); a pronoun
// after "von" is the stressed one ("Es hängt von dir ab" is "Dipende da
// te").
KEYWORD("abhängen von") {
  MATCH(WORD("es","das","Es","Das") + KWRD("abhängen von") + WORD("dir")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "te" } }
  }
  MATCH(WORD("es","das","Es","Das") + KWRD("abhängen von") + WORD("mir")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "me" } }
  }
  MATCH(WORD("es","das","Es","Das") + KWRD("abhängen von") + WORD("ihm")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "lui" } }
  }
  MATCH(WORD("es","das","Es","Das") + KWRD("abhängen von") + WORD("uns")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "noi" } }
  }
  MATCH(WORD("es","das","Es","Das") + KWRD("abhängen von") + WORD("euch")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "voi" } }
  }
  MATCH(WORD("es","das","Es","Das") + KWRD("abhängen von") + WORD("ihnen")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "loro" } }
  }
  MATCH(WORD("es","das","Es","Das") + KWRD("abhängen von") + WORD("Ihnen")) {
    ACTION { #1 { DELETE = TRUE } #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "Lei" } }
  }
  MATCH(WORD("er","alles","Er","Alles") + KWRD("abhängen von") + WORD("dir")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "te" } }
  }
  MATCH(WORD("er","alles","Er","Alles") + KWRD("abhängen von") + WORD("mir")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "me" } }
  }
  MATCH(WORD("er","alles","Er","Alles") + KWRD("abhängen von") + WORD("ihm")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "lui" } }
  }
  MATCH(WORD("er","alles","Er","Alles") + KWRD("abhängen von") + WORD("uns")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "noi" } }
  }
  MATCH(WORD("er","alles","Er","Alles") + KWRD("abhängen von") + WORD("euch")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "voi" } }
  }
  MATCH(WORD("er","alles","Er","Alles") + KWRD("abhängen von") + WORD("ihnen")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "loro" } }
  }
  MATCH(WORD("er","alles","Er","Alles") + KWRD("abhängen von") + WORD("Ihnen")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "Lei" } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von") + WORD("dir")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "te" } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von") + WORD("mir")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "me" } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von") + WORD("ihm")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "lui" } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von") + WORD("uns")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "noi" } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von") + WORD("euch")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "voi" } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von") + WORD("ihnen")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "loro" } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von") + WORD("Ihnen")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = XM TRANSLATION = "Lei" } }
  }
  MATCH(KWRD("abhängen von") + WORD("dir")) {
    ACTION { #2 { GRAMTYPE = XM TRANSLATION = "te" } }
  }
  MATCH(KWRD("abhängen von") + WORD("mir")) {
    ACTION { #2 { GRAMTYPE = XM TRANSLATION = "me" } }
  }
  MATCH(KWRD("abhängen von") + WORD("ihm")) {
    ACTION { #2 { GRAMTYPE = XM TRANSLATION = "lui" } }
  }
  MATCH(KWRD("abhängen von") + WORD("uns")) {
    ACTION { #2 { GRAMTYPE = XM TRANSLATION = "noi" } }
  }
  MATCH(KWRD("abhängen von") + WORD("euch")) {
    ACTION { #2 { GRAMTYPE = XM TRANSLATION = "voi" } }
  }
  MATCH(KWRD("abhängen von") + WORD("ihnen")) {
    ACTION { #2 { GRAMTYPE = XM TRANSLATION = "loro" } }
  }
  MATCH(KWRD("abhängen von") + WORD("Ihnen")) {
    ACTION { #2 { GRAMTYPE = XM TRANSLATION = "Lei" } }
  }
  MATCH(WORD("er","es","das","alles","Er","Es","Das","Alles") + KWRD("abhängen von")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(NP) + KWRD("abhängen von")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(SS) + KWRD("abhängen von")) {
    ACTION { #2 { MODE = INDICATIVE TIME = PRESENT PERSON = THIRD NUMBER = 1 } }
  }
}
KEYWORD("es gibt") {
  MATCH(KWRD("es gibt") + WORD("nichts","niemand")) {
    ACTION { #1 { TRANSLATION = "non c'è" } }
  }
  MATCH(KWRD("es gibt") + WORD("keine") + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs") + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci sono più $3" } }
  }
  MATCH(KWRD("es gibt") + WORD("keine") + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci sono $3" } }
  }
  MATCH(KWRD("es gibt") + WORD("keine") + TYPE(AA) + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci sono $4 $3" } #4 { NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = PLURAL } }
  }
  MATCH(KWRD("es gibt") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'è più $3" } }
  }
  MATCH(KWRD("es gibt") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'è $3" } }
  }
  MATCH(KWRD("es gibt") + TYPE(NN,AI) | WORD("zwei","drei","vier","fünf","sechs","sieben","acht","neun","zehn","zwanzig","hundert","viele","einige","mehrere","wenige")) {
    ACTION { #1 { TRANSLATION = "ci sono" } }
  }
}
KEYWORD("gibt es") {
  MATCH(KWRD("gibt es") + WORD("nichts","niemand")) {
    ACTION { #1 { TRANSLATION = "non c'è" } }
  }
  MATCH(KWRD("gibt es") + WORD("keine") + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs") + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci sono più $3" } }
  }
  MATCH(KWRD("gibt es") + WORD("keine") + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci sono $3" } }
  }
  MATCH(KWRD("gibt es") + WORD("keine") + TYPE(AA) + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non ci sono $4 $3" } #4 { NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = PLURAL } }
  }
  MATCH(KWRD("gibt es") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'è più $3" } }
  }
  MATCH(KWRD("gibt es") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'è $3" } }
  }
  MATCH(KWRD("gibt es") + TYPE(NN,AI) | WORD("zwei","drei","vier","fünf","sechs","sieben","acht","neun","zehn","zwanzig","hundert","viele","einige","mehrere","wenige")) {
    ACTION { #1 { TRANSLATION = "ci sono" } }
  }
}
// The past "es gab" counts its noun the same way: "Es gab zwei Betten" is
// "C'erano due letti". "kein" after it is negated as in the present: "Es gab
// keinen Zucker" is "Non c'era zucchero", "Es gab keine Probleme" "Non
// c'erano problemi". A place or time word may stand between: "Es gibt
// hier viele Läden" is "Ci sono qui molti negozi".
KEYWORD("es gab,gab es") {
  MATCH(KWRD("es gab") + WORD("nichts","niemand")) {
    ACTION { #1 { TRANSLATION = "non c'era" } }
  }
  MATCH(KWRD("es gab") + WORD("keine") + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs") + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'erano più $3" } }
  }
  MATCH(KWRD("es gab") + WORD("keine") + TYPE(SS) | SUFFIX("en","ln","rn","eme","ts","os","ys","ls","bs")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'erano $3" } }
  }
  MATCH(KWRD("es gab") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + WORD("mehr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'era più $3" } }
  }
  MATCH(KWRD("es gab") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non c'era $3" } }
  }
  MATCH(KWRD("es gab") + TYPE(NN,AI) | WORD("zwei","drei","vier","fünf","sechs","sieben","acht","neun","zehn","zwanzig","hundert","viele","einige","mehrere","wenige")) {
    ACTION { #1 { TRANSLATION = "c'erano" } }
  }
  MATCH(KWRD("es gab") + WORD("hier","dort","da","auch","noch","immer","heute","jetzt","damals","früher","überall") + TYPE(NN,AI) | WORD("zwei","drei","vier","fünf","sechs","sieben","acht","neun","zehn","zwanzig","hundert","viele","einige","mehrere","wenige")) {
    ACTION { #1 { TRANSLATION = "c'erano" } }
  }
}
KEYWORD("es gibt,gibt es") {
  MATCH(KWRD("es gibt") + WORD("hier","dort","da","auch","noch","immer","heute","jetzt","damals","früher","überall") + TYPE(NN,AI) | WORD("zwei","drei","vier","fünf","sechs","sieben","acht","neun","zehn","zwanzig","hundert","viele","einige","mehrere","wenige")) {
    ACTION { #1 { TRANSLATION = "ci sono" } }
  }
}
// A name between a verb of saying or giving and its object is the one told
// or given to: "Ich zeige Anna das Foto" is "Mostro ad Anna la foto".
KEYWORD("sagen,erzählen,zeigen,geben,schicken,schreiben,erklären,bringen") {
  MATCH(WORD("ich","du","wir","ihr") + KWRD("sagen") + TYPE(NP) + TYPE(RD,RI,AP,AI)) {
    ACTION { #1 { DELETE = TRUE } #3 { INSERT = "an" } }
  }
  MATCH(WORD("er","sie","Sie") + KWRD("sagen") + TYPE(NP) + TYPE(RD,RI,AP,AI)) {
    ACTION { #3 { INSERT = "an" } }
  }
}
// An age is had in Italian: "Ich bin zehn Jahre alt" is "Ho dieci anni".
KEYWORD("alt") {
  MATCH(WORD("wir") + TYPE(BE) + TYPE(NN) + WORD("Jahre") + KWRD("alt")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "avere" MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(WORD("wir") + TYPE(BE) + TYPE(NN,NU) + WORD("Jahre") + KWRD("alt")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "avere" MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { DELETE = TRUE } }
  }
  MATCH(TYPE(BE) + TYPE(NN,NU) + WORD("Jahre") + KWRD("alt")) {
    ACTION { #1 { TRANSLATION = "avere" } #4 { DELETE = TRUE } }
  }
  // A question puts the subject pronoun after the verb ("Bist du zwanzig
  // Jahre alt?" is "Hai venti anni?").
  MATCH(TYPE(BE) + WORD("du","ihr","er","sie","Sie") + TYPE(NN,NU) + WORD("Jahre") + KWRD("alt")) {
    ACTION { #1 { TRANSLATION = "avere" } #2 { DELETE = TRUE } #5 { DELETE = TRUE } }
  }
  // An adverb may stand before the number ("Sie ist fast vierzig Jahre
  // alt" is "Ha quasi quaranta anni").
  MATCH(TYPE(BE) + TYPE(DD) + TYPE(NN,NU) + WORD("Jahre") + KWRD("alt")) {
    ACTION { #1 { TRANSLATION = "avere" } #5 { DELETE = TRUE } }
  }
}
// "Uhr" after a number tells the hour, which Italian leaves to the
// article: "um neun Uhr" is "alle nove"; the minutes after it follow "e",
// and "es ist" before an hour is "sono le" ("Es ist 7 Uhr 50" is "Sono le
// 7 e 50"); an hour in words is read where "es" opens it, before the
// rules of "es" take the subject away.
KEYWORD("Uhr") {
  MATCH(WORD("es","Es") + WORD("ist") + TYPE(NN,NU) + KWRD("Uhr") + TYPE(NN,NU)) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "sono le" } #4 { TRANSLATION = "e" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + TYPE(NN,NU) + KWRD("Uhr")) {
    ACTION { #1 { DELETE = TRUE } #2 { TRANSLATION = "sono le" } #4 { DELETE = TRUE } }
  }
  MATCH(TYPE(NN,NU) + KWRD("Uhr") + TYPE(NN,NU)) {
    ACTION { #2 { TRANSLATION = "e" } }
  }
  MATCH(TYPE(NN,NU) + KWRD("Uhr")) {
    ACTION { #2 { DELETE = TRUE } }
  }
}
// A number above one counts its noun in the plural, also where the German
// plural looks like the singular: "zwanzig Kilometer" is "venti
// chilometri", "drei Zimmer" "tre camere". A noun after a counted measure
// is joined by "di": "zwei Kilo Äpfel" is "due chili di mele", "zwei
// Stunden Verspätung" "due ore di ritardo", and so is a noun after
// "Million" or "Milliarde" ("drei Millionen Menschen" is "tre milioni di
// persone", "eine Million Euro" "un milione di euro").
KEYWORD("$NN$") {
  MATCH(KWRD("$NN$") + WORD("Uhr")) {
    ACTION { #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("$NN$") | WORD("1","eins","ein","eine","einen","einem","einer") + TYPE(SS)) {
    ACTION { #1 { GRAMTYPE = NN } }
  }
  MATCH(KWRD("$NN$") + TYPE(SS) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS NUMBER = PLURAL CASE = 1 TRANSLATION = "$1 $2 di $3" }
      #2 { NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("$NN$") + TYPE(SS)) {
    ACTION { #2 { NUMBER = PLURAL } }
  }
}
KEYWORD("Million","Milliarde") {
  MATCH(TYPE(NN,RI) + KWRD("Million") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 di $3" }
      #1 { GENDER = 2 NUMBER = 2 }
      #3 { GENDER = 3 NUMBER = PLURAL }
    }
  }
}
// "nie", "nichts" and "niemand" after the verb negate it as well: "Er isst
// nie Fleisch" is "Lui non mangia mai carne", "Ich sehe niemanden" "Non
// vedo nessuno"; "noch nie" is "mai" as well.
KEYWORD("nie") {
  // After the past of "werden" it is the passive's, which the rules of
  // "werden" say ("Der Brief wurde nie gefunden" is "La lettera non
  // venne mai trovata").
  MATCH(WORD("wurde","wurden","wurdest","wurdet","Wurde","Wurden") + KWRD("nie")) {
    ACTION { #2 { TRANSLATION = "mai" } }
  }
  // A pronoun subject names the predicate adjective's gender and number
  // ("Sie ist nie müde" is "Non è mai stanca", "Wir sind nie müde" "Non
  // siamo mai stanchi").
  MATCH(WORD("sie") + WORD("ist","war") + KWRD("nie") + TYPE(AA) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non $2 $3 $4$5" } #4 { GENDER = FEMALE NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir","ihr","sie") + WORD("sind","seid","waren","wart") + KWRD("nie") + TYPE(AA) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "non $2 $3 $4$5" } #4 { NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("noch") + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + WORD("noch") + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  // A time, a manner or a place between the verb and "nie" follows "mai"
  // ("Ich esse abends nie Fleisch" is "Non mangio mai di sera carne", "Er
  // war in seinem Leben nie krank" "Non era mai nella sua vita malato").
  MATCH(TYPE(BE) + TYPE(DD,XM) + TYPE(DD,XM) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2 $3" } }
  }
  MATCH(TYPE(BE) + TYPE(DD,XM) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $2" } }
  }
  MATCH(TYPE(BE) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(BE) + TYPE(PP) + TYPE(SS,NP) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2 $3" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD,XM) + TYPE(DD,XM) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2 $3" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(DD,XM) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $2" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(PP) + TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + TYPE(PP) + TYPE(SS,NP) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $2 $3" } }
  }
  // "sein" stays the verb to be, so that a predicate adjective after it
  // agrees with a noun subject ("Meine Mutter ist nie müde" is "Mia madre
  // non è mai stanca").
  MATCH(TYPE(BE) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = BE MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nie")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
KEYWORD("niemals") {
  MATCH(WORD("wurde","wurden","wurdest","wurdet","Wurde","Wurden") + KWRD("niemals")) {
    ACTION { #2 { TRANSLATION = "mai" } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemals")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemals")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
// "gar nicht" and "überhaupt nicht" after the verb negate it as "nicht"
// does: "Ich wusste gar nicht, dass" is "Non sapevo per niente che";
// after "sein" only with a pronoun subject, so that the predicate after a
// noun subject keeps its own rules.
KEYWORD("gar nicht") {
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("gar nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("gar nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("du","er","sie","ihr") + TYPE(BE) + KWRD("gar nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,HA) + KWRD("gar nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
KEYWORD("überhaupt nicht") {
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("überhaupt nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("überhaupt nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("du","er","sie","ihr") + TYPE(BE) + KWRD("überhaupt nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,HA) + KWRD("überhaupt nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
// "nichts als" after the verb is "non ... altro che": "Du bist nichts als
// ein Kind" is "Non sei altro che un bambino".
KEYWORD("nichts") {
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nichts") + WORD("als")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 altro che" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nichts") + WORD("als")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 altro che" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nichts") + WORD("als")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 altro che" } }
  }
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nichts")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nichts")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("nichts")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
KEYWORD("niemand") {
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemand")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemand")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemand")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
KEYWORD("niemanden") {
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemanden")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemanden")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("niemanden")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
// "brauchen" is "avere bisogno di": "Wir brauchen Brot" is "Abbiamo
// bisogno di pane".
// "was" asked before "brauchen" and its subject pronoun is "di cosa"
// before "avere bisogno" ("Was brauchst du?" is "Di cosa hai bisogno?").
KEYWORD("brauchen") {
  // "nicht zu" and an infinitive after it negate "avere bisogno di" ("Du
  // brauchst nicht zu kommen" is "Non hai bisogno di venire").
  MATCH(WORD("ich") + KWRD("brauchen") + WORD("nicht") + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5" } #2 { MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("brauchen") + WORD("nicht") + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("Sie") + KWRD("brauchen") + WORD("nicht") + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("brauchen") + WORD("nicht") + WORD("zu") + TYPE(VT,VI,VR,BE,HA)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } }
  }
  MATCH(WORD("was","Was") + KWRD("brauchen") + WORD("du")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "di cosa $2 bisogno" } #2 { TRANSLATION = "avere" MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(WORD("was","Was") + KWRD("brauchen") + WORD("ihr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "di cosa $2 bisogno" } #2 { TRANSLATION = "avere" MODE = INDICATIVE PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(WORD("was","Was") + KWRD("brauchen") + WORD("ich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "di cosa $2 bisogno" } #2 { TRANSLATION = "avere" MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("was","Was") + KWRD("brauchen") + WORD("wir")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "di cosa $2 bisogno" } #2 { TRANSLATION = "avere" MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("wir") + KWRD("brauchen")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 bisogno di" } #2 { TRANSLATION = "avere" MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("Sie") + KWRD("brauchen")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 bisogno di" } #2 { TRANSLATION = "avere" MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("ich") + KWRD("brauchen")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 bisogno di" } #2 { TRANSLATION = "avere" MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("brauchen") + WORD("du")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 bisogno di" } #1 { TRANSLATION = "avere" MODE = INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
  MATCH(KWRD("brauchen") + WORD("ihr")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 bisogno di" } #1 { TRANSLATION = "avere" MODE = INDICATIVE PERSON = SECOND NUMBER = PLURAL } }
  }
  MATCH(KWRD("brauchen") + WORD("wir")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 bisogno di" } #1 { TRANSLATION = "avere" MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("brauchen") + WORD("ich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 bisogno di" } #1 { TRANSLATION = "avere" MODE = INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("brauchen") + WORD("Sie")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 bisogno di" } #1 { TRANSLATION = "avere" MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("brauchen") + TYPE(SS,NP,RD,RI,AP,AI,NN,DD,XM,AA,OO,OD,XJ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 bisogno di $2" } #1 { TRANSLATION = "avere" } }
  }
}
// Italian names a town with "a" where German says "in": "in Madrid" is
// "a Madrid"; a country or a region stays "in" ("in Deutschland" is "in
// Germania"), and "nach" before it is "in" as well ("nach Griechenland" is
// "in Grecia"). A month takes "a" and no article ("im Juni" is "a giugno"),
// a season "in" ("im Winter" is "in inverno"), and a day none ("am
// Freitag" is "venerdì").
// "mit wem" asks "con chi".
KEYWORD("wem") {
  MATCH(WORD("mit") + KWRD("wem")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "con chi" } }
  }
}
DEFINE(COUNTRIES, "Deutschland,Italien,Spanien,Frankreich,Griechenland,Portugal,England,Österreich,Schweiz,Europa,Amerika,Amerikas,Afrika,Asien,Australien,Russland,China,Japan,Indien,Polen,Holland,Belgien,Schweden,Norwegen,Dänemark,Irland,Schottland,Kanada,Mexiko,Brasilien,Argentinien,Ungarn,Kroatien,Rumänien,Bulgarien,Finnland,Ägypten,Marokko,Sizilien,Sardinien,Toskana,Bayern")
KEYWORD("in") {
  MATCH(KWRD("in") + WORD(COUNTRIES)) {
    ACTION { #1 { TRANSLATION = "in" } }
  }
  // A country named with the German article takes none after Italian "in"
  // ("in der Schweiz" is "in Svizzera").
  MATCH(KWRD("in") + WORD("der") + WORD("Schweiz","Türkei","Slowakei","Ukraine","Mongolei","Tschechei")) {
    ACTION { #1 { TRANSLATION = "in" } #2 { DELETE = TRUE } }
  }
  MATCH(WORD("verliebt") + KWRD("in") + TYPE(NP)) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(KWRD("in") + TYPE(NP)) {
    ACTION { #1 { TRANSLATION = "a" } }
  }
  MATCH(KWRD("in") + WORD("dem") + WORD("Januar","Februar","März","April","Mai","Juni","Juli","August","September","Oktober","November","Dezember")) {
    ACTION { #1 { TRANSLATION = "a" } #2 { DELETE = TRUE } }
  }
  MATCH(KWRD("in") + WORD("dem") + WORD("Winter","Sommer","Herbst","Frühling","Frühjahr")) {
    ACTION { #1 { TRANSLATION = "in" } #2 { DELETE = TRUE } }
  }
}
// "aus" before a country or a region is "da" with the article, as Italian
// names them after every preposition but "in": "Ich komme aus Deutschland"
// is "Vengo dalla Germania".
KEYWORD("aus") {
  MATCH(KWRD("aus") + WORD(COUNTRIES)) {
    ACTION { #2 { INSERT = "der" } }
  }
}
// "auf" before the market, the post office or a party is "a" ("Ich gehe
// auf den Markt" is "Vado al mercato", "auf der Post" "alla posta").
KEYWORD("auf") {
  MATCH(KWRD("auf") + WORD("den","dem","die","der") + WORD("Markt","Flohmarkt","Wochenmarkt","Weihnachtsmarkt","Post","Party","Feier","Hochzeit","Toilette")) {
    ACTION { #1 { TRANSLATION = "a" } }
  }
}
// "über" after a verb of talking is "di" ("Wir sprechen über die Reise"
// is "Parliamo del viaggio", "über dich" "di te").
KEYWORD("über") {
  MATCH(WORD("sprechen","reden","diskutieren","plaudern") + KWRD("über")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(WORD("sprechen","reden","diskutieren","plaudern") + TYPE(DD,XM) + KWRD("über")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
}
KEYWORD("nach") {
  MATCH(KWRD("nach") + WORD("Deutschland","Italien","Spanien","Frankreich","Griechenland","Portugal","England","Österreich","Schweiz","Europa","Amerika","Amerikas","Afrika","Asien","Australien","Russland","China","Japan","Indien","Polen","Holland","Belgien","Schweden","Norwegen","Dänemark","Irland","Schottland","Kanada","Mexiko","Brasilien","Argentinien","Ungarn","Kroatien","Rumänien","Bulgarien","Finnland","Ägypten","Marokko","Sizilien","Sardinien","Toskana","Bayern")) {
    ACTION { #1 { TRANSLATION = "in" } }
  }
}
KEYWORD("an") {
  // "am Abend", "am Morgen" are the time of day with the article alone:
  // "la sera", "la mattina", "il pomeriggio".
  MATCH(KWRD("an") + WORD("dem") + WORD("Abend","Morgen","Vormittag","Nachmittag")) {
    ACTION { #1 { DELETE = TRUE } }
  }
  MATCH(KWRD("an") + WORD("dem") + WORD("Montag","Dienstag","Mittwoch","Donnerstag","Freitag","Samstag","Sonntag","Montagmorgen","Dienstagmorgen","Mittwochmorgen","Donnerstagmorgen","Freitagmorgen","Samstagmorgen","Sonntagmorgen","Montagnachmittag","Dienstagnachmittag","Mittwochnachmittag","Donnerstagnachmittag","Freitagnachmittag","Samstagnachmittag","Sonntagnachmittag","Montagabend","Dienstagabend","Mittwochabend","Donnerstagabend","Freitagabend","Samstagabend","Sonntagabend")) {
    ACTION { #1 { DELETE = TRUE } #2 { DELETE = TRUE } }
  }
}
// "vor" before a meal or an event is "prima di": "vor dem Abendessen" is
// "prima di cena", "vor dem Film" "prima del film". Before a stretch of
// time it comes last: "vor drei Jahren" is "tre anni fa" (inside a
// reordered clause the Italian text is mended once translated).
KEYWORD("vor") {
  MATCH(KWRD("vor") + TYPE(NN,RI) + WORD("Jahren","Jahr","Monaten","Monat","Wochen","Woche","Tagen","Tag","Stunden","Stunde","Minuten","Minute")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 fa" } }
  }
  MATCH(KWRD("vor") + WORD("dem") + WORD("Frühstück")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "prima di colazione" } }
  }
  MATCH(KWRD("vor") + WORD("dem") + WORD("Mittagessen")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "prima di pranzo" } }
  }
  MATCH(KWRD("vor") + WORD("dem") + WORD("Abendessen")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "prima di cena" } }
  }
  MATCH(KWRD("vor") + TYPE(RD) + WORD("Film","Konzert","Spiel","Prüfung","Reise","Abfahrt","Ankunft","Besprechung","Sitzung","Hochzeit","Party","Feier","Arbeit","Schule","Unterricht","Vorstellung","Operation","Wahl","Urlaub","Ferien","Frist","Geburt","Krieg")) {
    ACTION { #1 { TRANSLATION = "prima di" } }
  }
}
// "halb" before an hour is half past the hour before: "halb acht" is "le
// sette e mezza", and "Es ist halb acht" "Sono le sette e mezza".
KEYWORD("halb") {
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("eins")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "è mezzanotte e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("eins")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "mezzanotte e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("zwei")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "è l'una e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("zwei")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "l'una e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("drei")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le due e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("drei")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le due e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("vier")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le tre e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("vier")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le tre e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("fünf")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le quattro e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("fünf")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le quattro e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("sechs")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le cinque e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("sechs")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le cinque e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("sieben")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le sei e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("sieben")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le sei e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("acht")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le sette e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("acht")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le sette e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("neun")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le otto e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("neun")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le otto e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("zehn")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le nove e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("zehn")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le nove e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("elf")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le dieci e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("elf")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le dieci e mezza" } }
  }
  MATCH(WORD("es","Es") + WORD("ist") + KWRD("halb") + WORD("zwölf")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "sono le undici e mezza" } }
  }
  MATCH(KWRD("halb") + WORD("zwölf")) {
    PHRASE { #0 { GRAMTYPE = SS CASE = 1 TRANSLATION = "le undici e mezza" } }
  }
}
// "als" after "mehr", "weniger" or a comparative compares: "mehr als ihr
// Mann" is "più di suo marito".
// "nichts als" is "nient'altro che" ("Nichts als Regen" is "Nient'altro
// che pioggia"); after a verb the rules of "nichts" make it "non ... altro
// che".
KEYWORD("als") {
  MATCH(WORD("nichts") + KWRD("als")) {
    ACTION { #1 { TRANSLATION = "nient'altro" } #2 { TRANSLATION = "che" } }
  }
  MATCH(WORD("mehr","weniger") + KWRD("als")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  MATCH(TYPE(AA,XM,DD) | SUFFIX("er") + KWRD("als") + TYPE(PP)) {
    ACTION { #2 { TRANSLATION = "che" } }
  }
  MATCH(TYPE(AA,XM,DD) | SUFFIX("er") + KWRD("als")) {
    ACTION { #2 { TRANSLATION = "di" } }
  }
  // An adverb, particle or pronoun between the comparative and "als"
  // leaves it comparing ("schneller heute als gestern" is "più veloce oggi
  // di ieri"); before a preposition Italian compares with "che".
  MATCH(WORD("mehr","weniger","besser","schlechter","lieber","früher","später","schneller","langsamer","einfacher","leichter","schwerer","größer","kleiner","länger","kürzer","älter","jünger","höher","billiger","teurer","öfter","stärker","wichtiger","schöner") + TYPE(DD,PP,OD,PT,SS,NP,RD) + KWRD("als") + TYPE(PP)) {
    ACTION { #3 { TRANSLATION = "che" } }
  }
  MATCH(WORD("mehr","weniger","besser","schlechter","lieber","früher","später","schneller","langsamer","einfacher","leichter","schwerer","größer","kleiner","länger","kürzer","älter","jünger","höher","billiger","teurer","öfter","stärker","wichtiger","schöner") + TYPE(DD,PP,OD,PT,SS,NP,RD) + KWRD("als")) {
    ACTION { #3 { TRANSLATION = "di" } }
  }
}
// "ganz" between the article and its noun is "tutto" before the article:
// "das ganze Haus" is "tutta la casa", "den ganzen Tag" "tutto il giorno".
KEYWORD("$RD$") {
  MATCH(KWRD("$RD$") + WORD("ganze","ganzen","ganzer","ganzes") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = SS GENDER = 3 NUMBER = 3 CASE = 1 TRANSLATION = "$2 $1 $3" }
      #1 { GENDER = 3 NUMBER = 3 }
      #2 { TRANSLATION = "tutto" GENDER = 3 NUMBER = 3 }
    }
  }
}
// A reflexive pronoun after its verb goes before it in Italian: "Er
// beschwert sich" is "Lui si lamenta", "Heute fühle ich mich besser" "Oggi
// mi sento meglio", "Treffen wir uns" "Ci incontriamo". A "nicht" or "nie"
// after it goes with the verb, not before the subject that opens the
// phrase: "Der Zug bewegt sich nicht" is "Il treno non si muove".
KEYWORD("sich") {
  MATCH(WORD("er","sie","man","es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("sich") + WORD("nie","niemals")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non si $2 mai" } }
  }
  MATCH(WORD("er","sie","man","es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("sich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non si $2" } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("sich") + WORD("nicht")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non si $3" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("sich") + WORD("nie","niemals")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non si $3 mai" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("sich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 si $3" } #1 { GENDER = 2 NUMBER = 2 } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(WORD("er","sie","man","es") + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("sich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 si $2" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("er","sie","man") + KWRD("sich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 si $1" } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + KWRD("sich")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "si $1" } }
  }
}
KEYWORD("mich") {
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("ich") + KWRD("mich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "mi $1" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
}
KEYWORD("uns") {
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("wir") + KWRD("uns")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ci $1" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
}
KEYWORD("dich") {
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) + WORD("du") + KWRD("dich")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "ti $1" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = SINGULAR } }
  }
}
// An object pronoun between a relative pronoun and the verb closing the
// clause is a clitic before the verb: "der mich kennt" is "che mi conosce",
// "was dich stört" "cosa ti disturba".
KEYWORD("mich") {
  MATCH(WORD("der","die","das") + KWRD("mich") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "che mi $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(WORD("was") + KWRD("mich") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "cosa mi $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("dich") {
  MATCH(WORD("der","die","das") + KWRD("dich") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "che ti $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(WORD("was") + KWRD("dich") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "cosa ti $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("uns") {
  MATCH(WORD("der","die","das") + KWRD("uns") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "che ci $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(WORD("was") + KWRD("uns") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "cosa ci $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
KEYWORD("euch") {
  MATCH(WORD("der","die","das") + KWRD("euch") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "che vi $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(WORD("was") + KWRD("euch") + TYPE(VT,VI,VR,VA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "cosa vi $3" } #3 { MODE = INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// "lass uns" before an infinitive ending the clause proposes: Italian
// says it with the first person plural, "Lass uns nach Hause gehen" is
// "Andiamo a casa".
KEYWORD("lassen") {
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3" } #3 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  // "das" or "es" is the object, joined to the Italian verb ("Lass uns
  // das machen" is "Facciamolo").
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + WORD("das","es") + TYPE(VT,VI,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4lo" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$4 $3" } #4 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$5 $3 $4" } #5 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(KWRD("lassen") | WORD("lass","lasst","lassen") + WORD("uns") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = PRESENT PERSON = FIRST NUMBER = PLURAL } }
  }
  // "lass mich" before an infinitive ending the clause asks leave:
  // "Lass mich das Buch lesen" is "Lasciami leggere il libro".
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $3" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $5 $3 $4" } #5 { MODE = INFINITIVE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $7 $3 $4 $5 $6" } #7 { MODE = INFINITIVE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $6 $3 $4 $5" } #6 { MODE = INFINITIVE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $7 $3 $4 $5 $6" } #7 { MODE = INFINITIVE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $4 $3" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $6 $3 $4 $5" } #6 { MODE = INFINITIVE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $7 $3 $4 $5 $6" } #7 { MODE = INFINITIVE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $5 $3 $4" } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $7 $3 $4 $5 $6" } #7 { MODE = INFINITIVE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $6 $3 $4 $5" } #6 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("lassen") | WORD("lass") + WORD("mich") + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(DD,XM,SS,NP,NN,PP,AA,AI,OD,OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "lasciami $7 $3 $4 $5 $6" } #7 { MODE = INFINITIVE } }
  }
}
// A noun in -en after "die" or a plural determiner is the plural, also
// where the word reduction reads a weak noun's -n form as its singular:
// "die Kunden" is "i clienti", "unsere Kollegen" "i nostri colleghi".
KEYWORD("$SS$") {
  MATCH(WORD("die","diese","meine","deine","seine","ihre","unsere","eure","Ihre","keine","alle","viele","einige","welche") + KWRD("$SS$") | SUFFIX("en")) {
    ACTION { #1 { NUMBER = PLURAL } #2 { NUMBER = PLURAL } }
  }
}
// "weder ... noch" after the verb negates it as well: "Ich esse weder
// Fleisch noch Fisch" is "Non mangio né carne né pesce".
KEYWORD("weder") {
  MATCH(WORD("wir") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("weder")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("weder")) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI,BE,HA) + KWRD("weder")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2" } }
  }
}
// "gehen" with an infinitive at the end of the clause goes to do it:
// Italian puts "a" and the infinitive right after the verb ("Ich gehe
// einen Film sehen" is "Vado a vedere un film", "Ich gehe schlafen" "Vado
// a dormire"); a subject pronoun after it is left to the verb's ending
// ("Morgen gehe ich einen Film sehen" is "Domani vado a vedere un film",
// "Dann ging er schlafen" "Allora è andato a dormire").
KEYWORD("gehen") {
  MATCH(KWRD("gehen") + WORD("ich","du","wir","ihr","er") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 a $5 $3 $4$6" } #3 { GENDER = 4 NUMBER = 4 } #5 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("gehen") + WORD("ich","du","wir","ihr","er") + TYPE(SS,NP,DD) + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 a $4 $3$5" } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("gehen") + WORD("ich","du","wir","ihr","er") + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 a $3$4" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("gehen") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 a $4 $2 $3$5" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("gehen") + TYPE(SS,NP,DD) + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 a $3 $2$4" } #3 { MODE = INFINITIVE } }
  }
  MATCH(KWRD("gehen") + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 a $2$3" } #2 { MODE = INFINITIVE } }
  }
}
// A participle that is spelt as its infinitive ("vergessen", "bekommen")
// right after "haben" and before the clause's end is the participle:
// German has no bare infinitive there ("Ich habe vergessen" is "Ho
// dimenticato").
KEYWORD("haben") {
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("haben") + TYPE(VT,VI,VR,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE } #3 { MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich","du","wir","ihr","es") + TYPE(VT,VI,VR,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #2 { DELETE = TRUE } #3 { MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(VT,VI,VR,HT,HI) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #2 { MODE = PARTICIPLE } }
  }
}
// A verb of several words in the perfect with "sein" ("ins Bett gehen",
// "in Rente gehen", "von Bord gehen") is read as one word, spelt as its
// infinitive; right after "sein" and before the clause's end it is the
// participle ("Ich bin ins Bett gegangen" is "Sono andato a letto").
KEYWORD("sein") {
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("sein") + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #1 { DELETE = TRUE } #3 { MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    ACTION { #2 { MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") + TYPE(DD,AA) + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3$5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") + TYPE(DD,AA) + TYPE(VT,VI,VR) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2$4" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
}
// A bare noun right after a verb of liking, hating or preferring names the
// thing in general, which Italian says with the article ("Er liebt
// Kaffee" is "Lui ama il caffè"), and so does a subject one studies ("Sie
// studiert Medizin" is "Studia la medicina").
// A subject pronoun is left to the verb's ending, as elsewhere.
KEYWORD("lieben,hassen,bevorzugen,studieren") {
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("lieben") + TYPE(SS)) {
    ACTION { #1 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(WORD("ich","du","wir","ihr","es") + KWRD("lieben") + TYPE(AA,XJ,SS) | FUPR(S)) {
    ACTION { #1 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("lieben") + WORD("ich","du","wir","ihr") + TYPE(AA,XJ,SS) | FUPR(S)) {
    ACTION { #2 { DELETE = TRUE } #3 { INSERT = "der" } }
  }
  MATCH(KWRD("lieben") + TYPE(SS)) {
    ACTION { #2 { INSERT = "der" } }
  }
  MATCH(KWRD("lieben") + TYPE(AA,XJ,SS) | FUPR(S)) {
    ACTION { #2 { INSERT = "der" } }
  }
}
// "gerade" right after a simple verb says that it is going on now, which
// Italian gives with "stare" and the gerund ("Er liest gerade" is "Sta
// leggendo", "Was machst du gerade?" "Cosa stai facendo?"); "stare" takes
// the verb's person and tense, and a subject pronoun after the verb is left
// to its ending. The present's endings tell it from the simple past of a
// strong verb ("Sie schwamm gerade"), which keeps "proprio".
KEYWORD("gerade") {
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | SUFFIX("e","st","t","en") + WORD("ich","du","wir","ihr","Sie") + KWRD("gerade")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1" } #3 { GRAMTYPE = VT TRANSLATION = "stare" MODE = INDICATIVE TIME = 1 PERSON = 1 NUMBER = 1 } #1 { MODE = GERUND } }
  }
  MATCH(TYPE(VT,VI,VR,VA,HT,HI) | SUFFIX("e","st","t","en") + KWRD("gerade")) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1" } #2 { GRAMTYPE = VT TRANSLATION = "stare" MODE = INDICATIVE TIME = 1 PERSON = 1 NUMBER = 1 } #1 { MODE = GERUND } }
  }
}
// "Den" and its noun opening a clause are the object, said after the verb
// ("Den Film kenne ich nicht" is "Non conosco il film"); the pronoun after
// the verb names its person and is left to its ending.
KEYWORD("$SS$") {
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("ich") + WORD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $2$6" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("ich") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $2$5" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("du") + WORD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $2$6" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("du") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $2$5" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("er") + WORD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $2$6" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("er") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $2$5" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("sie") + WORD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $2$6" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("sie") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $2$5" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("wir") + WORD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $2$6" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("wir") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $2$5" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("ihr") + WORD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $2$6" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = PLURAL } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("ihr") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $2$5" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = SECOND NUMBER = PLURAL } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("Sie") + WORD("nicht") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $2$6" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(WORD("Den") + KWRD("$SS$") + TYPE(VT,VI,VR,HT,HI) + WORD("Sie") + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $2$5" } #3 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #1 { GENDER = 2 NUMBER = 2 } }
  }
}
// The clause shapes the rules above do not name: a participle or
// infinitive that ends a main clause, and the finite verb that ends a
// subordinate one, across a run of objects, places and times. They come
// last so that every rule above is tried first.
INCLUDE(clause_order.cmd)
