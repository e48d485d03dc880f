#include "matcher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/text/case_table.h"

namespace qob::pattern_internal {
namespace {

constexpr size_t kMaxFrames = size_t{1} << 16;  // deeper: the automaton takes over
constexpr int kCaps = 2 * GrepMatch::kSlots;    // starts 0-9, then ends 0-9

// One saved choice, or one group position to restore when backtracking
// passes it.
struct Frame {
  enum Kind : uint8_t { kAlternative, kRepeat, kRestore };
  Kind kind;
  uint8_t slot;  // kRestore: which capture
  int32_t node;  // kAlternative: the branch to try; kRepeat: the repeat node
  size_t pos;    // saved text position; kRestore: the old capture value
  size_t count;  // kRepeat: the count tried last
};

// Reused by every match on this thread, so a match allocates nothing once
// the stack has grown to the depth the thread's patterns need.
thread_local std::vector<Frame> t_stack;

class Matcher {
 public:
  Matcher(const Program& program, std::string_view text, size_t min_end, uint64_t& steps)
      : prog_(program),
        min_end_(min_end),
        nodes_(program.nodes.data()),
        text_(reinterpret_cast<const unsigned char*>(text.data())),
        size_(text.size()),
        classes_(ClassTable()),
        steps_(steps),
        stack_(t_stack) {}

  bool aborted() const { return aborted_; }

  // Runs the program from `at`; on success caps_ holds the match.
  bool Try(size_t at) {
    for (size_t& c : caps_) c = GrepMatch::kNoPosition;
    stack_.clear();
    int32_t scan = 0;
    size_t pos = at;
    for (;;) {
      if (!Step(1)) return false;
      const Node& node = nodes_[scan];
      bool ok = true;
      switch (node.op) {
        case kEnd:
          if (pos < min_end_) {
            ok = false;
            break;
          }
          caps_[0] = at;
          caps_[GrepMatch::kSlots] = pos;
          return true;
        case kBol:
          ok = pos == 0;
          break;
        case kEol:
          ok = pos == size_;
          break;
        case kAny:
          ok = pos < size_;
          ++pos;
          break;
        case kAnyOf:
        case kAnyBut:
          ok = pos < size_ && prog_.sets[node.arg].test(text_[pos]) == (node.op == kAnyOf);
          ++pos;
          break;
        case kExactly: {
          // Most literals fail at their first character: that decides
          // before a call to compare the rest.
          const size_t len = static_cast<size_t>(node.len);
          const char* literal = prog_.literals.data() + node.arg;
          ok =
              size_ - pos >= len &&
              (len == 0 || (text_[pos] == static_cast<unsigned char>(literal[0]) &&
                            (len == 1 || std::memcmp(text_ + pos + 1, literal + 1, len - 1) == 0)));
          pos += len;
          break;
        }
        case kNothing:
        case kBack:
          break;
        case kBranch: {
          // A lone branch is no choice; a chain saves its next alternative.
          const int32_t take = Hopeful(scan, pos);
          if (take == kNoNode) {
            ok = false;
            break;
          }
          const Node& branch = nodes_[take];
          if (branch.next != kNoNode && nodes_[branch.next].op == kBranch &&
              !Push({Frame::kAlternative, 0, branch.next, pos, 0})) {
            return false;
          }
          scan = branch.arg;
          continue;
        }
        case kStar:
        case kPlus: {
          const size_t min = node.op == kStar ? 0 : 1;
          const size_t count = CountRepeat(nodes_[node.arg], pos);
          if (!Step(count)) return false;
          size_t c = count;
          if (FitRepeat(scan, pos, min, c)) {
            if (!Push({Frame::kRepeat, 0, scan, pos, c})) return false;
            pos += c;
            scan = node.next;
            continue;
          }
          ok = false;
          break;
        }
        default:
          if (IsClassOp(node.op)) {
            const uint8_t bit = ClassBit(node.op);
            if (IsRunClassOp(node.op)) {
              size_t end = pos;
              while (end < size_ && (classes_[text_[end]] & bit)) ++end;
              ok = end > pos && Step(end - pos);
              pos = end;
            } else {
              ok = pos < size_ && (classes_[text_[pos]] & bit);
              ++pos;
            }
          } else if (node.op > kOpen && node.op <= kOpen + 9) {
            ok = Capture(node.op - kOpen, pos);
          } else if (node.op > kClose && node.op <= kClose + 9) {
            ok = Capture(GrepMatch::kSlots + node.op - kClose, pos);
          } else {
            ok = false;
          }
      }
      if (ok && node.next != kNoNode) {
        scan = node.next;
        continue;
      }
      if (aborted_ || !Backtrack(scan, pos)) return false;
    }
  }

