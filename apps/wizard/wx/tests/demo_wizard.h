// A small wizard of three pages in the translator's style, for the view's
// tests and for people to look at: a welcome page, a page with a text
// field and a check box, and a last page whose own button has the id of
// Next (a page's controls never drive the wizard).
#pragma once

#include <stop_token>
#include <vector>

#include "wizard/asist_dlg.h"
#include "wizard/wx/wx_wizard_view.h"

namespace wizard::wx::demo {

// Ids of the pages' controls.
inline constexpr int kTextId = 10;
inline constexpr int kNameId = 11;
inline constexpr int kRememberId = 12;
inline constexpr int kPageButtonId = 157;

class DemoPage : public CTabDlg {
 public:
  using CTabDlg::CTabDlg;
  void OnSetActive(int) override { ++activations; }
  int activations = 0;
};

class DemoWizard : public CAsistDlg {
 public:
  DemoWizard() : CAsistDlg(300, kTranslatorIds, false) {}

  bool OnInitDialog() override;
  // Finish ends the dialog with OK.
  bool OnCommand(int id) override;
  // The current page follows the page area, as the translator's does.
  void OnSize() override;

  DemoPage& page(int index) { return *pages_made[static_cast<size_t>(index)]; }
  std::vector<DemoPage*> pages_made;
};

// The dialog's and the pages' templates, its layout and its catalogue.
WizardSetup DemoSetup();

// Long work of up to `steps` steps that pumps the window messages after
// each and stops when `stop` is requested; the steps it did.
int RunDemoWork(const std::stop_token& stop, int steps);

}  // namespace wizard::wx::demo
