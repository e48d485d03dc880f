// The presentation's fixture form (powerpoint_host.h).
#include <algorithm>

#include "office_hosts/memory/fixture.h"
#include "powerpoint_state.h"

namespace office_hosts::memory {
namespace {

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

// Checks what the rules cannot: each table's cells.
bool CheckShapes(const OutlineNode& node, std::string& why, size_t& line) {
  for (const auto& child : node.children) {
    if (child->kind == "table") {
      int32_t rows = 0, columns = 0;
      if (!OutlineNumber(*child, 0, 1, 1000, rows, why) || !OutlineNumber(*child, 1, 1, 1000, columns, why)) {
        line = child->line;
        return false;
      }
      if (child->children.size() != static_cast<size_t>(rows) * static_cast<size_t>(columns)) {
        why = "a table of " + std::to_string(rows) + " x " + std::to_string(columns) + " needs as many cells";
        line = child->line;
        return false;
      }
    }
    if (!CheckShapes(*child, why, line)) return false;
  }
  return true;
}

bool ReadSelection(const OutlineNode& mark, PowerPointState& state, std::string& why) {
  auto& s = state.selection;
  const std::string& kind = mark.item(0);
  const auto slides = state.Slides();
  const size_t args = mark.items.size();
  if (args < 2 || !OutlineNumber(mark, 1, 1, static_cast<int32_t>(std::max<size_t>(slides.size(), 1)), s.slide, why) ||
      static_cast<size_t>(s.slide) > slides.size()) {
    why = "select takes a kind and a slide of the presentation";
    return false;
  }
  const OutlineNode& slide = *slides[s.slide - 1];
  for (size_t i = 2; i < (kind == "text" ? std::min<size_t>(args, 3) : args); ++i) {
    OutlineNode* shape = OutlineAt(slide, mark.items[i]);
    if (shape == nullptr) {
      why = "no shape " + mark.items[i] + " on slide " + std::to_string(s.slide);
      return false;
    }
    s.shapes.push_back(shape);
  }
  if (kind == "slides" && args == 2) {
    s.kind = kPpSelectionSlides;
  } else if (kind == "shapes" && args > 2) {
    s.kind = kPpSelectionShapes;
  } else if (kind == "text" && args == 5 && s.shapes[0]->kind == "text") {
    int32_t start = 0, length = 0;
    const auto size = static_cast<int32_t>(s.shapes[0]->item(0).size());
    if (!OutlineNumber(mark, 3, 1, size + 1, start, why) || !OutlineNumber(mark, 4, 0, size - start + 1, length, why)) {
      why = "select text takes a start and length inside the shape's text";
      return false;
    }
    s.kind = kPpSelectionText;
    s.start = static_cast<size_t>(start - 1);
    s.length = static_cast<size_t>(length);
  } else {
    why = "select takes slides SLIDE, shapes SLIDE SHAPE... or text SLIDE SHAPE START LENGTH";
    return false;
  }
  return true;
}

}  // namespace

std::vector<OutlineNode*> PowerPointState::Slides() const {
  std::vector<OutlineNode*> out;
  for (const auto& child : root.children) {
    if (child->kind == "slide") out.push_back(child.get());
  }
  return out;
}

int32_t PowerPointState::SlideOf(const OutlineNode* shape) const {
  const auto slides = Slides();
  for (size_t i = 0; i < slides.size(); ++i) {
    if (!OutlinePath(*slides[i], shape).empty()) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

std::shared_ptr<PowerPointState> NewPowerPointState() { return std::make_shared<PowerPointState>(); }

bool ParsePowerPointFixture(std::string_view name, const std::vector<std::string>& lines, PowerPointState& state,
                            std::string& error) {
  OutlineNode read;
  if (!ParseOutline(name, lines, kRules, read, error)) return false;
  std::string why;
  size_t line = 0;
  const OutlineNode* selection = nullptr;
  std::vector<std::string> seen;
  for (auto& child : read.children) {
    line = child->line;
    const std::string& kind = child->kind;
    if (!OnceOnly(kind, {"windows", "view", "select", "notes"}, seen, why)) break;
    if (kind == "windows") {
      if (!OutlineNumber(*child, 0, 0, 1, state.windows, why)) break;
    } else if (kind == "view") {
      if (!OutlineNumber(*child, 0, 1, 12, state.view, why)) break;
    } else if (kind == "select") {
      selection = child.get();
    } else {
      if (!ReadOptionLine(*child, state.options, why)) break;
      state.root.children.push_back(std::move(child));
      if (!CheckShapes(*state.root.children.back(), why, line)) break;
    }
  }
  if (why.empty() && selection != nullptr) {
    line = selection->line;
    ReadSelection(*selection, state, why);
  }
  if (!why.empty()) {
    error = FixtureError(name, line, why);
    return false;
  }
  return true;
}

std::vector<std::string> WritePowerPointFixture(const PowerPointState& state) {
  std::vector<std::string> lines;
  if (state.windows != 1) lines.push_back("windows\t" + std::to_string(state.windows));
  if (state.view != kPpViewNormal) lines.push_back("view\t" + std::to_string(state.view));
  const auto& s = state.selection;
  if (s.kind != kPpSelectionNone) {
    static const char* const kKinds[] = {"", "slides", "shapes", "text"};
    std::string line = std::string("select\t") + kKinds[s.kind] + "\t" + std::to_string(s.slide);
    const auto slides = state.Slides();
    for (const OutlineNode* shape : s.shapes) line += "\t" + OutlinePath(*slides[s.slide - 1], shape);
    if (s.kind == kPpSelectionText) {
      // The text may have changed under the selection since it was made.
      const size_t size = s.shapes[0]->item(0).size();
      const size_t start = std::min(s.start, size);
      line += "\t" + std::to_string(start + 1) + "\t" + std::to_string(std::min(s.length, size - start));
    }
    lines.push_back(std::move(line));
  }
  for (auto& line : WriteOutline(state.root)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace office_hosts::memory
