// Inserted words: texts and numbered insertion texts before and after a
// word, the limits, the look-up of every new word, and the gender and
// number an inserted article takes from the next word.
#include "qob/insertion/inserted_words.h"

#include <gtest/gtest.h>

#include <functional>

#include "insertion_fixture.h"
#include "qob/langdata/language_settings.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::TestPair;
using testing::TextsOf;
using testing::WordAt;

class InsertedWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pair_.SetPairDictionary(4,
                            "INSERT3\nde;la\n"
                            "INSERT19\nnineteen\n"
                            "INSERT20\ntwenty\n"
                            "INSERT0\nzero\n"
                            "INSERT65535\nbig\n");
    pair_.SetUserDictionary("de\n#TPP#E\"of\"#Cx\nla\n#TRD#E\"the\"\n");
  }
  // The sentence "a b" after word "b" is set up by `setup` and the pass runs.
  std::string Insert(const std::function<void(CWord&)>& setup) {
    auto s = SentenceOf("a b");
    setup(*WordAt(*s, 1));
    CInsertOrAddWord pass(pair_.user.get(), s.get(), 20, 20);
    pass.Run();
    return TextsOf(*s);
  }
  TestPair pair_;
};

TEST_F(InsertedWordsTest, TextsAndNumbersBeforeAndAfterTheWord) {
  struct Case {
    const char* name;
    std::function<void(CWord&)> setup;
    const char* after;
  };
  const Case cases[] = {
      {"insert text", [](CWord& w) { w.InsertText = "x;y"; }, "a y x b"},
      {"add text", [](CWord& w) { w.AddText = "x;y"; }, "a b x y"},
      {"both",
       [](CWord& w) {
         w.InsertText = "x;y";
         w.AddText = "u;v";
       },
       "a y x b u v"},
      {"insert number 3", [](CWord& w) { w.InsertNumber = 3; }, "a la de b"},
      {"add number 3", [](CWord& w) { w.AddNumber = 3; }, "a b de la"},
      {"insert number 19", [](CWord& w) { w.InsertNumber = 19; }, "a nineteen b"},
      {"insert number 20", [](CWord& w) { w.InsertNumber = 20; }, "a b"},
      {"add number 20", [](CWord& w) { w.AddNumber = 20; }, "a b"},
      {"insert number 0", [](CWord& w) { w.InsertNumber = 0; }, "a b"},
      {"insert number -1", [](CWord& w) { w.InsertNumber = -1; }, "a b"},
      {"add number -1 (65535)", [](CWord& w) { w.AddNumber = -1; }, "a b"},
      {"missing key", [](CWord& w) { w.InsertNumber = 5; }, "a b"},
      // The text wins over the number.
      {"text over number",
       [](CWord& w) {
         w.InsertText = "x";
         w.InsertNumber = 3;
       },
       "a x b"},
      // Empty pieces are kept as words.
      {"empty piece", [](CWord& w) { w.AddText = "x;;y"; }, "a b x  y"},
  };
  for (const Case& c : cases) EXPECT_EQ(Insert(c.setup), c.after) << c.name;
}

TEST_F(InsertedWordsTest, NewWordsAreLookedUpInTheUserDictionary) {
  auto s = SentenceOf("casa");
  WordAt(*s, 0)->AddText = "de;La;nada";
  CInsertOrAddWord pass(pair_.user.get(), s.get(), 20, 20);
  pass.Run();
  ASSERT_EQ(TextsOf(*s), "casa de La nada");
  const CWord& de = *WordAt(*s, 1);
  EXPECT_EQ(de.Root, "de");
  EXPECT_EQ(de.Type, "PP");
  EXPECT_EQ(de.EntryData, "\"of\"");
  EXPECT_EQ(de.EntryC, "x");
  EXPECT_EQ(de.CaseClass, 2);
  const CWord& la = *WordAt(*s, 2);
  EXPECT_EQ(la.Key, "la");
  EXPECT_EQ(la.Type, "RD");
  const CWord& nada = *WordAt(*s, 3);
  EXPECT_EQ(nada.Type, "");
  EXPECT_EQ(nada.EntryData, "");
  EXPECT_EQ(nada.CaseClass, 2);
  // The boundary words are gone and the word asked for nothing more.
  EXPECT_EQ(s->Words.Count(), 4u);
  // Found or not, each new word has been looked up: a later look-up pass
  // counts none of them among the sentence's own words (a word it cannot
  // find would otherwise make the sentence look untranslatable).
  for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(WordAt(*s, i)->LookedUp) << i;
  WordAt(*s, 0)->LookedUp = true;
  CFindWordSentenceInDict lookup(pair_.user.get(), s.get());
  lookup.Run();
  EXPECT_EQ(lookup.WordsSeen, 0u);
  EXPECT_EQ(lookup.WordsNotFound, 0u);
}

