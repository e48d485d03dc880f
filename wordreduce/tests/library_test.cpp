// The library as a caller sees it: loaded by name, exports found by name
// and by ordinal.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/modules/modules.h"
#include "stemora/stemora.h"

namespace {

// Twenty exports span ordinals 1 to 22, with 8 and 10 left unused; each name must resolve, and its
// ordinal must give the same address.
TEST(StemoraLibraryTest, ExportsTwentyFunctionsByNameAndOrdinal) {
  const platform::modules::Module module = platform::modules::Module::Load("Stemora");
  ASSERT_TRUE(module.IsLoaded());
  const platform::modules::ExportTable* table = module.Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->count, 20u);
  const std::pair<uint32_t, const char*> expected[] = {
      {1, "StmOpen"},           {2, "StmClose"},          {3, "StmReduceWord"},
      {4, "StmDestroyHandle"},  {5, "StmTypeCount"},      {6, "StmElementRoot"},
      {7, "StmElementType"},    {9, "StmElementPreffix"}, {11, "StmElementMood"},
      {12, "StmElementTime"},   {13, "StmElementPerson"}, {14, "StmElementNumber"},
      {15, "StmElementGender"}, {16, "StmElementDegree"}, {17, "StmElementDirect"},
      {18, "StmElementIndirect"}, {19, "StmGetPtrDicRef"}, {20, "StmSetDataPath"},
      {21, "StmGetDataPath"},   {22, "StmSetRegPath"},
  };
  // Find looks up by name when given a string and by ordinal when given a uint32_t, so every entry
  // is checked through both lookups.
  for (const auto& [ordinal, name] : expected) {
    void* by_name = module.Find(name);
    EXPECT_NE(by_name, nullptr) << name;
    EXPECT_EQ(module.Find(ordinal), by_name) << name;
  }
  EXPECT_EQ(module.Find(uint32_t{8}), nullptr);
  EXPECT_EQ(module.Find(uint32_t{10}), nullptr);
}

TEST(StemoraLibraryTest, CallsThroughTheLoadedLibrary) {
  const platform::modules::Module module = platform::modules::Module::Load("Stemora");
  ASSERT_TRUE(module.IsLoaded());
  // Each address is cast to the type of its declaration in the header, so the calls below check
  // their arguments as direct calls would; the lookups mix ordinals and names.
  auto type_count = reinterpret_cast<decltype(&StmTypeCount)>(module.Find(uint32_t{5}));
  auto set_data_path = reinterpret_cast<decltype(&StmSetDataPath)>(module.Find("StmSetDataPath"));
  auto get_data_path = reinterpret_cast<decltype(&StmGetDataPath)>(module.Find(uint32_t{21}));
  auto open = reinterpret_cast<decltype(&StmOpen)>(module.Find(uint32_t{1}));
  ASSERT_TRUE(type_count && set_data_path && get_data_path && open);
  // Neither 0 nor 12345 is a handle the library issued, so both counts are -1.
  EXPECT_EQ(type_count(0), -1);
  EXPECT_EQ(type_count(12345), -1);
  set_data_path("/no/such/folder");
  EXPECT_STREQ(get_data_path(), "/no/such/folder");
  // Both opens report 0 while the data path names a folder that does not exist.
  EXPECT_EQ(open("0"), 0);
  EXPECT_EQ(open("42"), 0);
  // A null path clears the setting, which then reads back as an empty string, not null.
  set_data_path(nullptr);
  EXPECT_STREQ(get_data_path(), "");
}

}  // namespace
