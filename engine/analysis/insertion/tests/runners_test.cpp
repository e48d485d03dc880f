// The passes in the runners that build them: a mode of chosen codes runs
// over a sentence made by hand (no tokenizing), on a small pair.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "insertion_fixture.h"
#include "qob/langdata/language_settings.h"
#include "qob/stages/translation.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::TestPair;
using testing::TextsOf;
using testing::TypedTextsOf;
using testing::WordAt;

// Runs `codes` over the words the sentence already has.
class CodesMode : public CTranslation {
 public:
  CodesMode(CTranslationUser* user, COracion* sentence, std::vector<uint16_t> codes)
      : CTranslation(user, sentence), codes_(std::move(codes)) {}
  void FillStageList() override { StageList = codes_; }

 private:
  std::vector<uint16_t> codes_;
};

void RunCodes(TestPair& pair, COracion& sentence, std::initializer_list<uint16_t> codes) {
  CodesMode mode(pair.user.get(), &sentence, codes);
  mode.Translate();
}

TEST(Runners, TypeChangesOfCodes11And19) {
  TestPair pair;
  pair.SetSourceDictionary(0, "NSS\n{\"NP\"}\nMVV\n\"VT\", SETMODO(4)\n");
  auto s = SentenceOf("Juan/SS come/VV");
  RunCodes(pair, *s, {11, 19});
  EXPECT_EQ(TypedTextsOf(*s), "Juan/NP come/VV");
  EXPECT_TRUE(WordAt(*s, 0)->TypeChanged);
  EXPECT_EQ(WordAt(*s, 1)->Mood, 4);
}

// Each code 4 (or 13) right after another runs while the one before
// changed a type: a chain of "F" type changes takes one step a stage.
TEST(Runners, RepeatedCodes4And13GoOnWhileTypesChange) {
  TestPair pair;
  pair.SetSourceDictionary(0, "FSS\n{\"AA\"}\nFAA\n{\"VV\"}\nFVV\n{\"VT\"}\n");
  struct Case {
    size_t repeats;
    const char* expected;
  };
  const Case cases[] = {
      {1, "casa/AA de/PP"},
      {2, "casa/VV de/PP"},
      {4, "casa/VT de/PP"},
  };
  for (const uint16_t code : {4, 13}) {
    for (const Case& c : cases) {
      auto s = SentenceOf("casa/SS de/PP");
      CodesMode mode(pair.user.get(), s.get(), std::vector<uint16_t>(c.repeats, code));
      mode.Translate();
      EXPECT_EQ(TypedTextsOf(*s), c.expected) << code << " x" << c.repeats;
    }
  }
}

TEST(Runners, GerundTypesOfCode47) {
  TestPair pair;
  auto s = SentenceOf("comiendo/VV pan/SS");
  WordAt(*s, 0)->Mood = 5;
  RunCodes(pair, *s, {47});
  EXPECT_EQ(TypedTextsOf(*s), "comiendo/VG pan/SS");
}

TEST(Runners, VerbsAfterArticlesBecomeNamesOnlyForEnglish) {
  for (const char* source : {"En", "Es"}) {
    TestPair pair(source, source == std::string("En") ? "Es" : "En");
    auto s = SentenceOf("the/RD run/VT");
    RunCodes(pair, *s, {9});
    EXPECT_EQ(WordAt(*s, 1)->Type, source == std::string("En") ? "NP" : "VT") << source;
    EXPECT_EQ(s->Words.Count(), 2u);
  }
}

TEST(Runners, InterchangeOfCode20) {
  TestPair pair;
  pair.SetSourceDictionary(1, "SS\nA\nAA\nB\n");
  pair.SetPairDictionary(1, "AB\n21\n");
  auto s = SentenceOf("la/RD casa/SS roja/AA");
  RunCodes(pair, *s, {20});
  EXPECT_EQ(TextsOf(*s), "la roja casa");
}

TEST(Runners, InsertedArticleAgreesThroughCodes21To23) {
  TestPair pair;
  pair.data->Source().SetSetting(LanguageSetting::kArticle, "RD,RI");
  pair.SetPairDictionary(4, "INSERT2\nel\n");
  pair.SetUserDictionary("el\n#TRD#E\"the\"\n");
  auto s = SentenceOf("casas/SS");
  WordAt(*s, 0)->InsertNumber = 2;
  WordAt(*s, 0)->Gender = 1;
  WordAt(*s, 0)->Number = 1;
  RunCodes(pair, *s, {21, 22, 23});
  ASSERT_EQ(TypedTextsOf(*s), "el/RD casas/SS");
  EXPECT_EQ(WordAt(*s, 0)->Gender, 1);
  EXPECT_EQ(WordAt(*s, 0)->Number, 1);
}

}  // namespace
}  // namespace qob
