// The whole way of a page: the browser stand-in in front shows an English
// page of a loopback server, the staged web translator started with no
// instance running translates it at once through the real automation
// server and the bundled data, and the page it opens in the stand-in is in
// Spanish.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "browser_fixture.h"
#include "staged_netglot_fixture.h"

namespace netglot {
namespace {

class WebTradEndToEndTest : public test::StagedNetglotFixture {};

TEST_F(WebTradEndToEndTest, TheBrowsersPageIsOpenedInSpanish) {
  server_.On("/family.htm", qob::test::HttpAnswer::Text(test::kEnglishPage));
  browser_test::StandIn stand_in({server_.Url("/family.htm")});
  ASSERT_FALSE(stand_in.WaitFor("ready").empty()) << stand_in.seen();

  platform::system::Process program = StartStaged({});
  ASSERT_TRUE(program.IsStarted());
  // The server asks for the direction, proposing English to Spanish; the
  // resident answers others once the page is translated.
  ASSERT_TRUE(ConfirmDirectionUntil([&] { return Running(0) != 0; }, test::kStartMillis))
      << "the staged web translator never answered";
  std::string opened;
  for (int i = 0; i < 3 && opened.find("TRD_") == std::string::npos; ++i) opened = stand_in.WaitFor("opened");
  ASSERT_NE(opened.find("TRD_0000.htm"), std::string::npos) << stand_in.seen();

  // The stand-in opened the one result file of the private folder.
  const std::string result = PrivateTempFolder() + "/TRD_0000.htm";
  EXPECT_NE(opened.find(result), std::string::npos) << opened;
  std::ifstream in(result, std::ios::binary);
  const std::string page((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(page.find("casa"), std::string::npos) << page;
  EXPECT_NE(page.find("perro"), std::string::npos) << page;
  EXPECT_EQ(page.find("house"), std::string::npos) << page;
  EXPECT_NE(page.find("\r\n"), std::string::npos) << "line ends are written as CR LF";
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0].headers["user-agent"], "QuintorWebSeccion");

  EXPECT_EQ(RunStaged({"-d"}), 0);
  EXPECT_TRUE(program.Wait(test::kStartMillis));
  EXPECT_EQ(program.ExitCode(), 0);
  if (!program.HasExited()) program.Kill();
}

}  // namespace
}  // namespace netglot
