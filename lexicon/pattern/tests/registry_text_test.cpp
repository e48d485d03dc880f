// ReadRegistryString over the registry store, in a private store folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/system/registry.h"
#include "platform/system/registry_api.h"
#include "qob/pattern/text_utils.h"

namespace qob {
namespace {

namespace sys = platform::system;

// Each test gets its own empty folder as the registry store, so values written here cannot reach
// other tests or an existing store.
class RegistryTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX of tmpl in place, so after the call tmpl holds the name of the
    // folder it created; the ASSERT stops the test if creation failed.
    std::string tmpl = (std::filesystem::temp_directory_path() / "qob_pattern_reg_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // The final 1 makes setenv replace any QOB_REGISTRY_ROOT the process already had.
    setenv("QOB_REGISTRY_ROOT", dir_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("QOB_REGISTRY_ROOT");
    // remove_all deletes the folder along with whatever the test wrote into it.
    std::filesystem::remove_all(dir_);
  }
  std::string dir_;
};

TEST_F(RegistryTextTest, ReadsTextValues) {
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kLocalMachine, "Software\\Qob", "QobRootDir",
                                       "C:\\Qob\\Data"),
            sys::ERROR_SUCCESS);
  std::string value = "stale";
  EXPECT_TRUE(
      ReadRegistryString(sys::HKEY_LOCAL_MACHINE, "Software\\Qob", "QobRootDir", value, 520));
  EXPECT_EQ(value, "C:\\Qob\\Data");

  struct Case {
    const char* key;
    const char* name;
    size_t buffer;
  };
  // Each miss must return false and also clear value; 5 is shorter than the 11-character stored
  // value, and 0 leaves no room at all.
  const Case misses[] = {
      {"Software\\Qob", "Missing", 520},      // no such value
      {"Software\\None", "QobRootDir", 520},  // no such key
      {"Software\\Qob", "QobRootDir", 5},     // the value does not fit
      {"Software\\Qob", "QobRootDir", 0},
  };
  for (const Case& c : misses) {
    // value is reset on each round, so a clear left by an earlier case cannot hide a failure.
    value = "stale";
    EXPECT_FALSE(ReadRegistryString(sys::HKEY_LOCAL_MACHINE, c.key, c.name, value, c.buffer))
        << c.name;
    EXPECT_EQ(value, "");
  }
}

}  // namespace
}  // namespace qob
