// Pattern compiler: recursive descent over the pattern text, building the
// node graph of program.h.
//
// The graph has the shape of the classic byte program (a branch node before
// every alternative, loops made of branch, back-link and empty nodes), and
// the compiler keeps count of the bytes that program would take, because a
// pattern whose program reaches kMaxProgramBytes does not compile. Recursion
// only follows parentheses, and at most nine groups compile, so the depth is
// bounded by the pattern language itself.
#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <utility>

#include "platform/text/case_table.h"
#include "program.h"
#include "qob/pattern/sgrep.h"

namespace qob::pattern_internal {
namespace {

// What a piece or atom is known to be.
enum Flags : int {
  kWorst = 0,
  kHasWidth = 1,  // never matches the empty text
  kSimple = 2,    // one character: a repeat node may take it
  kSpStart = 4,   // starts with a repetition
};

constexpr int kMaxGroups = 9;
constexpr std::string_view kMeta = "^$.[()|?+*\\";

bool IsMult(char c) { return c == '*' || c == '+' || c == '?'; }

// The node of class letter `c` (either case), or 0.
uint8_t ClassOp(char c) {
  switch (static_cast<char>(platform::text::ToLower(static_cast<unsigned char>(c)))) {
    case 'b': return kBlank;
    case 'l': return kBlanks;
    case 'a': return kLetter;
    case 'n': return kLetters;
    case 'p': return kAlnum;
    case 'g': return kAlnums;
    case 'h': return kAscii;
    case 'k': return kAsciis;
    case 'd': return kDigit;
    case 'm': return kDigits;
    default: return 0;
  }
}

// The characters of class node `op`'s class (see ClassTable), worked out once.
const std::bitset<256>& ClassSet(uint8_t op) {
  static const auto sets = [] {
    std::array<std::bitset<256>, 256> t{};
    const uint8_t* classes = ClassTable();
    for (int bit = 1; bit < 256; bit <<= 1) {
      for (int c = 0; c < 256; ++c) {
        if (classes[c] & bit) t[static_cast<size_t>(bit)].set(static_cast<size_t>(c));
      }
    }
    return t;
  }();
  return sets[ClassBit(op)];
}

class Compiler {
 public:
  Compiler(std::string_view pattern, Program& program) : pat_(pattern), prog_(program) {}

  bool Run(std::string& error) {
    int flags = 0;
    Reg(false, flags);
    if (error_ != nullptr) {
      error = error_;
      return false;
    }
    SetHints();
    SetStarts();
    SetBranchStarts();
    return true;
  }

 private:
  std::vector<Node>& nodes() { return prog_.nodes; }
  bool AtEnd() const { return pos_ >= pat_.size(); }
  char Peek() const { return AtEnd() ? '\0' : pat_[pos_]; }

  // Records the first error; returns kNoNode for the caller to pass on.
  int32_t Fail(const char* why) {
    if (error_ == nullptr) error_ = why;
    return kNoNode;
  }

  void AddBytes(size_t n) {
    size_ += n;
    if (size_ >= CSGrep::kMaxProgramBytes) Fail("pattern too big");
  }

  // A new node (three bytes in the byte program).
  int32_t Emit(uint8_t op, int32_t arg = kNoNode) {
    AddBytes(3);
    nodes().push_back(Node{op, kNoNode, arg, 0});
    return static_cast<int32_t>(nodes().size() - 1);
  }

  int32_t EmitLiteral(std::string_view text) {
    AddBytes(text.size() + 1);
    const int32_t n = Emit(kExactly, static_cast<int32_t>(prog_.literals.size()));
    nodes()[n].len = static_cast<int32_t>(text.size());
    prog_.literals.append(text);
    return n;
  }

  // Sets the next link at the end of the chain that starts at `p`.
  void Tail(int32_t p, int32_t val) {
    if (p == kNoNode) return;
    int32_t scan = p;
    for (size_t guard = nodes().size(); guard > 0; --guard) {
      const int32_t next = nodes()[scan].next;
      if (next == kNoNode) break;
      scan = next;
    }
    nodes()[scan].next = val;
  }

  // Tail on the body of a branch node; nothing for other nodes.
  void OpTail(int32_t p, int32_t val) {
    if (p != kNoNode && nodes()[p].op == kBranch) Tail(nodes()[p].arg, val);
  }

