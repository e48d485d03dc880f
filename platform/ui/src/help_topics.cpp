#include <charconv>

#include "platform/text/ascii.h"
#include "platform/ui/desktop.h"

namespace platform::ui {
namespace {

constexpr std::string_view kTopic = ".topic";

// The number of a ".topic" heading; false for any other line.
bool TopicNumber(std::string_view line, long* number) {
  if (line.substr(0, kTopic.size()) != kTopic) return false;
  line.remove_prefix(kTopic.size());
  if (line.empty() || (line.front() != ' ' && line.front() != '\t')) return false;
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), *number);
  if (error != std::errc()) *number = -1;  // a symbolic heading: no number of ours
  (void)end;
  return true;
}

}  // namespace

std::string FindPopupTopic(std::string_view topics, long topic) {
  std::string text;
  if (topic < 0) return text;
  bool inside = false;
  size_t blank_run = 0;  // blank lines held back until more text follows
  while (!topics.empty()) {
    const size_t eol = topics.find('\n');
    const std::string_view line = text::TrimRight(topics.substr(0, eol), " \t\r");
    topics.remove_prefix(eol == std::string_view::npos ? topics.size() : eol + 1);
    long number = 0;
    if (TopicNumber(line, &number)) {
      if (inside) break;
      inside = number == topic;
      continue;
    }
    if (!inside) continue;
    if (line.empty()) {
      if (!text.empty()) ++blank_run;
      continue;
    }
    if (!text.empty()) text.append(blank_run + 1, '\n');
    blank_run = 0;
    text.append(line);
  }
  return text;
}

}  // namespace platform::ui
