// The presentation's fixture form (powerpoint_host.h).
#include <algorithm>

#include "office_hosts/memory/fixture.h"
#include "powerpoint_state.h"

namespace office_hosts::memory {
namespace {

// Each rule names a line kind and the kinds it may stand under (empty: the top level). Text lines
// may stand in a table because its children serve as its cells: the table's two items are the row
// and column counts that TableSize reads.
constexpr OutlineRule kRules[] = {
    {"windows", "", 1, 1},
    {"view", "", 1, 1},
    {"select", "", 1, 255},
    {"language", "", 1, 1},
    {"menus", "", 0, 255},
    {"notes", "", 0, 2},
    {"slide", "", 0, 2},
    {"text", "slide group table", 1, 1},
    {"table", "slide group", 2, 2},
    {"group", "slide group", 0, 0},
    {"picture", "slide group", 0, 0},
};

// Reads a select mark into state.selection. There are three forms: "slides N", "shapes SLIDE
// SHAPE...", and "text SLIDE SHAPE START LENGTH", where args counts the form's name as item 0.
bool ReadSelection(const OutlineNode& mark, PowerPointState& state, std::string& why) {
  auto& s = state.selection;
  const std::string& kind = mark.item(0);
  const size_t args = mark.items.size();
  if (kind == "slides" && args == 2) {
    s.kind = kPpSelectionSlides;
    // The slide number is item 1 and must fall within 1 to the slide count; the fixed message
    // replaces whatever OutlineNumber wrote into why.
    if (!OutlineNumber(mark, 1, 1, static_cast<int32_t>(state.Slides().size()), s.slide, &why)) {
      why = "select names no slide of the presentation";
      return false;
    }
    return true;
  }
  // A text selection takes exactly five items; a shapes selection takes at least one shape after
  // its slide.
  const bool text = kind == "text" && args == 5;
  if (!text && !(kind == "shapes" && args > 2)) {
    why = "select takes slides SLIDE, shapes SLIDE SHAPE... or text SLIDE SHAPE START LENGTH";
    return false;
  }
  // For text, the last argument lets only one shape path be read, so items 3 and 4 stay free for
  // the span; for shapes, 0 lets every remaining item name a shape.
  if (!ReadPlacedShapes(mark, 1, state.Slides(), text ? 1 : 0, s.slide, s.shapes, &why))
    return false;
  s.kind = text ? kPpSelectionText : kPpSelectionShapes;
  if (!text) return true;
  // Only a "text" line carries text, as its item 0, and the span is checked against it.
  if (s.shapes[0]->kind != "text") {
    why = "select text names a shape without text";
    return false;
  }
  // Start and length come from items 3 and 4 and must lie within the shape's text.
  return ReadTextSpan(mark, 3, s.shapes[0]->item(0), s.start, s.length, &why);
}

}  // namespace

std::shared_ptr<PowerPointState> NewPowerPointState() { return std::make_shared<PowerPointState>(); }

// The windows, view and select lines are kept apart as marks rather than left in the outline. They
// are read only after the slides are listed, since a selection names slides by their place in that
// list.
bool ParsePowerPointFixture(std::string_view name, const std::vector<std::string>& lines,
                            PowerPointState& state, std::string* error) {
  std::vector<std::unique_ptr<OutlineNode>> marks;
  if (!ReadOutlineDocument(name, lines, kRules, {"windows", "view", "select"}, state.root, state.options, marks,
                           error)) {
    return false;
  }
  state.slides = OutlineChildren(state.root, "slide");
  return ReadMarks(
      name, marks,
      [&](const OutlineNode& mark, std::string* why) {
        // Windows may be 0 or 1, and view 1 to 12, the same range that the window's ViewType
        // setter accepts.
        if (mark.kind == "windows") return OutlineNumber(mark, 0, 0, 1, state.windows, why);
        if (mark.kind == "view") return OutlineNumber(mark, 0, 1, 12, state.view, why);
        return ReadSelection(mark, state, *why);
      },
      error);
}

// Writes the marks first and then the outline, leaving out any mark still at its default, so that
// ParsePowerPointFixture reads the lines back to the same state.
std::vector<std::string> WritePowerPointFixture(const PowerPointState& state) {
  std::vector<std::string> lines;
  if (state.windows != 1) lines.push_back("windows\t" + std::to_string(state.windows));
  if (state.view != kPpViewNormal) lines.push_back("view\t" + std::to_string(state.view));
  const auto& s = state.selection;
  if (s.kind != kPpSelectionNone) {
    // The names are indexed by the selection kind, so they stand in the order of the selection
    // kind constants, with none at 0.
    static const char* const kKinds[] = {"", "slides", "shapes", "text"};
    std::string line = std::string("select\t") + kKinds[s.kind];
    // A slides selection writes only the slide number; the other kinds write the slide and shape
    // paths.
    line += s.kind == kPpSelectionSlides ? "\t" + std::to_string(s.slide)
                                         : WritePlacedShapes(state.Slides(), s.slide, s.shapes);
    if (s.kind == kPpSelectionText) line += WriteTextSpan(s.shapes[0]->item(0), s.start, s.length);
    lines.push_back(std::move(line));
  }
  for (auto& line : WriteOutline(state.root)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace office_hosts::memory
