// The frequency models of the language identifier, from a language's word
// list.
//
// The source "fword.txt" of a language folder is a dictionary text: a word
// in small letters, then its frequency (decimal digits). It becomes the
// word model as it stands, and the syllable model is counted from it: each
// word is cut into syllables by the server's own splitter, and each
// syllable gets, per position from the end of the word (1 = last), the
// number of words with that syllable at that position, written "1:12,2:3"
// in ascending position. The same source always gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "databuilder/source_check.h"
#include "qob/dictionary/huge_dic.h"

namespace databuilder {

// The file name of a language's word list.
inline constexpr const char* kWordListFile = "fword.txt";

// Builds the word model into `word_file` and the syllable model into
// `syllable_file` (scratch files) from the word list `source`; the text of
// the syllable model is written to `syllable_text` first. False, with the
// faults in `errors`, when the list is not a proper word list.
bool BuildFrequencyModels(const std::string& source, const std::string& word_file,
                          const std::string& syllable_text, const std::string& syllable_file,
                          std::vector<SourceError>& errors);

}  // namespace databuilder
