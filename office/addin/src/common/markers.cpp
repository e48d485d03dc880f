// The do-not-translate markers: the text routines over a text's head, core
// and tail, and the mark and unmark commands of each host.
#include "vlmtrd_addin/markers.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/host_calls.h"
#include "drawing/shape_walk.h"
#include "office_hosts/excel.h"
#include "office_hosts/powerpoint.h"
#include "office_hosts/publisher.h"
#include "office_hosts/visio.h"
#include "office_hosts/word.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/excel_translation.h"
#include "vlmtrd_addin/utilities.h"
#include "word/word_find.h"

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

namespace {

using namespace office_hosts;
namespace pc = platform::component;

// What a command does to one text: mark it or take its markers away.
using TextChange = std::string (*)(std::string_view);

void ShowSelectionRequired() {
  if (platform::ui::MessageBoxService* box = platform::ui::InstalledServices().message_box) {
    const SharedState& s = State();
    box->Show(s.MsgSelectionRequired, s.AddInTitle, platform::ui::kMbOk);
  }
}

// Runs a command's work; a failure of the host or the engine shows the
// error box naming `procedure`, and what the work changed before it stays.
void Reported(std::string_view procedure, const std::function<void()>& work) {
  try {
    work();
  } catch (const AutomationError& e) {
    ShowAddInError(e.error(), procedure);
  }
}

// Runs one step of a command that carries on past its failures.
void Skipped(const std::function<void()>& step) {
  try {
    step();
  } catch (const AutomationError&) {
  }
}

// The characters from `start` to `end` of the document's main story.
std::string DocumentText(IWordDocument& document, int32_t start, int32_t end) {
  ComPtr<IWordRange> range;
  Ok(document.Range(start, end, range.Put()));
  return HostText([&](pc::BSTR* t) { return Present(range.Get())->get_Text(t); });
}

int32_t MainStoryLength(IWordDocument& document) {
  ComPtr<IWordRange> content;
  Ok(document.get_Content(content.Put()));
  int32_t length = 0;
  Ok(Present(content.Get())->get_StoryLength(&length));
  return length;
}

bool IsBlankAt(IWordDocument& document, int32_t position) {
  return FirstCharCode(DocumentText(document, position, position + 1)) <= 32;
}

void MoveBy(ISelection& selection, int32_t count) {
  int32_t moved = 0;
  Ok(count > 0 ? selection.MoveRight(kWdCharacter, count, kWdMove, &moved)
               : selection.MoveLeft(kWdCharacter, -count, kWdMove, &moved));
}

// What the word processor's two commands start from: the active document,
// its selection with the bounds it had, and the markers.
struct WordSelection {
  ComPtr<IWordDocument> document;
  ComPtr<ISelection> selection;
  int32_t start = 0;
  int32_t end = 0;
  std::string begin_marker;
  std::string end_marker;
};

// False when the command has nothing to do: no document, or an insertion
// point (after asking for a selection).
bool OpenWordSelection(IUnknown* host, WordSelection& w) {
  if (HasActiveDocument(host) == 0) return false;
  IWordApplication& word = *Present(As<IWordApplication>(host).Get());
  Ok(word.get_Selection(w.selection.Put()));
  Ok(Present(w.selection.Get())->get_Start(&w.start));
  Ok(w.selection->get_End(&w.end));
  if (w.start == w.end) {
    ShowSelectionRequired();
    return false;
  }
  Ok(word.get_ActiveDocument(w.document.Put()));
  Present(w.document.Get());
  GetMarkers(w.begin_marker, w.end_marker);
  return true;
}

void MarkWordSelection(IUnknown* host) {
  WordSelection w;
  if (!OpenWordSelection(host, w)) return;
  IWordDocument& document = *w.document.Get();
  ISelection& selection = *w.selection.Get();
  int32_t s = w.start, e = w.end;
  const int32_t length = MainStoryLength(document);
  if (e < s) std::swap(s, e);
  Ok(selection.SetRange(s, e));
  MoveBy(selection, 1);  // collapses to the end
  // The trailing blanks stay outside; a selection of blanks only walks on
  // towards the document's start and stops there.
  if (e < length) {
    while (e > 0 && IsBlankAt(document, e - 1)) {
      --e;
      MoveBy(selection, -1);
    }
  }
  PutText(selection, &ISelection::TypeText, w.end_marker);
  Ok(selection.SetRange(s, e));
  MoveBy(selection, -1);  // collapses to the start
  // Likewise the leading blanks, up to the document's end at the most.
  const int32_t grown = MainStoryLength(document);
  while (s < grown && IsBlankAt(document, s)) {
    ++s;
    MoveBy(selection, 1);
  }
  PutText(selection, &ISelection::TypeText, w.begin_marker);
}

// Replaces every `marker` inside the selection by nothing.
void RemoveAllInSelection(ISelection& selection, const std::string& marker) {
  if (marker.empty()) return;  // an empty marker marks nothing
  VARIANT_BOOL found = pc::VARIANT_FALSE;
  Ok(PlainFind(selection, marker, "")->Execute(kWdReplaceAll, &found));
}

// Selects the characters from `start` to `end` and deletes them when they
// are `marker`, whole.
bool DeleteIfMarker(ISelection& selection, int32_t start, int32_t end, const std::string& marker) {
  if (marker.empty()) return false;
  Ok(selection.SetRange(start, end));
  if (HostText([&](pc::BSTR* t) { return selection.get_Text(t); }) != marker) return false;
  Ok(selection.Delete());
  return true;
}

void UnmarkWordSelection(IUnknown* host) {
  WordSelection w;
  if (!OpenWordSelection(host, w)) return;
  const std::string& begin_marker = w.begin_marker;
  const std::string& end_marker = w.end_marker;
  IWordDocument& document = *w.document.Get();
  ISelection& selection = *w.selection.Get();
  RemoveAllInSelection(selection, begin_marker);
  RemoveAllInSelection(selection, end_marker);
  int32_t s = 0, e = 0;
  Ok(selection.get_Start(&s));
  Ok(selection.get_End(&e));
  const int32_t length = MainStoryLength(document);
  // The markers just outside the selection, whole.
  const auto end_size = static_cast<int32_t>(end_marker.size());
  const auto begin_size = static_cast<int32_t>(begin_marker.size());
  if (e < length) DeleteIfMarker(selection, e, e + end_size, end_marker);
  if (s >= begin_size && DeleteIfMarker(selection, s - begin_size, s, begin_marker)) {
    s -= begin_size;
  }
  Ok(selection.SetRange(s, s));
  Ok(document.Activate());
}

// Each text cell of the command's rectangle changed by `change`; the last
// cell stays selected.
void ChangeExcelCells(IUnknown* host, TextChange change) {
  if (HasActiveDocument(host) == 0) return;
  ExcelProtectionScope protection;
  if (!CheckExcelProtection(host, protection)) return;
  IExcelApplication& excel = *Present(As<IExcelApplication>(host).Get());
  const CellRange r = GetExcelCellRange(host, kCellRangeMark);
  for (int32_t row = r.first_row; row <= r.last_row; ++row) {
    for (int32_t column = r.first_column; column <= r.last_column; ++column) {
      ComPtr<IRange> cell, active;
      Ok(excel.Cells(row, column, cell.Put()));
      Ok(Present(cell.Get())->Select());
      Ok(excel.get_ActiveCell(active.Put()));
      Variant value;
      Ok(Present(active.Get())->get_Value(&value));
      if (value.type() != kVtText || value.text().empty()) continue;
      VARIANT_BOOL formula = pc::VARIANT_FALSE;
      Ok(active->get_HasFormula(&formula));
      if (formula) continue;
      const std::string changed = change(value.text());
      // The sheet takes a text that begins with "=" for a formula: such a
      // text stays as it is rather than turn into one.
      if (changed.starts_with('=')) continue;
      const Variant text = Variant::Text(changed);
      Ok(active->put_Value(&text));
    }
  }
}

// A presentation text and where it goes back.
void ChangePptText(IPptTextRange& range, TextChange change, bool& found) {
  const std::string text = HostText([&](pc::BSTR* t) { return range.get_Text(t); });
  if (!text.empty()) found = true;
  PutText(range, &IPptTextRange::put_Text, change(text));
}

ComPtr<IPptTextRange> ShapeText(IPptShape& shape) {
  VARIANT_BOOL has = pc::VARIANT_FALSE;
  Ok(shape.get_HasTextFrame(&has));
  if (!has) return {};
  ComPtr<IPptTextFrame> frame;
  ComPtr<IPptTextRange> range;
  Ok(shape.get_TextFrame(frame.Put()));
  Ok(Present(frame.Get())->get_TextRange(range.Put()));
  Present(range.Get());
  return range;
}

// The texts of the shapes of `shapes` that have a text frame, listed
// before any of them changes.
std::vector<ComPtr<IPptTextRange>> ShapeTexts(IPptShapes& shapes) {
  std::vector<ComPtr<IPptTextRange>> texts;
  for (int32_t i = 1, n = CountOf(shapes); i <= n; ++i) {
    if (ComPtr<IPptTextRange> text = ShapeText(*ItemOf<IPptShape>(shapes, i).Get()))
      texts.push_back(std::move(text));
  }
  return texts;
}

void ChangePptSelection(IUnknown* host, TextChange change) {
  if (HasActiveDocument(host) == 0) return;
  IPowerPointApplication& ppt = *Present(As<IPowerPointApplication>(host).Get());
  ComPtr<IPptDocumentWindow> window;
  ComPtr<IPptSelection> selection;
  Ok(ppt.get_ActiveWindow(window.Put()));
  Ok(Present(window.Get())->get_Selection(selection.Put()));
  int32_t type = kPpSelectionNone;
  Ok(Present(selection.Get())->get_Type(&type));
  bool found = false;
  std::vector<ComPtr<IPptTextRange>> texts;
  if (type == kPpSelectionSlides) {
    ComPtr<IPptSlideRange> slide_range;
    ComPtr<IPptPresentation> presentation;
    ComPtr<IPptSlides> slides;
    ComPtr<IPptSlide> slide;
    ComPtr<IPptShapes> shapes;
    int32_t index = 0;
    Ok(selection->get_SlideRange(slide_range.Put()));
    Ok(Present(slide_range.Get())->get_SlideIndex(&index));
    Ok(ppt.get_ActivePresentation(presentation.Put()));
    Ok(Present(presentation.Get())->get_Slides(slides.Put()));
    Ok(Present(slides.Get())->Item(index, slide.Put()));
    Ok(Present(slide.Get())->get_Shapes(shapes.Put()));
    texts = ShapeTexts(*Present(shapes.Get()));
  } else if (type == kPpSelectionShapes) {
    ComPtr<IPptShapeRange> shapes;
    Ok(selection->get_ShapeRange(shapes.Put()));
    texts = ShapeTexts(*Present(shapes.Get()));
  } else if (type == kPpSelectionText) {
    ComPtr<IPptTextRange> text;
    Ok(selection->get_TextRange(text.Put()));
    texts.push_back(std::move(text));
  }
  for (const auto& text : texts) ChangePptText(*Present(text.Get()), change, found);
  if (!found) ShowSelectionRequired();
}

// --- The drawing

ComPtr<IVisWindow> VisioWindow(IUnknown* host) {
  ComPtr<IVisWindow> window;
  Ok(Present(As<IVisioApplication>(host).Get())->get_ActiveWindow(window.Put()));
  Present(window.Get());
  return window;
}

bool IsEditingText(IVisWindow& window) {
  VARIANT_BOOL editing = pc::VARIANT_FALSE;
  Ok(window.get_IsEditingText(&editing));
  return editing != pc::VARIANT_FALSE;
}

template <class Object>
void ChangeVisioText(Object& object, TextChange change) {
  const std::string text = HostText([&](pc::BSTR* t) { return object.get_Text(t); });
  if (!text.empty()) PutText(object, &Object::put_Text, change(text));
}

// A shape at `depth` and, when it is a group, its members below it.
void ChangeVisioShape(IVisShape& shape, TextChange change, int depth) {
  int32_t type = 0;
  Ok(shape.get_Type(&type));
  if (type == kVisTypeShape || type == kVisTypePage) {
    ChangeVisioText(shape, change);
  } else if (type == kVisTypeGroup) {
    ChangeVisioText(shape, change);
    ForEachVisioMember(shape, depth, [&](IVisShape& member, int below) {
      ChangeVisioShape(member, change, below);
    });
  }
}

void ChangeVisioSelection(IUnknown* host, TextChange change) {
  // The drawing's commands show no box of the add-in's for a host error:
  // the host has told the user already.
  try {
    if (HasActiveDocument(host) == 0 || !VisioCheckSelection(host)) return;
    ComPtr<IVisWindow> window = VisioWindow(host);
    if (IsEditingText(*window.Get())) {
      ComPtr<IVisCharacters> characters;
      Ok(window->get_SelectedText(characters.Put()));
      ChangeVisioText(*Present(characters.Get()), change);
      return;
    }
    ComPtr<IVisShapes> selection;
    Ok(window->get_Selection(selection.Put()));
    IVisShapes& shapes = *Present(selection.Get());
    for (int32_t i = 1, n = CountOf(shapes); i <= n; ++i) {
      ChangeVisioShape(*ItemOf<IVisShape>(shapes, i).Get(), change, 0);
    }
  } catch (const AutomationError&) {
  }
}

// --- The publication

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

void WordMark(IUnknown* host) {
  Reported("WordMark", [&] { MarkWordSelection(host); });
}

void WordUnMark(IUnknown* host) {
  Reported("WordUnMark", [&] { UnmarkWordSelection(host); });
}

void ExcelMark(IUnknown* host) {
  Reported("ExcelMark", [&] { ChangeExcelCells(host, AddMarkers); });
}

void ExcelUnMark(IUnknown* host) {
  Reported("ExcelUnMark", [&] { ChangeExcelCells(host, UnmarkCellText); });
}

void PPointMark(IUnknown* host) {
  Reported("PPointMark", [&] { ChangePptSelection(host, AddMarkers); });
}

void PPointUnMark(IUnknown* host) {
  Reported("PPointUnMark", [&] { ChangePptSelection(host, StripMarkerChars); });
}

void VisioMark(IUnknown* host) { ChangeVisioSelection(host, AddMarkers); }

void VisioUnMark(IUnknown* host) { ChangeVisioSelection(host, StripMarkerChars); }

void PublisherMark(IUnknown* host) { ChangePubSelection(host, MarkedLine); }

void PublisherUnMark(IUnknown* host) { ChangePubSelection(host, StrippedLine); }

void InfoPathMark(IUnknown*) {}

void InfoPathUnMark(IUnknown*) {}

bool VisioCheckSelection(IUnknown* host) {
  ComPtr<IVisWindow> window = VisioWindow(host);
  int32_t size = 0;
  if (IsEditingText(*window.Get())) {
    ComPtr<IVisCharacters> characters;
    Ok(window->get_SelectedText(characters.Put()));
    size = static_cast<int32_t>(
        HostText([&](pc::BSTR* t) { return Present(characters.Get())->get_Text(t); }).size());
  } else {
    ComPtr<IVisShapes> selection;
    Ok(window->get_Selection(selection.Put()));
    size = CountOf(*Present(selection.Get()));
  }
  if (size > 0) return true;
  ShowSelectionRequired();
  return false;
}

void VisioMarkShape(IVisShape& shape) { ChangeVisioShape(shape, AddMarkers, 0); }

void VisioUnMarkShape(IVisShape& shape) { ChangeVisioShape(shape, StripMarkerChars, 0); }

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
