// The options page: sizes, counts, kinds, the change handler and the
// sub-options page, on the scripted wizard.
#include <string>
#include <vector>

#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "wizard_fixture.h"

namespace qob::installer::test {
namespace {

using namespace wizard;
using platform::ui::kIdYes;

constexpr const char* kSection = "InstallOptionsInfo1";

// The tree most tests show: an installed program, a new help option, and a
// dictionary group with two children; one variable follows the group's
// state through an InitFromOption line.
constexpr const char* kTree =
    "Item = 10, 1, YSNO, %PName% program, The program itself, 100, 0, 1\n"
    "Item = 20, 0, YSNO, Help, Help for %PName%, 5000\n"
    "Item = 30, 0, YNCD, Dictionaries, The dictionaries, 0, 0, 0, %OptDicts%, Dicts\n"
    "Dicts = 31, 0, YSNO, English, English words, 7000\n"
    "Dicts = 32, 0, YSNO, German, German words, 9000\n";

class OptionsPageTest : public WizardTest {
 protected:
  // Loads the options section `items` into the installer's tree, from a
  // script of its own each time.
  void LoadTree(const std::string& items) {
    const std::string path = WriteFile(
        "setup" + std::to_string(++scripts_) + ".ini", "[" + std::string(kSection) + "]\n" + items +
                         "[InitVars]\nInitFromOption = %DictNote%, 2, none, all, some\n");
    ASSERT_TRUE(App().SetupScript().Load(path));
    ASSERT_NE(App().InstallOptions().Load(kSection), nullptr);
    // The custom type without selections of its own keeps the states as
    // the lines give them; the previous selection is the last tree's.
    App().Vars().SetVar("%PrevInstOptSel%", "");
    App().Vars().SetVar("%InstallType%", "2");
  }
  // The options page as the wizard makes it, with its space folder below
  // the sandbox.
  std::unique_ptr<CWizardDlg> OptionsPage() {
    App().Vars().SetDataVar("%InstallDir%", Below("Programs/Quillo"));
    return Page(1700, 8);
  }
  InstallOption& Option(size_t index) { return (*App().InstallOptions().TopList()).at(index); }
  InstallOption& Child(size_t parent, size_t index) { return Option(parent).Children->at(index); }

