// The wizard's first pages on a real (virtual) display over the staged
// installation's automation server, driven as a person would: the picture
// on page 0, the chooser on page 1 (activating the bundled letter moves on
// with its path and type; a typed name of a missing file starts a new
// text), and the type list on page 2 for a document the server does not
// recognise. Assertions are on state; a screenshot of each page is for
// people.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/generic/filectrlg.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "pages/first_pages_view.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "qob_test/staged_install.h"
#include "staged_wizard_fixture.h"
#include "translator/first_pages.h"
#include "translator/pelvar_app.h"
#include "wizard/wx/dialog_template.h"
#include "wizard_setup.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using qob::test::GuiDriver;
using qob::test::SaveScreenshot;
using qob::test::WaitFor;
using wizard::wx::DirectChild;

class FileTypePagesViewTest : public test::StagedWizardFixture {
 protected:
  void SetUp() override {
    StagedWizardFixture::SetUp();
    if (HasFatalFailure()) return;
    std::ofstream(docs_ + "/odd.bin", std::ios::binary) << std::string("\x01\x02\x03\x04", 4);
  }
  bool WithLetterOnCommandLine() const override { return false; }
  wxWindow* Button(int id) const { return DirectChild(dialog_, id); }
  // Clicks the wizard's button `id` and waits for page `index`.
  bool ClickAndWait(int id, int index) {
    GuiDriver().Click(Button(id));
    return WaitFor([&] { return Current() == index; });
  }
  wxGenericFileCtrl* Chooser() const {
    return dynamic_cast<wxGenericFileCtrl*>(dialog_->FindWindow(wx::kChooserId));
  }
  // Types `name` into the chooser's name field as a person would.
  void TypeName(const std::string& name) {
    wxTextCtrl* field = nullptr;
    for (wxWindow* child : Chooser()->GetChildren())
      if (auto* text = dynamic_cast<wxTextCtrl*>(child)) field = text;
    ASSERT_NE(field, nullptr);
    field->SetFocus();
    field->SelectAll();
    WaitFor([field] { return field->HasFocus(); });
    for (const char c : name) GuiDriver().PressKey(c);
    ASSERT_TRUE(WaitFor([&] { return field->GetValue() == name; })) << field->GetValue();
  }
};

TEST_F(FileTypePagesViewTest, PictureChooserAndTypeListAsAPersonUsesThem) {
  // Page 0: the picture, seen once.
  ASSERT_EQ(Current(), kPresentPage);
  auto* present = dynamic_cast<CPresent*>(wizard_->pages().page(kPresentPage));
  ASSERT_NE(present, nullptr);
  EXPECT_TRUE(present->picture_shown());
  // The picture carries the program's name, the wizard's caption.
  wxPanel* present_panel = view_->PagePanel(*present);
  ASSERT_NE(DirectChild(present_panel, kPresentFrameId), nullptr);
  EXPECT_EQ(DirectChild(present_panel, kPresentFrameId)->GetLabel().utf8_string(), "Velmora Translator");
  EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page0_presentation").empty());

  // Page 1: the chooser below the separator; Previous stays disabled.
  ASSERT_TRUE(ClickAndWait(kNextId, kFilePage));
  EXPECT_FALSE(Button(kPreviousId)->IsEnabled());
  wxGenericFileCtrl* chooser = Chooser();
  ASSERT_NE(chooser, nullptr);
  wxPanel* file_panel = view_->PagePanel(*wizard_->pages().page(kFilePage));
  const wxWindow* separator = DirectChild(file_panel, kFileSeparatorId);
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(chooser->GetRect().y, separator->GetRect().y + kChooserGap);
  EXPECT_EQ(chooser->GetRect().GetBottom(), file_panel->GetClientRect().GetBottom());
  // The title strip carries the page's title.
  ASSERT_NE(DirectChild(file_panel, kTitlePictureId), nullptr);
  EXPECT_EQ(DirectChild(file_panel, kTitlePictureId)->GetLabel().utf8_string(), "Document");
  EXPECT_TRUE(chooser->GetWildcard().StartsWith("All documents (*.*)|*.*|Rich Text (*.rtf)|*.rtf;*.RTF"))
      << chooser->GetWildcard();
  chooser->SetDirectory(wxString::FromUTF8(docs_));
  EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page1_chooser").empty());

  // Next with an empty name field passes no document: a new text.
  ASSERT_TRUE(ClickAndWait(kNextId, kSourcePage));
  EXPECT_EQ(wizard_->document_path, "");
  EXPECT_TRUE(wizard_->new_text);
  ASSERT_TRUE(ClickAndWait(kPreviousId, kFilePage));

  // Activating the bundled letter (its name, then Enter) moves on to the
  // source page with its path and type; the chooser stays.
  TypeName("letter.rtf");
  GuiDriver().PressKey(WXK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return Current() == kSourcePage; }));
  EXPECT_EQ(wizard_->document_path, docs_ + "/letter.rtf");
  EXPECT_EQ(wizard_->document_type, 3);
  EXPECT_FALSE(wizard_->new_text);
  EXPECT_EQ(Chooser(), chooser);

  // A typed name of a missing file is a new text.
  ASSERT_TRUE(ClickAndWait(kPreviousId, kFilePage));
  TypeName("missing.txt");
  ASSERT_TRUE(ClickAndWait(kNextId, kSourcePage));
  EXPECT_EQ(wizard_->document_path, docs_ + "/missing.txt");
  EXPECT_TRUE(wizard_->new_text);

  // A document the server does not recognise opens the type list, which
  // holds the staged catalogue's types 1 to 7.
  ASSERT_TRUE(ClickAndWait(kPreviousId, kFilePage));
  TypeName("odd.bin");
  ASSERT_TRUE(ClickAndWait(kNextId, kTypePage));
  auto* list = dynamic_cast<wxListBox*>(dialog_->FindWindow(kTypeListId));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 7u);
  EXPECT_EQ(list->GetString(0), "Word 97-2003 document");
  EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page2_types").empty());
  // The list took the focus, which chooses nothing.
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  // Without a choice the page stays; a double click on Plain text moves on
  // with that type.
  GuiDriver().Click(Button(kNextId));
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(Current(), kTypePage);
  const auto* type_page = dynamic_cast<CSelTipo*>(wizard_->pages().page(kTypePage));
  int plain = -1;
  for (size_t i = 0; i < type_page->items().size(); ++i)
    if (type_page->items()[i].type == 6) plain = static_cast<int>(i);
  ASSERT_GE(plain, 0);
  list->SetSelection(plain);
  wxCommandEvent click(wxEVT_LISTBOX_DCLICK, kTypeListId);
  click.SetEventObject(list);
  click.SetInt(plain);
  list->GetEventHandler()->ProcessEvent(click);
  ASSERT_TRUE(WaitFor([&] { return Current() == kSourcePage; }));
  EXPECT_EQ(wizard_->document_type, 6);
}

}  // namespace
}  // namespace translator
