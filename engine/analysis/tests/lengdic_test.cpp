// The dictionary-language evaluator: choices, conditions, meanings,
// statements, the second run of braced text and malformed programs.
#include "qob/analysis/lengdic.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "evaluator/lexer.h"
#include "evaluator/tokens.h"
#include "lengdic_fixture.h"

namespace qob {
namespace {

using testing::FakeLanguage;
using testing::MakeSentence;
using testing::NodeAt;

constexpr int kCurrent = 3;  // "come", type VT

class LengDicTest : public ::testing::Test {
 protected:
  // Evaluates `entry` for the word at `index` and returns the result.
  std::string Eval(const std::string& entry, int index = kCurrent, bool alternatives = false) {
    CLengDic evaluator(&language_, sentence_.get());
    std::string text = entry;
    evaluator.Evaluate(NodeAt(*sentence_, index), text, 0, alternatives);
    error_ = evaluator.ErrorSeen();
    return text;
  }
  CWord& Word(int index = kCurrent) { return *NodeAt(*sentence_, index)->Word(); }

  FakeLanguage language_;
  std::unique_ptr<COracion> sentence_ = MakeSentence();
  bool error_ = false;
};

TEST_F(LengDicTest, ChoicesAndTheSecondRun) {
  struct Case {
    const char* entry;
    const char* type;  // of the current word
    const char* result;
  };
  const Case cases[] = {
      {"(W=VERBO)?{\"comer\"}:{\"comida\"}", "VT", "comer"},
      {"(W=VERBO)?{\"comer\"}:{\"comida\"}", "SS", "comida"},
      // A bare word survives the failed second run; at the top it fails.
      {"{casa}", "VT", "casa"},
      {"casa", "VT", ""},
      {"{\"casa\"}", "VT", "casa"},
      {"{}", "VT", ""},
      // Braces do not nest, so choices chain without them, to the right.
      {"(W=SS)?{\"a\"}:(W=VT)?{\"b\"}:{\"c\"}", "VT", "b"},
      {"(W=SS)?{\"a\"}:(W=VT)?{\"b\"}:{\"c\"}", "AA", "c"},
      {"W=SS?{\"a\"}:W=AA?{\"b\"}:{\"c\"}", "SS", "a"},
      {"({\"p\"})", "VT", "p"},
      {"(W=VT?{\"in\"}:{\"out\"})", "VT", "in"},
      {"\xB6 a comment \xB6 (W=VT)?{\"x\"}:{\"y\"}", "VT", "x"},
      {"\t(W=VT)\r\n?\n{\"x\"} : {\"y\"}", "VT", "x"},
      // A type name of the language's dictionary, and one it does not know.
      {"(W=SS)?{\"noun\"}:{\"other\"}", "SS", "noun"},
      {"(W=QQ)?{\"a\"}:{\"b\"}", "QQ", ""},
  };
  for (const Case& c : cases) {
    sentence_ = MakeSentence();
    Word().Type = c.type;
    EXPECT_EQ(Eval(c.entry), c.result) << c.entry << " type " << c.type;
  }
}

TEST_F(LengDicTest, Conditions) {
  // Each condition is tried as "(cond)?{"T"}:{"F"}" on "come" (VT), whose
  // neighbours are el/RD perro/SS muy/DD [come] bien/DD pan/SS ./GS.
  struct Case {
    const char* condition;
    bool expected;
    std::function<void(CWord&)> setup;
  };
  const Case cases[] = {
      {"W=VERBO", true, {}},
      {"W~VERBO", false, {}},
      {"N1=ADVERBIO", true, {}},
      {"N2=SS", true, {}},
      {"N3=GS", true, {}},
      {"NEXTX(4)=SS", false, {}},  // past the end
      {"NEXTX(4)~SS", true, {}},
      {"LASTX(3)=ARTICULO", true, {}},
      {"L1=DD&L2=SS&L3=RD", true, {}},
      {"LNDD=SS", true, {}},         // skips the adverb "muy"
      {"NNDD=SS", true, {}},         // skips "bien"
      {"NNTYPE(ADVERBIO)=SS", true, {}},
      {"LNTYPE(SS)=DD", true, {}},
      {"FW=ARTICULO", true, {}},
      {"LW=GS", true, {}},
      {"W=W", true, {}},
      {"N1=L1", false, {}},
      {"NEXTX(9)=NEXTX(9)", false, {}},  // a missing word is never the same
      {"L2=\"perro\"", true, {}},
      {"\"perro\"=L2", true, {}},
      {"\"Perro\"=L2", false, {}},
      {"\"perro\"~NEXTX(9)", true, {}},
      // A missing word against a text: false (or true for "~"), and the
      // text is read, so the rest of the condition still counts.
      {"NEXTX(9)=\"pan\"", false, {}},
      {"NEXTX(9)~\"pan\"", true, {}},
      {"LASTX(9)=\"el\"|W=VT", true, {}},
      {"L3=\"el\"&LASTX(4)=\"el\"", false, {}},
      {"FTR=W", true, [](CWord& w) { w.Tense = 2; }},
      {"W=FTR", false, {}},
      {"W=MINDICATIVO", true, [](CWord& w) { w.Mood = 1; }},
      {"W~MSUBJUNTIVO", true, [](CWord& w) { w.Mood = 1; }},
      {"W=SEGUNDAP", true, [](CWord& w) { w.Person = 1; }},
      {"W=PLURAL", true, [](CWord& w) { w.Number = 1; }},
      {"W=SINGULAR", true, {}},
      {"TIPO2=SUSTANTIVO", true, [](CWord& w) { w.SecondType = "SS"; }},
      {"TIPO2~SS", false, {}},  // an empty second type is in every list
      {"INFORMAL", false, {}},
      {"FUPPER", true, [](CWord& w) { w.CaseClass = 0; }},
      {"UPPER", true, [](CWord& w) { w.CaseClass = 1; }},
      {"LOWER", false, {}},
      {"ECOMILLA", true, [](CWord& w) { w.Quoted = true; }},
      {"ELEFT(\"la,el\")", true, {}},
      {"ELEFT(\"pan\")", false, {}},
      {"ERIGHT(\"pan\")", true, {}},
      {"ELEFTT(\"SS\")", true, {}},
      {"ERIGHTT(\"RD\")", false, {}},
      {"ISABR(N1)", false, {}},
      {"IST(N2,SUSTANTIVO)", true, {}},
      {"IST(N2,\"\")", false, {}},
      {"ISNT(N2,\"\")", true, {}},
      {"ISNT(NEXTX(9),\"SS\")", true, {}},
      {"ISW(L3,\"la,el\")", true, {}},
      {"ISW(L3,\"e\")", false, {}},  // whole entries only
      {"ISNW(NEXTX(9),\"x\")", true, {}},
      {"ISSUFIX(W,\"me\")", true, {}},
      {"ISSUFIX(W,\"come\")", false, {}},  // must be longer than the suffix
      {"ISKEYSUFIX(W,\"ome\")", true, {}},
      {"ISINTIME(W,3)", true, [](CWord& w) { w.Tense = 3; }},
      // "&" binds tighter than "|"; "!" tightest.
      {"W=SS|W=VT&W=AA", false, {}},
      {"(W=SS|W=VT)&!W=AA", true, {}},
      {"!!W=VT", true, {}},
      {"!(W=SS|W=AA)", true, {}},
      // ISALL is the last number scanned.
      {"ISINTIME(W,0)&ISALL", false, {}},
      {"ISINTIME(W,7)|ISALL", true, {}},
  };
  for (const Case& c : cases) {
    sentence_ = MakeSentence();
    if (c.setup) c.setup(Word());
    const std::string entry = std::string("(") + c.condition + ")?{\"T\"}:{\"F\"}";
    EXPECT_EQ(Eval(entry), c.expected ? "T" : "F") << c.condition;
    EXPECT_FALSE(error_) << c.condition;
  }
}

// The branch a choice does not take and the side of "|" or "&" that cannot
// change the outcome are not evaluated, yet read in full: their syntax
// errors count, their numbers are the last scanned, and the texts and words
// around them keep their values.
TEST_F(LengDicTest, PartsWhoseValueIsNotUsedAreStillRead) {
  struct Case {
    const char* entry;
    const char* result;
    bool error;
  };
  const Case cases[] = {
      {"(W=VT)?{\"a\"}:(NNTYPE(ADVERBIO)=SS&ISW(FW,\"el\"))?{\"b\"}:{\"c\"}", "a", false},
      {"(W=SS)?{\"a\"}:(NNTYPE(ADVERBIO)=SS&ISW(FW,\"el\"))?{\"b\"}:{\"c\"}", "b", false},
      {"(W=SS)?(N1=DD)?{\"a\"}:{\"x\"}:(LW=GS)?{\"b\"}:{\"c\"}", "b", false},
      {"(W=VT|NEXTX(9)=SS)?{\"a\"}:{\"b\"}", "a", false},
      {"(W=SS&LASTX(2)=SS)?{\"a\"}:{\"b\"}", "b", false},
      {"(W=SS&ELEFT(\"perro\")|ERIGHT(\"pan\"))?{\"a\"}:{\"b\"}", "a", false},
      {"(W=SS&ELEFT(\"perro\")|IST(LNDD,SS)&ISW(L1,\"muy\"))?{\"a\"}:{\"b\"}", "a", false},
      // The number of a part not evaluated is still the last one scanned.
      {"((W=VT|ISINTIME(W,7))&ISALL)?{\"a\"}:{\"b\"}", "a", false},
      {"((W=SS&ISINTIME(W,0))|ISALL)?{\"a\"}:{\"b\"}", "b", false},
      {"(W=VT)?{\"a\"}:(ISINTIME(W,3))?{\"b\"}:{\"c\"}", "a", false},
      // Syntax errors where the value is not used still end the run.
      {"(W=VT)?{\"a\"}:(ISW(N1 \"x\"))?{\"b\"}:{\"c\"}", "", true},
      {"(W=SS)?(N1=)?{\"a\"}:{\"x\"}:{\"c\"}", "", true},
      {"(W=VT|N1=)?{\"a\"}:{\"b\"}", "", true},
      {"(W=SS&{\"z\"})?{\"a\"}:{\"b\"}", "", true},
      {"(W=VT)?{\"a\"}:ISINMODE(W,MMODO)?{\"b\"}:{\"c\"}", "", true},
  };
  for (const Case& c : cases) {
    sentence_ = MakeSentence();
    EXPECT_EQ(Eval(c.entry), c.result) << c.entry;
    EXPECT_EQ(error_, c.error) << c.entry;
  }
}

// A part whose value is not used is jumped over once it has been read
// whole: the runs of a program after its first give the same results,
// errors and last number, whichever branch each run takes.
TEST_F(LengDicTest, LaterRunsOfAProgramReadItAsTheFirst) {
  struct Case {
    const char* entry;
    int index;  // the word evaluated
    const char* result;
    bool error;
    int32_t number;  // the last number scanned
  };
  const char* const kBranches = "(W=VT)?{\"a\"}:(ISINTIME(W,3)|W=SS)?{\"b\"}:{\"c\"}";
  const char* const kOr = "((W=VT|ISINTIME(W,7))&ISALL)?{\"a\"}:{\"b\"}";
  const char* const kAnd = "(W=SS&NEXTX(2)=VT)?{\"a\"}:{\"b\"}";
  const char* const kBadBranch = "(W=VT)?{\"a\"}:(ISW(N1 \"x\"))?{\"b\"}:{\"c\"}";
  const char* const kChoiceAsCondition = "(W=SS&{\"z\"})?{\"a\"}:{\"b\"}";
  const char* const kTypeWord = "(W=VT)?{\"a\"}:(W=NP)?{\"b\"}:{\"c\"}";
  // Known type names around the one taken away below.
  const char* const kTypeWords = "(W=VT)?{\"a\"}:(W=SS|W=NP|W=AA)?{\"b\"}:{\"c\"}";
  const Case cases[] = {
      {kBranches, 3, "a", false, 3},
      {kBranches, 1, "b", false, 3},
      {kBranches, 6, "c", false, 3},
      {kOr, 3, "a", false, 7},
      {kOr, 1, "b", false, 7},
      {kAnd, 1, "a", false, 2},
      {kAnd, 3, "b", false, 2},
      {kBadBranch, 3, "", true, 0},
      {kBadBranch, 1, "", true, 0},
      {kChoiceAsCondition, 3, "", true, 0},
      {kChoiceAsCondition, 1, "", true, 0},
      {kTypeWord, 3, "a", false, 0},
      {kTypeWord, 1, "c", false, 0},
      {kTypeWords, 3, "a", false, 0},
      {kTypeWords, 1, "b", false, 0},
  };
  const auto run = [&](const char* entry, int index, int32_t* number) {
    CLengDic evaluator(&language_, sentence_.get());
    std::string text = entry;
    evaluator.Evaluate(NodeAt(*sentence_, index), text, 0, false);
    error_ = evaluator.ErrorSeen();
    *number = evaluator.NumberValue();
    return text;
  };
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      int32_t number = -1;
      EXPECT_EQ(run(c.entry, c.index, &number), c.result) << c.entry << " @" << c.index;
      EXPECT_EQ(error_, c.error) << c.entry << " @" << c.index;
      EXPECT_EQ(number, c.number) << c.entry << " @" << c.index;
    }
  }
  // A type name the language no longer knows, in a part not used, is an
  // error again.
  language_.types_.erase("NP");
  const std::pair<const char*, int> after_change[] = {
      {kTypeWord, 3}, {kTypeWords, 3}, {kTypeWords, 1}};
  for (const auto& [entry, index] : after_change) {
    int32_t number = -1;
    EXPECT_EQ(run(entry, index, &number), "") << entry << " @" << index;
    EXPECT_TRUE(error_) << entry << " @" << index;
  }
}

