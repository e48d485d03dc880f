// The shortcut steps: links made from the six sections with their records,
// menu copies and counts, and removed again from the uninstall log.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "copy_step_fixture.h"
#include "platform/system/clock.h"
#include "qob/common/shared_files.h"
#include "qob/common/shell_folders.h"
#include "qob/common/shortcut.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;

// Adds the sandbox's Programs folder and helpers that make links from a script and then replay the
// resulting log as a removal script.
class ShortcutStepsTest : public CopyStepTest {
 protected:
  void SetUp() override {
    CopyStepTest::SetUp();  // the fakes' clock: the links' closing pause costs nothing
    programs_ = common::GetShellFolderPath("Programs");
    ASSERT_FALSE(programs_.empty());
    // rfind(x, 0) == 0 is a prefix test: every menu link a test makes must land inside the sandbox
    // root.
    ASSERT_EQ(programs_.rfind(Root(), 0), 0u) << programs_;
  }
  // Installs `script`, returns the uninstall log's text.
  std::string Create(const std::string& script) {
    RecordingApp& app = AppWithScript(script);
    // The log text returned here is the record that Remove later feeds back as a script.
    app.CreateShortcuts();
    return app.UninstallLog().GetText();
  }
  // A fresh app runs the log as its script, as an uninstall would.
  void Remove(const std::string& log) { AppWithScript(log).RemoveShortcuts(); }
  int IconOf(const std::string& link) {
    common::CShortCut shortcut;
    std::string target, arguments, folder, icon, description;
    // GetLinkInfo's result is not checked, so a link it cannot read gives -1 unless the call
    // writes the index.
    int index = -1;
    shortcut.GetLinkInfo(link, target, arguments, folder, icon, index, description);
    return index;
  }
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const std::string& call : window.calls) {
      // Keeps only the progress calls from everything the fake window recorded, in order.
      if (call.rfind("StepProgress", 0) == 0) steps.push_back(call);
    }
    return steps;
  }

  std::string programs_;
};

