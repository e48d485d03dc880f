#include "qob/common/win_init.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/pending_operations.h"
#include "platform/system/registry.h"
#include "platform/system/special_folders.h"
#include "platform/text/ascii.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/system_info.h"

namespace qob::common {
namespace {

namespace sys = platform::system;
namespace reg = platform::system::registry;

constexpr size_t kMaxIniBytes = size_t{16} << 20;

// A path as the pending list keeps it: a drive path as its native path,
// since the program that performs the list at the next start has no drive
// map of ours; any other path as given.
std::string PendingPath(std::string_view path) {
  std::string native;
  if (path.size() >= 2 && path[1] == ':' && sys::ToNativePath(path, native))
    return sys::FromNativePath(native);
  return std::string(path);
}

// The pattern of one pending pair as stored.
std::string PendingPattern(std::string_view target, std::string_view source) {
  std::string pattern(sys::kPendingPathPrefix);
  pattern += PendingPath(source);
  pattern += '\0';
  if (!IsDeletionTarget(target)) {
    pattern += sys::kPendingPathPrefix;
    pattern += PendingPath(target);
  }
  pattern += '\0';
  return pattern;
}

// Native paths name different files when their case differs, so a pair
// matches only byte for byte.
bool SameBytes(std::string_view data, size_t at, std::string_view pattern) {
  return data.size() - at >= pattern.size() && data.substr(at, pattern.size()) == pattern;
}

// Runs `edit` on the pending list's data in one group under the hive's
// lock, so that another process's registrations made meanwhile are never
// lost; `edit` returns true when it changed the data. The value is deleted
// when no pair is left.
bool EditPendingList(const std::function<bool(std::string& data)>& edit) {
  bool changed = false;
  const sys::LSTATUS status = sys::EditHive(sys::Hive::kLocalMachine, [&](sys::HiveEditor& hive) {
    sys::RegValue value;
    if (hive.ReadValue(sys::kSessionManagerKey, sys::kPendingOperationsValue, value) != sys::ERROR_SUCCESS)
      value = sys::RegValue{sys::REG_MULTI_SZ, {}};
    changed = edit(value.data);
    if (!changed) return sys::ERROR_SUCCESS;
    if (value.data.size() > 2 && value.data[0] != '\0')
      return hive.WriteValue(sys::kSessionManagerKey, sys::kPendingOperationsValue, value);
    return hive.DeleteValue(sys::kSessionManagerKey, sys::kPendingOperationsValue);
  });
  return status == sys::ERROR_SUCCESS && changed;
}

// The 9x line: short forms of existing paths (file names here have one
// form), the deletion words as written.
std::string Line9x(std::string_view target, std::string_view source) {
  std::string line = FileExists(target) ? GetShortPath(target) : std::string(target);
  line += '=';
  line += FileExists(source) ? GetShortPath(source) : std::string(source);
  return line;
}

}  // namespace

std::vector<std::string> WinInitLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line =
        platform::text::Trim(text.substr(start, end - start), platform::text::kBlanksAndLineEnds);
    if (!line.empty()) out.emplace_back(line);
    start = end + 1;
  }
  return out;
}

bool CutPendingPairs(std::string& data, std::string_view pattern) {
  if (pattern.empty()) return false;
  // Built anew rather than erased in place, so the cost stays linear.
  std::string kept;
  bool removed = false;
  size_t at = 0;
  while (at < data.size() && data[at] != '\0') {  // an empty source ends the list
    if (SameBytes(data, at, pattern)) {
      at += pattern.size();
      removed = true;
      continue;
    }
    const size_t start = at;
    for (int part = 0; part < 2 && at < data.size(); ++part) {  // the pair's two strings
      const size_t nul = data.find('\0', at);
      at = nul == std::string::npos ? data.size() : nul + 1;
    }
    kept.append(data, start, at - start);
  }
  if (!removed) return false;
  kept.append(data, at, std::string::npos);
  data = std::move(kept);
  return true;
}

std::string MakeSectionName(std::string_view name) {
  std::string out;
  if (name.empty() || name.front() != '[') out += '[';
  out.append(name);
  if (name.empty() || name.back() != ']') out += ']';
  return out;
}

bool IsDeletionTarget(std::string_view target) {
  return platform::text::EqualsNoCase(target, "NUL") || platform::text::EqualsNoCase(target, "DIRNUL");
}

