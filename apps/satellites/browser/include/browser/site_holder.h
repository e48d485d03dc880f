// The site an object hosted by the browser keeps: the standard handling of
// IObjectWithSite's two methods, for objects to delegate to.
#pragma once

#include "browser/interfaces.h"
#include <string_view>

#include "platform/component/hresult.h"

namespace browser {

class SiteHolder {
 public:
  // Holds `site` (a reference added) in place of the one held; null
  // releases the held one, so the object no longer keeps the browser's
  // site alive once the browser lets it go.
  HRESULT Set(IUnknown* site) {
    site_ = platform::component::ComPtr<IUnknown>(site);
    return platform::component::S_OK;
  }
  // The held site's interface `iid`; E_FAIL when none is held.
  HRESULT Get(const IID& iid, void** out) const {
    if (!out) return platform::component::E_POINTER;
    *out = nullptr;
    if (!site_) return platform::component::E_FAIL;
    return site_->QueryInterface(iid, out);
  }
  IUnknown* get() const { return site_.Get(); }

 private:
  platform::component::ComPtr<IUnknown> site_;
};

// Asks the browser behind `site` to show (or hide) the bar registered under
// `clsid`; false when the site is no browser or the bar was not shown.
inline bool ShowBrowserBar(IUnknown* site, std::string_view clsid, bool show) {
  namespace pc = platform::component;
  pc::ComPtr<IWebBrowser2> web;
  if (!site || pc::Failed(site->QueryInterface(IWebBrowser2::kIid, web.PutVoid()))) return false;
  BSTR bar = pc::BstrFromAnsi(clsid);
  const bool shown = bar && pc::Succeeded(web->ShowBrowserBar(bar, show));
  pc::BstrFree(bar);
  return shown;
}

}  // namespace browser
