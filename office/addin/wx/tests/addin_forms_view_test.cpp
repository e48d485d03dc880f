// The add-in's text and table forms on a real (virtual) display: each
// view opens in English and German with its texts on the right controls,
// at the places of its design, and its buttons drive the presenter.
// Assertions are on state; the screenshots are for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "form_fakes.h"
#include "office_hosts/memory/access_host.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "vlmtrd_addin/table_form.h"
#include "vlmtrd_addin/text_form.h"
#include "vlmtrd_addin/wx/form_views.h"

namespace vlmtrd::test {
namespace {

using qob::test::GuiDriver;

// wxString to UTF-8, so that captions compare with the test's UTF-8 literals.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// The control `name` of `dialog`, of type T; null when missing.
template <class T>
T* Control(wxDialog* dialog, const char* name) {
  // The search covers the dialog's descendants by window name, and the cast yields null when the
  // type does not match.
  return dynamic_cast<T*>(wxWindow::FindWindowByName(name, dialog));
}

// A tab-separated fixture of three tables, each with its fields and records.
const char kDatabase[] =
    "table\tCustomers\n"
    "\tfield\tName\t10\t40\n"
    "\tfield\tNotes\t12\n"
    "\trecord\tHello world\tSome notes\n"
    "table\tMSysObjects\t0x80000002\n"
    "table\tNumbers\n"
    "\tfield\tCount\t3\n"
    "\trecord\t1\n";

// A form's texts in one interface language (UTF-8).
struct Language {
  int16_t number;
  const char* name;
  // Pairs of control name and expected caption, checked against the view after it opens.
  std::vector<std::pair<const char*, const char*>> text_form;   // control, caption
  std::vector<std::pair<const char*, const char*>> table_form;  // control, caption
  const char* title;
};

const Language kLanguages[] = {
    {kLangEnglish,
     "en",
     {{"TrdLabel", "Translation Direction:"},
      {"Label1", "Translation Text:"},
      {"Label2", "Translated Text:"},
      {"ChgButton", "<- Change"},
      {"TrdButton", "Translate"},
      {"ExitButton", "Exit"}},
     {{"SelTableLabel", "Select the table to translate:"},
      {"SelFieldLabel", "Select the fields to translate:"},
      {"CmdImport", "Import table"},
      {"CmdOptions", "Options"},
      {"CmdTranslate", "Translate"},
      {"CmdView", "View"},
      {"CmdClose", "Exit"}},
     "Language Translator"},
    {kLangGerman,
     "de",
     {{"TrdLabel", "Übersetzungsversion:"},
      {"Label1", "Text zum Übersetzen:"},
      {"Label2", "Übersetzter Text:"},
      {"ChgButton", "<- Wechseln"},
      {"TrdButton", "Übersetzen"},
      {"ExitButton", "Escape"}},
     {{"SelTableLabel", "Tabelle zum Übersetzen wählen:"},
      {"SelFieldLabel", "Feld zum Übersetzen wählen:"},
      {"CmdImport", "Tabelle importieren"},
      {"CmdOptions", "Optionen"},
      {"CmdTranslate", "Übersetzen"},
      {"CmdView", "Ansicht"},
      {"CmdClose", "Beenden"}},
     "Sprachübersetzer"},
};

class AddInFormsViewTest : public AddInTest {
 protected:
  AddInFormsViewTest() {
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      out = ComPtr<lingoport::IVlmApplication>(&form_engine);
      return pc::S_OK;
    };
    CreateEngine();
    State().ProductEdition = "Velmora";
  }
  // The interface language is set before the messages load, so that the loaded texts are that
  // language's.
  void UseLanguage(int16_t language) {
    State().IfazLng = language;
    LoadAddInMessages();
    LoadTranslationMessages();
  }

