#include "lexer.h"
#include "platform/text/ascii.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace qob::lengdic {
namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }

constexpr unsigned char kCommentMark = 0xB6;
constexpr std::string_view kCharacterTokens = "-$()?|:&!,~@*+=";

}  // namespace

std::string_view Lexer::Delimited(char close) {
  const size_t start = pos_;
  const size_t end = input_.find(close, start);
  if (end == std::string_view::npos) {
    pos_ = input_.size();
    return input_.substr(start);
  }
  pos_ = end + 1;
  return input_.substr(start, end - start);
}

Lexeme Lexer::Next() {
  Lexeme lexeme;
  for (;;) {
    while (pos_ < input_.size() && platform::text::IsBlankOrLineEnd(input_[pos_])) ++pos_;
    if (pos_ < input_.size() && static_cast<unsigned char>(input_[pos_]) == kCommentMark) {
      ++pos_;
      Delimited(static_cast<char>(kCommentMark));
      continue;
    }
    break;
  }
  lexeme.column = pos_;
  if (pos_ >= input_.size()) return lexeme;  // kEnd

  const unsigned char c = static_cast<unsigned char>(input_[pos_]);
  auto delimited = [&](int token, char close) {
    ++pos_;
    lexeme.token = token;
    lexeme.text = std::string(Delimited(close));
    return lexeme;
  };
  switch (c) {
    case '{':
      return delimited(kCharString, '}');
    case '"':
      return delimited(kCadena, '"');
    case '\'':
      return delimited(kData, '\'');
    default:
      break;
  }

  if (c == '@' && pos_ + 1 < input_.size()) {
    if (input_[pos_ + 1] == '[') {
      pos_ += 1;
      return delimited(kSemantica, ']');
    }
    if (pos_ + 2 < input_.size() && IsAsciiUpper(static_cast<unsigned char>(input_[pos_ + 1])) &&
        IsAsciiUpper(static_cast<unsigned char>(input_[pos_ + 2]))) {
      lexeme.token = kEsp;
      lexeme.text = std::string(input_.substr(pos_ + 1, 2));
      pos_ += 3;
      return lexeme;
    }
  }

  if (IsAsciiLetter(c)) {
    const size_t start = pos_;
    while (pos_ < input_.size() && (IsAsciiLetter(static_cast<unsigned char>(input_[pos_])) ||
                                    IsAsciiDigit(static_cast<unsigned char>(input_[pos_])))) {
      ++pos_;
    }
    lexeme.text = std::string(input_.substr(start, pos_ - start));
    lexeme.token = FindKeyword(lexeme.text);
    if (lexeme.token == kError && scan_all_) {
      lexeme.token = kTipoWord;
      lexeme.type_word = true;
    } else if (lexeme.token == kError && language_ && language_->IsTypeName(lexeme.text)) {
      lexeme.token = kTipoWord;
    }
    if (lexeme.token == kError) pos_ = input_.size();
    return lexeme;
  }

  if (IsAsciiDigit(c)) {
    int64_t value = 0;
    const size_t start = pos_;
    while (pos_ < input_.size() && IsAsciiDigit(static_cast<unsigned char>(input_[pos_]))) {
      value = value * 10 + (input_[pos_] - '0');
      if (value > kMaxNumber) value = kMaxNumber;
      ++pos_;
    }
    lexeme.token = kNumero;
    lexeme.number = static_cast<int32_t>(value);
    lexeme.text = std::string(input_.substr(start, pos_ - start));
    return lexeme;
  }

  ++pos_;
  lexeme.text = std::string(1, static_cast<char>(c));
  if (kCharacterTokens.find(static_cast<char>(c)) != std::string_view::npos) {
    lexeme.token = c;
    return lexeme;
  }
  lexeme.token = kError;
  pos_ = input_.size();
  return lexeme;
}

std::vector<Lexeme> Lexer::Scan(std::string_view input) {
  Lexer lexer(input, ScanAll{});
  std::vector<Lexeme> tokens;
  for (;;) {
    tokens.push_back(lexer.Next());
    const int token = tokens.back().token;
    if (token == kEnd || token == kError) return tokens;
  }
}

