// Term databases: the file read back and written again byte for byte, the
// files that are not term databases, the term units, the user's list, and
// the frequency term databases in word translation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "pair_test_util.h"
#include "platform/system/files.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/term_database.h"
#include "qob/translation_user.h"
#include "term_files.h"
#include "test_support.h"

namespace qob {
namespace {

using testing::SampleTermDataBase;
using testing::SaveArchiveFile;

class TermDataBaseTest : public ::testing::Test {
 protected:
  // Each test gets its own temporary folder, so file names can repeat across tests.
  std::string Path(const std::string& name) const { return folder_.File(name); }
  // A sample database written to `name`; its path.
  std::string WriteSample(const std::string& name, const testing::Entries& entries) {
    auto database = SampleTermDataBase(entries);
    EXPECT_TRUE(SaveArchiveFile(Path(name), *database));
    return Path(name);
  }

  langdata_test::TempFolder folder_;
};

// Flips every bit of every byte; the expected header texts are stored in this form.
std::string Complemented(const std::string& text) {
  std::string bytes = text;
  for (char& c : bytes) c = static_cast<char>(~c);
  return bytes;
}

TEST_F(TermDataBaseTest, ReadsBackAndWritesAgainByteForByte) {
  const std::string path = WriteSample("a.tdb", {{"house", "casa\thouse"}, {"dog", "perro\tdog"}});
  const std::string bytes = langdata_test::ReadBytes(path);
  // Header texts 1, 3 to 7, 2, the number, 8 and 9, each byte complemented
  // behind its plain length.
  std::string golden;
  // Each "Header N" text is 8 characters long, hence the length byte 8 in front of its
  // complemented bytes.
  for (int i : {1, 3, 4, 5, 6, 7, 2}) {
    golden += '\x08';
    golden += Complemented("Header " + std::to_string(i));
  }
  // The header number 7 is stored in two bytes.
  golden += std::string("\x07\x00", 2);
  for (int i : {8, 9}) {
    golden += '\x08';
    golden += Complemented("Header " + std::to_string(i));
  }
  // The text count is 2, then each text follows its own length: 2 + 1 + 5 + 1 + 6 = 15 bytes.
  golden += std::string("\x02\x00\x05" "first" "\x06" "second", 15);
  // The dictionaries follow the header and the text list, so the file must be longer than this
  // prefix.
  ASSERT_GT(bytes.size(), golden.size());
  EXPECT_EQ(bytes.substr(0, golden.size()), golden);

  CTermDataBase database;
  ASSERT_TRUE(database.Load(path));
  EXPECT_EQ(database.HeaderTexts[1], "Header 2");
  EXPECT_EQ(database.HeaderNumber, 7);
  EXPECT_EQ(database.TextList, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(database.IsKey("house"));
  EXPECT_FALSE(database.IsKey("casa"));
  // Sample sub-dictionary 3 holds "sub", and a found key makes Lookup return 1.
  ASSERT_EQ(database.SubDictionaries.size(), 21u);
  std::string data;
  EXPECT_EQ(database.SubDictionaries[3]->Lookup("sub", data), 1);

  ASSERT_TRUE(SaveArchiveFile(Path("b.tdb"), database));
  // A database that was loaded and then saved again gives the same bytes as the file it came from.
  EXPECT_EQ(langdata_test::ReadBytes(Path("b.tdb")), bytes);
}

TEST_F(TermDataBaseTest, FilesThatAreNoTermDataBaseFailCleanly) {
  const std::string bytes = langdata_test::ReadBytes(WriteSample("good.tdb", {{"house", "casa"}}));
  // The sub-dictionary count, followed by the first sub-dictionary's class.
  const std::string count_at = std::string("\x15\x00\xFF\xFF\x00\x00\x08\x00", 8) + "CHugeDic";
  // Locating this pattern lets the test corrupt the count byte without knowing its offset in
  // advance.
  const size_t count_pos = bytes.find(count_at);
  ASSERT_NE(count_pos, std::string::npos);
  std::string twenty = bytes;
  // Changes the sub-dictionary count from 21, the number asserted above, to 20.
  twenty[count_pos] = '\x14';
  // The FIFO and the folder are paths that exist but are not regular files.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(Path("folder"));

  struct Case {
    const char* name;
    std::string bytes;
    bool write = true;  // false: the name as it is (made above, or missing)
  };
  const Case cases[] = {
      {"empty", ""},
      {"one byte", "\x01"},
      {"cut in the header", bytes.substr(0, 20)},
      {"cut in the text list", bytes.substr(0, 90)},  // the list starts at 83
      {"cut in the main dictionary", bytes.substr(0, count_pos - 10)},
      {"cut in the sub-dictionaries", bytes.substr(0, bytes.size() - 5)},
      {"twenty sub-dictionaries", twenty},
      {"a list of two billion texts",
       bytes.substr(0, 83) + std::string("\xFF\xFF\xFF\xFF\xFF\x7F", 6) + bytes.substr(85)},
      {"a byte after the database", bytes + "x"},
      {"fifo", "", false},
      {"folder", "", false},
      {"missing", "", false},
  };
  // After each failed load nothing may be left half set: there is no dictionary handle, the first
  // header text is empty and no key is found.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(c.name);
    if (c.write) langdata_test::WriteBytes(path, c.bytes);
    CTermDataBase database;
    EXPECT_FALSE(database.Load(path));
    EXPECT_EQ(database.MainDictionary.MainHandle, 0);
    EXPECT_TRUE(database.HeaderTexts[0].empty());
    EXPECT_FALSE(database.IsKey("house"));
  }
}

// The texts of a unit are split on tabs, one text per language slot.
TEST_F(TermDataBaseTest, TermUnitsGiveOneTextPerLanguage) {
  CTermDataBase database;
  ASSERT_TRUE(database.Load(WriteSample(
      "units.tdb", {{"a", "casa\thouse\tcasa\tHaus\tmaison\tcasa"},
                    {"b", "perro\tdog"},
                    {"c", "1\t2\t3\t4\t5\t6\t7"}})));
  CTranslationUnit unit;
  ASSERT_TRUE(database.ReadTermUnit(0, unit));
  EXPECT_EQ(unit.Unit(3)->Text, "Haus");
  EXPECT_EQ(unit.Unit(5)->Text, "casa");
  ASSERT_TRUE(database.ReadTermUnit(1, unit));
  EXPECT_EQ(unit.Unit(1)->Text, "dog");
  // Unit "b" has only two texts, so the slots it does not fill come back empty.
  EXPECT_EQ(unit.Unit(4)->Text, "");
  EXPECT_FALSE(database.ReadTermUnit(2, unit));  // seven texts
  // The failed read of entry 2 leaves slot 0 empty rather than still holding "perro" from entry 1.
  EXPECT_EQ(unit.Unit(0)->Text, "");
  EXPECT_FALSE(database.ReadTermUnit(3, unit));
  EXPECT_FALSE(database.ReadTermUnit(-1, unit));
  // A unit has slots 0 to 5; slot 6 does not exist and returns null.
  EXPECT_EQ(unit.Unit(6), nullptr);
}

// The second file is unreadable, so loading stops there: only "first" is loaded and "third" is
// never reached. Loading clears the changed flag, so the next load does nothing even after the
// second file becomes valid. Adding "fourth", which is missing, sets the flag again; the reload
// then gets first, second and third and stops at fourth, giving 3.
TEST_F(TermDataBaseTest, ListLoadsUntilTheFirstUnreadableFile) {
  CTranslationUser user(testing::MakeTestPairData());
  const std::string first = WriteSample("first.tdb", {{"one", "uno"}});
  const std::string third = WriteSample("third.tdb", {{"three", "tres"}});
  langdata_test::WriteBytes(Path("second.tdb"), "not a term database");
  for (const std::string& file : {first, Path("second.tdb"), third}) {
    user.AddTermDataBaseToList(file);
    user.AddFrecTermDataBaseToList(file);
  }
  ASSERT_TRUE(user.TermDataBasesChanged);
  user.LoadTermDataBases();
  EXPECT_FALSE(user.TermDataBasesChanged);
  ASSERT_EQ(user.TermDataBases.size(), 1u);
  EXPECT_TRUE(user.TermDataBases[0]->IsKey("one"));
  ASSERT_EQ(user.GetFrecTermDataBases().size(), 1u);
  EXPECT_FALSE(user.FrecTermDataBasesChanged);
  // Not loaded again until the list changes.
  ASSERT_TRUE(SaveArchiveFile(Path("second.tdb"), *SampleTermDataBase({})));
  user.LoadTermDataBases();
  EXPECT_EQ(user.TermDataBases.size(), 1u);
  user.AddTermDataBaseToList(Path("fourth.tdb"));
  user.LoadTermDataBases();
  EXPECT_EQ(user.TermDataBases.size(), 3u);
}

// Word translation on the bundled English to Spanish pair, whose "bank" is
// "banco" or "orilla".
TEST_F(TermDataBaseTest, FrequencyTermDataBaseChoosesTheReading) {
  QobSetDataPath(testing::BuiltDataRoot().c_str());
  const intptr_t pair = QobOpenTranslate("1");
  ASSERT_NE(pair, -1);
  struct Case {
    const char* sentence;
    const char* key;  // the frequency term database's key; empty: no database
    const char* expected;
  };
  const Case cases[] = {
      {"The bank.", "", "banco"},
      {"The bank.", "orilla", "orilla"},
      {"The banks.", "orillas", "orillas"},
      {"The bank.", "orillas", "banco"},
  };
  // Numbers the frequency files so that every case writes its own file.
  int n = 0;
  // Each case opens a new user, so no frequency list carries over from one case to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sentence) + " / " + c.key);
    const intptr_t user = QobOpenUser(pair);
    ASSERT_NE(user, 0);
    // An empty key means the user gets no frequency database, and "bank" keeps its default reading
    // "banco".
    if (*c.key != '\0') {
      const std::string path = WriteSample("frec" + std::to_string(n++) + ".tdb", {{c.key, "1"}});
      QobUserAddFrecTermDataBaseToList(user, path.c_str());
    }
    QobSetUserSentence(user, c.sentence, 0);
    QobTranslateUserSentence(user, 0);
    const char* out = QobGetUserOutput(user, 0);
    ASSERT_NE(out, nullptr);
    EXPECT_NE(std::string(out).find(c.expected), std::string::npos) << out;
    QobCloseUser(user);
  }
  QobCloseTranslate(pair);
  QobSetDataPath(nullptr);
}

}  // namespace
}  // namespace qob
