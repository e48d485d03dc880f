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
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("mi") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("mi") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "mir $2 $4 $5 $3" }
      #2 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("mi") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "mir $2 $3 $4" }
      #2 { TRANSLATION = "fehlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $5 $6 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $4 $5" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ich $2 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("mi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("mi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("mi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ich $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("mi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("mi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("mi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("mi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $1 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("mi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $1 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("mi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $1" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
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
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("ti") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ti") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "dir $2 $4 $5 $3" }
      #2 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ti") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "dir $2 $3 $4" }
      #2 { TRANSLATION = "fehlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $5 $6 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $4 $5" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "du $2 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ti") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ti") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ti") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "du $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ti") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ti") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ti") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ti") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $1 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("ti") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $1 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("ti") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $1" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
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
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("gli") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("gli") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihm $2 $4 $5 $3" }
      #2 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("gli") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihm $2 $3 $4" }
      #2 { TRANSLATION = "fehlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("gli") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $5 $6 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $4 $5" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("gli") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "er $2 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("gli") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("gli") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("gli") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "er $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("gli") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("gli") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("gli") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("gli") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $1 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("gli") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $1 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("gli") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $1" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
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
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("le") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("le") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("le") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("le") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("le") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "fehlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("le") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $5 $6 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $4 $5" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("le") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "sie $2 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("le") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("le") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("le") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("le") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "sie $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("le") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("le") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("le") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("le") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $1 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("le") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $1 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(TYPE(SS) + KWRD("le") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $1" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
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
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("ci") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ci") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "uns $2 $4 $5 $3" }
      #2 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("ci") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "uns $2 $3 $4" }
      #2 { TRANSLATION = "fehlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $5 $6 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $4 $5" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "wir $2 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ci") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("ci") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("ci") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "wir $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ci") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("ci") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ci") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("ci") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $1 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("ci") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $1 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("ci") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $1" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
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
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("vi") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("vi") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "euch $2 $4 $5 $3" }
      #2 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(KWRD("vi") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "euch $2 $3 $4" }
      #2 { TRANSLATION = "fehlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $6 $7 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 nicht $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 nicht" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $5 $6 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $4 $5" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3 $4" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "ihr $2 $3" }
      #2 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("vi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(TYPE(RD) + TYPE(SS) + KWRD("vi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht $6" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + WORD("non") + KWRD("vi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 5 TIME = 5 PERSON = 5 NUMBER = 5 CASE = 1 TRANSLATION = "ihr $5 $1 $2 nicht" }
      #5 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("vi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2 $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("questo","questa","questi","queste","quel","quello","quella","quei","quelle") + TYPE(SS) + KWRD("vi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 $2" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #1 { GRAMTYPE = RI GENDER = 2 NUMBER = 2 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("vi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + WORD("non") + KWRD("vi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $1 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("vi") + WORD("servire") + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $1 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(TYPE(SS) + KWRD("vi") + WORD("servire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $1" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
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
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("me") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "mir $3 $5 $6 $4" }
      #3 { TRANSLATION = "fehlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "mir $3 $4 $5" }
      #3 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $6 $7 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("non") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ich $4 $5 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $6 $7 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $5 $6" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("me") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ich $3 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = SINGULAR }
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
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("te") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "dir $3 $5 $6 $4" }
      #3 { TRANSLATION = "fehlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "dir $3 $4 $5" }
      #3 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $6 $7 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("non") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "du $4 $5 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $6 $7 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $5 $6" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("te") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "du $3 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = SINGULAR }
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
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lui") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihm $3 $5 $6 $4" }
      #3 { TRANSLATION = "fehlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihm $3 $4 $5" }
      #3 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $6 $7 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("non") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "er $4 $5 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $6 $7 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $5 $6" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lui") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "er $3 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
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
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lei") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "fehlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $6 $7 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("non") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "sie $4 $5 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $6 $7 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $5 $6" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("lei") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "sie $3 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = THIRD NUMBER = SINGULAR }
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
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("noi") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "uns $3 $5 $6 $4" }
      #3 { TRANSLATION = "fehlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "uns $3 $4 $5" }
      #3 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $6 $7 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("non") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "wir $4 $5 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $6 $7 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $5 $6" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("noi") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "wir $3 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = FIRST NUMBER = PLURAL }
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
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("voi") + WORD("piacere") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "mögen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "euch $3 $5 $6 $4" }
      #3 { TRANSLATION = "fehlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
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
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "euch $3 $4 $5" }
      #3 { TRANSLATION = "fehlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = NOMINATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("mancare") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4" }
      #3 { TRANSLATION = "vermissen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $7 $8 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #7 { GENDER = 8 NUMBER = 8 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 nicht $5" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $6 $7 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 $6 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("non") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = 4 NUMBER = 4 CASE = 1 TRANSLATION = "ihr $4 $5 nicht" }
      #4 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $6 $7 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #6 { GENDER = 7 NUMBER = 7 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(DD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(DD) + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(DD) + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(DD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(RD) + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $5 $6" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #5 { GENDER = 6 NUMBER = 6 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(AP) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 GRAMTYPE = RI DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(RI) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4 $5" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = AINDEFINITE }
    }
  }
  MATCH(WORD("a") + KWRD("voi") + WORD("servire") + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = 3 NUMBER = 3 CASE = 1 TRANSLATION = "ihr $3 $4" }
      #3 { TRANSLATION = "brauchen" PERSON = SECOND NUMBER = PLURAL }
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
KEYWORD("mi") {
  MATCH(KWRD("mi") + WORD("abbassare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("mi") + WORD("abituare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "gewöhnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("abituare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "gewöhnen" }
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
  MATCH(KWRD("mi") + WORD("agitare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "aufregen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("agitare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "aufregen" }
    }
  }
  MATCH(KWRD("mi") + WORD("allenare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("allontanare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "entfernen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("allontanare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "entfernen" }
    }
  }
  MATCH(KWRD("mi") + WORD("alzare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("annoiare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "langweilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("annoiare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "langweilen" }
    }
  }
  MATCH(KWRD("mi") + WORD("aprire") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "öffnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("aprire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "öffnen" }
    }
  }
  MATCH(KWRD("mi") + WORD("arrabbiare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "ärgern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("arrabbiare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "ärgern" }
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
  MATCH(KWRD("mi") + WORD("avvicinare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "nähern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("avvicinare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "nähern" }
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
  MATCH(KWRD("mi") + WORD("calmare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "beruhigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("calmare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "beruhigen" }
    }
  }
  MATCH(KWRD("mi") + WORD("cambiare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("candidare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "bewerben" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("mi") + WORD("chiedere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "fragen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("chiedere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "fragen" }
    }
  }
  MATCH(KWRD("mi") + WORD("chiudere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "schließen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("chiudere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "schließen" }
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
  MATCH(KWRD("mi") + WORD("concentrare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "konzentrieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("concentrare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "konzentrieren" }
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
  MATCH(KWRD("mi") + WORD("decidere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "entscheiden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("decidere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "entscheiden" }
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
  MATCH(KWRD("mi") + WORD("dimenticare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("mi") + WORD("dimettere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("mi") + WORD("disperare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("mi") + WORD("distinguere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("mi") + WORD("divertire") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "amüsieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("divertire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "amüsieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("esercitare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("mi") + WORD("estinguere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("mi") + WORD("ferire") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "verletzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("ferire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "verletzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("fermare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("mi") + WORD("fidare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("mi") + WORD("girare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "umdrehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("girare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("godere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "genießen" }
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
  MATCH(KWRD("mi") + WORD("impoverire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("mi") + WORD("incontrare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "treffen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("incontrare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "treffen" }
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
  MATCH(KWRD("mi") + WORD("interessare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "interessieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("interessare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "interessieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("irrigidire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("mi") + WORD("iscrivere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "anmelden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("iscrivere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "anmelden" }
    }
  }
  MATCH(KWRD("mi") + WORD("lamentare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "beschweren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("lamentare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "beschweren" }
    }
  }
  MATCH(KWRD("mi") + WORD("lasciare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "trennen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("lasciare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("mi") + WORD("lavare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "waschen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("lavare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "waschen" }
    }
  }
  MATCH(KWRD("mi") + WORD("mescolare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("mi") + WORD("mettere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("muovere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("mi") + WORD("nascondere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "verstecken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("nascondere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "verstecken" }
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
  MATCH(KWRD("mi") + WORD("perdere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "verlaufen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("perdere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("mi") + WORD("permettere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "leisten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("permettere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("mi") + WORD("pettinare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "kämmen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("pettinare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "kämmen" }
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
  MATCH(KWRD("mi") + WORD("preoccupare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("mi") + WORD("preparare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "vorbereiten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("preparare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "vorbereiten" }
    }
  }
  MATCH(KWRD("mi") + WORD("presentare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "vorstellen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("presentare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "vorstellen" }
    }
  }
  MATCH(KWRD("mi") + WORD("provare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("radere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "rasieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("radere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "rasieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("raffreddare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "erkälten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("raffreddare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("mi") + WORD("rallegrare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "freuen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("rallegrare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "freuen" }
    }
  }
  MATCH(KWRD("mi") + WORD("restringere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("mi") + WORD("riconciliare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("mi") + WORD("ricordare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "erinnern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("ricordare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "erinnern" }
    }
  }
  MATCH(KWRD("mi") + WORD("riferire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("rilassare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("mi") + WORD("ripetere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "wiederholen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("ripetere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "wiederholen" }
    }
  }
  MATCH(KWRD("mi") + WORD("riposare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("mi") + WORD("riscaldare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwärmen" }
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
  MATCH(KWRD("mi") + WORD("salutare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "verabschieden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("salutare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("mi") + WORD("sbagliare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "irren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sbagliare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "irren" }
    }
  }
  MATCH(KWRD("mi") + WORD("sbrigare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "beeilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("mi") + WORD("scongelare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("mi") + WORD("scordare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("mi") + WORD("scusare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "entschuldigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("scusare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "entschuldigen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sedere") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "setzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sedere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sentire") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "fühlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sentire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sistemare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("mi") + WORD("slogare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verstauchen" }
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
  MATCH(KWRD("mi") + WORD("spogliare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sposare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heiraten" }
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
  MATCH(KWRD("mi") + WORD("togliere") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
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
  MATCH(KWRD("mi") + WORD("travestire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("mi") + WORD("truccare") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "schminken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("truccare") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "schminken" }
    }
  }
  MATCH(KWRD("mi") + WORD("vestire") | SUFFIX("o","ai","ei","ii") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mir $3 $4" }
      #2 { TRANSLATION = "anziehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("vestire") | SUFFIX("o","ai","ei","ii")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 mich" }
      #2 { TRANSLATION = "anziehen" }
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
  MATCH(KWRD("ti") + WORD("abituare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "gewöhnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("abituare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "gewöhnen" }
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
  MATCH(KWRD("ti") + WORD("agitare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "aufregen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("agitare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "aufregen" }
    }
  }
  MATCH(KWRD("ti") + WORD("allenare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("allontanare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "entfernen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("allontanare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "entfernen" }
    }
  }
  MATCH(KWRD("ti") + WORD("alzare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("annoiare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "langweilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("annoiare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "langweilen" }
    }
  }
  MATCH(KWRD("ti") + WORD("aprire") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "öffnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("aprire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "öffnen" }
    }
  }
  MATCH(KWRD("ti") + WORD("arrabbiare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "ärgern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("arrabbiare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "ärgern" }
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
  MATCH(KWRD("ti") + WORD("avvicinare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "nähern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("avvicinare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "nähern" }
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
  MATCH(KWRD("ti") + WORD("calmare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "beruhigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("calmare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "beruhigen" }
    }
  }
  MATCH(KWRD("ti") + WORD("cambiare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("candidare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "bewerben" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("ti") + WORD("chiedere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "fragen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("chiedere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "fragen" }
    }
  }
  MATCH(KWRD("ti") + WORD("chiudere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "schließen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("chiudere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "schließen" }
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
  MATCH(KWRD("ti") + WORD("concentrare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "konzentrieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("concentrare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "konzentrieren" }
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
  MATCH(KWRD("ti") + WORD("decidere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "entscheiden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("decidere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "entscheiden" }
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
  MATCH(KWRD("ti") + WORD("dimenticare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ti") + WORD("dimettere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("ti") + WORD("disperare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("ti") + WORD("distinguere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("ti") + WORD("divertire") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "amüsieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("divertire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "amüsieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("esercitare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("ti") + WORD("estinguere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("ti") + WORD("ferire") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "verletzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("ferire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "verletzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("fermare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("ti") + WORD("fidare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("ti") + WORD("girare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "umdrehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("girare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("godere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "genießen" }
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
  MATCH(KWRD("ti") + WORD("impoverire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("ti") + WORD("incontrare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "treffen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("incontrare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "treffen" }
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
  MATCH(KWRD("ti") + WORD("interessare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "interessieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("interessare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "interessieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("irrigidire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("ti") + WORD("iscrivere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "anmelden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("iscrivere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "anmelden" }
    }
  }
  MATCH(KWRD("ti") + WORD("lamentare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "beschweren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("lamentare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "beschweren" }
    }
  }
  MATCH(KWRD("ti") + WORD("lasciare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "trennen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("lasciare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("ti") + WORD("lavare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "waschen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("lavare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "waschen" }
    }
  }
  MATCH(KWRD("ti") + WORD("mescolare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("ti") + WORD("mettere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("muovere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("ti") + WORD("nascondere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "verstecken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("nascondere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "verstecken" }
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
  MATCH(KWRD("ti") + WORD("perdere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "verlaufen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("perdere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("ti") + WORD("permettere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "leisten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("permettere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("ti") + WORD("pettinare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "kämmen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("pettinare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "kämmen" }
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
  MATCH(KWRD("ti") + WORD("preoccupare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("ti") + WORD("preparare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "vorbereiten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("preparare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "vorbereiten" }
    }
  }
  MATCH(KWRD("ti") + WORD("presentare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "vorstellen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("presentare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "vorstellen" }
    }
  }
  MATCH(KWRD("ti") + WORD("provare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("radere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "rasieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("radere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "rasieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("raffreddare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "erkälten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("raffreddare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("ti") + WORD("rallegrare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "freuen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("rallegrare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "freuen" }
    }
  }
  MATCH(KWRD("ti") + WORD("restringere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("ti") + WORD("riconciliare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("ti") + WORD("ricordare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "erinnern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("ricordare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "erinnern" }
    }
  }
  MATCH(KWRD("ti") + WORD("riferire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("rilassare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("ti") + WORD("ripetere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "wiederholen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("ripetere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "wiederholen" }
    }
  }
  MATCH(KWRD("ti") + WORD("riposare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("ti") + WORD("riscaldare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwärmen" }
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
  MATCH(KWRD("ti") + WORD("salutare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "verabschieden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("salutare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("ti") + WORD("sbagliare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "irren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sbagliare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "irren" }
    }
  }
  MATCH(KWRD("ti") + WORD("sbrigare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "beeilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("ti") + WORD("scongelare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("ti") + WORD("scordare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ti") + WORD("scusare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "entschuldigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("scusare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "entschuldigen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sedere") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "setzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sedere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sentire") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "fühlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sentire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sistemare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("ti") + WORD("slogare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verstauchen" }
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
  MATCH(KWRD("ti") + WORD("spogliare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sposare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heiraten" }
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
  MATCH(KWRD("ti") + WORD("togliere") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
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
  MATCH(KWRD("ti") + WORD("travestire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("ti") + WORD("truccare") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "schminken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("truccare") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "schminken" }
    }
  }
  MATCH(KWRD("ti") + WORD("vestire") | SUFFIX("i") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dir $3 $4" }
      #2 { TRANSLATION = "anziehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("vestire") | SUFFIX("i")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 dich" }
      #2 { TRANSLATION = "anziehen" }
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
  MATCH(KWRD("si") + WORD("abituare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "gewöhnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("abituare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "gewöhnen" }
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
  MATCH(KWRD("si") + WORD("agitare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "aufregen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("agitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "aufregen" }
    }
  }
  MATCH(KWRD("si") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("si") + WORD("allontanare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "entfernen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("allontanare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "entfernen" }
    }
  }
  MATCH(KWRD("si") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("si") + WORD("annoiare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "langweilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("annoiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "langweilen" }
    }
  }
  MATCH(KWRD("si") + WORD("aprire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "öffnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("aprire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "öffnen" }
    }
  }
  MATCH(KWRD("si") + WORD("arrabbiare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "ärgern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("arrabbiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "ärgern" }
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
  MATCH(KWRD("si") + WORD("avvicinare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "nähern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("avvicinare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "nähern" }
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
  MATCH(KWRD("si") + WORD("calmare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "beruhigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("calmare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "beruhigen" }
    }
  }
  MATCH(KWRD("si") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "bewerben" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("si") + WORD("chiedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "fragen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("chiedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "fragen" }
    }
  }
  MATCH(KWRD("si") + WORD("chiudere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "schließen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("chiudere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "schließen" }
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
  MATCH(KWRD("si") + WORD("concentrare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "konzentrieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("concentrare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "konzentrieren" }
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
  MATCH(KWRD("si") + WORD("decidere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "entscheiden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("decidere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "entscheiden" }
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
  MATCH(KWRD("si") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("si") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("si") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("si") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("si") + WORD("divertire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "amüsieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("divertire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "amüsieren" }
    }
  }
  MATCH(KWRD("si") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("si") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("si") + WORD("ferire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "verletzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("ferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "verletzen" }
    }
  }
  MATCH(KWRD("si") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("si") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("si") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "umdrehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("si") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "genießen" }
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
  MATCH(KWRD("si") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("si") + WORD("incontrare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "treffen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("incontrare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "treffen" }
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
  MATCH(KWRD("si") + WORD("interessare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "interessieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("interessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "interessieren" }
    }
  }
  MATCH(KWRD("si") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("si") + WORD("iscrivere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "anmelden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("iscrivere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "anmelden" }
    }
  }
  MATCH(KWRD("si") + WORD("lamentare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "beschweren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("lamentare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "beschweren" }
    }
  }
  MATCH(KWRD("si") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "trennen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("si") + WORD("lavare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "waschen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("lavare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "waschen" }
    }
  }
  MATCH(KWRD("si") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("si") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("si") + WORD("nascondere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "verstecken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("nascondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "verstecken" }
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
  MATCH(KWRD("si") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "verlaufen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("si") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "leisten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("si") + WORD("pettinare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "kämmen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("pettinare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "kämmen" }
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
  MATCH(KWRD("si") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("si") + WORD("preparare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "vorbereiten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("preparare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "vorbereiten" }
    }
  }
  MATCH(KWRD("si") + WORD("presentare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "vorstellen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("presentare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "vorstellen" }
    }
  }
  MATCH(KWRD("si") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("si") + WORD("radere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "rasieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("radere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "rasieren" }
    }
  }
  MATCH(KWRD("si") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "erkälten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("si") + WORD("rallegrare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "freuen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("rallegrare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "freuen" }
    }
  }
  MATCH(KWRD("si") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("si") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("si") + WORD("ricordare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "erinnern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("ricordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "erinnern" }
    }
  }
  MATCH(KWRD("si") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("si") + WORD("ripetere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "wiederholen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("ripetere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "wiederholen" }
    }
  }
  MATCH(KWRD("si") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("si") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwärmen" }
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
  MATCH(KWRD("si") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "verabschieden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("si") + WORD("sbagliare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "irren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sbagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "irren" }
    }
  }
  MATCH(KWRD("si") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "beeilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("si") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("si") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("si") + WORD("scusare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "entschuldigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("scusare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "entschuldigen" }
    }
  }
  MATCH(KWRD("si") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "setzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "fühlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("si") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("si") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verstauchen" }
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
  MATCH(KWRD("si") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heiraten" }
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
  MATCH(KWRD("si") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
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
  MATCH(KWRD("si") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("si") + WORD("truccare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "schminken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("truccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "schminken" }
    }
  }
  MATCH(KWRD("si") + WORD("vestire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich $3 $4" }
      #2 { TRANSLATION = "anziehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("vestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 sich" }
      #2 { TRANSLATION = "anziehen" }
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
  MATCH(KWRD("ci") + WORD("abituare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "gewöhnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("abituare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "gewöhnen" }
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
  MATCH(KWRD("ci") + WORD("agitare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "aufregen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("agitare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "aufregen" }
    }
  }
  MATCH(KWRD("ci") + WORD("allenare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("allontanare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "entfernen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("allontanare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "entfernen" }
    }
  }
  MATCH(KWRD("ci") + WORD("alzare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("annoiare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "langweilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("annoiare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "langweilen" }
    }
  }
  MATCH(KWRD("ci") + WORD("aprire") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "öffnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("aprire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "öffnen" }
    }
  }
  MATCH(KWRD("ci") + WORD("arrabbiare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "ärgern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("arrabbiare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "ärgern" }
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
  MATCH(KWRD("ci") + WORD("avvicinare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "nähern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("avvicinare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "nähern" }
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
  MATCH(KWRD("ci") + WORD("calmare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "beruhigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("calmare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "beruhigen" }
    }
  }
  MATCH(KWRD("ci") + WORD("cambiare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("candidare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "bewerben" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("ci") + WORD("chiedere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "fragen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("chiedere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "fragen" }
    }
  }
  MATCH(KWRD("ci") + WORD("chiudere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "schließen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("chiudere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "schließen" }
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
  MATCH(KWRD("ci") + WORD("concentrare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "konzentrieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("concentrare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "konzentrieren" }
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
  MATCH(KWRD("ci") + WORD("decidere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "entscheiden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("decidere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "entscheiden" }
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
  MATCH(KWRD("ci") + WORD("dimenticare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ci") + WORD("dimettere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("ci") + WORD("disperare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("ci") + WORD("distinguere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("ci") + WORD("divertire") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "amüsieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("divertire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "amüsieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("esercitare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("ci") + WORD("estinguere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("ci") + WORD("ferire") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "verletzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("ferire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "verletzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("fermare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("ci") + WORD("fidare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("ci") + WORD("girare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "umdrehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("girare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("godere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "genießen" }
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
  MATCH(KWRD("ci") + WORD("impoverire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("ci") + WORD("incontrare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "treffen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("incontrare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "treffen" }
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
  MATCH(KWRD("ci") + WORD("interessare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "interessieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("interessare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "interessieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("irrigidire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("ci") + WORD("iscrivere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "anmelden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("iscrivere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "anmelden" }
    }
  }
  MATCH(KWRD("ci") + WORD("lamentare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "beschweren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("lamentare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "beschweren" }
    }
  }
  MATCH(KWRD("ci") + WORD("lasciare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "trennen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("lasciare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("ci") + WORD("lavare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "waschen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("lavare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "waschen" }
    }
  }
  MATCH(KWRD("ci") + WORD("mescolare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("ci") + WORD("mettere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("muovere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("ci") + WORD("nascondere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "verstecken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("nascondere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "verstecken" }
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
  MATCH(KWRD("ci") + WORD("perdere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "verlaufen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("perdere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("ci") + WORD("permettere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "leisten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("permettere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("ci") + WORD("pettinare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "kämmen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("pettinare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "kämmen" }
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
  MATCH(KWRD("ci") + WORD("preoccupare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("ci") + WORD("preparare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "vorbereiten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("preparare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "vorbereiten" }
    }
  }
  MATCH(KWRD("ci") + WORD("presentare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "vorstellen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("presentare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "vorstellen" }
    }
  }
  MATCH(KWRD("ci") + WORD("provare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("radere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "rasieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("radere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "rasieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("raffreddare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "erkälten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("raffreddare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("ci") + WORD("rallegrare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "freuen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("rallegrare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "freuen" }
    }
  }
  MATCH(KWRD("ci") + WORD("restringere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("ci") + WORD("riconciliare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("ci") + WORD("ricordare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "erinnern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("ricordare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "erinnern" }
    }
  }
  MATCH(KWRD("ci") + WORD("riferire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("rilassare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("ci") + WORD("ripetere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "wiederholen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("ripetere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "wiederholen" }
    }
  }
  MATCH(KWRD("ci") + WORD("riposare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("ci") + WORD("riscaldare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwärmen" }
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
  MATCH(KWRD("ci") + WORD("salutare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "verabschieden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("salutare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("ci") + WORD("sbagliare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "irren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("sbagliare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "irren" }
    }
  }
  MATCH(KWRD("ci") + WORD("sbrigare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "beeilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("ci") + WORD("scongelare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("ci") + WORD("scordare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ci") + WORD("scusare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "entschuldigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("scusare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "entschuldigen" }
    }
  }
  MATCH(KWRD("ci") + WORD("sedere") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "setzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("sedere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("sentire") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "fühlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("sentire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("ci") + WORD("sistemare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("ci") + WORD("slogare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verstauchen" }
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
  MATCH(KWRD("ci") + WORD("spogliare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("sposare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heiraten" }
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
  MATCH(KWRD("ci") + WORD("togliere") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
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
  MATCH(KWRD("ci") + WORD("travestire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("ci") + WORD("truccare") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "schminken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("truccare") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "schminken" }
    }
  }
  MATCH(KWRD("ci") + WORD("vestire") | SUFFIX("mo") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns $3 $4" }
      #2 { TRANSLATION = "anziehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("vestire") | SUFFIX("mo")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 uns" }
      #2 { TRANSLATION = "anziehen" }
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
  MATCH(KWRD("vi") + WORD("abituare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "gewöhnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("abituare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "gewöhnen" }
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
  MATCH(KWRD("vi") + WORD("agitare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "aufregen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("agitare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "aufregen" }
    }
  }
  MATCH(KWRD("vi") + WORD("allenare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("allontanare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "entfernen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("allontanare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "entfernen" }
    }
  }
  MATCH(KWRD("vi") + WORD("alzare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("annoiare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "langweilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("annoiare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "langweilen" }
    }
  }
  MATCH(KWRD("vi") + WORD("aprire") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "öffnen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("aprire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "öffnen" }
    }
  }
  MATCH(KWRD("vi") + WORD("arrabbiare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "ärgern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("arrabbiare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "ärgern" }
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
  MATCH(KWRD("vi") + WORD("avvicinare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "nähern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("avvicinare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "nähern" }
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
  MATCH(KWRD("vi") + WORD("calmare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "beruhigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("calmare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "beruhigen" }
    }
  }
  MATCH(KWRD("vi") + WORD("cambiare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("candidare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "bewerben" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("vi") + WORD("chiedere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "fragen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("chiedere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "fragen" }
    }
  }
  MATCH(KWRD("vi") + WORD("chiudere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "schließen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("chiudere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "schließen" }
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
  MATCH(KWRD("vi") + WORD("concentrare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "konzentrieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("concentrare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "konzentrieren" }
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
  MATCH(KWRD("vi") + WORD("decidere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "entscheiden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("decidere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "entscheiden" }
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
  MATCH(KWRD("vi") + WORD("dimenticare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("vi") + WORD("dimettere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("vi") + WORD("disperare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("vi") + WORD("distinguere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("vi") + WORD("divertire") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "amüsieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("divertire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "amüsieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("esercitare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("vi") + WORD("estinguere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("vi") + WORD("ferire") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "verletzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("ferire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "verletzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("fermare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("vi") + WORD("fidare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("vi") + WORD("girare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "umdrehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("girare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("godere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "genießen" }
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
  MATCH(KWRD("vi") + WORD("impoverire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("vi") + WORD("incontrare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "treffen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("incontrare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "treffen" }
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
  MATCH(KWRD("vi") + WORD("interessare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "interessieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("interessare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "interessieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("irrigidire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("vi") + WORD("iscrivere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "anmelden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("iscrivere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "anmelden" }
    }
  }
  MATCH(KWRD("vi") + WORD("lamentare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "beschweren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("lamentare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "beschweren" }
    }
  }
  MATCH(KWRD("vi") + WORD("lasciare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "trennen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("lasciare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("vi") + WORD("lavare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "waschen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("lavare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "waschen" }
    }
  }
  MATCH(KWRD("vi") + WORD("mescolare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("vi") + WORD("mettere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("muovere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("vi") + WORD("nascondere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "verstecken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("nascondere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "verstecken" }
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
  MATCH(KWRD("vi") + WORD("perdere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "verlaufen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("perdere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("vi") + WORD("permettere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "leisten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("permettere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("vi") + WORD("pettinare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "kämmen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("pettinare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "kämmen" }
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
  MATCH(KWRD("vi") + WORD("preoccupare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("vi") + WORD("preparare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "vorbereiten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("preparare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "vorbereiten" }
    }
  }
  MATCH(KWRD("vi") + WORD("presentare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "vorstellen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("presentare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "vorstellen" }
    }
  }
  MATCH(KWRD("vi") + WORD("provare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("radere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "rasieren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("radere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "rasieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("raffreddare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "erkälten" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("raffreddare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("vi") + WORD("rallegrare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "freuen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("rallegrare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "freuen" }
    }
  }
  MATCH(KWRD("vi") + WORD("restringere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("vi") + WORD("riconciliare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("vi") + WORD("ricordare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "erinnern" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("ricordare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "erinnern" }
    }
  }
  MATCH(KWRD("vi") + WORD("riferire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("rilassare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("vi") + WORD("ripetere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "wiederholen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("ripetere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "wiederholen" }
    }
  }
  MATCH(KWRD("vi") + WORD("riposare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("vi") + WORD("riscaldare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "aufwärmen" }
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
  MATCH(KWRD("vi") + WORD("salutare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "verabschieden" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("salutare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("vi") + WORD("sbagliare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "irren" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("sbagliare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "irren" }
    }
  }
  MATCH(KWRD("vi") + WORD("sbrigare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "beeilen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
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
  MATCH(KWRD("vi") + WORD("scongelare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("vi") + WORD("scordare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("vi") + WORD("scusare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "entschuldigen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("scusare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "entschuldigen" }
    }
  }
  MATCH(KWRD("vi") + WORD("sedere") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "setzen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("sedere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("sentire") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "fühlen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("sentire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("vi") + WORD("sistemare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("vi") + WORD("slogare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verstauchen" }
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
  MATCH(KWRD("vi") + WORD("spogliare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("sposare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "heiraten" }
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
  MATCH(KWRD("vi") + WORD("togliere") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "ausziehen" }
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
  MATCH(KWRD("vi") + WORD("travestire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2" }
      #2 { TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("vi") + WORD("truccare") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "schminken" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("truccare") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "schminken" }
    }
  }
  MATCH(KWRD("vi") + WORD("vestire") | SUFFIX("te") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch $3 $4" }
      #2 { TRANSLATION = "anziehen" }
      #3 { GENDER = 4 NUMBER = 4 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("vestire") | SUFFIX("te")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = 2 NUMBER = 2 CASE = 1 TRANSLATION = "$2 euch" }
      #2 { TRANSLATION = "anziehen" }
    }
  }
}
KEYWORD("mi") {
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("sono","ero","sarò") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("mi") + WORD("sono","ero","sarò") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
}
KEYWORD("ti") {
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dir $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dir $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("sei","eri","sarai") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("ti") + WORD("sei","eri","sarai") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
}
KEYWORD("si") {
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("è","era","sarà") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("si") + WORD("è","era","sarà") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
}
KEYWORD("si") {
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 sich nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 sich $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(WORD("non") + KWRD("si") + WORD("sono","erano","saranno") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("si") + WORD("sono","erano","saranno") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = THIRD NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = THIRD NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
}
KEYWORD("ci") {
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("ci") + WORD("siamo","eravamo","saremo") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
}
KEYWORD("vi") {
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("abbassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ducken" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("accendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "angehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("addensare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eindicken" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("affrettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eilen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("aggirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "herumstreichen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("allenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trainieren" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("alzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("aspettare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erwarten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("assumere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "übernehmen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("basare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("bloccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("bruciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anbrennen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("cambiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("candidare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("candidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewerben" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("chiamare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heißen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("cicatrizzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verheilen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("concedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "gönnen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("confessare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beichten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("confondere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "durcheinanderkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("congelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erfrieren" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("consultare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beraten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("contorcere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "winden" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("difendere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "wehren" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("dimenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zappeln" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("dimenticare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("dimettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurücktreten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("disperare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verzweifeln" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("distinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "hervorstechen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("esercitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "üben" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("estinguere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aussterben" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("fermare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bleiben" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("fidare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vertrauen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("girare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("girare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "umdrehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("godere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "genießen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("gonfiare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anschwellen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("illuminare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufleuchten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("imbarcare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einsteigen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("immergere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "tauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("impoverire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verarmen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("informare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkundigen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("intensificare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "eskalieren" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("irrigidire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erstarren" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("lasciare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("lasciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "trennen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("mescolare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "mischen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("mettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("muovere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "bewegen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("occupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kümmern" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("orientare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurechtfinden" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("perdere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("perdere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verlaufen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("permettere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("permettere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "leisten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("piantare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("precipitare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "stürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("preoccupare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "sorgen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("provare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "anprobieren" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("raffreddare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("raffreddare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "erkälten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("restringere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schrumpfen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riconciliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "versöhnen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("rilassare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "entspannen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausruhen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riscaldare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwärmen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("ritirare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zurückziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("riunire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zusammenkommen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("rompere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "kaputtgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("rovesciare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verschütten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("salutare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("salutare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verabschieden" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sbrigare") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sbrigare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "beeilen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scagliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "losstürzen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scatenare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "toben" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sciogliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "schmelzen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scongelare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "auftauen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("scordare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "vergessen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sedere") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sedere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "setzen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $6 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #5 { GENDER = 6 NUMBER = 6 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sentire") + TYPE(RD) + TYPE(SS)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $5 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
      #4 { GENDER = 5 NUMBER = 5 DECLINATION = ACCUSATIVE ATYPE = ADEFINITE }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sentire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "fühlen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sistemare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "einrichten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("slogare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verstauchen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sollevare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufstehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("spegnere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("spezzare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "zerreißen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("spogliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("sposare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "heiraten" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("stabilire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "niederlassen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("staccare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "abgehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("stupire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "staunen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("svegliare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "sein" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "aufwachen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("togliere")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ausziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("trasferire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "ziehen" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("trattare")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "handeln" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("siete","eravate","sarete") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 nicht $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
    }
  }
  MATCH(KWRD("vi") + WORD("siete","eravate","sarete") + WORD("travestire")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE TRANSLATION = "verkleiden" }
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
  MATCH(WORD("io") + WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 mich nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("io") + WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 mich nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("io") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("io") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("non") + KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 mich nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { TRANSLATION = "sehr" }
    }
  }
  MATCH(KWRD("mi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 mich $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("tu") + WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 dich nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("tu") + WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$4 dich nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("tu") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("tu") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("non") + KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$3 dich nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { TRANSLATION = "sehr" }
    }
  }
  MATCH(KWRD("ti") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = SINGULAR CASE = 1 TRANSLATION = "$2 dich $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = SINGULAR }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("noi") + WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 uns nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("noi") + WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 uns nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("noi") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("noi") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("non") + KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 uns nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { TRANSLATION = "sehr" }
    }
  }
  MATCH(KWRD("ci") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = FIRST NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 uns $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = FIRST NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("voi") + WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 euch nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
      #6 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("voi") + WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 4 TIME = 4 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$4 euch nicht $6 $5" }
      #4 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #5 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("voi") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("voi") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
      #5 { TRANSLATION = "sehr" }
    }
  }
  MATCH(WORD("non") + KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 3 TIME = 3 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$3 euch nicht $5 $4" }
      #3 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #4 { GRAMTYPE = VT MODE = PARTICIPLE }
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
  MATCH(KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + WORD("molto")) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
      #4 { TRANSLATION = "sehr" }
    }
  }
  MATCH(KWRD("vi") + WORD("essere") + TYPE(PT,PI,AA) + TYPE(DD)) {
    PHRASE {
      #0 { GRAMTYPE = VT MODE = 2 TIME = 2 PERSON = SECOND NUMBER = PLURAL CASE = 1 TRANSLATION = "$2 euch $4 $3" }
      #2 { TRANSLATION = "haben" PERSON = SECOND NUMBER = PLURAL }
      #3 { GRAMTYPE = VT MODE = PARTICIPLE }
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
