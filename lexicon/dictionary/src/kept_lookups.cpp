#include "qob/dictionary/kept_lookups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "lexibase/lexibase.h"
#include "qob/dictionary/huge_dic.h"

namespace qob {
namespace {

struct Answer {
  int result = 0;
  std::string data;  // when result is 1
};

// Keys are found without being copied.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// The answers of one dictionary object, and the parts it had when they
// were given.
struct DictionaryAnswers {
  std::array<LbHandle, CHugeDic::kMaxParts> parts{};
  int32_t part_count = 0;
  std::unordered_map<std::string, Answer, TextHash, std::equal_to<>> answers;
};

struct ThreadAnswers {
  int64_t changes = -1;
  size_t size = 0;
  std::unordered_map<const CHugeDic*, DictionaryAnswers> dictionaries;
  // The dictionary asked last and its answers (an element of
  // `dictionaries`, which stays where it is until they are cleared): runs
  // of questions go to one dictionary.
  const CHugeDic* last = nullptr;
  DictionaryAnswers* last_answers = nullptr;

  DictionaryAnswers& Of(const CHugeDic& dictionary) {
    if (last != &dictionary) {
      last_answers = &dictionaries[&dictionary];
      last = &dictionary;
    }
    return *last_answers;
  }
  void Clear() {
    dictionaries.clear();
    last = nullptr;
    last_answers = nullptr;
    size = 0;
  }
};

// Whether `mine` was kept for the parts the dictionary has now: only the
// parts in use are compared, as they alone give the answers.
bool SameParts(const DictionaryAnswers& mine, const CHugeDic& dictionary) {
  if (mine.part_count != dictionary.PartCount) return false;
  const auto count = static_cast<size_t>(std::clamp(dictionary.PartCount, 0, CHugeDic::kMaxParts));
  return std::equal(dictionary.Parts.begin(), dictionary.Parts.begin() + count, mine.parts.begin());
}

// The answers of Lookup, and apart from them those of ContainsKey (which
// keep no data).
thread_local ThreadAnswers t_answers;
thread_local ThreadAnswers t_contains;
thread_local ThreadAnswers t_starts;
thread_local ThreadAnswers t_exact_or_partial;

// What `ask(answer)` gives for `key` (setting answer.result, and
// answer.data when it is 1), from `kept` when asked before.
template <typename Ask>
int Kept(ThreadAnswers& kept, CHugeDic& dictionary, const std::string& key, std::string* data,
         Ask ask) {
  // Read before the dictionary is asked: a change made meanwhile leaves a
  // later count, which forgets what this call keeps.
  const int64_t changes = LbChangeCount();
  if (changes != kept.changes) {
    kept.Clear();
    kept.changes = changes;
  }
  DictionaryAnswers& mine = kept.Of(dictionary);
  if (!SameParts(mine, dictionary)) {
    kept.size -= mine.answers.size();
    mine.answers.clear();
    mine.parts = dictionary.Parts;
    mine.part_count = dictionary.PartCount;
  }
  if (const auto it = mine.answers.find(key); it != mine.answers.end()) {
    if (it->second.result == 1 && data) *data = it->second.data;
    return it->second.result;
  }
  Answer answer;
  ask(answer);
  const int result = answer.result;
  if (result == 1 && data) *data = answer.data;
  if (kept.size >= kMaxKeptLookups) {
    kept.Clear();
    kept.changes = changes;
    DictionaryAnswers& fresh = kept.Of(dictionary);
    fresh.parts = dictionary.Parts;
    fresh.part_count = dictionary.PartCount;
    fresh.answers.emplace(key, std::move(answer));
  } else {
    mine.answers.emplace(key, std::move(answer));
  }
  ++kept.size;
  return result;
}

}  // namespace

int KeptLookup(CHugeDic& dictionary, const std::string& key, std::string& data) {
  return Kept(t_answers, dictionary, key, &data,
              [&](Answer& answer) { answer.result = dictionary.Lookup(key, answer.data); });
}

int KeptContainsKey(CHugeDic& dictionary, const std::string& key) {
  return Kept(t_contains, dictionary, key, nullptr,
              [&](Answer& answer) { answer.result = dictionary.ContainsKey(key); });
}

bool KeptMayStartKey(CHugeDic& dictionary, const std::string& key) {
  return Kept(t_starts, dictionary, key, nullptr, [&](Answer& answer) {
           answer.result =
               dictionary.FindInParts(key) || dictionary.HasKeyStartingWith(key) ? 1 : 0;
         }) == 1;
}

int KeptFindExactOrPartial(CHugeDic& dictionary, const std::string& key) {
  return Kept(t_exact_or_partial, dictionary, key, nullptr,
              [&](Answer& answer) { answer.result = dictionary.FindExactOrPartial(key); });
}

}  // namespace qob
