// Dictionary files: sharing one file between handles, writing on flush and
// close, replacing files whole, and what happens at the end of a process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "lexibase/lexibase.h"
#include "test_util.h"

namespace lexibase_test {
namespace {

TEST(LexibaseFiles, OneFileOpenedTwiceSharesEntriesNotPositions) {
  TempDir dir;
  const std::string path = dir.File("shared.dic");
  const LbHandle a = Create(path);
  AddAll(a, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
  const LbHandle b = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(b, 0);
  ASSERT_NE(a, b);
  EXPECT_EQ(LbCount(b), 3) << "the changes not yet flushed are seen";
  ASSERT_EQ(LbSetPosition(a, 2), 1);
  ASSERT_EQ(LbSetPosition(b, 0), 1);
  ASSERT_EQ(LbNext(b), 1);
  EXPECT_EQ(LbGetPosition(a), 2);
  EXPECT_EQ(LbGetPosition(b), 1);
  ASSERT_EQ(AddText(b, "d", "4"), 1);
  EXPECT_EQ(LbFind(a, "d", nullptr, 0), 1);
  // Closing one handle writes nothing while the other is open.
  ASSERT_EQ(LbClose(a), 1);
  const LbHandle fresh_view = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(LbCount(fresh_view), 4);
  LbClose(fresh_view);
  ASSERT_EQ(LbClose(b), 1);
  // The last close wrote the file.
  const LbHandle again = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(Contents(again),
            (std::map<std::string, std::string>{
                {"a", Stored("1")}, {"b", Stored("2")}, {"c", Stored("3")}, {"d", Stored("4")}}));
  EXPECT_EQ(LbIsModified(again), 0);
  LbClose(again);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"shared.dic"})
      << "no temporary file is left behind";
}

TEST(LexibaseFiles, AReadOnlyHandleChangesNothing) {
  TempDir dir;
  const std::string path = dir.File("installed.dic");
  const LbHandle made = Create(path);
  AddAll(made, {{"a", "1"}, {"b", "2"}});
  ASSERT_EQ(LbClose(made), 1);
  const std::string installed = ReadFileBytes(path);

  const LbHandle ro = LbOpen(path.c_str(), 6 | LB_MODE_READ_ONLY, 0);
  ASSERT_NE(ro, 0);
  struct Change {
    const char* what;
    std::function<int32_t()> call;
  };
  const std::string data = Stored("x");
  const Change changes[] = {
      {"add", [&] { return LbAdd(ro, "c", data.data(), static_cast<int32_t>(data.size())); }},
      {"replace", [&] { return LbPut(ro, "a", data.data(), static_cast<int32_t>(data.size())); }},
      {"delete", [&] { return LbDelete(ro, 0); }},
      {"property", [&] { return LbSetProperty(ro, 15, "DW"); }},
      {"lock", [&] { return LbLock(ro, 1); }},
      {"changed state", [&] { return LbSetModified(ro, 1); }},
  };
  for (const Change& c : changes) {
    LbResetError();
    EXPECT_EQ(c.call(), 0) << c.what;
    EXPECT_EQ(LbGetLastError(), LB_ERR_READ_ONLY) << c.what;
  }
  // Reading, moving, the handle's own keep mark and a flush with nothing
  // awaiting work as on any handle.
  EXPECT_EQ(Contents(ro), (std::map<std::string, std::string>{{"a", Stored("1")}, {"b", Stored("2")}}));
  EXPECT_EQ(LbFind(ro, "b", nullptr, 0), 1);
  EXPECT_EQ(LbSetProperty(ro, 17, "256"), 1);
  EXPECT_EQ(LbIsModified(ro), 0);
  EXPECT_EQ(LbFlush(ro, nullptr), 1);
  // A copy elsewhere is no change of this file.
  EXPECT_EQ(LbFlush(ro, dir.File("copy.dic").c_str()), 1);

  // A writable handle of the same file still writes; the read-only one
  // sees its change but does not flush it.
  const LbHandle rw = LbOpen(path.c_str(), 6, 0);
  ASSERT_EQ(AddText(rw, "c", "3"), 1);
  EXPECT_EQ(LbFind(ro, "c", nullptr, 0), 1);
  LbResetError();
  EXPECT_EQ(LbFlush(ro, nullptr), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_READ_ONLY);
  EXPECT_EQ(ReadFileBytes(path), installed);
  EXPECT_EQ(LbDelete(rw, 0), 1);
  EXPECT_EQ(LbFlush(rw, nullptr), 1);
  EXPECT_NE(ReadFileBytes(path), installed);
  LbClose(rw);
  LbClose(ro);
}

TEST(LexibaseFiles, FlushWritesWholeFilesAndKeepsTheirPermissions) {
  TempDir dir;
  const std::string path = dir.File("perm.dic");
  const LbHandle h = Create(path);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  const std::string before = ReadFileBytes(path);
  ASSERT_EQ(AddText(h, "key", "data"), 1);
  EXPECT_EQ(ReadFileBytes(path), before) << "nothing is written before a flush";
  ASSERT_EQ(LbFlush(h, nullptr), 1);
  EXPECT_NE(ReadFileBytes(path), before);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A flush to another path writes a copy and leaves the state alone.
  ASSERT_EQ(AddText(h, "more", "x"), 1);
  const std::string copy = dir.File("copy.dic");
  ASSERT_EQ(LbFlush(h, copy.c_str()), 1);
  EXPECT_EQ(LbIsModified(h), 1);
  // ... unless it names the dictionary's own file.
  ASSERT_EQ(LbFlush(h, path.c_str()), 1);
  EXPECT_EQ(LbIsModified(h), 0);
  EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(path));
  EXPECT_EQ(LbFlush(h, dir.File("no/such/folder.dic").c_str()), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_IO);
  LbClose(h);
}

