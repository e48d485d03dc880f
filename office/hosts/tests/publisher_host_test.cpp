// The publication host through the interfaces an add-in uses.
#include "office_hosts/memory/publisher_host.h"

#include "document_host_support.h"

namespace office_hosts_test {
namespace {

using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;

class PublisherHostTest : public DocumentHostTest {
 protected:
  // The active document is reached through the application each time. Selection and PageShapes go
  // through it rather than through a window.
  ComPtr<IPubDocument> Document(PublisherHost& host) {
    ComPtr<IPubDocument> document;
    EXPECT_EQ(AppAs<IPublisherApplication>(host)->get_ActiveDocument(document.Put()), S_OK);
    return document;
  }
  ComPtr<IPubSelection> Selection(PublisherHost& host) {
    ComPtr<IPubSelection> selection;
    EXPECT_EQ(Document(host)->get_Selection(selection.Put()), S_OK);
    return selection;
  }
  // Pages and shapes are taken by 1-based position. Page 1's fourth shape is the table.
  ComPtr<IPubShapes> PageShapes(PublisherHost& host, int32_t index) {
    ComPtr<IPubPages> pages;
    ComPtr<IPubPage> page;
    ComPtr<IPubShapes> shapes;
    EXPECT_EQ(Document(host)->get_Pages(pages.Put()), S_OK);
    EXPECT_EQ(pages->Item(index, page.Put()), S_OK);
    EXPECT_EQ(page->get_Shapes(shapes.Put()), S_OK);
    return shapes;
  }
};

// Page 1 holds a group of two text boxes and a WordArt, a picture whose line gives its alternative
// text, an autoshape with no text, and a 2 x 2 table. The table's cells are listed row by row as
// a, empty, c, d. Page 2 holds a wizard with one autoshape inside, and a line.
constexpr const char* kPublication =
    "page\n"
    "\tgroup\n"
    "\t\ttextbox\tOne\n"
    "\t\ttextbox\tTwo\n"
    "\t\twordart\tArt\n"
    "\tpicture\tA harbour at dawn\n"
    "\tautoshape\n"
    "\ttable\t2\t2\n"
    "\t\tcell\ta\n\t\tcell\n\t\tcell\tc\n\t\tcell\td\n"
    "page\n"
    "\twizard\n"
    "\t\tautoshape\tInside\n"
    "\tline\n";

// The text of a shape by its type, as the add-in reads it; "" for none.
std::string ShapeText(IPubShape& shape) {
  int32_t type = 0;
  EXPECT_EQ(shape.get_Type(&type), S_OK);
  ComPtr<IPubTextRange> range;
  // WordArt keeps its text in its text effect, not in a text frame.
  if (type == kPbWordArt) {
    EXPECT_EQ(shape.get_TextEffect(range.Put()), S_OK);
    return TextOf(range.Get(), &IPubTextRange::get_Text);
  }
  // A picture's text is its alternative text.
  if (type == kPbPicture) return TextOf(&shape, &IPubShape::get_AlternativeText);
  VARIANT_BOOL has = VARIANT_FALSE;
  EXPECT_EQ(shape.get_HasTextFrame(&has), S_OK);
  // Shapes without a frame, such as the empty autoshape or the line, read as "".
  if (!has) return "";
  ComPtr<IPubTextFrame> frame;
  EXPECT_EQ(shape.get_TextFrame(frame.Put()), S_OK);
  EXPECT_EQ(frame->get_TextRange(range.Put()), S_OK);
  return TextOf(range.Get(), &IPubTextRange::get_Text);
}

// Group members come back in fixture order, and each is read by the type of that member.
TEST_F(PublisherHostTest, GroupOfTwoTextBoxesAndAWordArtAndAPicturesAlternativeText) {
  auto host = Open<PublisherHost>(kPublication);
  auto shapes = PageShapes(*host, 1);
  ComPtr<IPubShape> group, picture, member;
  ComPtr<IPubShapes> items;
  ASSERT_EQ(shapes->Item(1, group.Put()), S_OK);
  int32_t type = 0, count = 0;
  EXPECT_EQ(group->get_Type(&type), S_OK);
  EXPECT_EQ(type, kPbGroup);
  ASSERT_EQ(group->get_GroupItems(items.Put()), S_OK);
  ASSERT_EQ(items->get_Count(&count), S_OK);
  std::vector<std::string> texts;
  for (int32_t i = 1; i <= count; ++i) {
    ASSERT_EQ(items->Item(i, member.Put()), S_OK);
    texts.push_back(ShapeText(*member.Get()));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"One", "Two", "Art"}));
  ComPtr<IPubTextRange> effect;
  // After the loop, member still holds the last item, which is the WordArt.
  ASSERT_EQ(member->get_TextEffect(effect.Put()), S_OK);
  ASSERT_EQ(effect->put_Text(Bstr::FromAnsi("Arte").Get()), S_OK);

