// The web translator's window over the staged installation's automation
// server, in this process: the hidden template with its controls, the
// server driving it as its progress window, the close box and Escape that
// do not end it, and the tray menu a press opens (item 500 greyed with no
// browser, enabled beside the stand-in), with a screenshot for people.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/uiaction.h>

#include <string>

#include "browser_fixture.h"
#include "netglot/wx/netglot_view.h"
#include "platform/component/bstr.h"
#include "staged_netglot_fixture.h"

namespace netglot::wx {
namespace {

class NetglotViewTest : public test::StagedNetglotFixture {
 protected:
  // Runs the resident's window of the staged program in this process;
  // `drive` runs from its loop and must end with command 550.
  void RunWindow(const std::function<void(NetglotWxView&, CNetglotDlg&, CNetglotApp&)>& drive) {
    platform::ui::WxServices bundle;
    client::ClientSetup setup;
    setup.program_path = Program();
    StandInWindows browser;
    CNetglotApp app(std::move(setup), browser);
    ASSERT_NE(app.app_type(), 0);
    ASSERT_TRUE(app.ApplyIfazLng());
    ASSERT_TRUE(app.catalogue());
    app.LoadResourceModule("Sarnet.cat", {});
    RunNetglotWindow(bundle, app, false, [&](NetglotWxView& view, CNetglotDlg& dlg) {
      qob::test::WhenIdle([&] {
        drive(view, dlg, app);
        if (!dlg.destroyed()) dlg.OnCommand(kClose);
      });
    });
  }

  // Opens the tray menu as a press on the icon does; what `look` sees
  // while it is open. The menu is closed again.
  static void WithTrayMenu(NetglotWxView& view, CNetglotDlg& dlg,
                           const std::function<void(bmpmenu::CBmpMenu&)>& look) {
    qob::test::WhenIdle([&] {
      const bool shown = qob::test::WaitFor([&] {
        return view.open_menu() && !view.menu_window().windows().empty() &&
               view.menu_window().windows().front()->IsShownOnScreen();
      });
      EXPECT_TRUE(shown) << "the tray menu did not open";
      if (view.open_menu()) {
        if (shown) {
          qob::test::WaitFor([] { return false; }, 300);  // painted
          look(*view.open_menu());
        }
        view.open_menu()->CloseMenuChain();
      }
    });
    dlg.OnTrayPress();
    EXPECT_EQ(view.open_menu(), nullptr);
  }
};

TEST_F(NetglotViewTest, TheHiddenWindowIsTheServersProgressWindowAndOnly550EndsIt) {
  RunWindow([&](NetglotWxView& view, CNetglotDlg& dlg, CNetglotApp& app) {
    wxDialog* dialog = view.dialog();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_FALSE(dialog->GetTitle().empty());
    for (int id : {kIdPageLabel, kIdPage, kIdTitle, kIdBar, kIdPercent, kIdPercentSign, kIdCancel}) {
      ASSERT_NE(view.Control(id), nullptr) << id;
    }
    EXPECT_FALSE(view.Control(kIdCancel)->GetLabel().empty());
    EXPECT_EQ(view.Control(kIdPercentSign)->GetLabel(), "%");

    // The server lays its bar over control 2000 and writes 2001 and 2002.
    view.Show();
    EXPECT_TRUE(dialog->IsShown());
    const auto application = app.GetApplication();
    ASSERT_TRUE(application);
    application->SetProgressWindow(view.WindowId(), kIdTitle, kIdBar, kIdPercent);
    application->ShowDlgProgress();
    application->SetProgressTitle(platform::component::Bstr::FromAnsi("Translating ...").Get());
    application->SetProgressRange(4);
    application->SetProgressPos(1);
    EXPECT_EQ(view.Control(kIdTitle)->GetLabel(), "Translating ...");
    EXPECT_EQ(view.Control(kIdPercent)->GetLabel(), "25");
    wxGauge* bar = nullptr;
    for (wxWindow* child : dialog->GetChildren()) {
      if (auto* gauge = dynamic_cast<wxGauge*>(child)) bar = gauge;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetRect(), view.Control(kIdBar)->GetRect());
    EXPECT_EQ(bar->GetValue(), 25);
    qob::test::SaveScreenshot(dialog, "netglot_progress_window");
    application->EndDlgProgress();
    view.SetPage("family.htm");
    EXPECT_EQ(view.Control(kIdPage)->GetLabel(), "family.htm");
    view.Hide();
    EXPECT_FALSE(dialog->IsShown());

    // The close box and Escape leave the window and the program.
    EXPECT_FALSE(dialog->Close());
    wxCommandEvent cancel(wxEVT_BUTTON, kIdCancel);
    cancel.SetEventObject(view.Control(kIdCancel));
    view.Control(kIdCancel)->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(dlg.destroyed());
    EXPECT_TRUE(dlg.OnCommand(kClose));
    EXPECT_TRUE(dlg.destroyed());
  });
}

TEST_F(NetglotViewTest, APressOpensTheTrayMenuWithTranslateGreyedUnlessABrowserAnswers) {
  RunWindow([&](NetglotWxView& view, CNetglotDlg& dlg, CNetglotApp&) {
    std::string screenshot;
    WithTrayMenu(view, dlg, [&](bmpmenu::CBmpMenu& menu) {
      ASSERT_EQ(menu.items().size(), 11u);
      EXPECT_EQ(menu.items()[0].command, kTranslate);
      EXPECT_TRUE(menu.items()[0].IsDisabled());
      EXPECT_EQ(menu.items()[10].command, kClose);
      EXPECT_FALSE(menu.items()[10].IsDisabled());
      EXPECT_TRUE(menu.items()[2].checked_picture.IsValid());
      screenshot = qob::test::SaveScreenshot(view.menu_window().windows().front(), "netglot_tray_menu");
    });
    EXPECT_FALSE(screenshot.empty());

    browser_test::StandIn stand_in({});
    ASSERT_FALSE(stand_in.WaitFor("ready").empty()) << stand_in.seen();
    WithTrayMenu(view, dlg, [&](bmpmenu::CBmpMenu& menu) {
      EXPECT_FALSE(menu.items()[0].IsDisabled());
    });
    EXPECT_FALSE(dlg.destroyed());
  });
}

}  // namespace
}  // namespace netglot::wx
