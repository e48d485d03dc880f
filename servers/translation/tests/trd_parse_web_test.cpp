// Pages fetched by the TrdParse object from the loopback servers: the
// identifier and source address, slow bodies, the proxy modes and the
// PROXY_CFG key, the proxy's demand for credentials, failures that leave
// the text as it was, and a fetched page translated end to end.
#include <gtest/gtest.h>

#include "platform/system/registry_api.h"
#include "qob/common/registry_helpers.h"
#include "qob_test/http_server.h"
#include "test_support.h"
#include "translate_test_util.h"
#include "trd_parse_test_util.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;
using namespace std::chrono_literals;
using platform::system::testing::ScopedEnv;
using qob::test::HttpAnswer;
using qob::test::HttpServer;
using qob::test::NoProxyEnvironment;

class CTrdParseTestWeb : public TrdParseFixture {
 protected:
  // Points QOB_REGISTRY_ROOT at a folder inside the test's own folder, so the PROXY_CFG values
  // written below stay local to each test.
  CTrdParseTestWeb() : registry_("QOB_REGISTRY_ROOT", Path("registry")) {}

  // Each web object gets fetch limits; the defaults here are {2s, 5s}, and the failure test uses
  // shorter ones.
  ComPtr<ITrdParse> MakeWebParse(FetchLimits limits = {2s, 5s}) const {
    auto* object = new CTrdParse(CGlosshubModule::Counts(), ModuleFolder());
    object->SetFetchLimits(limits);
    ComPtr<ITrdParse> out;
    object->QueryInterface(ITrdParse::kIid, out.PutVoid());
    return out;
  }

  // True only when the call returns S_OK and writes -1; the initial 5 exposes a result that was
  // never written.
  static bool FromUrl(ITrdParse* p, const std::string& url) {
    VARIANT_BOOL ret = 5;
    EXPECT_EQ(p->SetTextFromUrl(B(url).Get(), &ret), platform::component::S_OK);
    return ret == -1;
  }

  // PROXY_CFG with these values: numbers as numbers, the others as texts.
  static void ProxyConfig(std::initializer_list<std::pair<const char*, std::string>> values) {
    // UseProxy, BypassLocalDirs and Authentication are written as REG_DWORD after std::stoi, every
    // other name as REG_SZ.
    for (const auto& [name, value] : values) {
      const bool number = std::string(name) == "UseProxy" || std::string(name) == "BypassLocalDirs" ||
                          std::string(name) == "Authentication";
      if (number) {
        const int32_t n = std::stoi(value);
        ASSERT_TRUE(qob::common::RegWriteValue(platform::system::HKEY_CURRENT_USER,
                                               kProxyConfigKey, name, &n,
                                               platform::system::REG_DWORD, -1));
      } else {
        ASSERT_TRUE(qob::common::RegWriteValue(platform::system::HKEY_CURRENT_USER,
                                               kProxyConfigKey, name, value.c_str(),
                                               platform::system::REG_SZ, -1));
      }
    }
  }

  NoProxyEnvironment clean_;
  ScopedEnv registry_;
};

TEST_F(CTrdParseTestWeb, APageLoadsWithItsAddressAsIdentifier) {
  HttpServer server;
  server.On("/Dir/Page.HTM", HttpAnswer::Text("<p>The house is big.</p>"));
  auto* modify = new RecordingModify;
  ComPtr<IHtmlModify> holder;
  modify->QueryInterface(IHtmlModify::kIid, holder.PutVoid());

  auto parse = MakeWebParse();
  parse->putref_HtmlModify(modify);
  const std::string url = server.Url("/Dir/Page.HTM");
  ASSERT_TRUE(FromUrl(parse.Get(), url));
  EXPECT_EQ(Src(parse.Get()), "<p>The house is big.</p>");
  // The fetched address keeps its case in the request, but the identifier is the lowercased
  // address.
  EXPECT_EQ(Id(parse.Get()), server.Url("/dir/page.htm"));
  EXPECT_EQ(Value(parse.Get(), 5), 0);
  ASSERT_EQ(server.Requests().size(), 1u);
  // Exactly one request is made, and it sends the user agent "trdObjs".
  EXPECT_EQ(server.Requests()[0].headers.at("user-agent"), "trdObjs");

  VARIANT_BOOL ok = 0;
  parse->Parse(&ok);
  ASSERT_EQ(modify->infos.size(), 1u);
  // Parse hands the lowercased source address to SetInfo once, with 10 as the second argument.
  EXPECT_EQ(modify->infos[0], std::make_pair(server.Url("/dir/page.htm"), 10));

  // A text set afterwards has no address to hand over.
  parse->SetText(B("<p>Other.</p>").Get());
  parse->Parse(&ok);
  EXPECT_EQ(modify->infos.size(), 1u);
  parse->putref_HtmlModify(nullptr);
}

