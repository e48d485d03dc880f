// The Options dialog on a real (virtual) display, over a staged
// installation: opened through the user-interface object, its three pages
// visited, a marker changed and applied with OK.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "lingoport/options_dialog.h"
#include "lingoport/options_pages.h"
#include "lingoport/wx/options_view.h"
#include "platform/component/bstr.h"
#include "qob_test/gui.h"
#include "staged_server_fixture.h"

namespace lingoport {
namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using qob::test::GuiDriver;
using qob::test::WaitFor;

class OptionsDialogViewTest : public StagedServerFixture {
 protected:
  void RegisterViews() override { wx::RegisterOptionsView(*bundle_, catalogue_); }

  std::string BeginMarker() {
    Bstr begin, end;
    options_->GetMarkers(begin.Put(), end.Put());
    return BstrToAnsi(begin.Get());
  }
};

// What the dialog showed.
struct Seen {
  bool shown = false;
  std::string title;
  std::vector<std::string> tabs;
  // Per tab: whether its page had controls before and after it was opened.
  std::vector<bool> made_before;
  std::vector<bool> made_after;
  bool closed = false;
};

TEST_F(OptionsDialogViewTest, OpensThreePagesSwitchesTabsAndAppliesAMarker) {
  // All three pages asked for (the staged installation has no office
  // add-in, which would ask for them itself), and two office hosts known,
  // so the office page is offered.
  ASSERT_EQ(app_->SetParamLong(0x1000000, kGeneralTabBit | kTranslationTabBit | kOfficeTabBit),
            component::S_OK);
  const Bstr hosts = Bstr::FromAnsi("YN");
  ASSERT_EQ(options_->SetParamStr(1, hosts.Get()), component::S_OK);
  ASSERT_NE(BeginMarker(), "@@");

  Seen seen;
  WhenModal([&](wxDialog* dialog) {
    auto* notebook = dynamic_cast<wxNotebook*>(dialog->FindWindow(kOptionsTabControl));
    if (!notebook) {
      dialog->EndModal(wxID_CANCEL);
      return;
    }
    seen.shown = true;
    seen.title = dialog->GetTitle().utf8_string();
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
      seen.tabs.push_back(notebook->GetPageText(i).utf8_string());
      seen.made_before.push_back(notebook->GetPage(i)->GetChildren().GetCount() != 0);
    }
    const char* names[] = {"options_general", "options_translation", "options_office"};
    for (size_t i = 0; i < notebook->GetPageCount() && i < 3; ++i) {
      notebook->SetSelection(i);  // as a click on the tab does
      wxWindow* page = notebook->GetPage(i);
      WaitFor([&] { return page->IsShownOnScreen() && page->GetChildren().GetCount() != 0; });
      WaitFor([] { return false; }, 300);  // lets the display catch up
      EXPECT_FALSE(qob::test::SaveScreenshot(dialog, names[i]).empty());
    }
    // The translation page offers the staged speciality of its direction,
    // by its name in the interface language.
    auto* available = dynamic_cast<wxListBox*>(dialog->FindWindow(kTranslationAvailableList));
    ASSERT_NE(available, nullptr);
    EXPECT_NE(available->FindString("Medicine"), wxNOT_FOUND);
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
      seen.made_after.push_back(notebook->GetPage(i)->GetChildren().GetCount() != 0);

    // The user types a new begin marker on the translation page and
    // presses OK.
    notebook->SetSelection(1);
    auto* marker = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(kTranslationBeginMarker));
    ASSERT_NE(marker, nullptr);
    marker->SetFocus();
    WaitFor([&] { return marker->HasFocus(); }, 1000);
    marker->SetValue("@@");
    wxWeakRef<wxDialog> open(dialog);
    GuiDriver().Click(dialog->FindWindow(wxID_OK));
    seen.closed = WaitFor([&] { return !open || !open->IsModal(); });
    // A dialog that stays (a failure) must not hold the test forever.
    if (!seen.closed && open) open->EndModal(wxID_CANCEL);
  });
  ASSERT_EQ(ui_->ShowDlgOptions(0), component::S_OK);

  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, std::string(catalogue_->String(137)));
  EXPECT_EQ(seen.tabs, (std::vector<std::string>{std::string(catalogue_->String(100)),
                                                 std::string(catalogue_->String(101)),
                                                 std::string(catalogue_->String(102))}));
  // Only the first page was made when the dialog opened; all once visited.
  EXPECT_EQ(seen.made_before, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(seen.made_after, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(seen.closed);
  EXPECT_EQ(BeginMarker(), "@@");
}

}  // namespace
}  // namespace lingoport
