#include "qob/dictionary/kept_lookups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

// Keys are found without being copied. They are short (a word, a type, two
// words of a phrase) and asked for several times a word: each is hashed
// from a few loads of its bytes, not byte by byte. Not noexcept, so the
// table keeps each key's hash and compares it before the texts.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const {
    const size_t n = text.size();
    const char* p = text.data();
    auto load = [](const char* at, size_t bytes) {
      uint64_t value = 0;
      std::memcpy(&value, at, bytes);
      return value;
    };
    auto mix = [](uint64_t h, uint64_t value) {
      h = (h ^ value) * 0x9e3779b97f4a7c15ULL;
      return h ^ (h >> 32);
    };
    uint64_t h = n * 0xff51afd7ed558ccdULL;
    if (n >= 8) {
      // Whole words of eight bytes, then the last eight (overlapping).
      size_t at = 0;
      for (; at + 8 < n; at += 8) h = mix(h, load(p + at, 8));
      h = mix(h, load(p + n - 8, 8));
    } else if (n >= 4) {
      h = mix(h, load(p, 4) | load(p + n - 4, 4) << 32);
    } else if (n > 0) {
      const auto byte = [p](size_t at) {
        return static_cast<uint64_t>(static_cast<unsigned char>(p[at]));
      };
      h = mix(h, byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
    }
    return static_cast<size_t>(h);
  }
};

// The answers of one dictionary object, and the parts it had when they
// were given.
struct DictionaryAnswers {
  using Answers = std::unordered_map<std::string, Answer, TextHash, std::equal_to<>>;
  // A key asked lately, by its hash: the same few keys come word after
  // word, and are found here without the table's walk. `kept` is an element
  // of `answers` (which stays where it is until they are cleared) or null.
  struct Recent {
    size_t hash = 0;
    const Answers::value_type* kept = nullptr;
  };
  static constexpr size_t kRecent = 256;

  std::array<LbHandle, CHugeDic::kMaxParts> parts{};
  int32_t part_count = 0;
  Answers answers;
  std::array<Recent, kRecent> recent{};

  void ClearAnswers() {
    answers.clear();
    recent.fill(Recent{});
  }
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

// The answers of Lookup, and apart from them those of each other question
// (which keep no data).
struct ThreadKept {
  ThreadAnswers lookup;
  ThreadAnswers contains;
  ThreadAnswers starts;
  ThreadAnswers exact_or_partial;
};

// The calling thread's answers: its storage is looked up once per question.
[[gnu::noinline]] ThreadKept& ThisThreadsKept() {
  thread_local ThreadKept kept;
  return kept;
}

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
    mine.ClearAnswers();
    mine.parts = dictionary.Parts;
    mine.part_count = dictionary.PartCount;
  }
  const size_t hash = TextHash()(key);
  DictionaryAnswers::Recent& recent = mine.recent[hash % DictionaryAnswers::kRecent];
  if (recent.hash == hash && recent.kept && recent.kept->first == key) {
    if (recent.kept->second.result == 1 && data) *data = recent.kept->second.data;
    return recent.kept->second.result;
  }
  if (const auto it = mine.answers.find(key); it != mine.answers.end()) {
    recent = {hash, &*it};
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
    recent = {hash, &*mine.answers.emplace(key, std::move(answer)).first};
  }
  ++kept.size;
  return result;
}

}  // namespace

int KeptLookup(CHugeDic& dictionary, const std::string& key, std::string& data) {
  return Kept(ThisThreadsKept().lookup, dictionary, key, &data,
              [&](Answer& answer) { answer.result = dictionary.Lookup(key, answer.data); });
}

int KeptContainsKey(CHugeDic& dictionary, const std::string& key) {
  return Kept(ThisThreadsKept().contains, dictionary, key, nullptr,
              [&](Answer& answer) { answer.result = dictionary.ContainsKey(key); });
}

bool KeptMayStartKey(CHugeDic& dictionary, const std::string& key) {
  return Kept(ThisThreadsKept().starts, dictionary, key, nullptr, [&](Answer& answer) {
           answer.result =
               dictionary.FindInParts(key) || dictionary.HasKeyStartingWith(key) ? 1 : 0;
         }) == 1;
}

int KeptFindExactOrPartial(CHugeDic& dictionary, const std::string& key) {
  return Kept(ThisThreadsKept().exact_or_partial, dictionary, key, nullptr,
              [&](Answer& answer) { answer.result = dictionary.FindExactOrPartial(key); });
}

}  // namespace qob
