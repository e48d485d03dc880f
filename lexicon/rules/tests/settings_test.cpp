// The settings of an action record: each value, its number form and the
// pool of each text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qob/rules/rule_dictionary.h"
#include "test_util.h"

namespace qob {
namespace {

// Compiles one record with `settings` and describes it.
std::string Record(const std::string& settings, bool* ok = nullptr) {
  // Each call compiles a fresh dictionary, so no state carries from one case to the next. The text
  // defines TXT and a keyword "k" with one rule matching TYPE(T) and one ACTION record for target
  // #2 that holds the settings.
  CDccComodin dic;
  const bool compiled = dic.CompileText(std::string_view(
      "DEFINE(TXT, \"Defined Text\") KEYWORD(\"k\") { MATCH(TYPE(T)) { ACTION { #2 { " + settings +
      " } } } }"));
  // `ok` is set before the entry look-up, so a caller can tell a failed compile from a missing
  // entry, which returns the same "<failed>".
  if (ok) *ok = compiled;
  const CKeyWordEntry* entry = dic.FindKeywordEntry("k");
  // Otherwise the first action of the first rule is described; for example, "GENDER = FEMALE"
  // gives "#2{Gender=1}".
  if (!compiled || !entry) return "<failed>";
  return testing::DescribeRecord(dic.GetRuleTable(), entry->Rules.at(0)->Actions.at(0));
}

// A named value sets the field itself, and a bare number sets its "From" field instead ("GENDER =
// 2" gives GenderFrom=2). Setting names are case-insensitive, and a repeated setting keeps its
// later value.
TEST(Settings, ValuesAndNumberForms) {
  struct Case {
    const char* settings;
    const char* record;
  };
  // GRAMTYPE and CATEGORY texts come back upper-cased, while KEY, INSERT and TRANSLATION keep
  // their case. "A ? B" fills Mode and ModeTo, and TOPHRASE is stored inverted in NoToPhrase.
  const Case cases[] = {
      {"GENDER = MALE", "#2{Gender=0}"},
      {"GENDER = FEMALE", "#2{Gender=1}"},
      {"GENDER = NEUTRE", "#2{Gender=2}"},
      {"GENDER = BOTH", "#2{Gender=2}"},
      {"GENDER = 2", "#2{GenderFrom=2}"},
      {"NUMBER = SINGULAR", "#2{Number=0}"},
      {"NUMBER = PLURAL", "#2{Number=1}"},
      {"NUMBER = 1", "#2{NumberFrom=1}"},
      {"NEGATIVE = TRUE", "#2{Negative=1}"},
      {"NEGATIVE = FALSE", "#2{Negative=0}"},
      {"NEGATIVE = 4", "#2{NegativeFrom=4}"},
      {"CASE = MIX", "#2{LetterCase=0}"},
      {"CASE = UPPER", "#2{LetterCase=1}"},
      {"CASE = LOWER", "#2{LetterCase=2}"},
      {"CASE = OTHER", "#2{LetterCase=3}"},
      {"CASE = 1", "#2{LetterCaseFrom=1}"},
      {"DECLINATION = NODECLINE", "#2{Declension=0}"},
      {"DECLINATION = NOMINATIVE", "#2{Declension=1}"},
      {"DECLINATION = ACCUSATIVE", "#2{Declension=2}"},
      {"DECLINATION = DATIVE", "#2{Declension=3}"},
      {"DECLINATION = GENITIVE", "#2{Declension=4}"},
      {"DECLINATION = VOCATIVE", "#2{Declension=5}"},
      {"DECLINATION = 3", "#2{DeclensionFrom=3}"},
      {"ATYPE = ANULL", "#2{Article=0}"},
      {"ATYPE = ADEFINITE", "#2{Article=1}"},
      {"ATYPE = AINDEFINITE", "#2{Article=2}"},
      {"ATYPE = 1", "#2{ArticleFrom=1}"},
      {"PERSON = FIRST", "#2{Person=0}"},
      {"PERSON = SECOND", "#2{Person=1}"},
      {"PERSON = THIRD", "#2{Person=2}"},
      {"PERSON = 2", "#2{PersonFrom=2}"},
      {"MODE = INFINITIVE", "#2{Mode=0}"},
      {"MODE = INDICATIVE", "#2{Mode=1}"},
      {"MODE = IMPERATIVE", "#2{Mode=2}"},
      {"MODE = POTENCIAL", "#2{Mode=3}"},
      {"MODE = SUBJUNTIVE", "#2{Mode=4}"},
      {"MODE = GERUND", "#2{Mode=5}"},
      {"MODE = PARTICIPLE", "#2{Mode=6}"},
      {"MODE = INDICATIVE ? SUBJUNTIVE", "#2{Mode=1 ModeTo=4}"},
      {"MODE = 3", "#2{ModeFrom=3}"},
      {"TIME = PRESENT", "#2{Time=0}"},
      {"TIME = PAST", "#2{Time=1}"},
      {"TIME = RPAST", "#2{Time=1}"},
      {"TIME = FUTURE", "#2{Time=2}"},
      {"TIME = IPAST", "#2{Time=3}"},
      {"TIME = 1", "#2{TimeFrom=1}"},
      {"GRADE = POSITIVE", "#2{Grade=0}"},
      {"GRADE = COMPARATIVE", "#2{Grade=1}"},
      {"GRADE = SUPERLATIVE", "#2{Grade=2}"},
      {"GRADE = 2", "#2{GradeFrom=2}"},
      {"GRAMTYPE = \"nc\"", "#2{GramType='NC'}"},
      {"GRAMTYPE = TXT", "#2{GramType='DEFINED TEXT'}"},
      {"CATEGORY = 'sem'", "#2{SemField='SEM'}"},
      {"KEY = \"la casa\"", "#2{Key='la casa'}"},
      {"NEWPOS = 2", "#2{NewPos=2}"},
      {"INSERT = \"de\"", "#2{InsertText='de'}"},
      {"INSERT = 1", "#2{InsertNumber=1}"},
      {"DELETE = TRUE", "#2{Delete=1}"},
      {"DELETE = FALSE", "#2{Delete=0}"},
      {"COMPLEX = TRUE", "#2{Complex=1}"},
      {"TRANSLATION = TXT", "#2{Translation='Defined Text'}"},
      {"ADDKEY = \"$1 $2\"", "#2{AddKey='$1 $2'}"},
      {"ADDDATA = \"NC//casa\"", "#2{AddData='NC//casa'}"},
      {"ADDBACK = \"b\"", "#2{AddBack='b'}"},
      {"TRANSLATE = FALSE", "#2{Translate=0}"},
      {"REFLEXIVE = TRUE", "#2{Reflexive=1}"},
      {"REFLEXIVE = 1", "#2{ReflexiveFrom=1}"},
      {"FINDINDIC = TRUE", "#2{FindInDic=1}"},
      {"TOPHRASE = TRUE", "#2{NoToPhrase=0}"},
      {"TOPHRASE = FALSE", "#2{NoToPhrase=1}"},
      {"gender = female number = plural", "#2{Gender=1 Number=1}"},
      {"GENDER = MALE GENDER = FEMALE", "#2{Gender=1}"},  // the later value wins
      {"INSERT = 1 INSERT = \"x\"", "#2{InsertNumber=1 InsertText='x'}"},
  };
  // Streaming the settings into the message makes a failing case name itself.
  for (const Case& c : cases) EXPECT_EQ(Record(c.settings), c.record) << c.settings;
}

TEST(Settings, FormsASettingDoesNotTake) {
  // Every entry must make the compile fail. The forms are a number where only a value is taken, a
  // text where a number is needed, another setting's value, a range that is unfinished or not
  // allowed, a missing "=", and a negative number.
  const char* const refused[] = {
      "DELETE = 1",          "COMPLEX = 2",
      "TRANSLATION = 1",     "GRAMTYPE = 1",
      "NEWPOS = \"x\"",      "GENDER = PLURAL",
      "GENDER = \"m\"",      "MODE = PRESENT",
      "MODE = INDICATIVE ?", "TIME = INDICATIVE ? SUBJUNTIVE",
      "GENDER MALE",         "GENDER = -1",
  };
  for (const char* settings : refused) {
    // `ok` starts true, so EXPECT_FALSE proves that Record wrote false into it.
    bool ok = true;
    EXPECT_EQ(Record(settings, &ok), "<failed>") << settings;
    EXPECT_FALSE(ok) << settings;
  }
}

TEST(Settings, TextsGoToTheirPools) {
  // One keyword rule sets eight text fields, and a wildcard adds command type "i" and a second
  // TRANSLATION "a" in its EXECUTE record.
  CDccComodin dic;
  ASSERT_TRUE(dic.CompileText(
      "KEYWORD(\"k\") { MATCH(TYPE(T)) { ACTION { #1 { TRANSLATION = \"a\" GRAMTYPE = \"b\" INSERT "
      "= \"c\" "
      "CATEGORY = \"d\" ADDKEY = \"e\" ADDDATA = \"f\" KEY = \"g\" ADDBACK = \"h\" } } } }\n"
      "WILDCARD(\"w\") { CMDTYPE(\"i\") EXECUTE { #0 { TRANSLATION = \"a\" } } }"));
  const CCompiledRuleTable& table = dic.GetRuleTable();
  // Each listed pool must hold exactly one text. Translation "a" is written twice but pooled once,
  // "b" and "d" are stored upper-cased, and the matched type "T" lands in kTypeLists.
  const std::pair<int, const char*> pools[] = {
      {kTranslationTexts, "a"}, {kGramTypeTexts, "B"}, {kInsertTexts, "c"}, {kSemFieldTexts, "D"},
      {kAddKeyTexts, "e"},      {kAddDataTexts, "f"},  {kKeyTexts, "g"},    {kAddBackTexts, "h"},
      {kCmdTypeNames, "i"},     {kTypeLists, "T"},
  };
  for (const auto& [pool, text] : pools) {
    EXPECT_EQ(table.StringPools[pool].Texts, std::vector<std::string>{text}) << pool;
  }
  // These four pools must stay empty for this input.
  for (int pool : {8, 9, 11, 21}) EXPECT_EQ(table.StringPools[pool].GetSize(), 0);
}

}  // namespace
}  // namespace qob
