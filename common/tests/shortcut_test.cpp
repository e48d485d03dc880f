// Shortcuts: links and Internet shortcuts, their counts and removal, the
// folders that hold them, and finding a program through them.
#include "qob/common/shortcut.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/system/clock.h"
#include "platform/system/links.h"
#include "platform/system/registry_api.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shared_files.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// Fixture that installs a stepping test clock and points the Programs, Common Programs, Desktop,
// Startup and Common Startup variables at subfolders of dir_.
class ShortcutTest : public testing::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    // SetClock returns the previous clock, which TearDown puts back after the overrides are
    // cleared.
    previous_ = sys::SetClock(&clock_);
    for (const auto& [name, sub] : std::vector<std::pair<const char*, const char*>>{
             {"QOB_FOLDER_PROGRAMS", "/programs"},
             {"QOB_FOLDER_COMMON_PROGRAMS", "/common programs"},
             {"QOB_FOLDER_DESKTOP", "/desktop"},
             {"QOB_FOLDER_STARTUP", "/autostart"},
             {"QOB_FOLDER_COMMON_STARTUP", "/common autostart"}})
      env_.push_back(std::make_unique<testing::ScopedEnv>(name, (dir_ + sub).c_str()));
  }
  void TearDown() override {
    env_.clear();
    sys::SetClock(previous_);
    CommonTest::TearDown();
  }
  // Holds every field that GetLinkInfo fills. icon_index starts at -1 so that a field left unset
  // shows up.
  struct Link {
    std::string target, arguments, working_folder, icon_file, description;
    int icon_index = -1;
  };
  // Wraps GetLinkInfo in an expectation that reports the path when the read fails.
  static Link Read(CShortCut& shortcut, const std::string& path) {
    Link link;
    EXPECT_TRUE(shortcut.GetLinkInfo(path, link.target, link.arguments, link.working_folder,
                                     link.icon_file, link.icon_index, link.description))
        << path;
    return link;
  }
  testing::StepClock clock_;
  sys::Clock* previous_ = nullptr;
  std::vector<std::unique_ptr<testing::ScopedEnv>> env_;
};

TEST_F(ShortcutTest, CreateLnkFillsTheDefaults) {
  struct Case {
    const char* target;
    const char* arguments;
    const char* working_folder;
    std::optional<std::string_view> description;
    const char* want_target;
    const char* want_arguments;
    const char* want_folder;
    const char* want_description;
  };
  // An empty working folder becomes the target's directory. A nullopt description becomes
  // "Shortcut to <target>", while "" stays empty. A target carrying "-a" is split, and "-a" goes
  // before the given "-b".
  const std::vector<Case> cases = {
      {"/opt/velmora/bin/tolvane", "", "", std::nullopt, "/opt/velmora/bin/tolvane", "",
       "/opt/velmora/bin", "Shortcut to /opt/velmora/bin/tolvane"},
      {"/opt/velmora/bin/tolvane", "--en", "/home/u", "", "/opt/velmora/bin/tolvane", "--en", "/home/u", ""},
      {"C:\\Velmora\\p.exe -a", "-b", "", "Mine", "C:\\Velmora\\p.exe", "-a -b", "C:\\Velmora", "Mine"},
  };
  const std::string group = dir_ + "/programs/Velmora Suite/Group";
  for (const Case& c : cases) {
    CShortCut shortcut("Temp");
    // The path has no extension, so ".lnk" is appended, as the two checks below show.
    ASSERT_TRUE(shortcut.CreateLnk(group + "/App", c.target, c.arguments, c.working_folder, "", 3,
                                   c.description, ""));
    EXPECT_TRUE(Exists(group + "/App.lnk"));
    EXPECT_FALSE(Exists(group + "/App"));
    const Link link = Read(shortcut, group + "/App");
    EXPECT_EQ(link.target, c.want_target);
    EXPECT_EQ(link.arguments, c.want_arguments);
    EXPECT_EQ(link.working_folder, c.want_folder);
    EXPECT_EQ(link.icon_file, c.want_target);  // the target gives the icon
    EXPECT_EQ(link.icon_index, 3);
    EXPECT_EQ(link.description, c.want_description);
  }
  CShortCut shortcut;
  std::string t = "x", a = "x", w = "x", i = "x", d = "x";
  int index = 9;
  // A failed read clears every text output and sets the index to 0.
  EXPECT_FALSE(shortcut.GetLinkInfo(group + "/Missing", t, a, w, i, index, d));
  EXPECT_EQ(t + a + w + i + d, "");
  EXPECT_EQ(index, 0);
  // An empty target is refused.
  EXPECT_FALSE(shortcut.CreateLnk(group + "/Empty", "", "", "", "", 0, std::nullopt, ""));
}

