// Look-ups over the type tables. Every one scans from row 0 and takes the
// first match, so the tables' row order decides between equal codes.

#include "qob/types/word_types.h"

namespace qob {

namespace {

template <size_t N>
int FindCode(const std::array<WordTypeRow, N>& table, std::string_view code) {
  for (size_t row = 0; row < N; ++row) {
    if (table[row].code == code) return static_cast<int>(row);
  }
  return -1;
}

}  // namespace

int FindWordType(std::string_view code) { return FindCode(WordTypeTable, code); }

int FindSimpleWordType(std::string_view code) {
  const int row = FindWordType(code);
  if (row < 0 || WordTypeTable[row].count != 1) return -1;
  return row;
}

std::string_view WordTypeCode(int row) {
  if (row < 0 || row >= kWordTypeCount) return {};
  return WordTypeTable[row].code;
}

bool WordTypeIncludes(std::string_view type_code, std::string_view simple_code) {
  if (type_code.substr(0, 2) == simple_code) return true;
  const int row = FindWordType(type_code);
  return row >= 0 && WordTypeTable[row].components.find(simple_code) != std::string_view::npos;
}

int CountSimpleTypes() {
  int count = 0;
  for (const WordTypeRow& row : WordTypeTable) {
    if (row.count == 1) ++count;
  }
  return count;
}

int FindCombinationRow(std::string_view code) { return FindCode(WordTypeCombinations, code); }

int CombinationGroupTypes(std::string_view code, std::array<std::string_view, 6>& types) {
  const int row = FindCombinationRow(code);
  if (row < 0) return 0;
  std::string_view list = WordTypeCombinations[row].components;
  int n = 0;
  while (!list.empty() && n < static_cast<int>(types.size())) {
    const size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    // QK's groups are the verbs: its noun is listed but never stored.
    if (!(code == kShortCountCode && item == "SS")) types[n++] = item;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return n;
}

}  // namespace qob
