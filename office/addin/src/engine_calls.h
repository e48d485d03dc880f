// The engine's methods as the add-in calls them: texts in and out as
// Windows-1252 strings, every failure (the missing engine included) as an
// AddInError, so each caller decides what to report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component/bstr.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

inline constexpr int32_t kHkeyLocalMachine = static_cast<int32_t>(0x80000002u);
// The settings codes of the add-in's host letters, menu and toolbar.
inline constexpr int32_t kParamMacroStatus = static_cast<int32_t>(0xF0000001u);
inline constexpr int32_t kParamMenubarStatus = static_cast<int32_t>(0xF0000002u);
inline constexpr int32_t kParamToolbarStatus = static_cast<int32_t>(0xF0000004u);
inline constexpr int32_t kParamAppName = 8192;

// The text of an [out] string, which it frees.
std::string TakeText(platform::component::BSTR text);

// The error of a failed call: its result and the description it set.
AddInError ErrorOf(HRESULT hr);

bool EngineReadRegKeyStr(int32_t root, std::string_view key, std::string_view value,
                         std::string& out, AddInError& error);
bool EngineGetParamStr(int32_t code, std::string& out, AddInError& error);

}  // namespace vlmtrd
