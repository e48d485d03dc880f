// The presentation's objects: application, window, selection, slides,
// shapes, tables and text ranges over the shared state.
#include <algorithm>

#include "powerpoint_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace powerpoint_objects {

using State = PowerPointState;
using platform::component::FromVariantBool;

// The paragraphs of text[begin, end), at most `most`: each ends after a
// CR, the last at `end` (an empty rest is no paragraph).
std::vector<std::pair<size_t, size_t>> ParagraphSpans(const std::string& text, size_t begin, size_t end,
                                                      size_t most = SIZE_MAX) {
  // Splits text[begin, end) into spans that each keep their CR. For example, "a\rb" from 0 to 3
  // gives (0,2) and (2,3). A CR at or past end is ignored, so the last span stops at end, and an
  // empty range gives no span.
  std::vector<std::pair<size_t, size_t>> spans;
  while (begin < end && spans.size() < most) {
    const size_t cr = text.find('\r', begin);
    const size_t stop = cr == std::string::npos || cr >= end ? end : cr + 1;
    spans.emplace_back(begin, stop);
    begin = stop;
  }
  return spans;
}

// Keeps a start and length rather than fixed bounds and clips them against the shape's text on
// every call, so a range outlives edits that shorten the text. Count then counts paragraphs or
// characters, as paragraphs_ says.
class TextRangeImpl final : public HostObject<State, IPptTextRange> {
 public:
  // A range of the text of `shape`, which stands on slide `slide`.
  TextRangeImpl(std::shared_ptr<State> state, OutlineNode* shape, int32_t slide, size_t start, size_t length,
                bool paragraphs)
      : HostObject(std::move(state)),
        shape_(shape),
        slide_(slide),
        start_(start),
        length_(length),
        paragraphs_(paragraphs) {}

  HRESULT get_Text(BSTR* text) override {
    return Call("TextRange.Text", [&] {
      const auto [begin, end] = Clipped();
      return OutText(std::string_view(shape_->items[0]).substr(begin, end - begin), text);
    });
  }
  HRESULT put_Text(BSTR text) override {
    // The text is converted before Call so the new value can go with the call's name.
    std::string value = InText(text);
    return Call("TextRange.Text=", value, [&] {
      const auto [begin, end] = Clipped();
      // Example: on "hello" with the range at 1 and length 3 ("ell"), writing "X" leaves "hXo",
      // and the range becomes start 1, length 1.
      shape_->items[0].replace(begin, end - begin, value);
      start_ = begin;
      length_ = value.size();
      state_->file.saved = false;
      return S_OK;
    });
  }
  HRESULT get_Count(int32_t* count) override {
    return Call("TextRange.Count", [&] {
      const auto [begin, end] = Clipped();
      // The result is clamped so a huge count still fits the 32-bit out value.
      const size_t n = paragraphs_ ? ParagraphSpans(shape_->items[0], begin, end).size() : end - begin;
      return Out(static_cast<int32_t>(std::min<size_t>(n, INT32_MAX)), count);
    });
  }
  HRESULT Paragraphs(int32_t start, int32_t length, IPptTextRange** range) override {
    return Call("TextRange.Paragraphs", std::to_string(start) + "," + std::to_string(length), [&] {
      // Start and length count from 1, and -1 stands for all; 0 and anything below -1 are refused.
      if (start == 0 || start < -1 || length == 0 || length < -1) {
        return SetErrorDescription(E_INVALIDARG, "Paragraphs takes a start and length from 1, or -1.");
      }
      const auto [begin, end] = Clipped();
      const size_t first = start == -1 ? 0 : static_cast<size_t>(start - 1);
      // Only the paragraphs up to the last asked for are cut out.
      const size_t most = start == -1 || length == -1 ? SIZE_MAX : first + static_cast<size_t>(length);
      const auto spans = ParagraphSpans(shape_->items[0], begin, end, most);
      // A start past the last paragraph gives an empty range at this range's end.
      if (first >= spans.size())
        return OutNew<IPptTextRange, TextRangeImpl>(range, state_, shape_, slide_, end, 0, true);
      // Either -1 takes every span from first onward. Example: with three spans, start 2 and
      // length 5 give first 1 and last 3, so the range runs from spans[1].first to
      // spans[2].second.
      const size_t last = length == -1 || start == -1 ? spans.size() : std::min(spans.size(), first + length);
      const size_t from = spans[first].first;
      return OutNew<IPptTextRange, TextRangeImpl>(range, state_, shape_, slide_, from, spans[last - 1].second - from,
                                                  true);
    });
  }
  HRESULT Select() override {
    return Call("TextRange.Select", [&] {
      const auto [begin, end] = Clipped();
      // The text selection stores the clipped bounds, not the raw ones.
      state_->selection = {kPpSelectionText, slide_, {shape_}, begin, end - begin};
      return S_OK;
    });
  }

