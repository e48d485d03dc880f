// The two type tables as compiled-in constants, with the checks that keep
// them consistent.
//
// Row order is part of the contract: look-ups take the first match, and a
// simple type is stored elsewhere as its row index in WordTypeTable.
//
// QK lists three components (SS, VT, VA) but counts 2, in both tables: the
// pair {VT, VA} receives QK, the set {SS, VT, VA} no code, and the stored
// dictionaries carry QK for exactly those verbs. Readers of an entry's groups
// therefore read QK back as VT + VA (CombinationGroupTypes).

#include <cstddef>
#include <string_view>

#include "qob/types/word_types.h"

namespace qob {

constexpr std::array<WordTypeRow, kWordTypeCount> WordTypeTable = {{
    {"SS", 1, "SS"},                 // 0 Noun
    {"AA", 1, "AA"},                 // 1 Adjective
    {"DD", 1, "DD"},                 // 2 Adverb
    {"VT", 1, "VT"},                 // 3 Transitive verb
    {"NP", 1, "NP"},                 // 4 Proper noun
    {"PP", 1, "PP"},                 // 5 Preposition
    {"PT", 1, "PT"},                 // 6 Participle of a transitive verb
    {"GT", 1, "GT"},                 // 7 Gerund of a transitive verb
    {"CC", 1, "CC"},                 // 8 Conjunction
    {"JJ", 1, "JJ"},                 // 9 Interjection
    {"AI", 1, "AI"},                 // 10 Static adjective
    {"VI", 1, "VI"},                 // 11 Intransitive verb
    {"VR", 1, "VR"},                 // 12 Reflexive verb
    {"VA", 1, "VA"},                 // 13 Auxiliary verb
    {"HT", 1, "HT"},                 // 14 Third person of a transitive verb
    {"HI", 1, "HI"},                 // 15 Third person of an intransitive verb
    {"PI", 1, "PI"},                 // 16 Participle of an intransitive verb
    {"GI", 1, "GI"},                 // 17 Gerund of an intransitive verb
    {"ZE", 4, "SS,AA,VR,VT-VI"},     // 18
    {"XA", 4, "SS,AA,DD,VT"},        // 19
    {"XB", 3, "SS,AA,VT-VI"},        // 20
    {"XH", 3, "SS,AA,DD"},           // 21
    {"XJ", 2, "SS,AA"},              // 22
    {"YF", 2, "SS,VT"},              // 23
    {"SV", 3, "SS,VT,VI"},           // 24
    {"XG", 2, "SS,VI"},              // 25
    {"TA", 4, "SS,AA,VT,VR"},        // 26
    {"ZB", 3, "SS,AA,VT"},           // 27
    {"ZF", 4, "SS,VT,VI,VR"},        // 28
    {"YG", 2, "SS,VR"},              // 29
    {"XK", 2, "SS,DD"},              // 30
    {"XD", 3, "AA,VT,DD"},           // 31
    {"XM", 2, "AA,DD"},              // 32
    {"ZV", 3, "VT,VI,VR"},           // 33
    {"XP", 4, "VT,VI,VR,DD"},        // 34
    {"XL", 2, "VR,DD"},              // 35
    {"VV", 2, "VT,VI"},              // 36
    {"XY", 2, "AI,DD"},              // 37
    {"XO", 2, "NP,AA"},              // 38
    {"ZG", 2, "NP,VT-VI"},           // 39
    {"ZJ", 3, "SS,VR,VT"},           // 40
    {"XQ", 5, "SS,AA,VR,DD,VT"},     // 41
    {"XC", 3, "AA,DD,VI"},           // 42
    {"XI", 3, "AA,VT,VI"},           // 43
    {"ZI", 2, "AA,VT"},              // 44
    {"XE", 2, "AA,VI"},              // 45
    {"ZH", 2, "VR,VT"},              // 46
    {"XF", 2, "DD,VT"},              // 47
    {"UR", 5, "SS,AA,VT,VI,DD"},     // 48
    {"QN", 5, "SS,AI,VT,VI,DD"},     // 49
    {"QF", 5, "SS,AA,VT,VI,VR"},     // 50
    {"UO", 3, "SS,AA,VI"},           // 51
    {"QO", 3, "SS,AI,DD"},           // 52
    {"QA", 4, "SS,VT,VI,DD"},        // 53
    {"QE", 4, "AA,VT,VI,DD"},        // 54
    {"QG", 3, "VT,VI,DD"},           // 55
    {"UA", 2, "SS,NP"},              // 56
    {"UH", 3, "AA,PT,PI"},           // 57
    {"UB", 2, "AA,PT"},              // 58
    {"UW", 2, "AA,PI"},              // 59
    {"QB", 4, "SS,AA,PT,PI"},        // 60
    {"QC", 3, "SS,AA,PT"},           // 61
    {"QD", 3, "SS,AA,PI"},           // 62
    {"UZ", 3, "SS,PT,PI"},           // 63
    {"UC", 2, "SS,PT"},              // 64
    {"UM", 4, "SS,AA,GT,GI"},        // 65
    {"UT", 3, "SS,AA,GT"},           // 66
    {"UX", 3, "SS,AA,GI"},           // 67
    {"UI", 3, "SS,GT,GI"},           // 68
    {"UE", 2, "SS,GT"},              // 69
    {"UJ", 2, "SS,GI"},              // 70
    {"UK", 3, "AA,GT,GI"},           // 71
    {"UD", 2, "AA,GT"},              // 72
    {"UN", 2, "AA,GI"},              // 73
    {"UL", 3, "SS,HT,HI"},           // 74
    {"UF", 2, "SS,HT"},              // 75
    {"UG", 2, "SS,HI"},              // 76
    {"UV", 3, "SS,NP,AA"},           // 77
    {"UY", 4, "SS,NP,VT,VI"},        // 78
    {"QH", 2, "DD,HT"},              // 79
    {"QI", 2, "DD,PP"},              // 80
    {"QJ", 2, "SS,VA"},              // 81
    {"QK", 2, "SS,VT,VA"},           // 82 (count: see the head of this file)
    {"QL", 4, "SS,AA,DD,PP"},        // 83
    {"QM", 6, "SS,AA,VT,VI,DD,PP"},  // 84
}};

constexpr std::array<WordTypeRow, kWordTypeCombinationCount> WordTypeCombinations = {{
    {"SS", 1, "SS"},                 // 0
    {"AA", 1, "AA"},                 // 1
    {"DD", 1, "DD"},                 // 2
    {"VT", 1, "VT"},                 // 3
    {"NP", 1, "NP"},                 // 4
    {"PP", 1, "PP"},                 // 5
    {"PT", 1, "PT"},                 // 6
    {"GT", 1, "GT"},                 // 7
    {"CC", 1, "CC"},                 // 8
    {"JJ", 1, "JJ"},                 // 9
    {"AI", 1, "AI"},                 // 10
    {"VI", 1, "VI"},                 // 11
    {"VR", 1, "VR"},                 // 12
    {"VA", 1, "VA"},                 // 13
    {"HT", 1, "HT"},                 // 14
    {"HI", 1, "HI"},                 // 15
    {"PI", 1, "PI"},                 // 16
    {"GI", 1, "GI"},                 // 17
    {"XA", 4, "SS,AA,DD,VT"},        // 18
    {"XB", 4, "SS,AA,VT,VI"},        // 19
    {"XH", 3, "SS,AA,DD"},           // 20
    {"XJ", 2, "SS,AA"},              // 21
    {"YF", 2, "SS,VT"},              // 22
    {"SV", 3, "SS,VT,VI"},           // 23
    {"XG", 2, "SS,VI"},              // 24
    {"TA", 4, "SS,AA,VT,VR"},        // 25
    {"ZB", 3, "SS,AA,VT"},           // 26
    {"ZF", 4, "SS,VT,VI,VR"},        // 27
    {"YG", 2, "SS,VR"},              // 28
    {"XK", 2, "SS,DD"},              // 29
    {"XD", 3, "AA,VT,DD"},           // 30
    {"XM", 2, "AA,DD"},              // 31
    {"ZV", 3, "VT,VI,VR"},           // 32
    {"XP", 4, "VT,VI,VR,DD"},        // 33
    {"XL", 2, "VR,DD"},              // 34
    {"VV", 2, "VT,VI"},              // 35
    {"XY", 2, "AI,DD"},              // 36
    {"XO", 2, "NP,AA"},              // 37
    {"ZG", 3, "NP,VT,VI"},           // 38
    {"ZJ", 3, "SS,VR,VT"},           // 39
    {"XQ", 5, "SS,AA,VR,DD,VT"},     // 40
    {"XC", 3, "AA,DD,VI"},           // 41
    {"XI", 3, "AA,VT,VI"},           // 42
    {"ZI", 2, "AA,VT"},              // 43
    {"XE", 2, "AA,VI"},              // 44
    {"ZH", 2, "VR,VT"},              // 45
    {"XF", 2, "DD,VT"},              // 46
    {"UR", 5, "SS,AA,VT,VI,DD"},     // 47
    {"QN", 5, "SS,AI,VT,VI,DD"},     // 48
    {"QF", 5, "SS,AA,VT,VI,VR"},     // 49
    {"UO", 3, "SS,AA,VI"},           // 50
    {"QO", 3, "SS,AI,DD"},           // 51
    {"QA", 4, "SS,VT,VI,DD"},        // 52
    {"QE", 4, "AA,VT,VI,DD"},        // 53
    {"QG", 3, "VT,VI,DD"},           // 54
    {"UA", 2, "SS,NP"},              // 55
    {"UH", 3, "AA,PT,PI"},           // 56
    {"UB", 2, "AA,PT"},              // 57
    {"UW", 2, "AA,PI"},              // 58
    {"QB", 4, "SS,AA,PT,PI"},        // 59
    {"QC", 3, "SS,AA,PT"},           // 60
    {"QD", 3, "SS,AA,PI"},           // 61
    {"UZ", 3, "SS,PT,PI"},           // 62
    {"UC", 2, "SS,PT"},              // 63
    {"UM", 4, "SS,AA,GT,GI"},        // 64
    {"UT", 3, "SS,AA,GT"},           // 65
    {"UX", 3, "SS,AA,GI"},           // 66
    {"UI", 3, "SS,GT,GI"},           // 67
    {"UE", 2, "SS,GT"},              // 68
    {"UJ", 2, "SS,GI"},              // 69
    {"UK", 3, "AA,GT,GI"},           // 70
    {"UD", 2, "AA,GT"},              // 71
    {"UN", 2, "AA,GI"},              // 72
    {"UL", 3, "SS,HT,HI"},           // 73
    {"UF", 2, "SS,HT"},              // 74
    {"UG", 2, "SS,HI"},              // 75
    {"UV", 3, "SS,NP,AA"},           // 76
    {"UY", 4, "SS,NP,VT,VI"},        // 77
    {"QH", 2, "DD,HT"},              // 78
    {"QI", 2, "DD,PP"},              // 79
    {"QJ", 2, "SS,VA"},              // 80
    {"QK", 2, "SS,VT,VA"},           // 81 (count: see the head of this file)
    {"QL", 4, "SS,AA,DD,PP"},        // 82
    {"QM", 6, "SS,AA,VT,VI,DD,PP"},  // 83
    {"ZZ", 3, "SS,VR,VI"},           // 84
    {"ZZ", 3, "SS,VR,VI"},           // 85
}};

namespace {

// The components of a list, in order; an alternative "A-B" is one component.
// Counted at compile time only.
constexpr int ComponentCount(std::string_view list) {
  if (list.empty()) return 0;
  int count = 1;
  for (char c : list) {
    if (c == ',') ++count;
  }
  return count;
}

constexpr bool IsCode(std::string_view text) {
  return text.size() == 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' && text[1] <= 'Z';
}

constexpr bool IsSimpleCode(std::string_view code) {
  for (int row = 0; row < kSimpleTypeCount; ++row) {
    if (WordTypeTable[row].code == code) return true;
  }
  return false;
}

// Every component is a simple code or two simple codes joined by "-".
constexpr bool ComponentsAreSimple(std::string_view list) {
  while (true) {
    const size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    const size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
      if (!IsSimpleCode(item)) return false;
    } else if (!IsSimpleCode(item.substr(0, dash)) || !IsSimpleCode(item.substr(dash + 1))) {
      return false;
    }
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}

template <size_t N>
constexpr bool RowsAreWellFormed(const std::array<WordTypeRow, N>& table) {
  for (const WordTypeRow& row : table) {
    if (!IsCode(row.code)) return false;
    // QK alone counts fewer than it lists (see the head of this file).
    const int count = row.code == kShortCountCode ? kShortCount : ComponentCount(row.components);
    if (row.count != count) return false;
    if (!ComponentsAreSimple(row.components)) return false;
  }
  return true;
}

template <size_t N>
constexpr bool SimpleRowsLeadTable(const std::array<WordTypeRow, N>& table) {
  for (size_t row = 0; row < N; ++row) {
    const bool simple = row < static_cast<size_t>(kSimpleTypeCount);
    if (simple != (table[row].count == 1)) return false;
    if (simple && table[row].components != table[row].code) return false;
  }
  return true;
}

constexpr bool CodesAreUnique() {
  for (size_t a = 0; a < WordTypeTable.size(); ++a) {
    for (size_t b = a + 1; b < WordTypeTable.size(); ++b) {
      if (WordTypeTable[a].code == WordTypeTable[b].code) return false;
    }
  }
  return true;
}

static_assert(RowsAreWellFormed(WordTypeTable));
static_assert(RowsAreWellFormed(WordTypeCombinations));
static_assert(SimpleRowsLeadTable(WordTypeTable));
static_assert(SimpleRowsLeadTable(WordTypeCombinations));
static_assert(CodesAreUnique());

}  // namespace

}  // namespace qob
