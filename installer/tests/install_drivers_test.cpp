// The drivers: whole installer runs in the sandbox (install, uninstall on
// the log, reinstall, a rollback) and the checks before an install, with
// the step helper standing in for the uninstallers of other copies.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/registry_api.h"
#include "platform/ui/message_box.h"
#include "program_step_fixture.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shared_files.h"
#include "qob/common/windows_values.h"
#include "qob/installer/setwell_run.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;
using platform::ui::kIdAbort;
using platform::ui::kIdNo;
using platform::ui::kIdYes;

constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr const char* kSharedKey = "Software\\Maker\\Shared";

class InstallDriversTest : public ProgramStepFixture {
 protected:
  std::string Dist() const { return Below("C/dist"); }
  std::string InstallDir(const std::string& name) const { return Below("C/Products/" + name); }
  std::string LogOf(const std::string& name) const { return InstallDir(name) + "/Uninstal.log"; }
  std::string CommonFile() const { return Below("C/Common/shared.bin"); }

  // A product's setup script in the distribution: a shared file and key,
  // a file of its own, a shortcut, a value, its Add/Remove entry (whose
  // command starts the distribution's installer on the log) and its line
  // of the product list. `extra` goes at the end.
  std::string Product(const std::string& name, const std::string& extra = "",
                      const std::string& copy_line = "") {
    WriteFile("C/dist/shared.bin", "shared");
    WriteFile("C/dist/" + name + ".txt", name);
    const std::string text =
        "[General]\nInstallDir = " + InstallDir(name) + "\nReinstallFiles = yes\n"
        "[Message1]\nIdsBadInstall = Failed here.\nInstEndMsg = All done.\n"
        "UninstWarningMsg = Really remove?\nUninstEndMsg = Removed.\nReinstEndMsg = Repaired.\n"
        "[CheckIfExist]\nKey = %HKEY_LOCAL_MACHINE%, " + kUninstallKey + name + "\n"
        "[CopyFiles]\nFile = " + Dist() + "/shared.bin, " + CommonFile() + ", SHARED\n"
        "File = " + Dist() + "/" + name + ".txt, %InstallDir%/" + name + ".txt\n" + copy_line +
        "[RemoveFiles]\nFile = " + CommonFile() + ", SHARED\nFile = %InstallDir%/" + name + ".txt\n"
        "File = %UninstalLogPath%\n"
        "[RemoveDir]\nDir = %InstallDir%\n"
        "[RegistryKeys]\nKey = %HKEY_LOCAL_MACHINE%, " + kSharedKey + ", SHARED\n"
        "Key = %HKEY_CURRENT_USER%, Software\\Maker\\" + name + "\n"
        "[RegistryVars]\nVar = %HKEY_CURRENT_USER%, Software\\Maker\\" + name + ", Color, STRING, blue\n"
        "[StartMenu]\nLnk = %MenuProgramsDir%/Maker, " + name + ", %InstallDir%/" + name + ".txt\n"
        "[AddRemove]\nDisplayName = %HKEY_LOCAL_MACHINE%, " + kUninstallKey + name + ", " + name + "\n"
        "UninstallString = , , " + Dist() + "/setwell /UNINSTAL /LOG=%UninstalLogPath%\n"
        "[ProductInfo]\nItem = " + name + ", " + name + " product, 1.0\n" + extra;
    return WriteFile("C/dist/" + name + ".ini", text);
  }

  // One whole run of the installer of the distribution.
  int Run(const std::vector<std::string>& arguments) {
    RecordingShowMsg run_window;
    return RunSetwell(arguments, fakes.services(), run_window, true,
                      [this](CInsWinApp& app) { app.SetProgramPath(Dist() + "/setwell"); });
  }
  int Uninstall(const std::string& name) { return Run({"/UNINSTAL", "/LOG=" + LogOf(name)}); }

