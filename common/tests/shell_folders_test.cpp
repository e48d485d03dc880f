// The shell folders as the registry store is given them.
#include "qob/common/shell_folders.h"

#include "platform/system/clock.h"
#include "platform/system/registry.h"
#include "platform/system/system_values.h"
#include "qob/common/settings_store.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

class ShellFolders : public testing::CommonTest {};

// Each shell folder name is read from its own QOB_FOLDER_ variable.
TEST_F(ShellFolders, EachNameGivesItsFolder) {
  const struct {
    const char* name;
    const char* variable;
  } cases[] = {
      {"AppData", "QOB_FOLDER_APPDATA"},
      {"Local Settings", "QOB_FOLDER_LOCAL_SETTINGS"},
      {"Startup", "QOB_FOLDER_STARTUP"},
      {"Programs", "QOB_FOLDER_PROGRAMS"},
      {"Start Menu", "QOB_FOLDER_START_MENU"},
      {"Personal", "QOB_FOLDER_DOCUMENTS"},
      {"Desktop", "QOB_FOLDER_DESKTOP"},
      {"Favorites", "QOB_FOLDER_FAVORITES"},
      {"Cookies", "QOB_FOLDER_COOKIES"},
      {"Common Startup", "QOB_FOLDER_COMMON_STARTUP"},
      {"Common Programs", "QOB_FOLDER_COMMON_PROGRAMS"},
      {"Common Start Menu", "QOB_FOLDER_COMMON_START_MENU"},
      {"Common Documents", "QOB_FOLDER_COMMON_DOCUMENTS"},
  };
  // The overrides live in the vector until the test ends, and each points at its own subdirectory,
  // so a wrong mapping shows up as a wrong path.
  std::vector<std::unique_ptr<testing::ScopedEnv>> env;
  for (const auto& c : cases)
    env.push_back(std::make_unique<testing::ScopedEnv>(c.variable, (dir_ + "/" + c.variable).c_str()));
  for (const auto& c : cases) EXPECT_EQ(GetShellFolderPath(c.name), dir_ + "/" + c.variable) << c.name;
  // Windows value names ignore case.
  EXPECT_EQ(GetShellFolderPath("appdata"), dir_ + "/QOB_FOLDER_APPDATA");
  // An unknown name gives an empty string.
  EXPECT_EQ(GetShellFolderPath("NoSuchFolder"), "");
  // No common desktop here: the user's is used.
  EXPECT_EQ(GetShellFolderPath("Common DeskTop"), dir_ + "/QOB_FOLDER_DESKTOP");
}

TEST_F(ShellFolders, StoredValuesWinAndEmptyCommonValuesFallBack) {
  testing::ScopedEnv documents("QOB_FOLDER_DOCUMENTS", (dir_ + "/docs").c_str());
  // A stored AppData value under the current user's shell folders is returned as it is.
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kCurrentUser, sys::kShellFoldersKey, "AppData",
                                       "C:\\Custom"),
            sys::ERROR_SUCCESS);
  // An empty stored Common Documents falls back to the user's Personal folder, which here comes
  // from QOB_FOLDER_DOCUMENTS.
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, sys::kShellFoldersKey,
                                       "Common Documents", ""),
            sys::ERROR_SUCCESS);
  EXPECT_EQ(GetShellFolderPath("AppData"), "C:\\Custom");
  EXPECT_EQ(GetShellFolderPath("Common Documents"), dir_ + "/docs");  // read as "Personal"
}

