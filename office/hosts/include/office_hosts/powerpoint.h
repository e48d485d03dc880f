// The presentation host's object model: the members the add-in uses.
//
// An object answering IPowerPointApplication is the presentation host. It
// has one presentation and one document window over it. Slides, shapes,
// table rows and columns are numbered from 1; a text's positions count
// characters from 1, and its paragraphs end with CR (13), the last one
// without. Conventions as in command_bars.h.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"
#include "office_hosts/documents.h"

namespace office_hosts {

// Selection kinds, view types, shape types and SaveAs arguments, by the
// numbers the add-in passes and compares.
enum : int32_t {
  kPpSelectionNone = 0,
  kPpSelectionSlides = 1,
  kPpSelectionShapes = 2,
  kPpSelectionText = 3,
  kPpViewSlide = 1,
  kPpViewNormal = 9,
  kPpSaveAsDefault = 11,
  kMsoMixed = -2,
  kMsoShapeAuto = 1,
  kMsoShapeGroup = 6,
  kMsoShapePicture = 13,
  kMsoShapeTable = 19,
};

class IPptShape;

// A stretch of a shape's text. A range keeps the positions it was made
// with; a text written through it replaces what lies there now.
class IPptTextRange : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("8A1C53E4-2F76-4B0D-A1E9-6C3D5F8B2A71");
  virtual HRESULT get_Text(BSTR* text) = 0;
  virtual HRESULT put_Text(BSTR text) = 0;
  // Paragraphs of a range made by Paragraphs, characters of any other.
  virtual HRESULT get_Count(int32_t* count) = 0;
  // `length` paragraphs of this range from its `start`th; -1 and -1 (or a
  // start of -1) give all of them. A start past the last gives an empty
  // range at the end.
  virtual HRESULT Paragraphs(int32_t start, int32_t length, IPptTextRange** range) = 0;
  // Makes this range the window's selection (of the text kind).
  virtual HRESULT Select() = 0;

 protected:
  ~IPptTextRange() = default;
};

class IPptTextFrame : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("3E9B0A27-71C4-4D58-9F3A-0B8E6D2C5F14");
  // The whole text of the frame.
  virtual HRESULT get_TextRange(IPptTextRange** range) = 0;

 protected:
  ~IPptTextFrame() = default;
};

class IPptTableCell : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C5D21F60-8B3E-4A97-B24C-91E7F0A6D358");
  virtual HRESULT get_Shape(IPptShape** shape) = 0;

 protected:
  ~IPptTableCell() = default;
};

class IPptTable : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("6F0A4D8B-35E2-4C1F-8D67-A2B9C4E13F05");
  virtual HRESULT get_Rows(ICount** rows) = 0;
  virtual HRESULT get_Columns(ICount** columns) = 0;
  virtual HRESULT Cell(int32_t row, int32_t column, IPptTableCell** cell) = 0;

 protected:
  ~IPptTable() = default;
};

class IPptShape : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("D9E6B7A1-0C34-4F82-A5D8-3B7F1E9C6A20");
  // kMsoShapeAuto (a shape with text), kMsoShapeGroup, kMsoShapePicture,
  // kMsoShapeTable.
  virtual HRESULT get_Type(int32_t* type) = 0;
  virtual HRESULT get_HasTextFrame(VARIANT_BOOL* has) = 0;
  // A failure for a shape without a text frame.
  virtual HRESULT get_TextFrame(IPptTextFrame** frame) = 0;
  virtual HRESULT get_HasTable(VARIANT_BOOL* has) = 0;
  // A failure for a shape without a table.
  virtual HRESULT get_Table(IPptTable** table) = 0;

 protected:
  ~IPptShape() = default;
};

class IPptShapes : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("2B7D9E15-C4A0-4E36-8F1B-5D0C7A3E9B62");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IPptShape** shape) = 0;

 protected:
  ~IPptShapes() = default;
};

// The selected shapes.
class IPptShapeRange : public IPptShapes {
 public:
  static constexpr IID kIid = MakeGuid("74A3C0E8-9D15-4B2F-A6E0-8C1D3F5B7E49");
  // Selects these shapes; with `replace` false they join the shapes
  // already selected on the same slide.
  virtual HRESULT Select(VARIANT_BOOL replace) = 0;