  ASSERT_EQ(shapes->Item(2, picture.Put()), S_OK);
  EXPECT_EQ(ShapeText(*picture.Get()), "A harbour at dawn");
  ASSERT_EQ(picture->put_AlternativeText(Bstr::FromAnsi("Un puerto al alba").Get()), S_OK);
  ComPtr<IPubTextFrame> frame;
  // A picture has neither a text frame nor group items, so both calls fail with kHostError.
  EXPECT_EQ(picture->get_TextFrame(frame.Put()), kHostError);
  EXPECT_EQ(picture->get_GroupItems(items.Put()), kHostError);
  const std::string text = host->DocumentTexts()[0];
  // Both edits land on adjacent lines of the saved text, and editing leaves the publication
  // unsaved.
  EXPECT_NE(text.find("\t\twordart\tArte\n\tpicture\tUn puerto al alba\n"), std::string::npos) << text;
  EXPECT_FALSE(host->saved());
}

// "1 4 1.2 2.1" selects, on page 1 in shape 4 (the table), the cells at row 1 column 2 and at row
// 2 column 1. Those are the empty cell and "c", in that order.
TEST_F(PublisherHostTest, SelectedTableCellsAndRowsOfATable) {
  auto host = Open<PublisherHost>(std::string("select\tcells\t1\t4\t1.2\t2.1\n") + kPublication);
  ComPtr<IPubCells> cells;
  ASSERT_EQ(Selection(*host)->get_TableCellRange(cells.Put()), S_OK);
  int32_t count = 0;
  ASSERT_EQ(cells->get_Count(&count), S_OK);
  ASSERT_EQ(count, 2);
  const struct {
    bool has_text;
    const char* text;
  } expected[] = {{false, ""}, {true, "c"}};
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<IPubCell> cell;
    ComPtr<IPubTextRange> range;
    VARIANT_BOOL has = VARIANT_TRUE;
    ASSERT_EQ(cells->Item(i, cell.Put()), S_OK);
    EXPECT_EQ(cell->get_HasText(&has), S_OK);
    // An empty cell reports no text but still gives a text range, and that range reads "".
    EXPECT_EQ(has != VARIANT_FALSE, expected[i - 1].has_text);
    ASSERT_EQ(cell->get_TextRange(range.Put()), S_OK);
    EXPECT_EQ(TextOf(range.Get(), &IPubTextRange::get_Text), expected[i - 1].text);
    // The selected cells get "x1" and "x2", in selection order.
    ASSERT_EQ(range->put_Text(Bstr::FromAnsi("x" + std::to_string(i)).Get()), S_OK);
  }
  // The table read through its rows sees what the selection wrote.
  ComPtr<IPubShape> table_shape;
  ComPtr<IPubTable> table;
  ComPtr<IPubRows> rows;
  ComPtr<IPubRow> row;
  ComPtr<IPubCells> row_cells;
  ComPtr<IPubCell> cell;
  ComPtr<IPubTextRange> range;
  ASSERT_EQ(PageShapes(*host, 1)->Item(4, table_shape.Put()), S_OK);
  ASSERT_EQ(table_shape->get_Table(table.Put()), S_OK);
  ASSERT_EQ(table->get_Rows(rows.Put()), S_OK);
  ASSERT_EQ(rows->Item(2, row.Put()), S_OK);
  ASSERT_EQ(row->get_Cells(row_cells.Put()), S_OK);
  ASSERT_EQ(row_cells->Item(1, cell.Put()), S_OK);
  ASSERT_EQ(cell->get_TextRange(range.Put()), S_OK);
  // Row 2, column 1 is the second selected cell, so reading it through the table's rows gives what
  // the selection wrote.
  EXPECT_EQ(TextOf(range.Get(), &IPubTextRange::get_Text), "x2");
  // The table has only two rows. Writing through the selection leaves the select line in the saved
  // text.
  EXPECT_EQ(rows->Item(3, row.Put()), kBadIndex);
  EXPECT_TRUE(host->DocumentTexts()[0].starts_with("select\tcells\t1\t4\t1.2\t2.1\n"));
}

