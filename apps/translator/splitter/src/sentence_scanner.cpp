/*
 * Finds sentence boundaries for the splitter, in RTF or plain text. SkipToSentenceStart passes
 * over markup that is not kept, bytes that cannot start a sentence, list markers and closing
 * brackets. CollectSentence then gathers bytes into sentence_ until an ending rule fires and
 * returns the index just after the sentence. The bracket depth, closing_written_ and dropped_
 * carry over from call to call: CloseOpenBracket must run after CollectSentence and before the
 * next SkipToSentenceStart, or the document's own "]" is not dropped from the next raw part.
 */
#include "sentence_scanner.h"

#include <algorithm>
#include <utility>

#include "char_classes.h"
#include "platform/text/rtf_token.h"
#include "translator/rtf_text.h"

namespace translator::internal {
namespace {

// Logged when a "{" with no backslash after it is met between sentences; the next message is for
// the same case inside a sentence.
constexpr std::string_view kStartError = "OJO::@@@@error en el RTF";
constexpr std::string_view kSentenceError = "error: !!!RTF syntax error!!!";

unsigned char At(std::string_view text, size_t i) { return ByteAt(text, i); }

bool IsLineBreak(unsigned char c) { return c == '\r' || c == '\n'; }
// The byte after a list marker's number or letter: "1.", "a)", "b-".
bool IsListEnd(unsigned char c) { return c == '-' || c == '.' || c == ')'; }
bool IsRoman(unsigned char c) { return c == 'I' || c == 'V' || c == 'X'; }
bool IsTextSymbol(std::string_view word) {
  return word.size() == 1 && kTextSymbols.find(word[0]) != std::string_view::npos;
}

size_t SkipWhiteSpace(std::string_view text, size_t i) {
  while (IsWhiteSpace(At(text, i))) ++i;
  return i;
}
size_t SkipSpaces(std::string_view text, size_t i) {
  while (At(text, i) == ' ') ++i;
  return i;
}
size_t SkipOpening(std::string_view text, size_t i) {
  while (At(text, i) != 0 && kOpeningBytes.find(static_cast<char>(At(text, i))) !=
                                 std::string_view::npos) {
    ++i;
  }
  return i;
}

// The index after a list marker or single initial at `i` ("1.", "12)",
// "a)", "IV.", "b-", "A."), or `i` when none stands there.
size_t ListMarkerEnd(std::string_view text, size_t i) {
  // Takes an optional run of I, V and X, then digits, then one letter, then ".", ")" or "-" with
  // no letter or digit after it. "IV. Text" gives the index after ".", while "1.5" gives `i`.
  size_t q = i;
  if (IsRoman(At(text, q))) {
    while (IsRoman(At(text, q))) ++q;
  }
  while (IsAsciiDigit(At(text, q))) ++q;
  if (IsAsciiLetter(At(text, q))) ++q;
  if (IsListEnd(At(text, q)) && !IsAsciiAlnum(At(text, q + 1))) return q + 1;
  return i;
}

}  // namespace

SentenceScanner::SentenceScanner(bool rtf, Log log) : rtf_(rtf), log_(std::move(log)) {}

// Returns the index after one construct that belongs to a raw part, or `pos` when none stands
// there; the caller repeats it until it no longer advances.
size_t SentenceScanner::SkipRtfConstruct(std::string_view text, size_t pos) const {
  const unsigned char c = At(text, pos);
  if (c == '{') {
    if (pos > 0 && text[pos - 1] == '\\') return pos + 1;
    if (At(text, pos + 1) == '\\') {
      const size_t end = FindControlWordEnd(text, pos + 2);
      // A kept word skips only "{\word" and leaves the group's contents to be scanned as text; any
      // other group goes whole.
      return IsKeptControlWord(text.substr(pos + 2, end - (pos + 2))) ? end
                                                                      : FindGroupEnd(text, pos);
    }
    if (log_) log_(kStartError);
    // Returning `pos` stops the caller's loop. A "{" has the may-start class, so the sentence then
    // begins at it.
    return pos;
  }
  if (c == '\\') {
    const unsigned char next = At(text, pos + 1);
    if (pos != 0 && (next == '\\' || next == '{' || next == '}')) return pos + 2;
    return FindControlWordEnd(text, pos + 1);
  }
  return pos;
}

// Either ends the sentence at `pos` or gives the index after a kept word, a text symbol or an
// escaped backslash; escaped braces end it.
SentenceScanner::InSentence SentenceScanner::ScanRtfInSentence(std::string_view text,
                                                               size_t pos) const {
  const unsigned char c = At(text, pos);
  if (c == '{') {
    if (pos > 0 && text[pos - 1] == '\\') return {true, pos};
    if (At(text, pos + 1) == '\\') {
      const size_t end = FindControlWordEnd(text, pos + 2);
      if (IsKeptControlWord(text.substr(pos + 2, end - (pos + 2)))) return {false, end};
      return {true, pos};
    }
    if (log_) log_(kSentenceError);
    return {true, pos};
  }
  if (c == '\\') {
    const unsigned char next = At(text, pos + 1);
    if (next == '\\') return {false, pos + 2};
    if (next == '{' || next == '}') return {true, pos};
    const size_t end = FindControlWordEnd(text, pos + 1);
    const std::string_view word = text.substr(pos + 1, end - (pos + 1));
    if (IsKeptControlWord(word) || IsTextSymbol(word)) return {false, end};
  }
  return {true, pos};
}

size_t SentenceScanner::SkipToSentenceStart(std::string_view text, size_t from) {
  dropped_.reset();
  size_t i = std::min(from, text.size());
  for (;;) {
    const unsigned char c = At(text, i);
    if (c == 0) return i;
    if (rtf_ && (c == '{' || c == '\\')) {
      size_t p = i;
      for (size_t q = SkipRtfConstruct(text, p); q != p; q = SkipRtfConstruct(text, p)) p = q;
      if (p != i) {
        // A control word's end excludes its delimiter space, so one space is taken here; a group's
        // end already includes the white space after it.
        if (text[p - 1] != '}' && At(text, p) == ' ') ++p;
        i = p;
        continue;
      }
    }
    if (!HasClass(c, kMayStart)) {
      ++i;
    } else if (c == '[') {
      ++depth_;
      return i;
    } else if (c == ']') {
      if (depth_ > 0) {
        --depth_;
        // The sentence before received this closing already.
        if (closing_written_) dropped_ = i;
        closing_written_ = false;
      }
      ++i;
    } else {
      const size_t after_marker = ListMarkerEnd(text, i);
      if (after_marker == i) return i;
      i = after_marker;
    }
  }
}

void SentenceScanner::Append(std::string_view text, size_t j) {
  sentence_ += text[j];
  // A closing bracket stays with the words, so the end never cuts a
  // sentence's brackets apart.
  if (HasClass(static_cast<unsigned char>(text[j]), kWordByte) || text[j] == ']') {
    word_end_ = j + 1;
    word_end_length_ = sentence_.size();
  }
}

void SentenceScanner::DropOpeningByte(size_t& start) {
  sentence_.erase(opening_at_, 1);
  ++start;
}

// Trims the sentence back to its last word byte or "]", and next_ counts the skipped tail. For
// "Hello there *", at "*" the sentence becomes "Hello there" and next_ is 1, for the space.
size_t SentenceScanner::EndAfterLastWord(std::string_view text, size_t j) {
  // An opening bracket cut off goes to the raw part: it no longer counts.
  for (size_t i = word_end_; i < j; ++i) {
    if (text[i] == '[' && depth_ > 0) --depth_;
  }
  sentence_.resize(word_end_length_);
  next_ = j - word_end_;
  return word_end_;
}

bool SentenceScanner::ClosingEndsSentence(std::string_view text, size_t j) const {
  size_t at = j + 1;
  if (rtf_) {
    while (IsLineBreak(At(text, at))) ++at;
  }
  const unsigned char b = At(text, at);
  if (!HasClass(b, kPunctuation)) {
    // Only a run of five equal bytes (a wide gap) counts as an end.
    for (size_t i = 1; i < 5; ++i) {
      if (At(text, at + i) != b) return false;
    }
    return true;
  }
  // After a line break, the sentence ends unless the next word, past white space and opening
  // bytes, starts lower-case and is not followed by a list end such as "a)".
  if (IsLineBreak(b)) {
    const size_t m = SkipOpening(text, SkipWhiteSpace(text, at));
    const unsigned char c = At(text, m);
    if (!HasClass(c, kWordByte) || HasClass(c, kCapital)) return true;
    return IsListEnd(At(text, SkipSpaces(text, m + 1)));
  }
  switch (b) {
    case '"': case '\'': case ')': case '>': case ']': case '}':
      return false;
    default:
      return true;
  }
}

// Returns the index just after the sentence; `start` may move past a dropped opening byte. The
// ending byte is part of the sentence only for "!" and "?".
size_t SentenceScanner::CollectSentence(std::string_view text, size_t& start) {
  sentence_.clear();
  next_ = 0;
  closing_written_ = false;
  if (At(text, start) == 0) return start;
  opening_at_ = 0;
  // depth_ still counts the bracket that CloseOpenBracket closed for the previous sentence, so
  // this sentence reopens it.
  if (depth_ >= 1 && text[start] != '[') {
    sentence_ += '[';  // reopens the bracket the sentence before closed
    opening_at_ = 1;
  }
  word_end_ = start;
  word_end_length_ = sentence_.size();
  Append(text, start);  // the start byte is taken as it is
  const unsigned char first = static_cast<unsigned char>(text[start]);
  size_t j = start + 1;
  for (;;) {
    const unsigned char c = At(text, j);
    if (rtf_ && platform::text::ReadRtfHexEscape(text, j) >= 0) {
      // An escape that decoding kept (a brace, a backslash, NUL): text.
      for (const size_t end = j + 4; j < end; ++j) Append(text, j);
      continue;
    }
    if (rtf_ && (c == '{' || (c == '\\' && At(text, j + 1) != '\''))) {
      const InSentence r = ScanRtfInSentence(text, j);
      if (r.ends) return r.index;
      for (; j < r.index; ++j) Append(text, j);
      continue;
    }
    if (!HasClass(c, kPunctuation)) {
      Append(text, j++);
      continue;
    }
    if (IsLineBreak(c)) {
      if (rtf_) {  // not text in RTF: the line break only wraps the source
        ++j;
        continue;
      }
      // In plain text a line break continues the sentence only before a lower-case word, or before
      // a capital after a single line break, and only when no list marker follows. The white-space
      // run then becomes one space: "the\r\nend" gives "the end".
      size_t k = j;
      int returns = 0, feeds = 0;
      for (; IsWhiteSpace(At(text, k)); ++k) {
        returns += At(text, k) == '\r';
        feeds += At(text, k) == '\n';
      }
      const size_t m = SkipOpening(text, k);
      const unsigned char after = At(text, m);
      if (!HasClass(after, kWordByte)) return j;
      if (HasClass(after, kCapital) && (returns > 1 || feeds > 1)) return j;
      if (IsListEnd(At(text, SkipSpaces(text, m + 1)))) return j;
      sentence_ += ' ';
      if (text[k] == '[') ++depth_;
      Append(text, k);
      j = k + 1;
      continue;
    }
    switch (c) {
      case '!':
        Append(text, j);
        if (!HasClass(At(text, SkipWhiteSpace(text, j + 1)), kWordByte)) return j + 1;
        ++j;
        continue;
      case '?':
        Append(text, j);
        return j + 1;
      case '"': case ')': case '>': case '}':
        // Ends only when the closing byte matches the sentence's first byte. "(Like this) Next"
        // gives "Like this", with both parentheses in raw parts; next_ 1 covers the ")".
        if (ClosingEndsSentence(text, j) && IsMatchingPair(first, c)) {
          DropOpeningByte(start);
          next_ = 1;
          return j;
        }
        Append(text, j++);
        continue;
      case '\'':
        Append(text, j++);
        continue;
      case '.': {
        const unsigned char p = At(text, j - 1);
        const unsigned char n = At(text, j + 1);
        if (IsAsciiDigit(n)) {  // a decimal point
          Append(text, j++);
          continue;
        }
        if (IsAsciiDigit(p) && HasClass(At(text, SkipSpaces(text, j + 1)), kCapital)) return j;
        if (HasClass(p, kWordByte)) {
          if (n == 0) return j;
          if (HasClass(n, kWordByte)) {  // inside a word or a dotted name
            Append(text, j++);
            continue;
          }
          if (n == ' ') {
            // An abbreviation or number of at most three bytes, capital first.
            size_t s = j - 1;
            size_t run = 1;
            // For "Mr. Smith", run is 2 at "M", a capital, so the period stays. "House. Next"
            // reaches run 4 and ends, and so does "the end. Next", whose first byte is lower-case.
            while (s > 0 && run <= 3 && HasClass(At(text, s - 1), kWordByte)) {
              --s;
              ++run;
            }
            if (run <= 3 && HasClass(At(text, s), kCapital)) {
              Append(text, j++);
              continue;
            }
          }
        }
        // Inside a sentence opened by a quote, ""Stop." He" gives "Stop"; next_ 2 covers the
        // period and the quote.
        const size_t k = SkipWhiteSpace(text, j + 1);
        if (IsMatchingPair(first, At(text, k))) {
          // The next start is sought past the closing byte; a bracket
          // closes there, in the raw part.
          if (At(text, k) == ']' && depth_ > 0) --depth_;
          DropOpeningByte(start);
          next_ = k - j + 1;
        }
        return j;
      }
      case ':': {
        const unsigned char p = At(text, j - 1);
        const unsigned char n = At(text, j + 1);
        // Stays inside between a word byte and a byte that is not white space, punctuation or the
        // end, as in "12:30"; "Note: this" ends before the colon.
        if (HasClass(p, kWordByte) && !IsWhiteSpace(n) && n != 0 && !HasClass(n, kPunctuation)) {
          Append(text, j++);
          continue;
        }
        return j;
      }
      case '[':
        ++depth_;
        Append(text, j++);
        continue;
      case ']':
        if (depth_ > 0) --depth_;
        Append(text, j++);
        continue;
      default:
        // Any other punctuation, including the end of the text (At gives 0 there), trims the
        // sentence back to its last word.
        return EndAfterLastWord(text, j);
    }
  }
}

// Leaves depth_ as it is, so the next CollectSentence prepends "[" and SkipToSentenceStart drops
// the document's "]". An empty sentence gets no closing.
void SentenceScanner::CloseOpenBracket() {
  if (depth_ > 0 && !sentence_.empty()) {
    sentence_ += ']';
    closing_written_ = true;
  }
}

std::string SentenceScanner::RawPart(std::string_view text, size_t start) const {
  std::string raw(text.substr(0, start));
  if (dropped_ && *dropped_ < raw.size()) raw.erase(*dropped_, 1);
  return raw;
}

}  // namespace translator::internal
