// Stage 39: names inside the noun phrases of a sentence split in phrases.
#include <string>

#include "platform/text/case_table.h"
#include "qob/scanning/phrase_split.h"
#include "qob/scanning/scan_stages.h"

namespace qob {
namespace {

using Stage39 = CFindProperNounInNounPhrase;

bool IsPossessive(const CWord& word) { return word.Type == "GW" || word.Type == "GV"; }

// The end (exclusive) of the run starting at `start`: a number or sign
// after the first component never ends it; a stop type or a quoted
// component does.
size_t RunEnd(const Stage39::Parts& parts, size_t start) {
  size_t end = start;
  for (; end < parts.size(); ++end) {
    const CWord& part = *parts[end];
    if (end != start && (IsTypeInList(Stage39::kNumberTypes, part.Type) ||
                         IsTypeInList(Stage39::kSignTypes, part.Type))) {
      continue;
    }
    if (IsTypeInList(Stage39::kStopTypes, part.Type) || part.Quoted) break;
  }
  return end;
}

// Whether a component of [start, end) other than the last is more than a
// function word (so a run of one component never qualifies).
bool HasStrongPart(const Stage39::Parts& parts, size_t start, size_t end) {
  for (size_t i = start; i + 1 < end; ++i) {
    if (!IsTypeInList(Stage39::kWeakTypes, parts[i]->Type)) return true;
  }
  return false;
}

// The name of [start, end): the texts joined by blanks, "'s " after a
// possessive component; empty when a component has no text.
std::string NameOf(const Stage39::Parts& parts, size_t start, size_t end) {
  std::string name;
  for (size_t i = start; i < end; ++i) {
    const CWord& part = *parts[i];
    if (part.Text.empty()) return {};
    name += part.Text;
    if (i + 1 < end) name += IsPossessive(part) ? "'s " : " ";
  }
  return name;
}

}  // namespace

CFindProperNounInNounPhrase::CFindProperNounInNounPhrase(CTranslationUser* user,
                                                         COracion* sentence,
                                                         CHugeDic* dictionary)
    : CFindProperNounPhraseInSentence(user, sentence, dictionary) {
  CSplitSentenceInPhrases split(user, sentence);
  split.Run();
}

size_t CFindProperNounInNounPhrase::SkipLeading(const Parts& parts, size_t from) const {
  while (from < parts.size() &&
         (parts[from]->Quoted || IsTypeInList(kLeadingTypes, parts[from]->Type))) {
    ++from;
  }
  return from;
}

size_t CFindProperNounInNounPhrase::SkipTrailing(const Parts& parts, size_t end,
                                                 size_t start) const {
  while (end > start &&
         (parts[end - 1]->Quoted || IsTypeInList(kTrailingTypes, parts[end - 1]->Type))) {
    --end;
  }
  return end;
}

WordNode* CFindProperNounInNounPhrase::Step(WordNode* node, CWord* word) {
  if (!Sentence || Sentence->AllUpperCase) return nullptr;
  if (word->Type != "FS" || word->Components.empty()) return node;
  Parts& parts = word->Components;
  for (size_t c = 0; c < parts.size();) {
    const size_t start = SkipLeading(parts, c);
    const size_t end = SkipTrailing(parts, RunEnd(parts, start), start);
    if (HasStrongPart(parts, start, end)) {
      const std::string name = NameOf(parts, start, end);
      if (IsPossessive(*parts[end - 1])) parts[start]->Type = "GW";
      if (!name.empty()) {
        if (Dictionary) RecordWord(name, false, true, true);
        CWord& first = *parts[start];
        if (first.Type != "GW") first.Type = "NP";
        first.Root = name;
        first.Translation = name;
        first.Text = name;
        first.Key = platform::text::ToLower(name);
        first.Resolved = true;
        first.LookedUp = false;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                    parts.begin() + static_cast<std::ptrdiff_t>(end));
      }
    }
    c = start + 1;
  }
  return node;
}

}  // namespace qob
