// CGetLanguage: tells the language of a text from frequency models.
//
// For each candidate language (numbers 0 to 4: Es, En, It, De, Fr) the
// words of the text are scored with the language's word model; the
// language winning the most words takes the text. When that decides
// nothing and some word is known to no word model, words still at 0 in a
// language are scored again by their syllables (CSyllables) in that
// language's syllable model, and the decision is taken once more.
//
// Models come from a ModelSource: the model files of a folder
// ("FWord<Xx>.dic", "FSyll<Xx>.dic"), opened and closed within each
// identification, or any other source (memory, in the tests). A text is
// identified from at most its first 1000 characters, so the cost of one
// identification is bounded whatever the text. Not shared between threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lingoport/frequency_dicc.h"

namespace lingoport {

// The models of the candidate languages, by index in the candidate list.
class ModelSource {
 public:
  enum class Kind { kWords, kSyllables };
  virtual ~ModelSource() = default;
  // The model of candidate `index`, or null when it is missing or does not
  // open (that language then scores 0). Owned by the caller.
  virtual std::unique_ptr<FrequencyModel> Open(size_t index, Kind kind) = 0;
};

// One score per candidate language (rows) and word (columns).
class ScoreTable {
 public:
  ScoreTable(size_t languages, size_t words) : words_(words), scores_(languages * words, 0) {}
  size_t Languages() const { return words_ == 0 ? 0 : scores_.size() / words_; }
  size_t Words() const { return words_; }
  uint32_t& At(size_t language, size_t word) { return scores_[language * words_ + word]; }
  uint32_t At(size_t language, size_t word) const { return scores_[language * words_ + word]; }

 private:
  size_t words_;
  std::vector<uint32_t> scores_;
};

class CGetLanguage {
 public:
  // The longest text identified; a longer one is cut at a blank.
  static constexpr size_t kMaxText = 1000;
  // The mask of every language with a name (0 to 4).
  static constexpr uint32_t kAllLanguages = 0x1F;

  // Configuration: the folder of the model files and the candidates
  // selected by `mask` (bit n: language n), in ascending number, each
  // with its two model paths.
  void Configure(std::string model_folder, uint32_t mask = kAllLanguages);

  const std::string& ModelFolder() const { return model_folder_; }
  const std::vector<int32_t>& Languages() const { return languages_; }
  const std::vector<std::string>& WordModelPaths() const { return word_paths_; }
  const std::vector<std::string>& SyllableModelPaths() const { return syllable_paths_; }

  // True when some candidate has both model files present.
  bool HasModels() const;

  // The language of `text` (Windows-1252) from the model files, or -1.
  int32_t Identify(std::string_view text) const;
  // The same over any models of the candidates.
  int32_t Identify(std::string_view text, ModelSource& models) const;

  // The text cut to at most 1000 characters: before the nearest blank at
  // or below index 1000 (but above 0). False when a longer text has none.
  static bool CutText(std::string_view text, std::string_view& cut);
  // The text in lower case cut into its words (runs between blanks, line
  // ends, tabs and the signs . , ; : * ( ) { } [ ] " '), in order,
  // repeated words kept.
  static std::vector<std::string> SplitWords(std::string_view text);
  // The row of the language the scores decide, or -1.
  static int32_t Decide(const ScoreTable& scores);
  // The score of a word from its syllables: the sum over its syllables of
  // each one's value at its position (1 for the last), saturated.
  static uint32_t SyllableScore(const std::string& word, FrequencyModel& model);

 private:
  int32_t IdentifyWords(const std::vector<std::string>& words, ModelSource& models) const;

  // Folder of the model files.
  std::string model_folder_;
  // The candidate languages, ascending.
  std::vector<int32_t> languages_;
  // One word model path and one syllable model path per candidate.
  std::vector<std::string> word_paths_;
  std::vector<std::string> syllable_paths_;
};

}  // namespace lingoport
