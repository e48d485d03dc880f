// The wizard's sequence: pages shown in table order by their show flags,
// Back and Next between them, the options page only for the custom type.
#include "qob/installer/run_wizard.h"
#include "platform/ui/message_box.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/wizard_page.h"

namespace qob::installer {

namespace {

// Compared below against each row's dialog template to find the options page rows.
constexpr int kOptionsTemplate = 1700;
// The %InstallType% value for which the options page rows are switched on.
constexpr int kCustomInstallType = 2;

// A row counts as shown when any of its low eight flag bits is set, which are exactly the bits the
// options-page update clears.
bool Shown(const WizardRow& row) { return (row.flags & 0xFFu) != 0; }

}  // namespace

bool RunWizard(CInsWinApp& app) {
  // The row with template 0 ends the table; RunWizard counts rows only up to it.
  WizardRow table[] = {{1100, 1, app.wizard_show[0]},
                       {1200, 2, app.wizard_show[1]},
                       {1400, 4, app.wizard_show[2]},
                       {1500, 5, app.wizard_show[3]},
                       {0, 0, 0}};
  return app.RunWizard(table, 0);
}

std::unique_ptr<CWizardDlg> MakeWizardPage(CInsWinApp& app, const WizardRow& row) {
  auto page = std::make_unique<CWizardDlg>(app, row.dialog_template, row.kind, row.flags,
                                           &app.WizardPlacement(), 0);
  page->InitFromVariables();
  return page;
}

bool RunWizard(CInsWinApp& app, std::span<WizardRow> table, size_t first) {
  // With no language library, the wizard turned off or no dialog service, the wizard is skipped
  // and counts as passed.
  if (!app.LanguageLibrary() || !app.show_wizard || app.Services().dialogs == nullptr) return true;
  size_t rows = 0;
  while (rows < table.size() && table[rows].dialog_template != 0) ++rows;
  const auto next_shown = [&](size_t from) {
    while (from < rows && !Shown(table[from])) ++from;
    return from;
  };
  size_t position = next_shown(first);
  // When no row from `first` on is shown, true is returned without saving the user variables.
  if (position >= rows) return true;
  while (position < rows) {
    const std::unique_ptr<CWizardDlg> page = app.MakeWizardPage(table[position]);
    const int result = page->DoModal();
    if (result == wizard::kTemplateMissing) {
      app.ShowMessage("Error loading the dialog template. Check for the proper resource DLL.",
                      platform::ui::kMbOk);
      return false;
    }
    // The page is applied before %InstallType% is read, so a type chosen on this very page decides
    // the options row at once.
    if (result == wizard::kNext) page->ApplyPage();
    const bool custom = app.Vars().GetVarLong("%InstallType%") == kCustomInstallType;
    for (size_t i = first; i < rows; ++i) {
      if (table[i].dialog_template != kOptionsTemplate) continue;
      // Custom type sets bit 0 to show the options row; any other type clears all eight low bits
      // to hide it.
      table[i].flags = custom ? (table[i].flags | 1u) : (table[i].flags & ~0xFFu);
    }
    if (result == platform::ui::kIdCancel) return false;
    if (result == wizard::kBack) {
      // Back moves to the nearest shown row before `position` but not below `first`; with none,
      // `position` stays and the same page is shown again.
      for (size_t i = position; i > first;) {
        if (Shown(table[--i])) {
          position = i;
          break;
        }
      }
    } else if (result == wizard::kNext) {
      // Next past the last shown row ends the loop; any other result leaves `position` as it is
      // and shows the page again.
      position = next_shown(position + 1);
    }
  }
  // Reached only when Next leaves the last shown page.
  app.SaveUserVars();
  app.RefreshCustomVars();
  return true;
}

}  // namespace qob::installer
