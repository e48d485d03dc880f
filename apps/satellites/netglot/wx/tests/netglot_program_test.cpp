// The staged web translator as a person starts it, beside the browser
// stand-in: over the browser "-I" only puts up the resident, a later start
// over the browser has the resident translate the page, another program in
// front leaves the page alone, "-d" and "-D" end the resident, and "-D" over
// the browser loses the translation it asks for.
#include <gtest/gtest.h>

#include <string>

#include "browser_fixture.h"
#include "staged_netglot_fixture.h"

namespace netglot {
namespace {

class NetglotProgramTest : public test::StagedNetglotFixture {
 protected:
  // The stand-in showing the English page in front; null when it does not
  // start.
  std::unique_ptr<browser_test::StandIn> StandInOverPage() {
    server_.On("/family.htm", qob::test::HttpAnswer::Text(test::kEnglishPage));
    auto stand_in = std::make_unique<browser_test::StandIn>(std::vector<std::string>{server_.Url("/family.htm")});
    const std::string opened = stand_in->WaitFor("opened");
    EXPECT_NE(opened.find("/family.htm"), std::string::npos) << stand_in->seen();
    EXPECT_FALSE(stand_in->WaitFor("ready").empty()) << stand_in->seen();
    return stand_in;
  }
};

TEST_F(NetglotProgramTest, OverTheBrowserDashIOnlyResidesALaterStartTranslatesAndDashDEnds) {
  EXPECT_EQ(RunStaged({"-D"}), 0);  // none running: ends without a window
  EXPECT_EQ(Running(0), 0);
  auto stand_in = StandInOverPage();

  platform::system::Process first = StartStaged({"-I"});
  const int64_t window = Running(test::kStartMillis);
  ASSERT_NE(window, 0) << "the staged web translator never answered";
  // The channel answers only once a translation at start would be over.
  EXPECT_TRUE(ResultFiles().empty());
  EXPECT_TRUE(server_.Requests().empty()) << "the page was fetched at start";

  // Another start over the browser: the resident translates and opens the
  // translation; this start ends at once.
  EXPECT_EQ(RunStaged({}), 0);
  EXPECT_TRUE(ConfirmDirectionUntil([&] { return !ResultFiles().empty() && Running(0) != 0; }, test::kStartMillis));
  const std::string opened = stand_in->WaitFor("opened");
  EXPECT_NE(opened.find("TRD_0000.htm"), std::string::npos) << stand_in->seen();
  EXPECT_EQ(Running(0), window);
  EXPECT_FALSE(first.Wait(0));

  EXPECT_EQ(RunStaged({"-d"}), 0);
  EXPECT_TRUE(first.Wait(test::kStartMillis));
  EXPECT_EQ(first.ExitCode(), 0);
  EXPECT_EQ(Running(0), 0);
  // Its end cleaned its result files up.
  EXPECT_TRUE(ResultFiles().empty());
  if (!first.HasExited()) first.Kill();
}

TEST_F(NetglotProgramTest, DashDOverTheBrowserEndsTheResidentAndItsTranslationIsLost) {
  auto stand_in = StandInOverPage();
  platform::system::Process first = StartStaged({"-i"});
  ASSERT_NE(Running(test::kStartMillis), 0);

  EXPECT_EQ(RunStaged({"-D"}), 0);
  EXPECT_TRUE(first.Wait(test::kStartMillis));
  EXPECT_EQ(first.ExitCode(), 0);
  EXPECT_EQ(Running(0), 0);
  EXPECT_TRUE(server_.Requests().empty());
  EXPECT_TRUE(ResultFiles().empty());
  if (!first.HasExited()) first.Kill();
}

TEST_F(NetglotProgramTest, WithAnotherProgramInFrontNothingIsTranslated) {
  // The stand-in without a window: no browser is in front.
  browser_test::StandIn stand_in({});
  ASSERT_FALSE(stand_in.WaitFor("ready").empty()) << stand_in.seen();
  platform::system::Process first = StartStaged({});
  const int64_t window = Running(test::kStartMillis);
  ASSERT_NE(window, 0);
  EXPECT_EQ(RunStaged({}), 0);  // an instance runs: nothing visible, this start ends
  EXPECT_EQ(Running(0), window);
  EXPECT_TRUE(ResultFiles().empty());
  EXPECT_TRUE(server_.Requests().empty());

  EXPECT_EQ(RunStaged({"-d"}), 0);
  EXPECT_TRUE(first.Wait(test::kStartMillis));
  if (!first.HasExited()) first.Kill();
}

}  // namespace
}  // namespace netglot
