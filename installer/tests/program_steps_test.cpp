// Component registration, the script's programs and PATH, the parent
// download and the check for required products.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/registry.h"
#include "platform/ui/message_box.h"
#include "program_step_fixture.h"
#include "qob/common/shared_files.h"

namespace qob::installer::test {
namespace {

namespace sys = platform::system;
using Texts = std::vector<std::string>;

// The hive number as a script line writes it, for the same hive that the registry writes below put
// their keys in, so a script line naming it finds those keys.
constexpr const char* kMachine = "-2147483646";

class ProgramStepsTest : public ProgramStepFixture {
 protected:
  // Splits PATH on ':' and keeps empty entries. "/a::/b" gives "/a", "", "/b", and an unset or
  // empty PATH gives one empty entry.
  std::vector<std::string> PathEntries() {
    std::vector<std::string> entries;
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The test is `<=`, not `<`, so a trailing colon still yields its final empty entry. Setting
    // `from` past the last colon ends the loop.
    for (size_t from = 0; from <= path.size();) {
      size_t colon = path.find(':', from);
      if (colon == std::string::npos) colon = path.size();
      entries.push_back(path.substr(from, colon - from));
      from = colon + 1;
    }
    return entries;
  }
};

TEST_F(ProgramStepsTest, RegistersAndUnregistersLibrariesKeepingSharedOnesStillCounted) {
  const std::string tool = Helper("C/Tools/register");
  // Points the step at the helper, so each register or unregister call leaves a run that
  // Runs(tool) can read back.
  common::SetRegisterToolPath(tool);
  const std::string two = WriteFile("C/App/shared_two.so", "x");
  const std::string one = WriteFile("C/App/shared_one.so", "x");
  const std::string plain = WriteFile("C/App/plain.so", "x");
  // Below only builds the path, so this file never exists and the step has nothing to register.
  const std::string missing = Below("C/App/missing.so");
  // shared_two gets two references and shared_one gets one. That is what separates them at
  // uninstall.
  common::AddSharedDllRef(two);
  common::AddSharedDllRef(two);
  common::AddSharedDllRef(one);
  const std::string script = "[RegisterPrograms]\nFile = " + two + ", SHARED\nFile = " + one +
                             ", SHARED\nFile = " + missing + "\nFile = " + plain + "\n";

  RecordingApp& uninstall = AppWithScript(script);
  // The 0 pass is the unregister direction, with "/u". The file still holding two references gets
  // no call, the one with a single reference is unregistered, and the missing file gets no call at
  // all.
  EXPECT_TRUE(uninstall.RegisterPrograms(0));
  std::vector<std::vector<std::string>> calls;
  for (const HelperRun& run : Runs(tool)) calls.push_back(run.args);
  EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"/u", "/s", one}, {"/u", "/s", plain}}));
  // Unregistering writes no File lines to the uninstall log.
  EXPECT_EQ(uninstall.UninstallLog().GetText().find("File"), std::string::npos);

  // Clears the helper's record of the uninstall calls, so the next Runs(tool) shows only what the
  // install ran.
  std::filesystem::remove(tool + ".log");
  RecordingApp& install = AppWithScript(script);
  EXPECT_TRUE(install.RegisterPrograms(1));
  calls.clear();
  for (const HelperRun& run : Runs(tool)) calls.push_back(run.args);
  // Installing registers every file that exists, shared or not, in script order. The missing file
  // is still skipped.
  EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{{"/s", two}, {"/s", one}, {"/s", plain}}));
  std::vector<std::string> records;
  std::vector<std::string> items;
  // FindKeyList starts the walk over the File lines and FindNextKeyList continues it. A count of 0
  // ends it; items[0] is the path and items[1] the flag, when there is one.
  for (int n = install.UninstallLog().FindKeyList("RegisterPrograms", "File", items); n > 0;
       n = install.UninstallLog().FindNextKeyList("File", items))
    records.push_back(items[0] + (items.size() > 1 ? "|" + items[1] : ""));
  // The log keeps all four lines, the missing file included, with their SHARED flags. That lets an
  // uninstall replay exactly what the script named.
  EXPECT_EQ(records, (Texts{two + "|SHARED", one + "|SHARED", missing, plain}));
}

