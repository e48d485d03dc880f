// The registry store: typed values under case-insensitive keys, by hive.
//
// Three hives: HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER and HKEY_CLASSES_ROOT.
// Each is kept in one file below the registry root folder:
//   <root>/HKEY_LOCAL_MACHINE.hive, <root>/HKEY_CURRENT_USER.hive, ...
// The root is, in this order: the environment variable QOB_REGISTRY_ROOT,
// the folder given to SetRegistryRoot, else "velmora/registry" in the
// application data folder (SpecialFolder::kAppData: $XDG_CONFIG_HOME or
// ~/.config). It is created, readable by its owner only, on the first change.
//
// Key paths are Windows-1252 texts with "\" between key names; empty parts
// are skipped, so "Software\\Velmora\\" and "Software\\Velmora" name the same
// key. Key and value names compare without case through the one case table
// (platform/text/case_table.h) and keep the case they were created with.
// Enumeration is in a stable order: sorted by CompareNoCase of the names
// (their lower forms, as unsigned bytes). Value names and data are bytes,
// stored unchanged; the empty value name is the key's default value.
//
// The machine hive's 32-bit view is the same hive: a path beginning
// "Software\\WOW6432Node" under HKEY_LOCAL_MACHINE, or "WOW6432Node" under
// HKEY_CLASSES_ROOT, names the key without that part.
//
// Durability: a change takes an exclusive lock on <root>/<hive>.lock against
// other processes, re-reads the hive when another process changed it,
// applies the change and writes the whole hive to a temporary file in the
// root folder, flushes it and renames it over the hive file. A crash leaves
// either the old or the new hive, never a mix; readers need no lock. The
// current-user hive is created readable by its owner only (0600).
//
// Robustness: a hive file that fails its checks (length, checksum, every
// count and length bounded) is corrupt: every call on that hive returns
// ERROR_BADDB and RegistryLastError() says why; nothing overwrites it.
//
// Every function is thread-safe; the hives are cached once per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::system {

// Result codes of the registry calls (the system's error numbers).
using LSTATUS = long;
inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;   // no such key or value
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;    // key has sub-keys; root; file not writable
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;   // unknown or closed key handle
inline constexpr LSTATUS ERROR_OUTOFMEMORY = 14;     // no memory
inline constexpr LSTATUS ERROR_WRITE_FAULT = 29;     // the hive could not be written
inline constexpr LSTATUS ERROR_READ_FAULT = 30;      // the hive could not be read
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;  // null argument, name or data too long
inline constexpr LSTATUS ERROR_MORE_DATA = 234;      // caller's buffer too small
inline constexpr LSTATUS ERROR_NO_MORE_ITEMS = 259;  // enumeration index past the end
inline constexpr LSTATUS ERROR_BADDB = 1009;         // the hive file is corrupt
inline constexpr LSTATUS ERROR_KEY_DELETED = 1018;   // the open key was deleted
inline constexpr LSTATUS ERROR_INVALID_DATATYPE = 1804;  // value is not of the asked type

// Value types.
inline constexpr uint32_t REG_NONE = 0;
inline constexpr uint32_t REG_SZ = 1;         // text with a closing NUL
inline constexpr uint32_t REG_EXPAND_SZ = 2;  // text with %VARIABLE% references
inline constexpr uint32_t REG_BINARY = 3;     // bytes
inline constexpr uint32_t REG_DWORD = 4;      // 32-bit number, little-endian
inline constexpr uint32_t REG_MULTI_SZ = 7;   // texts each closed by NUL, then one more NUL

// Limits (the system's own): a key name of 255 bytes, a value name of 16383
// bytes, 512 levels of keys. Value data is limited to 16 MiB here, a hive
// file to 128 MiB.
inline constexpr size_t kMaxKeyNameBytes = 255;
inline constexpr size_t kMaxValueNameBytes = 16383;
inline constexpr size_t kMaxKeyDepth = 512;
inline constexpr size_t kMaxValueDataBytes = size_t{16} << 20;

enum class Hive { kLocalMachine, kCurrentUser, kClassesRoot };

// The system's name of a hive ("HKEY_LOCAL_MACHINE" ...), also its file name.
PLATFORM_API const char* HiveName(Hive hive);

// One value as stored: its type and its bytes.
struct PLATFORM_API RegValue {
  uint32_t type = REG_NONE;
  std::string data;

  // REG_SZ / REG_EXPAND_SZ of `text` with its closing NUL.
  static RegValue String(std::string_view text);
  static RegValue ExpandString(std::string_view text);
  // REG_MULTI_SZ: each text closed by NUL, then one more NUL.
  static RegValue MultiString(const std::vector<std::string>& texts);
  static RegValue Dword(uint32_t number);
  static RegValue Binary(std::string_view bytes);

