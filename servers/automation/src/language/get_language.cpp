/*
 * Picks the language of a text from a fixed set of candidates by scoring its words against
 * per-language frequency models. Configure turns a bit mask into candidate rows, each with a
 * word-model path and a syllable-model path. Identify cuts and splits the text, then IdentifyWords
 * fills a languages-by-words score table through a ModelSource and lets Decide choose. When the
 * word scores cannot decide and some word is unknown to every word model, that word's zero cells
 * are filled from the syllable models and Decide runs again. Models are opened afresh for each
 * call, and FileModels opens them from the configured paths.
 */
#include "lingoport/get_language.h"

#include <limits>
#include <new>

#include "lingoport/syllables.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"

namespace lingoport {
namespace {

// The acronyms of the languages that have a name, by number.
constexpr std::string_view kAcronyms[] = {"Es", "En", "It", "De", "Fr"};

// Characters between words. Line ends and tabs count as blanks, so that the
// words of a text with several lines are found as such.
constexpr std::string_view kWordSeparators = " \t\r\n.,;:*(){}[]\"'";

// Clamps instead of wrapping: with a = 4294967290 and b = 10, b exceeds max - a = 5, so the result
// is 4294967295.
uint32_t SaturatedSum(uint32_t a, uint32_t b) {
  return b > std::numeric_limits<uint32_t>::max() - a ? std::numeric_limits<uint32_t>::max()
                                                      : a + b;
}

// The models of the files of a folder: each opened when its file exists.
class FileModels final : public ModelSource {
 public:
  explicit FileModels(const CGetLanguage& identifier) : identifier_(identifier) {}
  // index is a row of languages_, matching the path vectors that Configure builds alongside it.
  // The result is null when the row has no path, the file is absent or OpenModel fails, and the
  // caller then leaves that row's scores at zero.
  std::unique_ptr<FrequencyModel> Open(size_t index, Kind kind) override {
    const auto& paths =
        kind == Kind::kWords ? identifier_.WordModelPaths() : identifier_.SyllableModelPaths();
    if (index >= paths.size() || !qob::common::FileExists(paths[index])) return nullptr;
    auto model = std::make_unique<CFrequencyDicc>();
    if (!model->OpenModel(paths[index])) return nullptr;
    return model;
  }

 private:
  const CGetLanguage& identifier_;
};

// The row with the one greatest non-zero count, or -1.
int32_t UniqueGreatest(const std::vector<size_t>& counts) {
  // A later, greater count clears an earlier tie, so {2, 2, 4} gives 2. {3, 0, 3, 1} gives -1
  // because the top count is shared.
  int32_t best = -1;
  bool shared = false;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] == 0) continue;
    if (best < 0 || counts[i] > counts[static_cast<size_t>(best)]) {
      best = static_cast<int32_t>(i);
      shared = false;
    } else if (counts[i] == counts[static_cast<size_t>(best)]) {
      shared = true;
    }
  }
  return shared ? -1 : best;
}

}  // namespace

// Bit n of mask selects kAcronyms[n], and bits above the table are ignored. The three vectors are
// cleared and refilled in step, so row i of a score table is languages_[i], with paths
// word_paths_[i] and syllable_paths_[i]. Example: mask 6 selects 1 and 2, with FWordEn.dic,
// FSyllEn.dic, FWordIt.dic and FSyllIt.dic in model_folder_.
void CGetLanguage::Configure(std::string model_folder, uint32_t mask) {
  model_folder_ = std::move(model_folder);
  languages_.clear();
  word_paths_.clear();
  syllable_paths_.clear();
  for (size_t n = 0; n < std::size(kAcronyms); ++n) {
    if ((mask & (1u << n)) == 0) continue;
    languages_.push_back(static_cast<int32_t>(n));
    const std::string acronym(kAcronyms[n]);
    word_paths_.push_back(qob::common::MakePath(model_folder_, "FWord" + acronym + ".dic"));
    syllable_paths_.push_back(qob::common::MakePath(model_folder_, "FSyll" + acronym + ".dic"));
  }
}

// Only checks that both files of some candidate exist; a file that then fails to open still counts
// here.
bool CGetLanguage::HasModels() const {
  for (size_t i = 0; i < languages_.size(); ++i) {
    if (qob::common::FileExists(word_paths_[i]) && qob::common::FileExists(syllable_paths_[i])) {
      return true;
    }
  }
  return false;
}

// A text longer than kMaxText is cut before the last space found from index kMaxText down to 1,
// with the space left out. With no space there it fails, and Identify gives -1.
bool CGetLanguage::CutText(std::string_view text, std::string_view& cut) {
  cut = text;
  if (text.size() <= kMaxText) return true;
  for (size_t i = kMaxText; i >= 1; --i) {
    if (text[i] == ' ') {
      cut = text.substr(0, i);
      return true;
    }
  }
  return false;
}

