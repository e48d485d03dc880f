// The suite's inventory of grammatical type codes and the look-ups over it.
//
// Every dictionary entry carries a grammatical type written as a two-letter
// code. Eighteen codes are simple types (noun, adjective, transitive verb...);
// the other codes name a combination of simple types, for a word that can act
// as several of them. Two fixed tables define the codes:
//
//   WordTypeTable         every type code with the simple types it may stand
//                         for. A component "A-B" means either A or B and is
//                         satisfied by one of them. Rows 0 to 17 are the
//                         simple types; a simple type is stored elsewhere as
//                         its row index here, so the row order is fixed.
//   WordTypeCombinations  the code that an entry with several type groups
//                         receives, from the exact set of the groups' simple
//                         types. No alternatives; the two ZZ rows at the end
//                         repeat each other and only the first can be found.
//
// Both tables are compiled-in constants; look-ups scan from row 0 and take the
// first match, so row order is part of the contract. Every other subsystem
// (dictionaries, rule files, the editor, the engine) takes its type codes from
// here.
//
// Invariants (checked at compile time): the simple rows are exactly rows 0 to
// 17, each with count 1 and its own code as its only component; in every row
// but QK count is the number of components, an alternative "A-B" counting
// once; every component names a simple type. QK lists SS, VT and VA but
// counts 2, so the pair {VT, VA} receives QK and {SS, VT, VA} no code; the
// stored dictionaries rely on that, and CombinationGroupTypes reads QK back
// as VT + VA.
//
// Thread safety: the tables are immutable and every function here is pure, so
// all of it may be used from any thread.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "qob/types/api.h"

namespace qob {

// One row of either table.
struct WordTypeRow {
  std::string_view code;        // the two-letter type code
  int count;                    // number of components ("A-B" counts once)
  std::string_view components;  // codes joined by ","; "A-B" for either
};

// Number of rows of WordTypeTable.
inline constexpr int kWordTypeCount = 85;
// Number of simple types: rows 0 to kSimpleTypeCount - 1 of WordTypeTable.
inline constexpr int kSimpleTypeCount = 18;
// Number of rows of WordTypeCombinations.
inline constexpr int kWordTypeCombinationCount = 86;

// The type codes with the simple types each may stand for.
QOB_TYPES_API extern const std::array<WordTypeRow, kWordTypeCount> WordTypeTable;
// The code of each exact set of simple types that has one.
QOB_TYPES_API extern const std::array<WordTypeRow, kWordTypeCombinationCount> WordTypeCombinations;

// Row index (0 to 84) of the first WordTypeTable row whose code equals the
// text (whole text, case-sensitive), or -1.
QOB_TYPES_API int FindWordType(std::string_view code);

// Row index (0 to 17) when the code names a simple type, else -1 (also for
// every composite code).
QOB_TYPES_API int FindSimpleWordType(std::string_view code);

// The code of WordTypeTable row `row`; an empty text outside 0 to 84 (in
// particular for -1, the "no simple type" index).
QOB_TYPES_API std::string_view WordTypeCode(int row);

// True when a word of type `type_code` may act as `simple_code`: the type
// code's first two characters are the simple code, or the type code is in
// WordTypeTable and the simple code occurs as text in its component list (so
// both halves of an alternative count as included).
QOB_TYPES_API bool WordTypeIncludes(std::string_view type_code, std::string_view simple_code);

// The number of WordTypeTable rows whose count is 1: 18.
QOB_TYPES_API int CountSimpleTypes();

// Row index (0 to 85) of the first WordTypeCombinations row whose code
// equals the text (whole text, case-sensitive), or -1.
QOB_TYPES_API int FindCombinationRow(std::string_view code);

// The code whose count is not its number of components, and its count.
inline constexpr std::string_view kShortCountCode = "QK";
inline constexpr int kShortCount = 2;

// The simple types of the groups of an entry saved with type `code`, in the
// order of its WordTypeCombinations row: a simple code gives itself, QK gives
// VT and VA, another combination code its components. Empty for a code that
// is neither. At most six codes; the views point into the tables.
QOB_TYPES_API int CombinationGroupTypes(std::string_view code,
                                        std::array<std::string_view, 6>& types);

}  // namespace qob
