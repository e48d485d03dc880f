// The rule-file language end to end: what each statement stores, the
// messages of a compile and its error recovery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qob/rules/rule_dictionary.h"
#include "test_util.h"

namespace qob {
namespace {

using testing::DescribeTable;
using testing::Messages;
using V = std::vector<std::string>;

// A known good statement used by several tests; its only item, KWRD(de), is also its anchor, so it
// describes with anchor=0.
const char kDeRule[] = "KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #1 { GENDER = MALE } } } }\n";

// One dictionary per test, and each compile starts over, replacing the table and the messages.
// Compile checks CompileText's result against expect_ok and returns DescribeTable's lines, so a
// failed compile can still be checked for what it kept.
class Compiler : public ::testing::Test {
 protected:
  // Compiles `text` and returns the table's rules.
  V Compile(const std::string& text, bool expect_ok = true) {
    EXPECT_EQ(dic_.CompileText(std::string_view(text)), expect_ok) << text;
    return DescribeTable(dic_.GetRuleTable());
  }
  const CCompiledRuleTable& Table() const { return dic_.GetRuleTable(); }

  CDccComodin dic_;
};

TEST_F(Compiler, ReferenceKeywordStatement) {
  // The anchor is the KWRD item at index 1. A name such as FEMALE is stored in Gender itself,
  // while a number such as NUMBER = 3 goes to the From field, NumberFrom.
  EXPECT_EQ(
      Compile("KEYWORD(DE) { MATCH(TYPE(NC) + KWRD(DE) + TYPE(NC)) { ACTION { #1 { GENDER = FEMALE "
              "NUMBER = 3 } } } }"),
      V{"DE: TYPE(NC) + KWRD(DE) + TYPE(NC) anchor=1 ACTION[#1{Gender=1 NumberFrom=3}]"});
  const CMatchItem& rule = *dic_.FindKeywordEntry("DE")->Rules.at(0);
  ASSERT_EQ(rule.Items.size(), 3u);
  EXPECT_EQ(rule.Items[0].Kinds, (std::vector<int16_t>{kMatchType}));
  EXPECT_EQ(rule.Items[1].Kinds, (std::vector<int16_t>{kMatchKwrd}));
  EXPECT_EQ(rule.Items[0].Values, rule.Items[2].Values);
  EXPECT_EQ(rule.CmdType, -1);
  EXPECT_TRUE(rule.PhraseActions.empty() && rule.ExecuteActions.empty());
  CActionPhrase expected;
  expected.Target = 1;
  expected.Gender = 1;
  expected.NumberFrom = 3;
  EXPECT_TRUE(rule.Actions.at(0) == expected);
  // Type names and keyword texts go to their own pools, each text once: both TYPE(NC) items share
  // one entry.
  EXPECT_EQ(Table().StringPools[kTypeLists].Texts, V{"NC"});
  EXPECT_EQ(Table().StringPools[kKeywordTexts].Texts, V{"DE"});
  EXPECT_EQ(dic_.FindKeywordEntry("DE")->Value, -1);
}

TEST_F(Compiler, ReferenceWildcardStatement) {
  // A WILDCARD statement has no MATCH, so its rule holds no items and anchor -1, and the CMDTYPE
  // name goes to the command-type pool.
  EXPECT_EQ(Compile("WILDCARD(\"ART\") { CMDTYPE(XX) EXECUTE { #0 { DELETE = TRUE } } }"),
            V{"ART: anchor=-1 cmd=XX EXECUTE[#0{Delete=1}]"});
  EXPECT_TRUE(dic_.FindKeywordEntry("ART")->Rules.at(0)->Items.empty());
  EXPECT_EQ(Table().StringPools[kCmdTypeNames].Texts, V{"XX"});
}

TEST_F(Compiler, TextsOfNamesAndStrings) {
  struct Case {
    const char* item;
    const char* described;
  };
  // Bare names are upper-cased, and single-quoted text keeps its case. A double-quoted string in
  // TYPE stays one text with its ';', while bare names split at ';' or ','. Nested parentheses and
  // '|' flatten into one list of alternatives, and the defined CASA is replaced by its text
  // wherever a name may stand.
  const Case cases[] = {
      {"KWRD(de)", "KWRD(DE)"},
      {"KWRD(\"DE\")", "KWRD(DE)"},
      {"KWRD('de')", "KWRD(de)"},
      {"TYPE(NC;AJ)", "TYPE(NC,AJ)"},
      {"TYPE(NC,AJ)", "TYPE(NC,AJ)"},
      {"TYPE(\"NC;AJ\")", "TYPE(NC;AJ)"},
      {"WORD(de, \"del\")", "WORD(DE,del)"},
      {"TYPE(NC) | FUPR(X) | AUPR(Y)", "TYPE(NC)|FUPR(X)|AUPR(Y)"},
      {"(TYPE(NC) | (FUPR(X))) | AUPR(Y)", "TYPE(NC)|FUPR(X)|AUPR(Y)"},
      {"FIND(a) + SUFFIX(b) + PREFFIX(c) + FIELD(d)",
       "FIND(A) + SUFFIX(B) + PREFFIX(C) + FIELD(D)"},
      {"KWRD(CASA)", "KWRD(house)"},
      {"TYPE(CASA; nc)", "TYPE(house,NC)"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("DEFINE(CASA, \"house\") KEYWORD(\"k\") { MATCH(") +
                             c.item + ") { PHRASE { #0 { COMPLEX = TRUE } } } }";
    const V rules = Compile(text);
    ASSERT_EQ(rules.size(), 1u) << c.item;
    // Only the items are compared; everything from " anchor" on is cut off.
    EXPECT_EQ(rules[0].substr(0, rules[0].find(" anchor")), std::string("k: ") + c.described);
  }
}

TEST_F(Compiler, KeywordNamesSplitAtCommasAndSemicolons) {
  // A quoted keyword name splits at ';' and ',' into one entry per part, each holding its own copy
  // of the rule. The empty part between two commas becomes an entry under the empty text.
  EXPECT_EQ(Compile("KEYWORD(\"de;del\") { MATCH(TYPE(P)) { ACTION { #1 { CASE = UPPER } } } }"),
            (V{"de: TYPE(P) anchor=-1 ACTION[#1{LetterCase=1}]",
               "del: TYPE(P) anchor=-1 ACTION[#1{LetterCase=1}]"}));
  EXPECT_EQ(Compile("KEYWORD(\"a,,b\") { MATCH(TYPE(P)) { PHRASE { #0 { CASE = MIX } } } }").size(),
            3u);
  EXPECT_NE(dic_.FindKeywordEntry(""), nullptr);
}

TEST_F(Compiler, StatementsForOneNameAccumulateInSourceOrder) {
  // The description lists entries by name (AB before DE), each with its rules in source order. de,
  // "DE" and WILDCARD(de) all meet in one entry.
  EXPECT_EQ(
      Compile(
          "KEYWORD(de) { MATCH(TYPE(A)) { ACTION { #1 { TIME = PAST } } }\n"
          "              MATCH(TYPE(B)) { PHRASE { #0 { TIME = RPAST } } } }\n"
          "KEYWORD(\"DE\", ab) { MATCH(TYPE(C)) { ACTION { #1 { TIME = IPAST } } PHRASE { #0 { "
          "TIME = FUTURE } } } }\n"
          "WILDCARD(de) { CMDTYPE(\"q\") EXECUTE { #0 { TIME = PRESENT } #1 { TIME = 2 } } }\n"),
      (V{"AB: TYPE(C) anchor=-1 ACTION[#1{Time=3}] PHRASE[#0{Time=2}]",
         "DE: TYPE(A) anchor=-1 ACTION[#1{Time=1}]", "DE: TYPE(B) anchor=-1 PHRASE[#0{Time=1}]",
         "DE: TYPE(C) anchor=-1 ACTION[#1{Time=3}] PHRASE[#0{Time=2}]",
         "DE: anchor=-1 cmd=q EXECUTE[#0{Time=0} #1{TimeFrom=2}]"}));
}

// A second compile of the same text gives the same rules and keyword pool, not a doubled table.
TEST_F(Compiler, CompilingTwiceGivesTheSameTable) {
  const std::string text =
      std::string(kDeRule) +
      "KEYWORD(ab) { MATCH(TYPE(X) + KWRD(ab)) { PHRASE { #0 { KEY = \"k\" } } } }";
  const V first = Compile(text);
  const V pool = Table().StringPools[kKeywordTexts].Texts;
  EXPECT_EQ(Compile(text), first);
  EXPECT_EQ(Table().StringPools[kKeywordTexts].Texts, pool);
}

TEST_F(Compiler, IncludeInATextStoresNothing) {
  // INCLUDE is accepted but, in text compiled this way, adds no rule and no message.
  EXPECT_EQ(Compile("INCLUDE(\"X\") INCLUDE(ab)"), V{});
  EXPECT_TRUE(Messages(dic_).empty());
}

TEST_F(Compiler, OneAndTwoLetterWordsAreTextsLongerOnesMustBeDefined) {
  // A bare name of one or two letters is its own text; a longer one must name a DEFINE, or the
  // compile fails with kUndefinedName on the name's line.
  EXPECT_EQ(Compile("KEYWORD(de) { MATCH(TYPE(NC)) { ACTION { #1 { GENDER = MALE } } } }"),
            V{"DE: TYPE(NC) anchor=-1 ACTION[#1{Gender=0}]"});
  EXPECT_EQ(
      Compile("KEYWORD(house) { MATCH(TYPE(NC)) { ACTION { #1 { GENDER = MALE } } } }", false),
      V{});
  EXPECT_EQ(Messages(dic_), V{"Error: IDENTIFIER no definido [HOUSE]"});
  const Diagnostic& d = dic_.GetDiagnostics().at(0);
  EXPECT_EQ(d.kind, DiagnosticKind::kUndefinedName);
  EXPECT_EQ(d.icon, DiagnosticIcon::kDefault);
  EXPECT_EQ(d.line, 1);
}

TEST_F(Compiler, EveryUndefinedNameIsReported) {
  Compile(
      "KEYWORD(\"k\") { MATCH(TYPE(Nca) +\n WORD(abc;Nca)) { ACTION { #1 { GRAMTYPE = Xyz } } } }",
      false);
  EXPECT_EQ(Messages(dic_),
            (V{"Error: IDENTIFIER no definido [NCA]", "Error: IDENTIFIER no definido [ABC]",
               "Error: IDENTIFIER no definido [NCA]", "Error: IDENTIFIER no definido [XYZ]"}));
  EXPECT_EQ(dic_.GetDiagnostics().at(1).line, 2);
  EXPECT_EQ(dic_.FindKeywordEntry("k"), nullptr);
}

TEST_F(Compiler, SyntaxErrorInTheThirdStatementKeepsTheFirstTwo) {
  const V rules =
      Compile(std::string("DEFINE(ABC, \"x\")\n") + kDeRule +
                  "KEYWORD(\"del\") { MATCH(KWRD(\"del\")) { ACTION { #1 { GENDER = MAL } } } }\n" +
                  kDeRule,
              false);
  // The bad name MAL stops the compile: the DEFINE and the first rule stay, and the fourth
  // statement after the error is not stored.
  EXPECT_EQ(rules, V{"DE: KWRD(DE) anchor=0 ACTION[#1{Gender=0}]"});
  std::string text;
  EXPECT_TRUE(dic_.LookupDefine(text, "ABC"));
  // A syntax message quotes the source after the offending token, then gives its line, its text
  // and the token name that TokenName gives.
  EXPECT_EQ(Messages(dic_),
            V{"ERROR:[ } } } }] - In line 3 near to \"MAL\": syntax error actual: [IDENTIFIER]"});
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kSyntaxError);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).icon, DiagnosticIcon::kError);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).line, 3);
  EXPECT_TRUE(dic_.GetCompileFailed());
}

