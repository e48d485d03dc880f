// Registering the product: program paths, the Add/Remove entry, file types
// and the shared product list, installed and then undone from the log.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "copy_step_fixture.h"
#include "platform/system/registry_api.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shared_files.h"
#include "qob/common/windows_values.h"

namespace qob::installer::test {
namespace {

namespace sys = platform::system;

// The mode each Register step takes as its only argument: Install passes kInstall, Uninstall
// passes kUninstall.
constexpr int kInstall = 1;
constexpr int kUninstall = 0;
// The machine's environment key: its Path value shows whether an app-path folder reached the
// search path.
constexpr const char* kEnvironmentKey =
    "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
// The key that the first Add/Remove line names; the test reads its values under HKEY_LOCAL_MACHINE
// and later expects it gone.
constexpr const char* kEntryKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora";

// Each helper builds a new RecordingApp through AppWithScript, so an install and its undo run on
// separate app objects and share only the registry and the files of the sandbox.
class ProductRegistrationTest : public CopyStepTest {
 protected:
  // Runs `step` in install mode on `script` and returns the uninstall log
  // it wrote.
  template <typename Step>
  std::string Install(const std::string& script, Step step, bool* restart = nullptr) {
    // `step` is a pointer to a CInsWinApp member, called on the app that has `script` loaded.
    RecordingApp& app = AppWithScript(script);
    (app.*step)(kInstall);
    // `restart` may be null when the caller does not look at it.
    if (restart) *restart = app.restart_needed;
    // This log text is what Uninstall later gets as its script, so the install's record alone
    // drives the undo.
    return app.UninstallLog().GetText();
  }
  // Runs `step` in uninstall mode with `log` as the script in hand.
  template <typename Step>
  void Uninstall(const std::string& log, Step step, bool* restart = nullptr) {
    // The log stands where the setup script would be.
    RecordingApp& app = AppWithScript(log);
    (app.*step)(kUninstall);
    if (restart) *restart = app.restart_needed;
  }
  static std::string Value(sys::HKEY hive, const std::string& key, const std::string& name) {
    std::string text;
    return common::ReadRegistryText(hive, key, name, text) ? text : "<none>";
  }
  // Reads the Path value from the program's own subkey of the App Paths key under
  // HKEY_LOCAL_MACHINE.
  static std::string AppPath(const std::string& program) {
    return Value(sys::HKEY_LOCAL_MACHINE, std::string(common::kAppPathsKey) + "\\" + program,
                 "Path");
  }
  // The shared list lies at CommonFilesDir/Velmora Shared/Products.lst; it is turned into a native
  // path so ReadFile, stat and std::filesystem can open it.
  static std::string ProductList() {
    std::string native;
    common::NativePathOf(common::MakePathN(common::GetWindowsValue("CommonFilesDir").c_str(),
                                           "Velmora Shared", "Products.lst"),
                         native);
    return native;
  }
  // One Item line in a [ProductInfo] section, in the form identifier, name, version.
  static std::string ProductScript(const std::string& item) {
    return "[ProductInfo]\nItem = " + item + "\n";
  }
};

TEST_F(ProductRegistrationTest, PathsOnlyRemoveAndTheSearchPath) {
  // Two folders for old.exe, so that RemovePath can be seen to take out only C:\Old while C:\Keep
  // stays.
  common::AddAppPathFolder("old.exe", "C:\\Old");
  common::AddAppPathFolder("old.exe", "C:\\Keep");
  const std::string script =
      "[AppPaths]\n"
      "Path = velmora.exe, C:\\Velmora\\Bin\n"
      "Path = tool.exe, C:\\Velmora\\Tools, ONLYREMOVE\n"
      "Path = AUTOEXEC.BAT, C:\\Velmora\\Bin\n"
      "Path = cut.exe\n"
      "Path = late.exe, C:\\Late\n"
      "RemovePath = old.exe, C:\\Old\n";
  bool restart = false;
  // The step reports through `restart` whether the search path changed.
  const std::string log = Install(script, &CInsWinApp::RegisterAppPaths, &restart);
  EXPECT_EQ(AppPath("velmora.exe"), "C:\\Velmora\\Bin");
  EXPECT_EQ(AppPath("tool.exe"), "<none>") << "ONLYREMOVE adds nothing";
  EXPECT_EQ(AppPath("late.exe"), "<none>") << "a one-item line ends the Path lines";
  EXPECT_EQ(AppPath("old.exe"), "C:\\Keep") << "RemovePath acts at install";
  EXPECT_NE(Value(sys::HKEY_LOCAL_MACHINE, kEnvironmentKey, "Path").find("C:\\Velmora\\Bin"),
            std::string::npos);
  EXPECT_TRUE(restart) << "the search path changed";
  EXPECT_NE(log.find("Path = tool.exe, C:\\Velmora\\Tools, ONLYREMOVE"), std::string::npos);
  // Because RemovePath is not logged, the uninstall script below gets one inserted by hand.
  EXPECT_EQ(log.find("RemovePath"), std::string::npos) << "RemovePath is not recorded";

  // Same script again: every folder is already there, so no restart is asked for.
  Install(script, &CInsWinApp::RegisterAppPaths, &restart);
  EXPECT_FALSE(restart) << "the search path held the folder already";

  // Put the folders back so the uninstall has something to remove: tool.exe through the logged
  // ONLYREMOVE line, old.exe through the inserted RemovePath.
  common::AddAppPathFolder("tool.exe", "C:\\Velmora\\Tools");
  common::AddAppPathFolder("old.exe", "C:\\Old");
  std::string uninstall_script = log;
  const size_t header = uninstall_script.find("[AppPaths]");
  ASSERT_NE(header, std::string::npos);
  // 10 is the length of "[AppPaths]", so the new line lands right after the header, inside the
  // section whatever lines follow.
  uninstall_script.insert(header + 10, "\nRemovePath = old.exe, C:\\Old");
  Uninstall(uninstall_script, &CInsWinApp::RegisterAppPaths, &restart);
  EXPECT_EQ(AppPath("velmora.exe"), "<none>");
  EXPECT_EQ(AppPath("tool.exe"), "<none>") << "the recorded ONLYREMOVE line removes the folder";
  EXPECT_EQ(AppPath("old.exe"), "C:\\Keep") << "RemovePath acts at uninstall too";
  EXPECT_EQ(Value(sys::HKEY_LOCAL_MACHINE, kEnvironmentKey, "Path").find("Velmora"),
            std::string::npos);
  // The folder left the search path, which asks for a restart again.
  EXPECT_TRUE(restart);
}

TEST_F(ProductRegistrationTest, AddRemoveEntryWrittenUnderOneKeyAndDeleted) {
  // The first line names root and key; the others leave them empty.
  const std::string script =
      "[AddRemove]\n"
      "DisplayName = -2147483646, Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora, "
      "Velmora Translator\n"
      "UninstallString = , , C:\\Velmora\\setwell.exe /UNINSTAL\n"
      "Var = , , DisplayIcon, C:\\Velmora\\velmora.ico\n"
      "Var = , , NoData\n"
      "Short = , \n"
      "Publisher = , , Velmora\n";
  // Lines with empty root and key use those of the first line; a Var line takes its value name
  // from the third field.
  const std::string log = Install(script, &CInsWinApp::RegisterAddRemove);
  const sys::HKEY hklm = sys::HKEY_LOCAL_MACHINE;
  EXPECT_EQ(Value(hklm, kEntryKey, "DisplayName"), "Velmora Translator");
  EXPECT_EQ(Value(hklm, kEntryKey, "UninstallString"), "C:\\Velmora\\setwell.exe /UNINSTAL");
  EXPECT_EQ(Value(hklm, kEntryKey, "DisplayIcon"), "C:\\Velmora\\velmora.ico");
  EXPECT_EQ(Value(hklm, kEntryKey, "Publisher"), "Velmora")
      << "short lines are passed over, not an end";
  EXPECT_EQ(Value(hklm, kEntryKey, "Var"), "<none>");
  EXPECT_EQ(Value(hklm, kEntryKey, "NoData"), "<none>") << "a Var line without data writes nothing";
  EXPECT_EQ(log.find("NoData"), std::string::npos);
  EXPECT_NE(log.find("Var = , , DisplayIcon"), std::string::npos);

  // Each logged line asks for a deletion; the first takes the whole entry key, and the parent
  // Uninstall key must survive.
  Uninstall(log, &CInsWinApp::RegisterAddRemove);
  EXPECT_FALSE(common::RegKeyExists(hklm, kEntryKey))
      << "deleted once, the later deletions find nothing";
  EXPECT_TRUE(
      common::RegKeyExists(hklm, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"));
}

// A root with an empty key path must not be taken as a request to delete at the root, so a key
// elsewhere under HKEY_CURRENT_USER is planted and checked.
TEST_F(ProductRegistrationTest, AddRemoveWithoutKeyPathDeletesNothing) {
  const std::string keep = "Software\\Keep";
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, keep, "Name", "x", sys::REG_SZ, -1));
  ::testing::internal::CaptureStderr();
  Uninstall("[AddRemove]\nDisplayName = -2147483647, , Velmora\n", &CInsWinApp::RegisterAddRemove);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Value(sys::HKEY_CURRENT_USER, keep, "Name"), "x");
  EXPECT_NE(errors.find("Add/Remove entry: refused"), std::string::npos) << errors;
}

// The open command quotes the program path only when it contains a blank; the file-type name comes
// from the description with its blank replaced by an underscore.
TEST_F(ProductRegistrationTest, ExtensionCommandQuotesAProgramWithABlank) {
  struct Case {
    const char* extension;
    const char* program;
    const char* command;
  };
  for (const Case& c :
       std::vector<Case>{{".vtx", "C:\\Program Files\\Velmora\\tolvane.exe",
                          "\"C:\\Program Files\\Velmora\\tolvane.exe\" \"%1\""},
                         {".vlx", "C:\\Velmora\\tolvane.exe", "C:\\Velmora\\tolvane.exe \"%1\""}}) {
    const std::string script = std::string("[RegisterExtension]\nExt = ") + c.extension +
                               ", Velmora Text, open, " + c.program + "\n";
    const std::string log = Install(script, &CInsWinApp::RegisterExtensions);
    const std::string type = Value(sys::HKEY_CLASSES_ROOT, c.extension, "");
    EXPECT_EQ(type, "Velmora_Text") << c.extension;
    // The verb from the line, "open", names the Shell subkey that holds the command.
    const std::string command_key = type + "\\Shell\\open\\command";
    EXPECT_EQ(Value(sys::HKEY_CLASSES_ROOT, command_key, ""), c.command);

    // Undoing from the log must remove the command key made at install.
    Uninstall(log, &CInsWinApp::RegisterExtensions);
    EXPECT_FALSE(common::RegKeyExists(sys::HKEY_CLASSES_ROOT, command_key)) << c.extension;
  }
}

TEST_F(ProductRegistrationTest, ProductsOfTwoInstallersShareTheList) {
  const std::string a = ProductScript("VLM-A, Velmora A, 7.0");
  const std::string b = ProductScript("VLM-B, Velmora B, 7.1");
  // A installs before B, so A's line comes first in the file.
  const std::string log_a = Install(a, &CInsWinApp::RegisterProducts);
  const std::string log_b = Install(b, &CInsWinApp::RegisterProducts);
  const std::string list = ProductList();
  common::CIniFile file;
  ASSERT_TRUE(file.Load(list));
  EXPECT_EQ(file.ReadKey("Products", "VLM-B"), "Velmora B, 7.1");
  EXPECT_EQ(file.ReadKey("Products", "VLM-A"), "Velmora A, 7.0");
  EXPECT_LT(ReadFile(list).find("VLM-A"), ReadFile(list).find("VLM-B"));
  // 0222 masks the write bits of owner, group and others; zero means no one may write.
  EXPECT_EQ(StatOf(list).st_mode & 0222, 0u) << "the list is saved read-only";

  // A reinstall of A takes its line out and writes it again: it moves last.
  RecordingApp& again = AppWithScript(a);
  // Uninstall and install of A on one app take A's line out and append it, so A now follows B.
  again.RegisterProducts(kUninstall);
  again.RegisterProducts(kInstall);
  EXPECT_LT(ReadFile(list).find("VLM-B"), ReadFile(list).find("VLM-A"));

  // A line of an identifier and one field changes nothing, yet the list is
  // written anew.
  const std::string before = ReadFile(list);
  // The inode shows whether the file was replaced: same content but a new inode means it was
  // written anew.
  const ino_t inode = StatOf(list).st_ino;
  Install(ProductScript("VLM-C, Velmora C"), &CInsWinApp::RegisterProducts);
  EXPECT_EQ(ReadFile(list), before);
  EXPECT_NE(StatOf(list).st_ino, inode);

  // Each product's own log removes only its own line; B stays until its uninstall.
  Uninstall(log_a, &CInsWinApp::RegisterProducts);
  ASSERT_TRUE(file.Load(list));
  EXPECT_EQ(file.ReadKey("Products", "VLM-A"), "");
  EXPECT_EQ(file.ReadKey("Products", "VLM-B"), "Velmora B, 7.1");
  Uninstall(log_b, &CInsWinApp::RegisterProducts);
  EXPECT_FALSE(Exists(list)) << "the last product's uninstall deletes the list";
  // With its lock: the folder holds nothing the installers made.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(list).parent_path()));
}

TEST_F(ProductRegistrationTest, InstallersRunningAtOnceKeepEveryLine) {
  constexpr int kInstallers = 6;
  std::vector<std::string> scripts;
  for (int i = 0; i < kInstallers; ++i) {
    const std::string n = std::to_string(i);
    scripts.push_back(WriteFile("C/Setup" + n + "/setwell.ini",
                                ProductScript("VLM-" + n + ", Velmora " + n + ", 7.0")));
  }
  std::vector<pid_t> children;
  for (int i = 0; i < kInstallers; ++i) {
    // Each child has its own window, fakes, app and log, so the only thing the children share is
    // the product list and its lock.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RecordingShowMsg own_window;
      platform::ui::FakeServices own_fakes;
      RecordingApp app(own_window, own_fakes.services());
      app.SetupScript().Load(scripts[i]);
      app.UninstallLog().CreateNew(Below("C/Uninstal" + std::to_string(i) + ".log"));
      app.RegisterProducts(kInstall);
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that crashed or failed shows up here as a failed exit status.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  common::CIniFile file;
  ASSERT_TRUE(file.Load(ProductList()));
  // All six keys present means no writer lost another's line while they ran at once.
  for (int i = 0; i < kInstallers; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(file.ReadKey("Products", "VLM-" + n), "Velmora " + n + ", 7.0");
  }
  // Each removed the lock as it let go, while others waited on it.
  EXPECT_FALSE(Exists(ProductList() + ".lock"));
}

TEST_F(ProductRegistrationTest, ListThatCannotBeReadIsLeftAlone) {
  const std::string list = ProductList();
  // A folder where the list should be makes loading it fail.
  ASSERT_TRUE(std::filesystem::create_directories(list));  // a folder in the list's place
  const std::string log =
      Install(ProductScript("VLM-A, Velmora A, 7.0"), &CInsWinApp::RegisterProducts);
  // The step still logs the product even though the list could not be touched, and the folder is
  // left as it was.
  EXPECT_NE(log.find("Item = VLM-A"), std::string::npos) << "still recorded";
  struct stat info = StatOf(list);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

}  // namespace
}  // namespace qob::installer::test