// A text may hold several sentences: ELEFT and ERIGHT look no further than
// the marks that end the sentence of the word, though they find the mark.
TEST_F(LengDicTest, WordScansStayInTheirSentence) {
  sentence_ = std::make_unique<COracion>("pan ? el perro come . bien");
  for (const char* text : {"pan", "?", "el", "perro", "come", ".", "bien"}) {
    auto w = std::make_unique<CWord>(text);
    w->Key = text;
    w->Type = "SS";
    sentence_->Words.AddTail(std::move(w));
  }
  const struct {
    const char* condition;
    bool expected;
  } cases[] = {
      {"ELEFT(\"el\")", true},   {"ELEFT(\"pan\")", false}, {"ELEFT(\"?\")", true},
      {"ERIGHT(\".\")", true},   {"ERIGHT(\"bien\")", false},
  };
  for (const auto& c : cases) {
    const std::string entry = std::string("(") + c.condition + ")?{\"T\"}:{\"F\"}";
    EXPECT_EQ(Eval(entry, 4), c.expected ? "T" : "F") << c.condition;
  }
}

TEST_F(LengDicTest, GroupedMoods) {
  // ISINMODE is true when the word's mood and the tested mood share a
  // simple mood; "=" compares the codes themselves.
  struct Case {
    int word_mood;
    const char* mood;
    bool in_mode;
    bool equal;
  };
  const Case cases[] = {
      {4, "MSUBJUNTIVO", true, true},      {7, "MSUBJUNTIVO", true, false},
      {7, "MIMPERATIVO", true, false},     {7, "MINDICATIVO", false, false},
      {4, "MSUBJIMP", true, false},        {7, "MSUBJIMP", true, true},
      {8, "MINDICATIVO", true, false},     {9, "MPARTICIPIO", true, false},
      {10, "MPARTICIPIO", true, false},    {11, "MIMPERATIVO", false, false},
      {12, "MIMPERATIVO", true, false},    {13, "MINFINITIVO", true, false},
      {14, "MSUBJIMPIND", true, false},    {15, "MPOTENCIAL", true, false},
      {16, "MINDICATIVO", false, false},   {16, "MSUBJPART", true, true},
      {5, "MGERUNDIO", true, true},        {0, "MIMPINF", true, false},
      {3, "MSUBJPART", false, false},      {14, "MSUBJIND", true, true},
  };
  for (const Case& c : cases) {
    sentence_ = MakeSentence();
    Word().Mood = c.word_mood;
    EXPECT_EQ(Eval(std::string("(ISINMODE(W,") + c.mood + "))?{\"T\"}:{\"F\"}"),
              c.in_mode ? "T" : "F")
        << c.word_mood << " " << c.mood;
    EXPECT_EQ(Eval(std::string("(W=") + c.mood + ")?{\"T\"}:{\"F\"}"), c.equal ? "T" : "F")
        << c.word_mood << " = " << c.mood;
  }
  // MMODO is a keyword that no production takes.
  EXPECT_EQ(Eval("(W=MMODO)?{\"T\"}:{\"F\"}"), "");
  EXPECT_TRUE(error_);
}

