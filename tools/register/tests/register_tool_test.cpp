/*
 * Tests qob_register through RunRegisterTool, which returns each run's exit status and the text it
 * printed. They use the component test server and a module without register entries. Registration
 * and unregistration are checked through a native path and a drive-mapped path. The exit status of
 * each kind of failure is checked with and without "/S", and ParseArguments and LibraryPath are
 * checked directly.
 */
#include "register/register_tool.h"

#include <gtest/gtest.h>

#include "component_fixture.h"
#include "platform/component/activation.h"
#include "platform/system/files.h"
#include "test_server.h"

namespace component_test {
namespace {

using platform::component::IsProgIdRegistered;

using Outcome = ChildOutcome;

class RegisterToolTest : public ComponentTest {
 protected:
  Outcome Run(const std::vector<std::string>& args) { return RunRegisterTool(args); }
  static std::string Server() { return BuiltFile("libcomponent_test_server.so"); }
};

TEST_F(RegisterToolTest, RegistersAndUnregistersANativePath) {
  Outcome o = Run({Server()});
  ASSERT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("DllRegisterServer"), std::string::npos) << o.output;
  // Without "/s", a success prints exactly one line.
  EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << o.output;
  EXPECT_TRUE(IsProgIdRegistered(kIndependentProgId));

  // Switches are accepted in upper case and after the library.
  o = Run({"/U", Server(), "/s"});
  ASSERT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(o.output, "");
  EXPECT_FALSE(IsProgIdRegistered(kIndependentProgId));
}

TEST_F(RegisterToolTest, TakesAWindowsFormPathThroughTheDriveMap) {
  // Mapping Q to the program folder lets "Q:\libcomponent_test_server.so" reach the built server;
  // the folder must start with '/' for the entry to be accepted.
  sys::testing::ScopedEnv map("QOB_DRIVE_MAP", "Q=" + sys::testing::ProgramFolder());
  Outcome o = Run({"/s", "Q:\\libcomponent_test_server.so"});
  ASSERT_EQ(o.status, 0) << o.output;
  EXPECT_EQ(o.output, "");
  EXPECT_TRUE(IsProgIdRegistered(kIndependentProgId));
}

TEST_F(RegisterToolTest, ExitStatusesSayWhatWentWrong) {
  const std::string testmod = BuiltFile("libtestmod.so");
  // No library or two libraries give 1, and a missing file or an unmapped drive gives 3.
  // libtestmod.so loads but has neither entry, so both directions give 4.
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{}, 1},
      {{"/u"}, 1},
      {{Server(), testmod}, 1},
      {{Folder() + "/missing.so"}, 3},
      {{"Z:\\unmapped\\lib.so"}, 3},
      {{"/x"}, 3},  // not a switch: a library that is not there
      {{testmod}, 4},
      {{"/u", testmod}, 4},
  };
  for (const auto& c : cases) {
    const Outcome loud = Run(c.args);
    EXPECT_EQ(loud.status, c.status) << ::testing::PrintToString(c.args);
    // Every loud failure prints exactly one line. With "/S" in front, the same status comes back
    // with no output at all, even for a wrong command line.
    EXPECT_EQ(std::count(loud.output.begin(), loud.output.end(), '\n'), 1)
        << ::testing::PrintToString(c.args) << loud.output;
    std::vector<std::string> quiet = c.args;
    quiet.insert(quiet.begin(), "/S");
    const Outcome silent = Run(quiet);
    EXPECT_EQ(silent.status, c.status) << ::testing::PrintToString(quiet);
    EXPECT_EQ(silent.output, "") << ::testing::PrintToString(quiet);
  }
}

TEST_F(RegisterToolTest, AFailingEntryGivesStatusFive) {
  // With the store unwritable the entry fails, and its code, printed in 0x%08X form, is expected
  // to begin with 8007.
  MakeStoreUnwritable();
  const Outcome o = Run({Server()});
  EXPECT_EQ(o.status, 5) << o.output;
  EXPECT_NE(o.output.find("0x8007"), std::string::npos) << o.output;
}

TEST(RegisterArguments, SwitchesAndTheLibrary) {
  using qob_register::Options;
  using qob_register::ParseArguments;
  Options o;
  ASSERT_TRUE(ParseArguments({"/s", "/U", "/opt/q/lib.so"}, o));
  EXPECT_TRUE(o.silent);
  EXPECT_TRUE(o.unregister);
  EXPECT_EQ(o.library, "/opt/q/lib.so");
  ASSERT_TRUE(ParseArguments({"/usr/lib/x.so"}, o));
  EXPECT_FALSE(o.silent || o.unregister);
  EXPECT_EQ(o.library, "/usr/lib/x.so");
  // A switch alone, two libraries or an empty argument are all wrong command lines.
  EXPECT_FALSE(ParseArguments({"/s"}, o));
  EXPECT_FALSE(ParseArguments({"a.so", "b.so"}, o));
  EXPECT_FALSE(ParseArguments({""}, o));
  // A bare name becomes relative to the current folder, and a network path cannot be mapped, so it
  // gives an empty path.
  EXPECT_EQ(qob_register::LibraryPath("libx.so"), "./libx.so");
  EXPECT_EQ(qob_register::LibraryPath("/opt/q/libx.so"), "/opt/q/libx.so");
  EXPECT_EQ(qob_register::LibraryPath("\\\\server\\share\\x.so"), "");
}

}  // namespace
}  // namespace component_test
