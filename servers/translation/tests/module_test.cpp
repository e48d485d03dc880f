/*
 * Checks the server module's fixed description. It covers how a module path is cut into its folder
 * and which folder the application object reports, both when linked into this test program and
 * when loaded from a probe library. It also checks the seven-row class table with its identifiers
 * and lookup, the type library's interfaces, members and dispatch ids, and the exports of a
 * freshly loaded library. The class table and the type library are compared index by index, so
 * both must list the classes in the same order.
 */
#include "module.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app.h"
#include "component_fixture.h"
#include "platform/component/activation.h"
#include "platform/modules/modules.h"
#include "type_library.h"

namespace glosshub {
namespace {

using namespace platform::component;

// The folder is everything up to and including the last slash or backslash, but only when a dot
// follows that separator. In "/opt/q.d/glosshub" the only dot lies in the folder part, so the
// whole path comes back unchanged, as it does for a path with no separator before its dot.
TEST(GlosshubModuleTest, ModuleFolderIsCutAfterTheLastSeparator) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\Programs\\Glosshub.dll", "C:\\Programs\\"},
      {"C:\\x\\Glosshub.dll", "C:\\x\\"},
      {"/opt/q/libglosshub.so", "/opt/q/"},
      {"C:/mixed\\dir/Glosshub.dll", "C:/mixed\\dir/"},
      {"C:\\Programs\\Glosshub", "C:\\Programs\\Glosshub"},  // no dot
      {"/opt/q.d/glosshub", "/opt/q.d/glosshub"},            // the dot is the folder's
      {"Glosshub.dll", "Glosshub.dll"},                      // no separator before the dot
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ModuleFolderOf(c.path), c.folder) << c.path;
}

TEST(GlosshubModuleTest, AppKeepsTheFolderOfItsOwnFile) {
  // Linked into this program, the application object names the program,
  // whose file name has no dot: the folder is the whole path.
  const std::string program = component_test::sys::testing::ProgramFolder() + "/glosshub_tests";
  // The test program is named glosshub_tests, with no dot, so ModuleFolder gives back the whole
  // path and equals ModulePath.
  EXPECT_EQ(CGlosshubApp::Instance().ModulePath(), program);
  EXPECT_EQ(CGlosshubApp::Instance().ModuleFolder(), program);

  // Loaded as a shared library, it names that library's folder.
  auto probe = platform::modules::Module::LoadFile(
      component_test::sys::testing::ProgramFolder() + "/libglosshub_app_probe.so");
  ASSERT_TRUE(probe.IsLoaded());
  auto folder = reinterpret_cast<const char* (*)()>(probe.Find("GlosshubProbeModuleFolder"));
  ASSERT_NE(folder, nullptr);
  // The probe library's file name has a dot, so its folder ends with the separator.
  EXPECT_EQ(std::string(folder()), component_test::sys::testing::ProgramFolder() + "/");
}

