/*
 * Tests activation end to end against the built test server library: each test starts with the
 * server registered through its own DllRegisterServer and ends by freeing unused libraries and
 * requiring that no server stays loaded. The tests cover lookup by CLSID and ProgID, object
 * identity and interface queries, the references and locks that decide when the library may
 * unload, the codes for broken registrations and ProgID chains, the export table, and
 * unregistration.
 */
#include "platform/component/activation.h"

#include <gtest/gtest.h>

#include "component_fixture.h"
#include "platform/component/bstr.h"
#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/registry.h"
#include "test_server.h"

namespace component_test {
namespace {

using namespace platform::component;
namespace reg = platform::system::registry;
using platform::system::ERROR_SUCCESS;
using platform::system::Hive;

class ActivationTest : public ComponentTest {
 protected:
  void SetUp() override {
    // CallEntry loads the library and lets it go again, so the next check proves registration left
    // no handle behind.
    ASSERT_EQ(RunEntry("DllRegisterServer"), S_OK);
    ASSERT_FALSE(IsLoaded(ServerPath())) << "registration must not leave the server loaded";
  }
  void TearDown() override {
    // An object a test leaks would keep its server loaded and fail the count check here.
    FreeUnusedLibraries();
    EXPECT_EQ(LoadedServerCount(), 0u);
  }

  static std::string ServerPath() { return BuiltFile("libcomponent_test_server.so"); }

