// Registry helpers, associations and Windows values on a private store.
#include "qob/common/registry_helpers.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/clock.h"
#include "platform/system/registry.h"
#include "platform/system/special_folders.h"
#include "platform/system/system_values.h"
#include "qob/common/shell_associations.h"
#include "qob/common/windows_values.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;
namespace reg = platform::system::registry;

class RegistryHelpers : public testing::CommonTest {
 protected:
  // Reads a raw value; a failure is recorded with the key and name, and an empty value comes back.
  static sys::RegValue Value(sys::Hive hive, const char* key, const char* name) {
    sys::RegValue value;
    EXPECT_EQ(reg::ReadValue(hive, key, name, value), sys::ERROR_SUCCESS) << key << " " << name;
    return value;
  }
};

TEST_F(RegistryHelpers, WriteValueLengths) {
  // Length -1 stores a string with its NUL, so 4 bytes.
  EXPECT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\T", "s", "abc", sys::REG_SZ, -1));
  EXPECT_EQ(Value(sys::Hive::kCurrentUser, "Software\\T", "s").data, std::string("abc\0", 4));
  const uint32_t number = 0x01020304;
  // A number with length -1 stores 4 bytes, lowest byte first.
  EXPECT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\T", "d", &number, sys::REG_DWORD, -1));
  EXPECT_EQ(Value(sys::Hive::kCurrentUser, "Software\\T", "d").data, "\x04\x03\x02\x01");
  // Null data stores an empty value.
  EXPECT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\T", "e", nullptr, sys::REG_EXPAND_SZ, -1));
  EXPECT_EQ(Value(sys::Hive::kCurrentUser, "Software\\T", "e").data, "");
  // Binary data needs an explicit length; -1 is refused.
  EXPECT_FALSE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\T", "b", "xy", sys::REG_BINARY, -1));
  EXPECT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\T", "b", "xy", sys::REG_BINARY, 2));
  // A null name without data only creates the key; with data, a null or an
  // empty name is the key's default value, and true means it is stored.
  EXPECT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Only\\Key", nullptr, nullptr, sys::REG_SZ, -1));
  EXPECT_TRUE(RegKeyExists(sys::HKEY_CURRENT_USER, "Software\\Only\\Key"));
  EXPECT_EQ(RegCountValues(sys::HKEY_CURRENT_USER, "Software\\Only\\Key"), 0u);
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\Default", name, "x", sys::REG_SZ, -1));
    EXPECT_EQ(Value(sys::Hive::kCurrentUser, "Software\\Default", "").data, std::string("x\0", 2));
    // Removing the value after each pass lets the second pass start from an empty key.
    EXPECT_TRUE(RegRemoveValue(sys::HKEY_CURRENT_USER, "Software\\Default", ""));
  }
  // Scripts pass hives as 32-bit numbers.
  EXPECT_TRUE(RegKeyExists(static_cast<HKEY>(-2147483647), "Software\\T"));

  // T holds s, d, e and b. Software holds T, Only and Default; the Default key stays after its
  // value is removed.
  EXPECT_EQ(RegCountValues(sys::HKEY_CURRENT_USER, "Software\\T"), 4u);
  EXPECT_EQ(RegCountSubKeys(sys::HKEY_CURRENT_USER, "Software"), 3u);
  EXPECT_EQ(RegCountSubKeys(sys::HKEY_CURRENT_USER, "Software\\Missing"), 0u);
  std::string name, data;
  uint32_t type = 0;
  // Index 3 of the four values is "s" here, and index 4 is past the end.
  ASSERT_TRUE(RegEnumValueItem(sys::HKEY_CURRENT_USER, "Software\\T", 3, name, type, data));
  EXPECT_EQ(name, "s");
  EXPECT_EQ(type, sys::REG_SZ);
  EXPECT_FALSE(RegEnumValueItem(sys::HKEY_CURRENT_USER, "Software\\T", 4, name, type, data));
  ASSERT_TRUE(RegEnumSubKey(sys::HKEY_CURRENT_USER, "Software", 1, name));
  EXPECT_EQ(name, "Only");

  EXPECT_TRUE(RegValueExists(sys::HKEY_CURRENT_USER, "Software\\T", "s"));
  const std::string long_text(300, 'x');
  EXPECT_TRUE(RegWriteValue(sys::HKEY_CURRENT_USER, "Software\\T", "long", long_text.c_str(), sys::REG_SZ, -1));
  EXPECT_FALSE(RegValueExists(sys::HKEY_CURRENT_USER, "Software\\T", "long"));  // past 253 bytes
  std::string text;
  EXPECT_TRUE(ReadRegistryText(sys::HKEY_CURRENT_USER, "Software\\T", "long", text));
  EXPECT_EQ(text, long_text);  // read whole
  // The second removal fails because the value is gone.
  EXPECT_TRUE(RegRemoveValue(sys::HKEY_CURRENT_USER, "Software\\T", "long"));
  EXPECT_FALSE(RegRemoveValue(sys::HKEY_CURRENT_USER, "Software\\T", "long"));
}