TEST_F(LengDicTest, MeaningsAndMarks) {
  EXPECT_EQ(Eval("\"comer\""), "comer");
  EXPECT_EQ(Word().Gender, 0);
  EXPECT_EQ(Word().Number, 0);
  EXPECT_FALSE(Word().Reflexive);

  EXPECT_EQ(Eval("\"casas\"*$!"), "casas");
  EXPECT_EQ(Word().Gender, 1);
  EXPECT_EQ(Word().Number, 1);
  EXPECT_TRUE(Word().Reflexive);

  // Without marks the word's own marks decide; "-" is neuter.
  sentence_ = MakeSentence();
  Word().FeminineMark = true;
  Word().PluralMark = true;
  EXPECT_EQ(Eval("\"x\""), "x");
  EXPECT_EQ(Word().Gender, 1);
  EXPECT_EQ(Word().Number, 1);
  EXPECT_EQ(Eval("\"x\"-"), "x");
  EXPECT_EQ(Word().Gender, 2);

  // With statements after it, a meaning without "!" keeps the reflexive flag.
  sentence_ = MakeSentence();
  Word().Reflexive = true;
  EXPECT_EQ(Eval("\"x\", SETPART()"), "x");
  EXPECT_TRUE(Word().Reflexive);
  EXPECT_EQ(Eval("\"x\""), "x");
  EXPECT_FALSE(Word().Reflexive);

  // Statements alone choose no text.
  EXPECT_EQ(Eval("SETREF()"), "");
  EXPECT_TRUE(Word().Reflexive);
  EXPECT_FALSE(error_);
  // Nor does a braced branch that holds statements only.
  EXPECT_EQ(Eval("(W=VT)?{SETPLURAL()}:{\"n\"}"), "");
  EXPECT_TRUE(Word().PluralMark);
}