  static HRESULT RunEntry(const char* name) { return CallEntry(ServerPath(), name); }
};

TEST_F(ActivationTest, CreatesByClsidAndByProgIdThroughCurVer) {
  CLSID by_independent, by_version;
  ASSERT_EQ(ClsidFromProgId(kIndependentProgId, by_independent), S_OK);
  ASSERT_EQ(ClsidFromProgId("qobtest.THING.1", by_version), S_OK);  // names without case
  // Both ProgIDs must reach the same class, the independent one by following its CurVer key.
  EXPECT_EQ(by_independent, kThingClsid);
  EXPECT_EQ(by_version, kThingClsid);
  EXPECT_TRUE(IsProgIdRegistered(kIndependentProgId));

  ComPtr<ICounter> counter;
  ASSERT_EQ(CreateInstance(by_independent, counter), S_OK);
  int32_t sum = 0;
  EXPECT_EQ(counter->Add(2, 40, &sum), S_OK);
  EXPECT_EQ(sum, 42);

  ComPtr<INamer> namer;
  ASSERT_EQ(counter.As(namer), S_OK);
  // The name goes in as Windows-1252 bytes and must come back byte for byte from the object.
  EXPECT_EQ(namer->SetName(Bstr::FromAnsi("caf\xE9").Get()), S_OK);
  Bstr name;
  EXPECT_EQ(namer->GetName(name.Put()), S_OK);
  EXPECT_EQ(name.ToAnsi(), "caf\xE9");
  EXPECT_EQ(namer->SetName(nullptr), S_OK);  // null reads as empty
  EXPECT_EQ(namer->GetName(name.Put()), S_OK);
  EXPECT_EQ(name.Length(), 0u);

  // One identity, whichever interface is asked.
  ComPtr<IUnknown> a, b;
  ASSERT_EQ(counter.As(a), S_OK);
  ASSERT_EQ(namer.As(b), S_OK);
  EXPECT_EQ(a, b);

  // out starts non-null so the test can see a failed QueryInterface clear it.
  void* none = &sum;
  EXPECT_EQ(counter->QueryInterface(IClassFactory::kIid, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  // A null out argument is refused before any interface lookup.
  EXPECT_EQ(counter->QueryInterface(ICounter::kIid, nullptr), E_POINTER);
}

TEST_F(ActivationTest, TheServerUnloadsOnlyWhenNothingHoldsIt) {
  // Each call takes its own Module handle for the lookup and drops it at the end of the lambda;
  // the later IsLoaded checks show this does not keep the library loaded.
  auto can_unload = [] {
    auto m = platform::modules::Module::LoadFile(ServerPath());
    return reinterpret_cast<DllCanUnloadNowFn>(m.Find("DllCanUnloadNow"))();
  };
  ComPtr<ICounter> counter;
  ASSERT_EQ(CreateInstance(kThingClsid, counter), S_OK);
  EXPECT_EQ(LoadedServerCount(), 1u);
  EXPECT_EQ(can_unload(), S_FALSE);
  // FreeUnusedLibraries returns how many servers it unloaded: none while the object lives.
  EXPECT_EQ(FreeUnusedLibraries(), 0u);
  EXPECT_TRUE(IsLoaded(ServerPath()));

  ComPtr<IClassFactory> factory;
  ASSERT_EQ(GetClassObject(kThingClsid, IClassFactory::kIid, factory.PutVoid()), S_OK);
  // The lock is taken before the object is released, so at the next check only the lock can be
  // holding the server.
  EXPECT_EQ(factory->LockServer(true), S_OK);
  counter.Reset();
  EXPECT_EQ(can_unload(), S_FALSE);  // the lock holds it
  EXPECT_EQ(FreeUnusedLibraries(), 0u);

  // A second object from the same factory; an aggregating caller is refused.
  ComPtr<INamer> namer;
  ASSERT_EQ(factory->CreateInstance(nullptr, INamer::kIid, namer.PutVoid()), S_OK);
  void* out = &out;
  // A non-null outer object asks for aggregation, which the factory refuses while clearing out.
  EXPECT_EQ(factory->CreateInstance(namer.Get(), IUnknown::kIid, &out), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, IClassFactory::kIid, &out), E_NOINTERFACE);
  // The same refusal through the CreateInstance helper, which reaches the factory by CLSID.
  EXPECT_EQ(CreateInstance(kThingClsid, namer.Get(), ICounter::kIid, &out), CLASS_E_NOAGGREGATION);

  EXPECT_EQ(factory->LockServer(false), S_OK);
  EXPECT_EQ(can_unload(), S_FALSE);  // the object holds it
  namer.Reset();
  factory.Reset();
  // With the factory, the object and the lock all gone, the server reports it can unload, yet it
  // stays loaded until FreeUnusedLibraries removes it.
  EXPECT_EQ(can_unload(), S_OK);
  EXPECT_TRUE(IsLoaded(ServerPath()));
  EXPECT_EQ(FreeUnusedLibraries(), 1u);
  EXPECT_EQ(LoadedServerCount(), 0u);
  EXPECT_FALSE(IsLoaded(ServerPath()));
}

TEST_F(ActivationTest, FailuresComeBackWithTheirCodes) {
  const std::string unknown = "{5C1D2E3F-0A1B-4C2D-8E3F-000000000001}";
  const std::string missing_file = "{5C1D2E3F-0A1B-4C2D-8E3F-000000000002}";
  const std::string no_entry = "{5C1D2E3F-0A1B-4C2D-8E3F-000000000003}";
  const std::string relative = "{5C1D2E3F-0A1B-4C2D-8E3F-000000000004}";
  const std::string no_server = "{5C1D2E3F-0A1B-4C2D-8E3F-000000000005}";
  // Builds the CLSID\{guid}\InprocServer32 key path whose default value names the server file.
  auto server_key = [](const std::string& g) { return "CLSID\\" + g + "\\InprocServer32"; };
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, server_key(missing_file), "", Folder() + "/nope.so"),
            ERROR_SUCCESS);
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, server_key(no_entry), "", BuiltFile("libtestmod.so")),
            ERROR_SUCCESS);
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, server_key(relative), "", "libtestmod.so"),
            ERROR_SUCCESS);
  // This class key exists but has no InprocServer32 sub-key, which still counts as not registered.
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "CLSID\\" + no_server, "", "No Server"),
            ERROR_SUCCESS);
  // Each case stops at a different stage of activation: no class key, no server key, a file that
  // cannot be loaded, a relative path, a library without the entry point, and a registered server
  // that returns CLASS_E_CLASSNOTAVAILABLE for kUnplugged.
  const struct {
    std::string clsid;
    HRESULT expected;
  } cases[] = {
      {unknown, REGDB_E_CLASSNOTREG},
      {no_server, REGDB_E_CLASSNOTREG},
      {missing_file, CO_E_DLLNOTFOUND},
      {relative, CO_E_DLLNOTFOUND},  // never searched for
      {no_entry, CO_E_ERRORINDLL},
      {GuidToString(kUnplugged), CLASS_E_CLASSNOTAVAILABLE},
  };
  for (const auto& c : cases) {
    CLSID clsid;
    ASSERT_TRUE(ParseGuid(c.clsid, clsid));
    // out starts non-null so each failure is seen to clear it.
    void* out = &clsid;
    EXPECT_EQ(CreateInstance(clsid, nullptr, IUnknown::kIid, &out), c.expected) << c.clsid;
    EXPECT_EQ(out, nullptr) << c.clsid;
  }
  EXPECT_FALSE(IsLoaded(BuiltFile("libtestmod.so")) && LoadedServerCount() > 1);
}

