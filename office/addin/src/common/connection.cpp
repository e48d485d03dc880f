// ConnectAddIn and DisconnectAddIn, the ribbon's XML and pictures, and the
// routing entry.
#include "vlmtrd_addin/connection.h"

#include <cmath>
#include <cstdlib>

#include "common/engine_calls.h"
#include "platform/component/bstr.h"
#include "platform/component/picture.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/command_bars.h"
#include "vlmtrd_addin/command_routing.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/texts.h"

namespace vlmtrd {

namespace pc = platform::component;

namespace {

// The picture a ribbon image callback gives: the bytes stay the process's
// (read once, never changed), so the object only points at them.
class RibbonPicture final : public pc::Object<office_hosts::IPicture, pc::IPngPicture> {
 public:
  // Keeps a reference to `png`, not a copy, so the string must outlive every RibbonPicture made
  // from it.
  RibbonPicture(pc::ServerModule& module, const std::string& png) : Object(module), png_(png) {}
  HRESULT GetPng(const char** png, uint32_t* size) override {
    // Null out-pointers are rejected before anything is written.
    if (png == nullptr || size == nullptr) return pc::E_POINTER;
    *png = png_.data();
    *size = static_cast<uint32_t>(png_.size());
    return pc::S_OK;
  }
  HRESULT GetSize(int32_t* width, int32_t* height) override {
    uint32_t w = 0, h = 0;
    if (width == nullptr || height == nullptr) return pc::E_POINTER;
    // The width and height are read again from the PNG bytes on each call; bytes that IsPngPicture
    // rejects give E_FAIL and leave both outputs unwritten.
    if (!pc::IsPngPicture(png_, w, h)) return pc::E_FAIL;
    *width = static_cast<int32_t>(w);
    *height = static_cast<int32_t>(h);
    return pc::S_OK;
  }
  HRESULT GetPngBytes(const uint8_t** bytes, uint32_t* size) override {
    if (bytes == nullptr || size == nullptr) return pc::E_POINTER;
    *bytes = reinterpret_cast<const uint8_t*>(png_.data());
    *size = static_cast<uint32_t>(png_.size());
    return pc::S_OK;
  }

 private:
  // A reference member: the object is valid only while the string it points at lives.
  const std::string& png_;
};

}  // namespace

pc::ServerModule& AddInModule() {
  // A function-local static, so the one module is made on the first call; the class objects and
  // the ribbon pictures all share it.
  static pc::ServerModule module;
  return module;
}

void RouteCommand(IUnknown* host, std::string_view command) {
  // Uses the stored HostNumber and passes no forms.
  RouteCommand(host, command, State().HostNumber, nullptr);
}

void RouteCommand(IUnknown* host, std::string_view command, int16_t host_number,
                  DesignerForms* forms) {
  SharedState& s = State();
  // Each command is logged before it runs, even one that then throws, as the host number, a space
  // and the command; host 3 with "RibbonAbout" gives "3 RibbonAbout".
  s.routed.push_back(std::to_string(host_number) + " " + std::string(command));
  // The hosts' calls must not see an error of the add-in: one that a
  // command left uncaught is shown here.
  try {
    // When a route function is installed, it takes the command in place of RunCommand, and the
    // forms are not passed to it.
    if (s.route) {
      s.route(host, command);
    } else {
      RunCommand(host_number, host, command, forms);
    }
  } catch (const AutomationError& e) {
    ShowAddInError(e.error(), command);
  } catch (const std::exception& e) {
    // Any other std::exception is shown with error number 0 and its what() text.
    ShowAddInError({0, e.what()}, command);
  }
}

bool ConnectAddIn(IUnknown* host, int16_t host_number, office_hosts::IAddInInstance* addin,
                  HRESULT& failure) {
  SharedState& s = State();
  // Reset first, so a false return that leaves S_OK marks a refusal rather than a failed call.
  failure = pc::S_OK;
  CreateEngine();
  s.ProductEdition = InitProductName(host);
  // A "None" edition stops before the languages load and before the engine starts; failure stays
  // S_OK.
  if (s.ProductEdition == "None") return false;
  s.IfazLng = GetHostUiLanguage(host);
  LoadProductWords();
  LoadCommandTexts();
  LoadAddInMessages();
  LoadTranslationMessages();
  // With no engine, its setup is skipped and connecting goes on.
  if (s.EngineApp) {
    int32_t app_type = 0;
    HRESULT hr = s.EngineApp->Init(kHkeyLocalMachine, pc::Bstr::FromAnsi(s.ProductKey).Get(),
                                   s.IfazLng, &app_type);
    // The application name is set only after Init succeeded; whichever of the two calls fails, its
    // HRESULT goes to failure.
    if (pc::Succeeded(hr))
      hr = s.EngineApp->SetParamStr(kParamAppName, pc::Bstr::FromAnsi(s.AddInTitle).Get());
    if (pc::Failed(hr)) {
      failure = hr;
      return false;
    }
  }
  s.HostEnabled = ReadHostEnableFlags(host_number, &failure);
  // A failed read returns at once, without disconnecting, so the engine stays held.
  if (pc::Failed(failure)) return false;  // for the host's connection call
  if (!s.HostEnabled) {
    // A disabled host removes the bars and releases the engine, and the function returns false
    // with failure still S_OK.
    DisconnectAddIn(host);
    return false;
  }
  s.MenuBuilt = CreateMenu(host, addin);
  // Access gets only the menu, never a toolbar.
  s.ToolBarBuilt = host_number == kHostAccess ? false : CreateToolBar(host, addin);
  // At least one of the menu and the toolbar must have been built, or the add-in disconnects.
  if (!s.MenuBuilt && !s.ToolBarBuilt) {
    DisconnectAddIn(host);
    return false;
  }
  return true;
}

void DisconnectAddIn(IUnknown* host) {
  RemoveCommandBars(host);
  // Releases the engine, so GetRibbonXml and the engine calls then find none.
  State().EngineApp.Reset();
}

std::string GetRibbonXml(int16_t host_number) {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  // Without an engine the ribbon XML is empty.
  if (engine == nullptr) return {};
  pc::BSTR xml = nullptr;
  const HRESULT hr = engine->GetOfficeRibbon(host_number, &xml);
  std::string out = pc::Succeeded(hr) ? pc::BstrToAnsi(xml) : std::string();
  // The string is freed whether or not the call succeeded.
  pc::BstrFree(xml);
  return out;
}

int16_t IconNumber(std::string_view name) {
  const std::string text(name);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // A name with no leading number, or one that parses to inf or nan, gives 0.
  if (end == text.c_str() || !std::isfinite(value)) return 0;
  // In the default rounding mode, "2.5" becomes 2 and "3.5" becomes 4.
  const double rounded = std::nearbyint(value);  // to even, as the ribbon's names are read
  // Values outside the int16_t range give 0, not a wrapped number.
  if (rounded < -32768 || rounded > 32767) return 0;
  return static_cast<int16_t>(rounded);
}

HRESULT GetRibbonIcon(int n, IUnknown** picture) {
  if (picture == nullptr) return pc::E_POINTER;
  *picture = nullptr;
  // Any number outside 1..14 becomes 1, so the 0 that IconNumber gives for a bad name shows icon
  // 1.
  if (n < 1 || n > 14) n = 1;
  const std::string& png = BigIcon(n);
  if (png.empty()) return pc::E_FAIL;
  auto* object = new RibbonPicture(AddInModule(), png);
  // The reference handed out through *picture is the one taken here.
  object->AddRef();
  *picture = static_cast<office_hosts::IPicture*>(object);
  return pc::S_OK;
}

}  // namespace vlmtrd
