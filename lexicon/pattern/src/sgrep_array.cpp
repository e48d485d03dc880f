#include "qob/pattern/sgrep_array.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "pattern_file.h"

namespace qob {

using pattern_internal::LineReader;
using pattern_internal::ParseIdLine;
using pattern_internal::PatternRecord;

PLATFORM_IMPLEMENT_SERIAL(CSGrepArray, "CSGrepArray", 1)

// The patterns' keys (CSGrep::PrefilterKeys), by pattern for a search in
// order (FindFirstMatch), and by key for a pass over the whole list
// (Apply), where a text is tried on the patterns of the keys it holds,
// found through the keys the list uses, not by testing every pattern's in
// turn.
struct CSGrepArray::KeyList {
  // Every list of patterns gets a new one (see Version).
  KeyList() : version(next_version.fetch_add(1, std::memory_order_relaxed)) {}
  static inline std::atomic<uint64_t> next_version{1};
  const uint64_t version;
  std::once_flag once;
  size_t size = 0;  // patterns in the array
  // Per pattern, its key when it has one only, else kNoKey: a search in
  // order tests that one key, and leaves the rest to MayOccurIn.
  std::vector<uint16_t> single;
  // Per pattern, CSGrep::NeededBytes: the test that turns most of the
  // patterns a pass finds away, kept beside the index to spare a call.
  std::vector<std::bitset<256>> needed;
  struct Bucket {
    uint16_t key;
    uint32_t begin, end;  // in `patterns`, ascending
  };
  std::vector<Bucket> buckets;  // one per key in use
  // For each key but kNoKey, its bucket + 1 (0: no pattern has it), so
  // that a pass reads the keys a text holds off the text itself.
  std::vector<uint32_t> bucket_of;
  uint32_t no_key = 0;             // kNoKey's bucket + 1 (0: none)
  std::vector<uint32_t> patterns;  // indices, by bucket
};

namespace {

// The patterns of a list a text may match, as a set of their indices (on
// the stack for lists of up to 1024 patterns).
class Candidates {
 public:
  explicit Candidates(size_t size) : words_((size + 63) / 64) {
    if (words_ > kInline) heap_.resize(words_);
  }
  // The patterns whose keys `text` holds.
  template <class List>
  void Fill(const List& list, std::string_view text) {
    uint64_t* bits = data();
    std::fill(bits, bits + words_, uint64_t{0});
    auto add = [&list, bits](uint32_t bucket) {
      if (bucket == 0) return;
      const auto& b = list.buckets[bucket - 1];
      for (uint32_t i = b.begin; i < b.end; ++i) {
        bits[list.patterns[i] / 64] |= uint64_t{1} << (list.patterns[i] % 64);
      }
    };
    add(list.no_key);
    if (list.bucket_of.empty()) return;  // no pattern
    const auto* c = reinterpret_cast<const unsigned char*>(text.data());
    const uint32_t* bucket_of = list.bucket_of.data();
    for (size_t i = 0; i < text.size(); ++i) {
      add(bucket_of[TextBytes::kByteKeys + c[i]]);
      if (i > 0) add(bucket_of[TextBytes::PairBit(c[i - 1], c[i])]);
      if (i > 1)
        add(bucket_of[TextBytes::kTripleKeys + TextBytes::TripleBit(c[i - 2], c[i - 1], c[i])]);
    }
  }
  // The first candidate at `from` or after; `end` when none.
  size_t Next(size_t from, size_t end) const {
    const uint64_t* bits = heap_.empty() ? inline_.data() : heap_.data();
    size_t word = from / 64;
    if (word >= words_) return end;
    uint64_t rest = bits[word] & (~uint64_t{0} << (from % 64));
    while (rest == 0) {
      if (++word == words_) return end;
      rest = bits[word];
    }
    return word * 64 + static_cast<size_t>(std::countr_zero(rest));
  }

