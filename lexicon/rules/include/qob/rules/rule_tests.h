// CRuleTests: the item tests of one keyword entry's rules in a flat form,
// for a rule pass that tries the rules of the entry in order at one node.
//
// A pass tries every rule filed under a key until one holds, and most fail
// on their first or second item. Read through the rules themselves, each
// attempt walks a rule object, its item array, each item and its two test
// arrays; an entry of a thousand rules then costs thousands of scattered
// reads per node. Here each test is named once per entry by where it looks
// (its word's place counted from the anchor node), its kind and its pool
// index, so a pass can answer a test once per node for all the rules that
// share it, and each rule is a short run of test numbers in one array.
//
// Describes only: the meaning of a test (the matcher's item tests) stays
// with the matcher. A rule whose anchor item is missing or lies farther
// than kMaxReach from its first item, or whose items reach farther than
// that, has the form kDirect: the pass tries it through its items as
// before. A rule without items (or a missing rule) has the form kNever.
//
// Immutable once built; the rules it was built from must not change while
// it is used (Describes tells whether an entry still holds the same rules).
#pragma once

#include <cstdint>
#include <vector>

#include "qob/rules/api.h"
#include "qob/rules/rule_records.h"

namespace qob {

class QOB_RULES_API CRuleTests {
 public:
  // Farthest place from the anchor node a flat rule may test.
  static constexpr int kMaxReach = 64;

  // One test: the word at `offset` nodes from the anchor node (negative:
  // before it), the test kind (MatchKind) and its pool index.
  struct Test {
    int16_t offset = 0;
    int16_t kind = 0;
    int16_t value = 0;
  };

  enum Form : uint8_t {
    kFlat,    // holds when every test of [begin, end) holds on a word at every place first..last
    kNever,   // never holds
    kDirect,  // to be tried through its items
  };

  struct Rule {
    Form form = kNever;
    int16_t first = 0;   // place of its first item (minus the anchor item)
    int16_t last = 0;    // place of its last item
    uint32_t begin = 0;  // its tests: TestIds[begin, end)
    uint32_t end = 0;
  };

  explicit CRuleTests(const CKeyWordEntry& entry);

  // True while `entry` holds the very rules this was built from, in order.
  bool Describes(const CKeyWordEntry& entry) const;

  std::vector<Test> Tests;        // the distinct tests of the entry
  std::vector<uint32_t> TestIds;  // each rule's tests, as positions in Tests
  std::vector<Rule> Rules;        // one per rule of the entry, in order
  int FirstPlace = 0;             // the smallest `first` of a flat rule (<= 0)
  int LastPlace = 0;              // the largest `last` of a flat rule (>= 0)
  // A pass at one node tries the rules in order, and one test answered no
  // refuses every rule that holds it, as a place without a word refuses
  // every flat rule that reaches it: those are dropped from the rules to
  // try at once rather than met one by one. Sets of rules are bit sets of
  // SetWords words (rule i: bit i % 64 of word i / 64).
  size_t SetWords = 0;
  std::vector<uint64_t> MayHold;  // the rules that are not kNever
  // Set p - FirstPlace, for a place p in [FirstPlace, 0]: the flat rules
  // whose `first` lies before p.
  std::vector<uint64_t> FirstBefore;
  // Set p + 1, for a place p in [-1, LastPlace]: the flat rules whose
  // `last` lies after p.
  std::vector<uint64_t> LastAfter;
  // Per position in Tests: the flat rules holding it, in order, as
  // TestRules[TestRuleStarts[t], TestRuleStarts[t + 1]); and, for a test
  // held by SetWords rules or more (dropping them one by one would cost
  // more), the same as set TestSet[t] of TestSets (kNoSet for the others).
  static constexpr uint32_t kNoSet = UINT32_MAX;
  std::vector<uint32_t> TestRuleStarts;
  std::vector<uint32_t> TestRules;
  std::vector<uint32_t> TestSet;
  std::vector<uint64_t> TestSets;

 private:
  std::vector<const CMatchItem*> sources_;  // the rules described
};

}  // namespace qob
