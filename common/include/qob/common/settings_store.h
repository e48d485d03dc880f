// CReadFromSettings: the suite's registry keys kept in one shared settings
// file.
//
// A key path whose first 16 characters are "Software\Velmora" (case
// ignored; IsSuiteKeyPath) is a section of VlmSettings.ini in the folder
// Velmora of "Common Documents", named by KeyPathToSection; the hive plays no
// part. Every other path goes to the registry store (registry_helpers.h) and
// never touches the file. Values are stored as text: strings as written,
// 32-bit numbers as signed decimals, bytes as lower-case hexadecimal pairs
// joined by "-"; they are read back literally (no reference followed, no
// comment cut), and a value that would add lines (CR, LF, NUL) is refused.
//
// The file is shared through CIniFile's auto refresh: every write is saved
// at once under the file's lock, every lookup reloads a changed file. The
// folder is created group-writable with the set-group-ID bit, so the file
// keeps the folder's group and every member can replace it.
//
// One object per thread. A write whose save fails returns false and stays
// unsaved; unsaved writes are applied again to the file as it is when it is
// next read or saved, so the destructor's save keeps what other processes
// saved meanwhile and adds only this object's changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qob/common/api.h"
#include "qob/common/ini_file.h"
#include "qob/common/registry_helpers.h"

namespace qob::common {

// True when the first 16 characters of the path are "Software\Velmora",
// case ignored ("Software\VelmoraX\A" too).
QOB_COMMON_API bool IsSuiteKeyPath(std::string_view key_path);

// The section of a suite key path: leading blanks and backslashes dropped, a
// leading "software" cut up to its first backslash, then "velmora llc" or
// else "velmora" the same way; a backslash and the rest.
// "Software\Velmora\Qob\Settings" gives "\Qob\Settings".
QOB_COMMON_API std::string KeyPathToSection(std::string_view key_path);

// The three parts trimmed of blanks and separators and joined by one
// separator ("/" when the first is a native path, else "\"); empty parts
// are left out.
QOB_COMMON_API std::string JoinPath3(std::string_view a, std::string_view b, std::string_view c);

// Reads and writes `file` as the store does for the life of the scope:
// values literal, no variable pool (nothing expanded on read or write,
// conditions taken as written). The file's own settings come back after.
// Any holder of a file with suite keys (the automation server's settings
// object keeps one with a pool) goes through it, so one value reads alike
// through every holder.
class QOB_COMMON_API StoreAccess {
 public:
  explicit StoreAccess(CIniFile& file);
  ~StoreAccess();
  StoreAccess(const StoreAccess&) = delete;
  StoreAccess& operator=(const StoreAccess&) = delete;

 private:
  CIniFile& file_;
  IniPool* pool_;
  bool literal_;
};

// The stored value of `name` in `section` of `file`, read as the store reads
// it. "#1" reads the section's first key and "*" the next one after the
// last key read, their names going to `key_name` (emptied otherwise).
QOB_COMMON_API std::string ReadStoredValue(CIniFile& file, std::string_view section,
                                           std::string_view name, std::string& key_name);
// The suite key's section has a first key with a name and a value.
QOB_COMMON_API bool StoredKeyExists(CIniFile& file, std::string_view key_path);
// The suite key's value reads as a non-empty text.
QOB_COMMON_API bool StoredValueExists(CIniFile& file, std::string_view key_path,
                                      std::string_view name);

class QOB_COMMON_API CReadFromSettings {
 public:
  // Loads "<Common Documents>/Velmora/VlmSettings.ini" (a missing file is
  // an empty store).
  CReadFromSettings();
  // Saves this object's unsaved writes, merged into the file as it is now.
  ~CReadFromSettings();
  CReadFromSettings(const CReadFromSettings&) = delete;
  CReadFromSettings& operator=(const CReadFromSettings&) = delete;

  // The section's first key has a name and a value / the registry key opens.
  bool RegKeyExists(HKEY hive, std::string_view key_path);
  // The value reads as a non-empty text.
  bool RegValueExists(HKEY hive, std::string_view key_path, std::string_view name);
  // Deletes the section; registry keys pass the deletion guard first.
  bool RegDeleteKey(HKEY hive, std::string_view key_path);
  bool RegDeleteValue(HKEY hive, std::string_view key_path, std::string_view name);
  // The sub-keys one level below: sections named "<section>\<name>".
  uint32_t RegCountSubKeys(HKEY hive, std::string_view key_path);
  // Sub-key number `index` into `name`; false and empty past the end.
  bool RegEnumKey(HKEY hive, std::string_view key_path, uint32_t index, std::string& name);
  // Reads a value into `buffer` of `length` bytes: -1 reads a 32-bit number
  // (4 bytes). A stored text of "-"-separated pairs (longer than 12, "-" at
  // 2, 5, 8 and 11) fills the buffer with bytes, zeros after them. Any other
  // text is copied with its NUL, cut to the buffer. The name "#1" reads the
  // section's first key line and "*" the next one, as "name=value". True
  // when a non-empty value was read (bytes: always).
  bool RegReadValue(HKEY hive, std::string_view key_path, std::string_view name, void* buffer,
                    int64_t length);
  // The value as text ("#1" / "*" as "name=value"); false when empty.
  bool RegReadText(HKEY hive, std::string_view key_path, std::string_view name, std::string& text);
  // Writes a value of type 1 or 2 (text up to its NUL, or `length` bytes), 4
  // (a 32-bit number) or 3 (`length` bytes). An empty text deletes the
  // value; other types write nothing. False when the line is refused, and
  // for a null or empty value name under a suite key (a section has no
  // default value).
  bool RegWriteValue(HKEY hive, std::string_view key_path, const char* name, const void* data,
                     uint32_t type, int64_t length);

  // The store's file.
  CIniFile& File() { return ini_; }
  const std::string& FilePath() const { return path_; }
  bool FirstLoadSucceeded() const { return loaded_; }

 private:
  void EnsureFolder();

  CIniFile ini_;
  std::string path_;
  bool loaded_ = false;
  std::vector<std::string> sub_keys_;
  std::string sub_keys_section_;
  bool has_sub_keys_ = false;
};

}  // namespace qob::common
