// Drawings and publications translated shape by shape: what each command
// translates by the user's selection, its progress count and the sample
// its direction is chosen for.
#include "vlmtrd_addin/drawing_translation.h"

#include <algorithm>
#include <vector>

#include "drawing/shape_walk.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/saved_copies.h"
#include "vlmtrd_addin/translate_frame.h"
#include "vlmtrd_addin/unit_texts.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// The sample of a document's text stops growing once it is this long.
constexpr size_t kSampleLength = 1000;

// --- The drawing host ---

ComPtr<IVisWindow> VisioWindow(IUnknown* visio) {
  // The window is fetched on each call, so every step sees the window that is active when it runs.
  ComPtr<IVisioApplication> app = HostAs<IVisioApplication>(visio);
  return ObjectOf<IVisWindow>([&](IVisWindow** w) { return app->get_ActiveWindow(w); });
}

// The shape whose text the window edits; null when it edits none.
ComPtr<IVisShape> EditedVisioShape(IVisWindow& window) {
  VARIANT_BOOL editing = 0;
  Ok(window.get_IsEditingText(&editing));
  // With no edit open the answer is null, which callers test to choose between the edited shape
  // and the shape sets.
  if (!pc::FromVariantBool(editing)) return {};
  auto text =
      ObjectOf<IVisCharacters>([&](IVisCharacters** t) { return window.get_SelectedText(t); });
  // The edited characters lead back to their shape, so the whole shape is translated, not only the
  // selected characters.
  return ObjectOf<IVisShape>([&](IVisShape** s) { return text->get_Shape(s); });
}

// The window's selection; it may hold no shapes, which VisioShapeSets checks.
ComPtr<IVisShapes> VisioSelection(IVisWindow& window) {
  return ObjectOf<IVisShapes>([&](IVisShapes** s) { return window.get_Selection(s); });
}

// The collections of the top-level shapes the command works on when no
// text is edited: the selected shapes, or with none selected each page's
// shapes.
std::vector<ComPtr<IVisShapes>> VisioShapeSets(IUnknown* visio, IVisWindow& window) {
  ComPtr<IVisShapes> selection = VisioSelection(window);
  // A non-empty selection is the only set; with nothing selected the walk widens to every page of
  // the active document.
  if (CountOf(*selection.Get()) > 0) return {selection};
  ComPtr<IVisioApplication> app = HostAs<IVisioApplication>(visio);
  auto document =
      ObjectOf<IVisDocument>([&](IVisDocument** d) { return app->get_ActiveDocument(d); });
  auto pages = ObjectOf<IVisPages>([&](IVisPages** p) { return document->get_Pages(p); });
  std::vector<ComPtr<IVisShapes>> sets;
  const int32_t count = CountOf(*pages.Get());
  // Pages are taken by position from 1; each page adds its own collection of top-level shapes, in
  // page order.
  for (int32_t i = 1; i <= count; ++i) {
    auto page = ItemOf<IVisPage>(*pages.Get(), i);
    sets.push_back(ObjectOf<IVisShapes>([&](IVisShapes** s) { return page->get_Shapes(s); }));
  }
  return sets;
}

// Calls `visit` with each shape of `sets` in order until it answers false.
template <class Visit>
void ForEachVisioShape(const std::vector<ComPtr<IVisShapes>>& sets, Visit visit) {
  for (const ComPtr<IVisShapes>& shapes : sets) {
    const int32_t count = CountOf(*shapes.Get());
    for (int32_t i = 1; i <= count; ++i) {
      // A false answer returns from the whole function, so the remaining sets are not visited
      // either.
      if (!visit(*ItemOf<IVisShape>(*shapes.Get(), i).Get())) return;
    }
  }
}

// The host's type code for the shape; the walks act on pages, groups and plain shapes and pass
// over the rest.
int32_t VisioType(IVisShape& shape) {
  int32_t type = 0;
  Ok(shape.get_Type(&type));
  return type;
}

