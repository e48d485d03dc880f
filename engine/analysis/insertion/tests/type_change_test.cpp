// The dictionary-driven type changes: the key is the prefix and the Type,
// the entry is evaluated for the word, SavedType keeps the old type for the
// restore pass, and the mood pass keeps the type.
#include "qob/insertion/type_change.h"
#include "qob/translation/translation_stages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "insertion_fixture.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/insertion/insertion_stages.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::TestPair;
using testing::WordAt;

class TypeChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pair_.SetSourceDictionary(0,
                              "TSS\n{\"VV\"}\n"
                              "FSS\n{\"AA\"}\n"
                              "NSS\n{\"NP\"}\n"
                              "CSS\n{\"VT\"}\n"
                              "TDD\n{}\n"
                              "TAA\n\n"
                              "TVR\n\"VT\"\n"
                              "TVV\n\"VT\", SETMODO(4)\n"
                              "MVV\n\"VT\", SETMODO(4)\n"
                              "TVI\nSETMODO(3)\n");
  }
  TestPair pair_;
};

TEST_F(TypeChangeTest, EachPrefixReadsItsOwnKey) {
  struct Case {
    const char* prefix;
    const char* type;
  };
  const Case cases[] = {{"T", "VV"}, {"F", "AA"}, {"N", "NP"}, {"C", "VT"}, {"Q", "SS"}};
  for (const Case& c : cases) {
    auto s = SentenceOf("casa/SS");
    CChangeWordType pass(pair_.user.get(), s.get(), c.prefix);
    pass.Run();
    const CWord& w = *WordAt(*s, 0);
    EXPECT_EQ(w.Type, c.type) << c.prefix;
    EXPECT_EQ(w.TypeChanged, std::string(c.type) != "SS") << c.prefix;
    EXPECT_EQ(w.SavedType, "SS") << c.prefix;
  }
}

TEST_F(TypeChangeTest, EveryWordVisitedKeepsItsTypeAndOnlyNonEmptyResultsChangeIt) {
  // TDD evaluates to nothing, TAA has empty data, TPP is absent: their
  // words keep their types (and are not marked changed), and each still
  // saves its type.
  auto s = SentenceOf("casa/SS bien/DD rojo/AA de/PP");
  CChangeWordType pass(pair_.user.get(), s.get(), "T");
  pass.Run();
  EXPECT_EQ(testing::TypedTextsOf(*s), "casa/VV bien/DD rojo/AA de/PP");
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_FALSE(WordAt(*s, i)->TypeChanged) << i;
    EXPECT_EQ(WordAt(*s, i)->SavedType, WordAt(*s, i)->Type) << i;
  }
}

TEST_F(TypeChangeTest, WordsOfOneTypeEachEvaluateTheEntryForThemselves) {
  pair_.SetSourceDictionary(0, "TSS\n(ISW(N1,\"bien,muy\"))?{\"AA\"}:{\"VV\"}\n");
  auto s = SentenceOf("casa/SS bien/DD mesa/SS perro/SS muy/DD gato/SS");
  CChangeWordType pass(pair_.user.get(), s.get(), "T");
  pass.Run();
  EXPECT_EQ(testing::TypedTextsOf(*s), "casa/AA bien/DD mesa/VV perro/AA muy/DD gato/VV");
}

TEST_F(TypeChangeTest, AnswersFollowEveryChangeOfTheDictionary) {
  // The entries each thread keeps are those the dictionary holds now:
  // every pass runs twice, the second on what the first kept. A prefix
  // making a key of eight letters or more is kept apart from the short ones.
  CHugeDic& types = *pair_.data->SourceDictionary(0);
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* short_result;  // of prefix "T"
    const char* long_result;   // of prefix "LONGKEY"
  };
  const Step steps[] = {
      {"as made", [] {}, "casa/VV bien/DD rojo/AA", "casa/SS bien/DD rojo/AA"},
      {"an entry added", [&] { ASSERT_EQ(types.AddEntry("LONGKEYAA", "{\"SS\"}"), 1); },
       "casa/VV bien/DD rojo/AA", "casa/SS bien/DD rojo/SS"},
      {"entries replaced",
       [&] {
         ASSERT_EQ(types.PutEntry("TSS", "{\"NP\"}"), 1);
         ASSERT_EQ(types.PutEntry("TDD", "{\"AV\"}"), 1);
       },
       "casa/NP bien/AV rojo/AA", "casa/SS bien/DD rojo/SS"},
      {"the dictionary made anew",
       [&] { pair_.SetSourceDictionary(0, "TAA\n{\"VV\"}\nLONGKEYSS\n{\"AA\"}\n"); },
       "casa/SS bien/DD rojo/VV", "casa/AA bien/DD rojo/AA"},
  };
  for (const Step& step : steps) {
    step.change();
    for (int round = 0; round < 2; ++round) {
      for (const auto& [prefix, expected] :
           {std::pair{"T", step.short_result}, std::pair{"LONGKEY", step.long_result}}) {
        auto s = SentenceOf("casa/SS bien/DD rojo/AA");
        CChangeWordType pass(pair_.user.get(), s.get(), prefix);
        pass.Run();
        EXPECT_EQ(testing::TypedTextsOf(*s), expected) << step.what << ", " << prefix;
      }
    }
  }
}