 private:
  // The range within the text as it is now.
  std::pair<size_t, size_t> Clipped() const {
    // Example: on 5 characters, start 7 gives begin 5 and an empty range, while start 3 with
    // length 10 gives 3 to 5.
    const size_t size = shape_->items[0].size();
    const size_t begin = std::min(start_, size);
    return {begin, begin + std::min(length_, size - begin)};
  }

  // A plain pointer into the state's outline, kept valid by the state_ that HostObject holds, as
  // long as no line is removed.
  OutlineNode* shape_;
  int32_t slide_;
  size_t start_, length_;
  bool paragraphs_;
};

class TextFrameImpl final : public HostObject<State, IPptTextFrame> {
 public:
  TextFrameImpl(std::shared_ptr<State> state, OutlineNode* shape, int32_t slide)
      : HostObject(std::move(state)), shape_(shape), slide_(slide) {}
  HRESULT get_TextRange(IPptTextRange** range) override {
    return Call("TextFrame.TextRange", [&] {
      // The range covers the whole text as it is now; later edits are handled by the range's own
      // clipping.
      return OutNew<IPptTextRange, TextRangeImpl>(range, state_, shape_, slide_, 0, shape_->items[0].size(), false);
    });
  }

 private:
  OutlineNode* shape_;
  int32_t slide_;
};

class ShapeImpl;

// One cell of a table: the line under the table that stands for it, which Shape hands on as an
// ordinary shape.
class TableCellImpl final : public HostObject<State, IPptTableCell> {
 public:
  TableCellImpl(std::shared_ptr<State> state, OutlineNode* shape, int32_t slide)
      : HostObject(std::move(state)), shape_(shape), slide_(slide) {}
  HRESULT get_Shape(IPptShape** shape) override;

 private:
  OutlineNode* shape_;
  int32_t slide_;
};

class TableImpl final : public HostObject<State, IPptTable> {
 public:
  TableImpl(std::shared_ptr<State> state, OutlineNode* table, int32_t slide)
      : HostObject(std::move(state)), table_(table), slide_(slide) {}
  HRESULT get_Rows(ICount** rows) override {
    // Rows come from the table's item 0 and columns from item 1.
    return Call("Table.Rows", [&] { return OutCount("Rows.Count", 0, rows); });
  }
  HRESULT get_Columns(ICount** columns) override {
    return Call("Table.Columns", [&] { return OutCount("Columns.Count", 1, columns); });
  }
  HRESULT Cell(int32_t row, int32_t column, IPptTableCell** cell) override {
    return Call("Table.Cell", std::to_string(row) + "," + std::to_string(column), [&] {
      const int32_t rows = Number(0), columns = Number(1);
      if (row < 1 || row > rows || column < 1 || column > columns) return NoSuch("such cell in the table");
      // Cells are stored row by row. Example: in a 4-column table, row 2, column 3 is child
      // (2-1)*4+3-1 = 6.
      OutlineNode* shape = table_->children[static_cast<size_t>((row - 1) * columns + column - 1)].get();
      return OutNew<IPptTableCell, TableCellImpl>(cell, state_, shape, slide_);
    });
  }

