// The entry assistant on a real (virtual) display, as a person uses it:
// Add in the editor opens it, Noun and two meanings are typed, End hands
// the group to the editor, whose list shows it. Once over the fake engine
// with the view linked in, once in the staged installation's own editor
// library opened through the user-interface object. Assertions are on
// state; the screenshots are for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>

#include "fake_engine.h"
#include "glossmith/assistant/asist_pages.h"
#include "glossmith/assistant/dicc_asist.h"
#include "glossmith/wx/glossmith_view.h"
#include "lingoport/interfaces.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "qob_test/staged_install.h"
#include "wizard/asist_dlg.h"
#include "wizard/wx/dialog_template.h"

namespace glossmith::wx {
namespace {

using qob::test::GuiDriver;
using qob::test::WaitFor;

constexpr int kAddGroup = 146, kList = 148, kNounChoice = 195;

// The shown top-level window that holds the assistant's page area: the
// assistant, wherever it was built.
wxDialog* FindAssistant() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsShown() && ::wizard::wx::DirectChild(dialog, wizard::kAssistantIds.page_area))
      return dialog;
  }
  return nullptr;
}

// The shown page panel of the assistant that holds control `id`.
wxWindow* PageControl(wxDialog* assistant, int id) {
  for (wxWindow* child : assistant->GetChildren()) {
    auto* panel = dynamic_cast<wxPanel*>(child);
    if (!panel || !panel->IsShown()) continue;
    if (wxWindow* control = ::wizard::wx::DirectChild(panel, id)) return control;
  }
  return nullptr;
}

// Waits for the shown page that holds control `id` and answers the control.
template <typename Control>
Control* WaitForPageControl(wxDialog* assistant, int id) {
  Control* control = nullptr;
  WaitFor([&] {
    control = dynamic_cast<Control*>(PageControl(assistant, id));
    return control && control->IsShownOnScreen();
  });
  return control;
}

// The rest of the path, from the meanings page: the subject page passed,
// both meanings made feminine, a next-word condition typed.
void MarkFeminineWithACondition(wxDialog* assistant, const std::string& name) {
  GuiDriver driver;
  wxWindow* next = ::wizard::wx::DirectChild(assistant, wizard::kAssistantIds.next);
  driver.Click(next);
  ASSERT_NE(WaitForPageControl<wxChoice>(assistant, kSubjectList), nullptr);
  qob::test::SaveScreenshot(assistant, name + "_subject_page");
  driver.Click(next);
  auto* marks = WaitForPageControl<wxListBox>(assistant, kMeaningMarks);
  ASSERT_NE(marks, nullptr);
  ASSERT_EQ(marks->GetCount(), 2u);
  marks->SetSelection(0);
  marks->SetSelection(1);
  // The drop-down's choice as the toolkit reports it.
  auto* gender = WaitForPageControl<wxChoice>(assistant, kGenderList);
  ASSERT_NE(gender, nullptr);
  gender->SetSelection(1);
  wxCommandEvent chosen(wxEVT_CHOICE, kGenderList);
  chosen.SetEventObject(gender);
  chosen.SetInt(1);
  gender->ProcessWindowEvent(chosen);
  EXPECT_TRUE(marks->GetString(1).StartsWith("Fem."));
  qob::test::SaveScreenshot(assistant, name + "_gender_page");
  driver.Click(next);
  auto* condition = WaitForPageControl<wxCheckBox>(assistant, kNextCheck);
  ASSERT_NE(condition, nullptr);
  driver.Click(condition);
  auto* word = WaitForPageControl<wxTextCtrl>(assistant, kNextWordEdit);
  ASSERT_TRUE(WaitFor([&] { return word->IsEnabled(); }));
  driver.Click(word);
  word->WriteText("wine");
  auto* translation = WaitForPageControl<wxTextCtrl>(assistant, kNextTranslationEdit);
  driver.Click(translation);
  translation->WriteText("tinto");
  qob::test::SaveScreenshot(assistant, name + "_commands_page");
}

