// The presentation's translate command against the in-memory presentation
// host and the recording engine, which translates "x" as "<x>".
#include <string>
#include <vector>

#include "office_hosts/memory/powerpoint_host.h"
#include "translate_command_support.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/powerpoint_translation.h"
#include "vlmtrd_addin/translate_frame.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;
using office_hosts::memory::OfficeHost;
using office_hosts::memory::PowerPointHost;

// Two slides with headers and footers, a notes master, a picture, a
// group, a table and a shape of two paragraphs.
constexpr const char* kDeck =
    "notes\tNotes head\tNotes foot\n"
    "slide\tOpening head\tOpening foot\n"
    "\ttext\tHeading\n"
    "\tpicture\n"
    "\ttext\tUpper line\\rLower line\n"
    "slide\n"
    "\tgroup\n"
    "\t\ttext\tGrouped words\n"
    "\ttable\t2\t2\n"
    "\t\ttext\ta1\n\t\ttext\tb1\n\t\ttext\ta2\n\t\ttext\tb2\n"
    "\ttext\tLast words\n";

class PowerPointTranslationTest : public TranslateCommandTest {
 protected:
  // Casts down to the in-memory PowerPoint host to reach its recorded state, such as the shown
  // slide, the document name and the SaveAs calls; a host of another kind makes dynamic_cast on a
  // reference throw std::bad_cast.
  static PowerPointHost& Ppt(OfficeHost& host) { return dynamic_cast<PowerPointHost&>(host); }
  // Reaches the PowerPoint object model through QueryInterface on the host's application, so the
  // tests can call the sampling and counting functions, and read the window, as the add-in does.
  static IPowerPointApplication& App(OfficeHost& host) {
    ComPtr<IPowerPointApplication> app;
    EXPECT_EQ(host.Application()->QueryInterface(IPowerPointApplication::kIid, app.PutVoid()), pc::S_OK);
    return *app.Get();  // the host keeps its application alive
  }
  // The document's lines without the window's marks (view, selection).
  static std::string Content(OfficeHost& host) {
    // Splits the first document text at newlines and keeps every other line with its newline
    // restored, so the expected strings compare slide content only, whatever view and selection
    // the fixture started with.
    std::string out;
    const std::string text = host.DocumentTexts().at(0);
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find('\n', start);
      const std::string line = text.substr(start, end - start);
      if (!line.starts_with("view\t") && !line.starts_with("select\t")) out += line + "\n";
      start = end + 1;
    }
    return out;
  }
  // The shapes of the selection as its own fixture line says it.
  static int32_t SelectionKind(OfficeHost& host) {
    // Reads the active window's selection type after a command, to check that the command leaves
    // nothing selected.
    ComPtr<IPptDocumentWindow> window;
    ComPtr<IPptSelection> selection;
    EXPECT_EQ(App(host).get_ActiveWindow(window.Put()), pc::S_OK);
    EXPECT_EQ(window->get_Selection(selection.Put()), pc::S_OK);
    // Starts at -1 so that a failed get_Type leaves an out-of-range value rather than an
    // uninitialised one.
    int32_t kind = -1;
    EXPECT_EQ(selection->get_Type(&kind), pc::S_OK);
    return kind;
  }
};

