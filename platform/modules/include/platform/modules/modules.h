// Loading a deliverable by name and finding its exports.
//
// A deliverable is named as the suite names it ("Qob", "Stemora") and lives
// in lib<lowercase name>.so. The suite's own code finds deliverables only
// through the module locator (locator.h) and loads them with LoadFile.
// Module::Load is for tests and diagnostics: it looks in the folders added
// with AddModuleFolder, then in the absolute folders of the environment
// variable QOB_MODULE_PATH (colon-separated), then beside the running
// program; never in the current folder or through the dynamic loader's own
// search. Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api.h"
#include "platform/modules/export_table.h"

namespace platform::modules {

// An open deliverable. Moving transfers the reference; the destructor
// unloads it (the loader keeps it while other references exist).
class PLATFORM_API Module {
 public:
  Module() = default;
  ~Module();
  Module(Module&& other) noexcept;
  Module& operator=(Module&& other) noexcept;
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // Loads the deliverable `name` from the test search above; an unloaded
  // Module when not found. Not for the suite's own loading.
  static Module Load(std::string_view name);

  // Loads the shared library at the native path `path` (absolute, or relative
  // to the current folder; never searched). Its export table is the one
  // named after the file ("libglosshub.so" -> "Glosshub_ExportTable");
  // without one, Find looks up plain C symbols. An unloaded Module when the
  // file is missing or does not load; `error` then says why.
  static Module LoadFile(const std::string& path, std::string* error = nullptr);

  bool IsLoaded() const { return handle_ != nullptr; }
  const std::string& Name() const { return name_; }
  // The file that was loaded.
  const std::string& Path() const { return path_; }

  // By undecorated name ("QobOpenUser") or decorated name ("_QobOpenUser@4");
  // null when the deliverable has no such export.
  void* Find(std::string_view name) const;
  // By ordinal; null when unknown.
  void* Find(uint32_t ordinal) const;

  // The deliverable's export table, or null when it has none.
  const ExportTable* Table() const { return table_; }

  // Keeps the loaded library in the process until it ends, whatever happens
  // to this Module: for a deliverable whose process-wide state (handle
  // tables, libraries it binds once) must outlive every caller. False when
  // nothing is loaded or the loader refuses.
  bool Pin() const;

 private:
  void* handle_ = nullptr;
  const ExportTable* table_ = nullptr;
  std::string name_;
  std::string path_;
};

// The shared-object file name of a deliverable: "Qob" -> "libqob.so".
PLATFORM_API std::string ModuleFileName(std::string_view name);

// Adds a folder searched first by Module::Load (in the order added).
PLATFORM_API void AddModuleFolder(const std::string& folder);

}  // namespace platform::modules
