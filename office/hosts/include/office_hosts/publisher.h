// The publication host's object model: the members the add-in uses.
//
// An object answering IPublisherApplication is the publication host. It
// has one publication of pages of shapes; groups hold shapes, tables hold
// rows of cells. Conventions as in command_bars.h.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"
#include "office_hosts/documents.h"

namespace office_hosts {

enum : int32_t {
  // Selection kinds.
  kPbSelectionNone = 0,
  kPbSelectionShape = 1,
  kPbSelectionText = 2,
  kPbSelectionTableCells = 3,
  kPbSelectionShapeSubSelection = 4,  // the items of a selected group
  // Shape types.
  kPbAutoShape = 1,
  kPbGroup = 6,
  kPbLine = 9,
  kPbPicture = 13,
  kPbWordArt = 15,
  kPbTextFrame = 17,
  kPbTable = 18,
  kPbGroupWizard = 108,
  // SaveAs formats.
  kPbFilePublication = 1,
};

// A text: of a text frame, a cell, the selection, or a WordArt's effect.
class IPubTextRange : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B4E17C08-6F23-4A9D-85C2-0E9A3D7B1F64");
  virtual HRESULT get_Text(BSTR* text) = 0;
  virtual HRESULT put_Text(BSTR text) = 0;

 protected:
  ~IPubTextRange() = default;
};

class IPubTextFrame : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("29A8D5F3-C017-4E6B-9A40-7D3B6E1C8F05");
  virtual HRESULT get_TextRange(IPubTextRange** range) = 0;

 protected:
  ~IPubTextFrame() = default;
};

class IPubCell : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("E6C03B71-A95D-4F28-B1E7-4C8F2D0A6B93");
  virtual HRESULT get_HasText(VARIANT_BOOL* has) = 0;
  virtual HRESULT get_TextRange(IPubTextRange** range) = 0;

 protected:
  ~IPubCell() = default;
};

// A row's cells, or the selected cells.
class IPubCells : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("7D19F4A2-3B86-4C05-9E6D-A2F0C5B8E317");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IPubCell** cell) = 0;

 protected:
  ~IPubCells() = default;
};

class IPubRow : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C2B85E96-1D74-4A3F-8B09-F6E4A1D7C520");
  virtual HRESULT get_Cells(IPubCells** cells) = 0;

 protected:
  ~IPubRow() = default;
};

class IPubRows : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5F04A3D9-E28B-4C71-A6F3-0B9D7C2E5A48");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IPubRow** row) = 0;

 protected:
  ~IPubRows() = default;
};

class IPubTable : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("A830E6B1-7C4F-4D92-B5A8-1E3F9C0D6B27");
  virtual HRESULT get_Rows(IPubRows** rows) = 0;
  virtual HRESULT get_Columns(ICount** columns) = 0;

 protected:
  ~IPubTable() = default;
};

class IPubShapes;

class IPubShape : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("0C6E9B42-D5A1-4F83-97B0-E2C8F6A3D159");
  virtual HRESULT get_Type(int32_t* type) = 0;
  virtual HRESULT get_HasTextFrame(VARIANT_BOOL* has) = 0;
  // The members below fail for a shape of another type (a text frame for a
  // shape without one, group items for a shape that is no group, ...).
  virtual HRESULT get_TextFrame(IPubTextFrame** frame) = 0;
  virtual HRESULT get_GroupItems(IPubShapes** items) = 0;
  // A picture's alternative text.
  virtual HRESULT get_AlternativeText(BSTR* text) = 0;
  virtual HRESULT put_AlternativeText(BSTR text) = 0;
  // A WordArt object's text.
  virtual HRESULT get_TextEffect(IPubTextRange** effect) = 0;
  virtual HRESULT get_Table(IPubTable** table) = 0;

 protected:
  ~IPubShape() = default;
};

class IPubShapes : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("93F7B2C5-0E48-4A16-8D3C-5A9E1F7B0C62");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IPubShape** shape) = 0;

 protected:
  ~IPubShapes() = default;
};

// The selected shapes.
class IPubShapeRange : public IPubShapes {
 public:
  static constexpr IID kIid = MakeGuid("4A2D8E60-B3F1-4C97-A05E-C7D19B3F6E28");
  // The items of the range's first shape, a group; a failure otherwise.
  virtual HRESULT get_GroupItems(IPubShapes** items) = 0;

 protected:
  ~IPubShapeRange() = default;
};

class IPubSelection : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("D1E5A7C3-9B62-4F08-8E4D-3F6B0A9C2E71");
  // kPbSelectionNone to kPbSelectionShapeSubSelection.
  virtual HRESULT get_Type(int32_t* type) = 0;
  // Each a failure for a selection of another kind: the shapes (kinds 1
  // and 4: the group), the text (2), the cells (3).
  virtual HRESULT get_ShapeRange(IPubShapeRange** range) = 0;
  virtual HRESULT get_TextRange(IPubTextRange** range) = 0;
  virtual HRESULT get_TableCellRange(IPubCells** cells) = 0;

 protected:
  ~IPubSelection() = default;
};

class IPubPage : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("6B3C0F95-E7A2-4D18-B4C9-8A5E2D1F7036");
  virtual HRESULT get_Shapes(IPubShapes** shapes) = 0;

 protected:
  ~IPubPage() = default;
};

class IPubPages : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("F0A7D2B8-4C39-4E65-9A1B-D6E3C8F05B94");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IPubPage** page) = 0;

 protected:
  ~IPubPages() = default;
};

class IPubDocument : public IDocumentFile {
 public:
  static constexpr IID kIid = MakeGuid("82C4E1A7-5D0B-4F39-A6E2-B9F7C3D0E815");
  // Writes the publication to `file_name`, which becomes its file; the
  // format and the recent-files flag are recorded.
  virtual HRESULT SaveAs(BSTR file_name, int32_t format, VARIANT_BOOL add_to_recent) = 0;
  virtual HRESULT get_Pages(IPubPages** pages) = 0;
  virtual HRESULT get_Selection(IPubSelection** selection) = 0;

 protected:
  ~IPubDocument() = default;
};

class IPublisherApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("1E9B6D34-A7C0-4B52-8F6D-E0A3B9C71D28");
  virtual HRESULT get_Documents(ICount** documents) = 0;
  // A failure when no publication is open.
  virtual HRESULT get_ActiveDocument(IPubDocument** document) = 0;

 protected:
  ~IPublisherApplication() = default;
};

}  // namespace office_hosts
