// The rule passes: keys, rules tried per key, flags, Stop and the walk.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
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
  // A row of a table of many rules under the key "go".
  struct Row {
    const char* sentence;
    size_t go;         // the place of "go"
    const char* rule;  // the rule applied there
  };
  // The rule the pass applies at "go" is the row's, and it is the first of
  // the entry's rules that the matcher, asked rule by rule, accepts there.
  void ExpectFirstAcceptedApplied(const CDccComodin& rules, COracion& sentence, const Row& row) {
    const CKeyWordEntry* entry = rules.FindKeywordEntry("go");
    ASSERT_NE(entry, nullptr);
    std::string alone;
    {
      // The boundary words stand as they do during a pass.
      CStepInSentenceWithXX bounds(pair.user.get(), &sentence);
      for (size_t r = 0; r < entry->Rules.size() && alone.empty(); ++r) {
        CComodinItemKey probe(&sentence, NodeAt(sentence, row.go + 1), &rules.GetRuleTable(), "");
        if (probe.Match(entry->Rules[r].get())) alone = "r" + std::to_string(r);
      }
    }
    EXPECT_EQ(alone, row.rule) << row.sentence;
    EXPECT_TRUE(RunPass(sentence, true, false)) << row.sentence;
    EXPECT_EQ(WordAt(sentence, row.go)->Translation, row.rule) << row.sentence;
  }
  TestPair pair{"En", "Es"};
};