  // The texts the message boxes showed, in order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& call : fakes.message_box.calls) texts.push_back(call.text);
    return texts;
  }
  bool WasShown(const std::string& text) const {
    for (const std::string& shown : Shown())
      if (shown.find(text) != std::string::npos) return true;
    return false;
  }
  static std::string SharedCounter() {
    std::string text;
    return common::ReadRegistryText(sys::HKEY_LOCAL_MACHINE, kSharedKey, "SharedCounter", text) ? text
                                                                                                : "-";
  }
  // An installed copy: its uninstaller (the helper), its log and its
  // Add/Remove entry. `log` false leaves the LOG switch out.
  std::string InstalledCopy(const std::string& name, bool with_program = true, bool log = true) {
    const std::string folder = Below("C/Old/" + name);
    if (with_program) CopyHelperTo(folder + "/setwell");
    if (log) {
      WriteFile("C/Old/" + name + "/Uninstal.log", "[General]\nInstallDir = " + folder +
                                                      "\n[AddRemove]\nUninstallString = %HKEY_LOCAL_MACHINE%, " +
                                                      kUninstallKey + name + ", x\n");
    }
    const std::string command =
        folder + "/setwell /UNINSTAL" + (log ? " /LOG=\"" + folder + "/Uninstal.log\"" : "");
    EXPECT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + name,
                                      "UninstallString", command.c_str(), 1, -1));
    EXPECT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + name,
                                      "DisplayName", (name + " Old").c_str(), 1, -1));
    return folder + "/setwell";
  }
  RecordingApp& Checking(const std::string& script) {
    RecordingApp& app = AppWithScript(
        "[Message1]\nIdsNewVersionInst = Newer.\nIdsManualRemovePrevious = Remove by hand.\n"
        "IdsAskUninsPrevious = Remove these?\nIdsAlreadyInstalled = Already there.\n" + script);
    app.LoadMessageVars(1);
    return app;
  }
  static std::string ProductList() {
    std::string native;
    common::NativePathOf(common::MakePathN(common::GetWindowsValue("CommonFilesDir").c_str(),
                                           "Velmora Shared", "Products.lst"),
                         native);
    return ReadFile(native);
  }
};

TEST_F(InstallDriversTest, TwoProductsShareAFileAndAKeyUntilTheLastGoes) {
  ASSERT_EQ(Run({Product("Alpha")}), kRunFinished);
  EXPECT_EQ(common::GetSharedDllRef(CommonFile()), 1u);
  EXPECT_EQ(SharedCounter(), "1");
  EXPECT_TRUE(Exists(LogOf("Alpha")));
  EXPECT_TRUE(WasShown("All done."));
  ASSERT_EQ(Run({Product("Beta")}), kRunFinished);
  EXPECT_EQ(common::GetSharedDllRef(CommonFile()), 2u);
  EXPECT_EQ(SharedCounter(), "2");

  // The uninstall confirmation is asked unless the run is express.
  fakes.message_box.answers = {kIdYes};
  ASSERT_EQ(Uninstall("Alpha"), kRunFinished);
  EXPECT_TRUE(WasShown("Really remove?"));
  EXPECT_TRUE(Exists(CommonFile()));
  EXPECT_EQ(common::GetSharedDllRef(CommonFile()), 1u);
  EXPECT_EQ(SharedCounter(), "1");
  EXPECT_FALSE(Exists(InstallDir("Alpha")));
  EXPECT_FALSE(common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "Alpha"));

  ASSERT_EQ(Run({"/UNINSTAL", "/LOG=" + LogOf("Beta"), "/EXPRESS"}), kRunFinished);
  EXPECT_FALSE(Exists(CommonFile()));
  EXPECT_EQ(common::GetSharedDllRef(CommonFile()), 0u);
  EXPECT_FALSE(common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, kSharedKey));
  EXPECT_FALSE(Exists(InstallDir("Beta")));
  EXPECT_EQ(ProductList(), "");

  // Nothing of either is left to find: installing again works.
  EXPECT_EQ(Run({Product("Alpha")}), kRunFinished);
  EXPECT_EQ(SharedCounter(), "1");
}

TEST_F(InstallDriversTest, AFailedCopyAnsweredAbortUndoesOnlyWhatTheRunDid) {
  // The user already had a file of the product's name in its folder: the
  // copy replaces it, and the rollback puts it back rather than deleting it
  // as the uninstall would.
  const std::string users = WriteFile("C/Products/Gamma/Gamma.txt", "the user's own");
  ASSERT_EQ(::chmod(users.c_str(), 0640), 0);
  const std::string script =
      Product("Gamma", "", "File = " + Dist() + "/missing.bin, %InstallDir%/missing.bin\n");
  fakes.message_box.answers = {kIdAbort};

  EXPECT_EQ(Run({script}), kRunFailed);
  EXPECT_TRUE(WasShown("Failed here."));
  EXPECT_FALSE(WasShown("Really remove?"));
  EXPECT_FALSE(WasShown("All done."));
  EXPECT_FALSE(WasShown("Removed."));
  EXPECT_EQ(ReadFile(users), "the user's own");
  EXPECT_EQ(StatOf(users).st_mode & 07777, 0640u);
  // What the run made is gone: the shared file with its count, and no log
  // or back-up is left in the product's folder.
  EXPECT_FALSE(Exists(CommonFile()));
  EXPECT_EQ(common::GetSharedDllRef(CommonFile()), 0u);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(InstallDir("Gamma")))
    left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"Gamma.txt"});
  EXPECT_FALSE(common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "Gamma"));
}

