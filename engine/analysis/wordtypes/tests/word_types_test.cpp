// Stage 2 (one two-letter type per word) and stage 15 (the type rules of
// the source language and the conjugation pattern letter).
#include <gtest/gtest.h>

#include <string>

#include "lookup_fixture.h"
#include "qob/wordtypes/wordtype_stages.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::SmallPair;
using testing::WordAt;

TEST(GetWordType, OneTwoLetterTypePerWord) {
  struct Case {
    const char* type;
    const char* specialities;  // the user's, "" none
    const char* result;
  };
  const Case cases[] = {
      {"VT", "", "VT"},
      {"VT", "IN", "VT"},
      {"SS,AA", "", "SS"},
      {"SS;IN:VT", "IN", "VT"},
      {"SS;IN:VT", "ME", "SS"},
      {"SS;IN:VT", "", "SS"},
      {"SS;ME:AA;IN:VT", "IN", "VT"},
      {"SS;ME:AA;IN:VT", "ME,IN", "AA"},  // the first speciality only
      // A speciality naming less than a type gives the first type.
      {"SS;IN:V", "IN", "SS"},
      {"SS;IN:", "IN", "SS"},
      {"S", "", "S"},
      {"", "", ""},
      // Entry expressions are evaluated for the word.
      {"({\"VT\"})", "", "VT"},
      {"\"VI\"", "", "VI"},
  };
  for (const Case& c : cases) {
    SmallPair pair("Es", "En");
    pair.user->SetSpecialities(c.specialities);
    auto sentence = SentenceOf("casa");
    WordAt(*sentence, 0)->Type = c.type;
    CGetWordType stage(pair.user.get(), sentence.get());
    stage.Run();
    EXPECT_EQ(WordAt(*sentence, 0)->Type, c.result) << c.type << " / " << c.specialities;
  }
}

// An expression that gives nothing leaves the type empty; stage 15 then
// makes it a noun.
TEST(GetWordType, EmptyExpressionBecomesNounInStage15) {
  SmallPair pair("Es", "En");
  auto sentence = SentenceOf("casa");
  CWord& w = *WordAt(*sentence, 0);
  w.Type = "(W=VT)?{\"AA\"}";
  {
    CGetWordType stage(pair.user.get(), sentence.get());
    stage.Run();
  }
  EXPECT_EQ(w.Type, "");
  {
    CFindWordTypeByLanguage stage(pair.user.get(), sentence.get());
    stage.Run();
  }
  EXPECT_EQ(w.Type, "SS");
}

class TypeRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // A chain of five rules: only the first four are ever tried.
    pair_.SetSourceDictionary(0,
                              "P0SS\n{\"VT\"}\n"
                              "P1VT\n{\"AA\"}\n"
                              "P2AA\n{\"VI\"}\n"
                              "P3VI\n{\"DD\"}\n"
                              "P4DD\n{\"NP\"}\n"
                              // Resolves the first word of the sentence.
                              "P0GG\n\"VT\", SETFW(\"hecho\")\n");
    pair_.SetSourceDictionary(1, "DD\nr\nVT\nq\n");
  }
  void Run(COracion& sentence) {
    CFindWordTypeByLanguage stage(pair_.user.get(), &sentence);
    stage.Run();
  }
  SmallPair pair_{"Es", "En"};
};

TEST_F(TypeRules, ChainOfAtMostFourRulesAndThePatternLetter) {
  auto sentence = SentenceOf("a b c");
  WordAt(*sentence, 0)->Type = "SS";
  WordAt(*sentence, 1)->Type = "AA";
  WordAt(*sentence, 2)->Type = "XY";
  Run(*sentence);
  const CWord& a = *WordAt(*sentence, 0);
  EXPECT_EQ(a.Type, "DD");
  EXPECT_TRUE(a.TypeChanged);
  EXPECT_EQ(a.Pattern, 'r');
  // The keys carry the step: AA enters the chain at "P2AA".
  const CWord& b = *WordAt(*sentence, 1);
  EXPECT_EQ(b.Type, "DD");
  EXPECT_TRUE(b.TypeChanged);
  EXPECT_FALSE(WordAt(*sentence, 2)->TypeChanged);
  EXPECT_EQ(WordAt(*sentence, 2)->Pattern, ' ');
  EXPECT_EQ(WordAt(*sentence, 2)->Type, "XY");
}

// Words of one type each evaluate the rule for themselves, and each takes
// the pattern letter of the type it ends with.
TEST(TypeRulesPerWord, WordsOfOneTypeEachEvaluateTheRule) {
  SmallPair pair("Es", "En");
  pair.SetSourceDictionary(0, "P0SS\n(ISW(N1,\"muy\"))?{\"AA\"}:{\"VT\"}\n");
  pair.SetSourceDictionary(1, "AA\na\nVT\nv\n");
  auto sentence = SentenceOf("a muy b c muy d");
  const char* types[] = {"SS", "DD", "SS", "SS", "DD", "SS"};
  for (size_t i = 0; i < 6; ++i) WordAt(*sentence, i)->Type = types[i];
  {
    CFindWordTypeByLanguage stage(pair.user.get(), sentence.get());
    stage.Run();
  }
  std::string seen;
  for (size_t i = 0; i < 6; ++i) {
    const CWord& w = *WordAt(*sentence, i);
    seen += w.Type + ":" + w.Pattern + " ";
  }
  EXPECT_EQ(seen, "AA:a DD:  VT:v AA:a DD:  VT:v ");
}

TEST_F(TypeRules, StopsOnceTheWordIsResolved) {
  auto sentence = SentenceOf("a b");
  WordAt(*sentence, 0)->Type = "GG";
  WordAt(*sentence, 1)->Type = "SS";
  WordAt(*sentence, 1)->Resolved = true;
  Run(*sentence);
  // The first rule resolves the word: P1VT is not followed.
  const CWord& a = *WordAt(*sentence, 0);
  EXPECT_TRUE(a.Resolved);
  EXPECT_EQ(a.Translation, "hecho");
  EXPECT_EQ(a.Type, "VT");
  EXPECT_EQ(a.Pattern, 'q');
  // A word resolved before is not rewritten.
  const CWord& b = *WordAt(*sentence, 1);
  EXPECT_EQ(b.Type, "SS");
  EXPECT_FALSE(b.TypeChanged);
}

}  // namespace
}  // namespace qob
