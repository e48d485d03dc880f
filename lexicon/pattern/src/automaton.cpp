// The automaton matcher: a simulation of the node program over all its
// states at once (the Pike VM), one pass over the text.
//
// Threads are kept in the order the backtracker would try them (the next
// alternative after the body of a branch, "one more" before "leave" in a
// repetition), and a state reached a second time at one position is
// dropped, since the earlier, preferred thread already goes on from there.
// So the first match found is the backtracker's, with the same groups, and
// the cost is at most (states) x (text length) thread steps: linear in the
// text for a fixed pattern, whatever the pattern does.
//
// The run classes take a whole run: inside a run a thread has no way out
// but the next character, and leaves only where the run ends.
#include <cstring>
#include <vector>

#include "matcher.h"

namespace qob::pattern_internal {
namespace {

// Group positions travel with every thread: start of slot k at 2k, its end
// at 2k + 1, for the slots the pattern has (slot 0 and its groups).
constexpr int kMaxCaps = 2 * GrepMatch::kSlots;
constexpr size_t kNone = GrepMatch::kNoPosition;

// A thread that waits for the next character, or one that has matched.
struct Thread {
  int32_t node;
  int32_t sub;  // which state of the node (the character of a literal ...)
};

struct ThreadList {
  std::vector<Thread> threads;
  std::vector<size_t> caps;  // ncaps_ positions per thread
  void Clear() {
    threads.clear();
    caps.clear();
  }
};

// A state still to explore while a thread list is filled, or a group
// position to put back once the states after it are explored.
struct Pending {
  int32_t node;  // the node; for a restore, the capture slot
  int32_t sub;   // the state of the node; -1 for a restore
  size_t value;  // for a restore, the old position
};

// Scratch reused by every match on this thread.
struct Scratch {
  ThreadList lists[2];
  std::vector<size_t> marks;  // per state: 1 + the position it was last reached at
  std::vector<Pending> pending;
};
thread_local Scratch t_scratch;

class Automaton {
 public:
  Automaton(const Program& program, std::string_view text, size_t min_end, Scratch& scratch)
      : prog_(program),
        min_end_(min_end),
        nodes_(program.nodes.data()),
        text_(reinterpret_cast<const unsigned char*>(text.data())),
        size_(text.size()),
        classes_(ClassTable()),
        ncaps_(2 * (program.groups + 1)),
        s_(scratch) {
    s_.marks.assign(static_cast<size_t>(program.state_count), 0);
    s_.lists[0].Clear();
    s_.lists[1].Clear();
  }

  // States explored so far.
  uint64_t visited() const { return visited_; }

  bool Run(size_t from, GrepMatch& match) {
    ThreadList* now = &s_.lists[0];
    ThreadList* next = &s_.lists[1];
    bool matched = false;
    size_t start = NextStart(from);
    size_t pos = from;
    size_t caps[kMaxCaps];
    for (;;) {
      if (!matched && pos == start) {
        // The lowest-priority thread: a try that starts here.
        std::fill(caps, caps + ncaps_, kNone);
        caps[0] = pos;
        Add(*now, 0, 0, pos, caps);
        start = pos < size_ ? NextStart(pos + 1) : kNone;
      }
      if (now->threads.empty()) {
        if (matched || start == kNone) break;
        pos = start;  // nothing alive: skip to the next try
        continue;
      }
      next->Clear();
      for (size_t i = 0; i < now->threads.size(); ++i) {
        const Thread t = now->threads[i];
        const size_t* tcaps = now->caps.data() + i * ncaps_;
        if (nodes_[t.node].op == kEnd) {
          // The best match so far; the threads after this one rank lower.
          for (int k = 0; k <= prog_.groups; ++k) {
            match.start[k] = tcaps[2 * k];
            match.end[k] = tcaps[2 * k + 1];
          }
          matched = true;
          break;
        }
        std::memcpy(caps, tcaps, ncaps_ * sizeof(size_t));
        Advance(*next, t, pos + 1, caps);
      }
      std::swap(now, next);
      if (pos == size_) {
        // Only matched threads are left at the end; take the best.
        if (!now->threads.empty()) continue;
        break;
      }
      ++pos;
    }
    return matched;
  }

 private:
  // The next position at or after `from` where a try may start; kNone when
  // none may.
  size_t NextStart(size_t from) const {
    if (from > size_) return kNone;
    if (prog_.anchored) return from == 0 ? 0 : kNone;
    if (prog_.anchored_end) return size_;
    if (prog_.first_char >= 0) {
      const void* hit =
          from < size_ ? std::memchr(text_ + from, prog_.first_char, size_ - from) : nullptr;
      return hit == nullptr ? kNone
                            : static_cast<size_t>(static_cast<const unsigned char*>(hit) - text_);
    }
    return from;
  }

  // True when the one-character operand `op_node` takes character `c`.
  bool Takes(const Node& operand, unsigned char c) const {
    switch (operand.op) {
      case kAny:
        return true;
      case kAnyOf:
        return prog_.sets[operand.arg].test(c);
      case kAnyBut:
        return !prog_.sets[operand.arg].test(c);
      case kExactly:
        return static_cast<unsigned char>(prog_.literals[operand.arg]) == c;
      default:
        return IsClassOp(operand.op) && (classes_[c] & ClassBit(operand.op)) != 0;
    }
  }

