// The publication host's objects: application, document, selection,
// pages, shapes, texts and tables over the shared state.
#include <algorithm>

#include "publisher_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace publisher_objects {

using State = PublisherState;

// A text kept as item 0 of a line (a text frame's, a cell's, a WordArt's),
// or the part of it a text selection holds (`whole` false).
class TextRangeImpl final : public HostObject<State, IPubTextRange> {
 public:
  // owner_ points into the outline kept in the shared state, which state_ keeps alive; prefix_
  // names the calls in the record, as "TextRange" or "TextEffect".
  TextRangeImpl(std::shared_ptr<State> state, std::string prefix, OutlineNode* owner, bool whole = true)
      : HostObject(std::move(state)), prefix_(std::move(prefix)), owner_(owner), whole_(whole) {}
  // A whole range returns item 0 as it stands. A partial one reads the state's selection again on
  // each call, so it follows later changes to the selection.
  HRESULT get_Text(BSTR* text) override {
    return Call(prefix_ + ".Text", [&] {
      const std::string& all = owner_->item(0);
      if (whole_) return OutText(all, text);
      const auto& s = state_->selection;
      // The start is clamped to the text size so substr cannot throw, and substr itself cuts the
      // length short. For "Hello", start 7 with length 3 reads empty; start 2 with length 10 reads
      // "llo".
      const size_t start = std::min(s.start, all.size());
      return OutText(std::string_view(all).substr(start, s.length), text);
    });
  }
  HRESULT put_Text(BSTR text) override {
    // The text is converted before Call so it can go into the record as the call's argument; it is
    // moved only inside the lambda.
    std::string value = InText(text);
    return Call(prefix_ + ".Text=", value, [&] {
      // A line with no items gets one empty item, so item 0 exists to be written.
      if (owner_->items.empty()) owner_->items.resize(1);
      std::string& all = owner_->items[0];
      if (whole_) {
        all = std::move(value);
      } else {
        auto& s = state_->selection;
        // The clamped start is stored back, so the selection stays inside the text. For "Hello
        // world", start 6 with length 5 and the value "there" gives "Hello there", and the
        // selection then spans the 5 new characters.
        s.start = std::min(s.start, all.size());
        all.replace(s.start, s.length, value);
        s.length = value.size();
      }
      // Every successful write, whole or partial, marks the publication as changed.
      state_->file.saved = false;
      return S_OK;
    });
  }

 private:
  std::string prefix_;
  OutlineNode* owner_;
  bool whole_;
};

class TextFrameImpl final : public HostObject<State, IPubTextFrame> {
 public:
  TextFrameImpl(std::shared_ptr<State> state, OutlineNode* shape) : HostObject(std::move(state)), shape_(shape) {}
  HRESULT get_TextRange(IPubTextRange** range) override {
    // A frame's range always covers the shape's whole text.
    return Call("TextFrame.TextRange",
                [&] { return OutNew<IPubTextRange, TextRangeImpl>(range, state_, "TextRange", shape_); });
  }

 private:
  OutlineNode* shape_;
};

class CellImpl final : public HostObject<State, IPubCell> {
 public:
  CellImpl(std::shared_ptr<State> state, OutlineNode* cell) : HostObject(std::move(state)), cell_(cell) {}
  HRESULT get_HasText(VARIANT_BOOL* has) override {
    return Call("Cell.HasText", [&] { return OutBool(!cell_->item(0).empty(), has); });
  }
  HRESULT get_TextRange(IPubTextRange** range) override {
    return Call("Cell.TextRange",
                [&] { return OutNew<IPubTextRange, TextRangeImpl>(range, state_, "TextRange", cell_); });
  }

 private:
  OutlineNode* cell_;
};

class CellsImpl final : public HostObject<State, IPubCells> {
 public:
  CellsImpl(std::shared_ptr<State> state, std::string prefix, std::vector<OutlineNode*> cells)
      : HostObject(std::move(state)), prefix_(std::move(prefix)), cells_(std::move(cells)) {}
  HRESULT get_Count(int32_t* count) override {
    return Call(prefix_ + ".Count", [&] { return Out(cells_.size(), count); });
  }
  HRESULT Item(int32_t index, IPubCell** cell) override {
    return Call(prefix_ + ".Item", std::to_string(index), [&] {
      // Indexes are 1-based. Index 0, a negative index or one past the count fails through NoSuch.
      if (index < 1 || static_cast<size_t>(index) > cells_.size()) return NoSuch("such cell");
      return OutNew<IPubCell, CellImpl>(cell, state_, cells_[index - 1]);
    });
  }

