// Pairs, users and the exports that work on them, in the engine's own
// process: handle look-up, closing order, the sentence readers and results.
#include "qob/handles.h"

#include <gtest/gtest.h>

#include <cstring>

#include "qob/app.h"
#include "qob/qob.h"
#include "pair_test_util.h"

namespace qob {
namespace {

// Opens a pair on fresh pair data, with a default user, and closes whatever
// the test left open.
class PairTest : public ::testing::Test {
 protected:
  // A process is built on fresh test pair data and given its default user before it is registered.
  // A weak_ptr to its data is kept so tests can see when the last owner lets go.
  void SetUp() override {
    auto process = std::make_unique<CTranslationProcess>(testing::MakeTestPairData());
    // An ASSERT in SetUp ends the test before any pair is registered, so TearDown has no pair to
    // close.
    ASSERT_TRUE(process->CreateDefaultUser());
    data_ = process->SharedPairData();
    // The registry takes ownership of the process. After this, the handle is the only way to reach
    // it.
    pair_ = HandleRegistry::Get().AddPair(std::move(process));
    ASSERT_NE(pair_, 0);
  }
  void TearDown() override {
    // Open users are closed before their pair. The registry must then be empty, so any test that
    // swaps pair_ or clears users_ has to close what it dropped itself.
    for (intptr_t u : users_) QobCloseUser(u);
    QobCloseTranslate(pair_);
    EXPECT_EQ(HandleRegistry::Get().PairCount(), 0u);
    EXPECT_EQ(HandleRegistry::Get().UserCount(), 0u);
  }
  intptr_t OpenUser() {
    const intptr_t u = QobOpenUser(pair_);
    // Only nonzero handles are recorded, so TearDown never calls QobCloseUser with 0.
    if (u) users_.push_back(u);
    return u;
  }

