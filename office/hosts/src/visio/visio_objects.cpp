// The drawing host's objects: application, window, selected text,
// document, pages and shapes over the shared state.
#include <algorithm>

#include "visio_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace visio_objects {

using State = VisioState;

// Declared ahead because ShapesImpl::Item, defined after ShapeImpl, creates shapes.
class ShapeImpl;

// A page's shapes, a group's members or the selection: `prefix` names
// them in the record.
class ShapesImpl final : public HostObject<State, IVisShapes> {
 public:
  // The shape pointers are fixed when the collection is made, so later edits to the outline do not
  // change its members.
  ShapesImpl(std::shared_ptr<State> state, std::string prefix, std::vector<OutlineNode*> shapes)
      : HostObject(std::move(state)), prefix_(std::move(prefix)), shapes_(std::move(shapes)) {}
  HRESULT get_Count(int32_t* count) override {
    return Call(prefix_ + ".Count", [&] { return Out(shapes_.size(), count); });
  }
  HRESULT Item(int32_t index, IVisShape** shape) override;

 private:
  std::string prefix_;
  std::vector<OutlineNode*> shapes_;
};

class ShapeImpl final : public HostObject<State, IVisShape> {
 public:
  ShapeImpl(std::shared_ptr<State> state, OutlineNode* shape) : HostObject(std::move(state)), shape_(shape) {}
  HRESULT get_Type(int32_t* type) override {
    return Call("Shape.Type", [&] { return Out(VisioShapeType(*shape_), type); });
  }
  HRESULT get_Text(BSTR* text) override {
    // Reading works for any kind, but writing is refused for shapes that VisioHoldsText rejects.
    return Call("Shape.Text", [&] { return OutText(shape_->item(0), text); });
  }
  HRESULT put_Text(BSTR text) override {
    std::string value = InText(text);
    return Call("Shape.Text=", value, [&] {
      if (!VisioHoldsText(*shape_)) return HostFailure("This shape holds no text.");
      // A text-holding line with no items gets one empty item before item 0 is written.
      if (shape_->items.empty()) shape_->items.resize(1);
      shape_->items[0] = std::move(value);
      state_->file.saved = false;
      return S_OK;
    });
  }
  HRESULT get_Shapes(IVisShapes** shapes) override {
    return Call("Shape.Shapes", [&] {
      std::vector<OutlineNode*> members;
      // Only group lines yield members, filtered to the six shape kinds. Any other shape returns
      // an empty collection instead of failing.
      if (shape_->kind == "group") members = OutlineChildren(*shape_, "sheet group shape foreign guide document");
      return OutNew<IVisShapes, ShapesImpl>(shapes, state_, "Shapes", std::move(members));
    });
  }

 private:
  OutlineNode* shape_;
};

HRESULT ShapesImpl::Item(int32_t index, IVisShape** shape) {
  return Call(prefix_ + ".Item", std::to_string(index), [&] {
    // Indexes are 1-based, and anything outside 1 to the count fails through NoSuch.
    if (index < 1 || static_cast<size_t>(index) > shapes_.size()) return NoSuch("such shape");
    return OutNew<IVisShape, ShapeImpl>(shape, state_, shapes_[index - 1]);
  });
}

// Reads state_->editing, start and length on every call, so it follows later edits. It is created
// only by get_SelectedText while editing is set.
class CharactersImpl final : public HostObject<State, IVisCharacters> {
 public:
  using HostObject::HostObject;
  HRESULT get_Text(BSTR* text) override {
    return Call("Characters.Text", [&] {
      const std::string& whole = Edited();
      // The start is clamped so substr cannot throw; substr also cuts an overlong length to the
      // text's end.
      const size_t start = std::min(state_->start, whole.size());
      return OutText(std::string_view(whole).substr(start, state_->length), text);
    });
  }
  HRESULT put_Text(BSTR text) override {
    std::string value = InText(text);
    return Call("Characters.Text=", value, [&] {
      OutlineNode& shape = *state_->editing;
      if (shape.items.empty()) shape.items.resize(1);
      // The selected span is replaced, and the selection then covers the new text. For "Flow
      // chart", start 5 with length 5 and the value "diagram" gives "Flow diagram", with start 5
      // and length 7.
      const size_t start = std::min(state_->start, shape.items[0].size());
      shape.items[0].replace(start, state_->length, value);
      state_->start = start;
      state_->length = value.size();
      state_->file.saved = false;
      return S_OK;
    });
  }
  HRESULT get_Shape(IVisShape** shape) override {
    // Returns the shape whose text is being edited.
    return Call("Characters.Shape", [&] { return OutNew<IVisShape, ShapeImpl>(shape, state_, state_->editing); });
  }

