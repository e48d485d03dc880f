// The dictionary-driven type changes (prefixes T, F, N, C and M).
#include "qob/insertion/type_change.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "lexibase/lexibase.h"
#include "qob/analysis/lengdic.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/dictionary/kept_lookups.h"
#include "qob/translation_user.h"

namespace qob {

// The type-change entries one thread was given: for each key (prefix and
// type) the entry's data, or nothing when the dictionary holds no entry
// with data. Every pass asks the key of every word of every sentence, and
// few keys have an entry: most words are passed over after one small
// search. Kept for one dictionary object, with the parts it had and
// Lexibase's change count, so an answer kept is the one the dictionary
// gives now (as KeptLookup's). Bounded: when kMaxKept are kept, the next
// one kept starts afresh.
class TypeChangeAnswers {
 public:
  static constexpr size_t kMaxKept = 4096;

  // The data of the entry of `prefix` + `type` with data, or null. Valid
  // until the next call on this thread.
  const std::string* Find(CHugeDic& dictionary, const std::string& prefix,
                          const std::string& type) {
    // Read before the dictionary is asked: a change made meanwhile leaves a
    // later count, which forgets what this call keeps.
    const int64_t changes = LbChangeCount();
    const size_t length = prefix.size() + type.size();
    // Short keys (a letter and a two-letter type, nearly always) are
    // looked for as a number: their letters and their length. The answer
    // kept for one is found here, in a few reads; the rest is out of line.
    if (length < sizeof(uint64_t) && KeptFor(dictionary, changes)) {
      uint64_t packed = length;
      for (const char c : prefix) packed = (packed << 8) | static_cast<unsigned char>(c);
      for (const char c : type) packed = (packed << 8) | static_cast<unsigned char>(c);
      const ShortSlot& slot = short_slots_[FindSlot(packed)];
      if (slot.key != 0) return Answered(short_data_[slot.index]);
    }
    return FindNew(dictionary, prefix, type, changes);
  }

 private:
  using Data = std::optional<std::string>;

  // Find for a key whose answer is not kept, or a dictionary whose answers
  // are not.
  [[gnu::noinline]] const std::string* FindNew(CHugeDic& dictionary, const std::string& prefix,
                                               const std::string& type, int64_t changes) {
    if (!KeptFor(dictionary, changes)) {
      ClearShort(kFirstSlots);
      long_keys_.clear();
      changes_ = changes;
      dictionary_ = &dictionary;
      parts_ = dictionary.Parts;
      part_count_ = dictionary.PartCount;
    }
    const size_t length = prefix.size() + type.size();
    if (length >= sizeof(uint64_t)) return Answer(long_keys_, dictionary, prefix + type);
    uint64_t packed = length;
    for (const char c : prefix) packed = (packed << 8) | static_cast<unsigned char>(c);
    for (const char c : type) packed = (packed << 8) | static_cast<unsigned char>(c);
    size_t slot = FindSlot(packed);
    if (short_slots_[slot].key != 0) return Answered(short_data_[short_slots_[slot].index]);
    Data data = Ask(short_data_.size(), dictionary, prefix + type);
    // Ask may have emptied the table: the key's slot is found again.
    slot = FindSlot(packed);
    short_slots_[slot] = {packed + 1, static_cast<uint32_t>(short_data_.size())};
    short_data_.push_back(std::move(data));
    if (2 * short_data_.size() > short_slots_.size()) Regrow(2 * short_slots_.size());
    return Answered(short_data_.back());
  }

  // A short key's place: its packed form plus one (0: an empty slot) and
  // its answer in short_data_. The keys are looked for in an open table, a
  // few reads for the answer nearly every word asks for.
  struct ShortSlot {
    uint64_t key = 0;
    uint32_t index = 0;
  };
  static const std::string* Answered(const Data& data) { return data ? &*data : nullptr; }
  // The slot of `packed`, or the empty slot where it would go.
  size_t FindSlot(uint64_t packed) const {
    const size_t mask = short_slots_.size() - 1;
    size_t slot = static_cast<size_t>((packed * 0x9e3779b97f4a7c15ULL) >> 40) & mask;
    while (short_slots_[slot].key != 0 && short_slots_[slot].key != packed + 1) {
      slot = (slot + 1) & mask;
    }
    return slot;
  }
  // Empties the short keys' table, `slots` places (a power of two).
  void ClearShort(size_t slots) {
    short_slots_.assign(slots, ShortSlot{});
    short_data_.clear();
  }
  // Puts the kept short keys in a table of `slots` places.
  void Regrow(size_t slots) {
    std::vector<ShortSlot> old(slots);
    old.swap(short_slots_);
    for (const ShortSlot& kept : old) {
      if (kept.key != 0) short_slots_[FindSlot(kept.key - 1)] = kept;
    }
  }

