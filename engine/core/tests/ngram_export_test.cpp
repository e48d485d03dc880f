// The n-gram export: the files in the current folder, the term candidates,
// a file that cannot be written, and users that sort apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "pair_test_util.h"
#include "platform/system/files.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/translation_user.h"
#include "term_files.h"
#include "test_support.h"

namespace qob {
namespace {


// Runs in a folder of its own, made the current folder.
class NgramExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // getcwd with a null buffer allocates the path, which is copied and then freed.
    char* cwd = getcwd(nullptr, 0);
    ASSERT_NE(cwd, nullptr);
    previous_ = cwd;
    free(cwd);
    // The exports write into the current folder, so each test runs inside its own temporary
    // folder.
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
  }
  void TearDown() override {
    // Going back keeps later tests from running inside a folder that is then removed.
    EXPECT_EQ(chdir(previous_.c_str()), 0);
  }
  // Adds each key with its count as data to the user's n-gram dictionary of order n, asserting
  // each add succeeds.
  static void Fill(CTranslationUser& user, int n, const testing::Entries& entries) {
    for (const auto& [key, count] : entries) {
      ASSERT_EQ(user.NgramDictionary(n)->AddEntry(key, count), 1);
    }
  }
  // For example FileNamed(2, "FreqKeySort") gives "NGRAM2$$FreqKeySort.TXT", and an empty sort
  // gives "NGRAM2$$.TXT".
  static std::string FileNamed(int n, const char* sort) {
    return "NGRAM" + std::to_string(n) + "$$" + sort + ".TXT";
  }

  langdata_test::TempFolder folder_;
  std::string previous_;
};

TEST_F(NgramExportTest, EightDictionariesGiveTwentyFourFilesAndTheFinalFile) {
  QobSetDataPath(testing::BuiltDataRoot().c_str());
  const intptr_t pair = QobOpenTranslate("1");
  ASSERT_NE(pair, -1);
  CTranslationUser& user = *HandleRegistry::Get().FindPair(pair)->DefaultUser();
  Fill(user, 2, {{"b c", "0010"}, {"a b", "0003"}, {"c d", "0003"}});
  EXPECT_EQ(QobSaveNgramDic(pair), 1);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    (void)entry;
    ++files;
  }
  // Eight orders with three files each make 24, and the final "FreqPrueba" file makes 25.
  EXPECT_EQ(files, 25);
  // The plain file holds key then count lines in key order; FreqKeySort sorts by count and then
  // key as "count;key", and KeyFreqSort sorts by key as "key;count", each followed by a blank
  // line.
  EXPECT_EQ(langdata_test::ReadBytes(FileNamed(2, "")), "a b\n0003\nb c\n0010\nc d\n0003\n");
  EXPECT_EQ(langdata_test::ReadBytes(FileNamed(2, "FreqKeySort")),
            "0003;a b\n\n0003;c d\n\n0010;b c\n\n");
  EXPECT_EQ(langdata_test::ReadBytes(FileNamed(2, "KeyFreqSort")),
            "a b;0003\n\nb c;0010\n\nc d;0003\n\n");
  EXPECT_EQ(langdata_test::ReadBytes(FileNamed(8, "")), "");
  EXPECT_TRUE(std::filesystem::exists("FreqPrueba$$de fuego.TXT"));
  QobCloseTranslate(pair);
  QobSetDataPath(nullptr);
  // A null handle, -1 and the handle just closed all return 0.
  EXPECT_EQ(QobSaveNgramDic(0), 0);
  EXPECT_EQ(QobSaveNgramDic(-1), 0);
  EXPECT_EQ(QobSaveNgramDic(pair), 0);
}

