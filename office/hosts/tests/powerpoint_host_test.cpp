// The presentation host through the interfaces an add-in uses.
#include "office_hosts/memory/powerpoint_host.h"

#include "document_host_support.h"
#include "platform/system/paths.h"

namespace office_hosts_test {
namespace {

using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;

class PowerPointHostTest : public DocumentHostTest {
 protected:
  // Goes from the application to its active window and then to that window's selection. The
  // fixture fetches it afresh on each call. Its helpers use EXPECT rather than ASSERT because
  // googletest's ASSERT macros only work in functions that return void.
  ComPtr<IPptSelection> Selection(PowerPointHost& host) {
    ComPtr<IPptDocumentWindow> window;
    ComPtr<IPptSelection> selection;
    EXPECT_EQ(AppAs<IPowerPointApplication>(host)->get_ActiveWindow(window.Put()), S_OK);
    EXPECT_EQ(window->get_Selection(selection.Put()), S_OK);
    return selection;
  }
  // Walks presentation, slides, slide and shapes with 1-based positions. In kDeck, Shape(host, 1,
  // 1) is the "Title" text and Shape(host, 2, 2) is the table, which comes after the group.
  ComPtr<IPptShape> Shape(PowerPointHost& host, int32_t slide, int32_t index) {
    ComPtr<IPptPresentation> presentation;
    ComPtr<IPptSlides> slides;
    ComPtr<IPptSlide> s;
    ComPtr<IPptShapes> shapes;
    ComPtr<IPptShape> shape;
    EXPECT_EQ(AppAs<IPowerPointApplication>(host)->get_ActivePresentation(presentation.Put()), S_OK);
    EXPECT_EQ(presentation->get_Slides(slides.Put()), S_OK);
    EXPECT_EQ(slides->Item(slide, s.Put()), S_OK);
    EXPECT_EQ(s->get_Shapes(shapes.Put()), S_OK);
    EXPECT_EQ(shapes->Item(index, shape.Put()), S_OK);
    return shape;
  }
  // Reads a shape's text through its text frame. A group has no frame, so for a group this reports
  // kHostError instead of returning text.
  static ComPtr<IPptTextRange> TextOfShape(IPptShape& shape) {
    ComPtr<IPptTextFrame> frame;
    ComPtr<IPptTextRange> range;
    EXPECT_EQ(shape.get_TextFrame(frame.Put()), S_OK);
    EXPECT_EQ(frame->get_TextRange(range.Put()), S_OK);
    return range;
  }
};

// One node per line, and the leading tabs give the nesting depth. A slide line can carry a header
// and a footer. The two characters \r split paragraphs. Table cells are listed row by row: a1 b1
// a2 b2, so Cell(2, 1) is a2.
constexpr const char* kDeck =
    "slide\tHead one\tFoot one\n"
    "\ttext\tTitle\n"
    "\tpicture\n"
    "\ttext\tFirst line\\rSecond line\n"
    "slide\n"
    "\tgroup\n"
    "\t\ttext\tIn a group\n"
    "\ttable\t2\t2\n"
    "\t\ttext\ta1\n\t\ttext\tb1\n\t\ttext\ta2\n\t\ttext\tb2\n";

// Each case puts one fixture select line in front of kDeck, in a freshly opened host, and checks
// the selection type and which of the three ranges can be had.
TEST_F(PowerPointHostTest, EachSelectionKindGivesItsRanges) {
  const struct {
    const char* select;
    int32_t type;
    int32_t slide;     // 0: SlideRange fails
    int32_t shapes;    // -1: ShapeRange fails
    const char* text;  // null: TextRange fails
  } cases[] = {
      {"", kPpSelectionNone, 0, -1, nullptr},
      {"select\tslides\t2\n", kPpSelectionSlides, 2, -1, nullptr},
      {"select\tshapes\t1\t1\t3\n", kPpSelectionShapes, 1, 2, nullptr},
      {"select\tshapes\t2\t2.3\n", kPpSelectionShapes, 2, 1, nullptr},
      {"select\ttext\t1\t3\t7\t4\n", kPpSelectionText, 1, 1, "line"},
      {"select\ttext\t1\t1\t3\t0\n", kPpSelectionText, 1, 1, ""},
  };
  // In the text case "1 3 7 4", shape 3 holds "First line\rSecond line". The start is 1-based, so
  // characters 7 to 10 give "line". "1 1 3 0" is an insertion point in "Title": the type is still
  // text and the shape range still has one shape, but the text is empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.select);
    // Every case builds its own host, so no selection carries over into the next case.
    auto host = Open<PowerPointHost>(std::string(c.select) + kDeck);
    auto selection = Selection(*host);
    int32_t type = -1, slide = 0, count = 0;
    EXPECT_EQ(selection->get_Type(&type), S_OK);
    EXPECT_EQ(type, c.type);
    ComPtr<IPptSlideRange> slides;
    if (c.slide == 0) {
      EXPECT_EQ(selection->get_SlideRange(slides.Put()), kHostError);
    } else {
      // ASSERT leaves the whole test body, so one failure here skips the remaining cases as well.
      ASSERT_EQ(selection->get_SlideRange(slides.Put()), S_OK);
      EXPECT_EQ(slides->get_SlideIndex(&slide), S_OK);
      EXPECT_EQ(slide, c.slide);
    }
    ComPtr<IPptShapeRange> shapes;
    if (c.shapes < 0) {
      EXPECT_EQ(selection->get_ShapeRange(shapes.Put()), kHostError);
    } else {
      ASSERT_EQ(selection->get_ShapeRange(shapes.Put()), S_OK);
      EXPECT_EQ(shapes->get_Count(&count), S_OK);
      EXPECT_EQ(count, c.shapes);
    }
    ComPtr<IPptTextRange> text;
    if (c.text == nullptr) {
      EXPECT_EQ(selection->get_TextRange(text.Put()), kHostError);
    } else {
      ASSERT_EQ(selection->get_TextRange(text.Put()), S_OK);
      EXPECT_EQ(TextOf(text.Get(), &IPptTextRange::get_Text), c.text);
    }
  }
}

// The fixture puts a zero-length insertion point at the start of slide 1's third shape.
TEST_F(PowerPointHostTest, InsertionPointBecomesItsShapeAndUnselectClears) {
  auto host = Open<PowerPointHost>(std::string("view\t1\nselect\ttext\t1\t3\t1\t0\n") + kDeck);
  auto selection = Selection(*host);
  ComPtr<IPptShapeRange> shapes;
  ASSERT_EQ(selection->get_ShapeRange(shapes.Put()), S_OK);
  // Selecting with replace turns the text selection into a selection of the shape that held it.
  ASSERT_EQ(shapes->Select(VARIANT_TRUE), S_OK);
  int32_t type = 0;
  EXPECT_EQ(selection->get_Type(&type), S_OK);
  EXPECT_EQ(type, kPpSelectionShapes);
  // Another shape joins a selection without replace, and the saved form
  // names both.
  ComPtr<IPptShapeRange> title;
  ASSERT_EQ(selection->get_ShapeRange(title.Put()), S_OK);
  auto shape = Shape(*host, 1, 1);
  // Selecting the title's text replaces the shape selection with a text selection in shape 1. The
  // shape range taken next therefore holds the title alone.
  TextOfShape(*shape.Get())->Select();
  ASSERT_EQ(selection->get_ShapeRange(title.Put()), S_OK);
  ASSERT_EQ(title->Select(VARIANT_FALSE), S_OK);  // a text selection is replaced all the same
  // Adding the earlier range of shape 3 without replace leaves shapes 1 and 3 selected. The saved
  // form lists them in slide order as "1\t1\t3".
  ASSERT_EQ(shapes->Select(VARIANT_FALSE), S_OK);
  EXPECT_TRUE(host->DocumentTexts()[0].starts_with("view\t1\nselect\tshapes\t1\t1\t3\n")) << host->DocumentTexts()[0];
  // Unselect empties the selection, so the type reads none.
  ASSERT_EQ(selection->Unselect(), S_OK);
  EXPECT_EQ(selection->get_Type(&type), S_OK);
  EXPECT_EQ(type, kPpSelectionNone);
}

// Paragraphs(start, length) counts from 1, and -1, -1 takes every paragraph. A range keeps its
// paragraph's closing CR.
TEST_F(PowerPointHostTest, ParagraphsCountAllAndAShorterTextShortensTheCount) {
  auto host = Open<PowerPointHost>("slide\n\ttext\tOne\\rTwo\\rThree\n");
  auto text = TextOfShape(*Shape(*host, 1, 1).Get());
  ComPtr<IPptTextRange> all, first, past;
  ASSERT_EQ(text->Paragraphs(-1, -1, all.Put()), S_OK);
  int32_t count = 0;
  EXPECT_EQ(all->get_Count(&count), S_OK);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(text->Paragraphs(1, 1, first.Put()), S_OK);
  EXPECT_EQ(TextOf(first.Get(), &IPptTextRange::get_Text), "One\r");
  // The first paragraph's translation comes back without its CR: it runs
  // into the second, and the text has two paragraphs left.
  ASSERT_EQ(first->put_Text(Bstr::FromAnsi("Uno").Get()), S_OK);
  ASSERT_EQ(text->Paragraphs(-1, -1, all.Put()), S_OK);
  EXPECT_EQ(all->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  // A start past the last paragraph gives an empty range and S_OK, but a start of 0 is refused
  // with E_INVALIDARG.
  ASSERT_EQ(text->Paragraphs(3, 1, past.Put()), S_OK);
  EXPECT_EQ(TextOf(past.Get(), &IPptTextRange::get_Text), "");
  // The saved form writes the remaining paragraph break back as the two-character escape.
  EXPECT_EQ(host->DocumentTexts()[0], "slide\n\ttext\tUnoTwo\\rThree\n");
  EXPECT_FALSE(host->saved());
  EXPECT_EQ(text->Paragraphs(0, 1, past.Put()), platform::component::E_INVALIDARG);
}

// The table is the second shape on slide 2, and its cells are addressed by row and then column,
// both from 1.
TEST_F(PowerPointHostTest, TableCellShapeIsWritableAndGroupsHaveNoText) {
  auto host = Open<PowerPointHost>(kDeck);
  auto table_shape = Shape(*host, 2, 2);
  VARIANT_BOOL has = VARIANT_FALSE;
  EXPECT_EQ(table_shape->get_HasTable(&has), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  ComPtr<IPptTable> table;
  ComPtr<ICount> rows;
  ComPtr<IPptTableCell> cell;
  ComPtr<IPptShape> cell_shape;
  ASSERT_EQ(table_shape->get_Table(table.Put()), S_OK);
  ASSERT_EQ(table->get_Rows(rows.Put()), S_OK);
  int32_t count = 0;
  EXPECT_EQ(rows->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(table->Cell(2, 1, cell.Put()), S_OK);
  ASSERT_EQ(cell->get_Shape(cell_shape.Put()), S_OK);
  ASSERT_EQ(TextOfShape(*cell_shape.Get())->put_Text(Bstr::FromAnsi("A2").Get()), S_OK);
  // "A2" appears right after b1, in the place a2 had, because cells are kept row by row.
  EXPECT_NE(host->DocumentTexts()[0].find("\t\ttext\tb1\n\t\ttext\tA2\n"), std::string::npos);
  // Row 3 lies past the table's two rows.
  EXPECT_EQ(table->Cell(3, 1, cell.Put()), kBadIndex);

  // The group holds text inside it, yet it has no text frame of its own.
  auto group = Shape(*host, 2, 1);
  int32_t type = 0;
  EXPECT_EQ(group->get_Type(&type), S_OK);
  EXPECT_EQ(type, kMsoShapeGroup);
  EXPECT_EQ(group->get_HasTextFrame(&has), S_OK);
  EXPECT_EQ(has, VARIANT_FALSE);
  ComPtr<IPptTextFrame> frame;
  EXPECT_EQ(group->get_TextFrame(frame.Put()), kHostError);
}

// The notes master's footer starts empty. Once written, the saved form ends with a notes line
// whose header field stays empty between its two tabs.
TEST_F(PowerPointHostTest, HeadersFootersOfSlidesAndNotesMasterAreWritten) {
  auto host = Open<PowerPointHost>(kDeck);
  auto app = AppAs<IPowerPointApplication>(*host);
  ComPtr<IPptPresentation> presentation;
  ComPtr<IPptSlide> master, slide;
  ComPtr<IPptSlides> slides;
  ComPtr<IPptHeadersFooters> headers;
  ComPtr<IPptHeaderFooter> footer;
  ASSERT_EQ(app->get_ActivePresentation(presentation.Put()), S_OK);
  ASSERT_EQ(presentation->get_NotesMaster(master.Put()), S_OK);
  ASSERT_EQ(master->get_HeadersFooters(headers.Put()), S_OK);
  ASSERT_EQ(headers->get_Footer(footer.Put()), S_OK);
  EXPECT_EQ(TextOf(footer.Get(), &IPptHeaderFooter::get_Text), "");
  ASSERT_EQ(footer->put_Text(Bstr::FromAnsi("Notes foot").Get()), S_OK);
  ASSERT_EQ(presentation->get_Slides(slides.Put()), S_OK);
  ASSERT_EQ(slides->Item(1, slide.Put()), S_OK);
  ASSERT_EQ(slide->get_HeadersFooters(headers.Put()), S_OK);
  ASSERT_EQ(headers->get_Footer(footer.Put()), S_OK);
  // Slide 1's footer comes from the second field of its fixture line, and writing it rewrites only
  // that field.
  EXPECT_EQ(TextOf(footer.Get(), &IPptHeaderFooter::get_Text), "Foot one");
  ASSERT_EQ(footer->put_Text(Bstr::FromAnsi("Pie").Get()), S_OK);
  const std::string text = host->DocumentTexts()[0];
  EXPECT_TRUE(text.starts_with("slide\tHead one\tPie\n")) << text;
  EXPECT_TRUE(text.ends_with("notes\t\tNotes foot\n")) << text;

  ComPtr<IPptDocumentWindow> window;
  ComPtr<IPptView> view;
  ASSERT_EQ(app->get_ActiveWindow(window.Put()), S_OK);
  // Going to a slide goes through a window's view.
  ASSERT_EQ(window->put_ViewType(kPpViewSlide), S_OK);
  ASSERT_EQ(window->get_View(view.Put()), S_OK);
  EXPECT_EQ(view->GotoSlide(2), S_OK);
  // Slide 3 does not exist, and the failed call leaves the shown slide at 2. After the view
  // changes, the saved form begins with a view line.
  EXPECT_EQ(view->GotoSlide(3), kBadIndex);
  EXPECT_EQ(host->shown_slide(), 2);
  EXPECT_TRUE(host->DocumentTexts()[0].starts_with("view\t1\n"));
}

// The fixture keeps a text selection in shape 3, and that selection must survive the save and the
// reopen.
TEST_F(PowerPointHostTest, SaveAsIsRecordedAndTheCopyReadsBack) {
  auto host = Open<PowerPointHost>(std::string("select\ttext\t1\t3\t1\t5\n") + kDeck, "deck.ppt");
  ComPtr<IPptPresentation> presentation;
  ASSERT_EQ(AppAs<IPowerPointApplication>(*host)->get_ActivePresentation(presentation.Put()), S_OK);
  ASSERT_EQ(TextOfShape(*Shape(*host, 1, 1).Get())->put_Text(Bstr::FromAnsi("Titulo").Get()), S_OK);
  VARIANT_BOOL saved = VARIANT_TRUE;
  EXPECT_EQ(presentation->get_Saved(&saved), S_OK);
  EXPECT_EQ(saved, VARIANT_FALSE);
  const std::string copy = Folder() + "/Translation of deck.ppt";
  // SaveAs writes the file and records the format and font arguments it was given. The
  // presentation then takes the copy's name, and path() reports the copy's folder.
  ASSERT_EQ(presentation->SaveAs(Bstr::FromAnsi(copy).Get(), kPpSaveAsDefault, kMsoMixed), S_OK);
  ASSERT_EQ(host->save_as_calls().size(), 1u);
  EXPECT_EQ(host->save_as_calls()[0].file_format, kPpSaveAsDefault);
  EXPECT_EQ(host->save_as_calls()[0].embed_fonts, kMsoMixed);
  EXPECT_EQ(TextOf<IDocumentFile>(presentation.Get(), &IDocumentFile::get_Name), "Translation of deck.ppt");
  EXPECT_EQ(host->path(), platform::system::FromNativePath(Folder()));
  EXPECT_TRUE(host->saved());
  std::string error;
  auto again = PowerPointHost::Open(copy, &error);
  ASSERT_NE(again, nullptr) << error;
  // Reopening the copy through PowerPointHost::Open must give exactly the same saved texts, select
  // line included.
  EXPECT_EQ(again->DocumentTexts(), host->DocumentTexts());
  // A target inside a folder that does not exist fails with kHostError.
  EXPECT_EQ(presentation->SaveAs(Bstr::FromAnsi(Folder() + "/no/such/folder/x.ppt").Get(), kPpSaveAsDefault, kMsoMixed),
            kHostError);
}

// InjectFailure(member, error, description, n) makes only the nth call of that member fail. The
// description can then be taken through the error-info channel. The calls before and after it
// succeed.
TEST_F(PowerPointHostTest, InjectedFailureHitsTheNthCallOfItsMember) {
  auto host = Open<PowerPointHost>(kDeck);
  host->runtime().InjectFailure("Shape.HasTextFrame", kHostError, "Busy.", 2);
  VARIANT_BOOL has = VARIANT_FALSE;
  auto shape = Shape(*host, 1, 1);
  EXPECT_EQ(shape->get_HasTextFrame(&has), S_OK);
  EXPECT_EQ(shape->get_HasTextFrame(&has), kHostError);
  EXPECT_EQ(platform::component::TakeErrorDescription(), "Busy.");
  EXPECT_EQ(shape->get_HasTextFrame(&has), S_OK);
  // CountCalls also counts the call that was made to fail.
  EXPECT_EQ(host->runtime().CountCalls("Shape.HasTextFrame"), 3u);
}

TEST_F(PowerPointHostTest, MalformedFixtureIsRefusedWithItsLine) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"slide\n\ttable\t2\t2\n\t\ttext\ta\n", "2: a table of 2 x 2 needs as many cells"},
      {"slide\n\t\ttext\tx\n", "2: indented more than one tab below the line before"},
      {"text\tx\n", "1: \"text\" cannot stand at the top"},
      {std::string(100000, 'a') + "\n", "1: \"" + std::string(40, 'a') + "...\" cannot stand at the top"},
      {"slide\n\tpicture\n\t\ttext\tx\n", "3: \"text\" cannot stand under \"picture\""},
      {"slide\n\ttext\ta\\qb\n", "2: an unknown escape or a lone backslash"},
      {"select\tshapes\t1\t4\nslide\n\ttext\tx\n", "1: no shape 4 on page 1"},
      {"select\ttext\t1\t1\t3\t9\nslide\n\ttext\tabc\n", "1: select takes a start and length inside the shape's text"},
      {"view\t1\nview\t9\n", "2: view stands more than once"},
      {"windows\t2\n", "1: windows takes a number from 0 to 1"},
  };
  // The trace is cut to 80 characters, so the 100000-character case does not flood the output.
  for (const auto& c : cases) EXPECT_EQ(Refusal("powerpoint", c.text), c.error) << c.text.substr(0, 80);
}

}  // namespace
}  // namespace office_hosts_test