TEST_F(Compiler, SyntaxMessages) {
  struct Case {
    std::string text;
    std::string message;
  };
  // End of text shows as [fin de cadena], and the line count includes blank and comment lines. A
  // target takes no sign, and ACTION may not follow PHRASE. DEFINE's two-letter name reads as a
  // STRING, WILDCARD needs CMDTYPE before EXECUTE, DELETE takes no number, and a control byte
  // after the last statement is an error.
  const Case cases[] = {
      {"// only a comment\n   \n// and another",
       "ERROR:[] - In line 3 near to \"\": syntax error actual: [[fin de cadena]]"},
      {"", "ERROR:[] - In line 1 near to \"\": syntax error actual: [[fin de cadena]]"},
      {"KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #-1 { GENDER = MALE } } } }",
       "ERROR:[1 { GENDER = MALE } } } }] - In line 1 near to \"-\": syntax error actual: ['-']"},
      {"KEYWORD(de) ]\nKEYWORD(x)",
       "ERROR:[\nKEYWORD(x)] - In line 1 near to \"]\": syntax error actual: [']']"},
      {"KEYWORD(de) ] tail\nnext",
       "ERROR:[ tail] - In line 1 near to \"]\": syntax error actual: [']']"},
      {"KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #1 { GENDER = MALE } }",
       "ERROR:[] - In line 1 near to \"\": syntax error actual: [[fin de cadena]]"},
      {"KEYWORD(de) { MATCH(KWRD(de)) { PHRASE { #1 { CASE = LOWER } } ACTION { #1 { CASE = OTHER "
       "} } } }",
       "ERROR:[ { #1 { CASE = OTHER } } } }] - In line 1 near to \"ACTION\": syntax error actual: "
       "[ACTION]"},
      {"DEFINE(de, \"x\")",
       "ERROR:[, \"x\")] - In line 1 near to \"DE\": syntax error actual: [STRING]"},
      {"WILDCARD(\"a\") { EXECUTE { #0 { DELETE = TRUE } } }",
       "ERROR:[ { #0 { DELETE = TRUE } } }] - In line 1 near to \"EXECUTE\": syntax error actual: "
       "[EXECUTE]"},
      {"KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #1 { DELETE = 1 } } } }",
       "ERROR:[ } } } }] - In line 1 near to \"1\": syntax error actual: [NUMERO]"},
      {"KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #1 { TOPHRASE = TRUE } } } }\x01",
       "ERROR:[] - In line 1 near to \"\x01\": syntax error actual: [char 1]"},
  };
  for (const Case& c : cases) {
    Compile(c.text, false);
    EXPECT_EQ(Messages(dic_), V{c.message}) << c.text;
  }
}

