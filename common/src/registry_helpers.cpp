/*
 * Registry helpers that each open a key through a RegKey, do one query or change, and close the
 * key when the RegKey leaves scope, so no handle outlives a call and the helpers share no state.
 * Counting works by index: CountItems probes index 0, 1, 2 and so on until the store stops
 * answering. The enumerators fetch one item per call and reopen the key each time. Numbers are
 * read as four little-endian bytes, and writes derive a missing length from the value type.
 */
#include "qob/common/registry_helpers.h"

#include <cstring>
#include <limits>
#include <vector>

namespace qob::common {
namespace {

namespace sys = platform::system;

// Walks indexes while the store finds an item there (one too long for the
// buffer counts too); stops at the end or at any failure.
template <typename Probe>
uint32_t CountItems(Probe probe) {
  uint32_t count = 0;
  for (;;) {
    const sys::LSTATUS status = probe(count);
    if (status != sys::ERROR_SUCCESS && status != sys::ERROR_MORE_DATA) return count;
    // This guards against wrapping the counter; a store that answered at every index stops at the
    // maximum.
    if (count == std::numeric_limits<uint32_t>::max()) return count;
    ++count;
  }
}

}  // namespace

RegKey::~RegKey() {
  if (key_) sys::RegCloseKey(key_);
}

bool RegKey::Open(HKEY hive, std::string_view key_path, bool create) {
  // Reopening first closes any handle already held, so one RegKey can be reused without leaking.
  if (key_) sys::RegCloseKey(key_);
  key_ = 0;
  const std::string path(key_path);
  const sys::LSTATUS status = create ? sys::RegCreateKey(hive, path.c_str(), &key_)
                                     : sys::RegOpenKey(hive, path.c_str(), &key_);
  // A failed open leaves key_ zero, so the destructor closes nothing.
  if (status != sys::ERROR_SUCCESS) key_ = 0;
  return status == sys::ERROR_SUCCESS;
}

bool RegKeyExists(HKEY hive, std::string_view key_path) {
  RegKey key;
  return key.Open(hive, key_path);
}

bool RegValueExists(HKEY hive, std::string_view key_path, std::string_view name) {
  std::string ignored;
  // Existence is tested by reading the value as a string with a 253-byte limit, and the result of
  // that read is reported.
  return ReadRegistryString(hive, key_path, name, ignored, 253);
}

uint32_t RegCountSubKeys(HKEY hive, std::string_view key_path) {
  RegKey key;
  if (!key.Open(hive, key_path)) return 0;
  char name[sys::kMaxKeyNameBytes + 1];
  // The buffer fits the longest key name plus its terminator.
  return CountItems([&](uint32_t i) { return sys::RegEnumKey(key.Handle(), i, name, sizeof name); });
}

uint32_t RegCountValues(HKEY hive, std::string_view key_path) {
  RegKey key;
  if (!key.Open(hive, key_path)) return 0;
  std::vector<char> name(sys::kMaxValueNameBytes + 1);
  return CountItems([&](uint32_t i) {
    // The size is reset on each probe because RegEnumValue replaces it with the name's length.
    uint32_t size = static_cast<uint32_t>(name.size());
    return sys::RegEnumValue(key.Handle(), i, name.data(), &size, nullptr, nullptr, nullptr, nullptr);
  });
}

bool ReadRegistryText(HKEY hive, std::string_view key_path, std::string_view name,
                      std::string& text) {
  // This is the same string read with no length limit.
  return ReadRegistryString(hive, key_path, name, text, std::numeric_limits<size_t>::max());
}

bool ReadRegistryNumber(HKEY hive, std::string_view key_path, std::string_view name,
                        int32_t& number) {
  // The number is zeroed first, so callers see 0 on every failure path.
  number = 0;
  RegKey key;
  if (!key.Open(hive, key_path)) return false;
  // The bytes start zeroed, so a value shorter than four bytes reads with its missing high bytes
  // as zero.
  uint8_t bytes[4] = {};
  uint32_t size = sizeof bytes;
  if (sys::RegQueryValueEx(key.Handle(), std::string(name).c_str(), nullptr, nullptr, bytes,
                           &size) != sys::ERROR_SUCCESS)
    return false;
  // The bytes are taken little-endian: 01 00 00 80 gives 0x80000001, which the cast turns into
  // -2147483647.
  const uint32_t value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
  number = static_cast<int32_t>(value);
  return true;
}

bool RegWriteValue(HKEY hive, std::string_view key_path, const char* name, const void* data,
                   uint32_t type, int64_t length) {
  RegKey key;
  if (!key.Open(hive, key_path, true)) return false;
  // A null name with no data only creates the key; with data it writes the
  // key's default value, as the empty name does, so true always means stored.
  if (!name && !data) return true;
  if (!name) name = "";
  // A negative length asks for the length by type: text takes its strlen plus the NUL ("ab" gives
  // 3), a DWORD takes 4, and any other type is refused.
  if (length < 0) {
    if (type == sys::REG_SZ || type == sys::REG_EXPAND_SZ)
      length = data ? static_cast<int64_t>(std::strlen(static_cast<const char*>(data))) + 1 : 0;
    else if (type == sys::REG_DWORD)
      length = 4;
    else
      return false;
  }
  // Data is required whenever a positive length is given.
  if (length > 0 && !data) return false;
  // The API takes a 32-bit length; a larger one is refused rather than cut.
  if (static_cast<uint64_t>(length) > std::numeric_limits<uint32_t>::max()) return false;
  return sys::RegSetValueEx(key.Handle(), name, 0, type, static_cast<const uint8_t*>(data),
                            static_cast<uint32_t>(length)) == sys::ERROR_SUCCESS;
}

bool RegRemoveValue(HKEY hive, std::string_view key_path, std::string_view name) {
  RegKey key;
  return key.Open(hive, key_path) &&
         sys::RegDeleteValue(key.Handle(), std::string(name).c_str()) == sys::ERROR_SUCCESS;
}

bool RegEnumSubKey(HKEY hive, std::string_view key_path, uint32_t index, std::string& name) {
  name.clear();
  RegKey key;
  char buffer[sys::kMaxKeyNameBytes + 1];
  if (!key.Open(hive, key_path) ||
      sys::RegEnumKey(key.Handle(), index, buffer, sizeof buffer) != sys::ERROR_SUCCESS)
    return false;
  name = buffer;
  return true;
}

bool RegEnumValueItem(HKEY hive, std::string_view key_path, uint32_t index, std::string& name,
                      uint32_t& type, std::string& data) {
  name.clear();
  data.clear();
  RegKey key;
  if (!key.Open(hive, key_path)) return false;
  std::vector<char> name_buffer(sys::kMaxValueNameBytes + 1);
  uint32_t name_size = static_cast<uint32_t>(name_buffer.size());
  // The first call asks only for the data size and type; the buffer is then sized one byte larger
  // and the call is repeated with the data.
  uint32_t data_size = 0;
  if (sys::RegEnumValue(key.Handle(), index, name_buffer.data(), &name_size, nullptr, &type,
                        nullptr, &data_size) != sys::ERROR_SUCCESS)
    return false;
  std::vector<uint8_t> bytes(data_size + 1);
  // The name size is restored because the first call replaced it with the name's length.
  name_size = static_cast<uint32_t>(name_buffer.size());
  if (sys::RegEnumValue(key.Handle(), index, name_buffer.data(), &name_size, nullptr, &type,
                        bytes.data(), &data_size) != sys::ERROR_SUCCESS)
    return false;
  name.assign(name_buffer.data(), name_size);
  // Exactly data_size bytes are kept, including any NUL the stored text carries.
  data.assign(reinterpret_cast<const char*>(bytes.data()), data_size);
  return true;
}

}  // namespace qob::common
