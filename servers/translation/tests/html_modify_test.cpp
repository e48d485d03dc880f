// The HTML link rewriter: routing of links, forms, frames and script
// addresses, resources and image names, blocks and rules, the settings and
// their defaults, the page base, and pages parsed through a TrdParse object.
#include <gtest/gtest.h>

#include "html_address.h"
#include "html_modify.h"
#include "html_rule.h"
#include "component_fixture.h"
#include "platform/component/activation.h"
#include "qob_test/http_server.h"
#include "trd_parse_test_util.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;
using platform::component::S_FALSE;
using platform::component::S_OK;

// kPrefix is the routed-address prefix: the default site's Translate.asp with language 10,
// followed by the absolute target address. For example, sub/x.htm on P becomes kPrefix + P +
// "sub/x.htm".
const std::string S = CHtmlModify::kDefaultAspSite;
const std::string P = "http://site.example/dir/";
const std::string kPrefix = S + "Translate.asp?ITrdLang=10&ITrdUrl=";

// A fresh object with no options, settings, rules or Initialize yet.
ComPtr<IHtmlModify> MakeModify() {
  ComPtr<IHtmlModify> out;
  EXPECT_EQ(CHtmlModify::ClassObject()->CreateInstance(nullptr, IHtmlModify::kIid, out.PutVoid()),
            S_OK);
  return out;
}

// The tag is passed as an in/out BSTR: ModifyTag may replace the string in slot, and Take frees
// whatever slot holds afterwards. end passes -1 for closing tags such as </head> and </body>.
std::string Tag(IHtmlModify* m, const std::string& name, const std::string& tag, bool end = false) {
  BSTR slot = B(tag).Release();
  EXPECT_EQ(m->ModifyTag(B(name).Get(), &slot, end ? -1 : 0), S_OK);
  return Take(slot);
}

// An object for the page P + "page.htm" with `options`, initialized.
ComPtr<IHtmlModify> ForPage(int32_t options, const std::string& src = P + "page.htm") {
  auto m = MakeModify();
  m->SetOptions(options);
  m->SetInfo(B(src).Get(), 10);
  // Settings take effect at Initialize: a rule added after it waits for the next call, so
  // Initialize comes last.
  m->Initialize();
  return m;
}

