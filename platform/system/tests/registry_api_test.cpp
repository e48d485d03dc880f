// The registry's handle interface.
#include "platform/system/registry_api.h"

#include <cstring>

#include "registry_fixture.h"

namespace platform::system {
namespace {

using testing::RegistryTest;

// The length passed next to the pointer decides how many bytes are stored. For example, 10 for
// "/data/qob" includes its closing NUL.
const uint8_t* Bytes(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

TEST_F(RegistryTest, OpenSetQueryClose) {
  HKEY key = 0;
  // A failed open also resets the output handle to 0.
  EXPECT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, 0);
  ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", &key), ERROR_SUCCESS);
  ASSERT_NE(key, 0);
  ASSERT_EQ(RegSetValueEx(key, "QobRootDir", 0, REG_SZ, Bytes("/data/qob"), 10), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueEx(key, nullptr, 0, REG_SZ, Bytes("default"), 8), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  ASSERT_EQ(RegOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Velmora", &key), ERROR_SUCCESS);
  HKEY sub = 0;
  ASSERT_EQ(RegOpenKey(key, "qob", &sub), ERROR_SUCCESS);
  uint32_t type = 0, size = 0;
  // A null data buffer turns the call into a query for the type and size only.
  EXPECT_EQ(RegQueryValueEx(sub, "qobrootdir", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 10u);
  uint8_t small[4] = {};
  size = sizeof small;
  // A buffer of 4 bytes is too small for 10. The call returns ERROR_MORE_DATA and sets size to the
  // 10 bytes needed, so the caller can retry with that much room.
  EXPECT_EQ(RegQueryValueEx(sub, "QobRootDir", nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 10u);
  char buf[32] = {};
  size = sizeof buf;
  EXPECT_EQ(RegQueryValueEx(sub, "QobRootDir", nullptr, nullptr, reinterpret_cast<uint8_t*>(buf),
                            &size),
            ERROR_SUCCESS);
  EXPECT_EQ(size, 10u);
  EXPECT_STREQ(buf, "/data/qob");
  size = sizeof buf;
  EXPECT_EQ(RegQueryValueEx(sub, "", nullptr, nullptr, reinterpret_cast<uint8_t*>(buf), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(buf, "default");
  EXPECT_EQ(RegQueryValueEx(sub, "Missing", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  uint32_t reserved = 0;
  // A reserved pointer that is not null is rejected, even though it points at 0.
  EXPECT_EQ(RegQueryValueEx(sub, "QobRootDir", &reserved, nullptr, nullptr, &size),
            ERROR_INVALID_PARAMETER);
  // A data buffer without a size pointer is rejected.
  EXPECT_EQ(RegQueryValueEx(sub, "QobRootDir", nullptr, nullptr, small, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryTest, StaleAndUnknownHandlesGiveInvalidHandle) {
  HKEY key = 0;
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "A", &key), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // These are a handle that was just closed, 0, -1, an arbitrary number, and a high-bit value
  // sign-extended through int32_t.
  const HKEY bad[] = {key, 0, -1, 12345, static_cast<HKEY>(static_cast<int32_t>(0x80000005u))};
  for (HKEY h : bad) {
    SCOPED_TRACE(h);
    uint32_t size = 0;
    char name[8];
    HKEY out = 1;
    EXPECT_EQ(RegCloseKey(h), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKey(h, "x", &out), ERROR_INVALID_HANDLE);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(RegCreateKey(h, "x", &out), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueEx(h, "v", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueEx(h, "v", 0, REG_DWORD, Bytes("1234"), 4), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegEnumKey(h, 0, name, sizeof name), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegDeleteKey(h, "x"), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegDeleteValue(h, "v"), ERROR_INVALID_HANDLE);
  }
}

TEST_F(RegistryTest, HiveHandlesWorkInTheirZeroExtendedForm) {
  ASSERT_EQ(registry::WriteDword(Hive::kLocalMachine, "Software\\V", "n", 3), ERROR_SUCCESS);
  // Here the 32-bit value is widened with zero high bits instead of sign-extended. Opening through
  // it still reaches the value written via Hive::kLocalMachine.
  const HKEY zero_extended = static_cast<HKEY>(uint64_t{0x80000002u});
  HKEY key = 0;
  ASSERT_EQ(RegOpenKey(zero_extended, "Software\\V", &key), ERROR_SUCCESS);
  uint32_t n = 0, size = sizeof n;
  EXPECT_EQ(RegQueryValueEx(key, "n", nullptr, nullptr, reinterpret_cast<uint8_t*>(&n), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(n, 3u);
  RegCloseKey(key);
  // A hive's handle opened with no sub-key is the hive handle itself.
  EXPECT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, nullptr, &key), ERROR_SUCCESS);
  EXPECT_EQ(key, HKEY_CLASSES_ROOT);
  // Closing a hive handle succeeds, unlike closing a stale handle.
  EXPECT_EQ(RegCloseKey(HKEY_CLASSES_ROOT), ERROR_SUCCESS);
}

TEST_F(RegistryTest, EnumeratingKeysAndValues) {
  HKEY key = 0;
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Enum", &key), ERROR_SUCCESS);
  // The keys are created as Gamma, alpha, Beta, but enumeration returns them sorted without regard
  // to case: alpha, Beta, Gamma.
  for (const char* sub : {"Gamma", "alpha", "Beta"}) {
    HKEY s = 0;
    ASSERT_EQ(RegCreateKey(key, sub, &s), ERROR_SUCCESS);
    RegCloseKey(s);
  }
  ASSERT_EQ(RegSetValueEx(key, "Two", 0, REG_BINARY, Bytes("\x01\x02"), 2), ERROR_SUCCESS);
  // The values are added as "Two" and then "one". The same case-blind order puts "one" at index 0
  // and "Two" at index 1.
  ASSERT_EQ(RegSetValueEx(key, "one", 0, REG_DWORD, Bytes("\x01\0\0\0"), 4), ERROR_SUCCESS);

  std::vector<std::string> keys;
  char name[16];
  uint32_t i = 0;
  LSTATUS status;
  while ((status = RegEnumKey(key, i++, name, sizeof name)) == ERROR_SUCCESS) keys.push_back(name);
  EXPECT_EQ(status, ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(keys, (std::vector<std::string>{"alpha", "Beta", "Gamma"}));
  // The size counts the closing NUL, so "alpha" needs 6.
  EXPECT_EQ(RegEnumKey(key, 0, name, 5), ERROR_MORE_DATA);  // "alpha" needs 6
  EXPECT_EQ(RegEnumKey(key, 0, name, 6), ERROR_SUCCESS);

  uint32_t name_size = sizeof name, type = 0, data_size = 0;
  uint8_t data[8];
  // On input name_size is the buffer size; on output it is the name length without the NUL (3 for
  // "one"). With a null data buffer, data_size reports the 4 bytes that are needed.
  EXPECT_EQ(RegEnumValue(key, 0, name, &name_size, nullptr, &type, nullptr, &data_size),
            ERROR_SUCCESS);
  EXPECT_STREQ(name, "one");
  EXPECT_EQ(name_size, 3u);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(data_size, 4u);
  name_size = sizeof name;
  data_size = 1;
  // A 1-byte buffer cannot hold the 2 bytes of "Two", so data_size is set to the 2 that are
  // needed.
  EXPECT_EQ(RegEnumValue(key, 1, name, &name_size, nullptr, &type, data, &data_size),
            ERROR_MORE_DATA);
  EXPECT_EQ(data_size, 2u);
  name_size = 3;  // "Two" needs 4
  EXPECT_EQ(RegEnumValue(key, 1, name, &name_size, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);
  name_size = sizeof name;
  // Index 2 is past the two values.
  EXPECT_EQ(RegEnumValue(key, 2, name, &name_size, nullptr, nullptr, nullptr, nullptr),
            ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerationByIndexStaysRightWhileTheKeyChanges) {
  // Each index gives what a walk from the start gives, however the indexes
  // come and whatever changed in between (here or in another handle).
  HKEY key = 0, other = 0;
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Walk", &key), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Walk", &other), ERROR_SUCCESS);
  auto add = [&](const std::string& sub) {
    HKEY s = 0;
    ASSERT_EQ(RegCreateKey(key, sub.c_str(), &s), ERROR_SUCCESS);
    RegCloseKey(s);
  };
  for (const char* sub : {"b", "d", "f", "h"}) add(sub);
  // Returns "-" for any failed lookup, not only for ERROR_NO_MORE_ITEMS.
  auto at = [&](HKEY handle, uint32_t index) {
    char name[16] = "";
    return RegEnumKey(handle, index, name, sizeof name) == ERROR_SUCCESS ? std::string(name) : "-";
  };
  // Traced: adding "a" gives a,b,d,f,h, so index 2 becomes "d". The other handle then sees "f" at
  // index 3 without reopening. Adding "g" gives seven keys, so 4 is "g", 5 is "h" and 6 is out of
  // range.
  const struct {
    const char* change;  // a key added before the step, "" none
    HKEY* handle;
    uint32_t index;
    const char* expected;
  } steps[] = {
      {"", &key, 0, "b"}, {"", &key, 1, "d"},   {"", &key, 2, "f"},   {"", &key, 1, "d"},
      {"", &key, 3, "h"}, {"", &key, 4, "-"},   {"a", &key, 2, "d"},  {"", &other, 3, "f"},
      {"g", &key, 4, "g"}, {"", &key, 5, "h"},  {"", &other, 0, "a"}, {"", &key, 6, "-"},
  };
  for (const auto& step : steps) {
    // The change goes through key even when the step then reads through other.
    if (*step.change) add(step.change);
    EXPECT_EQ(at(*step.handle, step.index), step.expected) << step.index;
  }
  RegCloseKey(other);
  RegCloseKey(key);
}

TEST_F(RegistryTest, DeletingThroughHandles) {
  HKEY key = 0, sub = 0;
  ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Del\\Sub\\Leaf", &sub), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Del", &key), ERROR_SUCCESS);
  // A key that still has sub-keys cannot be deleted. A multi-level path removes only its last
  // component, Leaf.
  EXPECT_EQ(RegDeleteKey(key, "Sub"), ERROR_ACCESS_DENIED);  // it has a sub-key
  EXPECT_EQ(RegDeleteKey(key, "Sub\\Leaf"), ERROR_SUCCESS);
  // The handle of a deleted key reports so.
  uint32_t size = 0;
  // sub was open on Leaf. After the delete its value operations report ERROR_KEY_DELETED, yet
  // closing it still succeeds.
  EXPECT_EQ(RegQueryValueEx(sub, "v", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(RegSetValueEx(sub, "v", 0, REG_SZ, Bytes("x"), 2), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
  // A hive root, named by an empty path, cannot be deleted.
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);

  ASSERT_EQ(RegSetValueEx(key, "v", 0, REG_SZ, Bytes("x"), 2), ERROR_SUCCESS);
  // Deleting a value also matches its name without regard to case, so the second delete finds
  // nothing.
  EXPECT_EQ(RegDeleteValue(key, "V"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(key, "v"), ERROR_FILE_NOT_FOUND);

  ASSERT_EQ(RegCreateKey(key, "Sub\\A\\B", &sub), ERROR_SUCCESS);
  RegCloseKey(sub);
  ASSERT_EQ(RegSetValueEx(key, "w", 0, REG_SZ, Bytes("x"), 2), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteTree(key, nullptr), ERROR_SUCCESS);  // empties, keeps the key
  char name[8];
  EXPECT_EQ(RegEnumKey(key, 0, name, sizeof name), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegQueryValueEx(key, "w", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "Software\\Del"), ERROR_SUCCESS);
  EXPECT_EQ(RegEnumKey(key, 0, name, sizeof name), ERROR_KEY_DELETED);
  RegCloseKey(key);
}

}  // namespace
}  // namespace platform::system
