// The direction list text of the options ("0.1-1.0|2,3"): items separated by
// "-", ":", "/" or "|", each a source and a target language number separated
// by ".", "," or ";". Pure; used by the options object and its checks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lingoport {

// The direction of a source and a target text language: source in the low
// 16 bits, target in the high 16 bits.
constexpr int32_t MakeTrdLang(int32_t source, int32_t target) {
  return static_cast<int32_t>(static_cast<uint32_t>(source & 0xFFFF) |
                              (static_cast<uint32_t>(target & 0xFFFF) << 16));
}

// The directions of `text` in order. An item is kept only when both numbers
// lie from 0 to `language_count` - 1 and differ; blanks anywhere are ignored
// and separators at either end are trimmed.
std::vector<int32_t> ParseDirectionList(std::string_view text, int32_t language_count);

}  // namespace lingoport