// With no selection, every slide is translated, and so are the slide headers and footers and the
// notes master. Each paragraph of a shape is its own unit ("Upper line" and "Lower line"), each
// table cell is translated, and the picture and the grouped text stay as they were.
TEST_F(PowerPointTranslationTest, NothingSelectedTranslatesEverySlideItsHeadersAndTheNotesMaster) {
  auto host = Host("powerpoint", kDeck);
  TranslatePowerPointPresentation(host->Application());
  EXPECT_EQ(Content(*host),
            "notes\t<Notes head>\t<Notes foot>\n"
            "slide\t<Opening head>\t<Opening foot>\n"
            "\ttext\t<Heading>\n"
            "\tpicture\n"
            "\ttext\t<Upper line>\\r<Lower line>\n"
            "slide\n"
            "\tgroup\n"
            "\t\ttext\tGrouped words\n"
            "\ttable\t2\t2\n"
            "\t\ttext\t<a1>\n\t\ttext\t<b1>\n\t\ttext\t<a2>\n\t\ttext\t<b2>\n"
            "\ttext\t<Last words>\n");
  // The view ends on the first slide, where the walk over the slides began.
  EXPECT_EQ(Ppt(*host).shown_slide(), 1);
  std::vector<std::string> shown;
  for (const auto& call : host->runtime().calls()) {
    // Only the GotoSlide calls are kept, in order, to follow which slide was shown while the
    // command ran.
    if (call.member == "View.GotoSlide") shown.push_back(call.detail);
  }
  // Each of the two slides is shown in turn, then the view goes back to the first.
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "1"}));
  EXPECT_EQ(SelectionKind(*host), kPpSelectionNone);
  // With nothing selected the progress range is the slide count, 2. The position moves after each
  // slide and is set to 2 once more at the end, so the bar is left full.
  EXPECT_EQ(translator.CallsOf("SetProgressRange"), std::vector<std::string>{"SetProgressRange(2)"});
  EXPECT_EQ(translator.CallsOf("SetProgressPos"),
            (std::vector<std::string>{"SetProgressPos(1)", "SetProgressPos(2)", "SetProgressPos(2)"}));
  EXPECT_EQ(translator.CallsOf("EndDlgProgress").size(), 1u);
  // An empty message-box record means the command ran with no warning shown.
  EXPECT_TRUE(box.calls.empty());

  // Empty headers and footers, the notes master's too, are not sent.
  translator.calls.clear();
  // A notes master and a slide with no header or footer text: only the shape's words reach the
  // translator, and the notes and slide lines come back unchanged.
  auto bare = Host("powerpoint", "notes\nslide\n\ttext\tOnly words\n");
  TranslatePowerPointPresentation(bare->Application());
  EXPECT_EQ(translator.Translated(), std::vector<std::string>{"Only words"});
  EXPECT_EQ(Content(*bare), "notes\nslide\n\ttext\t<Only words>\n");
}

// Each case puts a view and a selection in front of the shared deck. A selection is given as
// slide, shape and, for text, a start and a length. The progress range is the number of units the
// selection covers: the three shapes of slide 1, the three shapes listed, one text range, or the
// two slides.
TEST_F(PowerPointTranslationTest, EachSelectionKindTranslatesWhatItDesignates) {
  const struct {
    const char *what, *select;
    std::vector<std::string> translated;
    int32_t progress;
  } cases[] = {
      {"a slide", "view\t1\nselect\tslides\t1\n", {"Heading", "Upper line", "Lower line", "Opening head", "Opening foot"}, 3},
      {"shapes: a table, a group and a text", "view\t1\nselect\tshapes\t2\t2\t1\t3\n",
       {"a1", "b1", "a2", "b2", "Last words"}, 3},
      {"the text of one shape", "view\t1\nselect\ttext\t1\t3\t7\t10\n", {"lineLower"}, 1},
      {"an insertion point: the whole shape", "view\t1\nselect\ttext\t1\t3\t4\t0\n", {"Upper line", "Lower line"}, 1},
      {"an insertion point outside the slide view: everything", "select\ttext\t1\t1\t2\t0\n", {}, 2},
  };
  // translator.calls is cleared for each case so that Translated and CallsOf see only that case's
  // run.
  for (const auto& c : cases) {
    translator.calls.clear();
    auto host = Host("powerpoint", std::string(c.select) + kDeck);
    TranslatePowerPointPresentation(host->Application());
    // An empty expectation means the case's list is too long to write inline; the 12 units of the
    // outside-the-view case are counted after the loop.
    if (!c.translated.empty()) {
      EXPECT_EQ(translator.Translated(), c.translated) << c.what;
    }
    EXPECT_EQ(translator.CallsOf("SetProgressRange"),
              std::vector<std::string>{"SetProgressRange(" + std::to_string(c.progress) + ")"})
        << c.what;
    ASSERT_FALSE(translator.CallsOf("SetProgressPos").empty()) << c.what;
    EXPECT_EQ(translator.CallsOf("SetProgressPos").back(), "SetProgressPos(" + std::to_string(c.progress) + ")")
        << c.what << ": the bar ends full";
    // Whatever kind was selected, the command ends with nothing selected.
    EXPECT_EQ(SelectionKind(*host), kPpSelectionNone) << c.what;
    EXPECT_TRUE(box.calls.empty()) << c.what;
  }
  translator.calls.clear();
  // Outside the slide view, an insertion point counts as no selection. The 12 units are notes head
  // and foot, Opening head and foot, Heading, Upper line, Lower line, the four cells and Last
  // words; the grouped words are left out.
  auto host = Host("powerpoint", std::string("select\ttext\t1\t1\t2\t0\n") + kDeck);
  TranslatePowerPointPresentation(host->Application());
  EXPECT_EQ(translator.Translated().size(), 12u) << "slides, headers, footers and the notes master";
  // Slide 1, shape 3, from character 7 for 10 characters covers "line\rLower" inside "Upper
  // line\rLower line", and it is translated as a single unit.
  auto text = Host("powerpoint", std::string("view\t1\nselect\ttext\t1\t3\t7\t10\n") + kDeck);
  TranslatePowerPointPresentation(text->Application());
  EXPECT_NE(Content(*text).find("\ttext\tUpper <lineLower> line\n"), std::string::npos)
      << "one unit, its line breaks removed\n"
      << Content(*text);
}

