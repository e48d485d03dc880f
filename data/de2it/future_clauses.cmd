// Written by make_clause_rules.py beside this file: change that script and
// run it again rather than editing these rules.
// A subordinate or relative clause ending in an infinitive and the present
// of "werden" is the future of the infinitive: "Ich weiﬂ nicht, was er
// sagen wird" is "Non so cosa dir‡", "dass es morgen regnen wird" "che
// piover‡ domani".
KEYWORD("$CC$") {
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = FUTURE PERSON = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $4 $3" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $4 $3 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $4 $3 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $2 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4 $2" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $2" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $2 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("$CC$") | WORD("dass","weil","wenn","ob","obwohl","bevor","nachdem","damit","sodass","falls","bis","seit","seitdem","w‰hrend") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
}
KEYWORD("wo") {
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wo") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wo") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wo") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wo") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
}
KEYWORD("wie") {
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wie") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wie") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wie") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wie") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
}
KEYWORD("was") {
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = FUTURE PERSON = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $4 $3" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $4 $3 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $4 $3 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $2 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4 $2" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $2" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $2 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("was") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("was") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("was") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("was") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("was") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
}
KEYWORD("wer") {
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2" } #2 { MODE = INDICATIVE TIME = FUTURE PERSON = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $4 $3" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $4 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $4 $3 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $4 $3 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 4 NUMBER = 4 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $2 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #2 { GENDER = 3 NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4 $2" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $2" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $2 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $2 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $2 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $2 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $2 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wer") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wer") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wer") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wer") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wer") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $2 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
}
KEYWORD("warum") {
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("warum") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("warum") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("warum") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("warum") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
}
KEYWORD("wann") {
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wann") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wann") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wann") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wann") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
}
KEYWORD("wohin") {
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("wohin") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wohin") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("wohin") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("wohin") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
}
KEYWORD("woher") {
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $6" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $7 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $4 $8 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $3 $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4 $7 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $5" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $4" } #2 { GENDER = 3 NUMBER = 3 } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3" } #3 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $5 $4" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $6 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $5 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $5 $4 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $6 $5 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $5 $4 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 5 NUMBER = 5 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #3 { GENDER = 4 NUMBER = 4 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $6 $4" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $5 $3" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $5 $4" } #2 { GENDER = 3 NUMBER = 3 } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $4 $3" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $7 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $7 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $6 $3 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $6 $4 $5" } #2 { GENDER = 3 NUMBER = 3 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $5 $3 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $8 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $7 $3 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $7 $4 $5 $6" } #2 { GENDER = 3 NUMBER = 3 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $6 $3 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 non $9 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 non $8 $3 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
  MATCH(KWRD("woher") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("woher") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(KWRD("woher") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $3 $8 $4 $5 $6 $7" } #2 { GENDER = 3 NUMBER = 3 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 3 } }
  }
  MATCH(KWRD("woher") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 $7 $3 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } }
  }
}
KEYWORD("der,die,das,den") {
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $6 $8" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $8" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $7 $9" } #5 { GENDER = 6 NUMBER = 6 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $8" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $6 $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $7 $8" } #5 { GENDER = 6 NUMBER = 6 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $6 $10 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $10 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $7 $11 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $10 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $6 $9 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $9 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $7 $10 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $9 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $6 $9 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $9 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $7 $10 $8" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $9 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $6 $8 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $8 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $7 $9 $8" } #5 { GENDER = 6 NUMBER = 6 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $8 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $6 $10 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $10 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $7 $11 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $6 $10 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $6 $9 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $9 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $7 $10 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $9 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $8" } #5 { GENDER = 6 NUMBER = 6 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $7" } #5 { GENDER = 6 NUMBER = 6 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $11 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $10 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $6 $8 $7" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $8 $7" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $11 $7 $9 $8" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $8 $7" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $6 $8 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $8 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $10 $7 $9 $8" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $8 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $8 $7 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $8 $7 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $9 $8 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $8 $7 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $8 $7 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $8 $7 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $9 $8 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $8 $7 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $10 $7 $8" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $9 $7 $8" } #5 { GENDER = 6 NUMBER = 6 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $11 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $10 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $8 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $8 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $9 $7" } #5 { GENDER = 6 NUMBER = 6 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $8 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $7 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $7 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $8 $7" } #5 { GENDER = 6 NUMBER = 6 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $7 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } #10 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } #10 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $9 $8" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $9 $8" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $10 $9" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 10 NUMBER = 10 } #9 { GENDER = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $9 $8" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $9 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $9 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $10 $9" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 10 NUMBER = 10 } #9 { GENDER = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $9 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $11 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $10 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $10 $7 $8" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $9 $7 $8" } #5 { GENDER = 6 NUMBER = 6 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #9 { GENDER = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } #9 { GENDER = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $11 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $10 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $10 $7 $8 $9" } #5 { GENDER = 6 NUMBER = 6 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $9 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = 12 NUMBER = 12 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 non $12 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #12 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 non $11 $6 $7 $8 $9" } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $6 $11 $7 $8 $9 $10" } #5 { GENDER = 6 NUMBER = 6 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 6 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5 $10 $6 $7 $8 $9" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $9 $5 $7 $6" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $8 $5 $7 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $7 $6 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $7 $6 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $7 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $6 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $8 $7" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $8 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 $2 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 2 } #1 { GENDER = 2 NUMBER = 2 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $5 $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $6 $8" } #4 { GENDER = 5 NUMBER = 5 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $7" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $5 $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $6 $7" } #4 { GENDER = 5 NUMBER = 5 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $5 $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $6 $10 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $6 $9 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $5 $8 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $8 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $6 $9 $7" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $8 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $5 $7 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $7 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $6 $8 $7" } #4 { GENDER = 5 NUMBER = 5 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $7 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $5 $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $6 $10 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $5 $9 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $6 $9 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $8 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $7" } #4 { GENDER = 5 NUMBER = 5 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $6" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $6" } #4 { GENDER = 5 NUMBER = 5 } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $10 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $9 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $5 $7 $6" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $7 $6" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $10 $6 $8 $7" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $7 $6" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $5 $7 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $7 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $9 $6 $8 $7" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $7 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $7 $6 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $7 $6 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $8 $7 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $7 $6 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $7 $6 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $7 $6 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $8 $7 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $7 $6 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $9 $6 $7" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $8 $6 $7" } #4 { GENDER = 5 NUMBER = 5 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $10 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $9 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $7 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $7 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $8 $6" } #4 { GENDER = 5 NUMBER = 5 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $7 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $6 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $6 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $7 $6" } #4 { GENDER = 5 NUMBER = 5 } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $6 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } #9 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } #8 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $8 $7" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $8 $7" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $9 $8" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $8 $7" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $8 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $8 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $9 $8" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 9 NUMBER = 9 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $8 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 8 NUMBER = 8 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $10 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $9 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $9 $6 $7" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $8 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $8 $6 $7" } #4 { GENDER = 5 NUMBER = 5 } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $7 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } #8 { GENDER = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } #7 { GENDER = 8 NUMBER = 8 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $10 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $9 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = 9 NUMBER = 9 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $9 $6 $7 $8" } #4 { GENDER = 5 NUMBER = 5 } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $8 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = 11 NUMBER = 11 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 non $11 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #11 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 non $10 $5 $6 $7 $8" } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("ich","du","ihr","es","das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + WORD("er","sie","wir","Sie","man") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = 10 NUMBER = 10 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(RD,RI,AP,AI) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $5 $10 $6 $7 $8 $9" } #4 { GENDER = 5 NUMBER = 5 } #10 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("den,die,das") + TYPE(SS,NP) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4 $9 $5 $6 $7 $8" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 4 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $5" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $4" } #4 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $8 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $8 $4 $6 $5" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $4 $6 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $6 $5 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $6 $5 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 6 NUMBER = 6 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $8 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #4 { GENDER = 5 NUMBER = 5 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $6 $4" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $5 $4" } #5 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(AA) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } #7 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $7 $6" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(AA) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $7 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 7 NUMBER = 7 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $8 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #5 { GENDER = 6 NUMBER = 6 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $7 $4 $5" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $6 $4 $5" } #6 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(RD,RI,AI,AP) + TYPE(SS) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } #6 { GENDER = 7 NUMBER = 7 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $8 $4 $5 $6" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $7 $4 $5 $6" } #7 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + WORD("nicht") + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che non $9 $4 $5 $6 $7" } #9 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
  MATCH(TYPE(SS) + TYPE(GA,GB,GC,GD,GG,GN,GO,GP,GR,GS,GX,GY,GZ) + KWRD("der,die,das") + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(DD,XM,SS,NP,NN,PP,AA,OD) + TYPE(VT,VI,VR,BE,HA) + WORD("werde","wirst","wird","werden","werdet")) {
    PHRASE { #0 { CASE = 1 TRANSLATION = "$1 che $8 $4 $5 $6 $7" } #8 { MODE = INDICATIVE TIME = FUTURE PERSON = THIRD NUMBER = 1 } }
  }
}
