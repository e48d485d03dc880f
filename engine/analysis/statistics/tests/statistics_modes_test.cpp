// The n-gram modes through the engine's exported functions on the bundled
// English to Spanish pair: mode 13 records, mode 12 reports its counts and
// writes each user's word list into that user's own folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "qob/dictionary/huge_dic.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/statistics/alternatives.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

class StatisticsModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QobSetDataPath((std::string(QOB_TEST_BINARY_DIR) + "/data").c_str());
    pair_ = QobOpenTranslate("1");  // En2Es
    ASSERT_NE(pair_, -1);
    ASSERT_NE(pair_, 0);
  }
  void TearDown() override {
    QobCloseTranslate(pair_);
    QobSetDataPath(nullptr);
  }

  // Runs `mode` over `text` for the user `handle`.
  static void Run(intptr_t handle, const char* text, int mode) {
    QobSetUserSentence(handle, text, 0);
    QobTranslateUserSentence(handle, mode);
  }
  static CTranslationUser& User(intptr_t handle) {
    return *HandleRegistry::Get().FindUser(handle);
  }
  static std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  intptr_t pair_ = 0;
};

TEST_F(StatisticsModesTest, Mode13RecordsEveryOrderOfTheSentence) {
  const intptr_t user = QobOpenUser(pair_);
  ASSERT_NE(user, 0);
  Run(user, "The cat sleeps.", 13);
  Run(user, "The cat sleeps.", 13);
  Run(user, "A dog", 13);
  struct Case {
    int order;
    const char* key;
    const char* data;
  };
  const Case cases[] = {
      {1, "cat", "0002"},
      {1, "xxxx", "0006"},
      {2, "the cat", "0002"},
      {3, "a dog xxxx", "0001"},
      {5, "xxxx the cat sleeps.", ""},  // the point stays with its word
      {5, "xxxx the cat sleeps. xxxx", "0002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::string data;
    User(user).NgramDictionary(c.order)->Lookup(c.key, data);
    EXPECT_EQ(data, c.data);
  }
  QobCloseUser(user);
}

TEST_F(StatisticsModesTest, Mode12KeepsItsCountsAndWritesOnlyInTheUsersFolder) {
  const intptr_t first = QobOpenUser(pair_);
  const intptr_t second = QobOpenUser(pair_);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  Run(first, "the cat eats", 7);  // the first user's found words
  User(first).NgramTotal = 5;
  User(first).NgramMatched = 3;
  Run(first, "the cat eats", 12);
  Run(second, "the dog", 12);
  // Its own list evaluates nothing: the sentence's counts, 0.
  EXPECT_EQ(User(first).NgramTotal, 0);
  EXPECT_EQ(User(first).NgramMatched, 0);

  const std::string first_file = User(first).Folder().PathOf(CMakeDiferentWords::kExportFile);
  const std::string second_file = User(second).Folder().PathOf(CMakeDiferentWords::kExportFile);
  ASSERT_NE(first_file, second_file);
  EXPECT_EQ(std::filesystem::path(first_file).parent_path(),
            std::filesystem::path(User(first).Folder().NativePath()));
  EXPECT_NE(FileText(first_file).find("cat"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(second_file));
  EXPECT_EQ(FileText(second_file).find("cat"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(CMakeDiferentWords::kExportFile));
  EXPECT_FALSE(std::filesystem::exists("c:\\kkxx.txt"));
  QobCloseUser(first);
  QobCloseUser(second);
}

// Target statistics of `filler` entries besides the n-grams that favour
// "gato", in the user's folder.
void MakeTargetStatistics(CTranslationUser& user, int filler) {
  CTranslationData& data = user.PairData();
  for (const int index : {8, 9}) {
    CHugeDic& dictionary = *data.TargetDictionary(index);
    ASSERT_EQ(dictionary.Create(user.Folder().PathOf("ST" + std::to_string(index) + ".DIC"), 2,
                                CHugeDic::kDefaultPartSize),
              1);
    for (int i = 1; i < filler; ++i) dictionary.AddEntry("filler" + std::to_string(i), "1;");
  }
  data.TargetDictionary(8)->AddEntry("gato", "1;");
  data.TargetDictionary(9)->AddEntry("xxxx gato xxxx", "1;");
}

// Mode 4 with the target's statistics in place chooses among the
// alternatives of a meaning by its n-grams; one entry short of them it is
// mode 0.
TEST_F(StatisticsModesTest, Mode4ChoosesTheAlternativeTheNgramsPrefer) {
  const intptr_t user = QobOpenUser(pair_);
  ASSERT_NE(user, 0);
  CTranslationUser& u = User(user);
  const std::string pair_text = u.Folder().PathOf("PAIR.txt");
  {
    std::ofstream out(pair_text, std::ios::binary);
    out << "cat\n#TSS#E\"!!felino!!!!gato!!\"\n";
  }
  ASSERT_EQ(u.UserDictionary().Create(u.Folder().PathOf("PAIR.DIC"), 2,
                                      CHugeDic::kDefaultPartSize),
            1);
  u.UserDictionary().ImportText(pair_text);

  MakeTargetStatistics(u, 1999);  // 1,999 entries each: not enough
  Run(user, "cat", 0);
  const std::string plain = QobGetUserOutput(user, 0);
  EXPECT_FALSE(u.ByStatistics);
  Run(user, "cat", 4);
  EXPECT_EQ(std::string(QobGetUserOutput(user, 0)), plain);
  EXPECT_FALSE(u.ByStatistics);

  MakeTargetStatistics(u, 2000);
  Run(user, "cat", 4);
  EXPECT_TRUE(u.ByStatistics);
  EXPECT_EQ(std::string(QobGetUserOutput(user, 0)), "gato");
  EXPECT_EQ(std::string(QobGetUserOutput(user, 8)), "0;felino|1;gato");
  QobCloseUser(user);
}

}  // namespace
}  // namespace qob
