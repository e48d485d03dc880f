// The installer's progress window and option check list on a real
// (virtual) display, built from catalogue layouts. Assertions are on
// state; the screenshots are for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/message_box.h"
#include "platform/ui/wx/wx_controls.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/common/parse_vars.h"
#include "qob/installer/about_dialog.h"
#include "qob/installer/install_options.h"
#include "qob/installer/select_language.h"
#include "qob/installer_view/check_list_view.h"
#include "qob/installer_view/installer_views.h"
#include "qob/installer_view/layout_dialog.h"
#include "qob/installer_view/show_msg_view.h"
#include "qob_test/gui.h"

namespace qob::installer {
namespace {

// The bundled English catalogue (the progress window and the language
// choice) with the test's own options and about dialogs.
platform::ui::CatalogueRef TestCatalogue() {
  // QOB_TEST_SOURCE_DIR comes from the build. The file is read whole and the test layouts are
  // appended to it.
  std::ifstream in(std::string(QOB_TEST_SOURCE_DIR) + "/installer/catalogues/InstallEn.cat", std::ios::binary);
  std::ostringstream bundled;
  bundled << in.rdbuf();
  // In the appended text each layout starts with a header giving width, height and styles, and
  // each control row gives kind, id, x, y, width and height. Entries such as 300.1 give the text
  // of control 1 in dialog 300. "100% sure" checks that a lone percent sign is left alone.
  return platform::ui::Catalogue::Parse(
      bundled.str() +
          "dialog 300 = Options\n"
          "layout 300 <<END\n"
          "200 120 caption\n"
          "checklist 1701 7 7 186 80\n"
          "default 1 150 95 40 14\n"
          "END\n"
          "dialog 300.1 = &OK\n"
          "dialog 100 = About %Product%\n"
          "layout 100 <<END\n"
          "200 60 caption\n"
          "static 1000 7 7 186 10\n"
          "static 1001 7 20 186 10\n"
          "default 1 150 40 40 14\n"
          "END\n"
          "dialog 100.1000 = %Product% %Version%\n"
          "dialog 100.1001 = 100% sure\n"
          "dialog 100.1 = OK\n",
      "InstallEn.cat", ".");
}

TEST(InstallerDialogsGuiTest, ProgressWindowShowsTwoLinesAndItsBar) {
  const platform::ui::CatalogueRef catalogue = TestCatalogue();
  ASSERT_NE(catalogue, nullptr);
  // The view is driven through the ShowMsgWindow presenter, as the installer does.
  WxShowMsgView view(nullptr, catalogue);
  ShowMsgWindow window(view, "Setwell", nullptr);
  ASSERT_TRUE(window.Create(kShowMsgTemplate));
  // The message holds a literal backslash-n, which must reach the label as a real line break.
  window.SetMessage("Copying files\\nto the program folder");
  auto* text = dynamic_cast<wxStaticText*>(view.Dialog()->Control(kShowMsgText));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetLabel().utf8_string(), "Copying files\nto the program folder");
  EXPECT_EQ(view.Dialog()->GetTitle().utf8_string(), "Setwell");
  // Without the bar the text has room for both lines; beside it, for one.
  EXPECT_GE(text->GetSize().y, kTextHeightWithoutBar);
  EXPECT_GE(text->GetSize().y, 2 * text->GetCharHeight());
  // WaitFor polls until the predicate holds or it times out. The screenshot is taken only once the
  // window is on screen.
  ASSERT_TRUE(qob::test::WaitFor([&] { return view.Dialog()->IsShownOnScreen(); }));
  qob::test::SaveScreenshot(view.Dialog(), "installer_progress_message");
  window.StartProgress();
  // Step 5 of 20 must show 25 on the bar and as its figure.
  window.StepProgress(5, 20);
  ASSERT_NE(view.Bar(), nullptr);
  EXPECT_EQ(view.Bar()->GetValue(), 25);
  EXPECT_EQ(view.Bar()->Figure().utf8_string(), "25%");
  EXPECT_TRUE(qob::test::WaitFor([&] { return view.Bar()->IsShownOnScreen(); }));
  // The bar is as high as its place in the template and lies below both
  // lines of the text, inside the group and the window.
  const wxWindow* place = view.Dialog()->Control(kShowMsgBar);
  // The bar takes the placeholder's height, because CreateBar sizes it from the placeholder.
  EXPECT_EQ(view.Bar()->GetSize().y, place->GetSize().y);
  EXPECT_GE(text->GetSize().y, kTextHeightWithBar);
  EXPECT_GE(text->GetSize().y, 2 * text->GetCharHeight());
  // The text must end above the bar, and the bar must end inside the client area that Place grew.
  EXPECT_LE(text->GetRect().GetBottom(), view.Bar()->GetRect().GetTop());
  EXPECT_LE(view.Bar()->GetRect().GetBottom(), view.Dialog()->GetClientSize().y);
  qob::test::SaveScreenshot(view.Dialog(), "installer_progress_window");
  // Without the bar the window takes its template's size again.
  const wxSize with_bar = view.Dialog()->GetClientSize();
  // Hiding the bar relays the window out, so its height can only stay or shrink.
  window.HideProgress();
  EXPECT_FALSE(view.Bar()->IsShown());
  EXPECT_LE(view.Dialog()->GetClientSize().y, with_bar.y);
  window.Destroy();
  // After Destroy the presenter must report no window.
  EXPECT_FALSE(window.IsWindow());
}

// Counts how often the check list reports a change to its owner.
class Owner final : public CheckListOwner {
 public:
  int changes = 0;
  void OnCheckListChanged() override { ++changes; }
};

TEST(InstallerDialogsGuiTest, CheckListShowsThreeStatesAndKeepsItsKinds) {
  const platform::ui::CatalogueRef catalogue = TestCatalogue();
  // Template 300 is one of the test's own layouts. The file name is passed for use in messages.
  const std::optional<DialogLayout> layout = LoadDialogLayout(*catalogue, 300, "InstallEn.cat");
  ASSERT_TRUE(layout);
  auto* dialog = new LayoutDialog(nullptr, 300, *layout, catalogue);
  auto* list = dynamic_cast<ThreeStateCheckList*>(dialog->Control(1701));
  ASSERT_NE(list, nullptr);
  // The icon id 1051 is not in layout 300, so the lookup must give null.
  EXPECT_EQ(dialog->Control(1051), nullptr);
  Owner owner;
  CCheckListBoxVariable& rules = list->Rules();
  rules.SetOwner(&owner);
  // States 0, 1 and 2 must show as unchecked, checked and undetermined.
  const int32_t kinds[] = {kKindYnCd, kKindYsNo, kKindYsYs};
  const char* names[] = {"Program", "Dictionaries", "Documentation"};
  for (int i = 0; i < 3; ++i) {
    list->Append(names[i]);
    rules.SetItemKind(i, kinds[i]);
    rules.SetItemState(i, i);
  }
  dialog->Show();
  ASSERT_TRUE(qob::test::WaitFor([&] { return list->Item(2)->IsShownOnScreen(); }));
  EXPECT_EQ(list->Item(0)->Get3StateValue(), wxCHK_UNCHECKED);
  EXPECT_EQ(list->Item(1)->Get3StateValue(), wxCHK_CHECKED);
  EXPECT_EQ(list->Item(2)->Get3StateValue(), wxCHK_UNDETERMINED);
  qob::test::SaveScreenshot(dialog, "installer_option_check_list");

  // A click on the first item selects it, tells the page and ticks it.
  qob::test::GuiDriver driver;
  // A real click on the first item must select it, tick it and notify the owner at least once.
  driver.Click(list->Item(0));
  EXPECT_TRUE(qob::test::WaitFor([&] { return rules.GetItemState(0) == kOptionYes; }));
  EXPECT_EQ(list->Selection(), 0);
  EXPECT_GE(owner.changes, 1);

  // Whatever the user made of the "YSYS" item, the space bar puts it back.
  list->SetCheck(2, kOptionNo);
  list->Item(2)->SetFocus();
  ASSERT_TRUE(qob::test::WaitFor([&] { return list->Item(2)->HasFocus(); }));
  driver.PressKey(WXK_SPACE);
  EXPECT_TRUE(qob::test::WaitFor([&] { return list->GetCheck(2) == kOptionThird; }));
  // The dialog has no parent and was made with new, so it is destroyed by hand.
  dialog->Destroy();
}

TEST(InstallerDialogsGuiTest, AboutBoxExpandsItsTexts) {
  platform::ui::WxServices bundle;
  // The about box is built through the registered views from the test catalogue. Its texts are
  // expanded from the pool.
  RegisterInstallerViews(bundle, TestCatalogue());
  common::CParseVars pool;
  pool.SetVar("%Product%", "Velmora Pro");
  pool.SetVar("%Version%", "8.0");
  CWzAboutDlg about(CWzAboutDlg::kTemplate, pool);
  std::string title, product, plain;
  // WhenIdle runs once the modal loop is up. It reads the texts and then ends the dialog with OK.
  qob::test::WhenIdle([&] {
    wxDialog* dialog = qob::test::WaitForModalDialog();
    if (dialog == nullptr) return;
    title = dialog->GetTitle().utf8_string();
    auto* layout = dynamic_cast<LayoutDialog*>(dialog);
    if (layout != nullptr) {
      product = layout->Control(1000)->GetLabel().utf8_string();
      plain = layout->Control(1001)->GetLabel().utf8_string();
      qob::test::SaveScreenshot(dialog, "installer_about_box");
    }
    dialog->EndModal(wxID_OK);
  });
  EXPECT_EQ(about.DoModal(bundle.services(), 0), platform::ui::kIdOk);
  EXPECT_EQ(title, "About Velmora Pro");
  EXPECT_EQ(product, "Velmora Pro 8.0");
  EXPECT_EQ(plain, "100% sure");

  // Template 101 has no layout, so DoModal must return Cancel without showing a window.
  CWzAboutDlg missing(101, pool);
  EXPECT_EQ(missing.DoModal(bundle.services(), 0), platform::ui::kIdCancel);
}

TEST(InstallerDialogsGuiTest, LanguageDialogSpeaksTheSelectedLanguage) {
  platform::ui::WxServices bundle;
  RegisterInstallerViews(bundle, TestCatalogue());
  common::CIniFile script;
  script.CreateNew("");
  // Language names for message sets 1 and 3. The preferred language 3 opens the dialog in German.
  script.AppendText("[Message1]\nLanguageName = English\n[Message3]\nLanguageName = Deutsch\n");
  CSelectLang choice(&script, kLanguageDialogTemplate);
  choice.SetPreferredLanguage(3);
  std::string german_prompt, english_prompt, english_title;
  bool escape_kept_it = false;
  qob::test::WhenIdle([&] {
    auto* dialog = dynamic_cast<LayoutDialog*>(qob::test::WaitForModalDialog());
    if (dialog == nullptr) return;
    german_prompt = dialog->Control(kLanguagePrompt)->GetLabel().utf8_string();
    qob::test::SaveScreenshot(dialog, "installer_language_german");
    auto* combo = dynamic_cast<wxChoice*>(dialog->Control(kLanguageCombo));
    combo->SetFocus();
    qob::test::GuiDriver().PressKey(WXK_ESCAPE);
    // The predicate is always false, so WaitFor just waits 300 ms and returns false. The result
    // then rests on whether Escape left the dialog shown.
    escape_kept_it = qob::test::WaitFor([&] { return false; }, 300) || dialog->IsShown();
    combo->SetSelection(0);
    // SetSelection sends no event, so the choice event is built and processed by hand to switch
    // the language.
    wxCommandEvent changed(wxEVT_CHOICE, combo->GetId());
    changed.SetEventObject(combo);
    changed.SetInt(0);
    combo->GetEventHandler()->ProcessEvent(changed);
    english_prompt = dialog->Control(kLanguagePrompt)->GetLabel().utf8_string();
    english_title = dialog->GetTitle().utf8_string();
    qob::test::SaveScreenshot(dialog, "installer_language_english");
    // A click on OK ends the modal loop, and DoModal then returns kIdOk.
    qob::test::GuiDriver().Click(dialog->FindWindow(wxID_OK));
  });
  EXPECT_EQ(choice.DoModal(bundle.services(), 0), platform::ui::kIdOk);
  EXPECT_EQ(german_prompt, "W\u00e4hlen Sie die Sprache der zu Interface:");
  EXPECT_TRUE(escape_kept_it);
  EXPECT_EQ(english_prompt, "Select the user interface language:");
  EXPECT_EQ(english_title, "Select the user interface language.");
  // Language 1 is English, the message set chosen in the combo.
  EXPECT_EQ(choice.Language(), 1);
}

}  // namespace
}  // namespace qob::installer