TEST_F(Compiler, ParseMessagesHaveRoomFor255Characters) {
  Compile("KEYWORD(de) ] " + std::string(400, 'x'), false);
  const std::string message = Messages(dic_).at(0);
  // A long message is cut to exactly 255 characters, keeping the fixed tail whole: here the last
  // 53 characters are the whole tail.
  EXPECT_EQ(message.size(), 255u);
  EXPECT_EQ(message.substr(0, 8), "ERROR:[ ");
  EXPECT_EQ(message.substr(message.size() - 53),
            "] - In line 1 near to \"]\": syntax error actual: [']']");

  Compile("KEYWORD(" + std::string(300, 'q') + ") ]", false);
  EXPECT_EQ(Messages(dic_).at(0).size(), 255u);
}

TEST_F(Compiler, AfterAnErrorNothingMoreIsStoredAndOnlyNamesAreReported) {
  Compile(
      "KEYWORD(de { }\n"
      "DEFINE(CASA, \"casa\")\n"
      "KEYWORD(CASA) { MATCH(TYPE(NC)) { ACTION { #1 { GENDER = MALE } } } }\n"
      "KEYWORD(ab ] junk junk\n" +
          std::string(kDeRule),
      false);
  EXPECT_EQ(Messages(dic_), (V{"ERROR:[ }] - In line 1 near to \"{\": syntax error actual: ['{']",
                               "Error: IDENTIFIER no definido [CASA]"}));
  EXPECT_EQ(DescribeTable(Table()), V{});
  EXPECT_TRUE(dic_.GetDefineNames().empty());
}