// The cases show the option bits. 0x01 routes links, frames, forms and script addresses through
// kPrefix, and 0x02 extends routing to other sites. 0x04 makes LINK, SCRIPT and IMG addresses
// absolute against the page base without routing them. 0x08 keeps bare anchors and leaves out the
// BASE tag, and 0x20 leaves forms as they are.
TEST(HtmlModifyTest, TagsAreRewrittenAsTheOptionsSay) {
  // A routed form posts to Translate.asp and gets two hidden inputs after its tag: the language,
  // and its action made absolute, here P + "find.asp".
  const std::string form_fields = "<input name=\"ITrdLang\" type=\"hidden\" value=\"10\">"
                                  "<input name=\"ITrdUrl\" type=\"hidden\" value=\"" + P +
                                  "find.asp\">";
  struct Case {
    const char* what;
    int32_t options;
    const char* name;
    std::string tag;
    std::string expected;
  };
  // The query's "?" becomes "&" so it joins the outer query string. "/x.asp" resolves against P,
  // not the host root. "#top" gets the page name page.htm. A class="hrefbox" written before href
  // stops routing. In onClick, each quoted page address is routed, and an address on another site
  // is skipped while later ones are still routed.
  const Case cases[] = {
      {"relative link", 1, "A", "<a href=\"sub/x.htm\">", "<a href=\"" + kPrefix + P + "sub/x.htm\">"},
      {"root-relative with query", 1, "A", "<A HREF=\"/x.asp?a=1&b=2\">",
       "<A HREF=\"" + kPrefix + P + "x.asp&a=1&b=2\">"},
      {"other site", 1, "A", "<a href=\"http://other.example/x.htm\">",
       "<a href=\"http://other.example/x.htm\">"},
      {"other site, all sites", 3, "A", "<a href=\"http://other.example/x.htm\">",
       "<a href=\"" + kPrefix + "http://other.example/x.htm\">"},
      {"mailto", 3, "A", "<a href=\"mailto:a@b.example\">", "<a href=\"mailto:a@b.example\">"},
      {"script", 3, "A", "<a href='JavaScript:go()'>", "<a href='JavaScript:go()'>"},
      {"anchor", 1, "A", "<a href=\"#top\">", "<a href=\"" + kPrefix + P + "page.htm#top\">"},
      {"anchor kept", 9, "A", "<a href=\"#top\">", "<a href=\"#top\">"},
      {"unquoted", 1, "AREA", "<area href=x.htm shape=rect>",
       "<area href=" + kPrefix + P + "x.htm shape=rect>"},
      {"frame", 1, "IFRAME", "<iframe src=\"in.htm\">", "<iframe src=\"" + kPrefix + P + "in.htm\">"},
      {"form", 1, "FORM", "<form action=\"find.asp\">",
       "<form action=\"" + S + "Translate.asp\">" + form_fields},
      {"form, template mode", 0x21, "FORM", "<form action=\"find.asp\">", "<form action=\"find.asp\">"},
      {"onClick", 1, "A", "<a onClick=\"window.open('next.htm')\" href=\"a.htm\">",
       "<a onClick=\"window.open('" + kPrefix + P + "next.htm')\" href=\"a.htm\">"},
      {"onClick without page", 1, "A", "<a onClick=\"go()\" href=\"a.htm\">",
       "<a onClick=\"go()\" href=\"" + kPrefix + P + "a.htm\">"},
      {"onClick, two pages", 1, "A", "<a onclick=\"a('x.htm');b('y.php')\">",
       "<a onclick=\"a('" + kPrefix + P + "x.htm');b('" + kPrefix + P + "y.php')\">"},
      {"onClick, another site first", 1, "A",
       "<a onclick=\"a('http://other.example/x.htm');b('y.htm')\">",
       "<a onclick=\"a('http://other.example/x.htm');b('" + kPrefix + P + "y.htm')\">"},
      {"hrefbox first", 1, "A", "<a class=\"hrefbox\" hRef=\"x.htm\">",
       "<a class=\"hrefbox\" hRef=\"x.htm\">"},
      {"no routing without 0x01", 0, "A", "<a href=\"x.htm\">", "<a href=\"x.htm\">"},
      {"LINK absolute", 4, "LINK", "<link rel=stylesheet href=\"s.css\">",
       "<link rel=stylesheet href=\"" + P + "s.css\">"},
      {"SCRIPT absolute", 4, "SCRIPT", "<script src=\"/js/a.js\"></script>",
       "<script src=\"" + P + "js/a.js\"></script>"},
      {"absolute resource stays", 4, "IMG", "<img src=\"http://cdn.example/a.png\">",
       "<img src=\"http://cdn.example/a.png\">"},
      {"BASE tag", 0, "HEAD", "<head>", "<head>\n<BASE HREF=\"" + P + "\">\n"},
      {"no BASE tag", 8, "HEAD", "<head>", "<head>"},
  };
  // Each case gets a new object, so no options or state carry over between cases.
  for (const Case& c : cases) {
    auto m = ForPage(c.options);
    EXPECT_EQ(Tag(m.Get(), c.name, c.tag), c.expected) << c.what;
  }
}