namespace {

// The scans of the programs run lately on this thread, by program text. A
// program's scan depends on its text alone, so no entry ever goes stale;
// the store is emptied when it grows past its budget. Being per thread, its
// scans (and the part ends learnt in them) are never shared between threads.
class ScanStore {
 public:
  std::shared_ptr<Scan> Find(std::string_view input) {
    // The same few programs run for word after word (an entry, then the
    // text it chose): compared with the last ones first, they are not
    // hashed again.
    for (const Scans::value_type* recent : recent_) {
      if (recent != nullptr && recent->first == input) return recent->second;
    }
    if (const auto it = scans_.find(input); it != scans_.end()) {
      Remember(&*it);
      return it->second;
    }
    if (bytes_ + input.size() > kBudget) {
      scans_.clear();
      recent_.fill(nullptr);
      bytes_ = 0;
    }
    auto scan = std::make_shared<Scan>();
    scan->tokens = Lexer::Scan(input);
    const size_t count = scan->tokens.size();
    scan->part_ends.resize(count);
    scan->next_type_word.resize(count + 1);
    scan->next_type_word[count] = static_cast<uint32_t>(count);
    for (size_t i = count; i-- > 0;) {
      scan->next_type_word[i] =
          scan->tokens[i].type_word ? static_cast<uint32_t>(i) : scan->next_type_word[i + 1];
    }
    // The text counts twice: once as the key, once spread over the tokens.
    // A compiled condition takes about a node per token, counted here too.
    bytes_ += 2 * input.size() + count * (sizeof(Lexeme) + sizeof(PartEnd) + sizeof(uint32_t) +
                                          sizeof(void*) + sizeof(CompiledNode));
    const Scans::value_type* added = &*scans_.emplace(std::string(input), scan).first;
    Remember(added);
    return scan;
  }

  static constexpr size_t kBudget = size_t{4} << 20;
  // Programs are hashed by their length and a few samples of their text,
  // eight bytes at a time, not whole: programs that share all of them only
  // share a bucket, as the keys are compared whole.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const {
      const size_t n = text.size();
      auto load = [&text](size_t at, size_t bytes) {
        uint64_t value = 0;
        std::memcpy(&value, text.data() + at, bytes);
        return value;
      };
      auto mix = [](uint64_t h, uint64_t value) {
        h = (h ^ value) * 0x9e3779b97f4a7c15ULL;
        return h ^ (h >> 32);
      };
      uint64_t h = n * 0xff51afd7ed558ccdULL;
      if (n < 8) {
        for (size_t at = 0; at < n; ++at) h = mix(h, static_cast<unsigned char>(text[at]));
        return static_cast<size_t>(h);
      }
      // A short text whole, eight bytes at a time (the last eight ending
      // it); a longer one by twelve samples spread over it, the last its end.
      constexpr size_t kSamples = 12;
      if (n <= 8 * kSamples) {
        for (size_t at = 0; at + 8 < n; at += 8) h = mix(h, load(at, 8));
      } else {
        for (size_t i = 0; i + 1 < kSamples; ++i) h = mix(h, load((n - 8) * i / (kSamples - 1), 8));
      }
      return static_cast<size_t>(mix(h, load(n - 8, 8)));
    }
  };
  using Scans = std::unordered_map<std::string, std::shared_ptr<Scan>, Hash, std::equal_to<>>;
  Scans scans_;
  // Puts `found` first among the recent programs.
  void Remember(const Scans::value_type* found) {
    for (size_t i = recent_.size() - 1; i > 0; --i) recent_[i] = recent_[i - 1];
    recent_[0] = found;
  }

  // The programs found or added last, latest first; elements stay where
  // they are when the table grows.
  std::array<const Scans::value_type*, 8> recent_{};
  size_t bytes_ = 0;
};

// Reached once per replay: the thread's storage is looked up once.
[[gnu::noinline]] ScanStore& ThisThreadsStore() {
  thread_local ScanStore store;
  return store;
}

}  // namespace

Replay::Replay(std::string_view input, const DictionaryLanguageData* language)
    : language_(language) {
  tokens_ = ThisThreadsStore().Find(input);
  end_.column = input.size();
}

const Lexeme& Replay::NextChecked() {
  if (ended_ || next_ >= tokens_->tokens.size()) return end_;
  const Lexeme& lexeme = tokens_->tokens[next_++];
  if (lexeme.type_word && !(language_ && language_->IsTypeName(lexeme.text))) {
    error_ = lexeme;
    error_.token = kError;
    error_.type_word = false;
    ended_ = true;
    return error_;
  }
  if (lexeme.token == kError) ended_ = true;
  return lexeme;
}

size_t Replay::IndexOfLast(const Lexeme* lexeme) const {
  if (ended_ || next_ == 0 || lexeme != &tokens_->tokens[next_ - 1]) return kNoIndex;
  return next_ - 1;
}

bool Replay::SkipTo(uint32_t end, bool has_type_word) {
  if (has_type_word) {
    const std::vector<uint32_t>& next_type_word = tokens_->next_type_word;
    for (size_t i = next_type_word[next_]; i < end; i = next_type_word[i + 1]) {
      if (!(language_ && language_->IsTypeName(tokens_->tokens[i].text))) return false;
    }
  }
  next_ = end;
  return true;
}

PartEnd Replay::Measure(size_t first, uint8_t kind, int32_t depth) const {
  PartEnd part;
  part.end = static_cast<uint32_t>(next_ - 1);
  part.depth = depth;
  part.kind = kind;
  for (size_t i = first; i < part.end; ++i) {
    const Lexeme& lexeme = tokens_->tokens[i];
    if (lexeme.token == kNumero) {
      part.has_number = true;
      part.last_number = lexeme.number;
    }
    if (lexeme.type_word) part.has_type_word = true;
  }
  return part;
}

}  // namespace qob::lengdic
