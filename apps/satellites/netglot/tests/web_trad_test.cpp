// The page translation against an in-process browser, a recording fake of
// the application object and the loopback HTTP server.

#include "netglot/web_trad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "../../../client/tests/satellite_fixture.h"
#include "host_windows.h"
#include "netglot/temp_files.h"
#include "platform/ui/fakes.h"
#include "qob_test/http_server.h"

namespace netglot {
namespace {

namespace fs = std::filesystem;
using platform::component::BSTR;
using platform::component::BstrFromAnsi;
using platform::component::BstrToAnsi;
using qob::test::HttpAnswer;
using namespace std::chrono_literals;

// A fake application that records the calls it receives. It answers TranslateText with "ES[" +
// source + "]", so results show which text was translated.
class PipelineApplication : public client::test::FakeApplication {
 public:
  // Returned through TranslateText's last argument; the Failures test sets it to 0 to make
  // translation refuse.
  int32_t code = 1;
  // Reported by IsCancelled; 1 makes the translation stop before any text is sent.
  int32_t cancelled = 0;
  std::vector<std::string> sources;  // every text handed to TranslateText
  // Stores the source before answering, so tests can check exactly what reached the translator,
  // encoding included.
  platform::component::HRESULT TranslateText(BSTR source, BSTR* out, int32_t* ret) override {
    sources.push_back(BstrToAnsi(source));
    calls.push_back("TranslateText");
    *out = BstrFromAnsi("ES[" + sources.back() + "]");
    *ret = code;
    return platform::component::S_OK;
  }
  platform::component::HRESULT IsCancelled(int32_t* out) override {
    *out = cancelled;
    return platform::component::S_OK;
  }
  // Records all four arguments in one string, so a test can check the window handle and text ids
  // together.
  platform::component::HRESULT SetProgressWindow(intptr_t w, int32_t t, int32_t b, int32_t p) override {
    calls.push_back("SetProgressWindow(" + std::to_string(w) + "," + std::to_string(t) + "," +
                    std::to_string(b) + "," + std::to_string(p) + ")");
    return platform::component::S_OK;
  }
  platform::component::HRESULT ShowDlgProgress() override { return Record("ShowDlgProgress"); }
  platform::component::HRESULT EndDlgProgress() override { return Record("EndDlgProgress"); }
  platform::component::HRESULT SetTrdLanguage(int32_t l) override {
    return Record("SetTrdLanguage(" + std::to_string(l) + ")");
  }
  platform::component::HRESULT SetProgressTitle(BSTR t) override { return Record("Title " + BstrToAnsi(t)); }
  // Range and position are accepted but not recorded, so the call list stays short enough to
  // compare.
  platform::component::HRESULT SetProgressRange(int32_t) override { return platform::component::S_OK; }
  platform::component::HRESULT SetProgressPos(int32_t) override { return platform::component::S_OK; }
  // Counts only exact matches of the whole recorded string.
  size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

 private:
  platform::component::HRESULT Record(std::string call) {
    calls.push_back(std::move(call));
    return platform::component::S_OK;
  }
};

// Conversations with the host, refusing one topic.
class RefusingTransport final : public browser::DdeTransport {
 public:
  RefusingTransport(browser::DdeTransport& inner, std::string topic) : inner_(inner), topic_(std::move(topic)) {}
  uint32_t Initialize() override { return inner_.Initialize(); }
  void Uninitialize(uint32_t i) override { inner_.Uninitialize(i); }
  // A conversation on the refused topic returns 0 in place of the inner transport's handle. Every
  // other topic and every other call passes straight through.
  uint64_t Connect(uint32_t i, std::string_view service, std::string_view topic) override {
    return topic == topic_ ? 0 : inner_.Connect(i, service, topic);
  }
  bool Disconnect(uint32_t i, uint64_t c) override { return inner_.Disconnect(i, c); }
  std::optional<std::string> Request(uint32_t i, uint64_t c, std::string_view item, int t) override {
    return inner_.Request(i, c, item, t);
  }
  bool Execute(uint32_t i, uint64_t c, std::string_view command, int t) override {
    return inner_.Execute(i, c, command, t);
  }

