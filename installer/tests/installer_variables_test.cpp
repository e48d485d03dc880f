/*
 * Tests the variables and script contents the installer's start sets up: the folder variables,
 * disk id and uninstall log path, the user fields with their "@" marker, the InitFromOption and
 * InitFromReg lines, the refresh of custom variables against language and catalogue, and
 * SaveUserVars. Start writes the script beside the program, builds a plain CSetwellApp, seeds the
 * registered owner and organisation, and runs InitInstaller. The registry values the tests read
 * are first written into the sandbox's HKEY_CURRENT_USER.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "installer_test_app.h"
#include "platform/system/registry_api.h"
#include "qob/common/file_helpers.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/settings_store.h"

namespace qob::installer::test {
namespace {

namespace sys = platform::system;

constexpr const char* kUser = "-2147483647";  // HKEY_CURRENT_USER as a script writes it

class InstallerVariablesTest : public InstallerAppTest {
 protected:
  // Writes the setup script beside the installer and runs the start (which
  // sets the variables and the options) on it.
  CSetwellApp& Start(const std::string& script) {
    // Each call overwrites the same script file and replaces the previous app.
    script_path_ = WriteFile("C/My Setup/setwell.ini", script);
    app_ = std::make_unique<CSetwellApp>(window, fakes.services());
    app_->SetProgramPath(Program());
    // Seeded before the start: these are the values UserName and UserCompany fall back to when the
    // script leaves them empty.
    app_->Vars().SetVar("%RegisteredOwner%", "Owner of the machine");
    app_->Vars().SetVar("%RegisteredOrganization%", "Organisation of the machine");
    // EXPECT rather than ASSERT, so the app is returned even when the start fails.
    EXPECT_TRUE(app_->InitInstaller());
    return *app_;
  }
  const std::string& ScriptPath() const { return script_path_; }
  std::string Var(const char* name) { return app_->Vars().GetVar(name); }
  // The disk id a folder on the sandbox's file system gets.
  std::string SandboxDiskId() const {
    // A serial of 0 means it could not be read. The id is the bitwise complement of the serial as
    // a signed 32-bit decimal; for example, serial 1 gives 0xFFFFFFFE, so "-2".
    const uint32_t serial = common::GetVolumeSerial(Root());
    EXPECT_NE(serial, 0u);
    return std::to_string(static_cast<int32_t>(~serial));
  }
  static void WriteRegistry(const std::string& key, const char* name, const std::string& text) {
    ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, key, name, text.c_str(), 1, -1)) << name;
  }

 private:
  std::unique_ptr<CSetwellApp> app_;
  std::string script_path_;
};

TEST_F(InstallerVariablesTest, FoldersDiskIdAndUninstallLog) {
  const std::string folder = Folder();
  const struct {
    std::string general;  // [General] lines
    std::string install, common, log_path, log_name;
  } cases[] = {
      {"", folder, "", folder + "/Uninstal.log", "Uninstal.log"},
      {"InstallDir = %InstallDir%\n", folder, "", folder + "/Uninstal.log", "Uninstal.log"},
      {"InstallDir = C:\\Apps\\New\\Deeper\\\\  \nCommonFilesDir = C:\\Common\\\n", "C:\\Apps\\New\\Deeper",
       "C:\\Common", "C:\\Apps\\New\\Deeper\\Uninstal.log", "Uninstal.log"},
      {"InstallDir = " + folder + "/Sub//\nUninstalLogPath = C:\\Logs\\Own.log\n", folder + "/Sub", "",
       "C:\\Logs\\Own.log", "Own.log"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.general);
    CSetwellApp& app = Start("[General]\nInterfaceLanguage = 1\n" + c.general);
    EXPECT_EQ(Var("%InstallDir%"), c.install);
    EXPECT_EQ(Var("%CommonFilesDir%"), c.common);
    // All four name the folder the installer runs from.
    for (const char* name : {"%ProgramDir%", "%AppRootDir%", "%DistributionDir%", "%InstallPrgPath%"}) {
      EXPECT_EQ(Var(name), folder) << name;
    }
    EXPECT_EQ(app.InstallerFolder(), folder);
    EXPECT_EQ(Var("%InstallPrgName%"), "setwell");
    EXPECT_EQ(Var("%InstallFileName%"), "setwell");
    EXPECT_EQ(Var("%InterfaceLanguage%"), "1");
    EXPECT_EQ(Var("%UninstalLogPath%"), c.log_path);
    EXPECT_EQ(Var("%UninstalLog%"), c.log_name);
    // Also for an install folder that does not exist yet.
    EXPECT_EQ(Var("%HarDiskID%"), SandboxDiskId());
  }
}

// A leading "@" marks a field as fixed: it is removed, and a value bit is taken from %UserEdit%.
// Traced, a fixed name clears 1 of 17 (giving 16) and a fixed company clears 16 (giving 1). A lone
// "@" is not treated as fixed, but "@@" leaves "@". An empty name or company falls back to the
// registered owner or organisation.
TEST_F(InstallerVariablesTest, FixedUserFieldsAreNotEditable) {
  const struct {
    std::string name, company;
    std::string user_name, user_company;
    long edit;
  } cases[] = {
      {"@Jane", "Firm", "Jane", "Firm", 16},
      {"@", "", "@", "Organisation of the machine", 17},
      {"Joe", "@Firm", "Joe", "Firm", 1},
      {"", "@@", "Owner of the machine", "@", 1},
      {"@Ann Lee", "@Firm", "Ann Lee", "Firm", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + "|" + c.company);
    Start("[General]\nInterfaceLanguage = 1\nUserName = " + c.name + "\nUserCompany = " + c.company +
          "\nProductId = 123-456\n");
    EXPECT_EQ(Var("%UserName%"), c.user_name);
    EXPECT_EQ(Var("%UserCompany%"), c.user_company);
    EXPECT_EQ(Var("%UserEdit%"), std::to_string(c.edit));
    EXPECT_EQ(Var("%ProductId%"), "123-456");
  }
}

// Positions count from 0; the defaults select the second option only, and
// every variable holds "before" until its line runs.
TEST_F(InstallerVariablesTest, OptionLinesTakeTheValueOfTheOptionsState) {
  // In "{NYN}" only position 1 is selected. A line whose position is selected sets its variable
  // (position 1 gives "one"), and a line whose position is not selected leaves it. A line with one
  // value fewer ends the reading, so later lines do nothing.
  CSetwellApp& app = Start(
      "[General]\nInterfaceLanguage = 1\n"
      "[InstallOptionsInfo1]\n"
      "Item = 10, 0, YSNO, First, one, 1\nItem = 20, 0, YSNO, Second, two, 1\n"
      "Item = 30, 0, YSNO, Third, three, 1\n"
      "[InstallDefaults]\nInstallOptions0 = {NYN}\n"
      "[CustomVars]\nChosen = before\nOther = before\nZero = before\nShort = before\nAfter = before\n"
      "[InitVars]\n"
      "InitFromOption = %Chosen%, 1, zero, one, two\n"
      "InitFromOption = %Other%, 2, zero, one, two\n"
      "InitFromOption = %Zero%, 0, zero, one, two\n"
      "InitFromOption = Short, 1, zero, one\n"
      "InitFromOption = %After%, 1, zero, one, two\n");
  EXPECT_EQ(Var("%InstOptSelected%"), "{NYN}");
  EXPECT_EQ(Var("%Chosen%"), "one");
  EXPECT_EQ(Var("%Other%"), "before");
  EXPECT_EQ(Var("%Zero%"), "before");
  EXPECT_EQ(Var("%Short%"), "before");
  EXPECT_EQ(Var("%After%"), "before");  // reading stopped at the short line
  // The value "before" is not itself taken as a variable name.
  EXPECT_FALSE(app.Vars().IsDefined("%before%"));
}

// Traced: an empty root or key reuses the previous line's. A value that looks like a call is
// stored as data and not evaluated. A missing value, or one longer than kMaxRegistryItemChars,
// keeps the variable's old value, while one exactly that long is read whole. The shared settings
// file is read as well. A line without a value name ends the reading, so %Late% is never defined.
TEST_F(InstallerVariablesTest, RegistryLinesCarryRootAndKeyAndKeepValuesAsData) {
  WriteRegistry("Software\\Maker\\App", "A", "alpha");
  WriteRegistry("Software\\Maker\\App", "B", "beta");
  WriteRegistry("Software\\Maker\\App", "Call", "Left(x,1)");
  WriteRegistry("Software\\Maker\\App", "Long", std::string(kMaxRegistryItemChars + 1, 'z'));
  WriteRegistry("Software\\Maker\\App", "Edge", std::string(kMaxRegistryItemChars, 'z'));
  {
    // Written through a store of its own, saved to the shared file when it ends.
    common::CReadFromSettings store;
    // The store is scoped so it ends, and so saves, before the app starts.
    ASSERT_TRUE(store.RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Velmora\\Setwell", "Path",
                                    "C:\\Shared", 1, -1));
    const std::string long_text(kMaxRegistryItemChars + 1, 'y');
    ASSERT_TRUE(store.RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Velmora\\Setwell", "Long",
                                    long_text.c_str(), 1, -1));
  }
  CSetwellApp& app = Start(
      "[General]\nInterfaceLanguage = 1\n"
      "[CustomVars]\nMissing = kept\nAfter = kept\nLong = kept\n"
      "[InitVars]\n"
      "InitFromReg = %A%, %HKEY_CURRENT_USER%, Software\\Maker\\App, A\n"
      "InitFromReg = %B%, , , B\n"
      "InitFromReg = %Call%, , , Call\n"
      "InitFromReg = %Missing%, , , Nope\n"
      "InitFromReg = %Long%, , , Long\n"
      "InitFromReg = %Edge%, , , Edge\n"
      "InitFromReg = %Suite%, , Software\\Velmora\\Setwell, Path\n"
      "InitFromReg = %After%, , Software\\Maker\\App\n"
      "InitFromReg = %Late%, , , A\n");
  EXPECT_EQ(Var("%A%"), "alpha");
  EXPECT_EQ(Var("%B%"), "beta");
  EXPECT_EQ(Var("%Call%"), "Left(x,1)");
  EXPECT_TRUE(app.Vars().IsData("%Call%"));
  // Parsing leaves a data variable's text unexpanded.
  EXPECT_EQ(app.Vars().ParseString("[%Call%]"), "[Left(x,1)]");
  EXPECT_EQ(Var("%Missing%"), "kept");
  EXPECT_EQ(Var("%Long%"), "kept");  // too long to read: not cut short
  EXPECT_EQ(Var("%Edge%"), std::string(kMaxRegistryItemChars, 'z'));
  EXPECT_EQ(Var("%Suite%"), "C:\\Shared");
  EXPECT_EQ(Var("%After%"), "kept");
  EXPECT_FALSE(app.Vars().IsDefined("%Late%"));

  // ReadRegistryItem gives the default for a missing value, a list without a value name, an
  // over-long value or a root of "0". An empty default then gives "".
  const struct {
    CInsWinApp::StringArray items;
    std::string default_text, result;
  } cases[] = {
      {{kUser, "Software\\Maker\\App", "A"}, "default", "alpha"},
      {{kUser, "Software\\Maker\\App", "Nope"}, "default", "default"},
      {{kUser, "Software\\Maker\\App", "Nope"}, "", ""},
      {{kUser, "Software\\Maker\\App", "A"}, "", "alpha"},
      {{kUser, "Software\\Maker\\App"}, "default", "default"},
      {{kUser, "Software\\Velmora\\Setwell", "Path"}, "", "C:\\Shared"},
      {{kUser, "Software\\Velmora\\Setwell", "Long"}, "default", "default"},
      {{"0", "Software\\Maker\\App", "A"}, "default", "default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items.back());
    EXPECT_EQ(app.ReadRegistryItem(c.items, c.default_text), c.result);
  }
}

TEST_F(InstallerVariablesTest, RefreshKeepsLanguageAndCatalogueTogether) {
  WriteFile("C/My Setup/InstallEn.cat", "catalogue 1\nstring 101 = Broken setup.\n");
  CSetwellApp& app = Start(
      "[General]\nInterfaceLanguage = 1\n"
      "[CustomVars]\nInterfaceLanguage = 3\nGreeting = custom\nProductName = Lumen Suite\n"
      "[Message1]\nGreeting = message\n[Message3]\nGreeting = Nachricht\n");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run == 1) {
      app.Vars().SetVar("%IdsBadInstall%", "changed");
      EXPECT_TRUE(app.RefreshCustomVars());
      EXPECT_EQ(Var("%IdsBadInstall%"), "Broken setup.");  // the catalogue's texts set again
    }
    EXPECT_EQ(Var("%InterfaceLanguage%"), "1");
    EXPECT_EQ(app.InterfaceLanguage(), 1);
    EXPECT_EQ(app.LibraryLanguage(), 1);
    EXPECT_EQ(Var("%Greeting%"), "message");
    EXPECT_EQ(app.AppName(), "Lumen Suite");
  }
}

TEST_F(InstallerVariablesTest, UserEntriesGoIntoTheScriptInMemoryOnly) {
  CSetwellApp& app = Start(
      "[General]\nInterfaceLanguage = 1\nUserName = Old\nInstallDir = C:\\Old\n"
      "[Message1]\nFolderName = Old group\n[CustomVars]\nKeep = 1\n");
  const std::string on_disk = ReadFile(ScriptPath());
  app.Vars().SetVar("%UserName%", "Ann");
  app.Vars().SetVar("%UserCompany%", "Firm");
  app.Vars().SetVar("%InstallDir%", Below("C/Chosen/Not yet"));
  app.Vars().SetVar("%FolderName%", "New group");
  app.Vars().SetVar("%HarDiskID%", "stale");
  app.SaveUserVars();
  common::CIniFile& script = app.SetupScript();
  EXPECT_EQ(script.ReadKey("General", "UserName"), "Ann");
  EXPECT_EQ(script.ReadKey("General", "UserCompany"), "Firm");
  EXPECT_EQ(script.ReadKey("General", "InstallDir"), Below("C/Chosen/Not yet"));
  EXPECT_EQ(script.ReadKey("Message1", "FolderName"), "New group");
  EXPECT_EQ(script.ReadKey("CustomVars", "FolderName"), "New group");
  EXPECT_EQ(script.ReadKey("CustomVars", "Keep"), "1");
  EXPECT_EQ(Var("%HarDiskID%"), SandboxDiskId());
  EXPECT_EQ(ReadFile(ScriptPath()), on_disk);
}

}  // namespace
}  // namespace qob::installer::test
