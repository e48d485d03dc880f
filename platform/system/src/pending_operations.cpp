#include "platform/system/pending_operations.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "files_internal.h"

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

// The pair as stored; empty when refused (`error` says why).
std::string StoredPair(std::string_view source, std::string_view target, std::string* error) {
  auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    return std::string();
  };
  if (source.empty()) return refuse("no file to schedule");
  for (std::string_view path : {source, target}) {
    if (path.find('\0') != std::string_view::npos)
      return refuse("a path to schedule holds a NUL character");
  }
  const std::string bare_source = WithoutPrefix(source);
  const std::string bare_target = WithoutPrefix(target);
  if (bare_source.empty() || (!target.empty() && bare_target.empty()))
    return refuse("a path to schedule is empty after its prefix");
  std::string pair(kPendingPathPrefix);
  pair += bare_source;
  pair += '\0';
  if (!target.empty()) {
    pair += kPendingPathPrefix;
    pair += bare_target;
  }
  pair += '\0';
  return pair;
}

bool IsGone(const std::string& native) {
  struct stat st {};
  return lstat(native.c_str(), &st) != 0 && errno == ENOENT;
}

// Performs one pair; empty on success, else the failure's text. A deletion
// of what is already gone is done.
std::string Perform(const PendingOperation& op) {
  const std::string source = WithoutPrefix(op.source);
  std::string native_source, native_target;
  if (!ToNativePath(source, native_source)) return "cannot map " + source;
  if (op.target.empty()) {
    struct stat st {};
    if (lstat(native_source.c_str(), &st) != 0)
      return errno == ENOENT ? std::string() : internal::ErrnoText("cannot delete", source, errno);
    const int r = S_ISDIR(st.st_mode) ? rmdir(native_source.c_str()) : unlink(native_source.c_str());
    return r == 0 ? std::string() : internal::ErrnoText("cannot delete", source, errno);
  }
  const std::string target = WithoutPrefix(op.target);
  if (!ToNativePath(target, native_target)) return "cannot map " + target;
  if (rename(native_source.c_str(), native_target.c_str()) != 0)
    return internal::ErrnoText("cannot move " + source + " to", target, errno);
  return {};
}

// Whether the effect of a pair is there already: the source gone and, for a
// move, the target present. Asked only of a pair a killed run had started.
bool LooksPerformed(const PendingOperation& op) {
  std::string native_source, native_target;
  if (!ToNativePath(WithoutPrefix(op.source), native_source) || !IsGone(native_source)) return false;
  if (op.target.empty()) return true;
  struct stat st {};
  return ToNativePath(WithoutPrefix(op.target), native_target) &&
         lstat(native_target.c_str(), &st) == 0;
}

uint64_t Fnv1a(std::string_view data) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : data) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// The progress of one run over one list, kept in a file so that a run that
// was killed can be resumed. Its first line names the list it belongs to
// (the length and hash of the list's data); every further line marks one
// pair: "S <index>" before it is performed, "D <index>" once done, "F
// <index>" when it failed. Lines are written with single write calls, so
// what a killed run wrote is there for the next one. The file is locked for
// the whole run.
class Journal {
 public:
  enum State : uint8_t { kNone, kStarted, kDone, kFailed };

  ~Journal() {
    if (fd_ >= 0) close(fd_);
  }

  // Opens and locks the journal; waits while another run holds it.
  bool Open(const std::string& path, std::string& error) {
    path_ = path;
    for (int attempt = 0; attempt < 16; ++attempt) {
      fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd_ < 0) break;
      if (flock(fd_, LOCK_EX) != 0) break;
      // A run that finished meanwhile removed the file this descriptor
      // locks: lock the file that the path names now.
      struct stat held {}, named {};
      if (fstat(fd_, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
          held.st_dev == named.st_dev)
        return true;
      close(fd_);
      fd_ = -1;
    }
    error = internal::ErrnoText("cannot lock the journal", path, errno);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    return false;
  }

  // The states of the list's pairs as an earlier run left them when the
  // journal belongs to `list` (a list that only grew since counts); else the
  // journal starts afresh for it.
  std::vector<uint8_t> Bind(std::string_view list, const std::vector<PendingOperation>& ops) {
    std::vector<uint8_t> states(ops.size(), kNone);
    std::string text;
    int err = 0;
    if (lseek(fd_, 0, SEEK_SET) == 0 && internal::ReadFd(fd_, text, kMaxJournalBytes, &err)) {
      size_t at = text.find('\n');
      unsigned long long length = 0, hash = 0;
      if (at != std::string::npos &&
          std::sscanf(text.substr(0, at).c_str(), "QOBPENDING %llu %llx", &length, &hash) == 2 &&
          length <= list.size() && Fnv1a(list.substr(0, length)) == hash) {
        for (++at; at < text.size();) {
          const size_t end = text.find('\n', at);
          if (end == std::string::npos) break;  // a line cut short by a kill
          char kind = 0;
          unsigned long long index = 0;
          if (std::sscanf(text.substr(at, end - at).c_str(), "%c %llu", &kind, &index) == 2 &&
              index < states.size()) {
            uint8_t& state = states[index];
            if (kind == 'D') state = kDone;
            else if (kind == 'F' && state != kDone) state = kFailed;
            else if (kind == 'S' && state != kDone) state = kStarted;
          }
          at = end + 1;
        }
        if (!text.empty() && text.back() != '\n') Write("\n");
        return states;
      }
    }
    if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) return states;
    char header[64];
    std::snprintf(header, sizeof header, "QOBPENDING %llu %llx\n",
                  static_cast<unsigned long long>(list.size()),
                  static_cast<unsigned long long>(Fnv1a(list)));
    Write(header);
    return states;
  }

  void Mark(char kind, size_t index) {
    char line[32];
    std::snprintf(line, sizeof line, "%c %zu\n", kind, index);
    Write(line);
  }

  // Removes the journal once the list holds what the run left to do.
  void Remove() {
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
  }

 private:
  static constexpr size_t kMaxJournalBytes = size_t{256} << 20;

  void Write(std::string_view text) {
    while (!text.empty()) {
      const ssize_t n = write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // progress not kept: a resumed run re-checks by effect
      text.remove_prefix(static_cast<size_t>(n));
    }
  }

  std::string path_;
  int fd_ = -1;
};

