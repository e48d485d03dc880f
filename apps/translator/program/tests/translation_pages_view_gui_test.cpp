// The translation and target pages on a real (virtual) display over the
// staged installation's automation server and its bundled English-Spanish
// data: the sample letter is split when page 7 shows, Begin translates it
// into Spanish, and page 8 shows the translation with the letter's bold and
// italic. Assertions are on state; the screenshots are for people.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <filesystem>
#include <memory>

#include "platform/system/pump.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_controls.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "qob_test/staged_install.h"
#include "staged_wizard_fixture.h"
#include "translator/pelvar_app.h"
#include "translator/target_page.h"
#include "translator/translate_page.h"
#include "wizard/wx/dialog_template.h"
#include "wizard_setup.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using qob::test::GuiDriver;
using qob::test::SaveScreenshot;
using qob::test::WaitFor;
using wizard::wx::DirectChild;

// A sanitizer build translates the letter in well under this.
constexpr int kRunMillis = 120000;

class TranslationPagesViewTest : public test::StagedWizardFixture {
 protected:
  // Next until page `index` shows (the optional pages may be off).
  bool GoTo(int index) {
    for (int step = 0; step < kPageCount && Current() < index; ++step) {
      const int before = Current();
      GuiDriver().Click(DirectChild(dialog_, kNextId));
      if (!WaitFor([&] { return Current() != before; })) return false;
    }
    return Current() == index;
  }
  wxWindow* Control(int page, int id) {
    wxPanel* panel = view_->PagePanel(*wizard_->pages().page(page));
    return panel ? DirectChild(panel, id) : nullptr;
  }
};

TEST_F(TranslationPagesViewTest, TranslatesTheLetterAndShowsItInSpanish) {
  ASSERT_EQ(Current(), kSourcePage);
  ASSERT_TRUE(GoTo(kTranslatePage));
  auto* run = dynamic_cast<CTranslate*>(wizard_->pages().page(kTranslatePage));
  ASSERT_NE(run, nullptr);
  // The posted split has run.
  ASSERT_TRUE(WaitFor([&] { return !wizard_->items.empty() && !run->Busy(); }));
  EXPECT_EQ(run->SentenceText(), "A letter about the house");
  ASSERT_EQ(wizard_->direction, 1) << "the options page proposes English into Spanish";

  // A picture of the run while it runs, taken from the pump between items.
  bool running_shot = false;
  auto toolkit = platform::system::SetPumpHook({});
  platform::system::SetPumpHook([&] {
    if (toolkit) toolkit();
    if (!running_shot && run->Busy() && run->ShownIndex() == 3) {
      EXPECT_TRUE(Control(kTranslatePage, kRunEscapeLabelId)->IsShown());
      EXPECT_FALSE(Control(kTranslatePage, kRunBeginId)->IsShown());
      EXPECT_TRUE(Control(kTranslatePage, kRunProgressId)->IsShown());
      // A bar as high as its place in the template, showing its percentage.
      auto* bar = dynamic_cast<platform::ui::PercentBar*>(Control(kTranslatePage, kRunProgressId));
      EXPECT_NE(bar, nullptr);
      if (bar != nullptr) {
        EXPECT_GE(bar->GetSize().y, bar->GetParent()->ConvertDialogToPixels(wxSize(0, 10)).y);
        EXPECT_GT(bar->GetValue(), 0);
        EXPECT_EQ(bar->Figure().utf8_string(), std::to_string(bar->GetValue()) + "%");
      }
      running_shot = true;
      EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page7_running").empty());
    }
  });
  GuiDriver().Click(Control(kTranslatePage, kRunBeginId));
  const bool done = WaitFor(
      [&] { return !run->Busy() && !wizard_->items.front()->Translation().empty(); }, kRunMillis);
  platform::system::SetPumpHook(toolkit);
  ASSERT_TRUE(done);
  EXPECT_TRUE(running_shot);
  EXPECT_EQ(run->ShownIndex(), 0);
  EXPECT_NE(run->TranslationText().find("casa"), std::string::npos) << run->TranslationText();
  EXPECT_TRUE(Control(kTranslatePage, kRunBeginId)->IsShown());
  EXPECT_FALSE(Control(kTranslatePage, kRunEscapeLabelId)->IsShown());
  EXPECT_TRUE(DirectChild(dialog_, kNextId)->IsEnabled());
  EXPECT_EQ(Control(kTranslatePage, kRunStatusId)->GetLabel().utf8_string(), "The translation is finished.");
  EXPECT_FALSE(Control(kTranslatePage, kRunProgressId)->IsShown());
  WaitFor([] { return false; }, 300);
  EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page7_done").empty());

  ASSERT_TRUE(GoTo(kTargetPage));
  auto* target = dynamic_cast<CTxtTrad*>(wizard_->pages().page(kTargetPage));
  ASSERT_NE(target, nullptr);
  IRichPane& pane = target->Editor().Pane();
  const std::string text = pane.GetText();
  EXPECT_NE(text.find("casa"), std::string::npos) << text;
  EXPECT_NE(text.find("Mary"), std::string::npos) << text;
  EXPECT_EQ(wizard_->target_refresh, 0);
  // The letter's bold heading and italic signature came through.
  pane.SetSel(0, 3);
  EXPECT_TRUE(pane.GetSelectionCharFormat().bold) << text.substr(0, 40);
  const long mary = static_cast<long>(text.find("Mary"));
  pane.SetSel(mary, mary + 4);
  EXPECT_TRUE(pane.GetSelectionCharFormat().italic);
  pane.SetSel(0, 0);
  // The borrowed source pane shows on this page, above the target pane.
  wxWindow* source_pane = dialog_->FindWindow(kSourcePaneId);
  wxWindow* target_pane = dialog_->FindWindow(kTargetPaneId);
  ASSERT_TRUE(source_pane && target_pane);
  EXPECT_EQ(source_pane->GetParent(), target_pane->GetParent());
  EXPECT_LT(source_pane->GetRect().GetBottom(), target_pane->GetRect().GetTop());
  WaitFor([] { return false; }, 300);
  EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page8_target").empty());
}

}  // namespace
}  // namespace translator
