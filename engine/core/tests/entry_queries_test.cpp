// The pattern tests and the root look-up, on sentences made by hand and
// through the exports with the bundled English to Spanish data; the entry
// exports in their per-user and per-pair forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "pair_test_util.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/entry_queries.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/sentence.h"
#include "qob/translation_user.h"
#include "qob/word.h"

#include <unistd.h>

namespace qob {
namespace {

// A sentence of words "root/key/type".
std::unique_ptr<COracion> Analysed(std::initializer_list<const char*> words) {
  auto sentence = std::make_unique<COracion>("x", 0);
  for (const std::string w : words) {
    const size_t a = w.find('/');
    const size_t b = w.find('/', a + 1);
    auto word = std::make_unique<CWord>(w.substr(0, a));
    word->Root = w.substr(0, a);
    word->Key = w.substr(a + 1, b - a - 1);
    word->Type = w.substr(b + 1);
    sentence->Words.AddTail(std::move(word));
  }
  return sentence;
}

TEST(PatternTests, TypeSequences) {
  auto s = Analysed({"el/el/RD", "perro/perro/SS", "come/come/VT", "pan/pan/SS"});
  struct Case {
    const char* pattern;
    int result;
  };
  const Case cases[] = {
      {"SS VT", 1},       {"SS\tVT  SS", 1}, {"RD SS VT SS", 1}, {"VT RD", 0},
      {"SS SS", 0},       {"S", 0},          {"", 0},            {"   ", 0},
      {"AA,SS VT", 1},    {"AA,RD SS", 1},   {"RD", 1},          {"VT SS SS", 0},
      {"SS VT SS RD", 0},  // runs past the last word
  };
  for (const Case& c : cases) EXPECT_EQ(MatchTypePattern(*s, c.pattern), c.result) << c.pattern;
}

TEST(PatternTests, WordsByRootOrKey) {
  auto s = Analysed({"NASA/nasa/NP", "ir/fue/VI"});
  struct Case {
    const char* pattern;
    int result;
  };
  const Case cases[] = {
      {"FUE", 1},        // the key, the pattern lower-cased
      {"x;Ir;y", 1},     // the root
      {"NASA", 1},       // its key is in small letters
      {"nas", 0},        {"ir;", 1}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchWordPattern(*s, c.pattern), c.result) << c.pattern;
  // A root in capitals is compared as it is: the lower-cased pattern misses.
  auto capitals = Analysed({"NASA/NASA/NP"});
  EXPECT_EQ(MatchWordPattern(*capitals, "NASA"), 0);
  EXPECT_EQ(MatchWordPattern(*capitals, "nasa"), 0);
}

class BundledEntryExports : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { QobSetDataPath(testing::BuiltDataRoot().c_str()); }
  static void TearDownTestSuite() { QobSetDataPath(nullptr); }
  void SetUp() override {
    pair_ = QobOpenTranslationByLanguageName("En", "Es");
    ASSERT_NE(pair_, -1) << "the bundled En2Es pair does not open";
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
    default_user_ = HandleRegistry::Get().DefaultUserHandle(pair_);
    ASSERT_NE(default_user_, 0);
    // Every insertion goes to user parts of the users' own folders, never
    // into the bundled dictionary.
    for (intptr_t u : {user_, default_user_}) {
      CTranslationUser* user = HandleRegistry::Get().FindUser(u);
      const std::string file = user->Folder().NativePath() + "/USER.DCC";
      ASSERT_EQ(QobUserDicSetUser(u, file.c_str()), 1);
    }
  }
  void TearDown() override {
    QobCloseUser(user_);
    QobCloseTranslate(pair_);
  }
  intptr_t pair_ = -1;
  intptr_t user_ = 0;
  intptr_t default_user_ = 0;
};

TEST_F(BundledEntryExports, PatternKinds) {
  QobSetSentence(pair_, "the dogs eat the fish", 0);
  EXPECT_EQ(QobFindPattern(pair_, "SS VT", 0), 1);
  EXPECT_EQ(QobFindPattern(pair_, "VT SS", 0), 0);
  EXPECT_EQ(QobFindPattern(pair_, "VT AA,RD SS", 0), 1);
  EXPECT_EQ(QobFindPattern(pair_, "S", 0), 0);
  EXPECT_EQ(QobFindPattern(pair_, "x;FISH", 1), 1);
  EXPECT_EQ(QobFindPattern(pair_, "dog", 1), 1);  // the root of "dogs"
  EXPECT_EQ(QobFindPattern(pair_, "cat;dogs x", 1), 0);
  EXPECT_EQ(QobFindPattern(pair_, "SS", 2), 0);
  EXPECT_EQ(QobFindPattern(pair_, "SS", 0x10000), 1);  // only the low 16 bits count
  // The sentence's text stays; a sentence without words matches nothing.
  QobSetSentence(pair_, "   ", 0);
  EXPECT_EQ(QobFindPattern(pair_, "", 1), 0);
}

TEST_F(BundledEntryExports, RootsAndLookUpByRoot) {
  EXPECT_STREQ(QobUserFindRootWord(user_, "went"), "go");
  EXPECT_STREQ(QobUserFindRootWord(user_, "houses"), "house");
  EXPECT_STREQ(QobUserFindRootWord(user_, ""), "");
  EXPECT_STREQ(QobUserFindRootWord(user_, "   "), "");

  EXPECT_EQ(QobUserDicFind(user_, "houses"), 1);
  EXPECT_STREQ(QobUserDicGetWord(user_), "house");
  EXPECT_STREQ(QobUserDicGetType(user_), "SS");
  // A text with a blank is looked up as it is.
  EXPECT_EQ(QobUserDicFind(user_, "big houses"), 0);
  EXPECT_EQ(QobUserInsertItem(user_, "big houses", "SS", "\"casonas\""), 1);
  EXPECT_EQ(QobUserDicFind(user_, "big houses"), 1);
  EXPECT_STREQ(QobUserDicGetTrans(user_), "\"casonas\"");

  // The pair form works on the default user.
  EXPECT_EQ(QobDicFind(pair_, "houses"), 1);
  EXPECT_STREQ(QobDicGetWord(pair_), "house");
}

// A sentence in capitals is translated in capitals, but the user's
// not-translate spans and the addresses in it are printed as written.
TEST_F(BundledEntryExports, CapitalsLeaveSpansAndAddressesAsWritten) {
  struct Case {
    const char* sentence;
    const char* translation;
  };
  const Case cases[] = {
      {"THE [iPhone] IS BIG.", "EL iPhone ES GRANDE."},
      {"THE [house] IS BIG.", "EL house ES GRANDE."},
      {"THE [HOUSE] IS BIG.", "EL HOUSE ES GRANDE."},
      {"VISIT [www.Example.org] TODAY.", "VISITA www.Example.org HOY."},
      {"VISIT https://example.org/Docs TODAY.", "VISITA https://example.org/Docs HOY."},
      {"The [iPhone] is big.", "El iPhone es grande."},
      {"THE HOUSE IS BIG.", "LA CASA ES GRANDE."},
  };
  for (const Case& c : cases) {
    QobSetUserSentence(user_, c.sentence, 0);
    QobTranslateUserSentence(user_, 0);
    EXPECT_STREQ(QobGetUserOutput(user_, 0), c.translation) << c.sentence;
  }
}

TEST_F(BundledEntryExports, InsertFindReadDeleteInBothForms) {
  struct Form {
    int (*insert)(intptr_t, const char*, const char*, const char*);
    int (*find)(intptr_t, const char*);
    int (*remove)(intptr_t, const char*);
    const char* (*word)(intptr_t);
    const char* (*type)(intptr_t);
    const char* (*trans)(intptr_t);
    intptr_t handle;
  };
  const Form forms[] = {
      {QobUserInsertItem, QobUserFindItem, QobUserDeleteItem, QobUserDicGetWord,
       QobUserDicGetType, QobUserDicGetTrans, user_},
      {QobInsertItem, QobFindItem, QobDeleteItem, QobDicGetWord, QobDicGetType, QobDicGetTrans,
       pair_},
  };
  for (const Form& f : forms) {
    EXPECT_EQ(f.find(f.handle, "blue-sky"), 0);
    EXPECT_EQ(f.insert(f.handle, "blue-sky", "SS", "\"cielo azul\""), 1);
    EXPECT_EQ(f.find(f.handle, "  blue - sky "), 1);
    EXPECT_STREQ(f.word(f.handle), "blue - sky");
    EXPECT_STREQ(f.type(f.handle), "SS");
    EXPECT_STREQ(f.trans(f.handle), "\"cielo azul\"");
    EXPECT_EQ(f.insert(f.handle, "blue-sky", "AA", "\"celeste\""), 1);
    EXPECT_EQ(f.find(f.handle, "blue-sky"), 1);
    EXPECT_STREQ(f.type(f.handle), "AA");
    EXPECT_STREQ(f.trans(f.handle), "\"celeste\"");
    EXPECT_EQ(f.remove(f.handle, "blue-sky"), 1);
    EXPECT_EQ(f.find(f.handle, "blue-sky"), 0);
  }
}

// The installed pair data copied into a folder of the test, so that a
// writer that should not write changes only the copy.
class InstalledPairWithoutUserPart : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() /
            ("qob-installed-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(testing::BuiltDataRoot(), root_, fs::copy_options::recursive);
    before_ = Contents();
    ASSERT_TRUE(before_.count("En2Es.DIC")) << "no pair dictionary in " << root_;
    QobSetDataPath(root_.c_str());
    pair_ = QobOpenTranslationByLanguageName("En", "Es");
    ASSERT_NE(pair_, -1);
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
  }
  void TearDown() override {
    QobSetDataPath(nullptr);
    std::filesystem::remove_all(root_);
  }
  // Every file of the copied data root with its bytes.
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[e.path().lexically_relative(root_).string()] = bytes.str();
    }
    return files;
  }
  std::string Translate(const char* text) {
    QobSetUserSentence(user_, text, 0);
    QobTranslateUserSentence(user_, 0);
    const char* out = QobGetUserOutput(user_, 0);
    return out ? out : "";
  }
  std::filesystem::path root_;
  std::map<std::string, std::string> before_;
  intptr_t pair_ = -1;
  intptr_t user_ = 0;
};