  void CopyTo(GrepMatch& match) const {
    for (int i = 0; i < GrepMatch::kSlots; ++i) {
      match.start[i] = caps_[i];
      match.end[i] = caps_[GrepMatch::kSlots + i];
    }
  }

 private:
  bool Step(size_t n) {
    if (steps_ < n) {
      steps_ = 0;
      aborted_ = true;
      return false;
    }
    steps_ -= n;
    return true;
  }

  bool Push(const Frame& frame) {
    if (stack_.size() >= kMaxFrames) {
      aborted_ = true;
      return false;
    }
    stack_.push_back(frame);
    return true;
  }

  // The first alternative of the chain from branch node `branch` on that
  // may succeed at `pos`, or kNoNode when none may: the ones passed over
  // would fail at their first step, so the match is the one trying each
  // in turn finds.
  int32_t Hopeful(int32_t branch, size_t pos) const {
    const unsigned char c = pos < size_ ? text_[pos] : 0;
    const unsigned char second = pos + 1 < size_ ? text_[pos + 1] : 0;
    if (!prog_.branch_chain.empty() && pos > 0 && pos < size_ &&
        prog_.branch_chain[static_cast<size_t>(branch)] != kNoNode) {
      return HopefulInList(branch, pos, c, second);
    }
    for (;;) {
      if (!MayEnterFromAt(prog_, branch, pos, size_, c)) return kNoNode;
      if (MayEnterAt(prog_, branch, pos, size_, c, second)) return branch;
      const int32_t next = nodes_[branch].next;
      if (next == kNoNode || nodes_[next].op != kBranch) return kNoNode;
      branch = next;
    }
  }

  // Hopeful for a branch of an indexed list, at a position inside the text:
  // the index leaves out the alternatives that cannot begin with `c` (as
  // branch_rest would end the walk once none is left). Kept out of line,
  // so that the walk over the short choices of most patterns stays quick.
  [[gnu::noinline]] int32_t HopefulInList(int32_t branch, size_t pos, unsigned char c,
                                          unsigned char second) const {
    const Program::ChainIndex& index =
        prog_.chains[static_cast<size_t>(prog_.branch_chain[static_cast<size_t>(branch)])];
    const int32_t* const end = index.branches.data() + index.offsets[c + 1];
    for (const int32_t* it =
             std::lower_bound(index.branches.data() + index.offsets[c], end, branch);
         it != end; ++it) {
      if (MayEnterAt(prog_, *it, pos, size_, c, second)) return *it;
    }
    return kNoNode;
  }

  // Records a group position, saving the old one for backtracking.
  bool Capture(int slot, size_t pos) {
    if (!Push({Frame::kRestore, static_cast<uint8_t>(slot), kNoNode, caps_[slot], 0})) return false;
    caps_[slot] = pos;
    return true;
  }

  // How many characters from `pos` the simple operand takes, one by one.
  size_t CountRepeat(const Node& operand, size_t pos) const {
    size_t end = pos;
    switch (operand.op) {
      case kAny:
        return size_ - pos;
      case kExactly: {
        const unsigned char c = static_cast<unsigned char>(prog_.literals[operand.arg]);
        while (end < size_ && text_[end] == c) ++end;
        break;
      }
      case kAnyOf:
      case kAnyBut: {
        const auto& set = prog_.sets[operand.arg];
        const bool want = operand.op == kAnyOf;
        while (end < size_ && set.test(text_[end]) == want) ++end;
        break;
      }
      default:
        if (IsClassOp(operand.op)) {
          const uint8_t bit = ClassBit(operand.op);
          while (end < size_ && (classes_[text_[end]] & bit)) ++end;
        }
    }
    return end - pos;
  }

