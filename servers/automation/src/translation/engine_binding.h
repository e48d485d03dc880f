// The engine library's entry points, bound by name (qob/engine_binding.h)
// for the translation object's look-ups. The library is found only through the
// module locator (the copy already in the process, else the installation's
// folders), never by a bare name or a settings-file path. Each pointer is
// null when the library lacks that export; callers skip the step then.
#pragma once

#include <cstdint>
#include <string>

#include "platform/modules/modules.h"
#include "qob/engine_binding.h"

namespace lingoport {

// The engine's exports, typed from its declarations, plus two per-pair
// forms of the untranslated-span marks. The engine exports only per-user
// forms of those two: they stay unbound unless a library exports them under
// the names "QobSetBeginNTMark" and "QobSetEndNTMark".
struct EngineEntryPoints : qob::EngineBinding {
  decltype(&::QobSetBeginNFMark) set_begin_nt_mark = nullptr;
  decltype(&::QobSetEndNFMark) set_end_nt_mark = nullptr;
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