// The shape's own text as a std::string, without the text of any group members.
std::string VisioText(IVisShape& shape) {
  return HostText([&](pc::BSTR* t) { return shape.get_Text(t); });
}

// --- The publication host ---

ComPtr<IPubDocument> PublisherDocument(IUnknown* publisher) {
  ComPtr<IPublisherApplication> app = HostAs<IPublisherApplication>(publisher);
  return ObjectOf<IPubDocument>([&](IPubDocument** d) { return app->get_ActiveDocument(d); });
}

ComPtr<IPubSelection> PublisherSelection(IPubDocument& document) {
  return ObjectOf<IPubSelection>([&](IPubSelection** s) { return document.get_Selection(s); });
}

int32_t SelectionKind(IPubSelection& selection) {
  int32_t kind = kPbSelectionNone;
  Ok(selection.get_Type(&kind));
  return kind;
}

ComPtr<IPubShapeRange> SelectedShapes(IPubSelection& selection) {
  return ObjectOf<IPubShapeRange>([&](IPubShapeRange** r) { return selection.get_ShapeRange(r); });
}

// For a selection inside a group, the group items of the selected range stand in for the top-level
// shapes.
ComPtr<IPubShapes> SelectedGroupItems(IPubSelection& selection) {
  auto range = SelectedShapes(selection);
  return ObjectOf<IPubShapes>([&](IPubShapes** s) { return range->get_GroupItems(s); });
}

ComPtr<IPubCells> SelectedCells(IPubSelection& selection) {
  return ObjectOf<IPubCells>([&](IPubCells** c) { return selection.get_TableCellRange(c); });
}

ComPtr<IPubTextRange> SelectedTextRange(IPubSelection& selection) {
  return ObjectOf<IPubTextRange>([&](IPubTextRange** r) { return selection.get_TextRange(r); });
}

std::string RangeText(IPubTextRange& range) {
  return HostText([&](pc::BSTR* t) { return range.get_Text(t); });
}

int32_t PublisherType(IPubShape& shape) {
  int32_t type = 0;
  Ok(shape.get_Type(&type));
  return type;
}

// A shape's text frame's text range; null when it has no text frame.
ComPtr<IPubTextRange> FrameTextRange(IPubShape& shape) {
  // A shape without a text frame answers null here instead of asking for a frame it lacks.
  VARIANT_BOOL has = 0;
  Ok(shape.get_HasTextFrame(&has));
  if (!pc::FromVariantBool(has)) return {};
  auto frame = ObjectOf<IPubTextFrame>([&](IPubTextFrame** f) { return shape.get_TextFrame(f); });
  return ObjectOf<IPubTextRange>([&](IPubTextRange** r) { return frame->get_TextRange(r); });
}

// WordArt keeps its text in the text effect range rather than in a text frame.
ComPtr<IPubTextRange> WordArtRange(IPubShape& shape) {
  return ObjectOf<IPubTextRange>([&](IPubTextRange** r) { return shape.get_TextEffect(r); });
}

// A picture has no text frame; its alternative text is what gets sampled and translated.
std::string AlternativeText(IPubShape& shape) {
  return HostText([&](pc::BSTR* t) { return shape.get_AlternativeText(t); });
}

// A cell's text range; null when the cell has no text.
ComPtr<IPubTextRange> CellTextRange(IPubCell& cell) {
  VARIANT_BOOL has = 0;
  Ok(cell.get_HasText(&has));
  if (!pc::FromVariantBool(has)) return {};
  return ObjectOf<IPubTextRange>([&](IPubTextRange** r) { return cell.get_TextRange(r); });
}

// The range's text replaced by its translation, also when it is empty.
void TranslateRange(IPubTextRange& range) {
  // Reads, translates and writes back in one expression, passing the translation through
  // Bstr::FromAnsi.
  Ok(range.put_Text(pc::Bstr::FromAnsi(TranslateShapeText(RangeText(range))).Get()));
}

