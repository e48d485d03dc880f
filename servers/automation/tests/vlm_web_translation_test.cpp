// The web-service translation object: the request it fills (read back with
// an XML parser), the replies it reads, its exchanges with a loopback
// service, and its creation by ProgID through the registered server.
#include "web_translation/vlm_web_translation.h"
#include "directions.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <string>
#include <vector>

#include "component_fixture.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/system/pump.h"
#include "platform/text/codec.h"
#include "platform/ui/fakes.h"
#include "qob_test/http_server.h"
#include "support/module.h"
#include "test_support.h"
#include "web_translation/web_request.h"

namespace lingoport {
namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::ComPtr;
using platform::component::S_OK;
using platform::component::VARIANT_BOOL;
using qob::test::HttpAnswer;
using qob::test::HttpServer;
using qob::test::NoProxyEnvironment;
using namespace std::chrono_literals;

// The text every failed exchange, empty reply or unreadable reply is expected to translate to; the
// call itself still returns S_OK, as the tests below show.
constexpr const char* kNoService = "The web translation service is not available.";

// The request for En-Es with the markers as they start.
const std::string kDefaultRequest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><VlmTransRequest ver=\"1.0\"> "
    "<DNTranslate InitMark=\"[\" EndMark=\"]\"/>"
    "<SourceText LangPair=\"En-Es\" NFWInitMark=\"|\" NFWEndMark=\"|\" ParseSentence=\"y\">"
    "<![CDATA[%SourceTextToTranslate%]]></SourceText></VlmTransRequest>";

// Replaces only the first match and returns the text unchanged when there is none. Searching for
// InitMark="[" cannot hit NFWInitMark="|" because the values differ, so only the DNTranslate
// attribute changes.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Sends the source as a BSTR and expects S_OK whatever the outcome, so a failure shows up only in
// the returned text (kNoService), never in the HRESULT.
std::string Translate(IVlmWebTranslation& web, const std::string& source) {
  Bstr out;
  EXPECT_EQ(web.Translate(Bstr::FromAnsi(source).Get(), out.Put()), S_OK);
  return BstrToAnsi(out.Get());
}

// Each test has a registry store of its own, no interface-language file on
// drive C and the C locale, so that a server that loads its own catalogue
// loads the English one.
class VlmWebTranslationTest : public component_test::ComponentTest {
 protected:
  // Members start in declaration order, so services_ exists before app_ takes
  // services_.services(); drive C maps to a per-test folder and LC_ALL=C before the English
  // resources load.
  VlmWebTranslationTest()
      : drives_("QOB_DRIVE_MAP", "C=" + Folder() + "/c"),
        locale_("LC_ALL", "C"),
        app_(platform::system::testing::ProgramFolder() + "/liblingoport.so", "Lingoport",
             services_.services()) {
    app_.LoadResourceModule(kEn);
  }

