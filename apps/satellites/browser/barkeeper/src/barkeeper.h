// Barkeeper: the helper object that makes the browser show the suite's
// translation toolbar until the toolbar has stored its layout once, then
// takes its own registration away.
//
// Its identifiers, and the parts of its behaviour that tests check without
// loading the library.
#pragma once

#include <string>
#include <string_view>

#include "browser/interfaces.h"
#include "platform/component/guid.h"

namespace barkeeper {

using platform::component::MakeGuid;

inline constexpr platform::component::CLSID kShowToolBarClsid =
    MakeGuid("D1EA62FC-8878-4167-B6C4-E72CF247155D");
inline constexpr const char* kShowToolBarClsidText = "{D1EA62FC-8878-4167-B6C4-E72CF247155D}";
inline constexpr const char* kProgId = "Barkeeper.ShowToolBar.1";
inline constexpr const char* kIndependentProgId = "Barkeeper.ShowToolBar";
inline constexpr platform::component::Guid kLibid =
    MakeGuid("BC861C9D-AC28-41F5-BFCA-EDBC21843F37");
inline constexpr const char* kAppId = "{AC5FFA70-F994-4880-98AA-FAE0AC981C9D}";

// The translation toolbar (another component, not of this library) and two
// of the browser's own bands, whose stored layouts registration resets.
inline constexpr const char* kToolbarClsidText = "{477A7A3C-8B11-4B02-ADD1-7A01C4D00FA2}";
inline constexpr const char* kBandValues[] = {kToolbarClsidText,
                                              "{0E5CBF21-D15F-11D0-8301-00AA005B4383}",
                                              "{01E04581-4EEE-11D0-BFE9-00AA005B4383}"};
// Below HKEY_CURRENT_USER: the browser's stored layout of each toolbar.
inline constexpr const char* kLayoutKey = "Software\\Microsoft\\Internet Explorer\\Toolbar\\WebBrowser";
// A stored layout larger than this counts as none.
inline constexpr size_t kMaxLayoutBytes = 600;

// The one interface of the class; it adds no members. (Late binding is not
// built in the component model, so it is a plain interface.)
class IShowToolBar : public platform::component::IUnknown {
 public:
  static constexpr platform::component::IID kIid =
      MakeGuid("6F7B2A26-515F-47B9-BD1D-8E624D57C2F9");

 protected:
  ~IShowToolBar() = default;
};

// True when a process with this executable path must not use the library:
// the shell's own process, whose path holds "explorer.exe" in any case.
inline bool HostRefused(std::string_view executable_path) {
  std::string lower(executable_path);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower.find("explorer.exe") != std::string::npos;
}

}  // namespace barkeeper
