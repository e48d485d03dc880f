// The dictionary classes as clients reach them: by ProgID through the
// registry store, from the server library, and dictionary objects made by
// other deliverables.
#include <gtest/gtest.h>

#include "component_fixture.h"
#include "dict_test_util.h"
#include "platform/component/activation.h"
#include "platform/modules/modules.h"

namespace glosshub {
namespace {

using namespace platform::component;
using glosshub::testing::B;

using NewFn = void* (*)();
using DeleteFn = void (*)(void*);
using IsLiveFn = int (*)(const void*);

// Loads two separately built probe libraries and checks that a dictionary made and deleted through
// one is seen as live, then not live, by the other, so it passes only if both copies consult one
// shared record of live dictionaries.
TEST(CCListDictsLiveTest, DeliverablesSeeEachOthersLiveDictionaries) {
  const std::string folder = platform::system::testing::ProgramFolder();
  auto a = platform::modules::Module::LoadFile(folder + "/libglosshub_dict_probe_a.so");
  auto b = platform::modules::Module::LoadFile(folder + "/libglosshub_dict_probe_b.so");
  ASSERT_TRUE(a.IsLoaded());
  ASSERT_TRUE(b.IsLoaded());
  auto make = reinterpret_cast<NewFn>(a.Find("ProbeNewDict"));
  auto drop = reinterpret_cast<DeleteFn>(a.Find("ProbeDeleteDict"));
  auto live_in_b = reinterpret_cast<IsLiveFn>(b.Find("ProbeIsLiveDict"));
  ASSERT_TRUE(make && drop && live_in_b);
  // The two exports must sit at different addresses, or both loads resolved to one copy and the
  // cross-library check would prove nothing.
  ASSERT_NE(a.Find("ProbeNewDict"), b.Find("ProbeNewDict")) << "two copies";

  void* dict = make();
  EXPECT_EQ(live_in_b(dict), 1);
  drop(dict);
  // The same pointer value is asked about after the drop, so the check relies on ProbeIsLiveDict
  // answering 0 for a deleted dictionary's address.
  EXPECT_EQ(live_in_b(dict), 0);
}

class CCListDictsProgIdTest : public component_test::ComponentTest {};

// Registers the server so both ProgIDs resolve, then checks DllCanUnloadNow: S_FALSE while any
// object is alive or the class factory is locked, S_OK once all are released and the lock is taken
// back.
TEST_F(CCListDictsProgIdTest, BothClassesAreCreatedAndHoldTheServer) {
  const std::string library = BuiltFile("libglosshub.so");
  ASSERT_EQ(CallEntry(library, "DllRegisterServer"), S_OK);
  auto server = platform::modules::Module::LoadFile(library);
  auto can_unload = reinterpret_cast<DllCanUnloadNowFn>(server.Find("DllCanUnloadNow"));
  ASSERT_NE(can_unload, nullptr);

  CLSID dict_id{}, list_id{};
  ASSERT_EQ(ClsidFromProgId("Glosshub.VlmDict", dict_id), S_OK);
  ASSERT_EQ(ClsidFromProgId("Glosshub.VlmListDicts", list_id), S_OK);
  {
    ComPtr<IVlmDict> dict;
    ASSERT_EQ(CreateInstance(dict_id, dict), S_OK);
    ComPtr<IVlmListDicts> list;
    ASSERT_EQ(CreateInstance(list_id, list), S_OK);
    ComPtr<IVlmDict> face;
    // The list class also answers for IVlmDict.
    EXPECT_EQ(list.As(face), S_OK);
    BSTR text = nullptr;
    dict->GetAtribute(7, &text);
    EXPECT_EQ(glosshub::testing::Take(text), "1000000");
    EXPECT_EQ(can_unload(), S_FALSE);
  }
  // Leaving the block released dict, list and face, so nothing holds the server any more.
  EXPECT_EQ(can_unload(), S_OK);

  ComPtr<IClassFactory> factory;
  ASSERT_EQ(GetClassObject(list_id, IClassFactory::kIid, factory.PutVoid()), S_OK);
  factory->LockServer(true);
  EXPECT_EQ(can_unload(), S_FALSE);
  factory->LockServer(false);
  EXPECT_EQ(can_unload(), S_OK);
}

}  // namespace
}  // namespace glosshub
