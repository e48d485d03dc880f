// Frequency models held in memory, for the identifier's tests.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lingoport/get_language.h"

namespace lingoport::testing {

struct MemoryModel final : FrequencyModel {
  std::map<std::string, uint32_t> words;
  std::map<std::pair<std::string, int32_t>, uint32_t> syllables;

  uint32_t WordFrequency(const std::string& word) override {
    const auto it = words.find(word);
    return it == words.end() ? 0 : it->second;
  }
  uint32_t SyllableValue(const std::string& syllable, int32_t position) override {
    const auto it = syllables.find({syllable, position});
    return it == syllables.end() ? 0 : it->second;
  }
};

// Candidate i has the word model words[i] and the syllable model
// syllables[i] when set. Counts the opened models.
class MemoryModels final : public ModelSource {
 public:
  std::vector<std::optional<MemoryModel>> words;
  std::vector<std::optional<MemoryModel>> syllables;
  int word_opens = 0;
  int syllable_opens = 0;

  explicit MemoryModels(size_t languages) : words(languages), syllables(languages) {}

  std::unique_ptr<FrequencyModel> Open(size_t index, Kind kind) override {
    auto& list = kind == Kind::kWords ? words : syllables;
    (kind == Kind::kWords ? word_opens : syllable_opens)++;
    if (index >= list.size() || !list[index]) return nullptr;
    return std::make_unique<MemoryModel>(*list[index]);
  }
};

}  // namespace lingoport::testing
