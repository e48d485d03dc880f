// Written by make_clause_rules.py beside this file: change that script and
// run it again rather than editing these rules.
// A short adverb before the participle of a perfect goes between the
// auxiliary and the participle, "nie" as "non ... mai" around the
// auxiliary: "Wir haben das Auto immer gewaschen" is "Abbiamo sempre
// lavato la macchina", "Er ist nie gekommen" "Non e' mai venuto".
// A subject pronoun alone between the finite verb and the participle or
// infinitive is left to the verb's ending: "Kannst du schwimmen?" is
// "Puoi nuotare?". After a noun subject the participle of "sein" takes the
// noun's gender and number: "Meine Mutter ist nach Rom gefahren" is "Mia
// madre e' andata a Roma".
// "nicht" right after the auxiliary or a modal is "non" before it: "Ich
// habe nicht mit ihm gesprochen" is "Non ho parlato con lui".
KEYWORD("haben") {
  MATCH(KWRD("haben") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $6 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $6 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $6 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $6 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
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
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nicht") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $2" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,PT,PI,JT,JI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("ich") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("Sie") + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("haben") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(VT,VI,VR,PT,PI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
}
KEYWORD("sein") {
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #4 { TRANSLATION = "appena" } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #4 { TRANSLATION = "appena" } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #4 { TRANSLATION = "appena" } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #4 { TRANSLATION = "appena" } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $4 $5" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $4 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $4 $6 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $4 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 2 NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { TRANSLATION = "appena" } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { TRANSLATION = "appena" } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { TRANSLATION = "appena" } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $3 $4" } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $3 $5 $4" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $3 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $4" } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $5 $4" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,VT,VI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = PT MODE = PARTICIPLE GENDER = 1 NUMBER = 1 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("schon","bereits","immer","noch","oft","auch","wirklich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $6 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #7 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("gerade","eben") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { TRANSLATION = "appena" } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $5 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $5 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $5 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $5 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $4 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $6 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $5 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $7 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $6 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $4 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $3 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $6 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $6 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $6 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $6 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $5 $6 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $4 $5 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $7 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $7 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $6 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $8 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $8 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nie","niemals") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $7 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $7 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $6 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $4 $5" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $5" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nicht") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $4" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $2" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $4 $3" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3 $2" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $2 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5 $4" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $4 $3" } #4 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $6 $5" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $5 $4" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $5 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $4 $3" } #5 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $6 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $5 $3 $4" } #6 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("wir") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("ich") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(WORD("er","sie") + KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #8 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #7 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("ich") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("Sie") + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
  MATCH(KWRD("sein") | TYPE(BE) + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(PT,PI,BE)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3" } #3 { GRAMTYPE = VT MODE = PARTICIPLE } }
  }
}
KEYWORD("können","müssen","wollen","sollen","dürfen") {
  MATCH(KWRD("können") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4" } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $6 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $6 $5" } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $3 $6 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $5 $4" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $3 $8 $5 $6 $7" } #1 { PERSON = THIRD NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $7 $5 $6" } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $3 $7 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $6 $4 $5" } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $8 $5 $6 $7" } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $3 $8 $5 $6 $7" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $3 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("kein","keine","keinen","keinem","keiner","keines") + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $2 $7 $4 $5 $6" } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $4 $6 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $6 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4" }  }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $4" }  }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $6 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $3 $4" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $4 $5 $6" }  }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $4 $5 $6" }  }
  }
  MATCH(KWRD("können") + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $3 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $5 $6 $7" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $7 $6" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $5 $7 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $7 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $7 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $7 $6" } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $7 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $5 $6 $7" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $5" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $6 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $5" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $4" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $5 $6 $7" } #1 { PERSON = THIRD NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $5 $6" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $7 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $5 $6" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $5 $6 $7" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $5 $6 $7" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $5 $6 $7" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $5 $6 $7" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nicht") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $4 $5 $6" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $4 $3" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $3 $2" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $6 $3 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $6 $5 $3 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $5 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $5 $4 $3" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $5 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $5 $4 $3" }  }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $4 $3 $2" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $3 $4" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $6 $5 $3 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $6 $5 $3 $4" }  }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $5 $4 $2 $3" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $7 $6 $3 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $2 $7 $6 $3 $4 $5" }  }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $1 $6 $5 $2 $3 $4" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $5 $4" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $5 $4" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $7 $4 $6 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $7 $6 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $6 $5 $4" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $6 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $6 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $6 $5 $4" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $5 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $7 $6 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $7 $6 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $7 $6 $4 $5" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $6 $5 $3 $4" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $3 $1 $8 $7 $4 $5 $6" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "non $3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 non $3 $2 $8 $7 $4 $5 $6" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("nichts","niemanden","niemand","niemandem") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "non $2 $1 $7 $6 $3 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("man") + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $4 $3" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3 $2" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $7 $6 $3 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $4 $3" } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $6 $5 $3 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $2 $3" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $5 $4 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $5 $4 $3" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $4 $3" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $5 $4 $3" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $5 $4 $3" }  }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $4 $3 $2" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $3 $4" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $6 $5 $3 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $6 $5 $3 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $6 $5 $3 $4" }  }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $5 $4 $2 $3" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $7 $6 $3 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $7 $6 $3 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$2 $7 $6 $3 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $2 $7 $6 $3 $4 $5" }  }
  }
  MATCH(KWRD("können") + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $6 $5 $2 $3 $4" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $5 $4" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $5 $4" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $8 $7 $4 $6 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $6 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $6 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $6 $5" } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $5 $4" } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $7 $6 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $6 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $5 $3 $4" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $6 $5 $4" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $6 $5 $4" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $5 $4" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $6 $5 $4" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $6 $5 $4" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $5 $4 $3" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $7 $6 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $7 $6 $4 $5" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $7 $6 $4 $5" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $7 $6 $4 $5" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $6 $5 $3 $4" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$3 $1 $8 $7 $4 $5 $6" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 si $1 $8 $7 $4 $5 $6" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(WORD("wir") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { MODE = INFINITIVE ? INDICATIVE PERSON = FIRST NUMBER = PLURAL } }
  }
  MATCH(WORD("ich") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$3 $2 $8 $7 $4 $5 $6" } #2 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(WORD("er","sie") + KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$1 $3 $2 $8 $7 $4 $5 $6" }  }
  }
  MATCH(KWRD("können") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + TYPE(DD,XM,SS,NP,NN,NU,PP,AA) + WORD("alles","etwas") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$2 $1 $7 $6 $3 $4 $5" }  }
  }
  MATCH(KWRD("können") + WORD("ich") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" } #1 { PERSON = FIRST NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("Sie") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "$1 $3" } #1 { MODE = INFINITIVE ? INDICATIVE PERSON = THIRD NUMBER = SINGULAR } }
  }
  MATCH(KWRD("können") + WORD("du","er","ihr","wir") | TYPE(OO) + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 $3" }  }
  }
  MATCH(KWRD("können") + WORD("man") + TYPE(VT,VI,VR,BE,HA,HT,HI)) {
    PHRASE { #0 { GRAMTYPE = VT CASE = 1 TRANSLATION = "si $1 $3" } #1 { PERSON = THIRD NUMBER = SINGULAR } }
  }
}
