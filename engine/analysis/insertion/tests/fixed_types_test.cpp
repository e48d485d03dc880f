// The type changes by fixed rules and from a list: gerunds, verbs used as
// names after an article, and the types of one reading (stage 33).
#include <gtest/gtest.h>

#include "insertion_fixture.h"
#include "qob/insertion/type_change.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::TypedTextsOf;
using testing::WordAt;

TEST(GerundTypes, MoodFiveMakesGerundTypesAndGerundTypesGetMoodFive) {
  struct Case {
    const char* type;
    int32_t mood;
    const char* type_after;
    int32_t mood_after;
  };
  const Case cases[] = {
      {"VV", 5, "VG", 5}, {"VT", 5, "GT", 5}, {"VI", 5, "GI", 5}, {"VV", 1, "VV", 1},
      {"GT", 1, "GT", 5}, {"GI", 0, "GI", 5}, {"VG", 3, "VG", 5}, {"SS", 5, "SS", 5},
      {"VR", 5, "VR", 5}, {"", 2, "", 2},
  };
  for (const Case& c : cases) {
    auto s = SentenceOf("x");
    WordAt(*s, 0)->Type = c.type;
    WordAt(*s, 0)->Mood = c.mood;
    CPutMoodAndTimeInGramType pass(nullptr, s.get());
    pass.Run();
    EXPECT_EQ(WordAt(*s, 0)->Type, c.type_after) << c.type << " " << c.mood;
    EXPECT_EQ(WordAt(*s, 0)->Mood, c.mood_after) << c.type << " " << c.mood;
  }
}

TEST(VerbAfterArticle, BecomesANameWithItsOwnText) {
  struct Case {
    const char* sentence;
    const char* after;
  };
  const Case cases[] = {
      {"the/RD run/VT", "the/RD run/NP"},
      {"a/RI walk/VV is/VI", "a/RI walk/NP is/VI"},
      {"see/VT an/AI being/BG", "see/VT an/AI being/NP"},
      {"many/AI know/VT", "many/AI know/VT"},            // an opening quantifier is the subject
      {"this/AI increase/VT", "this/AI increase/NP"},    // a demonstrative is not
      {"we/OO all/AI know/VT", "we/OO all/AI know/VT"},  // a quantifier after its subject
      {"boys/SS both/AI sing/VI", "boys/SS both/AI sing/VI"},
      {"give/VT me/OO that/AI look/VT", "give/VT me/OO that/AI look/NP"},
      {"give/VT me/OO all/AI run/VT", "give/VT me/OO all/AI run/NP"},  // "me" is no subject
      {"to/PP all/AI run/VT", "to/PP all/AI run/NP"},
      {"my/AY go/VI", "my/AY go/NP"},
      {"the/RD dog/SS", "the/RD dog/SS"},            // not a verb
      {"dogs/SS run/VT", "dogs/SS run/VT"},          // not after an article
      {"run/VT fast/DD", "run/VT fast/DD"},          // the first word never
      {"the/RD x/XX run/VT", "the/RD x/XX run/VT"},  // XX words are skipped
  };
  for (const Case& c : cases) {
    auto s = SentenceOf(c.sentence);
    {
      CConvertVerbInNoun pass(nullptr, s.get());
      pass.Run();
    }
    EXPECT_EQ(TypedTextsOf(*s), c.after) << c.sentence;
  }
  auto s = SentenceOf("the/RD run/VT");
  WordAt(*s, 1)->LookedUp = false;
  WordAt(*s, 1)->Resolved = false;
  {
    CConvertVerbInNoun pass(nullptr, s.get());
    pass.Run();
  }
  const CWord& run = *WordAt(*s, 1);
  EXPECT_EQ(run.Translation, "run");
  EXPECT_TRUE(run.LookedUp);
  EXPECT_TRUE(run.Resolved);
  EXPECT_FALSE(WordAt(*s, 0)->Resolved);
}

TEST(TypesFromList, GivesTheTypesInOrderAndEndsWhenUsedUp) {
  struct Case {
    const char* list;
    uint16_t skip;
    const char* after;   // the sentence after the pass
    uint16_t assigned;   // elements given (boundary words included)
  };
  const Case cases[] = {
      // The list stage 33 hands over: the boundary words take "XX".
      {"XX SS VV XX", 0, "el/SS come/VV", 4},
      {"XX,SS;VV XX", 0, "el/SS come/VV", 4},
      // Used up on the last word: the pass ends there.
      {"XX SS XX", 0, "el/SS come/XX", 3},
      {"XX SS", 0, "el/SS come/QQ", 2},
      // Skipped words keep their types.
      {"SS VV", 1, "el/SS come/VV", 2},
      {"VV", 2, "el/RD come/VV", 1},
      // Empty pieces are kept.
      {"XX SS,,VV", 0, "el/SS come/", 4},
      // Longer than the sentence: the tail boundary word keeps "XX" and
      // still goes away with the pass.
      {"XX SS VV AA BB", 0, "el/SS come/VV", 4},
      {"SS VV", 0, "el/VV come/QQ", 2},
  };
  for (const Case& c : cases) {
    auto s = SentenceOf("el/RD come/QQ");
    uint16_t assigned = 0;
    {
      CPutSimpleGramaticalFunctionFromArray pass(nullptr, s.get(), c.list, c.skip);
      pass.Run();
      assigned = pass.Assigned;
    }
    EXPECT_EQ(TypedTextsOf(*s), c.after) << c.list;
    EXPECT_EQ(assigned, c.assigned) << c.list;
    EXPECT_EQ(s->Words.Count(), 2u) << c.list;
  }
}

TEST(TypesFromList, SplitsAtBlanksCommasAndSemicolons) {
  auto s = SentenceOf("a");
  CPutSimpleGramaticalFunctionFromArray pass(nullptr, s.get(), "XX SS,VV;;AA", 3);
  EXPECT_EQ(pass.Types, (std::vector<std::string>{"XX", "SS", "VV", "", "AA"}));
  EXPECT_EQ(pass.Skip, 3);
  EXPECT_EQ(pass.Assigned, 0);
  EXPECT_EQ(pass.Visited, 0);
}

}  // namespace
}  // namespace qob