TEST_F(ProgramStepsTest, RunProgramsReturnsAtOnceAndChainProgramsAfterTheProgramEnds) {
  const std::string recorder = Helper("C/Tools/Run Folder/recorder");
  const std::string common_files = Below("C/Common Files");
  RecordingApp& app = AppWithScript("[RunPrograms]\nRun = " + Below("C/Tools/absent") + "\nRun = " +
                                    recorder + ", /sleep=1000\n[ChainPrograms]\nRun = " + recorder +
                                    ", /sleep=100 second\n");
  // The step reads this variable, and the folder it names ends up on PATH.
  app.Vars().SetDataVar("%CommonFilesDir%", common_files);
  // A fixed starting PATH makes the expected entry list exact.
  setenv("PATH", "/usr/bin:/bin", 1);

  EXPECT_TRUE(app.RunPrograms(nullptr));
  // RunPrograms does not wait: the recorder sleeps 1000 before it writes its run. WaitForRuns then
  // polls until that run appears.
  EXPECT_TRUE(Runs(recorder).empty());  // still asleep
  EXPECT_EQ(WaitForRuns(recorder, 1).size(), 1u);

  // ChainPrograms waits for its program to finish, so the second run is already recorded without
  // polling. "/sleep=100 second" arrives as two arguments.
  EXPECT_TRUE(app.ChainPrograms());
  const std::vector<HelperRun> runs = Runs(recorder);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].args, (Texts{"/sleep=100", "second"}));
  // Each folder once, a new one in front (the missing program's folder
  // too); the child saw what the installer set.
  const std::string folder = Below("C/Tools/Run Folder");
  // The newest folder is first: the recorder's folder, then the common files folder, then the
  // absent program's folder. The recorder's folder, added by both steps, appears once.
  const Texts expected = {folder, common_files, Below("C/Tools"), "/usr/bin", "/bin"};
  EXPECT_EQ(PathEntries(), expected);
  std::string joined;
  for (const std::string& entry : expected) joined += (joined.empty() ? "" : ":") + entry;
  // The child's recorded PATH equals the process PATH, so the variable was set before the program
  // started.
  EXPECT_EQ(runs[1].path_variable, joined);
}

TEST_F(ProgramStepsTest, AddFolderToProcessPathPutsEachFolderInFrontOnce) {
  // A PATH entry thousands of characters long, used to show the value is not cut off.
  const std::string long_path = "/opt/" + std::string(5000, 'p') + ":/usr/bin";
  struct Case {
    const char* name;
    std::optional<std::string> before;
    std::string folder;
    std::string after;
  } cases[] = {
      {"no PATH", std::nullopt, "/opt/a", "/opt/a"},
      {"empty PATH", std::string(), "/opt/a", "/opt/a"},
      {"in front", std::string("/usr/bin"), "/opt/a", "/opt/a:/usr/bin"},
      {"already there", std::string("/usr/bin:/opt/a"), "/opt/a/", "/usr/bin:/opt/a"},
      {"a longer entry is another folder", std::string("/opt/ab"), "/opt/a", "/opt/a:/opt/ab"},
      {"long PATH kept whole", long_path, "/opt/a", "/opt/a:" + long_path},
      {"empty folder", std::string("/usr/bin"), "", "/usr/bin"},
      {"a colon cannot be an entry", std::string("/usr/bin"), "/opt/a:b", "/usr/bin"},
  };
  // One app serves every case because each call works on whatever PATH is at that moment.
  RecordingApp& app = AppWithScript("[General]\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets or removes PATH itself, so no case inherits the previous one's result.
    if (c.before) setenv("PATH", c.before->c_str(), 1);
    else unsetenv("PATH");
    app.AddFolderToProcessPath(c.folder);
    EXPECT_EQ(std::string(std::getenv("PATH") ? std::getenv("PATH") : ""), c.after);
  }
}

