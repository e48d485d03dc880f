// The compiled form of a pattern: a graph of nodes, as the classic
// backtracking node machine lays it out, with indices in place of byte
// offsets and sets kept as bitmaps so that matching tests a set in one step.
//
// Built once by CompilePattern (or its two steps, ParsePattern and then
// FinishPattern) and never changed afterwards, so one Program may be shared
// by copies of a CSGrep and read from several threads.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qob/pattern/sgrep.h"

namespace qob::pattern_internal {

// Node codes; the numbers are those of the classic program layout.
enum Op : uint8_t {
  kEnd = 0,       // success
  kBol = 1,       // "^": at the start of the text
  kEol = 2,       // "$": at the end of the text
  kAny = 3,       // ".": any one character
  kAnyOf = 4,     // "[...]"
  kAnyBut = 5,    // "[^...]"
  kBranch = 6,    // one alternative of a chain; `arg` is its body
  kBack = 7,      // loop back link (its `next` points backwards)
  kExactly = 8,   // a literal; `arg` and `len` locate it in the pool
  kNothing = 9,   // empty
  kStar = 10,     // simple operand `arg` repeated zero or more times
  kPlus = 11,     // simple operand `arg` repeated one or more times
  kBlank = 12,    // :b
  kBlanks = 13,   // :l
  kLetter = 14,   // :a
  kLetters = 15,  // :n
  kAlnum = 16,    // :p
  kAlnums = 17,   // :g
  kAscii = 18,    // :h
  kAsciis = 19,   // :k
  kDigit = 20,    // :d
  kDigits = 21,   // :m
  kOpen = 22,     // kOpen + n (23-31): start of group n
  kClose = 32,    // kClose + n (33-41): end of group n
};

inline constexpr int32_t kNoNode = -1;

struct Node {
  uint8_t op = kNothing;
  int32_t next = kNoNode;  // following node; kNoNode at the end of a chain
  int32_t arg = kNoNode;   // body, operand, set index or pool offset
  int32_t len = 0;         // literal length (kExactly)
};

struct Program {
  std::vector<Node> nodes;             // nodes[0] is the first branch
  std::string literals;                // pool of kExactly operands
  std::vector<std::bitset<256>> sets;  // operands of kAnyOf / kAnyBut
  int first_char = -1;                 // every match starts with it; -1 none
  bool anchored = false;               // one try, at the start of the text
  bool anchored_end = false;           // begins with "$": one try, at the end
  std::string must;                    // a literal every match contains; may be empty
  // A literal every match contains that begins between `anchor_min` and
  // `anchor_max` characters after the match's start (the longest such one
  // of the main chain); empty when no literal has a bounded way to it. A
  // try can succeed only in the window before one of its occurrences, so
  // the matcher searches the text for it and tries only those windows.
  std::string anchor;
  size_t anchor_min = 0;
  size_t anchor_max = 0;
  // Or, when `anchor_after_run`: the anchor comes right after a run of at
  // least `anchor_run_min` characters of `anchor_run` (which its first
  // character is not in), and that run begins anchor_min to anchor_max
  // characters after the match's start; the window is found by walking
  // back over the run.
  bool anchor_after_run = false;
  size_t anchor_run_min = 0;
  std::bitset<256> anchor_run;
  // Sets of characters of which every match holds at least one each (the
  // characters of its required parts), rarest first; a text that lacks
  // every character of one of them holds no match.
  std::vector<std::bitset<256>> needs;
  // The single characters among them (every one must be in the text), all
  // in one set so that one test checks them all; `needs` holds the rest.
  std::bitset<256> needs_each;
  // Pairs of neighbouring characters every match holds (from the literal
  // runs of the main chain), as their TextBytes::PairBit, the last pairs of
  // the runs first (a word's ending tells more than its start); a few
  // tested one by one cost less than a whole set.
  std::vector<uint16_t> needs_pairs;
  // Choices of the main chain whose every alternative holds a literal:
  // every match takes one of them, so a text that holds the keys
  // (TextBytes::triples) of none of them holds no match. An alternative's
  // keys are the first and the last three characters of its longest
  // literal, which takes in the literals right before and after the choice
  // when it begins or ends the alternative (" me " of "[aeiou] (me|te) ").
  // Word lists turn most texts away here that pass every test of single
  // characters and pairs.
  struct AlternativeKeys {
    uint16_t first = 0;
    uint16_t last = 0;
  };
  std::vector<std::vector<AlternativeKeys>> needs_any;
  // Where a try can succeed, a superset worked out at compile time: at a
  // position whose character is in `starts`, at the start of the text when
  // `starts_at_bol`, at its end when `starts_at_eol`, and anywhere when
  // `starts_anywhere` (a way to success that takes no character). Lets the
  // matchers pass over positions where a try fails at its first step.
  std::bitset<256> starts;
  bool starts_at_bol = false;
  bool starts_at_eol = false;
  bool starts_anywhere = true;
  // The same for the alternatives of the branch chains: for node i, a
  // branch, alternative_starts[branch_starts[i]] says where its body (and
  // what follows it) can begin; kNoNode when it may begin anywhere. Lets
  // the backtracker pass over the alternatives of a long chain that would
  // fail at their first step, instead of trying each in turn.
  struct Starts {
    std::bitset<256> chars;
    bool at_bol = false;
    bool at_eol = false;
    // An alternative whose first two nodes each take one character: the
    // characters its second one takes (tested only when `has_second`).
    bool has_second = false;
    std::bitset<256> second;
  };
  std::vector<int32_t> branch_starts;  // empty, or one per node
  std::vector<Starts> alternative_starts;
  // The same for what follows a repeat ("*" or "+" of one character): for
  // a repeat node i, alternative_starts[repeat_follows[i]] says where the
  // rest of the pattern can go on after it; kNoNode when anywhere. Lets
  // the backtracker pass over the counts after which the rest fails at its
  // first step.
  std::vector<int32_t> repeat_follows;  // empty, or one per node
  // For a branch of a chain, where any alternative from it to the end of
  // the chain can begin (alternative_starts[branch_rest[i]]; kNoNode when
  // one may begin anywhere): once a position is outside it, the rest of a
  // long word list is passed over at once.
  std::vector<int32_t> branch_rest;  // empty, or one per node
  // For the long chains (word lists of many alternatives): the
  // alternatives that may begin with each character, so that a try inside
  // the text (where "^" and "$" cannot hold) goes straight to the next one
  // that may, instead of testing each in turn. For character c, the branch
  // nodes branches[offsets[c]] to branches[offsets[c + 1] - 1], in chain
  // order (which is the order of their nodes), with every alternative that
  // may begin anywhere among them. branch_chain[i] is node i's chain
  // (kNoNode: none); empty when no chain is long enough.
  struct ChainIndex {
    std::vector<uint32_t> offsets;  // 257
    std::vector<int32_t> branches;
  };
  std::vector<ChainIndex> chains;
  std::vector<int32_t> branch_chain;  // empty, or one per node
  // For a try inside the text (where "^" and "$" cannot hold) of a pattern
  // whose first step takes one character, when `has_second`: the
  // characters its second may take, and whether it may instead end there
  // at the end of the text. Lets the matcher pass over a position by its
  // next character, as the alternatives' hints do.
  bool has_second = false;
  std::bitset<256> second;
  bool second_at_eol = false;
  // For a pattern tried at the start of the text only (`anchored`), when
  // `gate` is not empty: every match takes only characters of `gate_run`
  // from the start up to `gate`, whose first character is not one of them,
  // and what follows `gate` begins as `gate_next` says (any character when
  // `gate_next_any`). So the text's first character outside `gate_run`
  // must begin `gate`, which a short walk settles before any try.
  std::string gate;
  std::bitset<256> gate_run;
  Starts gate_next;
  bool gate_next_any = true;
  int groups = 0;  // number of groups (0-9)
  // The automaton matcher's states: node i owns the states state_base[i]
  // to state_base[i] + StateCount(node i) - 1 (a literal one per character,
  // "+" and the run classes two: the first character, then the rest).
  std::vector<int32_t> state_base;
  int32_t state_count = 0;
};

// True when a try at `pos` of a text of `size` characters whose
// character there (when pos < size) is `c` can succeed (see Program::starts).
inline bool MayStartAt(const std::bitset<256>& chars, bool at_bol, bool at_eol, size_t pos,
                       size_t size, unsigned char c) {
  if (pos == 0 && at_bol) return true;
  if (pos < size) return chars.test(c);
  return at_eol;
}
inline bool MayStartAt(const Program& program, size_t pos, size_t size, unsigned char c) {
  return program.starts_anywhere ||
         MayStartAt(program.starts, program.starts_at_bol, program.starts_at_eol, pos, size, c);
}

// False when a try at `pos` of `text` must fail by its second character
// (see Program::has_second).
inline bool MayGoOnAt(const Program& program, size_t pos, std::string_view text) {
  if (!program.has_second || pos == 0 || pos >= text.size()) return true;
  if (pos + 1 == text.size()) return program.second_at_eol;
  return program.second.test(static_cast<unsigned char>(text[pos + 1]));
}

// True when a try of the alternative of branch node `branch` at `pos` can
// succeed (see Program::branch_starts); `c` and `next` are the characters
// at `pos` and `pos + 1` (either 0 past the end).
inline bool MayEnterAt(const Program& program, int32_t branch, size_t pos, size_t size,
                       unsigned char c, unsigned char next) {
  if (program.branch_starts.empty()) return true;
  const int32_t at = program.branch_starts[static_cast<size_t>(branch)];
  if (at == kNoNode) return true;
  const Program::Starts& starts = program.alternative_starts[static_cast<size_t>(at)];
  if (!MayStartAt(starts.chars, starts.at_bol, starts.at_eol, pos, size, c)) return false;
  // The alternatives of a word list often share their first character;
  // the second tells most of them apart before the body is entered.
  return !starts.has_second || (pos + 1 < size && starts.second.test(next));
}

// True when a try of some alternative of the chain from branch node `branch`
// on can succeed at `pos` (see Program::branch_rest).
inline bool MayEnterFromAt(const Program& program, int32_t branch, size_t pos, size_t size,
                           unsigned char c) {
  if (program.branch_rest.empty()) return true;
  const int32_t at = program.branch_rest[static_cast<size_t>(branch)];
  if (at == kNoNode) return true;
  const Program::Starts& rest = program.alternative_starts[static_cast<size_t>(at)];
  return MayStartAt(rest.chars, rest.at_bol, rest.at_eol, pos, size, c);
}

// How many automaton states node `node` takes (see Program::state_base).
int32_t StateCount(const Node& node);

// Compiles `pattern` (taken up to its first zero byte). Returns false with a
// short reason in `error` when it does not compile.
bool CompilePattern(std::string_view pattern, Program& program, std::string* error);
// CompilePattern in two steps. ParsePattern makes the nodes and the fields
// the filters read (first_char, anchored, anchored_end, must and the needs),
// and alone tells whether the pattern compiles: a list works out the keys
// of every pattern it holds, and most of them are never matched.
// FinishPattern, on a program ParsePattern made, adds what only the
// matchers read; it writes no field ParsePattern wrote, so other threads may
// read those meanwhile.
bool ParsePattern(std::string_view pattern, Program& program, std::string* error);
void FinishPattern(Program& program);

// The character classes of the class nodes. ClassTable()[c] holds one bit
// per class; ClassBit(op) is the bit of a class node (for a run class, the
// bit of one character of the run).
enum ClassBits : uint8_t {
  kBlankBit = 1,   // space, tab
  kLetterBit = 2,  // ASCII letters and the letters 0xC0-0xFF
  kAlnumBit = 4,   // ASCII letters and digits
  kAsciiBit = 8,   // ASCII letters
  kDigitBit = 16,  // 0-9
};
const uint8_t* ClassTable();
inline uint8_t ClassBit(uint8_t op) {
  switch (op) {
    case kBlank:
    case kBlanks:
      return kBlankBit;
    case kLetter:
    case kLetters:
      return kLetterBit;
    case kAlnum:
    case kAlnums:
      return kAlnumBit;
    case kAscii:
    case kAsciis:
      return kAsciiBit;
    case kDigit:
    case kDigits:
      return kDigitBit;
    default:
      return 0;
  }
}
inline bool IsClassOp(uint8_t op) { return op >= kBlank && op <= kDigits; }
// True for the run classes (:l :n :g :k :m), which take a whole run.
inline bool IsRunClassOp(uint8_t op) { return IsClassOp(op) && (op - kBlank) % 2 == 1; }

}  // namespace qob::pattern_internal