  // Lowers `c` (never below `min`) to the largest count after which what
  // follows repeat node `index` can go on (the literal that follows it, or
  // the compiled follow hint). False when none.
  bool FitRepeat(int32_t index, size_t pos, size_t min, size_t& c) const {
    const Node& repeat = nodes_[index];
    if (repeat.next == kNoNode) return c >= min;
    if (nodes_[repeat.next].op != kExactly) {
      if (prog_.repeat_follows.empty() ||
          prog_.repeat_follows[static_cast<size_t>(index)] == kNoNode) {
        return c >= min;
      }
      const Program::Starts& follow = prog_.alternative_starts[static_cast<size_t>(
          prog_.repeat_follows[static_cast<size_t>(index)])];
      for (;;) {
        if (c < min) return false;
        const size_t at = pos + c;
        if (MayStartAt(follow.chars, follow.at_bol, follow.at_eol, at, size_,
                       at < size_ ? text_[at] : 0)) {
          return true;
        }
        if (c == 0) return false;
        --c;
      }
    }
    const Node& next = nodes_[repeat.next];
    const unsigned char want = static_cast<unsigned char>(prog_.literals[next.arg]);
    for (;;) {
      if (c < min) return false;
      if (pos + c < size_ && text_[pos + c] == want) return true;
      if (c == 0) return false;
      --c;
    }
  }

  // Pops to the latest choice that can still be taken and resumes there.
  bool Backtrack(int32_t& scan, size_t& pos) {
    while (!stack_.empty()) {
      const Frame frame = stack_.back();
      stack_.pop_back();
      if (!Step(1)) return false;
      switch (frame.kind) {
        case Frame::kRestore:
          caps_[frame.slot] = frame.pos;
          break;
        case Frame::kAlternative: {
          const int32_t take = Hopeful(frame.node, frame.pos);
          if (take == kNoNode) break;
          const Node& branch = nodes_[take];
          pos = frame.pos;
          if (branch.next != kNoNode && nodes_[branch.next].op == kBranch &&
              !Push({Frame::kAlternative, 0, branch.next, pos, 0})) {
            return false;
          }
          scan = branch.arg;
          return true;
        }
        case Frame::kRepeat: {
          const Node& repeat = nodes_[frame.node];
          const size_t min = repeat.op == kStar ? 0 : 1;
          if (frame.count <= min) break;
          size_t c = frame.count - 1;
          if (!FitRepeat(frame.node, frame.pos, min, c)) break;
          if (!Push({Frame::kRepeat, 0, frame.node, frame.pos, c})) return false;
          pos = frame.pos + c;
          scan = repeat.next;
          return true;
        }
      }
    }
    return false;
  }

  const Program& prog_;
  size_t min_end_;
  const Node* nodes_;
  const unsigned char* text_;
  size_t size_;
  const uint8_t* classes_;
  uint64_t& steps_;
  std::vector<Frame>& stack_;
  bool aborted_ = false;
  size_t caps_[kCaps];
};

}  // namespace

const uint8_t* ClassTable() {
  static const auto table = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const auto c = static_cast<unsigned char>(i);
      const bool letter = platform::text::IsLetter(c);
      const bool ascii_letter = letter && c < 0x80;
      const bool digit = c < 0x80 && platform::text::IsDigit(c);
      uint8_t bits = 0;
      if (c == ' ' || c == '\t') bits |= kBlankBit;
      // The letters 0xC0-0xFF of the case table leave out the signs 0xD7
      // and 0xF7; the other letters above 0x7F (Š, Œ, ª ...) are not in :a.
      if (ascii_letter || (letter && c >= 0xC0)) bits |= kLetterBit;
      if (ascii_letter || digit) bits |= kAlnumBit;
      if (ascii_letter) bits |= kAsciiBit;
      if (digit) bits |= kDigitBit;
      t[i] = bits;
    }
    return t;
  }();
  return table.data();
}