  // The text of a REG_SZ or REG_EXPAND_SZ value, up to its first NUL.
  bool AsString(std::string& text) const;
  // The number of a REG_DWORD value of 4 bytes.
  bool AsDword(uint32_t& number) const;
  // The texts of a REG_MULTI_SZ value (a missing final NUL is tolerated).
  bool AsMultiString(std::vector<std::string>& texts) const;
};

// Sets the registry root folder (a native path); empty restores the default.
// QOB_REGISTRY_ROOT, when set, still wins.
PLATFORM_API void SetRegistryRoot(std::string folder);

// The registry root folder now in effect; empty when there is none (no home
// folder), and every call then fails with ERROR_ACCESS_DENIED.
PLATFORM_API std::string RegistryRoot();

// What went wrong in the calling thread's last registry call that failed for
// a reason other than a missing key or value (a corrupt hive, a file that can
// not be read or written, a name too long): which file, and why. Calls that
// read or change a hive clear it first.
PLATFORM_API std::string RegistryLastError();

// The convenient interface for the system's own code: keys named by hive and
// path, results as the codes above.
namespace registry {

// ERROR_SUCCESS when the key exists.
PLATFORM_API LSTATUS KeyExists(Hive hive, std::string_view path);
// Creates the key and its missing parents; succeeds when it exists.
PLATFORM_API LSTATUS CreateKey(Hive hive, std::string_view path);
PLATFORM_API LSTATUS ReadValue(Hive hive, std::string_view path, std::string_view name,
                               RegValue& value);
// Writes the value, creating the key and its parents when missing.
PLATFORM_API LSTATUS WriteValue(Hive hive, std::string_view path, std::string_view name,
                                const RegValue& value);
// A REG_SZ or REG_EXPAND_SZ value's text; ERROR_INVALID_DATATYPE for others.
PLATFORM_API LSTATUS ReadString(Hive hive, std::string_view path, std::string_view name,
                                std::string& text);
PLATFORM_API LSTATUS WriteString(Hive hive, std::string_view path, std::string_view name,
                                 std::string_view text);
// A REG_DWORD value's number; ERROR_INVALID_DATATYPE for others.
PLATFORM_API LSTATUS ReadDword(Hive hive, std::string_view path, std::string_view name,
                               uint32_t& number);
PLATFORM_API LSTATUS WriteDword(Hive hive, std::string_view path, std::string_view name,
                                uint32_t number);
// Names of the key's sub-keys / values, in the enumeration order.
PLATFORM_API LSTATUS ListSubKeys(Hive hive, std::string_view path,
                                 std::vector<std::string>& names);
PLATFORM_API LSTATUS ListValueNames(Hive hive, std::string_view path,
                                    std::vector<std::string>& names);
PLATFORM_API LSTATUS DeleteValue(Hive hive, std::string_view path, std::string_view name);
// Deletes a key that has no sub-keys (ERROR_ACCESS_DENIED otherwise, and for
// the hive's root).
PLATFORM_API LSTATUS DeleteKey(Hive hive, std::string_view path);
// Deletes a key with all its sub-keys; the hive's root is emptied instead.
PLATFORM_API LSTATUS DeleteTree(Hive hive, std::string_view path);

}  // namespace registry

namespace internal {
struct KeyNode;
}

// A group of changes to one hive made as one (see EditHive). The calls
// mean what the registry:: functions of the same names mean, on the hive as
// the group leaves it so far. Valid only inside EditHive's function.
class PLATFORM_API HiveEditor {
 public:
  LSTATUS KeyExists(std::string_view path) const;
  LSTATUS CreateKey(std::string_view path);
  LSTATUS ReadValue(std::string_view path, std::string_view name, RegValue& value) const;
  LSTATUS WriteValue(std::string_view path, std::string_view name, const RegValue& value);
  LSTATUS ListSubKeys(std::string_view path, std::vector<std::string>& names) const;
  LSTATUS ListValueNames(std::string_view path, std::vector<std::string>& names) const;
  LSTATUS DeleteValue(std::string_view path, std::string_view name);
  LSTATUS DeleteKey(std::string_view path);
  LSTATUS DeleteTree(std::string_view path);

  HiveEditor(Hive hive, internal::KeyNode& root) : hive_(hive), root_(root) {}
  bool Changed() const { return changed_; }

 private:
  Hive hive_;
  internal::KeyNode& root_;
  bool changed_ = false;
};

// Runs `edit` on a copy of the hive under the hive's file lock. When it
// returns ERROR_SUCCESS, the changes are saved in one write (all of them or,
// when the write fails, none); any other result discards them all and is
// returned. `edit` must not call other registry functions (the hive is
// locked). Thread-safe.
PLATFORM_API LSTATUS EditHive(Hive hive, const std::function<LSTATUS(HiveEditor&)>& edit);

}  // namespace platform::system