// Each case opens its own host with one select line in front of kPublication. "shapes 1 1 2" holds
// the group and the picture, and its group items are the group's three members. "text 1 1.2 2 2"
// takes characters 2 and 3 of "Two", the group's second member. "group 2 1" sub-selects page 2's
// wizard, which holds one shape. A cell selection gives no shape range.
TEST_F(PublisherHostTest, EachSelectionKindGivesItsRanges) {
  const struct {
    const char* select;
    int32_t type;
    int32_t shapes;       // -1: ShapeRange fails
    const char* text;     // null: TextRange fails
    int32_t group_items;  // -1: GroupItems fails (or no ShapeRange)
    int32_t cells;        // -1: TableCellRange fails
  } cases[] = {
      {"", kPbSelectionNone, -1, nullptr, -1, -1},
      {"select\tshapes\t1\t1\t2\n", kPbSelectionShape, 2, nullptr, 3, -1},
      {"select\tshapes\t2\t2\n", kPbSelectionShape, 1, nullptr, -1, -1},
      {"select\ttext\t1\t1.2\t2\t2\n", kPbSelectionText, 1, "wo", -1, -1},
      {"select\tcells\t1\t4\t2.2\n", kPbSelectionTableCells, -1, nullptr, -1, 1},
      {"select\tgroup\t2\t1\n", kPbSelectionShapeSubSelection, 1, nullptr, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.select);
    auto host = Open<PublisherHost>(std::string(c.select) + kPublication);
    auto selection = Selection(*host);
    // count is reused for every count read in a case, and -1 marks a value that was never written.
    int32_t type = -1, count = -1;
    EXPECT_EQ(selection->get_Type(&type), S_OK);
    EXPECT_EQ(type, c.type);
    ComPtr<IPubShapeRange> shapes;
    ComPtr<IPubShapes> items;
    if (c.shapes < 0) {
      EXPECT_EQ(selection->get_ShapeRange(shapes.Put()), kHostError);
    } else {
      ASSERT_EQ(selection->get_ShapeRange(shapes.Put()), S_OK);
      EXPECT_EQ(shapes->get_Count(&count), S_OK);
      EXPECT_EQ(count, c.shapes);
      if (c.group_items < 0) {
        EXPECT_EQ(shapes->get_GroupItems(items.Put()), kHostError);
      } else {
        ASSERT_EQ(shapes->get_GroupItems(items.Put()), S_OK);
        EXPECT_EQ(items->get_Count(&count), S_OK);
        EXPECT_EQ(count, c.group_items);
      }
    }
    ComPtr<IPubTextRange> text;
    if (c.text == nullptr) {
      EXPECT_EQ(selection->get_TextRange(text.Put()), kHostError);
    } else {
      ASSERT_EQ(selection->get_TextRange(text.Put()), S_OK);
      EXPECT_EQ(TextOf(text.Get(), &IPubTextRange::get_Text), c.text);
      // Only the text case gets here. Writing "WO" over "wo" turns the saved member into "TWO".
      ASSERT_EQ(text->put_Text(Bstr::FromAnsi("WO").Get()), S_OK);
      EXPECT_NE(host->DocumentTexts()[0].find("\t\ttextbox\tTWO\n"), std::string::npos);
    }
    ComPtr<IPubCells> cells;
    if (c.cells < 0) {
      EXPECT_EQ(selection->get_TableCellRange(cells.Put()), kHostError);
    } else {
      ASSERT_EQ(selection->get_TableCellRange(cells.Put()), S_OK);
      EXPECT_EQ(cells->get_Count(&count), S_OK);
      EXPECT_EQ(count, c.cells);
    }
  }
}

