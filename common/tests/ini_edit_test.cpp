// Editing and saving settings files, and one file shared by several objects
// and processes.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/system/files.h"
#include "qob/common/ini_file.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

class IniEditTest : public testing::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    path_ = dir_ + "/s/t.ini";
  }
  // Loads `text` from the file, auto refresh off unless asked.
  void LoadText(CIniFile& ini, const std::string& text, bool auto_refresh = false) {
    WriteFile(path_, text);
    ini.SetAutoRefresh(auto_refresh);
    ASSERT_TRUE(ini.Load(path_));
  }
  std::string path_;
};

using IniSave = IniEditTest;
using IniEdit = IniEditTest;
using IniSharedFile = IniEditTest;
using IniUnsafeFiles = IniEditTest;

TEST_F(IniSave, WritesOneCrlfAndDeletesEmptyTexts) {
  CIniFile ini;
  LoadText(ini, "[End_Of_File]\r\n[A]\r\nk = 1 \r\n\r\n\r\n");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(ReadFile(path_), "\r\n[A]\r\nk = 1\r\n");
  EXPECT_FALSE(ini.IsModified());
  // Saving again over the read-only file works; a text of headers only
  // deletes it.
  LoadText(ini, "[A]\r\n\r\n  [B]\r\n");
  EXPECT_TRUE(ini.Save());
  EXPECT_FALSE(Exists(path_));
  // Its lock goes with it: nothing is left in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/s"));
  // A comment is content.
  LoadText(ini, "[A]\r\n; note\r\n");
  EXPECT_TRUE(ini.Save());
  EXPECT_TRUE(Exists(path_));
}

TEST_F(IniSave, ErrorCodesAndFolders) {
  CIniFile ini;
  EXPECT_FALSE(ini.Save(dir_ + "/x.ini"));
  EXPECT_EQ(ini.GetLastError(), kIniNothingToSave);
  EXPECT_FALSE(ini.SaveAs(dir_ + "/x.ini"));
  EXPECT_EQ(ini.GetLastError(), kIniNothingToSave);

  LoadText(ini, "[A]\r\nk = 1\r\n");
  ini.SetReadOnly(true);
  EXPECT_FALSE(ini.Save());
  EXPECT_EQ(ini.GetLastError(), kIniReadOnly);
  EXPECT_TRUE(ini.SaveAs(dir_ + "/copy.ini"));
  EXPECT_EQ(ReadFile(dir_ + "/copy.ini"), "[A]\r\nk = 1\r\n");
  EXPECT_EQ(ini.GetFileName(), path_);
  ini.SetReadOnly(false);

  // A missing folder is created.
  EXPECT_TRUE(ini.Save(dir_ + "/new/deeper/t.ini"));
  EXPECT_TRUE(Exists(dir_ + "/new/deeper/t.ini"));
  // A folder that cannot be written: code 7, modified stays.
  if (geteuid() != 0) {
    ASSERT_EQ(mkdir((dir_ + "/locked").c_str(), 0555), 0);
    ini.SetAutoRefresh(false);
    ini.WriteKey("A", "k", "2");
    EXPECT_FALSE(ini.Save(dir_ + "/locked/t.ini"));
    EXPECT_EQ(ini.GetLastError(), kIniCannotCreate);
    EXPECT_TRUE(ini.IsModified());
  }
  // An empty file name writes nothing and succeeds.
  CIniFile unnamed;
  unnamed.CreateNew("");
  unnamed.SetAutoRefresh(false);
  unnamed.AppendKey("A", "k", "v");
  EXPECT_TRUE(unnamed.Save());
}

TEST_F(IniSave, AFileThatCouldNotBeReadIsNeverReplaced) {
  for (const bool auto_refresh : {false, true}) {
    SCOPED_TRACE(auto_refresh);
    // Over the size limit (sparse, so cheap): Load fails, and every edit
    // after it is refused instead of saving a text of one key over it.
    WriteFile(path_, "[A]\r\nk = 1\r\n");
    ASSERT_EQ(truncate(path_.c_str(), static_cast<off_t>(kMaxIniTextBytes) + 1), 0);
    CIniFile ini;
    ini.SetAutoRefresh(auto_refresh);
    EXPECT_FALSE(ini.Load(path_));
    EXPECT_TRUE(ini.IsUnreadable());
    EXPECT_FALSE(ini.SaveKey("A", "k", "2"));
    EXPECT_FALSE(ini.AppendKey("B", "k", "2"));
    EXPECT_FALSE(ini.Save());
    struct stat st {};
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, static_cast<off_t>(kMaxIniTextBytes) + 1);
    // Readable again: edits work on its text.
    WriteFile(path_, "[A]\r\nk = 1\r\n");
    EXPECT_TRUE(ini.Load());
    EXPECT_TRUE(ini.SaveKey("A", "j", "2"));
    if (!auto_refresh) {
      EXPECT_TRUE(ini.Save());
    }
    EXPECT_EQ(ReadFile(path_), "[A]\r\nk = 1\r\nj = 2\r\n");
  }
  // A missing file is not unreadable: the first edit creates it.
  std::remove(path_.c_str());
  CIniFile fresh;
  EXPECT_FALSE(fresh.Load(path_));
  EXPECT_FALSE(fresh.IsUnreadable());
  EXPECT_TRUE(fresh.SaveKey("A", "k", "1"));
  EXPECT_EQ(ReadFile(path_), "[A]\r\nk = 1\r\n");
}

