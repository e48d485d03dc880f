// Stage 27: the reflexive pronoun places and the pronouns of reflexive
// verbs, by target language, person and number.
#include <gtest/gtest.h>

#include "agreement_fixture.h"
#include "qob/agreement/agreement_stages.h"

namespace qob::testing {
namespace {

// One table row. `what` names the case in test output, and `target` is the target language code.
// `word` holds the fields the word starts with. `reflexive` is written into the word's Reflexive
// flag, and `expected` is the Translation the stage must leave.
struct ReflexiveCase {
  const char* what;
  const char* target;
  WordSpec word;  // translation, type, gender, number, person, mood, tense
  bool reflexive;
  const char* expected;  // UTF-8
};

// Rows with a false flag check the "(se)"/"(si)" place in a translation, which is filled by person
// and number: "(se) lavan" with person 2 gives "se lavan", and with person 1 gives "vos lavan".
// Rows with a true flag check the pronoun added to a reflexive verb. Going by the case names, mood
// 0 is used for infinitives, 1 for finite forms, 2 for imperatives, 5 for gerunds and 6 for
// participles, and persons 0, 1 and 2 are first, second and third.
const ReflexiveCase kReflexiveCases[] = {
    // The places, for every word.
    {"(se) first singular", "Es", {"(se) lava", "VT", 0, 0, 0, 1}, false, "me lava"},
    {"(se) second plural", "Es", {"(se) lavan", "VT", 0, 1, 1, 1}, false, "vos lavan"},
    {"(se) third plural", "Es", {"(se) lavan", "VT", 0, 1, 2, 1}, false, "se lavan"},
    {"(si) first plural", "It", {"(si) laviamo", "VT", 0, 1, 0, 1}, false, "ci laviamo"},
    {"(si) second singular", "It", {"(si) lavi", "VT", 0, 0, 1, 1}, false, "ti lavi"},
    {"French (se) second plural", "Fr", {"(se) lavez", "VT", 0, 1, 1, 1}, false, "vous lavez"},
    {"German has no places", "De", {"(se) waschen", "VT", 0, 0, 0, 1}, false, "(se) waschen"},
    {"~ goes from every word", "Es", {"casa~", "SS", 0, 0, 2, 0}, false, "casa"},
    // Reflexive verbs.
    {"Spanish gerund", "Es", {"lavando", "GT", 0, 0, 2, 5}, true, "lav\xC3\xA1ndose"},
    {"Spanish gerund, first plural",
     "Es",
     {"comiendo", "GT", 0, 1, 0, 5},
     true,
     "comi\xC3\xA9ndonos"},
    {"Spanish infinitive", "Es", {"lavar", "VT", 0, 0, 0, 0}, true, "lavarme"},
    {"Spanish infinitive before a word",
     "Es",
     {"lavar bien", "VT", 0, 0, 2, 0},
     true,
     "lavarse bien"},
    {"Italian infinitive", "It", {"lavare", "VT", 0, 1, 0, 0}, true, "lavarci"},
    {"French infinitive", "Fr", {"laver", "VT", 0, 0, 0, 0}, true, "me laver"},
    {"French third person infinitive", "Fr", {"laver", "VT", 0, 0, 2, 0}, true, "se laver"},
    {"French infinitive and more", "Fr", {"moquer de", "VT", 0, 0, 0, 0}, true, "me moquer de"},
    {"French third person finite", "Fr", {"lave", "VT", 0, 0, 2, 1}, true, "se lave"},
    {"French second plural finite", "Fr", {"lavez", "VT", 0, 1, 1, 1}, true, "vous lavez"},
    {"imperative takes the pronoun after", "Es", {"lava", "VT", 0, 0, 1, 2}, true, "lava te"},
    {"Spanish second singular finite", "Es", {"levantas", "VT", 0, 0, 1, 1}, true, "te levantas"},
    {"Italian second singular finite", "It", {"alzi", "VT", 0, 0, 1, 1}, true, "ti alzi"},
    {"Italian second plural finite", "It", {"alzate", "VT", 0, 1, 1, 1}, true, "vi alzate"},
    {"French imperative of several words joins its first",
     "Fr",
     {"occupons de", "VT", 0, 1, 0, 2},
     true,
     "occupons-nous de"},
    {"imperative of several words stays", "Es", {"lava bien", "VT", 0, 0, 1, 2}, true, "lava bien"},
    {"finite form takes it before", "Es", {"lava", "VT", 0, 0, 0, 1}, true, "me lava"},
    {"German finite form takes it after", "De", {"wasche", "VT", 0, 0, 0, 1}, true, "wasche mich"},
    {"German imperative takes the German one",
     "De",
     {"wasch", "VT", 0, 0, 1, 2},
     true,
     "wasch dich"},
    {"German second singular finite", "De", {"setzt", "VT", 0, 0, 1, 1}, true, "setzt dich"},
    {"German second plural finite", "De", {"setzt", "VT", 0, 1, 1, 1}, true, "setzt euch"},
    {"German third plural finite", "De", {"setzen", "VT", 0, 1, 2, 1}, true, "setzen sich"},
    {"German infinitive takes it before", "De", {"setzen", "VT", 0, 1, 0, 0}, true, "uns setzen"},
    {"German infinitive, second singular", "De", {"setzen", "VT", 0, 0, 1, 0}, true, "dich setzen"},
    {"English takes none", "En", {"remember", "VT", 0, 0, 2, 1}, true, "remember"},
    {"a participle takes none", "Es", {"lavado", "PT", 0, 0, 2, 6}, true, "lavado"},
    {"a word of no verb type takes none", "Es", {"casa", "SS", 0, 0, 2, 1}, true, "casa"},
};

// GoogleTest prints a parameter through this overload, so failures and listings show the case's
// `what` text instead of the struct's raw bytes.
void PrintTo(const ReflexiveCase& c, std::ostream* os) { *os << c.what; }

class ReflexiveWordTest : public ::testing::TestWithParam<ReflexiveCase> {};

TEST_P(ReflexiveWordTest, PlacesThePronoun) {
  const ReflexiveCase& c = GetParam();
  // The source language is "En" when the target is "Es", and "Es" otherwise, so the two languages
  // of the pair always differ.
  BoundPair pair(c.target == std::string("Es") ? "En" : "Es", c.target);
  auto word = MakeWord(c.word);
  // This is set after MakeWord, so the row's flag decides the value whatever MakeWord left in it.
  word->Reflexive = c.reflexive;
  // The stage is built with no sentence, because ReflexiveWord is called on one word alone.
  CReflexiveVerbInSentence(pair.user.get(), nullptr).ReflexiveWord(*word);
  EXPECT_EQ(word->Translation, Cp(c.expected)) << c.what;
}

// Each table row becomes one instance of the test, reported under the "Table" prefix.
INSTANTIATE_TEST_SUITE_P(Table, ReflexiveWordTest, ::testing::ValuesIn(kReflexiveCases));

// A German meaning of several words opens with its finite verb, which the
// pronoun follows ("lässt sich scheiden", "macht mich schmutzig").
TEST(ReflexiveWord, GermanPronounFollowsTheVerbOfSeveralWords) {
  BoundPair pair("It", "De");
  auto word = MakeWord({"macht schmutzig", "VT", 0, 0, 0, 1});
  word->Reflexive = true;
  CReflexiveVerbInSentence(pair.user.get(), nullptr).ReflexiveWord(*word);
  // Unlike the one-word row "wasche mich", the pronoun goes after the first word of the meaning
  // and not at its end.
  EXPECT_EQ(word->Translation, "macht mich schmutzig");
}

}  // namespace
}  // namespace qob::testing
