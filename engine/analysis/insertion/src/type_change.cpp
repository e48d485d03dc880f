// The dictionary-driven type changes (prefixes T, F, N, C and M).
#include "qob/insertion/type_change.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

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
    if (!KeptFor(dictionary, changes)) {
      short_keys_.clear();
      long_keys_.clear();
      changes_ = changes;
      dictionary_ = &dictionary;
      parts_ = dictionary.Parts;
      part_count_ = dictionary.PartCount;
    }
    const size_t length = prefix.size() + type.size();
    if (length >= sizeof(uint64_t)) return Answer(long_keys_, dictionary, prefix + type);
    // Short keys (a letter and a two-letter type, nearly always) are
    // looked for as a number: their letters and their length.
    uint64_t packed = length;
    for (const std::string* part : {&prefix, &type}) {
      for (const char c : *part) packed = (packed << 8) | static_cast<unsigned char>(c);
    }
    auto it = short_keys_.find(packed);
    if (it == short_keys_.end()) {
      it = short_keys_.emplace(packed, Ask(short_keys_.size(), dictionary, prefix + type)).first;
    }
    return it->second ? &*it->second : nullptr;
  }

 private:
  using Data = std::optional<std::string>;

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
      short_keys_.clear();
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
  std::unordered_map<uint64_t, Data> short_keys_;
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
