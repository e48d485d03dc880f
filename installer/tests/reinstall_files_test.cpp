/*
 * Tests ReinstallFiles, which decides whether a reinstall copies the files again and where from.
 * Reinstall builds an app whose distribution page hook records each preset folder in `presets` and
 * answers from `choices`. WriteSources and CopyLines lay out the sources and the [CopyFiles] lines
 * that name them. Because the hook captures the fixture, `presets` and `choices` are shared by
 * every app built in one test, so they must be set or cleared before each ReinstallFiles call.
 */
#include <unistd.h>

#include <deque>

#include "copy_step_fixture.h"

namespace qob::installer::test {
namespace {

class ReinstallFilesTest : public CopyStepTest {
 protected:
  // The disk the product was installed from; its catalogue is the language
  // library when `catalogue` is set.
  std::string Disk() const { return Below("media/Disk1"); }
  // The catalogue file is written every time, but it is loaded only when `catalogue` is true. That
  // is the only difference between the two modes.
  RecordingApp& Reinstall(const std::string& script, bool catalogue = true) {
    RecordingApp& app = AppWithScript(script);
    WriteFile("media/Disk1/InstallEn.cat", "catalogue 1\nstring 1026 = Insert the disk.\n");
    // The root folder is also where the catalogue is looked for.
    app.SetRootFolder(Disk());
    if (catalogue) app.LoadLanguageLibrary(1);
    // An empty `choices` makes the hook return false, which the step reports as a cancel.
    // Otherwise the front choice overwrites the folder the page was preset with.
    app.distribution_page = [this](std::string& folder) {
      presets.push_back(folder);
      if (choices.empty()) return false;
      folder = choices.front();
      choices.pop_front();
      return true;
    };
    return app;
  }
  // [CopyFiles] lines copying each name from the distribution folder.
  std::string CopyLines(int count) const {
    // For count 2 this yields a [CopyFiles] header and two lines. The first copies
    // %DistributionDir%/f1.dll to <root>/C/Target/f1.dll, and the second does the same for f2.
    std::string lines = "[CopyFiles]\n";
    for (int i = 1; i <= count; ++i) {
      lines += "File = %DistributionDir%/f" + std::to_string(i) + ".dll, " + Below("C/Target/f") +
               std::to_string(i) + ".dll\n";
    }
    return lines;
  }
  void WriteSources(const std::string& relative_folder, int count, int missing = 0) {
    for (int i = 1; i <= count; ++i) {
      const std::string name = relative_folder + "/f" + std::to_string(i) + ".dll";
      // The missing index is unlinked, not just skipped, so a file written by an earlier loop case
      // is gone. With the default 0, no index matches because the loop starts at 1.
      if (i == missing) {
        ::unlink(Below(name).c_str());
      } else {
        WriteFile(name, "code");
      }
    }
  }

