/*
 * Loads the engine library named by `deliverable`, looks up its exported functions by name into an
 * EngineTable, and points the engine at its data folder. The folder comes from the host
 * application's options, and when that yields nothing, from the folder of the loaded library. If
 * the library does not load, the binding comes back with its table untouched.
 */
#include <filesystem>

#include "glossmith/engine_table.h"
#include "platform/component/bstr.h"
#include "platform/modules/locator.h"

namespace glossmith {
namespace {

using platform::component::Bstr;
using platform::component::ComPtr;

template <class F>
void Bind(const platform::modules::Module& module, const char* name, F& slot) {
  slot = reinterpret_cast<F>(module.Find(name));
}

// Returns an empty string on a null application or any negative result, which sends BindEngine to
// its fallback folder.
std::string DictionaryFolder(lingoport::IVlmApplication* application) {
  if (!application) return {};
  ComPtr<lingoport::IAppOptions> options;
  if (application->GetIAppOptions(options.Put()) < 0 || !options) return {};
  Bstr path;
  if (options->GetDictPath(path.Put()) < 0) return {};
  return platform::component::BstrToAnsi(path.Get());
}

}  // namespace

EngineBinding BindEngine(lingoport::IVlmApplication* application, const char* deliverable) {
  EngineBinding bound;
  bound.module = platform::modules::LoadLocatedModule(deliverable);
  if (!bound.module.IsLoaded()) return bound;
  EngineTable& t = bound.table;
  Bind(bound.module, "QobSetDataPath", t.set_data_path);
  Bind(bound.module, "QobDicFirst", t.dic_first);
  Bind(bound.module, "QobDicLast", t.dic_last);
  Bind(bound.module, "QobDicPrevious", t.dic_previous);
  Bind(bound.module, "QobDicNext", t.dic_next);
  Bind(bound.module, "QobDicFind", t.dic_find);
  Bind(bound.module, "QobDicGetWord", t.dic_get_word);
  Bind(bound.module, "QobDicGetType", t.dic_get_type);
  Bind(bound.module, "QobDicGetTrans", t.dic_get_trans);
  Bind(bound.module, "QobDicIsUser", t.dic_is_user);
  Bind(bound.module, "QobInsertItem", t.insert_item);
  Bind(bound.module, "QobDeleteItem", t.delete_item);
  Bind(bound.module, "QobGetWordDict", t.get_word_dict);
  std::string folder = DictionaryFolder(application);
  if (folder.empty()) folder = std::filesystem::path(bound.module.Path()).parent_path().string();
  // The setter is called only when it was resolved.
  if (t.set_data_path) t.set_data_path(folder.c_str());
  return bound;
}

}  // namespace glossmith