// The collections of the shapes that a selection of `kind` gives to the
// walk: the selected shapes (1), the selected group's items (4), else each
// page's shapes; each fetched as one step of `steps`.
template <class Steps>
std::vector<ComPtr<IPubShapes>> PublisherShapeSets(IPubDocument& document, IPubSelection& selection,
                                                   int32_t kind, Steps steps) {
  std::vector<ComPtr<IPubShapes>> sets;
  // Both shape kinds give exactly one set, fetched in a single step; with a step runner that
  // passes over failures, a failed fetch leaves sets empty and nothing is visited.
  if (kind == kPbSelectionShape || kind == kPbSelectionShapeSubSelection) {
    steps([&] {
      // A selected shape range is wrapped as a shapes collection directly; a sub-selection goes
      // through its group items.
      sets.push_back(kind == kPbSelectionShape ? ComPtr<IPubShapes>(SelectedShapes(selection).Get())
                                               : SelectedGroupItems(selection));
    });
    return sets;
  }
  ComPtr<IPubPages> pages;
  int32_t count = 0;
  // The pages and their count come from one step; if it fails, count stays 0 and the page loop
  // does not run.
  steps([&] {
    pages = ObjectOf<IPubPages>([&](IPubPages** p) { return document.get_Pages(p); });
    count = CountOf(*pages.Get());
  });
  for (int32_t i = 1; i <= count; ++i) {
    // Each page is its own step, so a page that fails is left out while the others still join
    // sets.
    steps([&] {
      auto page = ItemOf<IPubPage>(*pages.Get(), i);
      sets.push_back(ObjectOf<IPubShapes>([&](IPubShapes** s) { return page->get_Shapes(s); }));
    });
  }
  return sets;
}

// Calls `visit` with each shape of `sets` until it answers false.
template <class Steps, class Visit>
void ForEachPublisherShape(const std::vector<ComPtr<IPubShapes>>& sets, Steps steps, Visit visit) {
  for (const ComPtr<IPubShapes>& shapes : sets) {
    // A false answer from ForEachPublisherItem ends the walk over the later sets as well.
    if (!ForEachPublisherItem(*shapes.Get(), steps, visit)) return;
  }
}

// Calls `visit` with the text range of each selected cell that has text,
// each as one step of `steps`.
template <class Steps, class Visit>
void ForEachSelectedCell(IPubCells& cells, Steps steps, Visit visit) {
  int32_t count = 0;
  // If counting fails, count stays 0 and no cell is visited.
  steps([&] { count = CountOf(cells); });
  for (int32_t i = 1; i <= count; ++i) {
    steps([&] {
      // Cells are fetched by position from 1 to count; those without text are passed over.
      if (auto range = CellTextRange(*ItemOf<IPubCell>(cells, i).Get())) visit(*range.Get());
    });
  }
}

// Calls `visit` with the text range of each cell of the table that has
// text, row by row, each cell as one step of `steps`.
template <class Steps, class Visit>
void ForEachTableCell(IPubShape& shape, Steps steps, Visit visit) {
  ComPtr<IPubRows> rows;
  int32_t row_count = 0, column_count = 0;
  // Table, rows and both counts come from one step; a failure there leaves both counts 0 and the
  // table is passed over.
  steps([&] {
    auto table = ObjectOf<IPubTable>([&](IPubTable** t) { return shape.get_Table(t); });
    rows = ObjectOf<IPubRows>([&](IPubRows** r) { return table->get_Rows(r); });
    auto columns = ObjectOf<ICount>([&](ICount** c) { return table->get_Columns(c); });
    row_count = CountOf(*rows.Get());
    column_count = CountOf(*columns.Get());
  });
  for (int32_t i = 1; i <= row_count; ++i) {
    for (int32_t j = 1; j <= column_count; ++j) {
      // Each cell is its own step, fetching its row and that row's cells again for every column,
      // so a failing cell costs only that cell; a 3 by 4 table takes 1 + 12 = 13 steps.
      steps([&] {
        auto row = ItemOf<IPubRow>(*rows.Get(), i);
        auto cells = ObjectOf<IPubCells>([&](IPubCells** c) { return row->get_Cells(c); });
        if (auto range = CellTextRange(*ItemOf<IPubCell>(*cells.Get(), j).Get()))
          visit(*range.Get());
      });
    }
  }
}

