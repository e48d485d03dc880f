// Shared-file counts and App Paths lists.
#include "qob/common/shared_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/system/registry.h"
#include "qob/common/registry_helpers.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;
namespace reg = platform::system::registry;

class SharedDllCounts : public testing::CommonTest {};
// Fixture whose List helper returns the Path list stored for a program's App Paths entry.
class AppPaths : public testing::CommonTest {
 protected:
  static std::string List(const char* program) {
    std::string list;
    // The result of the read is ignored, and callers compare only the text left in list.
    ReadRegistryText(sys::HKEY_LOCAL_MACHINE, std::string(kAppPathsKey) + "\\" + program, "Path", list);
    return list;
  }
};

TEST_F(SharedDllCounts, AddAndRelease) {
  // For a file that does not exist, each add returns 1 again instead of adding up.
  EXPECT_EQ(AddSharedDllRef("C:\\Shared\\new.dll"), 1u);  // no file yet
  EXPECT_EQ(AddSharedDllRef("C:\\Shared\\new.dll"), 1u);  // still none: 1 again
  // drive_ is the folder that "C:\\" maps to, so this creates C:\Shared\lib.dll and later adds
  // count up from 1.
  WriteFile(drive_ + "/Shared/lib.dll", "x");
  EXPECT_EQ(AddSharedDllRef("C:\\Shared\\lib.dll"), 1u);
  EXPECT_EQ(AddSharedDllRef("C:\\Shared\\lib.dll"), 2u);
  EXPECT_EQ(AddSharedDllRef("C:\\Shared\\lib.dll"), 3u);
  EXPECT_EQ(GetSharedDllRef("C:\\Shared\\lib.dll"), 3u);
  EXPECT_EQ(ReleaseSharedDllRef("C:\\Shared\\lib.dll"), 2u);
  EXPECT_EQ(ReleaseSharedDllRef("C:\\Shared\\lib.dll"), 1u);
  EXPECT_EQ(ReleaseSharedDllRef("C:\\Shared\\lib.dll"), 0u);  // the last one: value deleted
  EXPECT_FALSE(RegValueExists(sys::HKEY_LOCAL_MACHINE, kSharedDllsKey, "C:\\Shared\\lib.dll"));
  // Releasing when no value exists stays at 0 instead of wrapping below zero.
  EXPECT_EQ(ReleaseSharedDllRef("C:\\Shared\\lib.dll"), 0u);
  EXPECT_EQ(ReleaseSharedDllRef(""), 0u);

  // A file that no longer exists loses its value whatever it held.
  ASSERT_EQ(reg::WriteDword(sys::Hive::kLocalMachine, kSharedDllsKey, "C:\\Shared\\gone.dll", 5),
            sys::ERROR_SUCCESS);
  // Although 5 is stored, the file is missing, so release returns 0 and the value is deleted.
  EXPECT_EQ(ReleaseSharedDllRef("C:\\Shared\\gone.dll"), 0u);
  EXPECT_EQ(GetSharedDllRef("C:\\Shared\\gone.dll"), 0u);

  // Stored counts of 0 and below are the last reference.
  for (uint32_t stored : {0u, 0xFFFFFFFFu}) {
    // 0xFFFFFFFF is the stored DWORD for -1, so it falls under "0 and below" with 0 itself.
    ASSERT_EQ(reg::WriteDword(sys::Hive::kLocalMachine, kSharedDllsKey, "C:\\Shared\\lib.dll", stored),
              sys::ERROR_SUCCESS);
    EXPECT_EQ(GetSharedDllRef("C:\\Shared\\lib.dll"), 0u);
    EXPECT_EQ(ReleaseSharedDllRef("C:\\Shared\\lib.dll"), 0u);
    EXPECT_FALSE(RegValueExists(sys::HKEY_LOCAL_MACHINE, kSharedDllsKey, "C:\\Shared\\lib.dll"));
  }
}

TEST_F(SharedDllCounts, TwoProcessesCountingAtOnceLoseNothing) {
  // An uninstall that finds the count too low deletes a library in use.
  WriteFile(drive_ + "/Shared/lib.dll", "x");
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    const pid_t child = fork();
    if (child == 0) {
      // Two processes each add 200, and the total of 400 holds only if each read-modify-write is
      // done under a lock shared between processes.
      for (int i = 0; i < 200; ++i) AddSharedDllRef("C:\\Shared\\lib.dll");
      // Each process adds 50 distinct folders, so a complete list holds 100 entries, which means
      // 99 semicolons.
      for (int i = 0; i < 50; ++i) AddAppPathFolder("C:\\App\\prog.exe", "C:\\F" + std::to_string(p) + "_" + std::to_string(i));
      _exit(0);
    }
    ASSERT_GT(child, 0);
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(GetSharedDllRef("C:\\Shared\\lib.dll"), 400u);
  std::string list;
  ReadRegistryText(sys::HKEY_LOCAL_MACHINE, std::string(kAppPathsKey) + "\\prog.exe", "Path", list);
  EXPECT_EQ(std::count(list.begin(), list.end(), ';'), 99) << list;
}

