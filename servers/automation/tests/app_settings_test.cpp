// The settings object's registry calls: suite keys in the shared settings
// file read as the settings store reads them, other keys in the registry
// store, and the registry options found through the find keys.
#include <string>

#include "app_settings_fixture.h"
#include "platform/system/registry.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/settings_store.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::E_FAIL;
using platform::component::S_OK;
namespace sys = platform::system;
namespace common = qob::common;

using AppSettingsTest = SettingsTest;

// Each key is written once through SaveRegKeyStr under the current-user root, and the table gives
// the file section it should land in. A key with a section must appear in the file and not in the
// registry store. The last key must reach the registry and leave the file byte for byte as it was.
TEST_F(AppSettingsTest, SuiteKeysAreSectionsOfTheFileAndOtherKeysReachTheRegistry) {
  const struct {
    const char* key;
    // A null section means the value is expected in the registry store and nowhere in the file.
    const char* section;  // null: a registry key
  } cases[] = {
      {"SOFTWARE\\VELMORA LLC\\Velmora Office 5.0", "\\Velmora Office 5.0"},
      {"Software\\Velmora\\Quintor", "\\Quintor"},
      {"Software\\VelmoraX", "\\X"},
      {"Software\\Microsoft", nullptr},
  };
  auto settings = OnFile(file_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // A snapshot taken before each write, so the registry case can show the file was not touched.
    const std::string before = ReadFile(file_);
    ASSERT_EQ(settings->SaveRegKeyStr(kHkcu, B(c.key).Get(), B("Name").Get(), B("value").Get()), S_OK);
    std::string in_registry;
    // Reads the registry directly, bypassing the settings object, so a suite key turning up here
    // would show the write went to the wrong store.
    const bool registry =
        common::ReadRegistryText(sys::HKEY_CURRENT_USER, c.key, "Name", in_registry);
    if (c.section) {
      EXPECT_FALSE(registry);
      // The whole block is searched for, so the check holds only if the variable is the first line
      // under its header, written with " = " and CRLF line ends.
      EXPECT_NE(ReadFile(file_).find(std::string("[") + c.section + "]\r\nName = value\r\n"),
                std::string::npos)
          << ReadFile(file_);
    } else {
      EXPECT_TRUE(registry);
      EXPECT_EQ(in_registry, "value");
      EXPECT_EQ(ReadFile(file_), before);
    }
    // Whichever store took the write, reading back through the settings object gives the same
    // text.
    EXPECT_EQ(ReadStr(settings, kHkcu, c.key, "Name"), "value");
    int32_t exist = -1;
    // exist starts at -1 so a call that leaves it unwritten cannot pass as either 1 or 0.
    EXPECT_EQ(settings->ExistRegVar(kHkcu, B(c.key).Get(), B("Name").Get(), &exist), S_OK);
    EXPECT_EQ(exist, 1);
    EXPECT_EQ(settings->DeleteRegVar(kHkcu, B(c.key).Get(), B("Name").Get()), S_OK);
    EXPECT_EQ(settings->ExistRegVar(kHkcu, B(c.key).Get(), B("Name").Get(), &exist), S_OK);
    EXPECT_EQ(exist, 0);
  }
}