TEST_F(ShellFolders, AnUnreadableStoreGivesThePlatformFoldersNeverARelativePath) {
  // Both folder overrides are unset, which leaves XDG_DATA_HOME as the platform fallback; the
  // expected store path is built under it.
  testing::ScopedEnv data_home("XDG_DATA_HOME", (dir_ + "/xdg").c_str());
  testing::ScopedEnv override_unset("QOB_FOLDER_COMMON_DOCUMENTS", nullptr);
  testing::ScopedEnv documents_unset("QOB_FOLDER_DOCUMENTS", nullptr);
  const std::string expected = dir_ + "/xdg/Velmora/VlmSettings.ini";
  // Both hives corrupt.
  WriteFile(dir_ + "/registry/HKEY_LOCAL_MACHINE.hive", "not a hive");
  WriteFile(dir_ + "/registry/HKEY_CURRENT_USER.hive", "not a hive");
  EXPECT_EQ(GetShellFolderPath("Common Documents"), dir_ + "/xdg");
  EXPECT_EQ(CReadFromSettings().FilePath(), expected);
  // A registry root that cannot be made.
  WriteFile(dir_ + "/blocked", "a file where the root's parent should be");
  testing::ScopedEnv root("QOB_REGISTRY_ROOT", (dir_ + "/blocked/registry").c_str());
  EXPECT_EQ(CReadFromSettings().FilePath(), expected);
  // A relative value in the store is no folder either.
  testing::ScopedEnv good_root("QOB_REGISTRY_ROOT", (dir_ + "/registry2").c_str());
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, sys::kShellFoldersKey,
                                       "Common Documents", "Velmora"),
            sys::ERROR_SUCCESS);
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kCurrentUser, sys::kShellFoldersKey, "Personal", "."),
            sys::ERROR_SUCCESS);
  EXPECT_EQ(CReadFromSettings().FilePath(), expected);
}

TEST_F(ShellFolders, TheOverrideWinsOverWhatAnEarlierRunStored) {
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, sys::kShellFoldersKey,
                                       "Common Documents", dir_ + "/first-run"),
            sys::ERROR_SUCCESS);
  // The environment override beats the value stored by an earlier run, and the store's ini path
  // follows it.
  testing::ScopedEnv override("QOB_FOLDER_COMMON_DOCUMENTS", (dir_ + "/shared").c_str());
  EXPECT_EQ(GetShellFolderPath("Common Documents"), dir_ + "/shared");
  EXPECT_EQ(CReadFromSettings().FilePath(), dir_ + "/shared/Velmora/VlmSettings.ini");
  // The store is brought in line, for readers of the value itself.
  std::string stored;
  // Reading the value back shows it was rewritten to the override.
  ASSERT_EQ(sys::registry::ReadString(sys::Hive::kLocalMachine, sys::kShellFoldersKey, "Common Documents",
                                      stored),
            sys::ERROR_SUCCESS);
  EXPECT_EQ(stored, dir_ + "/shared");
}

TEST_F(ShellFolders, QuickLaunch) {
  testing::ScopedEnv app_data("QOB_FOLDER_APPDATA", (dir_ + "/appdata").c_str());
  // The AppData folder from the environment is joined with a backslash-separated subpath, which
  // gives the mixed separators in the expected path.
  const std::string expected = dir_ + "/appdata/Microsoft\\Internet Explorer\\Quick Launch";
  EXPECT_EQ(GetQuickLaunchFolder("Quick Launch"), expected);
  // Another group without MapGroups: nothing.
  EXPECT_EQ(GetQuickLaunchFolder("Accessories"), "");
  // Once MapGroups names a folder for a group, that folder is returned for it.
  ASSERT_EQ(sys::registry::WriteString(
                sys::Hive::kCurrentUser,
                "Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups", "Accessories",
                "C:\\Acc"),
            sys::ERROR_SUCCESS);
  EXPECT_EQ(GetQuickLaunchFolder("Accessories"), "C:\\Acc");
  EXPECT_EQ(GetQuickLaunchFolder("Other"), expected);  // the key exists, the value not
  sys::OverridePlatformId(1);  // the 9x family reads MapGroups for Quick Launch too
  EXPECT_EQ(GetQuickLaunchFolder("Quick Launch"), expected);
}

}  // namespace
}  // namespace qob::common