// A person's part, from the editor to the list: Add, Noun, Next, two
// meanings typed (and with `every_page` the later pages too), End.
// Screenshots of the pages under `name`.
void AddNounWithTwoMeanings(wxDialog* editor, const std::string& name, bool every_page = false) {
  GuiDriver driver;
  driver.Click(wxWindow::FindWindowById(kAddGroup, editor));
  wxDialog* assistant = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (assistant = FindAssistant()) != nullptr; }));
  auto* noun = dynamic_cast<wxRadioButton*>(PageControl(assistant, kNounChoice));
  ASSERT_NE(noun, nullptr);
  ASSERT_TRUE(WaitFor([&] { return noun->IsShownOnScreen(); }));
  driver.Click(noun);
  EXPECT_TRUE(WaitFor([&] { return noun->GetValue(); }));
  qob::test::SaveScreenshot(assistant, name + "_type_page");
  driver.Click(::wizard::wx::DirectChild(assistant, wizard::kAssistantIds.next));

  wxTextCtrl* lines[2] = {};
  ASSERT_TRUE(WaitFor([&] {
    lines[0] = dynamic_cast<wxTextCtrl*>(PageControl(assistant, kFirstMeaningLine));
    return lines[0] && lines[0]->IsShownOnScreen();
  }));
  driver.Click(lines[0]);
  lines[0]->WriteText("rojo");
  ASSERT_TRUE(WaitFor([&] {
    lines[1] = dynamic_cast<wxTextCtrl*>(PageControl(assistant, kFirstMeaningLine + 1));
    return lines[1] && lines[1]->IsShownOnScreen();
  }));
  driver.Click(lines[1]);
  lines[1]->WriteText("color rojo");
  wxWindow* end = ::wizard::wx::DirectChild(assistant, wizard::kAssistantIds.finish);
  ASSERT_TRUE(WaitFor([&] { return end->IsEnabled(); }));
  qob::test::SaveScreenshot(assistant, name + "_meanings_page");
  if (every_page) MarkFeminineWithACondition(assistant, name);
  driver.Click(end);
  EXPECT_TRUE(WaitFor([&] { return FindAssistant() == nullptr && editor->IsEnabled(); }));
}

TEST(EntryAssistantViewTest, AddedNounReachesTheEditorsList) {
  platform::ui::WxServices bundle;
  test::FakeEngine engine;
  engine.general = {{"red", {"AA", R"("rojo")"}}};
  CGlossmithDlg presenter(5, 1000, 0);
  presenter.SetCatalogue(platform::ui::Catalogue::Load(GLOSSMITH_CATALOGUES "/GlossmithEn.cat"));
  presenter.SetEngineBinder([&](lingoport::IVlmApplication*) {
    EngineBinding bound;
    bound.table = engine.Table();
    return bound;
  });
  presenter.SetFlush([&](void* d) { return engine.Flush(d); });
  presenter.SetLanguages(1, 0);
  presenter.SetStartWord("red");
  qob::test::WhenIdle([&] {
    auto* view = dynamic_cast<GlossmithView*>(qob::test::WaitForModalDialog());
    ASSERT_NE(view, nullptr);
    AddNounWithTwoMeanings(view, "entry_assistant", true);
    EXPECT_EQ(view->assistant_window(), nullptr);
    ASSERT_EQ(view->list()->GetCount(), 2u);
    EXPECT_EQ(view->list()->GetString(1), "Noun.#rojo(f) , color rojo(f)");
    view->EndModal(wxID_CANCEL);
  });
  RunGlossmithView(presenter);
  ASSERT_EQ(presenter.groups().size(), 2u);
  EXPECT_EQ(presenter.groups()[1].type_index, 0);
  EXPECT_EQ(presenter.groups()[1].commands, "NEXT(\"wine\",\"tinto\")");
}

class StagedEntryAssistantViewTest : public qob::test::StagedInstallFixture {};

TEST_F(StagedEntryAssistantViewTest, AddInTheInstalledEditorOpensTheAssistant) {
  namespace component = platform::component;
  component::ComPtr<lingoport::IVlmApplication> app;
  component::CLSID clsid{};
  ASSERT_EQ(component::ClsidFromProgId("Lingoport.VlmApplication", clsid), component::S_OK);
  ASSERT_EQ(component::CreateInstance(clsid, app), component::S_OK);
  int32_t app_type = 0;
  ASSERT_EQ(app->InitAppType(2, 1, &app_type), component::S_OK);
  component::ComPtr<lingoport::IUserInterface> ui;
  ASSERT_EQ(app->GetIUserInterface(ui.Put()), component::S_OK);

  bool driven = false;
  qob::test::WhenIdle([&] {
    wxDialog* editor = qob::test::WaitForModalDialog(60000);
    ASSERT_NE(editor, nullptr);
    auto* list = dynamic_cast<wxListBox*>(wxWindow::FindWindowById(kList, editor));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitFor([&] { return list->GetCount() == 1u; }));
    AddNounWithTwoMeanings(editor, "staged_entry_assistant");
    ASSERT_EQ(list->GetCount(), 2u);
    EXPECT_EQ(list->GetString(1), "Noun.#rojo , color rojo");
    driven = true;
    editor->EndModal(wxID_CANCEL);
  });
  // English to Spanish (1 | 0 << 16), on an adjective of the bundled pair.
  component::Bstr word = component::Bstr::FromAnsi("red");
  ASSERT_EQ(ui->ShowDlgEditDictionary(word.Get(), 1), component::S_OK);
  EXPECT_TRUE(driven);
  ui.Reset();
  app.Reset();
}

}  // namespace
}  // namespace glossmith::wx
