// The engine's exports as its callers bind them: one struct of typed function
// pointers, one slot per export, made from the export list (qob/export_list.h)
// with each slot's type taken from the export's declaration in qob/qob.h, so
// neither the names nor the types can drift from the library.
//
// A caller that loads the library (the tools, the automation server, the
// benchmarks) fills the struct from the loaded module with BindEngine (or
// BindEngineWith and its own look-up); a caller linked with the engine takes
// LinkedEngine(). A slot the module lacks
// stays null: a caller names the exports it cannot do without and gets the
// first missing one back. The struct holds only addresses: it is valid while
// the module it was filled from stays loaded. Header-only; any thread may
// fill a struct of its own.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/modules/modules.h"
#include "qob/export_list.h"
#include "qob/qob.h"

namespace qob {

// The slots are named as the exports, so that a call reads as the export's.
struct EngineBinding {
#define QOB_BINDING_SLOT_(ordinal, fn, decorated) decltype(&::fn) fn = nullptr;
  QOB_EXPORTS(QOB_BINDING_SLOT_)
#undef QOB_BINDING_SLOT_
};

// Calls `visit(name, slot)` for each export, in ordinal order; `slot` is a
// reference to the binding's typed pointer.
template <class Binding, class Visit>
void ForEachEngineExport(Binding& binding, Visit&& visit) {
#define QOB_BINDING_VISIT_(ordinal, fn, decorated) visit(std::string_view(#fn), binding.fn);
  QOB_EXPORTS(QOB_BINDING_VISIT_)
#undef QOB_BINDING_VISIT_
}

// Fills every slot of `binding` through `find` (the address of an export
// by name, null when there is none): for a caller that loads the library by
// other means than platform::modules. True when each export named in
// `required` was found; else `missing`, when given, gets the first that was
// not (in the order of `required`). A name that is no export counts as
// missing.
template <class Find>
bool BindEngineWith(Find&& find, EngineBinding* binding,
                    std::initializer_list<std::string_view> required = {},
                    std::string* missing = nullptr) {
  ForEachEngineExport(*binding, [&](std::string_view name, auto& slot) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(find(name));
  });
  for (std::string_view want : required) {
    bool found = false;
    ForEachEngineExport(*binding, [&](std::string_view name, const auto& slot) {
      if (name == want) found = slot != nullptr;
    });
    if (!found) {
      if (missing) *missing = std::string(want);
      return false;
    }
  }
  return true;
}

// The same from a module loaded with platform::modules.
inline bool BindEngine(const platform::modules::Module& module, EngineBinding* binding,
                       std::initializer_list<std::string_view> required = {},
                       std::string* missing = nullptr) {
  return BindEngineWith([&](std::string_view name) { return module.Find(name); }, binding, required,
                        missing);
}

// The engine linked into the program: every slot is the export itself. Only
// for callers that link the engine library; the others never call it, so it
// is never compiled into them.
inline EngineBinding LinkedEngine() {
  EngineBinding binding;
#define QOB_BINDING_LINK_(ordinal, fn, decorated) binding.fn = &::fn;
  QOB_EXPORTS(QOB_BINDING_LINK_)
#undef QOB_BINDING_LINK_
  return binding;
}

}  // namespace qob
