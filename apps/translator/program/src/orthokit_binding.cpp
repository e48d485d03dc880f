#include "translator/orthokit_binding.h"

#include "platform/modules/locator.h"

namespace translator {

namespace {

template <class F>
void Bind(const platform::modules::Module& module, F& entry, const char* name) {
  entry = reinterpret_cast<F>(module.Find(name));
}

}  // namespace

std::unique_ptr<OrthokitLibrary> LoadOrthokit() {
  auto library = std::make_unique<OrthokitLibrary>();
  library->module = platform::modules::LoadLocatedModule(kOrthokitName);
  if (!library->module.IsLoaded()) return nullptr;
  // The spell checker keeps process-wide state (its handle tables, the word
  // reduction library it binds once) for the life of the process: closing
  // the page must not unload it under that state.
  library->module.Pin();
  const platform::modules::Module& module = library->module;
  OrthokitEntryPoints& entry = library->entry;
  Bind(module, entry.open, "OtOpen");
  Bind(module, entry.set_reg_path, "OtSetRegPath");
  Bind(module, entry.options, "OtOptions");
  Bind(module, entry.set_general_dictionary, "SetPtrGenDict");
  Bind(module, entry.check_word, "OtCheckWord");
  Bind(module, entry.suggestion_number, "OtGetSuggestionNumber");
  Bind(module, entry.suggestion, "OtGetSuggestion");
  Bind(module, entry.add_to_change_list, "OtAddWordToChangeList");
  Bind(module, entry.add_to_ignore_list, "OtAddWordToIgnoreList");
  Bind(module, entry.add_to_dictionary, "OtAddWordToDic");
  Bind(module, entry.close, "OtClose");
  return library;
}

}  // namespace translator
