// The word check of a spell object and its dictionary test.
#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "spell_checker.h"
#include "suggestions.h"
#include "word_context.h"

namespace orthokit {

// The sources are asked cheapest first, and the first that knows the key ends the test; a missing
// main dictionary is skipped.
bool IsWordInDictionaries(CWordContext& context) {
  if (context.main_dictionary && context.main_dictionary->Find(context.key)) return true;
  // The reduction needs a root dictionary, so without a general dictionary
  // the library is never asked.
  qob::CHugeDic* general = context.general_dictionary;
  if (!general) return false;
  std::string unused;
  if (general->Lookup(context.key, unused)) return true;
  return context.reducer &&
         context.reducer->IsInflectedForm(context.language_slot, general, context.key);
}

// Returns 1 for an ignored or known word, 2 when the change list names a replacement (its only
// suggestion), and 0 otherwise, with any suggestions left in suggestions_.
int CSpellChecker::CheckWord(const std::string& word) {
  suggestions_.clear();
  CWordContext context;
  context.word = word;
  context.lower_word = platform::text::ToLower(word);
  context.key = context.lower_word;
  context.main_dictionary = main_.get();
  context.rules = &rules_;
  context.change_table = &table_;
  context.general_dictionary = GeneralDictionary();
  context.language_slot = language_slot_;
  context.reducer = reducer_;

  if (ignore_.Find(context.lower_word) >= 0) return 1;
  if (const int at = change_keys_.Find(context.lower_word); at >= 0) {
    // The change value is lower-cased, then takes the word's case pattern: a value of "the" for
    // the word "Teh" is listed as "The".
    suggestions_.push_back(ApplyCasePattern(
        word, platform::text::ToLower(change_values_[static_cast<size_t>(at)])));
    return 2;
  }
  if (main_ && IsWordInDictionaries(context)) return 1;
  // Bit 1 of the options turns suggestions on, and the length limit is measured on the word as
  // given.
  if ((options_ & 1) == 0 || word.size() > kMaxSuggestedWordBytes) return 0;
  // Bit 2 chooses first-only mode, so at most one suggestion is listed.
  if (options_ & 2) {
    FindCandidates(context, CandidateMode::kFirstOnly, alphabet_);
    if (!context.first_suggestion.empty())
      suggestions_.push_back(ApplyCasePattern(word, context.first_suggestion));
    return 0;
  }
  FindCandidates(context, CandidateMode::kCollectAll, alphabet_);
  for (std::string& candidate : context.candidates)
    suggestions_.push_back(ApplyCasePattern(word, std::move(candidate)));
  return 0;
}

}  // namespace orthokit