  // Builds the object directly with the module's counts and the given transport, bypassing
  // registration; the ComPtr owns the only reference.
  ComPtr<CVlmWebTranslation> Make(CVlmWebTranslation::Transport transport = Quick()) {
    return ComPtr<CVlmWebTranslation>(
        new CVlmWebTranslation(CLingoportModule::Counts(), transport, app_));
  }
  // Five seconds for both the connection and the whole exchange, so a hung exchange fails the test
  // within seconds.
  static CVlmWebTranslation::Transport Quick() {
    CVlmWebTranslation::Transport t;
    t.connect_timeout = 5s;
    t.total_timeout = 5s;
    return t;
  }
  // An object opened on En-Es whose service is `address`.
  ComPtr<CVlmWebTranslation> Opened(const std::string& address,
                                    CVlmWebTranslation::Transport transport = Quick()) {
    // Init accepts any address, the empty one included (the request tests use ""), and must report
    // ok before Open(kEn, kEs) does.
    auto web = Make(transport);
    VARIANT_BOOL ok = 0;
    EXPECT_EQ(web->Init(Bstr::FromAnsi(address).Get(), &ok), S_OK);
    EXPECT_TRUE(ok);
    ok = 0;
    EXPECT_EQ(web->Open(kEn, kEs, &ok), S_OK);
    EXPECT_TRUE(ok);
    return web;
  }
  // SetInfo takes the text first and the code second; the ASSERT here returns only from this
  // helper, not from the test.
  static void Set(CVlmWebTranslation& web, int32_t code, const std::string& info) {
    ASSERT_EQ(web.SetInfo(Bstr::FromAnsi(info).Get(), code), S_OK);
  }
  platform::system::testing::ScopedEnv drives_;
  platform::system::testing::ScopedEnv locale_;
  NoProxyEnvironment no_proxy_;
  platform::ui::FakeServices services_;
  CLingoportApp app_;
};

// Each code changes exactly one attribute of the default request, and markers are written as XML
// entities ("<<" becomes "&lt;&lt;").
TEST_F(VlmWebTranslationTest, TheRequestIsTheTemplateFilledWithTheMarkers) {
  auto web = Opened("");
  EXPECT_EQ(web->RequestFor("%SourceTextToTranslate%"), kDefaultRequest);

  struct Row {
    int32_t code;
    const char* info;
    const char* from;
    const char* to;
  };
  const Row rows[] = {
      {2, "{{", "NFWInitMark=\"|\"", "NFWInitMark=\"{{\""},
      {3, "}}", "NFWEndMark=\"|\"", "NFWEndMark=\"}}\""},
      {6, "<<", "InitMark=\"[\"", "InitMark=\"&lt;&lt;\""},
      {7, ">>", "EndMark=\"]\"", "EndMark=\"&gt;&gt;\""},
      {15, "n", "ParseSentence=\"y\"", "ParseSentence=\"n\""},
  };
  // A fresh object per row, so each expected request differs from the default by that row's change
  // alone.
  for (const Row& r : rows) {
    auto one = Opened("");
    Set(*one.Get(), r.code, r.info);
    EXPECT_EQ(one->RequestFor("%SourceTextToTranslate%"), Replaced(kDefaultRequest, r.from, r.to))
        << r.code;
  }

  // The pair code of each Open, also after a request was prepared.
  const struct {
    int32_t source, target;
    const char* code;
  } pairs[] = {{kEs, kEn, "Es-En"}, {3, 4, "De-Fr"}, {5, 9, "Pt-Xx"}};
  // `web` already prepared a request for En-Es, so each Open must make the next RequestFor rebuild
  // it with the new pair code.
  for (const auto& p : pairs) {
    VARIANT_BOOL ok = 0;
    ASSERT_EQ(web->Open(p.source, p.target, &ok), S_OK);
    EXPECT_EQ(web->RequestFor("s"),
              Replaced(Replaced(kDefaultRequest, "En-Es", p.code), "%SourceTextToTranslate%", "s"));
  }
}

// An empty info leaves both Changed and the prepared text alone. Unknown code 99 still sets
// Changed, yet the rebuilt request is identical, and RequestFor clears Changed again.
TEST_F(VlmWebTranslationTest, OnlyANonEmptyInfoMarksTheRequestChanged) {
  auto web = Opened("");
  web->RequestFor("a");
  const std::string prepared = web->PreparedRequest();
  ASSERT_FALSE(web->Changed());

  Set(*web.Get(), 2, "");  // nothing changes, the request stays prepared
  EXPECT_FALSE(web->Changed());
  EXPECT_EQ(web->PreparedRequest(), prepared);

  Set(*web.Get(), 99, "anything");  // an unknown code: rebuilt, with no member changed
  EXPECT_TRUE(web->Changed());
  web->RequestFor("a");
  EXPECT_FALSE(web->Changed());
  EXPECT_EQ(web->PreparedRequest(), prepared);
}

// The attributes and text of the request as an XML parser reads them, in
// Windows-1252.
struct ParsedRequest {
  // Keys are the element name and attribute name joined by a dot, e.g. "SourceText.LangPair".
  std::map<std::string, std::string> attributes;  // "Element.attribute"
  std::string source;
  std::string encoding;
};

// Parses without network access and with libxml2's messages silenced, and returns false only when
// the document does not parse. It reads the root's direct child elements only. xmlNodeGetContent
// joins all text and CDATA children, so a source split across several CDATA sections reads back
// whole. Values go back to Windows-1252 so they compare with the test's strings.
bool ParseRequest(const std::string& utf8, ParsedRequest& out) {
  xmlDocPtr doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), "request.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return false;
  // Empty when the document carries no encoding declaration.
  out.encoding = doc->encoding ? reinterpret_cast<const char*>(doc->encoding) : "";
  const xmlNode* root = xmlDocGetRootElement(doc);
  for (const xmlNode* n = root ? root->children : nullptr; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string name = reinterpret_cast<const char*>(n->name);
    for (const xmlAttr* a = n->properties; a; a = a->next) {
      xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
      out.attributes[name + "." + reinterpret_cast<const char*>(a->name)] =
          platform::text::Utf8ToCp1252(reinterpret_cast<const char*>(value));
      xmlFree(value);
    }
    if (name == "SourceText") {
      xmlChar* text = xmlNodeGetContent(n);
      out.source = platform::text::Utf8ToCp1252(reinterpret_cast<const char*>(text));
      xmlFree(text);
    }
  }
  xmlFreeDoc(doc);
  return true;
}