  // A thread of `list` took text[pos - 1]; it goes on at `pos`.
  void Advance(ThreadList& list, const Thread& t, size_t pos, size_t* caps) {
    const Node& node = nodes_[t.node];
    switch (node.op) {
      case kExactly:
        if (t.sub + 1 < node.len) return Add(list, t.node, t.sub + 1, pos, caps);
        return Add(list, node.next, 0, pos, caps);
      case kStar:
        return Add(list, t.node, 0, pos, caps);
      case kPlus:
        return Add(list, t.node, 1, pos, caps);
      default:
        if (IsRunClassOp(node.op)) return Add(list, t.node, 1, pos, caps);
        return Add(list, node.next, 0, pos, caps);
    }
  }

  void Keep(ThreadList& list, int32_t node, int32_t sub, const size_t* caps) {
    list.threads.push_back({node, sub});
    list.caps.insert(list.caps.end(), caps, caps + ncaps_);
  }

  // Explores the states reachable from (node, sub) at `pos` without taking
  // a character, in the order of preference, and keeps in `list` those that
  // wait for text[pos] (and can take it) or have matched. `caps` holds the
  // group positions on the way and is given back unchanged.
  void Add(ThreadList& list, int32_t start_node, int32_t start_sub, size_t pos, size_t* caps) {
    auto& pending = s_.pending;
    const size_t base = pending.size();
    pending.push_back({start_node, start_sub, 0});
    const bool more = pos < size_;
    const unsigned char c = more ? text_[pos] : 0;
    while (pending.size() > base) {
      const Pending p = pending.back();
      pending.pop_back();
      if (p.sub < 0) {
        caps[p.node] = p.value;
        continue;
      }
      int32_t n = p.node;
      int32_t sub = p.sub;
      // Follows one chain; a choice pushes its lower-ranked way and goes on.
      while (n != kNoNode) {
        size_t& mark = s_.marks[static_cast<size_t>(prog_.state_base[n] + sub)];
        if (mark == pos + 1) break;  // a preferred thread got here first
        mark = pos + 1;
        ++visited_;
        const Node& node = nodes_[n];
        switch (node.op) {
          case kEnd:
            if (pos >= min_end_) {
              caps[1] = pos;
              Keep(list, n, 0, caps);
            }
            n = kNoNode;
            break;
          case kBol:
            n = pos == 0 ? node.next : kNoNode;
            break;
          case kEol:
            n = pos == size_ ? node.next : kNoNode;
            break;
          case kNothing:
          case kBack:
            n = node.next;
            break;
          case kBranch:
            if (node.next != kNoNode && nodes_[node.next].op == kBranch) {
              pending.push_back({node.next, 0, 0});
            }
            n = node.arg;
            break;
          case kExactly:
            if (node.len == 0) {
              n = node.next;
              break;
            }
            if (more && static_cast<unsigned char>(prog_.literals[node.arg + sub]) == c) {
              Keep(list, n, sub, caps);
            }
            n = kNoNode;
            break;
          case kStar:
            if (more && Takes(nodes_[node.arg], c)) Keep(list, n, 0, caps);
            n = node.next;
            sub = 0;
            continue;
          case kPlus:
            if (more && Takes(nodes_[node.arg], c)) Keep(list, n, sub, caps);
            if (sub == 0) {
              n = kNoNode;
              break;
            }
            n = node.next;
            sub = 0;
            continue;
          case kAny:
          case kAnyOf:
          case kAnyBut:
            if (more && Takes(node, c)) Keep(list, n, 0, caps);
            n = kNoNode;
            break;
          default:
            if (IsClassOp(node.op)) {
              const bool takes = more && (classes_[c] & ClassBit(node.op)) != 0;
              if (takes) {
                Keep(list, n, sub, caps);  // in a run, no way out but on
                n = kNoNode;
              } else {
                n = IsRunClassOp(node.op) && sub == 1 ? node.next : kNoNode;
                sub = 0;
                continue;
              }
            } else if (node.op > kOpen && node.op <= kClose + 9 && node.op != kClose) {
              const int slot =
                  node.op > kClose ? 2 * (node.op - kClose) + 1 : 2 * (node.op - kOpen);
              pending.push_back({slot, -1, caps[slot]});
              caps[slot] = pos;
              pending.push_back({node.next, 0, 0});
              n = kNoNode;
            } else {
              n = kNoNode;
            }
        }
        sub = 0;
      }
    }
  }

  const Program& prog_;
  size_t min_end_;
  const Node* nodes_;
  const unsigned char* text_;
  size_t size_;
  const uint8_t* classes_;
  const int ncaps_;
  Scratch& s_;
  uint64_t visited_ = 0;
};

}  // namespace

bool RunAutomaton(const Program& program, std::string_view text, size_t from, size_t min_end,
                  GrepMatch& match, uint64_t* work) {
  match.Clear();
  if (program.nodes.empty() || from > text.size()) return false;
  Automaton automaton(program, text, min_end, t_scratch);
  const bool found = automaton.Run(from, match);
  if (work != nullptr) *work += automaton.visited() + static_cast<uint64_t>(program.state_count);
  if (!found) match.Clear();
  // A long text with many live threads may grow the lists a lot; give that
  // back rather than keep it for the thread's life.
  constexpr size_t kKeptCaps = size_t{1} << 16;
  if (t_scratch.lists[0].caps.capacity() > kKeptCaps ||
      t_scratch.lists[1].caps.capacity() > kKeptCaps) {
    t_scratch = Scratch{};
  }
  return found;
}

}  // namespace qob::pattern_internal
