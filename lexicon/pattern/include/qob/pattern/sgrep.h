// CSGrep: one compiled search-and-replace pattern.
//
// A pattern text is compiled into a node program; Match finds the first
// (leftmost) match in a text by backtracking, in the order the pattern
// states its choices (alternatives left to right, repetitions greedy), and
// records the whole match and up to nine groups. Substitute and ReplaceAll
// rewrite a text with a replacement in which "?n" stands for group n.
//
// Pattern syntax: alternatives separated by "|"; pieces are an atom
// optionally followed by "*", "+" or "?". Atoms: "^", "$", ".", a set
// "[...]" or "[^...]" (no escapes inside; "]" or "-" first is a member;
// ranges a-z), a group "(...)" (at most nine), "\c" for the character c,
// ":" + a class letter where an atom begins, and literal runs:
//   :b one blank (space or tab)          :l a whole run of blanks
//   :a one letter (A-Z, a-z, and the letters 0xC0-0xFF: not 0xD7, 0xF7)
//   :n a whole run of such letters       :p one ASCII letter or digit
//   :g a whole run of ASCII letters or digits
//   :h one ASCII letter                  :k a whole run of ASCII letters
//   :d one digit                         :m a whole run of digits
// A run class takes the whole run and never gives part of it back; under
// "*" or "+" a class counts characters of its own set one at a time.
//
// Invariants: Pattern() is the source of the program; HasProgram() is false
// when it did not compile, and then Match answers false, Substitute does
// nothing and ReplaceAll answers false. Every match is found, on texts of
// any length, in time linear in the text for a given pattern (a pattern that
// backtracks much is run as an automaton); nothing recurses, so a long text
// never exhausts the stack. Texts are bytes (Windows-1252); a zero byte in a
// text is an ordinary character.
//
// Thread safety: the const operations (Match with a GrepMatch, Substitute
// with a GrepMatch, ReplaceAll) keep no state and may run on one object from
// several threads. The one-argument Match keeps the positions of the last
// match in the object (as Substitute without a GrepMatch reads them), so it
// serves one caller at a time.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/archive.h"
#include "platform/archive/serializable.h"
#include "qob/pattern/api.h"

namespace qob {

namespace pattern_internal {
struct Program;
struct LazyProgram;
}  // namespace pattern_internal

// The positions of one match in the text it was found in: slot 0 is the
// whole match, slots 1-9 the groups in the order of their opening
// parentheses. A slot that took no part holds kNoPosition.
struct QOB_PATTERN_API GrepMatch {
  static constexpr int kSlots = 10;
  static constexpr size_t kNoPosition = static_cast<size_t>(-1);

  GrepMatch() { Clear(); }
  void Clear() {
    start.fill(kNoPosition);
    end.fill(kNoPosition);
  }
  // True when slot 0 holds a match.
  bool Found() const { return start[0] != kNoPosition; }
  // Length of slot 0 (0 when nothing matched).
  size_t Length() const { return Found() ? end[0] - start[0] : 0; }
  // The text of slot `n` in `text`; empty when it took no part.
  std::string_view Group(std::string_view text, int n) const;

  std::array<size_t, kSlots> start;
  std::array<size_t, kSlots> end;
};

// The byte values a text holds, and (hashed) the pairs of neighbouring
// bytes: worked out once for a text that many patterns are tried on, it
// lets each pattern that needs a character, or two characters side by side,
// that the text lacks be passed over at once (CSGrep::MayOccurIn). Most
// patterns of a list pass the byte test on an ordinary sentence and fail
// only on their literal ("el mi", " yendo"), which the pairs settle without
// a search.
struct QOB_PATTERN_API TextBytes {
  static constexpr size_t kPairBits = 2048;
  // Where the pair `a` `b` falls in `pairs`; pairs that share a bit only
  // let a pattern through to its search, never turn one away.
  static constexpr size_t PairBit(unsigned char a, unsigned char b) {
    return (static_cast<size_t>(a) * 67u + b) & (kPairBits - 1);
  }
  // The same for runs of three bytes, which tell short words apart (" me "
  // against " mesa" and "come ").
  static constexpr size_t kTripleBits = 2048;
  static constexpr size_t TripleBit(unsigned char a, unsigned char b, unsigned char c) {
    return (static_cast<size_t>(a) * 4483u + static_cast<size_t>(b) * 67u + c) & (kTripleBits - 1);
  }
  explicit TextBytes(std::string_view text) {
    unsigned char before = 0, prev = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      present.set(c);
      if (i > 0) pairs.set(PairBit(prev, c));
      if (i > 1) triples.set(TripleBit(before, prev, c));
      before = prev;
      prev = c;
    }
  }
  // Keys of CSGrep::PrefilterKeys: a pair's bit, kByteKeys + a byte,
  // kTripleKeys + a triple's bit, or kNoKey (every text holds it).
  static constexpr uint16_t kByteKeys = kPairBits;
  static constexpr uint16_t kTripleKeys = kByteKeys + 256;
  static constexpr uint16_t kNoKey = 0xFFFF;
  bool Holds(uint16_t key) const {
    if (key < kByteKeys) return pairs.test(key);
    if (key < kTripleKeys) return present.test(key - kByteKeys);
    return key >= kTripleKeys + kTripleBits || triples.test(key - kTripleKeys);
  }
  std::bitset<256> present;
  std::bitset<kPairBits> pairs;
  std::bitset<kTripleBits> triples;
};

