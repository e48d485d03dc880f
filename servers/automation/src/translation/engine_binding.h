// The engine library's dictionary entry points, bound by name for the
// translation object's look-ups. The library is found only through the
// module locator (the copy already in the process, else the installation's
// folders), never by a bare name or a settings-file path. Each pointer is
// null when the library lacks that export; callers skip the step then.
#pragma once

#include <cstdint>
#include <string>

#include "platform/modules/modules.h"

namespace lingoport {

struct EngineEntryPoints {
  void (*set_data_path)(const char* path) = nullptr;
  void (*set_begin_nf_mark)(intptr_t pair, const char* mark) = nullptr;
  void (*set_end_nf_mark)(intptr_t pair, const char* mark) = nullptr;
  // The engine exports only per-user forms of these two: they stay unbound
  // unless a library exports them under these names.
  void (*set_begin_nt_mark)(intptr_t pair, const char* mark) = nullptr;
  void (*set_end_nt_mark)(intptr_t pair, const char* mark) = nullptr;
  intptr_t (*dic_clear_esps)(intptr_t pair) = nullptr;
  int (*dic_add_esp)(intptr_t pair, const char* file) = nullptr;
  int (*dic_set_user)(intptr_t pair, const char* file) = nullptr;
  int (*dic_find)(intptr_t pair, const char* word) = nullptr;
  const char* (*dic_get_type)(intptr_t pair) = nullptr;
  const char* (*dic_get_trans)(intptr_t pair) = nullptr;
  void* (*get_word_dict)(intptr_t pair) = nullptr;
};

class EngineBinding {
 public:
  // The deliverable bound ("Qob"); tests bind another.
  explicit EngineBinding(std::string deliverable = "Qob") : deliverable_(std::move(deliverable)) {}

  // Loads and binds on first call; true when the library is loaded.
  bool Ensure();
  void Unload();
  bool IsLoaded() const { return module_.IsLoaded(); }
  const EngineEntryPoints& Entry() const { return entry_; }

 private:
  std::string deliverable_;
  platform::modules::Module module_;
  EngineEntryPoints entry_;
};

}  // namespace lingoport
