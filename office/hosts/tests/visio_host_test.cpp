// The drawing host through the interfaces an add-in uses.
#include "office_hosts/memory/visio_host.h"

#include "document_host_support.h"
#include "platform/text/case_table.h"

namespace office_hosts_test {
namespace {

using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;

// Drawing-host tests, adding to DocumentHostTest only a way to reach the application's active
// window.
class VisioHostTest : public DocumentHostTest {
 protected:
  // Reaches the window through the application interface. The check is EXPECT rather than ASSERT
  // because the helper returns a value, so a failing call records the failure and hands back an
  // empty pointer.
  ComPtr<IVisWindow> Window(VisioHost& host) {
    ComPtr<IVisWindow> window;
    EXPECT_EQ(AppAs<IVisioApplication>(host)->get_ActiveWindow(window.Put()), S_OK);
    return window;
  }
};

// Each tab of indent puts a line one level under the line above it. The first page holds a group
// three levels deep, and its unnamed group has no text. By the walk test's expectations, a shape
// has type 3, a group 2, a guide 5, a sheet 1, a foreign object 4 and a document 6.
constexpr const char* kDrawing =
    "page\n"
    "\tshape\tStart\n"
    "\tgroup\tTeam\n"
    "\t\tshape\tLead\n"
    "\t\tgroup\n"
    "\t\t\tshape\tDeep\n"
    "\t\t\tgroup\tDeeper\n"
    "\t\t\t\tshape\tDeepest\n"
    "\tguide\n"
    "page\n"
    "\tsheet\tPage text\n"
    "\tforeign\n"
    "\tdocument\n";

// Every text of `shapes` and their members, depth first, each written as
// "<type>:<text>", and each text shape's text changed to its upper case.
void Walk(IVisShapes& shapes, std::vector<std::string>& seen) {
  int32_t count = 0;
  ASSERT_EQ(shapes.get_Count(&count), S_OK);
  // Collections are indexed from 1 up to and including the count.
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<IVisShape> shape;
    ComPtr<IVisShapes> members;
    ASSERT_EQ(shapes.Item(i, shape.Put()), S_OK);
    int32_t type = 0;
    ASSERT_EQ(shape->get_Type(&type), S_OK);
    const std::string text = TextOf(shape.Get(), &IVisShape::get_Text);
    seen.push_back(std::to_string(type) + ":" + text);
    // The shape's own text is replaced by its upper case, so the document text afterwards shows
    // which writes took effect.
    const HRESULT written = shape->put_Text(Bstr::FromAnsi(platform::text::ToUpper(text)).Get());
    // Writing is expected to fail for every type above kVisTypeShape. By the expected list, the
    // guide, the foreign object and the document refuse it. Streaming `type` names the shape type
    // in the failure message.
    EXPECT_EQ(written, type <= kVisTypeShape ? S_OK : kHostError) << type;
    // Every shape, not only groups, must give a member collection, and the recursion ends on the
    // empty ones. An ASSERT failing here returns only from this call of Walk, not from the test.
    ASSERT_EQ(shape->get_Shapes(members.Put()), S_OK);
    Walk(*members.Get(), seen);
  }
}

TEST_F(VisioHostTest, NestedGroupsAreWalkedToAnyDepth) {
  auto host = Open<VisioHost>(kDrawing);
  ComPtr<IVisDocument> document;
  ComPtr<IVisPages> pages;
  ASSERT_EQ(AppAs<IVisioApplication>(*host)->get_ActiveDocument(document.Put()), S_OK);
  ASSERT_EQ(document->get_Pages(pages.Put()), S_OK);
  int32_t count = 0;
  ASSERT_EQ(pages->get_Count(&count), S_OK);
  std::vector<std::string> seen;
  for (int32_t p = 1; p <= count; ++p) {
    ComPtr<IVisPage> page;
    ComPtr<IVisShapes> shapes;
    ASSERT_EQ(pages->Item(p, page.Put()), S_OK);
    ASSERT_EQ(page->get_Shapes(shapes.Put()), S_OK);
    Walk(*shapes.Get(), seen);
  }
  // Depth first means each group's members come straight after the group and before its next
  // sibling. Unnamed groups and the guide give an empty text after the colon.
  EXPECT_EQ(seen, (std::vector<std::string>{"3:Start", "2:Team", "3:Lead", "2:", "3:Deep", "2:Deeper", "3:Deepest",
                                            "5:", "1:Page text", "4:", "6:"}));
  // The upper-cased group and shape texts are written back into the document's fixture text, each
  // at its original depth of tabs.
  EXPECT_NE(host->DocumentTexts()[0].find("\t\t\tgroup\tDEEPER\n\t\t\t\tshape\tDEEPEST\n"), std::string::npos);
  // Text edits alone leave the document marked as not saved.
  EXPECT_FALSE(host->saved());
}

TEST_F(VisioHostTest, EditedTextComesWithItsShape) {
  // "edit 1 2.2.2 1 4" names page 1, then item 2 of each level in turn (Team, its unnamed group,
  // then Deeper), with a start of 1 and a length of 4. The start counts from 1, so the edited text
  // is "Deep". "select 1 1 3" selects shapes 1 and 3 of page 1, which are Start and the guide.
  auto host = Open<VisioHost>(std::string("edit\t1\t2.2.2\t1\t4\nselect\t1\t1\t3\n") + kDrawing);
  auto window = Window(*host);
  VARIANT_BOOL editing = VARIANT_FALSE;
  ASSERT_EQ(window->get_IsEditingText(&editing), S_OK);
  EXPECT_EQ(editing, VARIANT_TRUE);
  ComPtr<IVisCharacters> text;
  ComPtr<IVisShape> shape;
  ASSERT_EQ(window->get_SelectedText(text.Put()), S_OK);
  EXPECT_EQ(TextOf(text.Get(), &IVisCharacters::get_Text), "Deep");
  ASSERT_EQ(text->get_Shape(shape.Put()), S_OK);
  // The edited characters belong to the group Deeper, not to a separate text shape.
  EXPECT_EQ(TextOf(shape.Get(), &IVisShape::get_Text), "Deeper");
  ASSERT_EQ(text->put_Text(Bstr::FromAnsi("Hond").Get()), S_OK);
  // Only the four edited characters are replaced, so "Deeper" becomes "Honder".
  EXPECT_EQ(TextOf(shape.Get(), &IVisShape::get_Text), "Honder");
  // The selection stays what it was beside the edit.
  ComPtr<IVisShapes> selection;
  ASSERT_EQ(window->get_Selection(selection.Put()), S_OK);
  int32_t count = 0;
  EXPECT_EQ(selection->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  // The edit and selection lines come back unchanged. The replacement has the same length as the
  // text it replaced, so the edit's start and length still hold.
  EXPECT_TRUE(host->DocumentTexts()[0].starts_with("edit\t1\t2.2.2\t1\t4\nselect\t1\t1\t3\n"));

  // The same drawing under a second name but without an edit line, so its window is not editing
  // text.
  auto plain = Open<VisioHost>(kDrawing, "plain.vsd");
  auto other = Window(*plain);
  ASSERT_EQ(other->get_IsEditingText(&editing), S_OK);
  EXPECT_EQ(editing, VARIANT_FALSE);
  // Without text being edited there is no selected text to give, and the call fails rather than
  // giving an empty object.
  EXPECT_EQ(other->get_SelectedText(text.Put()), kHostError);
}

TEST_F(VisioHostTest, SaveAsIsRecordedAndTheCopyReadsBack) {
  auto host = Open<VisioHost>(kDrawing, "chart.vsd");
  ComPtr<IVisDocument> document;
  ASSERT_EQ(AppAs<IVisioApplication>(*host)->get_ActiveDocument(document.Put()), S_OK);
  // The copy's name is built inside the test folder.
  const std::string copy = Folder() + "/Translation of chart.vsd";
  ASSERT_EQ(document->SaveAs(Bstr::FromAnsi(copy).Get()), S_OK);
  EXPECT_EQ(host->save_as_calls(), std::vector<std::string>{copy});
  // After SaveAs, the host's name is the copy's file name without its folder.
  EXPECT_EQ(host->name(), "Translation of chart.vsd");
  std::string error;
  // Reopening the copy as a fresh host checks that SaveAs wrote exactly what DocumentTexts
  // reports.
  auto again = VisioHost::Open(copy, &error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(again->DocumentTexts(), host->DocumentTexts());
}

TEST_F(VisioHostTest, MalformedFixtureIsRefusedWithItsLine) {
  // Each error starts with the number of the fixture line at fault. For example, the guide as
  // shape 1 has no text to edit, and a document with one page has no page 2 to select on.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"edit\t1\t1\npage\n\tguide\n", "1: edit names a shape without text"},
      {"edit\t1\t1\t2\npage\n\tshape\tx\n", "1: edit takes a page, a shape, and a start and length or neither"},
      {"select\t2\t1\npage\n\tshape\n", "1: select names no page of the document"},
      {"page\n\tguide\n\t\tshape\n", "3: \"shape\" cannot stand under \"guide\""},
      {"page\n\tfolder\n", "2: \"folder\" cannot stand under \"page\""},
  };
  // Refusal opens `text` as a fixture for the named host and returns the error that opening gives.
  for (const auto& c : cases) EXPECT_EQ(Refusal("visio", c.text), c.error) << c.text;
}

}  // namespace
}  // namespace office_hosts_test