// The unit count is 2 slides with no selection, 3 shapes for either selected slide, the 2 listed
// shapes for a shape selection, and 1 for a text selection.
TEST_F(PowerPointTranslationTest, TheUnitCountFollowsTheSelection) {
  const struct {
    const char* select;
    int32_t count;
  } cases[] = {
      {"", 2},
      {"select\tslides\t1\n", 3},
      {"select\tslides\t2\n", 3},
      {"select\tshapes\t1\t1\t3\n", 2},
      {"select\ttext\t1\t1\t1\t3\n", 1},
  };
  for (const auto& c : cases) {
    auto host = Host("powerpoint", std::string(c.select) + kDeck);
    EXPECT_EQ(CountPowerPointUnits(App(*host)), c.count) << c.select;
  }
}

// After each paragraph is translated, the next one is looked up again in the shape's current text.
// So when the text loses paragraphs during the run, the translator sees only the paragraphs that
// are still there.
TEST_F(PowerPointTranslationTest, ParagraphsAreLookedUpAfreshAndThoseGoneAreSkipped) {
  auto host = Host("powerpoint", "view\t1\nselect\tshapes\t1\t1\nslide\n\ttext\tone\\rtwo\\rthree\n");
  // The host's text shrinks to one paragraph while the first is translated.
  translator.on_translate = [&](const std::string& text) {
    if (text != "one") return;
    ComPtr<IPptPresentation> presentation;
    ComPtr<IPptSlides> slides;
    ComPtr<IPptSlide> slide;
    ComPtr<IPptShapes> shapes;
    ComPtr<IPptShape> shape;
    ComPtr<IPptTextFrame> frame;
    ComPtr<IPptTextRange> range;
    // Walks from the active presentation down to the text range of slide 1, shape 1, then
    // overwrites it so that only "one" and an empty paragraph remain.
    App(*host).get_ActivePresentation(presentation.Put());
    presentation->get_Slides(slides.Put());
    slides->Item(1, slide.Put());
    slide->get_Shapes(shapes.Put());
    shapes->Item(1, shape.Put());
    shape->get_TextFrame(frame.Put());
    frame->get_TextRange(range.Put());
    range->put_Text(pc::Bstr::FromAnsi("one\r").Get());
  };
  TranslatePowerPointPresentation(host->Application());
  // "two" and "three" are gone before their turn comes, so they never reach the translator.
  EXPECT_EQ(translator.Translated(), std::vector<std::string>{"one"});
  EXPECT_EQ(Content(*host), "slide\n\ttext\t<one>\\r\n");
  EXPECT_TRUE(box.calls.empty());

  // A translation as long as its source, or longer, moves no paragraph.
  auto grown = Host("powerpoint", "view\t1\nselect\tshapes\t1\t1\nslide\n\ttext\ta\\rb\\rc\n");
  // The hook is dropped so the second host keeps its three paragraphs. Each translation adds two
  // characters ("a" becomes "<a>"), and b and c are still found after the text has grown.
  translator.on_translate = nullptr;
  TranslatePowerPointPresentation(grown->Application());
  EXPECT_EQ(Content(*grown), "slide\n\ttext\t<a>\\r<b>\\r<c>\n");
}

