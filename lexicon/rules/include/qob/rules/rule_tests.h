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
  // Per rule: the first rule after it that is not a flat rule opening with
  // the same test (a rule's own index plus one when it opens with none).
  std::vector<uint32_t> SameFirstTestUntil;
  int FirstPlace = 0;             // the smallest `first` of a flat rule (<= 0)
  int LastPlace = 0;              // the largest `last` of a flat rule (>= 0)

 private:
  std::vector<const CMatchItem*> sources_;  // the rules described
};

}  // namespace qob
