// File helpers and special folders.
#include "platform/system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <vector>

#include "platform/system/special_folders.h"
#include "test_support.h"

namespace platform::system {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;

int EntriesIn(const std::string& folder) {
  int n = 0;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") ++n;
    closedir(d);
  }
  return n;
}

TEST(Files, AtomicWriteAndReadBack) {
  TempFolder dir;
  const std::string path = dir.path() + "/data.bin";
  const std::string first("\0\x01\xff text\n", 9);
  ASSERT_TRUE(WriteFileAtomic(path, first, 0600));
  std::string data;
  ASSERT_TRUE(ReadWholeFile(path, data));
  EXPECT_EQ(data, first);
  ASSERT_TRUE(WriteFileAtomic(path, "second"));
  ASSERT_TRUE(ReadWholeFile(path, data));
  EXPECT_EQ(data, "second");
  EXPECT_EQ(EntriesIn(dir.path()), 1);  // no temporary file left behind

  struct stat st {};
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "/private", "x", 0600));
  ASSERT_EQ(stat((dir.path() + "/private").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Files, FailuresSayWhichPathAndWhy) {
  TempFolder dir;
  std::string data = "keep?", error;
  EXPECT_FALSE(ReadWholeFile(dir.path() + "/missing", data, &error));
  EXPECT_TRUE(data.empty());
  EXPECT_NE(error.find(dir.path() + "/missing"), std::string::npos);

  ASSERT_TRUE(WriteFileAtomic(dir.path() + "/big", std::string(1000, 'x')));
  EXPECT_FALSE(ReadWholeFile(dir.path() + "/big", data, &error, 999));
  EXPECT_TRUE(data.empty());
  EXPECT_TRUE(ReadWholeFile(dir.path() + "/big", data, &error, 1000));
  EXPECT_FALSE(ReadWholeFile(dir.path(), data, &error));  // a folder

  EXPECT_FALSE(WriteFileAtomic(dir.path() + "/no/such/folder/f", "x", 0644, &error));
  EXPECT_NE(error.find("/no/such/folder"), std::string::npos);
}

// A writer given a device or a pipe writes into it and leaves it as it is:
// replacing it by a regular file would, as root, replace /dev/null itself.
// The node of the null device is made in a folder of the test's own, so a
// broken writer never touches the machine's.
TEST(Files, AtomicWritersWriteIntoDevicesAndPipesInPlace) {
  TempFolder dir;
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The reader is a child that an alarm ends, so a writer that replaced the
  // pipe fails the test instead of hanging it.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);
    const int fd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    std::string received;
    char buf[256];
    ssize_t n = 0;
    while (fd >= 0 && (n = read(fd, buf, sizeof buf)) > 0) received.append(buf, static_cast<size_t>(n));
    _exit(received == "through the pipe" ? 0 : 1);
  }
  std::string error;
  EXPECT_TRUE(WriteFileAtomic(fifo, "through the pipe", 0644, &error)) << error;
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  const std::string null_node = dir.path() + "/null";
  if (mknod(null_node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    EXPECT_TRUE(WriteFileAtomic(null_node, "gone", 0644, &error)) << error;
    EXPECT_TRUE(WriteWatchedFile(null_node, "gone", 0644, &error)) << error;
    ASSERT_EQ(lstat(null_node.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
  }

  // A folder at the name is refused and stays.
  ASSERT_EQ(mkdir((dir.path() + "/folder").c_str(), 0700), 0);
  EXPECT_FALSE(WriteFileAtomic(dir.path() + "/folder", "x", 0644, &error));
  ASSERT_EQ(lstat((dir.path() + "/folder").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(Files, ReadersRefuseWhatIsNoRegularFileAtOnce) {
  TempFolder dir;
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, dir.path(), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    // In a child that an alarm ends: a reader waiting for a FIFO's writer
    // fails the test instead of hanging it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(20);
      std::string data, error, start_error;
      FileStamp stamp;
      int err = 0;
      const bool refused = !ReadWholeFile(path, data, &error) &&
                           ReadWholeFileStamped(path, data, stamp, 100, nullptr, &err) ==
                               ReadStatus::kCannotOpen &&
                           !ReadFileStart(path, 8, data, &start_error);
      _exit(refused && error.find(path) != std::string::npos && (err == EINVAL || err == EISDIR) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The start of a regular file: as many bytes as asked, or all it has.
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "/f", "%PDF-1.7 and more"));
  std::string start;
  ASSERT_TRUE(ReadFileStart(dir.path() + "/f", 8, start));
  EXPECT_EQ(start, "%PDF-1.7");
  ASSERT_TRUE(ReadFileStart(dir.path() + "/f", 100, start));
  EXPECT_EQ(start, "%PDF-1.7 and more");
}

TEST(Files, EveryWatchedVersionHasItsOwnStamp) {
  TempFolder dir;
  const std::string path = dir.path() + "/watched";
  EXPECT_FALSE(StampOfFile(path).exists);
  std::string data;
  FileStamp read_stamp;
  EXPECT_EQ(ReadWholeFileStamped(path, data, read_stamp, 100), ReadStatus::kCannotOpen);
  EXPECT_EQ(ReadWholeFileStamped(dir.path(), data, read_stamp, 100), ReadStatus::kCannotOpen);
  // Many saves of the same size in a row: far quicker than the file
  // system's clock ticks, yet no stamp repeats and each read matches.
  std::vector<FileStamp> seen;
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(WriteWatchedFile(path, i % 2 ? "odd" : "evn", 0444));
    ASSERT_EQ(ReadWholeFileStamped(path, data, read_stamp, 100), ReadStatus::kOk);
    EXPECT_EQ(read_stamp, StampOfFile(path));
    for (const FileStamp& earlier : seen) EXPECT_FALSE(earlier == read_stamp) << i;
    seen.push_back(read_stamp);
  }
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0222, 0u);
  EXPECT_EQ(ReadWholeFileStamped(path, data, read_stamp, 2), ReadStatus::kTooLarge);
  EXPECT_FALSE(read_stamp.exists);
}

// A replaced file keeps its bits exactly and, where the process may give
// them (a privileged one), its owner and group: root saving a user's
// document must not hand it to root.
TEST(Files, AWatchedFileKeepsItsOwnerAndMode) {
  TempFolder dir;
  const std::string path = dir.path() + "/doc";
  ASSERT_TRUE(WriteFileAtomic(path, "old", 0600));
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  const bool privileged = geteuid() == 0;
  if (privileged) {
    ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
  }
  ASSERT_TRUE(WriteWatchedFile(path, "new", 0666));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  if (privileged) {
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
  }
  std::string data;
  ASSERT_TRUE(ReadWholeFile(path, data));
  EXPECT_EQ(data, "new");
}

TEST(Files, FileLockExcludesOtherProcesses) {
  // Each process adds one to a counter under the lock; a lost update would
  // show in the total. Holders that remove the lock file as they let go,
  // while the others wait on it, must still have the counter to themselves,
  // and leave no lock file.
  const struct {
    bool remove;
    int processes, rounds;
  } cases[] = {{false, 2, 25}, {true, 4, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remove);
    TempFolder dir;
    const std::string lock_path = dir.path() + "/f.lock";
    const std::string counter = dir.path() + "/counter";
    ASSERT_TRUE(WriteFileAtomic(counter, "0"));
    auto add = [&] {
      for (int i = 0; i < c.rounds; ++i) {
        FileLock lock;
        if (!lock.Lock(lock_path, 0644)) return false;
        std::string text;
        if (!ReadWholeFile(counter, text)) return false;
        if (!WriteFileAtomic(counter, std::to_string(std::stoi(text) + 1))) return false;
        if (c.remove) lock.UnlockAndRemove();
        if (c.remove && lock.IsLocked()) return false;
      }
      return true;
    };
    std::vector<pid_t> children;
    for (int i = 1; i < c.processes; ++i) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) _exit(add() ? 0 : 1);
      children.push_back(child);
    }
    EXPECT_TRUE(add());
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string text;
    ASSERT_TRUE(ReadWholeFile(counter, text));
    EXPECT_EQ(text, std::to_string(c.processes * c.rounds));
    EXPECT_EQ(PathExists(lock_path), !c.remove);
  }
  TempFolder dir;
  FileLock lock;
  std::string error;
  EXPECT_FALSE(lock.Lock(dir.path() + "/no/such/folder/x.lock", 0644, &error));
  EXPECT_FALSE(lock.IsLocked());
  EXPECT_NE(error.find("x.lock"), std::string::npos);
  // A link planted under a lock's name, dangling or not, is not followed.
  ASSERT_EQ(symlink((dir.path() + "/made").c_str(), (dir.path() + "/y.lock").c_str()), 0);
  EXPECT_FALSE(lock.Lock(dir.path() + "/y.lock", 0644, &error));
  EXPECT_FALSE(PathExists(dir.path() + "/made"));
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "/made", "keep"));
  EXPECT_FALSE(lock.Lock(dir.path() + "/y.lock", 0644, &error));
  EXPECT_FALSE(lock.IsLocked());
}