// The markers hold XML specials, a tab and the template's own placeholders. Those placeholders
// must stay literal: the source must not be substituted into them. The sources contain "]]>",
// which no single CDATA section can hold, Windows-1252 bytes 0x80, 0x93 and 0x94, and bare CR and
// CRLF. An XML parser turns line ends into LF and a tab in an attribute into a space unless they
// are written as character references. So these only read back unchanged if the request escapes
// them.
TEST_F(VlmWebTranslationTest, MarkersAndSourceReadBackUnchangedFromTheRequest) {
  auto web = Opened("");
  const std::map<int32_t, std::string> markers = {
      {6, "a&b"}, {7, "<\"x\">"}, {2, "%TrdDictCode%"}, {3, "'\t'"}, {15, "%SourceTextToTranslate%"}};
  for (const auto& [code, info] : markers) Set(*web.Get(), code, info);
  const std::vector<std::string> sources = {
      "x]]>y", "]]>", "]]]>]]", "caf\xE9 \x80 \x93quoted\x94", "line\r\nnext\rlast", "]", "a]]"};
  for (const std::string& source : sources) {
    ParsedRequest parsed;
    // The request is Windows-1252 text but declares UTF-8, so it is converted before parsing, just
    // as it is sent.
    ASSERT_TRUE(ParseRequest(platform::text::Cp1252ToUtf8(web->RequestFor(source)), parsed))
        << source;
    EXPECT_EQ(parsed.encoding, "UTF-8");
    EXPECT_EQ(parsed.source, source);
    EXPECT_EQ(parsed.attributes["DNTranslate.InitMark"], "a&b");
    EXPECT_EQ(parsed.attributes["DNTranslate.EndMark"], "<\"x\">");
    EXPECT_EQ(parsed.attributes["SourceText.NFWInitMark"], "%TrdDictCode%");
    EXPECT_EQ(parsed.attributes["SourceText.NFWEndMark"], "'\t'");
    EXPECT_EQ(parsed.attributes["SourceText.ParseSentence"], "%SourceTextToTranslate%");
    EXPECT_EQ(parsed.attributes["SourceText.LangPair"], "En-Es");
  }
}

