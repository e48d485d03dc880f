#include "qob/rules/rule_tests.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace qob {
namespace {

// The positions of the distinct tests, by their 48-bit key: an entry of
// thousands of rules asks for each of its tens of thousands of tests, and
// holds only some hundreds distinct ones, so a probe mostly finds its key
// in the first slot.
class TestPositions {
 public:
  // The position of `key`; `next` (then added) when it is new.
  uint32_t Find(uint64_t key, uint32_t next) {
    if (2 * (used_ + 1) > keys_.size()) Grow();
    const size_t mask = keys_.size() - 1;
    for (size_t at = Slot(key);; at = (at + 1) & mask) {
      if (keys_[at] == key) return positions_[at];
      if (keys_[at] == kEmpty) {
        keys_[at] = key;
        positions_[at] = next;
        ++used_;
        return next;
      }
    }
  }

 private:
  static constexpr uint64_t kEmpty = ~uint64_t{0};  // no 48-bit key
  size_t Slot(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> shift_);
  }
  void Grow() {
    std::vector<uint64_t> keys(keys_.empty() ? 64 : keys_.size() * 2, kEmpty);
    std::vector<uint32_t> positions(keys.size());
    shift_ = 64 - std::countr_zero(keys.size());
    keys.swap(keys_);
    positions.swap(positions_);
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == kEmpty) continue;
      size_t at = Slot(keys[i]);
      while (keys_[at] != kEmpty) at = (at + 1) & (keys_.size() - 1);
      keys_[at] = keys[i];
      positions_[at] = positions[i];
    }
  }
  std::vector<uint64_t> keys_;
  std::vector<uint32_t> positions_;
  size_t used_ = 0;
  int shift_ = 64;
};

}  // namespace

CRuleTests::CRuleTests(const CKeyWordEntry& entry) {
  TestPositions known;  // (place, kind, value) -> position in Tests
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
          const auto next = static_cast<uint32_t>(Tests.size());
          const uint32_t at = known.Find(key, next);
          if (at == next) Tests.push_back(test);
          TestIds.push_back(at);
        }
      }
      flat.end = static_cast<uint32_t>(TestIds.size());
      FirstPlace = std::min<int>(FirstPlace, flat.first);
      LastPlace = std::max<int>(LastPlace, flat.last);
    }
    Rules.push_back(flat);
  }
  // The two lists grew one test at a time and stay as long as the table:
  // the room doubling left is given back (a pair's large entries hold tens
  // of thousands of tests).
  Tests.shrink_to_fit();
  TestIds.shrink_to_fit();
  SetWords = (Rules.size() + 63) / 64;
  const auto add = [this](std::vector<uint64_t>& sets, size_t set, size_t rule) {
    sets[set * SetWords + rule / 64] |= uint64_t{1} << (rule % 64);
  };
  MayHold.assign(SetWords, 0);
  FirstBefore.assign(static_cast<size_t>(1 - FirstPlace) * SetWords, 0);
  LastAfter.assign(static_cast<size_t>(LastPlace + 2) * SetWords, 0);
  TestRuleStarts.assign(Tests.size() + 1, 0);
  std::vector<uint32_t> listed(Tests.size(), UINT32_MAX);  // the last rule listed under a test
  for (size_t r = 0; r < Rules.size(); ++r) {
    const Rule& rule = Rules[r];
    if (rule.form == kNever) continue;
    add(MayHold, 0, r);
    if (rule.form != kFlat) continue;
    for (int p = rule.first + 1; p <= 0; ++p)
      add(FirstBefore, static_cast<size_t>(p - FirstPlace), r);
    for (int p = -1; p < rule.last; ++p) add(LastAfter, static_cast<size_t>(p + 1), r);
    // A rule that tests one thing twice is listed once under it.
    for (uint32_t i = rule.begin; i < rule.end; ++i) {
      if (listed[TestIds[i]] == r) continue;
      listed[TestIds[i]] = static_cast<uint32_t>(r);
      ++TestRuleStarts[TestIds[i] + 1];
    }
  }
  for (size_t t = 0; t < Tests.size(); ++t) TestRuleStarts[t + 1] += TestRuleStarts[t];
  TestRules.resize(TestRuleStarts.back());
  std::vector<uint32_t> at(TestRuleStarts.begin(), TestRuleStarts.end() - 1);
  TestSet.assign(Tests.size(), kNoSet);
  uint32_t sets = 0;
  for (size_t t = 0; t < Tests.size(); ++t) {
    if (TestRuleStarts[t + 1] - TestRuleStarts[t] >= SetWords) TestSet[t] = sets++;
  }
  TestSets.assign(size_t{sets} * SetWords, 0);
  std::fill(listed.begin(), listed.end(), UINT32_MAX);
  for (uint32_t r = 0; r < Rules.size(); ++r) {
    const Rule& rule = Rules[r];
    if (rule.form != kFlat) continue;
    for (uint32_t i = rule.begin; i < rule.end; ++i) {
      const uint32_t t = TestIds[i];
      if (listed[t] == r) continue;
      listed[t] = r;
      TestRules[at[t]++] = r;
      if (TestSet[t] != kNoSet) add(TestSets, TestSet[t], r);
    }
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
