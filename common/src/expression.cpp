// The evaluator of the expression functions: rows tried in table order, the
// first occurrence of a row's name that is followed by "(" and closed by its
// matching ")" replaced by the row's result, then the same row again.
//
// Cost: each row walks the text once, left to right; a replaced call's
// result is literal, so the search goes on after it. A call with too few
// arguments gives back its argument text, which is written into the room
// the call took (it never needs more unless inner results grew it), so the
// walk goes on without copying the rest of the text.
#include "expression.h"
#include "ini_grammar.h"

namespace qob::common {

EvaluationScope::EvaluationScope(CParseVars& pool) : pool_(pool) {
  if (pool_.depth_ == 0) {
    pool_.limit_reached_ = false;
    pool_.eval_limit_ = false;
    pool_.calls_ = 0;
    pool_.work_ = 0;
  }
  if (pool_.depth_ >= kMaxExpressionDepth) pool_.eval_limit_ = true;
  refused_ = pool_.eval_limit_;
  ++pool_.depth_;
}

EvaluationScope::~EvaluationScope() { --pool_.depth_; }

namespace {

using ini::IsBlank;

bool HasScriptBracket(const MarkedText& text) {
  return text.FindScript("(") != std::string::npos || text.FindScript(")") != std::string::npos;
}

// The matching script ")" of the script "(" at `open`; npos when the text
// ends first.
size_t MatchingClose(const MarkedText& text, size_t open) {
  int depth = 1;
  for (size_t at = open + 1; at < text.size(); ++at) {
    if (!text.IsScript(at)) continue;
    if (text.text[at] == '(') {
      ++depth;
    } else if (text.text[at] == ')' && --depth == 0) {
      return at;
    }
  }
  return std::string::npos;
}

}  // namespace

MarkedText ExpressionEvaluator::Run(MarkedText text) {
  if (!HasScriptBracket(text)) return text;
  for (size_t row = 0; row < Rows().size() && !Halted(); ++row) RunRow(row, text);
  return text;
}

void ExpressionEvaluator::RunRow(size_t row, MarkedText& s) {
  const std::string_view name = Rows()[row].name;
  MarkedText out;
  size_t cur = 0;
  while (!Halted()) {
    const size_t p = s.FindScript(name, cur);
    if (p == std::string::npos) break;
    // Only the first occurrence counts: not a call, the row is done.
    size_t open = p + name.size();
    while (open < s.size() && IsBlank(s.text[open])) ++open;
    if (open >= s.size() || s.text[open] != '(' || !s.IsScript(open)) break;
    const size_t close = MatchingClose(s, open);
    if (close == std::string::npos) break;
    if (++pool_.calls_ > kMaxExpressionCalls || !Spend(kExpressionCallWork)) {
      Halt();
      break;
    }
    MarkedText arg = s.Sub(open + 1, close - open - 1);
    if (arg.FindScript("(") != std::string::npos) {
      EvaluationScope scope(pool_);
      if (!scope.Refused()) arg = ExpressionEvaluator(pool_).Run(std::move(arg));
      if (Halted()) break;  // the call stays as written
    }
    std::vector<std::string> items;
    SplitMarkedArgs(arg.text, arg.literal, items);
    out.Append(s, cur, p - cur);
    if (items.size() < Rows()[row].minimum) {
      // The argument text takes the call's place and is searched again;
      // the end of what came before goes with it, so that a name formed
      // across the join is found as in one text.
      const size_t back = std::min(out.size(), name.size() - 1);
      MarkedText again = out.Sub(out.size() - back);
      out.text.resize(out.size() - back);
      out.literal.resize(out.text.size());
      again.Append(arg, 0);
      const size_t room = close + 1;
      if (again.size() <= room) {
        const size_t at = room - again.size();
        s.text.replace(at, again.size(), again.text);
        s.literal.replace(at, again.size(), again.literal);
        cur = at;
      } else {
        again.Append(s, close + 1);
        s = std::move(again);
        cur = 0;
      }
      continue;
    }
    const std::string result = Call(row, items, arg.text);
    if (!Spend(static_cast<int64_t>(result.size())) ||
        out.size() + result.size() + (s.size() - close) > kMaxParsedTextBytes) {
      Halt();
      out.Append(s, p, close + 1 - p);  // the call stays as written
      cur = close + 1;
      break;
    }
    out.Append(result, true);
    cur = close + 1;
  }
  out.Append(s, cur);
  s = std::move(out);
}

}  // namespace qob::common
