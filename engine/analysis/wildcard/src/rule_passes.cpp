// The rule passes: keys of a word, the rules under each key, the first
// matching rule applied.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

#include "qob/translation_user.h"
#include "qob/wildcard/comodin.h"
#include "qob/wildcard/rule_stages.h"

namespace qob {

namespace {

// Entries with fewer rules are tried through the rules themselves: the
// flat tests' look-up would cost more than it saves.
constexpr size_t kFlatRulesFrom = 8;

}  // namespace

WordNode* CSetFalseNoEnComodinFlag::Step(WordNode* node, CWord* word) {
  word->NotToPhrase = false;
  return node;
}

CExeWordAndTypeCmd::CExeWordAndTypeCmd(CTranslationUser* user, COracion* sentence, bool changed,
                                       bool by_text, bool by_type)
    : CStepInSentenceWithXX(user, sentence), Changed(changed), ByText(by_text), ByType(by_type) {}

CDccComodin* CExeWordAndTypeCmd::SourceRules(int index) const {
  return User ? User->PairData().Source().RuleDictionary(index) : nullptr;
}

CDccComodin* CExeWordAndTypeCmd::PairRules(int index) const {
  return User ? User->PairData().RuleDictionary(index) : nullptr;
}

CDccComodin* CExeWordAndTypeCmd::RuleDictionary() const { return SourceRules(2); }

bool CExeWordAndTypeCmd::FindEntry(const std::string& key) {
  const CDccComodin* rules = RuleDictionary();
  Entry = rules ? rules->FindKeywordEntry(key) : nullptr;
  return Entry != nullptr;
}

const CCompiledRuleTable* CExeWordAndTypeCmd::GetRuleTable() const {
  const CDccComodin* rules = RuleDictionary();
  return rules ? &rules->GetRuleTable() : nullptr;
}

std::string CExeWordAndTypeCmd::GetSourceName() const {
  const CDccComodin* rules = RuleDictionary();
  return rules ? rules->GetSourceName() : std::string();
}

void CExeWordAndTypeCmd::ListVariants(std::vector<std::string>& variants, const CWord& word) {
  // The array's texts are assigned in place, so a pass that lists the keys
  // of every word reuses their buffers rather than allocating new ones.
  size_t n = 0;
  auto next = [&variants, &n]() -> std::string& {
    if (n == variants.size()) variants.emplace_back();
    return variants[n++];
  };
  if (ByText) {
    next().assign(word.Text);
    if (word.Key != word.Text) next().assign(word.Key);
    if (word.Root != word.Key && word.Root != word.Text) next().assign(word.Root);
  }
  if (ByType) next().assign(1, '$').append(word.Type).push_back('$');
  variants.resize(n);
}

void CExeWordAndTypeCmd::ClearPhraseFlags() {
  if (!flags_clear_) {
    // Flags may stand anywhere (an earlier pass set them): once, all.
    CSetFalseNoEnComodinFlag all(User, Sentence);
    all.Run();
    flags_clear_ = true;
    flagged_after_ = flagged_through_ = nullptr;
    return;
  }
  if (!flagged_after_ && !flagged_through_) return;
  // Only the last applied rule's span may hold flags since the last clear.
  WordNode* node = flagged_after_ ? flagged_after_->Next() : Sentence->Words.Head();
  for (; node; node = node->Next()) {
    if (CWord* word = node->Word()) word->NotToPhrase = false;
    if (node == flagged_through_) break;
  }
  flagged_after_ = flagged_through_ = nullptr;
}

void CExeWordAndTypeCmd::GatherWindow(const CRuleTests& tests) {
  const int back = -tests.FirstPlace;
  const size_t size = static_cast<size_t>(back + tests.LastPlace + 1);
  window_.assign(size, nullptr);
  present_.assign(size, false);
  WordNode* node = CurrentNode;
  for (int place = 0; place <= tests.LastPlace && node; ++place, node = node->Next()) {
    present_[static_cast<size_t>(back + place)] = true;
    window_[static_cast<size_t>(back + place)] = node->Word();
  }
  node = CurrentNode ? CurrentNode->Prev() : nullptr;
  for (int place = 1; place <= back && node; ++place, node = node->Prev()) {
    present_[static_cast<size_t>(back - place)] = true;
    window_[static_cast<size_t>(back - place)] = node->Word();
  }
  answers_.assign(tests.Tests.size(), -1);
  auto has_word = [this, back](int place) {
    const size_t at = static_cast<size_t>(back + place);
    return present_[at] && window_[at] != nullptr;
  };
  words_from_ = 0;
  words_to_ = -1;
  if (!has_word(0)) return;
  words_to_ = 0;
  while (words_to_ < tests.LastPlace && has_word(words_to_ + 1)) ++words_to_;
  while (words_from_ > tests.FirstPlace && has_word(words_from_ - 1)) --words_from_;
}

// Asked for rule after rule of a long entry: the item tests are put in line.
[[gnu::flatten]] uint32_t CExeWordAndTypeCmd::FailedTest(const CRuleTests& tests, size_t index,
                                                         CComodinItemKey& probe) {
  const CRuleTests::Rule& rule = tests.Rules[index];
  const int back = -tests.FirstPlace;
  // The item tests have no effects, so their order and a short cut leave
  // the answer as the matcher's walk gives it.
  for (uint32_t i = rule.begin; i < rule.end; ++i) {
    const uint32_t id = tests.TestIds[i];
    int8_t& answer = answers_[id];
    if (answer < 0) {
      const CRuleTests::Test& test = tests.Tests[id];
      const CWord& word = *window_[static_cast<size_t>(back + test.offset)];
      answer = probe.TestHolds(test.kind, test.value, word) ? 1 : 0;
    }
    if (answer == 0) return id;
  }
  return kNoTest;
}

void CExeWordAndTypeCmd::DropRulesOf(const CRuleTests& tests, uint32_t test, size_t from) {
  if (const uint32_t set = tests.TestSet[test]; set != CRuleTests::kNoSet) {
    const uint64_t* drop = tests.TestSets.data() + size_t{set} * tests.SetWords;
    for (size_t w = from / 64; w < tests.SetWords; ++w) to_try_[w] &= ~drop[w];
    return;
  }
  for (uint32_t at = tests.TestRuleStarts[test]; at < tests.TestRuleStarts[test + 1]; ++at) {
    const uint32_t r = tests.TestRules[at];
    to_try_[r / 64] &= ~(uint64_t{1} << (r % 64));
  }
}

void CExeWordAndTypeCmd::StartTries(const CRuleTests& tests) {
  const size_t words = tests.SetWords;
  const uint64_t* before =
      tests.FirstBefore.data() + static_cast<size_t>(words_from_ - tests.FirstPlace) * words;
  const uint64_t* after = tests.LastAfter.data() + static_cast<size_t>(words_to_ + 1) * words;
  to_try_.resize(words);
  for (size_t w = 0; w < words; ++w) to_try_[w] = tests.MayHold[w] & ~(before[w] | after[w]);
}

size_t CExeWordAndTypeCmd::NextToTry(size_t from) const {
  size_t word = from / 64;
  if (word >= to_try_.size()) return SIZE_MAX;
  uint64_t bits = to_try_[word] & (~uint64_t{0} << (from % 64));
  while (bits == 0) {
    if (++word == to_try_.size()) return SIZE_MAX;
    bits = to_try_[word];
  }
  return word * 64 + static_cast<size_t>(std::countr_zero(bits));
}

// Asked for word after word of every pass: the filter's questions are put
// in line here, where a call would cost about as much as the answer.
[[gnu::flatten]] bool CExeWordAndTypeCmd::MayHaveRules(const CDccComodin& rules,
                                                       const CWord& word) {
  // The filter, asked here, spares the call for the keys it rules out.
  const auto& entries = rules.GetRuleTable().KeywordEntries;
  auto filed = [&rules, &entries](std::string_view key) {
    return entries.MayHold(key) && rules.FindKeywordEntry(key) != nullptr;
  };
  // A key equal to one asked before gets the same answer again: the filter
  // gives it for less than comparing the texts.
  if (ByText && (filed(word.Text) || filed(word.Key) || filed(word.Root))) return true;
  if (!ByType) return false;
  // The type key is built only when the filter cannot rule it out.
  if (!entries.MayHold('$', word.Type, '$')) return false;
  const size_t size = word.Type.size();
  type_key_.resize(size + 2);
  type_key_.front() = '$';
  word.Type.copy(type_key_.data() + 1, size);
  type_key_.back() = '$';
  return filed(type_key_);
}

// In line as MayHaveRules, for the same reason.
[[gnu::flatten]] size_t CExeWordAndTypeCmd::FiledKeys(const CDccComodin& rules, const CWord& word) {
  const auto& entries = rules.GetRuleTable().KeywordEntries;
  size_t n = 0;
  // `key` passed the filter, which rules most keys out for less than
  // comparing a key with the word's others.
  auto take = [this, &rules, &n](std::string_view key) {
    const CKeyWordEntry* entry = rules.FindKeywordEntry(key);
    if (!entry) return;
    if (n == keys_.size()) keys_.emplace_back();
    keys_[n].assign(key);
    if (n == key_entries_.size()) key_entries_.emplace_back();
    key_entries_[n] = entry;
    ++n;
  };
  if (ByText) {
    if (entries.MayHold(word.Text)) take(word.Text);
    if (entries.MayHold(word.Key) && word.Key != word.Text) take(word.Key);
    if (entries.MayHold(word.Root) && word.Root != word.Key && word.Root != word.Text) {
      take(word.Root);
    }
  }
  // The type key is built only when the filter cannot rule it out.
  if (ByType && entries.MayHold('$', word.Type, '$')) {
    const size_t size = word.Type.size();
    type_key_.resize(size + 2);
    type_key_.front() = '$';
    word.Type.copy(type_key_.data() + 1, size);
    type_key_.back() = '$';
    take(type_key_);
  }
  return n;
}

// The walk asks every word: MayHaveRules is put in line.
[[gnu::flatten]] bool CExeWordAndTypeCmd::MayChange(const COracion& sentence, WordNode** first) {
  *first = nullptr;
  // The walk starts at the head's boundary word: when that has rules, so
  // must the walk.
  const CDccComodin* rules = RuleDictionary();
  if (!rules) return false;
  if (MayHaveRules(*rules, COracion::BoundaryWord())) return true;
  for (WordNode* node = sentence.Words.Head(); node; node = node->Next()) {
    const CWord* word = node->Word();
    if (word && MayHaveRules(*rules, *word)) {
      *first = node;
      return true;
    }
  }
  return false;
}

WordNode* CExeWordAndTypeCmd::Step(WordNode* node, CWord* word) {
  CurrentNode = node;
  // Most words have no rules under any of their keys: those are passed over
  // without a copy of their keys. The keys with rules are copied, and their
  // entries found, before any rule applies (a rule changes the word).
  const CDccComodin* rules = RuleDictionary();
  const size_t filed = rules ? FiledKeys(*rules, *word) : 0;
  if (filed == 0) {
    Entry = nullptr;
    return CurrentNode;
  }
  const CCompiledRuleTable* table = GetRuleTable();
  for (size_t k = 0; k < filed; ++k) {
    const std::string& key = keys_[k];
    Entry = key_entries_[k];
    // Most attempts fail on their items: they are tested on a probe that
    // allocates nothing, and the matcher, with its composite word, is made
    // only for the rule that holds (the same test again, on the same nodes).
    CComodinItemKey probe(Sentence, CurrentNode, table, std::string());
    // An entry of many rules is tried through its flat tests, each asked
    // once at this node however many rules share it.
    std::shared_ptr<const CRuleTests> flat;
    if (Entry->Rules.size() >= kFlatRulesFrom) {
      flat = rules->RuleTestsOf(*Entry);
      if (flat) GatherWindow(*flat);
    }
    // Flags the last applied rule set are cleared before the first attempt;
    // an attempt that fails sets none, and one that holds ends the loop.
    if (!Entry->Rules.empty()) ClearPhraseFlags();
    // The rule that holds on the probe, tried on the matcher: applied (true)
    // or not after all (false).
    bool stop = false;
    auto apply = [&](const CMatchItem* rule) {
      CComodin matcher(User, Sentence, CurrentNode, table, key);
      if (!matcher.Match(rule)) return false;
      // The blocks change nodes only inside the span: the nodes around it
      // stay and bound every flag the rule may set.
      WordNode* before = matcher.SpanFirst->Prev();
      WordNode* after = matcher.SpanLast->Next();
      flags_clear_ = flags_clear_ && before && after;  // an open end: clear all next time
      flagged_after_ = before;
      flagged_through_ = after;
      Applied = true;
      matcher.ApplyActionBlock();
      if (!matcher.Stop) matcher.ApplyPhraseBlock();
      if (matcher.Stop) {
        stop = true;
        return true;
      }
      CurrentNode = matcher.EndOfSpan();
      Changed = true;
      return true;
    };
    if (flat) {
      StartTries(*flat);
      for (size_t index = NextToTry(0); index != SIZE_MAX; index = NextToTry(index + 1)) {
        const CMatchItem* rule = Entry->Rules[index].get();
        if (flat->Rules[index].form == CRuleTests::kDirect) {
          if (!probe.Match(rule)) continue;
        } else if (const uint32_t failed = FailedTest(*flat, index, probe); failed != kNoTest) {
          DropRulesOf(*flat, failed, index);
          continue;
        }
        if (apply(rule)) break;
      }
    } else {
      for (const auto& rule : Entry->Rules) {
        if (probe.Match(rule.get()) && apply(rule.get())) break;
      }
    }
    if (stop) return nullptr;
  }
  return CurrentNode;
}

}  // namespace qob
