// The look-up over the bundled data (English to Spanish, Spanish to
// English for the enclitic pronouns, German to Italian for the particle
// verbs): sentences cut by the real tokenizer with the language's token
// classes, looked up in the pair dictionaries built from data/, reduced
// through the word reduction library; and the give-up rule of a whole
// translation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "qob/lookup/root_search.h"
#include "qob/pair_opening.h"
#include "qob/qob.h"
#include "qob/stages/translation_modes.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// Tokenizes the sentence and runs the sentence flags (0) and the look-up (3).
class LookupOnly : public CTranslation {
 public:
  using CTranslation::CTranslation;
  void FillStageList() override { FillFrom(Preparation::kFull, {StageCode::kSentenceFlags, StageCode::kDictionaryLookup}); }
};

class BundledLookupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string root = std::string(QOB_TEST_BINARY_DIR) + "/data";
    QobSetDataPath(root.c_str());
    process_ = OpenTranslationPair("En", "Es").release();
    spanish_ = OpenTranslationPair("Es", "En").release();
    german_ = OpenTranslationPair("De", "It").release();
  }
  static void TearDownTestSuite() {
    delete process_;
    process_ = nullptr;
    delete spanish_;
    spanish_ = nullptr;
    delete german_;
    german_ = nullptr;
    QobSetDataPath(nullptr);
  }
  void SetUp() override {
    ASSERT_NE(process_, nullptr) << "the bundled En2Es pair does not open";
    ASSERT_NE(spanish_, nullptr) << "the bundled Es2En pair does not open";
    user_ = process_->DefaultUser();
    ASSERT_NE(user_, nullptr);
  }

  // The sentence of `text` after the look-up.
  COracion& Lookup(const std::string& text) {
    user_->SetUserSentence(text);
    LookupOnly mode(user_, user_->Sentence(), nullptr);
    mode.Translate();
    return *user_->Sentence();
  }

  // The word written `text` in the current sentence (null when none).
  const CWord* Word(const std::string& text) const {
    for (WordNode* n = user_->Sentence()->Words.Head(); n; n = n->Next()) {
      if (n->Word() && n->Word()->Text == text) return n->Word();
    }
    return nullptr;
  }

  // The texts of the current sentence's words, blank-separated.
  std::string Texts() const {
    std::string out;
    for (WordNode* n = user_->Sentence()->Words.Head(); n; n = n->Next()) {
      if (!n->Word()) continue;
      if (!out.empty()) out += ' ';
      out += n->Word()->Text;
    }
    return out;
  }

  static CTranslationProcess* process_;  // En2Es
  static CTranslationProcess* spanish_;  // Es2En
  static CTranslationProcess* german_;   // De2It
  CTranslationUser* user_ = nullptr;
};

CTranslationProcess* BundledLookupTest::process_ = nullptr;
CTranslationProcess* BundledLookupTest::spanish_ = nullptr;
CTranslationProcess* BundledLookupTest::german_ = nullptr;

TEST_F(BundledLookupTest, CaseTable) {
  struct Case {
    const char* sentence;
    const char* word;
    const char* type;
    const char* translation;
    const char* category;
    bool not_found;  // listed among the not-found words
  };
  const Case cases[] = {
      {"the NATO is big", "NATO", "NP", "NATO", "", false},
      {"the ABCs are big", "ABCs", "NP", "ABCs", "", false},
      {"I have a house", "a", "RI", "", "LL", false},
      {"A house is big", "A", "RI", "", "LU", false},
      {"the iPod is new", "iPod", "NP", "iPod", "", true},
      {"the Smith house", "Smith", "NP", "Smith", "", false},  // a name inside the sentence
      {"the xyzzy is red", "xyzzy", "SS", "<xyzzy>", "", true},
      {"the xiv day", "xiv", "NN", "xiv", "", true},
      {"the XIV day", "XIV", "NP", "XIV", "", false},
      {"the big house", "house", "SS", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    user_->BeginNFMark = "<";
    user_->EndNFMark = ">";
    Lookup(c.sentence);
    const CWord* w = Word(c.word);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Type, c.type);
    EXPECT_EQ(w->Translation, c.translation);
    EXPECT_EQ(w->Category, c.category);
    EXPECT_TRUE(w->LookedUp);
    const std::string listed = ";" + user_->NotFoundWords + ";";
    EXPECT_EQ(listed.find(";" + std::string(c.word) + ";") != std::string::npos, c.not_found)
        << user_->NotFoundWords;
  }
  user_->BeginNFMark.clear();
  user_->EndNFMark.clear();
}

