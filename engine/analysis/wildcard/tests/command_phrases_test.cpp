// Command phrases: their keys, the grouping, the expansion and stage 18.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "qob/wildcard/rule_stages.h"
#include "wildcard_fixture.h"

namespace qob::testing {
namespace {

// Records the keys the search tries.
class RecordingPhrases : public CFindCmdPhrasesInSentence {
 public:
  using CFindCmdPhrasesInSentence::CFindCmdPhrasesInSentence;
  uint16_t FindKeyIndex(const std::string& key) const override {
    tried.push_back(key);
    return CFindCmdPhrasesInSentence::FindKeyIndex(key);
  }
  mutable std::vector<std::string> tried;
};

class CommandPhrases : public ::testing::Test {
 protected:
  CDccCmdFrase& Phrases(const std::string& text) {
    CDccCmdFrase& rules = pair.data->CommandPhraseDictionary();
    EXPECT_TRUE(rules.CompileText(text)) << text;
    return rules;
  }
  TestPair pair{"En", "Es"};
};

TEST_F(CommandPhrases, LongestRunFirstThenOneTypeFewer) {
  // A long key lets the search try every run; "p2 dd ss" is the one found.
  Phrases(
      "WILDCARD(\"p2 a b c d e f\") { CMDTYPE(FO) EXECUTE { #1 { NEWPOS = 1 } } }"
      "WILDCARD(\"p2 dd ss\") { CMDTYPE(FN) EXECUTE { #1 { NEWPOS = 2 } #2 { NEWPOS = 1 } } }"
      "WILDCARD(\"p2 dd\") { CMDTYPE(FD) EXECUTE { #1 { NEWPOS = 1 } } }");
  auto sentence = SentenceOf("the/DD dog/SS runs/VV");
  {
    RecordingPhrases phrases(pair.user.get(), sentence.get());
    phrases.SetCycle(2);
    WordNode* dd = NodeAt(*sentence, 1);  // after the boundary word
    ASSERT_EQ(dd->Word()->Text, "the");
    EXPECT_EQ(phrases.Step(dd, dd->Word()), dd);
    // The last one again: the phrase word looks its key up once more.
    EXPECT_EQ(phrases.tried,
              (std::vector<std::string>{"p2 dd ss vv xx", "p2 dd ss vv", "p2 dd ss", "p2 dd ss"}));
    ASSERT_EQ(dd->Word()->Components.size(), 2u);
    EXPECT_EQ(dd->Word()->Type, "FN");
  }
  sentence->ExpandPhrases();
  EXPECT_EQ(TypedTextsOf(*sentence), "dog/SS the/DD runs/VV");
}

TEST_F(CommandPhrases, NoRunLongerThanTheLongestKeyIsTried) {
  Phrases("WILDCARD(\"p0 zz\") { CMDTYPE(FO) EXECUTE { #1 { NEWPOS = 1 } } }");
  auto sentence = SentenceOf("a/DD b/SS c/VV d/SS e/VV");
  RecordingPhrases phrases(pair.user.get(), sentence.get());
  WordNode* first = NodeAt(*sentence, 1);
  phrases.Step(first, first->Word());
  EXPECT_EQ(phrases.tried, (std::vector<std::string>{"p0 dd ss", "p0 dd"}));
}

TEST_F(CommandPhrases, SearchKeys) {
  struct Case {
    int32_t cycle;
    const char* text;
    const char* key;
  };
  auto sentence = SentenceOf("x");
  CFindCmdPhrasesInSentence phrases(pair.user.get(), sentence.get());
  for (const Case& c :
       {Case{2, "dd ss", "p2 dd ss"}, Case{2, "p2 ss", "p2 ss"}, Case{2, "p2x ss", "p2x ss"},
        Case{0, "p2 ss", "p0 p2 ss"}, Case{4, "DD SS", "p4 dd ss"}, Case{1, "p", "p1 p"}}) {
    phrases.SetCycle(c.cycle);
    std::string key;
    phrases.MakeSearchKey(key, c.text);
    EXPECT_EQ(key, c.key) << c.cycle << " " << c.text;
  }
}

TEST_F(CommandPhrases, EntryWithoutRulesMakesNoPhrase) {
  CDccCmdFrase& rules = Phrases(
      "WILDCARD(\"p0 dd ss\") { CMDTYPE(FN) EXECUTE { #1 { NEWPOS = 2 } #2 { NEWPOS = 1 } } }"
      "WILDCARD(\"p0 vv\") { CMDTYPE(FV) EXECUTE { #1 { NEWPOS = 1 } } }");
  rules.FindKeywordEntry("p0 dd ss")->Rules.clear();
  auto sentence = SentenceOf("the/DD dog/SS runs/VV");
  {
    CFindCmdPhrasesInSentence phrases(pair.user.get(), sentence.get());
    phrases.Run();
  }
  // No phrase for "the dog"; the pass went on to "runs".
  EXPECT_EQ(TypedTextsOf(*sentence), "the/DD dog/SS /FV");
  EXPECT_TRUE(WordAt(*sentence, 0)->Components.empty());
  ASSERT_EQ(WordAt(*sentence, 2)->Components.size(), 1u);
}

// Five cycles of rules and phrases; at the end no phrase word is left and
// every word is back, in its new order.
TEST_F(CommandPhrases, StageEighteenReordersAndExpandsEverything) {
  Phrases(
      "WILDCARD(\"p0 dd aa ss\") { CMDTYPE(FN) EXECUTE { #1 { NEWPOS = 1 } #2 { NEWPOS = 3 } "
      "#3 { NEWPOS = 2 } } }"
      "WILDCARD(\"p1 fn vv\") { CMDTYPE(FO) EXECUTE { #1 { NEWPOS = 2 } #2 { NEWPOS = 1 } } }");
  // A coordination rule marks the verb on every cycle.
  ASSERT_TRUE(pair.data->RuleDictionary(6)->CompileText(
      "KEYWORD(\"$VV$\") { MATCH(KWRD(\"$VV$\")) { ACTION { #1 { MODE = SUBJUNTIVE } } } }"));
  auto sentence = SentenceOf("the/DD white/AA dog/SS runs/VV fast/RR");
  CWord* runs = WordAt(*sentence, 3);
  {
    CConjugateByPattern driver(pair.user.get(), sentence.get());
    driver.Run();
  }
  EXPECT_EQ(TypedTextsOf(*sentence), "runs/VV the/DD dog/SS white/AA fast/RR");
  for (WordNode* n = sentence->Words.Head(); n; n = n->Next()) {
    EXPECT_TRUE(n->Word()->Components.empty());
  }
  EXPECT_EQ(WordAt(*sentence, 0), runs);
  EXPECT_EQ(runs->Mood, 4);
}

// Without command phrases, the cycles go on while the coordination rules
// apply: a chain of type changes takes one step a cycle, up to the five.
TEST_F(CommandPhrases, StageEighteenCyclesWhileRulesApply) {
  std::string rules;
  const char* chain[] = {"VV", "VT", "VI", "VA", "VR", "VP", "VD"};
  for (size_t i = 0; i + 1 < std::size(chain); ++i) {
    rules += std::string("KEYWORD(\"$") + chain[i] + "$\") { MATCH(KWRD(\"$" + chain[i] +
             "$\")) { ACTION { #1 { GRAMTYPE = \"" + chain[i + 1] + "\" } } } }";
  }
  ASSERT_TRUE(pair.data->RuleDictionary(6)->CompileText(rules));
  struct Case {
    const char* words;
    const char* expected;
  };
  const Case cases[] = {
      {"he/PP runs/VA", "he/PP runs/VD"},  // three steps, then a cycle with none
      {"he/PP runs/VV", "he/PP runs/VP"},  // more steps than cycles
      {"the/DD dog/SS", "the/DD dog/SS"},  // no rule
  };
  for (const Case& c : cases) {
    auto sentence = SentenceOf(c.words);
    {
      CConjugateByPattern driver(pair.user.get(), sentence.get());
      driver.Run();
    }
    EXPECT_EQ(TypedTextsOf(*sentence), c.expected) << c.words;
  }
}

TEST_F(CommandPhrases, ExpandPassPutsNestedComponentsBack) {
  auto sentence = SentenceOf("a b");
  auto inner = std::make_unique<CWord>("inner");
  inner->Components.push_back(std::make_unique<CWord>("x"));
  inner->Components.push_back(std::make_unique<CWord>("y"));
  auto outer = std::make_unique<CWord>("outer");
  outer->Components.push_back(std::move(inner));
  outer->Components.push_back(std::make_unique<CWord>("z"));
  sentence->Words.InsertAfter(NodeAt(*sentence, 0), std::move(outer));
  CExpandCmdPhrases expand(nullptr, sentence.get());
  expand.Run();
  EXPECT_EQ(TextsOf(*sentence), "a x y z b");
}

}  // namespace
}  // namespace qob::testing
