#include "platform/modules/modules.h"

#include <gtest/gtest.h>

namespace platform::modules {
namespace {

using AddFn = int (*)(int, int);

TEST(Modules, FileNameIsLowerCaseLibSo) {
  EXPECT_EQ(ModuleFileName("Qob"), "libqob.so");
  EXPECT_EQ(ModuleFileName("TestMod"), "libtestmod.so");
}

TEST(Modules, FindsAnExportByNameDecoratedNameAndOrdinal) {
  Module m = Module::Load("TestMod");
  ASSERT_TRUE(m.IsLoaded());
  ASSERT_NE(m.Table(), nullptr);
  EXPECT_EQ(m.Table()->count, 2u);

  void* by_name = m.Find("TmAdd");
  ASSERT_NE(by_name, nullptr);
  EXPECT_EQ(m.Find("_TmAdd@8"), by_name);
  EXPECT_EQ(m.Find(7u), by_name);
  EXPECT_EQ(reinterpret_cast<AddFn>(by_name)(2, 3), 5);
  EXPECT_NE(m.Find(9u), nullptr);
}

TEST(Modules, UnknownNamesOrdinalsAndModulesGiveNull) {
  Module m = Module::Load("TestMod");
  ASSERT_TRUE(m.IsLoaded());
  EXPECT_EQ(m.Find("TmMissing"), nullptr);
  EXPECT_EQ(m.Find("_TmTwice@4"), nullptr);
  EXPECT_EQ(m.Find("malloc"), nullptr);
  EXPECT_EQ(m.Find(""), nullptr);
  EXPECT_EQ(m.Find(8u), nullptr);
  EXPECT_FALSE(Module::Load("NoSuchModule").IsLoaded());
  EXPECT_FALSE(Module::Load("../TestMod").IsLoaded());
  EXPECT_EQ(Module().Find("TmAdd"), nullptr);
}

}  // namespace
}  // namespace platform::modules
