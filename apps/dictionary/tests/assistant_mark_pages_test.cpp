// The entry assistant's gender-and-number page and commands page over fake
// controls, and the reading and writing of the commands text.
#include "assistant_fixture.h"
#include "glossmith/assistant/assistant_commands.h"
#include "glossmith/word_trad.h"

namespace glossmith {
namespace {

using test::AssistantFixture;
using test::FakeControls;

using test::kEnd;
using test::kNext;
using test::Meaning;

// Opens the assistant directly on the gender-and-number page. The page lists the two general
// meanings, then the two subject meanings, in one list.
class AssistantGenderPageTest : public AssistantFixture {
 protected:
  // The assistant on the gender page of a group of `type`.
  void OpenOn(int type) {
    // A verb's headword, so that the type page keeps a verb type.
    Start("to open", 1, [type](CWordTrad& group) {
      group.type_index = type;
      group.allowed_types = 0x3FFFF;
      group.general = {Meaning("puerta"), Meaning("portal")};
      group.subject = {Meaning("compuerta"), Meaning("esclusa")};
    });
    frame().pages().ShowPage(kPageGenderNumber, 0, 0);
  }
  FakeControls& Marks() { return Controls(kPageGenderNumber); }
  // Selects `item` in `list` and notifies the page the way a selection change would.
  void Choose(int list, int item) {
    Marks().controls[list].selection = item;
    Page(kPageGenderNumber).OnControl(list, ControlEvent::kSelection);
  }
};

// Each row holds gender, number, reflexive mark and text separated by tabs, which matches the two
// tab stops.
TEST_F(AssistantGenderPageTest, MarksGoOnEverySelectedMeaning) {
  OpenOn(0);
  FakeControls& page = Marks();
  EXPECT_EQ(page.controls[kMeaningMarks].items,
            (std::vector<std::string>{"Male.\tSing.\t   \tpuerta", "Male.\tSing.\t   \tportal",
                                      "Male.\tSing.\t   \tcompuerta", "Male.\tSing.\t   \tesclusa"}));
  EXPECT_EQ(page.controls[kMeaningMarks].stops, (std::vector<int>{24, 44}));
  EXPECT_EQ(page.controls[kGenderList].items, (std::vector<std::string>{"Male", "Female"}));

  // No selection: nothing changes.
  Choose(kGenderList, 1);
  EXPECT_EQ(frame().group()->general[0].gender, 0);

  // Three meanings across both lists.
  page.controls[kMeaningMarks].selections = {0, 2, 3};
  // The gender goes onto rows 0, 2 and 3, which are puerta and both subject meanings because
  // general meanings come first. The rows are rebuilt and the selection kept.
  Choose(kGenderList, 1);
  const CWordTrad& group = *frame().group();
  EXPECT_EQ(group.general[0].gender, 1);
  EXPECT_EQ(group.general[1].gender, 0);
  EXPECT_EQ(group.subject[0].gender, 1);
  EXPECT_EQ(group.subject[1].gender, 1);
  EXPECT_EQ(page.controls[kMeaningMarks].items[3], "Fem.\tSing.\t   \tesclusa");
  EXPECT_EQ(page.controls[kMeaningMarks].selections, (std::vector<int>{0, 2, 3}));
  Choose(kNumberList, 1);
  EXPECT_EQ(page.controls[kMeaningMarks].items[2], "Fem.\tPlur.\t   \tcompuerta");

  // The item clicked shows its marks.
  page.controls[kMeaningMarks].caret = 1;
  // Cleared first so the click is what sets it: caret 1 is portal, still male (0), and caret 3 is
  // esclusa, now female and plural.
  page.controls[kGenderList].selection = -1;
  Page(kPageGenderNumber).OnControl(kMeaningMarks, ControlEvent::kSelection);
  EXPECT_EQ(page.controls[kGenderList].selection, 0);
  page.controls[kMeaningMarks].caret = 3;
  Page(kPageGenderNumber).OnControl(kMeaningMarks, ControlEvent::kSelection);
  EXPECT_EQ(page.controls[kGenderList].selection, 1);
  EXPECT_EQ(page.controls[kNumberList].selection, 1);
}

// The reflexive check, label and text show only for types 3 and 4; for those, ticking the check
// marks the selected meaning and its row shows it.
TEST_F(AssistantGenderPageTest, ReflexiveMarkOnlyForTransitiveVerbsAndProperNouns) {
  for (const int type : {0, 1, 3, 4, 11, 12}) {
    SCOPED_TRACE(type);
    OpenOn(type);
    const bool shown = type == 3 || type == 4;
    for (const int id : {kReflexiveCheck, kReflexiveLabel, kReflexiveText})
      EXPECT_EQ(Marks().controls[id].shown, shown) << id;
    if (shown) {
      Marks().controls[kMeaningMarks].selections = {1};
      Click(kPageGenderNumber, kReflexiveCheck);
      EXPECT_EQ(frame().group()->general[1].reflexive, 1);
      EXPECT_EQ(Marks().controls[kMeaningMarks].items[1], "Male.\tSing.\tYes.\tportal");
    }
    // Cancelled so that the next pass starts a fresh assistant.
    frame().OnCancel();
  }
}

class AssistantCommandPageTest : public AssistantFixture {
 protected:
  // Shows the commands page over a group holding `commands` and one meaning, with the headword
  // chosen by `source`.
  void OpenOn(const std::string& commands, int source) {
    Start(source == 1 ? "to be" : "door", source, [commands](CWordTrad& group) {
      group.commands = commands;
      group.general = {Meaning("estar")};
    });
    frame().pages().ShowPage(kPageCommands, 0, 0);
  }
  FakeControls& Commands() { return Controls(kPageCommands); }
  // Leaves the page forward (it stays the last one) and answers the text.
  std::string LeaveAndRead() {
    // Leaving the page is what writes its commands back into the group.
    frame().pages().current_page()->OnKillActive();
    return frame().group()->commands;
  }
};

// Recognised commands are taken out while the page shows and appended after the rest once it is
// left; others, and malformed ones, stay in place. For example, "SETMODO(1),KEEP(1)" with source 1
// shows ",KEEP(1)" and ends as ",KEEP(1),SETMODO(1)". SETMODO(7) stays, and ISLNDDSET(BE,...) is
// taken only for source 1. The last case shows the append order: the BE setting, the mode, then
// the word pair.
TEST_F(AssistantCommandPageTest, KnownCommandsMoveToTheEndAndOthersStay) {
  struct Case {
    const char* shown;   // the group's commands when the page shows
    int source;
    const char* left;    // what the page keeps while shown
    const char* hidden;  // the commands once left
  };
  const Case cases[] = {
      {"KEEP(1),SETMODO(1)", 1, "KEEP(1)", "KEEP(1),SETMODO(1)"},
      {"SETMODO(1),KEEP(1)", 1, ",KEEP(1)", ",KEEP(1),SETMODO(1)"},
      {"SETMODO(7)", 1, "SETMODO(7)", "SETMODO(7)"},
      {"ISLNDDSET(BE,\"estar\"),X", 1, ",X", ",X,ISLNDDSET(BE,\"estar\")"},
      {"ISLNDDSET(BE,\"estar\"),X", 2, "ISLNDDSET(BE,\"estar\"),X", "ISLNDDSET(BE,\"estar\"),X"},
      {"ISLNDDSET(\"have\",\"tener\")", 2, "", "ISLNDDSET(\"have\",\"tener\")"},
      {"NEXT(\"a\",\"b\")", 2, "", "NEXT(\"a\",\"b\")"},
      {"NEXT(\"a\",", 2, "NEXT(\"a\",", "NEXT(\"a\","},
      {"NEXT(\"a\",\"b\"),X", 2, ",X", ",X,NEXT(\"a\",\"b\")"},
      {"NEXT(\"a\",\"b\"X", 2, "NEXT(\"a\",\"b\"X", "NEXT(\"a\",\"b\"X"},
      {"X,ISLNDDSET(\"p\",\"q\"),SETMODO(3),ISLNDDSET(BE,\"estar\")", 3, "X",
       "X,ISLNDDSET(BE,\"estar\"),SETMODO(3),ISLNDDSET(\"p\",\"q\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    OpenOn(c.shown, c.source);
    EXPECT_EQ(frame().group()->commands, c.left);
    EXPECT_EQ(LeaveAndRead(), c.hidden);
    frame().OnCancel();
  }
}

TEST_F(AssistantCommandPageTest, PageShowsTheCommandsAndWritesWhatIsTicked) {
  // A 300-character value that must come back whole in its edit and after the page is shown again.
  const std::string long_value(300, 'v');
  OpenOn("ISLNDDSET(BE,\"estar\"),NEXT(\"de\",\"" + long_value + "\"),SETMODO(2)", 1);
  FakeControls& page = Commands();
  EXPECT_TRUE(page.controls[kBeCheck].shown);
  EXPECT_TRUE(page.controls[kBeCheck].checked);
  EXPECT_TRUE(page.controls[kNextCheck].checked);
  EXPECT_EQ(page.controls[kNextWordEdit].text, "de");
  EXPECT_EQ(page.controls[kNextTranslationEdit].text, long_value);
  EXPECT_TRUE(page.controls[kNextWordEdit].enabled);
  EXPECT_FALSE(page.controls[kPreviousWordEdit].enabled);
  // SETMODO(2) selects item 2 of the mode list's seven.
  EXPECT_EQ(page.controls[kModeList].selection, 2);
  EXPECT_EQ(page.controls[kModeList].items.size(), 7u);

  // Clearing the next-word check drops it and turns its edits off; a new
  // mode chosen in the list is written.
  page.controls[kNextCheck].checked = false;
  Page(kPageCommands).OnControl(kNextCheck, ControlEvent::kClicked);
  EXPECT_FALSE(page.controls[kNextWordEdit].enabled);
  page.controls[kModeList].selection = 5;
  Page(kPageCommands).OnControl(kModeList, ControlEvent::kSelection);
  // The NEXT command is dropped and the mode is written as 5.
  EXPECT_EQ(LeaveAndRead(), "ISLNDDSET(BE,\"estar\"),SETMODO(5)");

  // Shown again, the values typed before are still in the edits.
  frame().pages().ShowPage(kPageCommands, 0, 0);
  EXPECT_EQ(page.controls[kNextTranslationEdit].text, long_value);
  EXPECT_FALSE(page.controls[kNextCheck].checked);
}

TEST_F(AssistantCommandPageTest, EndOnTheCommandsPageKeepsEveryCommand) {
  // The KEEP command stays on the page, while the mode and pair are held back until the page is
  // left.
  OpenOn("KEEP(1),ISLNDDSET(\"p\",\"q\"),SETMODO(4)", 2);
  EXPECT_EQ(frame().group()->commands, "KEEP(1)");
  Press(kEnd);
  // End commits (result 1), which rejoins the held-back commands; the later Next and destruction
  // leave the committed group unchanged.
  ASSERT_EQ(frame().result(), 1);
  EXPECT_EQ(LastGroup().commands, "KEEP(1),SETMODO(4),ISLNDDSET(\"p\",\"q\")");
  Press(kNext);
  frame().OnDestroy();
  EXPECT_EQ(LastGroup().commands, "KEEP(1),SETMODO(4),ISLNDDSET(\"p\",\"q\")");
}

}  // namespace
}  // namespace glossmith
