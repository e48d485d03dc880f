#include "lines.h"

#include "platform/text/ascii.h"
#include "text.h"

namespace verbforge {
namespace {

using platform::text::IsBlank;

// `text` without its leading and trailing blanks; the same as
// platform::text::Trim, without testing each byte against a list of
// characters (every line and list item of a language passes here).
std::string_view TrimBlanks(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

LineReader::LineReader(std::string_view text, std::string file)
    : text_(text), file_(std::move(file)), plain_(HasNoControls(text)) {}

bool LineReader::HasNoControls(std::string_view text) {
  // Two passes over the whole text rather than two per line: a German
  // language's files hold some fifteen thousand lines.
  if (text.find('\0') != std::string_view::npos) return false;
  for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
    if (at + 1 < text.size() && text[at + 1] != '\n') return false;
  }
  return true;
}

std::string LineReader::Where(int line, const std::string& message) const {
  return Concat({file_, ":", std::to_string(line), ": ", message});
}

bool LineReader::Next(Line& line) {
  std::string_view text;
  return NextText(text) && Split(text, line);
}

bool LineReader::NextText(std::string_view& text) {
  while (pos_ < text_.size()) {
    const size_t end = text_.find('\n', pos_);
    std::string_view raw =
        text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    ++number_;
    if (raw.size() > kMaxLineBytes) {
      error_ = Where(number_, Concat({"line longer than ", std::to_string(kMaxLineBytes), " bytes"}));
      return false;
    }
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (!plain_ &&
        (raw.find('\0') != std::string_view::npos || raw.find('\r') != std::string_view::npos)) {
      error_ = Where(number_, "control character in a line");
      return false;
    }
    raw = TrimBlanks(raw);
    if (raw.empty() || raw.front() == '#') continue;
    text = raw;
    return true;
  }
  return false;
}

bool LineReader::Split(std::string_view raw, Line& line) {
  // The line's arrays keep their storage from one line to the next: a
  // language's files hold tens of thousands of lines.
  line.number = number_;
  line.keyword = {};
  line.head.clear();
  line.has_list = false;
  line.list.clear();
  std::string_view head = raw;
  const size_t colon = raw.find(':');
  if (colon != std::string_view::npos) {
    head = raw.substr(0, colon);
    line.has_list = true;
    std::string_view rest = raw.substr(colon + 1);
    while (true) {
      const size_t semi = rest.find(';');
      line.list.push_back(TrimBlanks(rest.substr(0, semi)));
      if (line.list.size() > kMaxListItems) {
        error_ =
            Where(number_, Concat({"more than ", std::to_string(kMaxListItems), " list items"}));
        return false;
      }
      if (semi == std::string_view::npos) break;
      rest = rest.substr(semi + 1);
    }
  }
  // The first field is the keyword; the others go straight to the head.
  size_t i = 0;
  while (i < head.size()) {
    while (i < head.size() && IsBlank(head[i])) ++i;
    const size_t start = i;
    while (i < head.size() && !IsBlank(head[i])) ++i;
    if (i == start) continue;
    const std::string_view field = head.substr(start, i - start);
    if (line.keyword.empty()) {
      line.keyword = field;
      continue;
    }
    line.head.push_back(field);
    if (line.head.size() > kMaxHeadFields) {
      error_ = Where(number_, Concat({"more than ", std::to_string(kMaxHeadFields), " fields"}));
      return false;
    }
  }
  if (line.keyword.empty()) {
    error_ = Where(number_, "a line without a keyword");
    return false;
  }
  return true;
}

}  // namespace verbforge
