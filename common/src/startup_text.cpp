#include "startup_text.h"

#include "platform/text/case_table.h"
#include "qob/common/path_list.h"

namespace qob::common::startup {
namespace {

constexpr size_t kMaxBuiltBytes = 16 * kMaxTextBytes;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

size_t LineEnd(std::string_view text, size_t at) {
  while (at < text.size() && !IsLineEnd(text[at])) ++at;
  return at;
}

// The extent of each entry of a list, trimmed of what CleanFolder trims,
// passed to `visit` in order.
template <typename Visit>
void ForEachEntry(std::string_view list, Visit visit) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find_first_of(";,", start);
    if (end == std::string_view::npos) end = list.size();
    visit(list.substr(start, end - start));
    start = end + 1;
  }
}

// `value` with every occurrence of `entry` replaced by `by`.
std::string ReplaceAll(std::string_view value, std::string_view entry, std::string_view by) {
  std::string out;
  size_t at = 0;
  for (size_t hit = value.find(entry); hit != std::string_view::npos; hit = value.find(entry, at)) {
    out.append(value, at, hit - at);
    out.append(by);
    at = hit + entry.size();
  }
  out.append(value, at, std::string_view::npos);
  return out;
}

}  // namespace

bool GetCombinedValue(std::string_view text, std::string_view name, std::string& value) {
  const std::string reference = "%" + platform::text::ToUpper(name) + "%";
  value.clear();
  // Every line copies the value so far: the bytes built in all are bounded
  // too, so a file of many extending lines stays cheap.
  size_t built = 0;
  for (int at = FindVariable(text, name, 0); at >= 0;) {
    const size_t start = static_cast<size_t>(at);
    const size_t end = LineEnd(text, start);
    const std::string_view line_value = text.substr(start, end - start);
    std::string_view entry_text;
    if (!value.empty()) {
      ForEachEntry(line_value, [&](std::string_view entry) {
        const size_t first = entry.find_first_not_of(" ;,\\\"'");
        if (entry_text.empty() && first != std::string_view::npos &&
            platform::text::EqualsNoCase(CleanFolder(entry), reference))
          entry_text = entry.substr(first, reference.size());
      });
    }
    if (entry_text.empty()) {
      value = std::string(line_value);
    } else {
      // Each reference repeats the value so far, so a few lines could
      // double it again and again: the growth is bounded.
      size_t hits = 0;
      for (size_t h = line_value.find(entry_text); h != std::string_view::npos;
           h = line_value.find(entry_text, h + entry_text.size()))
        ++hits;
      if (line_value.size() + hits * value.size() > kMaxTextBytes) return false;
      value = ReplaceAll(line_value, entry_text, value);
    }
    built += value.size();
    if (built > kMaxBuiltBytes) return false;
    at = FindVariable(text, name, end);
  }
  return value.size() <= kMaxTextBytes;
}

void AddVariableLine(std::string& text, std::string_view name, std::string_view value, int mode,
                     bool config) {
  std::string line;
  if (config) {
    const std::string upper = platform::text::ToUpper(name);
    if (upper.rfind("SET ", 0) != 0) line = "SET ";
    line += upper;
  } else {
    line = std::string(name);
  }
  line += '=';
  line.append(value);
  line += "\r\n";
  if (mode == 1 || mode == 4) {
    text.insert(0, line);
    return;
  }
  if (!text.empty() && !(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0))
    text += "\r\n";
  text += line;
}

bool EditVariableLines(std::string& text, std::string_view name, size_t start,
                       const std::function<bool(std::string& value)>& edit) {
  // Built anew in one walk, so that many lines cost no more than one pass.
  std::string out;
  bool changed = false;
  size_t copied = 0;  // text before this position is in `out`
  for (int found = FindVariable(text, name, start); found >= 0;) {
    const size_t at = static_cast<size_t>(found);
    const size_t end = LineEnd(text, at);
    std::string value = text.substr(at, end - at);
    size_t next = end;
    if (edit(value) || value.empty()) {
      changed = true;
      if (!value.empty()) {
        out.append(text, copied, at - copied);
        out += value;
      } else {
        // The whole line goes: back to the line end before it, and the
        // line end that follows it.
        size_t line_start = at;
        while (line_start > copied && !IsLineEnd(text[line_start - 1])) --line_start;
        out.append(text, copied, line_start - copied);
        if (next < text.size() && text[next] == '\r') ++next;
        if (next < text.size() && text[next] == '\n') ++next;
      }
      copied = next;
    }
    found = FindVariable(text, name, next);
  }
  if (!changed) return false;
  out.append(text, copied, std::string::npos);
  text = std::move(out);
  return true;
}

void SetVariable(std::string& text, std::string_view name, std::string_view value, bool config) {
  const int found = FindVariable(text, name, 0);
  if (found < 0) {
    AddVariableLine(text, name, value, 1, config);
    return;
  }
  const size_t at = static_cast<size_t>(found);
  text.replace(at, LineEnd(text, at) - at, value);
  EditVariableLines(text, name, LineEnd(text, at), [](std::string& v) {
    v.clear();
    return true;
  });
}

bool RemoveVariableLines(std::string& text, std::string_view name) {
  return EditVariableLines(text, name, 0, [](std::string& v) {
    v.clear();
    return true;
  });
}

bool RemoveFromLines(std::string& text, std::string_view name, std::string_view folder) {
  return EditVariableLines(text, name, 0,
                           [&](std::string& v) { return RemoveFromList(v, folder); });
}

bool RemoveNoteLine(std::string& text) {
  if (text.find(kNoteLine) == std::string::npos) return false;
  text = ReplaceAll(text, kNoteLine, "");
  return true;
}

}  // namespace qob::common::startup
