// The phrase split: classification of each node, then the group it starts.
#include "qob/scanning/phrase_split.h"

#include <memory>

#include "qob/lookup/merge_nodes.h"

namespace qob {
namespace {

using Split = CSplitSentenceInPhrases;

enum class Group { kNone, kVerb, kBe, kHa, kBeAfter, kHaAfter, kNoun };

// A boundary word of the bracketing stage around the split: an "XX" word
// at either end of the list. It never joins a group.
bool IsBoundary(const COracion& sentence, const WordNode* node) {
  return node && (node == sentence.Words.Head() || node == sentence.Words.Tail()) &&
         node->Word() && node->Word()->Type == "XX";
}

// The type of the word at `node`, or null when there is no word to group
// (the end of the list, an empty node, a boundary word).
const std::string* GroupableType(const COracion& sentence, const WordNode* node) {
  if (!node || !node->Word() || IsBoundary(sentence, node)) return nullptr;
  return &node->Word()->Type;
}

bool In(std::string_view list, const std::string* type) {
  return type && IsTypeInList(list, *type);
}

// The first rule that applies to the word `w` followed by `n` (null when
// none follows).
Group Classify(const std::string& w, const std::string* n) {
  if (n && IsTypeInList(Split::kPronounTypes, w) && IsTypeInList(Split::kHaTypes, *n)) {
    return Group::kHaAfter;
  }
  if (IsTypeInList(Split::kAuxiliaryTypes, w)) return Group::kBeAfter;
  if (n && IsTypeInList(Split::kVerbTypes, w) && IsTypeInList(Split::kNominalFollowerTypes, *n)) {
    return Group::kVerb;
  }
  if (IsTypeInList(Split::kNounStartTypes, w)) return Group::kNoun;
  if (IsTypeInList(Split::kBeTypes, w)) return Group::kBe;
  if (IsTypeInList(Split::kHaTypes, w)) return Group::kHa;
  if (IsTypeInList(Split::kVerbTypes, w)) return Group::kVerb;
  return Group::kNone;
}

// Extends `last` over the following nodes whose type is in `list` or in
// `also` (empty: no second list).
WordNode* RunOf(const COracion& sentence, WordNode* last, std::string_view list,
                std::string_view also = {}) {
  for (WordNode* next = last->Next();; next = next->Next()) {
    const std::string* type = GroupableType(sentence, next);
    if (!type || !(IsTypeInList(list, *type) || (!also.empty() && IsTypeInList(also, *type)))) {
      return last;
    }
    last = next;
  }
}

// The noun group starting at `first`: its last node, or null when no
// phrase is made (the group ended at an "XX" word, or at the boundary).
// `resume` receives the node the walk goes on from when no phrase is made.
WordNode* NounGroup(const COracion& sentence, WordNode* first, WordNode** resume) {
  const std::string& w = first->Word()->Type;
  if (IsTypeInList(Split::kSinglePronounTypes, w)) return first;
  WordNode* last = first;
  WordNode* candidate = first->Next();
  if (IsTypeInList(Split::kDeterminerTypes, w) && GroupableType(sentence, candidate)) {
    last = candidate;
    candidate = candidate->Next();
  }
  // `ended_at`: the refused candidate, or the last one examined when the
  // list ended.
  WordNode* ended_at = last;
  while (candidate) {
    ended_at = candidate;
    const std::string* c = GroupableType(sentence, candidate);
    if (!c) break;
    const std::string* c2 = GroupableType(sentence, candidate->Next());
    const bool acceptable = IsTypeInList(Split::kNounBodyTypes, *c) ||
                            (IsTypeInList(Split::kAdverbTypes, *c) && In(Split::kNounBodyTypes, c2));
    const bool refused =
        c2 && IsTypeInList(Split::kVerbTypes, *c) && IsTypeInList(Split::kNounStopTypes, *c2);
    if (!acceptable || refused) break;
    last = candidate;
    candidate = candidate->Next();
  }
  if (ended_at->Word() && ended_at->Word()->Type == "XX") {
    *resume = ended_at;
    return nullptr;
  }
  return last;
}

const char* PhraseType(Group group) {
  switch (group) {
    case Group::kVerb: return "FV";
    case Group::kBe:
    case Group::kBeAfter: return "FB";
    case Group::kHa:
    case Group::kHaAfter: return "FC";
    default: return "FS";
  }
}

}  // namespace

void CSplitSentenceInPhrases::Run() {
  if (!Sentence) return;
  const COracion& sentence = *Sentence;
  WordNode* node = Sentence->Words.Head();
  while (node) {
    const std::string* w = GroupableType(sentence, node);
    if (!w) {
      node = node->Next();
      continue;
    }
    const Group group = Classify(*w, GroupableType(sentence, node->Next()));
    WordNode* first = node;
    WordNode* last = node;
    switch (group) {
      case Group::kNone:
        node = node->Next();
        continue;
      case Group::kVerb: last = RunOf(sentence, first, kVerbContinuationTypes); break;
      case Group::kBe: last = RunOf(sentence, first, kBeContinuationTypes); break;
      case Group::kHa: last = RunOf(sentence, first, kHaContinuationTypes); break;
      case Group::kBeAfter:
      case Group::kHaAfter: {
        // The word after `w` joins whatever its type, unless it is the
        // closing boundary word (or nothing): then there is no group.
        first = node->Next();
        if (!GroupableType(sentence, first)) {
          node = node->Next();
          continue;
        }
        last = group == Group::kBeAfter ? RunOf(sentence, first, kBeContinuationTypes, kBeTypes)
                                        : RunOf(sentence, first, kHaContinuationTypes, kHaTypes);
        break;
      }
      case Group::kNoun: {
        WordNode* resume = nullptr;
        last = NounGroup(sentence, first, &resume);
        if (!last) {
          node = resume != first ? resume : first->Next();
          continue;
        }
        break;
      }
    }
    auto phrase = std::make_unique<CWord>();
    phrase->Type = PhraseType(group);
    WordNode* merged = MergeNodes(*Sentence, phrase, first, last);
    if (!merged) break;
    node = merged->Next();
  }
}

}  // namespace qob
