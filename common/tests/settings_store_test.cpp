// The shared settings store: suite keys in VlmSettings.ini, other keys in
// the registry store.
#include "qob/common/settings_store.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/system/files.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;
using sys::HKEY_CURRENT_USER;
using sys::HKEY_LOCAL_MACHINE;

// Fixture that points the common documents folder at a per-test directory, so every
// CReadFromSettings built in a test resolves its ini under dir_; file_ is the exact path the store
// is expected to report and write.
class StoreTest : public testing::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    // The override has to be in place before any store is constructed, because the store's
    // FilePath() is compared against file_, which is <docs>/Velmora/VlmSettings.ini.
    docs_ = std::make_unique<testing::ScopedEnv>("QOB_FOLDER_COMMON_DOCUMENTS", (dir_ + "/docs").c_str());
    file_ = dir_ + "/docs/Velmora/VlmSettings.ini";
  }
  void TearDown() override {
    // Teardown runs in the reverse order of SetUp, so the variable is restored before the base
    // fixture finishes.
    docs_.reset();
    CommonTest::TearDown();
  }
  std::unique_ptr<testing::ScopedEnv> docs_;
  std::string file_;
};

using SettingsStore = StoreTest;
using SuiteKeyPaths = StoreTest;

// As the cases show, KeyPathToSection drops a leading Software component (in any case) and a
// following component that starts with Velmora, so "Software\\Velmora" maps to the root section
// "\\" while "Software\\Microsoft" keeps "\\Microsoft". IsSuiteKeyPath is decided separately:
// leading spaces and doubled separators still yield a section but make the path a non-suite path.
TEST_F(SuiteKeyPaths, MappingAndRedirection) {
  const struct {
    const char* path;
    const char* section;
    bool suite;
  } cases[] = {
      {"Software\\Velmora\\Qob\\Settings", "\\Qob\\Settings", true},
      {"SOFTWARE\\Velmora LLC\\Orthokit\\Language1", "\\Orthokit\\Language1", true},
      {"Software\\Velmora", "\\", true},
      {"Software\\VelmoraX\\A", "\\A", true},
      {"Software\\Microsoft", "\\Microsoft", false},
      {" \\\\ Software\\Velmora\\Qob", "\\Qob", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyPathToSection(c.path), c.section) << c.path;
    EXPECT_EQ(IsSuiteKeyPath(c.path), c.suite) << c.path;
  }
  EXPECT_EQ(JoinPath3("C:\\Docs\\ ", "\\Velmora\\", "VlmSettings.ini"), "C:\\Docs\\Velmora\\VlmSettings.ini");
  EXPECT_EQ(JoinPath3("/home/u/", "", "x.ini"), "/home/u/x.ini");
}