TEST_F(ShortcutTest, SharedCountsAndNames) {
  const std::string x = dir_ + "/programs/X";
  CShortCut shortcut;
  const auto create = [&](const char* flags) {
    return shortcut.CreateLnk(x, "/opt/velmora/bin/x", "", "", "", 0, std::nullopt, flags);
  };
  ASSERT_TRUE(create("shared"));
  // Flags are matched as a word inside the string, ignoring case, so "NOSHARED" also counts and
  // the count reaches 2.
  ASSERT_TRUE(create("NOSHARED"));  // a word found anywhere
  EXPECT_EQ(GetSharedDllRef(x + ".lnk"), 2u);
  // A SHARED removal lowers the count, and the file stays while the count is above zero; the
  // second removal, given with ".lnk", deletes it.
  EXPECT_TRUE(shortcut.RemoveLnk(x, "SHARED"));
  EXPECT_TRUE(Exists(x + ".lnk"));  // still used by another product
  EXPECT_TRUE(shortcut.RemoveLnk(x + ".lnk", "SHARED"));
  EXPECT_FALSE(Exists(x + ".lnk"));

  ASSERT_TRUE(create("SHARED"));
  ASSERT_TRUE(create("SHARED"));
  // RESET deletes the link whatever the count is and clears the count.
  EXPECT_TRUE(shortcut.RemoveLnk(x, "RESET"));
  EXPECT_FALSE(Exists(x + ".lnk"));
  EXPECT_EQ(GetSharedDllRef(x + ".lnk"), 0u);

  // "X.Lnk" is no spelling of the extension: it names "X.Lnk.lnk".
  ASSERT_TRUE(create(""));
  // The call still returns true, and the real link stays.
  EXPECT_TRUE(shortcut.RemoveLnk(x + ".Lnk", ""));
  EXPECT_TRUE(Exists(x + ".lnk"));
  // The menu's copy goes with its link.
  sys::LinkData data;
  ASSERT_TRUE(sys::LoadLink(x + ".lnk", data));
  // A desktop copy is saved next to the link as X.desktop.
  ASSERT_TRUE(sys::SaveDesktopCopy(x + ".lnk", data, {}));
  EXPECT_TRUE(shortcut.RemoveLnk(x + ".LNK", ""));  // the file "X.LNK" is not there
  EXPECT_TRUE(Exists(x + ".lnk"));
  // Removing the link also removes its desktop copy.
  EXPECT_TRUE(shortcut.RemoveLnk(x, ""));
  EXPECT_FALSE(Exists(x + ".lnk"));
  EXPECT_FALSE(Exists(x + ".desktop"));
}

TEST_F(ShortcutTest, InternetShortcutBytes) {
  CShortCut shortcut;
  ASSERT_TRUE(shortcut.CreateUrl(dir_ + "/desktop/web/Home", "https://example.org/a?b=c", "", 4, ""));
  // The file holds exactly a section header and a URL line, with CRLF endings. Index 4 is not
  // written because no icon file was given.
  EXPECT_EQ(ReadFile(dir_ + "/desktop/web/Home.url"),
            "[InternetShortcut]\r\nURL=https://example.org/a?b=c\r\n");
  ASSERT_TRUE(shortcut.CreateUrl(dir_ + "/desktop/web/Help", "https://example.org/", "/opt/v/i.ico", 4, "SHARED"));
  EXPECT_EQ(ReadFile(dir_ + "/desktop/web/Help.url"),
            "[InternetShortcut]\r\nURL=https://example.org/\r\nIconIndex=4\r\nIconFile=/opt/v/i.ico\r\n");
  // The SHARED flag counts the .url path, and the SHARED removal then deletes the file.
  EXPECT_EQ(GetSharedDllRef(dir_ + "/desktop/web/Help.url"), 1u);
  EXPECT_TRUE(shortcut.RemoveUrl(dir_ + "/desktop/web/Help.url", "SHARED"));
  EXPECT_FALSE(Exists(dir_ + "/desktop/web/Help.url"));
  // "Home.url" is a file, so no folder can be made below it, and the call fails.
  EXPECT_FALSE(shortcut.CreateUrl(dir_ + "/desktop/web/Home.url/x", "https://example.org/", "", 0, ""));
}

