// The assistant's entry reader: group split, last group's type, meanings.

#include "sidekin/entry_reader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "qob/types/entry_types.h"
#include "qob/types/word_types.h"

namespace sidekin {
namespace {

// The walk over a translation text.
enum class State { kBegin, kAfterHeader, kBetweenGroups, kLastGroup };

// The three mark characters a meaning may carry after its closing quote.
bool IsFlag(char c) { return c == '*' || c == '$' || c == '!'; }

}  // namespace

// Returns the group count, or 0 on refusal. The accepted shapes are a single quoted body that
// fills the whole text, or one or more headed groups "(W=XX)?{body}:" followed by a final
// "{body}". count_ is reset here, but slots from earlier calls are not cleared. Example:
// (W=SS)?{"casa"}:{"alojar"} reads the header, stores "casa", consumes "}:", takes '{' as the last
// group, stores "alojar", sees the final '}' and returns 2 once the type is deduced.
int EntryReader::ParseEntryGroups(std::string_view text, std::string_view word_type) {
  count_ = 0;
  State state = State::kBegin;
  size_t pos = 0;
  // Every step either fails or moves pos forward, so the walk is linear.
  while (pos < text.size()) {
    if (text[pos] == '"') {
      // A quote right after "}:" means a body without a header or an opening brace.
      if (state == State::kBetweenGroups) return 0;  // a body needs a header or braces
      if (!StoreGroupBody(text, &pos)) return 0;
      switch (state) {
        case State::kBegin:
          // StoreGroupBody stops at '}', so a single body followed by anything, such as "casa"},
          // leaves pos short of the end and fails.
          if (pos != text.size()) return 0;
          return DeduceLastGroupType(word_type) ? 1 : 0;
        case State::kAfterHeader:
          if (text.substr(pos, 2) != "}:") return 0;
          pos += 2;
          state = State::kBetweenGroups;
          continue;
        case State::kLastGroup:
          if (pos + 1 != text.size() || text[pos] != '}') return 0;
          return DeduceLastGroupType(word_type) ? count_ : 0;
        case State::kBetweenGroups:
          return 0;
      }
    }
    // After a header, or after the last group's '{', the next character must open a body with a
    // quote.
    if (state != State::kBegin && state != State::kBetweenGroups) return 0;
    if (ParseGroupHeader(text, &pos)) {
      state = State::kAfterHeader;
    } else if (state == State::kBetweenGroups && text[pos] == '{') {
      ++pos;
      state = State::kLastGroup;
    } else {
      return 0;
    }
  }
  // Reached when the text ends before a body closes the walk, for example on empty text or on a
  // header at the very end.
  return 0;
}

// Claims the next slot and counts it before copying. A body that fails therefore still leaves its
// slot counted, so a failed parse reports 0 while GroupCount stays raised. Copying stops at '}',
// NUL or the end. A brace inside quotes cuts the copy short and leaves an odd quote count, which
// fails.
bool EntryReader::StoreGroupBody(std::string_view text, size_t* pos) {
  if (count_ >= kMaxEntryGroups) return false;
  Group& group = groups_[count_++];
  group.body.clear();
  size_t quotes = 0;
  size_t at = *pos;
  // The length is tested while copying: a body of kGroupBodyLimit characters
  // or more fails without storing more than the slot's worth.
  while (at < text.size() && text[at] != '\0' && text[at] != '}') {
    if (group.body.size() + 1 >= kGroupBodyLimit) return false;
    if (text[at] == '"') ++quotes;
    group.body.push_back(text[at++]);
  }
  *pos = at;
  // An odd count means a meaning was left open.
  return quotes % 2 == 0;
}

// Accepts "(W=" plus a two-character code, ')' and then "?{" or " ?{". Example: "(W=SS) ?{" puts
// the brace at 8 and moves pos to 9, past it. The code goes into slot count_ without counting it.
// StoreGroupBody then takes that same slot and clears only its body, so the header's type stays
// with its body.
bool EntryReader::ParseGroupHeader(std::string_view text, size_t* pos) {
  if (count_ >= kMaxEntryGroups) return false;
  const std::string_view rest = text.substr(*pos);
  if (rest.size() < 8 || rest.substr(0, 3) != "(W=" || rest[5] != ')') return false;
  size_t brace;
  if (rest.substr(6, 2) == "?{") {
    brace = 7;
  } else if (rest.size() >= 9 && rest.substr(6, 3) == " ?{") {
    brace = 8;
  } else {
    return false;
  }
  groups_[count_].type.assign(rest.substr(3, 2));
  *pos += brace + 1;
  return true;
}

// Needs a known word type. Every headed group's code must be among the type's components, and
// DeriveLastGroupType picks the last group's code from the headed ones; an empty answer refuses. A
// single body has no headed codes. As the tests show, YF with a headed SS gives VT.
bool EntryReader::DeduceLastGroupType(std::string_view word_type) {
  if (count_ < 1 || qob::FindWordType(word_type) < 0) return false;
  std::array<std::string_view, 6> components;
  const int component_count = qob::CombinationGroupTypes(word_type, components);
  const auto first = components.begin();
  const auto last = first + component_count;
  std::vector<std::string_view> headed;
  for (int g = 0; g + 1 < count_; ++g) {
    const std::string_view code = groups_[g].type;
    if (std::find(first, last, code) == last) return false;
    headed.push_back(code);
  }
  const std::string_view derived = qob::DeriveLastGroupType(word_type, headed);
  if (derived.empty()) return false;
  groups_[count_ - 1].type.assign(derived);
  return true;
}

bool EntryReader::GetGroupType(int index, std::string* type) const {
  // Valid only below count_. After a failed parse, count_ may still cover stored groups.
  if (index < 0 || index >= count_) return false;
  *type = groups_[index].type;
  return true;
}

// Position 0 reads the body's first meaning, which must open with a quote and has no field. Later
// positions must hold '@', a two-character field and a quote, or the result is kNoMoreMeanings
// with the position unchanged. Example: body "a"$,@XX"b" reads "a" with dollar set and leaves the
// position at 5, and the next call reads "b" with field XX.
int EntryReader::NextMeaning(int index, size_t* position, Meaning* meaning) const {
  if (index < 0 || index >= count_) return kMeaningUnreadable;
  meaning->asterisk = meaning->dollar = meaning->exclamation = false;
  const std::string_view body = groups_[index].body;
  size_t at = *position;
  if (at == 0) {
    if (body.empty() || body[0] != '"') return kMeaningUnreadable;
    meaning->field.clear();
    at = 1;
  } else {
    if (at >= body.size() || body.size() - at < 4 || body[at] != '@' || body[at + 3] != '"') {
      return kNoMoreMeanings;
    }
    meaning->field.assign(body.substr(at + 1, 2));
    at += 4;
  }
  const size_t close = body.find('"', at);
  const size_t length = (close == std::string_view::npos ? body.size() : close) - at;
  // The text is stored cut to the maximum even when the call then reports the meaning unreadable.
  meaning->text.assign(body.substr(at, std::min(length, kMaxMeaningLength)));
  if (close == std::string_view::npos || length > kMaxMeaningLength) return kMeaningUnreadable;
  at = close + 1;
  // At most three marks are taken, and repeats count toward the three, so "$$$$" leaves one '$' in
  // place. One comma after the marks is skipped.
  for (int flags = 0; flags < 3 && at < body.size() && IsFlag(body[at]); ++flags, ++at) {
    if (body[at] == '*') meaning->asterisk = true;
    if (body[at] == '$') meaning->dollar = true;
    if (body[at] == '!') meaning->exclamation = true;
  }
  if (at < body.size() && body[at] == ',') ++at;
  *position = at;
  return kMeaningRead;
}

}  // namespace sidekin