// A root of 0 still reaches the file for a suite key. "#1" returns the section's first variable as
// "name=value", and "*" returns the next one: "First=12", then "Second=7 apples", then "=" with
// S_OK past the end.
TEST_F(AppSettingsTest, WalksASectionAndTestsItsFirstVariable) {
  WriteFile(file_,
            "[\\Quintor]\r\nFirst = 12\r\nSecond = 7 apples\r\n"
            "[\\Empty]\r\nBlank =\r\nLater = 1\r\n");
  auto settings = OnFile(file_);
  const std::string key = "Software\\Velmora\\Quintor";
  EXPECT_EQ(ReadStr(settings, 0, key, "#1"), "First=12");
  EXPECT_EQ(ReadStr(settings, 0, key, "*"), "Second=7 apples");
  HRESULT hr = E_FAIL;
  EXPECT_EQ(ReadStr(settings, 0, key, "*", &hr), "=");
  EXPECT_EQ(hr, S_OK);

  int32_t number = -1;
  // Reading "#1" restarts the walk, so the "*" that follows yields Second again. Its value "7
  // apples" gives 7 from its leading digits, and a missing variable in a file section gives 0 with
  // S_OK.
  EXPECT_EQ(settings->ReadRegKeyLong(0, B(key).Get(), B("#1").Get(), &number), S_OK);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(settings->ReadRegKeyLong(0, B(key).Get(), B("*").Get(), &number), S_OK);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(settings->ReadRegKeyLong(0, B(key).Get(), B("Missing").Get(), &number), S_OK);
  EXPECT_EQ(number, 0);

  // A section counts as existing only when its first variable has a value. "Empty" reads 0 because
  // Blank is empty, even though Later = 1 follows it.
  const struct {
    const char* key;
    int32_t exists;
  } keys[] = {
      {"Software\\Velmora\\Quintor", 1},
      {"Software\\Velmora\\Empty", 0},  // the first variable has no value
      {"Software\\Velmora\\Nowhere", 0},
  };
  for (const auto& k : keys) {
    int32_t exist = -1;
    EXPECT_EQ(settings->ExistRegKey(0, B(k.key).Get(), &exist), S_OK);
    EXPECT_EQ(exist, k.exists) << k.key;
  }
  // Deleting removes the section header. A second delete of the same section fails, and so does
  // deleting a missing variable from a file section; the registry path later returns S_OK for the
  // same case.
  EXPECT_EQ(settings->DeleteRegKey(0, B("Software\\Velmora\\Empty").Get()), S_OK);
  EXPECT_EQ(ReadFile(file_).find("Empty"), std::string::npos);
  EXPECT_EQ(settings->DeleteRegKey(0, B("Software\\Velmora\\Empty").Get()), E_FAIL);
  EXPECT_EQ(settings->DeleteRegVar(0, B(key).Get(), B("Missing").Get()), E_FAIL);
}

// The same three texts are written in a suite section and in "Options". Reading "Options" expands
// them: "a // b" loses its comment and becomes "a", "@Options.Base" becomes "based", and
// "%HKEY_LOCAL_MACHINE%" becomes -2147483646, the signed value of kHklm's 0x80000002.
TEST_F(AppSettingsTest, SuiteValuesReadLiterallyAndPlainSectionsExpand) {
  // The same texts in a suite key and in "Options": the suite key is data
  // and reads as the store reads it; "Options" is script.
  const char* values[] = {"a // b", "@Options.Base", "%HKEY_LOCAL_MACHINE%"};
  // Identical lines in both sections, so only the section decides whether text is expanded.
  std::string text = "[Options]\r\nBase = based\r\n";
  for (int i = 0; i < 3; ++i) text += "V" + std::to_string(i) + " = " + values[i] + "\r\n";
  text += "[\\Quintor]\r\n";
  for (int i = 0; i < 3; ++i) text += "V" + std::to_string(i) + " = " + values[i] + "\r\n";
  WriteFile(file_, text);

  auto settings = OnFile(file_);
  common::CReadFromSettings store;
  const char* expanded[] = {"a", "based", "-2147483646"};
  for (int i = 0; i < 3; ++i) {
    const std::string var = "V" + std::to_string(i);
    std::string through_store;
    ASSERT_TRUE(store.RegReadText(sys::HKEY_LOCAL_MACHINE, "Software\\Velmora\\Quintor", var,
                                  through_store));
    EXPECT_EQ(through_store, values[i]);
    // Passing kHklm, the settings object must return exactly what the common store read,
    // unexpanded.
    EXPECT_EQ(ReadStr(settings, kHklm, "Software\\Velmora\\Quintor", var), through_store);
    EXPECT_EQ(ReadFileStr(settings, "Options", var), expanded[i]);
  }

  // Writes keep the caller's text as given, and a line break is refused
  // with the file unchanged.
  ASSERT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B("Raw").Get(),
                                              B("%HKEY_LOCAL_MACHINE% 100%").Get()),
            S_OK);
  // The file holds the text exactly as given; only reading expands it, and the trailing " 100%"
  // comes back unchanged.
  EXPECT_NE(ReadFile(file_).find("Raw = %HKEY_LOCAL_MACHINE% 100%\r\n"), std::string::npos);
  EXPECT_EQ(ReadFileStr(settings, "Options", "Raw"), "-2147483646 100%");
  const std::string before = ReadFile(file_);
  // A value containing CRLF is refused both through a suite key and through a plain section.
  // Written raw, it would put a line such as "[Evil]" into the file as a section header of its
  // own.
  EXPECT_EQ(settings->SaveRegKeyStr(kHklm, B("Software\\Velmora\\Quintor").Get(), B("V0").Get(),
                                    B("x\r\n[Evil]").Get()),
            E_FAIL);
  EXPECT_EQ(settings->SaveSettingsFileDataStr(B("Options").Get(), B("Base").Get(),
                                              B("x\r\ny = 1").Get()),
            E_FAIL);
  // A byte-for-byte comparison shows neither refused write left a partial line behind.
  EXPECT_EQ(ReadFile(file_), before);
}

