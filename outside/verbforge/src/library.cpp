#include "library.h"

#include "loader.h"
#include "qob/dictionary/huge_dic.h"
#include "separable_dictionary.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "verbforge/codes.h"

namespace verbforge {
namespace {

// Folder names of the languages, by LanguageId.
constexpr const char* kCodes[VF_LANGUAGE_COUNT] = {"es", "en", "it", "de", "fr", "pt"};

}  // namespace

bool ParseLanguageId(const char* text, int& id) {
  if (text == nullptr || text[0] < '0' || text[0] > '9' || text[1] != '\0') return false;
  id = text[0] - '0';
  return id < VF_LANGUAGE_COUNT;
}

Library::~Library() = default;

Library& Library::Instance() {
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
  return platform::system::JoinPath(platform::system::JoinPath(root, "verbforge"),
                                    kCodes[id]);
}

std::string Library::DataRoot() const {
  std::string root;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    root = data_path_;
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
  if (root.empty() || !platform::system::ToNativePath(root, native)) return std::string();
  return native;
}

bool Library::Open(int id) {
  if (id < 0 || id >= VF_LANGUAGE_COUNT) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = languages_.find(id);
    if (it != languages_.end()) {
      ++it->second.references;
      return true;
    }
  }
  const std::string root = DataRoot();
  LoadResult loaded;
  if (root.empty()) {
    loaded.error = "no data path is set";
  } else {
    loaded = LoadLanguageFolder(LanguageFolder(root, id), id);
  }
  std::unique_ptr<qob::CHugeDic> separable;
  if (loaded.ok()) {
    std::string error;
    separable = BuildSeparableDictionary(*loaded.language, &error);
    if (!error.empty()) loaded = LoadResult{nullptr, error};
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (!loaded.ok()) {
    last_error_ = std::string(kCodes[id]) + ": " + loaded.error;
    return false;
  }
  // Another thread may have opened it meanwhile: keep the first copy.
  Loaded& entry = languages_[id];
  if (!entry.language) {
    entry.language = std::move(loaded.language);
    entry.separable = std::move(separable);
  }
  ++entry.references;
  return true;
}

void Library::Close(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = languages_.find(id);
  if (it == languages_.end()) return;
  if (--it->second.references <= 0) languages_.erase(it);
}

std::shared_ptr<const Language> Library::Get(int id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = languages_.find(id);
  return it == languages_.end() ? nullptr : it->second.language;
}

qob::CHugeDic* Library::Dictionary(int id, int number) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = languages_.find(id);
  if (it == languages_.end() || number != kSeparableDictionary) return nullptr;
  return it->second.separable.get();
}

std::string Library::last_error() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_error_;
}

intptr_t Library::OpenUser() {
  auto user = std::make_shared<User>();
  std::lock_guard<std::mutex> lock(mutex_);
  const intptr_t handle = next_user_++;
  users_[handle] = std::move(user);
  return handle;
}

void Library::CloseUser(intptr_t handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  users_.erase(handle);
}

std::shared_ptr<User> Library::FindUser(intptr_t handle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto it = users_.find(handle);
  return it == users_.end() ? nullptr : it->second;
}

}  // namespace verbforge