 private:
  browser::DdeTransport& inner_;
  std::string topic_;
};

// Reads the file as raw bytes, so BOMs, NULs and "\r\n" survive for byte-exact comparison.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebTradTest : public client::test::ClientFixture {
 protected:
  // XDG_RUNTIME_DIR and TEMP point into the test directory, so temporary and result files are made
  // under dir_.
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    temp_ = dir_ + "/temp";
    fs::create_directories(temp_);
    setenv("TEMP", temp_.c_str(), 1);
    app_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath,
                                                SetupWith(&papp_, "/opt/v/Sarnet"));
    // Records every address the host opens, so tests can check which result page was shown.
    host_.on_open = [this](int64_t, const browser::PageSpec& page) { opened_.push_back(page.address); };
  }
  void TearDown() override {
    unsetenv("TEMP");
    unsetenv("XDG_RUNTIME_DIR");
    ClientFixture::TearDown();
  }
  // text maps message id n to "Tn", so expected messages read like "T105". The timeouts are kept
  // short so stalled fetches end quickly.
  WebTradSetup MakeSetup() {
    WebTradSetup s;
    s.app = app_.get();
    s.text = [](uint32_t n) { return "T" + std::to_string(n); };
    s.message_box = &box_;
    s.dde = &dde_;
    s.browser = &windows_;
    // This 66 appears as the first argument of the recorded SetProgressWindow call.
    s.progress_window = 66;
    s.show_page = [this](const std::string& name) { shown_.push_back(name); };
    s.connect_timeout = 2s;
    s.total_timeout = 5s;
    return s;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& c : box_.calls) texts.push_back(c.text);
    return texts;
  }
  // Opens a host window on a loopback server URL, with optional child frames, and returns the
  // window id.
  int64_t Show(const std::string& target, std::vector<browser::FrameInfo> frames = {}) {
    return host_.OpenWindow({server_.Url(target), "Page", true, std::move(frames)});
  }

  std::string temp_;
  PipelineApplication papp_;
  std::unique_ptr<client::CVlmWinApp> app_;
  browser::BrowserHost host_;
  browser::InProcessTransport dde_{host_};
  test::HostWindows windows_{host_};
  qob::test::HttpServer server_;
  platform::ui::FakeMessageBox box_;
  std::vector<std::string> shown_;
  std::vector<std::string> opened_;
};

// The page text has three FRAME tags. The IFRAME, single-quoted and unquoted tags are not taken
// and stay in the output unchanged.
TEST_F(WebTradTest, AFramesetPageAndItsFrames) {
  server_.On("/site/main.htm",
             HttpAnswer::Text("<frameset>\n<FRAME SRC=\"f1.htm\"><frame src=\"f2.htm\">"
                              "<FRAME SRC=\"f3.htm\"></frameset>\n<IFRAME SRC=\"i.htm\">"
                              "<FRAME SRC='s.htm'><FRAME SRC=u.htm>"));
  for (const char* f : {"/site/f1.htm", "/site/f2.htm", "/site/f3.htm"})
    server_.On(f, HttpAnswer::Text(std::string("text of ") + f));
  Show("/site/main.htm", {{server_.Url("/site/f1.htm")}, {server_.Url("/site/f2.htm")},
                          {server_.Url("/site/f3.htm")}});
  // Cleared so that only the addresses and calls made by the translation are checked.
  opened_.clear();
  papp_.calls.clear();
  CWebTrad trad(MakeSetup());
  ASSERT_TRUE(trad.TranslatePage()) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(box_.calls.empty());

  // Four pages: the main page and its three frames. Frames are taken from the last in the text
  // backwards, so f3 comes second and f1 last.
  ASSERT_EQ(trad.pages().size(), 4u);
  EXPECT_EQ(trad.pages()[0], server_.Url("/site/main.htm"));
  EXPECT_EQ(trad.pages()[1], server_.Url("/site/f3.htm"));  // the last frame of the text
  EXPECT_EQ(trad.pages()[3], server_.Url("/site/f1.htm"));
  EXPECT_EQ(trad.service(), "iexplore");
  ASSERT_EQ(trad.results().size(), 4u);
  for (const std::string& r : trad.results()) {
    EXPECT_TRUE(fs::exists(r)) << r;
    // Every result is written to the private temp folder.
    EXPECT_EQ(fs::path(r).parent_path(), fs::path(PrivateTempFolder()));
  }
  const std::string main = ReadAll(trad.results()[0]);
  for (size_t i = 1; i < 4; ++i)
    EXPECT_NE(main.find("\"file:///" + trad.results()[i] + "\""), std::string::npos) << main;
  // The text after </frameset> is copied unchanged, except that "\n" becomes "\r\n".
  EXPECT_NE(main.find("\r\n<IFRAME SRC=\"i.htm\"><FRAME SRC='s.htm'><FRAME SRC=u.htm>"), std::string::npos);
  EXPECT_EQ(main.rfind("ES[<frameset>\r\n", 0), 0u) << main;
  EXPECT_EQ(ReadAll(trad.results()[1]), "ES[text of /site/f3.htm]");
  EXPECT_EQ(papp_.Count("TranslateText"), 4u);
  EXPECT_EQ(papp_.Count("SetTrdLanguage(-1)"), 1u);
  // The progress window is set up first, with handle 66 from MakeSetup and text ids 2001, 2000 and
  // 2002.
  EXPECT_EQ(papp_.calls.front().rfind("SetProgressWindow(66,2001,2000,2002)", 0), 0u);
  // Only the main page is opened.
  ASSERT_EQ(opened_.size(), 1u);
  // The one opened address names the file of the main result.
  EXPECT_NE(opened_[0].find(fs::path(trad.results()[0]).filename().string()), std::string::npos);
}

