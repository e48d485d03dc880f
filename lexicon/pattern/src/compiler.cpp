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
#include <bit>
#include <bitset>
#include <cstdint>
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
    case 'b':
      return kBlank;
    case 'l':
      return kBlanks;
    case 'a':
      return kLetter;
    case 'n':
      return kLetters;
    case 'p':
      return kAlnum;
    case 'g':
      return kAlnums;
    case 'h':
      return kAscii;
    case 'k':
      return kAsciis;
    case 'd':
      return kDigit;
    case 'm':
      return kDigits;
    default:
      return 0;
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

  // The nodes, and the hints a list's filters read (ParsePattern).
  bool Parse(std::string& error) {
    int flags = 0;
    Reg(false, flags);
    if (error_ != nullptr) {
      error = error_;
      return false;
    }
    SetHints();
    return true;
  }

  // The hints only the matchers read (FinishPattern).
  void Finish() {
    const auto& n = nodes();
    if (!n.empty() && n[0].next != kNoNode && n[n[0].next].op == kEnd) {  // one alternative
      SetAnchor(n[0].arg);
      if (prog_.anchored) SetGate(n[0].arg);
    }
    SetStarts();
    SetBranchStarts();
    SetRepeatFollows();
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
        while (pos_ + len < pat_.size() && kMeta.find(pat_[pos_ + len]) == std::string_view::npos)
          ++len;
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

  // The hints that let Match skip hopeless texts, and the start of the
  // main chain (the anchor and the gate come in Finish).
  void SetHints() {
    const auto& n = nodes();
    if (n.empty() || n[0].next == kNoNode || n[n[0].next].op != kEnd)
      return;  // several alternatives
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
    // literals occur in every match, and literals with only group marks
    // between them (the "r" and " " of "([a-z]+r) (me|te)") occur joined:
    // the longest such run (the last among equals) is searched for once,
    // and a text without it is passed over.
    std::string run;
    std::vector<std::bitset<256>> needs;
    std::vector<uint16_t> pairs;
    std::vector<std::pair<size_t, std::vector<Program::AlternativeKeys>>> choices;
    for (size_t guard = n.size(); scan != kNoNode && guard > 0;
         scan = MainChainNext(scan), --guard) {
      const Node& node = n[scan];
      if (node.op == kBranch && !IsLoneBranch(scan)) AddChoiceKeys(scan, run, choices);
      if (node.op == kExactly) {
        const size_t joined = run.size();
        run.append(prog_.literals, static_cast<size_t>(node.arg), static_cast<size_t>(node.len));
        for (size_t i = joined > 0 ? joined : 1; i < run.size(); ++i) {
          pairs.push_back(static_cast<uint16_t>(TextBytes::PairBit(
              static_cast<unsigned char>(run[i - 1]), static_cast<unsigned char>(run[i]))));
        }
        if (!run.empty() && run.size() >= prog_.must.size()) prog_.must = run;
      } else if (!TakesNothing(scan)) {
        run.clear();
      }
      AddNeeds(node, needs);
    }
    constexpr size_t kMaxPairs = 4;
    for (auto it = pairs.rbegin(); it != pairs.rend() && prog_.needs_pairs.size() < kMaxPairs;
         ++it) {
      if (std::find(prog_.needs_pairs.begin(), prog_.needs_pairs.end(), *it) ==
          prog_.needs_pairs.end()) {
        prog_.needs_pairs.push_back(*it);
      }
    }
    // Single characters go into one set, tested at once; of the other sets
    // the rarest few are enough to turn most texts away.
    // Each set is counted once, not at every comparison (a pattern of long
    // literals has hundreds of sets).
    std::vector<std::pair<size_t, std::bitset<256>>> counted;
    counted.reserve(needs.size());
    for (const auto& need : needs) {
      const size_t count = need.count();
      if (count == 1) {
        prog_.needs_each |= need;
      } else {
        counted.emplace_back(count, need);
      }
    }
    std::sort(counted.begin(), counted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    needs.clear();
    for (const auto& entry : counted) needs.push_back(entry.second);
    needs.erase(std::unique(needs.begin(), needs.end()), needs.end());
    constexpr size_t kMaxNeeds = 4;
    if (needs.size() > kMaxNeeds) needs.resize(kMaxNeeds);
    prog_.needs = std::move(needs);
    // The choices whose shortest literal is longest tell most texts apart;
    // fewer alternatives cost less to test.
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) {
      return a.first != b.first ? a.first > b.first : a.second.size() < b.second.size();
    });
    constexpr size_t kMaxChoices = 2;
    for (auto& choice : choices) {
      if (prog_.needs_any.size() == kMaxChoices) break;
      prog_.needs_any.push_back(std::move(choice.second));
    }
  }

  // Adds to `choices` the keys of the chain of alternatives that begins at
  // branch node `head` (a choice of the main chain, right after the literal
  // run `before`), with the length of its shortest literal; nothing when an
  // alternative holds no literal of kMinChoiceLiteral characters or more (a
  // short one tells little).
  void AddChoiceKeys(
      int32_t head, const std::string& before,
      std::vector<std::pair<size_t, std::vector<Program::AlternativeKeys>>>& choices) {
    constexpr size_t kMinChoiceLiteral = 3;
    const auto& n = prog_.nodes;
    const int32_t end = MainChainNext(head);
    const std::string after = LeadingLiteral(end);
    std::vector<Program::AlternativeKeys> keys;
    size_t shortest = std::string::npos;
    for (int32_t branch = head; branch != kNoNode && n[static_cast<size_t>(branch)].op == kBranch;
         branch = n[static_cast<size_t>(branch)].next) {
      const std::string literal =
          LongestLiteral(n[static_cast<size_t>(branch)].arg, end, before, after);
      if (literal.size() < kMinChoiceLiteral) return;
      shortest = std::min(shortest, literal.size());
      auto triple = [&literal](size_t i) {
        const auto* c = reinterpret_cast<const unsigned char*>(literal.data() + i);
        return static_cast<uint16_t>(TextBytes::TripleBit(c[0], c[1], c[2]));
      };
      keys.push_back({triple(0), triple(literal.size() - 3)});
    }
    if (!keys.empty()) choices.emplace_back(shortest, std::move(keys));
  }

  // The literal run (joined across group marks) the main chain takes first
  // from node `scan` on; empty when it begins with something else.
  std::string LeadingLiteral(int32_t scan) const {
    const auto& n = prog_.nodes;
    std::string run;
    for (int32_t guard = static_cast<int32_t>(n.size()); scan != kNoNode && guard > 0; --guard) {
      const Node& node = n[static_cast<size_t>(scan)];
      if (node.op == kExactly) {
        run.append(prog_.literals, static_cast<size_t>(node.arg), static_cast<size_t>(node.len));
      } else if (!TakesNothing(scan)) {
        break;
      }
      const int32_t next = MainChainNext(scan);
      if (next != kNoNode && next <= scan) break;
      scan = next;
    }
    return run;
  }

  // The longest run of literals (joined across group marks) on the main
  // chain of the alternative whose body begins at `body`, up to `end`, the
  // node its choice leads to; every match through the alternative holds
  // it. A run that begins the body follows `before`, the run the choice
  // comes right after, and one that ends it is followed by `after`. The
  // walk stops at a loop's way back (the end is then not known).
  std::string LongestLiteral(int32_t body, int32_t end, const std::string& before,
                             const std::string& after) const {
    const auto& n = prog_.nodes;
    std::string run = before, longest;
    int32_t scan = body;
    for (int32_t guard = static_cast<int32_t>(n.size());
         scan != kNoNode && scan != end && guard > 0; --guard) {
      const Node& node = n[static_cast<size_t>(scan)];
      if (node.op == kExactly) {
        run.append(prog_.literals, static_cast<size_t>(node.arg), static_cast<size_t>(node.len));
      } else if (!TakesNothing(scan)) {
        if (run.size() >= longest.size()) longest = run;
        run.clear();
      }
      const int32_t next = MainChainNext(scan);
      if (next != kNoNode && next <= scan) {
        scan = kNoNode;
        break;
      }
      scan = next;
    }
    if (scan == end) run += after;
    if (run.size() >= longest.size()) longest = run;
    return longest;
  }

  // The node after `i` on the main chain: the body of a lone branch (a
  // group of one alternative, which every match takes through), the node a
  // chain of alternatives leads to, else the next node.
  int32_t MainChainNext(int32_t i) const {
    const auto& n = prog_.nodes;
    const Node& node = n[static_cast<size_t>(i)];
    if (node.op != kBranch) return node.next;
    if (IsLoneBranch(i)) return node.arg;
    int32_t end = i;
    for (size_t guard = n.size();
         end != kNoNode && n[static_cast<size_t>(end)].op == kBranch && guard > 0; --guard) {
      end = n[static_cast<size_t>(end)].next;
    }
    return end;
  }

  // True for a node of the main chain that a match passes without taking
  // a character or testing where it is: a group mark, an empty node, a
  // lone branch (whose body is the chain's next step).
  bool TakesNothing(int32_t i) const {
    const Node& node = prog_.nodes[static_cast<size_t>(i)];
    if (node.op == kBranch) return IsLoneBranch(i);
    return node.op == kNothing || (node.op > kOpen && node.op <= kClose + 9 && node.op != kClose);
  }

  // True for branch node `i` when, reached as the head of its chain, it is
  // the only alternative.
  bool IsLoneBranch(int32_t i) const {
    const auto& n = prog_.nodes;
    const int32_t next = n[static_cast<size_t>(i)].next;
    return next == kNoNode || n[static_cast<size_t>(next)].op != kBranch;
  }

  // The least and the most characters a piece of the graph takes.
  struct Width {
    size_t min = 0;
    size_t max = 0;  // kUnbounded: no bound
  };
  static constexpr size_t kUnbounded = static_cast<size_t>(-1);
  // Widths past this count as unbounded: the windows they give are no help.
  static constexpr size_t kMaxAnchorWidth = 1024;

  static void AddWidth(Width& total, const Width& part) {
    total.min = std::min(total.min + part.min, kMaxAnchorWidth + 1);
    total.max =
        total.max == kUnbounded || part.max == kUnbounded || total.max + part.max > kMaxAnchorWidth
            ? kUnbounded
            : total.max + part.max;
  }

  // The width of one node that is not a branch: what it takes itself.
  Width NodeWidth(const Node& node) const {
    switch (node.op) {
      case kAny:
      case kAnyOf:
      case kAnyBut:
        return {1, 1};
      case kExactly:
        return {static_cast<size_t>(node.len), static_cast<size_t>(node.len)};
      case kStar:
        return {0, kUnbounded};
      case kPlus:
        return {1, kUnbounded};
      case kBack:
        return {0, kUnbounded};  // a loop: as many rounds as the text allows
      default:
        if (IsClassOp(node.op)) return IsRunClassOp(node.op) ? Width{1, kUnbounded} : Width{1, 1};
        return {0, 0};  // "^", "$", empty nodes, group marks
    }
  }

  // Steps over one piece of a chain at `scan`: a node, or a whole branch
  // chain (the widths of its alternatives, each walked from its body to the
  // node the chain leads to), adding its width to `total` and moving `scan`
  // past it. False when the walk cannot go on (the graph ends, or it takes
  // longer than the graph); `total` is then unbounded.
  bool StepWidth(int32_t& scan, Width& total, size_t depth, size_t& guard) const {
    const auto& n = prog_.nodes;
    constexpr size_t kMaxDepth = 32;
    if (scan == kNoNode || guard == 0 || depth > kMaxDepth ||
        n[static_cast<size_t>(scan)].op == kEnd) {
      total.max = kUnbounded;
      return false;
    }
    --guard;
    const Node& node = n[static_cast<size_t>(scan)];
    if (node.op != kBranch) {
      AddWidth(total, NodeWidth(node));
      scan = node.next;
      return true;
    }
    if (IsLoneBranch(scan)) {
      scan = node.arg;  // its body leads on to where the branch does
      return true;
    }
    int32_t end = scan;
    while (end != kNoNode && n[static_cast<size_t>(end)].op == kBranch && guard > 0) {
      end = n[static_cast<size_t>(end)].next;
      --guard;
    }
    if (end == kNoNode || guard == 0) {
      total.max = kUnbounded;
      return false;
    }
    Width choice{kUnbounded, 0};
    for (int32_t b = scan; b != end; b = n[static_cast<size_t>(b)].next) {
      const Width body = ChainWidth(n[static_cast<size_t>(b)].arg, end, depth + 1, guard);
      choice.min = std::min(choice.min, body.min);
      choice.max = choice.max == kUnbounded || body.max == kUnbounded
                       ? kUnbounded
                       : std::max(choice.max, body.max);
    }
    AddWidth(total, choice);
    scan = end;
    return true;
  }

  // The width of the chain from node `from` up to node `stop` (not taken).
  // A loop (its back link) is unbounded. Nesting follows the pattern's
  // parentheses and repetition marks, so the depth stays small; `guard`
  // bounds the nodes walked in all.
  Width ChainWidth(int32_t from, int32_t stop, size_t depth, size_t& guard) const {
    Width total;
    for (int32_t scan = from; scan != stop && total.max != kUnbounded;) {
      if (!StepWidth(scan, total, depth, guard)) break;
    }
    return total;
  }

  // The anchor (see Program::anchor): the longest literal of the main chain
  // from `body` on whose distance from the start of a match is bounded
  // (the first among equals, the nearest to the start). When there is none,
  // a literal right after the first unbounded piece, a repeat of one
  // character of a set the literal does not begin with, with a bounded way
  // to that repeat.
  void SetAnchor(int32_t body) {
    const auto& n = prog_.nodes;
    Width prefix;
    int32_t best = kNoNode;
    Width best_prefix;
    // After the first unbounded piece, while it is a repeat of one set and
    // nothing since has taken a character.
    bool in_run = false;
    int32_t after_run = kNoNode;
    Width run_prefix;
    std::bitset<256> run_set;
    size_t run_min = 0;
    // Each node is walked a bounded number of times: a few times the graph.
    size_t guard = 4 * n.size() + 4;
    for (int32_t scan = body; scan != kNoNode && (prefix.max != kUnbounded || in_run);) {
      const Node& node = n[static_cast<size_t>(scan)];
      if (node.op == kExactly && node.len > 0) {
        if (prefix.max != kUnbounded &&
            (best == kNoNode || node.len > n[static_cast<size_t>(best)].len)) {
          best = scan;
          best_prefix = prefix;
        } else if (in_run) {
          if (!run_set.test(
                  static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node.arg)]))) {
            after_run = scan;
          }
          break;
        }
      }
      if (prefix.max == kUnbounded) {
        // Only nodes that take nothing may stand between the run and the
        // literal.
        if (node.op == kBranch ? !IsLoneBranch(scan) : NodeWidth(node).max != 0) break;
        if (!StepWidth(scan, prefix, 0, guard)) break;
        continue;
      }
      const Width before = prefix;
      if (!StepWidth(scan, prefix, 0, guard)) break;
      if (prefix.max == kUnbounded && best == kNoNode && RunSet(node, run_set)) {
        in_run = true;
        run_prefix = before;
        run_min = node.op == kStar ? 0 : 1;
      }
    }
    if (best != kNoNode) {
      prog_.anchor = prog_.literals.substr(static_cast<size_t>(n[static_cast<size_t>(best)].arg),
                                           static_cast<size_t>(n[static_cast<size_t>(best)].len));
      prog_.anchor_min = best_prefix.min;
      prog_.anchor_max = best_prefix.max;
    } else if (after_run != kNoNode) {
      prog_.anchor =
          prog_.literals.substr(static_cast<size_t>(n[static_cast<size_t>(after_run)].arg),
                                static_cast<size_t>(n[static_cast<size_t>(after_run)].len));
      prog_.anchor_min = run_prefix.min;
      prog_.anchor_max = run_prefix.max;
      prog_.anchor_after_run = true;
      prog_.anchor_run = run_set;
      prog_.anchor_run_min = run_min;
    }
  }

  // The gate of a pattern tried at the start only (see Program::gate): the
  // first literal of the main chain from `body` on that holds a character
  // no node before it may take. The nodes before a node of the main chain
  // are the pieces before it, so the characters they may take are a
  // superset of what a match takes before it.
  void SetGate(int32_t body) {
    const auto& n = prog_.nodes;
    std::bitset<256> run;
    int32_t upto = 0;  // the nodes below this one are in `run`
    for (size_t guard = n.size(); body != kNoNode && guard > 0;
         body = MainChainNext(body), --guard) {
      if (body < upto) return;  // not in the order of the pieces
      for (; upto < body; ++upto) AddTaken(n[static_cast<size_t>(upto)], SIZE_MAX, run);
      const Node& node = n[static_cast<size_t>(body)];
      if (node.op != kExactly || node.len == 0) continue;
      const std::string_view literal(prog_.literals.data() + node.arg,
                                     static_cast<size_t>(node.len));
      size_t outside = 0;
      while (outside < literal.size() && run.test(static_cast<unsigned char>(literal[outside]))) {
        ++outside;
      }
      if (outside == literal.size()) continue;
      prog_.gate = literal.substr(outside);
      prog_.gate_run = run;
      const int32_t next = MainChainNext(body);
      bool anywhere = next == kNoNode;
      if (!anywhere) prog_.gate_next = StartsFrom(next, 64, anywhere);
      prog_.gate_next_any = anywhere;
      return;
    }
  }

  // When `node` is a repeat of one character ("*" or "+" of a simple
  // operand other than ".", or a run class), sets `set` to the characters
  // it repeats and returns true.
  bool RunSet(const Node& node, std::bitset<256>& set) const {
    if (node.op == kStar || node.op == kPlus)
      return OneCharSet(prog_.nodes[static_cast<size_t>(node.arg)], set);
    if (!IsRunClassOp(node.op)) return false;
    set = ClassSet(node.op);
    return true;
  }

  // The characters a node that takes one character (a set, a literal of
  // one, a class) may take; false for other nodes.
  bool OneCharSet(const Node& operand, std::bitset<256>& set) const {
    switch (operand.op) {
      case kAnyOf:
        set = prog_.sets[static_cast<size_t>(operand.arg)];
        return true;
      case kAnyBut:
        set = ~prog_.sets[static_cast<size_t>(operand.arg)];
        return true;
      case kExactly:
        if (operand.len != 1) return false;
        set.reset();
        set.set(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(operand.arg)]));
        return true;
      default:
        if (!IsClassOp(operand.op)) return false;
        set = ClassSet(operand.op);
        return true;
    }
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
      return OneCharSet(operand, set);
    };
    std::bitset<256> set;
    if (node.op == kExactly) {
      for (int32_t i = 0; i < node.len; ++i) {
        needs.push_back(
            one(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node.arg + i)])));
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
    if (!anywhere) SetSecond();
  }

  // The second character of a try inside the text (see Program::second):
  // the nodes that may take the first one are walked to as StartsFrom
  // walks (past "^" and "$", which fail there), and each must take exactly
  // one character; what may follow each is where the second comes from.
  void SetSecond() {
    constexpr size_t kMaxWalk = 64;
    const auto& n = prog_.nodes;
    std::vector<int32_t> firsts;
    std::vector<int32_t> todo(1, 0);
    std::vector<uint8_t> seen(n.size(), 0);
    size_t walked = 0;
    while (!todo.empty()) {
      const int32_t i = todo.back();
      todo.pop_back();
      if (i == kNoNode || seen[static_cast<size_t>(i)]) continue;
      if (++walked > kMaxWalk) return;
      seen[static_cast<size_t>(i)] = 1;
      const Node& node = n[static_cast<size_t>(i)];
      switch (node.op) {
        case kBol:
        case kEol:
          break;
        case kBranch:
          todo.push_back(node.arg);
          if (node.next != kNoNode && n[static_cast<size_t>(node.next)].op == kBranch)
            todo.push_back(node.next);
          break;
        case kNothing:
        case kBack:
          todo.push_back(node.next);
          break;
        case kAny:
        case kAnyOf:
        case kAnyBut:
          firsts.push_back(i);
          break;
        case kExactly:
          if (node.len == 0) return;
          firsts.push_back(i);
          break;
        default:
          if (node.op > kOpen && node.op <= kClose + 9 && node.op != kClose) {
            todo.push_back(node.next);
          } else if (IsClassOp(node.op) && !IsRunClassOp(node.op)) {
            firsts.push_back(i);
          } else {
            return;  // success, a repeat or a run: the second may be anything
          }
      }
    }
    if (firsts.empty()) return;
    std::bitset<256> second;
    bool at_eol = false;
    for (const int32_t i : firsts) {
      const Node& node = n[static_cast<size_t>(i)];
      if (node.op == kExactly && node.len > 1) {
        second.set(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node.arg) + 1]));
        continue;
      }
      bool anywhere = false;
      const Program::Starts rest = StartsFrom(node.next, kMaxWalk, anywhere);
      if (anywhere) return;
      second |= rest.chars;
      at_eol = at_eol || rest.at_eol;
    }
    prog_.has_second = true;
    prog_.second = second;
    prog_.second_at_eol = at_eol;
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
      if (n[i].op == kBranch && n[i].next != kNoNode &&
          n[static_cast<size_t>(n[i].next)].op == kBranch) {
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
      if (FirstTaken(n[i].arg, starts.chars)) {
        starts.has_second = SecondTaken(n[i].arg, starts.second);
      } else {
        starts = StartsFrom(n[i].arg, kMaxWalk, anywhere);
      }
      if (anywhere) continue;
      index[i] = static_cast<int32_t>(prog_.alternative_starts.size());
      prog_.alternative_starts.push_back(starts);
      any = true;
    }
    if (!any) return;
    // The rest of each chain, from its last alternative back (a chain's
    // branches come in the order of their nodes), for chains of several
    // alternatives that all have a start.
    constexpr size_t kMinRest = 4;
    std::vector<int32_t> rest(n.size(), kNoNode);
    std::vector<uint32_t> length(n.size(), 0);  // alternatives from here on
    bool any_rest = false;
    const size_t kept = prog_.alternative_starts.size();
    for (size_t k = n.size(); k-- > 0;) {
      if (n[k].op != kBranch || index[k] == kNoNode) continue;
      const int32_t next = n[k].next;
      const bool last = next == kNoNode || n[static_cast<size_t>(next)].op != kBranch;
      if (!last && rest[static_cast<size_t>(next)] == kNoNode)
        continue;  // one after it begins anywhere
      Program::Starts joined;
      const Program::Starts& own = prog_.alternative_starts[static_cast<size_t>(index[k])];
      joined.chars = own.chars;
      joined.at_bol = own.at_bol;
      joined.at_eol = own.at_eol;
      length[k] = 1;
      if (!last) {
        const Program::Starts& after =
            prog_.alternative_starts[static_cast<size_t>(rest[static_cast<size_t>(next)])];
        joined.chars |= after.chars;
        joined.at_bol = joined.at_bol || after.at_bol;
        joined.at_eol = joined.at_eol || after.at_eol;
        length[k] += length[static_cast<size_t>(next)];
      }
      rest[k] = static_cast<int32_t>(prog_.alternative_starts.size());
      prog_.alternative_starts.push_back(joined);
      if (length[k] >= kMinRest) any_rest = true;
    }
    SetChainIndex(index);
    prog_.branch_starts = std::move(index);
    if (any_rest) {
      prog_.branch_rest = std::move(rest);
    } else {
      prog_.alternative_starts.resize(kept);  // short chains: scanning them is as quick
    }
  }

  // The alternatives of each long chain by the characters they may begin
  // with (see Program::chains); `index` is what branch_starts will be.
  void SetChainIndex(const std::vector<int32_t>& index) {
    constexpr size_t kMinIndexed = 8;  // shorter chains are walked as quickly
    const auto& n = prog_.nodes;
    auto chained = [&n](int32_t next) {
      return next != kNoNode && n[static_cast<size_t>(next)].op == kBranch;
    };
    std::vector<bool> followed(n.size(), false);  // a chain's later branches
    for (size_t i = 0; i < n.size(); ++i) {
      if (n[i].op == kBranch && chained(n[i].next)) followed[static_cast<size_t>(n[i].next)] = true;
    }
    std::vector<int32_t> chain;
    for (size_t head = 0; head < n.size(); ++head) {
      if (n[head].op != kBranch || followed[head] || !chained(n[head].next)) continue;
      chain.clear();
      bool ordered = true;
      for (int32_t b = static_cast<int32_t>(head);
           b != kNoNode && n[static_cast<size_t>(b)].op == kBranch;
           b = n[static_cast<size_t>(b)].next) {
        if (!chain.empty() && b <= chain.back()) {
          ordered = false;  // never met; the walk would find what the index misses
          break;
        }
        chain.push_back(b);
      }
      if (!ordered || chain.size() < kMinIndexed) continue;
      // Counted, then filled, by the characters each alternative takes (a
      // word's one or two, or all for one that may begin anywhere), so that
      // a list of hundreds costs no pass over every character per word.
      Program::ChainIndex entry;
      entry.offsets.assign(257, 0);
      auto each_start = [&](int32_t b, auto&& take) {
        const int32_t at = index[static_cast<size_t>(b)];
        if (at == kNoNode) {
          for (size_t c = 0; c < 256; ++c) take(c);
          return;
        }
        const std::bitset<256>& chars = prog_.alternative_starts[static_cast<size_t>(at)].chars;
        const std::bitset<256> low64(~uint64_t{0});
        for (size_t word = 0; word < 4; ++word) {
          for (uint64_t bits = ((chars >> (64 * word)) & low64).to_ullong(); bits != 0;
               bits &= bits - 1) {
            take(64 * word + static_cast<size_t>(std::countr_zero(bits)));
          }
        }
      };
      for (const int32_t b : chain) each_start(b, [&](size_t c) { ++entry.offsets[c + 1]; });
      for (size_t c = 0; c < 256; ++c) entry.offsets[c + 1] += entry.offsets[c];
      entry.branches.resize(entry.offsets[256]);
      std::vector<uint32_t> fill(entry.offsets.begin(), entry.offsets.end() - 1);
      for (const int32_t b : chain) each_start(b, [&](size_t c) { entry.branches[fill[c]++] = b; });
      if (prog_.branch_chain.empty()) prog_.branch_chain.assign(n.size(), kNoNode);
      for (const int32_t b : chain) {
        prog_.branch_chain[static_cast<size_t>(b)] = static_cast<int32_t>(prog_.chains.size());
      }
      prog_.chains.push_back(std::move(entry));
    }
  }

  // The same for what follows every repeat (see Program::repeat_follows);
  // a repeat followed by a literal needs none (the matcher checks the
  // literal's first character itself).
  void SetRepeatFollows() {
    constexpr size_t kMaxWalk = 64;
    const auto& n = prog_.nodes;
    for (size_t i = 0; i < n.size(); ++i) {
      if (n[i].op != kStar && n[i].op != kPlus) continue;
      const int32_t next = n[i].next;
      if (next == kNoNode || n[static_cast<size_t>(next)].op == kExactly) continue;
      bool anywhere = false;
      const Program::Starts starts = StartsFrom(next, kMaxWalk, anywhere);
      if (anywhere) continue;
      if (prog_.repeat_follows.empty()) prog_.repeat_follows.resize(n.size(), kNoNode);
      prog_.repeat_follows[i] = static_cast<int32_t>(prog_.alternative_starts.size());
      prog_.alternative_starts.push_back(starts);
    }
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

  // When node `i` takes exactly one character and what follows it takes
  // one more before anything else can happen, sets `chars` to the
  // characters of that second one and returns true. (A literal of two or
  // more gives its second character.)
  bool SecondTaken(int32_t i, std::bitset<256>& chars) const {
    if (i == kNoNode) return false;
    const Node& node = prog_.nodes[static_cast<size_t>(i)];
    if (node.op == kExactly && node.len >= 2) {
      chars.reset();
      chars.set(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node.arg + 1)]));
      return true;
    }
    const bool one = (node.op == kExactly && node.len == 1) || node.op == kAnyOf ||
                     node.op == kAnyBut || (IsClassOp(node.op) && !IsRunClassOp(node.op));
    return one && FirstTaken(node.next, chars);
  }

  // Adds to `set` the characters node `node` may take (of a literal, its
  // first `literal_chars`); false for a node that takes no character of its
  // own (an empty literal, a group mark, a choice, a repeat).
  bool AddTaken(const Node& node, size_t literal_chars, std::bitset<256>& set) const {
    switch (node.op) {
      case kAny:
        set.set();
        return true;
      case kAnyOf:
        set |= prog_.sets[static_cast<size_t>(node.arg)];
        return true;
      case kAnyBut:
        set |= ~prog_.sets[static_cast<size_t>(node.arg)];
        return true;
      case kExactly: {
        const size_t len = std::min(static_cast<size_t>(node.len), literal_chars);
        for (size_t k = 0; k < len; ++k) {
          set.set(static_cast<unsigned char>(prog_.literals[static_cast<size_t>(node.arg) + k]));
        }
        return len > 0;
      }
      default:
        if (!IsClassOp(node.op)) return false;
        set |= ClassSet(node.op);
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
      if (!AddTaken(node, 1, starts)) anywhere = true;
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
          if (node.next != kNoNode && n[static_cast<size_t>(node.next)].op == kBranch)
            todo.push_back(node.next);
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
    Program::Starts result;
    result.chars = starts;
    result.at_bol = bol;
    result.at_eol = eol;
    return result;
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

bool ParsePattern(std::string_view pattern, Program& program, std::string* error) {
  if (const size_t nul = pattern.find('\0'); nul != std::string_view::npos)
    pattern = pattern.substr(0, nul);
  program = Program{};
  error->clear();
  return Compiler(pattern, program).Parse(*error);
}

void FinishPattern(Program& program) {
  Compiler(std::string_view(), program).Finish();
  program.state_base.reserve(program.nodes.size());
  for (const Node& node : program.nodes) {
    program.state_base.push_back(program.state_count);
    program.state_count += StateCount(node);
  }
}

bool CompilePattern(std::string_view pattern, Program& program, std::string* error) {
  if (!ParsePattern(pattern, program, error)) return false;
  FinishPattern(program);
  return true;
}

int32_t StateCount(const Node& node) {
  if (node.op == kExactly) return node.len > 0 ? node.len : 1;
  if (node.op == kPlus || IsRunClassOp(node.op)) return 2;
  return 1;
}

}  // namespace qob::pattern_internal