TEST_F(AppPaths, FoldersOnceAndRemoval) {
  // The first add also sets the key's default value to the program's full path, as the read below
  // checks.
  AddAppPathFolder("C:\\Prog\\Velmora\\tolvane.exe", "C:\\Prog\\Velmora");
  EXPECT_EQ(List("tolvane.exe"), "C:\\Prog\\Velmora");
  std::string target;
  ASSERT_TRUE(ReadRegistryText(sys::HKEY_LOCAL_MACHINE, std::string(kAppPathsKey) + "\\tolvane.exe", "", target));
  EXPECT_EQ(target, "C:\\Prog\\Velmora\\tolvane.exe");
  // Folders are compared ignoring case and a trailing separator, so this folder is not added a
  // second time.
  AddAppPathFolder("C:\\Prog\\Velmora\\tolvane.exe", "c:\\prog\\velmora\\");  // the same folder
  EXPECT_EQ(List("tolvane.exe"), "C:\\Prog\\Velmora");
  AddAppPathFolder("C:\\Prog\\Velmora\\tolvane.exe", "C:\\Shared");
  EXPECT_EQ(List("tolvane.exe"), "C:\\Prog\\Velmora;C:\\Shared");
  // PathListContains ignores quotes, empty entries, a trailing dot or separator, and case; "C:\\"
  // does not match "C:\\A" because there is no prefix matching.
  EXPECT_TRUE(PathListContains("\"C:\\A\";;C:\\B.", "c:\\b\\"));
  EXPECT_FALSE(PathListContains("C:\\A;C:\\B", "C:\\"));

  // Removal also ignores case. Removing the last folder then deletes the program's whole key.
  RemoveAppPathFolder("C:\\Prog\\Velmora\\tolvane.exe", "C:\\PROG\\VELMORA");
  EXPECT_EQ(List("tolvane.exe"), "C:\\Shared");
  RemoveAppPathFolder("C:\\Prog\\Velmora\\tolvane.exe", "C:\\Shared");
  EXPECT_FALSE(RegKeyExists(sys::HKEY_LOCAL_MACHINE, std::string(kAppPathsKey) + "\\tolvane.exe"));

  AddAppPathFolder("C:\\P\\a.exe", "C:\\X");
  AddAppPathFolder("C:\\P\\a.exe", "C:\\Y");
  // "*.*" removes every folder and the program's key, while the App Paths key itself stays.
  RemoveAppPathFolder("C:\\P\\a.exe", "*.*");
  EXPECT_FALSE(RegKeyExists(sys::HKEY_LOCAL_MACHINE, std::string(kAppPathsKey) + "\\a.exe"));
  EXPECT_TRUE(RegKeyExists(sys::HKEY_LOCAL_MACHINE, kAppPathsKey));
}

TEST_F(AppPaths, EntriesOfOtherProgramsAndUnreadableListsStay) {
  AddAppPathFolder("C:\\Other\\setup.exe", "C:\\Other");
  // The entry is removed only when its default value names the same program, compared ignoring
  // case. C:\Mine\setup.exe shares the file name, yet it leaves the C:\Other entry in place.
  RemoveAppPathEntry("C:\\Mine\\setup.exe");
  EXPECT_EQ(List("setup.exe"), "C:\\Other");
  RemoveAppPathEntry("c:\\other\\SETUP.EXE");
  EXPECT_FALSE(RegKeyExists(sys::HKEY_LOCAL_MACHINE, std::string(kAppPathsKey) + "\\setup.exe"));

  const std::string key = std::string(kAppPathsKey) + "\\odd.exe";
  // A binary Path value is not a readable list.
  ASSERT_EQ(reg::WriteValue(sys::Hive::kLocalMachine, key, "Path", sys::RegValue::Binary("\x01\x02")),
            sys::ERROR_SUCCESS);
  // Adding leaves the binary value as it is and writes no default value either.
  AddAppPathFolder("C:\\P\\odd.exe", "C:\\P");
  sys::RegValue value;
  ASSERT_EQ(reg::ReadValue(sys::Hive::kLocalMachine, key, "Path", value), sys::ERROR_SUCCESS);
  EXPECT_EQ(value.type, sys::REG_BINARY);  // not replaced
  EXPECT_FALSE(RegValueExists(sys::HKEY_LOCAL_MACHINE, key, ""));

  // A path that names no file touches nothing.
  AddAppPathFolder("C:\\", "C:\\P");
  // "C:\\" names no file, so no program key is derived from it, and the odd.exe key stays.
  RemoveAppPathFolder("C:\\", "*.*");
  RemoveAppPathEntry("C:\\");
  EXPECT_TRUE(RegKeyExists(sys::HKEY_LOCAL_MACHINE, key));
}

}  // namespace
}  // namespace qob::common