// The seven StartMenu Lnk lines cover: a plain link, an undefined target, an empty target, a
// SHARED option, an icon index, a two-item line, and a line after that one.
TEST_F(ShortcutStepsTest, LinesMadeInOrderWithOptionsAndMenuCopies) {
  const std::string menu = programs_ + "/Velmora";
  const std::string other = Below("C/Velmora/Links");
  // The pool's folder variable names the Programs folder of the sandbox.
  const std::string script =
      "[StartMenu]\n"
      "Lnk = %MenuProgramsDir%/Velmora, Translator, C:\\Velmora\\tolvane.exe\n"
      "Lnk = %MenuProgramsDir%/Velmora, Ghost, %Undefined%\n"
      "Lnk = %MenuProgramsDir%/Velmora, Empty, , -a\n"
      "Lnk = %MenuProgramsDir%/Velmora, Shared, C:\\Velmora\\a.exe, , , C:\\Velmora\\a.ico, SHARED\n"
      "Lnk = %MenuProgramsDir%/Velmora, Third, C:\\Velmora\\b.exe, , , C:\\Velmora\\b.ico, 3\n"
      "Lnk = %MenuProgramsDir%/Velmora, Short\n"
      "Lnk = %MenuProgramsDir%/Velmora, After, C:\\Velmora\\c.exe\n"
      "Url = %MenuProgramsDir%/Velmora, Site, https://velmora.example/\n"
      "[DeskTop]\n"
      "Lnk = %DeskTopDir%, Velmora, C:\\Velmora\\tolvane.exe\n"
      "[StartUp]\n"
      "Lnk = %StartupDir%, Assistant, C:\\Velmora\\sidekin.exe, -I\n"
      "[OtherLinks]\n"
      "Lnk = " + other + ", Local, C:\\Velmora\\tolvane.exe\n";
  const std::string log = Create(script);

  // A menu folder gets both the link and a .desktop copy.
  EXPECT_TRUE(Exists(menu + "/Translator.lnk"));
  EXPECT_TRUE(Exists(menu + "/Translator.desktop")) << "menus list only .desktop files";
  EXPECT_FALSE(Exists(menu + "/Ghost.lnk"));
  EXPECT_EQ(log.find("Ghost"), std::string::npos) << "an undefined target leaves no record";
  EXPECT_EQ(log.find("Empty"), std::string::npos);
  // SHARED as the seventh item sets the flags: the icon index stays 0 and the link's shared count
  // becomes 1.
  EXPECT_EQ(IconOf(menu + "/Shared.lnk"), 0);
  EXPECT_EQ(common::GetSharedDllRef(menu + "/Shared.lnk"), 1u);
  // A number as the seventh item is the icon index, so no shared count is recorded.
  EXPECT_EQ(IconOf(menu + "/Third.lnk"), 3);
  EXPECT_EQ(common::GetSharedDllRef(menu + "/Third.lnk"), 0u)
      << "3 is the icon, the flags stay NORMAL";
  // Only the Lnk lines after "Short" are skipped. The Url line that follows them in the same
  // section still runs.
  EXPECT_FALSE(Exists(menu + "/After.lnk")) << "a two-item line ends the Lnk lines";
  EXPECT_TRUE(Exists(menu + "/Site.url")) << "the section's Url lines still run";
  EXPECT_TRUE(Exists(common::GetShellFolderPath("DeskTop") + "/Velmora.desktop"));
  EXPECT_TRUE(Exists(common::GetShellFolderPath("Startup") + "/Assistant.desktop"))
      << "autostart lists .desktop files too";
  EXPECT_TRUE(Exists(other + "/Local.lnk"));
  // OtherLinks is not a menu folder, so only the .lnk is made.
  EXPECT_FALSE(Exists(other + "/Local.desktop")) << "no menu copy outside the menu folders";
  // Seven lines carried out of eleven counted, then the full count.
  std::vector<std::string> steps;
  // Eleven is every Lnk and Url line of the four sections: eight in StartMenu, then one each in
  // DeskTop, StartUp and OtherLinks.
  for (const int done : {1, 2, 3, 4, 5, 6, 7, 11})
    steps.push_back("StepProgress " + std::to_string(done) + "/11");
  EXPECT_EQ(Steps(), steps);
}

