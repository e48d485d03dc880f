// The HTTP client against the loopback servers: methods and bodies, pieces
// and pauses, redirects and schemes, limits, the pump hook and cancel, and
// the proxy modes with their credentials.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include "platform/system/pump.h"
#include "qob_test/http_server.h"
#include "test_support.h"

namespace platform::net {
namespace {

using qob::test::ClosedLoopbackPort;
using qob::test::HttpAnswer;
using qob::test::HttpServer;
using qob::test::NoProxyEnvironment;
using platform::system::testing::ScopedEnv;
using namespace std::chrono_literals;

HttpRequest Get(const std::string& url) {
  HttpRequest r;
  r.url = url;
  r.user_agent = "qob-test";
  r.connect_timeout = 5s;
  r.total_timeout = 10s;
  return r;
}

TEST(HttpClientTest, GetAndPostReachTheServer) {
  HttpServer server;
  server.On("/page?x=1", HttpAnswer::Text("<p>hello</p>"));
  server.On("/form", HttpAnswer::Text("taken"));

  HttpResponse got = Fetch(Get(server.Url("/page?x=1")));
  ASSERT_TRUE(got.ok()) << got.detail;
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, "<p>hello</p>");
  EXPECT_EQ(got.content_type, "text/html");

  HttpRequest post = Get(server.Url("/form"));
  post.content_type = "application/x-www-form-urlencoded";
  post.body = std::string(3000, 'a') + "&b=\xE9";  // past curl's 1 KiB "Expect" threshold
  got = Fetch(post);
  ASSERT_TRUE(got.ok()) << got.detail;
  EXPECT_EQ(got.body, "taken");

  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/page?x=1");
  EXPECT_EQ(seen[0].headers.at("user-agent"), "qob-test");
  EXPECT_EQ(seen[1].method, "POST");
  EXPECT_EQ(seen[1].headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[1].body, post.body);
}

TEST(HttpClientTest, ABodyInPiecesWithPausesArrivesWhole) {
  std::string page;
  for (int i = 0; page.size() < 200000; ++i) page += "<p>line " + std::to_string(i) + "</p>\n";
  struct Case {
    size_t piece;
    std::chrono::milliseconds pause;
    bool chunked;
  };
  for (const Case c : {Case{7000, 20ms, false}, Case{7000, 20ms, true}, Case{100, 0ms, true},
                       Case{70000, 50ms, false}}) {
    HttpServer server;
    HttpAnswer a = HttpAnswer::Text(page);
    a.piece = c.piece;
    a.pause = c.pause;
    a.chunked = c.chunked;
    server.On("/slow", a);
    const HttpResponse got = Fetch(Get(server.Url("/slow")));
    ASSERT_TRUE(got.ok()) << got.detail;
    EXPECT_EQ(got.body, page) << c.piece << (c.chunked ? " chunked" : "");
  }
}

TEST(HttpClientTest, RedirectsStayOnHttp) {
  HttpServer server;
  server.On("/final", HttpAnswer::Text("landed"));
  server.On("/to-final", HttpAnswer::Redirect(server.Url("/final")));
  server.On("/relative", HttpAnswer::Redirect("/final", 301));
  server.On("/loop", HttpAnswer::Redirect("/loop"));
  for (const char* path : {"/to-final", "/relative"}) {
    const HttpResponse got = Fetch(Get(server.Url(path)));
    ASSERT_TRUE(got.ok()) << path << ": " << got.detail;
    EXPECT_EQ(got.body, "landed");
  }
  // A POST answered with 303 goes on as a GET.
  server.On("/post-then-get", HttpAnswer::Redirect("/final", 303));
  HttpRequest post = Get(server.Url("/post-then-get"));
  post.content_type = "text/plain";
  post.body = "x";
  EXPECT_EQ(Fetch(post).body, "landed");
  EXPECT_EQ(server.Requests().back().method, "GET");

  EXPECT_EQ(Fetch(Get(server.Url("/loop"))).error, HttpError::kTooManyRedirects);

  for (const char* target : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/x"}) {
    server.On("/away", HttpAnswer::Redirect(target));
    const size_t before = server.Requests().size();
    EXPECT_EQ(Fetch(Get(server.Url("/away"))).error, HttpError::kRefusedScheme) << target;
    EXPECT_EQ(Fetch(Get(target)).error, HttpError::kRefusedScheme) << target;
    EXPECT_EQ(server.Requests().size(), before + 1);  // only the redirecting request
  }
  EXPECT_EQ(Fetch(Get("no scheme here")).error, HttpError::kBadAddress);
}

TEST(HttpClientTest, LimitsFailWithTheirErrors) {
  HttpServer server;
  server.On("/big", HttpAnswer::Text(std::string(5000, 'x')));
  HttpAnswer chunked = HttpAnswer::Text(std::string(5000, 'x'));
  chunked.chunked = true;
  chunked.piece = 1000;
  server.On("/big-chunked", chunked);
  server.On("/stall", HttpAnswer::Stall());

  for (const char* path : {"/big", "/big-chunked"}) {
    HttpRequest r = Get(server.Url(path));
    r.max_body = 4999;
    const HttpResponse got = Fetch(r);
    EXPECT_EQ(got.error, HttpError::kBodyTooLarge) << path;
    EXPECT_TRUE(got.body.empty());
    r.max_body = 5000;
    EXPECT_EQ(Fetch(r).body.size(), 5000u) << path;
  }

  HttpRequest stall = Get(server.Url("/stall"));
  stall.total_timeout = 300ms;
  EXPECT_EQ(Fetch(stall).error, HttpError::kTimeout);

  const HttpResponse refused =
      Fetch(Get("http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/"));
  EXPECT_EQ(refused.error, HttpError::kNoConnection);
  EXPECT_EQ(refused.status, 0);
}

TEST(HttpClientTest, KeepingTheHeadCutsALongBodyAndSucceeds) {
  HttpServer server;
  HttpAnswer slow = HttpAnswer::Text(std::string(5000, 'x') + std::string(5000, 'y'));
  slow.piece = 700;
  slow.pause = 5ms;
  server.On("/long", slow);
  HttpAnswer chunked = slow;
  chunked.chunked = true;
  server.On("/long-chunked", chunked);
  server.On("/short", HttpAnswer::Text("short"));
  for (const char* path : {"/long", "/long-chunked"}) {
    HttpRequest r = Get(server.Url(path));
    r.max_body = 6000;
    r.keep_head = true;
    const HttpResponse got = Fetch(r);
    ASSERT_TRUE(got.ok()) << path << ": " << got.detail;
    EXPECT_TRUE(got.cut);
    EXPECT_EQ(got.body, std::string(5000, 'x') + std::string(1000, 'y'));
  }
  HttpRequest r = Get(server.Url("/short"));
  r.max_body = 6000;
  r.keep_head = true;
  const HttpResponse whole = Fetch(r);
  EXPECT_EQ(whole.body, "short");
  EXPECT_FALSE(whole.cut);
}

TEST(HttpClientTest, ThePumpHookRunsAndCanCancel) {
  HttpServer server;
  HttpAnswer slow = HttpAnswer::Text(std::string(4000, 'y'));
  slow.piece = 1000;
  slow.pause = 100ms;
  server.On("/slow", slow);
  server.On("/stall", HttpAnswer::Stall());

  int pumped = 0;
  auto previous = platform::system::SetPumpHook([&] { ++pumped; });
  const HttpResponse whole = Fetch(Get(server.Url("/slow")));
  EXPECT_TRUE(whole.ok());
  EXPECT_GT(pumped, 2);

  // A cancel from the pump's side ends a page that would never come.
  pumped = 0;
  HttpRequest r = Get(server.Url("/stall"));
  r.cancel = [&] { return pumped >= 3; };
  const HttpResponse cancelled = Fetch(r);
  EXPECT_EQ(cancelled.error, HttpError::kCancelled);
  EXPECT_EQ(pumped, 3);
  platform::system::SetPumpHook(previous);
}

TEST(HttpClientTest, ProxyModesReachTheServerTheirWay) {
  NoProxyEnvironment clean;
  HttpServer origin, proxy;
  origin.On("/page", HttpAnswer::Text("from origin"));
  proxy.On("/page", HttpAnswer::Text("from proxy"));
  ScopedEnv env("http_proxy", proxy.Address());

  struct Case {
    const char* name;
    ProxyMode mode;
    const char* bypass;
    const char* expected;
  };
  for (const Case& c : {Case{"direct", ProxyMode::kDirect, "", "from origin"},
                        Case{"environment", ProxyMode::kEnvironment, "", "from proxy"},
                        Case{"explicit", ProxyMode::kExplicit, "*.example.org", "from proxy"},
                        Case{"explicit <local>", ProxyMode::kExplicit, "<local> *.example.org",
                             "from origin"},
                        Case{"explicit by name", ProxyMode::kExplicit, "127.0.0.*",
                             "from origin"}}) {
    HttpRequest r = Get(origin.Url("/page"));
    r.proxy.mode = c.mode;
    r.proxy.address = proxy.Address();
    r.proxy.bypass = c.bypass;
    const HttpResponse got = Fetch(r);
    ASSERT_TRUE(got.ok()) << c.name << ": " << got.detail;
    EXPECT_EQ(got.body, c.expected) << c.name;
  }
  // The proxy was asked for the whole address.
  ASSERT_FALSE(proxy.Requests().empty());
  EXPECT_EQ(proxy.Requests().front().target, origin.Url("/page"));
}

TEST(HttpClientTest, ProxyCredentialsAreSentAndNeverShown) {
  NoProxyEnvironment clean;
  HttpServer proxy;
  proxy.RequireProxyCredentials("ana", "s3cret-pw");
  proxy.On("/page", HttpAnswer::Text("through"));

  struct Case {
    bool send;
    const char* user;
    const char* password;
    HttpError expected;
  };
  for (const Case& c : {Case{false, "", "", HttpError::kProxyAuth},
                        Case{true, "ana", "wrong-pw", HttpError::kProxyAuth},
                        Case{true, "ana", "s3cret-pw", HttpError::kNone}}) {
    HttpRequest r = Get("http://site.example.org/page");
    r.proxy = {ProxyMode::kExplicit, proxy.Address(), "<local>", c.send, c.user, c.password};
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const HttpResponse got = Fetch(r);
    const std::string logged =
        ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(got.error, c.expected) << c.password;
    if (c.expected == HttpError::kProxyAuth) {
      EXPECT_EQ(got.status, 407);
    }
    for (const std::string& text : {got.detail, logged}) {
      EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
      EXPECT_EQ(text.find("wrong-pw"), std::string::npos) << text;
    }
  }
  EXPECT_EQ(Fetch([&] {
              HttpRequest r = Get("http://site.example.org/page");
              r.proxy = {ProxyMode::kExplicit, proxy.Address(), "", true, "ana", "s3cret-pw"};
              return r;
            }())
                .body,
            "through");

  // A proxy address carrying credentials is refused, and not repeated.
  HttpRequest r = Get("http://site.example.org/page");
  r.proxy = {ProxyMode::kExplicit, "http://ana:s3cret-pw@127.0.0.1:1", "", false, "", ""};
  const HttpResponse bad = Fetch(r);
  EXPECT_EQ(bad.error, HttpError::kBadAddress);
  EXPECT_EQ(bad.detail.find("s3cret"), std::string::npos);
}

TEST(HttpClientTest, BypassList) {
  struct Case {
    const char* host;
    const char* list;
    bool bypassed;
  };
  for (const Case& c : {Case{"127.0.0.1", "<local>", true}, Case{"localhost", "<local>", true},
                        Case{"[::1]", "<local>", true}, Case{"intranet", "<local>", true},
                        Case{"www.example.org", "<local>", false},
                        Case{"www.Example.org", "*.example.ORG", true},
                        Case{"example.org", "*.example.org", false},
                        Case{"a.b.example.org", "foo;*.example.org,bar", true},
                        Case{"10.1.2.3", "10.*", true}, Case{"www.example.org", "", false}}) {
    EXPECT_EQ(BypassesProxy(c.host, c.list), c.bypassed) << c.host << " / " << c.list;
  }
}

}  // namespace
}  // namespace platform::net
