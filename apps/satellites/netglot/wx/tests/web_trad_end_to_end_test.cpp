// The whole way of a page: the browser stand-in in front shows an English
// page of a loopback server, the staged web translator started with no
// instance running translates it at once through the real automation
// server and the bundled data, and the page it opens in the stand-in is in
// Spanish, in the page's own encoding.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "browser_fixture.h"
#include "platform/text/encoding.h"
#include "staged_netglot_fixture.h"

namespace netglot {
namespace {

class WebTradEndToEndTest : public test::StagedNetglotFixture {
 protected:
  // Starts the staged program over the stand-in showing `address`, answers
  // the direction question, and returns the translated page it opened in
  // the stand-in; "" (with a failure) when none was opened.
  std::string TranslateShownPage(const std::string& address, platform::system::Process& program) {
    browser_test::StandIn stand_in({address});
    EXPECT_FALSE(stand_in.WaitFor("ready").empty()) << stand_in.seen();
    program = StartStaged({});
    if (!program.IsStarted()) return {};
    EXPECT_TRUE(ConfirmDirectionUntil([&] { return !ResultFiles().empty(); }, test::kStartMillis))
        << "the staged web translator never wrote its result";
    std::string opened;
    for (int i = 0; i < 3 && opened.find("TRD_") == std::string::npos; ++i) opened = stand_in.WaitFor("opened");
    EXPECT_NE(opened.find("TRD_0000.htm"), std::string::npos) << stand_in.seen();
    // The stand-in opened the one result file of the private folder.
    const std::string result = PrivateTempFolder() + "/TRD_0000.htm";
    EXPECT_NE(opened.find(result), std::string::npos) << opened;
    std::ifstream in(result, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Ends the resident as "-d" does.
  void EndResident(platform::system::Process& program) {
    EXPECT_EQ(RunStaged({"-d"}), 0);
    EXPECT_TRUE(program.Wait(test::kStartMillis));
    EXPECT_EQ(program.ExitCode(), 0);
    if (!program.HasExited()) program.Kill();
  }
};

TEST_F(WebTradEndToEndTest, TheBrowsersPageIsOpenedInSpanish) {
  server_.On("/family.htm", qob::test::HttpAnswer::Text(test::kEnglishPage));
  platform::system::Process program;
  const std::string page = TranslateShownPage(server_.Url("/family.htm"), program);
  EXPECT_NE(page.find("casa"), std::string::npos) << page;
  EXPECT_NE(page.find("perro"), std::string::npos) << page;
  EXPECT_EQ(page.find("house"), std::string::npos) << page;
  EXPECT_NE(page.find("\r\n"), std::string::npos) << "line ends are written as CR LF";
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0].headers["user-agent"], "QuintorWebSeccion");
  EndResident(program);
}

// A page in UTF-8 with accents comes back in UTF-8, translated: the
// engine read its words as they are, and the result holds no byte of
// another encoding.
TEST_F(WebTradEndToEndTest, AUtf8PageComesBackInUtf8) {
  server_.On("/cafe.htm", qob::test::HttpAnswer::Text(
                              "<html><head><meta charset=\"utf-8\"><title>Caf\xC3\xA9</title></head><body>\n"
                              "<p>The house is small and the caf\xC3\xA9 is big.</p>\n</body></html>\n"));
  platform::system::Process program;
  const std::string page = TranslateShownPage(server_.Url("/cafe.htm"), program);
  EXPECT_TRUE(platform::text::DecodeText(page, platform::text::TextEncoding::kUtf8).has_value()) << page;
  EXPECT_NE(page.find("casa"), std::string::npos) << page;
  EXPECT_NE(page.find("peque\xC3\xB1"), std::string::npos) << page;
  EXPECT_NE(page.find("cafeter\xC3\xAD" "a"), std::string::npos) << "the engine read \"caf\xC3\xA9\": " << page;
  EXPECT_EQ(page.find("house"), std::string::npos) << page;
  EXPECT_EQ(page.find("\xC3\x83"), std::string::npos) << "no character decoded twice: " << page;
  EndResident(program);
}

}  // namespace
}  // namespace netglot
