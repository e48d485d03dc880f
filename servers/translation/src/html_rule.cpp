// Compiles one caseless PCRE2 pattern together with a match context that carries the match and
// depth limits. The replacement is parsed once into parts: literal text, a group, the text before
// the match, or the text after it. Each match then only joins those parts. Replace walks the input
// left to right, copying unmatched text and the expanded parts. It returns nullopt on a match
// error, or when the output grows past kMaxResult. A rule whose compile or setup failed keeps
// code_ null and never replaces anything.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "html_rule.h"

#include <pcre2.h>

namespace glosshub {
namespace {

pcre2_code* CodeOf(void* p) { return static_cast<pcre2_code*>(p); }
pcre2_match_context* ContextOf(void* p) { return static_cast<pcre2_match_context*>(p); }

PCRE2_SPTR Bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CHtmlRule::CHtmlRule(std::string_view pattern, std::string replacement) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  // On a compile error code_ stays null, no replacement is parsed, and Replace returns nullopt.
  code_ = pcre2_compile(Bytes(pattern), pattern.size(), PCRE2_CASELESS, &error, &offset, nullptr);
  if (!code_) return;
  pcre2_match_context* context = pcre2_match_context_create(nullptr);
  uint32_t groups = 0;
  // The capture count decides how "$nn" and "${n}" are read. If it can't be had, or the context
  // can't be made, both objects are freed and the rule counts as uncompiled.
  if (!context || pcre2_pattern_info(CodeOf(code_), PCRE2_INFO_CAPTURECOUNT, &groups) != 0) {
    pcre2_match_context_free(context);
    pcre2_code_free(CodeOf(code_));
    code_ = nullptr;
    return;
  }
  pcre2_set_match_limit(context, kMatchLimit);
  pcre2_set_depth_limit(context, kDepthLimit);
  match_context_ = context;
  ReadReplacement(replacement, groups);
}

// The PCRE2 free functions return at once on null, so a rule that never compiled is destroyed
// without harm.
CHtmlRule::~CHtmlRule() {
  pcre2_match_context_free(ContextOf(match_context_));
  pcre2_code_free(CodeOf(code_));
}

void CHtmlRule::ReadReplacement(std::string_view r, uint32_t groups) {
  const auto text = [&](std::string_view t) {
    // Adjacent literal text merges into one kText part; "a$$b" gives the single part "a$b".
    if (parts_.empty() || parts_.back().kind != PartKind::kText) parts_.push_back({});
    parts_.back().text.append(t);
  };
  const auto group = [&](uint32_t n) { parts_.push_back({PartKind::kGroup, {}, n}); };
  for (size_t i = 0; i < r.size();) {
    // A "$" as the last character is literal text.
    if (r[i] != '$' || i + 1 >= r.size()) {
      text(r.substr(i, 1));
      ++i;
      continue;
    }
    const char next = r[i + 1];
    if (next == '$') {
      text("$");
      i += 2;
    } else if (next == '&') {
      group(0);
      i += 2;
    } else if (next == '`') {
      parts_.push_back({PartKind::kBefore, {}, 0});
      i += 2;
    } else if (next == '\'') {
      parts_.push_back({PartKind::kAfter, {}, 0});
      i += 2;
    } else if (IsDigit(next)) {
      const uint32_t one = static_cast<uint32_t>(next - '0');
      // With 12 groups, "$12" is group 12. With 3 groups, "$12" is group 1 followed by the text
      // "2".
      const bool two_digits = i + 2 < r.size() && IsDigit(r[i + 2]);
      const uint32_t both = two_digits ? one * 10 + static_cast<uint32_t>(r[i + 2] - '0') : 0;
      if (two_digits && both >= 1 && both <= groups) {
        group(both);
        i += 3;
      } else if (one <= groups) {
        group(one);  // "$0": the whole match
        i += 2;
      } else {
        // A group number the pattern lacks stays as written: with 2 groups, "$7" is the text "$7".
        text(r.substr(i, 2));
        i += 2;
      }
    } else if (next == '{') {
      size_t k = i + 2;
      uint32_t n = 0;
      while (k < r.size() && IsDigit(r[k]) && n <= 99) n = n * 10 + static_cast<uint32_t>(r[k++] - '0');
      if (k > i + 2 && k < r.size() && r[k] == '}' && n <= groups) {
        group(n);
        i = k + 1;
      } else {
        // Only the "$" is consumed, so the "{...}" that follows is read again as plain text.
        text("$");
        ++i;
      }
    } else {
      text("$");
      ++i;
    }
  }
}

std::optional<std::string> CHtmlRule::Replace(std::string_view text) const {
  if (!code_) return std::nullopt;
  // Match data is made fresh for each call, so Replace keeps no state between calls.
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(CodeOf(code_), nullptr);
  if (!data) return std::nullopt;
  std::string out;
  out.reserve(text.size());
  bool failed = false;
  size_t copied = 0;  // the text before this is in `out`
  // Letting `from` equal the size lets an empty match at the very end be found and replaced.
  for (size_t from = 0; from <= text.size();) {
    const int rc = pcre2_match(CodeOf(code_), Bytes(text), text.size(), from, 0, data,
                               ContextOf(match_context_));
    if (rc == PCRE2_ERROR_NOMATCH) break;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    const uint32_t pairs = pcre2_get_ovector_count(data);
    // A negative rc covers reaching the match or depth limit. A start past the end is refused too,
    // since begin - copied would wrap.
    if (rc < 0 || ovector[0] > ovector[1]) {
      failed = true;  // a bound reached
      break;
    }
    const size_t begin = ovector[0], end = ovector[1];
    out.append(text.substr(copied, begin - copied));
    for (const Part& part : parts_) {
      switch (part.kind) {
        case PartKind::kText: out += part.text; break;
        // "$`" is the text from the start of the whole input, not from the previous match.
        case PartKind::kBefore: out.append(text.substr(0, begin)); break;
        case PartKind::kAfter: out.append(text.substr(end)); break;
        case PartKind::kGroup:
          // A group that took no part in the match is unset: nothing.
          if (part.group < pairs && static_cast<int>(part.group) < rc &&
              ovector[2 * part.group] != PCRE2_UNSET) {
            out.append(text.substr(ovector[2 * part.group],
                                   ovector[2 * part.group + 1] - ovector[2 * part.group]));
          }
          break;
      }
      // Checked after each part, so a replacement made of many "$`" or "$'" parts stops growing
      // early.
      if (out.size() > kMaxResult) break;
    }
    copied = end;
    if (out.size() > kMaxResult) {
      failed = true;
      break;
    }
    // After an empty match the search moves one byte on. With "x*" on "ab", the matches come at 0,
    // 1 and 2, and copied keeps the bytes skipped over.
    from = end > begin ? end : end + 1;
  }
  pcre2_match_data_free(data);
  if (failed) return std::nullopt;
  // The text after the last match, or the whole input if nothing matched.
  out.append(text.substr(copied));
  return out;
}

}  // namespace glosshub