TEST_F(InstalledPairWithoutUserPart, EntryChangesAreRefusedAndTheFilesStayAsInstalled) {
  ASSERT_EQ(QobUserDicIsUser(user_), 0);
  struct Case {
    const char* what;
    int (*change)(intptr_t user, intptr_t pair);
  };
  const Case cases[] = {
      {"a new key, per user",
       [](intptr_t u, intptr_t) { return QobUserInsertItem(u, "zzyzx", "SS", "\"zizix\""); }},
      {"an installed key, per user",
       [](intptr_t u, intptr_t) { return QobUserInsertItem(u, "house", "SS", "\"choza\""); }},
      {"an installed key, per pair",
       [](intptr_t, intptr_t p) { return QobInsertItem(p, "house", "SS", "\"choza\""); }},
      {"delete an installed key, per user",
       [](intptr_t u, intptr_t) { return QobUserDeleteItem(u, "house"); }},
      {"delete an installed key, per pair",
       [](intptr_t, intptr_t p) { return QobDeleteItem(p, "house"); }},
      // What a dictionary object handed out over the user's dictionary
      // (the component servers' and the spell checker's) may try.
      {"an entry through the user's dictionary object",
       [](intptr_t u, intptr_t) {
         return static_cast<CHugeDic*>(QobUserGetWordDict(u))->AddEntry("zzyzx", "#TSS");
       }},
      {"an entry through the pair's dictionary object",
       [](intptr_t, intptr_t p) {
         return static_cast<CHugeDic*>(QobGetWordDict(p))->PutEntry("house", "#TSS");
       }},
      {"a delete through the dictionary object",
       [](intptr_t u, intptr_t) {
         CHugeDic& d = *static_cast<CHugeDic*>(QobUserGetWordDict(u));
         return d.Find("house") == 1 ? d.DeleteCurrent() : -1;
       }},
      {"an entry through the storage handle",
       [](intptr_t u, intptr_t) {
         const LbHandle main = static_cast<CHugeDic*>(QobUserGetWordDict(u))->MainHandle;
         return static_cast<int>(LbAdd(main, "zzyzx", "x", 2));
       }},
  };
  const int count = QobUserGetCantItem(user_);
  for (const Case& c : cases) {
    EXPECT_EQ(c.change(user_, pair_), 0) << c.what;
    EXPECT_EQ(QobUserGetCantItem(user_), count) << c.what;
    EXPECT_EQ(QobUserFindItem(user_, "zzyzx"), 0) << c.what;
    EXPECT_EQ(QobUserFindItem(user_, "house"), 1) << c.what;
    EXPECT_STREQ(QobUserDicGetTrans(user_), "\"casa\"*") << c.what;
  }
  EXPECT_EQ(Translate("the house"), "la casa");
  // Every handle closed: nothing of the installed data was rewritten.
  QobCloseUser(user_);
  QobCloseTranslate(pair_);
  const auto after = Contents();
  ASSERT_EQ(after.size(), before_.size());
  for (const auto& [name, bytes] : before_) {
    EXPECT_TRUE(after.at(name) == bytes) << name << " was written";
  }
}

}  // namespace
}  // namespace qob
