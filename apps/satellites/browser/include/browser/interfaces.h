// The interfaces between the browser and the objects it hosts in each of its
// windows (helper objects), and the registry key that lists those objects.
//
// The browser creates, for every new window, one object of each class listed
// below kBrowserHelperObjectsKey (HKEY_LOCAL_MACHINE), asks it for
// IObjectWithSite and hands it the window's site; the site answers
// IWebBrowser2, through which a helper shows toolbars. When the window
// closes the browser calls SetSite(nullptr) and releases the object.
#pragma once

#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/component/unknown.h"

namespace browser {

using platform::component::BSTR;
using platform::component::HRESULT;
using platform::component::IID;
using platform::component::IUnknown;
using platform::component::MakeGuid;

inline constexpr const char* kBrowserHelperObjectsKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Browser Helper Objects";

// The object that a container hands its site to.
class IObjectWithSite : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("00A23E47-C63C-4A21-93B7-ACAEBBE1B26F");
  // Keeps `site` (a reference added) in place of the one held; null
  // releases the held site.
  virtual HRESULT SetSite(IUnknown* site) = 0;
  // The held site's interface `iid`; E_FAIL (and *out null) when none is
  // held.
  virtual HRESULT GetSite(const IID& iid, void** out) = 0;

 protected:
  ~IObjectWithSite() = default;
};

// The browser window as its helper objects see it.
class IWebBrowser2 : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("E94F6258-A842-41CB-B6A8-EEBF5AED7B2A");
  // Shows (or hides) the toolbar or band registered under the class
  // identifier `clsid` ("{...}").
  virtual HRESULT ShowBrowserBar(BSTR clsid, bool show) = 0;

 protected:
  ~IWebBrowser2() = default;
};

}  // namespace browser
