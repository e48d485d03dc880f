// A helper object for the browser host's tests: it keeps its site and shows
// the test bar through it.
#include "browser/interfaces.h"
#include "browser/site_holder.h"
#include "platform/component/server.h"
#include "platform/system/registry.h"
#include "test_helper.h"

namespace browser_test {
namespace {

using namespace platform::component;
namespace sys = platform::system;

// CHelper objects and the class object are built against this module.
ServerModule g_module;

class CHelper : public Object<browser::IObjectWithSite> {
 public:
  explicit CHelper(ServerModule& module) : Object(module) {}
  // The site is kept first and then used at once to show kTestBar; BrowserHost records this as a
  // bar request.
  HRESULT SetSite(IUnknown* site) override {
    site_.Set(site);
    browser::ShowBrowserBar(site, kTestBar, true);
    return S_OK;
  }
  // GetSite hands out the kept site through SiteHolder.
  HRESULT GetSite(const IID& iid, void** out) override { return site_.Get(iid, out); }

 private:
  browser::SiteHolder site_;
};

ClassObject<CHelper> g_helper_class(g_module);

// There is a single class row; the index argument is not used.
Script ClassRowScript(size_t) {
  return ClassScript({kHelperClsidText, "Helper Class", "BrowserTest.Helper.1",
                      "BrowserTest.Helper", "Apartment", "", ""});
}

// Registering creates the helper's key under kBrowserHelperObjectsKey, and unregistering deletes
// it. A key that is already missing counts as success.
HRESULT HelperKey(RegistrarMode mode) {
  const std::string key = std::string(browser::kBrowserHelperObjectsKey) + "\\" + kHelperClsidText;
  const auto rc = mode == RegistrarMode::kRegister
                      ? sys::registry::CreateKey(sys::Hive::kLocalMachine, key)
                      : sys::registry::DeleteTree(sys::Hive::kLocalMachine, key);
  return rc == sys::ERROR_SUCCESS || rc == sys::ERROR_FILE_NOT_FOUND ? S_OK : E_FAIL;
}

// kHelperClsid is mapped to the one static class object.
const ServerClass kClassTable[] = {
    {kHelperClsid, [] { return static_cast<IClassFactory*>(&g_helper_class); }}};

const ServerDefinition kServer = {&g_module, kClassTable, ClassRowScript,
                                  "{7F228D9D-399F-4AFA-A487-2EF8507A35C2}",
                                  nullptr, nullptr, HelperKey};

}  // namespace
}  // namespace browser_test

// Exports the server entry points the host test looks up, such as DllRegisterServer and
// DllCanUnloadNow.
PLATFORM_COMPONENT_SERVER(Browser_test_helper, browser_test::kServer)