TEST_F(TypeChangeTest, ManyTypesKeepEachItsOwnAnswer) {
  // More types than the kept answers first have room for: every one still
  // gets its own entry's answer, the first pass asking the dictionary and
  // the second reading what it kept.
  std::string entries;
  std::string words;
  std::string expected;
  for (char a = 'A'; a <= 'H'; ++a) {
    for (char b = 'A'; b <= 'L'; ++b) {
      const std::string type{a, b};
      // Every third type has an entry, which gives it the type "b" + "a".
      const bool filed = (a + b) % 3 == 0;
      if (filed) entries += "T" + type + "\n{\"" + std::string{b, a} + "\"}\n";
      words += (words.empty() ? "w/" : " w/") + type;
      expected += (expected.empty() ? "w/" : " w/") + (filed ? std::string{b, a} : type);
    }
  }
  pair_.SetSourceDictionary(0, entries);
  for (int round = 0; round < 2; ++round) {
    auto s = SentenceOf(words);
    CChangeWordType pass(pair_.user.get(), s.get(), "T");
    pass.Run();
    EXPECT_EQ(testing::TypedTextsOf(*s), expected) << round;
  }
}

TEST_F(TypeChangeTest, StatementsActAndReflexiveFlagIsKept) {
  // A plain meaning clears the reflexive flag while it is evaluated; the
  // change puts back the flag the word had.
  auto s = SentenceOf("irse/VR come/VV");
  WordAt(*s, 0)->Reflexive = true;
  CChangeWordType pass(pair_.user.get(), s.get(), "T");
  pass.Run();
  EXPECT_EQ(WordAt(*s, 0)->Type, "VT");
  EXPECT_TRUE(WordAt(*s, 0)->Reflexive);
  EXPECT_EQ(WordAt(*s, 1)->Type, "VT");
  EXPECT_EQ(WordAt(*s, 1)->Mood, 4);
  EXPECT_FALSE(WordAt(*s, 1)->Reflexive);

  // Statements alone choose no type: their effects stay, the type too.
  auto t = SentenceOf("va/VI");
  CChangeWordType again(pair_.user.get(), t.get(), "T");
  again.Run();
  EXPECT_EQ(WordAt(*t, 0)->Type, "VI");
  EXPECT_EQ(WordAt(*t, 0)->Mood, 3);
  EXPECT_FALSE(WordAt(*t, 0)->TypeChanged);
}

TEST_F(TypeChangeTest, MoodPassKeepsTheTypeButNotTheStatementsEffects) {
  auto s = SentenceOf("come/VV");
  CChangeWordTypeForMood pass(pair_.user.get(), s.get());
  EXPECT_EQ(pass.Prefix, "M");
  pass.Run();
  const CWord& w = *WordAt(*s, 0);
  EXPECT_EQ(w.Type, "VV");
  EXPECT_FALSE(w.TypeChanged);
  EXPECT_EQ(w.Mood, 4);
  EXPECT_EQ(w.SavedType, "VV");
}

TEST_F(TypeChangeTest, RestorePassPutsTheSavedTypeBack) {
  auto s = SentenceOf("casa/SS bien/DD");
  {
    CChangeWordType pass(pair_.user.get(), s.get(), "T");
    pass.Run();
  }
  ASSERT_EQ(WordAt(*s, 0)->Type, "VV");
  ASSERT_TRUE(WordAt(*s, 0)->TypeChanged);
  CRestoreWordType restore(s.get());
  restore.Run();
  EXPECT_EQ(testing::TypedTextsOf(*s), "casa/SS bien/DD");
}

TEST_F(TypeChangeTest, WithoutUserOrDictionaryOnlyTheTypeIsSaved) {
  auto s = SentenceOf("casa/SS");
  CChangeWordType pass(nullptr, s.get(), "T");
  EXPECT_EQ(pass.GetDictionary(), nullptr);
  pass.Run();
  EXPECT_EQ(WordAt(*s, 0)->Type, "SS");
  EXPECT_EQ(WordAt(*s, 0)->SavedType, "SS");

  TestPair empty;
  auto t = SentenceOf("casa/SS");
  CChangeWordType on_empty(empty.user.get(), t.get(), "T");
  on_empty.Run();
  EXPECT_EQ(WordAt(*t, 0)->Type, "SS");
  EXPECT_FALSE(WordAt(*t, 0)->TypeChanged);
}

}  // namespace
}  // namespace qob