// The seventh item is the icon index when it is a number and the flags otherwise. The eighth, when
// given, is the flags. An empty or absent item leaves "0" and "NORMAL".
TEST_F(ShortcutStepsTest, OptionsOfTheSeventhAndEighthItems) {
  struct Case {
    std::vector<std::string> items;
    const char* icon;
    const char* flags;
  };
  // Six items, as on a Lnk line up to the icon file. The options start at the seventh.
  const std::vector<std::string> six = {"f", "n", "t", "", "", "i"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> items = six;
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  for (const Case& c :
       std::vector<Case>{{six, "0", "NORMAL"},
                         {with({"SHARED"}), "0", "SHARED"},
                         {with({"3"}), "3", "NORMAL"},
                         {with({""}), "0", "NORMAL"},
                         {with({"2", "RESET NOUNINSTALL"}), "2", "RESET NOUNINSTALL"},
                         {with({"", ""}), "0", "NORMAL"}}) {
    std::string icon, flags;
    CInsWinApp::ParseShortcutOptions(c.items, icon, flags);
    EXPECT_EQ(icon, c.icon) << c.items.size();
    EXPECT_EQ(flags, c.flags) << c.items.size();
  }
}

// The Keep line's seventh item, NOUNINSTALL, must stop its removal. The Url shares Tools with
// Checker, so Tools only empties once both are gone.
TEST_F(ShortcutStepsTest, RemovalUndoesTheLinksAndEmptiedFoldersUpward) {
  const std::string tools = programs_ + "/Velmora/Tools";
  const std::string kept = programs_ + "/Suite/Velmora";
  const std::string log = Create(
      "[StartMenu]\n"
      "Lnk = %MenuProgramsDir%/Velmora/Tools, Checker, C:\\Velmora\\chk.exe\n"
      "Lnk = %MenuProgramsDir%/Suite/Velmora, Keep, C:\\Velmora\\k.exe, , , , NOUNINSTALL\n"
      "Url = %MenuProgramsDir%/Velmora/Tools, Site, https://velmora.example/\n");
  ASSERT_TRUE(Exists(tools + "/Checker.desktop"));
  Remove(log);
  EXPECT_FALSE(Exists(tools + "/Checker.lnk"));
  EXPECT_FALSE(Exists(tools + "/Checker.desktop")) << "the menu copy goes with its link";
  // Tools and then Velmora each became empty, so both were removed, stopping at the Programs
  // folder.
  EXPECT_FALSE(Exists(programs_ + "/Velmora")) << "emptied folders removed upward";
  EXPECT_TRUE(Exists(programs_)) << "the Programs folder itself stays";
  EXPECT_TRUE(Exists(kept + "/Keep.lnk")) << "NOUNINSTALL";
  EXPECT_TRUE(Exists(kept)) << "a folder that still holds a link stays";
}

// A "*" name removes the whole named folder, but the line naming the Programs folder itself is
// refused with a message on stderr.
TEST_F(ShortcutStepsTest, StarRemovesTheProductFolderButNeverTheProgramsFolder) {
  const std::string menu = programs_ + "/Velmora";
  for (const char* file :
       {"Velmora/A.lnk", "Velmora/A.desktop", "Velmora/Help/B.lnk", "Velmora/Web.url", "Other.lnk"})
    WriteFile(fs::path(programs_).lexically_relative(Root()).string() + "/" + file, "x");
  ::testing::internal::CaptureStderr();
  Remove(
      "[StartMenu]\n"
      "Lnk = %MenuProgramsDir%/Velmora, *, x\n"
      "Lnk = %MenuProgramsDir%, *, x\n");
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(Exists(menu)) << "the folder with its links and sub-folders";
  EXPECT_TRUE(Exists(programs_ + "/Other.lnk")) << "the Programs folder is refused";
  EXPECT_NE(errors.find("refused"), std::string::npos) << errors;
}

// Each folder is refused at removal: one outside the root, an empty one (relative), and one whose
// variable is undefined.
TEST_F(ShortcutStepsTest, FoldersOutsideTheRootOrNotAbsoluteArePassedOver) {
  // A relative folder would reach into the folder the installer runs in.
  const std::string cwd = Below("C/cwd");
  WriteFile("C/cwd/Translator.lnk", "x");
  const fs::path previous = fs::current_path();
  // The working folder moves into the sandbox, so that a relative removal would hit the file
  // written there.
  fs::current_path(cwd);
  for (const std::string folder : {"/proc/velmora-links", "", "%NoSuchDir%/Velmora"}) {
    ::testing::internal::CaptureStderr();
    const std::string log =
        Create("[StartMenu]\nLnk = " + folder + ", Translator, C:\\Velmora\\tolvane.exe\n");
    Remove(log);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("refused"), std::string::npos) << folder << ": " << errors;
    // The line reaches the log even though carrying it out is refused.
    EXPECT_NE(log.find("Translator"), std::string::npos) << "recorded before it is carried out";
  }
  // Restored before the checks, so that a failed expectation does not leave the process in the
  // sandbox.
  fs::current_path(previous);
  EXPECT_FALSE(Exists("/proc/velmora-links/Translator.lnk"));
  // The working folder still holds only the one file written before the loop, so no link was made
  // there either.
  EXPECT_EQ(std::distance(fs::directory_iterator(cwd), fs::directory_iterator()), 1);
  EXPECT_TRUE(Exists(cwd + "/Translator.lnk")) << "a relative removal deletes nothing";
}

}  // namespace
}  // namespace qob::installer::test