TEST(HtmlModifyTest, LanguagesAndTheImageSuffix) {
  auto m = MakeModify();
  m->SetOptions(0x11);
  m->SetInfo(B(P + "page.htm").Get(), 10);
  // Code 11 sets the language used in ITrdLang, here 21. Codes 13 and 0 are refused with S_FALSE.
  EXPECT_EQ(m->SetInfo(B("21").Get(), 11), S_OK);
  EXPECT_EQ(m->SetInfo(B("2").Get(), 11), S_OK);  // changes nothing
  EXPECT_EQ(m->SetInfo(B("x").Get(), 13), S_FALSE);
  EXPECT_EQ(m->SetInfo(B("x").Get(), 0), S_FALSE);
  m->Initialize();
  EXPECT_EQ(Tag(m.Get(), "A", "<a href=\"x.htm\">"),
            "<a href=\"" + S + "Translate.asp?ITrdLang=21&ITrdUrl=" + P + "x.htm\">");
  // Option 0x10 adds the language's suffix before the image extension: for language 21, logo.gif
  // becomes logo_EN.gif.
  EXPECT_EQ(Tag(m.Get(), "IMG", "<img src=\"img/logo.gif\">"), "<img src=\"img/logo_EN.gif\">");
  // A language number outside the table adds no suffix.
  m->SetInfo(B("7").Get(), 9);
  // After code 9 is set to 7, the next Initialize drops the suffix.
  m->Initialize();
  EXPECT_EQ(Tag(m.Get(), "IMG", "<img src=\"img/logo.gif\">"), "<img src=\"img/logo.gif\">");
}

// Code 5 goes before </head>, 7 before </body>, and 6 right after <body>. Block 6 fills |trdUrl|
// with kPrefix, |UrlBase| with P, and |Page| with the page name, which is empty here. Other
// closing tags such as </p> get nothing.
TEST(HtmlModifyTest, BlocksAndRules) {
  auto m = MakeModify();
  m->SetOptions(1);
  m->SetInfo(B(P).Get(), 10);  // ends in "/": no page
  m->SetInfo(B("<hr>").Get(), 5);
  m->SetInfo(B("<p>|trdUrl||UrlBase|[|Page|]</p>").Get(), 6);
  m->SetInfo(B("<p>end</p>").Get(), 7);
  m->AddRE(B("<IMG>").Get(), B("alt=\"([^\"]*)\"").Get(), B("alt=\"[$1]\"").Get());
  m->AddRE(B("<a>").Get(), B("href").Get(), B("HREF").Get());  // lower case: never
  m->Initialize();
  EXPECT_EQ(Tag(m.Get(), "HEAD", "</head>", true), "<hr></head>");
  EXPECT_EQ(Tag(m.Get(), "BODY", "</body>", true), "<p>end</p></body>");
  EXPECT_EQ(Tag(m.Get(), "P", "</p>", true), "</p>");
  EXPECT_EQ(Tag(m.Get(), "BODY", "<body>"), "<body><p>" + kPrefix + P + "[]</p>");
  // Matching ignores case, so the pattern's alt matched ALT. The whole match is replaced, with the
  // spelling taken from the replacement. The <IMG> rule does not touch AREA or A tags.
  EXPECT_EQ(Tag(m.Get(), "IMG", "<img ALT=\"x\">"), "<img alt=\"[x]\">");
  EXPECT_EQ(Tag(m.Get(), "AREA", "<area alt=\"x\">"), "<area alt=\"x\">");
  EXPECT_EQ(Tag(m.Get(), "A", "<a alt=\"x\" href=\"y.htm\">"),
            "<a alt=\"x\" href=\"" + kPrefix + P + "y.htm\">");
  // A rule added after Initialize waits for the next one.
  m->AddRE(B("<B>").Get(), B("b").Get(), B("strong").Get());
  EXPECT_EQ(Tag(m.Get(), "B", "<b>"), "<b>");
  m->Initialize();
  // Only now does the <B> rule take effect, after the second Initialize.
  EXPECT_EQ(Tag(m.Get(), "B", "<b>"), "<strong>");
}

