/*
 * Loads the engine library through the module locator once and fills the entry-point table. Unload
 * clears that table before dropping the module.
 */
#include "translation/engine_binding.h"

#include "platform/modules/locator.h"

namespace lingoport {
namespace {

template <class F>
void Bind(const platform::modules::Module& module, const char* name, F& slot) {
  // The slot takes the export's address cast to its declared type; a missing export leaves it
  // null.
  slot = reinterpret_cast<F>(module.Find(name));
}

}  // namespace

bool EngineBinding::Ensure() {
  if (module_.IsLoaded()) return true;
  module_ = platform::modules::LoadLocatedModule(deliverable_);
  if (!module_.IsLoaded()) return false;
  qob::BindEngine(module_, &entry_);
  Bind(module_, "QobSetBeginNTMark", entry_.set_begin_nt_mark);
  Bind(module_, "QobSetEndNTMark", entry_.set_end_nt_mark);
  return true;
}

void EngineBinding::Unload() {
  // The pointers are cleared before the module goes, so none is left pointing into an unloaded
  // library.
  entry_ = {};
  module_ = platform::modules::Module();
}

}  // namespace lingoport
