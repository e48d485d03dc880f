// Fuzzes the syllable splitter and the identification of arbitrary text
// over in-memory models: the first byte picks the models' shape, the rest
// is the text. Every split must give back the word; every answer must be
// -1 or a candidate.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "lingoport/get_language.h"
#include "lingoport/syllables.h"

namespace {

using lingoport::FrequencyModel;
using lingoport::ModelSource;

// Knows every word and syllable whose first byte is a multiple of `step`.
class PatternModel final : public FrequencyModel {
 public:
  explicit PatternModel(unsigned step) : step_(step) {}
  uint32_t WordFrequency(const std::string& word) override {
    return !word.empty() && static_cast<unsigned char>(word[0]) % step_ == 0 ? word.size() : 0;
  }
  uint32_t SyllableValue(const std::string& syllable, int32_t position) override {
    return syllable.size() % step_ == 0 ? 0xFFFFFFFFu / static_cast<uint32_t>(position) : 0;
  }

 private:
  unsigned step_;
};

class PatternModels final : public ModelSource {
 public:
  explicit PatternModels(uint8_t shape) : shape_(shape) {}
  std::unique_ptr<FrequencyModel> Open(size_t index, Kind kind) override {
    if ((shape_ >> index) & 1) return nullptr;
    return std::make_unique<PatternModel>(static_cast<unsigned>(index) +
                                          (kind == Kind::kWords ? 2 : 1));
  }

 private:
  uint8_t shape_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const lingoport::CSyllables split(text.substr(0, 200));
  std::string joined;
  for (const std::string& s : split.Syllables()) joined += s;
  if (joined != split.Word()) std::abort();

  lingoport::CGetLanguage identifier;
  identifier.Configure("models", data[0] & 0x1F);
  PatternModels models(data[0] >> 3);
  const int32_t language = identifier.Identify(text, models);
  if (language < -1 || language > 4) std::abort();
  return 0;
}
