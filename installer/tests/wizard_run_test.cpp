/*
 * Tests the wizard loop through scripted fake pages. factory.scripts holds one script per opened
 * page, in order, and factory.opened records each page's template, so a test can compare the
 * sequence of shown pages. The tests cover runs that show no page, walking with Back and Next, an
 * options row that depends on the chosen install type, and runs that end cancelled.
 */
#include <string>
#include <vector>

#include "platform/ui/message_box.h"
#include "wizard_fixture.h"

namespace qob::installer::test {
namespace {

using namespace wizard;

using WizardRunTest = WizardTest;

// A script that sends the command id straight to the page's presenter, as a click on that control
// would.
FakePageView::Script Pressing(int id) {
  return [id](CWizardDlg& page, FakePageView&) { page.OnCommand(id); };
}

// A type button only chooses; Next follows.
FakePageView::Script Choosing(int button) {
  return [button](CWizardDlg& page, FakePageView&) {
    page.OnCommand(button);
    page.OnCommand(kNext);
  };
}

// The template numbers of the pages opened so far, in opening order, so a walk can be compared as
// one vector.
std::vector<int> Templates(const FakeWizardFactory& factory) {
  std::vector<int> shown;
  for (const auto& opened : factory.opened) shown.push_back(opened.dialog_template);
  return shown;
}

// Three separate reasons to show nothing while still reporting success: every row's show flag off,
// show_wizard off, and the language library freed.
TEST_F(WizardRunTest, ShowsNothingWithoutCatalogueDisplayOrShownPage) {
  for (bool& shown : App().wizard_show) shown = false;
  EXPECT_TRUE(App().RunWizard());
  for (bool& shown : App().wizard_show) shown = true;
  App().show_wizard = false;
  EXPECT_TRUE(App().RunWizard());
  App().show_wizard = true;
  App().FreeLanguageLibrary();
  EXPECT_TRUE(App().RunWizard());
  EXPECT_TRUE(factory.opened.empty());
  EXPECT_TRUE(fakes.message_box.calls.empty());
}

// Trace with row 1 hidden: Back on the first page reopens 1100, Next gives 1400, typing then Back
// returns to 1100, Next and Next reach 1500, and the final Next ends the run. The folder typed
// before Back is dropped, so InstallDir stays Root() while FolderName takes the last page's entry.
TEST_F(WizardRunTest, BackAndNextWalkTheShownRowsAndTheEndSavesTheEntries) {
  App().Vars().SetDataVar("%InstallDir%", Root());
  App().Vars().SetVar("%FolderName%", "Quillo");
  App().wizard_show[1] = false;  // no licence page
  factory.scripts = {Pressing(kBack),  // the first shown page: shown again
                     Pressing(kNext),
                     [this](CWizardDlg&, FakePageView& view) {
                       view.Type(kFolder, Below("Apps"));
                       view.Press(kBack);  // what was typed is not kept
                     },
                     Pressing(kNext), Pressing(kNext),
                     [](CWizardDlg&, FakePageView& view) {
                       view.Type(kProgramFolder, "Quillo Tools");
                       view.Press(kNext);
                     }};
  EXPECT_TRUE(App().RunWizard());
  EXPECT_EQ(Templates(factory), (std::vector<int>{1100, 1100, 1400, 1100, 1400, 1500}));
  EXPECT_EQ(Var("%InstallDir%"), Root());
  EXPECT_EQ(Var("%FolderName%"), "Quillo Tools");
  EXPECT_EQ(App().SetupScript().ReadKey("CustomVars", "FolderName"), "Quillo Tools");
  EXPECT_EQ(App().SetupScript().ReadKey("General", "InstallDir"), Root());
  EXPECT_TRUE(fakes.message_box.calls.empty());
}

// Rows read as {template, ?, flags} and end at the all-zero row. The third type button leads from
// 1600 to 1700, Back returns to 1600, and the first type button skips 1700 to reach 1100.
TEST_F(WizardRunTest, OptionsRowShownOnlyAfterTheCustomType) {
  App().Vars().SetVarLong("%InstallType%", 0);
  WizardRow table[] = {{1600, 7, 1}, {1700, 8, 0}, {1100, 1, 1}, {0, 0, 0}};
  factory.scripts = {Choosing(kFirstTypeButton + 2), Pressing(kBack), Choosing(kFirstTypeButton), Pressing(kNext)};
  EXPECT_TRUE(App().RunWizard(table, 0));
  EXPECT_EQ(Templates(factory), (std::vector<int>{1600, 1700, 1600, 1100}));
  EXPECT_EQ(table[1].flags, 0u);
}

// Template 4242 has no layout, so the run stops with a single OK-only message box and reports
// false.
TEST_F(WizardRunTest, MissingLayoutOrCancelEndsTheWizardAsCancelled) {
  WizardRow missing[] = {{1100, 1, 1}, {4242, 1, 1}, {0, 0, 0}};
  EXPECT_FALSE(App().RunWizard(missing, 0));
  ASSERT_EQ(fakes.message_box.calls.size(), 1u);
  EXPECT_EQ(fakes.message_box.calls[0].text, "Error loading the dialog template. Check for the proper resource DLL.");
  EXPECT_EQ(fakes.message_box.calls[0].flags, platform::ui::kMbOk);

  fakes.message_box.calls.clear();
  WizardRow table[] = {{1100, 1, 1}, {1800, 9, 1}, {0, 0, 0}};
  factory.scripts = {Pressing(kNext), Pressing(kExit)};
  EXPECT_FALSE(App().RunWizard(table, 0));
  EXPECT_TRUE(fakes.message_box.calls.empty());
  // Rows before the first position are not shown.
  factory.opened.clear();
  // Starting at position 1 opens only 1800, and the first mode button ends the run as a success.
  factory.scripts = {Pressing(kFirstModeButton)};
  EXPECT_TRUE(App().RunWizard(table, 1));
  EXPECT_EQ(Templates(factory), (std::vector<int>{1800}));
}

}  // namespace
}  // namespace qob::installer::test
