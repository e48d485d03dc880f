/*
 * Library is a process-wide singleton that keeps, under one mutex, the open languages by id with
 * reference counts, the user records by handle, the data location and the last error. Open only
 * checks that the language folder holds language.txt and records an entry not yet loaded. Read
 * loads that folder and builds the separable-verb dictionary once per entry, outside the mutex.
 * Close drops one reference and erases the entry on the last one. Both a first open and a last
 * close bump a change counter, which GetKept compares against its per-thread cache.
 */
#include "library.h"

#include <array>

#include "loader.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "qob/dictionary/huge_dic.h"
#include "separable_dictionary.h"
#include "verbforge/codes.h"

namespace verbforge {
namespace {

// Folder names of the languages, by LanguageId.
constexpr const char* kCodes[VF_LANGUAGE_COUNT] = {"es", "en", "it", "de", "fr", "pt"};

}  // namespace

bool ParseLanguageId(const char* text, int& id) {
  // text[1] is read only after text[0] proved to be a digit, so an empty text is not read past its
  // end. For example, "3" gives id 3, and "12" fails.
  if (text == nullptr || text[0] < '0' || text[0] > '9' || text[1] != '\0') return false;
  id = text[0] - '0';
  return id < VF_LANGUAGE_COUNT;
}

Library::~Library() = default;

Library& Library::Instance() {
  // Allocated and never deleted, so no destructor runs at exit while other threads may still call
  // in.
  static Library* library = new Library();  // never destroyed: used until exit
  return *library;
}

void Library::SetDataPath(std::string folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  data_path_ = std::move(folder);
}

void Library::SetRegPath(std::string key_path) {
  std::lock_guard<std::mutex> lock(mutex_);
  reg_path_ = std::move(key_path);
}

std::string Library::LanguageFolder(const std::string& root, int id) {
  // For id 3 this is <root>/verbforge/de.
  return platform::system::JoinPath(platform::system::JoinPath(root, "verbforge"),
                                    kCodes[id]);
}

std::string Library::DataRoot() const {
  std::string root;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    root = data_path_;
    // The set data path wins; the registry value QobRootDir is read only when that path is empty
    // and a key path is set.
    if (root.empty() && !reg_path_.empty()) {
      std::string value;
      if (platform::system::registry::ReadString(platform::system::Hive::kLocalMachine, reg_path_,
                                                 "QobRootDir", value) ==
          platform::system::ERROR_SUCCESS) {
        root = value;
      }
    }
  }
  std::string native;
  // An empty result means no usable root, and Open then fails with "no data path is set".
  if (root.empty() || !platform::system::ToNativePath(root, native)) return std::string();
  return native;
}

bool Library::Open(int id) {
  if (id < 0 || id >= VF_LANGUAGE_COUNT) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = languages_.find(id);
    if (it != languages_.end()) {
      // An open language only gains a reference; its folder is not checked again.
      ++it->second.references;
      return true;
    }
  }
  // The filesystem checks run outside the mutex, and DataRoot locks the mutex itself, which a held
  // std::mutex would not allow.
  const std::string root = DataRoot();
  const std::string folder = root.empty() ? std::string() : LanguageFolder(root, id);
  std::string error;
  if (root.empty()) {
    error = "no data path is set";
  } else if (!platform::system::PathExists(platform::system::JoinPath(folder, "language.txt"))) {
    error = "language.txt: cannot open the file";
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (!error.empty()) {
    last_error_ = std::string(kCodes[id]) + ": " + error;
    return false;
  }
  // Another thread may have opened it meanwhile: keep the first one.
  Opened& entry = languages_[id];
  // Another thread may have created the entry between the two locks; only the first creates the
  // Loaded record, and later calls just add a reference.
  if (!entry.loaded) {
    // Bumping the counter makes every thread's GetKept cache ask again.
    changes_.fetch_add(1, std::memory_order_release);
    entry.loaded = std::make_shared<Loaded>();
    entry.loaded->id = id;
    entry.loaded->folder = folder;
  }
  ++entry.references;
  return true;
}

std::shared_ptr<Library::Loaded> Library::Read(int id) const {
  std::shared_ptr<Loaded> loaded;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = languages_.find(id);
    if (it == languages_.end()) return nullptr;
    loaded = it->second.loaded;
  }
  // Outside the mutex: the other languages stay usable while one is read.
  std::call_once(loaded->once, [this, &loaded] {
    LoadResult result = LoadLanguageFolder(loaded->folder, loaded->id);
    std::unique_ptr<qob::CHugeDic> separable;
    if (result.ok()) {
      std::string error;
      separable = BuildSeparableDictionary(*result.language, &error);
      // A failed dictionary build fails the whole language.
      if (!error.empty()) result = LoadResult{nullptr, error};
    }
    if (!result.ok()) {
      std::lock_guard<std::mutex> lock(mutex_);
      last_error_ = std::string(kCodes[loaded->id]) + ": " + result.error;
      return;
    }
    loaded->language = std::move(result.language);
    loaded->separable = std::move(separable);
  });
  return loaded;
}

void Library::Close(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = languages_.find(id);
  if (it == languages_.end()) return;
  // The entry is dropped only when its last reference goes. Readers that already hold the Loaded
  // or Language keep it alive.
  if (--it->second.references <= 0) {
    languages_.erase(it);
    changes_.fetch_add(1, std::memory_order_release);
  }
}

std::shared_ptr<const Language> Library::Get(int id) const {
  const std::shared_ptr<Loaded> loaded = Read(id);
  // Null when the language is not open or its load failed.
  return loaded ? loaded->language : nullptr;
}

std::shared_ptr<const Language> Library::GetKept(int id) const {
  struct Kept {
    uint64_t changes = 0;
    std::shared_ptr<const Language> language;  // null: nothing kept
  };
  // This is a per-thread cache, so a hit takes no lock.
  thread_local std::array<Kept, VF_LANGUAGE_COUNT> kept;
  if (id < 0 || id >= VF_LANGUAGE_COUNT) return nullptr;
  // Read before Get: a change meanwhile leaves a later count, and the next
  // call asks again.
  const uint64_t changes = changes_.load(std::memory_order_acquire);
  Kept& mine = kept[static_cast<size_t>(id)];
  // A null language is never a hit, so after a failed load each call goes through Read again.
  if (mine.language && mine.changes == changes) return mine.language;
  std::shared_ptr<const Language> language = Get(id);
  mine.changes = changes;
  mine.language = language;
  return language;
}

qob::CHugeDic* Library::Dictionary(int id, int number) const {
  // Only the separable-verb dictionary is served; any other number gives null.
  if (number != kSeparableDictionary) return nullptr;
  const std::shared_ptr<Loaded> loaded = Read(id);
  return loaded ? loaded->separable.get() : nullptr;
}

std::string Library::last_error() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_error_;
}

intptr_t Library::OpenUser() {
  auto user = std::make_shared<User>();
  std::lock_guard<std::mutex> lock(mutex_);
  // Handles count up from next_user_, so a closed handle is not given out again.
  const intptr_t handle = next_user_++;
  users_[handle] = std::move(user);
  return handle;
}

void Library::CloseUser(intptr_t handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An unknown handle is ignored, and calls already holding the user's shared pointer finish with
  // it.
  users_.erase(handle);
}

std::shared_ptr<User> Library::FindUser(intptr_t handle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = users_.find(handle);
  return it == users_.end() ? nullptr : it->second;
}

}  // namespace verbforge
