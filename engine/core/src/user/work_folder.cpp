#include "qob/work_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/system/files.h"
#include "platform/text/codec.h"

namespace qob {
namespace {

// The process folder: made once, removed at the end of the process that
// made it (a forked child shares it and leaves it alone).
struct ProcessFolderHolder {
  ProcessFolderHolder() {
    if (!platform::system::MakePrivateTempDirectory("qob-users-", path)) return;
    owner = getpid();
    // Dictionary file names are system texts; a folder whose UTF-8 path
    // does not survive the round trip cannot be named to the storage
    // library (the users' folders below it add ASCII only).
    std::string system = platform::text::Utf8ToCp1252(path);
    if (platform::text::Cp1252ToUtf8(system) == path) system_path = std::move(system);
  }
  ~ProcessFolderHolder() {
    if (path.empty() || getpid() != owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path), ignored);
  }
  std::string path;
  std::string system_path;  // path in Windows-1252; empty when it has none
  pid_t owner = 0;
};

ProcessFolderHolder& Holder() {
  static ProcessFolderHolder holder;
  return holder;
}

std::atomic<uint64_t> g_next_user{0};

}  // namespace

const std::string& WorkFolder::ProcessFolder() { return Holder().path; }

WorkFolder::WorkFolder() {
  const ProcessFolderHolder& parent = Holder();
  if (parent.path.empty()) return;
  const std::string name = "/user-" + std::to_string(getpid()) + "-" +
                           std::to_string(g_next_user.fetch_add(1, std::memory_order_relaxed));
  native_path_ = parent.path + name;
  if (!parent.system_path.empty()) system_path_ = parent.system_path + name;
}

WorkFolder::~WorkFolder() {
  // A folder made through this object goes with it. One that only the
  // storage library made (a flushed work dictionary) goes with the process
  // folder at the end of the process: looking for it here would cost every
  // user a file system call.
  if (!made_) return;
  // The folder is ours alone (owner-only, inside the process's own
  // folder); remove_all does not follow links out of it.
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(native_path_), ignored);
}

bool WorkFolder::EnsureExists() const {
  if (native_path_.empty()) return false;
  if (made_) return true;
  if (mkdir(native_path_.c_str(), 0700) != 0 && errno != EEXIST) return false;
  made_ = true;
  return true;
}

const std::string& WorkFolder::NativePath() const {
  EnsureExists();
  return native_path_;
}

std::string WorkFolder::PlannedPathOf(std::string_view file_name) const {
  if (system_path_.empty()) return {};
  std::string path = system_path_;
  path += '/';
  path.append(file_name);
  return path;
}

std::string WorkFolder::PathOf(std::string_view file_name) const {
  if (!EnsureExists()) return {};
  return PlannedPathOf(file_name);
}

}  // namespace qob
