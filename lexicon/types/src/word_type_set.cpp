// Sets of type codes and their tests against the rows of the type tables.

#include "qob/types/word_type_set.h"

#include <algorithm>
#include <cstddef>

#include "qob/types/word_types.h"

namespace qob {

namespace {

// Every type code is two characters; a code found in a list takes that many.
constexpr size_t kCodeLength = 2;

// Overwrites `length` characters of `work` from `first` with commas, as far
// as the text goes, so a taken component can never be found again.
void Strike(std::string& work, size_t first, size_t length) {
  for (size_t i = first; i < first + length && i < work.size(); ++i) {
    work[i] = ',';
  }
}

// The module-wide sets, one pair per thread.
WordTypeSet& TypeSet() {
  thread_local WordTypeSet set(WordTypeSet::kTypeSetCapacity);
  return set;
}

WordTypeSet& CombinationSet() {
  thread_local WordTypeSet set(WordTypeSet::kCombinationSetCapacity);
  return set;
}

}  // namespace

WordTypeSet::WordTypeSet(int capacity)
    : capacity_(std::clamp(capacity, 1, kCombinationSetCapacity)) {}

void WordTypeSet::Clear() {
  for (std::string& code : codes_) code.clear();
  size_ = 0;
}

bool WordTypeSet::Add(std::string_view code, int position) {
  if (code.empty() || position < -1) return false;
  for (int i = 0; i < size_; ++i) {
    if (codes_[i] == code) return false;
  }
  const int target = position == -1 ? size_ : position;
  if (target >= capacity_) return false;
  codes_[target].assign(code);
  size_ = std::max(size_, target + 1);
  return true;
}

bool WordTypeSet::AddDistinct(std::span<const std::string_view> codes) {
  for (std::string_view code : codes) {
    if (code.empty()) return false;
    if (!Holds(code) && !Add(code)) return false;
  }
  return true;
}

bool WordTypeSet::Holds(std::string_view code) const {
  for (int i = 0; i < size_; ++i) {
    if (codes_[i] == code) return true;
  }
  return false;
}

int WordTypeSet::CodeCount() const {
  int count = 0;
  for (int i = 0; i < size_; ++i) {
    if (!codes_[i].empty()) ++count;
  }
  return count;
}

std::string_view WordTypeSet::CodeAt(int position) const {
  if (position < 0 || position >= size_) return {};
  return codes_[position];
}

bool WordTypeSet::MatchesComponents(std::string_view components) const {
  std::string work(components);
  for (int i = 0; i < size_; ++i) {
    const std::string& code = codes_[i];
    if (code.empty()) continue;  // a position never written asks nothing
    const size_t at = work.find(code);
    if (at == std::string::npos) return false;
    Strike(work, at, kCodeLength);
    // Taking one half of an alternative "A-B" uses up the other half too.
    const size_t after = at + kCodeLength;
    if (after < work.size() && work[after] == '-') {
      Strike(work, after + 1, kCodeLength);
    }
    if (at > 0 && work[at - 1] == '-' && at - 1 >= kCodeLength) {
      Strike(work, at - 1 - kCodeLength, kCodeLength);
    }
  }
  return true;
}

bool MatchAnyWordType(const WordTypeSet& set) {
  return std::any_of(WordTypeTable.begin(), WordTypeTable.end(), [&set](const WordTypeRow& row) {
    return set.MatchesComponents(row.components);
  });
}

bool FindCombinationCode(const WordTypeSet& set, std::string* code) {
  const int wanted = set.CodeCount();
  for (const WordTypeRow& row : WordTypeCombinations) {
    if (row.count == wanted && set.MatchesComponents(row.components)) {
      if (code != nullptr) code->assign(row.code);
      return true;
    }
  }
  return false;
}

uint32_t AllowedTypeMask(std::span<const int> group_types, int excluded_group) {
  WordTypeSet set(WordTypeSet::kTypeSetCapacity);
  int others = 0;
  for (size_t group = 0; group < group_types.size(); ++group) {
    if (static_cast<int>(group) == excluded_group) continue;
    set.Add(WordTypeCode(group_types[group]));  // a refused code still counts
    ++others;
  }
  // Each candidate goes to the same position, replacing the one before.
  uint32_t mask = 0;
  for (int simple = 0; simple < kSimpleTypeCount; ++simple) {
    if (set.Add(WordTypeCode(simple), others) && MatchAnyWordType(set)) {
      mask |= uint32_t{1} << simple;
    }
  }
  return mask;
}

void ClearTypeSet() { TypeSet().Clear(); }

bool AddToTypeSet(std::string_view code, int position) { return TypeSet().Add(code, position); }

bool MatchTypeSet(int row) {
  if (row < 0 || row >= kWordTypeCount) return false;
  return TypeSet().MatchesComponents(WordTypeTable[row].components);
}

bool MatchAnyWordType() { return MatchAnyWordType(TypeSet()); }

void ClearCombinationSet() { CombinationSet().Clear(); }

bool AddToCombinationSet(std::string_view code, int position) {
  return CombinationSet().Add(code, position);
}

bool MatchCombinationRow(int row) {
  if (row < 0 || row >= kWordTypeCombinationCount) return false;
  return CombinationSet().MatchesComponents(WordTypeCombinations[row].components);
}

bool FindCombinationCode(std::string* code) { return FindCombinationCode(CombinationSet(), code); }

}  // namespace qob
