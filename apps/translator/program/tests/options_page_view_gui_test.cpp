// The options page on a real (virtual) display over the staged
// installation's automation server: after the bundled English letter was
// loaded the page proposes English into Spanish from the text, the choice
// holds the server's directions, and the staged medical speciality is
// offered, and Add moves it across. Assertions are on state; the screenshots are for people.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>

#include <filesystem>
#include <memory>

#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "qob_test/staged_install.h"
#include "staged_wizard_fixture.h"
#include "translator/options_page.h"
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

constexpr int32_t kEn2Es = 1;  // English (1) into Spanish (0)

class OptionsPageViewTest : public test::StagedWizardFixture {
 protected:
  COptions* Page() const { return dynamic_cast<COptions*>(wizard_->pages().page(kOptionsPage)); }
};

TEST_F(OptionsPageViewTest, ProposesTheDirectionAndMovesTheStagedSpecialty) {
  // The command line's letter opens on the source page; Next leaves it.
  ASSERT_EQ(Current(), kSourcePage);
  GuiDriver().Click(DirectChild(dialog_, kNextId));
  ASSERT_TRUE(WaitFor([this] { return Current() == kOptionsPage; }));
  COptions* page = Page();
  ASSERT_NE(page, nullptr);
  auto* choice = dynamic_cast<wxChoice*>(dialog_->FindWindow(kOptDirectionCombo));
  ASSERT_NE(choice, nullptr);
  // The server filled the choice; the letter's language chose its line.
  EXPECT_GT(choice->GetCount(), 1u);
  EXPECT_EQ(page->direction(), kEn2Es);
  EXPECT_EQ(wizard_->direction, kEn2Es);
  ASSERT_NE(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(choice->GetSelection()))),
            kEn2Es);
  auto* available = dynamic_cast<wxListBox*>(dialog_->FindWindow(kOptAvailableList));
  ASSERT_NE(available, nullptr);
  // The staged medical dictionary is the direction's one speciality.
  ASSERT_EQ(available->GetCount(), 1u);
  const int medicine = 0;
  const wxString name = available->GetString(medicine);
  // Named in the interface language by the installation's settings.
  EXPECT_EQ(name, "Medicine");
  // The choice has room for its text: no shorter than the toolkit draws it.
  EXPECT_GE(choice->GetSize().y, choice->GetBestSize().y);
  WaitFor([] { return false; }, 300);
  EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page4_options").empty());

  // Across with Add.
  available->SetSelection(medicine);
  page->SelectAvailable(medicine);
  GuiDriver().Click(dialog_->FindWindow(kOptAddButton));
  ASSERT_TRUE(WaitFor([page] { return page->specialties_changed(); }));
  auto* chosen = dynamic_cast<wxListBox*>(dialog_->FindWindow(kOptChosenList));
  ASSERT_NE(chosen, nullptr);
  EXPECT_NE(chosen->FindString(name), wxNOT_FOUND);
  EXPECT_EQ(available->GetCount(), 0u);
  EXPECT_FALSE(SaveScreenshot(dialog_, "translator_page4_specialty_moved").empty());
}

}  // namespace
}  // namespace translator