TEST_F(CTrdParseTestWeb, ASlowPageInSmallPiecesArrivesWhole) {
  // Pieces far below a read block, with pauses between them: the body is
  // read to its end, not to the first short read.
  std::string page = "<html><body>";
  // Lines are appended until the page passes 150000 bytes, well above one 4000-byte piece.
  for (int i = 0; page.size() < 150000; ++i) page += "<p>Line " + std::to_string(i) + ".</p>";
  page += "</body></html>";
  // Both chunked and length-delimited bodies must arrive whole despite the pauses.
  for (const bool chunked : {true, false}) {
    HttpServer server;
    HttpAnswer slow = HttpAnswer::Text(page);
    slow.piece = 4000;
    slow.pause = 5ms;
    slow.chunked = chunked;
    server.On("/slow.htm", slow);
    auto parse = MakeWebParse();
    ASSERT_TRUE(FromUrl(parse.Get(), server.Url("/slow.htm")));
    // Value type 3 must equal the full page length, showing nothing was cut at a short read.
    EXPECT_EQ(Value(parse.Get(), 3), static_cast<int32_t>(page.size()));
    EXPECT_EQ(Src(parse.Get()), page);
  }
}

TEST_F(CTrdParseTestWeb, ProxyModesAndTheProxyConfigKey) {
  HttpServer origin, proxy;
  origin.On("/page", HttpAnswer::Text("origin"));
  proxy.On("/page", HttpAnswer::Text("proxy"));
  const std::string port = std::to_string(proxy.Port());
  // http_proxy points at the proxy server, so only mode 1 (system settings) sends the request
  // there.
  ScopedEnv env("http_proxy", proxy.Address());
  struct Case {
    const char* name;
    int32_t mode;
    std::vector<std::pair<const char*, std::string>> config;  // empty: no key
    const char* expected;
  };
  // Mode 2 reads PROXY_CFG: no key, an empty Server or UseProxy 0 fetch directly; a set proxy is
  // used unless BypassLocalDirs or a matching BypassDirList exempts the loopback origin.
  const Case cases[] = {
      {"direct", 0, {}, "origin"},
      {"system settings", 1, {}, "proxy"},
      {"no key", 2, {}, "origin"},
      {"empty server", 2, {{"UseProxy", "1"}, {"Server", ""}, {"Port", port}}, "origin"},
      {"UseProxy 0", 2, {{"UseProxy", "0"}, {"Server", "127.0.0.1"}, {"Port", port}}, "origin"},
      {"proxy", 2, {{"UseProxy", "1"}, {"Server", "127.0.0.1"}, {"Port", port}}, "proxy"},
      {"<local> bypassed",
       2,
       {{"UseProxy", "1"}, {"Server", "127.0.0.1"}, {"Port", port}, {"BypassLocalDirs", "1"}},
       "origin"},
      {"list bypassed",
       2,
       {{"UseProxy", "1"}, {"Server", "127.0.0.1"}, {"Port", port}, {"BypassDirList", "127.0.0.*"}},
       "origin"},
  };
  for (const Case& c : cases) {
    // The key is deleted before each case so no value of an earlier case carries over.
    platform::system::RegDeleteTree(platform::system::HKEY_CURRENT_USER, kProxyConfigKey);
    for (const auto& value : c.config) ProxyConfig({value});
    auto parse = MakeWebParse();
    // Value type 4 selects the proxy mode for this object.
    parse->SetValue(4, c.mode);
    ASSERT_TRUE(FromUrl(parse.Get(), origin.Url("/page"))) << c.name;
    EXPECT_EQ(Src(parse.Get()), c.expected) << c.name;
  }
}

