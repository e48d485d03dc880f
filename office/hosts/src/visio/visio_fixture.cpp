// The drawing's fixture form (visio_host.h).
#include "office_hosts/memory/fixture.h"
#include "visio_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace visio_fixture {

constexpr OutlineRule kRules[] = {
    {"windows", "", 1, 1},         {"edit", "", 2, 4},
    {"select", "", 2, 255},        {"language", "", 1, 1},
    {"menus", "", 0, 255},         {"page", "", 0, 1},
    {"sheet", "page group", 0, 1}, {"group", "page group", 0, 1},
    {"shape", "page group", 0, 1}, {"foreign", "page group", 0, 0},
    {"guide", "page group", 0, 0}, {"document", "page group", 0, 0},
};

// The shape kinds by type, from kVisTypePage.
constexpr std::string_view kKinds[] = {"sheet", "group", "shape", "foreign", "guide", "document"};

// Reads the text-edit mark. Items 0 and 1 place a single shape on a page, and that shape must hold
// text. With only those two items, the selection spans the whole text: for a 12-character text,
// start is 0 and length is 12. Four items add a start and a length, which ReadTextSpan reads from
// items 2 and 3 against the text.
bool ReadEdit(const OutlineNode& mark, VisioState& state, std::string& why) {
  std::vector<OutlineNode*> shapes;
  if (!ReadPlacedShapes(mark, 0, state.pages, 1, state.editing_page, shapes, &why)) return false;
  // ReadPlacedShapes succeeded, so exactly one placed shape is taken as the edited shape.
  state.editing = shapes[0];
  if (!VisioHoldsText(*state.editing)) {
    why = "edit names a shape without text";
    return false;
  }
  const std::string& text = state.editing->item(0);
  if (mark.items.size() == 2) {
    state.start = 0;
    state.length = text.size();
    return true;
  }
  if (mark.items.size() != 4) {
    why = "edit takes a page, a shape, and a start and length or neither";
    return false;
  }
  return ReadTextSpan(mark, 2, text, state.start, state.length, &why);
}

}  // namespace visio_fixture
}  // namespace

int32_t VisioShapeType(const OutlineNode& shape) {
  // The type is the kind's position in kKinds added to kVisTypePage. "shape" sits at index 2, so
  // it gets kVisTypePage + 2. A kind that is not listed gives 0.
  for (size_t i = 0; i < std::size(visio_fixture::kKinds); ++i) {
    if (visio_fixture::kKinds[i] == shape.kind) return static_cast<int32_t>(i) + kVisTypePage;
  }
  return 0;
}

bool VisioHoldsText(const OutlineNode& shape) {
  const int32_t type = VisioShapeType(shape);
  // Only sheet, group and shape lines hold text; foreign, guide and document lines do not.
  return type == kVisTypePage || type == kVisTypeGroup || type == kVisTypeShape;
}

std::shared_ptr<VisioState> NewVisioState() { return std::make_shared<VisioState>(); }

bool ParseVisioFixture(std::string_view name, const std::vector<std::string>& lines,
                       VisioState& state, std::string* error) {
  std::vector<std::unique_ptr<OutlineNode>> marks;
  // The windows, edit and select lines are set aside as marks and read only after the outline is
  // built.
  if (!ReadOutlineDocument(name, lines, visio_fixture::kRules, {"windows", "edit", "select"}, state.root,
                           state.options, marks, error)) {
    return false;
  }
  // Pages are listed before the marks are read, because marks name their shapes by page.
  state.pages = OutlineChildren(state.root, "page");
  return ReadMarks(
      name, marks,
      [&](const OutlineNode& mark, std::string* why) {
        if (mark.kind == "windows") return OutlineNumber(mark, 0, 0, 1, state.windows, why);
        if (mark.kind == "edit") return visio_fixture::ReadEdit(mark, state, *why);
        // Any other mark is the select mark, which fills the selection page and the selected
        // shapes.
        return ReadPlacedShapes(mark, 0, state.pages, 0, state.selection_page, state.selection,
                                why);
      },
      error);
}

std::vector<std::string> WriteVisioFixture(const VisioState& state) {
  std::vector<std::string> lines;
  // The windows count is written only when it differs from its default of 1.
  if (state.windows != 1) lines.push_back("windows\t" + std::to_string(state.windows));
  if (state.editing != nullptr) {
    const std::string& text = state.editing->item(0);
    std::string line = "edit" + WritePlacedShapes(state.pages, state.editing_page, {state.editing});
    // The span is written only when it is not the whole text, matching ReadEdit's two-item form.
    // Start 0 with length 12 over a 12-character text writes no span.
    if (state.start != 0 || state.length < text.size()) line += WriteTextSpan(text, state.start, state.length);
    lines.push_back(std::move(line));
  }
  if (!state.selection.empty()) {
    lines.push_back("select" + WritePlacedShapes(state.pages, state.selection_page, state.selection));
  }
  // All marks come before the outline lines.
  for (auto& line : WriteOutline(state.root)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace office_hosts::memory