TEST(HtmlModifyTest, ThePageBase) {
  struct Case {
    const char* src;
    const char* base;
    const char* page;
  };
  for (const Case& c : {Case{"http://host.tld", "http://host.tld/", ""},
                        Case{"http://host.tld/dir/page.htm?x=1#a", "http://host.tld/dir/", "page.htm"},
                        Case{"http://host.tld/dir/page?x=1", "http://host.tld/dir/", "page"},
                        Case{"http://host.tld/dir/", "http://host.tld/dir/", ""},
                        Case{"page.htm", "", "page.htm"}, Case{"http://host", "http://", "host"},
                        Case{"http://host.tld/a.b/page", "http://host.tld/", "a.b/page"},
                        Case{"", "", ""}}) {
    const html::PageBase base = html::ComputeBase(c.src);
    EXPECT_EQ(base.url_base, c.base) << c.src;
    EXPECT_EQ(base.page, c.page) << c.src;
  }
  // chgBases: the first prefix that fits, without case, gives the base.
  auto m = MakeModify();
  m->AddChgBase(B("http://other.example/").Get(), B("http://wrong.example/").Get());
  m->AddChgBase(B("HTTP://SITE.EXAMPLE/").Get(), B("http://mirror.example/b/").Get());
  m->AddChgBase(B("http://site.example/").Get(), B("http://late.example/").Get());
  m->SetInfo(B(P + "page.htm").Get(), 10);
  m->Initialize();
  EXPECT_EQ(Tag(m.Get(), "HEAD", "<head>"), "<head>\n<BASE HREF=\"http://mirror.example/b/\">\n");
}

// After ClearSetting, options go back to 0. Blocks, rules and the added domain no longer act, and
// the routed address shows the default site and language 10 again. The source address from code 10
// is kept, so SetOptions and Initialize are enough to route again.
TEST(HtmlModifyTest, ClearSettingRestoresTheDefaults) {
  auto m = MakeModify();
  m->SetOptions(1);
  for (int code : {1, 2, 3, 4, 8, 9}) m->SetInfo(B("z").Get(), code);
  m->SetInfo(B("<hr>").Get(), 6);
  m->AddRE(B("<A>").Get(), B("a").Get(), B("b").Get());
  m->AddTrdDomain(B("http://other.example/").Get());
  m->SetInfo(B(P + "page.htm").Get(), 10);
  m->Initialize();
  EXPECT_EQ(m->ClearSetting(), S_OK);
  // The default translation site, as this server ships it.
  EXPECT_EQ(S, "https://translate.velmora.example/");
  // The options went back to 0: nothing is routed until they are set again.
  EXPECT_EQ(Tag(m.Get(), "A", "<a href=\"x.htm\">"), "<a href=\"x.htm\">");
  m->SetOptions(1);
  m->Initialize();  // srcUrl was kept
  EXPECT_EQ(Tag(m.Get(), "A", "<a href=\"x.htm\">"), "<a href=\"" + kPrefix + P + "x.htm\">");
  EXPECT_EQ(Tag(m.Get(), "A", "<a href=\"http://other.example/x.htm\">"),
            "<a href=\"http://other.example/x.htm\">");
  EXPECT_EQ(Tag(m.Get(), "BODY", "<body>"), "<body>");
}

TEST(HtmlModifyTest, CreatedByItsClassAndNeverAggregated) {
  platform::component::IUnknown* outer = reinterpret_cast<platform::component::IUnknown*>(1);
  void* out = nullptr;
  // Any non-null outer is refused with CLASS_E_NOAGGREGATION and leaves out null. The module's
  // table row for CLSID_HtmlModify points to the same class-object function.
  EXPECT_EQ(CHtmlModify::ClassObject()->CreateInstance(outer, IHtmlModify::kIid, &out),
            platform::component::CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
  const GlosshubClass* row = CGlosshubModule::Find(CLSID_HtmlModify);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->class_object, &CHtmlModify::ClassObject);
}

