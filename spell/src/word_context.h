// CWordContext: the working record of one word check (and of one homophone
// query), and the case pattern that answers take from the word asked about.
//
// A context lives on the caller's stack for one call. It owns its texts and
// its candidate list; the dictionaries, rules and change table belong to the
// spell object and are only read, and they do not change during the call.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "spell_files.h"

namespace qob {
class CHugeDic;
}

namespace orthokit {

class WordReducer;

struct CWordContext {
  std::string word;        // as the caller gave it
  std::string lower_word;  // the word lower-cased
  // The text under test: the lower word, then each candidate in turn.
  std::string key;
  // First-only mode: the first candidate accepted; empty otherwise.
  std::string first_suggestion;
  // Homophone queries: the entry, then its meaning; the entry's "#T" field.
  std::string entry_text;
  std::string type_text;
  // Collect-all mode: the accepted candidates, each text once, in the order
  // they were found (the change-table passes place theirs, see
  // suggestions.h). `listed` holds the same texts, for the once-only test.
  std::vector<std::string> candidates;
  std::unordered_set<std::string> listed;
  // Doubles appended by the running change-table pass; the pass's singles
  // go in front of them.
  size_t doubles_appended = 0;

  qob::CHugeDic* main_dictionary = nullptr;
  const RuleList* rules = nullptr;
  const ChangeTable* change_table = nullptr;
  qob::CHugeDic* general_dictionary = nullptr;
  std::string language_slot;
  WordReducer* reducer = nullptr;

  // Judges one candidate. Empty: the dictionary test (IsWordInDictionaries),
  // remembered per text for the rest of the call, since the dictionaries do
  // not change meanwhile. Tests put a recorder here.
  std::function<bool(const std::string&)> accepts;
  std::unordered_set<std::string> judged_in;
  std::unordered_set<std::string> judged_out;

  // Splits the entry text into its fields ("#" and a letter, running to the
  // next "#"): the content of "#T" becomes the type text, and the entry text
  // becomes the meaning, the content of the last field whose letter is not
  // T, L, M or F. An entry that does not begin with "#" has no fields.
  void ParseEntry();
};

// True when each of the first two characters (all of a shorter word) is
// unchanged by upper-casing; true for the empty word.
bool IsAllCapsStart(std::string_view word);
// True for the empty word; false when the first character changes on
// upper-casing; else true for one character, or when the second character
// is unchanged by lower-casing. So "1st" counts as capitalised.
bool IsCapitalized(std::string_view word);
// `text` in the case pattern of `word`: all capitals after an all-capitals
// start, else the first character upper-cased after a capitalised word,
// else unchanged.
std::string ApplyCasePattern(std::string_view word, std::string text);

}  // namespace orthokit
