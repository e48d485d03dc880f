/*
 * Checks how the application decides whether an installed copy exists and is whole. CheckIfExist
 * walks a script section whose lines name Add/Remove registry entries, reads each entry's
 * uninstall command, and judges the copy through the uninstaller log that the command names: its
 * install folder, registry key, start-menu link and uninstaller file. The fixture builds such
 * copies in the sandbox's files and registry, leaving out the one part that Missing names. Further
 * tests cover StartMenuLinksExist and how GetUninstallString finds the command through a log's
 * [AddRemove] lines or the script's own.
 */
#include <filesystem>
#include <string>

#include "copy_step_fixture.h"
#include "platform/system/registry_api.h"
#include "qob/common/registry_helpers.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;

// What is missing of an installed copy.
enum class Missing { kNothing, kKey, kLink, kUninstaller, kLog };

// Installed copies in the sandbox: a folder with the uninstaller and its
// log, the log's key and start-menu link, and the Add/Remove entry whose
// command names both.
class InstalledCopyTest : public CopyStepTest {
 protected:
  std::string CopyFolder(const std::string& name) const { return Below("C/Copies/" + name); }
  std::string Command(const std::string& name) const {
    // The Add/Remove command is the quoted uninstaller path followed by /UNINSTAL and /LOG= with
    // the log's path.
    return "\"" + CopyFolder(name) + "/setwell\" /UNINSTAL /LOG=" + CopyFolder(name) + "/Uninstal.log";
  }
  static std::string EntryKey(const std::string& name) { return "Software\\Uninstall\\" + name; }

  // The Add/Remove entry is always written, so every case finds a command to judge, whichever part
  // is missing.
  void MakeCopy(const std::string& name, Missing missing = Missing::kNothing, bool install_dir = true) {
    const std::string folder = CopyFolder(name);
    const std::string menu = Below("C/Menu");
    if (missing != Missing::kUninstaller) WriteFile("C/Copies/" + name + "/setwell", "program");
    if (missing != Missing::kLink) WriteFile("C/Menu/" + name + ".lnk", "link");
    // Creates the registry key that the log's [RegistryKeys] line lists.
    if (missing != Missing::kKey) {
      ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Maker\\" + name, nullptr,
                                        nullptr, 1, -1));
    }
    const std::string command = Command(name);
    ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, EntryKey(name), "UninstallString",
                                      command.c_str(), 1, -1));
    if (missing == Missing::kLog) return;
    // When install_dir is false the log has no InstallDir, so the copy's folder must come from the
    // uninstaller path in the command.
    WriteFile("C/Copies/" + name + "/Uninstal.log",
              "[General]\n" + (install_dir ? "InstallDir = " + folder + "\n" : std::string()) +
                  "[RegistryKeys]\nKey = %HKEY_CURRENT_USER%, Software\\Maker\\" + name +
                  "\n[StartMenu]\nLnk = " + menu + ", " + name + ", " + folder + "/setwell\n"
                  "[AddRemove]\nUninstallString = %HKEY_LOCAL_MACHINE%, " + EntryKey(name) + ", x\n");
  }
  // A setup script whose [CheckIfExist] names the copies' entries in order.
  RecordingApp& CheckingApp(const std::vector<std::string>& names, const std::string& flags = "") {
    // One line per copy, in the given order; CheckIfExist tries them in turn.
    std::string script = "[CheckIfExist]\n";
    for (const std::string& name : names) {
      script += "Key = %HKEY_LOCAL_MACHINE%, " + EntryKey(name) + (flags.empty() ? "" : ", " + flags) + "\n";
    }
    return AppWithScript(script);
  }
};