TEST_F(LengDicTest, Readings) {
  EXPECT_EQ(Eval("\"ordenador\"*, @TC \"computadora\"$, @[pc;software,red] \"equipo\"-!"),
            "ordenador");
  ASSERT_EQ(Word().Readings.size(), 2u);
  const CWordEsp& tc = *Word().Readings[0];
  EXPECT_EQ(tc.Speciality, "TC");
  EXPECT_EQ(tc.Meaning, "computadora");
  EXPECT_EQ(tc.MeaningNumber, 1);
  const CWordEsp& gg = *Word().Readings[1];
  EXPECT_EQ(gg.Speciality, "GG");
  EXPECT_EQ(gg.Meaning, "equipo");
  EXPECT_EQ(gg.MeaningGender, 2);
  EXPECT_EQ(gg.MeaningReflexive, 1);
  EXPECT_EQ(gg.Alternatives, (std::vector<std::string>{"pc", "software", "red"}));

  // With add-alternatives the meaning itself goes in front.
  Eval("\"uno\"$, @TC \"dos\"", kCurrent, true);
  ASSERT_EQ(Word().Readings.size(), 4u);
  EXPECT_EQ(Word().Readings[0]->Speciality, "GG");
  EXPECT_EQ(Word().Readings[0]->Meaning, "uno");
  EXPECT_EQ(Word().Readings[0]->MeaningNumber, 1);
  EXPECT_EQ(Word().Readings[3]->Meaning, "dos");
}

