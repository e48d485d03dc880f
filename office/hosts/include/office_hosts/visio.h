// The drawing host's object model: the members the add-in uses.
//
// An object answering IVisioApplication is the drawing host. It has one
// document of pages of shapes and one window over it; a group's members
// are shapes too, to any depth. Conventions as in command_bars.h.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"
#include "office_hosts/documents.h"

namespace office_hosts {

// Shape types.
enum : int32_t {
  kVisTypePage = 1,
  kVisTypeGroup = 2,
  kVisTypeShape = 3,
  kVisTypeForeignObject = 4,
  kVisTypeGuide = 5,
  kVisTypeDoc = 6,
};

class IVisShapes;

class IVisShape : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("A71C3E95-0D48-4B26-9F3E-5C8B1A7D0E42");
  virtual HRESULT get_Type(int32_t* type) = 0;
  // Empty for the types that hold no text.
  virtual HRESULT get_Text(BSTR* text) = 0;
  // Refused by the types that hold no text (4 to 6).
  virtual HRESULT put_Text(BSTR text) = 0;
  // A group's members; empty for every other shape.
  virtual HRESULT get_Shapes(IVisShapes** shapes) = 0;

 protected:
  ~IVisShape() = default;
};

// A page's shapes, a group's members or the window's selection.
class IVisShapes : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("3C0E8F27-B6A1-4D59-8E14-F2A7C9D05B36");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IVisShape** shape) = 0;

 protected:
  ~IVisShapes() = default;
};

// The text being edited in the window: its selected characters.
class IVisCharacters : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5E92B0D4-7A13-4C68-B5F1-0D3C8E6A9F27");
  virtual HRESULT get_Text(BSTR* text) = 0;
  // Replaces the selected characters, which then are the new text.
  virtual HRESULT put_Text(BSTR text) = 0;
  // The shape whose text is edited.
  virtual HRESULT get_Shape(IVisShape** shape) = 0;

 protected:
  ~IVisCharacters() = default;
};

class IVisPage : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("D84F1A60-2C5E-4B97-A3D8-6E0B9F4C1A75");
  virtual HRESULT get_Shapes(IVisShapes** shapes) = 0;

 protected:
  ~IVisPage() = default;
};

class IVisPages : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("1B6D9C73-E480-4F15-92A6-C7E3D0B58F41");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IVisPage** page) = 0;

 protected:
  ~IVisPages() = default;
};

class IVisDocument : public IDocumentFile {
 public:
  static constexpr IID kIid = MakeGuid("8F3A2E17-59C4-4D0B-B6E9-A1D7C5F03E82");
  // Writes the drawing to `file_name`, which becomes its file (recorded).
  virtual HRESULT SaveAs(BSTR file_name) = 0;
  virtual HRESULT get_Pages(IVisPages** pages) = 0;

 protected:
  ~IVisDocument() = default;
};

class IVisWindow : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("6A0F4B92-C3D7-4E58-8B21-E9C6A3D70F15");
  virtual HRESULT get_IsEditingText(VARIANT_BOOL* editing) = 0;
  // A failure unless the window edits a text.
  virtual HRESULT get_SelectedText(IVisCharacters** text) = 0;
  virtual HRESULT get_Selection(IVisShapes** selection) = 0;

 protected:
  ~IVisWindow() = default;
};

class IVisioApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("F2C85D1E-4B07-4A93-9D6C-3E1A8B50C7D4");
  virtual HRESULT get_Windows(ICount** windows) = 0;
  // A failure when no window is open.
  virtual HRESULT get_ActiveWindow(IVisWindow** window) = 0;
  virtual HRESULT get_ActiveDocument(IVisDocument** document) = 0;

 protected:
  ~IVisioApplication() = default;
};

}  // namespace office_hosts