TEST_F(WebTradTest, NamesNumbersAndExtensions) {
  server_.On("/d/page.ASP?x=1", HttpAnswer::Text("one"));
  server_.On("/d/tool.hta", HttpAnswer::Text("two"));
  Show("/d/page.ASP?x=1#top");
  CWebTrad first(MakeSetup());
  ASSERT_TRUE(first.TranslatePage());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], "page.ASP");  // "?" and "#" parts cut for people
  EXPECT_EQ(server_.Requests().back().target, "/d/page.ASP?x=1");  // the fetch keeps them
  const std::string one = fs::path(first.results()[0]).filename().string();
  // The .ASP page is stored as .htm, and so is .hta below.
  EXPECT_EQ(one.substr(one.size() - 4), ".htm");

  Show("/d/tool.hta");
  CWebTrad second(MakeSetup());
  ASSERT_TRUE(second.TranslatePage());
  const std::string two = fs::path(second.results()[0]).filename().string();
  EXPECT_EQ(two.substr(two.size() - 4), ".htm");
  // Result names share the length of "TRD_0000.htm". The four characters after the fourth are a
  // number that goes up by one with each translation, e.g. 0007 then 0008.
  EXPECT_EQ(std::stoi(two.substr(4, 4)), std::stoi(one.substr(4, 4)) + 1);
  EXPECT_EQ(one.size(), std::string("TRD_0000.htm").size());
}

