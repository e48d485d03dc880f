// The engine's methods as the add-in calls them: texts in and out as
// Windows-1252 strings, every failure (the missing engine included) as an
// AddInError, so each caller decides what to report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lingoport/interfaces.h"
#include "platform/component/bstr.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

inline constexpr int32_t kHkeyLocalMachine = static_cast<int32_t>(0x80000002u);
// The settings codes of the add-in's host letters, menu and toolbar.
inline constexpr int32_t kParamMacroStatus = static_cast<int32_t>(0xF0000001u);
inline constexpr int32_t kParamMenubarStatus = static_cast<int32_t>(0xF0000002u);
inline constexpr int32_t kParamToolbarStatus = static_cast<int32_t>(0xF0000004u);
inline constexpr int32_t kParamAppName = 8192;
// The target language of the current direction.
inline constexpr int32_t kParamTargetLang = 130;
// The do-not-translate markers the options object keeps.
inline constexpr int32_t kParamBeginMarker = static_cast<int32_t>(0xF0000100u);
inline constexpr int32_t kParamEndMarker = static_cast<int32_t>(0xF0000200u);

// The text of an [out] string, which it frees.
std::string TakeText(platform::component::BSTR text);

// The error of a failed call: its result and the description it set.
AddInError ErrorOf(HRESULT hr);

// The engine; the missing-object error (AutomationError) when there is
// none.
lingoport::IVlmApplication& Engine();
// The text of an [out] string of a call that gave `hr` (freed either way);
// the call's AutomationError when it failed.
std::string EngineText(HRESULT hr, platform::component::BSTR text);

// Runs `call` with the engine's dialogs parented to the host's foreground
// window, and gives the parent back also when the call fails.
template <class Call>
void WithForegroundParent(lingoport::IVlmApplication& engine, Call call) {
  Ok(engine.SetParentForeground());
  try {
    call();
  } catch (...) {
    engine.RestoreParent();
    throw;
  }
  Ok(engine.RestoreParent());
}

// A parser of the component server for one text, made by its class
// identifier (or the tests' factory); AutomationError when none can be
// made.
ComPtr<glosshub::ITrdParse> MakeParser();

bool EngineReadRegKeyStr(int32_t root, std::string_view key, std::string_view value,
                         std::string& out, AddInError& error);
bool EngineGetParamStr(int32_t code, std::string& out, AddInError& error);

}  // namespace vlmtrd
