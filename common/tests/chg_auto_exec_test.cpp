// The search path: the list texts, the registry road and the start-up files.
#include "qob/common/chg_auto_exec.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "qob/common/path_list.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;
namespace reg = platform::system::registry;

// The key holding the machine-wide Path value that the NT tests seed and read back.
constexpr const char* kEnvKey = "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
// The text that stands in Autoexec.bat once the path has been moved to Config.sys; removing the
// path there deletes it again.
const std::string kNote = "rem --- Path environment variable is set in CONFIG.SYS file ---\r\n\r\n";

// CleanFolder strips blanks, quotes, separators and a trailing backslash but keeps a drive root:
// "C:" becomes "C:\". Text made only of separators cleans to empty.
TEST(PathListTest, CleanFindAndDedup) {
  struct Clean { const char* in; const char* out; };
  for (const Clean& c : std::vector<Clean>{{"C:", "C:\\"},
                                           {" \"C:\\Tools\\\"; ", "C:\\Tools"},
                                           {"',x,'", "x"},
                                           {"/opt/velmora/bin/", "/opt/velmora/bin"},
                                           {";\\", ""}})
    EXPECT_EQ(CleanFolder(c.in), c.out) << c.in;

  struct Find { const char* list; const char* folder; int at; };
  // The result is the offset of the entry's first path character past blanks and quotes, matched
  // ignoring case after cleaning. In "C:\A;c:\tools\;D:\" that is 5. A folder that cleans to empty
  // matches nothing.
  for (const Find& f : std::vector<Find>{{"C:\\A;c:\\tools\\;D:\\", "C:\\TOOLS", 5},
                                         {"C:\\A, \"C:\\B\"", "c:\\b\\", 7},
                                         {"C:;D:\\", "c:\\", 0},
                                         {"C:\\A", "C:\\B", -1},
                                         {"C:\\A;;", ";", -1}})
    EXPECT_EQ(FindInList(f.list, f.folder), f.at) << f.list << " / " << f.folder;

  // The first spelling of each folder is kept, empty entries vanish, and %PATH% references are
  // also compared ignoring case.
  EXPECT_EQ(DedupList("C:\\A;;c:\\a\\; C:\\B ,C:\\A;%PATH%;%path%"), "C:\\A;C:\\B;%PATH%");
}

TEST(PathListTest, AddAndRemove) {
  struct Add { const char* list; const char* folder; int mode; const char* out; bool added; };
  // Mode 2 appends and mode 1 prepends; a trailing separator in the list is dropped. An entry
  // already present in any case leaves the list unchanged and returns false.
  for (const Add& a : std::vector<Add>{{"C:\\A;", "C:\\B", 2, "C:\\A;C:\\B", true},
                                       {"C:\\A", "C:\\B\\", 1, "C:\\B;C:\\A", true},
                                       {"", "C:\\B", 2, "C:\\B", true},
                                       {"C:\\A;c:\\b", "C:\\B\\", 2, "C:\\A;c:\\b", false}}) {
    std::string list = a.list;
    EXPECT_EQ(AddToList(list, a.folder, a.mode), a.added) << a.list;
    EXPECT_EQ(list, a.out) << a.list;
  }
  struct Remove { const char* list; const char* folder; const char* out; bool removed; };
  // Every equal entry goes; a %PATH% reference left with nothing beside it goes too. Only whole
  // entries match, so C:\XY stays when C:\X is removed.
  for (const Remove& r : std::vector<Remove>{
           {"C:\\A;C:\\X;C:\\B;c:\\x\\", "C:\\X", "C:\\A;C:\\B", true},
           {" C:\\X , C:\\X", "c:\\x", "", true},
           {"%PATH%;C:\\X", "C:\\X", "", true},
           {"%path%", "C:\\Y", "", true},  // the reference alone extends nothing
           {"C:\\A;C:\\XY", "C:\\X", "C:\\A;C:\\XY", false},
           {"", "C:\\X", "", false}}) {
    std::string list = r.list;
    EXPECT_EQ(RemoveFromList(list, r.folder), r.removed) << r.list;
    EXPECT_EQ(list, r.out) << r.list;
  }
}

