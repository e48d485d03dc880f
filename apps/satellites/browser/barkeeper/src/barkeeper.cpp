// libbarkeeper.so: the class ShowToolBar and the library's four entry
// points.
//
// A shared library cannot refuse to be loaded, so the check of the host
// process is made once as the library loads: in a refused process every
// entry point fails (no class object, no registration, no removal).
#include "barkeeper.h"

#include <limits.h>
#include <unistd.h>

#include "browser/site_holder.h"
#include "platform/component/server.h"
#include "platform/system/registry.h"

namespace barkeeper {
namespace {

using namespace platform::component;
namespace sys = platform::system;
using browser::IObjectWithSite;

ServerModule g_module;
bool g_refused = false;

const ServerDefinition& Server();

// True when the toolbar has stored its layout: the value exists, is binary
// and fits kMaxLayoutBytes.
bool LayoutStored() {
  sys::RegValue value;
  return sys::registry::ReadValue(sys::Hive::kCurrentUser, kLayoutKey, kToolbarClsidText, value) ==
             sys::ERROR_SUCCESS &&
         value.type == sys::REG_BINARY && value.data.size() <= kMaxLayoutBytes;
}

class CShowToolBar : public Object<IShowToolBar, IObjectWithSite> {
 public:
  explicit CShowToolBar(ServerModule& module) : Object(module) {}

  HRESULT SetSite(IUnknown* site) override {
    if (LayoutStored()) {
      // The toolbar has been shown once: this object's work is done, for
      // this user, for good.
      ServerRegister(Server(), reinterpret_cast<const void*>(&LayoutStored),
                     RegistrarMode::kUnregister);
      site_.Set(nullptr);
      return S_OK;
    }
    // A null site is the browser letting the object go: the held site goes
    // too, so the object never keeps the browser's site alive.
    site_.Set(site);
    if (site) browser::ShowBrowserBar(site, kToolbarClsidText, true);
    return S_OK;
  }
  HRESULT GetSite(const IID& iid, void** out) override { return site_.Get(iid, out); }

 private:
  browser::SiteHolder site_;
};

ClassObject<CShowToolBar> g_show_tool_bar_class(g_module);

const ServerClass kClasses[] = {
    {kShowToolBarClsid, [] { return static_cast<IClassFactory*>(&g_show_tool_bar_class); }}};

// Script 101.
Script AppScript() {
  return {ScriptKey::Key("AppID", KeyRule::kNeverRemove)
              .Sub(ScriptKey::Key("%APPID%").Default("Barkeeper"))
              .Sub(ScriptKey::Key("Barkeeper.DLL").Value("AppID", "%APPID%"))};
}

// Script 102's keys under HKEY_CLASSES_ROOT.
Script ClassRowScript(size_t) {
  return ClassScript({kShowToolBarClsidText, "ShowToolBar Class", kProgId, kIndependentProgId,
                      "Apartment", "%APPID%", GuidToString(kLibid)});
}

const InterfaceInfo kInterfaces[] = {
    {"IShowToolBar", IShowToolBar::kIid, "IShowToolBar Interface", {}}};
const CoClassInfo kCoClasses[] = {
    {"ShowToolBar", kShowToolBarClsid, "ShowToolBar Class", &kInterfaces[0]}};
const TypeLibrary kTypeLibrary = {"BarkeeperLib", kLibid, 1, 0, 0, "Barkeeper 1.0 Type Library",
                                  kInterfaces, kCoClasses};

// The registration of HKEY_CLASSES_ROOT alone, to take it back when the
// machine's part cannot be written.
const ServerDefinition kClassesOnly = {&g_module, kClasses, ClassRowScript, kAppId,
                                       AppScript,  &kTypeLibrary, nullptr};

std::string HelperKey() {
  return std::string(browser::kBrowserHelperObjectsKey) + "\\" + kShowToolBarClsidText;
}

// Registration's last step: script 102's key below the browser's helper
// objects (the parents never removed), then the reset of the stored
// layouts. Removal takes the helper key away.
HRESULT MachineStep(RegistrarMode mode) {
  const sys::LSTATUS rc = sys::EditHive(sys::Hive::kLocalMachine, [&](sys::HiveEditor& hive) {
    const sys::LSTATUS gone = hive.DeleteTree(HelperKey());
    if (gone != sys::ERROR_SUCCESS && gone != sys::ERROR_FILE_NOT_FOUND) return gone;
    return mode == RegistrarMode::kRegister ? hive.CreateKey(HelperKey()) : sys::ERROR_SUCCESS;
  });
  if (rc != sys::ERROR_SUCCESS) {
    // A registration is whole or absent: what the scripts wrote goes again.
    if (mode == RegistrarMode::kRegister) {
      ServerRegister(kClassesOnly, reinterpret_cast<const void*>(&MachineStep),
                     RegistrarMode::kUnregister);
    }
    return E_FAIL;
  }
  if (mode == RegistrarMode::kRegister) {
    // Only an existing key; each value goes whether or not the others
    // existed. Its failure does not fail the registration.
    sys::EditHive(sys::Hive::kCurrentUser, [](sys::HiveEditor& hive) {
      if (hive.KeyExists(kLayoutKey) != sys::ERROR_SUCCESS) return sys::ERROR_SUCCESS;
      for (const char* name : kBandValues) hive.DeleteValue(kLayoutKey, name);
      return sys::ERROR_SUCCESS;
    });
  }
  return S_OK;
}

const ServerDefinition kServer = {&g_module, kClasses, ClassRowScript, kAppId,
                                  AppScript,  &kTypeLibrary, MachineStep};

HRESULT Refuse(RegistrarMode) { return E_FAIL; }
// What a refused library answers with: no class, nothing to register.
const ServerDefinition kRefusedServer = {&g_module, {}, nullptr, kAppId, nullptr, nullptr, Refuse};

const ServerDefinition& Server() { return g_refused ? kRefusedServer : kServer; }

// Runs as the library loads.
__attribute__((constructor)) void CheckHost() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  g_refused = n > 0 && HostRefused(std::string_view(path, static_cast<size_t>(n)));
}

}  // namespace
}  // namespace barkeeper

PLATFORM_COMPONENT_SERVER(Barkeeper, barkeeper::Server())