  FormEngine form_engine;
  // Made after the fixture's silent bundle, so the installed one while the
  // test runs.
  std::unique_ptr<platform::ui::WxServices> bundle = std::make_unique<platform::ui::WxServices>();
};

TEST_F(AddInFormsViewTest, TheTextFormShowsItsTextsAndTranslates) {
  vlmtrd::wx::RegisterFormViews(*bundle);
  auto host = Host("access");
  // Both languages run on one host, each with a new form.
  for (const Language& language : kLanguages) {
    UseLanguage(language.number);
    // The clipboard is filled before the form opens, because the form puts its text into the
    // source box.
    ASSERT_TRUE(bundle->services().clipboard->SetText("From the clipboard"));
    TextForm form;
    form.SetActiveOfficeApp(host->Application());
    bool exited = false;
    // The lambda runs once the modal loop started by form.Show is idle; Show returns only after
    // Exit closes the dialog.
    qob::test::WhenIdle([&] {
      wxDialog* dialog = qob::test::WaitForModalDialog();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(Utf8(dialog->GetTitle()), language.title);
      // The design's size, wider only where a caption needs more.
      EXPECT_EQ(dialog->GetClientSize().y, 233);
      EXPECT_GE(dialog->GetClientSize().x, 504);
      for (const auto& [name, caption] : language.text_form) {
        auto* control = Control<wxControl>(dialog, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(Utf8(control->GetLabelText()), caption) << name;
        // Each caption fits its control, which is FitCaption at work for longer texts such as the
        // German ones.
        EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << name;
      }
      auto* lng = Control<wxStaticText>(dialog, "LngLabel");
      auto* source = Control<wxTextCtrl>(dialog, "TextOrig");
      auto* result = Control<wxTextCtrl>(dialog, "TextTrd");
      ASSERT_TRUE(lng && source && result);
      EXPECT_EQ(Utf8(lng->GetLabelText()), "English - Spanish");
      // 240 and 960 twips give (16, 64); 5655 by 855 give 377 by 57.
      EXPECT_EQ(source->GetPosition(), wxPoint(16, 64));
      EXPECT_EQ(source->GetSize(), wxSize(377, 57));
      EXPECT_FALSE(Utf8(source->GetToolTipText()).empty());
      EXPECT_EQ(Utf8(source->GetValue()), "From the clipboard");
      EXPECT_EQ(Utf8(result->GetValue()), "");

      // ChangeValue raises no text event, so this is the user's text without a change notice; the
      // engine brackets what it translates.
      source->ChangeValue("Good morning");
      GuiDriver().Click(Control<wxButton>(dialog, "TrdButton"));
      EXPECT_TRUE(qob::test::WaitFor([&] { return Utf8(result->GetValue()) == "<Good morning>"; }));
      EXPECT_EQ(Utf8(source->GetValue()), "Good morning");

      ASSERT_TRUE(bundle->services().clipboard->SetText("Pasted text"));
      GuiDriver().Click(Control<wxButton>(dialog, "PasteText"));
      EXPECT_TRUE(qob::test::WaitFor([&] { return Utf8(source->GetValue()) == "Pasted text"; }));

      // The options hook renames the direction when Change is pressed, and the name is restored
      // afterwards so that the next language starts at English - Spanish.
      form_engine.on_options = [this] { form_engine.direction_name = "German - French"; };
      GuiDriver().Click(Control<wxButton>(dialog, "ChgButton"));
      EXPECT_TRUE(qob::test::WaitFor([&] { return Utf8(lng->GetLabelText()) == "German - French"; }));
      form_engine.direction_name = "English - Spanish";
      form_engine.on_options = nullptr;

      EXPECT_FALSE(qob::test::SaveScreenshot(dialog, std::string("addin_text_form_") + language.name).empty());
      GuiDriver().Click(Control<wxButton>(dialog, "ExitButton"));
      exited = true;
    });
    form.Show();
    // `exited` is set only if the lambda reached its end, so this fails when an assertion stopped
    // it early.
    EXPECT_TRUE(exited) << language.name;
  }
}

TEST_F(AddInFormsViewTest, TheTableFormListsTablesAndFieldsAndActsOnTheHost) {
  vlmtrd::wx::RegisterFormViews(*bundle);
  auto host = Host("access", kDatabase);
  auto* access = dynamic_cast<office_hosts::memory::AccessHost*>(host.get());
  ASSERT_NE(access, nullptr);
  for (const Language& language : kLanguages) {
    UseLanguage(language.number);
    TableForm form;
    form.SetActiveOfficeApp(host->Application());
    bool closed = false;
    qob::test::WhenIdle([&] {
      wxDialog* dialog = qob::test::WaitForModalDialog();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(Utf8(dialog->GetTitle()), language.title);
      // The design's 3405 by 4890 twips give 227 by at least 326 pixels.
      EXPECT_EQ(dialog->GetClientSize().y, 227);
      EXPECT_GE(dialog->GetClientSize().x, 326);
      for (const auto& [name, caption] : language.table_form) {
        auto* control = Control<wxControl>(dialog, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(Utf8(control->GetLabelText()), caption) << name;
        EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << name;
      }
      auto* combo = Control<wxComboBox>(dialog, "SelTableCombo");
      auto* list = Control<wxListBox>(dialog, "SelFieldList");
      ASSERT_TRUE(combo && list);
      // 120 and 1320 twips give (8, 88).
      EXPECT_EQ(list->GetPosition(), wxPoint(8, 88));
      // Two of the fixture's three tables are listed, leaving out MSysObjects.
      EXPECT_EQ(combo->GetCount(), 2u);
      EXPECT_EQ(Utf8(combo->GetValue()), "Customers");
      ASSERT_EQ(list->GetCount(), 2u);
      EXPECT_EQ(Utf8(list->GetString(1)), "Notes");
      wxArrayInt selected;
      // No field starts out selected.
      EXPECT_EQ(list->GetSelections(selected), 0);

      // The user types another table's name: its fields, all selected.
      combo->SetValue("Numbers");
      EXPECT_TRUE(qob::test::WaitFor([&] { return list->GetCount() == 1 && list->IsSelected(0); }));
      EXPECT_FALSE(qob::test::SaveScreenshot(dialog, std::string("addin_table_form_") + language.name).empty());
      GuiDriver().Click(Control<wxButton>(dialog, "CmdView"));
      // View opens the chosen table in the host, which is checked again after the form closes.
      EXPECT_TRUE(qob::test::WaitFor([&] { return !access->opened_tables().empty(); }));
      GuiDriver().Click(Control<wxButton>(dialog, "CmdClose"));
      closed = true;
    });
    form.Show();
    EXPECT_TRUE(closed) << language.name;
    ASSERT_FALSE(access->opened_tables().empty());
    // The last table opened is the one typed in, not the one first shown.
    EXPECT_EQ(access->opened_tables().back().name, "Numbers");
  }
}

TEST_F(AddInFormsViewTest, TheAddInBringsItsViewLibraryToABundleWithoutThem) {
  // Nothing registered: the form finds the view library beside the
  // program, as beside the add-in's own library.
  UseLanguage(kLangEnglish);
  auto host = Host("access");
  TextForm form;
  form.SetActiveOfficeApp(host->Application());
  bool shown = false;
  qob::test::WhenIdle([&] {
    wxDialog* dialog = qob::test::WaitForModalDialog();
    ASSERT_NE(dialog, nullptr);
    shown = Control<wxButton>(dialog, "TrdButton") != nullptr;
    // Closing the dialog ends its modal loop so that form.Show returns.
    dialog->Close();
  });
  form.Show();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vlmtrd::test