// The result is the offset of the value. In "\r\n  set path = C:\W" the value starts at 15, and
// after a tab in the fourth case at 20. Lines starting with rem, REMARK or echo, "set" followed by
// two blanks, PATHEXT and a bare PATH with no value give -1.
TEST(PathListTest, FindVariableLines) {
  struct Case { const char* text; int at; };
  for (const Case& c : std::vector<Case>{{"PATH C:\\DOS", 5},
                                         {"\r\n  set path = C:\\W", 15},
                                         {"@PATH=C:\\P", 6},
                                         {"rem PATH C:\\R\r\nPath\tC:\\Q", 20},
                                         {"REMARK PATH x\r\n@echo PATH y\r\nECHO PATH z", -1},
                                         {"set  path=C:\\S\r\nPATHEXT=.COM\r\nPATH", -1}})
    EXPECT_EQ(FindVariable(c.text, "Path", 0), c.at) << c.text;
}

class ChgAutoExecNtTest : public testing::CommonTest {
 protected:
  static void SetPath(const std::string& text) {
    // The value is seeded as an expandable string, the type GetPath then expects after every edit.
    ASSERT_EQ(reg::WriteValue(sys::Hive::kLocalMachine, kEnvKey, "Path", sys::RegValue::ExpandString(text)),
              sys::ERROR_SUCCESS);
  }
  // The stored text, or "<none>" when there is no value.
  static std::string GetPath() {
    sys::RegValue value;
    if (reg::ReadValue(sys::Hive::kLocalMachine, kEnvKey, "Path", value) != sys::ERROR_SUCCESS)
      return "<none>";
    EXPECT_EQ(value.type, sys::REG_EXPAND_SZ);
    std::string text;
    value.AsString(text);
    return text;
  }
};

TEST_F(ChgAutoExecNtTest, AddsOnceInEveryForm) {
  struct Case { const char* before; const char* folder; int flags; const char* after; };
  // Flags 2 and 4 append, 1 and 5 prepend, and a folder already present in any spelling changes
  // nothing.
  for (const Case& c : std::vector<Case>{
           {"C:\\Windows;C:\\Tools", "c:\\TOOLS\\", 2, "C:\\Windows;C:\\Tools"},
           {"C:\\Windows;C:\\Tools", "C:\\New", 2, "C:\\Windows;C:\\Tools;C:\\New"},
           {"C:\\Windows;C:\\Tools", "C:\\New\\", 1, "C:\\New;C:\\Windows;C:\\Tools"},
           {"C:\\Windows;C:\\Tools", "C:\\New", 5, "C:\\New;C:\\Windows;C:\\Tools"},
           {"C:\\Windows", "C:\\New", 4, "C:\\Windows;C:\\New"},  // 4 means nothing here
           {"", "/opt/velmora/bin", 2, "/opt/velmora/bin"}}) {
    SetPath(c.before);
    ChgAutoExec path;
    ASSERT_TRUE(path.isNT);
    path.AddPath(c.folder, c.flags);
    EXPECT_EQ(GetPath(), c.after) << c.folder << " " << c.flags;
    // On NT the value is written at once: changed stays false, while pathEdited reports whether
    // the text actually differs.
    EXPECT_FALSE(path.changed);
    EXPECT_EQ(path.pathEdited, std::string(c.before) != c.after) << c.folder;
    EXPECT_FALSE(path.readFailed);
  }
}

TEST_F(ChgAutoExecNtTest, RemovesEveryEntryAndDeletesAnEmptyPath) {
  SetPath("C:\\New;C:\\A;c:\\new\\;C:\\B;C:\\NEW");
  ChgAutoExec path;
  // Each spelling of the folder is removed in one call, whatever its case or trailing backslash.
  path.RemovePath("c:\\NEW\\");
  EXPECT_EQ(GetPath(), "C:\\A;C:\\B");
  path.RemovePath("C:\\A");
  path.RemovePath("C:\\B");
  // Removing the last folders deletes the value rather than leaving it empty.
  EXPECT_EQ(GetPath(), "<none>");
  path.AddPath("C:\\First", 2);  // the key is there, the value made anew
  EXPECT_EQ(GetPath(), "C:\\First");
}

TEST_F(ChgAutoExecNtTest, LongPathKeptWhole) {
  std::string before;
  // Builds a Path of more than 3000 characters to show that neither edit truncates it.
  for (int i = 0; before.size() < 3000; ++i) before += "C:\\Program Files\\Product " + std::to_string(i) + ";";
  before.pop_back();
  SetPath(before);
  ChgAutoExec path;
  path.AddPath("C:\\Velmora", 2);
  EXPECT_EQ(GetPath(), before + ";C:\\Velmora");
  path.RemovePath("C:\\Program Files\\Product 7");
  std::string expected = before + ";C:\\Velmora";
  const std::string seven = ";C:\\Program Files\\Product 7;";
  // Removal joins the neighbours with a single separator.
  expected.replace(expected.find(seven), seven.size(), ";");
  EXPECT_EQ(GetPath(), expected);
}

