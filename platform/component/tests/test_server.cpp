// The test server: class Thing answers ICounter and INamer; a second row of
// its table is registered but has no class object yet.
#include <string>

#include "platform/component/object.h"
#include "platform/component/server.h"
#include "test_server.h"

namespace component_test {
namespace {

using namespace platform::component;

// The one module of this server: CThing objects, g_thing_class and kServer all take this same
// instance.
ServerModule g_module;

class CThing : public Object<ICounter, INamer> {
 public:
  explicit CThing(ServerModule& module) : Object(module) {}
  // Fails with E_POINTER on a null out pointer; otherwise Add(2, 3, &s) leaves s == 5 and returns
  // S_OK.
  HRESULT Add(int32_t a, int32_t b, int32_t* sum) override {
    if (!sum) return E_POINTER;
    *sum = a + b;
    return S_OK;
  }
  // Each call replaces the stored name; GetName later returns this converted copy.
  HRESULT SetName(BSTR name) override {
    name_ = BstrToAnsi(name);
    return S_OK;
  }
  HRESULT GetName(BSTR* name) override {
    if (!name) return E_POINTER;
    *name = BstrFromAnsi(name_);
    // The caller gets a new BSTR made from name_; a null result from BstrFromAnsi is reported as
    // E_OUTOFMEMORY.
    return *name ? S_OK : E_OUTOFMEMORY;
  }

 private:
  std::string name_;
};

ClassObject<CThing> g_thing_class(g_module);

// Row 0 gives the Thing class; any other row gives the Unplugged one. This matches the order of
// kClassTable.
Script ClassRowScript(size_t row) {
  if (row == 0)
    return ClassScript({GuidToString(kThingClsid), "Thing Class", kProgId, kIndependentProgId,
                        "Apartment", "%APPID%", GuidToString(kLibid)});
  return ClassScript({GuidToString(kUnplugged), "Unplugged Class", "QobTest.Unplugged.1",
                      "QobTest.Unplugged", "Apartment", "%APPID%", GuidToString(kLibid)});
}
// Both class rows name "%APPID%", the same subkey this script places under AppID with default
// value "QobTest".
Script AppScript() {
  return {ScriptKey::Key("AppID", KeyRule::kNeverRemove)
              .Sub(ScriptKey::Key("%APPID%").Default("QobTest"))};
}

const MemberInfo kCounterMembers[] = {{"Add", 1, MemberKind::kMethod, "method Add"}};
// Name is listed twice, as a put and as a get, matching SetName and GetName.
const MemberInfo kNamerMembers[] = {{"Name", 1, MemberKind::kPropertyPut, "property Name"},
                                    {"Name", 1, MemberKind::kPropertyGet, "property Name"}};
const InterfaceInfo kInterfaces[] = {
    {"ICounter", ICounter::kIid, "ICounter Interface", kCounterMembers},
    {"INamer", INamer::kIid, "INamer Interface", kNamerMembers}};
// The Thing coclass points at kInterfaces[0], the ICounter row.
const CoClassInfo kClasses[] = {{"Thing", kThingClsid, "Thing Class", &kInterfaces[0]}};
const TypeLibrary kTypes = {"QobTestLib", kLibid, 1, 0, 0x409, "QobTest 1.0 Type Library",
                            kInterfaces, kClasses};

// The Thing factory lambda returns the static g_thing_class, while the Unplugged row has a null
// factory.
const ServerClass kClassTable[] = {
    {kThingClsid, [] { return static_cast<IClassFactory*>(&g_thing_class); }},
    {kUnplugged, nullptr},
};

const ServerDefinition kServer = {&g_module, kClassTable, ClassRowScript, kAppId,
                                  AppScript,  &kTypes,     nullptr};

}  // namespace
}  // namespace component_test

PLATFORM_COMPONENT_SERVER(Component_test_server, component_test::kServer)
