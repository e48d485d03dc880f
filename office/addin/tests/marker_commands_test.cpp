// The mark and unmark commands of each host against the in-memory hosts,
// with the markers of the engine or the add-in's own "[" and "]".
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "office_hosts/memory/excel_host.h"
#include "office_hosts/memory/word_host.h"
#include "office_hosts/word.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/texts.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;
using office_hosts::memory::ExcelHost;
using office_hosts::memory::OfficeHost;
using office_hosts::memory::WordHost;

class MarkerCommandsTest : public AddInTest {
 protected:
  // Interface language 1 loads the English messages the boxes below are compared with.
  MarkerCommandsTest() {
    State().IfazLng = 1;
    LoadAddInMessages();
    State().AddInTitle = "Office Translator";
  }
  // The engine made as a connection makes it, keeping `begin` and `end`.
  void UseMarkers(const std::string& begin, const std::string& end) {
    // The engine hands out `begin` and `end` as its markers through these parameters. Without an
    // engine, the commands use "[" and "]".
    CreateEngine();
    engine.params[static_cast<int32_t>(0xF0000100u)] = begin;
    engine.params[static_cast<int32_t>(0xF0000200u)] = end;
  }
  // Offsets count characters from the start of the main story, as Word's selection does.
  static void Select(OfficeHost& host, int32_t start, int32_t end) {
    ComPtr<IWordApplication> word;
    ASSERT_EQ(host.Application()->QueryInterface(IWordApplication::kIid, word.PutVoid()), pc::S_OK);
    ComPtr<ISelection> selection;
    ASSERT_EQ(word->get_Selection(selection.Put()), pc::S_OK);
    ASSERT_EQ(selection->SetRange(start, end), pc::S_OK);
  }
  static std::string MainStory(OfficeHost& host) {
    // The fixture's "\n" reads back from the story as "\r".
    return dynamic_cast<WordHost&>(host).documents()[0]->main->text();
  }
  // The host's document in its fixture form.
  static std::string Document(OfficeHost& host) { return host.DocumentTexts().at(0); }
  void ExpectSelectionRequired(size_t boxes) {
    ASSERT_EQ(box.calls.size(), boxes);
    EXPECT_EQ(box.calls.back().text, State().MsgSelectionRequired);
    EXPECT_EQ(box.calls.back().caption, State().AddInTitle);
    // Besides the text, the box must carry the add-in title and only an OK button.
    EXPECT_EQ(box.calls.back().flags, platform::ui::kMbOk);
  }
};

TEST_F(MarkerCommandsTest, WordMarksTheSelectionWithItsBlanksOutsideAndUnmarksAround) {
  for (const auto& [begin, end] : std::vector<std::pair<std::string, std::string>>{{"[", "]"}, {"<<", ">>"}}) {
    UseMarkers(begin, end);
    const std::string text = "One two  word  three four\n";
    auto host = Host("word", text);
    // "One two" is 7 characters, so 7 to 15 spans "  word  ". Marking pushes the markers inward
    // past the blanks, and the blanks stay outside them.
    Select(*host, 7, 15);  // "  word  "
    WordMark(host->Application());
    const std::string marked = "One two  " + begin + "word" + end + "  three four\r";
    EXPECT_EQ(MainStory(*host), marked) << begin;
    const auto b = static_cast<int32_t>(begin.size()), e = static_cast<int32_t>(end.size());
    // The word with its markers: both go, inside the selection.
    Select(*host, 9, 13 + b + e);
    WordUnMark(host->Application());
    EXPECT_EQ(MainStory(*host), "One two  word  three four\r") << begin;
    // The word alone: the markers just outside it go as well, and the
    // insertion point stands where the begin marker stood.
    Select(*host, 7, 15);
    WordMark(host->Application());
    // This time only the word is selected. Unmarking deletes the markers touching it from outside,
    // and the insertion point collapses to 9, where the begin marker stood.
    Select(*host, 9 + b, 13 + b);
    WordUnMark(host->Application());
    EXPECT_EQ(MainStory(*host), "One two  word  three four\r") << begin;
    ComPtr<IWordApplication> word;
    host->Application()->QueryInterface(IWordApplication::kIid, word.PutVoid());
    ComPtr<ISelection> selection;
    word->get_Selection(selection.Put());
    int32_t s = -1, t = -1;
    selection->get_Start(&s);
    selection->get_End(&t);
    EXPECT_EQ(s, 9);
    EXPECT_EQ(t, 9);
    EXPECT_TRUE(box.calls.empty());
  }
}

