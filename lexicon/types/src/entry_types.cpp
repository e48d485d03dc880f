// The last group's type and the storable-meaning test.

#include "qob/types/entry_types.h"

#include <array>
#include <string>

#include "qob/types/word_type_set.h"
#include "qob/types/word_types.h"

namespace qob {

std::string_view DeriveLastGroupType(std::string_view combination_code,
                                     std::span<const std::string_view> earlier_codes) {
  std::array<std::string_view, 6> types;
  const int type_count = CombinationGroupTypes(combination_code, types);
  if (type_count == 0) return {};

  // The earlier codes, each once: two groups of one type count once.
  WordTypeSet earlier(WordTypeSet::kCombinationSetCapacity);
  if (!earlier.AddDistinct(earlier_codes)) return {};

  std::string_view found;
  for (int t = 0; t < type_count; ++t) {
    const std::string_view candidate = types[t];
    if (earlier.Holds(candidate)) continue;
    WordTypeSet joined = earlier;
    std::string code;
    if (!joined.Add(candidate) || !FindCombinationCode(joined, &code) || code != combination_code) {
      continue;
    }
    if (!found.empty()) return {};  // two candidates: the entry is ambiguous
    found = candidate;
  }
  return found;
}

bool IsStorableMeaning(std::string_view text) {
  return text.find_first_of("\"{}") == std::string_view::npos;
}

}  // namespace qob
