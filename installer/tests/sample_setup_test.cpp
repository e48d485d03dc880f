// The sample setup of the build (<build>/setup) installed on a machine root
// by its own setwell, then removed by the command its Add/Remove entry
// recorded, then installed again.
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "installer_sandbox.h"
#include "platform/system/files.h"
#include "platform/ui/fakes.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/progress_window.h"
#include "qob/installer/setwell_run.h"
#include "qob/common/processes.h"
#include "setup_report.h"
#include "stage/layout.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;
namespace report = sample;

// What the steps keep by design after the uninstall: the uninstall removes
// the file type's verb, never the extension's tie to its type (nor the
// type's name), which other programs may have taken over meanwhile.
bool KeptByDesign(const std::string& value) {
  return value.rfind("HKCR\\.vsmp:", 0) == 0 || value.rfind("HKCR\\Velmora_Sample_Text:", 0) == 0;
}

class SampleSetupTest : public InstallerSandbox {
 protected:
  void SetUp() override {
    InstallerSandbox::SetUp();
    // The run has no display: the program shows no window and asks nothing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* value = std::getenv(name);
      if (value) saved_.emplace_back(name, value);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    InstallerSandbox::TearDown();
  }

  static std::string SetupFolder() { return std::string(QOB_TEST_BINARY_DIR) + "/setup"; }
  // The sample's setwell on the root, with `mode` ("" installs).
  int Run(const std::string& mode = "") {
    std::vector<std::string> argv = {SetupFolder() + "/setwell", "--root=" + Root()};
    if (!mode.empty()) argv.push_back(mode);
    int status = -1;
    if (!common::RunArgvAndWait(argv, &status)) return -1;
    return status;
  }
  // The sample's setwell run in this process, silent, its message boxes
  // answered from `boxes` (installs unless `arguments` say otherwise).
  int RunHere(platform::ui::FakeServices& boxes, std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), "--root=" + Root());
    RecordingShowMsg window;
    return RunSetwell(arguments, boxes.services(), window, true,
                      [](CInsWinApp& app) { app.SetProgramPath(SetupFolder() + "/setwell"); });
  }
  // The lock files below the root (the registry store's own left out).
  std::vector<std::string> LockFiles() const {
    std::vector<std::string> locks;
    for (const std::string& file : report::ListFiles(Root()))
      if (file.ends_with(".lock")) locks.push_back(file);
    return locks;
  }
  // The installed place of a path of the staged list.
  std::string Installed(const std::string& path) const {
    return Below("C/Program Files/" + (path.rfind("Common Files/", 0) == 0 ? path : path.substr(14)));
  }
  // What an uninstall leaves of the files it did not find: the shared
  // settings file, holding only the version the About boxes show (an
  // uninstall never takes back the keys of [Settings]).
  std::vector<std::string> LeftAfterUninstall(const std::vector<std::string>& before) {
    const std::string kept = "C/Users/All Users/Documents/Velmora/VlmSettings.ini";
    std::vector<std::string> left = Difference(report::ListFiles(Root()), before);
    if (left == std::vector<std::string>{kept}) {
      std::string settings;
      EXPECT_TRUE(platform::system::ReadWholeFile(Below(kept), settings));
      EXPECT_EQ(settings, "[Options]\r\nMsgAboutVersion = 5.0\r\n");
      left.clear();
    }
    return left;
  }
  static std::vector<std::string> Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
  }

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(SampleSetupTest, InstallsTheListAndTheRecordedUninstallBringsTheRootBack) {
  ASSERT_TRUE(fs::exists(SetupFolder() + "/setwell.ini")) << "the build writes " << SetupFolder();
  std::vector<stage::Entry> entries;
  std::string error;
  ASSERT_TRUE(stage::ReadLayout(stage::LayoutFile(QOB_TEST_SOURCE_DIR), entries, &error)) << error;
  // A run that changes nothing records the machine's own values (its
  // folders, its owner) as any run does: the state the install starts from.
  ASSERT_EQ(Run("/ADREMINSTAL"), 0);
  const std::vector<std::string> files_before = report::ListFiles(Root());
  const std::vector<std::string> values_before = report::ListRegistryValues();

  ASSERT_EQ(Run(), 0);
  // Every file of the list with the build's bytes; a link's name holds a
  // copy of its target; a tree whole.
  for (const stage::Entry& entry : entries) {
    SCOPED_TRACE(entry.path);
    const std::string installed = Installed(entry.path);
    if (entry.kind == stage::EntryKind::kTree) {
      const fs::path from = SetupFolder() + "/files/" + entry.path;
      for (const auto& file : fs::recursive_directory_iterator(from)) {
        if (file.is_regular_file()) {
          EXPECT_TRUE(fs::exists(installed + "/" + fs::relative(file.path(), from).string()));
        }
      }
      continue;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(installed)));
    if (entry.kind == stage::EntryKind::kFile) {
      EXPECT_EQ(fs::file_size(installed), fs::file_size(SetupFolder() + "/files/" + entry.path));
    }
  }
  const std::string folder = Below("C/Program Files/Velmora Sample");
  EXPECT_TRUE(fs::exists(folder + "/Uninstal.log"));
  EXPECT_TRUE(fs::exists(folder + "/Readme.txt"));  // moved out of the staging folder
  EXPECT_FALSE(fs::exists(folder + "/Staging/Readme.txt"));
  EXPECT_TRUE(fs::exists(folder + "/Data/Sample.ini"));
  // The suite's programs name the installed product from its key in the
  // shared settings file.
  std::string settings;
  ASSERT_TRUE(platform::system::ReadWholeFile(
      Below("C/Users/All Users/Documents/Velmora/VlmSettings.ini"), settings));
  EXPECT_NE(settings.find("[\\Velmora Translator 5.0]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("ProductAppName = Velmora Translator\r\n"), std::string::npos) << settings;
  // And the version their About boxes show beside that name.
  EXPECT_NE(settings.find("[Options]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("MsgAboutVersion = 5.0"), std::string::npos) << settings;
  EXPECT_EQ(report::ProductLine().rfind("VelmoraSample = Velmora Sample, 7.0, ", 0), 0u);
  const std::string command = report::RecordedUninstallString();
  EXPECT_NE(command.find("setwell\" /UNINSTAL /LOG=\""), std::string::npos) << command;
  const std::vector<std::string> made = Difference(report::ListFiles(Root()), files_before);
  EXPECT_TRUE(std::any_of(made.begin(), made.end(), [](const std::string& f) { return f.ends_with("Read me.lnk"); }));
  // The menu's copy of a link to a document opens it with the desktop's
  // opener; a text file is no program to start.
  const auto menu_copy = std::find_if(made.begin(), made.end(),
                                      [](const std::string& f) { return f.ends_with("Read me.desktop"); });
  ASSERT_NE(menu_copy, made.end());
  const std::string entry = ReadFile(Below(*menu_copy));
  EXPECT_NE(entry.find("\nExec=xdg-open \"" + folder + "/Readme.txt\"\n"), std::string::npos) << entry;

  ASSERT_EQ(report::RunRecordedUninstall(), 0);
  EXPECT_EQ(LeftAfterUninstall(files_before), std::vector<std::string>{});
  EXPECT_EQ(report::ProductLine(), "");
  std::vector<std::string> left = Difference(report::ListRegistryValues(), values_before);
  std::vector<std::string> kept;
  std::copy_if(left.begin(), left.end(), std::back_inserter(kept), KeptByDesign);
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(left, kept);
  EXPECT_EQ(Difference(values_before, report::ListRegistryValues()), std::vector<std::string>{});

  // Nothing left stands in the way of the next install.
  ASSERT_EQ(Run(), 0);
  EXPECT_NE(report::ProductLine(), "");
  EXPECT_EQ(report::RunRecordedUninstall(), 0);
}

// An install over the installed copy asks first: No leaves the copy as it
// is; Yes removes it with its own uninstaller before installing again, so
// nothing is counted twice. The uninstall that follows leaves nothing the
// setup made: no file, no key, no shared count, no lock file.
TEST_F(SampleSetupTest, InstallingAgainAsksAndTheUninstallLeavesNothing) {
  ASSERT_TRUE(fs::exists(SetupFolder() + "/setwell.ini")) << "the build writes " << SetupFolder();
  ASSERT_EQ(Run("/ADREMINSTAL"), 0);
  const std::vector<std::string> files_before = report::ListFiles(Root());
  const std::vector<std::string> values_before = report::ListRegistryValues();

  platform::ui::FakeServices first;
  ASSERT_EQ(RunHere(first), 0);
  EXPECT_EQ(LockFiles(), std::vector<std::string>{});
  const std::vector<std::string> files_installed = report::ListFiles(Root());
  const std::vector<std::string> values_installed = report::ListRegistryValues();

  const struct {
    int answer;
    int status;
  } answers[] = {{platform::ui::kIdNo, 1}, {platform::ui::kIdYes, 0}};
  for (const auto& c : answers) {
    SCOPED_TRACE(c.answer);
    platform::ui::FakeServices again;
    again.message_box.answers = {c.answer};
    EXPECT_EQ(RunHere(again), c.status);
    // The first box is the question, with its yes and no buttons (the
    // first install asked none).
    EXPECT_EQ(first.message_box.calls.size(), 1u);
    ASSERT_FALSE(again.message_box.calls.empty());
    EXPECT_EQ(again.message_box.calls.front().flags & 0xF, 4u) << again.message_box.calls.front().text;
    // Either way one copy is installed, counted once, as after the first
    // install.
    EXPECT_EQ(report::ListFiles(Root()), files_installed);
    EXPECT_EQ(report::ListRegistryValues(), values_installed);
    EXPECT_EQ(LockFiles(), std::vector<std::string>{});
  }

  ASSERT_EQ(report::RunRecordedUninstall(), 0);
  EXPECT_EQ(LeftAfterUninstall(files_before), std::vector<std::string>{});
  std::vector<std::string> left = Difference(report::ListRegistryValues(), values_before);
  left.erase(std::remove_if(left.begin(), left.end(), KeptByDesign), left.end());
  EXPECT_EQ(left, std::vector<std::string>{});
  EXPECT_EQ(report::ProductLine(), "");
  EXPECT_FALSE(fs::exists(Installed("Common Files/Velmora Shared")));
  EXPECT_FALSE(fs::exists(Below("C/Program Files/Velmora Sample")));
}

}  // namespace
}  // namespace qob::installer::test
