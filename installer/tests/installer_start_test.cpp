/*
 * Tests how the installer application starts: how arguments join into a command line, which
 * script, mode and express flag the command line or the script picks, the error file written when
 * no script loads, the registry requirement checks, message expansion, and the end prompt with its
 * restart question. Each case gets a fresh RecordingApp from MakeApp, whose later steps only
 * append names to app.steps. Message boxes go to fakes.message_box and window calls to window, and
 * the tests compare what those recorded. Files written below the sandbox root, and the fakes'
 * records unless cleared, carry over from one case to the next.
 */
#include <sys/stat.h>

#include <filesystem>

#include "installer_test_app.h"
#include "platform/system/process.h"
#include "qob/common/processes.h"
#include "qob_test/case_name.h"

namespace qob::installer::test {
namespace {

namespace ui = platform::ui;

// Adds nothing to InstallerAppTest and only names the suite.
class InstallerStartTest : public InstallerAppTest {};

// Per the cases, an argument holding a space or tab is quoted, and for a switch with "=" or ":"
// only the part after it is quoted. An argument that already holds a quote is kept as written,
// even with spaces in it, and no arguments give an empty line.
TEST_F(InstallerStartTest, ArgumentsJoinAsWindowsCommandLinesWriteThem) {
  const struct {
    std::vector<std::string> arguments;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{"/UNINSTAL", "/LOG=/a b/Uninstal.log"}, "/UNINSTAL /LOG=\"/a b/Uninstal.log\""},
      {{"/LOG:/x y/z.log"}, "/LOG:\"/x y/z.log\""},
      {{"/my path/setup.ini", "/EXPRESS"}, "\"/my path/setup.ini\" /EXPRESS"},
      {{"a\tb"}, "\"a\tb\""},
      {{"say \"hi\" now"}, "say \"hi\" now"},
      {{"NONE"}, "NONE"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinCommandLine(c.arguments), c.text);
}

// Which script the command line loads and which mode and express flag follow.
TEST_F(InstallerStartTest, CommandLineChoosesScriptModeAndExpress) {
  const std::string script = WriteFile("C/My Setup/setwell.ini", "[General]\nProduct = Default\n");
  const std::string log = WriteFile("C/Program Files/Velmora/Uninstal.log", "[General]\nInstallDir = x\n");
  const std::string other = WriteFile("C/Other/own.ini", "[General]\n");
  chmod(log.c_str(), 0644);
  // Traced through the cases: "/LOG=" loads that log only in uninstall or reinstall mode, and the
  // lowercase "/Log=" is ignored. "NONE" succeeds with no script, but "none" does not. A script
  // path is loaded only when it is the sole argument and the file exists; otherwise the default
  // setwell.ini beside the program loads.
  const struct {
    std::vector<std::string> arguments;
    bool loads;
    std::string path;  // empty: no script
    int mode;
    bool express;
  } cases[] = {
      {{"/UNINSTAL", "/LOG=" + log}, true, log, kModeUninstall, false},
      {{"/UNINSTAL"}, true, script, kModeUninstall, false},
      {{"/Log=" + log}, true, script, kModeInstall, false},
      {{"NONE"}, true, "", kModeInstall, false},
      {{"none", "/REINSTAL"}, true, script, kModeReinstall, false},
      {{other, "/EXPRESS"}, true, script, kModeInstall, true},
      {{"/REINSTAL", "/LOG=" + log}, true, log, kModeReinstall, false},
      {{"/my path/x.ini"}, true, script, kModeInstall, false},
      {{other}, true, other, kModeInstall, false},
      {{"/INSTALL"}, true, script, kModeInstall, false},
      {{"/ADREMINSTAL"}, true, script, kModeAddRemove, false},
      {{}, true, script, kModeInstall, false},
  };
  for (const auto& c : cases) {
    const std::string line = JoinCommandLine(c.arguments);
    SCOPED_TRACE(line);
    // A new app for each case, so no mode or script from the previous case remains.
    RecordingApp& app = MakeApp(line);
    ASSERT_EQ(app.InitInstaller(), c.loads);
    // The path is compared only when a script is loaded, so the "NONE" case expects an empty
    // string.
    EXPECT_EQ(app.SetupScript().IsLoaded() ? app.SetupScriptPath() : std::string(), c.path);
    EXPECT_EQ(app.GetInstallType(), c.mode);
    EXPECT_EQ(app.IsExpress(), c.express);
    // Every case loads, so no error file may ever appear.
    EXPECT_FALSE(std::filesystem::exists(ErrorFile()));
  }
}

// The InstallType key in [General] wins over "/UNINSTAL /EXPRESS". Per the cases, the word may sit
// anywhere in the value and its case does not matter ("xxREINSTALyy" gives reinstall), and any
// other value gives install. %InstallType% holds the mode number and %InstallMode% the word, which
// is REINSTALL even where the value is spelled "REINSTAL".
TEST_F(InstallerStartTest, ScriptInstallTypeWinsOverTheCommandLine) {
  const struct {
    std::string value;
    int mode;
    std::string word;
  } cases[] = {
      {"reinstall", kModeReinstall, "REINSTALL"},  {"xxREINSTALyy", kModeReinstall, "REINSTALL"},
      {"Uninstal", kModeUninstall, "UNINSTAL"},    {"adreminstal", kModeAddRemove, "ADREMINSTAL"},
      {"anything", kModeInstall, "INSTALL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Rewriting the same path replaces the previous case's script.
    WriteFile("C/My Setup/setwell.ini", "[General]\nInstallType = " + c.value + "\n");
    RecordingApp& app = MakeApp("/UNINSTAL /EXPRESS");
    ASSERT_TRUE(app.InitInstaller());
    EXPECT_EQ(app.GetInstallType(), c.mode);
    EXPECT_EQ(app.Vars().GetVar("%InstallType%"), std::to_string(c.mode));
    EXPECT_EQ(app.Vars().GetVar("%InstallMode%"), c.word);
  }
}

// In add/remove mode no driver runs and no message box is shown, even with a restart needed and
// WinRestart = YES. Only the closed programs are restarted, InitInstance returns false, and
// ExitInstance still reports kRunFinished and destroys the window.
TEST_F(InstallerStartTest, ModeThreeChangesShowsAndAsksNothing) {
  WriteFile("C/My Setup/setwell.ini",
            "[General]\nInstallType = ADREMINSTAL\n[CustomVars]\nWinRestart = YES\n");
  RecordingApp& app = MakeApp("");
  app.restart_needed = true;
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(app.steps, std::vector<std::string>{"restart programs"});
  EXPECT_TRUE(fakes.message_box.calls.empty());
  EXPECT_EQ(app.ExitInstance(), kRunFinished);
  EXPECT_EQ(window.calls.back(), "Destroy");
}

// An empty InstallType means install, which runs the wizard before the install. Each mode ends by
// restarting the closed programs and showing one information box (flags 64) with its end text. The
// app's InitInstallVars supplies these texts from vars_at_start.
TEST_F(InstallerStartTest, ModesRunTheirDriverAndEndMessage) {
  const struct {
    std::string install_type;
    std::vector<std::string> steps;
    std::string end_text;
  } cases[] = {
      {"", {"wizard", "install", "restart programs"}, "Installed."},
      {"UNINSTAL", {"uninstall", "restart programs"}, "Removed."},
      {"REINSTALL", {"reinstall", "restart programs"}, "Repaired."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.install_type);
    WriteFile("C/My Setup/setwell.ini", "[General]\nInstallType = " + c.install_type + "\n");
    // The fakes outlive each app, so their records are cleared between cases.
    fakes.message_box.calls.clear();
    RecordingApp& app = MakeApp("");
    app.vars_at_start = {{"InstEndMsg", "Installed."}, {"UninstEndMsg", "Removed."},
                         {"ReinstEndMsg", "Repaired."}};
    app.InitInstance();
    EXPECT_EQ(app.steps, c.steps);
    ASSERT_EQ(fakes.message_box.calls.size(), 1u);
    EXPECT_EQ(fakes.message_box.calls[0].text, c.end_text);
    EXPECT_EQ(fakes.message_box.calls[0].flags, 64u);
    EXPECT_EQ(app.Result(), kRunFinished);
  }
  // window is never cleared, so these first calls come from the first case's run.
  EXPECT_EQ(window.calls[0], "Create 2121");
  EXPECT_EQ(window.calls[1], "SetIcon 128");
  EXPECT_EQ(window.calls[2], "HideProgress");
  EXPECT_EQ(window.calls[3], "SetMessageId 2214");  // the built-in English block
}

// No script is written here, so loading fails. The folder is created so the error file can be made
// in it.
TEST_F(InstallerStartTest, MissingScriptWritesTheErrorFileAndSaysSo) {
  RecordingApp& app = MakeApp("/UNINSTAL");
  std::filesystem::create_directories(Folder());
  EXPECT_FALSE(app.InitInstance());
  // The failed start makes ExitInstance report kRunFailed.
  EXPECT_EQ(app.ExitInstance(), kRunFailed);
  const std::string text = ReadFile(ErrorFile());
  std::vector<std::string> lines;
  // Splits the file at each CR LF, and a last line without CR LF fails the assertion. The error
  // file therefore holds exactly 25 CR LF terminated lines.
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "Install name: setwell");
  EXPECT_EQ(lines[1], "Install root dir: " + Folder());
  EXPECT_EQ(lines[2], "Command line: /UNINSTAL");
  EXPECT_EQ(lines[3], "Initialization file: Can not find [" + Folder() + "/*.ini]");
  // For the folder variables and the last error, only the line's start is checked.
  EXPECT_EQ(lines[5].rfind("%StartupDir%: ", 0), 0u);
  EXPECT_EQ(lines[23].rfind("%QuickLaunchDir%: ", 0), 0u);
  EXPECT_EQ(lines[24].rfind("LoadIni LastError: ", 0), 0u);
  ASSERT_EQ(fakes.message_box.calls.size(), 1u);
  EXPECT_EQ(fakes.message_box.calls[0].text, "Error loading initialization file. Package corrupted.");
  EXPECT_EQ(fakes.message_box.calls[0].flags, 16u);
  // The error box comes before any window is created.
  EXPECT_TRUE(window.calls.empty());
}

// A link at the error file's path points at another file. The run must put a new regular file in
// the link's place and leave the target's text as it was. With no script, InitInstaller fails and
// writes the error file.
TEST_F(InstallerStartTest, ErrorFileIsMadeAnewNotWrittenThroughALink) {
  const std::string victim = WriteFile("C/Other/victim.txt", "keep");
  std::filesystem::create_directories(Folder());
  std::filesystem::create_symlink(victim, ErrorFile());
  RecordingApp& app = MakeApp("");
  EXPECT_FALSE(app.InitInstaller());
  EXPECT_EQ(ReadFile(victim), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(ErrorFile()));
  EXPECT_EQ(ReadFile(ErrorFile()).rfind("Install name: setwell\r\n", 0), 0u);
}

TEST_F(InstallerStartTest, RequirementChecksStopTheRun) {
  // The root handles as signed 32-bit decimals, the form a script gives them in.
  const std::string hkcu = std::to_string(static_cast<int32_t>(0x80000001u));
  const std::string hklm = std::to_string(static_cast<int32_t>(0x80000002u));
  // Which refusal text is expected depends on the rights the test itself runs with.
  const std::string admin = common::IsAdministrator() ? "run as admin" : "no rights";
  // Traced: ExitInstall = 1 stops the run with the IdsNoReqInstalled text. Keys with an empty root
  // test nothing. Roots inside "#if 0" are tested too, and a root named twice is tested once.
  // Key4's root 9 is not tested. The first root that cannot be written stops the checks before the
  // next one and shows an error box (flags 16).
  const struct {
    std::string name;
    std::string registry_keys;
    std::vector<long long> failing;
    std::map<std::string, std::string> vars;
    bool passes;
    std::vector<long long> tested;
    std::string message;
  } cases[] = {
      {"exit install", "", {}, {{"ExitInstall", "1"}, {"IdsNoReqInstalled", "Required product is not installed."}},
       false, {}, "Required product is not installed."},
      {"no root named", "Key = , Software\\A\nKey1 = , Software\\B\n", {}, {}, true, {}, ""},
      {"every branch, each root once",
       "Key = " + hkcu + ", Software\\A\n#if 0\nKey = " + hklm + ", Software\\B\n#endif\nKey = , Software\\C\n"
       "Key = " + hkcu + ", Software\\D\nKey1 = , Software\\E\nKey2 = 7, Software\\F\nKey4 = 9, x\n",
       {}, {}, true, {std::stoll(hkcu), std::stoll(hklm), 7}, ""},
      {"a root that cannot be written", "Key = " + hkcu + ", Software\\A\nKey = " + hklm + ", Software\\B\n",
       {std::stoll(hkcu)}, {{"IdsRunAsAdmin", "run as admin"}, {"IdsNoAdminRights", "no rights"}},
       false, {std::stoll(hkcu)}, admin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("C/My Setup/setwell.ini", "[General]\n[RegistryKeys]\n" + c.registry_keys);
    fakes.message_box.calls.clear();
    RecordingApp& app = MakeApp("");
    // CanWriteRegistryRoot reports false for these roots and records every root it is asked about.
    app.failing_roots = c.failing;
    app.vars_at_start = c.vars;
    EXPECT_EQ(app.InitInstaller(), c.passes);
    EXPECT_EQ(app.tested_roots, c.tested);
    if (c.message.empty()) {
      EXPECT_TRUE(fakes.message_box.calls.empty());
    } else {
      ASSERT_EQ(fakes.message_box.calls.size(), 1u);
      EXPECT_EQ(fakes.message_box.calls[0].text, c.message);
      EXPECT_EQ(fakes.message_box.calls[0].flags, 16u);
    }
  }
}

// A plain CSetwellApp keeps the real CanWriteRegistryRoot, which must succeed for
// HKEY_CURRENT_USER in the sandbox's registry store.
TEST_F(InstallerStartTest, SandboxRegistryRootPassesTheRealWriteTest) {
  const std::string hkcu = std::to_string(static_cast<int32_t>(0x80000001u));
  WriteFile("C/My Setup/setwell.ini", "[RegistryKeys]\nKey = " + hkcu + ", Software\\Velmora\n");
  CSetwellApp app(window, fakes.services());
  app.SetProgramPath(Program());
  EXPECT_TRUE(app.InitInstaller());
}

// ShowMessage expands variables and turns "\n", "\t" and "\r" into control characters, but leaves
// a doubled backslash and a trailing backslash as written. The caption is the expanded title, and
// the flags pass through unchanged. Setting an empty title afterwards leaves AppName at the
// earlier title.
TEST_F(InstallerStartTest, ShowMessageExpandsAndEscapes) {
  RecordingApp& app = MakeApp("NONE");
  ASSERT_TRUE(app.InitInstaller());
  app.Vars().SetVar("Product", "Velmora");
  app.SetAppTitle("%Product% Setup");
  EXPECT_EQ(app.ShowMessage("%Product%\\nline\\ttab\\rret\\\\x\\", 68), ui::kIdOk);
  ASSERT_EQ(fakes.message_box.calls.size(), 1u);
  EXPECT_EQ(fakes.message_box.calls[0].text, "Velmora\nline\ttab\rret\\\\x\\");
  EXPECT_EQ(fakes.message_box.calls[0].caption, "Velmora Setup");
  EXPECT_EQ(fakes.message_box.calls[0].flags, 68u);
  app.SetAppTitle("");
  EXPECT_EQ(app.AppName(), "Velmora Setup");
}

// Traced: express mode shows nothing and never restarts. With no restart needed, or WinRestart not
// set to a yes value ("YES", "TRUE", "1" and "yes" count), only the end text shows. Yes calls the
// restart hook once. No, or a hook that fails, adds the "Restart later." notice.
TEST_F(InstallerStartTest, EndPromptAsksForRestartOnlyWhenItMay) {
  const struct {
    std::string name;
    std::string command_line;
    bool restart_needed;
    std::string win_restart;
    int answer;
    bool restart_succeeds;
    std::vector<std::string> shown;
    int restarts;
  } cases[] = {
      {"express", "/EXPRESS", true, "YES", ui::kIdYes, true, {}, 0},
      {"no restart needed", "NONE", false, "YES", ui::kIdYes, true, {"Done."}, 0},
      {"restart not offered", "NONE", true, "no", ui::kIdYes, true, {"Done."}, 0},
      {"answered Yes", "NONE", true, "TRUE", ui::kIdYes, true, {"Done.", "Restart now?"}, 1},
      {"answered No", "NONE", true, "1", ui::kIdNo, true, {"Done.", "Restart now?", "Restart later."}, 0},
      {"restart fails", "NONE", true, "yes", ui::kIdYes, false, {"Done.", "Restart now?", "Restart later."}, 1},
  };
  WriteFile("C/My Setup/setwell.ini", "[General]\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int restarts = 0;
    // The hook counts its calls and returns the case's outcome, so no real restart happens.
    platform::system::SetRestartHook([&] { return ++restarts, c.restart_succeeds; });
    fakes.message_box.calls.clear();
    // The answers are used in order: the end text, the restart question, then the later notice.
    fakes.message_box.answers = {ui::kIdOk, c.answer, ui::kIdOk};
    RecordingApp& app = MakeApp(c.command_line);
    ASSERT_TRUE(app.InitInstaller());
    app.Vars().SetVar("WinRestart", c.win_restart);
    app.Vars().SetVar("IdsWinRestart", "Restart now?");
    app.Vars().SetVar("IdsMustRestart", "Restart later.");
    app.restart_needed = c.restart_needed;
    app.ShowEndMessage("Done.");
    std::vector<std::string> shown;
    for (const auto& call : fakes.message_box.calls) shown.push_back(call.text);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(restarts, c.restarts);
    // The closed programs are restarted exactly once in every case.
    EXPECT_EQ(app.steps, std::vector<std::string>{"restart programs"});
    // The progress window does not stay behind the end messages.
    EXPECT_FALSE(window.IsWindow());
  }
}

}  // namespace
}  // namespace qob::installer::test