  // Alternatives, at the top level or inside parentheses.
  int32_t Reg(bool paren, int& flags) {
    flags = kHasWidth;
    int32_t ret = kNoNode;
    int group = 0;
    if (paren) {
      if (prog_.groups >= kMaxGroups) return Fail("too many groups");
      group = ++prog_.groups;
      ret = Emit(static_cast<uint8_t>(kOpen + group));
    }
    for (;;) {
      int branch_flags = 0;
      const int32_t br = Branch(branch_flags);
      if (br == kNoNode || error_ != nullptr) return Fail("bad alternative");
      if (ret == kNoNode) {
        ret = br;
      } else {
        Tail(ret, br);
      }
      if (!(branch_flags & kHasWidth)) flags &= ~kHasWidth;
      flags |= branch_flags & kSpStart;
      if (Peek() != '|' || AtEnd()) break;
      ++pos_;
    }
    const int32_t ender = Emit(static_cast<uint8_t>(paren ? kClose + group : kEnd));
    Tail(ret, ender);
    for (int32_t br = ret; br != kNoNode; br = nodes()[br].next) OpTail(br, ender);
    if (paren) {
      if (AtEnd() || Peek() != ')') return Fail("unmatched ()");
      ++pos_;
    } else if (!AtEnd()) {
      return Fail(Peek() == ')' ? "unmatched ()" : "junk at the end");
    }
    return error_ == nullptr ? ret : kNoNode;
  }

  // One alternative: a branch node whose body is a chain of pieces.
  int32_t Branch(int& flags) {
    flags = kWorst;
    const int32_t ret = Emit(kBranch);
    int32_t chain = kNoNode;
    while (!AtEnd() && Peek() != '|' && Peek() != ')' && error_ == nullptr) {
      int piece_flags = 0;
      const int32_t latest = Piece(piece_flags);
      if (latest == kNoNode) return kNoNode;
      flags |= piece_flags & kHasWidth;
      if (chain == kNoNode) {
        flags |= piece_flags & kSpStart;
        nodes()[ret].arg = latest;
      } else {
        Tail(chain, latest);
      }
      chain = latest;
    }
    if (chain == kNoNode) nodes()[ret].arg = Emit(kNothing);
    return error_ == nullptr ? ret : kNoNode;
  }

  // Adds to the branch chain `chain` a last alternative that matches the
  // empty text; returns its empty node, for the caller to link onwards.
  int32_t AddEmptyAlternative(int32_t chain) {
    const int32_t alt = Emit(kBranch);
    Tail(chain, alt);
    const int32_t nothing = Emit(kNothing);
    nodes()[alt].arg = nothing;
    return nothing;
  }

  // An atom with its repetition mark, if any.
  int32_t Piece(int& flags) {
    int atom_flags = 0;
    int32_t ret = Atom(atom_flags);
    if (ret == kNoNode || error_ != nullptr) return Fail("bad atom");
    const char op = Peek();
    if (AtEnd() || !IsMult(op)) {
      flags = atom_flags;
      return ret;
    }
    if (!(atom_flags & kHasWidth) && op != '?') return Fail("operand of * or + could be empty");
    flags = op != '+' ? (kWorst | kSpStart) : (kWorst | kHasWidth);

    if (op == '*' && (atom_flags & kSimple)) {
      ret = Emit(kStar, ret);
    } else if (op == '*') {
      // x* as a branch (x, back to the branch) or nothing.
      const int32_t loop = Emit(kBranch, ret);
      OpTail(loop, Emit(kBack));
      OpTail(loop, loop);
      Tail(loop, AddEmptyAlternative(loop));
      ret = loop;
    } else if (op == '+' && (atom_flags & kSimple)) {
      ret = Emit(kPlus, ret);
    } else if (op == '+') {
      // x+ as x, then a branch (back to x) or nothing.
      const int32_t loop = Emit(kBranch);
      Tail(ret, loop);
      const int32_t back = Emit(kBack);
      nodes()[loop].arg = back;
      Tail(back, ret);
      Tail(ret, AddEmptyAlternative(loop));
    } else {
      // x? as a branch (x) or nothing.
      const int32_t choice = Emit(kBranch, ret);
      const int32_t nothing = AddEmptyAlternative(choice);
      Tail(choice, nothing);
      OpTail(choice, nothing);
      ret = choice;
    }
    ++pos_;
    if (!AtEnd() && IsMult(Peek())) return Fail("two repetition marks in a row");
    return error_ == nullptr ? ret : kNoNode;
  }

