// Verbs and word order. Written by make_verb_shapes.py: change
// the script and run it again rather than the rules.
// Italian names who likes or misses something by a pronoun of the dative,
// German by the subject: "mi piace il caffè" is "ich mag den Kaffee", "mi
// manca mia madre" "ich vermisse meine Mutter", and "mi piace leggere" is
// the verb with "gern" ("ich lese gern"). The pronoun becomes the subject,
// the verb takes its person, the thing liked or missed is the object.
KEYWORD("mi") {
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $4 $5 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $4 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $3 $4 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $3 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $5 $6 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("mi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("mi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("mi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("mi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("mi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("mi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $1 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("mi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $1" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $5 $6 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("mi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("mi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("mi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("mi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("mi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("mi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("mi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $1 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("mi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $1" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
}
KEYWORD("ti") {
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $4 $5 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $4 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $3 $4 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $3 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $5 $6 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ti") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ti") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ti") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ti") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ti") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("ti") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $1 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("ti") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $1" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $5 $6 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ti") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ti") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ti") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ti") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ti") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ti") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("ti") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $1 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("ti") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $1" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
KEYWORD("gli") {
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $4 $5 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $4 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $3 $4 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $3 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $5 $6 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("gli") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("gli") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("gli") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("gli") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("gli") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("gli") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $1 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("gli") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $1" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $5 $6 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("gli") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("gli") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("gli") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("gli") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("gli") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("gli") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("gli") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $1 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("gli") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $1" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
KEYWORD("le") {
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $4 $5 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $4 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $3 $4 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $3 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $5 $6 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("le") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("le") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("le") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("le") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("le") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("le") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("le") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("le") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $1 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("le") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $1" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $5 $6 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("le") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("le") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("le") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("le") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("le") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("le") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("le") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("le") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("le") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("le") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("le") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $1 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("le") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $1" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
KEYWORD("ci") {
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $4 $5 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $4 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $3 $4 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $3 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $5 $6 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ci") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ci") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ci") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ci") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ci") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("ci") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $1 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("ci") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $1" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $5 $6 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ci") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ci") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ci") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ci") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ci") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ci") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("ci") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $1 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("ci") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $1" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
}
KEYWORD("vi") {
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $4 $5 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $4 nicht gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $3 $4 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $3 gern" }
      #3 { MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $5 $6 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("vi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("vi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht" }
      #5 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("vi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2 $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("vi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("vi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("vi") + WORD("piacere") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $1 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("vi") + WORD("piacere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $1" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 nicht $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 nicht" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $5 $6 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3" }
      #2 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("vi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("vi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht" }
      #5 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("vi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2 $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("vi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("vi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("vi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("vi") + WORD("mancare") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $1 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("vi") + WORD("mancare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $1" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
}
KEYWORD("me") {
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $5 $6 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $5 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $4 $5 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $4 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $6 $7 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $6 $7 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
}
KEYWORD("te") {
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $5 $6 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $5 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $4 $5 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $4 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $6 $7 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $6 $7 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
KEYWORD("lui") {
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $5 $6 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $5 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $4 $5 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $4 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $6 $7 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $6 $7 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
KEYWORD("lei") {
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $5 $6 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $5 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $4 $5 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $4 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $6 $7 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $6 $7 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
}
KEYWORD("noi") {
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $5 $6 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $5 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $4 $5 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $4 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $6 $7 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $6 $7 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
}
KEYWORD("voi") {
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $5 $6 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $5 nicht gern" }
      #5 { MODE = 4 TIME = 4 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $4 $5 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $4 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $6 $7 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 nicht $5" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 nicht" }
      #4 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $6 $7 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
}
// "a" and a noun before "piacere": the noun is the subject ("a mio padre
// piace cucinare" is "mein Vater kocht gern").
KEYWORD("a") {
  MATCH(KWRD("a") + TYPE(AP) + TYPE(SS) + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $5 $6 gern" }
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = NOMINATIVE }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = 3 }
    }
  }
  MATCH(KWRD("a") + TYPE(AP) + TYPE(SS) + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $5 gern" }
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = NOMINATIVE }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = 3 }
    }
  }
  MATCH(KWRD("a") + TYPE(AP) + TYPE(SS) + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $4 $5 $6" }
      #2 { GENDER = 3 NUMBER = 3 GRAMTYPE = RI DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
      #3 { DECLINATION = NOMINATIVE }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = 3 }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("a") + TYPE(RD) + TYPE(SS) + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $5 $6 gern" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = NOMINATIVE }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = 3 }
    }
  }
  MATCH(KWRD("a") + TYPE(RD) + TYPE(SS) + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $5 gern" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = NOMINATIVE }
      #5 { MODE = 4 TIME = 4 PERSON = THIRD NUMBER = 3 }
    }
  }
  MATCH(KWRD("a") + TYPE(RD) + TYPE(SS) + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $4 $5 $6" }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = NOMINATIVE ATYPE = ADEFINITE }
      #3 { DECLINATION = NOMINATIVE }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = 3 }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("a") + TYPE(NP) + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $4 $5 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = 2 }
    }
  }
  MATCH(KWRD("a") + TYPE(NP) + WORD("piacere") + TYPE(VT,VI,VR,AA) | SUFFIX("are","ere","ire","rre")) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $4 gern" }
      #4 { MODE = 3 TIME = 3 PERSON = THIRD NUMBER = 2 }
    }
  }
  MATCH(KWRD("a") + TYPE(NP) + WORD("piacere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "$2 $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = 2 }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
}
// The greeting on meeting someone: "piacere di conoscerti" is "freut mich,
// dich kennenzulernen".
KEYWORD("piacere") {
  MATCH(KWRD("piacere") + WORD("di") + WORD("conoscere") + WORD("ti")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "freut mich, dich kennenzulernen" } }
  }
  MATCH(KWRD("piacere") + WORD("di") + WORD("conoscere") + WORD("vi")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "freut mich, euch kennenzulernen" } }
  }
  MATCH(KWRD("piacere") + WORD("di") + WORD("conoscere") + WORD("la")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "freut mich, Sie kennenzulernen" } }
  }
  MATCH(KWRD("piacere") + WORD("di") + WORD("conoscere") + WORD("lo")) {
    PHRASE { #0 { GRAMTYPE = DD CASE = 1 TRANSLATION = "freut mich, Sie kennenzulernen" } }
  }
}
// An opening form in -ati, -iti or -uti is the tu imperative with its
// reflexive pronoun: "dir" before an object ("lavati le mani" is "wasch dir
// die Hände"), "dich" without one ("calmati" is "beruhige dich").
KEYWORD("$PT$","$PI$") {
  MATCH(KWRD("IMPERATIVE") | FUPR(X) | SUFFIX("ati","iti","uti") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 dir $2 $3" }
      #1 { GRAMTYPE = VT MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
      #2 { GENDER = 3 NUMBER = 3 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("IMPERATIVE") | FUPR(X) | SUFFIX("ati","iti","uti") + WORD("e")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 1 TIME = 1 PERSON = 1 NUMBER = 1 CASE = 1 TRANSLATION = "$1 dich $2" }
      #1 { GRAMTYPE = VT MODE = IMPERATIVE PERSON = SECOND NUMBER = SINGULAR }
    }
  }
}
// A reflexive verb in a compound tense takes "haben", the pronoun in the
// accusative, in the dative before an object ("ci siamo divertiti" is "wir
// haben uns amüsiert", "mi sono lavato le mani" "ich habe mir die Hände
// gewaschen").
KEYWORD("mi") {
  MATCH(WORD("io") + WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 mir $6 $7 nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("io") + WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 mich nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("io") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("io") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
KEYWORD("ti") {
  MATCH(WORD("tu") + WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 dir $6 $7 nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("tu") + WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 dich nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("tu") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("tu") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
KEYWORD("ci") {
  MATCH(WORD("noi") + WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 uns $6 $7 nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("noi") + WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 uns nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("noi") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("noi") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
KEYWORD("vi") {
  MATCH(WORD("voi") + WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 euch $6 $7 nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("voi") + WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 euch nicht $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("voi") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("voi") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
  MATCH(KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
    }
  }
}
