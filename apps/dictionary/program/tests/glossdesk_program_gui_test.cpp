// Glossdesk as a person uses it, over the staged installation: started on
// "house", it asks for the direction, English to Spanish is chosen, the
// installed editor opens on the bundled data with its group list (a word of
// two groups shows both colours and labels), a filter
// set in the panel makes Next stop on a matching word, and closing the
// editor ends the program with no window left. One case: a process holds
// one staged installation.
#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "glossdesk_gui_steps.h"
#include "glossmith/wx/multi_line_list_box.h"
#include "qob_test/staged_install.h"

namespace glossdesk::test {
namespace {

using glossmith::wx::MultiLineListBox;

class GlossdeskProgramTest : public qob::test::StagedInstallFixture {};

TEST_F(GlossdeskProgramTest, AsksTheDirectionOpensTheEditorAndLeavesNoWindow) {
  bool edited = false, filtered = false;
  // The person's part on the editor; its step closes the editor after it,
  // whether it got through or not.
  auto drive_editor = [&](wxDialog* editor) {
    auto* list = dynamic_cast<MultiLineListBox*>(wxWindow::FindWindowById(kEditorList, editor));
    auto* word = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kEditorWord, editor));
    auto* line = dynamic_cast<wxStaticText*>(wxWindow::FindWindowById(kEditorMessage, editor));
    ASSERT_TRUE(list && word && line);
    ASSERT_TRUE(WaitFor([&] { return list->GetCount() == 1u; }, 60000))
        << word->GetValue() << ": " << list->GetCount() << " " << line->GetLabel();
    EXPECT_EQ(word->GetValue(), "house");
    EXPECT_EQ(list->GetString(0), "Noun.#casa(f)");
    qob::test::SaveScreenshot(editor, "glossdesk_editor_house");

    // A word of two groups (a noun and a verb): two colours, both labelled.
    word->SetFocus();
    word->SelectAll();
    word->WriteText("help");
    GuiDriver().PressKey(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return list->GetCount() == 2u; }, 20000)) << line->GetLabel();
    EXPECT_TRUE(list->GetString(0).StartsWith("Noun.#")) << list->GetString(0);
    EXPECT_TRUE(list->GetString(1).StartsWith("V.tr.#")) << list->GetString(1);
    EXPECT_EQ(list->ItemColour(0), wxColour(252, 252, 200));
    EXPECT_EQ(list->ItemColour(1), wxColour(252, 252, 150));
    qob::test::SaveScreenshot(editor, "glossdesk_editor_help");

    // The filter panel (the next step plays it), then Next.
    GuiDriver().Click(wxWindow::FindWindowById(kEditorFilter, editor));
    EXPECT_TRUE(WaitFor([&] { return filtered && !ModalDialogWith(kPanelBegins); }, 20000));
    GuiDriver().Click(wxWindow::FindWindowById(kEditorNext, editor));
    EXPECT_TRUE(WaitFor([&] { return word->GetValue() != "help"; }, 60000));
    const wxString found = word->GetValue();
    EXPECT_TRUE(found.StartsWith("h")) << found;
    EXPECT_TRUE(WaitFor([&] {
      for (unsigned i = 0; i < list->GetCount(); ++i)
        if (list->GetString(i).StartsWith("Noun.#")) return true;
      return false;
    })) << found;
    qob::test::SaveScreenshot(editor, "glossdesk_editor_filtered");
    edited = true;
  };
  Steps steps({
      {kPairList, [](wxDialog* pair) { ChooseEnglishToSpanish(pair, "glossdesk_language_pair"); }},
      {kEditorList,
       [&](wxDialog* editor) {
         drive_editor(editor);
         editor->Close();
       }},
      {kPanelBegins,
       [&](wxDialog* panel) {
         auto* begins = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kPanelBegins, panel));
         auto* types = dynamic_cast<wxChoice*>(wxWindow::FindWindowById(kPanelTypes, panel));
         ASSERT_TRUE(begins && types);
         begins->SetFocus();
         begins->WriteText("H");
         EXPECT_EQ(begins->GetValue(), "h");
         types->SetSelection(1);  // Noun
         qob::test::SaveScreenshot(panel, "glossdesk_filter_panel");
         GuiDriver().Click(wxWindow::FindWindowById(wxID_OK, panel));
         filtered = true;
       }},
  });
  EXPECT_EQ(RunStagedGlossdesk(TranslatorFolder(), {"house"}), 0);
  EXPECT_EQ(steps.done(), 3u);
  EXPECT_TRUE(edited);
  EXPECT_TRUE(NoWindowLeft());
}

}  // namespace
}  // namespace glossdesk::test