// This settings object has no settings file, so every call goes to the registry store, and the key
// is not a suite key.
TEST_F(AppSettingsTest, RegistryValuesRootsAndDeletions) {
  auto settings = NewSettings();
  const std::string key = "Software\\Microsoft\\Test";
  // Strings fit a buffer of 511 bytes with their NUL.
  const std::string fits(510, 'x'), too_long(511, 'y');
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "Fits", fits.c_str(), sys::REG_SZ, -1));
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key, "Long", too_long.c_str(), sys::REG_SZ, -1));
  HRESULT hr = E_FAIL;
  EXPECT_EQ(ReadStr(settings, kHklm, key, "Fits", &hr), fits);
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(ReadStr(settings, kHklm, key, "Long", &hr), "");
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(ReadStr(settings, kHklm, key, "Missing", &hr), "");
  EXPECT_EQ(hr, E_FAIL);

  // 32-bit values, every byte counted; an unknown root fails the call.
  const struct {
    int32_t hkey;
    int32_t value;
    HRESULT hr;
  } numbers[] = {{kHklm, 256, S_OK}, {kHklm, -2, S_OK}, {kHkcu, 1 << 24, S_OK}, {5, 9, E_FAIL}};
  for (const auto& n : numbers) {
    EXPECT_EQ(settings->SaveRegKeyLong(n.hkey, B(key).Get(), B("Number").Get(), n.value), n.hr);
    int32_t read = -1;
    EXPECT_EQ(settings->ReadRegKeyLong(n.hkey, B(key).Get(), B("Number").Get(), &read), n.hr);
    // A failed read still sets its output to 0 rather than leaving the -1.
    EXPECT_EQ(read, n.hr == S_OK ? n.value : 0);
  }
  int32_t read = -1;
  EXPECT_EQ(settings->ReadRegKeyLong(kHklm, B(key).Get(), B("Missing").Get(), &read), E_FAIL);
  EXPECT_EQ(read, 0);
  // An unknown root fails string writes too. ExistRegKey instead returns S_OK with 0, so the
  // failure shows only in exist.
  EXPECT_EQ(settings->SaveRegKeyStr(5, B(key).Get(), B("S").Get(), B("v").Get()), E_FAIL);
  int32_t exist = -1;
  EXPECT_EQ(settings->ExistRegKey(5, B(key).Get(), &exist), S_OK);
  EXPECT_EQ(exist, 0);
  EXPECT_EQ(settings->ExistRegKey(kHklm, B(key).Get(), &exist), S_OK);
  EXPECT_EQ(exist, 1);

  // Deletions succeed whatever happens; a key with sub-keys and a path the
  // guard refuses stay.
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, key + "\\Leaf", "V", "1", sys::REG_SZ, -1));
  // DeleteRegKey returns S_OK even when it deletes nothing. A key with a sub-key stays, and an
  // empty path stays too; only the unknown root fails.
  EXPECT_EQ(settings->DeleteRegKey(kHklm, B(key).Get()), S_OK);
  EXPECT_TRUE(common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, key));
  EXPECT_EQ(settings->DeleteRegKey(kHklm, B("").Get()), S_OK);
  EXPECT_TRUE(common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, key));
  EXPECT_EQ(settings->DeleteRegKey(kHklm, B(key + "\\Leaf").Get()), S_OK);
  EXPECT_FALSE(common::RegKeyExists(sys::HKEY_LOCAL_MACHINE, key + "\\Leaf"));
  EXPECT_EQ(settings->DeleteRegVar(kHklm, B(key).Get(), B("Missing").Get()), S_OK);
  EXPECT_EQ(settings->DeleteRegKey(5, B(key).Get()), E_FAIL);
}

