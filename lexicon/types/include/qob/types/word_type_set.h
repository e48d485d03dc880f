// Sets of type codes tested against the rows of the type tables.
//
// A WordTypeSet holds up to five (type set) or six (combination set) codes at
// positions 0 to capacity - 1. It answers two questions:
//
//   - does a row hold at least these codes? (MatchesComponents) Each code of
//     the set, in set order, takes the first component of the row equal to it
//     that no earlier code took; taking one half of an alternative "A-B" uses
//     up the whole alternative. The row's count plays no part.
//   - which code names exactly this set? (FindCombinationCode) The first row
//     of WordTypeCombinations whose count equals the number of codes held and
//     which holds them all. The order of the codes does not matter.
//
// Invariants: Size() is one past the highest position written since the last
// Clear(); a position below Size() that was never written holds no code (an
// empty view) and asks nothing of a row; no code is held twice; the empty
// text is never held (it is not a type code, and as text it would be "found"
// at the head of every component list).
//
// The free functions at the end keep the editor's working state
// that its callers expect to find module-wide: one type set (capacity 5) and
// one combination set (capacity 6). A caller clears a set, fills it and tests
// it in one go. Each thread has its own pair, so concurrent callers never see
// each other's codes.
//
// Thread safety: a WordTypeSet object is not synchronised; distinct objects
// may be used from different threads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "qob/types/api.h"

namespace qob {

class QOB_TYPES_API WordTypeSet {
 public:
  // Capacity of the type set.
  static constexpr int kTypeSetCapacity = 5;
  // Capacity of the combination set; also the largest capacity allowed.
  static constexpr int kCombinationSetCapacity = 6;

  // An empty set with room for `capacity` codes (clamped to 1 to 6).
  explicit WordTypeSet(int capacity);

  // Removes every code; Size() becomes 0.
  void Clear();

  // Stores `code` at `position`, or at Size() when position is -1. Refused
  // (false, nothing changes) when the code is empty, equals a code already
  // held, or the position is outside 0 to capacity - 1 (or below -1). With -1
  // the size grows by one; otherwise the size becomes position + 1 when that
  // is more, and a code already at the position is replaced.
  bool Add(std::string_view code, int position = -1);

  // Adds every code of `codes` not held yet, in order, each once (a code
  // repeated counts once). False, with the codes before it added, at an
  // empty code or when the distinct codes overflow the set.
  bool AddDistinct(std::span<const std::string_view> codes);

  // True when the set holds `code`.
  bool Holds(std::string_view code) const;

  // One past the highest position in use.
  int Size() const { return size_; }
  // Number of codes held (Size() less the positions never written).
  int CodeCount() const;
  // Room of the set.
  int Capacity() const { return capacity_; }
  // The code at `position`; empty when none is held there or out of range.
  std::string_view CodeAt(int position) const;

  // True when the component list holds every code of the set (see above).
  bool MatchesComponents(std::string_view components) const;

 private:
  std::array<std::string, kCombinationSetCapacity> codes_;
  int capacity_;
  int size_ = 0;
};

// True when some row of WordTypeTable holds every code of `set`.
QOB_TYPES_API bool MatchAnyWordType(const WordTypeSet& set);

// The code of the first WordTypeCombinations row whose count equals the
// number of codes in `set` and which holds them all; *code is set and the
// result is true. Otherwise false and *code is left alone.
QOB_TYPES_API bool FindCombinationCode(const WordTypeSet& set, std::string* code);

// The simple types that a type group may still take, as bit k for simple
// type k (0 to 17). `group_types` holds the type index (a WordTypeTable row,
// -1 for none) of every group of the entry in list order; the group at
// `excluded_group` (-1 for none) is the one being edited and is left out.
// The other groups' codes form a set (a group whose code cannot be added -
// no code, or one already there - still takes its place); simple type k is
// allowed when adding its code after them gives a set that some row of
// WordTypeTable holds. 0 when nothing can be added, in particular with five
// or more other groups.
QOB_TYPES_API uint32_t AllowedTypeMask(std::span<const int> group_types, int excluded_group);

// --- the module-wide sets (one pair per thread) ---

// Empties the type set.
QOB_TYPES_API void ClearTypeSet();
// WordTypeSet::Add on the type set (positions 0 to 4).
QOB_TYPES_API bool AddToTypeSet(std::string_view code, int position = -1);
// True when WordTypeTable row `row` holds every code of the type set; false
// for a row outside 0 to 84.
QOB_TYPES_API bool MatchTypeSet(int row);
// True when some row 0 to 84 matches the type set.
QOB_TYPES_API bool MatchAnyWordType();

// Empties the combination set.
QOB_TYPES_API void ClearCombinationSet();
// WordTypeSet::Add on the combination set (positions 0 to 5).
QOB_TYPES_API bool AddToCombinationSet(std::string_view code, int position = -1);
// True when WordTypeCombinations row `row` holds every code of the
// combination set; false for a row outside 0 to 85.
QOB_TYPES_API bool MatchCombinationRow(int row);
// FindCombinationCode on the combination set.
QOB_TYPES_API bool FindCombinationCode(std::string* code);

}  // namespace qob