TEST_F(RulePasses, TypeKeysNeverReachRulesFiledUnderTheText) {
  Rules(
      "KEYWORD(\"house\") { MATCH(KWRD(\"house\")) { ACTION { #1 { GENDER = FEMALE } } } }"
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

// A word's rules are found under each of its keys, whichever of them files
// rules, and a word none of whose keys files any is passed over unchanged.
TEST_F(RulePasses, RulesAreFoundUnderEachKeyOfAWord) {
  Rules(
      "KEYWORD(\"Houses\") { MATCH(KWRD(\"Houses\")) { ACTION { #1 { GENDER = FEMALE } } } }"
      "KEYWORD(\"cats\") { MATCH(KWRD(\"cats\")) { ACTION { #1 { GENDER = FEMALE } } } }"
      "KEYWORD(\"mouse\") { MATCH(KWRD(\"mouse\")) { ACTION { #1 { GENDER = FEMALE } } } }"
      "KEYWORD(\"$VV$\") { MATCH(KWRD(\"$VV$\")) { ACTION { #1 { GENDER = FEMALE } } } }");
  struct Case {
    const char* word;  // text/type
    const char* root;  // null: the key
    bool by_text;
    bool by_type;
    bool applies;
  };
  const Case cases[] = {
      {"Houses/SS", nullptr, true, false, true},   // the text
      {"Cats/SS", nullptr, true, false, true},     // the key, not the text
      {"Mice/SS", "mouse", true, false, true},     // the root alone
      {"runs/VV", nullptr, false, true, true},     // the type
      {"runs/VV", nullptr, true, false, false},    // the type, not asked
      {"Houses/SS", nullptr, false, true, false},  // the text, not asked
      {"dogs/SS", "dog", true, true, false},       // no key files rules
  };
  for (const Case& c : cases) {
    auto sentence = SentenceOf(std::string("the/AR ") + c.word + " here/AV");
    if (c.root) WordAt(*sentence, 1)->Root = c.root;
    EXPECT_EQ(RunPass(*sentence, c.by_text, c.by_type), c.applies) << c.word;
    EXPECT_EQ(WordAt(*sentence, 1)->Gender, c.applies ? 1 : 0) << c.word;
    EXPECT_EQ(WordAt(*sentence, 0)->Gender, 0) << c.word;
    EXPECT_EQ(TextsOf(*sentence), std::string("the ") +
                                      std::string(c.word).substr(0, std::string(c.word).find('/')) +
                                      " here");
  }
}

// A pass run through RunRulePass (which leaves out a pass that could
// change nothing and starts at the first word with rules) leaves every
// sentence as the whole pass does, with rules under the boundary words'
// keys too, and again after the rules changed between two runs.
TEST_F(RulePasses, APassLeftOutOrStartedLateChangesWhatTheWholePassChanges) {
  const std::string none;
  const std::string by_word =
      "KEYWORD(\"dog\") { MATCH(TYPE(AA) + KWRD(\"dog\")) { ACTION { #1 { GENDER = FEMALE } } } }"
      "KEYWORD(\"runs\") { MATCH(KWRD(\"runs\") + TYPE(XX)) "
      "{ ACTION { #1 { NUMBER = PLURAL } } } }";
  const std::string by_type =
      "KEYWORD(\"$SS$\") { MATCH(KWRD(\"$SS$\") + TYPE(VV)) "
      "{ ACTION { #2 { GENDER = FEMALE } } } }";
  const std::string by_boundary_type =
      "KEYWORD(\"$XX$\") { MATCH(KWRD(\"$XX$\") + TYPE(AA)) "
      "{ ACTION { #2 { NUMBER = PLURAL } } } }";
  const std::string by_boundary_text =
      "KEYWORD(\"XXXX\") { MATCH(TYPE(VV) + KWRD(\"XXXX\")) { ACTION { #1 { GENDER = FEMALE } } } }"
      "KEYWORD(\"big\") { MATCH(KWRD(\"big\")) { ACTION { #1 { NUMBER = PLURAL } } } }";
  // Each word's text, type, gender and number.
  auto describe = [](const COracion& sentence) {
    std::string text;
    for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
      if (const CWord* w = n->Word()) {
        text += w->Text + "/" + w->Type + "/" + std::to_string(w->Gender) +
                std::to_string(w->Number) + " ";
      }
    }
    return text;
  };
  struct Case {
    const std::string* first_rules;
    const std::string* then_rules;  // compiled before the second run
    const char* sentence;
  };
  const Case cases[] = {
      {&none, &by_word, "big/AA dog/SS runs/VV"},
      {&by_word, &none, "big/AA dog/SS runs/VV"},
      {&by_word, &by_type, "the/AR dog/SS runs/VV"},
      {&by_type, &by_boundary_type, "big/AA dog/SS runs/VV"},
      {&by_boundary_type, &by_boundary_text, "big/AA dog/SS runs/VV"},
      {&by_boundary_text, &by_word, "cat/SS runs/VV"},
      {&by_word, &by_boundary_text, "cat/SS sleeps/VV"},
      {&by_boundary_type, &by_word, "cat/SS"},
  };
  std::set<const std::string*> applied;
  for (const Case& c : cases) {
    for (const bool by_text : {true, false}) {
      auto whole = SentenceOf(c.sentence);
      auto skipping = SentenceOf(c.sentence);
      for (const std::string* rules : {c.first_rules, c.then_rules}) {
        pair.data->RuleDictionary(0)->GetRuleTable().Clear();
        if (!rules->empty()) Rules(*rules);
        const std::string before = describe(*whole);
        RunPass(*whole, by_text, !by_text);
        RunRulePass<CTranslationWildCard>(pair.user.get(), skipping.get(), by_text, !by_text);
        EXPECT_EQ(describe(*skipping), describe(*whole)) << c.sentence << " " << *rules;
        if (describe(*whole) != before) applied.insert(rules);
      }
    }
  }
  // Every set of rules applied somewhere.
  EXPECT_EQ(applied, (std::set<const std::string*>{&by_word, &by_type, &by_boundary_type,
                                                   &by_boundary_text}));
  // Without rules the pass is told it could change nothing.
  pair.data->RuleDictionary(0)->GetRuleTable().Clear();
  auto sentence = SentenceOf("big/AA dog/SS");
  CTranslationWildCard probe(pair.user.get(), nullptr, false, true, true);
  WordNode* first = nullptr;
  EXPECT_FALSE(probe.MayChange(*sentence, &first));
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
  rules.FindKeywordEntry("A")->Rules[0]->Actions.push_back(MissingRecord());
  auto sentence = SentenceOf("A/SS B/SS C/SS");
  RunPass(*sentence, true, false);
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 1);
  EXPECT_EQ(WordAt(*sentence, 2)->Number, 0);
  EXPECT_EQ(TextsOf(*sentence), "A B C");
}

