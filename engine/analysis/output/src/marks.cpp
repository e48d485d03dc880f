/*
 * Tells the printer how each mark stands and where the Spanish opening marks go. QuoteRoles keeps
 * which quotes are open; the printer asks RoleOf before printing a word and calls Printed after
 * it, so the straight quotes alternate between opening and closing. OpeningMarks keeps a stack of
 * clauses by output offset: BeforeWord restarts an ended clause, AfterWord records a missing
 * opening mark at its clause's start, and Apply inserts every recorded mark once the whole text is
 * printed.
 */
#include "marks.h"

#include <algorithm>

namespace qob::output {
namespace {

constexpr char kOpeningQuestion = '\xBF';
constexpr char kOpeningExclamation = '\xA1';

bool EndsClause(const std::string& t) {
  return t == "." || t == ":" || t == ";" || t == "..." || t == "\x85";
}

}  // namespace

MarkRole QuoteRoles::RoleOf(const std::string& t) const {
  // Only a one-character text can be a mark, so "..." has no role.
  if (t.size() != 1) return MarkRole::kNone;
  // German opens with the low marks and closes with the high left ones
  // (\x84...\x93, \x82...\x91): after a low mark the high one closes.
  if (t[0] == '\x93' && low_double_open_) return MarkRole::kClosing;
  if (t[0] == '\x91' && low_single_open_) return MarkRole::kClosing;
  switch (t[0]) {
    case '(': case '[': case '{': case '\xAB': case '\x93': case '\x91': case '\x84': case '\x82':
    case kOpeningQuestion: case kOpeningExclamation:
      return MarkRole::kOpening;
    case ')': case ']': case '}': case '\xBB': case '\x94': case '\x92':
      return MarkRole::kClosing;
    case '"':
      // Printed flips this flag on each straight double quote, so in "a" "b" the quotes open,
      // close, open, close.
      return double_open_ ? MarkRole::kClosing : MarkRole::kOpening;
    case '\'':
      return single_open_ ? MarkRole::kClosing : MarkRole::kOpening;
    default:
      return MarkRole::kNone;
  }
}

void QuoteRoles::Printed(const std::string& t) {
  // Every printed word passes here: only a one-character text is a mark.
  if (t.size() != 1) return;
  const char c = t[0];
  if (c == '"') double_open_ = !double_open_;
  if (c == '\'') single_open_ = !single_open_;
  if (c == '\x84') low_double_open_ = true;
  if (c == '\x93') low_double_open_ = false;
  if (c == '\x82') low_single_open_ = true;
  if (c == '\x91') low_single_open_ = false;
}

void OpeningMarks::BeforeWord(size_t offset, bool opens) {
  Clause& clause = clauses_.back();
  // A word that does not open, such as a comma, leaves the clause ended, and the next opening word
  // starts it.
  if (clause.ended && opens) clause = Clause{offset};
}

void OpeningMarks::AfterWord(const std::string& t, MarkRole role, size_t offset) {
  // A mark the source wrote itself marks its clause as already holding one, so none is added
  // there.
  if (t.size() == 1 && (t[0] == kOpeningQuestion || t[0] == kOpeningExclamation)) {
    (t[0] == kOpeningQuestion ? clauses_.back().question_open
                              : clauses_.back().exclamation_open) = true;
    return;
  }
  if (role == MarkRole::kOpening) {
    // The inner clause starts after the bracket or quote, so a mark added for it goes inside them.
    clauses_.push_back(Clause{offset});
    return;
  }
  if (role == MarkRole::kClosing) {
    // The outermost clause is never popped, which keeps clauses_ non-empty against an unmatched
    // closing mark.
    if (clauses_.size() > 1) clauses_.pop_back();
    return;
  }
  Clause& clause = clauses_.back();
  const bool question = t.size() == 1 && t[0] == '?';
  const bool exclamation = t.size() == 1 && t[0] == '!';
  // For "es grande?" with its clause starting at 0, this records (0, kOpeningQuestion).
  if (question && !clause.question_open) marks_.emplace_back(clause.start, kOpeningQuestion);
  if (exclamation && !clause.exclamation_open) {
    marks_.emplace_back(clause.start, kOpeningExclamation);
  }
  if (question || exclamation || EndsClause(t)) {
    // The clause stays the place of a "?" or "!" that follows before the
    // next word ("?!").
    clause.ended = true;
    if (question) clause.question_open = true;
    if (exclamation) clause.exclamation_open = true;
  }
}

std::string OpeningMarks::Apply(std::string text) const {
  if (marks_.empty()) return text;
  // By place; for one place the mark met last first.
  std::vector<size_t> order(marks_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Ties go to the higher index: marks met at the same offset as indices 0 and 1 are inserted as
  // 1, then 0.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return marks_[a].first != marks_[b].first ? marks_[a].first < marks_[b].first : a > b;
  });
  std::string out;
  out.reserve(text.size() + marks_.size());
  size_t at = 0;
  for (const size_t i : order) {
    // An offset past the text's end puts its mark at the end.
    const size_t place = std::min(marks_[i].first, text.size());
    // Offsets count in the text as printed, so marks inserted earlier do not shift the later ones.
    out.append(text, at, place - at);
    out += marks_[i].second;
    at = place;
  }
  out.append(text, at, std::string::npos);
  return out;
}

}  // namespace qob::output
