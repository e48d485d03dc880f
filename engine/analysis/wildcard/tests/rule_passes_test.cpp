// The rule passes: keys, rules tried per key, flags, Stop and the walk.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "qob/wildcard/rule_stages.h"
#include "wildcard_fixture.h"

namespace qob::testing {
namespace {

TEST(RulePass, KeysOfAWord) {
  struct Case {
    const char* text;
    const char* key;
    const char* root;
    bool by_text;
    bool by_type;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"casa", "casa", "casa", true, false, {"casa"}},
      {"casa", "casa", "casa", true, true, {"casa", "$SS$"}},
      {"Casas", "casas", "casa", true, false, {"Casas", "casas", "casa"}},
      {"Casa", "casa", "casa", true, false, {"Casa", "casa"}},
      {"casa", "casa", "Casa", true, false, {"casa", "Casa"}},
      {"casa", "casa", "casa", false, true, {"$SS$"}},
      {"casa", "casa", "casa", false, false, {}},
  };
  TestPair pair("En", "Es");
  auto sentence = SentenceOf("x");
  for (const Case& c : cases) {
    CExeWordAndTypeCmd pass(pair.user.get(), sentence.get(), false, c.by_text, c.by_type);
    CWord word(c.text);
    word.Key = c.key;
    word.Root = c.root;
    word.Type = "SS";
    std::vector<std::string> keys{"stale"};
    pass.ListVariants(keys, word);
    EXPECT_EQ(keys, c.keys) << c.text << " " << c.root;
  }
}

class RulePasses : public ::testing::Test {
 protected:
  // Compiles `text` into the pair's rule dictionary #0 (CTranslationWildCard).
  CDccComodin& Rules(const std::string& text) {
    CDccComodin& rules = *pair.data->RuleDictionary(0);
    EXPECT_TRUE(rules.CompileText(text)) << text;
    return rules;
  }
  bool RunPass(COracion& sentence, bool by_text, bool by_type) {
    CTranslationWildCard pass(pair.user.get(), &sentence, false, by_text, by_type);
    pass.Run();
    return pass.Changed;
  }
  TestPair pair{"En", "Es"};
};

TEST_F(RulePasses, TypeKeysNeverReachRulesFiledUnderTheText) {
  Rules("KEYWORD(\"house\") { MATCH(KWRD(\"house\")) { ACTION { #1 { GENDER = FEMALE } } } }"
        "KEYWORD(\"$VV$\") { MATCH(KWRD(\"$VV$\")) { ACTION { #1 { NUMBER = PLURAL } } } }");
  auto sentence = SentenceOf("house/SS runs/VV");
  EXPECT_FALSE(RunPass(*sentence, false, false));
  EXPECT_TRUE(RunPass(*sentence, false, true));
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 0);
  EXPECT_EQ(WordAt(*sentence, 1)->Number, 1);
  EXPECT_TRUE(RunPass(*sentence, true, false));
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 1);
  EXPECT_EQ(TextsOf(*sentence), "house runs");  // boundary words gone
}

// The second rule of a key is tried only when the first does not match,
// and each attempt starts with no word flagged.
TEST_F(RulePasses, RulesOfAKeyInOrderWithFlagsCleared) {
  Rules(
      "KEYWORD(\"white\") {"
      "  MATCH(KWRD(\"white\") + TYPE(VV)) { ACTION { #1 { GENDER = FEMALE } } }"
      "  MATCH(KWRD(\"white\") + TYPE(SS)) { PHRASE { #1 { NEWPOS = 2 } #2 { NEWPOS = 1 } } }"
      "  MATCH(KWRD(\"white\") + TYPE(SS)) { ACTION { #1 { NUMBER = PLURAL } } }"
      "}");
  auto sentence = SentenceOf("white/AJ house/SS");
  WordAt(*sentence, 0)->Translation = "blanca";
  WordAt(*sentence, 1)->Translation = "casa";
  // Left by an earlier pass: cleared before the attempt.
  WordAt(*sentence, 1)->NotToPhrase = true;
  EXPECT_TRUE(RunPass(*sentence, true, false));
  ASSERT_EQ(sentence->Words.Count(), 1u);
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "casa blanca");
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 0);
  EXPECT_EQ(WordAt(*sentence, 0)->Number, 0);
}