// Each row gets its own target, /reply0, /reply1 and so on, so every object reads only its row's
// body. The rows show several rules. The text inside TranslatedText is taken, with a leading line
// break dropped, and CDATA content wins over text around it. A body without a complete tag pair is
// returned whole. An empty or blank result means no service. UTF-8 is assumed unless the
// declaration or the charset says otherwise, and an undeclared non-UTF-8 byte or an unknown
// declared encoding also gives kNoService.
TEST_F(VlmWebTranslationTest, RepliesAreReadByTheirRules) {
  HttpServer server;
  struct Row {
    const char* body;
    const char* content_type;
    const char* expected;
  };
  const std::string none = kNoService;
  const Row rows[] = {
      {"<Reply><TranslatedText>\n<![CDATA[Hola]]></TranslatedText></Reply>", "text/xml", "Hola"},
      {"<TranslatedText>\r\nHola mundo</TranslatedText>", "text/xml", "Hola mundo"},
      {"<TranslatedText lang=\"es\">x <![CDATA[Hola]]> y</TranslatedText>", "text/xml", "Hola"},
      {"no tags at all", "text/plain", "no tags at all"},
      {"<TranslatedText>no end tag", "text/xml", "<TranslatedText>no end tag"},
      {"<TranslatedText", "text/xml", "<TranslatedText"},
      {"<TranslatedText><![CDATA[open</TranslatedText>", "text/xml", "<![CDATA[open"},
      {"", "text/xml", kNoService},
      {"<TranslatedText>\n</TranslatedText>", "text/xml", kNoService},
      {"<TranslatedText>caf\xC3\xA9 \xE2\x82\xAC</TranslatedText>", "text/xml", "caf\xE9 \x80"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><TranslatedText>caf\xE9</TranslatedText>",
       "text/xml", "caf\xE9"},
      {"<TranslatedText>\x93\x80\x94</TranslatedText>", "text/xml; charset=windows-1252",
       "\x93\x80\x94"},
      {"<TranslatedText>caf\xE9</TranslatedText>", "text/xml", kNoService},  // not UTF-8
      {"<?xml version=\"1.0\" encoding=\"KOI8-R\"?><TranslatedText>x</TranslatedText>", "text/xml",
       kNoService},
  };
  int n = 0;
  for (const Row& r : rows) {
    const std::string target = "/reply" + std::to_string(n++);
    HttpAnswer answer = HttpAnswer::Text(r.body);
    answer.headers = {{"Content-Type", r.content_type}};
    server.On(target, answer);
    auto web = Opened(server.Url(target));
    EXPECT_EQ(Translate(*web.Get(), "Hello"), r.expected) << r.body;
  }

  // An empty source is an empty translation, and nothing is sent for it.
  const size_t sent = server.Requests().size();
  auto web = Opened(server.Url("/reply0"));
  EXPECT_EQ(Translate(*web.Get(), ""), "");
  EXPECT_EQ(server.Requests().size(), sent);
}

// One POST to the configured path with a UTF-8 XML content type. The body is exactly RequestFor's
// text converted to UTF-8, so 0x80 travels as E2 82 AC, and a marker set before translating
// travels escaped.
TEST_F(VlmWebTranslationTest, TheServiceGetsOnePostAndItsReplyIsTheTranslation) {
  HttpServer server;
  server.On("/translate",
            HttpAnswer::Text("<TranslatedText><![CDATA[La casa \xE2\x82\xAC]]></TranslatedText>"));
  auto web = Opened(server.Url("/translate"));
  Set(*web.Get(), 6, "<<");
  EXPECT_EQ(Translate(*web.Get(), "The house \x80"), "La casa \x80");

  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].target, "/translate");
  EXPECT_EQ(seen[0].headers.at("content-type"), "text/xml; charset=UTF-8");
  EXPECT_EQ(seen[0].body, platform::text::Cp1252ToUtf8(web->RequestFor("The house \x80")));
  EXPECT_NE(seen[0].body.find("<![CDATA[The house \xE2\x82\xAC]]>"), std::string::npos);
  EXPECT_NE(seen[0].body.find("InitMark=\"&lt;&lt;\""), std::string::npos);
}

