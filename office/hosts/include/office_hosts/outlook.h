// The mail host's object model: the members the add-in uses.
//
// An object answering IOutlookApplication is the mail host. It has at most
// one explorer (a folder's window) and at most one inspector (an item's
// window); the host's one set of command bars belongs to whichever window
// asks for them. Items answer IOlItem with their type name; a mail item
// answers IOlMailItem too. Conventions as in command_bars.h.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"
#include "office_hosts/documents.h"

namespace office_hosts {

// A folder's default item type: mail.
enum : int32_t { kOlMailItem = 0 };

class IOlItem : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("2F6A1D84-B3C9-4E07-9A5D-8E1F0C7B3A62");
  // "MailItem", "MeetingItem".
  virtual HRESULT get_TypeName(BSTR* name) = 0;

 protected:
  ~IOlItem() = default;
};

class IOlMailItem : public IOlItem {
 public:
  static constexpr IID kIid = MakeGuid("A84E3C17-5D92-4B6F-8C01-3E7A9D2B6F45");
  virtual HRESULT get_Subject(BSTR* subject) = 0;
  virtual HRESULT put_Subject(BSTR subject) = 0;
  virtual HRESULT get_Body(BSTR* body) = 0;
  virtual HRESULT put_Body(BSTR body) = 0;
  // Empty for a plain-text mail.
  virtual HRESULT get_HTMLBody(BSTR* html) = 0;
  virtual HRESULT put_HTMLBody(BSTR html) = 0;
  // A new item in the same folder with this one's subject and bodies.
  virtual HRESULT Copy(IOlMailItem** copy) = 0;
  virtual HRESULT Save() = 0;
  // Opens the item in a window of its own (recorded).
  virtual HRESULT Display(VARIANT_BOOL modal) = 0;

 protected:
  ~IOlMailItem() = default;
};

class IOlSelection : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("6D0B9E53-17A4-4C8F-B2E6-5A3C8F1D0E97");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IOlItem** item) = 0;

 protected:
  ~IOlSelection() = default;
};

class IOlFolder : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C1E7F4A0-9B35-4D62-8F1C-7A0D3B5E9C28");
  virtual HRESULT get_DefaultItemType(int32_t* type) = 0;

 protected:
  ~IOlFolder() = default;
};

class IOlExplorer : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("94B2D6E1-3F08-4A7C-B5D9-0E6C1A8F2B73");
  virtual HRESULT get_Selection(IOlSelection** selection) = 0;
  // Null when the explorer shows no folder.
  virtual HRESULT get_CurrentFolder(IOlFolder** folder) = 0;
  virtual HRESULT get_CommandBars(ICommandBars** bars) = 0;

 protected:
  ~IOlExplorer() = default;
};

class IOlInspector : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("0B5F8A3D-C6E1-4972-A4B8-D3E0F7C1A956");
  virtual HRESULT get_CommandBars(ICommandBars** bars) = 0;

 protected:
  ~IOlInspector() = default;
};

class IOlNamespace : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("E7A3C950-2D1B-4F84-9E6A-B0C5D8F3A127");
  // "MAPI".
  virtual HRESULT get_Type(BSTR* type) = 0;

 protected:
  ~IOlNamespace() = default;
};

class IOutlookApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("3A9D5F72-E0B4-4C16-8D3F-6B2E9A7C0D51");
  virtual HRESULT get_Explorers(ICount** explorers) = 0;
  // Null (and S_OK) when no explorer is open; likewise the inspector.
  virtual HRESULT get_ActiveExplorer(IOlExplorer** explorer) = 0;
  virtual HRESULT get_Inspectors(ICount** inspectors) = 0;
  virtual HRESULT get_ActiveInspector(IOlInspector** inspector) = 0;
  // Only "MAPI" is known.
  virtual HRESULT GetNamespace(BSTR type, IOlNamespace** space) = 0;

 protected:
  ~IOutlookApplication() = default;
};

}  // namespace office_hosts
