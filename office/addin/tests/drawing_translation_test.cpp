// The drawing and publication hosts' translate commands: what the user's
// selection gives to translate, the progress count, the language sample,
// and the walks over groups, pictures, WordArt and tables.
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "office_hosts/memory/publisher_host.h"
#include "office_hosts/memory/visio_host.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/drawing_translation.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd::test {
namespace {

// Three pages: six top-level shapes, of which a group holding a shape and
// a group of its own.
constexpr const char* kDrawing =
    "page\n"
    "\tshape\tAlpha\n"
    "\tgroup\tTeam\n"
    "\t\tshape\tLead\n"
    "\t\tgroup\n"
    "\t\t\tshape\tDeep\n"
    "\tguide\n"
    "page\n"
    "\tsheet\tPage text\n"
    "\tforeign\n"
    "page\n"
    "\tshape\tOmega\n";

// A grouped pair of text boxes and a WordArt object, a picture, an empty
// auto shape, a 2 x 2 table with an empty cell; a wizard group and a line.
constexpr const char* kPublication =
    "page\n"
    "\tgroup\n"
    "\t\ttextbox\tOne box\n"
    "\t\ttextbox\tTwo boxes\n"
    "\twordart\tArt\n"
    "\tpicture\tA harbour at dawn\n"
    "\tautoshape\n"
    "\ttable\t2\t2\n"
    "\t\tcell\ta\n"
    "\t\tcell\n"
    "\t\tcell\tc\n"
    "\t\tcell\td\n"
    "page\n"
    "\twizard\n"
    "\t\tautoshape\tInside\n"
    "\tline\n";

// What a selection (fixture marks before the document) gives: the progress
// count and the sample the direction is chosen for.
struct SelectionCase {
  const char* marks;
  int32_t count;
  const char* sample;
};

class DrawingTranslationTest : public AddInTest {
 protected:
  void SetUp() override {
    CreateEngine();
    State().AddInTitle = "Office Translator";
    State().MsgNothingToTranslate = "Nothing to Translate!";
    engine.chosen_direction = 0x10000;
  }
  // The sample the direction was chosen for; "" when none was asked.
  std::string Sample() const {
    for (auto it = engine.calls.rbegin(); it != engine.calls.rend(); ++it) {
      if (it->rfind("SelTrdLanguage(", 0) == 0) return it->substr(15, it->size() - 16);
    }
    return {};
  }
  template <size_t N>
  void CheckSelections(const std::string& kind, const std::string& document, const SelectionCase (&cases)[N],
                       int32_t (*count)(IUnknown*), int32_t (*detect)(IUnknown*)) {
    for (const SelectionCase& c : cases) {
      auto host = Host(kind, c.marks + document);
      ASSERT_TRUE(host);
      EXPECT_EQ(count(host->Application()), c.count) << c.marks;
      EXPECT_EQ(detect(host->Application()), 0x10000) << c.marks;
      EXPECT_EQ(Sample(), c.sample) << c.marks;
    }
  }
};

TEST_F(DrawingTranslationTest, VisioCountsAndSamplesFollowTheEditedTextElseTheSelectionElseEveryPage) {
  const SelectionCase cases[] = {
      // Editing wins over a selection: the edited group with its members.
      {"edit\t1\t2\nselect\t1\t1\t3\n", 1, " Team Lead   Deep"},
      {"select\t1\t2\t1\n", 2, "  Team Lead   Deep Alpha"},
      {"", 6, " Alpha  Team Lead   Deep  Page text  Omega"},
  };
  CheckSelections("visio", kDrawing, cases, CountVisioShapes, DetectVisioLanguage);
}

TEST_F(DrawingTranslationTest, VisioSampleStopsOnceItHasAThousandCharacters) {
  std::string drawing = "page\n";
  for (int i = 0; i < 15; ++i) drawing += "\tshape\t" + std::string(99, static_cast<char>('a' + i)) + "\n";
  auto host = Host("visio", drawing);
  ASSERT_TRUE(host);
  host->runtime().ClearCalls();
  DetectVisioLanguage(host->Application());
  EXPECT_EQ(Sample().size(), 1000u) << "ten shapes of a blank and 99 characters";
  EXPECT_EQ(host->runtime().CountCalls("Shape.Text"), 10u) << "no shape read past the limit";

  // Nothing on the pages to sample: the user is told and no direction asked.
  auto empty = Host("visio", "page\n\tguide\n");
  engine.calls.clear();
  EXPECT_EQ(DetectVisioLanguage(empty->Application()), -1);
  EXPECT_EQ(Sample(), "");
  EXPECT_EQ(box.calls.back().text, "Nothing to Translate!");
}

TEST_F(DrawingTranslationTest, PublisherCountsAndSamplesFollowTheSelectionKind) {
  const SelectionCase cases[] = {
      {"select\tshapes\t1\t1\t3\n", 2, "  One box Two boxes A harbour at dawn"},
      {"select\ttext\t1\t1.2\t1\t5\n", 1, "Two b"},
      {"select\tcells\t1\t5\t1.1\t1.2\t2.2\n", 3, " a d"},
      {"select\tgroup\t1\t1\n", 2, " One box Two boxes"},
      {"", 7, "  One box Two boxes Art A harbour at dawn   a c d  Inside "},
  };
  CheckSelections("publisher", kPublication, cases, CountPublisherUnits, DetectPublisherLanguage);
}

// The commands: the host's document after the command, in its fixture form.
std::string Document(office_hosts::memory::OfficeHost& host) {
  std::string text;
  for (const std::string& document : host.DocumentTexts()) text += document;
  return text;
}

TEST_F(DrawingTranslationTest, VisioTranslatesTheEditedShapeWithItsMembersWhateverIsSelected) {
  auto host = Host("visio", std::string("edit\t1\t2\nselect\t1\t1\t3\n") + kDrawing);
  engine.calls.clear();
  TranslateVisioDocument(host->Application());
  const std::string drawing = Document(*host);
  for (const char* translated : {"\tgroup\t<Team>\n", "\tshape\t<Lead>\n", "\tshape\t<Deep>\n"}) {
    EXPECT_NE(drawing.find(translated), std::string::npos) << translated << " in\n" << drawing;
  }
  for (const char* kept : {"\tshape\tAlpha\n", "\tsheet\tPage text\n", "\tshape\tOmega\n"}) {
    EXPECT_NE(drawing.find(kept), std::string::npos) << kept << " in\n" << drawing;
  }
  EXPECT_EQ(CountOf(engine.calls, "SetProgressRange(1)"), 1u);
  EXPECT_EQ(CountOf(engine.calls, "SetProgressPos(1)"), 1u);
  EXPECT_EQ(engine.calls.back(), "RestoreParent()") << "the progress window closed";
}

TEST_F(DrawingTranslationTest, VisioWithNothingSelectedTranslatesEveryShapeOfEveryPage) {
  auto host = Host("visio", std::string(kDrawing) + "page\n\tshape\t\\n\n");
  engine.calls.clear();
  TranslateVisioDocument(host->Application());
  const std::string drawing = Document(*host);
  for (const char* translated : {"\tshape\t<Alpha>\n", "\tgroup\t<Team>\n", "\tshape\t<Lead>\n", "\tshape\t<Deep>\n",
                                 "\tsheet\t<Page text>\n", "\tshape\t<Omega>\n"}) {
    EXPECT_NE(drawing.find(translated), std::string::npos) << translated << " in\n" << drawing;
  }
  // A text of only a line break ends empty, and the engine never saw it.
  EXPECT_NE(drawing.find("page\n\tshape\t\n"), std::string::npos) << drawing;
  EXPECT_EQ(CountOf(engine.calls, "TranslateText(\n)"), 0u);
  // The progress counts the top-level shapes: groups' members are no steps.
  EXPECT_EQ(CountOf(engine.calls, "SetProgressRange(7)"), 1u);
  EXPECT_EQ(CountOf(engine.calls, "SetProgressPos(7)"), 1u);
  EXPECT_EQ(CountOf(engine.calls, "SetProgressPos(8)"), 0u);
}

TEST_F(DrawingTranslationTest, VisioStopsAtACancelAndLetsHostErrorsEndTheCommand) {
  auto host = Host("visio", kDrawing);
  engine.cancelled = 1;
  TranslateVisioDocument(host->Application());
  const std::string drawing = Document(*host);
  EXPECT_NE(drawing.find("\tshape\t<Alpha>\n"), std::string::npos) << drawing;
  EXPECT_NE(drawing.find("\tgroup\tTeam\n"), std::string::npos) << "nothing after the cancel\n" << drawing;

  engine.cancelled = 0;
  auto failing = Host("visio", kDrawing);
  failing->runtime().InjectFailure("Shape.Text=", pc::E_FAIL, "The shape is locked.", 2);
  engine.calls.clear();
  EXPECT_THROW(TranslateVisioDocument(failing->Application()), AutomationError);
  EXPECT_EQ(engine.calls.back(), "RestoreParent()") << "the progress window closed all the same";
}

TEST_F(DrawingTranslationTest, PublisherTranslatesGroupsWordArtPicturesAndTablesOfEveryPage) {
  auto host = Host("publisher", kPublication);
  engine.calls.clear();
  TranslatePublisherDocument(host->Application());
  const std::string publication = Document(*host);
  for (const char* translated :
       {"\t\ttextbox\t<One box>\n", "\t\ttextbox\t<Two boxes>\n", "\twordart\t<Art>\n",
        "\tpicture\t<A harbour at dawn>\n", "\t\tcell\t<a>\n", "\t\tcell\n", "\t\tcell\t<d>\n",
        "\t\tautoshape\t<Inside>\n", "\tautoshape\n"}) {
    EXPECT_NE(publication.find(translated), std::string::npos) << translated << " in\n" << publication;
  }
  EXPECT_EQ(CountOf(engine.calls, "SetProgressRange(7)"), 1u);
  EXPECT_EQ(CountOf(engine.calls, "SetProgressPos(7)"), 1u);
}

TEST_F(DrawingTranslationTest, PublisherCellsGoWithoutProgressOrCancel) {
  auto host = Host("publisher", std::string("select\tcells\t1\t5\t1.1\t1.2\t2.2\n") + kPublication);
  engine.cancelled = 1;  // never asked
  engine.calls.clear();
  TranslatePublisherDocument(host->Application());
  const std::string publication = Document(*host);
  for (const char* expected : {"\t\tcell\t<a>\n", "\t\tcell\n", "\t\tcell\tc\n", "\t\tcell\t<d>\n",
                               "\t\ttextbox\tOne box\n"}) {
    EXPECT_NE(publication.find(expected), std::string::npos) << expected << " in\n" << publication;
  }
  EXPECT_EQ(CountOf(engine.calls, "SetProgressRange(3)"), 1u);
  for (const std::string& call : engine.calls) {
    EXPECT_NE(call.rfind("SetProgressPos", 0), 0u) << call;
    EXPECT_NE(call, "IsCancelled()");
  }
}

TEST_F(DrawingTranslationTest, PublisherPassesOverWhatFailsAndGoesOn) {
  auto host = Host("publisher", std::string("select\tshapes\t1\t1\t3\t2\n") + kPublication);
  // The first text box refuses its translation.
  host->runtime().InjectFailure("TextRange.Text=", pc::E_FAIL, "The text box is locked.");
  engine.calls.clear();
  TranslatePublisherDocument(host->Application());
  const std::string publication = Document(*host);
  for (const char* expected : {"\t\ttextbox\tOne box\n", "\t\ttextbox\t<Two boxes>\n",
                               "\tpicture\t<A harbour at dawn>\n", "\twordart\t<Art>\n"}) {
    EXPECT_NE(publication.find(expected), std::string::npos) << expected << " in\n" << publication;
  }
  EXPECT_EQ(CountOf(engine.calls, "SetProgressPos(3)"), 1u) << "every shape a step, the failing one too";
  EXPECT_TRUE(box.calls.empty()) << "no error shown";
}

// Groups nested 26 deep, each holding a text: every command follows them
// to the same depth and refuses what lies deeper, never the host's stack.
TEST_F(DrawingTranslationTest, EveryCommandRefusesGroupsNestedTooDeeply) {
  std::string drawing = "select\t1\t1\npage\n";
  std::string publication = "select\tshapes\t1\t1\npage\n";
  for (int depth = 1; depth <= 26; ++depth) {
    const std::string level = std::to_string(depth);
    drawing += std::string(depth, '\t') + "group\tG" + level + "\n";
    publication += std::string(depth, '\t') + "group\n" + std::string(depth + 1, '\t') +
                   "textbox\tT" + level + "\n";
  }
  // The add-in's own markers, as the engine gives them.
  engine.params[static_cast<int32_t>(0xF0000100u)] = "[";
  engine.params[static_cast<int32_t>(0xF0000200u)] = "]";
  const struct {
    const char* kind;
    const std::string& document;
    void (*command)(IUnknown*);
    bool thrown;          // the command ends with the error, else quietly
    const char* changed;  // the deepest text changed; null when none is
    const char* kept;     // the shallowest text left as it was
  } cases[] = {
      // The marks pass over the refused group as over any host error.
      {"visio", drawing, VisioMark, false, "\tgroup\t[G25]\n", "\tgroup\tG26\n"},
      {"publisher", publication, PublisherMark, false, "\ttextbox\t[T24]\n", "\ttextbox\tT25\n"},
      // The translations refuse the document before changing anything.
      {"visio", drawing, TranslateVisioDocument, true, nullptr, "\tgroup\tG1\n"},
      {"publisher", publication, TranslatePublisherDocument, true, nullptr, "\ttextbox\tT1\n"},
  };
  for (const auto& c : cases) {
    auto host = Host(c.kind, c.document);
    ASSERT_TRUE(host);
    int32_t error = 0;
    try {
      c.command(host->Application());
    } catch (const AutomationError& e) {
      error = e.error().number;
    }
    EXPECT_EQ(error, c.thrown ? 28 : 0) << c.kind << " " << c.kept;
    const std::string after = Document(*host);
    if (c.changed) {
      EXPECT_NE(after.find(c.changed), std::string::npos) << c.changed << " in\n" << after;
    }
    EXPECT_NE(after.find(c.kept), std::string::npos) << c.kept << " in\n" << after;
  }
}

}  // namespace
}  // namespace vlmtrd::test