 private:
  int32_t Number(size_t item) const { return TableSize(*table_, item); }
  HRESULT OutCount(const char* member, size_t item, ICount** out) {
    const int32_t n = Number(item);
    // The count is captured by value, so the returned object keeps the size as it was when asked
    // for.
    return OutNew<ICount, CountObject>(out, state_->runtime, member, [n] { return n; });
  }

  OutlineNode* table_;
  int32_t slide_;
};

class ShapeImpl final : public HostObject<State, IPptShape> {
 public:
  // A shape standing on slide `slide` (0: the notes master).
  ShapeImpl(std::shared_ptr<State> state, OutlineNode* shape, int32_t slide)
      : HostObject(std::move(state)), shape_(shape), slide_(slide) {}
  HRESULT get_Type(int32_t* type) override {
    return Call("Shape.Type", [&] {
      const std::string& k = shape_->kind;
      // Any kind that is not text, table or group is reported as a picture.
      return Out(k == "text"    ? kMsoShapeAuto
                 : k == "table" ? kMsoShapeTable
                 : k == "group" ? kMsoShapeGroup
                                : kMsoShapePicture,
                 type);
    });
  }
  HRESULT get_HasTextFrame(VARIANT_BOOL* has) override {
    return Call("Shape.HasTextFrame", [&] { return OutBool(shape_->kind == "text", has); });
  }
  HRESULT get_TextFrame(IPptTextFrame** frame) override {
    return Call("Shape.TextFrame", [&] {
      if (shape_->kind != "text") return HostFailure("This shape has no text frame.");
      return OutNew<IPptTextFrame, TextFrameImpl>(frame, state_, shape_, slide_);
    });
  }
  HRESULT get_HasTable(VARIANT_BOOL* has) override {
    return Call("Shape.HasTable", [&] { return OutBool(shape_->kind == "table", has); });
  }
  HRESULT get_Table(IPptTable** table) override {
    return Call("Shape.Table", [&] {
      if (shape_->kind != "table") return HostFailure("This shape has no table.");
      return OutNew<IPptTable, TableImpl>(table, state_, shape_, slide_);
    });
  }

 private:
  OutlineNode* shape_;
  int32_t slide_;
};

HRESULT TableCellImpl::get_Shape(IPptShape** shape) {
  return Call("Cell.Shape", [&] { return OutNew<IPptShape, ShapeImpl>(shape, state_, shape_, slide_); });
}

// A slide's shapes ("Shapes") or the selected ones ("ShapeRange").
class ShapeRangeImpl final : public HostObject<State, IPptShapeRange, IPptShapes> {
 public:
  ShapeRangeImpl(std::shared_ptr<State> state, std::string prefix, int32_t slide, std::vector<OutlineNode*> shapes)
      : HostObject(std::move(state)), prefix_(std::move(prefix)), slide_(slide), shapes_(std::move(shapes)) {}
  HRESULT get_Count(int32_t* count) override {
    return Call(prefix_ + ".Count", [&] { return Out(shapes_.size(), count); });
  }
  HRESULT Item(int32_t index, IPptShape** shape) override {
    return Call(prefix_ + ".Item", std::to_string(index), [&] {
      // Index counts from 1.
      if (index < 1 || static_cast<size_t>(index) > shapes_.size()) return NoSuch("such shape");
      return OutNew<IPptShape, ShapeImpl>(shape, state_, shapes_[index - 1], slide_);
    });
  }
  HRESULT Select(VARIANT_BOOL replace) override {
    // The flag is converted before Call so the call can be tagged "replace" or "add".
    const bool fresh = FromVariantBool(replace);
    return Call(prefix_ + ".Select", fresh ? "replace" : "add", [&] {
      auto& s = state_->selection;
      std::vector<OutlineNode*> shapes;
      // Adding keeps an existing shapes selection only when it is on this range's slide; a text
      // selection or one on another slide is dropped.
      if (!fresh && s.kind == kPpSelectionShapes && s.slide == slide_) shapes = s.shapes;
      for (OutlineNode* shape : shapes_) {
        // Shapes already selected are not added twice.
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) shapes.push_back(shape);
      }
      // Selecting an empty range, such as a slide with no shapes, leaves nothing selected.
      s = shapes.empty() ? PptSelection{} : PptSelection{kPpSelectionShapes, slide_, std::move(shapes), 0, 0};
      return S_OK;
    });
  }

 private:
  std::string prefix_;
  int32_t slide_;
  std::vector<OutlineNode*> shapes_;
};