  std::vector<std::string> presets;  // the folder the page showed, each time
  std::deque<std::string> choices;   // the page's answers; none left: cancelled
};

// Of these rows, only the last (catalogue loaded, distribution folder set, "true") copies again.
// No row opens the page.
TEST_F(ReinstallFilesTest, NothingToDoWithoutCatalogueSettingOrDistributionFolder) {
  WriteSources("media/Disk1", 2);
  const struct {
    const char* general;
    bool catalogue;
    bool distribution;
    int result;
  } cases[] = {
      {"ReinstallFiles = YES", false, true, CInsWinApp::kReinstallNone},
      {"ReinstallFiles = NO", true, true, CInsWinApp::kReinstallNone},
      {"ReinstallFiles = 0", true, true, CInsWinApp::kReinstallNone},
      {"", true, true, CInsWinApp::kReinstallNone},
      {"ReinstallFiles = 1", true, false, CInsWinApp::kReinstallNone},
      {"ReinstallFiles = true", true, true, CInsWinApp::kReinstallCopyAgain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.general);
    RecordingApp& app =
        Reinstall("[General]\n" + std::string(c.general) + "\n" + CopyLines(2), c.catalogue);
    // An empty %DistributionDir% stands for an install with no distribution folder.
    if (!c.distribution) app.Vars().SetDataVar("%DistributionDir%", "");
    EXPECT_EQ(app.ReinstallFiles(), c.result);
  }
  EXPECT_TRUE(presets.empty());
}

// The sources sit one level down, in Disk1/Disk1. That subfolder becomes the distribution, program
// and root folder without any question.
TEST_F(ReinstallFilesTest, ADiskCopiedIntoAFolderOfItsOwnNameBecomesTheRoot) {
  WriteSources("media/Disk1/Disk1", 3);
  RecordingApp& app = Reinstall("[General]\nReinstallFiles = YES\n" + CopyLines(3));
  EXPECT_EQ(app.ReinstallFiles(), CInsWinApp::kReinstallCopyAgain);
  for (const char* name : {"%DistributionDir%", "%ProgramDir%", "%AppRootDir%"}) {
    EXPECT_EQ(app.Vars().GetVar(name), Disk() + "/Disk1") << name;
  }
  EXPECT_TRUE(presets.empty());
}

// With 11 lines, f10 missing asks once and cancels, since `choices` is empty. f11 missing goes
// unnoticed because it is the eleventh line.
TEST_F(ReinstallFilesTest, OnlyTheFirstTenLinesAreChecked) {
  const struct {
    int missing;
    int result;
    size_t questions;
  } cases[] = {
      {10, CInsWinApp::kReinstallCancelled, 1},
      {11, CInsWinApp::kReinstallCopyAgain, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    WriteSources("media/Disk1", 11, c.missing);
    // Presets from the previous case would otherwise still count, since the hook is shared.
    presets.clear();
    RecordingApp& app = Reinstall("[General]\nReinstallFiles = YES\n" + CopyLines(11));
    EXPECT_EQ(app.ReinstallFiles(), c.result);
    EXPECT_EQ(presets.size(), c.questions);
  }
}

TEST_F(ReinstallFilesTest, TheDistributionPageAsksUntilTheFilesAreFound) {
  WriteSources("media/Real", 2);
  RecordingApp& app = Reinstall("[General]\nReinstallFiles = YES\n" + CopyLines(2));
  // The empty second answer leaves Wrong in force, so the third question is again preset with
  // Wrong.
  choices = {Below("media/Wrong"), "", Below("media/Real")};
  EXPECT_EQ(app.ReinstallFiles(), CInsWinApp::kReinstallCopyAgain);
  const std::vector<std::string> shown = {Disk(), Below("media/Wrong"), Below("media/Wrong")};
  EXPECT_EQ(presets, shown) << "each time preset with the distribution folder in force";
  EXPECT_EQ(app.Vars().GetVar("%DistributionDir%"), Below("media/Real"));
  // The first question shows no box. Each later one first shows catalogue string 1026.
  ASSERT_EQ(fakes.message_box.calls.size(), 2u) << "from the second question on";
  EXPECT_EQ(fakes.message_box.calls[0].text, "Insert the disk.");
  EXPECT_EQ(fakes.message_box.calls[0].flags, 0x30u);

  // Cancelled, or no page to ask on.
  presets.clear();
  // `choices` was used up above, so the first question is cancelled.
  RecordingApp& cancelled = Reinstall("[General]\nReinstallFiles = YES\n" + CopyLines(2));
  EXPECT_EQ(cancelled.ReinstallFiles(), CInsWinApp::kReinstallCancelled);
  EXPECT_EQ(presets.size(), 1u);
  RecordingApp& no_template = Reinstall("[General]\nReinstallFiles = YES\n" + CopyLines(2));
  // With no dialog template or no page, the step copies again without asking, and `presets` stays
  // at one.
  no_template.distribution_dialog_template = 0;
  EXPECT_EQ(no_template.ReinstallFiles(), CInsWinApp::kReinstallCopyAgain);
  RecordingApp& no_page = Reinstall("[General]\nReinstallFiles = YES\n" + CopyLines(2));
  no_page.distribution_page = nullptr;
  EXPECT_EQ(no_page.ReinstallFiles(), CInsWinApp::kReinstallCopyAgain);
  EXPECT_EQ(presets.size(), 1u);
}

// ExcludeReinstall replaces the preset {"Other.dic"}, so Other.dic is removed. User.dic and
// User.dic.bak are kept in folders other than C:\Data. The folder-only entry and the lower-case
// user.dic keep nothing.
TEST_F(ReinstallFilesTest, ExcludedFileNamesAreKeptWhateverTheirFolder) {
  const std::string installed = WriteFile("C/Program Files/Velmora/User.dic", "mine");
  const std::string elsewhere = WriteFile("C/Users/Shared/User.dic.bak", "mine too");
  const std::string other = WriteFile("C/Program Files/Velmora/Other.dic", "data");
  const std::string lower = WriteFile("C/Program Files/Velmora/user.dic", "data");
  RecordingApp& app = Reinstall(
      "[General]\nReinstallFiles = YES\n"
      "ExcludeReinstall = C:\\Data\\User.dic, C:\\Data\\,\n"
      "[RemoveFiles]\nFile = " + installed + "\nFile = " + elsewhere + "\nFile = " + other +
      "\nFile = " + lower + "\n");
  app.reinstall_exclusions = {"Other.dic"};
  ASSERT_EQ(app.ReinstallFiles(), CInsWinApp::kReinstallCopyAgain);
  ASSERT_EQ(app.reinstall_exclusions.at(0), "C:\\Data\\User.dic") << "the list is replaced";
  app.RemoveFiles("RemoveFiles", &app.reinstall_exclusions);
  EXPECT_TRUE(Exists(installed));
  EXPECT_TRUE(Exists(elsewhere));
  EXPECT_FALSE(Exists(other)) << "an entry naming only a folder keeps nothing";
  EXPECT_FALSE(Exists(lower)) << "names compare case-sensitively";
}

}  // namespace
}  // namespace qob::installer::test