TEST_F(ChgAutoExecNtTest, PathThatIsNoTextIsLeftAlone) {
  // A number stored as Path sets readFailed, and neither AddPath nor RemovePath rewrites it.
  ASSERT_EQ(reg::WriteDword(sys::Hive::kLocalMachine, kEnvKey, "Path", 7), sys::ERROR_SUCCESS);
  ChgAutoExec path;
  path.AddPath("C:\\New", 2);
  EXPECT_TRUE(path.readFailed);
  path.RemovePath("C:\\New");
  uint32_t number = 0;
  EXPECT_EQ(reg::ReadDword(sys::Hive::kLocalMachine, kEnvKey, "Path", number), sys::ERROR_SUCCESS);
  EXPECT_EQ(number, 7u);
}

class ChgAutoExec9xTest : public testing::CommonTest {
 protected:
  void SetUp() override {
    CommonTest::SetUp();
    // Platform id 1 makes ChgAutoExec edit Config.sys and Autoexec.bat under drive_ instead of the
    // registry.
    sys::OverridePlatformId(1);
  }
  std::string Config() const { return drive_ + "/Config.sys"; }
  std::string Autoexec() const { return drive_ + "/Autoexec.bat"; }
};

TEST_F(ChgAutoExec9xTest, EditsTheStartupFiles) {
  const std::string a120 = "C:\\" + std::string(120, 'A');
  struct Case {
    const char* name;
    std::string config, autoexec;
    bool add;
    std::string folder;
    int flags;
    std::string config_after, autoexec_after;
  };
  // "both files" folds Config.sys's SET PATH into the Autoexec line, and "extended" folds later
  // %PATH% lines into the first. In "too long" the grown path moves to Config.sys and the note
  // replaces the Autoexec line. "comments" shows that only the @PATH line counts.
  const std::vector<Case> cases = {
      {"no line", "FILES=30\r\n", "@echo off", true, "C:\\X", 2, "FILES=30\r\n",
       "@echo off\r\nPath=C:\\X\r\n"},
      {"no line, in front", "", "@echo off\r\n", true, "C:\\X", 1, "", "Path=C:\\X\r\n@echo off\r\n"},
      {"both files", "SET PATH=C:\\WIN\r\n", "PATH C:\\DOS\r\n", true, "C:\\X", 2, "",
       "PATH C:\\WIN;C:\\DOS;C:\\X\r\n"},
      {"extended", "", "PATH C:\\DOS\r\nPATH %PATH%;C:\\UTIL\r\nwin\r\n", true, "C:\\X", 2, "",
       "PATH C:\\DOS;C:\\UTIL;C:\\X\r\nwin\r\n"},
      {"present", "", "PATH C:\\DOS;c:\\x\\\r\n", true, "C:\\X", 2, "", "PATH C:\\DOS;c:\\x\\\r\n"},
      {"too long", "", "PATH " + a120 + "\r\n@echo off\r\n", true, "C:\\XYZ", 2,
       "SET PATH=" + a120 + ";C:\\XYZ\r\n", kNote + "@echo off\r\n"},
      {"comments", "",
       "rem PATH C:\\R\r\nREMARK PATH C:\\R\r\necho PATH C:\\E\r\n@echo PATH C:\\E\r\nset  path=C:\\S\r\n"
       "@PATH=C:\\P\r\n",
       true, "C:\\X", 2, "",
       "rem PATH C:\\R\r\nREMARK PATH C:\\R\r\necho PATH C:\\E\r\n@echo PATH C:\\E\r\nset  path=C:\\S\r\n"
       "@PATH=C:\\P;C:\\X\r\n"},
      {"only folder", "REM x\r\nSET PATH=C:\\X\r\nFILES=30\r\n", "", false, "C:\\X", 0,
       "REM x\r\nFILES=30\r\n", ""},
      {"only with reference", "", "@echo off\r\nPATH=%PATH%;C:\\X\r\nwin\r\n", false, "c:\\x\\", 0, "",
       "@echo off\r\nwin\r\n"},
      {"from the long path", "SET PATH=C:\\A;C:\\X\r\n", kNote + "@echo off\r\n", false, "C:\\X", 0,
       "SET PATH=C:\\A\r\n", "@echo off\r\n"},
  };
  for (const Case& c : cases) {
    WriteFile(Config(), c.config);
    WriteFile(Autoexec(), c.autoexec);
    unlink((drive_ + "/Config.bak").c_str());
    unlink((drive_ + "/Autoexec.bak").c_str());
    // An edit is expected exactly when either file's text changes. Then changed and pathEdited are
    // set and Autoexec.bak holds the old text.
    const bool edits = c.config != c.config_after || c.autoexec != c.autoexec_after;
    {
      ChgAutoExec path;
      ASSERT_FALSE(path.isNT);
      ASSERT_EQ(path.autoexecText, c.autoexec);
      if (c.add)
        path.AddPath(c.folder, c.flags);
      else
        path.RemovePath(c.folder);
      EXPECT_EQ(path.changed, edits) << c.name;
      EXPECT_EQ(path.pathEdited, edits) << c.name;
    }  // the destructor saves, with backups
    EXPECT_EQ(ReadFile(Config()), c.config_after) << c.name;
    EXPECT_EQ(ReadFile(Autoexec()), c.autoexec_after) << c.name;
    EXPECT_EQ(Exists(drive_ + "/Autoexec.bak"), edits) << c.name;
    if (edits) {
      EXPECT_EQ(ReadFile(drive_ + "/Autoexec.bak"), c.autoexec) << c.name;
    }
  }
}