 private:
  static constexpr size_t kInline = 16;
  uint64_t* data() { return heap_.empty() ? inline_.data() : heap_.data(); }
  size_t words_;
  std::array<uint64_t, kInline> inline_;
  std::vector<uint64_t> heap_;
};

}  // namespace

CSGrepArray::CSGrepArray() = default;

CSGrepArray::CSGrepArray(const char* path, bool replacing, bool numbered)
    : numbered_(numbered), replacing_(replacing) {
  if (path != nullptr) ReadFile(path);
}

CSGrepArray::CSGrepArray(const std::string& path, bool replacing, bool numbered)
    : numbered_(numbered), replacing_(replacing) {
  ReadFile(path);
}

CSGrepArray::CSGrepArray(const char* const* texts, bool replacing, bool numbered)
    : numbered_(numbered), replacing_(replacing) {
  if (texts == nullptr) return;
  ReadTexts([&texts](std::string_view& text) {
    if (*texts == nullptr) return false;
    text = *texts++;
    return true;
  });
}

CSGrepArray::CSGrepArray(const std::vector<std::string>& texts, bool replacing, bool numbered)
    : numbered_(numbered), replacing_(replacing) {
  size_t i = 0;
  ReadTexts([&texts, &i](std::string_view& text) {
    if (i >= texts.size()) return false;
    text = texts[i++];
    return true;
  });
}

CSGrepArray::~CSGrepArray() = default;
CSGrepArray::CSGrepArray(CSGrepArray&&) noexcept = default;
CSGrepArray& CSGrepArray::operator=(CSGrepArray&&) noexcept = default;

void CSGrepArray::SetError(std::string text) {
  error_ = true;
  if (error_text_.empty()) error_text_ = std::move(text);
}

void CSGrepArray::AddRecord(int id, std::string_view pattern, std::string_view replacement) {
  if (pattern.empty()) return;
  patterns_.push_back(std::make_unique<CSGrep>(pattern, replacement, id));
  PatternsChanged();
}

void CSGrepArray::PatternsChanged() { keys_ = std::make_unique<KeyList>(); }

uint64_t CSGrepArray::Version() const { return keys_ ? keys_->version : 0; }

const CSGrepArray::KeyList& CSGrepArray::Keys() const {
  static const KeyList none;
  if (!keys_) return none;
  std::call_once(keys_->once, [this] {
    KeyList& list = *keys_;
    list.size = patterns_.size();
    std::vector<std::pair<uint16_t, uint32_t>> keyed;
    list.single.reserve(patterns_.size());
    for (size_t i = 0; i < patterns_.size(); ++i) {
      std::vector<uint16_t> keys = patterns_[i]->PrefilterKeys();
      if (keys.empty()) keys.push_back(TextBytes::kNoKey);
      list.single.push_back(keys.size() == 1 ? keys.front() : TextBytes::kNoKey);
      list.needed.push_back(patterns_[i]->NeededBytes());
      for (const uint16_t key : keys) keyed.emplace_back(key, static_cast<uint32_t>(i));
    }
    std::sort(keyed.begin(), keyed.end());
    list.patterns.reserve(keyed.size());
    for (const auto& [key, index] : keyed) {
      if (list.buckets.empty() || list.buckets.back().key != key) {
        const auto at = static_cast<uint32_t>(list.patterns.size());
        list.buckets.push_back({key, at, at});
      }
      list.patterns.push_back(index);
      ++list.buckets.back().end;
    }
    list.bucket_of.assign(TextBytes::kTripleKeys + TextBytes::kTripleBits, 0);
    for (size_t b = 0; b < list.buckets.size(); ++b) {
      const uint16_t key = list.buckets[b].key;
      (key == TextBytes::kNoKey ? list.no_key : list.bucket_of[key]) = static_cast<uint32_t>(b + 1);
    }
  });
  return *keys_;
}

void CSGrepArray::ReadFile(std::string_view path) {
  std::string error;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      pattern_internal::OpenPatternFile(path, &error), &std::fclose);
  if (!file) return SetError(std::move(error));
  LineReader reader(file.get(), kMaxLineBytes);
  try {
    PatternRecord record;
    for (;;) {
      const LineReader::Result r =
          pattern_internal::ReadRecord(reader, numbered_, replacing_, record);
      if (r == LineReader::Result::kEnd) break;
      if (r == LineReader::Result::kError) return SetError("pattern file: " + reader.error());
      if (patterns_.size() >= kMaxPatterns) return SetError("pattern file: too many patterns");
      AddRecord(record.id, record.pattern, record.replacement);
    }
  } catch (const std::bad_alloc&) {
    // What was read stays.
    SetError("pattern file: out of memory");
  }
}

template <class Next>
void CSGrepArray::ReadTexts(Next next) {
  try {
    for (;;) {
      std::string_view id_line, pattern, replacement;
      if (numbered_ && !next(id_line)) return;
      if (!next(pattern)) return;
      if (replacing_ && !next(replacement)) return;
      AddRecord(numbered_ ? ParseIdLine(id_line) : -1, pattern, replacement);
    }
  } catch (const std::bad_alloc&) {
    SetError("pattern list: out of memory");
  }
}