TEST_F(LengDicTest, FeatureStatements) {
  struct Case {
    const char* statement;
    std::function<void(const CWord&)> check;
  };
  const Case cases[] = {
      {"SETVERBO(\"1203\")",
       [](const CWord& w) {
         EXPECT_EQ(w.Mood, 1);
         EXPECT_EQ(w.Tense, 2);
         EXPECT_EQ(w.Number, 0);
         EXPECT_EQ(w.Person, 3);
       }},
      {"SETMODO(5), TIME(3), SETVERBO(\"120\")",
       [](const CWord& w) {
         EXPECT_EQ(w.Mood, 0);
         EXPECT_EQ(w.Tense, 0);
         EXPECT_EQ(w.Number, 0);
         EXPECT_EQ(w.Person, 2);
       }},
      {"TIME(3), SETVERBO(\"4x11\")",
       [](const CWord& w) {
         EXPECT_EQ(w.Mood, 4);
         EXPECT_EQ(w.Tense, 3);  // a non-digit leaves its feature
         EXPECT_EQ(w.Person, 1);
       }},
      {"SETPERSONA(1)", [](const CWord& w) { EXPECT_EQ(w.Person, 0); }},
      {"SETPERSONA(3)", [](const CWord& w) { EXPECT_EQ(w.Person, 2); }},
      {"SETCASO(1)", [](const CWord& w) { EXPECT_EQ(w.CaseClass, 1); }},
      {"SETPART()", [](const CWord& w) { EXPECT_TRUE(w.PrepWithoutArticle); }},
      {"SETNEGADO(1)", [](const CWord& w) { EXPECT_TRUE(w.Negative); }},
      {"SETMODO(4)", [](const CWord& w) { EXPECT_EQ(w.Mood, 4); }},
      {"TIME(1)", [](const CWord& w) { EXPECT_EQ(w.Tense, 1); }},
      {"SETART(2)", [](const CWord& w) { EXPECT_EQ(w.InsertNumber, 2); }},
      {"ADD(4)", [](const CWord& w) { EXPECT_EQ(w.AddNumber, 4); }},
      {"SETPREFIJO('re@@')", [](const CWord& w) { EXPECT_EQ(w.PrefixTranslation, "re@@"); }},
      {"SETSUFIJO('@@mente')", [](const CWord& w) { EXPECT_EQ(w.SuffixTranslation, "@@mente"); }},
      {"SETTIPO(SS), SETTIPO2(AA)",
       [](const CWord& w) {
         EXPECT_EQ(w.Type, "SS");
         EXPECT_EQ(w.SecondType, "AA");
       }},
      {"SETPATRON(\"abc\")", [](const CWord& w) { EXPECT_EQ(w.Pattern, 'a'); }},
      {"SETPATRON(\"\")", [](const CWord& w) { EXPECT_EQ(w.Pattern, ' '); }},
      {"SETPLURAL()", [](const CWord& w) { EXPECT_TRUE(w.PluralMark); }},
      {"SETPLURAL(), SETSINGULAR()", [](const CWord& w) { EXPECT_FALSE(w.PluralMark); }},
      {"SETFEMENINO()",
       [](const CWord& w) {
         EXPECT_TRUE(w.FeminineMark);
         EXPECT_EQ(w.Gender, 1);
       }},
      {"SETREF()", [](const CWord& w) { EXPECT_TRUE(w.Reflexive); }},
      {"DEL()", [](const CWord& w) { EXPECT_TRUE(w.Deleted); }},
      {"ISLPNOTART(\"de\")", [](const CWord& w) { EXPECT_EQ(w.LastPrepText, "de"); }},
      {"OFNOTART(), FIRSTNOTART()",
       [](const CWord& w) {
         EXPECT_TRUE(w.OfNotArticle);
         EXPECT_TRUE(w.FirstNotArticle);
       }},
      {"OFAS(\"of\")", [](const CWord& w) { EXPECT_EQ(w.OfText, "of"); }},
      {"SETESDRUJULA()", [](const CWord& w) { EXPECT_EQ(w.Root, "come"); }},
      {"SETKEYPREF(\"co\",\"re\")", [](const CWord& w) { EXPECT_EQ(w.Root, "reme"); }},
      {"SETKEYSUF(\"me\",\"mer\")", [](const CWord& w) { EXPECT_EQ(w.Root, "comer"); }},
      {"SETKEYSUF(\"me\",\"a,b\")", [](const CWord& w) { EXPECT_EQ(w.Root, "co,a,b"); }},
      {"SETKEYSUF(\"xx\",\"y\")", [](const CWord& w) { EXPECT_EQ(w.Root, "come"); }},
  };
  for (const Case& c : cases) {
    sentence_ = MakeSentence();
    EXPECT_EQ(Eval(c.statement), "") << c.statement;
    EXPECT_FALSE(error_) << c.statement;
    c.check(Word());
  }

  sentence_ = MakeSentence();
  Word().Translation = "eats";
  Eval("\"x\", SETTRADPREF(\"ea\",\"be\"), SETTRADSUF(\"s\",\"en\"), SETTRADSUF(\"\",\"zz\")");
  EXPECT_EQ(Word().Translation, "beten");

  sentence_ = MakeSentence();
  Word().Root = "\xE1rbol\xE9";  // árbolé
  Eval("DELACCENT()");
  EXPECT_EQ(Word().Root, "arbole");
}

