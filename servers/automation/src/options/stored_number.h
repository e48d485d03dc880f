// Numbers stored as decimal text in the settings file and the registry.
#pragma once

#include <cstdint>
#include <string_view>

#include "qob/pattern/text_utils.h"

namespace lingoport {

// The number of a stored text as atol reads it (leading blanks, a sign,
// digits; 0 without digits), saturated to 32 bits.
inline int32_t StoredNumber(std::string_view text) {
  return static_cast<int32_t>(qob::LeadingInteger(text));
}

}  // namespace lingoport