TEST_F(RulePasses, EachFormReadsItsOwnDictionary) {
  const std::string rule = "KEYWORD(\"x\") { MATCH(KWRD(\"x\")) { ACTION { #1 { NEWPOS = 7 } } } }";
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

// An entry of many rules is tried through its flat tests (each test asked
// once per node). Every row shows the rule the pass applies at the word
// "go", and that it is the first rule the matcher itself accepts there,
// one rule at a time.
TEST_F(RulePasses, ManyRulesOfAKeyMatchAsEachRuleAlone) {
  const CDccComodin& rules = Rules(
      "KEYWORD(\"go\") {"
      // r0: no KWRD item, so no anchor: it never matches.
      "  MATCH(WORD(\"go\") + TYPE(RR)) { ACTION { #1 { TRANSLATION = \"r0\" } } }"
      "  MATCH(WORD(\"we\") + KWRD(\"go\") + WORD(\"home\",\"out\") + TYPE(RR) + TYPE(SS))"
      "    { ACTION { #2 { TRANSLATION = \"r1\" } } }"
      "  MATCH(KWRD(\"go\") + TYPE(RR) | WORD(\"home\")) { ACTION { #1 { TRANSLATION = \"r2\" } } }"
      "  MATCH(TYPE(PP) + TYPE(RR) + KWRD(\"go\")) { ACTION { #3 { TRANSLATION = \"r3\" } } }"
      "  MATCH(KWRD(\"go\") + SUFFIX(\"ing\",\"ed\")) { ACTION { #1 { TRANSLATION = \"r4\" } } }"
      "  MATCH(KWRD(\"go\") + PREFFIX(\"to\")) { ACTION { #1 { TRANSLATION = \"r5\" } } }"
      "  MATCH(FUPR(X) + KWRD(\"go\")) { ACTION { #2 { TRANSLATION = \"r6\" } } }"
      "  MATCH(KWRD(\"go\") + TYPE(SS) + TYPE(SS) + TYPE(SS) + TYPE(XX))"
      "    { ACTION { #1 { TRANSLATION = \"r7\" } } }"
      "  MATCH(KWRD(\"go\") + FIND(\"now\")) { ACTION { #1 { TRANSLATION = \"r8\" } } }"
      "  MATCH(TYPE(XX) + KWRD(\"go\") + TYPE(XX)) { ACTION { #2 { TRANSLATION = \"r9\" } } }"
      "  MATCH(KWRD(\"go\")) { ACTION { #1 { TRANSLATION = \"r10\" } } }"
      "}");
  const CKeyWordEntry* entry = rules.FindKeywordEntry("go");
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->Rules.size(), 11u);
  const Row rows[] = {
      {"we/PP go/VV home/RR fast/RR car/SS", 1, "r1"},
      {"we/PP go/VV home/RR fast/RR", 1, "r2"},  // r1's fifth item runs past the end
      {"we/PP go/VV out/RR", 1, "r10"},          // r2 needs RR and home on one word
      {"they/PP soon/RR go/VV", 2, "r3"},
      {"soon/RR go/VV", 1, "r10"},  // r3's first item would be the boundary word
      {"go/VV going/SS", 0, "r4"},
      {"go/VV together/RR", 0, "r5"},
      {"Then/RR go/VV", 1, "r6"},
      {"go/VV dog/SS cat/SS cow/SS", 0, "r7"},
      {"go/VV dog/SS cat/SS cow/SS pig/SS", 0, "r10"},
      {"go/VV now/RR", 0, "r8"},
      {"go/VV", 0, "r9"},  // one boundary word on each side
      {"they/PP go/VV", 1, "r10"},
  };
  for (const Row& row : rows) {
    auto sentence = SentenceOf(row.sentence);
    for (WordNode* n = sentence->Words.Head(); n; n = n->Next()) {
      const std::string& text = n->Word()->Text;
      n->Word()->CaseClass =
          (!text.empty() && std::isupper(static_cast<unsigned char>(text[0]))) ? 0 : 2;
    }
    ExpectFirstAcceptedApplied(rules, *sentence, row);
  }
}

// Rules in a row that open with one test are passed over together once it
// fails at a node; every row shows the rule the pass applies at "go" and
// that it is the first the matcher itself accepts there.
TEST_F(RulePasses, RulesOpeningWithOneTestFailTogether) {
  const CDccComodin& rules = Rules(
      "KEYWORD(\"go\") {"
      "  MATCH(TYPE(PP) + KWRD(\"go\") + TYPE(SS)) { ACTION { #2 { TRANSLATION = \"r0\" } } }"
      "  MATCH(TYPE(PP) + KWRD(\"go\") + TYPE(RR)) { ACTION { #2 { TRANSLATION = \"r1\" } } }"
      "  MATCH(TYPE(PP) + KWRD(\"go\")) { ACTION { #2 { TRANSLATION = \"r2\" } } }"
      "  MATCH(TYPE(RR) + KWRD(\"go\") + TYPE(SS)) { ACTION { #2 { TRANSLATION = \"r3\" } } }"
      "  MATCH(TYPE(RR) + KWRD(\"go\")) { ACTION { #2 { TRANSLATION = \"r4\" } } }"
      "  MATCH(KWRD(\"go\") + TYPE(SS)) { ACTION { #1 { TRANSLATION = \"r5\" } } }"
      "  MATCH(TYPE(PP) + KWRD(\"go\") + TYPE(VV)) { ACTION { #2 { TRANSLATION = \"r6\" } } }"
      "  MATCH(KWRD(\"go\") + TYPE(RR)) { ACTION { #1 { TRANSLATION = \"r7\" } } }"
      "  MATCH(KWRD(\"go\")) { ACTION { #1 { TRANSLATION = \"r8\" } } }"
      "}");
  const Row rows[] = {
      {"we/PP go/VV dog/SS", 1, "r0"},  {"we/PP go/VV now/RR", 1, "r1"},
      {"we/PP go/VV", 1, "r2"},         {"soon/RR go/VV cat/SS", 1, "r3"},
      {"soon/RR go/VV", 1, "r4"},       {"the/RD go/VV dog/SS", 1, "r5"},
      {"the/RD go/VV now/RR", 1, "r7"}, {"go/VV", 0, "r8"},
  };
  for (const Row& row : rows) {
    auto sentence = SentenceOf(row.sentence);
    ExpectFirstAcceptedApplied(rules, *sentence, row);
  }
}