TEST_F(NgramExportTest, TermCandidates) {
  struct Case {
    const char* name;
    int n;                   // the order of the long n-gram
    const char* ngram;       // with the count 0005
    testing::Entries shorter;  // the n-grams two orders shorter
    const char* term;        // the term found; empty: none
  };
  const Case cases[] = {
      {"name", 5, "with New York City is", {{"New York City", "0004"}}, "New York City"},
      {"too rare", 5, "with New York City is", {{"New York City", "0002"}}, ""},
      {"also in small letters", 5, "with New York City is",
       {{"New York City", "0004"}, {"new york city", "0001"}}, ""},
      {"in small letters", 5, "with new york city is", {{"new york city", "0004"}}, ""},
      {"connector kept small", 5, "the Bank of America in", {{"Bank of America", "0003"}},
       "Bank of America"},
      {"no opening word", 5, "and New York City is", {{"New York City", "0004"}}, ""},
      {"no closing word", 5, "with New York City now", {{"New York City", "0004"}}, ""},
      {"in capitals", 4, "at NATO HQ menu", {{"NATO HQ", "0003"}}, "NATO HQ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTranslationUser user(testing::MakeTestPairData());
    // The long n-gram has count 0005, and the shorter list, two orders below, holds the candidate
    // with its own count; in these rows 0002 is too rare while 0003 and 0004 are kept.
    Fill(user, c.n, {{c.ngram, "0005"}});
    Fill(user, c.n - 2, c.shorter);
    user.ExtractTermCandidates();
    CHugeDic& found = *user.ScanFoundList();
    if (*c.term == '\0') {
      EXPECT_EQ(found.GetCount(), 0);
      continue;
    }
    ASSERT_EQ(found.GetCount(), 1);
    std::string data;
    ASSERT_EQ(found.Lookup(c.term, data), 1);
    // A found term is stored as a proper noun whose equivalent is the term in quotes.
    EXPECT_EQ(data, std::string("#TNP#E\"") + c.term + "\"");
  }
}

TEST_F(NgramExportTest, FileThatCannotBeWrittenMakesTheResultZero) {
  CTranslationUser user(testing::MakeTestPairData());
  Fill(user, 3, {{"a b c", "0001"}});
  // A folder with the name of the order-3 KeyFreqSort file makes that write fail.
  std::filesystem::create_directory(FileNamed(3, "KeyFreqSort"));
  // The save returns 0 but goes on: the checks below show the other files of every order and the
  // final file were still written.
  EXPECT_EQ(user.SaveNgramDictionaries(), 0);
  EXPECT_EQ(langdata_test::ReadBytes(FileNamed(3, "FreqKeySort")), "0001;a b c\n\n");
  for (int n = 1; n <= 8; ++n) {
    EXPECT_TRUE(std::filesystem::is_regular_file(FileNamed(n, ""))) << n;
    EXPECT_TRUE(std::filesystem::is_regular_file(FileNamed(n, "FreqKeySort"))) << n;
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(FileNamed(8, "KeyFreqSort")));
  EXPECT_TRUE(std::filesystem::is_regular_file("FreqPrueba$$de fuego.TXT"));
}

TEST_F(NgramExportTest, UsersSortInTheirOwnFolders) {
  CTranslationUser first(testing::MakeTestPairData());
  CTranslationUser second(testing::MakeTestPairData());
  Fill(first, 8, {{"1 2 3 4 5 6 7 8", "0001"}});
  Fill(second, 8, {{"a b c d e f g h", "0002"}});
  // At once, each user on a thread of its own.
  int first_result = 0;
  int second_result = 0;
  // Both users save at once; the checks after the join show that each sorted in its own folder,
  // leaving no fk$$.dcc or kf$$.dcc in the current folder.
  std::thread other([&] { second_result = second.SaveNgramDictionaries(); });
  first_result = first.SaveNgramDictionaries();
  other.join();
  EXPECT_EQ(first_result, 1);
  EXPECT_EQ(second_result, 1);
  EXPECT_FALSE(std::filesystem::exists("fk$$.dcc"));
  EXPECT_FALSE(std::filesystem::exists("kf$$.dcc"));
  struct Expect {
    CTranslationUser* user;
    const char* key;
    const char* other;
  };
  for (const Expect& e : {Expect{&first, "0001;1 2 3 4 5 6 7 8", "0002;a b c d e f g h"},
                          Expect{&second, "0002;a b c d e f g h", "0001;1 2 3 4 5 6 7 8"}}) {
    CHugeDic sorted;
    sorted.Name = e.user->Folder().PathOf("fk$$.dcc");
    ASSERT_EQ(sorted.Open(2, 0), 1);
    // Each user's sorted file holds its own n-gram and not the other user's.
    EXPECT_EQ(sorted.Find(e.key), 1);
    EXPECT_EQ(sorted.Find(e.other), 0);
  }
}

}  // namespace
}  // namespace qob