// Each target must fail differently. One answers with status 500. One needs at least four 200 ms
// pauses for its 37 bytes at 8 per piece, well past the 300 ms limit. One is 5037 bytes against
// max_reply 1000. One redirects to a file: URL. The last two are a closed port and an empty
// address.
TEST_F(VlmWebTranslationTest, AFailedExchangeIsNoTranslation) {
  HttpServer server;
  const std::string good = "<TranslatedText>Hola</TranslatedText>";
  server.On("/error", HttpAnswer::Text(good, 500));
  HttpAnswer slow = HttpAnswer::Text(good);
  slow.piece = 8;
  slow.pause = 200ms;
  server.On("/slow", slow);
  server.On("/big", HttpAnswer::Text(good + std::string(5000, ' ')));
  server.On("/file", HttpAnswer::Redirect("file:///etc/passwd"));

  CVlmWebTranslation::Transport tight = Quick();
  tight.total_timeout = 300ms;
  tight.max_reply = 1000;
  const std::string refused =
      "http://127.0.0.1:" + std::to_string(qob::test::ClosedLoopbackPort()) + "/";
  for (const std::string& address : {server.Url("/error"), server.Url("/slow"), server.Url("/big"),
                                     server.Url("/file"), refused, std::string()}) {
    auto web = Opened(address, tight);
    EXPECT_EQ(Translate(*web.Get(), "Hello"), kNoService) << address;
  }
  // Nothing went anywhere but to the scripted targets.
  for (const auto& r : server.Requests()) EXPECT_NE(r.target, "/etc/passwd");
}

// With 37 bytes at 10 per piece there are about three 60 ms pauses. More than two hook calls shows
// the wait keeps pumping the caller's messages rather than blocking. The previous hook is restored
// before the check.
TEST_F(VlmWebTranslationTest, TheCallersMessagesPumpWhileASlowReplyComes) {
  HttpServer server;
  HttpAnswer slow = HttpAnswer::Text("<TranslatedText>Hola</TranslatedText>");
  slow.piece = 10;
  slow.pause = 60ms;
  server.On("/slow", slow);
  int pumped = 0;
  auto previous = platform::system::SetPumpHook([&] { ++pumped; });
  auto web = Opened(server.Url("/slow"));
  EXPECT_EQ(Translate(*web.Get(), "Hello"), "Hola");
  platform::system::SetPumpHook(previous);
  EXPECT_GT(pumped, 2);
}

// Goes the registered way: DllRegisterServer, then ProgID to CLSID, then CreateInstance. Open
// works without Init. AddDict leaves its out value untouched (7 stays 7). Without an address
// Translate gives kNoService, and "" still gives "". Release balances the reference CreateInstance
// handed out.
TEST_F(VlmWebTranslationTest, CreatedByProgIdItAnswersThroughItsInterface) {
  using namespace platform::component;
  ASSERT_EQ(CallEntry(BuiltFile("liblingoport.so"), "DllRegisterServer"), S_OK);
  CLSID clsid{};
  ASSERT_EQ(ClsidFromProgId("Lingoport.VlmWebTranslation", clsid), S_OK);
  IVlmWebTranslation* web = nullptr;
  ASSERT_EQ(CreateInstance(clsid, nullptr, IVlmWebTranslation::kIid, reinterpret_cast<void**>(&web)),
            S_OK);
  ASSERT_NE(web, nullptr);
  VARIANT_BOOL ok = 0;
  EXPECT_EQ(web->Open(kEn, kEs, &ok), S_OK);
  EXPECT_TRUE(ok);
  ok = 7;
  EXPECT_EQ(web->AddDict(Bstr::FromAnsi("/nowhere").Get(), 1, &ok), S_OK);
  EXPECT_EQ(ok, 7);  // not written
  EXPECT_EQ(web->ClearDict(1), S_OK);
  EXPECT_EQ(Translate(*web, "Hello"), kNoService);
  EXPECT_EQ(Translate(*web, ""), "");
  EXPECT_EQ(web->Close(), S_OK);
  web->Release();
}

}  // namespace
}  // namespace lingoport
