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

bool CSGrep::Match(std::string_view text, size_t from, GrepMatch& match) const {
  if (!program_) {
    match.Clear();
    return false;
  }
  return RunProgram(*program_, text, from, match);
}

bool CSGrep::Match(std::string_view text, GrepMatch& match) const { return Match(text, 0, match); }

bool CSGrep::Match(std::string_view text) { return Match(text, last_); }

size_t CSGrep::GroupStart(int n) const {
  return n >= 0 && n < GrepMatch::kSlots ? last_.start[n] : GrepMatch::kNoPosition;
}

size_t CSGrep::GroupEnd(int n) const {
  return n >= 0 && n < GrepMatch::kSlots ? last_.end[n] : GrepMatch::kNoPosition;
}

namespace {

// Appends `replacement` with "?n" expanded to the groups of `match` in
// `text`. `out` must not hold `text` or `replacement`.
void AppendExpansion(std::string_view replacement, std::string_view text, const GrepMatch& match,
                     std::string& out) {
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
}

// out := text before the match + the expanded replacement + text after it.
// `out` must not hold `text`.
void Expand(std::string_view replacement, std::string_view text, const GrepMatch& match,
            std::string& out) {
  out.clear();
  out.append(text.substr(0, match.start[0]));
  AppendExpansion(replacement, text, match, out);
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
  bool limit = false;
  return ReplaceAll(text, once, MaxReplaceLength(text.size()), limit);
}

bool CSGrep::ReplaceAll(std::string& text, bool once, size_t max_length, bool& limit) const {
  limit = false;
  if (replacement_ == text || !program_) return false;
  // Each round searches on after the last replacement, so the text from
  // there on is always the rest of the original: the rounds are one pass
  // over it, and the result is built as it goes (`out`, then the rest).
  // Matching there sees the same text the whole new text would show, "^"
  // included: it can hold only while nothing was written before.
  const std::string_view original = text;
  std::string out;
  size_t rest = 0;  // where the unread rest of `original` begins
  bool changed = false;
  GrepMatch match;
  std::string expansion;
  for (;;) {
    const std::string_view view = out.empty() ? original.substr(rest) : original;
    const size_t from = out.empty() ? 0 : rest;
    if (!Match(view, from, match)) break;
    const size_t base = out.empty() ? rest : 0;  // offset of `view` in `original`
    const size_t start = base + match.start[0];
    const size_t end = base + match.end[0];
    expansion.clear();
    AppendExpansion(replacement_, view, match, expansion);
    // A round that gives the text back unchanged ends the loop.
    if (original.substr(start, end - start) == expansion) break;
    if (out.size() + (start - rest) + expansion.size() + (original.size() - end) > max_length) {
      limit = true;
      return false;  // `text` is still the original
    }
    out.append(original.substr(rest, start - rest));
    out.append(expansion);
    rest = end;
    changed = true;
    if (once) break;
    if (start == end) {
      // After an empty match the next search begins one character on.
      if (rest == original.size()) break;
      out.push_back(original[rest++]);
    }
  }
  if (changed) {
    out.append(original.substr(rest));
    text.swap(out);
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