TEST_F(MarkerCommandsTest, WordMarksABackwardSelectionAndOnlyWholeMarkersGoOutside) {
  UseMarkers("<<", ">>");
  auto host = Host("word", "a <word> b\n");
  // Half markers just outside the word are text of the user's.
  Select(*host, 3, 7);
  WordUnMark(host->Application());
  EXPECT_EQ(MainStory(*host), "a <word> b\r");
  Select(*host, 2, 8);
  // Selecting "<word>" wraps it in new markers, which gives "<<<word>>>".
  WordMark(host->Application());
  EXPECT_EQ(MainStory(*host), "a <<<word>>> b\r");
}

TEST_F(MarkerCommandsTest, AnInsertionPointAsksForASelectionInTheInterfaceLanguage) {
  // Interface language 3 gives the German text. An insertion point makes both commands ask for a
  // selection, so each pass shows two boxes.
  for (const int16_t language : {1, 3}) {
    State().IfazLng = language;
    LoadAddInMessages();
    box.calls.clear();
    auto host = Host("word", "Hello world\n");
    Select(*host, 5, 5);
    WordMark(host->Application());
    WordUnMark(host->Application());
    EXPECT_EQ(MainStory(*host), "Hello world\r");
    ExpectSelectionRequired(2);
    EXPECT_EQ(box.calls[0].text, language == 1 ? "Selection is required!" : "Eine Auswahl erforderlich!");
  }
  // A host without a document: nothing at all.
  box.calls.clear();
  // The "windows\t0" line gives the PowerPoint host no open window.
  auto closed = Host("powerpoint", "windows\t0\nslide\n\ttext\tHello\n");
  PPointMark(closed->Application());
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(MarkerCommandsTest, WordBlankWalksStopAtTheDocumentsEdges) {
  // Blanks at the start of the document: the end marker walks back to it.
  auto start = Host("word", "   Hello\n");
  // The selection holds only blanks, so nothing remains between the two markers and they are typed
  // at the start of the story.
  Select(*start, 0, 3);
  WordMark(start->Application());
  EXPECT_EQ(MainStory(*start), "[]   Hello\r");
  // Blanks up to the end with markers that are blank themselves: the walk
  // of the begin marker ends at the document's end.
  UseMarkers("", "");
  auto end = Host("word", "Hello   \n");
  Select(*end, 5, 9);
  WordMark(end->Application());
  // Empty markers leave the text as it was, whether marking or unmarking.
  EXPECT_EQ(MainStory(*end), "Hello   \r");
  Select(*end, 5, 9);
  WordUnMark(end->Application());
  EXPECT_EQ(MainStory(*end), "Hello   \r");
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(MarkerCommandsTest, AHostErrorShowsTheErrorBoxNamingTheCommandAndKeepsWhatChanged) {
  auto host = Host("word", "One word here\n");
  Select(*host, 4, 8);
  // The second TypeText fails. The end marker is typed first, so it alone is in the text when the
  // command stops.
  host->runtime().InjectFailure("Selection.TypeText", kHostError, "The document is locked.", 2);
  WordMark(host->Application());
  EXPECT_EQ(MainStory(*host), "One word] here\r") << "the end marker typed before the failure stays";
  ASSERT_EQ(box.calls.size(), 1u);
  // The error box has the caption "Error!", and its text is built from the host error and the
  // command's name as the procedure.
  EXPECT_EQ(box.calls[0].caption, "Error!");
  EXPECT_EQ(box.calls[0].text, AddInErrorText({kHostError, "The document is locked."}, "WordMark"));
  EXPECT_NE(box.calls[0].text.find("Procedure:WordMark"), std::string::npos);

  const struct {
    const char *kind, *fixture, *member;
    void (*command)(IUnknown*);
    // For each host and command, the member whose failure the box must report, and the procedure
    // name it must carry. A leading apostrophe makes the spreadsheet cell a text.
    const char* procedure;
  } cases[] = {
      {"word", "One word here\n", "Find.Execute", WordUnMark, "WordUnMark"},
      {"excel", "'word\n", "Range.Value=", ExcelMark, "ExcelMark"},
      {"excel", "'[word]\n", "Range.Value=", ExcelUnMark, "ExcelUnMark"},
      {"powerpoint", "select\ttext\t1\t1\t1\t4\nslide\n\ttext\tword\n", "TextRange.Text=", PPointMark, "PPointMark"},
      {"powerpoint", "select\ttext\t1\t1\t1\t6\nslide\n\ttext\t[word]\n", "TextRange.Text=", PPointUnMark,
       "PPointUnMark"},
  };
  for (const auto& c : cases) {
    box.calls.clear();
    auto other = Host(c.kind, c.fixture);
    // Only the Word host needs a selection set here; the other fixtures select in their own first
    // line.
    if (std::string(c.kind) == "word") Select(*other, 4, 8);
    other->runtime().InjectFailure(c.member, kHostError, "busy");
    c.command(other->Application());
    ASSERT_EQ(box.calls.size(), 1u) << c.procedure;
    EXPECT_EQ(box.calls[0].text, AddInErrorText({kHostError, "busy"}, c.procedure));
  }
  // The engine's failure to give the markers is reported the same way.
  CreateEngine();
  engine.failing = {"GetParamStr"};
  box.calls.clear();
  Select(*host, 0, 3);
  WordMark(host->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_NE(box.calls[0].text.find("Procedure:WordMark"), std::string::npos);
}

TEST_F(MarkerCommandsTest, ExcelMarksOnlyTextCells) {
  // A1 to D1 hold a text, a number, a formula and an empty cell. Only the text is marked.
  auto host = Host("excel", "#select\tA1:D1\n'word\t12\t=A2\t\n");
  ExcelHost& excel = dynamic_cast<ExcelHost&>(*host);
  ExcelMark(host->Application());
  const auto& sheet = excel.book().sheet;
  EXPECT_EQ(sheet.Get(1, 1).text, "[word]");
  EXPECT_EQ(sheet.Get(1, 2).number, 12);
  EXPECT_EQ(sheet.Get(1, 2).type, kVtNumber);
  EXPECT_TRUE(sheet.Get(1, 3).formula);
  EXPECT_EQ(sheet.Get(1, 3).text, "=A2");
  EXPECT_TRUE(sheet.Get(1, 4).empty());
  // The rectangle fitted to the used area; its last cell stays selected.
  EXPECT_EQ(excel.book().selection, (memory::CellRect{1, 3, 1, 3}));
  const auto select_all = [&] {
    excel.book().selection = {1, 1, 1, 4};
    excel.book().active_column = 1;
  };
  select_all();
  ExcelMark(host->Application());
  EXPECT_EQ(sheet.Get(1, 1).text, "[word]");
  select_all();
  ExcelUnMark(host->Application());
  EXPECT_EQ(sheet.Get(1, 1).text, "word");
  // Each of the three commands writes the text cell once. The second mark leaves the already
  // marked cell as it was.
  EXPECT_EQ(host->runtime().CountCalls("Range.Value="), 3u) << "only the text cell is ever written";
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(MarkerCommandsTest, ExcelUnmarksEveryPairAndNeverMakesAFormula) {
  auto host = Host("excel",
                   "#select\tA1:A4\n'[The dog] is [small].\n'[[two]]\n'[=1+1]\n'one] [two\n");
  const auto& sheet = dynamic_cast<ExcelHost&>(*host).book().sheet;
  ExcelUnMark(host->Application());
  EXPECT_EQ(sheet.Get(1, 1).text, "The dog is small.");
  EXPECT_EQ(sheet.Get(2, 1).text, "two");
  EXPECT_EQ(sheet.Get(3, 1).text, "[=1+1]");
  EXPECT_FALSE(sheet.Get(3, 1).formula);
  EXPECT_EQ(sheet.Get(4, 1).text, "one] [two");
}

TEST_F(MarkerCommandsTest, ExcelProtectionIsLiftedAndPutBackOrEndsTheCommand) {
  // A password-protected sheet stops the command with the protection message.
  auto locked = Host("excel", "#sheet-protected\tsecret\n'word\n");
  ExcelMark(locked->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Sheet is Protected, Remove Protection and try again");
  EXPECT_EQ(dynamic_cast<ExcelHost&>(*locked).book().sheet.Get(1, 1).text, "word");

  box.calls.clear();
  // Without a password, the protection is lifted for the command and restored after it.
  auto open = Host("excel", "#sheet-protected\n'word\n");
  ExcelHost& excel = dynamic_cast<ExcelHost&>(*open);
  ExcelMark(open->Application());
  EXPECT_EQ(excel.book().sheet.Get(1, 1).text, "[word]");
  EXPECT_TRUE(excel.book().sheet_protected);
  EXPECT_TRUE(box.calls.empty());
  // Also when the command ends by an error.
  open->runtime().InjectFailure("Range.Value=", kHostError, "busy");
  ExcelUnMark(open->Application());
  EXPECT_EQ(box.calls.size(), 1u);
  EXPECT_TRUE(excel.book().sheet_protected);
}

TEST_F(MarkerCommandsTest, PowerPointStripsEveryMarker) {
  // The selected text range spans "one [two] three", and unmarking strips its markers.
  auto host = Host("powerpoint", "select\ttext\t1\t1\t1\t15\nslide\n\ttext\tone [two] three\n");
  PPointUnMark(host->Application());
  EXPECT_NE(Document(*host).find("text\tone two three"), std::string::npos) << Document(*host);
  EXPECT_EQ(RemoveMarkers("one [two] three"), "one [two] three");
  EXPECT_TRUE(box.calls.empty());

  const struct {
    const char* fixture;
    std::vector<std::string> texts;  // the shapes' lines afterwards
  } cases[] = {
      {"select\tslides\t2\nslide\n\ttext\ta\nslide\n\ttext\tb.\n\tpicture\n\ttext\tc\n",
       {"text\ta", "text\t[b].", "text\t[c]"}},
      {"select\tshapes\t1\t1\t3\nslide\n\ttext\ta\n\ttext\tb\n\ttext\tc\n", {"text\t[a]", "text\tb", "text\t[c]"}},
      {"select\ttext\t1\t1\t4\t6\nslide\n\ttext\tsay  word\n", {"text\tsay  [word]"}},
  };
  for (const auto& c : cases) {
    auto marked = Host("powerpoint", c.fixture);
    PPointMark(marked->Application());
    const std::string document = Document(*marked);
    for (const auto& text : c.texts) EXPECT_NE(document.find(text + "\n"), std::string::npos) << text << "\n" << document;
  }
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(MarkerCommandsTest, PowerPointWithNothingToMarkAsksForASelection) {
  // Each fixture leaves nothing to mark, so each command adds one selection-required box.
  const char* fixtures[] = {
      "slide\n\ttext\tHello\n",                                   // nothing selected
      "select\tshapes\t1\t1\t2\nslide\n\ttext\t\n\tpicture\n",    // an empty text and a picture
      "select\tslides\t1\nslide\n\ttext\t\n",                     // a slide of empty texts
  };
  size_t boxes = 0;
  for (const char* fixture : fixtures) {
    auto host = Host("powerpoint", fixture);
    PPointMark(host->Application());
    ExpectSelectionRequired(++boxes);
    PPointUnMark(host->Application());
    ExpectSelectionRequired(++boxes);
  }
}

TEST_F(MarkerCommandsTest, VisioMarksGroupsToAnyDepthAndEndsQuietlyOnAHostError) {
  // Groups nested to any depth are walked. Shapes with text and the page's sheet are marked, while
  // a group without text, the foreign shape and the unselected shape stay as they were.
  const std::string drawing =
      "select\t1\t1\t2\npage\n\tgroup\tOuter\n\t\tshape\tA\n\t\tgroup\n\t\t\tshape\tB\n\t\t\tforeign\n"
      "\tsheet\tPage text\n\tshape\tunselected\n";
  auto host = Host("visio", drawing);
  VisioMark(host->Application());
  const std::string marked = Document(*host);
  for (const char* line : {"\tgroup\t[Outer]\n", "\t\tshape\t[A]\n", "\t\tgroup\n", "\t\t\tshape\t[B]\n",
                           "\tsheet\t[Page text]\n", "\tshape\tunselected\n"}) {
    EXPECT_NE(marked.find(line), std::string::npos) << line << marked;
  }
  VisioUnMark(host->Application());
  // Unmarking restores the drawing exactly as a fresh host reads it.
  EXPECT_EQ(Document(*host), Host("visio", drawing)->DocumentTexts().at(0));

  // A shape in text editing marks only the edited range.
  auto edited = Host("visio", "edit\t1\t1\t7\t5\npage\n\tshape\tHello world\n");
  VisioMark(edited->Application());
  EXPECT_NE(Document(*edited).find("shape\tHello [world]\n"), std::string::npos) << Document(*edited);
  EXPECT_TRUE(box.calls.empty());

  auto failing = Host("visio", drawing);
  // The second text write fails. Outer is already marked, A is not, and the command ends without a
  // box.
  failing->runtime().InjectFailure("Shape.Text=", kHostError, "busy", 2);
  VisioMark(failing->Application());
  EXPECT_NE(Document(*failing).find("\tgroup\t[Outer]\n\t\tshape\tA\n"), std::string::npos) << Document(*failing);
  EXPECT_TRUE(box.calls.empty()) << "no box of the add-in's";

  // Groups nested deeper than the walk follows: the shallower ones are
  // marked, and the command ends there.
  std::string nested = "select\t1\t1\npage\n";
  // Twenty-six nested groups: the walk marks levels 1 to 25 and stops before level 26.
  for (int depth = 1; depth <= 26; ++depth) nested += std::string(depth, '\t') + "group\tG" + std::to_string(depth) + "\n";
  auto deep = Host("visio", nested);
  VisioMark(deep->Application());
  EXPECT_NE(Document(*deep).find("group\t[G25]\n"), std::string::npos) << Document(*deep);
  EXPECT_NE(Document(*deep).find("group\tG26\n"), std::string::npos) << Document(*deep);
  EXPECT_TRUE(box.calls.empty());

  auto empty = Host("visio", "page\n\tshape\tHello\n");
  // A page with nothing selected asks for a selection.
  VisioMark(empty->Application());
  ExpectSelectionRequired(1);
}

TEST_F(MarkerCommandsTest, PublisherWritesEveryKindOfTextBackWithoutItsLineEnd) {
  // Each kind of text is marked, including groups, wizard shapes and WordArt nested inside them, a
  // picture's alternative text, WordArt and table cells. The empty cell and the line have nothing
  // to mark.
  const std::string publication =
      "select\tshapes\t1\t1\t2\t3\t4\t5\t6\npage\n"
      "\ttextbox\tHello\\r\n"
      "\tgroup\n\t\tautoshape\tin group\n\t\twizard\n\t\t\twordart\tdeep\n"
      "\tpicture\talt text\n"
      "\twordart\tArt\n"
      "\ttable\t1\t2\n\t\tcell\tone\n\t\tcell\n"
      "\tline\n";
  auto host = Host("publisher", publication);
  PublisherMark(host->Application());
  const std::string marked = Document(*host);
  for (const char* line : {"\ttextbox\t[Hello]\n", "\t\tautoshape\t[in group]\n", "\t\t\twordart\t[deep]\n",
                           "\tpicture\t[alt text]\n", "\twordart\t[Art]\n", "\t\tcell\t[one]\n", "\t\tcell\n"}) {
    EXPECT_NE(marked.find(line), std::string::npos) << line << marked;
  }
  PublisherUnMark(host->Application());
  const std::string unmarked = Document(*host);
  // The text box's "\r" line end is not written back, so after marking and unmarking it reads
  // plain "Hello".
  EXPECT_NE(unmarked.find("\ttextbox\tHello\n"), std::string::npos) << unmarked;
  EXPECT_NE(unmarked.find("\t\tcell\tone\n"), std::string::npos) << unmarked;
  EXPECT_TRUE(box.calls.empty());

  // Text, cells and group items selected.
  const struct {
    const char *fixture, *line;
  } cases[] = {
      {"select\ttext\t1\t1\t1\t5\npage\n\ttextbox\tHello world\n", "textbox\t[Hello] world\n"},
      {"select\tcells\t1\t1\t1.2\npage\n\ttable\t1\t2\n\t\tcell\ta\n\t\tcell\tb\n", "cell\ta\n\t\tcell\t[b]\n"},
      {"select\tgroup\t1\t1\npage\n\tgroup\n\t\ttextbox\tx\n\t\ttextbox\ty\n", "textbox\t[x]\n\t\ttextbox\t[y]\n"},
  };
  for (const auto& c : cases) {
    auto other = Host("publisher", c.fixture);
    PublisherMark(other->Application());
    EXPECT_NE(Document(*other).find(c.line), std::string::npos) << c.line << Document(*other);
  }
}

TEST_F(MarkerCommandsTest, PublisherSkipsAFailingShapeAndAsksForAnEmptySelection) {
  auto host = Host("publisher", "select\tshapes\t1\t1\t2\t3\npage\n\ttextbox\ta\n\ttextbox\tb\n\ttextbox\tc\n");
  // The second write fails on shape b, which is skipped, and c is still marked. Unlike Visio, the
  // command goes on past the failure.
  host->runtime().InjectFailure("TextRange.Text=", kHostError, "busy", 2);
  PublisherMark(host->Application());
  const std::string document = Document(*host);
  EXPECT_NE(document.find("\ttextbox\t[a]\n\ttextbox\tb\n\ttextbox\t[c]\n"), std::string::npos) << document;
  EXPECT_TRUE(box.calls.empty());

  size_t boxes = 0;
  // No selection, a text range of length 0 and a group without items all ask for a selection.
  for (const char* fixture : {"page\n\ttextbox\ta\n", "select\ttext\t1\t1\t1\t0\npage\n\ttextbox\ta\n",
                              "select\tgroup\t1\t1\npage\n\tgroup\n"}) {
    auto empty = Host("publisher", fixture);
    PublisherUnMark(empty->Application());
    ExpectSelectionRequired(++boxes);
  }
}

TEST_F(MarkerCommandsTest, InfoPathDoesNothing) {
  auto host = Host("infopath");
  // The call log is cleared after the host is made, so an empty log shows that both commands leave
  // the host untouched.
  host->runtime().ClearCalls();
  InfoPathMark(host->Application());
  InfoPathUnMark(host->Application());
  EXPECT_TRUE(host->runtime().calls().empty());
  EXPECT_TRUE(box.calls.empty());
}

}  // namespace
}  // namespace vlmtrd::test
