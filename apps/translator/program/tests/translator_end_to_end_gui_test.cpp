// The translator from its first page to the saved translation, driven as a
// person drives it on a real (virtual) display over the staged
// installation: the letter chosen in the file page's chooser, the source
// page, the options (English into Spanish, no spelling, no marking), Begin
// on the translation page, the target page, and Finish on the save page.
// The saved "T_" file, read back through the RTF reader, holds the Spanish
// letter with its bold heading and italic signature. A picture of every
// page is kept for people.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/generic/filectrlg.h>
#include <wx/panel.h>

#include <filesystem>
#include <string>

#include "pages/first_pages_view.h"
#include "qob_test/gui.h"
#include "staged_wizard_fixture.h"
#include "translator/memory_pane.h"
#include "translator/options_page.h"
#include "translator/rtf_ed.h"
#include "translator/save_page.h"
#include "translator/translate_page.h"
#include "wizard/wx/dialog_template.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using qob::test::GuiDriver;
using qob::test::SaveScreenshot;
using qob::test::WaitFor;
using wizard::wx::DirectChild;

constexpr int kRunMillis = 120000;
constexpr const char* kShots[kPageCount] = {
    "translator_e2e_0_present", "translator_e2e_1_file",   "translator_e2e_2_type",
    "translator_e2e_3_source",  "translator_e2e_4_options", "translator_e2e_5_spell",
    "translator_e2e_6_mark",    "translator_e2e_7_run",    "translator_e2e_8_target",
    "translator_e2e_9_save"};

class TranslatorEndToEndTest : public test::StagedWizardFixture {
 protected:
  bool WithLetterOnCommandLine() const override { return false; }
  wxWindow* Control(int page, int id) {
    wxPanel* panel = view_->PagePanel(*wizard_->pages().page(page));
    return panel ? DirectChild(panel, id) : nullptr;
  }
  // Next, and a picture of the page it leads to.
  bool Next() {
    const int before = Current();
    GuiDriver().Click(DirectChild(dialog_, kNextId));
    if (!WaitFor([&] { return Current() != before; })) return false;
    Shot();
    return true;
  }
  void Shot() {
    WaitFor([] { return false; }, 200);
    EXPECT_FALSE(SaveScreenshot(dialog_, kShots[Current()]).empty());
  }
};

TEST_F(TranslatorEndToEndTest, TranslatesAndSavesTheLetter) {
  ASSERT_EQ(Current(), kPresentPage);
  Shot();
  ASSERT_TRUE(Next());
  ASSERT_EQ(Current(), kFilePage);
  auto* chooser = dynamic_cast<wxGenericFileCtrl*>(Control(kFilePage, wx::kChooserId));
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(chooser->SetPath(wxString::FromUTF8(letter_)));
  ASSERT_TRUE(Next());
  ASSERT_EQ(Current(), kSourcePage) << "an RTF letter needs no type page";
  EXPECT_EQ(wizard_->document_path, letter_);

  ASSERT_TRUE(Next());
  ASSERT_EQ(Current(), kOptionsPage);
  EXPECT_EQ(wizard_->direction, 1) << "English into Spanish";
  for (const int id : {kOptSpellBox, kOptMarkBox}) {
    auto* box = dynamic_cast<wxCheckBox*>(Control(kOptionsPage, id));
    ASSERT_NE(box, nullptr) << id;
    if (box->GetValue()) GuiDriver().Click(box);
    WaitFor([&] { return !box->GetValue(); });
  }
  ASSERT_TRUE(Next());
  ASSERT_EQ(Current(), kTranslatePage);
  auto* run = dynamic_cast<CTranslate*>(wizard_->pages().page(kTranslatePage));
  ASSERT_TRUE(WaitFor([&] { return !wizard_->items.empty() && !run->Busy(); }));
  GuiDriver().Click(Control(kTranslatePage, kRunBeginId));
  ASSERT_TRUE(WaitFor(
      [&] { return !run->Busy() && !wizard_->items.front()->Translation().empty(); }, kRunMillis));
  Shot();

  ASSERT_TRUE(Next());
  ASSERT_EQ(Current(), kTargetPage);
  ASSERT_TRUE(Next());
  ASSERT_EQ(Current(), kSavePage);
  auto* save = dynamic_cast<CSelSave*>(wizard_->pages().page(kSavePage));
  ASSERT_NE(save, nullptr);
  const std::string saved = docs_ + "/T_letter.rtf";
  EXPECT_EQ(save->Fields().translated_file, saved);
  EXPECT_TRUE(save->Fields().save_translation);
  EXPECT_FALSE(save->Fields().save_source);

  GuiDriver().Click(DirectChild(dialog_, kFinishId));
  ASSERT_TRUE(WaitFor([&] { return fs::exists(saved); }));
  EXPECT_FALSE(fs::exists(docs_ + "/letter.rtf.tmp"));

  // Read back through the RTF reader.
  MemoryRichPane pane;
  CRtfEd editor(pane);
  ASSERT_EQ(editor.LoadFile(saved), 1);
  const std::string text = pane.GetText();
  EXPECT_NE(text.find("casa"), std::string::npos) << text;
  pane.SetSel(0, 3);
  EXPECT_TRUE(pane.GetSelectionCharFormat().bold) << text.substr(0, 40);
  const long mary = static_cast<long>(text.find("Mary"));
  ASSERT_GE(mary, 0) << text;
  pane.SetSel(mary, mary + 4);
  EXPECT_TRUE(pane.GetSelectionCharFormat().italic);
}

}  // namespace
}  // namespace translator
