// Small decisions of the stage runners, kept apart so they can be checked on
// their own. Pure functions; thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qob {

// The dictionary look-up's verdict on a sentence: true when too many of the
// words it examined (`words_seen`) were given up (`words_not_found`) for a
// translation to be worth it. With u = not_found x 100 / seen (counted as
// wide as the input, so a long sentence is judged as a short one with the
// same share of unknown words): u > 50 with more than 6 words, u >= 60 with at least 5,
// u >= 65 with 3 to 5, or u = 100. Never with no word seen.
bool IsSentenceUntranslatable(size_t words_seen, size_t words_not_found);

// The translation of a sentence written in capitals: `text` upper-cased,
// with the RTF control words it holds ("\b0", "\fs", "\f0 ") put back in
// small letters ("\F0 " loses its blank). Every occurrence of a text of
// `kept` (addresses, paths, not-translate spans: CaseKeptTexts) stays as
// written; they are tried longest first.
void ApplyCapitalsFix(std::string& text, const std::vector<std::string>& kept = {});

}  // namespace qob
