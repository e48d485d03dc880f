// The entry text of a word that reduces to two or three roots: a choice of
// the dictionary language between the roots' translations, decided later by
// the evaluator against the word's type.
//
// Each root brings the E value (its translation, itself possibly a choice
// beginning with "(") and the T value (its type) of its dictionary entry.
// Plain translations become braced branches ("(W=SS)?{casa}:{casar}"); a
// value that is already a choice is either put last, where it needs no
// braces, or grafted: its ":" become a connector that tests the next type,
// so that the two choices form one chain.
//
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/roots/api.h"

namespace qob {

// A distinct root of the word with the fields of its entry (empty when the
// entry is missing).
struct RootEntry {
  std::string Root;
  std::string E;  // the entry's E field
  std::string T;  // the entry's T field
};

// How grafting joins two choices.
enum class GraftStyle {
  kTwoRoots,    // XJ ":(W=AA)?", VV ":(W=VI)?", XK XM XY XH ":(W=DD)?{" for ":{"
  kThreeRoots,  // XJ ":(W=AA)?", VV ":(W=VI)?", XK XM XY ":(W=DD)?" for ":"
};

// The connector of a root type (its first two characters count); empty
// when the type has none.
QOB_ROOTS_API std::string_view GraftConnector(std::string_view type, GraftStyle style);

// Two roots whose E values both begin with "(": one E value grafted onto the
// other. The leading root is the first one equal to the word's text or key,
// else the first whose type has a connector; a leading root without a
// connector gives "(W=T2)?{E2}:E1".
QOB_ROOTS_API std::string GraftChoices(const RootEntry& first, const RootEntry& second,
                                       std::string_view word_text, std::string_view word_key,
                                       GraftStyle style);

// The entry text for two roots (in list order).
QOB_ROOTS_API std::string TwoRootEntryText(const RootEntry& first, const RootEntry& second,
                                           std::string_view word_text,
                                           std::string_view word_key);

// The entry text for three roots (in list order).
QOB_ROOTS_API std::string ThreeRootEntryText(const RootEntry& first, const RootEntry& second,
                                             const RootEntry& third, std::string_view word_text,
                                             std::string_view word_key);

}  // namespace qob