 private:
  int scripts_ = 0;
};

TEST_F(OptionsPageTest, FormatSizeUsesDecimalUnitsAndCutsLeadingZeros) {
  const struct {
    uint64_t bytes;
    const char* text;
  } cases[] = {{1500, "1.500 Kb"},       {2000000, "2.000 Mb"},          {1000000000, "1.000 Gb"},
               {999, "999 bytes"},       {0, "bytes"},                   {1000000000000ull, "1000.000 Gb"},
               {1000, "1.000 Kb"},       {1234567, "1.234 Mb"},          {6000000000ull, "6.000 Gb"},
               {UINT64_MAX, "18446744073.709 Gb"}};
  for (const auto& c : cases) EXPECT_EQ(FormatSize(c.bytes), c.text) << c.bytes;
}

TEST_F(OptionsPageTest, RequiredSpaceCountsChangesAndNeverGoesBelowZero) {
  const struct {
    const char* name;
    std::string items;
    uint64_t required;
  } cases[] = {
      {"installed and removed, alone", "Item = 1, 0, YSNO, A, a, 100, 0, 1\n", 0},
      {"installed and removed after a new one", "Item = 1, 1, YSNO, A, a, 300\nItem = 2, 0, YSNO, B, b, 100, 0, 1\n",
       200},
      {"new in state Y", "Item = 1, 1, YSNO, A, a, 5000\n", 5000},
      {"new in state C", "Item = 1, 2, YNCD, A, a, 5000, 700\n", 700},
      {"Y to C adds C, then takes Y", "Item = 1, 1, YSNO, A, a, 500\nItem = 2, 2, YNCD, B, b, 100, 40, 1\n", 440},
      {"Y to C below zero", "Item = 1, 2, YNCD, B, b, 100, 40, 1\n", 0},
      {"C to Y adds Y, then takes C", "Item = 1, 1, YNCD, B, b, 100, 40, 2\n", 60},
      {"C to N", "Item = 1, 1, YSNO, A, a, 500\nItem = 2, 0, YNCD, B, b, 100, 40, 2\n", 460},
      {"unchanged", "Item = 1, 1, YSNO, A, a, 500, 0, 1\nItem = 2, 0, YSNO, B, b, 100\n", 0},
      // The children are counted from 0: their removal does not eat what
      // the options before them need.
      {"children on their own",
       "Item = 1, 1, YSNO, A, a, 1000\nItem = 2, 0, YNCD, G, g, 0, 0, 1, , Sub\nSub = 21, 0, YSNO, S, s, 600, 0, 1\n",
       1000},
      {"children added", "Item = 2, 2, YNCD, G, g, 0, 0, 0, , Sub\nSub = 21, 1, YSNO, S, s, 600\n", 600},
      // Beyond 32 bits.
      {"three of 2 GB",
       "Item = 1, 1, YSNO, A, a, 2000000000\nItem = 2, 1, YSNO, B, b, 2000000000\n"
       "Item = 3, 1, YSNO, C, c, 2000000000\n",
       6000000000ull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTree(c.items);
    const auto page = OptionsPage();
    EXPECT_EQ(page->RequiredSpace(nullptr), c.required);
  }
}

TEST_F(OptionsPageTest, ClicksUpdateTheTreeCountsSpaceAndVariables) {
  LoadTree(kTree);
  const auto page = OptionsPage();
  uint64_t free_bytes = 0;
  ASSERT_TRUE(common::GetDiskFreeBytes(Root(), free_bytes));
  EXPECT_GT(page->FreeBytes(), 0u);  // the space folder is not made yet
  factory.scripts.push_back([&](CWizardDlg& p, FakePageView& view) {
    const FakeCheckList& list = view.List();
    EXPECT_EQ(list.texts, (std::vector<std::string>{"Quillo 7 program", "Help", "Dictionaries"}));
    EXPECT_EQ(list.checks, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ((std::vector<intptr_t>{p.CheckItemData(0), p.CheckItemData(1), p.CheckItemData(2)}),
              (std::vector<intptr_t>{10, 20, 30}));
    // Until the required size first changes, the template's texts stay.
    view.SelectOption(0);
    EXPECT_EQ(view.GetText(kDescription), "The program itself");
    EXPECT_EQ(view.GetText(kSpaceRequired), "-");
    EXPECT_EQ(view.GetText(kOptionsAdded), "0");

    view.CheckOption(1, kOptionYes);
    EXPECT_EQ(view.GetText(kDescription), "Help for Quillo 7");
    EXPECT_EQ(view.GetText(kSpaceRequired), "5.000 Kb");
    EXPECT_EQ(view.GetText(kSpaceFree), FormatSize(p.FreeBytes()));
    EXPECT_EQ(view.GetText(kOptionsAdded), "1");
    EXPECT_EQ(view.GetText(kOptionsRemoved), "0");

    // Removing the installed program is counted as removed; the total runs
    // in list order and was 0 when the program's 100 bytes came off, so
    // the floor keeps the help's 5000.
    view.CheckOption(0, kOptionNo);
    EXPECT_EQ(view.GetText(kSpaceRequired), "5.000 Kb");
    EXPECT_EQ(view.GetText(kOptionsRemoved), "1");
    EXPECT_EQ(Option(0).State, kOptionNo);

    // The group takes C; its variable and the InitFromOption line follow.
    view.CheckOption(2, kOptionThird);
    EXPECT_EQ(Var("%OptDicts%"), "2");
    EXPECT_EQ(Var("%DictNote%"), "some");
    EXPECT_EQ(view.GetText(kOptionsAdded), "2");
    view.Press(kNext);
  });
  ASSERT_EQ(page->DoModal(), kNext);
  page->ApplyPage();
  EXPECT_EQ(Var("%InstOptSelected%"), "{NYC{2:NN}}");
}

TEST_F(OptionsPageTest, SixGigabytesShowAsSuch) {
  LoadTree(
      "Item = 1, 0, YSNO, A, a, 2000000000\nItem = 2, 0, YSNO, B, b, 2000000000\n"
      "Item = 3, 0, YSNO, C, c, 2000000000\n");
  const auto page = OptionsPage();
  factory.scripts.push_back([](CWizardDlg&, FakePageView& view) {
    for (int i = 0; i < 3; ++i) view.CheckOption(i, kOptionYes);
    EXPECT_EQ(view.GetText(kSpaceRequired), "6.000 Gb");
    EXPECT_EQ(view.GetText(kOptionsAdded), "3");
    view.Press(kBack);
  });
  EXPECT_EQ(page->DoModal(), kBack);
}

TEST_F(OptionsPageTest, SubOptionsButtonFollowsTheSelectionAndKindsAreKept) {
  LoadTree(kTree);
  const auto page = OptionsPage();
  factory.scripts.push_back([](CWizardDlg&, FakePageView& view) {
    EXPECT_EQ(view.GetState(kSubOptions), kHidden);
    view.SelectOption(2);
    EXPECT_EQ(view.GetState(kSubOptions), kEnabled);
    view.SelectOption(1);
    EXPECT_EQ(view.GetState(kSubOptions), kHidden);
    // "YSNO" has no third state: the user's grey tick comes back unticked.
    view.CheckOption(1, kOptionThird);
    EXPECT_EQ(view.List().checks[1], kOptionNo);
    view.Press(kBack);
  });
  EXPECT_EQ(page->DoModal(), kBack);
  EXPECT_EQ(Option(1).State, kOptionNo);
}

TEST_F(OptionsPageTest, HandlerStopsWithoutFocusOrSelectionAndDoesNotReenter) {
  LoadTree(kTree);
  const auto page = OptionsPage();
  factory.scripts.push_back([](CWizardDlg& p, FakePageView& view) {
    // Nothing happens while no window has the focus or no entry is selected.
    view.focus_anywhere = false;
    view.CheckOption(1, kOptionYes);
    view.focus_anywhere = true;
    view.List().selection = -1;
    p.OnOptionsChanged();
    EXPECT_EQ(view.text_sets[kDescription], 0);
    EXPECT_EQ(view.GetText(kOptionsAdded), "-");

    // A list that notifies of every check the page sets: the handler's own
    // enforcement of the kinds must not run it again.
    view.List().on_set_check = [&p] { p.OnCheckListChanged(); };
    view.CheckOption(1, kOptionThird);
    EXPECT_EQ(view.List().checks[1], kOptionNo);
    EXPECT_EQ(view.text_sets[kDescription], 1);
    view.List().on_set_check = nullptr;
    view.Press(kBack);
  });
  EXPECT_EQ(page->DoModal(), kBack);
}

TEST_F(OptionsPageTest, SubOptionsOkGivesTheGroupStateAndNextPublishesTheTree) {
  LoadTree(kTree);
  App().Vars().SetDataVar("%InstallDir%", Below("Programs/Quillo"));
  WizardRow table[] = {{1700, 8, 1}, {0, 0, 0}};
  factory.scripts.push_back([](CWizardDlg&, FakePageView& view) {
    view.SelectOption(2);
    view.Press(kSubOptions);
    EXPECT_EQ(view.List().checks[2], kOptionThird);
    EXPECT_EQ(view.focus, kCheckList);
    EXPECT_EQ(view.GetText(kSpaceRequired), "7.000 Kb");
    EXPECT_EQ(view.GetText(kOptionsAdded), "1");
    view.Press(kNext);
  });
  factory.scripts.push_back([](CWizardDlg& sub, FakePageView& view) {
    // The children, with OK and Cancel in place of the wizard's buttons.
    EXPECT_TRUE(sub.SubDialogMode());
    EXPECT_EQ(view.List().texts, (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(view.GetState(kSubOk), kEnabled);
    EXPECT_EQ(view.GetState(kSubCancel), kEnabled);
    EXPECT_EQ(view.GetState(kNext), kHidden);
    EXPECT_EQ(view.GetState(kBack), kHidden);
    EXPECT_EQ(view.GetText(kSubOk), "&OK");
    // Centred: no placement record.
    EXPECT_EQ(view.opened_rect.left, (FakePageView::kScreenWidth - (view.rect.right - view.rect.left)) / 2);
    view.CheckOption(0, kOptionYes);
    EXPECT_EQ(view.GetText(kSpaceRequired), "7.000 Kb");
    view.Press(kSubOk);
  });
  EXPECT_TRUE(App().RunWizard(table, 0));
  EXPECT_EQ(Option(2).State, kOptionThird);
  EXPECT_EQ(Child(2, 0).State, kOptionYes);
  EXPECT_EQ(Var("%InstOptSelected%"), "{YNC{2:YN}}");
  EXPECT_EQ(Var("%OptDicts%"), "2");
  EXPECT_EQ(Var("%DictNote%"), "some");
}

TEST_F(OptionsPageTest, SubOptionsCancelEndsTheWizardAndBackEndsThePage) {
  LoadTree(kTree);
  App().Vars().SetDataVar("%InstallDir%", Below("Programs/Quillo"));
  const auto opening = [](CWizardDlg&, FakePageView& view) {
    view.SelectOption(2);
    view.Press(kSubOptions);
  };
  // Cancel, confirmed once inside the sub-options page: the whole wizard
  // ends as cancelled without a second question.
  WizardRow table[] = {{1700, 8, 1}, {0, 0, 0}};
  factory.scripts = {opening, [](CWizardDlg&, FakePageView& view) { view.Press(kSubCancel); }};
  fakes.message_box.answers = {kIdYes};
  EXPECT_FALSE(App().RunWizard(table, 0));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Do you really want to leave the installation of Quillo 7?"}));

  // Back from the sub-options page ends the options page with Back.
  const auto page = Page(1700, 8);
  factory.scripts = {opening, [](CWizardDlg& sub, FakePageView&) { sub.OnCommand(kBack); }};
  EXPECT_EQ(page->DoModal(), kBack);
  EXPECT_FALSE(page->Cancelled());
}

}  // namespace
}  // namespace qob::installer::test