// The publication's walk: every step that fails is passed over and the
// walk goes on with the next.
void WalkPublication(IUnknown* publisher, TranslateWalk& walk) {
  // The same TolerantSteps value runs every closure below and is handed on to the shape sets and
  // the shape walk.
  constexpr TolerantSteps step{};
  ComPtr<IPubDocument> document;
  ComPtr<IPubSelection> selection;
  int32_t kind = kPbSelectionNone;
  // Document, selection and kind are read in one step; if it fails, selection stays null and the
  // walk ends at once.
  step([&] {
    document = PublisherDocument(publisher);
    selection = PublisherSelection(*document.Get());
    kind = SelectionKind(*selection.Get());
  });
  if (!selection) return;
  switch (kind) {
    // Selected text is one unit, translated in a single step.
    case kPbSelectionText:
      step([&] { TranslateRange(*SelectedTextRange(*selection.Get()).Get()); });
      break;
    case kPbSelectionTableCells: {
      // Cells go without progress steps and cannot be cancelled.
      ComPtr<IPubCells> cells;
      step([&] { cells = SelectedCells(*selection.Get()); });
      if (cells) ForEachSelectedCell(*cells.Get(), step, TranslateRange);
      break;
    }
    // Shape selections and every other kind go to the shape walk; for kinds other than shape or
    // sub-selection the sets are every page's shapes.
    default: {
      int32_t done = 0;
      ForEachPublisherShape(PublisherShapeSets(*document.Get(), *selection.Get(), kind, step), step,
                            [&](IPubShape& shape) {
                              // Progress moves once per top-level shape, after the shape and all
                              // its group items are translated.
                              TranslatePublisherShape(shape);
                              ++done;
                              step([&] { SetProgressPos(done); });
                              bool go_on = true;
                              // go_on starts true, so a cancel poll that fails lets the walk carry
                              // on instead of stopping.
                              step([&] { go_on = walk.PollCancel(); });
                              return go_on;
                            });
    }
  }
}

// A shape at `depth` and, when it is a group, its members below it.
void TranslateVisioShapeAt(IVisShape& shape, int depth) {
  const int32_t type = VisioType(shape);
  // Other types are left alone, and so are any members below them.
  if (type != kVisTypePage && type != kVisTypeGroup && type != kVisTypeShape) return;
  const std::string text = VisioText(shape);
  // Empty text is not written back, so a shape without text keeps it empty.
  if (!text.empty()) Ok(shape.put_Text(pc::Bstr::FromAnsi(TranslateShapeText(text)).Get()));
  // A group's own text is translated before its members, each one level deeper.
  if (type == kVisTypeGroup) ForEachVisioMember(shape, depth, TranslateVisioShapeAt);
}

std::string VisioShapeTextAt(IVisShape& shape, int depth) {
  // Gathers the text that TranslateVisioShapeAt would translate, for choosing the direction.
  switch (VisioType(shape)) {
    case kVisTypePage:
    case kVisTypeShape:
      return VisioText(shape);
    case kVisTypeGroup: {
      // Each piece is preceded by a space so neighbouring texts do not run together: a group with
      // text A and members B and C gives " A B C".
      std::string text = " " + VisioText(shape);
      ForEachVisioMember(shape, depth, [&](IVisShape& member, int below) {
        text += " " + VisioShapeTextAt(member, below);
      });
      return text;
    }
    default:
      return {};
  }
}

