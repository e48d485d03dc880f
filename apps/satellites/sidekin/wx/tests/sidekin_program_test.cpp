// The staged program as a person starts it: the first start opens the
// window and answers other instances; a second start brings it to the
// front and ends; "-d" ends it; "-D" with none running ends silently.
#include <gtest/gtest.h>

#include <string>

#include "client/instance_channel.h"
#include "client/vlm_win_app.h"
#include "platform/system/process.h"
#include "qob_test/gui.h"
#include "staged_sidekin_fixture.h"
#include "sidekin/sidekin_app.h"

namespace sidekin {
namespace {

// Long enough for a sanitizer build to start and register.
constexpr int kStartMillis = 120000;

class SidekinProgramTest : public test::StagedSidekinFixture {
 protected:
  int RunStaged(const std::vector<std::string>& arguments) {
    return RunToEnd(Program(), arguments, kStartMillis);
  }
  // The title under which a running assistant answers, searched as another
  // start of the staged program searches; empty when none answers within
  // `timeout_ms`.
  std::string RunningTitle(int timeout_ms) {
    client::ClientSetup setup;
    setup.program_path = Program();
    CSidekinApp probe(std::move(setup));
    EXPECT_TRUE(probe.ApplyIfazLng());
    const std::vector<std::string> titles = probe.titles();
    std::string found;
    qob::test::WaitFor([&] { return client::CVlmWinApp::FindAppWindowInList(titles, &found) != 0; },
                       timeout_ms);
    return found;
  }
};

TEST_F(SidekinProgramTest, OneInstanceAnswersTheOthersAndEndsOnRequest) {
  EXPECT_EQ(RunStaged({"-D"}), 0);  // none running: silently
  std::string error;
  platform::system::Process first = platform::system::Process::Start({Program()}, &error);
  ASSERT_TRUE(first.IsStarted()) << error;
  const std::string title = RunningTitle(kStartMillis);
  ASSERT_FALSE(title.empty()) << "the staged assistant never answered";
  EXPECT_FALSE(first.Wait(0));

  EXPECT_EQ(RunStaged({}), 0);  // shown instead; this start ends
  EXPECT_FALSE(first.Wait(0));
  EXPECT_EQ(client::AskInstance(title, {client::kRunningInstanceMessage, 0}), 1);

  EXPECT_EQ(RunStaged({"-d"}), 0);
  EXPECT_TRUE(first.Wait(kStartMillis));
  EXPECT_EQ(first.ExitCode(), 0);
  EXPECT_EQ(client::AskInstance(title, {client::kRunningInstanceMessage, 0}, 200), 0);
  if (!first.HasExited()) first.Kill();
}

}  // namespace
}  // namespace sidekin