// Of the four find keys, the empty one is skipped, giving a size of 3 in the order A, the suite
// key, B.
TEST_F(AppSettingsTest, OptionsAreFoundUnderTheFindKeysInOrder) {
  WriteFile(file_, "[\\Quintor]\r\nShared = from file\r\n");
  auto settings = OnFile(file_);
  const std::string a = "Software\\Microsoft\\A", b = "Software\\Microsoft\\B";
  const int32_t level = 3;
  // Level starts as a 4-byte REG_DWORD under B.
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, b, "Level", &level, sys::REG_DWORD, 4));
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, b, "Shared", "from registry", sys::REG_SZ, -1));
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, a, "Only", "a", sys::REG_SZ, -1));
  ASSERT_EQ(settings->InitFindKeys(B(a).Get(), B("Software\\Velmora\\Quintor").Get(), B("").Get(),
                                   B(b).Get()),
            S_OK);
  int32_t size = 0;
  EXPECT_EQ(settings->GetFindKeySize(&size), S_OK);
  EXPECT_EQ(size, 3);

  // The first find key that holds the variable wins.
  Bstr text;
  // "Shared" is held both by the file section and by B; the suite key comes first in the list, so
  // the file's value wins.
  EXPECT_EQ(settings->GetRegistryOptionStr(B("Shared").Get(), text.Put()), S_OK);
  EXPECT_EQ(platform::component::BstrToAnsi(text.Get()), "from file");

  // A number written to a variable found under a registry key becomes a
  // string value, read back through atol.
  EXPECT_EQ(settings->SetRegistryOptionDw(B("Level").Get(), 42), S_OK);
  // Reading the stored value shows the earlier DWORD of 3 was replaced by the string "42".
  sys::RegValue stored;
  ASSERT_EQ(sys::registry::ReadValue(sys::Hive::kLocalMachine, b, "Level", stored), sys::ERROR_SUCCESS);
  std::string as_text;
  EXPECT_TRUE(stored.AsString(as_text));
  EXPECT_EQ(as_text, "42");
  int32_t number = 0;
  EXPECT_EQ(settings->GetRegistryOptionDw(B("Level").Get(), &number), S_OK);
  EXPECT_EQ(number, 42);

  // A variable no find key holds: E_FAIL, nothing read or created.
  const std::string before = ReadFile(file_);
  // number is preset to 77 to show that a failed option read leaves it untouched, unlike
  // ReadRegKeyLong, which zeroes its output.
  number = 77;
  EXPECT_EQ(settings->GetRegistryOptionDw(B("Nowhere").Get(), &number), E_FAIL);
  EXPECT_EQ(number, 77);
  // Writing a variable that no find key holds fails, and creates nothing under A, under B or in
  // the file.
  EXPECT_EQ(settings->SetRegistryOptionStr(B("Nowhere").Get(), B("1").Get()), E_FAIL);
  EXPECT_EQ(settings->SetRegistryOptionDw(B("Nowhere").Get(), 1), E_FAIL);
  EXPECT_FALSE(common::RegValueExists(sys::HKEY_LOCAL_MACHINE, a, "Nowhere"));
  EXPECT_FALSE(common::RegValueExists(sys::HKEY_LOCAL_MACHINE, b, "Nowhere"));
  EXPECT_EQ(ReadFile(file_), before);

  // FindRegistryVar joins each find key with the suffix.
  ASSERT_EQ(settings->InitFindKeys(B("Software\\Microsoft").Get(), B("").Get(), B("").Get(), B("").Get()), S_OK);
  Bstr found;
  EXPECT_EQ(settings->FindRegistryVar(B("Level").Get(), B("B").Get(), found.Put()), S_OK);
  EXPECT_EQ(platform::component::BstrToAnsi(found.Get()), b);
  // Level is not under A, so the result is an empty path with S_OK rather than a failure.
  EXPECT_EQ(settings->FindRegistryVar(B("Level").Get(), B("A").Get(), found.Put()), S_OK);
  EXPECT_EQ(platform::component::BstrToAnsi(found.Get()), "");
}