  bool KeptFor(const CHugeDic& dictionary, int64_t changes) const {
    if (dictionary_ != &dictionary || changes_ != changes || part_count_ != dictionary.PartCount) {
      return false;
    }
    for (int32_t i = 0; i < part_count_ && i < CHugeDic::kMaxParts; ++i) {
      if (parts_[static_cast<size_t>(i)] != dictionary.Parts[static_cast<size_t>(i)]) return false;
    }
    return true;
  }

  // What the dictionary holds for `key`; with `kept` answers kept in the
  // map it goes to, which is emptied when full.
  Data Ask(size_t kept, CHugeDic& dictionary, const std::string& key) {
    if (kept >= kMaxKept) {
      ClearShort(kFirstSlots);
      long_keys_.clear();
    }
    std::string data;
    if (KeptLookup(dictionary, key, data) && !data.empty()) return data;
    return std::nullopt;
  }

  const std::string* Answer(std::unordered_map<std::string, Data>& kept, CHugeDic& dictionary,
                            const std::string& key) {
    auto it = kept.find(key);
    if (it == kept.end()) it = kept.emplace(key, Ask(kept.size(), dictionary, key)).first;
    return it->second ? &*it->second : nullptr;
  }

  int64_t changes_ = -1;
  const CHugeDic* dictionary_ = nullptr;
  std::array<LbHandle, CHugeDic::kMaxParts> parts_{};
  int32_t part_count_ = 0;
  static constexpr size_t kFirstSlots = 64;
  std::vector<ShortSlot> short_slots_ = std::vector<ShortSlot>(kFirstSlots);
  std::vector<Data> short_data_;
  std::unordered_map<std::string, Data> long_keys_;
};

namespace {

// Whether two types are the same: a type is a few letters, told apart
// here for less than the library's comparison costs to call.
bool SameType(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The calling thread's answers (one look-up of the thread's storage per
// call, not one per use).
[[gnu::noinline]] TypeChangeAnswers& ThreadTypeChanges() {
  thread_local TypeChangeAnswers answers;
  return answers;
}

}  // namespace

CChangeWordType::CChangeWordType(CTranslationUser* user, COracion* sentence, std::string prefix)
    : CStepInSentence(user, sentence), Prefix(std::move(prefix)) {}

CHugeDic* CChangeWordType::GetDictionary() const {
  return User ? User->PairData().SourceDictionary(0) : nullptr;
}

WordNode* CChangeWordType::Step(WordNode* node, CWord* word) {
  // Mostly the same already: the word-translation pass walks a word again
  // for every span whose context reaches it.
  if (!SameType(word->SavedType, word->Type)) word->SavedType = word->Type;
  CHugeDic* dictionary = GetDictionary();
  if (!dictionary) return node;
  // Every word asks for the entry of its type: few keys, asked again and
  // again.
  if (!answers_) answers_ = &ThreadTypeChanges();
  const std::string* entry = answers_->Find(*dictionary, Prefix, word->Type);
  if (!entry) return node;
  Evaluated = true;
  // A copy: the evaluation works on it, and may ask for entries again.
  std::string data = *entry;
  // The evaluation may clear the flag (a plain meaning does); the change
  // keeps the one the word had.
  const bool reflexive = word->Reflexive;
  CLengDic evaluator(User, Sentence);
  evaluator.Evaluate(node, data, 0, false);
  // An entry that evaluates to nothing for this word (a choice none of
  // whose conditions holds) leaves its type alone.
  if (!data.empty()) SetType(*word, data, reflexive);
  return node;
}

void CChangeWordType::SetType(CWord& word, const std::string& type, bool reflexive) {
  word.Type = type;
  word.TypeChanged = true;
  word.Reflexive = reflexive;
}

void CChangeWordTypeForMood::SetType(CWord&, const std::string&, bool) {}

}  // namespace qob
