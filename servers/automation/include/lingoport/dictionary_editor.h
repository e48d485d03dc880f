// The dictionary editor's entry point, as the user-interface object calls
// it: the deliverable Glossmith (libglossmith.so), found by the module
// locator and loaded for the call, exports it as a plain C function.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component/unknown.h"

namespace lingoport {

// The editor's deliverable and its entry point.
inline constexpr std::string_view kEditorModule = "Glossmith";
inline constexpr std::string_view kEditorEntry = "EditDicTrad";

// Opens the editor on the pair `h_qob` (the engine handle of the opened
// direction) at `word` (Windows-1252, may be null) for direction `trd_lang`
// in interface language `ifaz_lng`, with the caller's application object
// (may be null: the editor then shows nothing); returns once the editor
// has closed. The application object stays the caller's.
extern "C" typedef void (*EditDicTradFunction)(intptr_t h_qob, const char* word,
                                                 int32_t trd_lang, int32_t ifaz_lng,
                                                 platform::component::IUnknown* application);

}  // namespace lingoport
