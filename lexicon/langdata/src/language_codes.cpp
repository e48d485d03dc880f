/*
 * Maps numeric pair codes to source and target language ids through a fixed table. It also builds
 * the names that data files are stored under, either one language acronym or two acronyms joined
 * by "2", and rewrites them in their canonical spelling.
 */
#include "qob/langdata/language_codes.h"

namespace qob {
namespace {

// Indexed by pair code, and each entry is {source id, target id}, so code 0 is {0, 1}, Spanish to
// English.
constexpr std::array<LanguagePair, kLanguagePairCodeCount> kPairs = {{
    {0, 1}, {1, 0}, {2, 1}, {1, 2}, {2, 0}, {0, 2}, {2, 3}, {3, 2}, {2, 4}, {4, 2},
    {1, 4}, {4, 1}, {0, 4}, {4, 0}, {0, 5}, {5, 0}, {2, 5}, {5, 2}, {0, 3}, {3, 0},
}};

}  // namespace

const std::array<LanguagePair, kLanguagePairCodeCount>& LanguagePairTable() { return kPairs; }

bool LanguagePairOfCode(int code, LanguagePair& pair) {
  if (code < 0 || code >= kLanguagePairCodeCount) return false;
  pair = kPairs[static_cast<size_t>(code)];
  return true;
}

std::string PairName(std::string_view source, std::string_view target) {
  std::string name(source);
  name += '2';
  name.append(target);
  return name;
}

// Example: "es2EN" is not a language code but has five characters with "2" at index 2, and its
// halves map to ids 0 and 1, so it becomes "Es2En". "es2xx" fails on its target and comes back as
// given.
std::string CanonicalDataName(std::string_view name) {
  if (const int id = LanguageCodeToId(kLanguageCount, name); id >= 0) return LanguageIdToCode(id);
  // A pair name: two acronyms around a "2".
  if (name.size() == 5 && name[2] == '2') {
    const int source = LanguageCodeToId(kLanguageCount, name.substr(0, 2));
    const int target = LanguageCodeToId(kLanguageCount, name.substr(3, 2));
    if (source >= 0 && target >= 0)
      return PairName(LanguageIdToCode(source), LanguageIdToCode(target));
  }
  return std::string(name);
}

}  // namespace qob