  int32_t Atom(int& flags) {
    flags = kWorst;
    const char c = pat_[pos_++];
    switch (c) {
      case '^':
        return Emit(kBol);
      case '$':
        return Emit(kEol);
      case '.':
        flags |= kHasWidth | kSimple;
        return Emit(kAny);
      case '[':
        flags |= kHasWidth | kSimple;
        return Set();
      case '(': {
        int group_flags = 0;
        const int32_t ret = Reg(true, group_flags);
        flags |= group_flags & (kHasWidth | kSpStart);
        return ret;
      }
      case '|':
      case ')':
        return Fail("alternative or parenthesis where an atom must begin");
      case '?':
      case '+':
      case '*':
        return Fail("repetition mark follows nothing");
      case '\\':
        if (AtEnd()) return Fail("backslash at the end");
        flags |= kHasWidth | kSimple;
        return EmitLiteral(pat_.substr(pos_++, 1));
      case ':': {
        const uint8_t op = AtEnd() ? 0 : ClassOp(pat_[pos_]);
        if (op == 0) return Fail("unknown class after ':'");
        ++pos_;
        flags |= kHasWidth | kSimple;
        return Emit(op);
      }
      default: {
        --pos_;
        size_t len = 0;
        while (pos_ + len < pat_.size() && kMeta.find(pat_[pos_ + len]) == std::string_view::npos) ++len;
        // A repetition mark applies to the last character of the run only.
        if (len > 1 && pos_ + len < pat_.size() && IsMult(pat_[pos_ + len])) --len;
        flags |= kHasWidth;
        if (len == 1) flags |= kSimple;
        const int32_t ret = EmitLiteral(pat_.substr(pos_, len));
        pos_ += len;
        return ret;
      }
    }
  }

  // A set after its "[": members, ranges, "^" to negate; no escapes.
  int32_t Set() {
    uint8_t op = kAnyOf;
    if (Peek() == '^' && !AtEnd()) {
      op = kAnyBut;
      ++pos_;
    }
    const int32_t ret = Emit(op, static_cast<int32_t>(prog_.sets.size()));
    std::bitset<256> members;
    auto add = [&](unsigned char ch) {
      members.set(ch);
      AddBytes(1);
    };
    if (!AtEnd() && (Peek() == ']' || Peek() == '-')) add(static_cast<unsigned char>(pat_[pos_++]));
    while (!AtEnd() && Peek() != ']' && error_ == nullptr) {
      if (Peek() != '-') {
        add(static_cast<unsigned char>(pat_[pos_++]));
        continue;
      }
      ++pos_;
      if (AtEnd() || Peek() == ']') {
        add('-');
        continue;
      }
      // The range starts after the member before the "-", which is added.
      int from = static_cast<unsigned char>(pat_[pos_ - 2]) + 1;
      const int to = static_cast<unsigned char>(pat_[pos_]);
      if (from > to + 1) return Fail("range whose end is below its start");
      for (; from <= to && error_ == nullptr; ++from) add(static_cast<unsigned char>(from));
      ++pos_;
    }
    AddBytes(1);
    if (AtEnd()) return Fail("missing ]");
    ++pos_;
    prog_.sets.push_back(members);
    return error_ == nullptr ? ret : kNoNode;
  }

  // The hints that let Match skip hopeless start positions and texts.
  void SetHints() {
    const auto& n = nodes();
    if (n.empty() || n[0].next == kNoNode || n[n[0].next].op != kEnd) return;  // several alternatives
    int32_t scan = n[0].arg;
    if (n[scan].op == kExactly) {
      prog_.first_char = static_cast<unsigned char>(prog_.literals[n[scan].arg]);
    } else if (n[scan].op == kBol) {
      prog_.anchored = true;
    } else if (n[scan].op == kEol) {
      prog_.anchored_end = true;  // a try anywhere else fails at once
    }
    // The main chain of the one alternative holds what every match takes
    // in order (choices and loops hang off it by their bodies), so its
    // longest literal (the last among equals) occurs in every match: a text
    // without it is passed over with one search.
    int32_t longest = kNoNode;
    std::vector<std::bitset<256>> needs;
    for (size_t guard = n.size(); scan != kNoNode && guard > 0; scan = n[scan].next, --guard) {
      if (n[scan].op == kExactly && (longest == kNoNode || n[scan].len >= n[longest].len)) longest = scan;
      AddNeeds(n[scan], needs);
    }
    if (longest != kNoNode) prog_.must = prog_.literals.substr(n[longest].arg, n[longest].len);
    // The rarest few are enough to turn most texts away.
    // Each set is counted once, not at every comparison (a pattern of long
    // literals has hundreds of sets).
    std::vector<std::pair<size_t, std::bitset<256>>> counted;
    counted.reserve(needs.size());
    for (const auto& need : needs) counted.emplace_back(need.count(), need);
    std::sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < needs.size(); ++i) needs[i] = counted[i].second;
    needs.erase(std::unique(needs.begin(), needs.end()), needs.end());
    constexpr size_t kMaxNeeds = 6;
    if (needs.size() > kMaxNeeds) needs.resize(kMaxNeeds);
    prog_.needs = std::move(needs);
  }