 private:
  const std::string& Edited() const { return state_->editing->item(0); }
};

class WindowImpl final : public HostObject<State, IVisWindow> {
 public:
  using HostObject::HostObject;
  HRESULT get_IsEditingText(VARIANT_BOOL* editing) override {
    return Call("Window.IsEditingText", [&] { return OutBool(state_->editing != nullptr, editing); });
  }
  HRESULT get_SelectedText(IVisCharacters** text) override {
    return Call("Window.SelectedText", [&] {
      // Without an edited shape there are no selected characters, so this fails rather than
      // returning an empty object.
      if (state_->editing == nullptr) return HostFailure("The window edits no text.");
      return OutNew<IVisCharacters, CharactersImpl>(text, state_);
    });
  }
  HRESULT get_Selection(IVisShapes** selection) override {
    // The selection's shape pointers are copied when the call is made.
    return Call("Window.Selection",
                [&] { return OutNew<IVisShapes, ShapesImpl>(selection, state_, "Selection", state_->selection); });
  }
};

class PageImpl final : public HostObject<State, IVisPage> {
 public:
  PageImpl(std::shared_ptr<State> state, OutlineNode* page) : HostObject(std::move(state)), page_(page) {}
  HRESULT get_Shapes(IVisShapes** shapes) override {
    return Call("Page.Shapes", [&] {
      std::vector<OutlineNode*> top;
      for (const auto& child : page_->children) top.push_back(child.get());
      return OutNew<IVisShapes, ShapesImpl>(shapes, state_, "Shapes", std::move(top));
    });
  }

 private:
  OutlineNode* page_;
};

class PagesImpl final : public HostObject<State, IVisPages> {
 public:
  using HostObject::HostObject;
  HRESULT get_Count(int32_t* count) override {
    return Call("Pages.Count", [&] { return Out(state_->pages.size(), count); });
  }
  HRESULT Item(int32_t index, IVisPage** page) override {
    return Call("Pages.Item", std::to_string(index), [&] {
      if (index < 1 || static_cast<size_t>(index) > state_->pages.size()) return NoSuch("such page");
      return OutNew<IVisPage, PageImpl>(page, state_, state_->pages[index - 1]);
    });
  }
};

class DocumentImpl final : public DocumentFileObject<State, IVisDocument> {
 public:
  explicit DocumentImpl(std::shared_ptr<State> state) : DocumentFileObject(std::move(state), "Document") {}
  HRESULT SaveAs(BSTR file_name) override {
    std::string file = InText(file_name);
    return Call("Document.SaveAs", file, [&] {
      // The file name is recorded before the save, so a failed save still appears in
      // save_as_calls.
      state_->save_as.push_back(file);
      return SaveDocumentFileAs(state_->file, file);
    });
  }
  HRESULT get_Pages(IVisPages** pages) override {
    return Call("Document.Pages", [&] { return OutNew<IVisPages, PagesImpl>(pages, state_); });
  }
};

class ApplicationImpl final : public ApplicationObject<State, IVisioApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<State> state) : ApplicationObject(std::move(state)) {}
  HRESULT get_Windows(ICount** windows) override {
    return Call("Application.Windows",
                [&] { return OutFieldCount(state_, "Windows.Count", &State::windows, windows); });
  }
  HRESULT get_ActiveWindow(IVisWindow** window) override {
    return Call("Application.ActiveWindow", [&] {
      // A window count of 0 means no active window; the same field backs Windows.Count.
      if (state_->windows == 0) return HostFailure("No window is open.");
      return OutNew<IVisWindow, WindowImpl>(window, state_);
    });
  }
  HRESULT get_ActiveDocument(IVisDocument** document) override {
    // Unlike the window, the active document is always available here.
    return Call("Application.ActiveDocument", [&] { return OutNew<IVisDocument, DocumentImpl>(document, state_); });
  }
};

}  // namespace visio_objects
}  // namespace

ComPtr<IUnknown> MakeVisioApplication(std::shared_ptr<VisioState> state) {
  ComPtr<IUnknown> unknown;
  ComPtr<IVisioApplication>(new visio_objects::ApplicationImpl(std::move(state))).As(unknown);
  return unknown;
}

}  // namespace office_hosts::memory
