/*
 * Maps language numbers to two-letter acronyms and fills text patterns with a direction's pair of
 * them. FormatDirection takes the source from the low 16 bits of trd_lang and the target from the
 * high 16 bits. For example, MakeTrdLang(3, 4) is 0x00040003, and "%s_%s" becomes "De_Fr".
 */
#include "options/direction_format.h"

namespace lingoport {

std::string_view LangAcronymOf(uint32_t language) {
  static constexpr std::string_view kAcronyms[] = {"Es", "En", "It", "De", "Fr", "Pt"};
  // The parameter is unsigned, so any negative 16-bit value becomes at least 6 and yields "Xx".
  return language < std::size(kAcronyms) ? kAcronyms[language] : "Xx";
}

std::string FormatDirection(std::string_view pattern, int32_t trd_lang) {
  const uint32_t direction = static_cast<uint32_t>(trd_lang);
  const std::string_view acronyms[] = {LangAcronymOf(direction & 0xFFFF),
                                       LangAcronymOf(direction >> 16)};
  std::string result;
  result.reserve(pattern.size() + 4);
  size_t filled = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Only an exact "%s" pair is replaced, and only twice. A lone "%" at the end of the pattern is
    // copied as written.
    if (filled < 2 && pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
      result += acronyms[filled++];
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}

}  // namespace lingoport
