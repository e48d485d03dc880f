/*
 * Keeps per-file reference counts in the machine hive's shared DLL key and maintains the folder
 * list and default value of App Paths entries. Each change runs as one read-modify-write inside
 * EditMachine, so no other writer comes between the read of a count or list and the write that
 * follows. Counts are 4-byte values read little-endian, and anything else reads as no count.
 * Folder lists are separated by semicolons and compared after Normalise strips quotes, punctuation
 * and trailing slashes and upper-cases them.
 */
#include "qob/common/shared_files.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/system/registry.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"

namespace qob::common {
namespace {

namespace sys = platform::system;
namespace reg = platform::system::registry;

// The stored count as a signed number; false when there is no 4-byte value.
bool CountOf(sys::LSTATUS read, const sys::RegValue& value, int32_t& count) {
  if (read != sys::ERROR_SUCCESS || value.data.size() != 4) return false;
  uint32_t number = 0;
  // The bytes are assembled from the last to the first, which is little-endian: 02 00 00 00 gives
  // 2.
  for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
  count = static_cast<int32_t>(number);
  return true;
}

bool ReadCount(const sys::HiveEditor& hive, std::string_view path, int32_t& count) {
  sys::RegValue value;
  return CountOf(hive.ReadValue(kSharedDllsKey, path, value), value, count);
}

// Runs one read-modify-write of the machine hive as one group under its
// lock, so that two processes counting the same file never lose a change.
void EditMachine(const std::function<sys::LSTATUS(sys::HiveEditor&)>& edit) {
  sys::EditHive(sys::Hive::kLocalMachine, edit);
}

// The program's entry key; empty when the path names no file (so that no
// caller ever edits or deletes the App Paths key itself).
std::string EntryKey(std::string_view program) {
  const std::string name = GetFileName(program);
  // For example, "C:\\P\\app.exe" gives the App Paths subkey "app.exe".
  return name.empty() ? std::string() : MakePath(kAppPathsKey, name);
}

std::string Normalise(std::string_view entry) {
  constexpr std::string_view kLeading = "\".,; ";
  constexpr std::string_view kTrailing = "\\/\".,; ";
  while (!entry.empty() && kLeading.find(entry.front()) != std::string_view::npos) entry.remove_prefix(1);
  while (!entry.empty() && kTrailing.find(entry.back()) != std::string_view::npos) entry.remove_suffix(1);
  // For example, "\"C:\\Tools\\\";" becomes "C:\\TOOLS".
  return platform::text::ToUpper(entry);
}

std::vector<std::string_view> Pieces(std::string_view list) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    // Empty pieces between doubled separators are skipped, so "a;;b" gives "a" and "b".
    if (end > start) pieces.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// The entry's "Path" list; `exists` tells whether the value is there at all
// (a value that is there but not text is not a list to edit).
bool ReadList(const sys::HiveEditor& hive, const std::string& key, std::string& list, bool& exists) {
  sys::RegValue value;
  const sys::LSTATUS status = hive.ReadValue(key, "Path", value);
  // exists is true for every status other than not-found, read errors included.
  exists = status != sys::ERROR_FILE_NOT_FOUND;
  return status == sys::ERROR_SUCCESS && value.AsString(list);
}

}  // namespace

uint32_t AddSharedDllRef(std::string_view path) {
  // Existence is checked before the edit, so a missing file restarts its count at 1 instead of
  // adding to an old count.
  const bool exists = FileExists(path);
  uint32_t next = 1;
  EditMachine([&](sys::HiveEditor& hive) {
    int32_t count = 0;
    // A count that is missing, unreadable or not positive restarts at 1.
    next = exists && ReadCount(hive, path, count) && count > 0 ? static_cast<uint32_t>(count) + 1 : 1;
    return hive.WriteValue(kSharedDllsKey, path, sys::RegValue::Dword(next));
  });
  return next;
}

uint32_t GetSharedDllRef(std::string_view path) {
  int32_t count = 0;
  sys::RegValue value;
  const sys::LSTATUS read = reg::ReadValue(sys::Hive::kLocalMachine, kSharedDllsKey, path, value);
  // A negative or missing count reads as 0.
  return CountOf(read, value, count) && count > 0 ? static_cast<uint32_t>(count) : 0;
}

uint32_t ReleaseSharedDllRef(std::string_view path) {
  if (path.empty()) return 0;
  if (!FileExists(path)) {
    // A file that is gone has its entry dropped entirely, whatever its count.
    DropSharedDllRefs(path);
    return 0;
  }
  uint32_t left = 0;
  EditMachine([&](sys::HiveEditor& hive) {
    int32_t count = 0;
    left = 0;
    // With no count there is nothing to change, and the edit reports success.
    if (!ReadCount(hive, path, count)) return sys::ERROR_SUCCESS;
    if (count <= 1)  // the last reference (0 and below included)
      return hive.DeleteValue(kSharedDllsKey, path);
    left = static_cast<uint32_t>(count - 1);
    return hive.WriteValue(kSharedDllsKey, path, sys::RegValue::Dword(left));
  });
  return left;
}

void DropSharedDllRefs(std::string_view path) {
  if (!path.empty()) reg::DeleteValue(sys::Hive::kLocalMachine, kSharedDllsKey, path);
}

bool PathListContains(std::string_view list, std::string_view folder) {
  const std::string wanted = Normalise(folder);
  for (std::string_view piece : Pieces(list))
    if (Normalise(piece) == wanted) return true;
  return false;
}

void AddAppPathFolder(std::string_view program, std::string_view folder) {
  if (program.empty() || folder.empty()) return;
  const std::string key = EntryKey(program);
  if (key.empty()) return;
  EditMachine([&](sys::HiveEditor& hive) {
    std::string list;
    bool exists = false;
    if (ReadList(hive, key, list, exists)) {
      if (PathListContains(list, folder)) return sys::ERROR_SUCCESS;
      // A separator is added only when the list does not already end with one.
      if (!list.empty() && list.back() != ';') list += ';';
      list.append(folder);
      return hive.WriteValue(key, "Path", sys::RegValue::String(list));
    }
    if (exists) return sys::ERROR_SUCCESS;  // a list that cannot be read is never replaced
    // With no list at all, the entry is created: the default value is set to the program, then
    // Path to the folder, and a failed first write skips the second.
    const sys::LSTATUS status = hive.WriteValue(key, "", sys::RegValue::String(program));
    return status != sys::ERROR_SUCCESS ? status : hive.WriteValue(key, "Path", sys::RegValue::String(folder));
  });
}

void RemoveAppPathFolder(std::string_view program, std::string_view folder) {
  if (program.empty() || folder.empty()) return;
  const std::string key = EntryKey(program);
  if (key.empty()) return;
  const std::string wanted = Normalise(folder);
  EditMachine([&](sys::HiveEditor& hive) {
    std::string list;
    bool exists = false;
    if (!ReadList(hive, key, list, exists)) return sys::ERROR_SUCCESS;
    std::string kept;
    // A folder containing "*.*" keeps nothing, so the whole entry is deleted.
    if (wanted.find("*.*") == std::string::npos) {
      for (std::string_view piece : Pieces(list)) {
        if (Normalise(piece) == wanted) continue;
        if (!kept.empty() && kept.back() != ';') kept += ';';
        kept.append(piece);
      }
    }
    if (!kept.empty()) return hive.WriteValue(key, "Path", sys::RegValue::String(kept));
    // A list that empties out deletes the whole entry key, its default value included.
    return hive.DeleteTree(key);
  });
}

void RemoveAppPathEntry(std::string_view program) {
  if (program.empty()) return;
  const std::string key = EntryKey(program);
  if (key.empty()) return;
  EditMachine([&](sys::HiveEditor& hive) {
    sys::RegValue value;
    std::string target;
    if (hive.ReadValue(key, "", value) != sys::ERROR_SUCCESS) return sys::ERROR_SUCCESS;
    target = value.data.substr(0, value.data.find('\0'));  // the raw text up to its first NUL
    // The entry is removed only when its default value begins with the given program path, case
    // ignored; an entry for the same file name that points elsewhere is kept.
    if (!target.empty() && target.size() >= program.size() &&
        platform::text::EqualsNoCase(std::string_view(target).substr(0, program.size()), program))
      return hive.DeleteTree(key);
    return sys::ERROR_SUCCESS;
  });
}

}  // namespace qob::common