// AddPage sets base() to the main page's directory with a trailing '/'. In the base '|' becomes
// ':' and escapes are decoded. A host-only address gets "/". NormalizeUrl joins a relative frame
// to that base, applies the same '|' rule, and leaves an absolute address as it is.
TEST_F(WebTradTest, NormalizeUrlResolvesFramesAgainstTheMainPage) {
  struct Case {
    const char* main;
    const char* base;
    const char* frame;
    const char* frame_result;
  } cases[] = {
      {"http://h:81/d/p.htm", "http://h:81/d/", "f.htm", "http://h:81/d/f.htm"},
      {"https://h/d/e/p.htm", "https://h/d/e/", "sub/f.htm", "https://h/d/e/sub/f.htm"},
      {"https://h", "https://h/", "f.htm", "https://h/f.htm"},
      {"file:///C|/d/p.htm", "file:///C:/d/", "f|x.htm", "file:///C:/d/f:x.htm"},
      {"http://h/a%20b/p.htm", "http://h/a b/", "http://o/x.htm", "http://o/x.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    CWebTrad trad(MakeSetup());
    trad.AddPage(c.main);
    EXPECT_EQ(trad.base(), c.base);
    EXPECT_EQ(trad.NormalizeUrl(c.frame), c.frame_result);
  }
  CWebTrad trad(MakeSetup());
  // With no page added, an absolute file address still has '|' changed to ':'.
  EXPECT_EQ(trad.NormalizeUrl("file:///C|/x.htm"), "file:///C:/x.htm");
}

TEST_F(WebTradTest, Failures) {
  server_.On("/p.htm", HttpAnswer::Text("page"));
  server_.On("/stall.htm", HttpAnswer::Stall());
  struct Case {
    const char* name;
    std::function<void(WebTradSetup&)> arrange;
    std::vector<std::string> messages;
    bool result;
    size_t translations;
  };
  // Refuses the www_OpenUrl topic, so the result page cannot be opened and T109 is reported.
  RefusingTransport no_open(dde_, "www_OpenUrl");
  // An address on a port with no server behind it, so the fetch fails and T106 is reported.
  const std::string closed = "http://127.0.0.1:" + std::to_string(qob::test::ClosedLoopbackPort()) + "/p.htm";
  // T105 means no browser window, and T106 means the page could not be fetched (unreachable, too
  // slow, or ftp). An unwritable result folder reports T108 but still returns true. A refused
  // translation and a cancel both return false with no message; a cancel also makes no
  // TranslateText call.
  Case cases[] = {
      {"no browser", [&](WebTradSetup&) { host_.CloseWindow(host_.ActiveWindow()); }, {"T105"}, false, 0},
      {"unreachable", [&](WebTradSetup&) { host_.OpenWindow({closed, "x", true, {}}); }, {"T106"}, false, 0},
      {"timed out",
       [&](WebTradSetup& s) {
         Show("/stall.htm");
         s.total_timeout = 300ms;
       },
       {"T106"}, false, 0},
      {"an ftp page", [&](WebTradSetup&) { host_.OpenWindow({"ftp://127.0.0.1/p.htm", "x", true, {}}); },
       {"T106"}, false, 0},
      {"unwritable result",
       [&](WebTradSetup& s) {
         Show("/p.htm");
         s.result_folder = dir_ + "/missing";
       },
       {"T108"}, true, 1},
      {"no www_OpenUrl",
       [&](WebTradSetup& s) {
         Show("/p.htm");
         s.dde = &no_open;
       },
       {"T109"}, false, 1},
      {"translation refused", [&](WebTradSetup&) { Show("/p.htm"); papp_.code = 0; }, {}, false, 1},
      {"cancelled", [&](WebTradSetup&) { Show("/p.htm"); papp_.cancelled = 1; }, {}, false, 0},
  };
  // Every case starts with a page open; a case that calls Show opens a newer window on top.
  Show("/p.htm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box_.calls.clear();
    papp_.calls.clear();
    // Resets the fake each time, so a refusal or cancel in one case does not carry into the next.
    papp_.code = 1;
    papp_.cancelled = 0;
    WebTradSetup setup = MakeSetup();
    c.arrange(setup);
    CWebTrad trad(setup);
    EXPECT_EQ(trad.TranslatePage(), c.result);
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(papp_.Count("TranslateText"), c.translations);
    // The progress dialog is closed exactly once on every path, failures included.
    EXPECT_EQ(papp_.Count("EndDlgProgress"), 1u);
    // Every message shows only an OK button.
    for (const auto& call : box_.calls) EXPECT_EQ(call.flags, platform::ui::kMbOk);
  }
}

// A page reaches the server as characters and comes back in its own
// encoding, whatever it is.
TEST_F(WebTradTest, APageIsReadAndWrittenInItsOwnEncoding) {
  using namespace std::string_literals;
  // The source is what TranslateText receives: Windows-1252 with "\n" line ends. The result is
  // written back in the page's encoding with "\r\n", and any BOM is removed before translation and
  // restored after it. UTF-8 is found by declaration or by content; UTF-16 is found by its BOM.
  const struct {
    const char* name;
    std::string page;
    std::string source;  // as the server reads it, in Windows-1252
    std::string result;
  } cases[] = {
      {"declared utf-8", "<meta charset=\"utf-8\"><p>caf\xC3\xA9\n</p>",
       "<meta charset=\"utf-8\"><p>caf\xE9\n</p>", "ES[<meta charset=\"utf-8\"><p>caf\xC3\xA9\r\n</p>]"},
      {"utf-8 by content", "<p>peque\xC3\xB1o</p>", "<p>peque\xF1o</p>", "ES[<p>peque\xC3\xB1o</p>]"},
      {"utf-8 with its mark", "\xEF\xBB\xBF<p>\xC3\xA9</p>", "<p>\xE9</p>", "\xEF\xBB\xBF" "ES[<p>\xC3\xA9</p>]"},
      {"utf-16 with its mark", "\xFF\xFE<\0p\0>\0\xE9\0"s, "<p>\xE9", "\xFF\xFE" "E\0S\0[\0<\0p\0>\0\xE9\0]\0"s},
      {"windows-1252", "<p>caf\xE9\r\n</p>", "<p>caf\xE9\n</p>", "ES[<p>caf\xE9\r\n</p>]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.On("/enc.htm", HttpAnswer::Text(c.page));
    Show("/enc.htm");
    papp_.sources.clear();
    CWebTrad trad(MakeSetup());
    ASSERT_TRUE(trad.TranslatePage()) << ::testing::PrintToString(Messages());
    ASSERT_EQ(papp_.sources.size(), 1u);
    EXPECT_EQ(papp_.sources[0], c.source);
    EXPECT_EQ(ReadAll(trad.results()[0]), c.result);
  }
  // A UTF-8 page cut at the byte limit inside a character stays UTF-8.
  server_.On("/cut.htm", HttpAnswer::Text("<p>" + std::string(kMaxPageBytes - 6, 'a') + "\xC3\xA9\xC3\xA9"));
  // The page is kMaxPageBytes + 1 bytes long. The limit falls after the first byte of the second
  // "é", so that partial character is dropped and one whole "é" ends the text.
  Show("/cut.htm");
  papp_.sources.clear();
  CWebTrad trad(MakeSetup());
  ASSERT_TRUE(trad.TranslatePage());
  const std::string cut = ReadAll(trad.results()[0]);
  EXPECT_EQ(cut.substr(cut.size() - 3), "\xC3\xA9]");
}

// 100000 bytes arrive in 8000-byte pieces with 20 ms pauses, well inside the 5 s total timeout.
// The text is still cut to kMaxPageBytes.
TEST_F(WebTradTest, ALongSlowPageIsReadToItsFirst60000Bytes) {
  HttpAnswer slow = HttpAnswer::Text(std::string(100000, 'a'));
  slow.piece = 8000;
  slow.pause = 20ms;
  server_.On("/long.htm", slow);
  Show("/long.htm");
  CWebTrad trad(MakeSetup());
  ASSERT_TRUE(trad.TranslatePage());
  ASSERT_EQ(papp_.sources.size(), 1u);
  EXPECT_EQ(papp_.sources[0].size(), kMaxPageBytes);
}

TEST_F(WebTradTest, FramesOfAnotherSiteOrWindowAreNotTaken) {
  const std::string secret = dir_ + "/secret.htm";
  std::ofstream(secret) << "secret";
  server_.On("/m.htm", HttpAnswer::Text("<FRAME SRC=\"file://" + secret +
                                        "\"><FRAME SRC=\"http://other.invalid/x.htm\">"
                                        "<FRAME SRC=\"a.htm\"><FRAME SRC=\"b.htm\"><FRAME SRC=\"c.htm\">"));
  for (const char* f : {"/a.htm", "/b.htm", "/c.htm", "/other/x1.htm", "/other/x2.htm", "/other/x3.htm"})
    server_.On(f, HttpAnswer::Text(f));
  const int64_t main = Show("/m.htm", {{server_.Url("/a.htm")}, {server_.Url("/b.htm")}, {server_.Url("/c.htm")}});
  // A second window with frames of its own, opened later.
  Show("/other.htm", {{server_.Url("/other/x1.htm")}, {server_.Url("/other/x2.htm")},
                      {server_.Url("/other/x3.htm")}});
  // The main window is brought to the front again, so its frames are used and the later window's
  // /other/ frames are not.
  host_.SetForeground(main);
  CWebTrad trad(MakeSetup());
  ASSERT_TRUE(trad.TranslatePage()) << ::testing::PrintToString(Messages());
  ASSERT_EQ(trad.pages().size(), 4u);
  for (const std::string& page : trad.pages()) EXPECT_EQ(page.find("/other/"), std::string::npos) << page;
  for (const std::string& source : papp_.sources) EXPECT_EQ(source.find("secret"), std::string::npos);
  const std::string translated = ReadAll(trad.results()[0]);
  EXPECT_NE(translated.find("<FRAME SRC=\"about:blank\"><FRAME SRC=\"about:blank\">"), std::string::npos)
      << translated;
  EXPECT_EQ(translated.find(secret), std::string::npos);
}

}  // namespace
}  // namespace netglot