TEST_F(ChgAutoExec9xTest, SavesOnceWithItsBackupExtension) {
  WriteFile(Config(), "FILES=30\r\n");
  ChgAutoExec path;
  // Backups take the new extension. The existing Config.sys gets one, while Autoexec.bat, made
  // new, gets none.
  path.SetBackupExtension("old");
  path.AddPath("C:\\Velmora", 2);
  ASSERT_TRUE(path.SaveFiles(true));
  EXPECT_EQ(ReadFile(drive_ + "/Config.old"), "FILES=30\r\n");
  EXPECT_EQ(ReadFile(Autoexec()), "Path=C:\\Velmora\r\n");  // made new
  EXPECT_FALSE(Exists(drive_ + "/Autoexec.old"));
  // Nothing changed since: a second save writes nothing.
  unlink(Autoexec().c_str());
  // With nothing changed since the last save, SaveFiles succeeds without writing, so the deleted
  // file stays gone.
  EXPECT_TRUE(path.SaveFiles(true));
  EXPECT_FALSE(Exists(Autoexec()));
}

TEST_F(ChgAutoExec9xTest, FailedWriteRestoresTheBackup) {
  // The REM line keeps the shortened Config.sys longer than 40 bytes, while the shortened
  // Autoexec.bat fits.
  const std::string config = "SET PATH=C:\\A;C:\\X\r\nREM " + std::string(60, '-') + "\r\n";
  WriteFile(Config(), config);
  WriteFile(Autoexec(), "PATH C:\\B;C:\\X\r\n");
  // Files may grow to 40 bytes only: the new Config.sys cannot be written,
  // the new Autoexec.bat can.
  EXPECT_TRUE(testing::InChild([&] {
    // With the signal ignored, an over-limit write fails with an error instead of ending the
    // child.
    signal(SIGXFSZ, SIG_IGN);
    ChgAutoExec path;
    path.RemovePath("C:\\X");
    const rlimit limit{40, 40};
    // The limit is set in the child only after the edits, so only SaveFiles meets it and the test
    // process is untouched.
    setrlimit(RLIMIT_FSIZE, &limit);
    return !path.SaveFiles(true);
  }));
  // The failed Config.sys is restored from its backup, while Autoexec.bat keeps its new text and
  // its backup.
  EXPECT_EQ(ReadFile(Config()), config);
  EXPECT_EQ(ReadFile(Autoexec()), "PATH C:\\B\r\n");
  EXPECT_EQ(ReadFile(drive_ + "/Autoexec.bak"), "PATH C:\\B;C:\\X\r\n");
}

TEST_F(ChgAutoExec9xTest, UnreadableOrUnmappedFiles) {
  // A start-up file that is there but no regular file is never rewritten.
  ASSERT_EQ(mkfifo(Config().c_str(), 0600), 0);
  {
    ChgAutoExec path;
    // A FIFO where Config.sys should be sets readFailed, and later edits leave changed false.
    EXPECT_TRUE(path.readFailed);
    path.AddPath("C:\\X", 2);
    path.RemovePath("C:\\Y");
    EXPECT_FALSE(path.changed);
  }
  struct stat st {};
  ASSERT_EQ(stat(Config().c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // Without a drive C the files read as missing, and saving fails.
  sys::SetDriveFolder('C', "");
  ChgAutoExec path;
  // A missing file is not a read failure: the edit proceeds, but saving has nowhere to write.
  EXPECT_FALSE(path.readFailed);
  path.AddPath("C:\\X", 2);
  EXPECT_TRUE(path.changed);
  EXPECT_FALSE(path.SaveFiles(false));
}

}  // namespace
}  // namespace qob::common
