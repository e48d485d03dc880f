// The wizard's options page on a real (virtual) display: a two-level option
// tree, its sizes and counts, and the sub-options page of the group, worked
// with the pointer as a user would. Assertions are on state; the
// screenshots are for people.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/timer.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/wx/wx_services.h"
#include "qob/installer/installer.h"
#include "qob/installer/wizard_page.h"
#include "qob/installer_view/check_list_view.h"
#include "qob/installer_view/installer_views.h"
#include "qob/installer_view/layout_dialog.h"
#include "qob_test/gui.h"
#include "installer_gui_app.h"

namespace qob::installer {
namespace {

using namespace wizard;

// An installed program, a new help option and a group of two dictionaries.
constexpr const char* kScript =
    "[InstallOptionsInfo1]\n"
    "Item = 10, 1, YSNO, %PName% program, The program itself, 100, 0, 1\n"
    "Item = 20, 0, YSNO, Help, Help for %PName%, 5000\n"
    "Item = 30, 0, YNCD, Dictionaries, The dictionaries of the translation directions, 0, 0, 0, %OptDicts%, Dicts\n"
    "Dicts = 31, 0, YSNO, English, English words, 7000\n"
    "Dicts = 32, 0, YSNO, German, German words, 9000\n";

// Works the newest modal wizard page from a timer, so that no handler waits
// inside a modal loop: `step` is called with it at every tick until it
// answers false (the test is over).
class Stepper final : public wxEvtHandler {
 public:
  using Step = std::function<bool(LayoutDialog&)>;
  explicit Stepper(Step step) : step_(std::move(step)), timer_(this) {
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    timer_.Start(50);
  }
  ~Stepper() override { timer_.Stop(); }

 private:
  void Tick() {
    if (busy_ || over_) return;
    LayoutDialog* newest = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* page = dynamic_cast<LayoutDialog*>(window);
      if (page != nullptr && page->IsModal() && page->IsShownOnScreen()) newest = page;
    }
    if (newest == nullptr) return;
    // A page that never reaches the state a step waits for is cancelled
    // after half a minute, so that the wizard ends and the test fails.
    if (++ticks_ > kMaxTicks) {
      ADD_FAILURE() << "the page did not reach the awaited state";
      newest->EndModal(wxID_CANCEL);
      return;
    }
    busy_ = true;
    over_ = !step_(*newest);
    busy_ = false;
  }
  Step step_;
  wxTimer timer_;
  bool busy_ = false;
  bool over_ = false;
  int ticks_ = 0;
  static constexpr int kMaxTicks = 600;
};

class InstallerOptionsPageGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "qob-options-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    const std::string script = folder_ + "/setup.ini";
    std::ofstream(script) << kScript;
    RegisterInstallerViews(bundle_, [this] { return app_.LanguageLibrary(); });
    ASSERT_TRUE(app_.SetupScript().Load(script));
    ASSERT_NE(app_.InstallOptions().Load("InstallOptionsInfo1"), nullptr);
    common::CParseVars& vars = app_.Vars();
    vars.SetVar("%PName%", "Quillo 7");
    vars.SetDataVar("%InstallDir%", folder_ + "/Programs/Quillo");
    vars.SetVarLong("%InstallType%", -1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static std::string Text(LayoutDialog& page, int id) { return ControlText(page, id); }
  static bool Shown(LayoutDialog& page, int id) {
    wxWindow* control = page.Control(static_cast<uint32_t>(id));
    return control != nullptr && control->IsShown();
  }
  static ThreeStateCheckList& List(LayoutDialog& page) {
    return *dynamic_cast<ThreeStateCheckList*>(page.Control(kCheckList));
  }

  platform::ui::WxServices bundle_;
  RecordingShowMsg window_;
  EnglishApp app_{window_, bundle_.services()};
  std::string folder_;
};

TEST_F(InstallerOptionsPageGuiTest, SizesCountsAndTheSubOptionsPage) {
  qob::test::GuiDriver driver;
  LayoutDialog* top = nullptr;
  LayoutDialog* sub = nullptr;
  int step = 0;
  std::vector<std::string> sub_items;
  Stepper stepper([&](LayoutDialog& page) {
    switch (step) {
      case 0:  // the options page: tick the new help option
        top = &page;
        if (List(page).ItemCount() != 3) return true;
        EXPECT_EQ(FromWx(List(page).Item(0)->GetLabel()), "Quillo 7 program");
        EXPECT_FALSE(Shown(page, kSubOptions));
        driver.Click(List(page).Item(1));
        ++step;
        return true;
      case 1:
        if (Text(page, kSpaceRequired) != "5.000 Kb") return true;
        EXPECT_EQ(Text(page, kOptionsAdded), "1");
        EXPECT_EQ(Text(page, kOptionsRemoved), "0");
        EXPECT_EQ(Text(page, kDescription), "Help for Quillo 7");
        EXPECT_NE(Text(page, kSpaceFree), "-");
        // Selecting the group shows its sub-options button.
        List(page).Item(2)->SetFocus();
        ++step;
        return true;
      case 2:
        if (!Shown(page, kSubOptions)) return true;
        EXPECT_EQ(List(page).Selection(), 2);
        qob::test::SaveScreenshot(&page, "installer_options_page");
        driver.Click(page.Control(kSubOptions));
        ++step;
        return true;
      case 3:  // the sub-options page: OK and Cancel in place of the wizard's buttons
        if (&page == top || List(page).ItemCount() != 2) return true;
        sub = &page;
        for (int i = 0; i < 2; ++i) sub_items.push_back(FromWx(List(page).Item(i)->GetLabel()));
        EXPECT_TRUE(Shown(page, kSubOk));
        EXPECT_TRUE(Shown(page, kSubCancel));
        EXPECT_FALSE(Shown(page, kNext));
        EXPECT_FALSE(Shown(page, kBack));
        EXPECT_EQ(Text(page, kSubOk), "&OK");
        driver.Click(List(page).Item(0));
        ++step;
        return true;
      case 4:
        if (Text(page, kSpaceRequired) != "12.000 Kb") return true;
        qob::test::SaveScreenshot(&page, "installer_options_subpage");
        driver.Click(page.Control(kSubOk));
        ++step;
        return true;
      case 5:  // back on the options page: the group shows its children's state
        if (&page != top || List(page).GetCheck(2) != kOptionThird || Text(page, kSpaceRequired) != "12.000 Kb")
          return true;
        EXPECT_EQ(Text(page, kOptionsAdded), "2");
        qob::test::SaveScreenshot(&page, "installer_options_page_after");
        driver.Click(page.Control(kNext));
        ++step;
        return false;
      default: return false;
    }
  });
  WizardRow table[] = {{1700, 8, 1}, {0, 0, 0}};
  EXPECT_TRUE(app_.RunWizard(table, 0));
  EXPECT_EQ(step, 6);
  EXPECT_NE(sub, nullptr);
  EXPECT_EQ(sub_items, (std::vector<std::string>{"English", "German"}));
  EXPECT_EQ(app_.Vars().GetVar("%InstOptSelected%"), "{YYC{2:YN}}");
  EXPECT_EQ(app_.Vars().GetVar("%OptDicts%"), "2");
}

}  // namespace
}  // namespace qob::installer
