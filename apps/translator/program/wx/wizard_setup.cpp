#include "wizard_setup.h"

#include <memory>

#include "pages/first_pages_view.h"
#include "pages/options_page_view.h"
#include "source_page_view.h"
#include "translator/pelvar_dlg.h"
#include "translator/txt_ini.h"

namespace translator::wx {

using wizard::wx::ControlKind;

wizard::wx::WizardSetup TranslatorWizardSetup(platform::ui::CatalogueRef catalogue,
                                              platform::ui::WxServices* bundle) {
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
  setup.pages.push_back(SourcePageTemplate());
  setup.pages.push_back(OptionsPageTemplate());
  // The source page's window is made with its panel and owned here, by the
  // hook the wizard's view keeps: the view drops it before its dialog goes.
  auto source_view = std::make_shared<std::unique_ptr<WxSourcePageView>>();
  auto options_view = std::make_shared<std::unique_ptr<WxOptionsPageView>>();
  setup.page_made = [catalogue, source_view, options_view, bundle](wizard::CTabDlg& page,
                                                                   wxPanel* panel) {
    if (ConnectFirstPage(page, panel, catalogue)) return;
    if (auto* source = dynamic_cast<CTxtIni*>(&page)) {
      *source_view = std::make_unique<WxSourcePageView>(*source, panel, catalogue);
    } else if (auto* options = dynamic_cast<COptions*>(&page)) {
      *options_view = std::make_unique<WxOptionsPageView>(*options, panel, catalogue, bundle);
    }
  };
  setup.catalogue = std::move(catalogue);
  return setup;
}

}  // namespace translator::wx
