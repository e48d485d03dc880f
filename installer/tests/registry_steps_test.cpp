/*
 * Tests the installer's registry steps as setup scripts drive them: keys with shared counters,
 * numbered keys and star deletion; values with types, overwrite flags and Y/N flag strings; backup
 * and restore; conditional removal; reading registry data into variables and option selections;
 * and folder removal with operations left for a restart. Many tests run a script and then build a
 * second app whose script is the uninstall log the first one wrote. That second app sees what an
 * uninstall or reinstall run would see. In every script, an empty hive or key field takes the
 * value from the line before.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "copy_step_fixture.h"
#include "platform/system/pending_operations.h"
#include "platform/system/registry_api.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shell_folders.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;

constexpr auto kUser = sys::HKEY_CURRENT_USER;
constexpr auto kMachine = sys::HKEY_LOCAL_MACHINE;

std::string Text(sys::HKEY hive, const std::string& key, const std::string& name) {
  std::string text;
  return common::ReadRegistryText(hive, key, name, text) ? text : "<none>";
}

void SetText(sys::HKEY hive, const std::string& key, const std::string& name, const std::string& text) {
  ASSERT_TRUE(common::RegWriteValue(hive, key, name.c_str(), text.c_str(), 1, -1)) << key << " " << name;
}

void MakeKey(const std::string& key) {
  ASSERT_TRUE(common::RegWriteValue(kUser, key, nullptr, nullptr, 1, -1)) << key;
}

// An application on the setup script, and then on the uninstall log that
// it wrote, as the uninstall and reinstall runs see it.
class RegistryStepsTest : public CopyStepTest {
 protected:
  // The log text becomes the whole script of the new app, so its steps replay what the install
  // recorded.
  RecordingApp& OnLogOf(RecordingApp& app) {
    const std::string log = app.UninstallLog().GetText();
    return AppWithScript(log);
  }
};

TEST_F(RegistryStepsTest, SharedKeyCountsTheProductsThatUseIt) {
  const std::string script =
      "[RegistryKeys]\n"
      "Key = %HKEY_LOCAL_MACHINE%, Software\\Maker\\Shared, shared\n"
      "Key = , Software\\Maker\\Own\n";
  const std::string key = "Software\\Maker\\Shared";
  std::string first_log, second_log;
  {
    RecordingApp& app = AppWithScript(script);
    app.InstallRegistryKeys();
    first_log = app.UninstallLog().GetText();
  }
  // A key without a counter counts as used by no product so far.
  EXPECT_EQ(Text(kMachine, key, "SharedCounter"), "1");
  // The log records the hive by its number, not the %HKEY_LOCAL_MACHINE% variable, and keeps the
  // shared flag.
  EXPECT_NE(first_log.find("Key = -2147483646, Software\\Maker\\Shared, shared"), std::string::npos)
      << first_log;
  {
    RecordingApp& app = AppWithScript(script);
    app.InstallRegistryKeys();
    second_log = app.UninstallLog().GetText();
  }
  EXPECT_EQ(Text(kMachine, key, "SharedCounter"), "2");

  // Own now holds a value, which shows that uninstall removes a key even when it is not empty.
  ASSERT_TRUE(common::RegWriteValue(kMachine, "Software\\Maker\\Own", "V", "x", 1, -1));
  // Here an empty section name reaches the same [RegistryKeys] lines that the second call names
  // outright. This call takes the counter from 2 to 1 and removes the unshared key.
  AppWithScript(first_log).UninstallRegistryKeys("");
  EXPECT_EQ(Text(kMachine, key, "SharedCounter"), "1");
  EXPECT_FALSE(common::RegKeyExists(kMachine, "Software\\Maker\\Own"));
  AppWithScript(second_log).UninstallRegistryKeys("RegistryKeys");
  // The last user removes the shared key but leaves its parent, which the script never named.
  EXPECT_FALSE(common::RegKeyExists(kMachine, key));
  EXPECT_TRUE(common::RegKeyExists(kMachine, "Software\\Maker"));
}

TEST_F(RegistryStepsTest, StarLineDeletesTheTreeDeepestFirstAndTheGuardStopsWholeHives) {
  MakeKey("Software\\Maker\\Tree\\A\\B\\C");
  MakeKey("Software\\Maker\\Tree\\A\\B2");
  MakeKey("Software\\Maker\\Tree\\D");
  MakeKey("Software\\Maker\\Treetop");
  MakeKey("Software\\Other");
  RecordingApp& app = AppWithScript(
      "[RemoveRegistryKeys]\n"
      "Key = %HKEY_CURRENT_USER%, \\*\n"
      "Key = , Software\\*\n"
      "Key = , Software\\Maker\\Tree\\*\n");
  testing::internal::CaptureStderr();
  // "\*" on a whole hive and "Software\*" are refused and reported on stderr. The Tree star line
  // removes only keys under Tree\, not the sibling Treetop.
  app.UninstallRegistryKeys("RemoveRegistryKeys");
  const std::string errors = testing::internal::GetCapturedStderr();
  // The store deletes no key that still has sub-keys: the tree is gone only
  // because every key went after all of its own.
  EXPECT_FALSE(common::RegKeyExists(kUser, "Software\\Maker\\Tree"));
  EXPECT_TRUE(common::RegKeyExists(kUser, "Software\\Maker\\Treetop"));
  EXPECT_TRUE(common::RegKeyExists(kUser, "Software\\Other"));
  EXPECT_NE(errors.find("\\*"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Software\\*"), std::string::npos) << errors;
}

TEST_F(RegistryStepsTest, VarLinesFollowTheirFlagsAndTypes) {
  const std::string key = "Software\\Maker\\Vars";
  SetText(kUser, key, "Kept", "old");
  SetText(kUser, key, "Empty", "");
  SetText(kUser, key, "Both", "old");
  RecordingApp& app = AppWithScript(
      "[RegistryVars]\n"
      "Var = %HKEY_CURRENT_USER%, Software\\Maker\\Vars, Kept, STRING, new, NOOVERWRITE\n"
      "Var = , , Empty, STRING, new, NOOVERWRITE\n"
      "Var = , , Both, STRING, new, OVERWRITE NOOVERWRITE\n"
      "Var = , , Plain, REG_STRING, text\n"
      "Var = , , Number, REG_DWORD, 42\n"
      "Var = , , Lower, dword, 42\n"
      "Var = , , Bytes, REG_BINARY, ab\n"
      "Var = , Software\\Maker\\Nameless, , STRING, lost\n");
  app.InstallRegistryVars();
  const struct {
    std::string name, value;
  } cases[] = {
      {"Kept", "old"}, {"Empty", "new"}, {"Both", "new"}, {"Plain", "text"}, {"Lower", "<none>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(kUser, key, c.name), c.value) << c.name;
  int32_t number = 0;
  EXPECT_TRUE(common::ReadRegistryNumber(kUser, key, "Number", number));
  EXPECT_EQ(number, 42);
  std::string name, bytes;
  uint32_t type = 0;
  // Walks the values until it reaches Bytes, leaving its type and data in `type` and `bytes`.
  for (uint32_t i = 0; common::RegEnumValueItem(kUser, key, i, name, type, bytes); ++i) {
    if (name == "Bytes") break;
  }
  EXPECT_EQ(type, 3u);
  // The binary data is the text plus its terminating zero byte, three bytes in all.
  EXPECT_EQ(bytes, std::string("ab\0", 3));
  // The line without a value name writes nothing, yet the log has it.
  EXPECT_EQ(common::RegCountValues(kUser, "Software\\Maker\\Nameless"), 0u);
  EXPECT_NE(app.UninstallLog().GetText().find("Var = , Software\\Maker\\Nameless, , STRING, lost"),
            std::string::npos);
}

TEST_F(RegistryStepsTest, FlagStringsCombineAtInstallAndOnlyTheirOwnFlagsGoAtUninstall) {
  const std::string key = "Software\\Maker\\Flags";
  SetText(kUser, key, "Or", "YN");
  SetText(kUser, key, "OrCleared", "NN");
  SetText(kUser, key, "And", "YY");
  SetText(kUser, key, "Xor", "YN");
  RecordingApp& app = AppWithScript(
      "[RegistryVars]\n"
      "Var = %HKEY_CURRENT_USER%, Software\\Maker\\Flags, Plain, STRING, x\n"
      "Or = , , Or, STRING, NY\n"
      "Or = , , OrCleared, STRING, NYY\n"
      "And = , , And, STRING, YN\n"
      "Xor = , , Xor, STRING, YY\n");
  app.InstallRegistryVars();
  // Or gives YN|NY = YY; OrCleared becomes "NYY" because the longer data adds a position. And
  // gives YY&YN = YN, and Xor gives YN^YY = NY.
  EXPECT_EQ(Text(kUser, key, "Or"), "YY");
  EXPECT_EQ(Text(kUser, key, "OrCleared"), "NYY");
  EXPECT_EQ(Text(kUser, key, "And"), "YN");
  EXPECT_EQ(Text(kUser, key, "Xor"), "NY");

  // Someone clears a flag the install had set, and sets one it had not.
  SetText(kUser, key, "OrCleared", "YYN");
  // Undo clears, in the current value, each position where the logged Or data was Y. For YYN and
  // NYY this gives YNN, and the flag set outside the install survives.
  OnLogOf(app).UndoRegistryFlags();
  EXPECT_EQ(Text(kUser, key, "Or"), "YN");
  EXPECT_EQ(Text(kUser, key, "OrCleared"), "YNN");  // an exclusive or would give "YNY"
  EXPECT_EQ(Text(kUser, key, "And"), "YN");          // And and Xor lines are not undone
  EXPECT_EQ(Text(kUser, key, "Xor"), "NY");
}

TEST_F(RegistryStepsTest, BackedUpValuesComeBackUnderTheirTargetNames) {
  const std::string key = "Software\\Maker\\Saved";
  SetText(kUser, key, "Source", "kept");
  SetText(kUser, key, "First", "one");
  SetText(kUser, key, "Second", "two");
  RecordingApp& app = AppWithScript(
      "[RegistryBackUp]\n"
      "Var = %HKEY_CURRENT_USER%, Software\\Maker\\Saved, Source, , , Target\n"
      "Var = , , First, , , Same\n"
      "Var = , , Missing, , , Other\n"
      "Var = , , Second, , Software\\Maker\\Elsewhere, Same\n"
      "Var = , , Third, , , Same\n");
  // Missing and Third read nothing; Second names another key, which Third
  // carries on: three entries, none a duplicate.
  EXPECT_EQ(app.BackUpRegistryValues(), 3);
  SetText(kUser, key, "Source", "overwritten by the installation");
  EXPECT_EQ(app.RestoreRegistryValues(), 3);
  EXPECT_EQ(Text(kUser, key, "Target"), "kept");
  EXPECT_EQ(Text(kUser, key, "Same"), "one");
  EXPECT_EQ(Text(kUser, "Software\\Maker\\Elsewhere", "Same"), "two");
  EXPECT_EQ(Text(kUser, key, "Other"), "<none>");

  // Two lines with one target: the later read stays.
  RecordingApp& twice = AppWithScript(
      "[RegistryBackUp]\n"
      "Var = %HKEY_CURRENT_USER%, Software\\Maker\\Saved, First, , , Twice\n"
      "Var = , , Second, , , Twice\n");
  // Both lines target Twice in one key, so only the later read survives as an entry.
  EXPECT_EQ(twice.BackUpRegistryValues(), 1);
  twice.RestoreRegistryValues();
  EXPECT_EQ(Text(kUser, key, "Twice"), "two");
}

TEST_F(RegistryStepsTest, RemovedValuesKeepThoseWhoseProgramStillExists) {
  const std::string program = WriteFile("C/Tools/run.exe", "program");
  const std::string key = "Software\\Maker\\Commands";
  // The quoted path and its argument let the step find the program file. With IFNOTFOUND, the
  // value goes only if that file is missing.
  SetText(kUser, key, "Present", "\"" + program + "\" /open");
  SetText(kUser, key, "Gone", Below("C/Tools/gone.exe") + " /open");
  SetText(kUser, key, "Plain", "\"" + program + "\"");
  RecordingApp& app = AppWithScript(
      "[RemoveRegistryVars]\n"
      "Var = %HKEY_CURRENT_USER%, Software\\Maker\\Commands, Present, IFNOTFOUND\n"
      "Var = , , Gone, IFNOTFOUND\n"
      "Var = , , Plain\n");
  // The hive is passed as the number text a log line would carry.
  EXPECT_TRUE(app.RegValueFileExists("-2147483647", key, "Present"));
  app.DeleteRegistryVars();
  EXPECT_NE(Text(kUser, key, "Present"), "<none>");
  EXPECT_EQ(Text(kUser, key, "Gone"), "<none>");
  // Without IFNOTFOUND, the value goes even though its program exists.
  EXPECT_EQ(Text(kUser, key, "Plain"), "<none>");
}

TEST_F(RegistryStepsTest, ReadFromRegistryStoresDataAndMovesTheRootFolder) {
  const std::string key = "Software\\Maker\\Read";
  SetText(kUser, key, "Dist", Below("C/Distribution") + "/");
  SetText(kUser, key, "Edition", "%ProgramDir%");
  RecordingApp& app = AppWithScript(
      "[ReadFromRegistry]\n"
      "DistributionDir = %HKEY_CURRENT_USER%, Software\\Maker\\Read, Dist\n"
      "Edition = %HKEY_CURRENT_USER%, Software\\Maker\\Read, Edition\n"
      "Short = %HKEY_CURRENT_USER%, Software\\Maker\\Read\n"
      "Absent = %HKEY_CURRENT_USER%, Software\\Maker\\Read, Nothing\n");
  // The variable is set without percent signs and read back with them below.
  app.Vars().SetVar("Absent", "before");
  app.ReadFromRegistry();
  // Reading DistributionDir also moves %AppRootDir%, and the trailing '/' is dropped from both.
  EXPECT_EQ(app.Vars().GetVar("%AppRootDir%"), Below("C/Distribution"));
  EXPECT_EQ(app.Vars().GetVar("%DistributionDir%"), Below("C/Distribution"));
  EXPECT_EQ(app.Vars().GetVar("%Edition%"), "%ProgramDir%");  // data, never expanded
  // A value that cannot be read leaves the variable as it was.
  EXPECT_EQ(app.Vars().GetVar("%Absent%"), "before");
}

TEST_F(RegistryStepsTest, ReadFromRegistrySelectsTheOptionsLastChosen) {
  SetText(kUser, "Software\\Maker\\Read", "Selection", "{NY}");
  SetText(kUser, "Software\\Maker\\Read", "Broken", "junk");
  const std::string options =
      "[InstallOptionsInfo1]\n"
      "Item = 10, 0, YSNO, First, one, 100\n"
      "Item = 20, 0, YSNO, Second, two, 200\n"
      "[ReadFromRegistry]\n";
  const std::string from = " = %HKEY_CURRENT_USER%, Software\\Maker\\Read, ";
  const struct {
    std::string lines, selected;
  } cases[] = {
      {"PrevInstOptSel" + from + "Selection\n", "{NY}"},
      {"InstallOptions0" + from + "Selection\n", "{NY}"},
      {"PrevInstOptSel" + from + "Broken\n", "{NN}"},  // not a selection: no option changes
      {"", "{NN}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    RecordingApp& app = AppWithScript(options + c.lines);
    // The options must be loaded before ReadFromRegistry for a read selection to have something to
    // apply to.
    app.InstallOptions().Load("InstallOptionsInfo1");
    app.ReadFromRegistry();
    std::string written;
    app.InstallOptions().WriteSelection(written, 0);
    EXPECT_EQ(written, c.selected);
  }
}

TEST_F(RegistryStepsTest, NumberedKeysTakeTheFirstFreeNumberAndNameTheirVariables) {
  MakeKey("Software\\Maker\\Item1");
  MakeKey("Software\\Maker\\Item2");
  RecordingApp& app = AppWithScript(
      "[RegistryKeys]\n"
      "Key = %HKEY_CURRENT_USER%, Software\\Maker\\Plain\n"
      "Key1 = , Software\\Maker\\Item#1#\n"
      "Key2 = , %Key1%\\Child, Shared\n"
      "Key3 = %HKEY_LOCAL_MACHINE%, Software\\Velmora\\Owned\\K#1#, SHARED\n"
      "Key5 = , Software\\Maker\\NotReached\n");
  app.InstallRegistryKeys();
  EXPECT_EQ(app.Vars().GetVar("%Key1%"), "Software\\Maker\\Item3");
  EXPECT_EQ(app.Vars().GetVar("%Key2%"), "Software\\Maker\\Item3\\Child");
  const std::string log = app.UninstallLog().GetText();
  EXPECT_NE(log.find("Key = -2147483647, Software\\Maker\\Item3, NORMAL"), std::string::npos) << log;
  // "Shared" in the script is logged as SHARED. The plain numbered key is logged as NORMAL.
  EXPECT_NE(log.find("Key = -2147483647, Software\\Maker\\Item3\\Child, SHARED"), std::string::npos) << log;
  EXPECT_NE(log.find("Key = -2147483646, Software\\Velmora\\Owned\\K1, SHARED"), std::string::npos) << log;
  EXPECT_EQ(log.find("NotReached"), std::string::npos) << log;
  EXPECT_EQ(Text(kUser, "Software\\Maker\\Item3\\Child", "SharedCounter"), "1");
  // The suite's own key is a section of the shared settings file.
  EXPECT_FALSE(common::RegKeyExists(kMachine, "Software\\Velmora\\Owned\\K1"));
  const std::string settings = ReadFile(app.Settings().FilePath());
  EXPECT_NE(settings.find("[\\Owned\\K1]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("SharedCounter"), std::string::npos) << settings;
}

// The sources of the operations left for the next start.
std::vector<std::string> PendingSources() {
  std::vector<std::string> sources;
  std::string name, data;
  uint32_t type = 0;
  for (uint32_t i = 0; common::RegEnumValueItem(kMachine, sys::kSessionManagerKey, i, name, type, data); ++i) {
    if (name != sys::kPendingOperationsValue) continue;
    for (const sys::PendingOperation& operation : sys::ParsePendingOperations(data)) {
      sources.push_back(operation.source);
    }
  }
  return sources;
}

TEST_F(RegistryStepsTest, RemoveDirRemovesEmptyFoldersNowAndLeavesInstallerFoldersForTheRestart) {
  fs::create_directories(Below("C/App/Empty/Sub"));
  WriteFile("C/App/Installer/SETUP.EXE", "x");
  WriteFile("C/App/Data/file.txt", "x");
  const std::string programs = common::GetShellFolderPath("Programs");
  ASSERT_FALSE(programs.empty());
  fs::create_directories(programs);
  // The empty folder goes at once together with its empty sub-folder. The shell's Programs folder
  // is kept though empty, and Data is kept because it still holds a file.
  const std::string script = "[RemoveDir]\nDir = " + Below("C/App/Empty") + "\nDir = " + programs +
                             "\nDir = " + Below("C/App/Data") + "\n";
  {
    RecordingApp& app = AppWithScript(script);
    // Captures stderr so the messages for the kept folders are discarded.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(app.RemoveDirectories());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(app.restart_needed);
  }
  EXPECT_FALSE(fs::exists(Below("C/App/Empty")));
  EXPECT_TRUE(fs::exists(programs));
  EXPECT_TRUE(fs::exists(Below("C/App/Data/file.txt")));
  // None of these folders left an operation for a restart.
  EXPECT_TRUE(PendingSources().empty());

  // A folder of installer files only is left for the restart.
  RecordingApp& app = AppWithScript("[RemoveDir]\nDir = " + Below("C/App/Installer") + "\n");
  // The folder holding only SETUP.EXE cannot go now. It stays, a restart is flagged, and exactly
  // one pending operation names it.
  EXPECT_TRUE(app.RemoveDirectories());
  EXPECT_TRUE(app.restart_needed);
  EXPECT_TRUE(fs::exists(Below("C/App/Installer/SETUP.EXE")));
  const std::vector<std::string> pending = PendingSources();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_NE(pending[0].find("C/App/Installer"), std::string::npos) << pending[0];
}

}  // namespace
}  // namespace qob::installer::test
