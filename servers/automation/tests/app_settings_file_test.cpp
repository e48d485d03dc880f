// The settings object's own file: variables, binary variables, loading,
// saving, and one file shared by two objects.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "app_settings_fixture.h"
#include "platform/system/files.h"
#include "qob/common/ini_file.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::BstrToAnsi;
using platform::component::E_FAIL;
using platform::component::S_OK;
namespace sys = platform::system;

using AppSettingsFileTest = SettingsTest;

TEST_F(AppSettingsFileTest, BinaryVariablesAsHexadecimalPairs) {
  auto settings = OnFile(file_);
  const uint8_t bytes[] = {0x0A, 0xFF, 0x00};
  ASSERT_EQ(settings->SaveSettingsFileDataBin(B("ProductUpdate").Get(), B("Bytes").Get(), 3, bytes), S_OK);
  // Bytes are stored as lowercase hexadecimal pairs joined by "-".
  EXPECT_NE(ReadFile(file_).find("Bytes = 0a-ff-00\r\n"), std::string::npos) << ReadFile(file_);

  const struct {
    const char* var;
    int32_t len;
    int32_t capacity;
    HRESULT hr;
    // A length of -1 asks for every stored byte. Any request is cut to the capacity. A length of 0
    // or below -1, or a missing variable, fails and writes nothing.
    std::vector<uint8_t> filled;  // the bytes written; the rest stays 0xEE
  } cases[] = {
      {"Bytes", -1, 8, S_OK, {0x0A, 0xFF, 0x00}},
      {"Bytes", 2, 8, S_OK, {0x0A, 0xFF}},
      {"Bytes", -1, 2, S_OK, {0x0A, 0xFF}},  // never past the caller's buffer
      {"Bytes", 5, 2, S_OK, {0x0A, 0xFF}},
      {"Bytes", 0, 8, E_FAIL, {}},
      {"Bytes", -2, 8, E_FAIL, {}},
      {"Missing", -1, 8, E_FAIL, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.var) + " " + std::to_string(c.len) + " " + std::to_string(c.capacity));
    uint8_t buffer[8];
    // Filling with 0xEE shows any byte written past the bytes that were expected.
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(settings->ReadSettingsFileDataBin(B("ProductUpdate").Get(), B(c.var).Get(), c.len,
                                                buffer, c.capacity),
              c.hr);
    std::vector<uint8_t> expected(sizeof buffer, 0xEE);
    std::copy(c.filled.begin(), c.filled.end(), expected.begin());
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + sizeof buffer), expected);
  }
  // Nothing to write is no failure and writes nothing.
  const std::string before = ReadFile(file_);
  // Zero bytes to save returns S_OK and leaves the file byte-for-byte the same.
  EXPECT_EQ(settings->SaveSettingsFileDataBin(B("ProductUpdate").Get(), B("None").Get(), 0, bytes), S_OK);
  EXPECT_EQ(ReadFile(file_), before);
}