TEST_F(InstalledCopyTest, ASingleValueAnswersAlone) {
  MakeCopy("Here");
  const struct {
    std::string lines;
    int result;
  } cases[] = {
      {"Key = yes\nKey = %HKEY_LOCAL_MACHINE%, " + EntryKey("Here") + "\n", 1},
      {"Key = TRUE\n", 1},
      {"Key = 3\n", 1},
      {"Key = no\nKey = %HKEY_LOCAL_MACHINE%, " + EntryKey("Here") + "\n", 0},
      {"", 0},
  };
  // A first line holding a single value decides alone: yes, TRUE or a number give 1, and no gives
  // 0 even with a whole copy named below it; an empty section gives 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    RecordingApp& app = AppWithScript("[CheckIfExist]\n" + c.lines);
    app.Vars().SetDataVar("%AppRootDir%", CopyFolder("Here"));
    EXPECT_EQ(app.CheckIfExist("CheckIfExist", 0, nullptr, 0), c.result);
  }
}

TEST_F(InstalledCopyTest, TheFoundFolderTellsAReinstallFromAnotherCopy) {
  MakeCopy("Copy");
  MakeCopy("NoDir", Missing::kNothing, false);
  const struct {
    std::string name, root;
    int result;
  } cases[] = {
      {"Copy", CopyFolder("Copy"), 2},
      {"Copy", CopyFolder("Copy") + "/", 2},
      {"Copy", Below("C/Elsewhere"), 1},
      // Without InstallDir in its log, the uninstaller's folder is the copy's.
      {"NoDir", CopyFolder("NoDir"), 2},
  };
  // The result is 2 when the copy's folder equals %AppRootDir%, with a trailing slash allowed, and
  // 1 when the copy lies elsewhere.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " in " + c.root);
    RecordingApp& app = CheckingApp({c.name});
    app.Vars().SetDataVar("%AppRootDir%", c.root);
    char buffer[512] = {};
    EXPECT_EQ(app.CheckIfExist("CheckIfExist", 1, buffer, sizeof buffer), c.result);
    // The whole command: its caller runs it with " /EXPRESS" added.
    EXPECT_EQ(std::string(buffer), Command(c.name));
  }
  // A 12-byte buffer receives the first 11 characters of the command plus its terminator.
  char small[12] = {};
  CheckingApp({"Copy"}).CheckIfExist("CheckIfExist", 0, small, sizeof small);
  EXPECT_EQ(std::string(small), Command("Copy").substr(0, 11));
}

TEST_F(InstalledCopyTest, OnlyUninstallLinesCountInAnUninstall) {
  MakeCopy("Copy");
  // With onlyuninstall the line counts only when InstallType is 1; otherwise the section gives 0.
  for (const char* type : {"0", "1", "2"}) {
    RecordingApp& app = CheckingApp({"Copy"}, "onlyuninstall");
    app.Vars().SetVar("InstallType", type);
    EXPECT_EQ(app.CheckIfExist("CheckIfExist", 0, nullptr, 0), std::string(type) == "1" ? 1 : 0) << type;
  }
}

TEST_F(InstalledCopyTest, ACopyThatIsNotIntactMakesTheNextLineCount) {
  const struct {
    Missing missing;
    int mode;
    int result;
  } cases[] = {
      {Missing::kNothing, 1, 1},      {Missing::kKey, 1, 2},  {Missing::kLink, 1, 2},
      {Missing::kUninstaller, 1, 2},  {Missing::kLog, 1, 2},  {Missing::kLog, 0, 2},
      {Missing::kKey, 0, 1},  // any mode but 1 asks only for the log
  };
  // Good's folder is %AppRootDir%, so 2 means the broken first copy was passed over and Good was
  // found, while 1 means the first copy was taken.
  MakeCopy("Good");
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "First" + std::to_string(n++);
    MakeCopy(name, c.missing);
    SCOPED_TRACE(name);
    RecordingApp& app = CheckingApp({name, "Good"});
    app.Vars().SetDataVar("%AppRootDir%", CopyFolder("Good"));
    EXPECT_EQ(app.CheckIfExist("CheckIfExist", c.mode, nullptr, 0), c.result);
    // IsInstallationIntact checks the key, link and uninstaller as mode 1 does, so it is false for
    // the copy missing its key even though mode 0 accepted it.
    EXPECT_EQ(app.IsInstallationIntact(CopyFolder(name) + "/Uninstal.log"), c.result == 1 && c.mode == 1);
  }
  // An empty log path counts as intact.
  EXPECT_TRUE(AppWithScript("").IsInstallationIntact(""));
}