TEST_F(IniEdit, WriteKeyCases) {
  CIniFile ini;
  LoadText(ini, "[A]\r\nPath = C:\\Program\r\nx = 1\r\n\r\n\r\n[B]\r\ny = 2\r\n", true);
  ASSERT_TRUE(ini.WriteKey("A", "Path", "C:\\Prog"));
  EXPECT_EQ(ini.ReadKey("A", "Path"), "C:\\Prog");
  const sys::FileStamp after_first = sys::StampOfFile(path_);
  ASSERT_TRUE(ini.WriteKey("A", "path", "C:\\Prog"));  // same value: no save
  EXPECT_EQ(sys::StampOfFile(path_), after_first);
  // A new key goes after the section's last key line, before the empty lines.
  ASSERT_TRUE(ini.WriteKey("A", "New", "n"));
  ASSERT_TRUE(ini.WriteKey("C", "z", "3"));
  EXPECT_EQ(ReadFile(path_),
            "[A]\r\nPath = C:\\Prog\r\nx = 1\r\nNew = n\r\n\r\n\r\n[B]\r\ny = 2\r\n[C]\r\nz = 3\r\n");
  // An unsafe line changes nothing.
  EXPECT_FALSE(ini.WriteKey("A", "x", "1\r\n[Evil]"));
  EXPECT_EQ(ini.ReadKey("Evil", "k"), "");
}

TEST_F(IniEdit, KeyBeforeEndsecIsSeenAndReplaced) {
  CIniFile ini;
  LoadText(ini, "[A]\r\na = 1\r\n#endsec\r\nhidden = 2\r\n[B]\r\n");
  ASSERT_TRUE(ini.WriteKey("A", "k", "v"));
  EXPECT_EQ(ini.GetText(), "[A]\r\na = 1\r\nk = v\r\n#endsec\r\nhidden = 2\r\n[B]\r\n");
  EXPECT_EQ(ini.ReadKey("A", "k"), "v");
  ASSERT_TRUE(ini.WriteKey("A", "k", "w"));
  EXPECT_EQ(ini.CountKeys("A", "k"), 1);
  EXPECT_EQ(ini.ReadKey("A", "k"), "w");
}

TEST_F(IniEdit, AppendsInsertsAndDeletes) {
  CIniFile ini;
  ini.CreateNew(path_);
  ini.SetAutoRefresh(false);
  ASSERT_TRUE(ini.AppendKey("Log", "File", "a"));
  ASSERT_TRUE(ini.AppendKey("Log", "File", "b"));
  ASSERT_TRUE(ini.AppendKeyList("Log", "List", {"x", "y"}));
  EXPECT_EQ(ini.GetText(), "[Log]\r\nFile = a\r\nFile = b\r\nList = x, y\r\n");
  EXPECT_TRUE(ini.IsModified());
  EXPECT_TRUE(ini.AppendKey("", "k", "v"));  // empty: nothing
  ASSERT_TRUE(ini.Save());
  EXPECT_FALSE(ini.IsModified());

  // An insertion before the cursor keeps the enumeration on its line.
  LoadText(ini, "[F]\r\nfile = a\r\nfile = b\r\nfile = c\r\n");
  CIniFile::StringArray items;
  ASSERT_EQ(ini.FindKeyList("F", "file", items), 1);
  ASSERT_TRUE(ini.InsertText(ini.FindSection("F"), "file = inserted"));
  ASSERT_EQ(ini.FindNextKeyList("file", items), 1);
  EXPECT_EQ(items[0], "b");

  LoadText(ini, "[First]\r\nk = 1\r\n\r\n[Second]\r\nk = 2\r\nj = 3\r\n\r\n");
  ASSERT_TRUE(ini.DeleteSection("First"));
  EXPECT_EQ(ini.GetText(), "[Second]\r\nk = 2\r\nj = 3\r\n");
  EXPECT_FALSE(ini.DeleteSection("First"));
  ASSERT_TRUE(ini.DeleteKey("Second", "K"));
  EXPECT_EQ(ini.GetText(), "[Second]\r\nj = 3\r\n");
  EXPECT_FALSE(ini.DeleteKey("Second", "k"));
  EXPECT_EQ(ini.ReplaceAll("j", "jj"), 1);
  EXPECT_EQ(ini.ReplaceAll("x", "x"), 0);
}

