// The installation wizard's pages on a real (virtual) display, made from
// the bundled English catalogue. Assertions are on state; the screenshots
// are for people.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/wx/wx_controls.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/installer/installer.h"
#include "qob/installer/wizard_page.h"
#include "qob/installer_view/installer_views.h"
#include "qob/installer_view/layout_dialog.h"
#include "qob/installer_view/wizard_page_view.h"
#include "qob_test/gui.h"
#include "installer_gui_app.h"

namespace qob::installer {
namespace {

using namespace wizard;

// SetUp makes a private temporary folder holding a licence file and sets the variables the pages
// read their texts from; TearDown removes the folder again.
class InstallerWizardGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "qob-wizard-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so `pattern` then names the folder it
    // created; a null result means no folder exists and the test stops.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    licence_ = folder_ + "/Licence.txt";
    // The first test expects this text on the licence page exactly as written, with %PName% left
    // unreplaced.
    std::ofstream(licence_) << "Terms of use of %PName%.\nSecond line of the terms.\n";
    // The lambda reads the language library only when a view is built, after app_ has loaded it in
    // its constructor.
    RegisterInstallerViews(bundle_, [this] { return app_.LanguageLibrary(); });
    common::CParseVars& vars = app_.Vars();
    vars.SetVar("%PName%", "Quillo 7");
    vars.SetDataVar("%InstallDir%", folder_);
    vars.SetDataVar("%LicenseFile%", licence_);
    vars.SetVar("%FolderName%", "Quillo");
    vars.SetVar("%UserName%", "Ann");
    vars.SetVar("%UserCompany%", "Works");
    vars.SetVarLong("%UserEdit%", 0x11);
    // Type 2 is the one whose radio button, kFirstTypeButton + 2 ("C&ustom"), the type page must
    // show selected.
    vars.SetVarLong("%InstallType%", 2);
    vars.SetVarLong("%InstallMode%", 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::string Text(LayoutDialog& page, int id) { return ControlText(page, id); }

  // Declaration order matters: app_ takes references to bundle_ and window_, so both must be
  // constructed before it.
  platform::ui::WxServices bundle_;
  RecordingShowMsg window_;
  EnglishApp app_{window_, bundle_.services()};
  std::string folder_;
  std::string licence_;
};

// Each kind of page is built alone from its template, shown modally, checked by a PageDriver from
// the timer, and then closed with Back.
TEST_F(InstallerWizardGuiTest, EveryPageKindOpensWithItsControlsAndTexts) {
  const struct {
    int dialog_template, kind;
    std::vector<int> controls;  // that the page must hold
    int text_id;                // a text that shows a variable's value
    std::string text;
  } pages[] = {
      {1100, 1, {kBitmap, kNext, kCancel}, 1110, "Welcome to the installation of Quillo 7"},
      {1200, 2, {kBitmap, kLicenceText, kBack, kNext}, kLicenceText,
       "Terms of use of %PName%.\nSecond line of the terms.\n"},
      {1300, 3, {kUserName, kUserCompany, kNext}, kUserName, "Ann"},
      {1400, 4, {kFolder, kBrowse, kNext}, kFolder, folder_},
      {1500, 5, {kProgramFolder, kProgramGroups, kNext}, kProgramFolder, "Quillo"},
      {1600, 7, {kFirstTypeButton, kFirstTypeButton + 4, kNext}, kFirstTypeButton + 2,
       "C&ustom: choose the options yourself"},
      {1700, 8, {kCheckList, kDriveFormat, kDriveFormat + 1, kSubOptions, kNext}, kDriveFormat,
       "Space required on " + DriveOfFolder(folder_) + ":"},
      {1800, 9, {1801, 1802, 1803, kExit, kCancel}, 1810, "Quillo 7 is installed. What do you want to do?"},
      {125, 6, {kFolder, kBrowse, kNext}, 1260,
       "The distribution files of Quillo 7 were not found. Insert the distribution disk or choose the folder "
       "that holds them."},
  };
  for (const auto& expected : pages) {
    SCOPED_TRACE(expected.dialog_template);
    CWizardDlg page(app_, expected.dialog_template, expected.kind, 1, &app_.WizardPlacement(), 0);
    page.InitFromVariables();
    // The distribution page (kind 6) needs its folder before it is shown.
    if (expected.kind == 6) page.SetDistributionPage(folder_);
    bool seen = false;
    // A new driver for each page; leaving the loop body destroys it, which stops its timer before
    // the next page is built.
    PageDriver driver([&](LayoutDialog& shown) {
      seen = true;
      EXPECT_EQ(FromWx(shown.GetTitle()), "Quillo 7 Setup");
      for (const int id : expected.controls) EXPECT_NE(shown.Control(static_cast<uint32_t>(id)), nullptr) << id;
      EXPECT_EQ(Text(shown, expected.text_id), expected.text);
      if (auto* picture = dynamic_cast<wxStaticBitmap*>(shown.Control(kBitmap))) {
        EXPECT_TRUE(picture->GetBitmap().IsOk());
      }
      auto* next = dynamic_cast<wxButton*>(shown.Control(kNext));
      if (next != nullptr) {
        EXPECT_EQ(shown.GetDefaultItem(), next);
      }
      // The licence page opens with Next disabled; the walk test waits for it to become enabled.
      if (expected.kind == 2) {
        EXPECT_FALSE(next->IsEnabled());
      }
      if (expected.kind == 7) {
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(shown.Control(kFirstTypeButton + 2))->GetValue());
      }
      auto* view = dynamic_cast<WxWizardPageView*>(page.View());
      EXPECT_NE(view, nullptr);
      if (view != nullptr) {
        EXPECT_EQ(view->MenuItems().at(kAboutCommand), "&About Quillo 7...");
      }
      // Every text breaks into lines inside its place and the window: none
      // runs off the right edge or below its place.
      for (wxWindow* child : shown.GetChildren()) {
        auto* label = dynamic_cast<wxStaticText*>(child);
        if (label == nullptr || !label->IsShown() || label->GetLabel().empty()) continue;
        EXPECT_LE(label->GetRect().GetRight(), shown.GetClientSize().x) << label->GetLabel();
        const int height = platform::ui::WrappedTextHeight(label);
        EXPECT_LE(height, label->GetSize().y) << label->GetLabel();
        // A text wider on one line than its label must have been wrapped, so it needs at least two
        // character heights.
        if (label->GetTextExtent(label->GetLabelText()).x > label->GetSize().x) {
          EXPECT_GE(height, 2 * label->GetCharHeight()) << label->GetLabel();
        }
      }
      qob::test::SaveScreenshot(&shown, "installer_wizard_page_" + std::to_string(expected.dialog_template));
      // Back ends the modal loop with kBack, which DoModal returns below; returning true marks the
      // page as done so the driver does not act on it again.
      page.OnCommand(kBack);
      return true;
    });
    EXPECT_EQ(page.DoModal(), kBack);
    EXPECT_TRUE(seen);
  }
}

// The full wizard with its default pages, advanced by clicking Next once it is enabled, as a user
// would.
TEST_F(InstallerWizardGuiTest, TheDriverWalksTheFourPagesWithNext) {
  std::vector<int> shown_pages;
  PageRect first_at, second_at;
  bool licence_waited = false;
  qob::test::GuiDriver driver;
  PageDriver pages([&](LayoutDialog& page) {
    auto* next = dynamic_cast<wxButton*>(page.Control(kNext));
    if (next == nullptr) return false;
    if (page.Control(kLicenceText) != nullptr && !next->IsEnabled()) {
      licence_waited = true;
      // False makes the driver ask again at its next tick, 50 ms later, until Next is enabled.
      return false;  // the text stays in view for two seconds
    }
    const wxRect rect = page.GetScreenRect();
    if (shown_pages.empty()) {
      // The user moves the first page; the next opens where it was left.
      page.Move(rect.x - 40, rect.y + 30);
      first_at = {rect.x - 40, rect.y + 30, 0, 0};
    } else if (shown_pages.size() == 1) {
      second_at = {rect.x, rect.y, 0, 0};
    }
    // Each pair is a control found on only one page and that page's template number; the last
    // match wins, and 0 is recorded when none is found.
    const int marks[][2] = {{1110, 1100}, {kLicenceText, 1200}, {kFolder, 1400}, {kProgramFolder, 1500}};
    int which = 0;
    for (const auto& mark : marks) {
      if (page.Control(static_cast<uint32_t>(mark[0])) != nullptr) which = mark[1];
    }
    shown_pages.push_back(which);
    qob::test::SaveScreenshot(&page, "installer_wizard_walk_" + std::to_string(shown_pages.size()));
    driver.Click(next);
    return true;
  });
  EXPECT_TRUE(app_.RunWizard());
  EXPECT_EQ(shown_pages, (std::vector<int>{1100, 1200, 1400, 1500}));
  EXPECT_TRUE(licence_waited);
  EXPECT_EQ(second_at.left, first_at.left);
  EXPECT_EQ(second_at.top, first_at.top);
  // Next passes on the preset folder unchanged, and the program folder's name is written to the
  // script's CustomVars section.
  EXPECT_EQ(app_.Vars().GetVar("%InstallDir%"), folder_);
  EXPECT_EQ(app_.SetupScript().ReadKey("CustomVars", "FolderName"), "Quillo");
}

}  // namespace
}  // namespace qob::installer
