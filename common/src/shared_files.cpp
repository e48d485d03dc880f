#include "qob/common/shared_files.h"

#include <cstdint>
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
bool ReadCount(std::string_view path, int32_t& count) {
  sys::RegValue value;
  if (reg::ReadValue(sys::Hive::kLocalMachine, kSharedDllsKey, path, value) != sys::ERROR_SUCCESS ||
      value.data.size() != 4)
    return false;
  uint32_t number = 0;
  for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
  count = static_cast<int32_t>(number);
  return true;
}

void WriteCount(std::string_view path, uint32_t count) {
  reg::WriteDword(sys::Hive::kLocalMachine, kSharedDllsKey, path, count);
}

void DeleteCount(std::string_view path) {
  reg::DeleteValue(sys::Hive::kLocalMachine, kSharedDllsKey, path);
}

// The program's entry key; empty when the path names no file (so that no
// caller ever edits or deletes the App Paths key itself).
std::string EntryKey(std::string_view program) {
  const std::string name = GetFileName(program);
  return name.empty() ? std::string() : MakePath(kAppPathsKey, name);
}

std::string Normalise(std::string_view entry) {
  constexpr std::string_view kLeading = "\".,; ";
  constexpr std::string_view kTrailing = "\\/\".,; ";
  while (!entry.empty() && kLeading.find(entry.front()) != std::string_view::npos) entry.remove_prefix(1);
  while (!entry.empty() && kTrailing.find(entry.back()) != std::string_view::npos) entry.remove_suffix(1);
  return platform::text::ToUpper(entry);
}

std::vector<std::string_view> Pieces(std::string_view list) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) pieces.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// The entry's "Path" list; `exists` tells whether the value is there at all
// (a value that is there but not text is not a list to edit).
bool ReadList(const std::string& key, std::string& list, bool& exists) {
  sys::RegValue value;
  const sys::LSTATUS status = reg::ReadValue(sys::Hive::kLocalMachine, key, "Path", value);
  exists = status != sys::ERROR_FILE_NOT_FOUND;
  return status == sys::ERROR_SUCCESS && value.AsString(list);
}

}  // namespace

uint32_t AddSharedDllRef(std::string_view path) {
  int32_t count = 0;
  uint32_t next = 1;
  if (FileExists(path) && ReadCount(path, count) && count > 0) next = static_cast<uint32_t>(count) + 1;
  WriteCount(path, next);
  return next;
}

uint32_t GetSharedDllRef(std::string_view path) {
  int32_t count = 0;
  return ReadCount(path, count) && count > 0 ? static_cast<uint32_t>(count) : 0;
}

uint32_t ReleaseSharedDllRef(std::string_view path) {
  if (path.empty()) return 0;
  if (!FileExists(path)) {
    DeleteCount(path);
    return 0;
  }
  int32_t count = 0;
  if (!ReadCount(path, count)) return 0;
  if (count <= 1) {  // the last reference (0 and below included)
    DeleteCount(path);
    return 0;
  }
  WriteCount(path, static_cast<uint32_t>(count - 1));
  return static_cast<uint32_t>(count - 1);
}

void DropSharedDllRefs(std::string_view path) {
  if (!path.empty()) DeleteCount(path);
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
  std::string list;
  bool exists = false;
  if (ReadList(key, list, exists)) {
    if (PathListContains(list, folder)) return;
    if (!list.empty() && list.back() != ';') list += ';';
    list.append(folder);
    reg::WriteString(sys::Hive::kLocalMachine, key, "Path", list);
    return;
  }
  if (exists) return;  // a list that cannot be read is never replaced
  reg::WriteString(sys::Hive::kLocalMachine, key, "", program);
  reg::WriteString(sys::Hive::kLocalMachine, key, "Path", folder);
}

void RemoveAppPathFolder(std::string_view program, std::string_view folder) {
  if (program.empty() || folder.empty()) return;
  const std::string key = EntryKey(program);
  std::string list;
  bool exists = false;
  if (key.empty() || !ReadList(key, list, exists)) return;
  const std::string wanted = Normalise(folder);
  std::string kept;
  if (wanted.find("*.*") == std::string::npos) {
    for (std::string_view piece : Pieces(list)) {
      if (Normalise(piece) == wanted) continue;
      if (!kept.empty() && kept.back() != ';') kept += ';';
      kept.append(piece);
    }
  }
  if (!kept.empty())
    reg::WriteString(sys::Hive::kLocalMachine, key, "Path", kept);
  else
    reg::DeleteTree(sys::Hive::kLocalMachine, key);
}

void RemoveAppPathEntry(std::string_view program) {
  if (program.empty()) return;
  const std::string key = EntryKey(program);
  std::string target;
  if (key.empty() || !ReadRegistryText(sys::HKEY_LOCAL_MACHINE, key, "", target) || target.empty()) return;
  if (target.size() >= program.size() &&
      platform::text::EqualsNoCase(std::string_view(target).substr(0, program.size()), program))
    reg::DeleteTree(sys::Hive::kLocalMachine, key);
}

}  // namespace qob::common