// Rows must come in this order. Each interface name must be "I" plus the class name, and Find on
// each clsid must return the very row in the table, compared by address.
TEST(GlosshubModuleTest, ClassTableHasTheSevenRows) {
  const struct {
    const char* name;
    const char* clsid;
    const char* iid;
    const char* implementation;
    int script;
  } rows[] = {
      {"Translate", "{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}",
       "{857A98BE-A71E-4D90-B9CF-85B7BA7417DF}", "CTranslate", 1008},
      {"UserTranslate", "{F37007B9-99EC-4979-BBAD-ACFD47536C41}",
       "{77794D38-D7DA-491F-A9A6-CA8E9B50ADA9}", "CUserTranslate", 1015},
      {"TrdParse", "{1B552E4F-93D1-4667-A7BE-292165DB947A}",
       "{A2EDAF6D-12DD-485F-859E-35BD7C4466D1}", "CTrdParse", 1010},
      {"HtmlModify", "{2276E633-06DF-4F04-8BAC-3FF9BF3EFCF7}",
       "{1ACEC232-6CB6-4159-9F19-C7E24B2D87DF}", "CHtmlModify", 1012},
      {"VlmDict", "{A704481C-EF8C-4824-8B38-56651022191E}",
       "{D5A945BB-F4B8-411C-895C-2CC0567242F5}", "CCSingleDict", 1013},
      {"VlmListDicts", "{280077C4-B8FD-4BF7-AE5D-5394EA0F3AA6}",
       "{13EC45BD-2B3F-469D-95D1-954E8134E2F6}", "CCListDicts", 1014},
      {"VlmDictData", "{C5E5126A-7D36-460E-8058-670338D5902B}",
       "{FA4389AA-BB96-4892-AF4F-2A0739A4018C}", "CVlmDictData", 1016},
  };
  const auto table = CGlosshubModule::Classes();
  ASSERT_EQ(table.size(), std::size(rows));
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].name, rows[i].name);
    EXPECT_EQ(GuidToString(table[i].clsid), rows[i].clsid);
    EXPECT_EQ(GuidToString(table[i].iid), rows[i].iid);
    EXPECT_EQ(table[i].interface_name, "I" + std::string(rows[i].name));
    EXPECT_EQ(table[i].implementation, rows[i].implementation);
    EXPECT_EQ(table[i].script, rows[i].script);
    EXPECT_EQ(CGlosshubModule::Find(table[i].clsid), &table[i]);
  }
  EXPECT_EQ(CGlosshubModule::kAppId, "{40095194-B982-4D12-A4BD-CBBDD7D40A01}");
  // The AppID is checked both as the module's string and as the APPID_Glosshub GUID, so the two
  // declarations must agree.
  EXPECT_EQ(GuidToString(APPID_Glosshub), CGlosshubModule::kAppId);
}

TEST(GlosshubModuleTest, DescriptionAgreesWithTheClasses) {
  const TypeLibrary& lib = GlosshubLib();
  EXPECT_EQ(lib.name, "GlosshubLib");
  EXPECT_EQ(GuidToString(lib.libid), "{158A02BB-CE88-4A5E-AD0C-32844D6EB93A}");
  EXPECT_EQ(lib.major_version, 1);
  EXPECT_EQ(lib.minor_version, 0);
  EXPECT_EQ(lib.locale, 0x409u);
  EXPECT_EQ(lib.help, "Glosshub 1.0 Type Library");

  // Member counts in table order; the i-th interface must also carry the iid of the i-th class
  // row.
  const std::pair<const char*, size_t> counts[] = {
      {"ITranslate", 19}, {"IUserTranslate", 13}, {"ITrdParse", 22},    {"IHtmlModify", 8},
      {"IVlmDict", 39},   {"IVlmListDicts", 8},   {"IVlmDictData", 37},
  };
  ASSERT_EQ(lib.interfaces.size(), std::size(counts));
  const auto table = CGlosshubModule::Classes();
  for (size_t i = 0; i < lib.interfaces.size(); ++i) {
    const InterfaceInfo& in = lib.interfaces[i];
    EXPECT_EQ(in.name, counts[i].first);
    EXPECT_EQ(in.members.size(), counts[i].second) << in.name;
    EXPECT_EQ(in.help, std::string(in.name) + " Interface");
    EXPECT_EQ(in.iid, table[i].iid) << in.name;
    EXPECT_EQ(FindInterface(lib, in.iid), &in);
    // One dispatch id per member; a property's get and put share theirs.
    std::map<int32_t, std::string> names;
    std::set<std::pair<int32_t, MemberKind>> kinds;
    for (const MemberInfo& m : in.members) {
      EXPECT_GT(m.dispatch_id, 0) << in.name << "." << m.name;
      // A dispatch id may repeat only with the same name and only for a non-method, which allows a
      // property's get and put. The kinds set then rejects a second member with the same id and
      // the same kind.
      const auto [it, fresh] = names.emplace(m.dispatch_id, std::string(m.name));
      EXPECT_TRUE(fresh || (it->second == m.name && m.kind != MemberKind::kMethod))
          << in.name << "." << m.name << " reuses " << m.dispatch_id;
      EXPECT_TRUE(kinds.emplace(m.dispatch_id, m.kind).second) << in.name << "." << m.name;
      const std::string prefix = m.kind == MemberKind::kMethod ? "method " : "property ";
      // IUserTranslate's help texts do not follow the "method name" or "property name" pattern,
      // and two of them are checked one by one below.
      if (in.name != std::string_view("IUserTranslate")) {
        EXPECT_EQ(m.help, prefix + std::string(m.name)) << in.name;
      }
    }
  }
  // These indices into IUserTranslate depend on member order in the type library.
  const MemberInfo& init_user = lib.interfaces[1].members[10];
  EXPECT_EQ(init_user.name, "InitUser");
  EXPECT_EQ(init_user.help, "Initialize translati\xF3n user");
  EXPECT_EQ(lib.interfaces[1].members[8].help, "Get string tranalation Info");
  EXPECT_EQ(lib.interfaces[0].members[1].dispatch_id, 3);  // Open: dispatch id 2 is unused

  ASSERT_EQ(lib.classes.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(lib.classes[i].clsid, table[i].clsid);
    EXPECT_EQ(lib.classes[i].help, std::string(table[i].name) + " Class");
    // Each class's default interface is the interface at the same index, compared by address.
    EXPECT_EQ(lib.classes[i].default_interface, &lib.interfaces[i]);
  }
}

