// The do-not-translate markers: the text routines over a text's head, core
// and tail, and what the hosts' mark and unmark commands share (each host's
// commands live in its folder).
#include "vlmtrd_addin/markers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/host_calls.h"
#include "common/mark_commands.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/excel_translation.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace {

// The characters that stay outside the markers besides the blanks.
constexpr std::string_view kEdgeSet = " .,;:";

bool IsEdge(char c) {
  return static_cast<unsigned char>(c) <= 32 || kEdgeSet.find(c) != std::string_view::npos;
}

// A text cut round its first and last characters that are no edge; views
// into the text it was made from.
struct Split {
  std::string_view head;
  std::string_view core;
  std::string_view tail;
};

Split SplitText(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsEdge(text[end - 1])) --end;
  if (end == 0) return {text, {}, {}};
  size_t begin = 0;
  while (IsEdge(text[begin])) ++begin;  // stops at end - 1 at the latest
  return {text.substr(0, begin), text.substr(begin, end - begin), text.substr(end)};
}

std::string Join(std::string_view head, std::string_view core, std::string_view tail) {
  std::string out;
  out.reserve(head.size() + core.size() + tail.size());
  out.append(head).append(core).append(tail);
  return out;
}

}  // namespace

std::string AddMarkers(std::string_view text) {
  std::string begin_marker, end_marker;
  GetMarkers(begin_marker, end_marker);
  const Split split = SplitText(text);
  if (split.core.empty()) return std::string(text);
  std::string core;
  if (!split.core.starts_with(begin_marker)) core = begin_marker;
  core.append(split.core);
  if (!core.ends_with(end_marker)) core.append(end_marker);
  return Join(split.head, core, split.tail);
}

std::string RemoveMarkers(std::string_view text) {
  std::string begin_marker, end_marker;
  GetMarkers(begin_marker, end_marker);
  const Split split = SplitText(text);
  std::string_view core = split.core;
  // An empty marker would match forever and stands for no marker at all.
  if (!begin_marker.empty()) {
    while (core.starts_with(begin_marker)) core.remove_prefix(begin_marker.size());
  }
  if (!end_marker.empty()) {
    while (core.ends_with(end_marker)) core.remove_suffix(end_marker.size());
  }
  return Join(split.head, core, split.tail);
}

std::string UnmarkCellText(std::string_view text) {
  std::string begin_marker, end_marker;
  GetMarkers(begin_marker, end_marker);
  const Split split = SplitText(text);
  // The outer pair goes only when it holds the whole text; the rule the
  // translation of cells follows.
  if (IsWhollyMarked(split.core, begin_marker, end_marker)) return RemoveMarkers(text);
  if (begin_marker.empty() || end_marker.empty()) return std::string(text);
  // Else every pair goes: a begin marker with the first end marker after it
  // (nested pairs counted); a marker without its partner stays.
  std::vector<size_t> open;                     // begin markers waiting for their end
  std::vector<std::pair<size_t, size_t>> drop;  // [start, length) of the paired markers
  for (size_t i = 0; i < text.size();) {
    const std::string_view rest = text.substr(i);
    if (!open.empty() && rest.starts_with(end_marker)) {
      drop.emplace_back(open.back(), begin_marker.size());
      drop.emplace_back(i, end_marker.size());
      open.pop_back();
      i += end_marker.size();
    } else if (rest.starts_with(begin_marker)) {
      open.push_back(i);
      i += begin_marker.size();
    } else {
      ++i;
    }
  }
  std::sort(drop.begin(), drop.end());
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (const auto& [start, length] : drop) {
    out.append(text.substr(copied, start - copied));
    copied = start + length;
  }
  out.append(text.substr(copied));
  return out;
}

std::string StripMarkerChars(std::string_view text) {
  std::string begin_marker, end_marker;
  GetMarkers(begin_marker, end_marker);
  // Where both markers match at one place, the longer one goes, so that a
  // marker that begins the other is never left half removed.
  std::string_view first = begin_marker, second = end_marker;
  if (second.size() > first.size()) std::swap(first, second);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    if (!first.empty() && rest.starts_with(first)) {
      i += first.size();
    } else if (!second.empty() && rest.starts_with(second)) {
      i += second.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string TrimTrailingNewline(std::string_view text) {
  std::string out(text);
  SplitTrailingNewlines(out);
  return out;
}

// --- Commands --------------------------------------------------------------

void ShowSelectionRequired() {
  if (platform::ui::MessageBoxService* box = platform::ui::InstalledServices().message_box) {
    const SharedState& s = State();
    box->Show(s.MsgSelectionRequired, s.AddInTitle, platform::ui::kMbOk);
  }
}

void Reported(std::string_view procedure, const std::function<void()>& work) {
  try {
    work();
  } catch (const AutomationError& e) {
    ShowAddInError(e.error(), procedure);
  }
}

void InfoPathMark(IUnknown*) {}

void InfoPathUnMark(IUnknown*) {}

}  // namespace vlmtrd
