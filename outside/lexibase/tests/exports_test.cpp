// The deliverable's export table: every function under its ordinal and name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lexibase/lexibase.h"
#include "platform/modules/modules.h"

namespace {

// Loads the module by name and checks its export table both ways: each listed ordinal and each
// listed name must resolve to the very address this test links against, so an export that is
// renumbered, renamed or pointed elsewhere fails here.
TEST(LexibaseExports, EveryOrdinalAndNameReachesTheFunction) {
  const auto module = platform::modules::Module::Load("Lexibase");
  ASSERT_TRUE(module.IsLoaded());
  ASSERT_NE(module.Table(), nullptr);
  // One expected export: the ordinal and the name a caller may look it up by, and the function's
  // own address to compare both lookups against.
  struct Row {
    uint32_t ordinal;
    const char* name;
    void* address;
  };
  const Row rows[] = {
      {1, "LbCreate", reinterpret_cast<void*>(&LbCreate)},
      {2, "LbOpen", reinterpret_cast<void*>(&LbOpen)},
      {3, "LbOpenFromFile", reinterpret_cast<void*>(&LbOpenFromFile)},
      {10, "LbFlush", reinterpret_cast<void*>(&LbFlush)},
      {11, "LbSaveToFile", reinterpret_cast<void*>(&LbSaveToFile)},
      {20, "LbClose", reinterpret_cast<void*>(&LbClose)},
      {30, "LbAdd", reinterpret_cast<void*>(&LbAdd)},
      {32, "LbPut", reinterpret_cast<void*>(&LbPut)},
      {40, "LbFind", reinterpret_cast<void*>(&LbFind)},
      {41, "LbRead", reinterpret_cast<void*>(&LbRead)},
      {42, "LbFindPartial", reinterpret_cast<void*>(&LbFindPartial)},
      {51, "LbDelete", reinterpret_cast<void*>(&LbDelete)},
      {70, "LbPack", reinterpret_cast<void*>(&LbPack)},
      {80, "LbCount", reinterpret_cast<void*>(&LbCount)},
      {81, "LbGetDeletedCount", reinterpret_cast<void*>(&LbGetDeletedCount)},
      {90, "LbGetLastError", reinterpret_cast<void*>(&LbGetLastError)},
      {91, "LbResetError", reinterpret_cast<void*>(&LbResetError)},
      {100, "LbGetPosition", reinterpret_cast<void*>(&LbGetPosition)},
      {101, "LbGetDataSize", reinterpret_cast<void*>(&LbGetDataSize)},
      {102, "LbSetPosition", reinterpret_cast<void*>(&LbSetPosition)},
      {120, "LbIsModified", reinterpret_cast<void*>(&LbIsModified)},
      {121, "LbSetModified", reinterpret_cast<void*>(&LbSetModified)},
      {122, "LbNext", reinterpret_cast<void*>(&LbNext)},
      {123, "LbPrevious", reinterpret_cast<void*>(&LbPrevious)},
      {132, "LbLock", reinterpret_cast<void*>(&LbLock)},
      {133, "LbGetProperty", reinterpret_cast<void*>(&LbGetProperty)},
      {134, "LbSetProperty", reinterpret_cast<void*>(&LbSetProperty)},
      {140, "LbChangeCount", reinterpret_cast<void*>(&LbChangeCount)},
  };
  // The table must hold exactly as many entries as there are rows, so an export added to the
  // module but not listed here also fails.
  EXPECT_EQ(module.Table()->count, std::size(rows));
  // Gathers the ordinals used by the rows, to show no two rows claim the same one.
  std::set<uint32_t> ordinals;
  for (const Row& row : rows) {
    // The ordinal and the name are looked up separately; the row's name is printed on either
    // failure.
    EXPECT_EQ(module.Find(row.ordinal), row.address) << row.name;
    EXPECT_EQ(module.Find(row.name), row.address) << row.name;
    ordinals.insert(row.ordinal);
  }
  // Equal sizes mean every row used a distinct ordinal; a repeated ordinal would shrink the set
  // below the row count.
  EXPECT_EQ(ordinals.size(), std::size(rows));
  // Ordinal 4 lies in the gap after LbOpenFromFile's ordinal 3; an ordinal that no row lists must
  // resolve to null.
  EXPECT_EQ(module.Find(uint32_t{4}), nullptr);
}

}  // namespace