TEST_F(Compiler, NoSyntaxMessageAfterAnUndefinedName) {
  // Once an undefined name is reported, the syntax error that follows gets no message of its own.
  Compile("KEYWORD(house ]", false);
  EXPECT_EQ(Messages(dic_), V{"Error: IDENTIFIER no definido [HOUSE]"});
}

TEST_F(Compiler, AnErrorBeforeTheFirstStatementRecovers) {
  // Junk before the first statement gives one message and stores nothing, not even the valid rule
  // after it.
  Compile("} ) " + std::string(kDeRule), false);
  EXPECT_EQ(Messages(dic_).size(), 1u);
  EXPECT_EQ(DescribeTable(Table()), V{});
}

// The fault of the former lexer: a byte from 0x80 ended the text and the
// compile passed. Accented letters are now letters; other bytes are errors.
TEST_F(Compiler, AccentedLettersAreLettersAndOtherHighBytesAreErrors) {
  // High bytes that read as letters are upper-cased in bare names and in GRAMTYPE's string, as the
  // expected lines show, while the DEFINE text and the quoted TYPE keep their bytes.
  EXPECT_EQ(Compile("DEFINE(CA\xD1"
                    "A, \"ca\xF1"
                    "a\")\n"
                    "KEYWORD(\xE9l, ca\xF1"
                    "a) { MATCH(TYPE(\"\xE1\")) { ACTION { #1 { GRAMTYPE = \"n\xE9\" } } } }"),
            (V{"ca\xF1"
               "a: TYPE(\xE1) anchor=-1 ACTION[#1{GramType='N\xC9'}]",
               "\xC9L: TYPE(\xE1) anchor=-1 ACTION[#1{GramType='N\xC9'}]"}));

  EXPECT_EQ(Compile(std::string(kDeRule) + "KEYWORD(\xD7)\n" + kDeRule, false),
            V{"DE: KWRD(DE) anchor=0 ACTION[#1{Gender=0}]"});
  // A byte that is no letter is a token of its own, printed by its signed value: 0xD7 gives char
  // -41 (215 - 256).
  EXPECT_EQ(Messages(dic_),
            V{"ERROR:[)] - In line 2 near to \"\xD7\": syntax error actual: [char -41]"});

  // Also a byte after the last statement is reported, not dropped.
  EXPECT_EQ(Compile(std::string(kDeRule) + "\xA0", false).size(), 1u);
  // A NUL followed by more text is kNulChar and an error; NULs that only end the text count as the
  // end.
  EXPECT_EQ(Compile(std::string(kDeRule) + std::string("\0KEYWORD", 8), false).size(), 1u);
  EXPECT_EQ(Messages(dic_).at(0),
            "ERROR:[KEYWORD] - In line 2 near to \"\": syntax error actual: [char 0]");
  // NUL bytes that only end the text are the end.
  EXPECT_EQ(Compile(std::string(kDeRule) + std::string("\0\0", 2)).size(), 1u);
}

