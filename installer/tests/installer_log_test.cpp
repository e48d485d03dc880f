/*
 * Tests the uninstall log and the guards that keep a run inside its machine root. A log is built
 * from the script's [General] and a chosen set of sections, with variables expanded when it is
 * written. A log whose permissions let other users change it is refused with an error file and a
 * message box. MayChangePath decides which paths, links included, a run may write. The last tests
 * run the built program in a child process and check that nothing outside the root changes.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "installer_test_app.h"
#include "platform/system/process.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;

class InstallerLogTest : public InstallerAppTest {};

// The multiline flag makes ^ match at each line start, so every [Section] line yields its name in
// order of appearance.
std::vector<std::string> Headers(const std::string& text) {
  std::vector<std::string> headers;
  const std::regex header(R"(^\[([^\]]*)\])", std::regex::multiline);
  for (std::sregex_iterator it(text.begin(), text.end(), header), end; it != end; ++it) {
    headers.push_back((*it)[1]);
  }
  return headers;
}

// The log gets General first, then CustomVars, then the message and options sections of interface
// language 1 only, then CloseOpenApp and RegisterPrograms. CopyFiles, InitVars and the language 0
// sections are left out.
TEST_F(InstallerLogTest, CopySectionsToLogWritesGeneralAndTheListedSections) {
  WriteFile("C/My Setup/setwell.ini",
            "[General]\n"
            "InstallType =\n"
            "Target = %InstallDir%\\bin\n"
            "ProductId = old\n"
            "UserName = old\n"
            "[CopyFiles]\nFile = a, b\n"
            "[RegisterPrograms]\nFile = %InstallDir%\\x.dll\n"
            "[Message0]\nLanguageName = Spanish\n"
            "[Message1]\nLanguageName = English\nTitle = %ProductName%\n"
            "[InitVars]\n"
            "[CustomVars]\n#if %Flag%\nA = %InstallDir%\n#else\nA = none\n#endif\n"
            "[InstallOptionsInfo1]\nItem = Main\n"
            "[InstallOptionsInfo0]\nItem = Principal\n"
            "[CloseOpenApp]\nApp = Tool.exe\n");
  RecordingApp& app = MakeApp("");
  ASSERT_TRUE(app.InitInstaller());
  app.SetInterfaceLanguage(1);
  app.Vars().SetVar("InstallDir", "C:\\Velmora");
  app.Vars().SetVar("ProductId", "P-1");
  app.Vars().SetVar("UserName", "Ann");
  app.Vars().SetVar("UserCompany", "Acme");
  app.Vars().SetVar("ProductName", "Velmora Suite");
  app.Vars().SetVar("UninstalLogPath", Below("C/Velmora/Uninstal.log"));
  app.StartUninstallLog();

  const std::string text = app.UninstallLog().GetText();
  EXPECT_EQ(Headers(text), (std::vector<std::string>{"General", "CustomVars", "Message1",
                                                      "InstallOptionsInfo1", "CloseOpenApp",
                                                      "RegisterPrograms"}));
  common::CIniFile& log = app.UninstallLog();
  // Turns off evaluation of #if lines while reading, so ReadKey sees the log as written.
  log.SetEvalConditions(false);
  EXPECT_EQ(log.ReadKey("General", "Target"), "C:\\Velmora\\bin");
  EXPECT_EQ(log.ReadKey("General", "InterfaceLanguage"), "1");
  EXPECT_EQ(log.ReadKey("General", "InstallDir"), "C:\\Velmora");
  EXPECT_EQ(log.ReadKey("General", "ProductId"), "P-1");
  EXPECT_EQ(log.ReadKey("General", "UserCompany"), "Acme");
  // Replaced in place: still before the keys that were added.
  EXPECT_LT(text.find("ProductId"), text.find("InterfaceLanguage"));
  EXPECT_EQ(text.find("ProductId = old"), std::string::npos);
  // Conditional lines kept, their variables expanded now.
  EXPECT_NE(text.find("#if %Flag%"), std::string::npos);
  EXPECT_NE(text.find("A = C:\\Velmora"), std::string::npos);
  EXPECT_NE(text.find("Title = Velmora Suite"), std::string::npos);
  EXPECT_NE(text.find("File = C:\\Velmora\\x.dll"), std::string::npos);
  // "Principal" appears only in InstallOptionsInfo0, so its absence shows the other language's
  // options were skipped.
  EXPECT_EQ(text.find("Principal"), std::string::npos);

  ASSERT_TRUE(app.SaveUninstallLog());
  EXPECT_TRUE(fs::exists(Below("C/Velmora/Uninstal.log")));
}

// The mend: a log that another user may have written is not run on.
TEST_F(InstallerLogTest, LogOthersMayChangeIsRefused) {
  WriteFile("C/My Setup/setwell.ini", "[General]\n");
  const std::string log = WriteFile("C/Velmora/Uninstal.log", "[General]\n[Uninstall]\nKey = x\n");
  // Running as root decides whether the case for another user's file can be set up.
  const bool root = ::geteuid() == 0;
  const struct {
    std::string name;
    mode_t mode;
    uid_t owner;  // (uid_t)-1: the running user
    bool loads;
  } cases[] = {
      {"own, private", 0644, static_cast<uid_t>(-1), true},
      {"own, read-only", 0444, static_cast<uid_t>(-1), true},
      {"writable by group", 0664, static_cast<uid_t>(-1), false},
      {"writable by others", 0646, static_cast<uid_t>(-1), false},
      {"another user's", 0644, 4321, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The -1 group id leaves the file's group unchanged.
    if (c.owner != static_cast<uid_t>(-1) && !root) continue;  // only root can give a file away
    ASSERT_EQ(::chown(log.c_str(), c.owner == static_cast<uid_t>(-1) ? ::geteuid() : c.owner,
                      static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(log.c_str(), c.mode), 0);
    fs::remove(ErrorFile());
    fakes.message_box.calls.clear();
    // Refusal writes an error file naming the log with a CRLF ending and shows exactly one message
    // box; loading shows none.
    RecordingApp& app = MakeApp(JoinCommandLine({"/UNINSTAL", "/LOG=" + log}));
    EXPECT_EQ(app.InitInstaller(), c.loads);
    EXPECT_EQ(fs::exists(ErrorFile()), !c.loads);
    EXPECT_EQ(fakes.message_box.calls.size(), c.loads ? 0u : 1u);
    if (!c.loads) {
      EXPECT_NE(ReadFile(ErrorFile()).find("Initialization file: " + log + "\r\n"), std::string::npos);
    }
  }
}

// Paths under the root are allowed even where folders do not exist yet, and a C: path maps into
// the root while D: and relative paths are refused. Links are followed: a link out of the root,
// one to a missing target outside it, or one through such a link is refused, as is a self-loop. A
// link to a missing target inside the root is allowed.
TEST_F(InstallerLogTest, ChangesOutsideTheRootAreRefused) {
  fs::create_directories(Below("C/Velmora"));
  fs::create_symlink("/etc", Below("C/Velmora/escape"));
  // Links whose target does not exist yet: a writer would create it.
  const std::string missing = Below("../") + fs::path(Root()).filename().string() + "-missing";
  fs::create_symlink(missing + "/settings.ini", Below("C/Velmora/dangling.ini"));
  fs::create_symlink("dangling.ini", Below("C/Velmora/chained.ini"));
  fs::create_symlink(missing, Below("C/Velmora/gone"));
  fs::create_symlink("../Velmora/New/inside.ini", Below("C/Velmora/inside.ini"));
  fs::create_symlink("loop", Below("C/Velmora/loop"));
  const struct {
    std::string path;
    bool allowed;
  } cases[] = {
      {Below("C/Velmora/a.txt"), true},
      {Below("C/New/Folder/b.txt"), true},
      {"C:\\Program Files\\Velmora\\c.dll", true},
      {"/etc/passwd", false},
      {Below("C/../../outside.txt"), false},
      {Below("C/Velmora/escape/x.conf"), false},
      {Below("C/Velmora/dangling.ini"), false},
      {Below("C/Velmora/chained.ini"), false},
      {Below("C/Velmora/gone/new/x.ini"), false},
      {Below("C/Velmora/inside.ini"), true},
      {Below("C/Velmora/loop"), false},
      {"relative.txt", false},
      {"D:\\unmapped.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MayChangePath(c.path, "test"), c.allowed) << c.path;
  // Without the root variable, the guard does not limit paths.
  unsetenv(kMachineRootVariable);
  EXPECT_TRUE(MayChangePath("/etc/passwd", "test"));
}

// With the program outside the root, initialisation fails and no error file is created beside it.
TEST_F(InstallerLogTest, ErrorFileOutsideTheRootIsNotWritten) {
  const std::string outside = Below("../") + fs::path(Root()).filename().string() + "-outside";
  fs::create_directories(outside);
  RecordingApp& app = MakeApp("");
  app.SetProgramPath(outside + "/setwell");
  EXPECT_FALSE(app.InitInstaller());
  EXPECT_FALSE(fs::exists(outside + "/setwell.err"));
  fs::remove_all(outside);
}

// The program in a root: the run reaches the end and leaves the home folder,
// the temporary folder and every other place outside the root as they were,
// wherever the root option stands among the arguments.
TEST_F(InstallerLogTest, ProgramRunInARootChangesNothingOutsideIt) {
  const std::string program = std::string(QOB_TEST_BINARY_DIR) + "/bin/setwell";
  ASSERT_TRUE(fs::exists(program));
  // 0x80000001 as a signed 32-bit number, the HKEY_CURRENT_USER handle value, is what the script's
  // registry key line holds.
  const std::string hkcu = std::to_string(static_cast<int32_t>(0x80000001u));
  const std::string script = WriteFile("C/Setup/product.ini",
                                       "[General]\nInstallType = ADREMINSTAL\n"
                                       "[RegistryKeys]\nKey = " + hkcu + ", Software\\Velmora\n");
  // 0644 so the permission check accepts the script passed as the log.
  chmod(script.c_str(), 0644);
  // The home and temporary folder sit outside the root, so any write to them shows.
  const std::string home = Below("../") + fs::path(Root()).filename().string() + "-home";
  const std::string machine = Below("machine");
  const std::string root = "--root=" + machine, express = "/EXPRESS", log = "/LOG=" + script;
  // A second, different root; the checks expect it never to be created.
  const std::string other = "--root=" + Below("other");
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{root, express, log}, 0},
      {{express, log, root}, 0},
      {{express, root, log}, 0},
      {{root, express, log, root}, 0},
      // Two roots: neither is the one meant, so the run does nothing.
      {{root, express, log, other}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    fs::create_directories(home);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A fresh environment but for what the program needs to find itself.
      clearenv();
      setenv("HOME", home.c_str(), 1);
      setenv("TMPDIR", home.c_str(), 1);
      setenv("PATH", "/usr/bin:/bin", 1);
      std::vector<char*> argv = {const_cast<char*>("setwell")};
      for (const std::string& argument : c.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      // Reached only if execv fails; _exit leaves without running the parent's test code.
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_TRUE(fs::is_empty(home)) << "the home folder was written";
    // Registry and user folders appear under the root only when the run succeeds. A repeated
    // identical root counts as one, while two different roots end with status 1.
    EXPECT_EQ(fs::exists(machine + "/registry"), c.status == 0);
    EXPECT_EQ(fs::exists(machine + "/C/Users"), c.status == 0);
    EXPECT_FALSE(fs::exists(Below("other")));
    fs::remove_all(home);
    fs::remove_all(machine);
  }
}

}  // namespace
}  // namespace qob::installer::test