  // The character sets of which a node of the main chain takes at least
  // one character each (none for a node that may take no character or any).
  void AddNeeds(const Node& node, std::vector<std::bitset<256>>& needs) const {
    auto one = [](unsigned char c) {
      std::bitset<256> set;
      set.set(c);
      return set;
    };
    auto taken = [&](const Node& operand, std::bitset<256>& set) {
      switch (operand.op) {
        case kAnyOf:
          set = prog_.sets[static_cast<size_t>(operand.arg)];
          return true;
        case kAnyBut:
          set = ~prog_.sets[static_cast<size_t>(operand.arg)];
          return true;
        case kExactly:
          if (operand.len != 1) return false;
          set = one(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(operand.arg)]));
          return true;
        default:
          if (!IsClassOp(operand.op)) return false;
          set = ClassSet(operand.op);
          return true;
      }
    };
    std::bitset<256> set;
    if (node.op == kExactly) {
      for (int32_t i = 0; i < node.len; ++i) {
        needs.push_back(one(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node.arg + i)])));
      }
    } else if (node.op == kPlus) {
      if (taken(prog_.nodes[static_cast<size_t>(node.arg)], set)) needs.push_back(set);
    } else if (node.op != kStar && taken(node, set)) {
      needs.push_back(set);
    }
  }

  // The characters a match can begin with: every state a try reaches
  // before it takes a character, walked as the matcher walks them (a chain
  // of branches offers each body, a lone branch only its body, groups and
  // empty nodes pass on). Which of them the matcher prefers does not
  // matter here, only that nothing else is reachable.
  void SetStarts() {
    bool anywhere = false;
    const Program::Starts starts = StartsFrom(0, nodes().size(), anywhere);
    prog_.starts = starts.chars;
    prog_.starts_at_bol = starts.at_bol;
    prog_.starts_at_eol = starts.at_eol;
    prog_.starts_anywhere = anywhere;
  }

  // The same for the body of every alternative of a branch chain, each
  // walked from its body on (an empty beginning reaches past the chain).
  // A walk is cut short at kMaxWalk nodes and the alternative then counts
  // as beginning anywhere, so that compiling stays linear in the pattern.
  void SetBranchStarts() {
    constexpr size_t kMaxWalk = 64;
    const auto& n = prog_.nodes;
    // The alternatives of chains of two or more (a branch followed by one,
    // and the branch that follows it) are marked kChained first, so that
    // the hints are stored with one allocation.
    constexpr int32_t kChained = kNoNode - 1;
    std::vector<int32_t> index;
    size_t chained = 0;
    for (size_t i = 0; i < n.size(); ++i) {
      if (n[i].op == kBranch && n[i].next != kNoNode && n[static_cast<size_t>(n[i].next)].op == kBranch) {
        index.resize(n.size(), kNoNode);
        for (const size_t b : {i, static_cast<size_t>(n[i].next)}) {
          if (index[b] != kChained) ++chained;
          index[b] = kChained;
        }
      }
    }
    if (chained == 0) return;  // no choice of two or more
    prog_.alternative_starts.reserve(chained);
    bool any = false;
    for (size_t i = 0; i < n.size(); ++i) {
      if (index[i] != kChained) continue;
      index[i] = kNoNode;
      bool anywhere = false;
      Program::Starts starts;
      // Most bodies take a character at their first node: the walk would
      // stop there.
      if (!FirstTaken(n[i].arg, starts.chars)) starts = StartsFrom(n[i].arg, kMaxWalk, anywhere);
      if (anywhere) continue;
      index[i] = static_cast<int32_t>(prog_.alternative_starts.size());
      prog_.alternative_starts.push_back(starts);
      any = true;
    }
    if (any) prog_.branch_starts = std::move(index);
  }

  // When node `i` takes one character before anything else can happen (a
  // literal, a set, a class, or "+" of one), sets `chars` to the characters
  // it takes and returns true.
  bool FirstTaken(int32_t i, std::bitset<256>& chars) const {
    if (i == kNoNode) return false;
    const Node* node = &prog_.nodes[static_cast<size_t>(i)];
    if (node->op == kPlus) node = &prog_.nodes[static_cast<size_t>(node->arg)];
    switch (node->op) {
      case kExactly:
        if (node->len <= 0) return false;
        chars.reset();
        chars.set(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node->arg)]));
        return true;
      case kAnyOf:
        chars = prog_.sets[static_cast<size_t>(node->arg)];
        return true;
      case kAnyBut:
        chars = ~prog_.sets[static_cast<size_t>(node->arg)];
        return true;
      default:
        if (!IsClassOp(node->op)) return false;
        chars = ClassSet(node->op);
        return true;
    }
  }

  // Walks the nodes a try from `from` reaches before it takes a character
  // (at most `max_walk` of them); `anywhere` is set when one of them
  // succeeds or may take no character, or the walk was cut short.
  Program::Starts StartsFrom(int32_t from, size_t max_walk, bool& anywhere) {
    const auto& n = prog_.nodes;
    std::bitset<256> starts;
    bool bol = false, eol = false;
    // The characters a one-character node takes.
    auto take = [&](const Node& node) {
      switch (node.op) {
        case kAny:
          starts.set();
          break;
        case kAnyOf:
          starts |= prog_.sets[static_cast<size_t>(node.arg)];
          break;
        case kAnyBut:
          starts |= ~prog_.sets[static_cast<size_t>(node.arg)];
          break;
        case kExactly:
          if (node.len > 0) {
            starts.set(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node.arg)]));
          } else {
            anywhere = true;
          }
          break;
        default:
          if (IsClassOp(node.op)) {
            starts |= ClassSet(node.op);
          } else {
            anywhere = true;
          }
      }
    };
    // The nodes walked so far, marked in `seen_` (cleared again on return,
    // so that the many short walks of a long chain cost only their length).
    seen_.resize(n.size(), 0);
    std::vector<int32_t>& walked_nodes = walked_;
    std::vector<int32_t>& todo = todo_;
    walked_nodes.clear();
    todo.assign(1, from);
    while (!todo.empty() && !anywhere) {
      const int32_t i = todo.back();
      todo.pop_back();
      if (i == kNoNode || seen_[static_cast<size_t>(i)]) continue;
      if (walked_nodes.size() >= max_walk) {
        anywhere = true;
        break;
      }
      seen_[static_cast<size_t>(i)] = 1;
      walked_nodes.push_back(i);
      const Node& node = n[static_cast<size_t>(i)];
      switch (node.op) {
        case kEnd:
          anywhere = true;  // success without a character
          break;
        case kBol:
          bol = true;  // holds only at the start of the text
          break;
        case kEol:
          eol = true;  // holds only at its end
          break;
        case kStar:
          take(n[static_cast<size_t>(node.arg)]);
          todo.push_back(node.next);
          break;
        case kPlus:
          take(n[static_cast<size_t>(node.arg)]);
          break;
        case kBranch:
          todo.push_back(node.arg);
          if (node.next != kNoNode && n[static_cast<size_t>(node.next)].op == kBranch) todo.push_back(node.next);
          break;
        case kNothing:
        case kBack:
          todo.push_back(node.next);
          break;
        default:
          if (node.op > kOpen && node.op <= kClose + 9 && node.op != kClose) {
            todo.push_back(node.next);
          } else {
            take(node);
          }
      }
    }
    for (const int32_t i : walked_nodes) seen_[static_cast<size_t>(i)] = 0;
    return Program::Starts{starts, bol, eol};
  }

  std::string_view pat_;
  size_t pos_ = 0;
  Program& prog_;
  size_t size_ = 1;  // the byte program starts with its marker byte
  const char* error_ = nullptr;
  // StartsFrom's scratch, kept for the many short walks of a long chain:
  // its marks (all clear between walks), the nodes it marked, its to-do list.
  std::vector<char> seen_;
  std::vector<int32_t> walked_;
  std::vector<int32_t> todo_;
};

}  // namespace

bool CompilePattern(std::string_view pattern, Program& program, std::string& error) {
  if (const size_t nul = pattern.find('\0'); nul != std::string_view::npos) pattern = pattern.substr(0, nul);
  program = Program{};
  error.clear();
  if (!Compiler(pattern, program).Run(error)) return false;
  program.state_base.reserve(program.nodes.size());
  for (const Node& node : program.nodes) {
    program.state_base.push_back(program.state_count);
    program.state_count += StateCount(node);
  }
  return true;
}

int32_t StateCount(const Node& node) {
  if (node.op == kExactly) return node.len > 0 ? node.len : 1;
  if (node.op == kPlus || IsRunClassOp(node.op)) return 2;
  return 1;
}

}  // namespace qob::pattern_internal
