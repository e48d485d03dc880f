// Translating a fragment of a sentence as a sentence of its own: an enclosed
// group of the output (stage 29) or the parts of a German compound (stage
// 3). The fragment gets a complete mode-0 translation for the same user.
//
// Nesting is bounded: a fragment inside a fragment is translated the same
// way, but past kMaxNestedTranslations levels no sentence is nested deeper,
// so input with deeply nested groups (or reduction data that keeps splitting
// a part into compounds) cannot exhaust the stack. A group text met at the
// limit is still translated (TranslateNestedText): its remaining brackets
// are walked in a loop and the runs between them translated one by one.
//
// The user's per-sentence type signatures (look-up, type choice, assembly)
// describe the sentence being translated, so a nested translation leaves
// them as they were; the word lists (translated and not-found words) do
// take the fragment's words, which are words of the sentence.
//
// Threads: the depth is counted per thread.
#pragma once

#include <memory>
#include <string>

#include "qob/sentence.h"

namespace qob {

class CTranslationUser;

inline constexpr int kMaxNestedTranslations = 8;

// The sentence of `text` (InitialValue 0) after a mode-0 translation for
// `user`; null without a user or when the nesting limit is reached.
std::unique_ptr<COracion> TranslateNestedSentence(CTranslationUser* user, std::string text);

// The translation of an enclosed group's text `text`. Below the nesting
// limit, the text's translation as a sentence. At the limit, the text is cut
// at its brackets and quotes ("(", ")", "[", "]", '"'), which are kept as
// written with the blanks around each run, and each run between them is
// translated as a sentence one level deeper (a run holds no such mark, so
// it opens no further level of these groups). Without a user, the text as
// written.
std::string TranslateNestedText(CTranslationUser* user, const std::string& text);

}  // namespace qob
