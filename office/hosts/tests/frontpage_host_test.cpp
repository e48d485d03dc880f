// The web-page host through the interfaces an add-in uses.
#include "office_hosts/memory/frontpage_host.h"

#include "document_host_support.h"
#include "platform/system/paths.h"

namespace office_hosts_test {
namespace {

// Each helper fetches the active document again, so every call goes through the application
// interface.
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
  ComPtr<IHtmlSelectionObject> Selection(FrontPageHost& host) {
    ComPtr<IHtmlSelectionObject> selection;
    EXPECT_EQ(Document(host)->get_selection(selection.Put()), S_OK);
    return selection;
  }
  // The selection's type and the text of the range it creates, as
  // "type:text".
  std::string Selected(FrontPageHost& host) {
    auto selection = Selection(host);
    ComPtr<IHtmlTxtRange> range;
    // Without a range, the result carries no type either.
    if (selection->createRange(range.Put()) != S_OK) return "<no range>";
    // TextOf returns "<failed>" for a getter that fails, as a control range's text does.
    return TextOf(selection.Get(), &IHtmlSelectionObject::get_type) + ":" +
           TextOf(range.Get(), &IHtmlTxtRange::get_text);
  }
};

// The title holds an entity, and the body tag is upper case with an attribute and closes as
// `</Body>`; the expectations below show the tag's spelling kept and the entity decoded in the
// title.
constexpr const char* kPage =
    "<html><head><title>Index &amp; more</title></head>\n"
    "<BODY class=\"x\">\n"
    "<p>Hello <b>world</b></p>\n"
    "</Body></html>\n";

TEST_F(FrontPageHostTest, InnerHtmlWrittenAndReadBack) {
  auto host = Open<FrontPageHost>(kPage, "index.htm");
  auto body = Body(*host);
  // innerHTML is everything between the body's opening and closing tags, newlines included;
  // innerText drops the tags.
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerHTML), "\n<p>Hello <b>world</b></p>\n");
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerText), "\nHello world\n");
  EXPECT_EQ(TextOf(Document(*host).Get(), &IFpDocument::get_title), "Index & more");
  // CR LF in the new markup is stored as a single newline.
  ASSERT_EQ(body->put_innerHTML(Bstr::FromAnsi("<p>Hola <b>mundo</b></p>\r\n").Get()), S_OK);
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerHTML), "<p>Hola <b>mundo</b></p>\n");
  ASSERT_EQ(body->insertAdjacentHTML(Bstr::FromAnsi("afterBegin").Get(), Bstr::FromAnsi("<hr>").Get()), S_OK);
  // innerText replaces all content, including the `<hr>` just inserted, and escapes `<` as `&lt;`.
  ASSERT_EQ(body->put_innerText(Bstr::FromAnsi("a < b").Get()), S_OK);
  EXPECT_EQ(TextOf(body.Get(), &IHtmlElement::get_innerHTML), "a &lt; b");
  ASSERT_EQ(Document(*host)->put_title(Bstr::FromAnsi("Translation of Index").Get()), S_OK);
  // The written page keeps the original `<BODY class="x">` and `</Body>` around the new content.
  EXPECT_EQ(host->DocumentTexts()[0],
            "<html><head><title>Translation of Index</title></head>\n<BODY class=\"x\">a &lt; b</Body></html>\n");
  // Markup that would end the body, or a place that is none, is refused
  // and the page stays as it was.
  EXPECT_EQ(body->put_innerHTML(Bstr::FromAnsi("x</body><body>y").Get()), kHostError);
  // A fragment holding `<body` is refused even though it does not close the body.
  EXPECT_EQ(body->insertAdjacentHTML(Bstr::FromAnsi("beforeEnd").Get(), Bstr::FromAnsi("<body").Get()), kHostError);
  // An unknown place gives E_INVALIDARG, not kHostError.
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
  // The pathname is the native form of the file the page was read from.
  EXPECT_EQ(original, platform::system::FromNativePath(Folder() + "/index.htm"));
  // Unchanged, a Save without force writes nothing.
  ASSERT_EQ(sys::WriteFileAtomic(Folder() + "/index.htm", "changed on disk"), true);
  ASSERT_EQ(document->Save(platform::component::VARIANT_FALSE), S_OK);
  std::string data;
  ASSERT_TRUE(sys::ReadWholeFile(Folder() + "/index.htm", data));
  EXPECT_EQ(data, "changed on disk");

  const std::string copy = Folder() + "/Translation of index.htm";
  // Setting the pathname redirects later saves; the first file is left alone.
  ASSERT_EQ(location->put_pathname(Bstr::FromAnsi(copy).Get()), S_OK);
  ASSERT_EQ(Body(*host)->put_innerHTML(Bstr::FromAnsi("<p>Hola</p>").Get()), S_OK);
  // Save with VARIANT_TRUE writes to the new pathname.
  ASSERT_EQ(document->Save(platform::component::VARIANT_TRUE), S_OK);
  ASSERT_TRUE(sys::ReadWholeFile(copy, data));
  EXPECT_EQ(data, host->DocumentTexts()[0]);
  std::string error;
  auto again = FrontPageHost::Open(copy, &error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(again->DocumentTexts(), host->DocumentTexts());
  // A pathname in a missing folder is accepted when set, and only the save fails.
  ASSERT_EQ(location->put_pathname(Bstr::FromAnsi(Folder() + "/missing/x.htm").Get()), S_OK);
  EXPECT_EQ(document->Save(platform::component::VARIANT_TRUE), kHostError);
}

