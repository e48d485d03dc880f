// Deleting files with shared counts, the deletion guard and the temporary
// folder.
#include "qob/common/file_deletion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>

#include "platform/system/clock.h"
#include "platform/system/pending_operations.h"
#include "platform/system/registry.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/common/shared_files.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;
namespace reg = platform::system::registry;

using testing::StepClock;

class DeleteFilesTest : public testing::CommonTest {
 protected:
  void SetUp() override {
    testing::CommonTest::SetUp();
    previous_ = sys::SetClock(&clock_);
  }
  void TearDown() override {
    SetRemoveFileFunction(nullptr);
    sys::SetClock(previous_);
    testing::CommonTest::TearDown();
  }
  static void SetCount(const std::string& path, uint32_t count) {
    ASSERT_EQ(reg::WriteDword(sys::Hive::kLocalMachine, kSharedDllsKey, path, count), sys::ERROR_SUCCESS);
  }
  static std::vector<sys::PendingOperation> Pending() {
    sys::RegValue value;
    reg::ReadValue(sys::Hive::kLocalMachine, sys::kSessionManagerKey, sys::kPendingOperationsValue, value);
    return sys::ParsePendingOperations(value.data);
  }
  StepClock clock_;
  sys::Clock* previous_ = nullptr;
};

using DeleteFiles = DeleteFilesTest;

TEST_F(DeleteFiles, SharedCounts) {
  const std::string file = dir_ + "/shared.dll";
  const struct {
    uint32_t flags;
    int64_t stored;  // -2: no value
    bool exists;
    bool kept;
    uint32_t count_after;
  } cases[] = {
      {kDeleteShared, 3, true, true, 2},
      {kDeleteSharedAlso, 2, true, true, 1},
      {kDeleteShared | kDeleteReset, 3, true, false, 0},
      {kDeleteShared | kDeleteForce, 3, true, false, 3},  // nothing released
      {kDeleteShared, 1, true, false, 0},
      {kDeleteShared, 0, true, false, 0},           // a count of 0: the last reference
      {kDeleteShared, 0xFFFFFFFF, true, false, 0},  // -1 too
      {kDeleteNormal, -2, true, false, 0},
      {kDeleteShared, 4, false, false, 0},  // a missing file: its counts are dropped
  };
  for (const auto& c : cases) {
    fs::remove(file);
    reg::DeleteValue(sys::Hive::kLocalMachine, kSharedDllsKey, file);
    if (c.exists) WriteFile(file, "x");
    if (c.stored != -2) SetCount(file, static_cast<uint32_t>(c.stored));
    EXPECT_TRUE(qob::common::DeleteFiles(file, c.flags)) << c.flags << " " << c.stored;
    EXPECT_EQ(Exists(file), c.kept) << c.flags << " " << c.stored;
    EXPECT_EQ(GetSharedDllRef(file), c.count_after) << c.flags << " " << c.stored;
  }
}

