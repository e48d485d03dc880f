#include "registry_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <atomic>
#include <mutex>
#include <new>

#include "files_internal.h"
#include "platform/system/files.h"
#include "platform/system/special_folders.h"
#include "registry_format.h"

namespace platform::system {
namespace internal {
namespace {

thread_local std::string t_last_error;

// Test hook: when set, a writer creates the file it names once the new hive
// is flushed to its temporary file, and then stops before the rename until
// it is killed. The crash test uses it; nothing else sets it.
constexpr const char* kPauseVariable = "QOB_REGISTRY_TEST_PAUSE_BEFORE_RENAME";

std::mutex g_root_mutex;
std::string& RootSetting() {
  static std::string* root = new std::string;  // never destroyed: usable at exit
  return *root;
}

// The result code of a failed file call; `other` for the errors that are
// neither about permission nor memory.
LSTATUS CodeOfErrno(int err, LSTATUS other) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOMEM: return ERROR_OUTOFMEMORY;
    default: return other;
  }
}

uint64_t NextGeneration() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

// The cached hive. Invariant: when `loaded`, `tree` (or `corrupt`) is the
// content of the file identified by `stamp` below `root`.
struct HiveStore {
  Hive hive;
  std::mutex mutex;
  bool loaded = false;
  std::string root;
  FileStamp stamp;
  KeyNode tree;
  uint64_t generation = 0;  // see ReadHiveVersioned
  bool corrupt = false;
  std::string corrupt_error;

  std::string FilePath() const { return root + "/" + HiveName(hive) + ".hive"; }
  unsigned FileMode() const { return hive == Hive::kCurrentUser ? 0600 : 0644; }

  // Brings the cache up to date with the file below `current_root`;
  // ERROR_BADDB when it is corrupt.
  LSTATUS Refresh(const std::string& current_root) {
    if (loaded && current_root != root) loaded = false;
    root = current_root;
    const std::string path = FilePath();
    struct stat st {};
    FileStamp now;
    if (stat(path.c_str(), &st) == 0) {
      now = StampOfStat(st);
    } else if (errno != ENOENT && errno != ENOTDIR) {
      const int err = errno;
      loaded = false;
      SetRegistryError(ErrnoText("cannot read registry hive", path, err));
      return CodeOfErrno(err, ERROR_READ_FAULT);
    }
    if (!loaded || !(now == stamp)) {
      const LSTATUS status = Load(path);
      if (status != ERROR_SUCCESS) return status;
    }
    if (corrupt) {
      SetRegistryError(corrupt_error);
      return ERROR_BADDB;
    }
    return ERROR_SUCCESS;
  }

  LSTATUS Load(const std::string& path) {
    loaded = false;
    corrupt = false;
    tree = KeyNode();
    generation = NextGeneration();
    // The stamp comes from the open file, so it matches what is read even
    // when another process replaces the file meanwhile.
    std::string bytes, error;
    int err = 0;
    const ReadStatus read = ReadWholeFileStamped(path, bytes, stamp, kMaxHiveBytes, &error, &err);
    if (read == ReadStatus::kCannotOpen && (err == ENOENT || err == ENOTDIR)) {
      stamp = FileStamp();  // no file yet: an empty hive
      loaded = true;
      return ERROR_SUCCESS;
    }
    if (read == ReadStatus::kCannotOpen || read == ReadStatus::kReadFailed) {
      SetRegistryError("cannot read registry hive: " + error);
      return CodeOfErrno(err, ERROR_READ_FAULT);
    }
    const bool read_ok = read == ReadStatus::kOk;
    if (!read_ok) stamp = StampOfFile(path);  // over the limit: corrupt until replaced
    std::string why = "file too large";
    if (!read_ok || !ParseHive(bytes, tree, &why)) {
      corrupt = true;
      corrupt_error = "registry hive " + path + " is corrupt: " + why;
    }
    loaded = true;
    return ERROR_SUCCESS;
  }

