// Italian asks a yes/no question about a subject by its voice alone and
// keeps the order of the statement: "Ist das Museum weit?" is "Il museo
// e' lontano?", "Ist die Suppe kalt?" "La zuppa e' fredda?". The subject
// goes before the verb, which takes its number, and the predicate agrees
// with it. "war" tells a state, which Italian gives with the imperfect.
KEYWORD("sein") {
  MATCH(TYPE(XX) + KWRD("sein") | WORD("war","warst","waren","wart") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(AA,DD,PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $4 $2 $5" } #3 { GENDER = 4 NUMBER = 4 } #2 { MODE = INDICATIVE TIME = IPAST PERSON = THIRD NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(XX) + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(AA,DD,PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $4 $2 $5" } #3 { GENDER = 4 NUMBER = 4 } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(XX) + KWRD("sein") + TYPE(NP) + TYPE(AA,DD,PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// "warum" asks the same way: "Warum ist das Museum heute geschlossen?" is
// "Perche' il museo e' chiuso oggi?".
KEYWORD("warum") {
  MATCH(KWRD("warum") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM) + TYPE(AA,PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4 $2 $6 $5" } #3 { GENDER = 4 NUMBER = 4 } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + KWRD("sein") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(AA,PT,PI)) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4 $2 $5" } #3 { GENDER = 4 NUMBER = 4 } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
}
// A pronoun of the dative after the verb that opens a question goes
// before the verb in Italian, and the verb takes the number of the subject
// that follows: "Gefallen dir die Schuhe?" is "Ti piacciono le scarpe?",
// "Gefällt euch Rom?" "Vi piace Roma?"; an adverb after the subject goes
// before it ("Nützt dir das Buch noch?" is "Ti serve ancora il libro?");
// "das" as the subject is "questo", "es" is left to the verb ("Gefällt es
// dir?" is "Ti piace?").
KEYWORD("$OD$") {
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + TYPE(RD,RI,AP,AI) + TYPE(AA) + TYPE(SS) + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5$7" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 6 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $4 $5$6" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD) + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $6 $4 $5$7" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + WORD("das","dies") + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 questo$5" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI) + WORD("es") + KWRD("$OD$") + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$4 $2$5" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI) + KWRD("$OD$") + TYPE(NP) + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $4$5" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
// A name after the verb that opens a question is its subject, which goes
// before the verb as in the statement: "Hat Anna ein Fahrrad?" is "Anna ha
// una bicicletta?", "Arbeitet Paul heute?" "Paul lavora oggi?".
KEYWORD("$NP$") {
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI,HA) + KWRD("$NP$") + WORD("recht","Recht") + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 ragione$5" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI,HA) + KWRD("$NP$") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $4 $5$6" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI,HA) + KWRD("$NP$") + TYPE(SS,DD,XM,PP,NP) + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $4$5" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI,HA) + KWRD("$NP$") + TYPE(PP) + TYPE(NP,SS) + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2 $4 $5$6" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(TYPE(XX) + TYPE(VT,VI,VR,VA,HT,HI,HA) + KWRD("$NP$") + WORD("?")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$3 $2$4" } #2 { MODE = IMPERATIVE ? INDICATIVE MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
}
