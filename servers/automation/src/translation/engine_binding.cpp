#include "translation/engine_binding.h"

#include "platform/modules/locator.h"

namespace lingoport {
namespace {

template <class F>
void Bind(const platform::modules::Module& module, const char* name, F& slot) {
  slot = reinterpret_cast<F>(module.Find(name));
}

}  // namespace

bool EngineBinding::Ensure() {
  if (module_.IsLoaded()) return true;
  module_ = platform::modules::LoadLocatedModule(deliverable_);
  if (!module_.IsLoaded()) return false;
  Bind(module_, "QobSetDataPath", entry_.set_data_path);
  Bind(module_, "QobSetBeginNFMark", entry_.set_begin_nf_mark);
  Bind(module_, "QobSetEndNFMark", entry_.set_end_nf_mark);
  Bind(module_, "QobSetBeginNTMark", entry_.set_begin_nt_mark);
  Bind(module_, "QobSetEndNTMark", entry_.set_end_nt_mark);
  Bind(module_, "QobDicClearEsps", entry_.dic_clear_esps);
  Bind(module_, "QobDicAddEsp", entry_.dic_add_esp);
  Bind(module_, "QobDicSetUser", entry_.dic_set_user);
  Bind(module_, "QobDicFind", entry_.dic_find);
  Bind(module_, "QobDicGetType", entry_.dic_get_type);
  Bind(module_, "QobDicGetTrans", entry_.dic_get_trans);
  Bind(module_, "QobGetWordDict", entry_.get_word_dict);
  return true;
}

void EngineBinding::Unload() {
  entry_ = {};
  module_ = platform::modules::Module();
}

}  // namespace lingoport