TEST_F(LengDicTest, StatementsOnOtherWords) {
  Eval("SL1(\"very\"), SL2(\"dog\"), SN1(\"well\"), SN2(\"bread\"), SETFW(\"the\")");
  for (int i : {0, 1, 2, 4, 5}) {
    EXPECT_TRUE(Word(i).Resolved) << i;
    EXPECT_EQ(Word(i).Translation, Word(i).OriginalTranslation);
  }
  EXPECT_EQ(Word(2).Translation, "very");
  EXPECT_EQ(Word(1).Translation, "dog");
  EXPECT_EQ(Word(4).Translation, "well");
  EXPECT_EQ(Word(5).Translation, "bread");
  EXPECT_EQ(Word(0).Translation, "the");

  sentence_ = MakeSentence();
  Eval("SETW(N2,\"b\"), DEL(N1), INS(L1,3), ADD(N2,5), SETTIPO(N3,NP), SETMODO(L2,4), "
       "TIME(L2,1), SETNEGADO(N1,1), SETW(NEXTX(20),\"none\")");
  EXPECT_EQ(Word(5).Translation, "b");
  EXPECT_TRUE(Word(4).Deleted);
  EXPECT_EQ(Word(2).InsertNumber, 3);
  EXPECT_EQ(Word(5).AddNumber, 5);
  EXPECT_EQ(Word(6).Type, "NP");
  EXPECT_EQ(Word(1).Mood, 4);
  EXPECT_EQ(Word(1).Tense, 1);
  EXPECT_TRUE(Word(4).Negative);
  EXPECT_FALSE(error_);

  // NEXT passes over nouns, adverbs, articles ...; ISLNDDSET over adverbs.
  sentence_ = MakeSentence();
  Word(6).Type = "VT";
  Eval("NEXT(\".\",\"!\"), ISLNDDSET(SUSTANTIVO,\"hound\")");
  EXPECT_EQ(Word(6).Translation, "!");
  EXPECT_EQ(Word(1).Translation, "hound");
  sentence_ = MakeSentence();
  Eval("NEXT(\"bien\",\"x\"), ISLNDDSET(\"gato,perro\",\"cur\"), LAST(\"pan\",\"y\")");
  EXPECT_EQ(Word(4).Translation, "");  // an adverb is passed over
  EXPECT_EQ(Word(1).Translation, "cur");
  EXPECT_FALSE(error_);

  // INSWAFTER puts a new looked-up word after the current one.
  sentence_ = MakeSentence();
  Eval("INSWAFTER(\"se\",\"OO\"), INSWAFTER(\"y\",\"C\")");
  EXPECT_EQ(sentence_->Words.Count(), 9u);
  EXPECT_EQ(Word(4).Text, "y");
  EXPECT_EQ(Word(4).Type, "");  // a one-letter type is not set
  EXPECT_EQ(Word(5).Text, "se");
  EXPECT_EQ(Word(5).Type, "OO");
  EXPECT_TRUE(Word(5).LookedUp);
}

// A malformed entry is an error; the text keeps what the program produced
// before the error (a word must not vanish because its entry has a fault
// after its meaning).
TEST_F(LengDicTest, MalformedEntriesKeepWhatTheyProduced) {
  struct Case {
    const char* entry;
    const char* result;
  };
  const Case cases[] = {
      {"(", ""},           {"{", ""},
      {"\"a\" (", "a"},    {"'", ""},
      {"(W=VERBO)?", ""},  {"W=VERBO", ""},
      {"SNP(1)", ""},      {"MMODO", ""},
      {"SETREF(", ""},     {"\"a\" \"b\"", "a"},
      {"\"a\",", "a"},     {"\"a\" ,x", "a"},
      {"@", ""},           {"@G \"x\"", ""},
      {"(W=VT)?{a}:{b} extra", "a"},
      {"(W=VT)", ""},      {"!{\"a\"}", ""},
      {"({a})?{b}:{c}", "a"},
      {"SETTIPO(QQ)", ""}, {"ADD(N1)", ""},
      {"\"comer\" #", "comer"},
      {"ISINMODE(W,MMODO)?{a}:{b}", ""},
      {"SETVERBO(1203)", ""}, {")", ""},
      {"\x01\x02\xFF", ""},
  };
  for (const Case& c : cases) {
    sentence_ = MakeSentence();
    EXPECT_EQ(Eval(c.entry), c.result) << c.entry;
    EXPECT_TRUE(error_) << c.entry;
  }
}

TEST_F(LengDicTest, ABlankChosenTextStaysTheResultWithASyntaxError) {
  // A choice of an empty or blank text runs that text again as a program,
  // which the grammar refuses at its end: the error is recorded and the
  // chosen text stays the result. Common in the bundled entries, so it has
  // a short path that must give the same result and message.
  struct Case {
    const char* entry;
    const char* result;
    const char* message;
  };
  const Case cases[] = {
      {"{}", "", "syntax error at column 0, before [fin de cadena]"},
      {"{ }", " ", "syntax error at column 1, before [fin de cadena]"},
      {"{\t\r\n}", "\t\r\n", "syntax error at column 3, before [fin de cadena]"},
      {"(W=SS)?{\"a\"}:{}", "", "syntax error at column 0, before [fin de cadena]"},
      {"(W=VT)?{}:{\"a\"}", "", "syntax error at column 0, before [fin de cadena]"},
      {"{\xB6 only a comment \xB6}", "\xB6 only a comment \xB6",
       "syntax error at column 18, before [fin de cadena]"},
  };
  for (const Case& c : cases) {
    sentence_ = MakeSentence();
    CLengDic evaluator(&language_, sentence_.get());
    std::string text = c.entry;
    evaluator.Evaluate(NodeAt(*sentence_, kCurrent), text, 0, false);
    EXPECT_EQ(text, c.result) << c.entry;
    EXPECT_TRUE(evaluator.ErrorSeen()) << c.entry;
    EXPECT_EQ(evaluator.LastErrorMessage(), c.message) << c.entry;
  }
  // An empty program itself is no program at all: nothing runs.
  CLengDic evaluator(&language_, sentence_.get());
  std::string empty;
  evaluator.Evaluate(NodeAt(*sentence_, kCurrent), empty, 0, false);
  EXPECT_EQ(empty, "");
  EXPECT_FALSE(evaluator.ErrorSeen());
}

