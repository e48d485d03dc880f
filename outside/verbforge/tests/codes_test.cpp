// Records the codes shared by the engine, word reduction and Verbforge.
// Stored word features and the data files depend on these numbers: a change
// here is a change of format, not a refactoring.
#include "verbforge/codes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each language, mood and time code is pinned to its number. Stored word features and the data
// files hold these raw numbers, so any renumbering breaks data that was already written.
TEST(Codes, LanguagesMoodsAndTimes) {
  EXPECT_EQ(VF_LANGUAGE_SPANISH, 0);
  EXPECT_EQ(VF_LANGUAGE_ENGLISH, 1);
  EXPECT_EQ(VF_LANGUAGE_ITALIAN, 2);
  EXPECT_EQ(VF_LANGUAGE_GERMAN, 3);
  EXPECT_EQ(VF_LANGUAGE_FRENCH, 4);
  EXPECT_EQ(VF_LANGUAGE_PORTUGUESE, 5);

  EXPECT_EQ(VF_MOOD_INFINITIVE, 0);
  EXPECT_EQ(VF_MOOD_INDICATIVE, 1);
  EXPECT_EQ(VF_MOOD_IMPERATIVE, 2);
  EXPECT_EQ(VF_MOOD_CONDITIONAL, 3);
  EXPECT_EQ(VF_MOOD_SUBJUNCTIVE, 4);
  EXPECT_EQ(VF_MOOD_GERUND, 5);
  EXPECT_EQ(VF_MOOD_PARTICIPLE, 6);

  EXPECT_EQ(VF_TIME_PRESENT, 0);
  EXPECT_EQ(VF_TIME_PAST, 1);
  EXPECT_EQ(VF_TIME_FUTURE, 2);
  EXPECT_EQ(VF_TIME_IMPERFECT, 3);
}

TEST(Codes, PersonsNumbersAndTheNonPersonalForms) {
  EXPECT_EQ(VF_PERSON_FIRST, 0);
  EXPECT_EQ(VF_PERSON_SECOND, 1);
  EXPECT_EQ(VF_PERSON_THIRD, 2);
  EXPECT_EQ(VF_PERSON_NONE, 3);
  EXPECT_EQ(VF_NUMBER_SINGULAR, 0);
  EXPECT_EQ(VF_NUMBER_PLURAL, 1);
  EXPECT_EQ(VF_NUMBER_NONE, 2);
  // VfIsNonPersonalMood must agree with this list for every plain mood below VF_MOOD_COUNT. That
  // list is infinitive, gerund and participle: the moods that the paradigm tables give a single
  // form.
  for (int mood = 0; mood < VF_MOOD_COUNT; ++mood) {
    // The literals 0, 5 and 6 rely on VF_MOOD_INFINITIVE, VF_MOOD_GERUND and VF_MOOD_PARTICIPLE
    // keeping the numbers pinned in the first test.
    const bool non_personal = mood == 0 || mood == 5 || mood == 6;
    EXPECT_EQ(VfIsNonPersonalMood(mood) != 0, non_personal) << mood;
  }
}

TEST(Codes, FeaturesOfConjugationAndAgreement) {
  EXPECT_EQ(VF_NEGATION_NONE, 0);
  EXPECT_EQ(VF_NEGATION_NEGATED, 1);
  EXPECT_EQ(VF_FEATURE_SIMPLE, 0);
  EXPECT_EQ(VF_FEATURE_COMPOUND, 1);
  EXPECT_EQ(VF_GENDER_MASCULINE, 0);
  EXPECT_EQ(VF_GENDER_FEMININE, 1);
  EXPECT_EQ(VF_GENDER_NEUTER, 2);
  EXPECT_EQ(VF_DEGREE_POSITIVE, 0);
  EXPECT_EQ(VF_DEGREE_COMPARATIVE, 1);
  EXPECT_EQ(VF_DEGREE_SUPERLATIVE, 2);
  EXPECT_EQ(VF_CASE_NONE, 0);
  EXPECT_EQ(VF_CASE_NOMINATIVE, 1);
  EXPECT_EQ(VF_CASE_ACCUSATIVE, 2);
  EXPECT_EQ(VF_CASE_DATIVE, 3);
  EXPECT_EQ(VF_CASE_GENITIVE, 4);
  EXPECT_EQ(VF_DECLENSION_STRONG, 0);
  EXPECT_EQ(VF_DECLENSION_WEAK, 1);
  EXPECT_EQ(VF_DECLENSION_MIXED, 2);
  EXPECT_EQ(VF_TENSE_ENUMERATED, 0);
  EXPECT_EQ(VF_TENSE_NOT_ENUMERATED, 1);
}

TEST(Codes, TextsOfNoFormAndParticle) {
  // "-" is what Conjugate returns for a form that does not exist, as the English test shows for
  // the future of "can".
  EXPECT_STREQ(VF_NO_FORM, "-");
  // The dot joins a German personal form to its separable particle, as in "fängt.an".
  EXPECT_EQ(VF_PARTICLE_SEPARATOR, '.');
}

}  // namespace

// Each grouped mood stands for its first mood in the order indicative,
// subjunctive, imperative, conditional, participle, infinitive.
TEST(Codes, GroupedMoodsAndTheirFirstMood) {
  struct Group {
    int mood;
    int first;
  };
  // Grouped moods 7 to 16 each map to a plain mood. For example, 13 maps to VF_MOOD_IMPERATIVE and
  // 16 maps to VF_MOOD_SUBJUNCTIVE.
  const Group groups[] = {
      {7, VF_MOOD_SUBJUNCTIVE},  {8, VF_MOOD_INDICATIVE},  {9, VF_MOOD_INDICATIVE},
      {10, VF_MOOD_INDICATIVE},  {11, VF_MOOD_INDICATIVE}, {12, VF_MOOD_INDICATIVE},
      {13, VF_MOOD_IMPERATIVE},  {14, VF_MOOD_INDICATIVE}, {15, VF_MOOD_INDICATIVE},
      {16, VF_MOOD_SUBJUNCTIVE},
  };
  for (const Group& g : groups) EXPECT_EQ(VfFirstMoodOfGroup(g.mood), g.first) << g.mood;
  // Every plain mood maps to itself, so callers can pass any mood through VfFirstMoodOfGroup
  // without checking first whether it is grouped.
  for (int mood = 0; mood < VF_MOOD_COUNT; ++mood) EXPECT_EQ(VfFirstMoodOfGroup(mood), mood);
  // A negative code, VF_MOOD_GROUP_END itself and anything beyond it all answer -1, so the valid
  // range is 0 up to but not including VF_MOOD_GROUP_END.
  for (int mood : {-1, static_cast<int>(VF_MOOD_GROUP_END), 100}) EXPECT_EQ(VfFirstMoodOfGroup(mood), -1) << mood;
}