TEST(HtmlModifyTest, RuleDialectAndBounds) {
  // The rules' dialect ("$n", "$&", "$`", "$'", "$$", any other "$" as
  // itself) and the two forms this project adds ("$0", "${n}").
  struct Case {
    const char* pattern;
    const char* replacement;
    const char* text;
    std::optional<std::string> expected;
  };
  // The pattern "B" matches "b", because rules ignore case. In "$12" only group 1 exists, so it is
  // read as "$1" followed by "2". "x*" matches empty at each position, giving "-a-b-". A pattern
  // that does not compile, such as "(", gives nullopt.
  const Case cases[] = {
      {"(b)(c)", "$2$1", "abcd", "acbd"},
      {"B", "x", "abcb", "axcx"},
      {"b", "[$&]", "abcb", "a[b]c[b]"},
      {"c", "<$`|$'>", "abcd", "ab<ab|d>d"},
      {"b", "$$", "ab", "a$"},
      {"(b)", "$12", "ab", "ab2"},            // one group: "$1" and a "2"
      {"b", "$1$x$", "ab", "a$1$x$"},         // no group 1, unknown, last "$"
      {"(x)?b", "[$1]", "ab", "a[]"},         // a group that took no part
      {"x*", "-", "ab", "-a-b-"},             // empty matches move on by one
      {"b", "[$0]", "abcb", "a[b]c[b]"},      // added: "$0"
      {"(b)", "${1}${2}", "ab", "ab${2}"},    // added: "${n}"
      {"(", "x", "ab", std::nullopt},
  };
  for (const Case& c : cases) {
    // Each rule is built and applied directly, without an HtmlModify object.
    const CHtmlRule rule(c.pattern, c.replacement);
    EXPECT_EQ(rule.Replace(c.text), c.expected) << c.pattern << " -> " << c.replacement;
  }
  // A pattern that backtracks badly over a 1 MB script ends at its bound.
  const std::string script = "<script>" + std::string(1 << 20, 'a') + "</script>";
  const CHtmlRule bad("(a|aa)+[0-9]", "y");
  // A match that runs past its bound gives nullopt, the same as a pattern that fails to compile.
  EXPECT_FALSE(bad.Replace(script).has_value());

  auto m = MakeModify();
  m->AddRE(B("<SCRIPT>").Get(), B("(a|aa)+[0-9]").Get(), B("y").Get());
  m->AddRE(B("<SCRIPT>").Get(), B("([").Get(), B("y").Get());
  m->Initialize();
  // Rules that fail, whether by reaching the bound or by a bad pattern, leave the tag unchanged.
  // The comparison is written with == so a failure does not print the 1 MB text.
  EXPECT_TRUE(Tag(m.Get(), "SCRIPT", script) == script);
}

TEST(HtmlModifyTest, PageValuesCannotInjectMarkup) {
  // The page address is escaped to suit each place it goes. In the BASE tag it gets HTML entities:
  // " becomes &quot;, > becomes &gt;, and < becomes &lt;. In a routed href it is percent-encoded:
  // " becomes %22 and > becomes %3E, while < stays as it is.
  auto m = ForPage(1, "http://site.example/a\"><script>x()</script>/page.htm");
  EXPECT_EQ(Tag(m.Get(), "HEAD", "<head>"),
            "<head>\n<BASE HREF=\"http://site.example/a&quot;&gt;&lt;script&gt;x()&lt;/script&gt;/\">\n");
  // A routed address keeps its quotes: the page's quote is escaped.
  EXPECT_EQ(Tag(m.Get(), "A", "<a href=\"x.htm\">"),
            "<a href=\"" + kPrefix + "http://site.example/a%22%3E<script%3Ex()</script%3E/x.htm\">");
  // A page address in a script is escaped for the script string, then for
  // the attribute; a bare value gets no blank, quote or ">" of the address.
  const struct {
    const char* src;
    const char* tag;
    std::string expected;
  } routed[] = {
      {"http://site.example/a'+alert(1)+'/page.htm", "<a onClick=\"window.open('next.htm')\">",
       "<a onClick=\"window.open('" + kPrefix + "http://site.example/a%27+alert(1)+%27/next.htm')\">"},
      {"http://site.example/a&apos;+alert(1)+&apos;/page.htm",
       "<a onClick=\"window.open('next.htm')\">",
       "<a onClick=\"window.open('" + kPrefix +
           "http://site.example/a&amp;apos;+alert(1)+&amp;apos;/next.htm')\">"},
      {"http://site.example/a\"+alert(1)+\"\\/page.htm", "<a onclick='go(\"next.htm\")'>",
       "<a onclick='go(\"" + kPrefix + "http://site.example/a%22+alert(1)+%22%5C/next.htm\")'>"},
      {"http://site.example/a b/page.htm", "<a onclick=go('x.htm')>",
       "<a onclick=go('" + kPrefix + "http://site.example/a%20b/x.htm')>"},
      {"http://site.example/a(b);c/page.htm", "<a onclick=\"go(1,x.htm,2)\">",
       "<a onclick=\"go(1," + kPrefix + "http://site.example/a%28b%29%3Bc/x.htm,2)\">"},
      {"http://site.example/a\tonmouseover='x()'/page.htm", "<a href=x.htm>",
       "<a href=" + kPrefix + "http://site.example/a%09onmouseover=%27x()%27/x.htm>"},
  };
  for (const auto& c : routed) {
    auto page = ForPage(1, c.src);
    EXPECT_EQ(Tag(page.Get(), "A", c.tag), c.expected) << c.src;
  }
  // A form's original action goes into the hidden ITrdUrl value with HTML entities: ", < and &
  // become &quot;, &lt; and &amp;.
  auto form = ForPage(1);
  EXPECT_EQ(Tag(form.Get(), "FORM", "<form action='f.asp?a=\"<b&c'>"),
            "<form action='" + S + "Translate.asp'>" +
                "<input name=\"ITrdLang\" type=\"hidden\" value=\"10\">"
                "<input name=\"ITrdUrl\" type=\"hidden\" value=\"" + P +
                "f.asp?a=&quot;&lt;b&amp;c\">");
}

