// The scan modes end to end on the bundled English to Spanish pair, read
// back through the engine's exported functions.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/entry_field.h"
#include "qob/qob.h"

namespace qob {
namespace {

class ScanModesTest : public ::testing::Test {
 protected:
  // The pair opens on a private copy of the bundled data, beside which a
  // test gives the user a dictionary of its own.
  void SetUp() override {
    namespace fs = std::filesystem;
    folder_ = fs::path(::testing::TempDir()) / ("scan_modes_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::copy(fs::path(QOB_TEST_BINARY_DIR) / "data", folder_, fs::copy_options::recursive);
    QobSetDataPath(folder_.string().c_str());
    pair_ = QobOpenTranslate("1");  // En2Es
    ASSERT_NE(pair_, -1);
    ASSERT_NE(pair_, 0);
  }
  void TearDown() override {
    QobCloseTranslate(pair_);
    QobSetDataPath(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Runs `mode` over each sentence with the pair's default user.
  void Scan(int mode, std::initializer_list<const char*> sentences) {
    for (const char* sentence : sentences) {
      QobSetSentence(pair_, sentence, 0);
      QobTranslateSentence(pair_, mode);
    }
  }

  // Every entry of the work dictionary `selector` with its count.
  std::map<std::string, int> Entries(int selector) {
    auto* dictionary = static_cast<CHugeDic*>(QobGetDictionaryHandle(pair_, selector));
    std::map<std::string, int> out;
    if (!dictionary) return out;
    for (int32_t i = 0; i < dictionary->GetCount(); ++i) {
      std::string key, data, field;
      if (!dictionary->SetPosition(i) || !dictionary->ReadCurrentEntry(key, data)) continue;
      out[key] = GetEntryField(field, data, 'F') ? std::stoi(field) : 0;
    }
    return out;
  }

  std::string Output() {
    const char* out = QobGetOutput(pair_, 0);
    return out ? out : "";
  }

  std::filesystem::path folder_;
  intptr_t pair_ = 0;
};

const char* const kText[] = {"Yesterday John Smith visited the old museum in London.",
                             "John Smith likes the museum.", "the cat eats the fish"};

TEST_F(ScanModesTest, EachModeFillsItsWorkDictionary) {
  struct Case {
    int mode;
    int selector;                          // its work dictionary
    std::map<std::string, int> expected;   // entries it must hold, with counts
    std::vector<std::string> absent;       // keys it must not hold
    const char* last_output;               // the text the last sentence leaves
  };
  const Case cases[] = {
      // Names merged and counted; a name the pair's dictionary holds is pruned.
      {5, 103, {{"John Smith", 2}}, {"London", "John", "the"}, ""},
      {7, 102, {{"the", 4}, {"museum", 2}, {"John", 2}, {"fish", 1}}, {"John Smith"},
       "the;cat;eats;the;fish"},
      // Content words only, by their roots.
      {8, 104, {{"museum", 2}, {"cat", 1}, {"fish", 1}}, {"the", "eats", "in"}, "cat;fish"},
      {9, 105, {{"XX RD SS HT RD SS XX", 1}}, {}, "XX RD SS HT RD SS XX"},
      // No stage of these two records anything.
      {6, 106, {}, {}, nullptr},
      {10, 107, {}, {}, ""},
      // Mode 14 records the type sentence after the rules, then mode 15
      // leaves the compound type.
      {14, 105, {{"XX RD SS HT RD SS XX", 1}}, {}, "[XX] the [SS] eats the [SS] [XX]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    for (const char* sentence : kText) Scan(c.mode, {sentence});
    const auto entries = Entries(c.selector);
    if (c.expected.empty()) {
      EXPECT_TRUE(entries.empty());
    }
    for (const auto& [key, count] : c.expected) {
      auto it = entries.find(key);
      ASSERT_NE(it, entries.end()) << key;
      EXPECT_EQ(it->second, count) << key;
    }
    for (const std::string& key : c.absent) EXPECT_EQ(entries.count(key), 0u) << key;
    if (c.last_output) {
      EXPECT_EQ(Output(), c.last_output);
    }
  }
}

TEST_F(ScanModesTest, ProperNounScanPrunesWhatTheDictionariesHold) {
  Scan(5, {kText[0], kText[1]});
  ASSERT_EQ(Entries(103), (std::map<std::string, int>{{"John Smith", 2}}));
  // Once the user's dictionary holds a name, the next scan that adds an
  // entry removes it, old entries included. Entries go to a user part only
  // (the installed pair dictionary is never written), so the user gets one.
  ASSERT_EQ(QobDicSetUser(pair_, (folder_ / "USER.DCC").string().c_str()), 1);
  auto* user_dictionary = static_cast<CHugeDic*>(QobGetDictionaryHandle(pair_, 100));
  ASSERT_NE(user_dictionary, nullptr);
  ASSERT_EQ(user_dictionary->AddEntry("John Smith", "#TNP"), 1);
  ASSERT_EQ(user_dictionary->AddEntry("Mary Jones", "#TNP"), 1);
  Scan(5, {"Yesterday Peter Brown met Mary Jones."});
  EXPECT_EQ(Entries(103), (std::map<std::string, int>{{"Peter Brown", 1}}));
}

TEST_F(ScanModesTest, NotFoundWordsReadBackByIndexAndFrequency) {
  Scan(11, {kText[0], kText[1], kText[2]});
  const int count = QobGetScanWordCant(pair_);
  ASSERT_GT(count, 0);
  std::map<std::string, int> read;
  for (int i = 0; i < count; ++i) {
    const char* word = QobGetScanWord(pair_, i);
    ASSERT_NE(word, nullptr);
    read[word] = QobGetScanWordFrecuency(pair_, i);
  }
  EXPECT_EQ(read, Entries(101));
  EXPECT_EQ(read["John"], 2);
  EXPECT_EQ(read["Smith"], 2);
  EXPECT_EQ(read.count("museum"), 0u);  // found words are not listed
  EXPECT_EQ(QobGetScanWord(pair_, count), nullptr);
  EXPECT_EQ(QobGetScanWordFrecuency(pair_, count), -1);
}

}  // namespace
}  // namespace qob