TEST_F(FrontPageHostTest, PageWithoutBodyIsRefused) {
  EXPECT_EQ(Refusal("frontpage", "<html>\n<p>no body</p>\n</html>\n"), "3: the page has no body element");
  EXPECT_EQ(Refusal("frontpage", "<html><bodyguard>x</bodyguard></html>\n"), "1: the page has no body element");
}

// The body's text of kPage is "\nHello world\n": "world" is 7 to 11.
TEST_F(FrontPageHostTest, SelectionMarkReadAndWrittenBack) {
  // Mark starts count from 1: start 8 is index 7 of the 13-character text. Start 14 with length 0
  // sits at the end and selects nothing, and no mark at all reads as None.
  const struct {
    std::string marks, selected;
  } cases[] = {
      {"#select\ttext\t8\t5\n", "Text:world"},
      {"#select\ttext\t14\t0\n", "Text:"},
      {"#select\tcontrol\n", "Control:<failed>"},
      {"#select\tnone\n", "None:"},
      {"", "None:"},
  };
  for (const auto& c : cases) {
    auto host = Open<FrontPageHost>(c.marks + kPage, "index.htm");
    ASSERT_NE(host, nullptr) << c.marks;
    EXPECT_EQ(Selected(*host), c.selected) << c.marks;
    // "none" is the default, which the writer leaves out.
    EXPECT_EQ(host->DocumentTexts()[0], (c.marks == "#select\tnone\n" ? "" : c.marks) + kPage) << c.marks;
  }
  // A fresh host, so the runtime's call counts below hold only this block's calls.
  auto control = Open<FrontPageHost>(std::string("#select\tcontrol\n") + kPage, "index.htm");
  EXPECT_EQ(TextOf(Selection(*control).Get(), &IHtmlSelectionObject::get_type), "Control");
  ComPtr<IHtmlTxtRange> range;
  ASSERT_EQ(Selection(*control)->createRange(range.Put()), S_OK);
  BSTR text = nullptr;
  EXPECT_EQ(range->get_text(&text), kMemberNotFound) << "a control range has no text";
  EXPECT_EQ(control->runtime().CountCalls("TextRange.text"), 1u);
  // Both calls are counted once, the failed text read included.
  EXPECT_EQ(control->runtime().CountCalls("selection.createRange"), 1u);
}