// The class as a client reaches it: by ProgID through the registry store.
class HtmlModifyTestProgId : public component_test::ComponentTest {};

// DllRegisterServer of the built library writes the registry store entries. Both the ProgID with a
// version and the one without map to CLSID_HtmlModify, and either can create a working object.
TEST_F(HtmlModifyTestProgId, CreatedByProgIdAndClsid) {
  using namespace platform::component;
  ASSERT_EQ(CallEntry(BuiltFile("libglosshub.so"), "DllRegisterServer"), S_OK);
  for (const char* prog_id : {"Glosshub.HtmlModify", "Glosshub.HtmlModify.1"}) {
    CLSID clsid{};
    ASSERT_EQ(ClsidFromProgId(prog_id, clsid), S_OK) << prog_id;
    EXPECT_EQ(clsid, CLSID_HtmlModify);
    ComPtr<IHtmlModify> modify;
    ASSERT_EQ(CreateInstance(clsid, modify), S_OK) << prog_id;
    EXPECT_EQ(modify->SetInfo(B("x").Get(), 1), S_OK);
  }
}

// Pages parsed through a TrdParse object with the rewriter attached.
class HtmlModifyTestPages : public TrdParseFixture {
 protected:
  qob::test::NoProxyEnvironment clean_;
};

// The test never calls SetInfo code 10 or Initialize. The source address comes from each
// SetTextFromUrl: |srcUrl| in the block and the BASE tag follow each page in turn. Nothing from
// /one/ carries over into the second page.
TEST_F(HtmlModifyTestPages, EachPageGetsItsOwnAddresses) {
  qob::test::HttpServer server;
  server.On("/one/a.htm", qob::test::HttpAnswer::Text(
                              "<html><head><title>A</title></head><body><p>One.</p>"
                              "<a href=\"b.htm\">b</a><img src=\"i.png\"></body></html>"));
  server.On("/two/c.htm", qob::test::HttpAnswer::Text(
                              "<html><head></head><body><p>Two.</p></body></html>"));
  auto modify = MakeModify();
  modify->SetOptions(1);
  modify->SetInfo(B("<!-- from |srcUrl| -->").Get(), 6);
  // A rule's replacement may use |UrlBase|, filled in for each page: i.png becomes base_one +
  // "i.png".
  modify->AddRE(B("<IMG>").Get(), B("src=\"([^\"]*)\"").Get(), B("src=\"|UrlBase|$1\"").Get());
  auto parse = MakeParse();
  parse->putref_HtmlModify(modify.Get());
  VARIANT_BOOL ok = 0;

  parse->SetTextFromUrl(B(server.Url("/one/a.htm")).Get(), &ok);
  // -1 is VARIANT_TRUE: the page was loaded.
  ASSERT_EQ(ok, -1);
  parse->Parse(&ok);
  const std::string one = Trd(parse.Get());
  const std::string base_one = server.Url("/one/");
  EXPECT_NE(one.find("<!-- from " + server.Url("/one/a.htm") + " -->"), std::string::npos) << one;
  EXPECT_NE(one.find("<BASE HREF=\"" + base_one + "\">"), std::string::npos) << one;
  EXPECT_NE(one.find("<a href=\"" + kPrefix + base_one + "b.htm\">"), std::string::npos) << one;
  EXPECT_NE(one.find("<img src=\"" + base_one + "i.png\">"), std::string::npos) << one;

  parse->SetTextFromUrl(B(server.Url("/two/c.htm")).Get(), &ok);
  ASSERT_EQ(ok, -1);
  parse->Parse(&ok);
  const std::string two = Trd(parse.Get());
  EXPECT_NE(two.find("<!-- from " + server.Url("/two/c.htm") + " -->"), std::string::npos) << two;
  EXPECT_NE(two.find("<BASE HREF=\"" + server.Url("/two/") + "\">"), std::string::npos) << two;
  EXPECT_EQ(two.find("/one/"), std::string::npos) << two;
  // Detaches the rewriter from the parse object before both are released.
  parse->putref_HtmlModify(nullptr);
}