TEST_F(IniEdit, BinaryKeys) {
  CIniFile ini;
  LoadText(ini, "[B]\r\n");
  const uint8_t bytes[] = {10, 255, 16};
  EXPECT_TRUE(ini.SaveBinaryKey("B", "none", bytes, 0));
  EXPECT_EQ(ini.ReadKey("B", "none"), "");
  ASSERT_TRUE(ini.SaveBinaryKey("B", "b", bytes, 3));
  EXPECT_EQ(ini.ReadKey("B", "b"), "0a-ff-10");
  std::vector<uint8_t> back;
  EXPECT_EQ(ini.ReadBinaryKey("B", "b", back, -1), 3);
  EXPECT_EQ(back, std::vector<uint8_t>(bytes, bytes + 3));
  EXPECT_EQ(ini.ReadBinaryKey("B", "b", back, 1), 1);
}

TEST_F(IniEdit, LinesThatWouldReadAsSomethingElseAreRefused) {
  struct BreakingPool : IniPool {
    std::string ExpandText(std::string_view t) override {
      return t == "%Break%" ? "a\r\n[Evil]" : std::string(t);
    }
  } pool;
  const std::string nul("a\0b", 3);
  const struct {
    std::string section, key, value;
    bool pooled;
  } cases[] = {
      {"A", "k", "v\r\nx = 1", false}, {"A", "k", "v\n", false},   {"A", "k", nul, false},
      {"A", "k\r", "v", false},        {"A\n[B]", "k", "v", false}, {"A", "[Evil]", "v", false},
      {"A", "k", "%Break%", true},
      // Keys that would read back as another line kind or another key.
      {"A", "#if 0", "v", false},       {"A", "#endsec", "v", false}, {"A", "Mode=x", "v", false},
      {"A", ";note", "v", false},       {"A", "//x", "v", false},     {"A", "'x", "v", false},
      {"A", " k", "v", false},          {"A", "k\t", "v", false},     {"A", std::string("k\0", 2), "v", false},
  };
  const std::string original = "[A]\r\nk = old\r\n";
  for (const auto& c : cases) {
    CIniFile ini;
    LoadText(ini, original, true);
    if (c.pooled) ini.SetParseVars(&pool);
    EXPECT_FALSE(ini.WriteKey(c.section, c.key, c.value)) << c.key << c.value;
    EXPECT_EQ(ini.GetLastError(), kIniRefusedName) << c.key << c.value;
    EXPECT_FALSE(ini.SaveKey(c.section, c.key, c.value)) << c.key << c.value;
    EXPECT_EQ(ini.GetLastError(), kIniRefusedName) << c.key << c.value;
    EXPECT_FALSE(ini.AppendKey(c.section, c.key, c.value)) << c.value;
    EXPECT_FALSE(ini.SaveKeyList(c.section, c.key, {c.value})) << c.value;
    EXPECT_FALSE(ini.AppendKeyList(c.section, c.key, {c.value})) << c.value;
    EXPECT_EQ(ReadFile(path_), original);
    EXPECT_FALSE(ini.IsModified());
  }
}

TEST_F(IniEdit, KeysMatchOnTheirWholeName) {
  CIniFile ini;
  LoadText(ini, "[S]\r\nInstall Path = C:\\Prog\r\nInstallDir = d\r\n", true);
  ASSERT_TRUE(ini.WriteKey("S", "Install", "yes"));
  ASSERT_TRUE(ini.WriteKey("S", "install", "again"));  // replaces its own line only
  EXPECT_EQ(ReadFile(path_), "[S]\r\nInstall Path = C:\\Prog\r\nInstallDir = d\r\ninstall = again\r\n");
  EXPECT_EQ(ini.ReadKey("S", "Install Path"), "C:\\Prog");
  ASSERT_TRUE(ini.DeleteKey("S", "INSTALL"));
  EXPECT_EQ(ini.ReadKey("S", "install path"), "C:\\Prog");
  EXPECT_EQ(ini.CountKeys("S", "Install"), 0);
}