// A form the pair dictionary does not hold, reduced to its root through the
// word reduction library and the root lists.
TEST_F(BundledLookupTest, InflectedFormReducedToItsRoot) {
  Lookup("the houses are big");
  const CWord* houses = Word("houses");
  ASSERT_NE(houses, nullptr);
  EXPECT_EQ(houses->Root, "house");
  EXPECT_EQ(houses->Type, "SS");
  EXPECT_EQ(houses->Number, 1);
  EXPECT_EQ(houses->EntryData, "\"casa\"*");
  EXPECT_TRUE(user_->NotFoundWords.empty()) << user_->NotFoundWords;
}

// The engine's search keeps what it did to a word: the same word searched
// again comes out as a search that keeps nothing leaves it, also after the
// user's dictionary changed in between (a user part attached, a root added
// to it and deleted, the part removed).
TEST_F(BundledLookupTest, KeptRootSearchesEqualNewOnes) {
  namespace fs = std::filesystem;
  CTranslationUser* user = spanish_->DefaultUser();
  ASSERT_NE(user, nullptr);
  CHugeDic& dictionary = user->UserDictionary();
  StemoraRootSearch keeping;
  StemoraRootSearch searching(false);
  auto search = [user](RootSearch& search, const char* text) {
    CWord word(text);
    word.Key = text;
    word.Root = text;
    RootPronouns pronouns;
    const bool found = search.FindRoots(user, word, pronouns);
    return std::make_tuple(found, word.Root, word.EntryData, word.Type, word.Prefix, word.Gender,
                           word.Number, word.Person, word.Tense, word.Mood, word.PluralMark,
                           word.FeminineMark, pronouns.Direct, pronouns.Indirect);
  };
  // Regular and irregular forms, a prefix, enclitic pronouns, a made-up
  // root ("zorgo") and a word that reduces to nothing.
  const char* words[] = {"casas",          "comemos", "fuimos", "rehacemos", "d\xE1melo",
                         "comi\xE9ndolas", "zorgos",  "zorgo",  "xqztw"};
  auto expect_equal = [&](const char* when) {
    for (const char* text : words) {
      SCOPED_TRACE(std::string(when) + ": " + text);
      const auto expected = search(searching, text);
      EXPECT_EQ(search(keeping, text), expected);
      EXPECT_EQ(search(keeping, text), expected);
    }
  };
  auto zorgos_found = [&] { return std::get<0>(search(searching, "zorgos")); };

  expect_equal("bundled");
  EXPECT_TRUE(std::get<0>(search(searching, "casas")));
  const fs::path part =
      fs::temp_directory_path() / ("qob_kept_roots_" + std::to_string(getpid()) + ".dic");
  fs::remove(part);
  ASSERT_EQ(dictionary.SetUserDictionary(part.string(), CTranslationUser::kWorkDictionaryMode), 1);
  expect_equal("user part attached");
  ASSERT_EQ(dictionary.AddEntry("zorgo", "#TSS#E\"zorg\""), 1);
  EXPECT_TRUE(zorgos_found());
  expect_equal("root added");
  ASSERT_EQ(dictionary.Find("zorgo"), 1);
  ASSERT_EQ(dictionary.DeleteCurrent(), 1);
  EXPECT_FALSE(zorgos_found());
  expect_equal("root deleted");
  ASSERT_EQ(dictionary.AddEntry("zorgo", "#TSS#E\"zorg\""), 1);
  expect_equal("root added again");
  ASSERT_EQ(dictionary.SetUserDictionary("", 0), 1);
  EXPECT_FALSE(zorgos_found());
  expect_equal("user part removed");
  fs::remove(part);
}

