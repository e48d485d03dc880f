// Action records applied to a composite word and its components.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "wildcard_fixture.h"

namespace qob::testing {
namespace {

// A composite word gathering two components: house (feminine, plural,
// marked plural) and white.
struct Composite {
  // House gets non-default gender, number, plural mark, reflexive flag and mood so that copies
  // into the second component, white, which keeps its defaults, can be seen; house is #1 and white
  // is #2 in action records.
  Composite() {
    auto house = std::make_unique<CWord>("house");
    house->Gender = 1;
    house->Number = 1;
    house->PluralMark = true;
    house->Reflexive = true;
    house->Mood = 3;
    auto white = std::make_unique<CWord>("white");
    word.Components.push_back(std::move(house));
    word.Components.push_back(std::move(white));
  }
  CWord& First() { return *word.Components[0]; }
  CWord& Second() { return *word.Components[1]; }
  CWord word;
};

// Applies the ACTION records `records` (rule-file text) to `word`.
bool Apply(const std::string& records, CWord* word) {
  // Wraps the records in a one-rule entry under key K, so the rule's Actions list holds exactly
  // the given records in order.
  auto rules = CompileRules("KEYWORD(K) { MATCH(KWRD(K)) { ACTION { " + records + " } } }");
  const CMatchItem* rule = RuleOf(*rules, "K");
  if (!rule) return false;
  // The applier takes the target word and the compiled rule table together; ApplyList's result is
  // what each test checks for success.
  CComodinItemData data(word, &rules->GetRuleTable());
  return data.ApplyList(rule->Actions);
}

// With INDICATIVE ? SUBJUNTIVE, moods 1, 9 and 14 end as 4, while 0 and 15 keep their value; every
// case sets MoodSet to 1.
TEST(ItemData, ModeWithAlternative) {
  struct Case {
    int32_t mood;
    int32_t expected;
  };
  for (const Case& c : {Case{1, 4}, Case{9, 4}, Case{0, 0}, Case{14, 4}, Case{15, 15}}) {
    CWord word("x");
    word.Mood = c.mood;
    ASSERT_TRUE(Apply("#0 { MODE = INDICATIVE ? SUBJUNTIVE }", &word));
    EXPECT_EQ(word.Mood, c.expected) << c.mood;
    EXPECT_EQ(word.MoodSet, 1) << c.mood;
  }
  CWord plain("x");
  ASSERT_TRUE(Apply("#0 { MODE = GERUND }", &plain));
  EXPECT_EQ(plain.Mood, 5);
  EXPECT_EQ(plain.MoodSet, 1);
}

// FALSE moves the translation into SavedTranslation, puts the word's own text in its place and
// marks it resolved; TRUE brings the saved one back and clears Resolved.
TEST(ItemData, TranslateFalseThenTrue) {
  CWord word("house");
  word.Translation = "casa";
  ASSERT_TRUE(Apply("#0 { TRANSLATE = FALSE }", &word));
  EXPECT_EQ(word.Translation, "house");
  EXPECT_EQ(word.SavedTranslation, "casa");
  EXPECT_TRUE(word.Resolved);
  // A second FALSE keeps the first saved translation.
  ASSERT_TRUE(Apply("#0 { TRANSLATE = FALSE }", &word));
  EXPECT_EQ(word.SavedTranslation, "casa");
  ASSERT_TRUE(Apply("#0 { TRANSLATE = TRUE }", &word));
  EXPECT_EQ(word.Translation, "casa");
  EXPECT_FALSE(word.Resolved);
}

// A number after GENDER, NUMBER, MODE or REFLEXIVE names the component to copy from: #2 (white)
// takes house's gender 1, number 1 and mood 3, with MoodSet 1, but not its plural mark.
TEST(ItemData, FeaturesCopiedFromMatchedWords) {
  Composite c;
  ASSERT_TRUE(Apply("#2 { GENDER = 1 NUMBER = 1 MODE = 1 REFLEXIVE = 1 }", &c.word));
  EXPECT_EQ(c.Second().Gender, 1);
  EXPECT_EQ(c.Second().Number, 1);
  EXPECT_FALSE(c.Second().PluralMark);
  EXPECT_EQ(c.Second().Mood, 3);
  EXPECT_EQ(c.Second().MoodSet, 1);
  EXPECT_TRUE(c.Second().Reflexive);
  // Copying number from a word clears the plural mark of the target.
  c.Second().Number = 0;
  // White's number is 0 at this point, so house's number drops from 1 to 0 and its plural mark
  // goes with it.
  ASSERT_TRUE(Apply("#1 { NUMBER = 2 }", &c.word));
  EXPECT_EQ(c.First().Number, 0);
  EXPECT_FALSE(c.First().PluralMark);
}

// A "From" beyond the matched words counts as not set: the value, if any,
// applies, and nothing stops.
TEST(ItemData, FromBeyondTheMatchedWordsIsNotSet) {
  struct Case {
    const char* records;
    int32_t gender;
  };
  // GENDER = 3 or 9 names no component, so gender stays 0; a later GENDER = FEMALE or NEUTRE in
  // the same record still sets 1 or 2.
  for (const Case& k : {Case{"#2 { GENDER = 3 }", 0}, Case{"#2 { GENDER = 3 GENDER = FEMALE }", 1},
                        Case{"#2 { GENDER = 0 GENDER = NEUTRE }", 2},
                        Case{"#2 { GENDER = 9 }", 0}}) {
    Composite c;
    EXPECT_TRUE(Apply(k.records, &c.word)) << k.records;
    EXPECT_EQ(c.Second().Gender, k.gender) << k.records;
  }
  // Without components every "From" names a word beyond them.
  CWord alone("x");
  alone.Gender = 2;
  // The record sets nothing, and Apply still returns true: Gender keeps its 2.
  EXPECT_TRUE(Apply("#0 { GENDER = 1 NUMBER = 1 }", &alone));
  EXPECT_EQ(alone.Gender, 2);
}

TEST(ItemData, TargetsAndSkippedRecords) {
  Composite c;
  // #0 is the composite; #3 names no component and is skipped.
  ASSERT_TRUE(Apply("#0 { GENDER = FEMALE } #3 { GENDER = NEUTRE } #1 { GENDER = MALE }", &c.word));
  EXPECT_EQ(c.word.Gender, 1);
  EXPECT_EQ(c.First().Gender, 0);
  EXPECT_EQ(c.Second().Gender, 0);
  // A word without components is its own target whatever the number.
  CWord alone("x");
  // PLURAL sets Number to 1 on the word itself, since no component exists for #4.
  ASSERT_TRUE(Apply("#4 { NUMBER = PLURAL }", &alone));
  EXPECT_EQ(alone.Number, 1);
}

TEST(ItemData, FlagsTextsAndPositions) {
  Composite c;
  // GRAMTYPE and CATEGORY values come out in capitals, INSERT fills InsertText or InsertNumber by
  // the kind of value, TOPHRASE = FALSE sets NotToPhrase, and the named values map as asserted
  // below, for example UPPER to CaseClass 1 and IPAST to Tense 3.
  ASSERT_TRUE(Apply(
      "#1 { DELETE = TRUE COMPLEX = TRUE TOPHRASE = FALSE NEGATIVE = TRUE FINDINDIC = TRUE "
      "GRAMTYPE = \"nc\" CATEGORY = \"anim\" INSERT = \"que\" INSERT = 3 ADDKEY = \"k\" "
      "ADDDATA = \"d\" NEWPOS = 2 CASE = UPPER PERSON = FIRST TIME = IPAST GRADE = SUPERLATIVE "
      "DECLINATION = DATIVE ATYPE = AINDEFINITE }",
      &c.word));
  const CWord& w = c.First();
  EXPECT_TRUE(w.Deleted);
  EXPECT_TRUE(w.Complex);
  EXPECT_TRUE(w.NotToPhrase);
  EXPECT_TRUE(w.Negative);
  EXPECT_FALSE(w.LookedUp);
  EXPECT_EQ(w.Type, "NC");
  EXPECT_EQ(w.Category, "ANIM");
  EXPECT_EQ(w.InsertText, "que");
  EXPECT_EQ(w.InsertNumber, 3);
  EXPECT_EQ(w.AddKey, "k");
  EXPECT_EQ(w.AddData, "d");
  EXPECT_EQ(w.NewPosition, 2);
  EXPECT_EQ(w.CaseClass, 1);
  EXPECT_EQ(w.Person, 0);
  EXPECT_EQ(w.Tense, 3);
  EXPECT_EQ(w.Grade, 2);
  EXPECT_EQ(w.Declension, 3);
  EXPECT_EQ(w.Article, 2);
  // FALSE and TRUE set these two flags back, so neither flag sticks once it has been set.
  ASSERT_TRUE(Apply("#1 { DELETE = FALSE TOPHRASE = TRUE }", &c.word));
  EXPECT_FALSE(c.First().Deleted);
  EXPECT_FALSE(c.First().NotToPhrase);
}

TEST(ItemData, KeyAfterTranslationLeavesNoTranslation) {
  CWord word("old");
  word.TokenClass = 3;
  word.LookedUp = true;
  // A fixed TRANSLATION alone sets the text and marks the word resolved.
  ASSERT_TRUE(Apply("#0 { TRANSLATION = \"fijo\" }", &word));
  EXPECT_EQ(word.Translation, "fijo");
  EXPECT_TRUE(word.Resolved);
  // A KEY after TRANSLATION in the same record replaces Text, Key and Root, sets TokenClass from 3
  // to 24, and clears the translation and the Resolved and LookedUp flags.
  ASSERT_TRUE(Apply("#0 { TRANSLATION = \"fijo\" KEY = \"nuevo\" }", &word));
  EXPECT_EQ(word.Translation, "");
  EXPECT_EQ(word.Text, "nuevo");
  EXPECT_EQ(word.Key, "nuevo");
  EXPECT_EQ(word.Root, "nuevo");
  EXPECT_EQ(word.TokenClass, 24);
  EXPECT_FALSE(word.Resolved);
  EXPECT_FALSE(word.LookedUp);
}

TEST(ItemData, ListStopsAtAMissingRecordOrWord) {
  auto rules = CompileRules(
      "KEYWORD(K) { MATCH(KWRD(K)) { ACTION { #0 { GENDER = FEMALE } #0 { NUMBER = PLURAL } } } }");
  CMatchItem rule;
  // The rule is copied so that the extra record changes only this copy, not the compiled rule.
  rule.CopyFrom(*RuleOf(*rules, "K"));
  std::vector<CActionPhrase> records(rule.Actions.begin(), rule.Actions.end());
  // List now: FEMALE, missing record, PLURAL; the first applies (Gender 1), the list stops at the
  // second, and PLURAL is never reached (Number 0).
  records.insert(records.begin() + 1, MissingRecord());
  rule.Actions.assign(records);
  CWord word("x");
  CComodinItemData data(&word, &rules->GetRuleTable());
  EXPECT_FALSE(data.ApplyList(rule.Actions));
  EXPECT_EQ(word.Gender, 1);
  EXPECT_EQ(word.Number, 0);
  EXPECT_FALSE(data.ApplyAction(nullptr));
  // With no target word, neither a whole list nor a single record applies, and both calls return
  // false.
  CComodinItemData none(nullptr, &rules->GetRuleTable());
  EXPECT_FALSE(none.ApplyList(rule.Actions));
  EXPECT_FALSE(none.ApplyAction(&records[0]));
}

}  // namespace
}  // namespace qob::testing