// A header or footer (item 0 or 1) of a slide, or of the notes master
// when `slide` is null (its line is made when first written).
class HeaderFooterImpl final : public HostObject<State, IPptHeaderFooter> {
 public:
  HeaderFooterImpl(std::shared_ptr<State> state, OutlineNode* slide, size_t item)
      : HostObject(std::move(state)), slide_(slide), item_(item) {}
  HRESULT get_Text(BSTR* text) override {
    return Call(Name(), [&] {
      const OutlineNode* owner = Owner(false);
      // With no notes line yet, the text reads as empty, and nothing is added to the outline.
      return OutText(owner ? owner->item(item_) : std::string(), text);
    });
  }
  HRESULT put_Text(BSTR text) override {
    std::string value = InText(text);
    return Call(Name() + "=", value, [&] {
      OutlineNode* owner = Owner(true);
      // Growing the items keeps the footer in item 1 even when no header was set: writing a footer
      // to a slide with no items leaves them as "" and the footer.
      if (owner->items.size() <= item_) owner->items.resize(item_ + 1);
      owner->items[item_] = std::move(value);
      state_->file.saved = false;
      return S_OK;
    });
  }

 private:
  std::string Name() const { return item_ == 0 ? "Header.Text" : "Footer.Text"; }
  // Reads look up the first notes line under the root without making one; only a write (make true)
  // adds it.
  OutlineNode* Owner(bool make) {
    if (slide_ != nullptr) return slide_;
    for (const auto& child : state_->root.children) {
      if (child->kind == "notes") return child.get();
    }
    return make ? &state_->root.Add("notes") : nullptr;
  }

  OutlineNode* slide_;
  size_t item_;
};

class HeadersFootersImpl final : public HostObject<State, IPptHeadersFooters> {
 public:
  HeadersFootersImpl(std::shared_ptr<State> state, OutlineNode* slide) : HostObject(std::move(state)), slide_(slide) {}
  HRESULT get_Header(IPptHeaderFooter** header) override {
    return Call("HeadersFooters.Header",
                [&] { return OutNew<IPptHeaderFooter, HeaderFooterImpl>(header, state_, slide_, 0); });
  }
  HRESULT get_Footer(IPptHeaderFooter** footer) override {
    return Call("HeadersFooters.Footer",
                [&] { return OutNew<IPptHeaderFooter, HeaderFooterImpl>(footer, state_, slide_, 1); });
  }

 private:
  OutlineNode* slide_;
};