TEST_F(InstalledCopyTest, StartMenuLinksMustAllExistAndOneAtLeast) {
  const std::string target = WriteFile("C/Prog/run", "program");
  WriteFile("C/Menu/Run.lnk", "link");
  const std::string menu = Below("C/Menu");
  const std::string good = "Lnk = " + menu + ", Run, " + target + "\n";
  const struct {
    std::string lines;
    bool exist;
  } cases[] = {
      {"", true},
      {"Lnk = " + menu + ", Run\n" + good, true},  // a short first line: no links listed
      {good, true},
      {"Lnk = " + menu + ", Run, \n" + good, true},
      {"Lnk = " + menu + ", Run, \nLnk = " + menu + ", Other, \n", false},
      {good + "Lnk = " + menu + ", Gone, " + target + "\n", false},
      {good + "Lnk = " + menu + ", Run, " + Below("C/Prog/gone") + "\n", false},
  };
  // Lines with an empty target are passed over, but lines that all lack a target fail; each link
  // listed with a target needs both the link file and the target.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    common::CIniFile log;
    ASSERT_TRUE(log.Load(WriteFile("C/log.ini", "[StartMenu]\n" + c.lines)));
    EXPECT_EQ(AppWithScript("").StartMenuLinksExist(log), c.exist);
  }
}

TEST_F(InstalledCopyTest, UninstallStringIsFoundThroughTheAddRemoveLines) {
  MakeCopy("Copy");
  const std::string by_line = "[AddRemove]\nUninstallString = %HKEY_LOCAL_MACHINE%, " + EntryKey("Copy") + ", x\n";
  const std::string by_var = "[AddRemove]\nVar = , " + EntryKey("Copy") + ", uninstallstring, x\n";
  const std::string other_var = "[AddRemove]\nVar = , " + EntryKey("Copy") + ", DisplayName, x\n";
  const struct {
    std::string given, script, command;
  } cases[] = {
      {by_line, "", Command("Copy")},
      // A line of fewer than two items sends the lookup to the script's own
      // "Var" lines; an empty root is HKEY_LOCAL_MACHINE.
      {"[AddRemove]\nUninstallString = x\n", by_var, Command("Copy")},
      {"", by_var, Command("Copy")},
      {"", other_var, ""},
      {"[AddRemove]\nUninstallString = , Software\\Uninstall\\None, x\n", by_var, ""},
      // As the registration writes it (and the log records it): the root and
      // key path of the lines before, whatever their key.
      {"[AddRemove]\nDisplayName = %HKEY_LOCAL_MACHINE%, " + EntryKey("Copy") + ", Copy\nUninstallString = , , x\n",
       "", Command("Copy")},
      {"[AddRemove]\nVar = %HKEY_LOCAL_MACHINE%, " + EntryKey("Copy") +
           ", DisplayIcon, i.png\nShort = , \nUninstallString = , , x\n",
       "", Command("Copy")},
      {"[AddRemove]\nDisplayName = %HKEY_LOCAL_MACHINE%, Software\\Uninstall\\None, None\nUninstallString = , , x\n",
       by_var, ""},
      {by_var, "[AddRemove]\nDisplayName = %HKEY_LOCAL_MACHINE%, " + EntryKey("Copy") +
                   ", Copy\nVar = , , UninstallString, x\n",
       Command("Copy")},
  };
  // A given line with two or more items decides on its own, even where the script's Var lines
  // would find a command, as the missing-key case shows.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given + c.script);
    RecordingApp& app = AppWithScript(c.script);
    common::CIniFile given(&app.Vars());
    ASSERT_TRUE(given.Load(WriteFile("C/given.ini", c.given + "[Other]\nA = 1\n")));
    EXPECT_EQ(app.GetUninstallString(given), c.command);
    // The uninstaller counts as present exactly when a command was found.
    EXPECT_EQ(app.IsUninstallerPresent(given), !c.command.empty());
  }
}

}  // namespace
}  // namespace qob::installer::test
