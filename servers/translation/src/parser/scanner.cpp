#include "scanner.h"

#include <algorithm>

#include "char_table.h"
#include "glosshub/interfaces.h"
#include "platform/component/bstr.h"

namespace glosshub::parser {
namespace {

// An entity's ";" stands within the 9 bytes after its "&".
constexpr size_t kEntityReach = 9;
// No name of the parser's lists is longer.
constexpr size_t kLongestListedName = 16;

}  // namespace

Scanner::Scanner(std::string_view text, TextFormat format, std::string_view begin_mark,
                 std::string_view end_mark, IHtmlModify* modify)
    : text_(text), format_(format), begin_mark_(begin_mark), end_mark_(end_mark),
      modify_(modify) {}

Char Scanner::ReadChar(size_t i) {
  if (format_ == kFormatRtf && text_[i] == '\\') return ReadRtfEscape(i);
  Char c{text_[i], i, i + 1, false, false, false};
  if (format_ == kFormatHtml && c.byte == '&') {
    const size_t limit = std::min(text_.size(), i + 1 + kEntityReach);
    for (size_t j = i + 1; j < limit; ++j) {
      if (text_[j] != ';') continue;
      const std::string_view entity = text_.substr(i, j + 1 - i);
      if (const auto byte = DecodeEntity(entity)) {
        c.byte = *byte;
        c.end = j + 1;
        c.decoded = true;
        std::string lower(entity);
        for (char& ch : lower) ch = AsciiLower(ch);
        c.nbsp = lower == "&nbsp;";
      } else if (IsEntityReference(entity)) {
        // A character the code page lacks ("&#321;"): kept as it stands,
        // one unit, so its ";" ends no sentence.
        c.byte = '\x01';
        c.end = j + 1;
        c.piece = true;
      }
      break;
    }
  }
  return c;
}

size_t Scanner::NextCloseAngle(size_t from) {
  if (!close_built_) {
    // One backward pass answers every start; the state inside quotes is
    // carried along as a scalar, only the answers outside quotes are kept.
    const size_t n = text_.size();
    next_close_.assign(n + 1, UINT32_MAX);
    uint32_t inside = UINT32_MAX;  // the answer at k + 1 starting inside quotes
    for (size_t k = n; k-- > 0;) {
      const char c = text_[k];
      const uint32_t outside_after = next_close_[k + 1];
      if (c == '"') {
        next_close_[k] = inside;
        inside = outside_after;
      } else if (c == '>') {
        next_close_[k] = static_cast<uint32_t>(k);
      } else {
        next_close_[k] = outside_after;
      }
    }
    close_built_ = true;
  }
  if (from >= text_.size()) return kNone;
  const uint32_t at = next_close_[from];
  return at == UINT32_MAX ? kNone : at;
}

size_t Scanner::FindClosing(const std::string& closing, size_t from) {
  auto [it, fresh] = closing_found_.try_emplace(closing, kNone, kNone);
  auto& [searched_from, found] = it->second;
  // A search from an earlier start answers a later one when it found
  // nothing, or found something at or after the new start.
  if (!fresh && searched_from <= from && (found == kNone || found >= from)) return found;
  const auto hit = std::search(text_.begin() + static_cast<std::ptrdiff_t>(from), text_.end(),
                               closing.begin(), closing.end(),
                               [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
  searched_from = from;
  found = hit == text_.end() ? kNone : static_cast<size_t>(hit - text_.begin());
  return found;
}

bool Scanner::ReadTag(size_t i, Tag& tag) {
  const size_t n = text_.size();
  if (i >= n || text_[i] != '<') return false;
  size_t j = i + 1;
  while (j < n && IsBlank(text_[j])) ++j;
  tag.end_tag = false;
  if (j < n && text_[j] == '/') {
    tag.end_tag = true;
    ++j;
    while (j < n && IsBlank(text_[j])) ++j;
  }
  const size_t name_start = j;
  if (j >= name_scan_from_ && j < name_scan_end_) {
    j = name_scan_end_;  // inside a name scanned before: it ends where that one did
  } else {
    while (j < n && !IsBlank(text_[j]) && text_[j] != '>') ++j;
    name_scan_from_ = name_start;
    name_scan_end_ = j;
  }
  if (j == name_start || j >= n) return false;
  tag.start = i;
  const size_t from = j;
  // The name is copied only for a tag that exists (or may be a skipped block,
  // whose names are short), so failed probes cost nothing per byte.
  const bool short_name = j - name_start <= kLongestListedName;
  const size_t close = NextCloseAngle(from);
  if (close == kNone && !short_name) return false;
  tag.name.assign(text_.substr(name_start, j - name_start));
  for (char& c : tag.name) c = AsciiUpper(c);
  if (!tag.end_tag && IsSkippedBlock(tag.name)) {
    const std::string closing = tag.name == "!--" ? "-->" : "</" + tag.name + ">";
    const size_t found = FindClosing(closing, j);
    if (found != kNone) {
      tag.end = found + closing.size();
      return true;
    }
  }
  if (close == kNone) return false;
  tag.end = close + 1;
  return true;
}

std::string Scanner::TagText(const Tag& tag) {
  std::string text(text_.substr(tag.start, tag.end - tag.start));
  if (!modify_) return text;
  using platform::component::Bstr;
  Bstr name = Bstr::FromAnsi(tag.name);
  Bstr rewritten = Bstr::FromAnsi(text);
  BSTR slot = rewritten.Release();
  modify_->ModifyTag(name.Get(), &slot, platform::component::ToVariantBool(tag.end_tag));
  return Bstr::Attach(slot).ToAnsi();
}

size_t Scanner::ConsumeMark(size_t i) {
  const std::string_view rest = text_.substr(i);
  if (!begin_mark_.empty() && rest.starts_with(begin_mark_)) {
    if (depth_ > 0 && begin_mark_ == end_mark_) {
      --depth_;
    } else {
      ++depth_;
    }
    return begin_mark_.size();
  }
  if (!end_mark_.empty() && depth_ > 0 && rest.starts_with(end_mark_)) {
    --depth_;
    return end_mark_.size();
  }
  return 0;
}

}  // namespace glosshub::parser
