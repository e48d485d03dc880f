#include "wizard_setup.h"

#include "pages/first_pages_view.h"
#include "translator/pelvar_dlg.h"

namespace translator::wx {

using wizard::wx::ControlKind;

wizard::wx::WizardSetup TranslatorWizardSetup(platform::ui::CatalogueRef catalogue) {
  wizard::wx::WizardSetup setup;
  setup.dialog = {kWizardTemplate, 400, 246,
                  {{kPlaceholderId, ControlKind::kPageArea, {0, 0, 400, 216}},
                   {kSeparatorId, ControlKind::kSeparator, {7, 220, 388, 1}},
                   {kPreviousId, ControlKind::kButton, {176, 226, 60, 14}},
                   {kNextId, ControlKind::kButton, {240, 226, 60, 14}},
                   {kFinishId, ControlKind::kButton, {240, 226, 60, 14}},
                   {kCancelId, ControlKind::kButton, {334, 226, 60, 14}},
                   {kHelpId, ControlKind::kButton, {334, 226, 60, 14}}}};
  setup.layout.assign(std::begin(kWizardLayout), std::end(kWizardLayout));
  for (wizard::wx::DialogTemplate& page : FirstPageTemplates()) setup.pages.push_back(std::move(page));
  setup.page_made = [catalogue](wizard::CTabDlg& page, wxPanel* panel) {
    ConnectFirstPage(page, panel, catalogue);
  };
  setup.catalogue = std::move(catalogue);
  return setup;
}

}  // namespace translator::wx
