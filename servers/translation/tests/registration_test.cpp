/*
 * Tests what the server's registration entry points write into the classes root of the registry
 * store and what unregistration removes. Expected() builds every key and value that registering
 * into an empty store must produce, and each test compares it with the fixture's dump of the
 * classes root. The cases are a single run and a repeated run over planted extra values. Others
 * unregister beside another server's keys, run the external register tool, and try a store that
 * refuses writes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "component_fixture.h"
#include "platform/component/hresult.h"
#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/registry.h"

namespace glosshub {
namespace {

using namespace platform::component;
namespace reg = platform::system::registry;
using platform::system::ERROR_SUCCESS;
using platform::system::Hive;

constexpr char kAppId[] = "{40095194-B982-4D12-A4BD-CBBDD7D40A01}";
constexpr char kLibId[] = "{158A02BB-CE88-4A5E-AD0C-32844D6EB93A}";

// One row per class: the name used in ProgIDs and descriptions, its CLSID and its interface IID.
struct ClassRow {
  const char* name;
  const char* clsid;
  const char* iid;
};
constexpr ClassRow kRows[] = {
    {"Translate", "{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}", "{857A98BE-A71E-4D90-B9CF-85B7BA7417DF}"},
    {"UserTranslate", "{F37007B9-99EC-4979-BBAD-ACFD47536C41}", "{77794D38-D7DA-491F-A9A6-CA8E9B50ADA9}"},
    {"TrdParse", "{1B552E4F-93D1-4667-A7BE-292165DB947A}", "{A2EDAF6D-12DD-485F-859E-35BD7C4466D1}"},
    {"HtmlModify", "{2276E633-06DF-4F04-8BAC-3FF9BF3EFCF7}", "{1ACEC232-6CB6-4159-9F19-C7E24B2D87DF}"},
    {"VlmDict", "{A704481C-EF8C-4824-8B38-56651022191E}", "{D5A945BB-F4B8-411C-895C-2CC0567242F5}"},
    {"VlmListDicts", "{280077C4-B8FD-4BF7-AE5D-5394EA0F3AA6}", "{13EC45BD-2B3F-469D-95D1-954E8134E2F6}"},
    {"VlmDictData", "{C5E5126A-7D36-460E-8058-670338D5902B}", "{FA4389AA-BB96-4892-AF4F-2A0739A4018C}"},
};

class GlosshubRegistrationTest : public component_test::ComponentTest {
 protected:
  static std::string Library() { return BuiltFile("libglosshub.so"); }

  static HRESULT Run(bool unregister) {
    return CallEntry(Library(), unregister ? "DllUnregisterServer" : "DllRegisterServer");
  }

  // Every key and value registration writes into an empty store.
  static std::set<std::string> Expected() {
    // A key appears as its path and a value as "key|name=value", with an empty name for the
    // default value. For VlmDict, for instance, the versioned ProgID is "Glosshub.VlmDict.1" and
    // its default value reads "Glosshub.VlmDict.1|=VlmDict Class".
    const std::string path = Library();
    // The four top-level keys appear too, since registering into an empty store creates them.
    std::set<std::string> k = {"CLSID", "AppID", "TypeLib", "Interface"};
    for (const ClassRow& r : kRows) {
      const std::string n = r.name, g = r.clsid, desc = n + " Class";
      const std::string v = "Glosshub." + n + ".1", i = "Glosshub." + n, c = "CLSID\\" + g;
      k.insert({v, v + "|=" + desc, v + "\\CLSID", v + "\\CLSID|=" + g});
      k.insert({i, i + "|=" + desc, i + "\\CLSID", i + "\\CLSID|=" + g, i + "\\CurVer",
                i + "\\CurVer|=" + v});
      k.insert({c, c + "|=" + desc, c + "|AppID=" + kAppId, c + "\\ProgID", c + "\\ProgID|=" + v,
                c + "\\VersionIndependentProgID", c + "\\VersionIndependentProgID|=" + i,
                c + "\\Programmable", c + "\\InprocServer32", c + "\\InprocServer32|=" + path,
                c + "\\InprocServer32|ThreadingModel=Apartment", c + "\\TypeLib",
                c + "\\TypeLib|=" + kLibId});
      const std::string f = std::string("Interface\\") + r.iid;
      k.insert({f, f + "|=I" + n, f + "\\TypeLib", f + "\\TypeLib|=" + kLibId,
                f + "\\TypeLib|Version=1.0"});
    }
    const std::string a = std::string("AppID\\") + kAppId;
    k.insert({a, a + "|=Glosshub", "AppID\\Glosshub.DLL", "AppID\\Glosshub.DLL|AppID=" + std::string(kAppId)});
    const std::string t = std::string("TypeLib\\") + kLibId, t1 = t + "\\1.0";
    // HELPDIR is the library path cut after its last '/', keeping that slash.
    k.insert({t, t1, t1 + "|=Glosshub 1.0 Type Library", t1 + "\\409", t1 + "\\409\\linux",
              t1 + "\\409\\linux|=" + path, t1 + "\\FLAGS", t1 + "\\FLAGS|=0", t1 + "\\HELPDIR",
              t1 + "\\HELPDIR|=" + path.substr(0, path.rfind('/') + 1)});
    return k;
  }

  // Another server's keys beside Glosshub's.
  static void PlantForeignKeys() {
    // These sit under the same top-level keys that Glosshub uses, so unregistering must remove
    // Glosshub's own subkeys without deleting CLSID or AppID themselves.
    const std::string other = "{0F0F0F0F-0000-1111-2222-333333333333}";
    ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "CLSID\\" + other + "\\InprocServer32", "", "/x.so"),
              ERROR_SUCCESS);
    ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "AppID\\" + other, "", "Other"), ERROR_SUCCESS);
    ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "Other.Thing\\CLSID", "", other), ERROR_SUCCESS);
  }
};

TEST_F(GlosshubRegistrationTest, WritesEveryKeyOfTheClassesTheAppIdAndTheTypeLibrary) {
  ASSERT_EQ(Run(false), S_OK);
  EXPECT_EQ(component_test::DumpClassesRoot(), Expected());
}

// The "Planted" values on each class key and on its Programmable key must be gone after the second
// run. This shows that registering replaces a class's keys rather than adding to them.
TEST_F(GlosshubRegistrationTest, RegisteringTwiceLeavesOneSet) {
  ASSERT_EQ(Run(false), S_OK);
  for (const ClassRow& r : kRows) {
    const std::string c = std::string("CLSID\\") + r.clsid;
    ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, c, "Planted", "x"), ERROR_SUCCESS);
    ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, c + "\\Programmable", "Planted", "x"),
              ERROR_SUCCESS);
  }
  ASSERT_EQ(Run(false), S_OK);
  EXPECT_EQ(component_test::DumpClassesRoot(), Expected());
}

TEST_F(GlosshubRegistrationTest, UnregisteringKeepsSharedAndForeignKeys) {
  PlantForeignKeys();
  const auto before = component_test::DumpClassesRoot();
  ASSERT_EQ(Run(false), S_OK);
  ASSERT_EQ(Run(true), S_OK);
  auto after = component_test::DumpClassesRoot();
  // Only the keys no script removes stay behind: TypeLib and Interface.
  EXPECT_EQ(after.erase("TypeLib") + after.erase("Interface"), 2u);
  EXPECT_EQ(after, before);

  // Alone in the store, CLSID and AppID themselves stay too.
  ASSERT_EQ(reg::DeleteTree(Hive::kClassesRoot, ""), ERROR_SUCCESS);
  ASSERT_EQ(Run(false), S_OK);
  ASSERT_EQ(Run(true), S_OK);
  EXPECT_EQ(component_test::DumpClassesRoot(),
            (std::set<std::string>{"AppID", "CLSID", "Interface", "TypeLib"}));
}

TEST_F(GlosshubRegistrationTest, IndependentProgIdKeysBearTheirRegisteredNames) {
  ASSERT_EQ(Run(false), S_OK);
  for (const ClassRow& r : kRows) {
    const std::string c = std::string("CLSID\\") + r.clsid;
    std::string independent, clsid;
    ASSERT_EQ(reg::ReadString(Hive::kClassesRoot, c + "\\VersionIndependentProgID", "", independent),
              ERROR_SUCCESS);
    EXPECT_EQ(independent, std::string("Glosshub.") + r.name);
    ASSERT_EQ(reg::ReadString(Hive::kClassesRoot, independent + "\\CLSID", "", clsid), ERROR_SUCCESS)
        << independent;
    EXPECT_EQ(clsid, r.clsid);
  }
}

TEST_F(GlosshubRegistrationTest, TheRegisterToolDoesTheSame) {
  PlantForeignKeys();
  const auto before = component_test::DumpClassesRoot();
  // "/s" runs the tool silently. The store then also holds the planted foreign keys, so each
  // expected line is checked for presence instead of comparing whole sets.
  auto outcome = RunRegisterTool({"/s", Library()});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  auto registered = component_test::DumpClassesRoot();
  for (const std::string& line : Expected()) EXPECT_EQ(registered.count(line), 1u) << line;

  // With "/u" the tool unregisters, and the store must return to its state before registering
  // apart from TypeLib and Interface.
  outcome = RunRegisterTool({"/u", "/s", Library()});
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  auto after = component_test::DumpClassesRoot();
  after.erase("TypeLib");
  after.erase("Interface");
  EXPECT_EQ(after, before);
}

// Both the entry point and the tool must fail, and the tool reports the failure as exit status 5.
TEST_F(GlosshubRegistrationTest, AStoreThatCannotBeWrittenFails) {
  MakeStoreUnwritable();
  const HRESULT reg_hr = Run(false);
  EXPECT_TRUE(Failed(reg_hr)) << std::hex << reg_hr;
  EXPECT_EQ(RunRegisterTool({"/s", Library()}).status, 5);
}

}  // namespace
}  // namespace glosshub