// Spanish verbs with enclitic pronouns: the pronouns become words of their
// own right after the verb, looked up in the same pass.
TEST_F(BundledLookupTest, EncliticPronounsFollowTheVerb) {
  user_ = spanish_->DefaultUser();
  Lookup("quiero comerlo ahora");
  EXPECT_EQ(Texts(), "quiero comerlo lo ahora");
  const CWord* verb = Word("comerlo");
  ASSERT_NE(verb, nullptr);
  EXPECT_EQ(verb->Root, "comer");
  const CWord* pronoun = Word("lo");
  ASSERT_NE(pronoun, nullptr);
  EXPECT_TRUE(pronoun->LookedUp);
  EXPECT_EQ(pronoun->Type, "OD");
  EXPECT_EQ(user_->TranslatedWords, "quiero;comerlo;lo;ahora");

  Lookup("dame el libro");
  EXPECT_EQ(Texts(), "dame me el libro");
}

// A German separable verb whose particle is joined to it at the end of a
// clause is the particle verb, with that verb's meaning, not the bare
// verb's; a verb without a particle, or whose beginning makes no verb of
// the pair, keeps its own root. (Texts are Windows-1252.)
TEST_F(BundledLookupTest, GermanParticleJoinedToItsVerb) {
  ASSERT_NE(german_, nullptr) << "the bundled De2It pair does not open";
  user_ = german_->DefaultUser();
  ASSERT_NE(user_, nullptr);
  struct Case {
    const char* sentence;
    const char* word;
    const char* root;
    const char* meaning;
  };
  const Case cases[] = {
      {"dass der Zug abf\xe4hrt", "abf\xe4hrt", "abfahren", "\"partire\""},
      {"dass er morgen ankommt", "ankommt", "ankommen", "\"arrivare\""},
      {"wenn sie zur\xfc" "ckkommt", "zur\xfc" "ckkommt", "zur\xfc" "ckkommen", "\"tornare\""},
      // The longest particle that makes a verb of the pair: heraus, not her
      // (herkommen is a verb too).
      {"wenn er herauskommt", "herauskommt", "herauskommen", "\"uscire\""},
      {"dass er morgen kommt", "kommt", "kommen", "\"venire\""},
      {"dass der Zug schnell f\xe4hrt", "f\xe4hrt", "fahren", "\"andare\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    Lookup(c.sentence);
    const CWord* verb = Word(c.word);
    ASSERT_NE(verb, nullptr);
    EXPECT_EQ(verb->Root, c.root);
    EXPECT_EQ(verb->EntryData.rfind(c.meaning, 0), 0u) << verb->EntryData;
    EXPECT_TRUE(verb->Prefix.empty()) << verb->Prefix;
  }
}

TEST_F(BundledLookupTest, AllCapitalsSentenceIsLookedUpInSmallLetters) {
  Lookup("THE BIG HOUSE");
  ASSERT_EQ(user_->Sentence()->AllUpperCase, 1);
  const CWord* house = Word("HOUSE");
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->Type, "SS");
  EXPECT_TRUE(user_->NotFoundWords.empty()) << user_->NotFoundWords;
}

TEST_F(BundledLookupTest, TranslationGivesUpOnASentenceOfUnknownWords) {
  const std::string text = "xyzzy plugh frobozz house";
  user_->SetUserSentence(text);
  CTranslateSentence mode(user_, user_->Sentence(), nullptr);
  mode.Translate();
  EXPECT_TRUE(user_->Sentence()->Stop);
  EXPECT_EQ(user_->Sentence()->TranslatedText, text);
  EXPECT_EQ(user_->NotFoundWords, "xyzzy;plugh;frobozz");
}

TEST_F(BundledLookupTest, TranslationGoesOnWhenMostWordsAreKnown) {
  user_->SetUserSentence("the big house and the small dog");
  CTranslateSentence mode(user_, user_->Sentence(), nullptr);
  mode.Translate();
  EXPECT_FALSE(user_->Sentence()->Stop);
  EXPECT_TRUE(user_->NotFoundWords.empty()) << user_->NotFoundWords;
}

TEST_F(BundledLookupTest, LongSentence) {
  std::string text;
  for (int i = 0; i < 250; ++i) text += "the big house and the Smith xyzzy dog ";
  COracion& s = Lookup(text);
  size_t words = 0;
  for (WordNode* n = s.Words.Head(); n; n = n->Next()) {
    if (n->Word() && n->Word()->TokenClass == 24) {
      ++words;
      EXPECT_TRUE(n->Word()->LookedUp);
    }
  }
  EXPECT_EQ(words, 2000u);
  EXPECT_EQ(user_->TranslatedWordCount, 2000);
}

}  // namespace
}  // namespace qob
