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
KEYWORD("mi") {
  MATCH(KWRD("mi") + WORD("abbassare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("mi") + WORD("accendere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("addensare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("mi") + WORD("affrettare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("mi") + WORD("aggirare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("mi") + WORD("alzare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("aspettare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("mi") + WORD("assumere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("mi") + WORD("basare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("mi") + WORD("bloccare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("bruciare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("mi") + WORD("cambiare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("candidare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("mi") + WORD("chiamare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("mi") + WORD("cicatrizzare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("mi") + WORD("concedere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("mi") + WORD("confessare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("mi") + WORD("confondere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("mi") + WORD("congelare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("consultare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("mi") + WORD("contorcere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("mi") + WORD("difendere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("mi") + WORD("dimenare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("mi") + WORD("dimettere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("mi") + WORD("distinguere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("mi") + WORD("estinguere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("mi") + WORD("fermare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("mi") + WORD("girare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("gonfiare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("mi") + WORD("illuminare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("mi") + WORD("imbarcare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("mi") + WORD("immergere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("mi") + WORD("informare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("mi") + WORD("intensificare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("irrigidire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("mi") + WORD("lasciare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("mi") + WORD("mettere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("occupare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("mi") + WORD("orientare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("mi") + WORD("perdere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("mi") + WORD("permettere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("mi") + WORD("piantare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("precipitare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("provare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("raffreddare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("mi") + WORD("restringere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("mi") + WORD("riferire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("riposare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("mi") + WORD("ritirare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("riunire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("mi") + WORD("rompere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("rovesciare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("mi") + WORD("salutare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("mi") + WORD("sbrigare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("mi") + WORD("scagliare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("scatenare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("mi") + WORD("sciogliere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sedere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sistemare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sollevare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("spegnere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("spezzare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("mi") + WORD("stabilire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("mi") + WORD("staccare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("stupire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("mi") + WORD("svegliare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("mi") + WORD("trasferire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("trattare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "handeln" }
    }
  }
}
KEYWORD("ti") {
  MATCH(KWRD("ti") + WORD("abbassare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("ti") + WORD("accendere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("addensare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("ti") + WORD("affrettare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("ti") + WORD("aggirare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("ti") + WORD("alzare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("aspettare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("ti") + WORD("assumere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("ti") + WORD("basare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("ti") + WORD("bloccare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("bruciare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("ti") + WORD("cambiare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("candidare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("ti") + WORD("chiamare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("ti") + WORD("cicatrizzare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("ti") + WORD("concedere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("ti") + WORD("confessare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("ti") + WORD("confondere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("ti") + WORD("congelare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("consultare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("ti") + WORD("contorcere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("ti") + WORD("difendere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("ti") + WORD("dimenare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("ti") + WORD("dimettere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("ti") + WORD("distinguere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("ti") + WORD("estinguere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("ti") + WORD("fermare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("ti") + WORD("girare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("gonfiare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("ti") + WORD("illuminare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("ti") + WORD("imbarcare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("ti") + WORD("immergere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("ti") + WORD("informare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("ti") + WORD("intensificare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("irrigidire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("ti") + WORD("lasciare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("ti") + WORD("mettere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("occupare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("ti") + WORD("orientare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("ti") + WORD("perdere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("ti") + WORD("permettere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("ti") + WORD("piantare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("precipitare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("provare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("raffreddare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("ti") + WORD("restringere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("ti") + WORD("riferire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("riposare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("ti") + WORD("ritirare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("riunire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("ti") + WORD("rompere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("rovesciare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("ti") + WORD("salutare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("ti") + WORD("sbrigare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("ti") + WORD("scagliare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("scatenare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("ti") + WORD("sciogliere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sedere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sistemare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sollevare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("spegnere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("spezzare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("ti") + WORD("stabilire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("ti") + WORD("staccare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("stupire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("ti") + WORD("svegliare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("ti") + WORD("trasferire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("trattare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "handeln" }
    }
  }
}
KEYWORD("si") {
  MATCH(KWRD("si") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("si") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("si") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("si") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("si") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("si") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("si") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("si") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("si") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("si") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("si") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("si") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("si") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("si") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("si") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("si") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("si") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("si") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("si") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("si") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("si") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("si") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("si") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("si") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("si") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("si") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("si") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("si") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("si") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("si") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("si") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("si") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("si") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("si") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("si") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("si") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("si") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("si") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("si") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("si") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("si") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("si") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("si") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("si") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("si") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("si") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("si") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("si") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("si") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("si") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("si") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("si") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("si") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("si") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "handeln" }
    }
  }
}
KEYWORD("ci") {
  MATCH(KWRD("ci") + WORD("abbassare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("ci") + WORD("accendere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("addensare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("ci") + WORD("affrettare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("ci") + WORD("aggirare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("ci") + WORD("alzare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("aspettare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("ci") + WORD("assumere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("ci") + WORD("basare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("ci") + WORD("bloccare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("bruciare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("ci") + WORD("cambiare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("candidare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("ci") + WORD("chiamare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("ci") + WORD("cicatrizzare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("ci") + WORD("concedere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("ci") + WORD("confessare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("ci") + WORD("confondere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("ci") + WORD("congelare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("consultare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("ci") + WORD("contorcere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("ci") + WORD("difendere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("ci") + WORD("dimenare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("ci") + WORD("dimettere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("ci") + WORD("distinguere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("ci") + WORD("estinguere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("ci") + WORD("fermare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("ci") + WORD("girare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("gonfiare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("ci") + WORD("illuminare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("ci") + WORD("imbarcare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("ci") + WORD("immergere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("ci") + WORD("informare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("ci") + WORD("intensificare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("irrigidire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("ci") + WORD("lasciare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("ci") + WORD("mettere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("occupare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("ci") + WORD("orientare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("ci") + WORD("perdere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("ci") + WORD("permettere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("ci") + WORD("piantare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("precipitare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("provare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("raffreddare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("ci") + WORD("restringere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("ci") + WORD("riferire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("riposare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("ci") + WORD("ritirare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("riunire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("ci") + WORD("rompere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("rovesciare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("ci") + WORD("salutare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("ci") + WORD("sbrigare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("ci") + WORD("scagliare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("scatenare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("ci") + WORD("sciogliere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("sedere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("sistemare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("ci") + WORD("sollevare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("spegnere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("spezzare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("ci") + WORD("stabilire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("ci") + WORD("staccare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("stupire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("ci") + WORD("svegliare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("ci") + WORD("trasferire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("trattare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "handeln" }
    }
  }
}
KEYWORD("vi") {
  MATCH(KWRD("vi") + WORD("abbassare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("vi") + WORD("accendere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("addensare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("vi") + WORD("affrettare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("vi") + WORD("aggirare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("vi") + WORD("alzare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("aspettare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("vi") + WORD("assumere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("vi") + WORD("basare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("vi") + WORD("bloccare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("bruciare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("vi") + WORD("cambiare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("candidare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("vi") + WORD("chiamare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("vi") + WORD("cicatrizzare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("vi") + WORD("concedere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("vi") + WORD("confessare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("vi") + WORD("confondere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("vi") + WORD("congelare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("consultare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("vi") + WORD("contorcere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("vi") + WORD("difendere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("vi") + WORD("dimenare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("vi") + WORD("dimettere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("vi") + WORD("distinguere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("vi") + WORD("estinguere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("vi") + WORD("fermare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("vi") + WORD("girare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("gonfiare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("vi") + WORD("illuminare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("vi") + WORD("imbarcare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("vi") + WORD("immergere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("vi") + WORD("informare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("vi") + WORD("intensificare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("irrigidire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("vi") + WORD("lasciare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("vi") + WORD("mettere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("occupare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("vi") + WORD("orientare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("vi") + WORD("perdere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("vi") + WORD("permettere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("vi") + WORD("piantare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("precipitare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("provare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("raffreddare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("vi") + WORD("restringere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("vi") + WORD("riferire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("riposare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("vi") + WORD("ritirare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("riunire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("vi") + WORD("rompere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("rovesciare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("vi") + WORD("salutare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("vi") + WORD("sbrigare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("vi") + WORD("scagliare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("scatenare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("vi") + WORD("sciogliere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("sedere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("sistemare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("vi") + WORD("sollevare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("spegnere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("spezzare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("vi") + WORD("stabilire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("vi") + WORD("staccare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("stupire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("vi") + WORD("svegliare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("vi") + WORD("trasferire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("trattare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "handeln" }
    }
  }
}
