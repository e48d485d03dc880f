// The registry store through its interface by hive and path.
#include "platform/system/registry.h"

#include <sys/stat.h>

#include <cstdint>
#include <thread>

#include "platform/system/files.h"
#include "registry_fixture.h"

namespace platform::system {
namespace {

using testing::RegistryTest;
using testing::ScopedEnv;
using testing::kLM;
using testing::kCU;
using testing::kCR;

TEST_F(RegistryTest, TypedValuesRoundTrip) {
  // The length 6 is given explicitly so the embedded zero byte stays in the string; a plain
  // literal would end at that byte.
  const std::string bytes("\x00\xff\x01\x80 \\", 6);
  // Each case is stored under the name "v" plus its index, "v0" to "v7", so the read loop below
  // pairs values with cases by position alone.
  const RegValue cases[] = {
      RegValue::String("C:\\Archivos de programa\\Espa\xf1ol"),
      RegValue::String(""),
      RegValue::ExpandString("%TEMP%\\Qob"),
      RegValue::MultiString({"uno", "dos", "tr\xe9s"}),
      RegValue::Dword(0xDEADBEEF),
      RegValue::Binary(bytes),
      RegValue::Binary(""),
      RegValue{42, "any type keeps its bytes"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string name = "v" + std::to_string(i);
    ASSERT_EQ(registry::WriteValue(kCU, "Software\\Velmora", name, cases[i]), ERROR_SUCCESS);
  }
  // All reads come after all writes, so a write that disturbed an earlier value under the same key
  // would show up here.
  for (size_t i = 0; i < std::size(cases); ++i) {
    RegValue got;
    ASSERT_EQ(registry::ReadValue(kCU, "Software\\Velmora", "v" + std::to_string(i), got),
              ERROR_SUCCESS);
    EXPECT_EQ(got.type, cases[i].type) << i;
    EXPECT_EQ(got.data, cases[i].data) << i;
  }
  std::string text;
  EXPECT_TRUE(cases[0].AsString(text));
  EXPECT_EQ(text, "C:\\Archivos de programa\\Espa\xf1ol");
  // The expand string's stored data ends with one zero byte: the ten characters plus that
  // terminator make 11 bytes.
  EXPECT_EQ(cases[2].data, std::string("%TEMP%\\Qob\0", 11));
  std::vector<std::string> texts;
  EXPECT_TRUE(cases[3].AsMultiString(texts));
  EXPECT_EQ(texts, (std::vector<std::string>{"uno", "dos", "tr\xe9s"}));
  uint32_t number = 0;
  EXPECT_TRUE(cases[4].AsDword(number));
  EXPECT_EQ(number, 0xDEADBEEFu);
  // Dword data is four bytes, low byte first: 0xDEADBEEF is stored as EF BE AD DE.
  EXPECT_EQ(cases[4].data, std::string("\xef\xbe\xad\xde", 4));
  // The typed accessors refuse data of another type: the binary case is no string, and the string
  // case is no dword.
  EXPECT_FALSE(cases[5].AsString(text));
  EXPECT_FALSE(cases[0].AsDword(number));
}

// The typed helpers answer ERROR_INVALID_DATATYPE when the stored type differs, and
// ERROR_FILE_NOT_FOUND both for a missing value and for a missing key.
TEST_F(RegistryTest, TypedHelpersCheckTheType) {
  ASSERT_EQ(registry::WriteString(kLM, "Software\\Velmora\\Qob", "QobRootDir", "/data"),
            ERROR_SUCCESS);
  ASSERT_EQ(registry::WriteDword(kLM, "Software\\Velmora\\Qob", "Count", 7), ERROR_SUCCESS);
  std::string text;
  uint32_t number = 0;
  EXPECT_EQ(registry::ReadString(kLM, "Software\\Velmora\\Qob", "QobRootDir", text),
            ERROR_SUCCESS);
  EXPECT_EQ(text, "/data");
  EXPECT_EQ(registry::ReadDword(kLM, "Software\\Velmora\\Qob", "Count", number), ERROR_SUCCESS);
  EXPECT_EQ(number, 7u);
  EXPECT_EQ(registry::ReadDword(kLM, "Software\\Velmora\\Qob", "QobRootDir", number),
            ERROR_INVALID_DATATYPE);
  EXPECT_EQ(registry::ReadString(kLM, "Software\\Velmora\\Qob", "Count", text),
            ERROR_INVALID_DATATYPE);
  EXPECT_EQ(registry::ReadString(kLM, "Software\\Velmora\\Qob", "Missing", text),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry::ReadString(kLM, "Software\\Missing", "QobRootDir", text),
            ERROR_FILE_NOT_FOUND);
  // The hives are apart.
  EXPECT_EQ(registry::ReadString(kCU, "Software\\Velmora\\Qob", "QobRootDir", text),
            ERROR_FILE_NOT_FOUND);
}

// Key and value names match through the Windows-1252 case table, accented letters included, yet
// listings return the spelling of the first write.
TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirCase) {
  // Windows-1252 letters fold through the case table: Ñ/ñ, É/é.
  ASSERT_EQ(registry::WriteString(kCU, "Software\\Velmora\\\xd1" "and\xfa", "RootDir", "a"),
            ERROR_SUCCESS);
  std::string text;
  // Every part of this path and the value name differ in case from the write above, and the read
  // still succeeds.
  EXPECT_EQ(registry::ReadString(kCU, "SOFTWARE\\velmora\\\xf1\x41ND\xda", "rootdir", text),
            ERROR_SUCCESS);
  EXPECT_EQ(text, "a");
  // Writing under another case replaces the value and keeps the first names.
  ASSERT_EQ(registry::WriteString(kCU, "software\\VELMORA\\\xf1" "and\xfa", "ROOTDIR", "b"),
            ERROR_SUCCESS);
  std::vector<std::string> names;
  ASSERT_EQ(registry::ListSubKeys(kCU, "Software\\Velmora", names), ERROR_SUCCESS);
  // There is still one sub-key, so the second write reached the existing key instead of adding
  // another.
  EXPECT_EQ(names, (std::vector<std::string>{"\xd1" "and\xfa"}));
  ASSERT_EQ(registry::ListValueNames(kCU, "Software\\Velmora\\\xd1" "and\xfa", names),
            ERROR_SUCCESS);
  EXPECT_EQ(names, (std::vector<std::string>{"RootDir"}));
  EXPECT_EQ(registry::ReadString(kCU, "Software\\Velmora\\\xd1" "and\xfa", "RootDir", text),
            ERROR_SUCCESS);
  EXPECT_EQ(text, "b");
}

// Sub-keys and value names are listed in the order of their lower forms compared as unsigned
// bytes, the order CompareNoCase gives.
TEST_F(RegistryTest, EnumerationIsSortedWithoutCase) {
  for (const char* key : {"beta", "Zeta", "\xc9" "clair", "Alpha", "_under", "alpha2", "gamma"})
    ASSERT_EQ(registry::CreateKey(kLM, std::string("Software\\Order\\") + key), ERROR_SUCCESS);
  for (const char* value : {"b", "A", "", "c", "B2"})
    ASSERT_EQ(registry::WriteDword(kLM, "Software\\Order", value, 1), ERROR_SUCCESS);
  std::vector<std::string> names;
  ASSERT_EQ(registry::ListSubKeys(kLM, "Software\\Order", names), ERROR_SUCCESS);
  // Lower forms as unsigned bytes: "_" (0x5F) before letters, É (0xE9) last.
  EXPECT_EQ(names, (std::vector<std::string>{"_under", "Alpha", "alpha2", "beta", "gamma", "Zeta",
                                             "\xc9" "clair"}));
  ASSERT_EQ(registry::ListValueNames(kLM, "Software\\Order", names), ERROR_SUCCESS);
  // The empty value name sorts first because it is a prefix of every other name; "B2" follows "b"
  // for the same reason.
  EXPECT_EQ(names, (std::vector<std::string>{"", "A", "b", "B2", "c"}));
}

// Leading, trailing and doubled separators add only empty parts, which are dropped; WOW6432Node
// under the machine hive's Software is folded away, so both spellings reach one key.
TEST_F(RegistryTest, PathsSkipEmptyPartsAndFoldThe32BitView) {
  ASSERT_EQ(registry::WriteString(kLM, "Software\\WOW6432Node\\Velmora", "Dir", "x"),
            ERROR_SUCCESS);
  std::string text;
  for (const char* path : {"Software\\Velmora", "\\Software\\\\Velmora\\",
                           "SOFTWARE\\wow6432node\\VELMORA"}) {
    EXPECT_EQ(registry::ReadString(kLM, path, "Dir", text), ERROR_SUCCESS) << path;
    EXPECT_EQ(text, "x");
  }
  std::vector<std::string> names;
  ASSERT_EQ(registry::ListSubKeys(kLM, "Software", names), ERROR_SUCCESS);
  // Software lists only Velmora: the WOW6432Node part made no key of its own.
  EXPECT_EQ(names, (std::vector<std::string>{"Velmora"}));

  // In the classes-root hive the fold applies at the top level, so WOW6432Node\CLSID\{1} and
  // CLSID\{1} are one key.
  ASSERT_EQ(registry::CreateKey(kCR, "WOW6432Node\\CLSID\\{1}"), ERROR_SUCCESS);
  EXPECT_EQ(registry::KeyExists(kCR, "CLSID\\{1}"), ERROR_SUCCESS);
  // Only the machine hive's Software has the view.
  ASSERT_EQ(registry::CreateKey(kCU, "Software\\WOW6432Node\\A"), ERROR_SUCCESS);
  EXPECT_EQ(registry::KeyExists(kCU, "Software\\A"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, DeletingKeysAndValues) {
  ASSERT_EQ(registry::WriteDword(kCU, "A\\B\\C", "n", 1), ERROR_SUCCESS);
  ASSERT_EQ(registry::WriteDword(kCU, "A", "m", 2), ERROR_SUCCESS);
  // DeleteKey removes only a key without sub-keys; a key with children is refused with
  // ERROR_ACCESS_DENIED and stays in place.
  EXPECT_EQ(registry::DeleteKey(kCU, "A\\B"), ERROR_ACCESS_DENIED);  // has a sub-key
  EXPECT_EQ(registry::KeyExists(kCU, "A\\B\\C"), ERROR_SUCCESS);
  // The path is matched without case, like every name in the store.
  EXPECT_EQ(registry::DeleteKey(kCU, "a\\b\\c"), ERROR_SUCCESS);
  EXPECT_EQ(registry::KeyExists(kCU, "A\\B\\C"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry::DeleteKey(kCU, "A\\B\\C"), ERROR_FILE_NOT_FOUND);
  // The empty path names the hive's root, and DeleteKey refuses it.
  EXPECT_EQ(registry::DeleteKey(kCU, ""), ERROR_ACCESS_DENIED);  // the hive's root

  ASSERT_EQ(registry::WriteDword(kCU, "A\\B\\C\\D", "n", 1), ERROR_SUCCESS);
  // DeleteTree removes the key and everything below it, while its parent and the parent's values
  // remain.
  EXPECT_EQ(registry::DeleteTree(kCU, "A\\B"), ERROR_SUCCESS);
  EXPECT_EQ(registry::KeyExists(kCU, "A\\B"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry::KeyExists(kCU, "A"), ERROR_SUCCESS);

  // Value names are also matched without case, so the second delete finds nothing left.
  EXPECT_EQ(registry::DeleteValue(kCU, "A", "M"), ERROR_SUCCESS);
  EXPECT_EQ(registry::DeleteValue(kCU, "A", "m"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry::DeleteValue(kCU, "Missing", "m"), ERROR_FILE_NOT_FOUND);

  // Unlike DeleteKey, DeleteTree accepts the root; afterwards the hive is empty but can still be
  // listed.
  EXPECT_EQ(registry::DeleteTree(kCU, ""), ERROR_SUCCESS);  // empties the hive
  std::vector<std::string> names;
  ASSERT_EQ(registry::ListSubKeys(kCU, "", names), ERROR_SUCCESS);
  EXPECT_TRUE(names.empty());
}

TEST_F(RegistryTest, LimitsAreChecked) {
  // A key part of exactly kMaxKeyNameBytes is accepted; one byte more is refused with
  // ERROR_INVALID_PARAMETER and leaves a message in RegistryLastError.
  const std::string longest(kMaxKeyNameBytes, 'k');
  EXPECT_EQ(registry::CreateKey(kCU, "A\\" + longest), ERROR_SUCCESS);
  EXPECT_EQ(registry::CreateKey(kCU, "A\\" + longest + "k"), ERROR_INVALID_PARAMETER);
  EXPECT_NE(RegistryLastError(), "");

  std::string deep;
  // kMaxKeyDepth parts, each followed by a separator; the trailing separator adds only an empty
  // part, so the path sits exactly at the depth limit.
  for (size_t i = 0; i < kMaxKeyDepth; ++i) deep += "d\\";
  EXPECT_EQ(registry::CreateKey(kCU, deep), ERROR_SUCCESS);
  EXPECT_EQ(registry::CreateKey(kCU, deep + "d"), ERROR_INVALID_PARAMETER);
  // Twice the depth is refused too, so the limit covers the whole path and not only one part
  // beyond it.
  EXPECT_EQ(registry::CreateKey(kCU, deep + deep), ERROR_INVALID_PARAMETER);

  // The data is one byte over kMaxValueDataBytes; the next write has a name one byte over
  // kMaxValueNameBytes.
  const std::string big(kMaxValueDataBytes + 1, 'x');
  EXPECT_EQ(registry::WriteValue(kCU, "A", "big", RegValue::Binary(big)),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(registry::WriteValue(kCU, "A", std::string(kMaxValueNameBytes + 1, 'n'),
                                 RegValue::Dword(1)),
            ERROR_INVALID_PARAMETER);
  // Nothing of the refused writes was kept.
  RegValue v;
  // The refused write stored no value, and the deep key created earlier is still present.
  EXPECT_EQ(registry::ReadValue(kCU, "A", "big", v), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry::KeyExists(kCU, deep), ERROR_SUCCESS);
}

TEST_F(RegistryTest, HiveFilesLiveUnderTheRootAndTheUserHiveIsPrivate) {
  ASSERT_EQ(registry::WriteDword(kCU, "A", "n", 1), ERROR_SUCCESS);
  ASSERT_EQ(registry::WriteDword(kLM, "A", "n", 1), ERROR_SUCCESS);
  // The fixture's Root() is the folder the store reports, and each hive's file lies under it.
  EXPECT_EQ(RegistryRoot(), Root());
  struct stat st {};
  ASSERT_EQ(stat(HivePath(kCU).c_str(), &st), 0);
  // The user hive's file carries permission bits 0600, read and write for its owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(Root().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0u);  // the folder that holds it is private too
  EXPECT_TRUE(PathExists(HivePath(kLM)));
  // A hive's file is created only by a write to that hive, so the classes-root hive has none.
  EXPECT_FALSE(PathExists(HivePath(kCR)));  // never written
}

// QOB_REGISTRY_ROOT in the environment outranks SetRegistryRoot; without it the set root applies;
// with neither, a root under XDG_CONFIG_HOME is used.
TEST_F(RegistryTest, RootComesFromTheEnvironmentThenTheSettingThenTheDefault) {
  const std::string from_env = RegistryRoot();
  SetRegistryRoot("/elsewhere/set");
  EXPECT_EQ(RegistryRoot(), from_env);
  {
    ScopedEnv no_env("QOB_REGISTRY_ROOT", std::nullopt);
    EXPECT_EQ(RegistryRoot(), "/elsewhere/set");
    // An empty setting clears the set root, so the lookup falls through to the default.
    SetRegistryRoot("");
    ScopedEnv no_appdata("QOB_FOLDER_APPDATA", std::nullopt);
    ScopedEnv config("XDG_CONFIG_HOME", "/home/x/cfg");
    EXPECT_EQ(RegistryRoot(), "/home/x/cfg/velmora/registry");
  }
  // The ScopedEnv objects have restored the variables, so the environment's root is in force
  // again.
  EXPECT_EQ(RegistryRoot(), from_env);
}

// Four threads each write 25 distinct names, 0-24, 100-124, 200-224 and 300-324, to one key; all
// 100 must be listed, so no concurrent write may drop another.
TEST_F(RegistryTest, ThreadsWritingTogetherLoseNothing) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 25; ++i)
        EXPECT_EQ(registry::WriteDword(kCU, "Threads", std::to_string(t * 100 + i), i),
                  ERROR_SUCCESS);
    });
  for (auto& t : threads) t.join();
  std::vector<std::string> names;
  ASSERT_EQ(registry::ListValueNames(kCU, "Threads", names), ERROR_SUCCESS);
  EXPECT_EQ(names.size(), 100u);
}

}  // namespace
}  // namespace platform::system