int CSGrepArray::FindFirstMatch(std::string_view text, size_t& length) const {
  GrepMatch match;
  const TextBytes bytes(text);
  const KeyList& keys = Keys();
  for (size_t i = 0; i < patterns_.size(); ++i) {
    if (i < keys.size && !bytes.Holds(keys.single[i])) continue;
    const CSGrep& grep = *patterns_[i];
    if (grep.MayOccurIn(bytes) && grep.Match(text, match)) {
      length = match.Length();
      return numbered_ ? grep.Id() : static_cast<int>(i);
    }
  }
  length = 0;
  return -1;
}

int CSGrepArray::FindFirstMatch(std::string_view text) const {
  size_t length = 0;
  return FindFirstMatch(text, length);
}

int CSGrepArray::Apply(std::string& text, bool all) const {
  bool limit = false;
  return Apply(text, all, limit);
}

// Pattern after pattern is told apart by a few reads: those are put in line.
[[gnu::flatten]] int CSGrepArray::Apply(std::string& text, bool all, bool& limit) const {
  limit = false;
  if (!replacing_) return -1;
  // One bound for the whole call, from the text given: each pattern may not
  // take the text past it, however much the patterns before grew it.
  const size_t max_length = CSGrep::MaxReplaceLength(text.size());
  std::string given;
  if (all) given = text;
  bool any = false;
  // A pattern that needs a character the text lacks changes nothing: it
  // is passed over without a search (the set is made again after a change).
  TextBytes bytes(text);
  const KeyList& keys = Keys();
  Candidates candidates(keys.size);
  candidates.Fill(keys, text);
  const size_t end = std::min(keys.size, patterns_.size());
  for (size_t i = candidates.Next(0, end); i < end; i = candidates.Next(i + 1, end)) {
    if ((keys.needed[i] & ~bytes.present).any()) continue;
    const CSGrep& grep = *patterns_[i];
    if (!grep.MayOccurIn(bytes)) continue;
    if (!grep.ReplaceAll(text, false, max_length, limit)) {
      if (!limit) continue;
      if (all) text.swap(given);
      return all ? 0 : -1;
    }
    if (!all) return numbered_ ? grep.Id() : static_cast<int>(i);
    any = true;
    bytes = TextBytes(text);
    candidates.Fill(keys, text);
  }
  return all ? (any ? 1 : 0) : -1;
}

void CSGrepArray::Add(std::unique_ptr<CSGrep> pattern) {
  if (pattern) patterns_.push_back(std::move(pattern));
  PatternsChanged();
}

const CSGrep* CSGrepArray::GetAt(size_t index) const {
  return index < patterns_.size() ? patterns_[index].get() : nullptr;
}

CSGrep* CSGrepArray::GetAt(size_t index) {
  // The caller may change the pattern (a new program, a new key).
  PatternsChanged();
  return index < patterns_.size() ? patterns_[index].get() : nullptr;
}

void CSGrepArray::Serialize(platform::archive::Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteU32(numbered_ ? 1 : 0);
    ar.WriteU32(replacing_ ? 1 : 0);
    ar.WriteCount(static_cast<uint32_t>(patterns_.size()));
    for (const auto& grep : patterns_) ar.WriteObject(grep.get());
    return;
  }
  patterns_.clear();
  error_ = false;
  error_text_.clear();
  numbered_ = ar.ReadU32() != 0;
  replacing_ = ar.ReadU32() != 0;
  const uint32_t count = ar.ReadCount(2);  // an object takes at least its 2-byte tag
  patterns_.reserve(count);
  for (uint32_t i = 0; i < count && ar.ok(); ++i) {
    // The class is checked by name, not by the identity of its runtime
    // class: every deliverable that links this library has its own copy of
    // CSGrep's class record, and the process-wide registry keeps the first.
    std::unique_ptr<platform::archive::Serializable> object(ar.ReadObject());
    if (!ar.ok()) break;
    if (!object) {
      ar.Fail("pattern array holds a null pattern");
    } else if (std::strcmp(object->GetClass().name, CSGrep::StaticClass().name) != 0) {
      ar.Fail(std::string("pattern array holds a ") + object->GetClass().name);
    } else {
      patterns_.emplace_back(static_cast<CSGrep*>(object.release()));
    }
  }
  if (!ar.ok()) patterns_.clear();
  PatternsChanged();
}

}  // namespace qob