bool SamePair(const PendingOperation& a, const PendingOperation& b) {
  return a.source == b.source && a.target == b.target;
}

// Takes the performed pairs (in their order) out of the list as it is now,
// so that pairs added meanwhile stay.
LSTATUS RemovePerformed(const std::vector<const PendingOperation*>& performed) {
  if (performed.empty()) return ERROR_SUCCESS;
  return EditHive(Hive::kLocalMachine, [&](HiveEditor& editor) {
    RegValue value;
    if (editor.ReadValue(kSessionManagerKey, kPendingOperationsValue, value) != ERROR_SUCCESS)
      return ERROR_SUCCESS;
    std::string kept;
    size_t next = 0;
    for (const PendingOperation& op : ParsePendingOperations(value.data)) {
      if (next < performed.size() && SamePair(op, *performed[next])) {
        ++next;
        continue;
      }
      kept += op.source;
      kept += '\0';
      kept += op.target;
      kept += '\0';
    }
    if (kept.empty()) return editor.DeleteValue(kSessionManagerKey, kPendingOperationsValue);
    kept += '\0';
    return editor.WriteValue(kSessionManagerKey, kPendingOperationsValue,
                             RegValue{REG_MULTI_SZ, std::move(kept)});
  });
}

// The pending list's data; false (with `failures` told) when the store
// cannot be read. A missing list is an empty one.
bool ReadList(std::string& data, std::vector<std::string>* failures) {
  RegValue value;
  const LSTATUS status =
      registry::ReadValue(Hive::kLocalMachine, kSessionManagerKey, kPendingOperationsValue, value);
  data.clear();
  if (status == ERROR_FILE_NOT_FOUND) return true;
  if (status != ERROR_SUCCESS) {
    if (failures) failures->push_back("cannot read the pending list: " + RegistryLastError());
    return false;
  }
  data = std::move(value.data);
  data.resize(ListLength(data));
  return true;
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

bool AppendPendingOperation(std::string& data, std::string_view source, std::string_view target,
                            std::string* error) {
  const std::string pair = StoredPair(source, target, error);
  if (pair.empty()) return false;
  const size_t length = ListLength(data);
  if (length + pair.size() + 1 > kMaxValueDataBytes) {
    if (error) *error = "the list of operations at restart is full";
    return false;
  }
  data.resize(length);
  data += pair;
  data += '\0';
  return true;
}

bool ScheduleOperationAtRestart(std::string_view source, std::string_view target,
                                std::string* error) {
  std::string why;
  const LSTATUS status = EditHive(Hive::kLocalMachine, [&](HiveEditor& editor) {
    RegValue value;
    if (editor.ReadValue(kSessionManagerKey, kPendingOperationsValue, value) != ERROR_SUCCESS)
      value.data.clear();
    if (!AppendPendingOperation(value.data, source, target, &why)) return ERROR_INVALID_PARAMETER;
    value.type = REG_MULTI_SZ;
    return editor.WriteValue(kSessionManagerKey, kPendingOperationsValue, value);
  });
  if (status != ERROR_SUCCESS && error)
    *error = !why.empty() ? why : "cannot record the operation at restart: " + RegistryLastError();
  return status == ERROR_SUCCESS;
}

bool ApplyPendingFileOperations(std::vector<std::string>* failures) {
  std::string data;
  if (!ReadList(data, failures)) return false;
  if (data.empty()) return true;
  Journal journal;
  std::string error;
  if (!journal.Open(RegistryRoot() + "/" + kPendingOperationsValue + ".journal", error)) {
    if (failures) failures->push_back(error);
    return false;
  }
  // Another run may have finished while this one waited for the lock.
  if (!ReadList(data, failures)) return false;
  const std::vector<PendingOperation> ops = ParsePendingOperations(data);
  std::vector<uint8_t> states = journal.Bind(data, ops);
  std::vector<const PendingOperation*> performed;
  bool all = true;
  for (size_t i = 0; i < ops.size(); ++i) {
    const PendingOperation& op = ops[i];
    if (states[i] == Journal::kDone || (states[i] == Journal::kStarted && LooksPerformed(op))) {
      performed.push_back(&op);
      continue;
    }
    journal.Mark('S', i);
    const std::string failure = Perform(op);
    journal.Mark(failure.empty() ? 'D' : 'F', i);
    if (failure.empty()) {
      performed.push_back(&op);
      continue;
    }
    all = false;
    if (failures) failures->push_back(failure + "; it stays listed");
  }
  if (const LSTATUS status = RemovePerformed(performed); status != ERROR_SUCCESS) {
    // The journal stays: the next run skips what was done.
    if (failures) failures->push_back("cannot update the pending list: " + RegistryLastError());
    return false;
  }
  journal.Remove();
  return all;
}

}  // namespace platform::system
