#include "platform/modules/modules.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

TEST(Modules, LoadsAFileByPathAndFindsPlainNames) {
  Module by_name = Module::Load("TestMod");
  ASSERT_TRUE(by_name.IsLoaded());
  std::string error;
  Module m = Module::LoadFile(by_name.Path(), &error);
  ASSERT_TRUE(m.IsLoaded()) << error;
  EXPECT_EQ(m.Path(), by_name.Path());
  // The file name gives "Testmod", not the table's "TestMod": without its
  // table the library is searched by plain C names.
  EXPECT_EQ(m.Table(), nullptr);
  EXPECT_EQ(m.Find("TmAdd"), by_name.Find("TmAdd"));
  EXPECT_EQ(m.Find(7u), nullptr);
}

// A pinned library stays in the process after its last Module goes; an
// unpinned one is unloaded. Copies under paths of the test's own, so that no
// other case's reference keeps them.
TEST(Modules, APinnedLibraryOutlivesItsModules) {
  Module original = Module::Load("TestMod");
  ASSERT_TRUE(original.IsLoaded());
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("pin_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const bool pinned : {false, true}) {
    SCOPED_TRACE(pinned ? "pinned" : "unpinned");
    const std::string copy = (folder / (pinned ? "libpinned.so" : "libunpinned.so")).string();
    std::filesystem::copy_file(original.Path(), copy);
    {
      Module m = Module::LoadFile(copy);
      ASSERT_TRUE(m.IsLoaded());
      if (pinned) {
        EXPECT_TRUE(m.Pin());
      }
    }
    void* still = dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(still != nullptr, pinned);
    if (still) dlclose(still);
  }
  EXPECT_FALSE(Module().Pin());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

TEST(Modules, LoadFileRefusesMissingFilesAndBareNames) {
  const struct {
    const char* path;
  } cases[] = {{"/no/such/folder/libtestmod.so"}, {"libtestmod.so"}, {""}, {"/"}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Module::LoadFile(c.path, &error).IsLoaded()) << c.path;
    EXPECT_FALSE(error.empty()) << c.path;
  }
}

// A program that holds a library keeps using it after the file is removed
// (an installation cleared or replaced under it): opening the same path again
// takes the copy in the process; a removed file never held is refused.
TEST(Modules, AHeldLibraryOpensByItsPathAfterItsFileIsRemoved) {
  namespace fs = std::filesystem;
  Module original = Module::Load("TestMod");
  ASSERT_TRUE(original.IsLoaded());
  const fs::path folder = fs::temp_directory_path() / ("qob-modules-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path copy = folder / "libtestmod.so";
  fs::copy_file(original.Path(), copy, fs::copy_options::overwrite_existing);

  std::string error;
  Module held = Module::LoadFile(copy.string(), &error);
  ASSERT_TRUE(held.IsLoaded()) << error;
  fs::remove_all(folder);

  Module again = Module::LoadFile(copy.string(), &error);
  ASSERT_TRUE(again.IsLoaded()) << error;
  EXPECT_EQ(again.Find("TmAdd"), held.Find("TmAdd"));
  EXPECT_FALSE(Module::LoadFile((folder / "libother.so").string(), &error).IsLoaded());

  // A FIFO planted where a library is looked for is refused at once, never
  // opened (which would block until someone writes to it).
  fs::create_directories(folder);
  const fs::path fifo = folder / "libplanted.so";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(Module::LoadFile(fifo.string(), &error).IsLoaded());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace platform::modules