TEST(LexibaseFiles, CreateReplacesAnExistingFileWithAnEmptyDictionary) {
  TempDir dir;
  const std::string path = dir.File("work.dic");
  LbHandle h = Create(path);
  AddAll(h, {{"old", "entry"}});
  ASSERT_EQ(LbClose(h), 1);
  h = Create(path);
  ASSERT_NE(h, 0);
  EXPECT_EQ(LbCount(h), 0);
  LbClose(h);
  h = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(LbCount(h), 0);
  LbClose(h);
}

TEST(LexibaseFiles, ATemporaryDictionaryWritesOnlyWhenAFlushAsks) {
  TempDir dir;
  const std::string path = dir.File("work.dcc");
  const LbCreateBlock block{path.c_str(), 34, 25, 0, 15000000};
  LbHandle h = LbCreate(&block, 2 | LB_MODE_TEMPORARY);
  ASSERT_NE(h, 0);
  ASSERT_EQ(AddText(h, "scan", "#F1"), 1);
  EXPECT_EQ(LbIsModified(h), 1);
  EXPECT_EQ(LbOpen(path.c_str(), 2, 0), 0) << "not found by its name";
  ASSERT_EQ(LbClose(h), 1);
  EXPECT_TRUE(FilesIn(dir.path()).empty()) << "neither making nor closing writes";

  h = LbCreate(&block, 2 | LB_MODE_TEMPORARY);
  ASSERT_EQ(LbFlush(h, nullptr), 1);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"work.dcc"}) << "a flush asked for it";
  ASSERT_EQ(AddText(h, "kept", "1"), 1);
  ASSERT_EQ(LbFlush(h, nullptr), 1);
  ASSERT_EQ(AddText(h, "dropped", "2"), 1);
  ASSERT_EQ(LbClose(h), 1);
  h = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(Contents(h), (std::map<std::string, std::string>{{"kept", Stored("1")}}));
  LbClose(h);
  // A folder not made yet is made by the flush.
  const std::string later = dir.File("later/work.dcc");
  const LbCreateBlock in_new_folder{later.c_str(), 34, 25, 0, 15000000};
  h = LbCreate(&in_new_folder, LB_MODE_TEMPORARY);
  ASSERT_NE(h, 0);
  ASSERT_EQ(LbFlush(h, nullptr), 1);
  EXPECT_EQ(FilesIn(dir.File("later")), std::vector<std::string>{"work.dcc"});
  LbClose(h);
  const LbCreateBlock nameless{"", 34, 25, 0, 15000000};
  EXPECT_EQ(LbCreate(&nameless, LB_MODE_TEMPORARY), 0);
}

