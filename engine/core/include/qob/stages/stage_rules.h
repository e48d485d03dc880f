// Small decisions of the stage runners, kept apart so they can be checked on
// their own. Pure functions; thread-safe.
#pragma once

#include <cstdint>
#include <string>

namespace qob {

// The dictionary look-up's verdict on a sentence: true when too many of the
// words it examined (`words_seen`) were given up (`words_not_found`) for a
// translation to be worth it. With u = not_found x 100 / seen (truncated to
// 16 bits): u > 50 with more than 6 words, u >= 60 with at least 5,
// u >= 65 with 3 to 5, or u = 100. Never with no word seen.
bool IsSentenceUntranslatable(uint16_t words_seen, uint16_t words_not_found);

// The translation of a sentence written in capitals: `text` upper-cased,
// with the RTF control words it holds ("\b0", "\fs", "\f0 ") put back in
// small letters ("\F0 " loses its blank).
void ApplyCapitalsFix(std::string& text);

}  // namespace qob