 private:
  std::string prefix_;
  std::vector<OutlineNode*> cells_;
};

class RowImpl final : public HostObject<State, IPubRow> {
 public:
  RowImpl(std::shared_ptr<State> state, OutlineNode* table, int32_t row)
      : HostObject(std::move(state)), table_(table), row_(row) {}
  HRESULT get_Cells(IPubCells** cells) override {
    return Call("Row.Cells", [&] {
      // Cells are stored row by row in the table's children, and TableSize with 1 gives the column
      // count. With 3 columns, row 2 takes children 3, 4 and 5. The row number itself is checked
      // in RowsImpl::Item.
      const auto columns = static_cast<size_t>(TableSize(*table_, 1));
      std::vector<OutlineNode*> row;
      for (size_t c = 0; c < columns; ++c) row.push_back(table_->children[(row_ - 1) * columns + c].get());
      return OutNew<IPubCells, CellsImpl>(cells, state_, "Cells", std::move(row));
    });
  }

 private:
  OutlineNode* table_;
  int32_t row_;
};

class RowsImpl final : public HostObject<State, IPubRows> {
 public:
  RowsImpl(std::shared_ptr<State> state, OutlineNode* table) : HostObject(std::move(state)), table_(table) {}
  HRESULT get_Count(int32_t* count) override {
    return Call("Rows.Count", [&] { return Out(TableSize(*table_, 0), count); });
  }
  HRESULT Item(int32_t index, IPubRow** row) override {
    return Call("Rows.Item", std::to_string(index), [&] {
      // The upper bound is the row count that TableSize gives with 0.
      if (index < 1 || index > TableSize(*table_, 0)) return NoSuch("such row");
      return OutNew<IPubRow, RowImpl>(row, state_, table_, index);
    });
  }

 private:
  OutlineNode* table_;
};

class TableImpl final : public HostObject<State, IPubTable> {
 public:
  TableImpl(std::shared_ptr<State> state, OutlineNode* table) : HostObject(std::move(state)), table_(table) {}
  HRESULT get_Rows(IPubRows** rows) override {
    return Call("Table.Rows", [&] { return OutNew<IPubRows, RowsImpl>(rows, state_, table_); });
  }
  HRESULT get_Columns(ICount** columns) override {
    return Call("Table.Columns", [&] {
      const int32_t n = TableSize(*table_, 1);
      // n is captured by value, so the count object keeps reporting the column count as it was
      // when Columns was read.
      return OutNew<ICount, CountObject>(columns, state_->runtime, "Columns.Count", [n] { return n; });
    });
  }

 private:
  OutlineNode* table_;
};

// Declared ahead because ShapeImpl::get_GroupItems, defined after the range class, needs it.
class ShapeRangeImpl;

class ShapeImpl final : public HostObject<State, IPubShape> {
 public:
  ShapeImpl(std::shared_ptr<State> state, OutlineNode* shape) : HostObject(std::move(state)), shape_(shape) {}
  HRESULT get_Type(int32_t* type) override {
    return Call("Shape.Type", [&] { return Out(PublisherShapeType(*shape_), type); });
  }
  HRESULT get_HasTextFrame(VARIANT_BOOL* has) override {
    return Call("Shape.HasTextFrame", [&] { return OutBool(PublisherHasTextFrame(*shape_), has); });
  }
  HRESULT get_TextFrame(IPubTextFrame** frame) override {
    return Call("Shape.TextFrame", [&] {
      // A shape that PublisherHasTextFrame rejects fails here instead of returning an empty frame.
      if (!PublisherHasTextFrame(*shape_)) return HostFailure("This shape has no text frame.");
      return OutNew<IPubTextFrame, TextFrameImpl>(frame, state_, shape_);
    });
  }
  HRESULT get_GroupItems(IPubShapes** items) override;
  HRESULT get_AlternativeText(BSTR* text) override {
    // Only picture lines keep an alternative text, as item 0; every other kind reads as empty.
    return Call("Shape.AlternativeText",
                [&] { return OutText(shape_->kind == "picture" ? shape_->item(0) : "", text); });
  }
  HRESULT put_AlternativeText(BSTR text) override {
    std::string value = InText(text);
    return Call("Shape.AlternativeText=", value, [&] {
      if (shape_->kind != "picture") return HostFailure("Only a picture has an alternative text here.");
      // Replaces all of the picture's items with the one new text.
      shape_->items.assign(1, std::move(value));
      state_->file.saved = false;
      return S_OK;
    });
  }
  HRESULT get_TextEffect(IPubTextRange** effect) override {
    return Call("Shape.TextEffect", [&] {
      if (shape_->kind != "wordart") return HostFailure("This shape is no WordArt.");
      // A WordArt's text is recorded under "TextEffect" and always covers the whole text.
      return OutNew<IPubTextRange, TextRangeImpl>(effect, state_, "TextEffect", shape_);
    });
  }
  HRESULT get_Table(IPubTable** table) override {
    return Call("Shape.Table", [&] {
      if (shape_->kind != "table") return HostFailure("This shape is no table.");
      return OutNew<IPubTable, TableImpl>(table, state_, shape_);
    });
  }

