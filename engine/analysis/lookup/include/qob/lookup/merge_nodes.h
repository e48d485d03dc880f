// Replacing a run of word nodes by one phrase word (the phrase finders and
// the wildcard matcher use it).
#pragma once

#include <memory>

#include "qob/sentence.h"

namespace qob {

// Replaces the nodes `first` to `last` (inclusive, in list order) of
// `sentence` by one node holding `word`: the words of the run become the
// word's Components, in order (the phrase word owns them, and
// COracion::ExpandPhrases gives them back to the list); every node after
// `first` is removed, and `first` holds the new word and is returned.
//
// Null, with nothing changed and `word` left with the caller, when any
// argument is null, when `last` does not follow `first` in the list (also
// when it comes before it), or when a node of the run holds no word.
// Otherwise `word` is taken over.
WordNode* MergeNodes(COracion& sentence, std::unique_ptr<CWord>& word, WordNode* first,
                     WordNode* last);

}  // namespace qob