 protected:
  ~IPptShapeRange() = default;
};

class IPptHeaderFooter : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("A0F5E3C9-6B28-4D71-9E4A-2C8B0D6F1A37");
  virtual HRESULT get_Text(BSTR* text) = 0;
  virtual HRESULT put_Text(BSTR text) = 0;

 protected:
  ~IPptHeaderFooter() = default;
};

class IPptHeadersFooters : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("58C2E7B4-1A9D-4F60-B3E5-7D0A9C2F4E81");
  virtual HRESULT get_Header(IPptHeaderFooter** header) = 0;
  virtual HRESULT get_Footer(IPptHeaderFooter** footer) = 0;

 protected:
  ~IPptHeadersFooters() = default;
};

// A slide, or the notes master (which has no shapes and index 0).
class IPptSlide : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("E3B86F2D-7C41-4A05-91D8-6F2E0B4C9A73");
  virtual HRESULT get_SlideIndex(int32_t* index) = 0;
  virtual HRESULT get_Shapes(IPptShapes** shapes) = 0;
  virtual HRESULT get_HeadersFooters(IPptHeadersFooters** headers) = 0;

 protected:
  ~IPptSlide() = default;
};

class IPptSlides : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("1D7F4A96-E8C2-4B53-A0F7-3E9C6B2D8F15");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IPptSlide** slide) = 0;

 protected:
  ~IPptSlides() = default;
};

class IPptPresentation : public IDocumentFile {
 public:
  static constexpr IID kIid = MakeGuid("93E0C5B7-4A16-4F2D-8B39-D6A1F7E0C4B2");
  // Writes the presentation to `file_name`, which becomes its file; the
  // format and font embedding are recorded.
  virtual HRESULT SaveAs(BSTR file_name, int32_t file_format, int32_t embed_true_type_fonts) = 0;
  virtual HRESULT get_Slides(IPptSlides** slides) = 0;
  virtual HRESULT get_NotesMaster(IPptSlide** master) = 0;

 protected:
  ~IPptPresentation() = default;
};

class IPptSlideRange : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("4C9A1E73-B05D-4E28-96F4-0A8D3C7B1E56");
  virtual HRESULT get_SlideIndex(int32_t* index) = 0;

 protected:
  ~IPptSlideRange() = default;
};

class IPptSelection : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("F7D03B68-2E94-4A1C-B5E7-8C6F0A2D4B93");
  // kPpSelectionNone to kPpSelectionText.
  virtual HRESULT get_Type(int32_t* type) = 0;
  // The slide of the selection; a failure when nothing is selected.
  virtual HRESULT get_SlideRange(IPptSlideRange** range) = 0;
  // The selected shapes (the shape of a text selection); a failure for
  // the other kinds.
  virtual HRESULT get_ShapeRange(IPptShapeRange** range) = 0;
  // The selected text; a failure unless the selection is of the text kind.
  virtual HRESULT get_TextRange(IPptTextRange** range) = 0;
  virtual HRESULT Unselect() = 0;

 protected:
  ~IPptSelection() = default;
};

class IPptView : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("0A6E8D31-C7F5-4B92-8E03-B4D1A9F6C257");
  virtual HRESULT GotoSlide(int32_t index) = 0;

 protected:
  ~IPptView() = default;
};

class IPptDocumentWindow : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B62F9C04-3D8A-4E71-A9C5-1E7B0D3F8A64");
  virtual HRESULT get_ViewType(int32_t* type) = 0;
  virtual HRESULT put_ViewType(int32_t type) = 0;
  virtual HRESULT get_Selection(IPptSelection** selection) = 0;
  virtual HRESULT get_View(IPptView** view) = 0;

 protected:
  ~IPptDocumentWindow() = default;
};

class IPowerPointApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("5E1C7A92-F03B-4D86-B2A9-7F4E1C8D0B35");
  virtual HRESULT get_Windows(ICount** windows) = 0;
  // A failure when no window is open.
  virtual HRESULT get_ActiveWindow(IPptDocumentWindow** window) = 0;
  virtual HRESULT get_ActivePresentation(IPptPresentation** presentation) = 0;

 protected:
  ~IPowerPointApplication() = default;
};

}  // namespace office_hosts
