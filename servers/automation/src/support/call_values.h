// Arguments in the forms the server's interfaces take them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component/bstr.h"
#include "platform/system/registry_api.h"

namespace lingoport {

// A BSTR of Windows-1252 text.
inline platform::component::Bstr B(std::string_view text) {
  return platform::component::Bstr::FromAnsi(text);
}

// The settings object's 32-bit form of a registry root.
inline int32_t RootValue(platform::system::HKEY root) { return static_cast<int32_t>(root); }

}  // namespace lingoport
