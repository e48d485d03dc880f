// The expression functions of the variable pool: the evaluator that finds
// calls in a marked text, and the bounds every nested evaluation shares.
// Internal to the pool.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "marked_text.h"
#include "qob/common/parse_vars.h"

namespace qob::common {

// One level of evaluation (a ParseString, an EvaluateExpression, an
// argument evaluated before its call). The outermost one starts the bounds
// afresh; a level past kMaxExpressionDepth is refused and marks the limit.
class EvaluationScope {
 public:
  explicit EvaluationScope(CParseVars& pool);
  ~EvaluationScope();
  EvaluationScope(const EvaluationScope&) = delete;
  EvaluationScope& operator=(const EvaluationScope&) = delete;
  // True when this level may not run (the depth bound, or a limit already
  // reached): the caller leaves its text as it is.
  bool Refused() const { return refused_; }

 private:
  CParseVars& pool_;
  bool refused_ = false;
};

// Spends `units` of the outermost evaluation's work budget
// (kMaxExpansionWork); false, with the evaluation limit marked, once the
// budget is spent.
inline bool SpendWork(CParseVars& pool, int64_t units) {
  pool.work_ += units;
  if (pool.work_ <= kMaxExpansionWork) return true;
  pool.eval_limit_ = true;
  return false;
}

// Replaces the calls of the function table in a marked text. Results go in
// literal. Stops (leaving the rest as text) once the pool's evaluation
// limit is reached.
class ExpressionEvaluator {
 public:
  explicit ExpressionEvaluator(CParseVars& pool) : pool_(pool) {}
  MarkedText Run(MarkedText text);

  // The function table: name, minimum argument count.
  struct Row {
    const char* name;
    size_t minimum;
  };
  static const std::vector<Row>& Rows();

 private:
  void RunRow(size_t row, MarkedText& text);
  // The result of row `row` for its items and its whole argument text.
  std::string Call(size_t row, const std::vector<std::string>& a, const std::string& whole);
  bool Halted() const { return pool_.eval_limit_; }
  // Spends `units` of the evaluation's work budget; false (and the
  // evaluation halted) once it is spent.
  bool Spend(int64_t units) { return SpendWork(pool_, units); }
  void Halt() { pool_.eval_limit_ = true; }

  CParseVars& pool_;
};

}  // namespace qob::common