TEST_F(LengDicTest, DeepAndLongInputsStayBounded) {
  // Nesting past the limit is an error, not a stack overflow.
  for (const char* unit : {"(", "!", "W=VT?{\"a\"}:"}) {
    std::string entry;
    for (int i = 0; i < 20000; ++i) entry += unit;
    EXPECT_EQ(Eval(entry), "");
    EXPECT_TRUE(error_);
  }
  std::string nested;
  for (int i = 0; i < 100; ++i) nested += "(";
  nested += "W=VT";
  for (int i = 0; i < 100; ++i) nested += ")";
  EXPECT_EQ(Eval(nested + "?{\"deep\"}:{\"no\"}"), "deep");

  // An over-long word or meaning is copied whole.
  const std::string long_text(100000, 'x');
  EXPECT_EQ(Eval("\"" + long_text + "\""), long_text);
  EXPECT_EQ(Eval("{" + long_text + "}"), long_text);
  EXPECT_EQ(Eval(long_text), "");
}

TEST_F(LengDicTest, EmptyTextsAndMissingNodesChangeNothing) {
  CLengDic evaluator(&language_, sentence_.get());
  std::string text;
  evaluator.Evaluate(NodeAt(*sentence_, 0), text, 0, false);
  EXPECT_EQ(text, "");
  text = "{\"x\"}";
  evaluator.Evaluate(nullptr, text, 0, false);
  EXPECT_EQ(text, "{\"x\"}");
  // Without language data no word is a type name and the lists are empty.
  CLengDic bare(static_cast<const DictionaryLanguageData*>(nullptr), nullptr);
  text = "(W=VERBO|FW=W|LNDD=W)?{\"a\"}:{\"b\"}";
  bare.Evaluate(NodeAt(*sentence_, 1), text, 0, false);
  EXPECT_EQ(text, "b");
  // A failed evaluation never hands on the result of the one before.
  text = "{\"first\"}";
  evaluator.Evaluate(NodeAt(*sentence_, 1), text, 0, false);
  EXPECT_EQ(text, "first");
  text = "broken";
  evaluator.Evaluate(NodeAt(*sentence_, 1), text, 0, false);
  EXPECT_EQ(text, "");
}

TEST(LengDicTokens, KeywordTableAndNames) {
  using namespace lengdic;
  EXPECT_EQ(KeywordCount(), 111);
  EXPECT_EQ(FindKeyword("LAST"), FindKeyword("ISLNDDSET"));
  EXPECT_EQ(FindKeyword("W"), kPalabra);
  EXPECT_EQ(FindKeyword("w"), kError);  // case counts
  EXPECT_EQ(FindKeyword("SETTIPO2"), kSetTipo2);
  EXPECT_EQ(FindKeyword(""), kError);
  EXPECT_EQ(TokenName(kEnd), "[fin de cadena]");
  EXPECT_EQ(TokenName(kError), "[error]");
  EXPECT_EQ(TokenName(kSetPer), "SET_PER");
  EXPECT_EQ(TokenName(kIsLastNotDDSet), "IsLastNotDDSet");
  EXPECT_EQ(TokenName('\n'), "'\\n'");
  EXPECT_EQ(TokenName('?'), "'?'");
  EXPECT_EQ(TokenName(200), "char 200");
}

