// Suggestion generation: candidate spellings made from the lower-cased word
// by the language's rules, the change table's substitutions and single
// edits with the alphabet's letters, each judged by TestCandidate.
//
// What is tested and in which order is fixed, because callers show the
// collect-all list as it stands and take the first-only answer as an
// automatic correction. Collect-all order: rule results (rule order), the
// change table's single then double substitutions, transpositions,
// insertions, replacements, deletions, transposition-and-replacement
// results; each text at its first place only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "word_context.h"

namespace orthokit {

// Longest word that gets suggestions. The edits grow with the square of the
// length times the alphabet, so a long token of a document (an address, a
// code) would stall the caller; such a word is still checked. It bounds the
// rules too: a rule whose result would be longer is passed over, so a rules
// file cannot grow the key rule after rule.
inline constexpr size_t kMaxSuggestedWordBytes = 64;

enum class CandidateMode { kFirstOnly, kCollectAll };

// Where a newly accepted candidate goes in collect-all mode: at the end, or,
// during a change-table pass, singles in front of the doubles that pass has
// appended so far.
enum class Placement { kAppend, kSingle, kDouble };

// The main dictionary (every part, the user part first), then only with a
// general dictionary its look-up and the word reduction, for the context's
// key; true when one of them knows it.
bool IsWordInDictionaries(CWordContext& context);

// Judges `candidate` (it becomes the key). True only in first-only mode when
// it is accepted: it is then the first suggestion. In collect-all mode an
// accepted text not listed yet is listed per `placement`.
bool TestCandidate(CWordContext& context, CandidateMode mode, std::string candidate,
                   Placement placement = Placement::kAppend);

// Fills the first suggestion (first-only) or the candidate list
// (collect-all). The key is the lower-cased word on entry and on return.
void FindCandidates(CWordContext& context, CandidateMode mode, std::string_view alphabet);

// Each rule in file order on the key as the rules before left it; every
// match is tested. The key is restored afterwards. True on a first-only hit.
bool ApplyRules(CWordContext& context, CandidateMode mode);
// Rewrites the key at the first occurrence of `pattern` in "^" + key + "$",
// then drops the last and the first character. False (key unchanged) when
// the pattern does not occur or the result would be longer than
// kMaxSuggestedWordBytes.
bool ApplyRule(CWordContext& context, std::string_view pattern, std::string_view replacement);

// The change table's pass, then the single edits. True on a first-only hit.
bool MakeSuggestions(CWordContext& context, CandidateMode mode, std::string_view alphabet);
// Every single substitution of the word, each followed by the double
// substitutions made from it; singles are listed before doubles.
bool ChangeTablePassAll(CWordContext& context);
// Every single substitution first, then every double one; true on a hit.
bool ChangeTablePassFirst(CWordContext& context);

// The first `position` characters of `text`, `replacement`, then the text
// after its first position + count characters.
std::string SubstituteAt(std::string_view text, size_t position, size_t count,
                         std::string_view replacement);

}  // namespace orthokit
