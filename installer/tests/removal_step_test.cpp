/*
 * Tests the removal steps. RemoveFiles covers flag words against shared counts, files deferred to
 * the restart, progress calls and exclusions. RemoveTemporal clears removal names from temporary
 * folders, and HoldsOnlyInstallerFiles is tested too. The guard's refusals are checked as well.
 * The fixture adds Listing, a snapshot of the root used to prove nothing else changed, and
 * Pending, which checks for a queued restart rename.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "copy_step_fixture.h"
#include "platform/system/clock.h"
#include "qob/common/file_deletion.h"
#include "qob/common/shared_files.h"
#include "qob/common/win_init.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;

class RemovalStepTest : public CopyStepTest {
 protected:
  // Waits between deletion attempts cost nothing: the fakes' clock moves
  // only when slept on.
  void TearDown() override {
    // The deletion hook can capture test locals by reference, as the locked-file test does. It is
    // reset so the hook never outlives them.
    common::SetRemoveFileFunction(nullptr);
    CopyStepTest::TearDown();
  }
  // Every entry below the root with its bytes ("/" for a folder, "->" and
  // the target for a link).
  std::map<std::string, std::string> Listing() const {
    std::map<std::string, std::string> listing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root())) {
      const std::string relative = fs::relative(entry.path(), Root()).string();
      // The link test comes first because is_directory follows links, so a folder link would
      // otherwise be listed as "/".
      if (entry.is_symlink()) {
        listing[relative] = "->" + fs::read_symlink(entry.path()).string();
      } else if (entry.is_directory()) {
        listing[relative] = "/";
      } else {
        listing[relative] = ReadFile(entry.path().string());
      }
    }
    return listing;
  }
  static bool Pending(const std::string& path) {
    common::CWinInit probe;
    // Removing the entry is the only query used here. When it was there, it is added back so the
    // probe leaves the pending list as it found it.
    const bool there = probe.RemoveRename("rename", "NUL", path);
    if (there) common::CWinInit().AddRename("rename", "NUL", path);
    return there;
  }
};

TEST_F(RemovalStepTest, FlagWordsDecideBetweenCountAndFile) {
  const struct {
    const char* flags;
    bool kept;
    uint32_t count_after;
  } cases[] = {
      {"SHARED", true, 1},            // the other product still uses it
      {"SHARED RESET", false, 0},     // whatever the count
      {"RESET", false, 0},
      {"NOUNINSTALL", true, 2},       // counted, nothing deleted
      {"SHARED NOUNINSTALL", true, 2},
      {"shared", false, 2},           // words are case-sensitive: a plain deletion
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const std::string file = WriteFile("C/Program Files/Common Files/Velmora Shared/lib.dll", "code");
    // Each case uses the same path, so the count left by the previous case is dropped before it is
    // set to 2.
    common::DropSharedDllRefs(file);
    common::AddSharedDllRef(file);
    common::AddSharedDllRef(file);
    RecordingApp& app = AppWithScript("[RemoveFiles]\nFile = " + file + ", " + c.flags + "\n");
    EXPECT_TRUE(app.RemoveFiles("RemoveFiles"));
    EXPECT_EQ(Exists(file), c.kept);
    EXPECT_EQ(common::GetSharedDllRef(file), c.count_after);
    EXPECT_FALSE(app.restart_needed);
  }
}

TEST_F(RemovalStepTest, AFileThatResistsWaitsForTheRestartAndTheStepGoesOn) {
  const std::string locked = WriteFile("C/Program Files/Velmora/locked.dll", "x");
  const std::string plain = WriteFile("C/Program Files/Velmora/plain.txt", "x");
  // Only the locked path fails to delete. Every other file is really unlinked.
  common::SetRemoveFileFunction([&locked](const std::string& native) {
    return native != locked && ::unlink(native.c_str()) == 0;
  });
  RecordingApp& app = AppWithScript("[RemoveFiles]\nFile = " + locked + "\nFile = " + plain + "\n");
  EXPECT_TRUE(app.RemoveFiles("RemoveFiles"));
  // A deletion failure becomes a queued rename and a restart flag. The step still reports success
  // and removes the next file.
  EXPECT_TRUE(app.restart_needed);
  EXPECT_TRUE(Pending(locked));
  EXPECT_FALSE(Exists(plain));
  EXPECT_TRUE(fakes.message_box.calls.empty()) << "no message for a file left to the restart";
}

// The four lines give four steps. The excluded second line gets none, so 1/4 never appears. The
// repeated b still steps even though it is already gone.
TEST_F(RemovalStepTest, TheBarMovesOnlyWhenTheRemovalTextIsShown) {
  const struct {
    const char* text;
    std::vector<std::string> calls;
  } cases[] = {
      {"Removing", {"SetMessage Removing", "StartProgress", "StepProgress 0/4", "StepProgress 2/4",
                    "StepProgress 3/4", "StepProgress 4/4", "HideProgress"}},
      {"", {"StartProgress"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string a = WriteFile("C/Program Files/Velmora/a.txt", "a");
    const std::string kept = WriteFile("C/Program Files/Velmora/User.dic", "mine");
    const std::string b = WriteFile("C/Program Files/Velmora/b.txt", "b");
    RecordingApp& app = AppWithScript("[RemoveFiles]\nFile = " + a + "\nFile = " + kept +
                                      "\nFile = " + b + "\nFile = " + b + "\n");
    app.Vars().SetVar("%IdsRemovingFiles%", c.text);
    // The window is shared by every case, so only this case's calls are compared.
    window.calls.clear();
    const CInsWinApp::StringArray exclusions = {"C:\\Data\\User.dic"};
    EXPECT_TRUE(app.RemoveFiles("RemoveFiles", &exclusions));
    EXPECT_EQ(window.calls, c.calls);
    EXPECT_FALSE(Exists(a));
    EXPECT_FALSE(Exists(b));
    EXPECT_TRUE(Exists(kept)) << "an excluded line is passed over without a step";
  }
}

TEST_F(RemovalStepTest, TemporaryFoldersLoseTheRemovalNamesButNotAWaitingSource) {
  const std::string setup = "C/Temp/VlmSetup/";
  const std::string other = "C/Temp/Other/";
  for (const char* name : {"Trad.dll", "Extra.dat", "Pending.dll", "Keep.txt"}) {
    WriteFile(setup + name, name);
    WriteFile(other + name, name);
  }
  const std::string installed = WriteFile("C/Program Files/Velmora/Trad.dll", "installed");
  const std::string victim = WriteFile("home/Trad.dll", "someone else's");
  // This link makes the temporary folder C:\Temp\Linked lead to a folder outside Temp.
  fs::create_directory_symlink(Below("home"), Below("C/Temp/Linked"));
  RecordingApp& app = AppWithScript(
      "[RemoveTemporal]\n"
      "File = C:\\Temp\\VlmSetup\\*.*\n"
      "#if 0\nFile = C:\\Temp\\Other\\\\\n#endif\n"
      "File = C:\\Temp\\Missing\\*.*\n"
      "File = C:\\Temp\\Linked\\*.*\n"
      "[RemoveFiles]\n"
      "File = C:\\Program Files\\Velmora\\Trad.dll, SHARED\n"
      "#if 0\nFile = C:\\Program Files\\Velmora\\Extra.dat\n#endif\n"
      "File = C:\\Program Files\\Velmora\\Pending.dll\n");
  // The names come from every [RemoveFiles] line and are removed from every [RemoveTemporal]
  // folder, even lines inside #if 0. Pending.dll is spared because a source of that name is passed
  // in as waiting.
  app.RemoveTemporal("RemoveTemporal", {"D:\\Disk1\\Pending.dll"});
  for (const std::string& folder : {setup, other}) {
    SCOPED_TRACE(folder);
    EXPECT_FALSE(Exists(Below(folder + "Trad.dll")));
    EXPECT_FALSE(Exists(Below(folder + "Extra.dat"))) << "lines of every branch count";
    EXPECT_TRUE(Exists(Below(folder + "Pending.dll"))) << "its copy waits for the restart";
    EXPECT_TRUE(Exists(Below(folder + "Keep.txt")));
  }
  // Only the temporary folders are touched. The installed copy keeps its bytes even though its
  // line is marked SHARED.
  EXPECT_EQ(ReadFile(installed), "installed");
  EXPECT_EQ(ReadFile(victim), "someone else's") << "a linked temporary folder is passed over";
  // A listed temporary folder that does not exist is not created.
  EXPECT_FALSE(Exists(Below("C/Temp/Missing")));
  // The step turns condition evaluation off to read every branch, and the returned value is
  // expected to be true once it is done.
  EXPECT_TRUE(app.SetupScript().SetEvalConditions(true)) << "conditions are on again";
}

TEST_F(RemovalStepTest, InstallerOnlyFolders) {
  const std::string disks = Below("disks");
  auto file = [&](const std::string& relative) { WriteFile("disks/" + relative, "x"); };
  auto folder = [&](const std::string& relative) { fs::create_directories(disks + "/" + relative); };
  file("only/SETUP.EXE");
  file("only/Install.log");
  folder("only/empty");
  file("readme/SETUP.EXE");
  file("readme/Readme.txt");
  file("deep/Setup.ini");
  file("deep/sub/Readme.txt");
  file("deep-ok/sub/inner/instalar.dll");
  folder("empty");
  file("plain-file");
  file("installer-files/SETUP.EXE");
  folder("link-to-folder");
  // A link to a folder, placed inside a folder, is enough to make that folder fail.
  fs::create_directory_symlink(disks + "/installer-files", disks + "/link-to-folder/disk1");
  folder("link-named");
  fs::create_directory_symlink(disks + "/readme", disks + "/link-named/Setup.exe");
  // The fifo is an entry that is neither a file nor a folder.
  ASSERT_EQ(::mkfifo((disks + "/fifo").c_str(), 0600), 0);
  std::string nested = "too-deep";
  // This gives 40 nested folders with the only file at the bottom.
  for (int level = 0; level < 40; ++level) nested += "/d";
  file(nested + "/SETUP.EXE");
  const struct {
    const char* folder;
    bool only_installer;
  } cases[] = {
      {"only", true},           {"readme", false},         {"deep", false},
      {"deep-ok", true},        {"empty", true},           {"missing", false},
      {"plain-file", false},    {"fifo", false},           {"link-to-folder", false},
      {"link-named", true},  // the link's name passes; what it leads to is not looked at
      {"link-named/Setup.exe", false},  // a link is no folder, even given itself
      {"link-named/Setup.exe/", false},
      {"too-deep", false},  // beyond any installer disk: not judged further
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CInsWinApp::HoldsOnlyInstallerFiles(disks + "/" + c.folder), c.only_installer)
        << c.folder;
  }
  // Root ignores permission bits, so the unreadable-subfolder case only holds for other users.
  if (::geteuid() != 0) {
    folder("locked/sub");
    file("locked/SETUP.EXE");
    ASSERT_EQ(::chmod((disks + "/locked/sub").c_str(), 0), 0);
    // A subfolder that cannot be read makes the whole folder fail.
    EXPECT_FALSE(CInsWinApp::HoldsOnlyInstallerFiles(disks + "/locked"));
    ::chmod((disks + "/locked/sub").c_str(), 0700);
  }
}

// Lines that would reach beyond the product's own files: each is refused
// with its reason, and nothing outside the product's file changes.
TEST_F(RemovalStepTest, TheGuardRefusesLinesThatReachBeyondTheProduct) {
  // The outside folder is a sibling of the root, not below it, for example
  // /tmp/qob-installer-ab12cd-outside.
  const std::string outside = Root() + "-outside";
  fs::create_directories(outside);
  WriteFile("C/canary.txt", "c");
  WriteFile("C/Windows/canary.txt", "w");
  WriteFile("C/Temp/canary.txt", "t");
  WriteFile("C/x", "x");
  const std::string own = WriteFile("C/Program Files/Velmora/own.txt", "own");
  std::ofstream(outside + "/outside.txt") << "o";

  RecordingApp& app = AppWithScript(
      "[RemoveTemporal]\nFile = C:\\Temp\\*.*\n"
      "[RemoveFiles]\n"
      "File = \\*.*\n"
      "File = C:\\*.*\n"
      "File = %WinRootDir%\\*.*\n"
      "File = %InstallDir%\\*.*\n"
      "File = C:\\Program Files\\..\\x\n"
      "File = *.*\n"
      "File = " + outside + "/outside.txt\n"
      "File = C:\\Program Files\\Velmora\\own.txt\n");
  // These preconditions set what the refusals test. %WinRootDir% must resolve into the root's
  // Windows folder, and %InstallDir% must stay unexpanded.
  const std::string windows = app.Vars().GetVar("%WinRootDir%");
  ASSERT_EQ(fs::canonical(windows), fs::canonical(Below("C/Windows")));
  ASSERT_FALSE(app.Vars().IsDefined("%InstallDir%"));

  // Only own.txt may disappear. Every canary, C/x and all other entries must match byte for byte
  // afterwards.
  std::map<std::string, std::string> expected = Listing();
  expected.erase("C/Program Files/Velmora/own.txt");
  ::testing::internal::CaptureStderr();
  // Both steps run while stderr is captured, and that is where each refusal and its reason are
  // written.
  app.RemoveFiles("RemoveFiles");
  app.RemoveTemporal("RemoveTemporal", {});
  const std::string errors = ::testing::internal::GetCapturedStderr();

  const struct {
    std::string path;
    const char* why;
  } refusals[] = {
      {"\\*.*", "its folder is a root"},
      {"C:\\*.*", "its folder is a root"},
      {windows + "\\*.*", "system or shell folder"},
      {"%InstallDir%\\*.*", "unexpanded variable"},
      {"C:\\Program Files\\..\\x", "\"..\" part"},
      {"*.*", "its folder is a root"},
      {outside + "/outside.txt", "outside the machine root"},
      {"C:\\Temp\\*.*", "system or shell folder"},  // "*.*" run in the temporary folder
  };
  for (const auto& r : refusals) {
    // The reason must be on the same line as the path: from the path up to the next newline, or to
    // the end if there is none.
    const size_t at = errors.find(r.path);
    ASSERT_NE(at, std::string::npos) << r.path << "\n" << errors;
    const size_t line_end = errors.find('\n', at);
    EXPECT_NE(errors.substr(at, line_end - at).find(r.why), std::string::npos) << errors;
  }
  EXPECT_FALSE(Exists(own));
  EXPECT_EQ(ReadFile(outside + "/outside.txt"), "o");
  EXPECT_EQ(Listing(), expected);
  // The sandbox's TearDown removes only the root, so this sibling folder is removed here.
  fs::remove_all(outside);
}

}  // namespace
}  // namespace qob::installer::test
