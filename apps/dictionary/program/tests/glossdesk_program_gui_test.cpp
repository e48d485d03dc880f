// Glossdesk as a person uses it, over the staged installation: started on
// "house", it asks for the direction, English to Spanish is chosen, the
// installed editor opens on the bundled data with its group list, a filter
// set in the panel makes Next stop on a matching word, and closing the
// editor ends the program with no window left. One case: a process holds
// one staged installation.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "glossdesk_gui_steps.h"
#include "glossmith/wx/multi_line_list_box.h"
#include "qob_test/staged_install.h"

namespace glossdesk::test {
namespace {

using glossmith::wx::MultiLineListBox;

class GlossdeskProgramTest : public qob::test::StagedInstallFixture {};

TEST_F(GlossdeskProgramTest, AsksTheDirectionOpensTheEditorAndLeavesNoWindow) {
  bool edited = false;
  Steps steps({
      {kPairList, [](wxDialog* pair) { ChooseEnglishToSpanish(pair, "glossdesk_language_pair"); }},
      {kEditorList,
       [&](wxDialog* editor) {
         auto* list = dynamic_cast<MultiLineListBox*>(wxWindow::FindWindowById(kEditorList, editor));
         auto* word = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kEditorWord, editor));
         ASSERT_TRUE(list && word);
         ASSERT_TRUE(WaitFor([&] { return list->GetCount() >= 2u; }, 60000));
         EXPECT_EQ(word->GetValue(), "house");
         EXPECT_TRUE(list->GetString(0).StartsWith("Noun.#")) << list->GetString(0);
         EXPECT_EQ(list->ItemColour(0), wxColour(252, 252, 200));
         EXPECT_EQ(list->ItemColour(1), wxColour(252, 252, 150));
         qob::test::SaveScreenshot(editor, "glossdesk_editor_house");

         // The filter panel (the next step plays it), then Next.
         GuiDriver().Click(wxWindow::FindWindowById(kEditorFilter, editor));
         EXPECT_TRUE(WaitFor([&] { return ModalDialogWith(kPanelBegins) != nullptr; }, 20000));
         EXPECT_TRUE(WaitFor([&] { return ModalDialogWith(kPanelBegins) == nullptr; }, 20000));
         GuiDriver().Click(wxWindow::FindWindowById(kEditorNext, editor));
         EXPECT_TRUE(WaitFor([&] { return word->GetValue() != "house"; }, 60000));
         const wxString found = word->GetValue();
         EXPECT_TRUE(found.StartsWith("h")) << found;
         EXPECT_TRUE(WaitFor([&] {
           for (unsigned i = 0; i < list->GetCount(); ++i)
             if (list->GetString(i).StartsWith("Noun.#")) return true;
           return false;
         })) << found;
         qob::test::SaveScreenshot(editor, "glossdesk_editor_filtered");
         edited = true;
         editor->Close();
       }},
      {kPanelBegins,
       [](wxDialog* panel) {
         auto* begins = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kPanelBegins, panel));
         auto* types = dynamic_cast<wxChoice*>(wxWindow::FindWindowById(kPanelTypes, panel));
         ASSERT_TRUE(begins && types);
         begins->SetFocus();
         begins->WriteText("H");
         EXPECT_EQ(begins->GetValue(), "h");
         types->SetSelection(1);  // Noun
         qob::test::SaveScreenshot(panel, "glossdesk_filter_panel");
         GuiDriver().Click(wxWindow::FindWindowById(wxID_OK, panel));
       }},
  });
  EXPECT_EQ(RunStagedGlossdesk(TranslatorFolder(), {"house"}), 0);
  EXPECT_EQ(steps.done(), 3u);
  EXPECT_TRUE(edited);
  EXPECT_TRUE(NoWindowLeft());
}

}  // namespace
}  // namespace glossdesk::test
