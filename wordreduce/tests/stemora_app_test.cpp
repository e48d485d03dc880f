/*
 * Checks how CStemoraApp parses slot text into a number, opens a slot's data file once, keeps the
 * loaded slot after Close, and picks the root folder. The folder comes from SetDataPath when one
 * is set; otherwise it comes from the QobRootDir registry value under the key given to SetRegPath.
 * Tests that touch the registry first point the registry root at a temporary folder. Data files
 * are written by test helpers into temporary folders.
 */
#include "stemora_app.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/system/registry.h"
#include "test_support.h"

namespace stemora {
namespace {

using test::TempDir;

// Leading blanks and one sign are accepted, and parsing stops at the first non-digit. Text with no
// digits gives 0, and values out of range clamp to INT_MAX or INT_MIN; only null gives -1.
TEST(ParseSlotTextTest, ReadsTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    int slot;
  };
  const Case cases[] = {
      {"0", 0},     {"1", 1},          {"9", 9},       {" \t\n3", 3},   {"+4", 4},
      {"-1", -1},   {"10", 10},        {"2abc", 2},    {"abc", 0},      {"", 0},
      {"  ", 0},    {"- 1", 0},        {"007", 7},     {"99999999999999999999", INT_MAX},
      {"-99999999999999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSlotText(c.text), c.slot) << "\"" << c.text << "\"";
  EXPECT_EQ(ParseSlotText(nullptr), -1);
}

// Numbers below 0 or from 10 up, the extremes included, must be refused by Open and Close and must
// find no slot.
TEST(StemoraAppTest, SlotNumbersOutsideTheTableNameNoSlot) {
  CStemoraApp app;
  for (int slot : {-1, 10, 11, INT_MAX, INT_MIN}) {
    EXPECT_EQ(app.Open(slot), 0) << slot;
    EXPECT_EQ(app.Close(slot), 0) << slot;
    EXPECT_EQ(app.FindSlot(slot), nullptr) << slot;
  }
}

TEST(StemoraAppTest, OpenReadsTheFileOnceAndCloseKeepsTheSlot) {
  TempDir dir;
  const std::string path = dir.File("StmDataEs.dat");
  test::WriteStmData(path, test::SampleEntries());
  CStemoraApp app;
  app.SetDataPath(dir.path().c_str());
  ASSERT_EQ(app.Open(0), 1) << app.LastOpenError();
  CStmDicRef* slot = app.FindSlot(0);
  ASSERT_NE(slot, nullptr);

  // A second open does not read the file again: with the file gone it still
  // answers 1 and keeps the same slot.
  test::WriteBytes(path, "not a data file");
  EXPECT_EQ(app.Open(0), 1);
  EXPECT_EQ(app.FindSlot(0), slot);

  // Close answers 1 but leaves the same slot object in the table, and its dictionaries still
  // answer lookups.
  EXPECT_EQ(app.Close(0), 1);
  ASSERT_EQ(app.FindSlot(0), slot);
  std::string data;
  EXPECT_EQ(slot->IrregVerbDict.Lookup("went", data), 1);
  EXPECT_EQ(data, "go");
  EXPECT_EQ(app.Close(1), 1);  // a slot that is not open
}

// A failed open names the missing file in LastOpenError and stores no slot. Once the file exists,
// the next Open succeeds and clears the error.
TEST(StemoraAppTest, FailedOpenLeavesTheSlotEmptyForALaterTry) {
  TempDir dir;
  CStemoraApp app;
  app.SetDataPath(dir.path().c_str());
  EXPECT_EQ(app.Open(1), 0);
  EXPECT_EQ(app.FindSlot(1), nullptr);
  EXPECT_NE(app.LastOpenError().find("StmDataEn.dat"), std::string::npos) << app.LastOpenError();

  test::WriteStmData(dir.File("StmDataEn.dat"), test::SampleEntries());
  EXPECT_EQ(app.Open(1), 1) << app.LastOpenError();
  EXPECT_NE(app.FindSlot(1), nullptr);
  EXPECT_EQ(app.LastOpenError(), "");
}

TEST(StemoraAppTest, SlotWithAnUnreadableDictionaryDoesNotOpen) {
  TempDir dir;
  const std::string path = dir.File("StmDataDe.dat");
  test::WriteStmData(path, test::SampleEntries());
  const std::string good = test::ReadBytes(path);
  test::WriteBytes(path, good.substr(0, good.size() - 10));  // the last dictionary cut short
  CStemoraApp app;
  app.SetDataPath(dir.path().c_str());
  // Slot 3 reads StmDataDe.dat; a cut-short last dictionary must fail the whole open rather than
  // leave a partly filled slot.
  EXPECT_EQ(app.Open(3), 0);
  EXPECT_EQ(app.FindSlot(3), nullptr);
}

TEST(StemoraAppTest, WithoutPathsTheFileIsLookedForUnderTheTopFolder) {
  CStemoraApp app;
  EXPECT_EQ(app.RootFolder(), "");
  EXPECT_EQ(app.Open(8), 0);  // "\StmDataXx.dat" is not there
  // With an empty root the path is just a separator plus the file name, so the error names
  // "/StmDataXx.dat".
  EXPECT_NE(app.LastOpenError().find("/StmDataXx.dat"), std::string::npos) << app.LastOpenError();
}

// Points the registry root at a fresh temporary folder for each test and sets it back to empty
// afterwards, so registry writes stay inside the test folder.
class RegistryRootTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::system::SetRegistryRoot(registry_.path()); }
  void TearDown() override { platform::system::SetRegistryRoot(""); }
  TempDir registry_;
};

TEST_F(RegistryRootTest, RegistryValueNamesTheRootWhenNoDataPathIsSet) {
  namespace sys = platform::system;
  TempDir data;
  test::WriteStmData(data.File("StmDataEn.dat"), test::SampleEntries());
  // RootFolder reads the QobRootDir value in the local-machine hive, under the key later given to
  // SetRegPath.
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, "Software\\Velmora\\Test",
                                       "QobRootDir", data.path()),
            sys::ERROR_SUCCESS);
  CStemoraApp app;
  app.SetRegPath("Software\\Velmora\\Test");
  EXPECT_EQ(app.RootFolder(), data.path());
  EXPECT_EQ(app.Open(1), 1) << app.LastOpenError();

  // A read that fails keeps the folder of the last one that succeeded.
  app.SetRegPath("Software\\Velmora\\Missing");
  EXPECT_EQ(app.RootFolder(), data.path());

  // The data path wins over the registry.
  app.SetDataPath("/nowhere");
  EXPECT_EQ(app.RootFolder(), "/nowhere");
  app.SetDataPath(nullptr);
  EXPECT_EQ(std::string(app.DataPathText()), "");
}

// A 600-byte value is too long to be read, so RootFolder stays empty instead of returning a cut
// value.
TEST_F(RegistryRootTest, ValueTooLongForTheBufferIsNotRead) {
  namespace sys = platform::system;
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, "Software\\Velmora\\Long",
                                       "QobRootDir", std::string(600, 'x')),
            sys::ERROR_SUCCESS);
  CStemoraApp app;
  app.SetRegPath("Software\\Velmora\\Long");
  EXPECT_EQ(app.RootFolder(), "");
}

}  // namespace
}  // namespace stemora
