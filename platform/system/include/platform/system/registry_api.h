// The registry store's handle interface, shaped after the system calls the
// suite makes (RegOpenKeyA, RegQueryValueExA, ...).
//
// Keys are named by handles: pointer-sized integers. The predefined hive
// handles HKEY_CLASSES_ROOT, HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE have
// the system's values (0x80000000.. sign-extended; the zero-extended 32-bit
// forms are accepted too, so a hive passed through a 32-bit number keeps its
// meaning). Other handles come from RegOpenKey / RegCreateKey, stay valid
// until RegCloseKey, and are never reused in a process; a handle that is not
// live gives ERROR_INVALID_HANDLE instead of a crash. A handle names its key
// by path: when the key is deleted the handle gives ERROR_KEY_DELETED.
//
// Sizes are in bytes. Results are the codes of platform/system/registry.h.
// Thread-safe; see registry.h for the store itself.
#pragma once

#include <cstdint>

#include "platform/api.h"
#include "platform/system/registry.h"

namespace platform::system {

using HKEY = intptr_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = static_cast<HKEY>(static_cast<int32_t>(0x80000000u));
inline constexpr HKEY HKEY_CURRENT_USER = static_cast<HKEY>(static_cast<int32_t>(0x80000001u));
inline constexpr HKEY HKEY_LOCAL_MACHINE = static_cast<HKEY>(static_cast<int32_t>(0x80000002u));

// Opens the existing key `sub_key` below `key` (null or "" opens `key`
// itself again) into *result.
PLATFORM_API LSTATUS RegOpenKey(HKEY key, const char* sub_key, HKEY* result);

// Opens `sub_key` below `key`, creating it and its missing parents.
PLATFORM_API LSTATUS RegCreateKey(HKEY key, const char* sub_key, HKEY* result);

// Closes an opened key; closing a predefined hive handle succeeds.
PLATFORM_API LSTATUS RegCloseKey(HKEY key);

// Reads the value `value_name` (null or "" for the default value). Its type
// goes to *type when type is not null. With data null, *data_size receives
// the size. With data not null, data_size must not be null; when the value
// does not fit, ERROR_MORE_DATA and *data_size receives the size needed.
// `reserved` must be null.
PLATFORM_API LSTATUS RegQueryValueEx(HKEY key, const char* value_name, uint32_t* reserved,
                                     uint32_t* type, uint8_t* data, uint32_t* data_size);

// Writes the value: `data_size` bytes of `data` with type `type`. Strings are
// stored as given, so callers pass the closing NUL in data_size.
PLATFORM_API LSTATUS RegSetValueEx(HKEY key, const char* value_name, uint32_t reserved,
                                   uint32_t type, const uint8_t* data, uint32_t data_size);

// The name of sub-key number `index` (in the enumeration order) into `name`,
// a buffer of `name_size` bytes, NUL-closed; ERROR_MORE_DATA when it does
// not fit; ERROR_NO_MORE_ITEMS past the end.
PLATFORM_API LSTATUS RegEnumKey(HKEY key, uint32_t index, char* name, uint32_t name_size);

// Value number `index`: its name into `name` (*name_size: buffer size in,
// name length without NUL out), its type and data as RegQueryValueEx gives
// them (type, data and data_size may be null). ERROR_MORE_DATA when the name
// or the data does not fit; ERROR_NO_MORE_ITEMS past the end.
PLATFORM_API LSTATUS RegEnumValue(HKEY key, uint32_t index, char* name, uint32_t* name_size,
                                  uint32_t* reserved, uint32_t* type, uint8_t* data,
                                  uint32_t* data_size);

// Deletes the key `sub_key` below `key`, which must have no sub-keys
// (ERROR_ACCESS_DENIED otherwise).
PLATFORM_API LSTATUS RegDeleteKey(HKEY key, const char* sub_key);

// Deletes the key `sub_key` below `key` with all its sub-keys; null or ""
// empties `key` of its sub-keys and values.
PLATFORM_API LSTATUS RegDeleteTree(HKEY key, const char* sub_key);

// Deletes the value `value_name` (null or "" for the default value).
PLATFORM_API LSTATUS RegDeleteValue(HKEY key, const char* value_name);

}  // namespace platform::system