// A test answered no at a node refuses every later rule that holds it,
// wherever the test stands in the rule; every row shows the rule the pass
// applies at "go" and that it is the first the matcher itself accepts there.
TEST_F(RulePasses, ATestAnsweredNoRefusesEveryRuleHoldingIt) {
  const CDccComodin& rules = Rules(
      "KEYWORD(\"go\") {"
      "  MATCH(KWRD(\"go\") + TYPE(SS) + TYPE(RR)) { ACTION { #1 { TRANSLATION = \"r0\" } } }"
      "  MATCH(TYPE(PP) + KWRD(\"go\") + TYPE(SS)) { ACTION { #2 { TRANSLATION = \"r1\" } } }"
      "  MATCH(KWRD(\"go\") + TYPE(RR) + TYPE(SS)) { ACTION { #1 { TRANSLATION = \"r2\" } } }"
      "  MATCH(KWRD(\"go\") + TYPE(SS) + TYPE(SS)) { ACTION { #1 { TRANSLATION = \"r3\" } } }"
      "  MATCH(TYPE(RR) + KWRD(\"go\") + TYPE(RR)) { ACTION { #2 { TRANSLATION = \"r4\" } } }"
      "  MATCH(KWRD(\"go\") + TYPE(SS)) { ACTION { #1 { TRANSLATION = \"r5\" } } }"
      "  MATCH(TYPE(PP) + KWRD(\"go\") + TYPE(RR) + TYPE(SS)) { ACTION { #2 { TRANSLATION = \"r6\" "
      "} } }"
      "  MATCH(KWRD(\"go\") + TYPE(RR)) { ACTION { #1 { TRANSLATION = \"r7\" } } }"
      "  MATCH(KWRD(\"go\")) { ACTION { #1 { TRANSLATION = \"r8\" } } }"
      "}");
  const Row rows[] = {
      {"go/VV dog/SS now/RR", 0, "r0"},       {"we/PP go/VV dog/SS", 1, "r1"},
      {"we/PP go/VV now/RR dog/SS", 1, "r2"}, {"go/VV dog/SS cat/SS", 0, "r3"},
      {"soon/RR go/VV now/RR", 1, "r4"},      {"the/RD go/VV dog/SS", 1, "r5"},
      {"we/PP go/VV now/RR", 1, "r7"},        {"go/VV", 0, "r8"},
  };
  for (const Row& row : rows) {
    auto sentence = SentenceOf(row.sentence);
    ExpectFirstAcceptedApplied(rules, *sentence, row);
  }
}

// The flat tests of an entry live with its table: a new compile of the
// dictionary is tried with its own rules.
TEST_F(RulePasses, ManyRulesOfAKeyAfterANewCompile) {
  auto rules_text = [](const char* last_type) {
    std::string text = "KEYWORD(\"go\") {";
    for (int r = 0; r < 8; ++r) {
      text += "MATCH(KWRD(\"go\") + TYPE(" + std::string(r == 7 ? last_type : "ZZ") +
              ")) { ACTION { #1 { TRANSLATION = \"r" + std::to_string(r) + "\" } } }";
    }
    return text + "}";
  };
  Rules(rules_text("SS"));
  auto first = SentenceOf("go/VV dog/SS");
  EXPECT_TRUE(RunPass(*first, true, false));
  EXPECT_EQ(WordAt(*first, 0)->Translation, "r7");
  Rules(rules_text("RR"));
  auto second = SentenceOf("go/VV dog/SS");
  EXPECT_FALSE(RunPass(*second, true, false));
  auto third = SentenceOf("go/VV now/RR");
  EXPECT_TRUE(RunPass(*third, true, false));
  EXPECT_EQ(WordAt(*third, 0)->Translation, "r7");
}

}  // namespace
}  // namespace qob::testing