TEST_F(InstallDriversTest, ALogThatCannotBeSavedFailsTheRun) {
  WriteFile("C/Blocker", "a file where a folder should be");
  std::string text = ReadFile(Product("Delta"));
  text.insert(text.find("ReinstallFiles"), "UninstalLogPath = " + Below("C/Blocker/Uninstal.log") + "\n");
  const std::string script = WriteFile("C/dist/Delta.ini", text);
  EXPECT_EQ(Run({script}), kRunFailed);
  EXPECT_TRUE(WasShown("could not be saved"));
  EXPECT_TRUE(WasShown(Below("C/Blocker/Uninstal.log")));
  EXPECT_FALSE(WasShown("All done."));
}

TEST_F(InstallDriversTest, ALogWithoutAnInstallTypeIsUninstalledBySwitch) {
  ASSERT_EQ(Run({Product("Eps")}), kRunFinished);
  const std::string log = ReadFile(LogOf("Eps"));
  EXPECT_EQ(log.find("InstallType"), std::string::npos);
  EXPECT_EQ(Run({"/UNINSTAL", "/LOG=" + LogOf("Eps"), "/EXPRESS"}), kRunFinished);
  EXPECT_FALSE(Exists(LogOf("Eps")));
}

// The reinstall repairs what was damaged in its order: registry undone and
// written again, shortcuts removed and made again, the product's line moved
// to the end of the product list.
TEST_F(InstallDriversTest, AReinstallRepairsTheConfiguration) {
  ASSERT_EQ(Run({Product("Alpha")}), kRunFinished);
  ASSERT_EQ(Run({Product("Beta")}), kRunFinished);
  ASSERT_LT(ProductList().find("Alpha ="), ProductList().find("Beta ="));
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Maker\\Alpha", "Color", "red", 1, -1));
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Maker\\Alpha", "Stray", "x", 1, -1));
  std::string link;
  for (const auto& entry : fs::recursive_directory_iterator(Root()))
    if (entry.path().filename() == "Alpha.lnk") link = entry.path().string();
  ASSERT_FALSE(link.empty());
  fs::remove(link);

  EXPECT_EQ(Run({"/REINSTAL", "/LOG=" + LogOf("Alpha")}), kRunFinished);
  std::string color;
  common::ReadRegistryText(sys::HKEY_CURRENT_USER, "Software\\Maker\\Alpha", "Color", color);
  EXPECT_EQ(color, "blue");
  // The owned key went and came back, so a value no step wrote is gone.
  EXPECT_FALSE(common::RegValueExists(sys::HKEY_CURRENT_USER, "Software\\Maker\\Alpha", "Stray"));
  EXPECT_TRUE(Exists(link));
  EXPECT_GT(ProductList().find("Alpha ="), ProductList().find("Beta ="));
  EXPECT_TRUE(Exists(LogOf("Alpha")));
}

// With the catalogue the reinstall copies the files again; the log it runs
// on stays whatever the copy gives.
TEST_F(InstallDriversTest, AReinstallCopiesAgainAndAFailedCopyStopsWithoutRollback) {
  fs::create_directories(Dist());
  fs::copy_file(common::GetModuleFolder("") + "/InstallEn.cat", Dist() + "/InstallEn.cat");
  ASSERT_EQ(Run({Product("Alpha")}), kRunFinished);
  fs::remove(InstallDir("Alpha") + "/Alpha.txt");
  EXPECT_EQ(Run({"/REINSTAL", "/LOG=" + LogOf("Alpha")}), kRunFinished);
  EXPECT_TRUE(WasShown("Repaired."));
  EXPECT_EQ(ReadFile(InstallDir("Alpha") + "/Alpha.txt"), "Alpha");
  EXPECT_TRUE(Exists(LogOf("Alpha")));
  EXPECT_EQ(common::GetSharedDllRef(CommonFile()), 1u);

  fs::remove(Dist() + "/Alpha.txt");
  fakes.message_box.calls.clear();
  fakes.message_box.answers = {kIdAbort};
  EXPECT_EQ(Run({"/REINSTAL", "/LOG=" + LogOf("Alpha")}), kRunFailed);
  EXPECT_TRUE(WasShown("Failed here."));
  EXPECT_FALSE(WasShown("Repaired."));
  // Nothing was undone: the entry, the log and the key stay.
  EXPECT_TRUE(common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "Alpha"));
  EXPECT_TRUE(Exists(LogOf("Alpha")));
  EXPECT_EQ(SharedCounter(), "1");
}

// ---- the checks before an install, on the application's own steps ----

