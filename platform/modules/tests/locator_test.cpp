/*
 * Tests the module locator against real files. The fixture makes a temporary root, and cases plant
 * copies of the TestMod library there under other file names. They then set the installation
 * folders and check which names resolve. LocateModule finds a loaded deliverable or one in those
 * folders, LoadedModulePath answers only for one a Module holds, and LoadLocatedModule loads what
 * LocateModule finds. The fixture puts back the working folder and the installation folders and
 * removes the root.
 */
#include "platform/modules/locator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace platform::modules {
namespace {

namespace fs = std::filesystem;

class ModuleLocatorTest : public ::testing::Test {
 protected:
  ModuleLocatorTest() {
    // mkdtemp fills in the XXXXXX of the pattern in place and creates that folder, which becomes
    // root_.
    char pattern[] = "/tmp/qob_locator_XXXXXX";
    root_ = ::mkdtemp(pattern);
    saved_cwd_ = fs::current_path();
    saved_folders_ = InstallationFolders();
  }
  ~ModuleLocatorTest() override {
    fs::current_path(saved_cwd_);
    SetInstallationFolders(saved_folders_);
    fs::remove_all(root_);
  }
  // A copy of the test library under another deliverable name.
  std::string Plant(const std::string& folder, const std::string& file_name) {
    // Loading TestMod yields the path of the built test library to copy. The copy's file name
    // decides the name it is found under: "libplanted.so" is found as "Planted", because
    // ModuleFileName lower-cases names.
    Module source = Module::Load("TestMod");
    EXPECT_TRUE(source.IsLoaded());
    fs::create_directories(root_ / folder);
    const fs::path target = root_ / folder / file_name;
    fs::copy_file(source.Path(), target, fs::copy_options::overwrite_existing);
    return target.string();
  }

  fs::path root_;
  fs::path saved_cwd_;
  std::vector<std::string> saved_folders_;
};

TEST_F(ModuleLocatorTest, ALoadedDeliverableResolvesToItsFile) {
  SetInstallationFolders({});
  Module loaded = Module::Load("TestMod");
  ASSERT_TRUE(loaded.IsLoaded());
  EXPECT_EQ(fs::canonical(LocateModule("TestMod")), fs::canonical(loaded.Path()));
  // A name holding a slash resolves to nothing, like an empty name.
  EXPECT_EQ(LocateModule("../TestMod"), "");
  EXPECT_EQ(LocateModule(""), "");
}

TEST_F(ModuleLocatorTest, OnlyALoadedDeliverableCountsAsLoaded) {
  // A copy in an installation folder is there, not loaded.
  Plant("installed", "libplanted.so");
  SetInstallationFolders({(root_ / "installed").string()});
  EXPECT_FALSE(LocateModule("Planted").empty());
  EXPECT_EQ(LoadedModulePath("Planted"), "");
  EXPECT_EQ(LoadedModulePath("../TestMod"), "");
  EXPECT_EQ(LoadedModulePath(""), "");
  // No Module of this case holds TestMod yet, so it does not count as loaded.
  EXPECT_EQ(LoadedModulePath("TestMod"), "");
  {
    Module loaded = Module::Load("TestMod");
    ASSERT_TRUE(loaded.IsLoaded());
    EXPECT_EQ(fs::canonical(LoadedModulePath("TestMod")), fs::canonical(loaded.Path()));
  }
  // Unloaded again: the name no longer resolves to a loaded file.
  EXPECT_EQ(LoadedModulePath("TestMod"), "");
}

TEST_F(ModuleLocatorTest, OnlyTheInstallationFoldersAreSearched) {
  // A library in the current folder is never found, whatever the name.
  Plant("cwd", "libplanted.so");
  fs::current_path(root_ / "cwd");
  // Both entries are relative, so the setter drops them and the list ends empty. The copy in the
  // current folder stays out of reach.
  SetInstallationFolders({"cwd", "relative/folder"});  // relative entries dropped
  EXPECT_TRUE(InstallationFolders().empty());
  EXPECT_EQ(LocateModule("Planted"), "");
  EXPECT_FALSE(LoadLocatedModule("Planted").IsLoaded());

  const std::string second = Plant("second", "libplanted.so");
  const std::string first = Plant("first", "libplanted.so");
  // Folders are tried in order. "empty" holds no library and is passed over, and the trailing
  // slash on "first" still gives a path with a single slash. "first" wins over "second" although
  // both hold libplanted.so.
  SetInstallationFolders({(root_ / "empty").string(), (root_ / "first").string() + "/",
                          (root_ / "second").string()});
  EXPECT_EQ(LocateModule("Planted"), (root_ / "first/libplanted.so").string());
  Module m = LoadLocatedModule("Planted");
  ASSERT_TRUE(m.IsLoaded());
  EXPECT_EQ(m.Path(), (root_ / "first/libplanted.so").string());

  // LocateProgram searches the same folders for the name as given; only "second" holds this
  // script.
  std::ofstream(root_ / "second/qob_tool") << "#!/bin/sh\n";
  EXPECT_EQ(LocateProgram("qob_tool"), (root_ / "second/qob_tool").string());
  EXPECT_EQ(LocateProgram("missing_tool"), "");
  EXPECT_EQ(LocateProgram("../second/qob_tool"), "");
}

}  // namespace
}  // namespace platform::modules
