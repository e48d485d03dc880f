// Stages 42 and 41: the user's not-translate list merges its phrases and
// marks its words as proper nouns that print the list's form.
#include <gtest/gtest.h>

#include <string>

#include "phrase_fixture.h"
#include "qob/phrases/not_translate.h"
#include "qob/phrases/proper_nouns.h"

namespace qob::testing {
namespace {

class NotTranslateTest : public ::testing::Test {
 protected:
  NotTranslateTest() : pair_("En", "Es") {
    CTranslationUser& user = *pair_.user;
    for (const char* entry : {"house", "big dog", "hot dog"}) {
      EXPECT_TRUE(user.AddWordToNotTranslateList(entry));
    }
    user.SetNotTranslateDictionary(user.NotTranslateList());
    pair_.SetPairDictionary("hot dog\n#TSS#E\"perrito caliente\"\n");
  }

  // Stage 42 then stage 41 over `sentence`, as the full translation runs them.
  void RunBoth(COracion& sentence) {
    CHugeDic* list = pair_.user->GetNotTranslateDictionary();
    {
      CFindNotTranslationPhraseInSentence phrases(pair_.user.get(), &sentence, list);
      phrases.Run();
    }
    CFindNotTranslationWordInDict words(pair_.user.get(), &sentence, list);
    words.Run();
  }

  SmallPair pair_;
};

TEST_F(NotTranslateTest, ListedWordIsMarkedThroughItsKeyAndPrintsTheListsForm) {
  auto s = SentenceOf("The House is big");
  At(*s, 0).EntryData = "\"el\"";
  RunBoth(*s);
  const CWord& house = At(*s, 1);
  EXPECT_EQ(house.Translation, "house");
  EXPECT_EQ(house.Type, "NP");
  EXPECT_EQ(house.EntryData, "\"house\"");
  EXPECT_EQ(house.Text, "");
  EXPECT_EQ(house.Key, "");
  EXPECT_EQ(house.Root, "");
  EXPECT_TRUE(house.NoLookup);
  EXPECT_TRUE(house.LookedUp);
  // A word not in the list keeps its fields (the two missed look-ups leave
  // its entry data as it was) except that its Root is now its Key.
  const CWord& the = At(*s, 0);
  EXPECT_EQ(the.Text, "The");
  EXPECT_EQ(the.Root, "the");
  EXPECT_EQ(the.EntryData, "\"el\"");
  EXPECT_FALSE(the.LookedUp);
  EXPECT_EQ(pair_.user->TranslatedPhraseCount, 0);
}

TEST_F(NotTranslateTest, ListedPhraseIsMergedThenMarked) {
  struct Case {
    const char* sentence;
    const char* phrase;      // the phrase's translation afterwards
    const char* type_at_42;  // its type after stage 42 alone
  };
  // "hot dog" is in the pair dictionary as well: stage 42 takes its type
  // there; stage 41 makes it a proper noun all the same.
  const Case cases[] = {{"the big dog", "big dog", ""}, {"a hot dog", "hot dog", "SS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    pair_.user->ClearSentenceResults();
    auto s = SentenceOf(c.sentence);
    {
      CFindNotTranslationPhraseInSentence phrases(pair_.user.get(), s.get(),
                                                  pair_.user->GetNotTranslateDictionary());
      phrases.Run();
    }
    ASSERT_EQ(s->Words.Count(), 2u);
    EXPECT_EQ(At(*s, 1).Type, c.type_at_42);
    EXPECT_EQ(pair_.user->TranslatedPhraseCount, 1);
    EXPECT_EQ(pair_.user->TranslatedPhrases, c.phrase);
    {
      CFindNotTranslationWordInDict words(pair_.user.get(), s.get(),
                                          pair_.user->GetNotTranslateDictionary());
      words.Run();
    }
    EXPECT_EQ(At(*s, 1).Translation, c.phrase);
    EXPECT_EQ(At(*s, 1).Type, "NP");
    EXPECT_TRUE(At(*s, 1).NoLookup);
  }
}

TEST_F(NotTranslateTest, WordOutsideTheListStaysAProperNounCandidate) {
  ImportDictionary(*pair_.user, *pair_.data->SourceDictionary(7), "PNOUN", "Paris\n#TNP\n");
  auto s = SentenceOf("Paris is big");
  RunBoth(*s);
  CWord& paris = At(*s, 0);
  EXPECT_EQ(paris.EntryData, "");
  // The look-up of the full translation then sets Root := Text again.
  paris.Root = paris.Text;
  CFindProperNounWordInProperNounDic names(pair_.user.get(), s.get(), nullptr, false, false);
  names.Run();
  EXPECT_EQ(paris.ProperNounText, "Paris");
  EXPECT_TRUE(paris.Resolved);
}

TEST_F(NotTranslateTest, WithoutAListNothingIsMarked) {
  auto s = SentenceOf("house");
  CWord& house = At(*s, 0);
  EXPECT_FALSE(MarkNotTranslated(nullptr, house));
  CHugeDic empty;
  EXPECT_FALSE(MarkNotTranslated(&empty, house));
  EXPECT_EQ(house.Text, "house");
  EXPECT_FALSE(house.NoLookup);
}

}  // namespace
}  // namespace qob::testing
