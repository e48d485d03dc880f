// The frequency models of the language identifier.
//
// A word model maps a word (lower case) to its frequency, a decimal number.
// A syllable model maps a syllable (lower case) to pairs of a position and
// a value, "1:40,2:7" (fields split at ":" and ","): position 1 is the last
// syllable of a word, 2 the one before it. FrequencyModel is what the
// identifier reads; CFrequencyDicc serves it from a dictionary file, and
// the tests and fuzzers serve it from memory.
#pragma once

#include <cstdint>
#include <string>

#include "qob/dictionary/huge_dic.h"

namespace lingoport {

class FrequencyModel {
 public:
  virtual ~FrequencyModel() = default;
  // The word's frequency; 0 when the word is absent.
  virtual uint32_t WordFrequency(const std::string& word) = 0;
  // The value of `syllable` at `position`; 0 when the syllable is absent or
  // has no pair for that position.
  virtual uint32_t SyllableValue(const std::string& syllable, int32_t position) = 0;
};

// A decimal text as a frequency: the C runtime's leading number, negative
// numbers as 0, large ones saturated.
uint32_t FrequencyOfText(const std::string& text);

// The value for `position` in a syllable entry's data: fields split at ":"
// and ",", taken in pairs from the first; the second field of the first
// pair whose first field reads as `position`. A last field without its
// partner is ignored. 0 when no pair has that position.
uint32_t SyllableValueOfData(const std::string& data, int32_t position);

// A model file: a dictionary object (Lexibase format) read with the
// operations above. One object per open model; not shared between threads.
class CFrequencyDicc : public qob::CHugeDic, public FrequencyModel {
 public:
  // The mode the identifier opens its models with (data mode).
  static constexpr int32_t kDataMode = 5;

  // Names the dictionary after `path` and opens it with `mode`. When that
  // fails and the text "<path>.Txt" exists, the model is rebuilt from it
  // into a temporary file beside the model, which replaces the model file
  // only once the import succeeded, and is then opened. A model that does
  // not open and has no text is left untouched. True when the model is
  // open.
  bool OpenModel(const std::string& path, int32_t mode = kDataMode);

  uint32_t WordFrequency(const std::string& word) override;
  uint32_t SyllableValue(const std::string& syllable, int32_t position) override;

 private:
  static bool Rebuild(const std::string& path, const std::string& text, int32_t mode);
};

}  // namespace lingoport