// Software\\A, B and C each hold a DWORD named InA, InB and InC.
TEST_F(AppSettingsTest, FindKeyListEdits) {
  auto settings = NewSettings();
  const int32_t one = 1;
  for (const char* key : {"A", "B", "C"}) {
    ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, std::string("Software\\") + key,
                                      (std::string("In") + key).c_str(), &one, sys::REG_DWORD, 4));
  }
  // The list's size and the keys still in it, as its own search sees them.
  const auto listed = [&] {
    // The size, followed by the letter after "In" of each variable still found; three keys give
    // "3:ABC".
    int32_t size = 0;
    settings->GetFindKeySize(&size);
    std::string out = std::to_string(size) + ":";
    for (const char* var : {"InA", "InB", "InC"}) {
      Bstr found;
      settings->FindRegistryVar(B(var).Get(), B("").Get(), found.Put());
      if (!platform::component::BstrToAnsi(found.Get()).empty()) out += var[2];
    }
    return out;
  };
  int32_t added = 77;
  EXPECT_EQ(settings->AddFindKey(B("Software\\A").Get(), &added), S_OK);
  EXPECT_EQ(added, 1);
  // "SOFTWARE\\a" is reported as a duplicate of "Software\\A", so the comparison ignores case.
  EXPECT_EQ(settings->AddFindKey(B("SOFTWARE\\a").Get(), &added), S_OK);
  EXPECT_EQ(added, 0);
  added = 77;
  EXPECT_EQ(settings->AddFindKey(B("").Get(), &added), S_OK);
  EXPECT_EQ(added, 77);  // an empty key is ignored, nothing written
  settings->AddFindKey(B("Software\\B").Get(), &added);
  settings->AddFindKey(B("Software\\C").Get(), &added);
  EXPECT_EQ(listed(), "3:ABC");

  const struct {
    int32_t index;
    const char* left;
  } deletions[] = {{-1, "2:AB"}, {7, "2:AB"}, {-2, "2:AB"}, {0, "1:B"}, {-1, "0:"}, {-1, "0:"}};
  for (const auto& d : deletions) {
    EXPECT_EQ(settings->DelFindKey(d.index), S_OK);
    EXPECT_EQ(listed(), d.left) << d.index;
  }
  settings->AddFindKey(B("Software\\A").Get(), &added);
  // ResetFindKeys empties the list whatever it held.
  EXPECT_EQ(settings->ResetFindKeys(), S_OK);
  EXPECT_EQ(listed(), "0:");
}

}  // namespace
}  // namespace lingoport
