/*
 * Tests the message format shared by browser clients and the qob_browserhost child process, and
 * the DDE conversations and window queries that pass through it. EncodeMessage and DecodeMessage
 * are checked on a round trip and on damaged byte strings, and the answer decoders are checked on
 * bad fields. The remaining tests start StandIn and reach it over the socket at BrowserSocketPath,
 * through CComDDE, through BrowserChannel, or with raw bytes via SendRaw. After each refused input
 * they check that the process still answers.
 */
#include "browser/browser_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <cstring>

#include "browser/com_dde.h"
#include "browser_fixture.h"
#include "client/local_socket.h"

namespace browser_test {
namespace {

using browser::BrowserChannel;
using browser::CComDDE;
using browser::ChannelMessage;
using browser::Verb;

using BrowserHostTest = BrowserTest;
using ComDdeTest = BrowserTest;

// Lowest byte first: 1000 (0x3E8) becomes the bytes E8 03 00 00.
std::string Le32(uint32_t n) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
  return s;
}

TEST_F(BrowserHostTest, ChannelMessagesRoundTripAndMalformedOnesAreRefused) {
  // One field contains a NUL byte and one is empty, so the round trip only passes if field
  // lengths, not terminators, carry the fields.
  const ChannelMessage m{Verb::kExecute, {"12", std::string("a\0b", 3), ""}};
  const std::string wire = browser::EncodeMessage(m);
  const auto back = browser::DecodeMessage(wire);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->verb, Verb::kExecute);
  EXPECT_EQ(back->fields, m.fields);

  // Bytes 0 to 3 are the magic and byte 4 is the verb, as over_limit below shows with bytes 5 to 8
  // as the body length.
  std::string bad_magic = wire;
  bad_magic[0] = 'X';
  std::string bad_verb = wire;
  bad_verb[4] = 9;
  std::string long_field = wire;
  // Bytes 9 to 12 are overwritten so the first field claims 1000 bytes, far more than the body
  // holds.
  long_field.replace(9, 4, Le32(1000));
  const std::string over_limit =
      std::string("QOBB\x03", 5) + Le32(static_cast<uint32_t>(browser::kMaxBodyBytes + 1));
  // The cases are also one byte short, one trailing byte, a body length over kMaxBodyBytes, and
  // the magic alone.
  for (const std::string& bytes : {bad_magic, bad_verb, long_field, wire.substr(0, wire.size() - 1),
                                   wire + "x", over_limit, std::string("QOBB")}) {
    EXPECT_FALSE(browser::DecodeMessage(bytes));
  }
  // Over the limits, a message has no wire form.
  EXPECT_TRUE(browser::EncodeMessage({Verb::kAnswer, {std::string(browser::kMaxBodyBytes, 'x')}})
                  .empty());

  // Answers' fields.
  EXPECT_FALSE(browser::DecodeShellWindows({"2", "a", "t", "1", "5", "f", "1"}));
  EXPECT_FALSE(browser::DecodeShellWindows({"2", "a", "t", "2", "0"}));
  // These fields decode to a single window whose first frame reads as not readable.
  const auto shell = browser::DecodeShellWindows({"2", "a", "t", "1", "1", "f", "0"});
  ASSERT_TRUE(shell);
  ASSERT_EQ(shell->size(), 1u);
  EXPECT_FALSE((*shell)[0].page.frames[0].readable);
  EXPECT_FALSE(browser::DecodeWindowNodes({"1", "0", "#32769"}));
  // A trailing space or an empty string is not a decimal field.
  EXPECT_FALSE(browser::DecimalField("12 "));
  EXPECT_FALSE(browser::DecimalField(""));
}

// With no qob_browserhost running, neither service answers and the channel gives an empty class
// and no tree.
TEST_F(ComDdeTest, WithNoStandInNoBrowserAnswers) {
  CComDDE dde;
  EXPECT_FALSE(dde.Connect("iexplore", "www_GetWindowInfo"));
  EXPECT_FALSE(dde.Connect("Netscape", "www_GetWindowInfo"));
  BrowserChannel channel;
  EXPECT_EQ(channel.ForegroundClass(), "");
  EXPECT_FALSE(channel.Windows());
}

