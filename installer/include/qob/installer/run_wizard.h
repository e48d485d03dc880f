// The installation wizard's sequence: the pages of a page table shown in
// order by their show flags, Back and Next between them, the options page
// only for the custom install type, and the user's entries saved at the end.
//
// The sequence takes the application object: it makes each page through the
// object (a test replaces that member to drive pages without a display), and
// the pages read the object's texts and variables. It keeps nothing between
// calls. UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace qob::installer {

class CInsWinApp;
class CWizardDlg;

// One row of a wizard's page table: the page's template, its kind and
// flags whose low byte is the show flag. A row with template 0 ends it.
struct WizardRow {
  int dialog_template = 0;
  int kind = 0;
  uint32_t flags = 0;
};

// The pages of the object's show switches (welcome, licence, folder,
// program folder); false when the user cancelled or a page failed.
bool RunWizard(CInsWinApp& app);
// The wizard over `table` from row `first`: without a language catalogue or
// a display it shows nothing and gives true; false when a page was cancelled
// or its template is missing; true once finished, the user's entries saved.
bool RunWizard(CInsWinApp& app, std::span<WizardRow> table, size_t first);
// A page of the wizard, set up from the variables.
std::unique_ptr<CWizardDlg> MakeWizardPage(CInsWinApp& app, const WizardRow& row);

}  // namespace qob::installer