// A single yes/no/number line decides alone. Otherwise every Key line must find at least one key
// from its "|" list, with spaces around names ignored.
TEST_F(ProgramStepsTest, MustToExistChecksTheListedKeys) {
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, "Software\\Other\\Present", "", "x"),
            sys::ERROR_SUCCESS);
  // An empty hive field takes the hive of the line before. In "hive of the line before", Missing
  // is then looked up in the machine hive and fails, which makes the whole check fail.
  const std::string m = kMachine;
  struct Case {
    const char* name;
    std::string lines;
    bool expected;
  } cases[] = {
      {"no section", "", true},
      {"single yes, the keys below never looked at",
       "Key = yes\nKey = " + m + ", Software\\Other\\Missing\n", true},
      {"single no", "Key = no\n", false},
      {"single number", "Key = 2\n", true},
      {"one key of the list", "Key = " + m + ", Software\\Other\\Missing |  Software\\Other\\Present \n", true},
      {"hive of the line before",
       "Key = " + m + ", Software\\Other\\Present\nKey = , Software\\Other\\Missing\n", false},
      {"hive 0 finds nothing", "Key = 0, Software\\Other\\Present\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingApp& app = AppWithScript(c.lines.empty() ? "[General]\n" : "[MustToExist]\n" + c.lines);
    EXPECT_EQ(app.MustToExist(), c.expected);
  }
}

// DownloadParent asks only when no key of the list exists. Yes opens the first address and No the
// second, and No without a second address opens nothing. The step returns true in every case.
TEST_F(ProgramStepsTest, DownloadParentAsksOnlyWhenNoListedKeyExistsAndOpensTheAnswersAddress) {
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, "Software\\Parent\\Installed", "", "x"),
            sys::ERROR_SUCCESS);
  const std::string browser = Helper("C/Browser/browser");
  // Makes the fake browser the http open command, so opening an address starts it with the address
  // as its first argument.
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kClassesRoot, "http\\shell\\open\\command", "",
                                       "\"" + browser + "\" %1"),
            sys::ERROR_SUCCESS);
  const std::string present = std::string("[DownloadParent]\nApp = ") + kMachine +
                              ", Software\\Parent\\Gone | Software\\Parent\\Installed, Get it?, "
                              "http://yes.test/a, http://no.test/b\n";
  const std::string missing = std::string("[DownloadParent]\nApp = ") + kMachine +
                              ", Software\\Other\\Missing, Get it?, http://yes.test/a";
  struct Case {
    const char* name;
    std::string script;
    int answer;
    size_t questions;
    std::vector<std::string> opened;
  } cases[] = {
      {"a key exists", present, platform::ui::kIdYes, 0, {}},
      {"yes", missing + ", http://no.test/b\n", platform::ui::kIdYes, 1, {"http://yes.test/a"}},
      {"no", missing + ", http://no.test/b\n", platform::ui::kIdNo, 1, {"http://no.test/b"}},
      {"no without an address", missing + "\n", platform::ui::kIdNo, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the browser's runs and the message box calls for each case. The box is loaded with
    // the one answer that case gives.
    std::filesystem::remove(browser + ".log");
    fakes.message_box.calls.clear();
    fakes.message_box.answers = {c.answer};
    RecordingApp& app = AppWithScript(c.script);
    EXPECT_TRUE(app.DownloadParent());
    ASSERT_EQ(fakes.message_box.calls.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(fakes.message_box.calls[0].text, "Get it?");
      EXPECT_EQ(fakes.message_box.calls[0].flags, 68u);
    }
    std::vector<std::string> opened;
    // With an expected count of 0, nothing is waited for and the opened list must stay empty.
    for (const HelperRun& run : WaitForRuns(browser, c.opened.size())) opened.push_back(run.args.at(0));
    EXPECT_EQ(opened, c.opened);
  }
}

}  // namespace
}  // namespace qob::installer::test
