// Thin helpers over the registry store's handle interface.
//
// Hives are the predefined handles of platform/system/registry_api.h
// (HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, also in their
// 32-bit forms as scripts pass them). Key paths and names are
// Windows-1252 texts. Each helper opens the key itself and closes it before
// it returns; failures are results (false, 0, empty), never exceptions.
// Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/registry_api.h"
#include "qob/common/api.h"
#include "qob/pattern/text_utils.h"  // ReadRegistryString: the one text reader

namespace qob::common {

using platform::system::HKEY;
using qob::ReadRegistryString;

// True when the key can be opened.
QOB_COMMON_API bool RegKeyExists(HKEY hive, std::string_view key_path);

// True when the value can be read into 253 bytes (a longer one counts as
// missing, as callers that test before a fixed-size read expect).
QOB_COMMON_API bool RegValueExists(HKEY hive, std::string_view key_path, std::string_view name);

// The number of sub-keys / values of the key; 0 when it cannot be opened.
QOB_COMMON_API uint32_t RegCountSubKeys(HKEY hive, std::string_view key_path);
QOB_COMMON_API uint32_t RegCountValues(HKEY hive, std::string_view key_path);

// ReadRegistryString with no limit but the store's: the value's raw data up
// to its first zero byte, whatever its type.
QOB_COMMON_API bool ReadRegistryText(HKEY hive, std::string_view key_path, std::string_view name,
                                     std::string& text);

// Reads the first four bytes of a value as a little-endian 32-bit number,
// whatever its type; a shorter value fills the low bytes (the rest 0). False,
// with `number` 0, when the key or the value is missing or is longer than
// four bytes.
QOB_COMMON_API bool ReadRegistryNumber(HKEY hive, std::string_view key_path, std::string_view name,
                                       int32_t& number);

// Writes a value, creating the key when missing. A null `name` with null
// `data` only creates the key; with data, a null or empty `name` writes the
// key's default value. `length` -1 means: the text length plus one for REG_SZ and
// REG_EXPAND_SZ (0 for null data), 4 for REG_DWORD; any other type needs
// the caller's length (-1 is refused).
QOB_COMMON_API bool RegWriteValue(HKEY hive, std::string_view key_path, const char* name,
                                  const void* data, uint32_t type, int64_t length);

// Deletes the value.
QOB_COMMON_API bool RegRemoveValue(HKEY hive, std::string_view key_path, std::string_view name);

// The name of sub-key number `index`, in the store's enumeration order.
QOB_COMMON_API bool RegEnumSubKey(HKEY hive, std::string_view key_path, uint32_t index,
                                  std::string& name);

// Name, type and data of value number `index`.
QOB_COMMON_API bool RegEnumValueItem(HKEY hive, std::string_view key_path, uint32_t index,
                                     std::string& name, uint32_t& type, std::string& data);

// Holds an opened key and closes it (internal helper of this library).
class QOB_COMMON_API RegKey {
 public:
  RegKey() = default;
  ~RegKey();
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;
  // Opens (or with `create`, creates) the key; false when that fails.
  bool Open(HKEY hive, std::string_view key_path, bool create = false);
  HKEY Handle() const { return key_; }

 private:
  HKEY key_ = 0;
};

}  // namespace qob::common
