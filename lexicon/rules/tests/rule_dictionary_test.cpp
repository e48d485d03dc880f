/*
 * Tests for the rule dictionaries built on the compiled rule table: what they store and load, and
 * how lookups, DEFINEs and names behave. A dictionary's archive is its table's archive, and the
 * command-phrase dictionary adds a 16-bit flag after it. Several dictionaries may be written into
 * one archive in turn and must be read back in the same order. Loading replaces the whole table
 * or, on failure, leaves it empty. Each compile starts from fresh compiler state.
 */
#include "qob/rules/rule_dictionary.h"

#include <gtest/gtest.h>

#include <string>

#include "test_util.h"

namespace qob {
namespace {

using testing::LoadBytes;
using testing::StoreBytes;
using testing::U16;

// The unquoted keyword de is stored upper-cased as "DE"; the quoted "ART" keeps its text.
const char kTwoRules[] =
    "KEYWORD(de) { MATCH(KWRD(de)) { ACTION { #1 { GENDER = MALE } } } }\n"
    "WILDCARD(\"ART\") { CMDTYPE(XX) EXECUTE { #0 { DELETE = TRUE } } }\n";

TEST(RuleDictionary, ArchiveHoldsExactlyTheTable) {
  CDccComodin dic;
  ASSERT_TRUE(dic.CompileText(kTwoRules));
  CCompiledRuleTable& table = dic.GetRuleTable();
  // The dictionary adds nothing of its own to the archive around its table.
  EXPECT_EQ(StoreBytes(dic), StoreBytes(table));
}

TEST(RuleDictionary, CommandPhraseDictionaryEndsWithItsFlag) {
  CDccCmdFrase fresh;
  CCompiledRuleTable empty;
  EXPECT_TRUE(fresh.IsCmdPhrase);
  // A fresh command-phrase dictionary has its flag set and stores it as a 16-bit 1 after the
  // table.
  EXPECT_EQ(StoreBytes(fresh), StoreBytes(empty) + U16(1));

  const std::string base = StoreBytes(empty);
  for (int flag : {0, 1, 7, 0xFFFF}) {
    CDccCmdFrase loaded;
    ASSERT_EQ(LoadBytes(loaded, base + U16(flag)), "");
    // Any nonzero flag loads as true and stores back as 1; zero stays 0.
    EXPECT_EQ(loaded.IsCmdPhrase, flag != 0) << flag;
    EXPECT_EQ(StoreBytes(loaded), base + U16(flag != 0 ? 1 : 0));
  }
}

// The data archives hold several dictionaries one after another; classes
// and objects are numbered across the whole archive.
TEST(RuleDictionary, SeveralDictionariesShareOneArchive) {
  CDccComodin first;
  CDccCmdFrase second;
  ASSERT_TRUE(first.CompileText(kTwoRules));
  ASSERT_TRUE(second.CompileText(
      "KEYWORD(\"p0 dd ss\") { MATCH(TYPE(DD) + TYPE(SS)) { ACTION { #2 { NEWPOS = 1 } } } }"));
  platform::archive::MemoryStream ms;
  {
    platform::archive::Archive ar(ms, platform::archive::Archive::Mode::kStore);
    first.Serialize(ar);
    second.Serialize(ar);
    ASSERT_TRUE(ar.ok());
  }
  const std::string bytes = ms.Data();
  // The class name appears once across both dictionaries, so later objects refer back to it. The
  // two must therefore be loaded in the order they were stored.
  EXPECT_EQ(bytes.find("CKeyWordEntry"), bytes.rfind("CKeyWordEntry"));  // named once

  platform::archive::MemoryStream in(bytes);
  platform::archive::Archive ar(in, platform::archive::Archive::Mode::kLoad);
  CDccComodin first_loaded;
  CDccCmdFrase second_loaded;
  first_loaded.Serialize(ar);
  second_loaded.Serialize(ar);
  ASSERT_TRUE(ar.ok()) << ar.error();
  // No bytes are left over, so each dictionary read exactly what it wrote.
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(testing::DescribeTable(first_loaded.GetRuleTable()),
            testing::DescribeTable(first.GetRuleTable()));
  EXPECT_EQ(testing::DescribeTable(second_loaded.GetRuleTable()),
            testing::DescribeTable(second.GetRuleTable()));
  EXPECT_NE(second_loaded.FindKeywordEntry("p0 dd ss"), nullptr);
}

TEST(RuleDictionary, LoadingReplacesTheWholeTable) {
  CDccComodin source;
  ASSERT_TRUE(source.CompileText(kTwoRules));
  const std::string stored = StoreBytes(source);

  CDccComodin target;
  ASSERT_TRUE(
      target.CompileText("KEYWORD(\"OLD\") { MATCH(TYPE(QQ)) { PHRASE { #0 { KEY = \"z\" } } } }"));
  ASSERT_EQ(LoadBytes(target, stored), "");
  EXPECT_EQ(target.FindKeywordEntry("OLD"), nullptr);
  // Loading also empties the string pools, so texts from the old compile do not linger.
  EXPECT_FALSE(target.GetRuleTable().StringPools[kTypeLists].Contains("QQ"));
  EXPECT_EQ(testing::DescribeTable(target.GetRuleTable()),
            testing::DescribeTable(source.GetRuleTable()));
  ASSERT_NE(target.FindKeywordEntry("ART"), nullptr);
  EXPECT_EQ(target.FindKeywordEntry("ART")->Rules.size(), 1u);
}

TEST(RuleDictionary, FailedLoadLeavesAnEmptyTable) {
  CDccComodin source;
  ASSERT_TRUE(source.CompileText(kTwoRules));
  const std::string stored = StoreBytes(source);
  CDccComodin target;
  ASSERT_TRUE(target.CompileText(kTwoRules));
  // Three bytes short fails the load, and the table compiled before it is emptied rather than
  // kept.
  EXPECT_NE(LoadBytes(target, stored.substr(0, stored.size() - 3)), "");
  EXPECT_EQ(target.FindKeywordEntry("DE"), nullptr);
  EXPECT_EQ(target.GetRuleTable().KeywordEntries.GetSize(), 0);
}

TEST(RuleDictionary, LookupsOnANewDictionary) {
  CDccComodin dic;
  EXPECT_EQ(dic.FindKeywordEntry("DE"), nullptr);
  EXPECT_EQ(dic.FindKeywordEntry(""), nullptr);
  std::string text = "unchanged";
  // A failed LookupDefine leaves its output text untouched.
  EXPECT_FALSE(dic.LookupDefine(text, "X"));
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(dic.GetName().empty());
  EXPECT_TRUE(dic.GetSourceName().empty());
  dic.SetName("rules");
  // A null source name is accepted; a null name clears the name.
  dic.SetSourceName(static_cast<const char*>(nullptr));
  EXPECT_EQ(dic.GetName(), "rules");
  dic.SetName(static_cast<const char*>(nullptr));
  EXPECT_TRUE(dic.GetName().empty());
}

TEST(RuleDictionary, KeywordLookUpIsCaseSensitive) {
  CDccComodin dic;
  ASSERT_TRUE(dic.CompileText(kTwoRules));
  EXPECT_NE(dic.FindKeywordEntry("DE"), nullptr);
  EXPECT_EQ(dic.FindKeywordEntry("de"), nullptr);
  // Lookups need the exact stored key: no case folding and no prefix match.
  EXPECT_EQ(dic.FindKeywordEntry("D"), nullptr);
}

TEST(RuleDictionary, LookupDefineReturnsTheFirstDefinition) {
  CDccComodin dic;
  // Both DEFINE names are upper-cased to NAME, yet both are kept; lookup returns the first.
  ASSERT_TRUE(dic.CompileText("DEFINE(NAME, \"first\") DEFINE(Name, \"second\")"));
  std::string text;
  ASSERT_TRUE(dic.LookupDefine(text, "NAME"));
  EXPECT_EQ(text, "first");
  // The lookup key itself is not upper-cased, so the mixed-case name finds nothing.
  EXPECT_FALSE(dic.LookupDefine(text, "Name"));  // names are kept upper-cased
  EXPECT_EQ(dic.GetDefineNames().size(), 2u);
}

TEST(RuleDictionary, CompileCmdOfAMissingFileKeepsThePreviousTable) {
  CDccComodin dic;
  // The compile fails on the unfinished KEYWORD, yet the rules before it stay in the table, as the
  // DE lookup below shows.
  ASSERT_FALSE(dic.CompileText(std::string(kTwoRules) + "KEYWORD(abc)"));
  EXPECT_FALSE(dic.GetDiagnostics().empty());
  EXPECT_FALSE(dic.CompileCmd("/nonexistent-folder-of-rules/RULES"));
  EXPECT_FALSE(dic.CompileFile(""));
  EXPECT_NE(dic.FindKeywordEntry("DE"), nullptr);
  // The missing files neither change the table nor leave diagnostics, and they clear the
  // diagnostics the failed compile left.
  EXPECT_TRUE(dic.GetDiagnostics().empty());
}

TEST(RuleDictionary, TheCompilerStateDoesNotCarryOver) {
  CDccComodin dic;
  ASSERT_TRUE(
      dic.CompileText("DEFINE(CASA, \"casa\") KEYWORD(CASA) { MATCH(TYPE(NC)) { ACTION { #1 { "
                      "GENDER = MALE } } } }"));
  // The unquoted CASA was replaced by the DEFINE's value "casa", and that became the entry's key.
  ASSERT_NE(dic.FindKeywordEntry("casa"), nullptr);
  EXPECT_FALSE(
      dic.CompileText("KEYWORD(CASA) { MATCH(TYPE(NC)) { ACTION { #1 { GENDER = MALE } } } }"));
  // The DEFINE from the earlier compile is gone, so CASA is undefined. The failed compile also
  // dropped the entry that compile had made.
  EXPECT_EQ(dic.FindKeywordEntry("casa"), nullptr);
  EXPECT_EQ(testing::Messages(dic),
            std::vector<std::string>{"Error: IDENTIFIER no definido [CASA]"});
}

}  // namespace
}  // namespace qob
