// The spell check page's hold on the spell checker library (Orthokit): the
// library, found only through the module locator (never in the current
// folder, never through the loader's search), and its eleven entry points
// bound by name. Each entry point is null when the library lacks it; the
// page passes over every step that needs a missing one.
#pragma once

#include <memory>
#include <string>

#include "orthokit/orthokit.h"
#include "platform/modules/modules.h"

namespace translator {

struct OrthokitEntryPoints {
  decltype(&::OtOpen) open = nullptr;
  decltype(&::OtSetRegPath) set_reg_path = nullptr;
  decltype(&::OtOptions) options = nullptr;
  decltype(&::SetPtrGenDict) set_general_dictionary = nullptr;
  decltype(&::OtCheckWord) check_word = nullptr;
  decltype(&::OtGetSuggestionNumber) suggestion_number = nullptr;
  decltype(&::OtGetSuggestion) suggestion = nullptr;
  decltype(&::OtAddWordToChangeList) add_to_change_list = nullptr;
  decltype(&::OtAddWordToIgnoreList) add_to_ignore_list = nullptr;
  decltype(&::OtAddWordToDic) add_to_dictionary = nullptr;
  decltype(&::OtClose) close = nullptr;
};

// A loaded library and its entry points; the entry points are valid while
// the object lives. A stand-in made by tests holds no module.
struct OrthokitLibrary {
  platform::modules::Module module;
  OrthokitEntryPoints entry;
};

// The deliverable's name as the locator knows it.
inline constexpr const char* kOrthokitName = "Orthokit";

// Loads Orthokit through the module locator and binds its entry points;
// null when it is not found or does not load.
std::unique_ptr<OrthokitLibrary> LoadOrthokit();

}  // namespace translator