TEST_F(FrontPageHostTest, BadSelectionMarksAreRefused) {
  // Start 8 with length 7 ends at 14, past the 13 characters; start 0 is below the first; and the
  // huge start does not fit. All three are refused with the same message.
  const std::string page = kPage;
  EXPECT_EQ(Refusal("frontpage", "#select\ttext\t8\t7\n" + page),
            "1: #select text takes a start and length inside the body's text");
  EXPECT_EQ(Refusal("frontpage", "#select\ttext\t0\t1\n" + page),
            "1: #select text takes a start and length inside the body's text");
  EXPECT_EQ(Refusal("frontpage", "#select\ttext\t99999999999\t1\n" + page),
            "1: #select text takes a start and length inside the body's text");
  // text needs both START and LENGTH, and control takes no further item.
  EXPECT_EQ(Refusal("frontpage", "#select\ttext\t8\n" + page), "1: #select takes text START LENGTH, control or none");
  EXPECT_EQ(Refusal("frontpage", "#select\tcontrol\t1\n" + page),
            "1: #select takes text START LENGTH, control or none");
  // A second mark line is checked too, and an unknown one is reported with its own line.
  EXPECT_EQ(Refusal("frontpage", "#select\tnone\n#title\tx\n" + page), "2: unknown mark #title");
}

TEST_F(FrontPageHostTest, AFirstLineLikeAMarkIsWrittenWithOneMoreHash) {
  // The first two lines are given with one more leading hash, while `#Upper` is given as it is;
  // each must come back unchanged after the written #select mark.
  for (const std::string first : {"#a comment", "##x", "#Upper"}) {
    auto host = Open<FrontPageHost>((first == "#Upper" ? first : "#" + first) + "\n<body>x</body>\n", "p.htm");
    ASSERT_NE(host, nullptr) << first;
    // Select counts from 0, so start 0 with length 1 is "x", and it is written as the 1-based mark
    // `1\t1`.
    ASSERT_TRUE(host->Select(PageSelection::kText, 0, 1));
    EXPECT_EQ(Selected(*host), "Text:x");
    const std::string written = host->DocumentTexts()[0];
    EXPECT_EQ(written, "#select\ttext\t1\t1\n" + (first == "#Upper" ? first : "#" + first) + "\n<body>x</body>\n");
    auto again = Open<FrontPageHost>(written, "again.htm");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->DocumentTexts()[0], written) << first;
  }
}

TEST_F(FrontPageHostTest, SelectionSetByTestsAndDroppedByBodyEdits) {
  auto host = Open<FrontPageHost>(kPage, "index.htm");
  // Zero-based start 8 plus 6 characters runs past the 13-character text, so the selection stays
  // None.
  EXPECT_FALSE(host->Select(PageSelection::kText, 8, 6)) << "past the body's text";
  EXPECT_EQ(Selected(*host), "None:");
  ASSERT_TRUE(host->Select(PageSelection::kText, 1, 5));
  EXPECT_EQ(Selected(*host), "Text:Hello");
  // Edits outside the body keep the selection; the body's content edited
  // drops it.
  ASSERT_EQ(Document(*host)->put_title(Bstr::FromAnsi("T").Get()), S_OK);
  ASSERT_EQ(Body(*host)->insertAdjacentHTML(Bstr::FromAnsi("afterEnd").Get(), Bstr::FromAnsi("<i>z</i>").Get()), S_OK);
  EXPECT_EQ(Selected(*host), "Text:Hello");
  // Inserting inside the body clears the selection, and so does replacing its text below.
  ASSERT_EQ(Body(*host)->insertAdjacentHTML(Bstr::FromAnsi("afterBegin").Get(), Bstr::FromAnsi("<p>A</p>").Get()),
            S_OK);
  EXPECT_EQ(Selected(*host), "None:");
  ASSERT_TRUE(host->Select(PageSelection::kText, 0, 1));
  ASSERT_EQ(Body(*host)->put_innerText(Bstr::FromAnsi("new").Get()), S_OK);
  EXPECT_EQ(Selected(*host), "None:");
  ASSERT_TRUE(host->Select(PageSelection::kControl));
  EXPECT_EQ(TextOf(Selection(*host).Get(), &IHtmlSelectionObject::get_type), "Control");
  // Makes the runtime fail the next Document.selection call with kHostError.
  host->runtime().InjectFailure("Document.selection", kHostError, "busy");
  ComPtr<IHtmlSelectionObject> selection;
  EXPECT_EQ(Document(*host)->get_selection(selection.Put()), kHostError);
}

}  // namespace
}  // namespace office_hosts_test
