/*
 * Supplies the demo wizard's page creation, its setup and a pumping work loop for the view's
 * tests. DemoSetup gives the frame template: a page area, a separator and three buttons, two of
 * which share one place. It also gives page templates 501 to 503, sized like the page area, the
 * anchor table and a catalogue of texts keyed by dialog and control id. RunDemoWork stands in for
 * long work that keeps handling window messages.
 */
#include "demo_wizard.h"

#include <chrono>
#include <memory>
#include <thread>

#include "platform/system/pump.h"
#include "platform/ui/message_box.h"

namespace wizard::wx::demo {

bool DemoWizard::OnInitDialog() {
  // Pages are added before the base class's OnInitDialog runs. pages_made keeps plain pointers to
  // pages that are owned by pages().
  for (const int template_id : {501, 502, 503}) {
    auto page = std::make_unique<DemoPage>(template_id);
    pages_made.push_back(page.get());
    pages().AddPage(std::move(page));
  }
  CAsistDlg::OnInitDialog();
  pages().set_context(this);
  return true;
}

bool DemoWizard::OnCommand(int id) {
  // Finish is handled here; every other id goes to the base class.
  if (id == ids().finish) {
    view().EndDialog(platform::ui::kIdOk);
    return true;
  }
  return CAsistDlg::OnCommand(id);
}

void DemoWizard::OnSize() {
  if (CTabDlg* page = pages().current_page()) page->OnShowWindow(true);
}

WizardSetup DemoSetup() {
  WizardSetup setup;
  // The page area of 246 by 120 units matches each page template's size. Buttons 157 and 132 share
  // one rectangle, and the tests expect only one of them shown at a time.
  setup.dialog = {300, 260, 160,
                  {{175, ControlKind::kPageArea, {7, 7, 246, 120}},
                   {290, ControlKind::kSeparator, {7, 133, 246, 1}},
                   {164, ControlKind::kButton, {88, 140, 50, 14}},
                   {157, ControlKind::kButton, {143, 140, 50, 14}},
                   {132, ControlKind::kButton, {143, 140, 50, 14}}}};
  setup.pages = {
      {501, 246, 120, {{kTextId, ControlKind::kLabel, {10, 10, 220, 30}}}},
      {502, 246, 120,
       {{kTextId, ControlKind::kLabel, {10, 10, 220, 10}},
        {kNameId, ControlKind::kEdit, {10, 24, 150, 14}},
        {kRememberId, ControlKind::kCheckBox, {10, 44, 150, 10}}}},
      {503, 246, 120,
       {{kTextId, ControlKind::kLabel, {10, 10, 220, 10}},
        {kPageButtonId, ControlKind::kButton, {10, 30, 80, 14}}}},
  };
  setup.layout = {{175, kStretch},
                  {132, kFollowCorner},
                  {157, kFollowCorner},
                  {164, kFollowCorner},
                  {290, kStretchAcrossAtBottom}};
  constexpr char kCatalogue[] =
      "catalogue 1\n"
      "dialog 300 = Demo wizard\n"
      "dialog 300.164 = < &Previous\n"
      "dialog 300.157 = &Next >\n"
      "dialog 300.132 = &Finish\n"
      "dialog 501 = Welcome\n"
      "dialog 501.10 = Welcome to the demo wizard. Caf\xC3\xA9 costs 3 \xE2\x82\xAC.\n"
      "dialog 502 = Name\n"
      "dialog 502.10 = Your name:\n"
      "dialog 502.12 = &Remember it\n"
      "dialog 503 = Done\n"
      "dialog 503.10 = Ready: press Finish.\n"
      "dialog 503.157 = Page button\n";
  setup.catalogue = platform::ui::Catalogue::Parse(kCatalogue, "demo.cat", ".");
  return setup;
}

int RunDemoWork(const std::stop_token& stop, int steps) {
  int done = 0;
  // Each step sleeps and then pumps messages, so Escape's key events reach the filter while the
  // loop runs. Without a stop, 20 steps return 20.
  for (; done < steps && !stop.stop_requested(); ++done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    platform::system::PumpMessages();
  }
  return done;
}

}  // namespace wizard::wx::demo
