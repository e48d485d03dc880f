// The thirteen engine entry points the editor calls, bound by name from the
// engine library that the caller already loaded, so that the pair handle
// the caller passed is valid for every one of them.
//
// Each pointer may be null (the library lacks the export, or nothing was
// loaded); callers skip that step then. Texts the engine returns stay the
// engine's and are copied at once.
#pragma once

#include <cstdint>
#include <string>

#include "lingoport/interfaces.h"
#include "platform/modules/modules.h"

namespace glossmith {

struct EngineTable {
  void (*set_data_path)(const char* folder) = nullptr;
  int (*dic_first)(intptr_t pair) = nullptr;
  int (*dic_last)(intptr_t pair) = nullptr;
  int (*dic_previous)(intptr_t pair) = nullptr;
  int (*dic_next)(intptr_t pair) = nullptr;
  int (*dic_find)(intptr_t pair, const char* word) = nullptr;
  const char* (*dic_get_word)(intptr_t pair) = nullptr;
  const char* (*dic_get_type)(intptr_t pair) = nullptr;
  const char* (*dic_get_trans)(intptr_t pair) = nullptr;
  int (*dic_is_user)(intptr_t pair) = nullptr;
  int (*insert_item)(intptr_t pair, const char* key, const char* types, const char* entry) = nullptr;
  int (*delete_item)(intptr_t pair, const char* key) = nullptr;
  void* (*get_word_dict)(intptr_t pair) = nullptr;
};

// The bound engine: the module stays loaded while the table is in use.
struct EngineBinding {
  platform::modules::Module module;
  EngineTable table;
};

// The deliverable the editor binds.
inline constexpr const char* kEngineModule = "Qob";

// Binds the engine `deliverable` through the module locator only (the copy
// already in the process, else the installation's folders): a library in
// the current folder or in a folder a settings file names would not be the
// one whose handle the caller passed. Then hands the engine its data
// folder: the dictionary folder of `application`'s options, else the
// engine library's own folder. Nothing loaded: an empty table.
EngineBinding BindEngine(lingoport::IVlmApplication* application,
                         const char* deliverable = kEngineModule);

}  // namespace glossmith
