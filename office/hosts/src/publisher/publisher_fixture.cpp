// The publication's fixture form (publisher_host.h).
#include <charconv>

#include "office_hosts/memory/fixture.h"
#include "publisher_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace publisher_fixture {

// A shape may stand on a page or within a group or wizard, so groups can nest.
constexpr std::string_view kShapeParents = "page group wizard";
// A cell line may stand only under a table, whose two items give its rows and columns.
constexpr OutlineRule kRules[] = {
    {"documents", "", 1, 1},
    {"select", "", 2, 255},
    {"language", "", 1, 1},
    {"menus", "", 0, 255},
    {"page", "", 0, 0},
    {"textbox", kShapeParents, 0, 1},
    {"autoshape", kShapeParents, 0, 1},
    {"group", kShapeParents, 0, 0},
    {"wizard", kShapeParents, 0, 0},
    {"picture", kShapeParents, 0, 1},
    {"wordart", kShapeParents, 0, 1},
    {"table", kShapeParents, 2, 2},
    {"line", kShapeParents, 0, 0},
    {"cell", "table", 0, 1},
};

// Maps a shape line's kind to its Publisher shape type constant for PublisherShapeType.
constexpr struct {
  std::string_view kind;
  int32_t type;
} kTypes[] = {{"textbox", kPbTextFrame}, {"autoshape", kPbAutoShape}, {"group", kPbGroup}, {"wizard", kPbGroupWizard},
              {"picture", kPbPicture},   {"wordart", kPbWordArt},     {"table", kPbTable}, {"line", kPbLine}};

// "R.C" of a table's cell, from 1; false when it names none.
bool CellAt(const OutlineNode& table, const std::string& text, OutlineNode*& cell) {
  // Reads "R.C" such as "2.3" (row 2, column 3). Each side must be read whole, so "2", ".3" and
  // "2.3x" fail, and a negative number fails the bounds check below.
  const size_t dot = text.find('.');
  int32_t row = 0, column = 0;
  const char* end = text.data() + text.size();
  if (dot == std::string::npos || std::from_chars(text.data(), text.data() + dot, row).ptr != text.data() + dot ||
      std::from_chars(text.data() + dot + 1, end, column).ptr != end) {
    return false;
  }
  const int32_t rows = TableSize(table, 0), columns = TableSize(table, 1);
  if (row < 1 || row > rows || column < 1 || column > columns) return false;
  // Cells are stored row by row. Example: in a 3-column table, 2.3 is child (2-1)*3+3-1 = 5.
  cell = table.children[static_cast<size_t>((row - 1) * columns + column - 1)].get();
  return true;
}

// Finds the selection's form by its first item and reads its page and shapes. Text, cells and
// group read one shape path; shapes read every remaining item. Each form then checks its own
// further items.
bool ReadSelection(const OutlineNode& mark, PublisherState& state, std::string& why) {
  auto& s = state.selection;
  const std::string& kind = mark.item(0);
  const size_t args = mark.items.size();
  static const struct {
    std::string_view name;
    int32_t kind;
    size_t paths;  // 0: every item left
  } kKinds[] = {{"shapes", kPbSelectionShape, 0},
                {"text", kPbSelectionText, 1},
                {"cells", kPbSelectionTableCells, 1},
                {"group", kPbSelectionShapeSubSelection, 1}};
  for (const auto& k : kKinds) {
    if (k.name != kind) continue;
    if (!ReadPlacedShapes(mark, 1, state.pages, k.paths, s.page, s.shapes, &why)) return false;
    s.kind = k.kind;
    const OutlineNode& shape = *s.shapes[0];
    if (k.kind == kPbSelectionText) {
      // Text needs exactly five items (form, page, shape, start, length) and a shape with a text
      // frame; the span is checked against that shape's text.
      if (args != 5 || !PublisherHasTextFrame(shape)) {
        why = "select text takes a page, a shape with a text frame, a start and a length";
        return false;
      }
      return ReadTextSpan(mark, 3, shape.item(0), s.start, s.length, &why);
    }
    if (k.kind == kPbSelectionTableCells) {
      // The cells follow the table from item 3 onward, each as R.C.
      for (size_t i = 3; i < args; ++i) {
        OutlineNode* cell = nullptr;
        if (shape.kind != "table" || !CellAt(shape, mark.items[i], cell)) {
          why = "select cells takes a table and its cells by row and column";
          return false;
        }
        s.cells.push_back(cell);
      }
      return true;
    }
    // A group selection takes nothing past the group, which may be a group or a wizard.
    if (k.kind == kPbSelectionShapeSubSelection && (args != 3 || !PublisherIsGroup(shape))) {
      why = "select group takes a page and a group";
      return false;
    }
    return true;
  }
  why = "select takes shapes, text, cells or group";
  return false;
}

}  // namespace publisher_fixture
}  // namespace