TEST_F(IniSave, FailedSaveIsReportedAndTheEditKept) {
  const std::string folder = dir_ + "/s";
  WriteFile(path_, "[S]\r\nk = 0\r\n");
  // A folder without write permission stops any user but root: as root,
  // the child runs as "nobody", who owns the folder (and may open it again).
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(path_.c_str(), 65534, 65534), 0);
  }
  EXPECT_TRUE(testing::InChild([&] {
    auto step = [](bool ok, const char* what) {
      if (!ok) std::fprintf(stderr, "failed: %s\n", what);
      return ok;
    };
    if (root && !step(setgid(65534) == 0 && setuid(65534) == 0, "becoming nobody")) return false;
    CIniFile ini;
    if (!step(ini.Load(path_) && chmod(folder.c_str(), 0555) == 0, "set-up")) return false;
    bool ok = step(!ini.WriteKey("S", "k", "1") && ini.GetLastError() == kIniCannotCreate &&
                       ini.IsModified(),
                   "a failed save is the edit's result");
    // Deleting the last key deletes the file, or says that it could not.
    CIniFile last;
    ok &= step(last.Load(path_) && !last.DeleteKey("S", "k") &&
                   last.GetLastError() == kIniCannotCreate && ReadFile(path_) == "[S]\r\nk = 0\r\n",
               "a failed deletion is the edit's result");
    // Another process saves meanwhile; the reload keeps the unsaved edit,
    // and the next save holds both.
    ok &= step(chmod(folder.c_str(), 0755) == 0 && testing::InChild([&] {
                 CIniFile other;
                 other.SetFileName(path_);
                 return other.WriteKey("S", "j", "2");
               }),
               "the other writer");
    ok &= step(ini.ReadKey("S", "j") == "2" && ini.ReadKey("S", "k") == "1" && ini.IsModified(),
               "the reload keeps the edit");
    ok &= step(ini.Save() && ReadFile(path_) == "[S]\r\nk = 1\r\nj = 2\r\n", "the merged save");
    return ok;
  }));
}