TEST_F(HtmlModifyTestPages, EveryLinkFormAndFrameIsRouted) {
  qob::test::HttpServer server;
  server.On("/site/index.htm",
            qob::test::HttpAnswer::Text(
                "<html><head><link href=\"s.css\"></head><body>"
                "<p>Go <a href=\"next.htm\">on</a> or <a href=\"http://other.example/\">away</a>"
                " or <a href=\"mailto:x@y.example\">write</a>.</p>"
                "<form action=\"/find.asp\"><input name=q></form>"
                "<iframe src=\"in.htm\"></iframe><map><area href=\"#top\"></map>"
                "</body></html>"));
  auto modify = MakeModify();
  // With options 0x01 and 0x04, the stylesheet is made absolute but not routed. next.htm and the
  // frame are routed, while the other site and mailto stay as they are. The root-relative action
  // "/find.asp" resolves against the page directory, and the area's "#top" gets the page name
  // index.htm.
  modify->SetOptions(0x01 | 0x04);
  auto parse = MakeParse();
  parse->putref_HtmlModify(modify.Get());
  VARIANT_BOOL ok = 0;
  parse->SetTextFromUrl(B(server.Url("/site/index.htm")).Get(), &ok);
  ASSERT_EQ(ok, -1);
  parse->Parse(&ok);
  const std::string out = Trd(parse.Get());
  const std::string base = server.Url("/site/");
  for (const std::string& part :
       {"<link href=\"" + base + "s.css\">", "<a href=\"" + kPrefix + base + "next.htm\">",
        std::string("<a href=\"http://other.example/\">"), std::string("<a href=\"mailto:x@y.example\">"),
        "<form action=\"" + S + "Translate.asp\"><input name=\"ITrdLang\" type=\"hidden\" "
        "value=\"10\"><input name=\"ITrdUrl\" type=\"hidden\" value=\"" + base + "find.asp\">",
        "<iframe src=\"" + kPrefix + base + "in.htm\">",
        "<area href=\"" + kPrefix + base + "index.htm#top\">"}) {
    EXPECT_NE(out.find(part), std::string::npos) << part << "\nin " << out;
  }
  parse->putref_HtmlModify(nullptr);
}

}  // namespace
}  // namespace glosshub