TEST(Files, FoldersAndRemoval) {
  TempFolder dir;
  const std::string deep = dir.path() + "/a/b//c";
  ASSERT_TRUE(MakeDirectories(deep));
  EXPECT_TRUE(IsDirectory(deep));
  EXPECT_TRUE(MakeDirectories(deep));  // exists already
  ASSERT_TRUE(WriteFileAtomic(dir.path() + "/file", "x"));
  std::string error;
  EXPECT_FALSE(MakeDirectories(dir.path() + "/file/sub", 0777, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(MakeDirectories(dir.path() + "/file", 0777, &error));

  EXPECT_TRUE(PathExists(dir.path() + "/file"));
  EXPECT_FALSE(IsDirectory(dir.path() + "/file"));
  EXPECT_TRUE(RemovePath(dir.path() + "/file"));
  EXPECT_FALSE(PathExists(dir.path() + "/file"));
  EXPECT_FALSE(RemovePath(dir.path() + "/file", &error));
  EXPECT_FALSE(RemovePath(dir.path() + "/a", &error));  // not empty
  EXPECT_TRUE(RemovePath(deep));
  EXPECT_FALSE(PathExists(deep));
}

TEST(Files, PrivateTemporaryFolders) {
  TempFolder base;
  ScopedEnv tmp("QOB_FOLDER_TEMP", base.path());
  std::string a, b, error;
  ASSERT_TRUE(MakePrivateTempDirectory("qob-", a, &error)) << error;
  ASSERT_TRUE(MakePrivateTempDirectory("qob-", b, &error)) << error;
  EXPECT_NE(a, b);
  EXPECT_EQ(a.rfind(base.path() + "/qob-", 0), 0u);
  struct stat st {};
  ASSERT_EQ(stat(a.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(MakePrivateTempDirectory("../escape", a, &error));
  EXPECT_TRUE(a.empty());
}

TEST(SpecialFolders, EnvironmentThenSettingThenDefault) {
  ScopedEnv home("HOME", "/home/u");
  ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
  ScopedEnv tmpdir("TMPDIR", "/var/tmp/");
  ScopedEnv override_env("QOB_FOLDER_APPDATA", std::nullopt);
  ScopedEnv override_temp("QOB_FOLDER_TEMP", std::nullopt);
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::kAppData), "/home/u/.config");
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::kLocalAppData), "/home/u/.local/share");
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::kTemp), "/var/tmp");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(SpecialFolderPath(SpecialFolder::kAppData), "/cfg");
  }
  EXPECT_TRUE(SetSpecialFolder(SpecialFolder::kAppData, "/set/appdata/"));
  EXPECT_FALSE(SetSpecialFolder(SpecialFolder::kAppData, "relative"));
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::kAppData), "/set/appdata");
  {
    ScopedEnv over("QOB_FOLDER_APPDATA", "/env/appdata");
    EXPECT_EQ(SpecialFolderPath(SpecialFolder::kAppData), "/env/appdata");
  }
  EXPECT_TRUE(SetSpecialFolder(SpecialFolder::kAppData, ""));
  EXPECT_EQ(SpecialFolderPath(SpecialFolder::kAppData), "/home/u/.config");
  EXPECT_STREQ(SpecialFolderVariable(SpecialFolder::kCommonFiles), "QOB_FOLDER_COMMON_FILES");
}

TEST(SpecialFolders, EveryFolderHasAnAbsolutePath) {
  for (SpecialFolder id :
       {SpecialFolder::kDocuments, SpecialFolder::kDesktop, SpecialFolder::kAppData,
        SpecialFolder::kLocalAppData, SpecialFolder::kProgramFiles, SpecialFolder::kCommonFiles,
        SpecialFolder::kCommonDocuments, SpecialFolder::kTemp}) {
    const std::string path = SpecialFolderPath(id);
    ASSERT_FALSE(path.empty()) << static_cast<int>(id);
    EXPECT_EQ(path[0], '/');
    EXPECT_TRUE(path.size() == 1 || path.back() != '/');
  }
}

}  // namespace
}  // namespace platform::system