TEST_F(ShortcutTest, FoldersAndGroups) {
  // A, B and C: C and B empty, A holding a file.
  WriteFile(dir_ + "/A/keep.txt", "x");
  std::filesystem::create_directories(dir_ + "/A/B/C/D");
  CShortCut shortcut;
  // Starting at C, it removes C with its empty D and then B, stops at A because A holds a file,
  // and reports false.
  EXPECT_FALSE(shortcut.RemoveEmptyFolders(dir_ + "/A/B/C"));
  EXPECT_FALSE(Exists(dir_ + "/A/B"));
  EXPECT_TRUE(Exists(dir_ + "/A/keep.txt"));

  // RemoveFolder: every match below, then the folders left empty.
  const std::string group = dir_ + "/programs/Velmora";
  ASSERT_TRUE(shortcut.CreateLnk(group + "/One", "/opt/v/one", "", "", "", 0, std::nullopt, "SHARED"));
  ASSERT_TRUE(shortcut.CreateLnk(group + "/Sub/Two", "/opt/v/two", "", "", "", 0, std::nullopt, ""));
  // Every match below the group is removed, which releases One's shared count to 0, and then the
  // folders left empty go as well, including Sub and the group itself.
  EXPECT_TRUE(shortcut.RemoveFolder(group + "/*.*"));
  EXPECT_FALSE(Exists(group));
  EXPECT_EQ(GetSharedDllRef(group + "/One.lnk"), 0u);

  for (const char* folder : {"/programs/Velmora", "/programs/Tools", "/common programs/VELMORA",
                             "/common programs/Other"})
    std::filesystem::create_directories(dir_ + folder);
  // A loose link in Programs is not a group.
  WriteFile(dir_ + "/programs/Loose.lnk", "");
  std::vector<std::string> groups = {"stale"};
  // Groups are gathered from both Programs folders, with names that differ only in case counted
  // once, which gives 3. The stale entry is replaced, and which spelling of Velmora is kept is not
  // fixed.
  EXPECT_EQ(GetProgramGroups(groups), 3);
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(groups[0], "Other");
  EXPECT_EQ(groups[1], "Tools");
  EXPECT_TRUE(groups[2] == "Velmora" || groups[2] == "VELMORA") << groups[2];
}

TEST_F(ShortcutTest, QuotesAndProgramPart) {
  struct Case { const char* in; const char* stripped; const char* cut; };
  // StripQuotes removes the quotes. CutAfterExe looks for ".exe" first and only then ".EXE", so
  // "A.EXE\\b.exe" is cut after b.exe and a mixed-case "App.Exe" is left whole.
  for (const Case& c : std::vector<Case>{
           {"\"C:\\Program Files\\Velmora\\app.exe\" /s", "C:\\Program Files\\Velmora\\app.exe /s",
            "C:\\Program Files\\Velmora\\app.exe"},
           {"C:\\V\\APP.EXE -x", "C:\\V\\APP.EXE -x", "C:\\V\\APP.EXE"},
           {"C:\\V\\A.EXE\\b.exe x", "C:\\V\\A.EXE\\b.exe x", "C:\\V\\A.EXE\\b.exe"},  // ".exe" first
           {"C:\\V\\App.Exe /s", "C:\\V\\App.Exe /s", "C:\\V\\App.Exe /s"}}) {
    std::string text = c.in;
    StripQuotes(text);
    EXPECT_EQ(text, c.stripped);
    CutAfterExe(text);
    EXPECT_EQ(text, c.cut);
  }
}