 private:
  OutlineNode* shape_;
};

// A page's shapes, a group's items or the selected shapes.
class ShapeRangeImpl final : public HostObject<State, IPubShapeRange, IPubShapes> {
 public:
  // shapes_ holds pointers into the outline, fixed when the range is made. The same class serves
  // page shapes, group items and the selection.
  ShapeRangeImpl(std::shared_ptr<State> state, std::string prefix, std::vector<OutlineNode*> shapes)
      : HostObject(std::move(state)), prefix_(std::move(prefix)), shapes_(std::move(shapes)) {}
  HRESULT get_Count(int32_t* count) override {
    return Call(prefix_ + ".Count", [&] { return Out(shapes_.size(), count); });
  }
  HRESULT Item(int32_t index, IPubShape** shape) override {
    return Call(prefix_ + ".Item", std::to_string(index), [&] {
      if (index < 1 || static_cast<size_t>(index) > shapes_.size()) return NoSuch("such shape");
      return OutNew<IPubShape, ShapeImpl>(shape, state_, shapes_[index - 1]);
    });
  }
  HRESULT get_GroupItems(IPubShapes** items) override {
    return Call(prefix_ + ".GroupItems", [&] {
      // On a range, only the first shape is checked for being a group; any later shapes are
      // ignored.
      if (shapes_.empty() || !PublisherIsGroup(*shapes_[0])) return HostFailure("The range holds no group.");
      return OutGroupItems(state_, *shapes_[0], items);
    });
  }

  // The items of `group` as a collection.
  static HRESULT OutGroupItems(const std::shared_ptr<State>& state, const OutlineNode& group, IPubShapes** items) {
    // The group's children are listed when the call is made, each child becoming one item in
    // order.
    std::vector<OutlineNode*> members;
    for (const auto& child : group.children) members.push_back(child.get());
    return OutNew<IPubShapes, ShapeRangeImpl>(items, state, "GroupItems", std::move(members));
  }

 private:
  std::string prefix_;
  std::vector<OutlineNode*> shapes_;
};

HRESULT ShapeImpl::get_GroupItems(IPubShapes** items) {
  return Call("Shape.GroupItems", [&] {
    // A shape that is not a group fails instead of returning an empty collection.
    if (!PublisherIsGroup(*shape_)) return HostFailure("This shape is no group.");
    return ShapeRangeImpl::OutGroupItems(state_, *shape_, items);
  });
}

class SelectionImpl final : public HostObject<State, IPubSelection> {
 public:
  using HostObject::HostObject;
  HRESULT get_Type(int32_t* type) override {
    // The selection kind is returned unchanged from the state.
    return Call("Selection.Type", [&] { return Out(state_->selection.kind, type); });
  }
  HRESULT get_ShapeRange(IPubShapeRange** range) override {
    return Call("Selection.ShapeRange", [&] {
      const auto& s = state_->selection;
      // A text selection also yields a shape range, holding the shape that contains the text. Cell
      // selections and an empty selection fail.
      if (s.kind != kPbSelectionShape && s.kind != kPbSelectionShapeSubSelection && s.kind != kPbSelectionText) {
        return HostFailure("No shape is selected.");
      }
      return OutNew<IPubShapeRange, ShapeRangeImpl>(range, state_, "ShapeRange", s.shapes);
    });
  }
  HRESULT get_TextRange(IPubTextRange** range) override {
    return Call("Selection.TextRange", [&] {
      const auto& s = state_->selection;
      if (s.kind != kPbSelectionText) return HostFailure("No text is selected.");
      // whole is false, so the range reads and writes only the selected characters of the first
      // selected shape.
      return OutNew<IPubTextRange, TextRangeImpl>(range, state_, "TextRange", s.shapes[0], false);
    });
  }
  HRESULT get_TableCellRange(IPubCells** cells) override {
    return Call("Selection.TableCellRange", [&] {
      const auto& s = state_->selection;
      if (s.kind != kPbSelectionTableCells) return HostFailure("No cell is selected.");
      // The collection holds the selected cell lines recorded in the selection.
      return OutNew<IPubCells, CellsImpl>(cells, state_, "TableCellRange", s.cells);
    });
  }
};