TEST(LexibaseFiles, AFileReplacedByAnotherProgramIsReadAnew) {
  TempDir dir;
  const std::string path = dir.File("outside.dic");
  const std::string other = dir.File("other.dic");
  LbHandle h = Create(other);
  AddAll(h, {{"from", "elsewhere"}});
  ASSERT_EQ(LbClose(h), 1);
  h = Create(path);
  ASSERT_EQ(LbFlush(h, nullptr), 1);
  ASSERT_EQ(rename(other.c_str(), path.c_str()), 0);
  // The open, unchanged dictionary is not reused for the new file.
  const LbHandle second = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(second, 0);
  EXPECT_EQ(LbCount(second), 1);
  EXPECT_EQ(LbCount(h), 0);
  LbClose(second);
  LbClose(h);
}

TEST(LexibaseFiles, RelativeNamesAndNamesInWindows1252) {
  TempDir dir;
  const std::string name = "Dicci\xF3n.dic";  // Windows-1252 'o' with acute accent
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  const LbHandle h = Create(name);
  ASSERT_EQ(chdir(cwd), 0);
  ASSERT_NE(h, 0);
  LbClose(h);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"Dicci\xC3\xB3n.dic"})
      << "the file system name is UTF-8";
  const LbHandle again = LbOpen((dir.path() + "/" + name).c_str(), 2, 0);
  EXPECT_NE(again, 0);
  LbClose(again);
}

TEST(LexibaseFiles, AFifoIsRefusedWithoutWaiting) {
  TempDir dir;
  const std::string path = dir.File("fifo.dic");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(LbOpen(path.c_str(), 2, 0), 0);
}

// Changes of handles that are never closed (the keep mark asks callers not
// to) are written when the process ends normally.
TEST(LexibaseFiles, ChangesStillOpenAtExitAreWritten) {
  TempDir dir;
  const std::string path = dir.File("kept.dic");
  LbHandle h = Create(path);
  ASSERT_EQ(LbClose(h), 1);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const LbHandle kept = LbOpen(path.c_str(), 2, 0);
    LbSetProperty(kept, 17, "256");
    AddText(kept, "learned", "entry");
    exit(0);  // runs the library's end-of-process work, no LbClose
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  h = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(LbFind(h, "learned", nullptr, 0), 1);
  LbClose(h);
}

// Readers on several threads share the library while a writer changes
// another dictionary; run under the sanitizers this checks the locking.
TEST(LexibaseFiles, ThreadsReadWhileAnotherWrites) {
  TempDir dir;
  const LbHandle shared = Create(dir.File("read.dic"));
  for (int i = 0; i < 2000; ++i) AddText(shared, "key" + std::to_string(i), "v");
  const LbHandle written = Create(dir.File("write.dic"));
  std::vector<std::thread> threads;
  std::atomic<int> misses{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      const LbHandle own = LbOpen(dir.File("read.dic").c_str(), 2, 0);
      for (int i = 0; i < 2000; ++i) {
        const std::string key = "key" + std::to_string((i * 7 + t) % 2000);
        if (LbFind(own, key.c_str(), nullptr, 0) != 1) ++misses;
        LbNext(own);
        char buf[16];
        LbRead(own, LbGetPosition(own), buf, sizeof buf, nullptr, 0);
      }
      LbClose(own);
    });
  }
  threads.emplace_back([&] {
    for (int i = 0; i < 2000; ++i) AddText(written, "w" + std::to_string(i), "data");
  });
  for (auto& t : threads) t.join();
  EXPECT_EQ(misses.load(), 0);
  EXPECT_EQ(LbCount(written), 2000);
  LbClose(written);
  LbClose(shared);
}