// A slide (index from 1), or the notes master (null, index 0).
class SlideImpl final : public HostObject<State, IPptSlide> {
 public:
  SlideImpl(std::shared_ptr<State> state, OutlineNode* slide, int32_t index)
      : HostObject(std::move(state)), slide_(slide), index_(index) {}
  HRESULT get_SlideIndex(int32_t* index) override {
    return Call("Slide.SlideIndex", [&] { return Out(index_, index); });
  }
  HRESULT get_Shapes(IPptShapes** shapes) override {
    return Call("Slide.Shapes", [&] {
      // The notes master (null) has no shapes; a slide's list is taken from its children at the
      // time of the call.
      std::vector<OutlineNode*> nodes;
      if (slide_ != nullptr) {
        for (const auto& child : slide_->children) nodes.push_back(child.get());
      }
      return OutNew<IPptShapes, ShapeRangeImpl>(shapes, state_, "Shapes", index_, std::move(nodes));
    });
  }
  HRESULT get_HeadersFooters(IPptHeadersFooters** headers) override {
    return Call("Slide.HeadersFooters",
                [&] { return OutNew<IPptHeadersFooters, HeadersFootersImpl>(headers, state_, slide_); });
  }

 private:
  OutlineNode* slide_;
  int32_t index_;
};

class SlidesImpl final : public HostObject<State, IPptSlides> {
 public:
  using HostObject::HostObject;
  HRESULT get_Count(int32_t* count) override {
    return Call("Slides.Count", [&] { return Out(state_->Slides().size(), count); });
  }
  HRESULT Item(int32_t index, IPptSlide** slide) override {
    return Call("Slides.Item", std::to_string(index), [&] {
      const auto& slides = state_->Slides();
      if (index < 1 || static_cast<size_t>(index) > slides.size()) return NoSuch("such slide");
      // The SlideImpl keeps the 1-based index it was reached by.
      return OutNew<IPptSlide, SlideImpl>(slide, state_, slides[index - 1], index);
    });
  }
};

class PresentationImpl final : public DocumentFileObject<State, IPptPresentation> {
 public:
  explicit PresentationImpl(std::shared_ptr<State> state) : DocumentFileObject(std::move(state), "Presentation") {}
  HRESULT SaveAs(BSTR file_name, int32_t file_format, int32_t embed_fonts) override {
    // The record is built before Call so its file name can go with the call. It is kept even when
    // the save then fails.
    PptSaveAsRecord record{InText(file_name), file_format, embed_fonts};
    return Call("Presentation.SaveAs", record.file_name, [&] {
      state_->save_as.push_back(record);
      return SaveDocumentFileAs(state_->file, record.file_name);
    });
  }
  HRESULT get_Slides(IPptSlides** slides) override {
    return Call("Presentation.Slides", [&] { return OutNew<IPptSlides, SlidesImpl>(slides, state_); });
  }
  HRESULT get_NotesMaster(IPptSlide** master) override {
    // The notes master is a slide object with no line and index 0; its headers and footers go to
    // the notes line.
    return Call("Presentation.NotesMaster", [&] { return OutNew<IPptSlide, SlideImpl>(master, state_, nullptr, 0); });
  }
};

class SlideRangeImpl final : public HostObject<State, IPptSlideRange> {
 public:
  // The slide number is copied, so later selection changes don't move it.
  SlideRangeImpl(std::shared_ptr<State> state, int32_t slide) : HostObject(std::move(state)), slide_(slide) {}
  HRESULT get_SlideIndex(int32_t* index) override {
    return Call("SlideRange.SlideIndex", [&] { return Out(slide_, index); });
  }

 private:
  int32_t slide_;
};