// The fault of the former CompileText: it answered true whatever the parse
// gave.
TEST_F(Compiler, CompileTextReturnsTheResult) {
  EXPECT_TRUE(dic_.CompileText(kDeRule));
  EXPECT_FALSE(dic_.CompileText("KEYWORD("));
  // A null pointer fails, just as empty text does.
  EXPECT_FALSE(dic_.CompileText(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(
      dic_.CompileText("KEYWORD(house) { MATCH(TYPE(NC)) { ACTION { #1 { GENDER = MALE } } } }"));
}

// The fault of the former parser: numbers were cut to 16 bits silently.
TEST_F(Compiler, NumbersThatDoNotFitTheirFieldsAreReported) {
  // 32767, the largest signed 16-bit value, still fits both a target and a field. 32768 and
  // anything beyond gives kValueOutOfRange, quoting the number.
  EXPECT_EQ(
      Compile(
          "KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #32767 { GENDER = 32767 NEWPOS = 0 } } } }"),
      V{"DE: KWRD(DE) anchor=0 ACTION[#32767{GenderFrom=32767 NewPos=0}]"});
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #70000 { GENDER = MALE } } } }",
       "ERROR:[ { GENDER = MALE } } } }] - In line 1 near to \"70000\": number out of range "
       "actual: [NUMERO]"},
      {"KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #1 { INSERT = 32768 } } } }",
       "ERROR:[ } } } }] - In line 1 near to \"32768\": number out of range actual: [NUMERO]"},
      {"KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #1 { NEWPOS = 99999999999 } } } }",
       "ERROR:[ } } } }] - In line 1 near to \"99999999999\": number out of range actual: "
       "[NUMERO]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Compile(c.text, false), V{}) << c.text;
    EXPECT_EQ(Messages(dic_), V{c.message});
    EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kValueOutOfRange);
  }
}

TEST_F(Compiler, AnItemHoldsAtMostThreeTests) {
  // The nested alternatives flatten into four tests in one item, one past the limit, and the error
  // is raised at the ')' that closes the MATCH list.
  EXPECT_EQ(Compile("KEYWORD(de) { MATCH((TYPE(A) | TYPE(B)) | (FUPR(C) | AUPR(D))) { ACTION { #1 "
                    "{ CASE = MIX } } } }",
                    false),
            V{});
  EXPECT_EQ(
      Messages(dic_),
      V{"ERROR:[) { ACTION { #1 { CASE = MIX } } } }] - In line 1 near to \")\": too many tests "
        "in one item actual: [')']"});
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kTooManyTests);
}