void TranslatePublisherShapeAt(IPubShape& shape, int depth) {
  constexpr TolerantSteps step{};
  int32_t type = 0;
  step([&] { type = PublisherType(shape); });
  switch (type) {
    case kPbAutoShape:
    case kPbTextFrame:
      step([&] {
        if (ComPtr<IPubTextRange> range = FrameTextRange(shape)) TranslateRange(*range.Get());
      });
      break;
    case kPbGroup:
    case kPbGroupWizard:
      // The whole group walk runs inside one outer step, and each item receives the same tolerant
      // runner for its own steps.
      step([&] { ForEachGroupItem(shape, depth, step, TranslatePublisherShapeAt); });
      break;
    case kPbPicture:
      step([&] {
        Ok(shape.put_AlternativeText(
            pc::Bstr::FromAnsi(TranslateShapeText(AlternativeText(shape))).Get()));
      });
      break;
    case kPbWordArt:
      step([&] { TranslateRange(*WordArtRange(shape).Get()); });
      break;
    case kPbTable:
      // Not wrapped in a step, since ForEachTableCell makes the table fetch and each cell steps of
      // their own.
      ForEachTableCell(shape, step, TranslateRange);
      break;
    default:
      break;
  }
}

std::string PublisherShapeTextAt(IPubShape& shape, int depth) {
  // Follows the same cases as TranslatePublisherShapeAt, but walks groups and tables with
  // StrictSteps.
  switch (PublisherType(shape)) {
    case kPbAutoShape:
    case kPbTextFrame: {
      ComPtr<IPubTextRange> range = FrameTextRange(shape);
      return range ? RangeText(*range.Get()) : std::string();
    }
    case kPbGroup:
    case kPbGroupWizard: {
      std::string text;
      // Each group item's text, like each table cell's below, is preceded by a space.
      ForEachGroupItem(shape, depth, StrictSteps{}, [&](IPubShape& item, int below) {
        text += " " + PublisherShapeTextAt(item, below);
      });
      return text;
    }
    case kPbPicture:
      return AlternativeText(shape);
    case kPbWordArt:
      return RangeText(*WordArtRange(shape).Get());
    case kPbTable: {
      std::string text;
      ForEachTableCell(shape, StrictSteps{},
                       [&](IPubTextRange& cell) { text += " " + RangeText(cell); });
      return text;
    }
    default:
      return {};
  }
}

}  // namespace

// --- The drawing host --------------------------------------------------------

void TranslateVisioDocument(IUnknown* visio) {
  // Each step is a closure over visio, so it reads the host when it runs, not when it is set.
  TranslateSteps steps;
  steps.copy = [&] { return SaveVisioCopy(visio); };
  steps.direction = [&] { return DetectVisioLanguage(visio); };
  steps.progress_steps = [&] { return CountVisioShapes(visio); };
  steps.walk = [&](TranslateWalk& walk) {
    ComPtr<IVisWindow> window = VisioWindow(visio);
    // An open text edit makes the edited shape the only unit: it is translated whole and progress
    // is set to 1, matching CountVisioShapes.
    if (ComPtr<IVisShape> edited = EditedVisioShape(*window.Get())) {
      TranslateVisioShape(*edited.Get());
      SetProgressPos(1);
      return;
    }
    int32_t done = 0;
    ForEachVisioShape(VisioShapeSets(visio, *window.Get()), [&](IVisShape& shape) {
      TranslateVisioShape(shape);
      // walk.Step receives the running count, and a false answer stops the walk.
      return walk.Step(++done);
    });
  };
  RunTranslateCommand(visio, steps);
}

// Starts the group walk at depth 0.
void TranslateVisioShape(IVisShape& shape) { TranslateVisioShapeAt(shape, 0); }

int32_t CountVisioShapes(IUnknown* visio) {
  ComPtr<IVisWindow> window = VisioWindow(visio);
  // Counts the units the walk visits: 1 for an edited shape, else the top-level shapes of each
  // set, without counting group members.
  if (EditedVisioShape(*window.Get())) return 1;
  int32_t count = 0;
  for (const ComPtr<IVisShapes>& shapes : VisioShapeSets(visio, *window.Get()))
    count += CountOf(*shapes.Get());
  return count;
}

std::string GetVisioShapeText(IVisShape& shape) { return VisioShapeTextAt(shape, 0); }