// Setting translator.cancelled while a unit is translated lets that unit finish, and no further
// unit is sent. The progress window is still closed exactly once.
TEST_F(PowerPointTranslationTest, CancelStopsAfterTheUnitInHand) {
  const struct {
    const char *what, *fixture, *cancel_at;
    std::vector<std::string> translated;
  } cases[] = {
      {"selected shapes", "view\t1\nselect\tshapes\t1\t1\t2\t3\nslide\tH\n\ttext\ta\n\ttext\tb\n\ttext\tc\n", "a",
       {"a"}},
      {"all slides: no header, footer or notes master", "notes\tN\nslide\tH\tF\n\ttext\ta\n\ttext\tb\nslide\n\ttext\tc\n",
       "b", {"a", "b"}},
      {"a table", "view\t1\nselect\tslides\t1\nslide\n\ttable\t1\t2\n\t\ttext\ta\n\t\ttext\tb\n\ttext\tthe rest\n",
       "a", {"a"}},
  };
  for (const auto& c : cases) {
    translator.calls.clear();
    translator.cancelled = 0;
    // The hook marks cancellation when the case's chosen text is translated. It captures c by
    // reference, which holds for the whole run of that case.
    translator.on_translate = [&](const std::string& text) {
      if (text == c.cancel_at) translator.cancelled = 1;
    };
    auto host = Host("powerpoint", c.fixture);
    TranslatePowerPointPresentation(host->Application());
    EXPECT_EQ(translator.Translated(), c.translated) << c.what;
    EXPECT_EQ(translator.CallsOf("EndDlgProgress").size(), 1u) << c.what;
  }
}

// A failure is injected on the nth call of a member, and each case's expected text shows which
// single header, footer or notes step was skipped. The rest is still translated, and the command
// neither throws nor shows a message.
TEST_F(PowerPointTranslationTest, FailingHeaderFooterAndNotesStepsAreIgnored) {
  const struct {
    const char* member;
    uint32_t nth;
    std::string expected;
  } cases[] = {
      {"Footer.Text", 1,
       "notes\t<N head>\t<N foot>\nslide\t<H1>\tF1\n\ttext\t<a>\nslide\t<H2>\t<F2>\n\ttext\t<b>\n"},
      {"Header.Text=", 2,
       "notes\t<N head>\t<N foot>\nslide\t<H1>\t<F1>\n\ttext\t<a>\nslide\tH2\t<F2>\n\ttext\t<b>\n"},
      {"Presentation.NotesMaster", 1,
       "notes\tN head\tN foot\nslide\t<H1>\t<F1>\n\ttext\t<a>\nslide\t<H2>\t<F2>\n\ttext\t<b>\n"},
      {"View.GotoSlide", 3,
       "notes\t<N head>\t<N foot>\nslide\t<H1>\t<F1>\n\ttext\t<a>\nslide\t<H2>\t<F2>\n\ttext\t<b>\n"},
  };
  for (const auto& c : cases) {
    auto host = Host("powerpoint", "notes\tN head\tN foot\nslide\tH1\tF1\n\ttext\ta\nslide\tH2\tF2\n\ttext\tb\n");
    // The third GotoSlide call is the return to the first slide, so its failure changes no text.
    host->runtime().InjectFailure(c.member, kHostError, "busy", c.nth);
    EXPECT_NO_THROW(TranslatePowerPointPresentation(host->Application())) << c.member;
    EXPECT_EQ(Content(*host), c.expected) << c.member;
    EXPECT_TRUE(box.calls.empty()) << c.member;
  }
  // A failure among the shapes ends the command for its caller, with the
  // progress window closed and the shapes before it translated.
  translator.calls.clear();
  auto host = Host("powerpoint", "slide\n\ttext\ta\n\ttext\tb\n");
  // The second write of a text range fails: "a" is already written, "b" is not, the
  // AutomationError reaches the caller, and the progress window is closed once.
  host->runtime().InjectFailure("TextRange.Text=", kHostError, "locked", 2);
  EXPECT_THROW(TranslatePowerPointPresentation(host->Application()), AutomationError);
  EXPECT_EQ(Content(*host), "slide\n\ttext\t<a>\n\ttext\tb\n");
  EXPECT_EQ(translator.CallsOf("EndDlgProgress").size(), 1u);
}