// A kind not in the table, such as a cell, gives 0.
int32_t PublisherShapeType(const OutlineNode& shape) {
  for (const auto& t : publisher_fixture::kTypes) {
    if (t.kind == shape.kind) return t.type;
  }
  return 0;
}

bool PublisherHasTextFrame(const OutlineNode& shape) {
  // A textbox always has a text frame; an autoshape has one only when it carries an item (its
  // text).
  return shape.kind == "textbox" || (shape.kind == "autoshape" && !shape.items.empty());
}

bool PublisherIsGroup(const OutlineNode& shape) { return shape.kind == "group" || shape.kind == "wizard"; }

std::shared_ptr<PublisherState> NewPublisherState() { return std::make_shared<PublisherState>(); }

bool ParsePublisherFixture(std::string_view name, const std::vector<std::string>& lines,
                           PublisherState& state, std::string* error) {
  std::vector<std::unique_ptr<OutlineNode>> marks;
  // The documents and select lines become marks. Pages are listed before the marks are read, since
  // a selection names pages by their place in that list.
  if (!ReadOutlineDocument(name, lines, publisher_fixture::kRules, {"documents", "select"}, state.root, state.options,
                           marks, error)) {
    return false;
  }
  state.pages = OutlineChildren(state.root, "page");
  return ReadMarks(
      name, marks,
      [&](const OutlineNode& mark, std::string* why) {
        // Documents may be 0 or 1.
        if (mark.kind == "documents") return OutlineNumber(mark, 0, 0, 1, state.documents, why);
        return publisher_fixture::ReadSelection(mark, state, *why);
      },
      error);
}

// Writes non-default marks first, then the outline, in the form ParsePublisherFixture reads.
std::vector<std::string> WritePublisherFixture(const PublisherState& state) {
  std::vector<std::string> lines;
  if (state.documents != 1) lines.push_back("documents\t" + std::to_string(state.documents));
  const auto& s = state.selection;
  if (s.kind != kPbSelectionNone) {
    // Indexed by the selection kind, so the names follow the order of the selection kind
    // constants, with none at 0.
    static const char* const kKinds[] = {"", "shapes", "text", "cells", "group"};
    std::string line = std::string("select\t") + kKinds[s.kind] + WritePlacedShapes(state.pages, s.page, s.shapes);
    if (s.kind == kPbSelectionText) line += WriteTextSpan(s.shapes[0]->item(0), s.start, s.length);
    const OutlineNode& table = *s.shapes[0];
    for (const OutlineNode* cell : s.cells) {
      size_t index = 0;
      while (table.children[index].get() != cell) ++index;
      const auto columns = static_cast<size_t>(TableSize(table, 1));
      line += "\t" + std::to_string(index / columns + 1) + "." + std::to_string(index % columns + 1);
    }
    lines.push_back(std::move(line));
  }
  for (auto& line : WriteOutline(state.root)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace office_hosts::memory