  intptr_t pair_ = 0;
  // This is weak so that watching the pair data does not keep it alive.
  std::weak_ptr<CTranslationData> data_;
  // These are the users TearDown closes. Tests clear it after closing users themselves, so no
  // handle is closed twice.
  std::vector<intptr_t> users_;
};

TEST_F(PairTest, ClosingThePairLeavesItsUsersWorking) {
  const intptr_t user = OpenUser();
  ASSERT_NE(user, 0);
  QobCloseTranslate(pair_);
  EXPECT_EQ(HandleRegistry::Get().FindPair(pair_), nullptr);
  // With the pair closed, only the open user still owns the pair data.
  ASSERT_FALSE(data_.expired());  // the user still holds the pair's data
  EXPECT_EQ(HandleRegistry::Get().FindUser(user)->PairData().PairName(), "Es2En");

  QobSetUserSentence(user, "hola", 0);
  // The count is the byte length of the source text, 4 for "hola". The user keeps working with its
  // pair gone.
  EXPECT_EQ(QobGetUserTranslatedByteCount(user), 4);

  // The closed pair's handle is stale now: every pair export gives no-pair.
  EXPECT_EQ(QobGetTranslatedWordCant(pair_), -1);
  // A stale pair handle gives 0 from QobOpenUser. The next two calls, setting a sentence and a
  // second close, must return without effect.
  EXPECT_EQ(QobOpenUser(pair_), 0);
  QobSetSentence(pair_, "x", 0);
  QobCloseTranslate(pair_);

  // QobCloseUser returns the handle it closed. users_ is cleared so TearDown does not close it
  // again.
  EXPECT_EQ(QobCloseUser(user), user);
  users_.clear();
  // Once the last user is closed, nothing owns the pair data any more.
  EXPECT_TRUE(data_.expired());
  EXPECT_EQ(QobCloseUser(user), 0);  // closing twice finds nothing
  EXPECT_EQ(QobGetUserTranslatedByteCount(user), -1);
}

TEST_F(PairTest, HandlesOfTheWrongKindFindNothing) {
  const intptr_t user = OpenUser();
  // The default user has its own handle, looked up through the pair.
  const intptr_t default_user = HandleRegistry::Get().DefaultUserHandle(pair_);
  ASSERT_NE(default_user, 0);
  EXPECT_EQ(QobGetUserTranslatedWordCount(pair_), -1);  // a pair is no user
  EXPECT_EQ(QobGetTranslatedWordCant(user), -1);        // a user is no pair
  EXPECT_EQ(QobOpenUser(user), 0);
  EXPECT_EQ(QobGetUserTranslatedWordCount(0x1000), -1);  // made up
  // The default user belongs to its pair: reachable, but not closable.
  EXPECT_EQ(QobGetUserTranslatedWordCount(default_user), 0);
  // Closing the default user gives 0 and leaves it attached to its pair.
  EXPECT_EQ(QobCloseUser(default_user), 0);
  EXPECT_NE(HandleRegistry::Get().FindPair(pair_)->DefaultUser(), nullptr);
}

TEST_F(PairTest, ClosedHandlesStayInvalidWhenNewObjectsTakeTheirMemory) {
  // A closed user: new users are opened until one lives where it lived.
  const intptr_t closed_user = OpenUser();
  // The old address is kept only to notice when a new user lands in the same memory.
  const CTranslationUser* old_user = HandleRegistry::Get().FindUser(closed_user);
  ASSERT_NE(old_user, nullptr);
  ASSERT_EQ(QobCloseUser(closed_user), closed_user);
  users_.clear();
  bool reused = false;
  // Up to 64 users are opened, stopping once one reuses the old address. When that happens the new
  // handle still differs from the closed one, so a handle is not merely the object's address.
  for (int i = 0; i < 64 && !reused; ++i) {
    const intptr_t user = OpenUser();
    reused = HandleRegistry::Get().FindUser(user) == old_user;
    QobSetUserSentence(user, "hola", 0);
    EXPECT_NE(user, closed_user);
  }
  EXPECT_EQ(HandleRegistry::Get().FindUser(closed_user), nullptr);
  EXPECT_EQ(QobGetUserTranslatedByteCount(closed_user), -1);
  EXPECT_EQ(QobCloseUser(closed_user), 0);

  // A closed pair, and its default user, the same way.
  const intptr_t closed_default = HandleRegistry::Get().DefaultUserHandle(pair_);
  const CTranslationProcess* old_pair = HandleRegistry::Get().FindPair(pair_);
  const intptr_t closed_pair = pair_;
  for (intptr_t u : users_) QobCloseUser(u);
  users_.clear();
  QobCloseTranslate(closed_pair);
  std::vector<intptr_t> pairs;
  reused = false;
  // The same test for pairs, with up to 16 new ones, stopping at one that reuses the old pair's
  // memory.
  for (int i = 0; i < 16 && !reused; ++i) {
    auto process = std::make_unique<CTranslationProcess>(testing::MakeTestPairData());
    ASSERT_TRUE(process->CreateDefaultUser());
    pairs.push_back(HandleRegistry::Get().AddPair(std::move(process)));
    reused = HandleRegistry::Get().FindPair(pairs.back()) == old_pair;
    QobSetSentence(pairs.back(), "hola", 0);
  }
  EXPECT_EQ(HandleRegistry::Get().FindPair(closed_pair), nullptr);
  EXPECT_EQ(QobGetTranslatedWordCant(closed_pair), -1);
  EXPECT_EQ(QobOpenUser(closed_pair), 0);
  EXPECT_EQ(HandleRegistry::Get().FindUser(closed_default), nullptr);
  EXPECT_EQ(QobGetUserTranslatedByteCount(closed_default), -1);
  // The last new pair becomes pair_ so TearDown closes it. The rest are closed here, keeping the
  // registry empty for TearDown's checks.
  pair_ = pairs.back();
  pairs.pop_back();
  for (intptr_t p : pairs) QobCloseTranslate(p);
}

TEST_F(PairTest, SentenceReadersWithoutASentenceGiveTheNoUserValue) {
  const intptr_t user = OpenUser();
  // No sentence has been set yet, so every sentence reader gives -1 or null.
  EXPECT_EQ(QobGetUserTranslatedByteCount(user), -1);
  EXPECT_EQ(QobGetUserTranslatedWordCant(user), -1);
  EXPECT_EQ(QobGetUserWordStr(user, 0), nullptr);
  EXPECT_EQ(QobGetUserWordKey(user, 0), nullptr);
  EXPECT_EQ(QobGetUserTrdType(user, 0), nullptr);
  EXPECT_EQ(QobGetUserSentence(user), nullptr);
  EXPECT_EQ(QobGetUserOutput(user, 0), nullptr);
  EXPECT_EQ(QobGetUserOutput(user, 7), nullptr);
  // Setting a sentence number without a sentence must return quietly. The same holds for the pair
  // form further down.
  QobSetUserSentenceNumber(user, 5);
  EXPECT_EQ(QobGetTranslatedWordCant(pair_), -1);
  EXPECT_EQ(QobGetWordStr(pair_, 0), nullptr);
  EXPECT_EQ(QobFindPattern(pair_, "SS VT", 0), 0);
  QobSetSentenceNumber(pair_, 5);
  // The other readers answer from the user itself.
  EXPECT_EQ(QobGetUserTranslatedWordCount(user), 0);
  // Output selector 1 gives an empty string here, not null.
  EXPECT_STREQ(QobGetUserOutput(user, 1), "");
}

TEST_F(PairTest, SentenceReadersReadTheCurrentSentence) {
  const intptr_t user = OpenUser();
  // The fields are filled by hand below, so the readers are tested without running a translation.
  QobSetUserSentence(user, "dos palabras", 0xFFFF);
  CTranslationUser* u = HandleRegistry::Get().FindUser(user);
  u->Sentence()->WordTexts = {"dos", "palabras"};
  u->Sentence()->WordKeys = {"dos", "palabra"};
  u->Sentence()->WordTranslationTypes = {"NN", "SS"};
  u->Sentence()->TranslatedText = "two words";

  // 12 is the length of the source "dos palabras", not of the 9-byte translated text.
  EXPECT_EQ(QobGetUserTranslatedByteCount(user), 12);
  EXPECT_EQ(QobGetUserTranslatedWordCant(user), 2);
  EXPECT_STREQ(QobGetUserWordStr(user, 1), "palabras");
  EXPECT_STREQ(QobGetUserWordKey(user, 1), "palabra");
  EXPECT_STREQ(QobGetUserTrdType(user, 0), "NN");
  // 0x10001 keeps only its low 16 bits, giving 1, which selects the second word.
  EXPECT_STREQ(QobGetUserWordStr(user, 0x10001), "palabras");  // low 16 bits
  EXPECT_EQ(QobGetUserWordStr(user, 2), nullptr);
  // An index equal to the word count or a negative one gives null.
  EXPECT_EQ(QobGetUserWordStr(user, -1), nullptr);
  EXPECT_STREQ(QobGetUserSentence(user), "two words");
  EXPECT_STREQ(QobGetUserOutput(user, 7), "two words");
  // Selector 7 gives the translated text, and selector 9 gives null.
  EXPECT_EQ(QobGetUserOutput(user, 9), nullptr);
  QobSetUserSentenceNumber(user, 42);
  EXPECT_EQ(u->Sentence()->GetNumber(), 42);
}

TEST_F(PairTest, PairFormsWorkOnTheDefaultUser) {
  QobSetSentence(pair_, "hola", 0);
  QobSetBeginNFMark(pair_, "<");
  QobSetMeanings(pair_, "a,b");
  CTranslationUser* d = HandleRegistry::Get().FindPair(pair_)->DefaultUser();
  ASSERT_NE(d->Sentence(), nullptr);
  EXPECT_EQ(d->Sentence()->Text, "hola");
  EXPECT_EQ(d->BeginNFMark, "<");
  // Meanings are stored wrapped in semicolons, so "a,b" becomes ";a,b;".
  EXPECT_EQ(d->Meanings, ";a,b;");
  EXPECT_EQ(QobGetTranslatedWordCant(pair_), 0);
  EXPECT_EQ(QobGetTotalNgramInput(pair_), 0);
  EXPECT_STREQ(QobGetSentence(pair_), "");
}

TEST_F(PairTest, UserResultsAndMarks) {
  const intptr_t user = OpenUser();
  CTranslationUser* u = HandleRegistry::Get().FindUser(user);
  EXPECT_EQ(u->BeginNTMark, "[");
  EXPECT_EQ(u->EndNTMark, "]");
  EXPECT_EQ(u->BeginNFMark, "");

  QobSetUserBeginNTMark(user, "<<");
  // A null mark is stored as an empty string.
  QobSetUserEndNTMark(user, nullptr);
  EXPECT_EQ(u->BeginNTMark, "<<");
  EXPECT_EQ(u->EndNTMark, "");
  // 0x100 has zero in its low 8 bits, so the informal pronoun stays off.
  QobUserUseInformalPronoun(user, 0x100);  // only the low 8 bits count
  EXPECT_FALSE(u->InformalPronoun);
  QobUserUseInformalPronoun(user, 1);
  EXPECT_TRUE(u->InformalPronoun);

  QobUserSetMeanings(user, "m");
  QobSetUserSentence(user, "s", 0);
  EXPECT_EQ(u->Meanings, "");  // a new sentence empties the meanings

  u->AddTranslatedWord("a");
  u->AddTranslatedWord("b");
  u->AddTranslatedWord("c");
  u->AddTranslatedPhrase("b;c");
  u->AddNotFoundWord("z");
  // The count is read before QobGetUserTranslatedWord. As the next checks show, that call shortens
  // TranslatedWords to "a", so swapping the order would test a different list.
  EXPECT_EQ(QobGetUserTranslatedWordCount(user), 2);
  EXPECT_STREQ(QobGetUserTranslatedWord(user), "a");  // cut before ";b;c"
  EXPECT_EQ(u->TranslatedWords, "a");
  EXPECT_STREQ(QobGetUserTranslatedPhraseList(user), "b;c");
  EXPECT_STREQ(QobGetUserNotFoundWordList(user), "z");
  // Selector 6 gives the list of words not found.
  EXPECT_STREQ(QobGetUserOutput(user, 6), "z");

  u->DocTranslatedWords = "a;;b;";
  // In "a;;b;" the empty fields are not counted, leaving 2.
  EXPECT_EQ(QobGetUserDocTranslatedWordCount(user), 2);
  u->DocTranslatedWords.clear();
  EXPECT_EQ(QobGetUserDocTranslatedWordCount(user), 0);

  u->TmtSources = {"src"};
  u->TmtTargets = {"tgt"};
  EXPECT_EQ(QobUserGetTMTArraySize(user), 1);
  EXPECT_STREQ(QobUserGetTMTSource(user, 0), "src");
  EXPECT_STREQ(QobUserGetTMTTarget(user, 0), "tgt");
  // An index past the end or a negative one gives null from both TMT readers.
  EXPECT_EQ(QobUserGetTMTSource(user, 1), nullptr);
  EXPECT_EQ(QobUserGetTMTTarget(user, -1), nullptr);

  QobClearUserData(user);
  EXPECT_STREQ(QobGetUserNotFoundWordList(user), "");
  EXPECT_EQ(QobGetUserTranslatedWordCount(user), 0);
  // Clearing user data empties the result lists but keeps the sentence object.
  EXPECT_NE(u->Sentence(), nullptr);  // the sentence stays
}

TEST_F(PairTest, DictionarySelectorsUseTheLow16Bits) {
  for (int selector : {0, 16, 110, -1}) {
    // Selectors 0, 16, 110 and -1 give null.
    EXPECT_EQ(QobGetDictionaryHandle(pair_, selector), nullptr) << selector;
  }
  CTranslationData& data = HandleRegistry::Get().FindPair(pair_)->PairData();
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 10), data.PairDictionary(0));
  // 0x1000A keeps its low 16 bits, 10, and gives the same dictionary as selector 10.
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 0x1000A), data.PairDictionary(0));
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 18), data.SourceDictionary(0));
  CTranslationUser* d = HandleRegistry::Get().FindPair(pair_)->DefaultUser();
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 100), &d->UserDictionary());
  // 0x10064 masks to 100, the default user's own dictionary.
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 0x10064), &d->UserDictionary());
  EXPECT_EQ(QobGetDictionaryHandle(pair_, 109), d->MainTmtList());
}