TEST_F(ComDdeTest, ConversationsThroughTheStandIn) {
  const std::string start = WriteFile("start.html", "<title>Start</title>");
  const std::string result = WriteFile("T_0000.htm", "<title>Traducida</title>");
  // "--toolbar" makes the child's windows carry the toolbar chain that is checked further down.
  StandIn stand_in({"--toolbar", start});
  ASSERT_NE(stand_in.WaitFor("ready"), "") << stand_in.seen();
  EXPECT_NE(stand_in.seen().find("opened 2 file://" + start), std::string::npos);

  CComDDE dde;
  ASSERT_TRUE(dde.Connect("iexplore", "www_GetWindowInfo"));
  // "-1" asks about the foreground browser window.
  ASSERT_TRUE(dde.Request("-1"));
  char buffer[500];
  ASSERT_GT(dde.GetData(buffer, sizeof(buffer), 0), 0u);
  // The reply is the quoted address and the quoted title separated by a comma, and it is
  // NUL-terminated, which is why std::string(buffer) reads it whole.
  EXPECT_EQ(std::string(buffer), "\"file://" + start + "\",\"Start\"");

  ASSERT_TRUE(dde.Connect("NSSHELL", "www_OpenUrl"));
  // The command is sent through the OpenUrl topic; the opened page is confirmed from the child's
  // output, not from the reply.
  EXPECT_TRUE(dde.Execute(result));
  EXPECT_NE(stand_in.WaitFor("opened"), "");
  EXPECT_NE(stand_in.seen().find("file://" + result), std::string::npos);

  BrowserChannel channel;
  EXPECT_EQ(channel.ForegroundClass(), "IEFrame");
  const auto shell = channel.ShellWindows();
  ASSERT_TRUE(shell);
  // There are two windows, the start page and the opened file, whose title comes from its <title>
  // element.
  ASSERT_EQ(shell->size(), 2u);
  EXPECT_EQ((*shell)[1].page.title, "Traducida");

  ASSERT_TRUE(dde.Connect("iexplore", "WWW_Activate"));
  // Activating the first window by handle makes window info report the start page again.
  EXPECT_TRUE(dde.Execute(std::to_string((*shell)[0].window)));
  ASSERT_TRUE(dde.Connect("iexplore", "www_GetWindowInfo"));
  ASSERT_TRUE(dde.Request("-1"));
  ASSERT_GT(dde.GetData(buffer, sizeof(buffer), 0), 0u);
  EXPECT_EQ(std::string(buffer), "\"file://" + start + "\",\"Start\"");

  // The toolbar's window is there and answers its message.
  const auto tree = channel.Windows();
  ASSERT_TRUE(tree);
  const int64_t frame = tree->FirstChild(browser::kDesktopWindow);
  // The frame's first child is the worker window, whose first child is the rebar, whose first
  // child is the bar, the same chain BrowserHost builds.
  const int64_t bar = tree->FirstChild(tree->FirstChild(tree->FirstChild(frame)));
  EXPECT_EQ(tree->ClassName(frame), "IEFrame");
  EXPECT_EQ(tree->Title(bar), "VlmIETrdBar");
  EXPECT_EQ(channel.SendRegisteredMessage(bar, "WM_TRD_FROM_TRDBAR", 0, 0), 0);
  // An unknown handle gives no answer at all, not 0.
  EXPECT_EQ(channel.SendRegisteredMessage(99999, "WM_TRD_FROM_TRDBAR", 0, 0), std::nullopt);

  // A second stand-in does not take the socket over.
  StandIn second({});
  // The second child exits with 1 while the first still serves; the first then stops cleanly with
  // 0.
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(stand_in.Stop(), 0);
}

// Sends raw bytes to the stand-in; true when an answer came back.
bool SendRaw(const std::string& bytes) {
  // Each call opens its own connection, so one refused message cannot affect the next.
  client::Fd fd(client::ConnectLocal(browser::BrowserSocketPath()));
  if (fd.fd < 0) return false;
  send(fd.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  // Closing the write side lets the child see the end of the input after a short or partial
  // message.
  shutdown(fd.fd, SHUT_WR);
  char answer[16];
  // True only when a full header's worth of bytes comes back within 3 seconds.
  return client::Transfer(fd.fd, answer, browser::kMessageHeaderBytes, true,
                          std::chrono::steady_clock::now() + std::chrono::seconds(3));
}

TEST_F(BrowserHostTest, StandInRefusesOverlongAndMalformedMessagesWithoutHarm) {
  StandIn stand_in({"http://example.org/start"});
  ASSERT_NE(stand_in.WaitFor("ready"), "") << stand_in.seen();
  const std::string good = browser::EncodeMessage({Verb::kForeground, {}});
  EXPECT_TRUE(SendRaw(good));
  const std::string over =
      std::string("QOBB\x04", 5) + Le32(static_cast<uint32_t>(browser::kMaxBodyBytes + 1));
  // The body is 8 bytes, but the field inside it claims 100.
  const std::string fields_past_body = std::string("QOBB\x04", 5) + Le32(8) + Le32(100) + "abcd";
  // The cases also include an HTTP request, a header cut off after 6 bytes, and 64 zero bytes.
  for (const std::string& bytes : {over, fields_past_body, std::string("GET / HTTP/1.0\r\n\r\n"),
                                   good.substr(0, 6), std::string(64, '\0')}) {
    EXPECT_FALSE(SendRaw(bytes));
  }
  BrowserChannel channel;
  // After every refusal the child still answers a well-formed call.
  EXPECT_EQ(channel.ForegroundClass(), "IEFrame");
  EXPECT_EQ(stand_in.Stop(), 0);
}

TEST_F(BrowserHostTest, StandInRefusesAStartPageItCannotOpen) {
  const std::string fifo = Folder() + "/page.html";
  // A FIFO cannot be opened as a start page, so the child exits with 1 and leaves nothing
  // listening.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  StandIn stand_in({fifo});
  EXPECT_EQ(stand_in.Wait(), 1);
  EXPECT_FALSE(BrowserChannel::Call({Verb::kForeground, {}}, 200));
}

}  // namespace
}  // namespace browser_test
