#include "qob/rules/rule_tests.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace qob {

CRuleTests::CRuleTests(const CKeyWordEntry& entry) {
  std::unordered_map<uint64_t, uint32_t> known;  // (place, kind, value) -> position in Tests
  Rules.reserve(entry.Rules.size());
  sources_.reserve(entry.Rules.size());
  for (const auto& owned : entry.Rules) {
    const CMatchItem* rule = owned.get();
    sources_.push_back(rule);
    Rule flat;
    const size_t n = rule ? rule->Items.size() : 0;
    const int anchor = rule ? rule->GetAnchorItem() : -1;
    if (n == 0) {
      flat.form = kNever;
    } else if (anchor < 0 || static_cast<size_t>(anchor) >= n || anchor > kMaxReach ||
               n > static_cast<size_t>(kMaxReach)) {
      // Out of reach of the flat form (whose places always include the
      // anchor's), or an anchor past the items as only a foreign table
      // holds; the matcher's walk decides.
      flat.form = kDirect;
    } else {
      flat.form = kFlat;
      flat.first = static_cast<int16_t>(-anchor);
      flat.last = static_cast<int16_t>(static_cast<int>(n) - 1 - anchor);
      flat.begin = static_cast<uint32_t>(TestIds.size());
      for (size_t j = 0; j < n; ++j) {
        const CItemKeyWord& item = rule->Items[j];
        const int16_t place = static_cast<int16_t>(static_cast<int>(j) - anchor);
        const size_t tests = std::min(item.Kinds.size(), item.Values.size());
        for (size_t t = 0; t < tests; ++t) {
          const Test test{place, item.Kinds[t], item.Values[t]};
          const uint64_t key = (static_cast<uint64_t>(static_cast<uint16_t>(test.offset)) << 32) |
                               (static_cast<uint64_t>(static_cast<uint16_t>(test.kind)) << 16) |
                               static_cast<uint16_t>(test.value);
          const auto [at, added] = known.try_emplace(key, static_cast<uint32_t>(Tests.size()));
          if (added) Tests.push_back(test);
          TestIds.push_back(at->second);
        }
      }
      flat.end = static_cast<uint32_t>(TestIds.size());
      FirstPlace = std::min<int>(FirstPlace, flat.first);
      LastPlace = std::max<int>(LastPlace, flat.last);
    }
    Rules.push_back(flat);
  }
  // From the last rule back: a run of flat rules that open with one test
  // ends where the run of the rule after it ends.
  SameFirstTestUntil.resize(Rules.size());
  auto opening = [this](size_t i) -> int64_t {
    const Rule& rule = Rules[i];
    return rule.form == kFlat && rule.begin < rule.end ? TestIds[rule.begin] : -1;
  };
  for (size_t i = Rules.size(); i-- > 0;) {
    const int64_t test = opening(i);
    const bool joins = test >= 0 && i + 1 < Rules.size() && opening(i + 1) == test;
    SameFirstTestUntil[i] = joins ? SameFirstTestUntil[i + 1] : static_cast<uint32_t>(i + 1);
  }
}

bool CRuleTests::Describes(const CKeyWordEntry& entry) const {
  if (entry.Rules.size() != sources_.size()) return false;
  // Asked at every use of a long entry: the whole array is compared without
  // a branch per rule, which the compiler turns into wide compares.
  uintptr_t differ = 0;
  for (size_t i = 0; i < sources_.size(); ++i) {
    differ |= reinterpret_cast<uintptr_t>(entry.Rules[i].get()) ^
              reinterpret_cast<uintptr_t>(sources_[i]);
  }
  return differ == 0;
}

}  // namespace qob