TEST_F(DeleteFiles, AFileThatResistsIsLeftForTheRestart) {
  int attempts = 0;
  SetRemoveFileFunction([&](const std::string&) {
    ++attempts;
    return false;
  });
  WriteFile(dir_ + "/locked.dll", "x");
  chmod((dir_ + "/locked.dll").c_str(), 0444);
  int restart = 0;
  EXPECT_FALSE(qob::common::DeleteFiles(dir_ + "/locked.dll", kDeleteNormal, &restart));
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(clock_.now_, 3000u);  // a second after each attempt, on the test clock
  EXPECT_EQ(restart, 1);
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_EQ(Pending()[0].source, "\\??\\" + dir_ + "/locked.dll");
  EXPECT_EQ(Pending()[0].target, "");
  struct stat st {};
  ASSERT_EQ(stat((dir_ + "/locked.dll").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR);  // "archive only": writable again

  // Without a flag to raise, the file is still registered.
  WriteFile(dir_ + "/other.dll", "x");
  EXPECT_FALSE(qob::common::DeleteFiles(dir_ + "/other.dll", kDeleteNormal, nullptr));
  // The running program's own file: registered, no restart asked for.
  restart = 0;
  EXPECT_FALSE(qob::common::DeleteFiles(GetModulePath(""), kDeleteNormal, &restart));
  EXPECT_EQ(restart, 0);
  EXPECT_EQ(Pending().size(), 2u);
  // A registration that fails raises no flag.
  WriteFile(dir_ + "/registry/HKEY_LOCAL_MACHINE.hive", "not a hive");
  EXPECT_FALSE(qob::common::DeleteFiles(dir_ + "/locked.dll", kDeleteNormal, &restart));
  EXPECT_EQ(restart, 0);
}

TEST_F(DeleteFiles, Wildcards) {
  for (const char* f : {"/w/a.txt", "/w/b.log", "/w/sub/c.txt", "/w/sub/d.log", "/w/x.txt/e.txt"})
    WriteFile(dir_ + f, "x");
  // Only sub-folders whose names match are entered.
  EXPECT_TRUE(qob::common::DeleteFiles(dir_ + "/w/*.txt", kDeleteNormal));
  EXPECT_FALSE(Exists(dir_ + "/w/a.txt"));
  EXPECT_FALSE(Exists(dir_ + "/w/x.txt"));  // entered, emptied, removed
  EXPECT_TRUE(Exists(dir_ + "/w/sub/c.txt"));
  EXPECT_TRUE(Exists(dir_ + "/w/b.log"));
  EXPECT_TRUE(qob::common::DeleteFiles(dir_ + "/w/*.*", kDeleteNormal | kDeleteKeepFolder));
  EXPECT_FALSE(Exists(dir_ + "/w/b.log"));
  EXPECT_FALSE(Exists(dir_ + "/w/sub/d.log"));
  EXPECT_TRUE(Exists(dir_ + "/w/sub"));  // the folders stay
  EXPECT_TRUE(qob::common::DeleteFiles(dir_ + "/w/*.*", kDeleteNormal));
  EXPECT_FALSE(Exists(dir_ + "/w"));

  // A link to another folder is deleted itself; what it points to stays.
  WriteFile(dir_ + "/outside/canary", "x");
  WriteFile(dir_ + "/l/f", "x");
  ASSERT_EQ(symlink((dir_ + "/outside").c_str(), (dir_ + "/l/link").c_str()), 0);
  EXPECT_TRUE(qob::common::DeleteFiles(dir_ + "/l/*.*", kDeleteNormal));
  EXPECT_FALSE(Exists(dir_ + "/l"));
  EXPECT_TRUE(Exists(dir_ + "/outside/canary"));
  // One file through the drive map; a missing one is done.
  WriteFile(drive_ + "/App/a.dll", "x");
  EXPECT_TRUE(qob::common::DeleteFiles("C:\\App\\a.dll", kDeleteNormal));
  EXPECT_FALSE(Exists(drive_ + "/App/a.dll"));
  EXPECT_TRUE(qob::common::DeleteFiles("C:\\App\\a.dll", kDeleteNormal));
}

TEST_F(DeleteFiles, NamesWithoutAWindowsFormAreDeletedByTheirNativeNames) {
  // UTF-8 outside Windows-1252, a byte that is no UTF-8, a backslash.
  const std::string names[] = {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xFF\xFE.bin", "a\\b.txt"};
  for (const std::string& name : names) {
    WriteFile(dir_ + "/n/" + name, "x");
    WriteFile(dir_ + "/n/" + name + "-folder/inner.txt", "x");
  }
  WriteFile(dir_ + "/n/??.txt", "a file really named so");
  EXPECT_TRUE(qob::common::DeleteFiles(dir_ + "/n/*", kDeleteNormal));
  EXPECT_FALSE(Exists(dir_ + "/n"));

  // One that resists is reported and left, and no deletion is registered
  // for a name that would stand for another file.
  WriteFile(dir_ + "/m/" + names[0], "x");
  WriteFile(dir_ + "/m/??.txt", "keep");
  SetRemoveFileFunction([](const std::string& native) {
    return native.find("\xE6\x97\xA5") == std::string::npos && unlink(native.c_str()) == 0;
  });
  int restart = 0;
  EXPECT_FALSE(qob::common::DeleteFiles(dir_ + "/m/*.txt", kDeleteNormal, &restart));
  EXPECT_TRUE(Exists(dir_ + "/m/" + names[0]));
  EXPECT_EQ(restart, 0);
  EXPECT_TRUE(Pending().empty());
}

class DeletionGuard : public testing::CommonTest {
 protected:
  void SetUp() override {
    testing::CommonTest::SetUp();
    env_.push_back(std::make_unique<testing::ScopedEnv>("QOB_FOLDER_PROGRAM_FILES", nullptr));
    env_.push_back(std::make_unique<testing::ScopedEnv>("HOME", (dir_ + "/home").c_str()));
    env_.push_back(std::make_unique<testing::ScopedEnv>("TEMP", (dir_ + "/temp").c_str()));
    env_.push_back(std::make_unique<testing::ScopedEnv>("QOB_FOLDER_PROGRAMS", (dir_ + "/programs").c_str()));
  }
  void TearDown() override {
    env_.clear();
    testing::CommonTest::TearDown();
  }
  std::vector<std::unique_ptr<testing::ScopedEnv>> env_;
};

TEST_F(DeletionGuard, RefusedDeletionsDeleteNothing) {
  const struct {
    std::string path;
    std::string canary;  // native; empty: none
  } refused[] = {
      {"\\*.*", ""},
      {"C:\\*.*", drive_ + "/canary"},
      {"%InstallDir%\\*.*", ""},
      {dir_ + "/%Missing%/x.dll", ""},
      {"/opt/../x", ""},
      {"/usr/*", ""},
      {"", ""},
      {"/", ""},
      {"C:\\", ""},
      {"relative\\*.*", ""},
      {dir_ + "/temp/*.*", dir_ + "/temp/canary"},
      {dir_ + "/home/*.*", dir_ + "/home/canary"},
      {dir_ + "/home/./*.*", dir_ + "/home/canary"},
      {dir_ + "/programs/*.*", dir_ + "/programs/canary"},
      // An empty variable between two separators: the parent folder would
      // be emptied in place of its sub-folder.
      {dir_ + "/programs/Other//*.*", dir_ + "/programs/Other/canary"},
      {dir_ + "/programs/Other/ /*.*", dir_ + "/programs/Other/canary"},
  };
  for (const auto& c : refused) {
    if (!c.canary.empty()) WriteFile(c.canary, "x");
    std::string reason;
    EXPECT_FALSE(IsDeletablePath(c.path, false, &reason)) << c.path;
    EXPECT_FALSE(reason.empty()) << c.path;
    EXPECT_FALSE(qob::common::DeleteFiles(c.path, kDeleteNormal)) << c.path;
    if (!c.canary.empty()) {
      EXPECT_TRUE(Exists(c.canary)) << c.path;
    }
  }
  // A link to a protected folder is that folder.
  fs::create_directories(dir_ + "/home");
  ASSERT_EQ(symlink((dir_ + "/home").c_str(), (dir_ + "/homelink").c_str()), 0);
  EXPECT_FALSE(IsDeletablePath(dir_ + "/homelink/*.*", false));
  // Folder removals are guarded as wildcard deletions are.
  EXPECT_FALSE(IsDeletablePath(dir_ + "/programs", true));
  EXPECT_TRUE(IsDeletablePath(dir_ + "/programs", false));  // one entry, not its contents

  // The product's folder below Programs may go.
  WriteFile(dir_ + "/programs/Velmora/a.lnk", "x");
  EXPECT_TRUE(IsDeletablePath(dir_ + "/programs/Velmora", true));
  EXPECT_TRUE(qob::common::DeleteFiles(dir_ + "/programs/Velmora/*.*", kDeleteNormal));
  EXPECT_FALSE(Exists(dir_ + "/programs/Velmora"));
  EXPECT_TRUE(Exists(dir_ + "/programs/canary"));
}

TEST_F(DeletionGuard, TheSystemsOwnTreesAreRefusedUnlessTheSuiteOwnsTheFolder) {
  SetDeletionTestRoot("/opt/qob-test-root");
  const struct {
    const char* path;
    bool whole_folder;
    bool allowed;
  } cases[] = {
      {"/usr/bin/*", false, false},
      {"/etc/ssh/*", false, false},
      {"/var/lib/*", false, false},
      {"/boot/grub/*", false, false},
      {"/usr/bin/", true, false},
      {"/usr/lib/x86_64-linux-gnu/*.so", false, false},
      {"/lib64/*", false, false},
      {"/opt/other/*", false, false},
      {"/var/tmp/*", false, false},  // the temporary folder itself
      {"/usr/bin/ls", false, true},  // one file, not a folder's contents
      {"/opt/qob-test-root/Velmora/*", false, true},
      {"/opt/qob-test-root/Velmora", true, true},
      {"/var/tmp/qob-scratch/*", false, true},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(IsDeletablePath(c.path, c.whole_folder, &reason), c.allowed) << c.path << " " << reason;
  }
  SetDeletionTestRoot("");
  EXPECT_FALSE(IsDeletablePath("/opt/qob-test-root/Velmora/*", false));
  // The product's own folder below the program-files folder (/opt here).
  EXPECT_TRUE(IsDeletablePath("/opt/Velmora/bin/*", false));
}

class TempFolder : public testing::CommonTest {
 protected:
  void SetUp() override {
    testing::CommonTest::SetUp();
    for (const char* name : {"TEMP", "Temp", "TMPDIR"})
      env_.push_back(std::make_unique<testing::ScopedEnv>(name, nullptr));
  }
  void TearDown() override {
    env_.clear();
    testing::CommonTest::TearDown();
  }
  std::vector<std::unique_ptr<testing::ScopedEnv>> env_;
};

TEST_F(TempFolder, Candidates) {
  WriteFile(dir_ + "/file", "x");
  testing::ScopedEnv local("QOB_FOLDER_LOCAL_SETTINGS", (dir_ + "/local").c_str());
  testing::ScopedEnv root("QOB_FOLDER_SYSTEM_ROOT", (dir_ + "/file/windows").c_str());
  {
    testing::ScopedEnv temp("Temp", (dir_ + "/t1").c_str());
    EXPECT_EQ(GetTempFolder(), dir_ + "/t1");
    EXPECT_TRUE(Exists(dir_ + "/t1"));  // made writable and still there
  }
  {
    testing::ScopedEnv temp("TEMP", (dir_ + "/file/t2").c_str());  // below a file: not writable
    EXPECT_EQ(GetTempFolder(), dir_ + "/local/Temp");
    EXPECT_TRUE(Exists(dir_ + "/local/Temp"));
  }
}

TEST_F(TempFolder, NothingWritableGivesTheFixedFolder) {
  WriteFile(dir_ + "/file", "x");
  testing::ScopedEnv local("QOB_FOLDER_LOCAL_SETTINGS", (dir_ + "/file/local").c_str());
  testing::ScopedEnv root("QOB_FOLDER_SYSTEM_ROOT", (dir_ + "/file/windows").c_str());
  EXPECT_EQ(GetTempFolder(), "/tmp");
  sys::OverridePlatformId(1);  // the 9x family without a profile list skips Local Settings
  EXPECT_EQ(GetTempFolder(), "/tmp");
}

}  // namespace
}  // namespace qob::common