TEST_F(Compiler, AHugeStatementReportsEachKindOnceWithShortTexts) {
  // 40,000 items, a rule's limit being 32,767: the table is full once.
  std::string items = "KWRD(de)";
  for (int i = 1; i < 40000; ++i) items += " + KWRD(de)";
  // 100,000 numbers out of range in one record.
  std::string fields;
  for (int i = 0; i < 100000; ++i) fields += " NEWPOS = 99999";
  const std::string huge =
      "KEYWORD(de) { MATCH(" + items + ") { ACTION { #1 {" + fields + " } } } }\n";
  ASSERT_GT(huge.size(), 1600000u);
  // The good statement between the two huge ones is not stored either, because the first one
  // failed.
  Compile(huge + kDeRule + huge, false);
  const std::vector<Diagnostic>& d = dic_.GetDiagnostics();
  ASSERT_EQ(d.size(), 4u);  // per statement: table full once, out of range once
  EXPECT_EQ(d[0].kind, DiagnosticKind::kTableFull);
  EXPECT_EQ(d[1].kind, DiagnosticKind::kValueOutOfRange);
  EXPECT_EQ(d[2].kind, DiagnosticKind::kTableFull);
  EXPECT_EQ(d[3].kind, DiagnosticKind::kValueOutOfRange);
  for (const Diagnostic& one : d) EXPECT_LE(one.message.size(), 255u);
  EXPECT_EQ(DescribeTable(Table()), V{});

  // A string token of 1.6 MB, and as much text after it, quoted by a
  // message.
  const std::string q(1600000, 'q');
  // Even the near text must be cut here: with the bracketed rest already empty, the quote of q's
  // is shortened to fit 255.
  Compile("KEYWORD(de) \"" + q + "\" " + q, false);
  ASSERT_EQ(Messages(dic_).size(), 1u);
  EXPECT_EQ(Messages(dic_)[0].size(), 255u);
  // The quoted source gives up its characters first.
  EXPECT_EQ(Messages(dic_)[0].substr(0, 32), "ERROR:[] - In line 1 near to \"qq");
}

TEST_F(Compiler, DeepNestingOverflowsTheParserStack) {
  // Each '(' nests one grammar level: 400 levels parse, while 600 overflow the parser stack.
  auto nested = [](int depth) {
    return "KEYWORD(de) { MATCH(" + std::string(depth, '(') + "TYPE(A)" + std::string(depth, ')') +
           ") { ACTION { #1 { CASE = MIX } } } }";
  };
  EXPECT_EQ(Compile(std::string(kDeRule) + nested(400)).size(), 2u);
  EXPECT_EQ(dic_.Parse(std::string(kDeRule) + nested(600)), 1);
  EXPECT_TRUE(dic_.GetCompileFailed());
  EXPECT_EQ(DescribeTable(Table()).size(), 1u);  // the first statement stays
  ASSERT_EQ(Messages(dic_).size(), 1u);
  const std::string message = Messages(dic_)[0];
  EXPECT_EQ(message.size(), 255u);
  EXPECT_EQ(message.substr(message.size() - 57),
            "] - In line 2 near to \"(\": yacc stack overflow actual: []");
  EXPECT_EQ(dic_.GetDiagnostics().at(0).kind, DiagnosticKind::kStackOverflow);
}

TEST_F(Compiler, LineNumbersCountEveryLf) {
  Compile("// one\n// two\r\n\nKEYWORD(de) {\n  MATCH(KWRD(de)) ] }", false);
  EXPECT_EQ(dic_.GetDiagnostics().at(0).line, 5);
  EXPECT_EQ(Messages(dic_).at(0),
            "ERROR:[ }] - In line 5 near to \"]\": syntax error actual: [']']");
}

TEST_F(Compiler, TheSinkSeesEachMessageAsItArises) {
  struct Recorder : DiagnosticSink {
    std::vector<std::string> seen;
    // The sink gets each message as it is stored: ABC and DEF are undefined, and the ']' after
    // them gets no message.
    void Report(const Diagnostic& d) override { seen.push_back(d.message); }
  } recorder;
  dic_.SetDiagnosticSink(&recorder);
  Compile("KEYWORD(abc, def) ]", false);
  EXPECT_EQ(recorder.seen, Messages(dic_));
  EXPECT_EQ(recorder.seen.size(), 2u);
  // Detached before recorder goes out of scope, so the dictionary holds no pointer to it.
  dic_.SetDiagnosticSink(nullptr);
}

}  // namespace
}  // namespace qob
