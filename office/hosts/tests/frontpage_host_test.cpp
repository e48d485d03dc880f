// The web-page host through the interfaces an add-in uses.
#include "office_hosts/memory/frontpage_host.h"

#include "document_host_support.h"
#include "platform/system/paths.h"

namespace office_hosts_test {
namespace {

class FrontPageHostTest : public DocumentHostTest {
 protected:
  ComPtr<IFpDocument> Document(FrontPageHost& host) {
    ComPtr<IFpDocument> document;
    EXPECT_EQ(AppAs<IFrontPageApplication>(host)->get_ActiveDocument(document.Put()), S_OK);
    return document;
  }
  ComPtr<IHtmlElement> Body(FrontPageHost& host) {
    ComPtr<IHtmlElement> body;
    EXPECT_EQ(Document(host)->get_body(body.Put()), S_OK);
    return body;
  }
};

constexpr const char* kPage =
    "<html><head><title>Index &amp; more</title></head>\n"
    "<BODY class=\"x\">\n"
    "<p>Hello <b>world</b></p>\n"
    "</Body></html>\n";

TEST_F(FrontPageHostTest, InnerHtmlWrittenAndReadBack) {
  auto host = Open<FrontPageHost>(kPage, "index.htm");
  auto body = Body(*host);
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerHTML), "\n<p>Hello <b>world</b></p>\n");
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerText), "\nHello world\n");
  EXPECT_EQ(TextOf(Document(*host).Get(), &IFpDocument::get_title), "Index & more");
  ASSERT_EQ(body->put_innerHTML(Bstr::FromAnsi("<p>Hola <b>mundo</b></p>\r\n").Get()), S_OK);
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerHTML), "<p>Hola <b>mundo</b></p>\n");
  ASSERT_EQ(body->insertAdjacentHTML(Bstr::FromAnsi("afterBegin").Get(), Bstr::FromAnsi("<hr>").Get()), S_OK);
  ASSERT_EQ(body->put_innerText(Bstr::FromAnsi("a < b").Get()), S_OK);
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerHTML), "a &lt; b");
  ASSERT_EQ(Document(*host)->put_title(Bstr::FromAnsi("Translation of Index").Get()), S_OK);
  EXPECT_EQ(host->DocumentTexts()[0],
            "<html><head><title>Translation of Index</title></head>\n<BODY class=\"x\">a &lt; b</Body></html>\n");
  // Markup that would end the body, or a place that is none, is refused
  // and the page stays as it was.
  EXPECT_EQ(body->put_innerHTML(Bstr::FromAnsi("x</body><body>y").Get()), kHostError);
  EXPECT_EQ(body->insertAdjacentHTML(Bstr::FromAnsi("beforeEnd").Get(), Bstr::FromAnsi("<body").Get()), kHostError);
  EXPECT_EQ(body->insertAdjacentHTML(Bstr::FromAnsi("inside").Get(), Bstr::FromAnsi("x").Get()),
            platform::component::E_INVALIDARG);
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerHTML), "a &lt; b");
}

TEST_F(FrontPageHostTest, PathnameSetThenSaveWritesTheNewFile) {
  auto host = Open<FrontPageHost>(kPage, "index.htm");
  auto document = Document(*host);
  ComPtr<IHtmlLocation> location;
  ASSERT_EQ(document->get_location(location.Put()), S_OK);
  const std::string original = TextOf(location.Get(), &IHtmlLocation::get_pathname);
  EXPECT_EQ(original, platform::system::FromNativePath(Folder() + "/index.htm"));
  // Unchanged, a Save without force writes nothing.
  ASSERT_EQ(sys::WriteFileAtomic(Folder() + "/index.htm", "changed on disk"), true);
  ASSERT_EQ(document->Save(platform::component::VARIANT_FALSE), S_OK);
  std::string data;
  ASSERT_TRUE(sys::ReadWholeFile(Folder() + "/index.htm", data));
  EXPECT_EQ(data, "changed on disk");

  const std::string copy = Folder() + "/Translation of index.htm";
  ASSERT_EQ(location->put_pathname(Bstr::FromAnsi(copy).Get()), S_OK);
  ASSERT_EQ(Body(*host)->put_innerHTML(Bstr::FromAnsi("<p>Hola</p>").Get()), S_OK);
  ASSERT_EQ(document->Save(platform::component::VARIANT_TRUE), S_OK);
  ASSERT_TRUE(sys::ReadWholeFile(copy, data));
  EXPECT_EQ(data, host->DocumentTexts()[0]);
  std::string error;
  auto again = FrontPageHost::Open(copy, error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(again->DocumentTexts(), host->DocumentTexts());
  ASSERT_EQ(location->put_pathname(Bstr::FromAnsi(Folder() + "/missing/x.htm").Get()), S_OK);
  EXPECT_EQ(document->Save(platform::component::VARIANT_TRUE), kHostError);
}

TEST_F(FrontPageHostTest, PageWithoutBodyIsRefused) {
  EXPECT_EQ(Refusal("frontpage", "<html>\n<p>no body</p>\n</html>\n"), "3: the page has no body element");
  EXPECT_EQ(Refusal("frontpage", "<html><bodyguard>x</bodyguard></html>\n"), "1: the page has no body element");
}

}  // namespace
}  // namespace office_hosts_test