CWinInit::CWinInit() {
  iniPath = MakePath(sys::FromNativePath(sys::SpecialFolderPath(sys::SpecialFolder::kSystemRoot)),
                     "WININIT.INI");
  Load();
}

CWinInit::~CWinInit() {
  if (fileDirty) Save();
}

bool CWinInit::IsNt() const { return GetPlatformId() == 2; }

bool CWinInit::Load(std::string_view path) {
  if (!path.empty()) iniPath = std::string(path);
  lines.clear();
  entriesChanged = fileDirty = false;
  if (IsNt()) return true;
  std::string native, data;
  if (!NativePathOf(iniPath, native) || !sys::ReadWholeFile(native, data, nullptr, kMaxIniBytes))
    return false;
  lines = WinInitLines(data);
  return true;
}

int CWinInit::FindSection(const std::string& header) const {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == header) return static_cast<int>(i);
  return -1;
}

size_t CWinInit::SectionEnd(size_t header) const {
  size_t end = header + 1;
  while (end < lines.size() && lines[end].front() != '[') ++end;
  return end;
}

bool CWinInit::RemoveRename(std::string_view section, std::string_view target,
                            std::string_view source) {
  if (section.empty() || target.empty() || source.empty()) return false;
  return IsNt() ? RemoveRenameNt(target, source) : RemoveRename9x(section, target, source);
}

bool CWinInit::RemoveRenameNt(std::string_view target, std::string_view source) {
  const std::string pattern = PendingPattern(target, source);
  const bool removed = EditPendingList([&](std::string& data) {
    return !data.empty() && data[0] != '\0' && CutPendingPairs(data, pattern);
  });
  if (removed) entriesChanged = fileDirty = true;
  return removed;
}

bool CWinInit::RemoveRename9x(std::string_view section, std::string_view target,
                              std::string_view source) {
  const std::string header = MakeSectionName(section);
  const int found = FindSection(header);
  if (found < 0) return false;
  const std::string line = Line9x(target, source);
  const size_t start = static_cast<size_t>(found);
  bool removed = false;
  for (size_t i = start + 1; i < SectionEnd(start);) {
    if (lines[i] == line) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
      entriesChanged = fileDirty = true;
      i = start + 1;  // the scan starts again at the header
    } else {
      ++i;
    }
  }
  return removed;
}

void CWinInit::AddRename(std::string_view section, std::string_view target, std::string_view source) {
  if (section.empty() || target.empty() || source.empty()) return;
  if (IsNt()) {
    // The withdrawal of an equal pair and the delayed move are one change,
    // so a registration another process makes meanwhile stays.
    const std::string pattern = PendingPattern(target, source);
    const std::string new_path = IsDeletionTarget(target) ? std::string() : PendingPath(target);
    const bool recorded = EditPendingList([&](std::string& data) {
      CutPendingPairs(data, pattern);
      return sys::AppendPendingOperation(data, PendingPath(source), new_path);
    });
    if (recorded) entriesChanged = fileDirty = true;
    return;
  }
  RemoveRename9x(section, target, source);
  const std::string header = MakeSectionName(section);
  const std::string line = Line9x(target, source);
  const int found = FindSection(header);
  if (found < 0) {
    lines.push_back(header);
    lines.push_back(line);
  } else {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(static_cast<size_t>(found))), line);
  }
  entriesChanged = fileDirty = true;
}

bool CWinInit::Save() {
  if (IsNt()) {
    fileDirty = false;
    return true;
  }
  std::string native, backup;
  if (!NativePathOf(iniPath, native) || !NativePathOf(ChangeExtension(iniPath, "bak"), backup))
    return false;
  // "Archive only": the owner may write both files again.
  chmod(native.c_str(), 0644);
  chmod(backup.c_str(), 0644);
  unlink(backup.c_str());
  struct stat st {};
  if (lstat(native.c_str(), &st) == 0) rename(native.c_str(), backup.c_str());
  bool registrations = false;
  std::string text;
  for (const std::string& line : lines) {
    registrations = registrations || line.front() != '[';
    text += line;
    text += "\r\n";
  }
  if (!registrations) return true;  // the old file stays only as the backup
  CreateFolderTree(GetParentFolder(iniPath));
  if (!sys::WriteFileAtomic(native, text, 0644)) return false;
  fileDirty = false;
  return true;
}

}  // namespace qob::common