TEST_F(ActivationTest, ProgIdsThatLeadNowhereFail) {
  // Cycle.B points back at Cycle.A in lower case, which closes the loop only because ProgID names
  // are compared without case.
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "Cycle.A\\CurVer", "", "Cycle.B"), ERROR_SUCCESS);
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "Cycle.B\\CurVer", "", "cycle.a"), ERROR_SUCCESS);
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "Dangling\\CurVer", "", "Gone.1"), ERROR_SUCCESS);
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "BadClsid\\CLSID", "", "{not a guid}"),
            ERROR_SUCCESS);
  // NoClsid has neither a CurVer nor a CLSID sub-key.
  ASSERT_EQ(reg::CreateKey(Hive::kClassesRoot, "NoClsid"), ERROR_SUCCESS);
  // A chain one step longer than allowed.
  for (int i = 0; i <= kMaxCurVerSteps; ++i) {
    ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "Chain." + std::to_string(i) + "\\CurVer", "",
                               "Chain." + std::to_string(i + 1)),
              ERROR_SUCCESS);
  }
  // With kMaxCurVerSteps + 1 CurVer links, Chain.0 needs one step too many and fails, while
  // Chain.1 needs exactly kMaxCurVerSteps and reaches the CLSID.
  ASSERT_EQ(reg::WriteString(Hive::kClassesRoot, "Chain." + std::to_string(kMaxCurVerSteps + 1) +
                                                     "\\CLSID",
                             "", GuidToString(kThingClsid)),
            ERROR_SUCCESS);
  // Names that lead to no key or to a key without a CLSID give CO_E_CLASSSTRING; chains that loop,
  // dangle, run too long or end in an unparsable GUID give REGDB_E_INVALIDVALUE.
  const struct {
    const char* prog_id;
    HRESULT expected;
  } cases[] = {
      {"Not.Registered", CO_E_CLASSSTRING}, {"", CO_E_CLASSSTRING},
      {"NoClsid", CO_E_CLASSSTRING},        {"Cycle.A", REGDB_E_INVALIDVALUE},
      {"Dangling", REGDB_E_INVALIDVALUE},   {"BadClsid", REGDB_E_INVALIDVALUE},
      {"Chain.0", REGDB_E_INVALIDVALUE},    {"Chain.1", S_OK},
  };
  for (const auto& c : cases) {
    CLSID clsid;
    EXPECT_EQ(ClsidFromProgId(c.prog_id, clsid), c.expected) << c.prog_id;
    // IsProgIdRegistered must be true exactly when the lookup succeeds.
    EXPECT_EQ(IsProgIdRegistered(c.prog_id), c.expected == S_OK) << c.prog_id;
  }
}

TEST_F(ActivationTest, TheEntryPointsAreInTheExportTable) {
  auto m = platform::modules::Module::LoadFile(ServerPath());
  ASSERT_NE(m.Table(), nullptr);
  // The table holds these four entries and no more.
  ASSERT_EQ(m.Table()->count, 4u);
  for (const char* name :
       {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"}) {
    EXPECT_NE(m.Find(name), nullptr) << name;
  }
  // Ordinal 2 must resolve to the same function as the name DllGetClassObject.
  EXPECT_EQ(m.Find(2u), m.Find("DllGetClassObject"));
}

TEST_F(ActivationTest, UnregisteringRemovesTheServer) {
  // The dump lists every key and value, so only the four root keys survive, with nothing left
  // below them.
  ASSERT_EQ(RunEntry("DllUnregisterServer"), S_OK);
  EXPECT_FALSE(IsProgIdRegistered(kIndependentProgId));
  ComPtr<ICounter> counter;
  EXPECT_EQ(CreateInstance(kThingClsid, counter), REGDB_E_CLASSNOTREG);
  const std::set<std::string> left = {"AppID", "CLSID", "Interface", "TypeLib"};
  EXPECT_EQ(DumpClassesRoot(), left);
}

}  // namespace
}  // namespace component_test
