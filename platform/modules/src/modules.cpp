#include "platform/modules/modules.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/system/files.h"
#include "platform/text/case_table.h"

namespace platform::modules {
namespace {

std::mutex g_folders_mutex;
std::vector<std::string>& AddedSearchFolders() {
  static std::vector<std::string> folders;
  return folders;
}

// Whether a library of the process was loaded under exactly this path.
bool IsHeldLibrary(const std::string& path) {
  struct Search {
    const std::string* path;
    bool held;
  } search{&path, false};
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (info->dlpi_name && *s->path == info->dlpi_name) s->held = true;
        return s->held ? 1 : 0;
      },
      &search);
  return search.held;
}

std::string ProgramFolder() {
  std::string buf(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  buf.resize(static_cast<size_t>(n));
  const auto slash = buf.rfind('/');
  return slash == std::string::npos ? std::string() : buf.substr(0, slash);
}

std::vector<std::string> SearchFolders() {
  std::vector<std::string> out;
  {
    std::lock_guard lock(g_folders_mutex);
    out = AddedSearchFolders();
  }
  if (const char* env = std::getenv("QOB_MODULE_PATH")) {
    std::string_view rest(env);
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      const auto part = rest.substr(0, colon);
      if (!part.empty() && part.front() == '/') out.emplace_back(part);  // never the current folder
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  if (auto exe = ProgramFolder(); !exe.empty()) out.push_back(exe);
  return out;
}

}  // namespace

std::string ModuleFileName(std::string_view name) {
  return "lib" + text::ToLower(name) + ".so";
}

void AddModuleFolder(const std::string& folder) {
  std::lock_guard lock(g_folders_mutex);
  AddedSearchFolders().push_back(folder);
}

Module::~Module() {
  if (handle_) dlclose(handle_);
}

Module::Module(Module&& other) noexcept { *this = std::move(other); }

bool Module::Pin() const {
  if (!handle_ || path_.empty()) return false;
  // RTLD_NOLOAD only marks the library this Module already holds; its
  // reference is dropped at once, the mark stays.
  void* pinned = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD | RTLD_NODELETE);
  if (!pinned) return false;
  dlclose(pinned);
  return true;
}

Module& Module::operator=(Module&& other) noexcept {
  if (this != &other) {
    if (handle_) dlclose(handle_);
    handle_ = other.handle_;
    table_ = other.table_;
    name_ = std::move(other.name_);
    path_ = std::move(other.path_);
    other.handle_ = nullptr;
    other.table_ = nullptr;
  }
  return *this;
}

Module Module::Load(std::string_view name) {
  Module m;
  if (name.empty() || name.find('/') != std::string_view::npos) return m;
  const std::string file = ModuleFileName(name);
  std::vector<std::string> candidates;
  for (const auto& folder : SearchFolders()) candidates.push_back(folder + "/" + file);
  for (const auto& path : candidates) {
    if (!system::IsRegularFile(path)) continue;
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) continue;
    m.handle_ = h;
    m.name_ = std::string(name);
    m.path_ = path;
    const std::string table_symbol = std::string(name) + "_ExportTable";
    auto* table = static_cast<const ExportTable*>(dlsym(h, table_symbol.c_str()));
    if (table && table->magic == kExportTableMagic) m.table_ = table;
    break;
  }
  return m;
}

Module Module::LoadFile(const std::string& path, std::string* error) {
  Module m;
  if (path.empty() || path.find('/') == std::string::npos) {
    // A bare name would send dlopen searching; only a path is taken here.
    if (error) *error = "\"" + path + "\" is not a path";
    return m;
  }
  // A library the process already holds under this path stays usable after
  // its file is removed or replaced (an update, a temporary installation
  // since cleared): RTLD_NOLOAD only takes a reference to it. The loader is
  // asked only when the path is a held library's own name, which it matches
  // without opening anything: otherwise it would open the path, and a FIFO
  // planted there would block. Nothing is ever loaded from a path that is no
  // regular file.
  const bool is_file = system::IsRegularFile(path);
  void* h = nullptr;
  if (is_file) {
    h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  } else if (IsHeldLibrary(path)) {
    h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  }
  if (!h && !is_file) {
    if (error) *error = "\"" + path + "\" is not a file";
    return m;
  }
  if (!h) {
    if (error) {
      const char* why = dlerror();
      *error = why ? why : "\"" + path + "\" does not load";
    }
    return m;
  }
  m.handle_ = h;
  m.path_ = path;
  // The deliverable name from the file name: lib<name>.so, first letter up.
  std::string stem = path.substr(path.rfind('/') + 1);
  if (stem.starts_with("lib")) stem.erase(0, 3);
  if (const auto dot = stem.find('.'); dot != std::string::npos) stem.resize(dot);
  if (!stem.empty()) {
    if (stem[0] >= 'a' && stem[0] <= 'z') stem[0] = static_cast<char>(stem[0] - 'a' + 'A');
    m.name_ = stem;
    auto* table = static_cast<const ExportTable*>(dlsym(h, (stem + "_ExportTable").c_str()));
    if (table && table->magic == kExportTableMagic) m.table_ = table;
  }
  return m;
}

void* Module::Find(std::string_view name) const {
  if (!handle_ || name.empty()) return nullptr;
  if (table_) {
    for (uint32_t i = 0; i < table_->count; ++i) {
      const ExportEntry& e = table_->entries[i];
      if (name == e.name || (e.decorated && name == e.decorated)) return e.address;
    }
    return nullptr;
  }
  // A library without a table is searched by plain C symbol.
  const std::string symbol(name);
  return dlsym(handle_, symbol.c_str());
}

void* Module::Find(uint32_t ordinal) const {
  if (!table_) return nullptr;
  for (uint32_t i = 0; i < table_->count; ++i) {
    if (table_->entries[i].ordinal == ordinal) return table_->entries[i].address;
  }
  return nullptr;
}

}  // namespace platform::modules