// The language sample reads text from plain text shapes only. Here the table cell and the grouped
// text give no sample, so the command stops with the message before it saves a copy, asks for a
// direction or opens the progress window.
TEST_F(PowerPointTranslationTest, SamplesSkipTablesAndStopPastTheLimit) {
  // Only a table holds text: nothing to translate, nothing saved.
  auto table = Host("powerpoint", "slide\n\ttable\t1\t1\n\t\ttext\tWords in a table cell\n\tgroup\n\t\ttext\tGrouped\n");
  TranslatePowerPointPresentation(table->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Nothing to Translate!");
  EXPECT_TRUE(Ppt(*table).save_as_calls().empty());
  EXPECT_TRUE(translator.CallsOf("SelTrdLanguage").empty());
  EXPECT_TRUE(translator.CallsOf("ShowDlgProgress").empty());

  // Slides of 100 characters: the sample stops on the slide that passes
  // 1000 characters, each shape's text followed by CR LF unless it ends
  // with a line break.
  std::string deck;
  // Slide i holds 100 copies of one letter, cycling a to z, so the sample shows which slides were
  // read.
  for (int i = 0; i < 30; ++i) deck += "slide\n\ttext\t" + std::string(100, static_cast<char>('a' + i % 26)) + "\n";
  auto long_deck = Host("powerpoint", deck);
  std::string expected;
  // Nine slides with CR LF give 9 times 102, or 918, characters. The tenth slide's 100 characters
  // pass the limit, and its text ends the sample with no CR LF after it.
  for (int i = 0; i < 9; ++i) expected += std::string(100, static_cast<char>('a' + i)) + "\r\n";
  expected += std::string(100, 'j');
  EXPECT_EQ(SampleAllSlides(App(*long_deck), kPowerPointSampleLimit), expected);
  // Ten Slide.Shapes reads show that slides 11 to 30 were never opened.
  EXPECT_EQ(long_deck->runtime().CountCalls("Slide.Shapes"), 10u) << "no slide read past the limit";

  auto shapes = Host("powerpoint", "select\tshapes\t1\t1\t2\t3\nslide\n\ttext\tOne\\r\n\tpicture\n\ttext\tTwo\n");
  // "One\r" ends with a line break, so no CR LF is added after it. The picture adds nothing, and
  // "Two" gets CR LF.
  EXPECT_EQ(SampleSelectedShapes(App(*shapes), 1000), "One\rTwo\r\n") << "no second line break";
  // With a limit of 4, "One\r" reaches it, "Two" is added, and the walk stops there without a
  // separator.
  EXPECT_EQ(SampleSlide(App(*shapes), 1, 4), "One\rTwo") << "the limit stops the slide too";
  auto text = Host("powerpoint", "select\ttext\t1\t1\t1\t9\nslide\n\ttext\tSelected words\n");
  // The selection is the first 9 characters, "Selected ", and the sample is cut to the 5-character
  // limit.
  EXPECT_EQ(SampleSelectedText(App(*text), 5), "Selec");
  // Language detection sends the whole 9-character selection to the direction dialog and returns
  // the answer it gets.
  EXPECT_EQ(DetectPowerPointLanguage(App(*text)), 1 << 16);
  EXPECT_EQ(translator.CallsOf("SelTrdLanguage"), std::vector<std::string>{"SelTrdLanguage(Selected )"});
}

// The copy is saved under "Translation of <name>.ppt", in the default format and with embed_fonts
// set to kMsoMixed. The save comes before the first text write, and the translation direction is
// chosen before the progress window opens.
TEST_F(PowerPointTranslationTest, TheCopyIsSavedBeforeTheFirstChange) {
  auto host = Host("powerpoint", "slide\n\ttext\tHello\n");
  const std::string name = Ppt(*host).name();
  TranslatePowerPointPresentation(host->Application());
  const auto& saves = Ppt(*host).save_as_calls();
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_TRUE(saves[0].file_name.ends_with("Translation of " + name + ".ppt")) << saves[0].file_name;
  EXPECT_EQ(saves[0].file_format, kPpSaveAsDefault);
  EXPECT_EQ(saves[0].embed_fonts, kMsoMixed);
  EXPECT_LT(FirstCall(*host, "Presentation.SaveAs"), FirstCall(*host, "TextRange.Text="));
  // The sample sent to SelTrdLanguage is the shape text with CR LF appended.
  EXPECT_LT(translator.IndexOf("SelTrdLanguage(Hello\r\n)"), translator.IndexOf("ShowDlgProgress()"))
      << "the direction is chosen before the copy and the progress window";
  EXPECT_EQ(Content(*host), "slide\n\ttext\t<Hello>\n");

  // No window: nothing happens.
  auto closed = Host("powerpoint", "windows\t0\nslide\n\ttext\tHello\n");
  translator.calls.clear();
  TranslatePowerPointPresentation(closed->Application());
  EXPECT_TRUE(translator.calls.empty());
  EXPECT_TRUE(Ppt(*closed).save_as_calls().empty());
}

}  // namespace
}  // namespace vlmtrd::test