class PageImpl final : public HostObject<State, IPubPage> {
 public:
  PageImpl(std::shared_ptr<State> state, OutlineNode* page) : HostObject(std::move(state)), page_(page) {}
  HRESULT get_Shapes(IPubShapes** shapes) override {
    return Call("Page.Shapes", [&] {
      std::vector<OutlineNode*> top;
      // Only a page's direct children are listed; members of a group are reached through
      // GroupItems.
      for (const auto& child : page_->children) top.push_back(child.get());
      return OutNew<IPubShapes, ShapeRangeImpl>(shapes, state_, "Shapes", std::move(top));
    });
  }

 private:
  OutlineNode* page_;
};

class PagesImpl final : public HostObject<State, IPubPages> {
 public:
  using HostObject::HostObject;
  HRESULT get_Count(int32_t* count) override {
    return Call("Pages.Count", [&] { return Out(state_->pages.size(), count); });
  }
  HRESULT Item(int32_t index, IPubPage** page) override {
    return Call("Pages.Item", std::to_string(index), [&] {
      if (index < 1 || static_cast<size_t>(index) > state_->pages.size()) return NoSuch("such page");
      // Pages come from the list built when the fixture was read.
      return OutNew<IPubPage, PageImpl>(page, state_, state_->pages[index - 1]);
    });
  }
};

class DocumentImpl final : public DocumentFileObject<State, IPubDocument> {
 public:
  explicit DocumentImpl(std::shared_ptr<State> state) : DocumentFileObject(std::move(state), "Document") {}
  HRESULT SaveAs(BSTR file_name, int32_t format, VARIANT_BOOL add_to_recent) override {
    // The record captures all three arguments before Call. It is appended before the save runs, so
    // a failed save still shows in save_as_calls.
    PubSaveAsRecord record{InText(file_name), format, platform::component::FromVariantBool(add_to_recent)};
    return Call("Document.SaveAs", record.file_name, [&] {
      state_->save_as.push_back(record);
      return SaveDocumentFileAs(state_->file, record.file_name);
    });
  }
  HRESULT get_Pages(IPubPages** pages) override {
    return Call("Document.Pages", [&] { return OutNew<IPubPages, PagesImpl>(pages, state_); });
  }
  HRESULT get_Selection(IPubSelection** selection) override {
    return Call("Document.Selection", [&] { return OutNew<IPubSelection, SelectionImpl>(selection, state_); });
  }
};

class ApplicationImpl final : public ApplicationObject<State, IPublisherApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<State> state) : ApplicationObject(std::move(state)) {}
  HRESULT get_Documents(ICount** documents) override {
    return Call("Application.Documents",
                [&] { return OutFieldCount(state_, "Documents.Count", &State::documents, documents); });
  }
  HRESULT get_ActiveDocument(IPubDocument** document) override {
    return Call("Application.ActiveDocument", [&] {
      // Counts as no publication open only when the documents field is 0; the same field backs
      // Documents.Count.
      if (state_->documents == 0) return HostFailure("No publication is open.");
      return OutNew<IPubDocument, DocumentImpl>(document, state_);
    });
  }
};

}  // namespace publisher_objects
}  // namespace

ComPtr<IUnknown> MakePublisherApplication(std::shared_ptr<PublisherState> state) {
  ComPtr<IUnknown> unknown;
  // The object is created through its own interface and queried for IUnknown. The temporary's
  // reference ends with the statement, leaving unknown as the only holder.
  ComPtr<IPublisherApplication>(new publisher_objects::ApplicationImpl(std::move(state))).As(unknown);
  return unknown;
}

}  // namespace office_hosts::memory