// Runs churn(t) on `churners` threads and read_round() over and over on
// `readers` threads until every churner is done.
void ChurnWhileReading(int churners, int readers, const std::function<void(int)>& churn,
                       const std::function<void()>& read_round) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> churning, reading;
  for (int t = 0; t < churners; ++t) churning.emplace_back(churn, t);
  for (int r = 0; r < readers; ++r) {
    reading.emplace_back([&] {
      while (!stop.load()) {
        read_round();
        std::this_thread::yield();  // leave the closing threads room
      }
    });
  }
  for (auto& t : churning) t.join();
  stop = true;
  for (auto& t : reading) t.join();
}

// A new temporary dictionary of `path` holding `keys` (data "v"), the
// handle on the last key added.
LbHandle TemporaryWith(const std::string& path, std::initializer_list<const char*> keys) {
  const LbCreateBlock block{path.c_str(), 34, 25, 0, 1000};
  const LbHandle h = LbCreate(&block, LB_MODE_TEMPORARY);
  for (const char* key : keys) AddText(h, key, "v");
  return h;
}

// Handles are closed and their slots, stores and locks reused while other
// threads still read through the old values: such a read fails, or (before
// the close) reads its own dictionary, never another one's entry.
TEST(LexibaseFiles, ReadsThroughHandlesClosedMeanwhileFailCleanly) {
  TempDir dir;
  constexpr int kChurners = 3;
  std::array<std::atomic<LbHandle>, kChurners> published{};
  std::atomic<int> wrong{0}, read{0};
  ChurnWhileReading(
      kChurners, 2,
      [&](int t) {
        const std::string path = dir.File("churn" + std::to_string(t) + ".dic");
        const std::string key(1, static_cast<char>('a' + t));
        for (int i = 0; i < 300; ++i) {
          const LbHandle h = TemporaryWith(path, {key.c_str()});
          published[t] = h;
          LbClose(h);
        }
      },
      [&] {
        for (int t = 0; t < kChurners; ++t) {
          char key[8] = {};
          if (LbRead(published[t].load(), 0, key, sizeof key, nullptr, 0) != 1) continue;
          ++read;
          if (key[0] != 'a' + t || key[1] != '\0') ++wrong;
        }
      });
  EXPECT_EQ(wrong.load(), 0) << read.load() << " reads succeeded";
  // Every value published is closed by now.
  for (int t = 0; t < kChurners; ++t) {
    EXPECT_EQ(LbRead(published[t].load(), 0, nullptr, 0, nullptr, 0), 0);
    EXPECT_EQ(LbGetLastError(), LB_ERR_HANDLE);
  }
}

// Calls through handles closed before (whose slots new handles reuse at
// once) all fail, and never move a live handle: navigation runs without
// the store's lock, so only the handle's value tells them apart.
TEST(LexibaseFiles, ClosedHandlesNeverReachTheHandlesThatReuseTheirSlots) {
  TempDir dir;
  constexpr int kChurners = 2;
  std::array<std::atomic<LbHandle>, kChurners> closed{};
  std::atomic<int> disturbed{0}, answered{0};
  ChurnWhileReading(
      kChurners, 1,
      [&](int t) {
        const std::string path = dir.File("slots" + std::to_string(t) + ".dic");
        for (int i = 0; i < 300; ++i) {
          const LbHandle h = TemporaryWith(path, {"b", "a"});  // on "a", the first
          std::this_thread::yield();
          if (LbGetPosition(h) != 0) ++disturbed;
          LbClose(h);
          closed[t] = h;
        }
      },
      [&] {
        for (int t = 0; t < kChurners; ++t) {
          const LbHandle h = closed[t].load();
          if (h == 0) continue;
          if (LbNext(h) != 0 || LbPrevious(h) != 0 || LbGetPosition(h) != -1 ||
              LbSetPosition(h, 1) != 0 || LbRead(h, 0, nullptr, 0, nullptr, 0) != 0) {
            ++answered;
          }
        }
      });
  EXPECT_EQ(disturbed.load(), 0);
  EXPECT_EQ(answered.load(), 0);
}

}  // namespace
}  // namespace lexibase_test