// A flag set by an applied rule is gone before the next attempt of the
// same pass.
TEST_F(RulePasses, FlagsSetByARuleAreClearedBeforeTheNextAttempt) {
  Rules(
      "KEYWORD(\"big\") { MATCH(KWRD(\"big\") + TYPE(SS)) { ACTION { #2 { TOPHRASE = FALSE } } } }"
      "KEYWORD(\"runs\") { MATCH(TYPE(SS) + KWRD(\"runs\")) "
      "{ PHRASE { #1 { NEWPOS = 1 } #2 { NEWPOS = 2 } } } }");
  auto sentence = SentenceOf("big/AA dog/SS runs/VV");
  WordAt(*sentence, 1)->Translation = "perro";
  WordAt(*sentence, 2)->Translation = "corre";
  // "big" flags "dog"; at "runs" the flag is cleared again, so "dog" joins.
  EXPECT_TRUE(RunPass(*sentence, true, false));
  ASSERT_EQ(sentence->Words.Count(), 2u);
  EXPECT_EQ(WordAt(*sentence, 1)->Translation, "perro corre");
  EXPECT_FALSE(WordAt(*sentence, 1)->NotToPhrase);
}

TEST_F(RulePasses, AMatchMovesThePassToTheEndOfItsSpan) {
  Rules(
      "KEYWORD(A) { MATCH(KWRD(A) + TYPE(SS)) { ACTION { #1 { GENDER = FEMALE } } } }"
      "KEYWORD(B) { MATCH(KWRD(B)) { ACTION { #1 { NUMBER = PLURAL } } } }"
      "KEYWORD(C) { MATCH(KWRD(C)) { ACTION { #1 { NUMBER = PLURAL } } } }");
  auto sentence = SentenceOf("A/SS B/SS C/SS");
  EXPECT_TRUE(RunPass(*sentence, true, false));
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 1);
  EXPECT_EQ(WordAt(*sentence, 1)->Number, 0);  // inside the span: never a start
  EXPECT_EQ(WordAt(*sentence, 2)->Number, 1);
}

TEST_F(RulePasses, StopEndsThePass) {
  CDccComodin& rules = Rules(
      "KEYWORD(A) { MATCH(KWRD(A)) { ACTION { #1 { GENDER = FEMALE } } } }"
      "KEYWORD(C) { MATCH(KWRD(C)) { ACTION { #1 { NUMBER = PLURAL } } } }");
  // A record the loader could give (a null object reference): it fails.
  rules.FindKeywordEntry("A")->Rules[0]->Actions.push_back(nullptr);
  auto sentence = SentenceOf("A/SS B/SS C/SS");
  RunPass(*sentence, true, false);
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 1);
  EXPECT_EQ(WordAt(*sentence, 2)->Number, 0);
  EXPECT_EQ(TextsOf(*sentence), "A B C");
}

TEST_F(RulePasses, EachFormReadsItsOwnDictionary) {
  const std::string rule =
      "KEYWORD(\"x\") { MATCH(KWRD(\"x\")) { ACTION { #1 { NEWPOS = 7 } } } }";
  struct Case {
    CDccComodin* rules;
    int which;
  };
  CTranslationData& d = *pair.data;
  const Case cases[] = {{d.Source().RuleDictionary(0), 0}, {d.Source().RuleDictionary(1), 1},
                        {d.Source().RuleDictionary(2), 2}, {d.Source().RuleDictionary(3), 3},
                        {d.RuleDictionary(0), 4},          {d.RuleDictionary(1), 5},
                        {d.RuleDictionary(2), 6},          {d.RuleDictionary(3), 7},
                        {d.RuleDictionary(4), 8},          {d.RuleDictionary(6), 9}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.rules->CompileText(rule));
    std::vector<bool> changed;
    auto run = [&](auto* tag) {
      using Pass = std::remove_pointer_t<decltype(tag)>;
      auto sentence = SentenceOf("x");
      Pass pass(pair.user.get(), sentence.get(), false, true, false);
      pass.Run();
      changed.push_back(pass.Changed);
    };
    run(static_cast<CExeWordAndTypeQCmd*>(nullptr));
    run(static_cast<CExeWordAndTypeICmd*>(nullptr));
    run(static_cast<CExeWordAndTypeCmd*>(nullptr));
    run(static_cast<CProperNounWildCard*>(nullptr));
    run(static_cast<CTranslationWildCard*>(nullptr));
    run(static_cast<CTranslationQWildCard*>(nullptr));
    run(static_cast<CTranslationIWildCard*>(nullptr));
    run(static_cast<CTranslationFWildCard*>(nullptr));
    run(static_cast<CTranslationVWildCard*>(nullptr));
    run(static_cast<CCoordinateAndConjugateSentence*>(nullptr));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(changed[i], i == c.which) << c.which << " " << i;
    c.rules->GetRuleTable().Clear();
  }
}

}  // namespace
}  // namespace qob::testing
