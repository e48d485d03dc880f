#include "qob/dictionary/kept_lookups.h"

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

  void Clear() {
    dictionaries.clear();
    size = 0;
  }
};

thread_local ThreadAnswers t_answers;

}  // namespace

int KeptLookup(CHugeDic& dictionary, const std::string& key, std::string& data) {
  ThreadAnswers& kept = t_answers;
  // Read before the dictionary is asked: a change made meanwhile leaves a
  // later count, which forgets what this call keeps.
  const int64_t changes = LbChangeCount();
  if (changes != kept.changes) {
    kept.Clear();
    kept.changes = changes;
  }
  DictionaryAnswers& mine = kept.dictionaries[&dictionary];
  if (mine.part_count != dictionary.PartCount || mine.parts != dictionary.Parts) {
    kept.size -= mine.answers.size();
    mine.answers.clear();
    mine.parts = dictionary.Parts;
    mine.part_count = dictionary.PartCount;
  }
  if (const auto it = mine.answers.find(key); it != mine.answers.end()) {
    if (it->second.result == 1) data = it->second.data;
    return it->second.result;
  }
  Answer answer;
  answer.result = dictionary.Lookup(key, answer.data);
  const int result = answer.result;
  if (result == 1) data = answer.data;
  if (kept.size >= kMaxKeptLookups) {
    kept.Clear();
    kept.changes = changes;
    DictionaryAnswers& fresh = kept.dictionaries[&dictionary];
    fresh.parts = dictionary.Parts;
    fresh.part_count = dictionary.PartCount;
    fresh.answers.emplace(key, std::move(answer));
  } else {
    mine.answers.emplace(key, std::move(answer));
  }
  ++kept.size;
  return result;
}

}  // namespace qob