TEST_F(RegistryHelpers, ShellVerbs) {
  // A new extension gets a type made from the name.
  RegisterShellVerb(".mdt", "My Doc Type", "open", "\"C:\\App\\app.exe\" \"%1\"");
  std::string text;
  ASSERT_TRUE(ReadRegistryText(sys::HKEY_CLASSES_ROOT, ".mdt", "", text));
  EXPECT_EQ(text, "My_Doc_Type");
  ASSERT_TRUE(ReadRegistryText(sys::HKEY_CLASSES_ROOT, "My_Doc_Type", "", text));
  EXPECT_EQ(text, "My Doc Type");
  ASSERT_TRUE(ReadRegistryText(sys::HKEY_CLASSES_ROOT, "My_Doc_Type\\Shell\\open\\command", "", text));
  EXPECT_EQ(text, "\"C:\\App\\app.exe\" \"%1\"");

  // An extension that names a type already: the verb joins that type, whose
  // display name stays.
  RegisterShellVerb(".mdt", "Other Name", "print", "C:\\App\\app.exe /p %1");
  ASSERT_TRUE(ReadRegistryText(sys::HKEY_CLASSES_ROOT, "My_Doc_Type", "", text));
  EXPECT_EQ(text, "My Doc Type");
  EXPECT_TRUE(RegKeyExists(sys::HKEY_CLASSES_ROOT, "My_Doc_Type\\Shell\\print\\command"));
  EXPECT_FALSE(RegKeyExists(sys::HKEY_CLASSES_ROOT, "Other_Name"));

  // Nothing for an empty verb, command or name.
  RegisterShellVerb(".none", "", "open", "x");
  // Nothing is written, not even a stray Shell key at the root.
  EXPECT_FALSE(RegKeyExists(sys::HKEY_CLASSES_ROOT, ".none"));
  EXPECT_FALSE(RegKeyExists(sys::HKEY_CLASSES_ROOT, "Shell"));

  // Only the named verb is removed; the other verbs and the extension stay.
  UnregisterShellVerb(".mdt", "print");
  EXPECT_FALSE(RegKeyExists(sys::HKEY_CLASSES_ROOT, "My_Doc_Type\\Shell\\print"));
  EXPECT_TRUE(RegKeyExists(sys::HKEY_CLASSES_ROOT, "My_Doc_Type\\Shell\\open\\command"));
  EXPECT_TRUE(RegKeyExists(sys::HKEY_CLASSES_ROOT, ".mdt"));
}

TEST_F(RegistryHelpers, OpenCommandProgram) {
  // ASSERT inside the lambda ends only the lambda, not the test.
  auto set = [](const char* key, const char* text) {
    ASSERT_EQ(reg::WriteString(sys::Hive::kClassesRoot, key, "", text), sys::ERROR_SUCCESS);
  };
  set("Word.Document.8\\shell\\open\\command", "\"C:\\Office\\WINWORD.EXE\" \"%1\"");
  set("Word.Document\\CurVer", "Word.Document.8");
  set("Plain\\shell\\open\\command", "C:\\Tools\\edit.exe /dde %1");
  set("Native\\shell\\open\\command", "/usr/bin/editor --new %1");
  set("Loop.A\\CurVer", "Loop.B");
  set("Loop.B\\CurVer", "loop.a");
  std::string program;
  // A quoted program gives the text inside the quotes, and a type with a CurVer follows it to
  // Word.Document.8.
  EXPECT_TRUE(GetOpenCommandProgram("Word.Document.8", program));
  EXPECT_EQ(program, "C:\\Office\\WINWORD.EXE");
  EXPECT_TRUE(GetOpenCommandProgram("Word.Document", program));  // through CurVer
  EXPECT_EQ(program, "C:\\Office\\WINWORD.EXE");
  // Unquoted Windows text is cut after the program. Native text keeps everything but the trailing
  // "%1".
  EXPECT_TRUE(GetOpenCommandProgram("Plain", program));
  EXPECT_EQ(program, "C:\\Tools\\edit.exe");
  EXPECT_TRUE(GetOpenCommandProgram("Native", program));
  EXPECT_EQ(program, "/usr/bin/editor --new");
  // Loop.B points back to "loop.a", which matches Loop.A without case, so the walk stops and
  // clears program.
  EXPECT_FALSE(GetOpenCommandProgram("Loop.A", program));  // a cycle ends
  EXPECT_EQ(program, "");
  EXPECT_FALSE(GetOpenCommandProgram("Missing", program));
}