TEST_F(AppSettingsFileTest, VariablesWalkDeleteAndReload) {
  WriteFile(file_, "[Options]\r\nOne = 1\r\nTwo = @Options.One\r\n");
  auto settings = OnFile(file_);
  Bstr name, value;
  ASSERT_EQ(settings->ReadSettingsFileVarFirst(B("Options").Get(), name.Put(), value.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(name.Get()) + "=" + BstrToAnsi(value.Get()), "One=1");
  ASSERT_EQ(settings->ReadSettingsFileVarNext(name.Put(), value.Put()), S_OK);
  // "@Options.One" is resolved to the value of One in section Options.
  EXPECT_EQ(BstrToAnsi(name.Get()) + "=" + BstrToAnsi(value.Get()), "Two=1");
  // After the last variable the walk still returns S_OK, with empty name and value.
  ASSERT_EQ(settings->ReadSettingsFileVarNext(name.Put(), value.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(name.Get()) + "=" + BstrToAnsi(value.Get()), "=");

  EXPECT_EQ(settings->DeleteSettingsVariable(B("Options").Get(), B("One").Get()), S_OK);
  // The variable is already gone, so a second delete fails.
  EXPECT_EQ(settings->DeleteSettingsVariable(B("Options").Get(), B("One").Get()), E_FAIL);
  HRESULT hr = S_OK;
  EXPECT_EQ(ReadFileStr(settings, "Options", "One", &hr), "");
  EXPECT_EQ(hr, E_FAIL);

  // Another writer changes the file: reload reads it (with auto refresh
  // off, only then).
  settings->SetAutoRefresh(0);
  WriteFile(file_, "[Options]\r\nOne = again\r\n");
  EXPECT_EQ(settings->ReloadSettingsFile(), S_OK);
  EXPECT_EQ(ReadFileStr(settings, "Options", "One"), "again");
  std::remove(file_.c_str());
  // A reload fails once the file has been removed.
  EXPECT_EQ(settings->ReloadSettingsFile(), E_FAIL);
}

TEST_F(AppSettingsFileTest, BeforeASettingsFileNothingReachesDisk) {
  auto settings = NewSettings();
  HRESULT hr = S_OK;
  EXPECT_EQ(ReadFileStr(settings, "Options", "One", &hr), "");
  EXPECT_EQ(hr, E_FAIL);
  // With nothing modified there is nothing to write, so this succeeds without a file. After a
  // change, the write has nowhere to go and fails.
  EXPECT_EQ(settings->SaveSettingsFile(), S_OK);  // nothing modified
  EXPECT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B("One").Get(), B("1").Get()), S_OK);
  EXPECT_EQ(ReadFileStr(settings, "Options", "One"), "1");
  EXPECT_EQ(settings->SaveSettingsFile(), E_FAIL);
  EXPECT_EQ(settings->ReloadSettingsFile(), E_FAIL);
  // An empty file name is accepted.
  EXPECT_EQ(settings->InitSettingsFile(B("").Get()), S_OK);
}

TEST_F(AppSettingsFileTest, SavingCreatesAMissingFileAndLeavesAnUnchangedOneAlone) {
  // Nothing changed: the file is not touched.
  WriteFile(file_, "[Options]\r\nOne = 1\r\n");
  // The stamp taken before the object exists proves that opening and saving without changes left
  // the file alone.
  const sys::FileStamp stamp = sys::StampOfFile(file_);
  {
    auto settings = OnFile(file_);
    EXPECT_EQ(settings->SaveSettingsFile(), S_OK);
  }
  EXPECT_EQ(sys::StampOfFile(file_), stamp);

  // No file and no folder yet, with and without auto refresh: the first
  // save creates both.
  for (const bool auto_refresh : {false, true}) {
    SCOPED_TRACE(auto_refresh);
    const std::string path = folder_.path() + "/fresh" + std::to_string(auto_refresh) + "/Velmora/VlmSettings.ini";
    auto settings = OnFile(path);
    settings->SetAutoRefresh(auto_refresh ? 1 : 0);
    ASSERT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B("User_Language").Get(), B("2").Get()), S_OK);
    // With auto refresh on, the write reaches disk at once, creating the missing folders. Without
    // it, the file appears only at SaveSettingsFile.
    EXPECT_EQ(Exists(path), auto_refresh);
    EXPECT_EQ(settings->SaveSettingsFile(), S_OK);
    EXPECT_EQ(ReadFile(path), "[Options]\r\nUser_Language = 2\r\n");
  }
}

TEST_F(AppSettingsFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  for (const bool auto_refresh : {false, true}) {
    SCOPED_TRACE(auto_refresh);
    // Over the reader's size limit (sparse, so cheap to make).
    WriteFile(file_, "[Options]\r\nOne = 1\r\n");
    // One byte past the reader's limit, so the object cannot load the file.
    const off_t size = static_cast<off_t>(qob::common::kMaxIniTextBytes) + 1;
    ASSERT_EQ(truncate(file_.c_str(), size), 0);
    {
      auto settings = OnFile(file_);  // no failure yet
      settings->SetAutoRefresh(auto_refresh ? 1 : 0);
      // Every write through the object fails, including registry-style keys, which are kept in the
      // same file.
      EXPECT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B("Two").Get(), B("2").Get()), E_FAIL);
      EXPECT_EQ(settings->SaveRegKeyStr(0, B("Software\\Velmora\\Q").Get(), B("V").Get(), B("v").Get()), E_FAIL);
      EXPECT_EQ(settings->SaveSettingsFile(), E_FAIL);
    }  // nor at destruction
    // An unchanged size shows the file was not rewritten by any of these calls.
    EXPECT_EQ(sys::StampOfFile(file_).size, size);
  }
}