TEST_F(SettingsStore, ValuesByType) {
  CReadFromSettings store;
  // No ini exists yet, so the path is already known but the first load reports failure.
  EXPECT_EQ(store.FilePath(), file_);
  EXPECT_FALSE(store.FirstLoadSucceeded());
  const uint32_t thousand = 1000;
  // Type 4 with 4 bytes is written as a decimal line in section [\Qob] with CRLF endings. It is
  // read back below under HKEY_CURRENT_USER, which shows the hive does not choose the section.
  ASSERT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Number", &thousand, 4, 4));
  EXPECT_NE(ReadFile(file_).find("[\\Qob]\r\nNumber = 1000\r\n"), std::string::npos);
  int32_t number = 0;
  // A size of -1 is passed for the 4-byte number read.
  EXPECT_TRUE(store.RegReadValue(HKEY_CURRENT_USER, "Software\\Velmora\\Qob", "Number", &number, -1));
  EXPECT_EQ(number, 1000);

  const uint8_t five[] = {1, 2, 3, 4, 5};
  // Type 3 is written as two-digit hex bytes joined by dashes, and the size argument (5 here)
  // decides how many bytes are written.
  ASSERT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Bytes", five, 3, 5));
  EXPECT_NE(ReadFile(file_).find("Bytes = 01-02-03-04-05"), std::string::npos);
  uint8_t buffer[8];
  // The buffer is filled with 0xEE so the check below proves the read zeroes the tail: five
  // decoded bytes, then zeros up to the size of 8.
  std::memset(buffer, 0xEE, sizeof buffer);
  EXPECT_TRUE(store.RegReadValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Bytes", buffer, 8));
  EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 8), (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 0}));
  // Only 4 of the 5 bytes are written, so the line holds "01-02-03-04".
  ASSERT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Four", five, 3, 4));
  char text[32];
  // Reading into a char buffer gives the stored text as it is, not the decoded bytes.
  EXPECT_TRUE(store.RegReadValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Four", text, sizeof text));
  EXPECT_STREQ(text, "01-02-03-04");
  char small[4];
  // A 4-byte buffer gets the first 3 characters plus the terminator: "01-".
  EXPECT_TRUE(store.RegReadValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Four", small, sizeof small));
  EXPECT_STREQ(small, "01-");
  // A type 7 write reports success, yet the check below shows that no value exists afterwards.
  EXPECT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Other", "x", 7, 1));
  EXPECT_FALSE(store.RegValueExists(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Other"));
  // A key's default value has no line to live in: refused, never "stored".
  for (const char* name : {static_cast<const char*>(nullptr), ""})
    EXPECT_FALSE(store.RegWriteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", name, "x", 1, -1));
}

TEST_F(SettingsStore, EnumerationKeysAndSubKeys) {
  // The folder and file are created before the store is built, so its first load finds them and
  // FirstLoadSucceeded is true.
  sys::MakeDirectories(dir_ + "/docs/Velmora");
  WriteFile(file_,
            "[\\Qob]\r\nMode = 2\r\nNext = three\r\n[\\Qob\\Settings]\r\nFirst =\r\nLater = v\r\n"
            "[\\Qob\\Settings\\Fonts]\r\nf = 1\r\n[\\QobX]\r\nx = 1\r\n");
  CReadFromSettings store;
  EXPECT_TRUE(store.FirstLoadSucceeded());
  std::string text;
  // With this seed, "#1" yields the first line of [\Qob] as "Mode=2", without spaces; the "*" read
  // that follows then yields "Next=three".
  EXPECT_TRUE(store.RegReadText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "#1", text));
  EXPECT_EQ(text, "Mode=2");
  char buffer[32];
  EXPECT_TRUE(store.RegReadValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "*", buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "Next=three");
  // [\Qob] reports as an existing key. [\Qob\Settings], whose lines are an empty First and Later =
  // v, reports as missing, and so does First, since an empty value line does not count as a value.
  EXPECT_TRUE(store.RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob"));
  EXPECT_FALSE(store.RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob\\Settings"));
  EXPECT_FALSE(store.RegValueExists(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob\\Settings", "First"));

  // Only direct children are counted: [\Qob\Settings] is a child of Qob, Fonts is a grandchild,
  // and [\QobX] is not a child even though it shares the prefix.
  EXPECT_EQ(store.RegCountSubKeys(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob"), 1u);
  std::string name;
  EXPECT_TRUE(store.RegEnumKey(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", 0, name));
  EXPECT_EQ(name, "Settings");
  // An index past the last child returns false and clears the name.
  EXPECT_FALSE(store.RegEnumKey(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", 1, name));
  EXPECT_EQ(name, "");
  // The direct children of Software\Velmora are Qob and QobX. Qob is counted once despite its
  // subsections, and both are returned in file order.
  EXPECT_EQ(store.RegCountSubKeys(HKEY_LOCAL_MACHINE, "Software\\Velmora"), 2u);
  std::vector<std::string> names;
  for (uint32_t i = 0; store.RegEnumKey(HKEY_LOCAL_MACHINE, "Software\\Velmora", i, name); ++i)
    names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Qob", "QobX"}));

  // Deleting a key removes only its own section; [\Qob\Settings] stays in the file.
  EXPECT_TRUE(store.RegDeleteKey(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob"));
  EXPECT_EQ(ReadFile(file_).find("[\\Qob]"), std::string::npos);
  EXPECT_NE(ReadFile(file_).find("[\\Qob\\Settings]"), std::string::npos);
  EXPECT_TRUE(store.RegDeleteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\QobX", "x"));
  // Deleting the same value a second time fails, because nothing is left to delete.
  EXPECT_FALSE(store.RegDeleteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\QobX", "x"));
}

TEST_F(SettingsStore, ValuesRoundTripLiterallyAndUnsafeOnesAreRefused) {
  CReadFromSettings store;
  const char* key = "Software\\Velmora\\Qob";
  // Text that looks like a comment, a reference, an environment variable, a high byte or a section
  // header comes back unchanged, so nothing expands or strips it.
  for (const char* value : {"a //b", "@Other.Key", "%X%", "Jos\xe9", "[x]"}) {
    ASSERT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, key, "V", value, 1, -1)) << value;
    std::string text;
    EXPECT_TRUE(store.RegReadText(HKEY_LOCAL_MACHINE, key, "V", text));
    EXPECT_EQ(text, value);
  }
  // Both the content and the stamp are captured, so the check can show that refused writes leave
  // the file untouched rather than rewriting it with the same bytes.
  const std::string before = ReadFile(file_);
  const sys::FileStamp stamp = sys::StampOfFile(file_);
  // A value containing line breaks, or a name containing brackets, could start a new section in
  // the ini, so both writes are refused.
  EXPECT_FALSE(store.RegWriteValue(HKEY_LOCAL_MACHINE, key, "V", "a\r\n[Evil]\r\nk = 1", 1, -1));
  EXPECT_FALSE(store.RegWriteValue(HKEY_LOCAL_MACHINE, key, "[Evil]", "1", 1, -1));
  EXPECT_EQ(ReadFile(file_), before);
  EXPECT_EQ(sys::StampOfFile(file_), stamp);
  // Clearing a text removes it.
  ASSERT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, key, "V", "", 1, -1));
  // Writing an empty text succeeds and removes the value, so the following existence check and
  // read both fail.
  EXPECT_FALSE(store.RegValueExists(HKEY_LOCAL_MACHINE, key, "V"));
  char buffer[8] = "x";
  EXPECT_FALSE(store.RegReadValue(HKEY_LOCAL_MACHINE, key, "V", buffer, sizeof buffer));
  // The folder is shared by the group.
  struct stat st {};
  // The store creates the Velmora folder as setgid and group-writable, so files made in it keep
  // the folder's group and other group members can write the shared ini.
  ASSERT_EQ(stat((dir_ + "/docs/Velmora").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_ISGID);
  EXPECT_TRUE(st.st_mode & S_IWGRP);
}

TEST_F(SettingsStore, OtherPathsReachOnlyTheRegistry) {
  CReadFromSettings store;
  const uint32_t one = 1;
  // A suite value is written first so that the ini exists and gives a baseline for the checks at
  // the end.
  ASSERT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "Keep", "k", 1, -1));
  const std::string before = ReadFile(file_);
  const sys::FileStamp stamp = sys::StampOfFile(file_);
  const char* key = "Software\\Microsoft\\Test";
  // A non-suite path goes only to the registry store, which the unchanged ini content and stamp
  // confirm at the end.
  ASSERT_TRUE(store.RegWriteValue(HKEY_CURRENT_USER, key, "Text", "hello", 1, -1));
  ASSERT_TRUE(store.RegWriteValue(HKEY_CURRENT_USER, key, "One", &one, 4, -1));
  char text[16];
  EXPECT_TRUE(store.RegReadValue(HKEY_CURRENT_USER, key, "Text", text, sizeof text));
  EXPECT_STREQ(text, "hello");
  int32_t number = 0;
  EXPECT_TRUE(store.RegReadValue(HKEY_CURRENT_USER, key, "One", &number, -1));
  EXPECT_EQ(number, 1);
  // Every byte of a number counts, zero bytes included.
  for (const uint32_t value : {0x100u, 0x01000000u, 0xFFFFFFFEu}) {
    ASSERT_TRUE(store.RegWriteValue(HKEY_CURRENT_USER, key, "Wide", &value, 4, -1));
    EXPECT_TRUE(store.RegReadValue(HKEY_CURRENT_USER, key, "Wide", &number, -1));
    EXPECT_EQ(static_cast<uint32_t>(number), value);
  }
  EXPECT_TRUE(store.RegKeyExists(HKEY_CURRENT_USER, key));
  EXPECT_TRUE(store.RegValueExists(HKEY_CURRENT_USER, key, "Text"));
  EXPECT_TRUE(store.RegDeleteValue(HKEY_CURRENT_USER, key, "Text"));
  EXPECT_FALSE(store.RegDeleteKey(HKEY_CURRENT_USER, ""));  // the guard refuses the hive
  EXPECT_EQ(ReadFile(file_), before);
  EXPECT_EQ(sys::StampOfFile(file_), stamp);
}

TEST_F(SettingsStore, SharedBetweenProcesses) {
  // The child writes with its own store. The parent then builds a fresh store and must see the
  // value in the file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CReadFromSettings store;
    // The exit status carries the write result, 0 only on success; _exit skips atexit handlers and
    // flushes inherited from the parent process.
    _exit(store.RegWriteValue(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "FromChild", "yes", 1, -1) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  CReadFromSettings store;
  std::string text;
  EXPECT_TRUE(store.RegReadText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", "FromChild", text));
  EXPECT_EQ(text, "yes");
}

TEST_F(SettingsStore, DestructorSavesOnlyItsOwnWrites) {
  // The file is seeded before the store is constructed, so the store's copy includes Old.
  WriteFile(file_, "[\\Qob]\r\nOld = 1\r\n");
  const char* key = "Software\\Velmora\\Qob";
  {
    CReadFromSettings store;
    store.File().SetAutoRefresh(false);  // writes wait for the destructor
    ASSERT_TRUE(store.RegWriteValue(HKEY_LOCAL_MACHINE, key, "Mine", "1", 1, -1));
    // Meanwhile another process adds a value and deletes one.
    ASSERT_TRUE(testing::InChild([key] {
      CReadFromSettings other;
      return other.RegWriteValue(HKEY_LOCAL_MACHINE, key, "Theirs", "2", 1, -1) &&
             other.RegDeleteValue(HKEY_LOCAL_MACHINE, key, "Old");
    }));
  }
  // On destruction the store merges its own write (Mine, appended last) into the current file. It
  // keeps the child's Theirs and the child's removal of Old instead of writing back its stale
  // copy.
  EXPECT_EQ(ReadFile(file_), "[\\Qob]\r\nTheirs = 2\r\nMine = 1\r\n");
}

}  // namespace
}  // namespace qob::common