int32_t DetectVisioLanguage(IUnknown* visio) {
  ComPtr<IVisWindow> window = VisioWindow(visio);
  std::string sample;
  if (ComPtr<IVisShape> edited = EditedVisioShape(*window.Get())) {
    sample = GetVisioShapeText(*edited.Get());
  } else {
    // Samples the same shapes the walk would translate, in the same order.
    ForEachVisioShape(VisioShapeSets(visio, *window.Get()), [&](IVisShape& shape) {
      sample += " " + GetVisioShapeText(shape);
      // The test comes after appending, so the sample can overshoot: 990 characters plus a
      // 40-character shape gives 1031 before the walk stops.
      return sample.size() < kSampleLength;
    });
  }
  // The sample, which may be empty, goes to SelectTranslationLanguage together with the host.
  return SelectTranslationLanguage(visio, sample);
}

// --- The publication host ----------------------------------------------------

void TranslatePublisherDocument(IUnknown* publisher) {
  TranslateSteps steps;
  steps.copy = [&] { return SavePublisherCopy(publisher); };
  steps.direction = [&] { return DetectPublisherLanguage(publisher); };
  steps.progress_steps = [&] { return CountPublisherUnits(publisher); };
  // Every failing step of the publication walk is passed over; the drawing host's walk has no such
  // runner.
  steps.walk = [&](TranslateWalk& walk) { WalkPublication(publisher, walk); };
  RunTranslateCommand(publisher, steps);
}

// Starts the group walk at depth 0.
void TranslatePublisherShape(IPubShape& shape) { TranslatePublisherShapeAt(shape, 0); }

int32_t CountPublisherUnits(IUnknown* publisher) {
  ComPtr<IPubDocument> document = PublisherDocument(publisher);
  ComPtr<IPubSelection> selection = PublisherSelection(*document.Get());
  // Counts units to match the walk's handling of each kind: 1 for selected text, one per selected
  // cell, else the top-level shapes of each set.
  switch (const int32_t kind = SelectionKind(*selection.Get())) {
    case kPbSelectionText:
      return 1;
    case kPbSelectionTableCells:
      return CountOf(*SelectedCells(*selection.Get()).Get());
    default: {
      int32_t count = 0;
      for (const ComPtr<IPubShapes>& shapes :
           PublisherShapeSets(*document.Get(), *selection.Get(), kind, StrictSteps{})) {
        count += CountOf(*shapes.Get());
      }
      return count;
    }
  }
}

std::string GetPublisherShapeText(IPubShape& shape) { return PublisherShapeTextAt(shape, 0); }

int32_t DetectPublisherLanguage(IUnknown* publisher) {
  ComPtr<IPubDocument> document = PublisherDocument(publisher);
  ComPtr<IPubSelection> selection = PublisherSelection(*document.Get());
  std::string sample;
  switch (const int32_t kind = SelectionKind(*selection.Get())) {
    case kPbSelectionText:
      // Selected text is taken whole and is not cut at kSampleLength.
      sample = RangeText(*SelectedTextRange(*selection.Get()).Get());
      break;
    case kPbSelectionTableCells: {
      // Every selected cell is read; the walk has no way to stop early, and
      // a selection of cells is small.
      ForEachSelectedCell(*SelectedCells(*selection.Get()).Get(), StrictSteps{},
                          [&](IPubTextRange& cell) {
                            if (sample.size() < kSampleLength) sample += " " + RangeText(cell);
                          });
      break;
    }
    default:
      ForEachPublisherShape(
          PublisherShapeSets(*document.Get(), *selection.Get(), kind, StrictSteps{}), StrictSteps{},
          [&](IPubShape& shape) {
            // Like the drawing host: space-prefixed shape texts are appended until the sample
            // reaches kSampleLength, possibly overshooting it.
            sample += " " + GetPublisherShapeText(shape);
            return sample.size() < kSampleLength;
          });
  }
  // The sample, which may be empty, goes to SelectTranslationLanguage together with the host.
  return SelectTranslationLanguage(publisher, sample);
}

}  // namespace vlmtrd
