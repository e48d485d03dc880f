// Command bars, their controls and the language settings: the parts of a
// host's object model that every host shares.
//
// All members return an HRESULT and give their results through [out]
// arguments; texts are BSTRs of Windows-1252 text; an [out] interface
// carries a reference the caller releases. Indexes are 1-based. A failing
// member sets its description (platform/component/error_info.h).
// Objects live on the host's thread.
#pragma once

#include <cstdint>

#include "office_hosts/results.h"
#include "platform/component/guid.h"
#include "platform/component/unknown.h"

namespace office_hosts {

class ICommandBarControl;
class ICommandBarControls;

// Control types and styles, by the numbers the add-in passes.
enum : int32_t {
  kControlButton = 1,
  kControlPopup = 10,
  kButtonStyleIcon = 1,
  kButtonStyleIconAndCaption = 3,
  kBarPositionTop = 1,
};

// What a pressed button raises on every sink advised on it.
class ICommandBarButtonEvents : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("4B4CE220-D422-49AF-AB83-2436CD6B51B9");
  // The button `control` (the control the sink was advised on) was pressed;
  // *cancel_default starts false.
  virtual HRESULT Click(ICommandBarControl* control, VARIANT_BOOL* cancel_default) = 0;

 protected:
  ~ICommandBarButtonEvents() = default;
};

class ICommandBarControl : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("02C29599-B075-45BB-8166-131C3814CBC8");
  virtual HRESULT get_Type(int32_t* type) = 0;
  virtual HRESULT get_Parameter(BSTR* text) = 0;
  virtual HRESULT put_Parameter(BSTR text) = 0;
  virtual HRESULT get_Caption(BSTR* text) = 0;
  virtual HRESULT put_Caption(BSTR text) = 0;
  virtual HRESULT get_DescriptionText(BSTR* text) = 0;
  virtual HRESULT put_DescriptionText(BSTR text) = 0;
  virtual HRESULT get_TooltipText(BSTR* text) = 0;
  virtual HRESULT put_TooltipText(BSTR text) = 0;
  virtual HRESULT get_Tag(BSTR* text) = 0;
  virtual HRESULT put_Tag(BSTR text) = 0;
  virtual HRESULT get_OnAction(BSTR* text) = 0;
  virtual HRESULT put_OnAction(BSTR text) = 0;
  virtual HRESULT get_Style(int32_t* style) = 0;
  virtual HRESULT put_Style(int32_t style) = 0;
  // The button's face: the bytes of a PNG picture (copied; bytes that are
  // no PNG picture are refused). get gives a pointer valid until the face
  // changes or the control ends.
  virtual HRESULT SetFace(const char* png, uint32_t size) = 0;
  virtual HRESULT GetFace(const char** png, uint32_t* size) = 0;
  // Removes the control from its bar; its members fail afterwards.
  virtual HRESULT Delete() = 0;
  // A popup's controls; a failure for any other type.
  virtual HRESULT get_Controls(ICommandBarControls** controls) = 0;
  // Advises a click sink on this control (a reference is kept until
  // Unadvise or the control's end); *cookie identifies it.
  virtual HRESULT Advise(ICommandBarButtonEvents* sink, uint32_t* cookie) = 0;
  virtual HRESULT Unadvise(uint32_t cookie) = 0;

 protected:
  ~ICommandBarControl() = default;
};

class ICommandBarControls : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B122205C-8409-444F-AF49-19AFF8C8F2E0");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, ICommandBarControl** control) = 0;
  // Adds a control of `type` (kControlButton, kControlPopup) at the end.
  virtual HRESULT Add(int32_t type, BSTR parameter, VARIANT_BOOL temporary,
                      ICommandBarControl** control) = 0;

 protected:
  ~ICommandBarControls() = default;
};

class ICommandBar : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("EB072E1A-B035-4E86-8EBB-01D224CF0770");
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_Controls(ICommandBarControls** controls) = 0;
  virtual HRESULT get_Visible(VARIANT_BOOL* visible) = 0;
  virtual HRESULT put_Visible(VARIANT_BOOL visible) = 0;
  virtual HRESULT get_Position(int32_t* position) = 0;
  virtual HRESULT put_Position(int32_t position) = 0;
  // Removes the bar; its members fail afterwards.
  virtual HRESULT Delete() = 0;

 protected:
  ~ICommandBar() = default;
};

class ICommandBars : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("81C7AC1E-EC82-49F2-9D75-BD75DB54DCE8");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, ICommandBar** bar) = 0;
  // The first bar whose name equals `name` exactly; kBadIndex when none.
  virtual HRESULT ItemByName(BSTR name, ICommandBar** bar) = 0;
  virtual HRESULT Add(BSTR name, int32_t position, VARIANT_BOOL temporary, ICommandBar** bar) = 0;
  virtual HRESULT get_ActiveMenuBar(ICommandBar** bar) = 0;

 protected:
  ~ICommandBars() = default;
};

// The user-interface language and its kin. id_type 2 is the language of
// the host's user interface; the answer is a Windows language id (1033).
class ILanguageSettings : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("7FB7BC3D-41EA-402A-9CFF-091284860F49");
  virtual HRESULT LanguageID(int32_t id_type, int32_t* language) = 0;

 protected:
  ~ILanguageSettings() = default;
};

// What every host's application object answers beside its own interface
// (InfoPath's answers this one only).
class IOfficeApplication : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("D0632B6B-0387-49E7-8A7D-5F8EC2E983FA");
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_CommandBars(ICommandBars** bars) = 0;
  // kMemberNotFound in a host made without language settings.
  virtual HRESULT get_LanguageSettings(ILanguageSettings** settings) = 0;

 protected:
  ~IOfficeApplication() = default;
};

}  // namespace office_hosts