TEST_F(ShortcutTest, RefusedRemovalsLeaveEverything) {
  CShortCut shortcut;
  // The last group goes; the Programs folder that held it stays.
  std::filesystem::create_directories(dir_ + "/programs/Velmora/Group");
  // Empty folders are removed up to, but not including, the Programs folder, and the call returns
  // true.
  EXPECT_TRUE(shortcut.RemoveEmptyFolders(dir_ + "/programs/Velmora/Group"));
  EXPECT_FALSE(Exists(dir_ + "/programs/Velmora"));
  EXPECT_TRUE(Exists(dir_ + "/programs"));
  // An empty Desktop stays too.
  std::filesystem::create_directories(dir_ + "/desktop");
  // The Desktop folder itself is kept even when it is empty.
  EXPECT_TRUE(shortcut.RemoveEmptyFolders(dir_ + "/desktop"));
  EXPECT_TRUE(Exists(dir_ + "/desktop"));

  WriteFile(dir_ + "/desktop/canary.lnk", "");
  WriteFile(dir_ + "/%X%/canary.lnk", "");
  WriteFile(dir_ + "/other/canary.lnk", "");
  std::filesystem::create_directories(dir_ + "/tree/Group");
  // A symlink inside the tree points at other/, which holds a canary that must survive.
  ASSERT_EQ(symlink((dir_ + "/other").c_str(), (dir_ + "/tree/Group/elsewhere").c_str()), 0);
  struct Case { std::string folder; bool result; };
  // Removal is refused for the Desktop root, for a folder named with an unexpanded %X%, for a path
  // outside the known folders and for a relative path. The tree is removed without following the
  // symlink.
  for (const Case& c : std::vector<Case>{{dir_ + "/desktop/*.*", false},
                                         {dir_ + "/%X%/*.lnk", false},
                                         {"/opt/*.lnk", false},
                                         {"Group\\*.*", false},
                                         {dir_ + "/tree/*.*", true}})
    EXPECT_EQ(shortcut.RemoveFolder(c.folder), c.result) << c.folder;
  // For a folder that does not exist, the call returns true, and nothing above it is touched.
  EXPECT_TRUE(shortcut.RemoveEmptyFolders("/opt/velmora-never-there/Group"));
  EXPECT_TRUE(Exists("/opt"));
  EXPECT_TRUE(Exists(dir_ + "/desktop/canary.lnk"));
  EXPECT_TRUE(Exists(dir_ + "/%X%/canary.lnk"));
  EXPECT_TRUE(Exists(dir_ + "/other/canary.lnk"));
  EXPECT_FALSE(Exists(dir_ + "/tree/Group/elsewhere"));  // the link itself went
}

class FindProgramPathTest : public ShortcutTest {};

TEST_F(FindProgramPathTest, AppPathsRunValuesAndStartupLinks) {
  using platform::system::HKEY_CURRENT_USER;
  using platform::system::HKEY_LOCAL_MACHINE;
  using platform::system::REG_SZ;
  // All three programs exist as files, which the App Paths check depends on, as the last lines
  // show.
  const std::string app = dir_ + "/bin/tolvane.exe", run = dir_ + "/run dir/qobrun.exe",
                    starter = dir_ + "/start/starter.exe";
  for (const std::string& file : {app, run, starter}) WriteFile(file, "");

  const std::string app_key = std::string(kAppPathsKey) + "\\tolvane.exe";
  // The App Paths default value names the full path.
  ASSERT_TRUE(RegWriteValue(HKEY_LOCAL_MACHINE, app_key, "", app.c_str(), REG_SZ, -1));
  const std::string command = "\"" + run + "\" /min";
  const char* run_key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  // An unrelated Run value comes first. The Velmora command is quoted because of the space in its
  // folder and carries an argument.
  ASSERT_TRUE(RegWriteValue(HKEY_CURRENT_USER, run_key, "Other", "/bin/true", REG_SZ, -1));
  ASSERT_TRUE(RegWriteValue(HKEY_CURRENT_USER, run_key, "Velmora", command.c_str(), REG_SZ, -1));
  {
    CShortCut shortcut;
    // Two startup links to missing targets are created before the one that matches.
    for (const char* name : {"A", "B"})
      ASSERT_TRUE(shortcut.CreateLnk(dir_ + "/common autostart/" + name, "/opt/none/" + std::string(name),
                                     "", "", "", 0, std::nullopt, ""));
    ASSERT_TRUE(shortcut.CreateLnk(dir_ + "/common autostart/Starter", starter, "", "", "", 0,
                                   std::nullopt, ""));
  }
  EXPECT_EQ(FindProgramPath("tolvane.exe"), app);
  // The Run command is matched on its file name ignoring case, with the quotes and argument
  // stripped.
  EXPECT_EQ(FindProgramPath("QOBRUN.EXE"), run);
  const uint64_t before = clock_.now_;
  EXPECT_EQ(FindProgramPath("starter.exe"), starter);
  EXPECT_GE(clock_.now_ - before, 1000u);  // each link read waits on the test clock
  // A name found nowhere is returned unchanged.
  EXPECT_EQ(FindProgramPath("nowhere.exe"), "nowhere.exe");
  // An App Paths entry whose file is gone counts for nothing.
  std::filesystem::remove(app);
  // With its file removed, the App Paths entry is skipped, and the bare name comes back.
  EXPECT_EQ(FindProgramPath("tolvane.exe"), "tolvane.exe");
}

}  // namespace
}  // namespace qob::common
