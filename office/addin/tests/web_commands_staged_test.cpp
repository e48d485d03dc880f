// The web commands against the staged installation: the real automation
// server's service addresses and registry, and a recording launcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/system/registry.h"
#include "platform/ui/fakes.h"
#include "platform/ui/services.h"
#include "qob_test/staged_install.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/state.h"
#include "vlmtrd_addin/web_commands.h"

namespace vlmtrd::test {
namespace {

namespace sys = platform::system;

class StagedWebCommandsTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    ResetState();
    services_ = platform::ui::SilentServices();
    services_.message_box = &box;
    services_.launcher = &launcher;
    hooks_ = std::make_unique<platform::ui::ServiceHooks>(services_, sys::PumpHook());
    CreateEngine();
    ASSERT_TRUE(State().EngineApp);
  }
  void TearDown() override {
    ResetState();
    hooks_.reset();
    StagedInstallFixture::TearDown();
  }

  platform::ui::FakeMessageBox box;
  platform::ui::RecordingLauncher launcher;

 private:
  platform::ui::UiServices services_;
  std::unique_ptr<platform::ui::ServiceHooks> hooks_;
};

TEST_F(StagedWebCommandsTest, TheServersAddressReachesTheRegisteredBrowserAsOneArgument) {
  // Only the second of the three keys names a browser: the first fails
  // its read in the real server, which must not stop the search.
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kClassesRoot, "http\\shell\\open\\command", "",
                                       "\"/opt/web browser/run\" --new \"%1\""),
            sys::ERROR_SUCCESS);
  EXPECT_TRUE(CallWEBSite(kUrlDictionary, "?MWord=x%20y"));
  ASSERT_EQ(launcher.launched.size(), 1u);
  const std::vector<std::string>& argv = launcher.launched[0];
  ASSERT_EQ(argv.size(), 3u);
  EXPECT_EQ(argv[0], "/opt/web browser/run");
  EXPECT_EQ(argv[1], "--new");
  EXPECT_EQ(argv[2].rfind("https://", 0), 0u) << argv[2];
  EXPECT_NE(argv[2].find("?MWord=x%20y"), std::string::npos) << argv[2];
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(StagedWebCommandsTest, WithoutARegisteredBrowserNothingStartsAndNothingIsSaid) {
  EXPECT_FALSE(CallWEBSite(kUrlCompany, ""));
  EXPECT_TRUE(launcher.launched.empty());
  EXPECT_TRUE(box.calls.empty());
}

}  // namespace
}  // namespace vlmtrd::test
