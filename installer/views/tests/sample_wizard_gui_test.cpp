// The sample setup of the build (<build>/setup) as a person runs it with a
// display: its setwell's run, on a machine root, walks the wizard pages its
// script asks for with the product's name on them, then installs. The
// pages are driven as a person would (Next, once it is enabled); the
// screenshots are for people.
#include <gtest/gtest.h>
#include <wx/button.h>

#include <filesystem>
#include <string>
#include <vector>

#include "installer_gui_app.h"
#include "installer_sandbox.h"
#include "platform/ui/fakes.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/setwell_run.h"
#include "qob/installer/wizard_page.h"
#include "qob/installer_view/installer_views.h"
#include "qob_test/gui.h"

namespace qob::installer {
namespace {

namespace fs = std::filesystem;
using namespace wizard;

using SampleWizardGuiTest = test::InstallerSandbox;

TEST_F(SampleWizardGuiTest, ShowsEveryPageOfItsScriptInOrderThenInstalls) {
  const std::string setup = std::string(QOB_TEST_BINARY_DIR) + "/setup";
  ASSERT_TRUE(fs::exists(setup + "/setwell.ini")) << "the build writes " << setup;
  platform::ui::WxServices bundle;
  // The message boxes (the end message) are answered and recorded; the
  // pages are the toolkit's own windows.
  platform::ui::FakeMessageBox boxes;
  platform::ui::UiServices services = bundle.services();
  services.message_box = &boxes;
  CInsWinApp* running = nullptr;
  RegisterInstallerViews(bundle, [&running] {
    return running != nullptr ? running->LanguageLibrary() : platform::ui::CatalogueRef();
  });

  struct Shown {
    int page;
    std::string title, text;
  };
  std::vector<Shown> shown;
  qob::test::GuiDriver driver;
  PageDriver pages([&](LayoutDialog& page) {
    auto* next = dynamic_cast<wxButton*>(page.Control(kNext));
    if (next == nullptr || !next->IsEnabled()) return false;  // the licence stays in view a while
    const int marks[][3] = {{1110, 1100, 1110}, {kLicenceText, 1200, kLicenceText},
                            {kFolder, 1400, kFolder}, {kProgramFolder, 1500, kProgramFolder}};
    Shown seen{0, FromWx(page.GetTitle()), ""};
    for (const auto& mark : marks) {
      if (page.Control(static_cast<uint32_t>(mark[0])) == nullptr) continue;
      seen.page = mark[1];
      seen.text = ControlText(page, mark[2]);
    }
    shown.push_back(seen);
    qob::test::SaveScreenshot(&page, "installer_sample_wizard_" + std::to_string(shown.size()));
    driver.Click(next);
    return true;
  });
  RecordingShowMsg window;
  const int status = RunSetwell({"--root=" + Root()}, services, window, false, [&](CInsWinApp& app) {
    app.SetProgramPath(setup + "/setwell");
    running = &app;
  });
  running = nullptr;
  EXPECT_EQ(status, 0);

  const std::string folder = Below("C/Program Files/Velmora Sample");
  ASSERT_EQ(shown.size(), 4u);
  const int order[] = {1100, 1200, 1400, 1500};
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].page, order[i]);
    EXPECT_EQ(shown[i].title, "Velmora Sample Setup");
    EXPECT_EQ(shown[i].title.find('%'), std::string::npos);
  }
  EXPECT_EQ(shown[0].text, "Welcome to the installation of Velmora Sample");
  EXPECT_NE(shown[1].text.find("Velmora"), std::string::npos) << shown[1].text;  // the licence's own text
  EXPECT_EQ(fs::path(shown[2].text), fs::path(folder));
  EXPECT_EQ(shown[3].text, "Velmora Sample");

  // Next on the last page installed the product where the pages said.
  EXPECT_TRUE(fs::exists(folder + "/Uninstal.log"));
  EXPECT_TRUE(fs::exists(folder + "/Readme.txt"));
  ASSERT_FALSE(boxes.calls.empty());
  EXPECT_EQ(boxes.calls.back().text, "Velmora Sample is installed.");
}

}  // namespace
}  // namespace qob::installer