// A condition is compiled the first time its program's value is read on a
// thread (within a whole choice that does not compile, the second time)
// and evaluated from that form afterwards: every program answers the same
// every way (result, error and its message, the number scanned last, the
// word's changes), malformed ones included, for every word.
TEST(LengDicCompiled, ConditionsAnswerAsTheirText) {
  const char* const programs[] = {
      "(W=VERBO&N1=ADVERBIO|L1=SS)?{\"a\"}:{\"b\"}",
      "(!(W~VT)&!ISALL|NEXTX(2)=SS&LASTX(3)=ARTICULO)?{\"a\"}:{\"b\"}",
      "(ISINTIME(W,2)&ISALL)?{\"a\"}:(ISALL|ISINTIME(W,0))?{\"b\"}:{\"c\"}",
      "(LNDD=SS|NNDD=SS&NNTYPE(ADVERBIO)=SS&LNTYPE(SS)~DD)?{\"a\"}:{\"b\"}",
      "(FW=ARTICULO&LW=GS&W=W&N1~L1)?{\"a\"}:{\"b\"}",
      "(W=\"come\"|\"pan\"=N2|N1~\"bien\")?{\"a\"}:{\"b\"}",
      "(W=MINDICATIVO&W=FTR&FTR=W&W=TERCERAP&W=SINGULAR|W=PLURAL)?{\"a\"}:{\"b\"}",
      "(FUPPER|UPPER|LOWER&ECOMILLA|TIPO2=VT&INFORMAL|TIPO2~SS&ECOMILLA)?{\"a\"}:{\"b\"}",
      "(ELEFT(\"perro,gato\")&ERIGHTT(\"GS\")|ERIGHT(\"x\")|ELEFTT(\"RD\"))?{\"a\"}:{\"b\"}",
      "(ISABR(W)|IST(W,VERBO)&ISNT(N1,\"SS\")&IST(L1,SS))?{\"a\"}:{\"b\"}",
      ("(ISW(W,\"come,bebe\")&ISNW(N1,\"muy\")|ISSUFIX(W,\"me\")|ISKEYSUFIX(L1,\"ro\"))?"
       "{\"a\"}:{\"b\"}"),
      "(ISINMODE(W,MSUBJIMPIND)&W=NP|W=MMODO)?{\"a\"}:{\"b\"}",
      "((W=VT)?{\"x\"}:{\"y\"})?{\"a\"}:{\"b\"}",
      "(W=VT&{\"z\"})?{\"a\"}:{\"b\"}",
      "(W=VT|ISW(N1 \"x\"))?{\"a\"}:{\"b\"}",
      "(W=VT|W=QQ)?{\"a\"}:{\"b\"}",
      "(W=SS|NEXTX(9)=VT)?{\"a\"}:{\"b\"}",
      "(W=VT) 5",
      "(W=VT&ISALL 4)?{\"a\"}:{\"b\"}",
      "W=VT?{\"a\"}:W=SS?{SETPERSONA(3)}:{\"c\",SETVERBO(\"1234\")}",
      // A word named again (and by a list of another text) is the same word.
      ("(N1=SS&N1~VT|LNTYPE(SS)=VT&LNTYPE(SS)~SS|LNTYPE(DD)=SS)?{\"a\"}:"
       "N1=SS?{\"b\"}:NEXTX(2)=N1?{\"c\"}:{\"d\"}"),
  };
  struct Answer {
    std::string text;
    bool error = false;
    std::string message;
    int32_t number = 0;
    int32_t person = 0;
    int32_t mood = 0;
    bool operator==(const Answer&) const = default;
  };
  FakeLanguage language;
  const auto answers = [&](const char* program) {
    std::vector<std::array<Answer, 3>> runs;
    for (int index = 0; index < 7; ++index) {
      // A thread of its own: none of its programs is compiled yet.
      std::thread([&] {
        std::array<Answer, 3> run;
        for (Answer* answer : {&run[0], &run[1], &run[2]}) {
          std::unique_ptr<COracion> sentence = MakeSentence();
          CWord& word = *NodeAt(*sentence, kCurrent)->Word();
          word.Mood = 1;
          word.Tense = 2;
          word.SecondType = "VT";
          NodeAt(*sentence, 1)->Word()->CaseClass = 0;
          NodeAt(*sentence, 2)->Word()->CaseClass = 1;
          NodeAt(*sentence, 5)->Word()->Quoted = true;
          CLengDic evaluator(&language, sentence.get());
          evaluator.SetInformalPronoun(index % 2 == 0);
          answer->text = program;
          evaluator.Evaluate(NodeAt(*sentence, index), answer->text, 0, false);
          answer->error = evaluator.ErrorSeen();
          answer->message = evaluator.LastErrorMessage();
          answer->number = evaluator.NumberValue();
          answer->person = NodeAt(*sentence, index)->Word()->Person;
          answer->mood = NodeAt(*sentence, index)->Word()->Mood;
        }
        runs.push_back(run);
      }).join();
    }
    return runs;
  };
  for (const char* program : programs) {
    int index = 0;
    for (const auto& run : answers(program)) {
      const Answer& first = run[0];
      for (const Answer& later : {run[1], run[2]}) {
        EXPECT_EQ(later, first) << program << " @" << index << ": " << first.text << " / "
                                << later.text << " " << first.message << " / " << later.message;
      }
      ++index;
    }
  }
}

// The evaluator reads each program through a replay of its stored scan:
// every token, column and number is the lexer's, and whether a word is a
// type name is asked of the language each time (the same text under two
// languages gives each language's answer).
TEST(LengDicTokens, ReplayGivesTheLexersTokens) {
  using namespace lengdic;
  FakeLanguage with_types;
  FakeLanguage other;
  other.types_ = {"XX"};
  std::vector<std::string> programs = {
      "TIPO2 = {SS,VT} ? {uno} : W(1) = \"casa\" ? {dos} : {tres}",
      "SS XX perro SS",
      "  12 99999999999 3 ",
      "{sin cierre",
      "\xB6 nota \xB6 \"cadena\" 'dato' @[sem] @ES @x",
      "ISUPPER & !ISLOWER | (VT) # SS",
      "",
      "   ",
  };
  // Long programs of one length that differ only away from their start,
  // middle and end, more of them than the store compares before hashing,
  // each met again after the others.
  for (const char* middle : {"SS", "VT", "NP", "ZZ", "12", "(|", "!&", "AA", "#?", "GS"}) {
    programs.push_back("{" + std::string(98, 'x') + "} " + middle + " {" + std::string(290, 'y') +
                       "}");
  }
  const FakeLanguage* const languages[] = {&with_types, &other, nullptr};
  for (const FakeLanguage* language : languages) {
    for (const std::string& program : programs) {
      Lexer lexer(program, language);
      Replay replay(program, language);
      for (int i = 0; i < 16; ++i) {
        const Lexeme want = lexer.Next();
        const Lexeme got = replay.Next();
        EXPECT_EQ(got.token, want.token) << program << " token " << i;
        EXPECT_EQ(got.text, want.text) << program << " token " << i;
        EXPECT_EQ(got.number, want.number) << program << " token " << i;
        EXPECT_EQ(got.column, want.column) << program << " token " << i;
      }
    }
  }
}

}  // namespace
}  // namespace qob