  LSTATUS Save(const KeyNode& next) {
    std::string bytes = SerializeHive(next);
    if (bytes.size() > kMaxHiveBytes) {
      SetRegistryError("registry hive " + FilePath() + " would exceed its size limit");
      return ERROR_OUTOFMEMORY;
    }
    const char* pause_file = std::getenv(kPauseVariable);
    const std::string marker = pause_file ? pause_file : "";
    auto before_rename = [&marker](const std::string& temp) {
      if (marker.empty()) return;
      const int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (fd >= 0) {
        (void)!write(fd, temp.data(), temp.size());
        close(fd);
      }
      for (;;) pause();
    };
    std::string error;
    int err = 0;
    if (!WriteFileAtomicHooked(FilePath(), bytes, FileMode(), before_rename, &error, &err)) {
      SetRegistryError("cannot save registry hive: " + error);
      return CodeOfErrno(err, ERROR_WRITE_FAULT);
    }
    struct stat st {};
    if (stat(FilePath().c_str(), &st) == 0) {
      stamp = StampOfStat(st);
    } else {
      loaded = false;  // reload on next use
    }
    return ERROR_SUCCESS;
  }
};

HiveStore& StoreOf(Hive hive) {
  // Never destroyed: usable from other libraries' destructors at exit.
  static HiveStore* stores = [] {
    auto* s = new HiveStore[3];
    s[0].hive = Hive::kLocalMachine;
    s[1].hive = Hive::kCurrentUser;
    s[2].hive = Hive::kClassesRoot;
    return s;
  }();
  switch (hive) {
    case Hive::kLocalMachine: return stores[0];
    case Hive::kCurrentUser: return stores[1];
    case Hive::kClassesRoot: break;
  }
  return stores[2];
}

// The root now in effect; ERROR_ACCESS_DENIED when there is none (no home
// folder to put the default below).
LSTATUS CurrentRoot(std::string& root) {
  root = RegistryRoot();
  if (!root.empty()) return ERROR_SUCCESS;
  SetRegistryError("no registry root folder: set QOB_REGISTRY_ROOT or HOME");
  return ERROR_ACCESS_DENIED;
}

}  // namespace

void SetRegistryError(std::string text) { t_last_error = std::move(text); }

LSTATUS ReadHive(Hive hive, const HiveReader& read) {
  return ReadHiveVersioned(hive, [&](const KeyNode& root, uint64_t) { return read(root); });
}

LSTATUS ReadHiveVersioned(Hive hive, const VersionedHiveReader& read) {
  SetRegistryError("");
  HiveStore& store = StoreOf(hive);
  std::lock_guard lock(store.mutex);
  try {
    std::string root;
    LSTATUS status = CurrentRoot(root);
    if (status == ERROR_SUCCESS) status = store.Refresh(root);
    if (status != ERROR_SUCCESS) return status;
    return read(store.tree, store.generation);
  } catch (const std::bad_alloc&) {
    store.loaded = false;
    SetRegistryError("out of memory");
    return ERROR_OUTOFMEMORY;
  }
}

LSTATUS WriteHive(Hive hive, const HiveWriter& write) {
  SetRegistryError("");
  HiveStore& store = StoreOf(hive);
  std::lock_guard lock(store.mutex);
  try {
    // The root of this write: fixed before the lock so lock and file agree.
    std::string root, error;
    LSTATUS status = CurrentRoot(root);
    if (status != ERROR_SUCCESS) return status;
    if (!MakeDirectories(root, 0700, &error)) {
      SetRegistryError(error);
      return ERROR_ACCESS_DENIED;
    }
    FileLock file_lock;
    int err = 0;
    if (!file_lock.Lock(root + "/" + HiveName(hive) + ".lock", store.FileMode(), &error, &err)) {
      SetRegistryError(error);
      return CodeOfErrno(err, ERROR_WRITE_FAULT);
    }
    status = store.Refresh(root);
    if (status != ERROR_SUCCESS) return status;
    bool changed = false;
    store.generation = NextGeneration();  // whatever the writer does to the tree
    status = write(store.tree, changed);
    if (status != ERROR_SUCCESS || !changed) return status;
    // Only writers holding the lock create temporary files, so any left now
    // belong to a writer that died.
    RemoveStaleTempFiles(store.FilePath());
    status = store.Save(store.tree);
    // The tree holds the change the file did not get: read the file again.
    if (status != ERROR_SUCCESS) store.loaded = false;
    return status;
  } catch (const std::bad_alloc&) {
    store.loaded = false;
    SetRegistryError("out of memory");
    return ERROR_OUTOFMEMORY;
  }
}

}  // namespace internal

void SetRegistryRoot(std::string folder) {
  std::lock_guard lock(internal::g_root_mutex);
  internal::RootSetting() = std::move(folder);
}

std::string RegistryRoot() {
  if (const char* env = std::getenv("QOB_REGISTRY_ROOT"); env && *env) return env;
  {
    std::lock_guard lock(internal::g_root_mutex);
    if (!internal::RootSetting().empty()) return internal::RootSetting();
  }
  const std::string app_data = SpecialFolderPath(SpecialFolder::kAppData);
  return app_data.empty() ? std::string() : app_data + "/velmora/registry";
}

std::string RegistryLastError() { return internal::t_last_error; }

}  // namespace platform::system
