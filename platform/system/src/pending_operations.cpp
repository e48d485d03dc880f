#include "platform/system/pending_operations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "files_internal.h"
#include "registry_store.h"

namespace platform::system {
namespace {

// The string at `at` up to its NUL (or the end); `at` moves past the NUL.
std::string_view NextString(std::string_view data, size_t& at) {
  const size_t end = std::min(data.find('\0', at), data.size());
  const std::string_view text = data.substr(at, end - at);
  at = end + 1;
  return text;
}

// The length of the data up to (not including) the list's closing empty
// source string.
size_t ListLength(std::string_view data) {
  size_t at = 0;
  while (at < data.size()) {
    const size_t start = at;
    if (NextString(data, at).empty()) return start;
    if (at >= data.size()) return start;  // a source without its target is dropped
    NextString(data, at);
  }
  return std::min(at, data.size());
}

std::string WithoutPrefix(std::string_view path) {
  if (path.substr(0, kPendingPathPrefix.size()) == kPendingPathPrefix)
    path.remove_prefix(kPendingPathPrefix.size());
  return std::string(path);
}

// Performs one pair; empty on success, else the failure's text.
std::string Perform(const PendingOperation& op) {
  const std::string source = WithoutPrefix(op.source);
  std::string native_source, native_target;
  if (!ToNativePath(source, native_source)) return "cannot map " + source;
  if (op.target.empty()) {
    struct stat st {};
    if (lstat(native_source.c_str(), &st) != 0) return internal::ErrnoText("cannot delete", source, errno);
    const int r = S_ISDIR(st.st_mode) ? rmdir(native_source.c_str()) : unlink(native_source.c_str());
    return r == 0 ? std::string() : internal::ErrnoText("cannot delete", source, errno);
  }
  const std::string target = WithoutPrefix(op.target);
  if (!ToNativePath(target, native_target)) return "cannot map " + target;
  if (rename(native_source.c_str(), native_target.c_str()) != 0)
    return internal::ErrnoText("cannot move " + source + " to", target, errno);
  return {};
}

}  // namespace

std::vector<PendingOperation> ParsePendingOperations(std::string_view data) {
  std::vector<PendingOperation> ops;
  size_t at = 0;
  while (at < data.size()) {
    const std::string_view source = NextString(data, at);
    if (source.empty()) break;
    // A source without its target string is no pair: reading it as a
    // deletion would delete what was meant to be moved.
    if (at >= data.size()) break;
    PendingOperation op;
    op.source = std::string(source);
    op.target = std::string(NextString(data, at));
    ops.push_back(std::move(op));
  }
  return ops;
}

bool ScheduleOperationAtRestart(std::string_view source, std::string_view target,
                                std::string* error) {
  if (source.empty()) {
    if (error) *error = "no file to schedule";
    return false;
  }
  std::string pair(kPendingPathPrefix);
  pair.append(source);
  pair += '\0';
  if (!target.empty()) {
    pair += kPendingPathPrefix;
    pair.append(target);
  }
  pair += '\0';
  std::vector<std::string> names;
  LSTATUS status = internal::SplitKeyPath(Hive::kLocalMachine, kSessionManagerKey, names);
  if (status == ERROR_SUCCESS) {
    status = internal::WriteHive(Hive::kLocalMachine, [&](internal::KeyNode& root, bool& changed) {
      bool created = false;
      internal::KeyNode& key = internal::MakeKey(root, names, created);
      std::string data;
      if (auto it = key.values.find(kPendingOperationsValue); it != key.values.end())
        data = it->second.data;
      data.resize(ListLength(data));
      data += pair;
      data += '\0';
      if (data.size() > kMaxValueDataBytes) return ERROR_OUTOFMEMORY;
      internal::PutValue(key, kPendingOperationsValue, RegValue{REG_MULTI_SZ, std::move(data)});
      changed = true;
      return ERROR_SUCCESS;
    });
  }
  if (status != ERROR_SUCCESS && error)
    *error = "cannot record the operation at restart: " + RegistryLastError();
  return status == ERROR_SUCCESS;
}

bool ApplyPendingFileOperations(std::vector<std::string>* failures) {
  std::vector<std::string> names;
  std::string data;
  bool had_value = false;
  LSTATUS status = internal::SplitKeyPath(Hive::kLocalMachine, kSessionManagerKey, names);
  if (status == ERROR_SUCCESS) {
    status = internal::WriteHive(Hive::kLocalMachine, [&](internal::KeyNode& root, bool& changed) {
      internal::KeyNode* key = internal::FindKey(root, names);
      if (!key) return ERROR_SUCCESS;
      auto it = key->values.find(kPendingOperationsValue);
      if (it == key->values.end()) return ERROR_SUCCESS;
      data = std::move(it->second.data);
      key->values.erase(it);
      had_value = changed = true;
      return ERROR_SUCCESS;
    });
  }
  if (status != ERROR_SUCCESS) {
    if (failures) failures->push_back("cannot take the pending list: " + RegistryLastError());
    return false;
  }
  bool all = true;
  if (!had_value) return true;
  for (const PendingOperation& op : ParsePendingOperations(data)) {
    const std::string failure = Perform(op);
    if (failure.empty()) continue;
    all = false;
    if (failures) failures->push_back(failure);
  }
  return all;
}

}  // namespace platform::system