TEST_F(RegistryHelpers, CanWriteRegistryLeavesNoTrace) {
  // CanWriteRegistry removes its probe key afterwards.
  for (HKEY hive : {sys::HKEY_CURRENT_USER, sys::HKEY_LOCAL_MACHINE, sys::HKEY_CLASSES_ROOT}) {
    EXPECT_TRUE(CanWriteRegistry(hive));
    EXPECT_FALSE(RegKeyExists(hive, "SOFTWARE\\_TestCreationKey_"));
  }
  // The store lives under dir_/registry. Making it read-only denies writes, which root would
  // bypass, so the check is skipped for root.
  if (geteuid() != 0) {
    chmod((dir_ + "/registry").c_str(), 0500);
    EXPECT_FALSE(CanWriteRegistry(sys::HKEY_LOCAL_MACHINE));
    chmod((dir_ + "/registry").c_str(), 0700);
  }
}

TEST_F(RegistryHelpers, WindowsValues) {
  testing::ScopedEnv root("QOB_FOLDER_SYSTEM_ROOT", "/srv/sysroot");
  testing::ScopedEnv programs("QOB_FOLDER_PROGRAM_FILES", "/srv/programs");
  // Values written for a fresh root.
  EXPECT_EQ(GetWindowsValue("SystemRoot"), "/srv/sysroot");
  EXPECT_EQ(GetWindowsValue("ProgramFilesDir"), "/srv/programs");
  EXPECT_EQ(GetWindowsValue("CommonFilesDir"),
            sys::SpecialFolderPath(sys::SpecialFolder::kCommonFiles));
  EXPECT_EQ(GetWindowsValue("RegisteredOrganization"), "");
  EXPECT_EQ(GetWindowsValue("NoSuchValue"), "");
  // The key follows the name and the family.
  ASSERT_EQ(reg::WriteString(sys::Hive::kLocalMachine, sys::kWindowsNtCurrentVersionKey,
                             "RegisteredOwner", "NT owner"),
            sys::ERROR_SUCCESS);
  ASSERT_EQ(reg::WriteString(sys::Hive::kLocalMachine, sys::kWindowsCurrentVersionKey,
                             "RegisteredOwner", "9x owner"),
            sys::ERROR_SUCCESS);
  // The NT family reads the NT key. Platform id 1 switches to the other key but leaves
  // ProgramFilesDir as it was.
  EXPECT_EQ(GetWindowsValue("RegisteredOwner"), "NT owner");
  sys::OverridePlatformId(1);
  EXPECT_EQ(GetWindowsValue("RegisteredOwner"), "9x owner");
  EXPECT_EQ(GetWindowsValue("ProgramFilesDir"), "/srv/programs");

  ASSERT_EQ(reg::WriteString(sys::Hive::kLocalMachine, "SOFTWARE\\Microsoft\\SchedulingAgent",
                             "TasksFolder", "%QOB_TEST_TASKS%\\Tasks %UNSET_VAR_X%"),
            sys::ERROR_SUCCESS);
  testing::ScopedEnv tasks("QOB_TEST_TASKS", "C:\\Windows");
  testing::ScopedEnv unset("UNSET_VAR_X", nullptr);
  // A set variable is replaced, and an unset one stays literal.
  EXPECT_EQ(GetTaskSchedulerFolder(), "C:\\Windows\\Tasks %UNSET_VAR_X%");
  // A lone percent sign stays as plain text.
  EXPECT_EQ(ExpandEnvironmentText("100% %QOB_TEST_TASKS%"), "100% C:\\Windows");
}

}  // namespace
}  // namespace qob::common
