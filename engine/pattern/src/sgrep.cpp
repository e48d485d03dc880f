#include "qob/pattern/sgrep.h"

#include <algorithm>

#include "matcher.h"
#include "program.h"

namespace qob {

using pattern_internal::CompilePattern;
using pattern_internal::Program;
using pattern_internal::RunProgram;

PLATFORM_IMPLEMENT_SERIAL(CSGrep, "CSGrep", 1)

std::string_view GrepMatch::Group(std::string_view text, int n) const {
  if (n < 0 || n >= kSlots) return {};
  const size_t s = start[n];
  const size_t e = end[n];
  if (s == kNoPosition || e == kNoPosition || s > e || e > text.size()) return {};
  return text.substr(s, e - s);
}

CSGrep::CSGrep() = default;

CSGrep::CSGrep(std::string_view pattern) { Compile(pattern); }

CSGrep::CSGrep(std::string_view pattern, std::string_view replacement, int id)
    : id_(id), replacement_(replacement) {
  Compile(pattern);
}

CSGrep::~CSGrep() = default;

bool CSGrep::Compile(std::string_view pattern) {
  pattern_ = pattern;
  program_.reset();
  last_.Clear();
  auto program = std::make_shared<Program>();
  if (!CompilePattern(pattern, *program, compile_error_)) return false;
  program_ = std::move(program);
  return true;
}

bool CSGrep::MatchWithBudget(std::string_view text, GrepMatch& match, uint64_t& steps_left) const {
  if (!program_) {
    match.Clear();
    return false;
  }
  return RunProgram(*program_, text, match, steps_left);
}

bool CSGrep::Match(std::string_view text, GrepMatch& match) const {
  uint64_t steps = kMaxMatchSteps;
  return MatchWithBudget(text, match, steps);
}

bool CSGrep::Match(std::string_view text) { return Match(text, last_); }

size_t CSGrep::GroupStart(int n) const {
  return n >= 0 && n < GrepMatch::kSlots ? last_.start[n] : GrepMatch::kNoPosition;
}

size_t CSGrep::GroupEnd(int n) const {
  return n >= 0 && n < GrepMatch::kSlots ? last_.end[n] : GrepMatch::kNoPosition;
}

namespace {

// out := text before the match + the expanded replacement + text after it.
// `out` must not hold `text`.
void Expand(std::string_view replacement, std::string_view text, const GrepMatch& match,
            std::string& out) {
  out.clear();
  out.append(text.substr(0, match.start[0]));
  for (size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
    if (c == '?' && next >= '0' && next <= '9') {
      out.append(match.Group(text, next - '0'));
      ++i;
    } else if (c == '\\' && (next == '\\' || next == '?')) {
      out.push_back(next);
      ++i;
    } else {
      out.push_back(c);
    }
  }
  out.append(text.substr(match.end[0]));
}

}  // namespace

bool CSGrep::Substitute(std::string_view replacement, std::string_view text, const GrepMatch& match,
                        std::string& out) const {
  if (!program_ || !match.Found() || match.end[0] < match.start[0] || match.end[0] > text.size()) {
    return false;
  }
  const bool overlaps = text.data() >= out.data() && text.data() < out.data() + out.size() + 1;
  const bool replacement_overlaps =
      replacement.data() >= out.data() && replacement.data() < out.data() + out.size() + 1;
  if (overlaps || replacement_overlaps) {
    std::string result;
    Expand(replacement, text, match, result);
    out = std::move(result);
  } else {
    Expand(replacement, text, match, out);
  }
  return true;
}

bool CSGrep::Substitute(std::string_view replacement, std::string_view text, std::string& out) const {
  return Substitute(replacement, text, last_, out);
}

bool CSGrep::ReplaceAll(std::string& text, bool once) const {
  if (replacement_ == text || !program_) return false;
  // A replacement that matches again ("a" by "aa") would repeat without end;
  // the rounds, the growth of the text and the match work are bounded.
  const size_t max_rounds = kReplaceRoundsBase + 2 * text.size();
  const size_t max_length = kReplaceGrowthBase + 16 * text.size();
  uint64_t steps_left = 2 * kMaxMatchSteps;
  bool changed = false;
  GrepMatch match;
  std::string next;
  for (size_t round = 0; round < max_rounds; ++round) {
    uint64_t round_steps = std::min<uint64_t>(steps_left, kMaxMatchSteps);
    const uint64_t before = round_steps;
    const bool found = MatchWithBudget(text, match, round_steps);
    steps_left -= before - round_steps;
    if (!found) break;
    Expand(replacement_, text, match, next);
    if (next == text || next.size() > max_length) break;
    text.swap(next);
    changed = true;
    if (once) break;
  }
  return changed;
}

void CSGrep::Serialize(platform::archive::Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString(pattern_);
    ar.WriteString(replacement_);
    ar.WriteU16(static_cast<uint16_t>(id_));
    return;
  }
  std::string pattern = ar.ReadString();
  replacement_ = ar.ReadString();
  id_ = ar.ReadU16();
  if (ar.ok()) {
    Compile(pattern);
  } else {
    pattern_.clear();
    program_.reset();
  }
}

}  // namespace qob
