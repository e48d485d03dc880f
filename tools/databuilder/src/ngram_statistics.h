// The n-gram statistics of a language, counted from texts of its own.
//
// "ngram.txt" of a language folder is plain text (Windows-1252, any
// lines). Its tokens, read exactly as the engine's scorers read a
// translation (qob/statistics/ngram_scoring.h), give
//   <Code>StWords.DIC  every token with its frequency, data "N;";
//   <Code>StNgram.DIC  every window of kNgramOrder tokens cut to their last
//                      kNgramEnding characters, data "N;", with "<ngram>"
//                      and "<suffix>" naming the two.
// "typengram.txt" holds one sentence of type codes a line, codes between
// blanks; every window of kNgramOrder codes of "XX " + line + " XX" gives
// <Code>StTypes.DIC (with "<ngram>").
// The frequency ends with ";" because the conditional scorer reads a
// frequency only up to a "," or ";". The same texts always give the same
// bytes: the entries are written in key order.
#pragma once

#include <string>
#include <vector>

#include "databuilder/source_check.h"

namespace databuilder {

inline constexpr const char* kNgramTextFile = "ngram.txt";
inline constexpr const char* kTypeNgramTextFile = "typengram.txt";
inline constexpr int kNgramOrder = 3;
inline constexpr int kNgramEnding = 5;

// Counts the word statistics of the text `source` into the dictionary
// texts `words_text` and `ngram_text`, then imports them as `words_file`
// and `ngram_file` (all scratch files). False, with the faults in
// `errors`, when the text cannot be read or a file not written.
bool BuildWordStatistics(const std::string& source, const std::string& words_text,
                         const std::string& words_file, const std::string& ngram_text,
                         const std::string& ngram_file, std::vector<SourceError>& errors);

// The same for the type-code text `source` into `types_file`.
bool BuildTypeStatistics(const std::string& source, const std::string& types_text,
                         const std::string& types_file, std::vector<SourceError>& errors);

}  // namespace databuilder