// The SaveAs test checks that the recorded arguments match the call, that the document takes the
// copy's name, and that reopening the copy reads back the same texts.
TEST_F(PublisherHostTest, SaveAsIsRecordedAndAFailingStepCanBeInjected) {
  auto host = Open<PublisherHost>(kPublication, "leaflet.pub");
  auto document = Document(*host);
  const std::string copy = Folder() + "/Translation of leaflet.pub";
  ASSERT_EQ(document->SaveAs(Bstr::FromAnsi(copy).Get(), kPbFilePublication, VARIANT_TRUE), S_OK);
  ASSERT_EQ(host->save_as_calls().size(), 1u);
  EXPECT_EQ(host->save_as_calls()[0].format, kPbFilePublication);
  EXPECT_TRUE(host->save_as_calls()[0].add_to_recent);
  EXPECT_EQ(host->name(), "Translation of leaflet.pub");
  std::string error;
  auto again = PublisherHost::Open(copy, &error);
  ASSERT_NE(again, nullptr) << error;
  EXPECT_EQ(again->DocumentTexts(), host->DocumentTexts());

  // The second text written fails; the first and third go through.
  host->runtime().InjectFailure("TextRange.Text=", kHostError, "Locked.", 2);
  auto shapes = PageShapes(*host, 1);
  ComPtr<IPubShape> group, member;
  ComPtr<IPubShapes> items;
  ASSERT_EQ(shapes->Item(1, group.Put()), S_OK);
  ASSERT_EQ(group->get_GroupItems(items.Put()), S_OK);
  std::vector<HRESULT> results;
  for (int32_t i = 1; i <= 2; ++i) {
    ComPtr<IPubTextFrame> frame;
    ComPtr<IPubTextRange> range;
    ASSERT_EQ(items->Item(i, member.Put()), S_OK);
    ASSERT_EQ(member->get_TextFrame(frame.Put()), S_OK);
    ASSERT_EQ(frame->get_TextRange(range.Put()), S_OK);
    results.push_back(range->put_Text(Bstr::FromAnsi("T").Get()));
    results.push_back(range->put_Text(Bstr::FromAnsi("U").Get()));
  }
  EXPECT_EQ(results, (std::vector<HRESULT>{S_OK, kHostError, S_OK, S_OK}));
}

// A select line is checked against the shapes it names: a cell selection needs a table with those
// cells, and a group selection needs a group. A text selection is refused with one message that
// names all of its parts.
TEST_F(PublisherHostTest, MalformedFixtureIsRefusedWithItsLine) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"select\tcells\t1\t1\t1.1\npage\n\ttextbox\n", "1: select cells takes a table and its cells by row and column"},
      {"select\tcells\t1\t1\t3.1\npage\n\ttable\t1\t1\n\t\tcell\n",
       "1: select cells takes a table and its cells by row and column"},
      {"select\tgroup\t1\t1\npage\n\tline\n", "1: select group takes a page and a group"},
      {"select\ttext\t1\t1\t1\t0\npage\n\tautoshape\n",
       "1: select text takes a page, a shape with a text frame, a start and a length"},
      {"select\tall\t1\t1\npage\n\tline\n", "1: select takes shapes, text, cells or group"},
      {"page\n\ttable\t1\t2\n\t\tcell\n", "2: a table of 1 x 2 needs as many cells"},
      {"page\n\tcell\n", "2: \"cell\" cannot stand under \"page\""},
  };
  // Refusal returns the reader's message for the given host kind, and the fixture text is printed
  // if it does not match.
  for (const auto& c : cases) EXPECT_EQ(Refusal("publisher", c.text), c.error) << c.text;
}

}  // namespace
}  // namespace office_hosts_test
