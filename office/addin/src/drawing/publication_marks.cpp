// The publication host's mark and unmark commands: the selected shapes,
// group items, text or table cells, each line without its closing line
// break; the walk passes over what fails.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/host_calls.h"
#include "common/mark_commands.h"
#include "drawing/shape_walk.h"
#include "office_hosts/publisher.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace {

using namespace office_hosts;
namespace pc = platform::component;

// Runs one step of a command that carries on past its failures.
void Skipped(const std::function<void()>& step) {
  try {
    step();
  } catch (const AutomationError&) {
  }
}

std::string MarkedLine(std::string_view text) { return TrimTrailingNewline(AddMarkers(text)); }
std::string StrippedLine(std::string_view text) {
  return TrimTrailingNewline(StripMarkerChars(text));
}

void ChangePubText(IPubTextRange& range, TextChange change) {
  const std::string text = HostText([&](pc::BSTR* t) { return range.get_Text(t); });
  if (!text.empty()) PutText(range, &IPubTextRange::put_Text, change(text));
}

// Each cell of `cells` that has text, each a step of its own.
void ChangePubCells(IPubCells& cells, TextChange change) {
  for (int32_t i = 1, n = CountOf(cells); i <= n; ++i) {
    Skipped([&] {
      ComPtr<IPubCell> cell = ItemOf<IPubCell>(cells, i);
      VARIANT_BOOL has = pc::VARIANT_FALSE;
      Ok(cell->get_HasText(&has));
      if (!has) return;
      ComPtr<IPubTextRange> range;
      Ok(cell->get_TextRange(range.Put()));
      ChangePubText(*Present(range.Get()), change);
    });
  }
}

void ChangePubShape(IPubShape& shape, TextChange change, int depth);

// Each shape of `shapes`, each a step of its own.
void ChangePubShapes(IPubShapes& shapes, TextChange change, int depth) {
  for (int32_t i = 1, n = CountOf(shapes); i <= n; ++i) {
    Skipped([&] { ChangePubShape(*ItemOf<IPubShape>(shapes, i).Get(), change, depth); });
  }
}

// A shape at `depth` and, when it is a group, its items below it.
void ChangePubShape(IPubShape& shape, TextChange change, int depth) {
  int32_t type = 0;
  Ok(shape.get_Type(&type));
  switch (type) {
    case kPbAutoShape:
    case kPbTextFrame: {
      VARIANT_BOOL has = pc::VARIANT_FALSE;
      Ok(shape.get_HasTextFrame(&has));
      if (!has) return;
      ComPtr<IPubTextFrame> frame;
      ComPtr<IPubTextRange> range;
      Ok(shape.get_TextFrame(frame.Put()));
      Ok(Present(frame.Get())->get_TextRange(range.Put()));
      ChangePubText(*Present(range.Get()), change);
      return;
    }
    case kPbGroup:
    case kPbGroupWizard: {
      ForEachGroupItem(shape, depth, TolerantSteps{},
                       [&](IPubShape& item, int below) { ChangePubShape(item, change, below); });
      return;
    }
    case kPbPicture: {
      const std::string text = HostText([&](pc::BSTR* t) { return shape.get_AlternativeText(t); });
      if (!text.empty()) PutText(shape, &IPubShape::put_AlternativeText, change(text));
      return;
    }
    case kPbWordArt: {
      ComPtr<IPubTextRange> effect;
      Ok(shape.get_TextEffect(effect.Put()));
      ChangePubText(*Present(effect.Get()), change);
      return;
    }
    case kPbTable: {
      ComPtr<IPubTable> table;
      ComPtr<IPubRows> rows;
      Ok(shape.get_Table(table.Put()));
      Ok(Present(table.Get())->get_Rows(rows.Put()));
      IPubRows& all = *Present(rows.Get());
      for (int32_t i = 1, n = CountOf(all); i <= n; ++i) {
        Skipped([&] {
          ComPtr<IPubCells> cells;
          Ok(ItemOf<IPubRow>(all, i)->get_Cells(cells.Put()));
          ChangePubCells(*Present(cells.Get()), change);
        });
      }
      return;
    }
    default:
      return;
  }
}

// The publication's selection: its kind and what it holds, the shapes of a
// shape selection or the items of a selected group, the text, or the
// cells.
struct PubSelected {
  int32_t type = kPbSelectionNone;
  ComPtr<IPubShapes> shapes;
  ComPtr<IPubTextRange> text;
  ComPtr<IPubCells> cells;
};

PubSelected ReadPubSelection(IUnknown* host) {
  ComPtr<IPubDocument> document;
  ComPtr<IPubSelection> selection;
  Ok(Present(As<IPublisherApplication>(host).Get())->get_ActiveDocument(document.Put()));
  Ok(Present(document.Get())->get_Selection(selection.Put()));
  PubSelected selected;
  Ok(Present(selection.Get())->get_Type(&selected.type));
  switch (selected.type) {
    case kPbSelectionShape:
    case kPbSelectionShapeSubSelection: {
      ComPtr<IPubShapeRange> range;
      Ok(selection->get_ShapeRange(range.Put()));
      if (selected.type == kPbSelectionShape) {
        selected.shapes = ComPtr<IPubShapes>(range.Get());
      } else {
        Ok(Present(range.Get())->get_GroupItems(selected.shapes.Put()));
      }
      Present(selected.shapes.Get());
      break;
    }
    case kPbSelectionText:
      Ok(selection->get_TextRange(selected.text.Put()));
      Present(selected.text.Get());
      break;
    case kPbSelectionTableCells:
      Ok(selection->get_TableCellRange(selected.cells.Put()));
      Present(selected.cells.Get());
      break;
    default:
      break;
  }
  return selected;
}

void ChangePubSelection(IUnknown* host, TextChange change) {
  if (HasActiveDocument(host) == 0 || !PublisherCheckSelection(host)) return;
  Skipped([&] {
    const PubSelected selected = ReadPubSelection(host);
    if (selected.shapes) ChangePubShapes(*selected.shapes.Get(), change, 0);
    if (selected.text) ChangePubText(*selected.text.Get(), change);
    if (selected.cells) ChangePubCells(*selected.cells.Get(), change);
  });
}

}  // namespace

void PublisherMark(IUnknown* host) { ChangePubSelection(host, MarkedLine); }

void PublisherUnMark(IUnknown* host) { ChangePubSelection(host, StrippedLine); }

bool PublisherCheckSelection(IUnknown* host) {
  bool holds = false;
  try {
    const PubSelected selected = ReadPubSelection(host);
    if (selected.shapes) {
      holds = CountOf(*selected.shapes.Get()) > 0;
    } else if (selected.text) {
      holds = !HostText([&](pc::BSTR* t) { return selected.text->get_Text(t); }).empty();
    } else if (selected.cells) {
      holds = CountOf(*selected.cells.Get()) > 0;
    } else {
      holds = selected.type != kPbSelectionNone;
    }
  } catch (const AutomationError&) {
    // A selection the host cannot describe offers nothing to mark; the
    // publication's commands report no host errors of their own.
    return false;
  }
  if (!holds) ShowSelectionRequired();
  return holds;
}

void PublisherMarkShape(IPubShape& shape) { ChangePubShape(shape, MarkedLine, 0); }

void PublisherUnMarkShape(IPubShape& shape) { ChangePubShape(shape, StrippedLine, 0); }

}  // namespace vlmtrd