// A word an insertion text put in is the system's own: one without an entry
// is printed as it stands, outside the not-found marks, and only the words
// the user wrote that no dictionary holds are listed as not found.
TEST_F(InsertedWordsTest, InsertedWordsAreNeverReportedNotFound) {
  pair_.user->BeginNFMark = "<";
  pair_.user->EndNFMark = ">";
  auto s = SentenceOf("casa zzz");
  WordAt(*s, 0)->EntryData = "\"house\"";
  WordAt(*s, 0)->InsertText = "do";
  WordAt(*s, 0)->AddText = "de;tu";
  {
    CInsertOrAddWord pass(pair_.user.get(), s.get(), 20, 20);
    pass.Run();
  }
  ASSERT_EQ(TextsOf(*s), "do casa de tu zzz");
  for (size_t i : {0u, 2u, 3u}) EXPECT_TRUE(WordAt(*s, i)->Inserted) << i;
  EXPECT_FALSE(WordAt(*s, 1)->Inserted);
  EXPECT_FALSE(WordAt(*s, 4)->Inserted);
  {
    CTranslateWordsInSentence pass(pair_.user.get(), s.get(), nullptr, nullptr);
    pass.Run();
  }
  EXPECT_EQ(WordAt(*s, 0)->Translation, "do");
  EXPECT_EQ(WordAt(*s, 1)->Translation, "house");
  EXPECT_EQ(WordAt(*s, 2)->Translation, "of");
  EXPECT_EQ(WordAt(*s, 3)->Translation, "tu");
  EXPECT_EQ(WordAt(*s, 4)->Translation, "<zzz>");
  EXPECT_EQ(pair_.user->NotFoundWords, "zzz");
}

TEST_F(InsertedWordsTest, EveryWordOfTheSentenceIsServedOnce) {
  auto s = SentenceOf("a b c");
  WordAt(*s, 0)->AddNumber = 3;
  WordAt(*s, 1)->InsertText = "x";
  WordAt(*s, 2)->InsertNumber = 19;
  WordAt(*s, 2)->AddText = "z";
  CInsertOrAddWord pass(pair_.user.get(), s.get(), 20, 20);
  pass.Run();
  EXPECT_EQ(TextsOf(*s), "a de la x b nineteen c z");
}

TEST_F(InsertedWordsTest, LimitsAreThoseGiven) {
  auto s = SentenceOf("a");
  WordAt(*s, 0)->InsertNumber = 3;
  WordAt(*s, 0)->AddNumber = 3;
  CInsertOrAddWord pass(pair_.user.get(), s.get(), 3, 4);
  EXPECT_EQ(pass.InsertLimit, 3);
  EXPECT_EQ(pass.AddLimit, 4);
  pass.Run();
  EXPECT_EQ(TextsOf(*s), "a de la");
  EXPECT_EQ(pass.InsertionText(3), "de;la");
  EXPECT_EQ(pass.InsertionText(7), "");
}

TEST_F(InsertedWordsTest, WithoutUserOnlyTextsAreInserted) {
  auto s = SentenceOf("a");
  WordAt(*s, 0)->InsertNumber = 3;
  WordAt(*s, 0)->AddText = "de";
  CInsertOrAddWord pass(nullptr, s.get(), 20, 20);
  pass.Run();
  EXPECT_EQ(TextsOf(*s), "a de");
  EXPECT_EQ(WordAt(*s, 1)->Type, "");
}

// The source language's articles (RD, RI), verbs, participles and gerunds.
void SetWordClasses(TestPair& pair) {
  pair.data->Source().SetSetting(LanguageSetting::kArticle, "RD,RI");
  pair.data->Source().SetSetting(LanguageSetting::kVerb, "VT,VI,PT,GT");
  pair.data->Source().SetSetting(LanguageSetting::kParticiple, "PT");
  pair.data->Source().SetSetting(LanguageSetting::kGerund, "GT");
}

TEST(InsertedArticles, TakeGenderAndNumberOfTheNextWord) {
  TestPair pair;
  SetWordClasses(pair);
  auto s = SentenceOf("el/RD casas/SS un/RI perro/SS rojo/AA casas/SS una/RI");
  WordAt(*s, 1)->Gender = 1;
  WordAt(*s, 1)->Number = 1;
  WordAt(*s, 3)->Number = 1;
  WordAt(*s, 5)->Gender = 1;
  WordAt(*s, 5)->Number = 1;
  WordAt(*s, 6)->Gender = 1;  // last: no word follows
  CGenderAndNumberInsertedWord pass(pair.user.get(), s.get());
  EXPECT_EQ(pass.ArticleTypes, "RD,RI");
  pass.Run();
  EXPECT_EQ(WordAt(*s, 0)->Gender, 1);  // el: feminine plural now
  EXPECT_EQ(WordAt(*s, 0)->Number, 1);
  EXPECT_EQ(WordAt(*s, 2)->Gender, 0);  // un: masculine plural
  EXPECT_EQ(WordAt(*s, 2)->Number, 1);
  EXPECT_EQ(WordAt(*s, 4)->Gender, 0);  // rojo: not an article
  EXPECT_EQ(WordAt(*s, 4)->Number, 0);
  EXPECT_EQ(WordAt(*s, 6)->Gender, 1);
  EXPECT_EQ(WordAt(*s, 6)->Number, 0);
}

// Before a finite verb the article's form is an object pronoun and keeps its
// own number; before a participle or gerund read as a noun it agrees.
TEST(InsertedArticles, KeepTheirNumberBeforeAFiniteVerb) {
  TestPair pair;
  SetWordClasses(pair);
  auto s = SentenceOf("lo/RD sapete/VT i/RD feriti/PT");
  WordAt(*s, 1)->Number = 1;
  WordAt(*s, 3)->Number = 1;
  CGenderAndNumberInsertedWord pass(pair.user.get(), s.get());
  pass.Run();
  EXPECT_EQ(WordAt(*s, 0)->Number, 0);  // lo: still singular
  EXPECT_EQ(WordAt(*s, 2)->Number, 1);  // i: plural with its participle
}

}  // namespace
}  // namespace qob