TEST_F(InstallDriversTest, AnInstalledCopyIsUninstalledSilentlyOrReinstalled) {
  const std::string program = InstalledCopy("Old");
  InstalledCopy("Gone", false, false);
  const std::string check = std::string("[CheckIfExist]\nKey = %HKEY_LOCAL_MACHINE%, ") + kUninstallKey;
  {
    RecordingApp& app = Checking(check + "Old\n");
    fakes.message_box.answers = {kIdYes};
    EXPECT_EQ(app.CheckBeforeInstall(), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Already there."});
    const std::vector<HelperRun> runs = Runs(program);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, (std::vector<std::string>{"/UNINSTAL",
                                                      "/LOG=" + Below("C/Old/Old/Uninstal.log"),
                                                      "/EXPRESS"}));
  }
  {
    // A copy whose uninstaller has gone is passed over without a message.
    fakes.message_box.calls.clear();
    RecordingApp& app = Checking(check + "Gone\n");
    fakes.message_box.answers = {kIdYes};
    EXPECT_EQ(app.CheckBeforeInstall(), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Already there."});
  }
  {
    // Found in the folder being installed: a reinstall, nothing run.
    fakes.message_box.calls.clear();
    RecordingApp& app = Checking(check + "Old\n");
    app.Vars().SetDataVar("%AppRootDir%", Below("C/Old/Old"));
    fakes.message_box.answers = {kIdYes};
    EXPECT_EQ(app.CheckBeforeInstall(), 2);
    EXPECT_EQ(Runs(program).size(), 1u);
  }
  {
    // No to the question stops, and the closed programs start again.
    RecordingApp& app = Checking(check + "Old\n");
    fakes.message_box.answers = {kIdNo};
    EXPECT_EQ(app.CheckBeforeInstall(), 0);
    EXPECT_EQ(app.steps, std::vector<std::string>{"restart programs"});
    EXPECT_EQ(Runs(program).size(), 1u);
  }
}

TEST_F(InstallDriversTest, ANewerVersionStopsTheInstall) {
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Maker\\Version", "Number", "6", 1, -1));
  const struct {
    const char* script_version;
    int result;
  } cases[] = {{"5", 0}, {"6", 1}, {"7", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script_version);
    fakes.message_box.calls.clear();
    RecordingApp& app = Checking(std::string("[CheckNewVersion]\nKey = %HKEY_CURRENT_USER%, "
                                             "Software\\Maker\\Version, Number, ") +
                                 c.script_version + "\nKey = , Software\\Maker\\Missing, Number, 0\n");
    EXPECT_EQ(app.CheckBeforeInstall(), c.result);
    EXPECT_EQ(Shown(), c.result == 0 ? std::vector<std::string>{"Newer."} : std::vector<std::string>{});
  }
}

TEST_F(InstallDriversTest, PreviousVersionsAreListedOnceAndAskedOnlyForPreviousSections) {
  const std::string program = InstalledCopy("Prev");
  // A second key of the same product: the same command, listed once.
  std::string command;
  common::ReadRegistryText(sys::HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "Prev", "UninstallString",
                           command);
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "PrevAgain",
                                    "UninstallString", command.c_str(), 1, -1));
  InstalledCopy("NoLog", true, false);  // without a log it cannot be removed
  const std::string keys = std::string("Key = %HKEY_LOCAL_MACHINE%, ") + kUninstallKey + "Prev\n" +
                           "Key = , " + kUninstallKey + "PrevAgain\nKey = , " + kUninstallKey + "NoLog\n";
  const struct {
    const char* section;
    int answer;
    bool asked;
    bool result;
    size_t runs;
  } cases[] = {
      {"RemovePrevious", kIdNo, true, false, 0},
      {"PostRemovePrevious", kIdYes, true, true, 1},
      {"Uninstall", kIdNo, false, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    fakes.message_box.calls.clear();
    RecordingApp& app = Checking(std::string("[") + c.section + "]\n" + keys);
    fakes.message_box.answers = {c.answer};
    EXPECT_EQ(app.RemovePreviousVersions(c.section), c.result);
    if (c.asked) {
      EXPECT_EQ(Shown(), std::vector<std::string>{"Remove these?\n\n\"Prev Old\""});
    } else {
      EXPECT_TRUE(Shown().empty());
    }
    EXPECT_EQ(Runs(program).size(), c.runs);
  }
  // Refused before an install: the install stops with its message.
  fakes.message_box.calls.clear();
  RecordingApp& app = Checking("[RemovePrevious]\n" + keys);
  fakes.message_box.answers = {kIdNo};
  EXPECT_EQ(app.CheckBeforeInstall(), 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Remove these?\n\n\"Prev Old\"", "Remove by hand."}));
}

}  // namespace
}  // namespace qob::installer::test