TEST_F(AppSettingsFileTest, DestructionSavesOnlyItsOwnModification) {
  WriteFile(file_, "[Options]\r\nOne = 1\r\n");
  {
    auto settings = OnFile(file_);
    // Auto refresh is off, so the write below stays in memory until destruction.
    settings->SetAutoRefresh(0);
    ASSERT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B("Two").Get(), B("2").Get()), S_OK);
    EXPECT_EQ(ReadFile(file_), "[Options]\r\nOne = 1\r\n");
    // Meanwhile another process deletes one variable and adds another.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      qob::common::CIniFile other;
      other.SetFileName(file_);
      // The exit status carries whether both of the other writer's edits succeeded.
      _exit(other.DeleteKey("Options", "One") && other.WriteKey("Options", "Three", "3") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // At destruction only the object's own addition (Two) is merged in. The other writer's delete of
  // One and addition of Three are kept.
  EXPECT_EQ(ReadFile(file_), "[Options]\r\nThree = 3\r\nTwo = 2\r\n");
}

TEST_F(AppSettingsFileTest, VariableNamesReadBackAsThemselves) {
  WriteFile(file_, "[Options]\r\nInstall Path = C:\\Qob\r\n");
  auto settings = OnFile(file_);
  // Each of these names would read back as something else, such as a directive, a comment, a
  // section header, a split at "=" or a trimmed name, so each one is refused.
  for (const char* name : {"#if 0", "Mode=x", ";x", "//x", "'x", "[x", " x"}) {
    EXPECT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B(name).Get(), B("1").Get()), E_FAIL)
        << name;
  }
  EXPECT_EQ(ReadFile(file_), "[Options]\r\nInstall Path = C:\\Qob\r\n");
  // "Install" is a separate variable from "Install Path"; writing it leaves the other unchanged.
  ASSERT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B("Install").Get(), B("1").Get()), S_OK);
  EXPECT_EQ(ReadFileStr(settings, "Options", "Install Path"), "C:\\Qob");
  EXPECT_EQ(ReadFileStr(settings, "Options", "Install"), "1");
}

TEST_F(AppSettingsFileTest, TwoObjectsOnOneFileKeepEachOthersWrites) {
  auto first = OnFile(file_);
  auto second = OnFile(file_);
  // Only the first object refreshes automatically, yet each object sees the other's writes.
  ASSERT_EQ(first->SetAutoRefresh(1), S_OK);
  ASSERT_EQ(first->SaveSettingsFileDataStr(B("Options").Get(), B("A").Get(), B("1").Get()), S_OK);
  ASSERT_EQ(second->SaveSettingsFileDataStr(B("Options").Get(), B("B").Get(), B("2").Get()), S_OK);
  // A registry-style key with root 0 is stored in the same file, in a section named from the key's
  // last part.
  ASSERT_EQ(first->SaveRegKeyLong(0, B("Software\\Velmora\\Q").Get(), B("C").Get(), 3), S_OK);
  EXPECT_EQ(ReadFileStr(first, "Options", "B"), "2");
  int32_t number = 0;
  EXPECT_EQ(second->ReadRegKeyLong(0, B("Software\\Velmora\\Q").Get(), B("C").Get(), &number), S_OK);
  EXPECT_EQ(number, 3);
  // Destroying both objects leaves every write from both in the file.
  first.Reset();
  second.Reset();
  EXPECT_EQ(ReadFile(file_), "[Options]\r\nA = 1\r\nB = 2\r\n[\\Q]\r\nC = 3\r\n");
}

}  // namespace
}  // namespace lingoport