class QOB_PATTERN_API CSGrep : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CSGrep)

 public:
  // A program (in the classic byte layout) this large does not compile.
  static constexpr size_t kMaxProgramBytes = 32767;
  // The longest text ReplaceAll lets a text of n characters grow to.
  static constexpr size_t kReplaceGrowthBase = 4096;
  static constexpr size_t MaxReplaceLength(size_t n) { return kReplaceGrowthBase + 16 * n; }
  // The matching steps one ReplaceAll may take, per character read (the
  // text given, kReplaceStepsBase more, and every replacement written) and
  // per state of the pattern: far more than a pass over the text needs, far
  // less than a search to the end of the text for every replacement.
  static constexpr uint64_t kReplaceStepsPerState = 16;
  static constexpr uint64_t kReplaceStepsBase = 256;

  // An empty object: no pattern, no program, Id -1 (dynamic creation).
  CSGrep();
  // Compiles `pattern`; empty replacement, Id -1.
  explicit CSGrep(std::string_view pattern);
  // Compiles `pattern` with a replacement and an id.
  CSGrep(std::string_view pattern, std::string_view replacement, int id);
  ~CSGrep() override;
  // Copies share the immutable program and take the last match's slots.
  CSGrep(const CSGrep&) = default;
  CSGrep& operator=(const CSGrep&) = default;
  CSGrep(CSGrep&&) noexcept = default;
  CSGrep& operator=(CSGrep&&) noexcept = default;

  // Replaces the pattern and compiles it (up to its first zero byte); true
  // when it compiled.
  bool Compile(std::string_view pattern);
  // True when Pattern() compiled.
  bool HasProgram() const { return filters() != nullptr; }
  // Why the pattern did not compile (empty when it did).
  const std::string& CompileError() const;

  // True when the pattern occurs in `text`; the slots of the first match go
  // to `match`. Const and free of shared state: safe on a shared object.
  bool Match(std::string_view text, GrepMatch& match) const;
  // The first match that starts at or after `from`; "^" still means the
  // start of `text`.
  bool Match(std::string_view text, size_t from, GrepMatch& match) const;

  // False when no text holding only the bytes of `bytes` can hold a match
  // (and when there is no program); true says only that one may.
  bool MayOccurIn(const TextBytes& bytes) const;
  // Keys of which every text that holds a match holds one at least, for a
  // list's quick pass (TextBytes::Holds false for all: MayOccurIn is false
  // too): the rarest three characters of its longest literal when that has
  // five or more, else the three characters that begin each alternative of
  // a short choice, else the rarest three of a shorter literal, else a pair
  // of it, else its rarest character, else the alternatives of a long
  // choice; empty when every text may match.
  std::vector<uint16_t> PrefilterKeys() const;
  // The characters every match holds each of (none without a program).
  std::bitset<256> NeededBytes() const;

  // The same, keeping the slots in this object for GroupStart, GroupEnd,
  // MatchLength and the three-argument Substitute.
  bool Match(std::string_view text);
  // Offsets of slot `n` in the text of the last Match; kNoPosition when
  // the slot took no part or `n` is out of range.
  size_t GroupStart(int n) const;
  size_t GroupEnd(int n) const;
  // Length of the whole last match (0 after a failed one).
  size_t MatchLength() const { return last_.Length(); }

  // out := text before the match + `replacement` expanded + text after the
  // match. In the replacement "?n" (n a digit) is the text of slot n
  // (nothing when it took no part); "\\" and "\?" are "\" and "?"; every
  // other character is copied. `text` must be the text that was matched.
  // Does nothing and returns false without a program or a match.
  bool Substitute(std::string_view replacement, std::string_view text, const GrepMatch& match,
                  std::string& out) const;
  // The same with the slots of the last Match.
  bool Substitute(std::string_view replacement, std::string_view text, std::string& out) const;

  // Rewrites `text` with Replacement(): false at once when the replacement
  // equals the text; else, while the pattern matches, the first match is
  // substituted, ending at a round that changes nothing or after one change
  // when `once`. Each round searches from the start of the last replacement
  // and takes only a match that reaches past it: the replacement can be the
  // left context of the next match, but a replacement that matches again
  // ("a" by "aa") is not rewritten again, and the rounds are one pass over
  // the text. True when the text changed.
  // A text that would grow past MaxReplaceLength(its length), or whose
  // rounds would take more than the steps bound below, is left as it was
  // and the result is false; the four-argument form reports that.
  bool ReplaceAll(std::string& text, bool once) const;
  // The same with the longest text allowed given: when the text would grow
  // past `max_length`, or the step bound is reached, it is left as it was,
  // `limit` is set and the result is false; otherwise `limit` is cleared.
  bool ReplaceAll(std::string& text, bool once, size_t max_length, bool& limit) const;

  // Pattern and Replacement as texts, Id as 16 bits; an Id of -1 comes back
  // as 65535 (the field is read zero-extended). A loaded pattern is
  // compiled when it is first used: a pair's data holds hundreds of
  // patterns, and compiling them all made up a good part of opening it.
  void Serialize(platform::archive::Archive& ar) override;

  const std::string& Pattern() const;
  const std::string& Replacement() const { return replacement_; }
  void SetReplacement(std::string_view replacement) { replacement_ = replacement; }
  // The number a numbered pattern array gave the pattern; -1 none.
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }

 private:
  // The program of the pattern, compiled by the first caller that needs it
  // (once, whichever thread that is); null when it does not compile or
  // there is no pattern.
  const pattern_internal::Program* program() const;
  // The same, sure to hold only the fields the filters read (MayOccurIn,
  // PrefilterKeys, NeededBytes): the rest is compiled on the first match.
  const pattern_internal::Program* filters() const;

  // The pattern with its program; shared by copies, a field of the program
  // never changed once written (see LazyProgram). Null: no pattern.
  std::shared_ptr<pattern_internal::LazyProgram> compiled_;
  int id_ = -1;
  std::string replacement_;
  GrepMatch last_;  // slots of the last stateful Match
};

}  // namespace qob