TEST_F(CTrdParseTestWeb, TheProxyAsksForCredentials) {
  HttpServer proxy;
  proxy.RequireProxyCredentials("ana", "pw-right");
  proxy.On("/page", HttpAnswer::Text("through the proxy"));
  // The key is not cleared between cases: values accumulate, so the User written by the first case
  // stays for the later ones.
  ProxyConfig({{"UseProxy", "1"}, {"Server", "127.0.0.1"}, {"Port", std::to_string(proxy.Port())}});
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::string>> config;
    bool loaded;
    int32_t status;
  };
  // Without Authentication the proxy's demand fails with status 3, a wrong password with status 4;
  // only the right password loads, with status 0.
  const Case cases[] = {
      {"no Authentication", {{"Authentication", "0"}, {"User", "ana"}, {"Password", "pw-right"}},
       false, 3},
      {"wrong password", {{"Authentication", "1"}, {"Password", "pw-wrong"}}, false, 4},
      {"right password", {{"Authentication", "1"}, {"Password", "pw-right"}}, true, 0},
  };
  for (const Case& c : cases) {
    for (const auto& value : c.config) ProxyConfig({value});
    auto parse = MakeWebParse();
    parse->SetValue(4, 2);
    parse->SetText(B("before").Get());
    // The address is requested through the proxy configured by mode 2, which answers "/page" after
    // checking credentials.
    EXPECT_EQ(FromUrl(parse.Get(), "http://site.example.org/page"), c.loaded) << c.name;
    EXPECT_EQ(Value(parse.Get(), 5), c.status) << c.name;
    // A failed fetch keeps the text set before it.
    EXPECT_EQ(Src(parse.Get()), c.loaded ? "through the proxy" : "before") << c.name;
  }
}

TEST_F(CTrdParseTestWeb, FailuresLeaveTheTextAsItWas) {
  HttpServer server;
  server.On("/stall", HttpAnswer::Stall());
  server.On("/away", HttpAnswer::Redirect("file:///etc/passwd"));
  struct Case {
    const char* name;
    std::string url;
    int32_t status;
  };
  // An unreachable port and a stalled answer fail with status 1; a redirect to a file address and
  // an ftp address fail with status 0.
  const Case cases[] = {
      {"unreachable", "http://127.0.0.1:" + std::to_string(qob::test::ClosedLoopbackPort()) + "/",
       1},
      {"stalled", server.Url("/stall"), 1},
      {"redirect to a file", server.Url("/away"), 0},
      {"refused scheme", "ftp://127.0.0.1/x", 0},
  };
  for (const Case& c : cases) {
    // Short limits make the stalled answer fail quickly.
    auto parse = MakeWebParse({1s, 300ms});
    parse->SetText(B("before").Get());
    const std::string id = Id(parse.Get());
    EXPECT_FALSE(FromUrl(parse.Get(), c.url)) << c.name;
    EXPECT_EQ(Value(parse.Get(), 5), c.status) << c.name;
    EXPECT_EQ(Src(parse.Get()), "before") << c.name;
    // A failed load keeps both the text and its identifier.
    EXPECT_EQ(Id(parse.Get()), id) << c.name;
  }
}

// A fetched page through Parse, a UserTranslate and GetTrdText.
class CTrdParseTestWebEndToEnd : public OpenUserTest {
 protected:
  NoProxyEnvironment clean_;
};

TEST_F(CTrdParseTestWebEndToEnd, AFetchedPageIsTranslatedWithItsMarkup) {
  HttpServer server;
  server.On("/en.htm", HttpAnswer::Text("<html><body><p>The house is big.</p>"
                                        "<a href=\"next.htm\">The dog</a></body></html>"));
  // The module folder is BuiltFile(""), as in the other end-to-end tests.
  auto* object = new CTrdParse(CGlosshubModule::Counts(), BuiltFile(""));
  ComPtr<ITrdParse> parse;
  object->QueryInterface(ITrdParse::kIid, parse.PutVoid());
  VARIANT_BOOL ok = 0;
  parse->SetTextFromUrl(B(server.Url("/en.htm")).Get(), &ok);
  ASSERT_EQ(ok, -1);
  parse->Parse(&ok);
  int32_t count = 0;
  user_->TranslateText(parse.Get(), &count);
  EXPECT_GT(count, 0);
  BSTR out = nullptr;
  parse->GetTrdText(&out);
  // Markup, including the link's href, must come back unchanged around the translated texts.
  EXPECT_EQ(Take(out),
            "<html><body><p>La casa es grande.</p><a href=\"next.htm\">El perro</a></body></html>");
}

}  // namespace
}  // namespace glosshub