namespace {

// Steps the backtracker may take per character of text before the
// automaton takes over (a few per character are common; more means the
// pattern backtracks much).
constexpr uint64_t kStepsPerChar = 16;
constexpr uint64_t kStepsBase = 256;

bool Run(const Program& program, std::string_view text, size_t from, size_t min_end,
         GrepMatch& match, uint64_t& steps_left, bool& aborted) {
  if (program.nodes.empty() || from > text.size()) return false;
  if (program.anchored && (from != 0 || !PassesGate(program, text))) return false;
  // The anchor's search below turns away a text without it; a longer
  // required literal, or one of a pattern tried at one place only, is
  // searched first.
  const bool searches_anchor =
      !program.anchor.empty() && !program.anchored && !program.anchored_end;
  if (!program.must.empty() && (!searches_anchor || program.must.size() > program.anchor.size()) &&
      text.find(program.must, from) == std::string_view::npos) {
    return false;
  }
  Matcher m(program, text, min_end, steps_left);
  auto found = [&](size_t at) {
    if (!m.Try(at)) {
      aborted = m.aborted();
      return false;
    }
    m.CopyTo(match);
    return true;
  };
  if (program.anchored) return found(0);
  if (program.anchored_end) return found(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  if (!program.anchor.empty()) {
    // Only the windows before the anchor's occurrences, in order: a try
    // starting at `at` needs one that begins `anchor_min` to `anchor_max`
    // characters on (or, after a run, a run that begins there and ends at
    // the anchor: it begins where a walk back over its characters stops,
    // and as the anchor's first character is not one of them, no walk
    // passes an earlier occurrence). Each search starts past the last
    // window, so the text is read once.
    const std::string_view anchor = program.anchor;
    const size_t lead = program.anchor_min + program.anchor_run_min;
    for (size_t at = from; at <= size;) {
      const size_t seen = text.find(anchor, at + lead);
      if (seen == std::string_view::npos) return false;
      const size_t last = seen - lead;
      size_t run = seen;
      if (program.anchor_after_run) {
        while (run > at && program.anchor_run.test(bytes[run - 1])) --run;
      }
      at = std::max(at, run >= program.anchor_max ? run - program.anchor_max : 0);
      for (; at <= last; ++at) {
        if (!MayStartAt(program, at, size, at < size ? bytes[at] : 0)) continue;
        if (!MayGoOnAt(program, at, text)) continue;
        if (found(at)) return true;
        if (aborted) return false;
      }
    }
    return false;
  }
  if (program.first_char >= 0) {
    const char first = static_cast<char>(program.first_char);
    for (size_t at = text.find(first, from); at != std::string_view::npos;
         at = text.find(first, at + 1)) {
      if (!MayGoOnAt(program, at, text)) continue;
      if (found(at)) return true;
      if (aborted) return false;
    }
    return false;
  }
  for (size_t at = from; at <= size; ++at) {
    if (!MayStartAt(program, at, size, at < size ? bytes[at] : 0)) continue;
    if (!MayGoOnAt(program, at, text)) continue;
    if (found(at)) return true;
    if (aborted) return false;
  }
  return false;
}

}  // namespace

bool PassesGate(const Program& program, std::string_view text) {
  if (program.gate.empty()) return true;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();
  size_t at = 0;
  while (at < size && program.gate_run.test(bytes[at])) ++at;
  if (text.substr(at, program.gate.size()) != program.gate) return false;
  const size_t after = at + program.gate.size();
  return program.gate_next_any ||
         MayStartAt(program.gate_next.chars, false, program.gate_next.at_eol, after, size,
                    after < size ? bytes[after] : 0);
}

bool RunBacktracker(const Program& program, std::string_view text, size_t from, size_t min_end,
                    GrepMatch& match, uint64_t steps, bool& aborted) {
  match.Clear();
  aborted = false;
  const bool found = Run(program, text, from, min_end, match, steps, aborted);
  if (!found) match.Clear();
  // A rare deep match may grow the thread's stack; give that back.
  constexpr size_t kKeptFrames = 1 << 12;
  if (t_stack.capacity() > kKeptFrames) std::vector<Frame>().swap(t_stack);
  return found;
}

bool RunProgram(const Program& program, std::string_view text, size_t from, size_t min_end,
                GrepMatch& match, uint64_t* work) {
  const size_t rest = from <= text.size() ? text.size() - from : 0;
  const uint64_t budget = kStepsBase + kStepsPerChar * (rest + 1);
  uint64_t steps = budget;
  bool aborted = false;
  match.Clear();
  bool found = false;
  if (!program.nodes.empty() && from <= text.size()) {
    found = Run(program, text, from, min_end, match, steps, aborted);
    if (!found) match.Clear();
  }
  if (constexpr size_t kKeptFrames = 1 << 12; t_stack.capacity() > kKeptFrames) {
    std::vector<Frame>().swap(t_stack);
  }
  if (work != nullptr) *work += budget - steps;
  if (!aborted) return found;
  return RunAutomaton(program, text, from, min_end, match, work);
}

}  // namespace qob::pattern_internal