// The window's selection, as it is when each member is called.
class SelectionImpl final : public HostObject<State, IPptSelection> {
 public:
  using HostObject::HostObject;
  HRESULT get_Type(int32_t* type) override {
    return Call("Selection.Type", [&] { return Out(state_->selection.kind, type); });
  }
  HRESULT get_SlideRange(IPptSlideRange** range) override {
    return Call("Selection.SlideRange", [&] {
      // Any selection has a slide, including a slides selection.
      if (state_->selection.kind == kPpSelectionNone) return HostFailure("Nothing is selected.");
      return OutNew<IPptSlideRange, SlideRangeImpl>(range, state_, state_->selection.slide);
    });
  }
  HRESULT get_ShapeRange(IPptShapeRange** range) override {
    return Call("Selection.ShapeRange", [&] {
      const auto& s = state_->selection;
      if (s.kind != kPpSelectionShapes && s.kind != kPpSelectionText) return HostFailure("No shape is selected.");
      // A text selection also yields its one shape as the shape range.
      return OutNew<IPptShapeRange, ShapeRangeImpl>(range, state_, "ShapeRange", s.slide, s.shapes);
    });
  }
  HRESULT get_TextRange(IPptTextRange** range) override {
    return Call("Selection.TextRange", [&] {
      const auto& s = state_->selection;
      if (s.kind != kPpSelectionText) return HostFailure("No text is selected.");
      // The range starts from the selection's start and length and counts characters, not
      // paragraphs.
      return OutNew<IPptTextRange, TextRangeImpl>(range, state_, s.shapes[0], s.slide, s.start, s.length, false);
    });
  }
  HRESULT Unselect() override {
    return Call("Selection.Unselect", [&] {
      // Back to the defaults: kind none and slide 0.
      state_->selection = {};
      return S_OK;
    });
  }
};

class ViewImpl final : public HostObject<State, IPptView> {
 public:
  using HostObject::HostObject;
  HRESULT GotoSlide(int32_t index) override {
    return Call("View.GotoSlide", std::to_string(index), [&] {
      if (index < 1 || static_cast<size_t>(index) > state_->Slides().size()) return NoSuch("such slide");
      // This is the slide that PowerPointHost::shown_slide reports.
      state_->shown_slide = index;
      return S_OK;
    });
  }
};

class WindowImpl final : public HostObject<State, IPptDocumentWindow> {
 public:
  using HostObject::HostObject;
  HRESULT get_ViewType(int32_t* type) override {
    return Call("Window.ViewType", [&] { return Out(state_->view, type); });
  }
  HRESULT put_ViewType(int32_t type) override {
    return Call("Window.ViewType=", std::to_string(type), [&] {
      // Only view types 1 to 12 are taken, the same bounds the fixture reader checks.
      if (type < 1 || type > 12) return SetErrorDescription(E_INVALIDARG, "No such view type.");
      state_->view = type;
      return S_OK;
    });
  }
  HRESULT get_Selection(IPptSelection** selection) override {
    return Call("Window.Selection", [&] { return OutNew<IPptSelection, SelectionImpl>(selection, state_); });
  }
  HRESULT get_View(IPptView** view) override {
    return Call("Window.View", [&] { return OutNew<IPptView, ViewImpl>(view, state_); });
  }
};

class ApplicationImpl final : public ApplicationObject<State, IPowerPointApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<State> state) : ApplicationObject(std::move(state)) {}
  HRESULT get_Windows(ICount** windows) override {
    return Call("Application.Windows",
                [&] { return OutFieldCount(state_, "Windows.Count", &State::windows, windows); });
  }
  HRESULT get_ActiveWindow(IPptDocumentWindow** window) override {
    return Call("Application.ActiveWindow", [&] {
      // With windows at 0 there is no active window to give.
      if (state_->windows == 0) return HostFailure("No window is open.");
      return OutNew<IPptDocumentWindow, WindowImpl>(window, state_);
    });
  }
  HRESULT get_ActivePresentation(IPptPresentation** presentation) override {
    return Call("Application.ActivePresentation",
                [&] { return OutNew<IPptPresentation, PresentationImpl>(presentation, state_); });
  }
};

}  // namespace powerpoint_objects
}  // namespace

ComPtr<IUnknown> MakePowerPointApplication(std::shared_ptr<PowerPointState> state) {
  ComPtr<IUnknown> unknown;
  // The temporary ComPtr holds the object's first reference; As adds the one kept by unknown, and
  // the temporary then releases its own.
  ComPtr<IPowerPointApplication>(new powerpoint_objects::ApplicationImpl(std::move(state))).As(unknown);
  return unknown;
}

}  // namespace office_hosts::memory