TEST_F(IniSave, KeepsTheModeAndWritesThroughLinks) {
  struct stat st {};
  for (const mode_t mode : {0600, 0640, 0444}) {
    std::remove(path_.c_str());
    CIniFile ini;
    LoadText(ini, "[S]\r\nk = 0\r\n", true);
    ASSERT_EQ(chmod(path_.c_str(), mode), 0);
    ASSERT_TRUE(ini.WriteKey("S", "k", "1"));
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, mode);
  }
  // A new file has no write bits: the read-only attribute.
  std::remove(path_.c_str());
  CIniFile created;
  created.SetFileName(path_);
  ASSERT_TRUE(created.WriteKey("S", "k", "1"));
  ASSERT_EQ(stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0222, 0u);

  // A link stays a link; its target (relative to the link's folder) gets
  // the change, and loses its last key by being deleted.
  const std::string target = dir_ + "/real/t.ini";
  WriteFile(target, "[S]\r\nk = 0\r\n");
  std::remove(path_.c_str());
  ASSERT_EQ(symlink("../real/t.ini", path_.c_str()), 0);
  CIniFile linked;
  ASSERT_TRUE(linked.Load(path_));
  ASSERT_TRUE(linked.WriteKey("S", "k", "1"));
  ASSERT_EQ(lstat(path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadFile(target), "[S]\r\nk = 1\r\n");
  ASSERT_TRUE(linked.DeleteKey("S", "k"));
  EXPECT_FALSE(Exists(target));
  ASSERT_EQ(lstat(path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(IniSave, TemporaryFilesOfDeadWritersAreRemoved) {
  WriteFile(path_, "[S]\r\nk = 0\r\n");
  // Writers killed while saving a text large enough to take a while.
  const std::string large = std::string(1 << 20, 'x');
  for (int round = 0; round < 5; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      CIniFile ini;
      ini.SetFileName(path_);
      for (int i = 0;; ++i) ini.WriteKey("S", "big", large + std::to_string(i));
    }
    usleep(30000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  // And one left for certain, beside names that are no such file.
  const std::string folder = dir_ + "/s";
  WriteFile(path_ + ".tmpAb12Cd", "stale");
  WriteFile(path_ + ".tmp-keep", "mine");
  WriteFile(folder + "/other.ini.tmpAb12Cd", "not ours");
  CIniFile ini;
  ini.SetFileName(path_);
  ASSERT_TRUE(ini.WriteKey("S", "k", "1"));
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  // The lock file lived only while the save held it.
  EXPECT_EQ(left, (std::vector<std::string>{"other.ini.tmpAb12Cd", "t.ini", "t.ini.tmp-keep"}));
}

TEST_F(IniUnsafeFiles, AFifoFailsAtOnce) {
  // Whoever may write the settings folder could plant one under its name.
  WriteFile(dir_ + "/s/other", "");
  ASSERT_EQ(mkfifo(path_.c_str(), 0666), 0);
  EXPECT_TRUE(testing::InChild([this] {
    CIniFile ini;
    return !ini.Load(path_) && ini.GetLastError() == kIniCannotOpen && ini.IsUnreadable() &&
           !ini.WriteKey("S", "k", "1") && ini.ReadKey("S", "k").empty();
  }));
}

TEST_F(IniSharedFile, TwoObjectsSeeEachOthersWrites) {
  CIniFile a, b;
  LoadText(a, "[S]\r\nk = 0\r\n", true);
  ASSERT_TRUE(b.Load(path_));
  for (const char* value : {"1", "2", "3"}) {  // same size, quicker than a clock tick
    ASSERT_TRUE(a.WriteKey("S", "k", value));
    EXPECT_EQ(b.ReadKey("S", "k"), value);
  }
  // B's write keeps A's other key.
  ASSERT_TRUE(a.WriteKey("S", "fromA", "x"));
  ASSERT_TRUE(b.WriteKey("S", "fromB", "y"));
  EXPECT_EQ(a.ReadKey("S", "fromA"), "x");
  EXPECT_EQ(a.ReadKey("S", "fromB"), "y");
}

TEST_F(IniSharedFile, DeletedKeysAndRemovedFilesStayGone) {
  CIniFile ini;
  LoadText(ini, "[S]\r\nk = 1\r\n", true);
  // Another process deletes the last key, which deletes the file.
  ASSERT_TRUE(testing::InChild([this] {
    CIniFile other;
    other.SetFileName(path_);
    return other.DeleteKey("S", "k") && !Exists(path_);
  }));
  ASSERT_TRUE(ini.WriteKey("S", "j", "2"));
  EXPECT_EQ(ReadFile(path_), "[S]\r\nj = 2\r\n");
  // A user removes the file to start afresh.
  ASSERT_EQ(unlink(path_.c_str()), 0);
  ASSERT_TRUE(ini.WriteKey("T", "x", "3"));
  EXPECT_EQ(ReadFile(path_), "[T]\r\nx = 3\r\n");
}

TEST_F(IniSharedFile, NewTextsAndStalePositions) {
  // A new text replaces the old file instead of being merged into it.
  WriteFile(path_, "[Old]\r\nk = 1\r\n");
  CIniFile log;
  log.CreateNew(path_);
  ASSERT_TRUE(log.AppendKey("Log", "File", "a"));
  EXPECT_EQ(ReadFile(path_), "[Log]\r\nFile = a\r\n");
  // A position taken before another writer replaced the file names nothing.
  CIniFile a, b;
  ASSERT_TRUE(a.Load(path_));
  ASSERT_TRUE(b.Load(path_));
  const CIniFile::Position body = a.FindSection("Log");
  ASSERT_TRUE(b.WriteKey("Log", "Other", "b"));
  EXPECT_FALSE(a.InsertText(body, "x = 1"));
  EXPECT_EQ(a.ReadKey("Log", "Other"), "b");
  EXPECT_EQ(a.ReadKey("Log", "x"), "");
}

TEST_F(IniSharedFile, ConcurrentProcessesKeepEveryKey) {
  WriteFile(path_, "[S]\r\n; shared\r\n");
  auto write_keys = [this](const char* prefix) {
    CIniFile ini;
    ini.SetFileName(path_);
    for (int i = 0; i < 200; ++i)
      if (!ini.WriteKey("S", prefix + std::to_string(i), std::to_string(i))) return false;
    return true;
  };
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) _exit(write_keys(c == 0 ? "a" : "b") ? 0 : 1);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  CIniFile ini;
  ASSERT_TRUE(ini.Load(path_));
  int found = 0;
  for (const char* prefix : {"a", "b"})
    for (int i = 0; i < 200; ++i)
      found += ini.ReadKey("S", prefix + std::to_string(i)) == std::to_string(i);
  EXPECT_EQ(found, 400);
  // Each writer removed the lock as it let go, while the other waited on
  // it: no edit was lost, and no lock file is left.
  EXPECT_FALSE(Exists(path_ + ".lock"));
}

}  // namespace
}  // namespace qob::common
