// The product update check: when a run of the update program is due (the
// update task read from an in-memory task source, the time the settings
// keep, a fixed clock), that it runs once per loaded library and only when
// switched on, and which update program files RunProgram agrees to start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/launcher.h"
#include "update/product_update.h"
#include "user_interface_fixture.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::system::LocalTime;

constexpr int32_t kParamTaskExecute = 0x20000;
constexpr int32_t kParamTaskTime = 0x40000;
constexpr int32_t kParamTaskName = 0x80000;

// Noon of a day of 2024 (the day of the week is not read).
LocalTime Day(int month, int day, int hour = 12) { return {2024, month, 0, day, hour, 0, 0, 0}; }

ScheduledTask Task(std::string item, std::optional<TaskTrigger> trigger,
                   std::optional<LocalTime> last_run) {
  return {std::move(item), trigger, last_run};
}

class ProductUpdateTest : public UserInterfaceFixture {
 protected:
  ProductUpdateTest() {
    services_.clock.local = Day(3, 31);
    fs::permissions(Path("install"), fs::perms(0755));
  }

  // An update program in `folder` that notes each of its runs beside
  // itself, with the owner and modes of an installed program. It outlasts
  // the first poll of a wait, so that a wait for it pumps however soon the
  // system lets it end.
  std::string PlantUpdater(const std::string& folder) {
    fs::create_directories(Path(folder));
    fs::permissions(Path(folder), fs::perms(0755));
    const std::string path =
        Touch(folder + "/VlmLUpdate.exe", "#!/bin/sh\nsleep 0.1\necho ran >> \"$0.ran\"\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
  static bool Ran(const std::string& program) { return fs::exists(program + ".ran"); }

  // Switches the check on for `task_name`, with the last known run at
  // `last_known`.
  void Configure(int32_t execute, const std::string& task_name, std::optional<LocalTime> last_known) {
    app_object_->SetParamLong(kParamTaskExecute, execute);
    app_object_->SetParamStr(kParamTaskName, Text(task_name).Get());
    if (!last_known) return;
    const LocalTime& t = *last_known;
    const int fields[8] = {t.year, t.month, t.day_of_week, t.day, t.hour, t.minute, t.second, 0};
    uint8_t bytes[kStoredTimeBytes];
    for (int i = 0; i < 8; ++i) {
      bytes[2 * i] = static_cast<uint8_t>(fields[i] & 0xFF);
      bytes[2 * i + 1] = static_cast<uint8_t>(fields[i] >> 8);
    }
    app_object_->SetParamBin(kParamTaskTime, kStoredTimeBytes, bytes);
  }

  size_t Launches() const { return services_.launcher.calls.size(); }

  MemoryTaskSource tasks_;
};

TEST_F(ProductUpdateTest, DueWhenTheWholeDaysReachTheTriggersPeriod) {
  const LocalTime now = Day(3, 31);
  struct Case {
    const char* what;
    std::vector<ScheduledTask> tasks;
    LocalTime last_known;
    bool due;
  };
  const Case cases[] = {
      {"daily, ran 23 hours ago", {Task("Update.job", TaskTrigger::kDaily, Day(3, 30, 13))},
       Day(1, 1), false},
      {"daily, ran 24 hours ago", {Task("Update.job", TaskTrigger::kDaily, Day(3, 30))},
       Day(3, 31), true},
      {"weekly, never ran, settings 7 days old",
       {Task("UPDATE.JOB", TaskTrigger::kWeekly, std::nullopt)}, Day(3, 24), true},
      {"weekly, never ran, settings 6 days old",
       {Task("update.job", TaskTrigger::kWeekly, std::nullopt)}, Day(3, 25), false},
      {"monthly trigger counts 30 days", {Task("Update.job", TaskTrigger::kMonthlyDate, Day(3, 2))},
       Day(3, 31), false},
      {"task without triggers counts 30 days", {Task("Update.job", std::nullopt, Day(3, 1))},
       Day(3, 31), true},
      {"no task of that name, 29 days", {Task("Other.job", TaskTrigger::kDaily, Day(1, 1))},
       Day(3, 2), false},
      {"no task of that name, 30 days", {}, Day(3, 1), true},
      {"a time after now is not due", {}, Day(5, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tasks_.tasks = c.tasks;
    EXPECT_EQ(IsUpdateDue(&tasks_, "Update", c.last_known, now), c.due);
  }
  // No task source at all: as no task.
  EXPECT_FALSE(IsUpdateDue(nullptr, "Update", Day(3, 2), now));
  EXPECT_TRUE(IsUpdateDue(nullptr, "Update", Day(3, 1), now));
  // Whole days are counted on the calendar, leap day included.
  EXPECT_EQ(WholeDaysBetween({2023, 12, 0, 31, 12, 0, 0, 0}, Day(3, 1)), 61);
}

TEST_F(ProductUpdateTest, StoredTimesOutOfRangeAreNotTimes) {
  uint8_t bytes[kStoredTimeBytes] = {0xE8, 0x07, 3, 0, 0, 0, 31, 0, 12, 0, 0, 0, 0, 0, 0, 0};
  const std::optional<LocalTime> read = ReadStoredTime(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(WholeDaysBetween(*read, Day(3, 31)), 0);
  bytes[2] = 13;  // month 13
  EXPECT_FALSE(ReadStoredTime(bytes));
  uint8_t zeros[kStoredTimeBytes] = {};
  EXPECT_FALSE(ReadStoredTime(zeros));
}

TEST_F(ProductUpdateTest, RunsTheInstalledUpdaterOncePerLoadedLibrary) {
  Start();
  const std::string updater = PlantUpdater("install");
  app_.SetTasks(&tasks_);
  tasks_.tasks = {Task("Velmora Update.job", TaskTrigger::kWeekly, std::nullopt)};
  Configure(1, "Velmora Update", Day(3, 24));
  EXPECT_EQ(ui_->ShowDlgProductUpdate(), platform::component::S_OK);
  ASSERT_EQ(Launches(), 1u);
  EXPECT_EQ(services_.launcher.calls[0].argv, std::vector<std::string>{updater});
  EXPECT_TRUE(services_.launcher.calls[0].waited);

  // A second call in the process does nothing, whatever the settings say.
  Configure(1, "Velmora Update", Day(1, 1));
  ui_->ShowDlgProductUpdate();
  ComPtr<CUserInterface> other(new CUserInterface(CLingoportModule::Counts(), app_));
  other->Init(app_object_.Get());
  other->ShowDlgProductUpdate();
  EXPECT_EQ(Launches(), 1u);
}

TEST_F(ProductUpdateTest, SwitchedOffNeverStarts) {
  Start();
  PlantUpdater("install");
  Configure(0, "Velmora Update", Day(1, 1));
  ui_->ShowDlgProductUpdate();
  EXPECT_EQ(Launches(), 0u);
}

TEST_F(ProductUpdateTest, WithoutAStoredTimeTheTimeIsStoredAndNothingIsDue) {
  Start();
  PlantUpdater("install");
  Configure(1, "Velmora Update", std::nullopt);
  ASSERT_EQ(SettingsText().find("TaskTime"), std::string::npos);
  ui_->ShowDlgProductUpdate();
  EXPECT_EQ(Launches(), 0u);
  uint8_t stored[kStoredTimeBytes] = {};
  ASSERT_EQ(app_object_->GetParamBin(kParamTaskTime, kStoredTimeBytes, stored),
            platform::component::S_OK);
  const std::optional<LocalTime> read = ReadStoredTime(stored);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->year, 2024);
  EXPECT_EQ(read->month, 3);
  EXPECT_EQ(read->day, 31);
  EXPECT_NE(SettingsText().find("TaskTime"), std::string::npos);
}

TEST_F(ProductUpdateTest, RunsWithTheSilentBundle) {
  // No display: the silent bundle, which starts programs for real; the
  // fake clock stays the process's.
  app_.SetServices(platform::ui::SilentServices());
  Start();
  const std::string updater = PlantUpdater("install");
  Configure(1, "Velmora Update", Day(2, 1));
  ui_->ShowDlgProductUpdate();
  EXPECT_TRUE(Ran(updater));
}

TEST_F(ProductUpdateTest, StartsOnlyAnUpdaterNoOneElseCouldHaveChanged) {
  // The system's launcher, so that a started program really runs.
  platform::ui::UiServices services = services_.services();
  services.launcher = &platform::ui::ProcessLauncher();
  app_.SetServices(services);
  Start();
  const std::string installed = Path("install/VlmLUpdate.exe");

  const int pumps = services_.pumps;
  PlantUpdater("install");
  EXPECT_TRUE(ui_->RunProgram(kUpdateProgram, {}, 0));
  EXPECT_TRUE(Ran(installed));  // ended before the call returned
  EXPECT_GT(services_.pumps, pumps);

  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const std::string elsewhere = Path("elsewhere/VlmLUpdate.exe");
  const Case cases[] = {
      {"group-writable", [&] { ::chmod(installed.c_str(), 0775); }},
      {"world-writable", [&] { ::chmod(installed.c_str(), 0757); }},
      {"in a group-writable folder", [&] { fs::permissions(Path("install"), fs::perms(0775)); }},
      {"a symbolic link",
       [&] {
         PlantUpdater("elsewhere");
         fs::remove(installed);
         fs::create_symlink(elsewhere, installed);
       }},
      {"under a linked folder",
       [&] {
         fs::create_directory_symlink(Path("install"), Path("linked"));
         platform::modules::SetInstallationFolders({Path("linked")});
       }},
      {"another owner",
       [&] {
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(installed.c_str(), 65534, 65534), 0);
         } else {
           fs::remove(installed);  // no other owner to give it: as missing
         }
       }},
      {"missing", [&] { fs::remove(installed); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Path("install"));
    fs::remove_all(Path("elsewhere"));
    fs::remove(Path("linked"));
    platform::modules::SetInstallationFolders({Path("install")});
    PlantUpdater("install");
    c.arrange();
    EXPECT_FALSE(ui_->RunProgram(kUpdateProgram, {}, 0));
    EXPECT_FALSE(Ran(installed));
    EXPECT_FALSE(Ran(elsewhere));
  }
}

TEST_F(ProductUpdateTest, NeverRunsACopyOutsideTheInstallation) {
  // The settings name a program folder of their own, and the current
  // folder holds a copy too; the installation holds none.
  Start("[\\Velmora Translator 5.0]\nProgramFilesDir=" + Path("named") + "\n");
  const std::string named = PlantUpdater("named");
  const std::string current = PlantUpdater("work");
  std::string located;
  {
    Bstr path;
    app_object_->LocateFilePath(Text("VlmLUpdate.exe").Get(), path.Put());
    located = BstrToAnsi(path.Get());
  }
  EXPECT_EQ(located, named);  // the settings' folder is searched by others
  Configure(1, "", Day(1, 1));
  {
    ScopedCurrentFolder in_work(Path("work"));
    ui_->ShowDlgProductUpdate();
  }
  EXPECT_EQ(Launches(), 0u);
  EXPECT_FALSE(Ran(named));
  EXPECT_FALSE(Ran(current));
}

}  // namespace
}  // namespace lingoport