// Example: "Hola, mundo." gives "hola" and "mundo"; runs of separators yield no empty words.
std::vector<std::string> CGetLanguage::SplitWords(std::string_view text) {
  const std::string lower = platform::text::ToLower(text);
  std::vector<std::string> words;
  size_t begin = 0;
  while ((begin = lower.find_first_not_of(kWordSeparators, begin)) != std::string::npos) {
    size_t end = lower.find_first_of(kWordSeparators, begin);
    if (end == std::string::npos) end = lower.size();
    words.emplace_back(lower, begin, end - begin);
    begin = end;
  }
  return words;
}

// Each word is won by the one language with the highest non-zero score, and a tie wins nothing.
// known counts each language's non-zero cells. Example with two rows and word scores (5,3), (0,4),
// (2,2): wins are (1,1), a tie, and known is (2,3), so row 1.
int32_t CGetLanguage::Decide(const ScoreTable& scores) {
  const size_t languages = scores.Languages();
  std::vector<size_t> wins(languages, 0), known(languages, 0);
  for (size_t w = 0; w < scores.Words(); ++w) {
    uint32_t best = 0;
    size_t winner = 0;
    bool shared = false;
    for (size_t l = 0; l < languages; ++l) {
      const uint32_t score = scores.At(l, w);
      if (score == 0) continue;
      ++known[l];
      if (score > best) {
        best = score;
        winner = l;
        shared = false;
      } else if (score == best) {
        shared = true;
      }
    }
    if (best != 0 && !shared) ++wins[winner];
  }
  const int32_t by_wins = UniqueGreatest(wins);
  return by_wins >= 0 ? by_wins : UniqueGreatest(known);
}

// Positions count from the end: for three syllables they are 3, 2, 1.
uint32_t CGetLanguage::SyllableScore(const std::string& word, FrequencyModel& model) {
  const CSyllables syllables(word);
  const auto& list = syllables.Syllables();
  uint32_t sum = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto position = static_cast<int32_t>(list.size() - i);
    sum = SaturatedSum(sum, model.SyllableValue(list[i], position));
  }
  return sum;
}

int32_t CGetLanguage::Identify(std::string_view text) const {
  // Without a folder no file is touched.
  if (model_folder_.empty()) return -1;
  FileModels models(*this);
  return Identify(text, models);
}

// A text made only of separators passes the empty check but yields no words, and IdentifyWords
// returns -1 for it.
int32_t CGetLanguage::Identify(std::string_view text, ModelSource& models) const {
  std::string_view cut;
  if (!CutText(text, cut)) return -1;
  if (languages_.empty()) return -1;
  if (cut.empty()) return languages_.front();
  // Only bad_alloc is caught; any other exception reaches the caller.
  try {
    return IdentifyWords(SplitWords(cut), models);
  } catch (const std::bad_alloc&) {
    return -1;  // the table could not be allocated
  }
}

int32_t CGetLanguage::IdentifyWords(const std::vector<std::string>& words,
                                    ModelSource& models) const {
  // Rows whose word model is missing stay zero throughout the first decision.
  ScoreTable scores(languages_.size(), words.size());
  for (size_t l = 0; l < languages_.size(); ++l) {
    auto model = models.Open(l, ModelSource::Kind::kWords);
    if (!model) continue;
    for (size_t w = 0; w < words.size(); ++w) scores.At(l, w) = model->WordFrequency(words[w]);
  }
  int32_t row = Decide(scores);
  if (row >= 0) return languages_[static_cast<size_t>(row)];

  // Syllable scores only fill zero cells, so when every word already has a score in some row they
  // cannot change the outcome, and the undecided result stands as -1.
  bool all_known = true;
  for (size_t w = 0; w < words.size() && all_known; ++w) {
    bool known = false;
    for (size_t l = 0; l < languages_.size() && !known; ++l) known = scores.At(l, w) != 0;
    all_known = known;
  }
  if (all_known) return -1;

  // Word-frequency scores are kept, syllable scores fill the remaining zeros, and Decide runs over
  // the mixed table.
  for (size_t l = 0; l < languages_.size(); ++l) {
    auto model = models.Open(l, ModelSource::Kind::kSyllables);
    if (!model) continue;
    for (size_t w = 0; w < words.size(); ++w) {
      if (scores.At(l, w) == 0) scores.At(l, w) = SyllableScore(words[w], *model);
    }
  }
  row = Decide(scores);
  return row >= 0 ? languages_[static_cast<size_t>(row)] : -1;
}

}  // namespace lingoport