TEST(ScanWord, KeepsTheWholeKey) {
  const std::string long_key(1000, 'k');
  const char* text = TheApp().SetScanWord(long_key);
  ASSERT_NE(text, nullptr);
  // SetScanWord returns the stored text. A 1000-character key comes back whole.
  EXPECT_EQ(std::strlen(text), 1000u);
  EXPECT_EQ(text, long_key);
  // A shorter key afterwards replaces the long one entirely, with no leftover characters.
  EXPECT_STREQ(TheApp().SetScanWord("short"), "short");
}

TEST(LibraryPaths, AreStoredAsGiven) {
  QobSetDataPath("/srv/qob data");
  QobSetRegPath("Software\\Velmora\\Qob");
  EXPECT_EQ(TheApp().DataPath(), "/srv/qob data");
  EXPECT_EQ(TheApp().RegPath(), "Software\\Velmora\\Qob");
  // A null path is stored as an empty string.
  QobSetDataPath(nullptr);
  QobSetRegPath(nullptr);
  EXPECT_EQ(TheApp().DataPath(), "");
  EXPECT_EQ(TheApp().RegPath(), "");
  EXPECT_EQ(TheApp().AppName(), "Qob");
  // InitInstance must succeed with both paths empty. The registry key is read after it.
  EXPECT_TRUE(TheApp().InitInstance());
  EXPECT_EQ(TheApp().RegistryKey(), "Velmora LLC");
}

}  // namespace
}  // namespace qob
