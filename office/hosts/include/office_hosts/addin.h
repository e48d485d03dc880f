// The interfaces between a host and its add-ins: connection, the add-in's
// own description, the ribbon and its callbacks.
//
// The host creates an add-in by ProgID, asks it for IDTExtensibility2 and
// connects it; it asks IRibbonExtensibility for the ribbon's XML and calls
// the callbacks that XML names through IRibbonCallbacks, by name (there is
// no late binding: a name the add-in does not answer gives kUnknownName).
#pragma once

#include <cstdint>

#include "office_hosts/results.h"
#include "office_hosts/variant.h"
#include "platform/component/guid.h"
#include "platform/component/unknown.h"

namespace office_hosts {

// How an add-in came to be connected.
enum : int32_t {
  kConnectAfterStartup = 0,
  kConnectStartup = 1,
};
// Why it is disconnected.
enum : int32_t {
  kDisconnectHostShutdown = 0,
  kDisconnectUserClosed = 1,
};

// The host's record of one add-in: what its registration says.
class IAddInInstance : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("EC60CA78-8B25-4EF6-B4FD-83275446E301");
  virtual HRESULT get_ProgId(BSTR* prog_id) = 0;
  virtual HRESULT get_Description(BSTR* text) = 0;

 protected:
  ~IAddInInstance() = default;
};

class IDTExtensibility2 : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5554C6D9-9072-4C1F-97D4-735E168E8EBE");
  // `application` is the host's application object; `addin` its record.
  virtual HRESULT OnConnection(IUnknown* application, int32_t connect_mode,
                               IAddInInstance* addin) = 0;
  virtual HRESULT OnDisconnection(int32_t remove_mode) = 0;
  virtual HRESULT OnAddInsUpdate() = 0;
  virtual HRESULT OnStartupComplete() = 0;
  virtual HRESULT OnBeginShutdown() = 0;

 protected:
  ~IDTExtensibility2() = default;
};

class IRibbonExtensibility : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("BB25A61A-D44F-4A42-9DB4-245A90C58944");
  // The ribbon's XML for `ribbon_id`; an empty text for no ribbon.
  virtual HRESULT GetCustomUI(BSTR ribbon_id, BSTR* xml) = 0;

 protected:
  ~IRibbonExtensibility() = default;
};

// The control of a callback: the id and tag the XML gave it.
class IRibbonControl : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("0108D7F1-C778-46B7-AC0E-884039B2C0EB");
  virtual HRESULT get_Id(BSTR* id) = 0;
  virtual HRESULT get_Tag(BSTR* tag) = 0;

 protected:
  ~IRibbonControl() = default;
};

// The ribbon handed to the load callback.
class IRibbonUI : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C773DE2E-24B3-491F-A592-9433805F8223");
  // Asks the host to call the ribbon's callbacks again (counted only here).
  virtual HRESULT Invalidate() = 0;

 protected:
  ~IRibbonUI() = default;
};

// A picture a callback gives back (an image callback's result).
class IPicture : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("3193FA5D-08B1-48F3-92B9-66D7D745C8C3");
  // The PNG bytes, valid while the picture lives.
  virtual HRESULT GetPng(const char** png, uint32_t* size) = 0;

 protected:
  ~IPicture() = default;
};

// The callbacks the ribbon's XML names, called by name. The load callback
// gets the IRibbonUI as `object`; a control's callbacks their
// IRibbonControl; an image loader no object and the image's name as
// `argument`. kUnknownName when the add-in has no callback of that name.
class IRibbonCallbacks : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("9CC6B71C-09EC-4395-9D8E-B6757E06F2B5");
  virtual HRESULT InvokeCallback(BSTR name, IUnknown* object, const Variant* argument,
                                 Variant* result) = 0;

 protected:
  ~IRibbonCallbacks() = default;
};

}  // namespace office_hosts