// The loaded library, through its exports.
class GlosshubModuleLibraryTest : public component_test::ComponentTest {};

// A fresh load must export a four-entry table and answer S_OK to DllCanUnloadNow. It must also
// refuse class objects both for an unknown clsid and for every registered class that has no class
// object, clearing the out pointer each time.
TEST_F(GlosshubModuleLibraryTest, EntryPointsAnswerForAFreshLoad) {
  auto m = platform::modules::Module::LoadFile(BuiltFile("libglosshub.so"));
  ASSERT_TRUE(m.IsLoaded());
  ASSERT_NE(m.Table(), nullptr);  // Glosshub_ExportTable
  EXPECT_EQ(m.Table()->count, 4u);
  auto can_unload = reinterpret_cast<DllCanUnloadNowFn>(m.Find("DllCanUnloadNow"));
  auto get = reinterpret_cast<DllGetClassObjectFn>(m.Find("DllGetClassObject"));
  ASSERT_NE(can_unload, nullptr);
  ASSERT_NE(get, nullptr);
  EXPECT_NE(m.Find("DllRegisterServer"), nullptr);
  EXPECT_NE(m.Find("DllUnregisterServer"), nullptr);
  EXPECT_EQ(can_unload(), S_OK);

  CLSID unknown = MakeGuid("00000000-1111-2222-3333-444444444444");
  std::vector<CLSID> asked = {unknown};
  for (const GlosshubClass& c : CGlosshubModule::Classes()) {
    if (!c.class_object) asked.push_back(c.clsid);  // registered, not plugged in yet
  }
  for (const CLSID& clsid : asked) {
    // out starts non-null by pointing at itself, so finding it null afterwards proves the call
    // cleared it.
    void* out = &out;
    EXPECT_EQ(get(clsid, IClassFactory::kIid, &out), CLASS_E_CLASSNOTAVAILABLE)
        << GuidToString(clsid);
    EXPECT_EQ(out, nullptr);
  }
  // A null out pointer gives E_POINTER even for an unknown clsid.
  EXPECT_EQ(get(unknown, IClassFactory::kIid, nullptr), E_POINTER);
  // None of the refused requests left anything holding the server.
  EXPECT_EQ(can_unload(), S_OK);
}

}  // namespace
}  // namespace glosshub
