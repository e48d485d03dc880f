// The translator wizard's windows as the programs and the GUI tests build
// them: dialog 126 with its anchored layout, the pages' templates, and the
// connection of each page's view once its panel exists.
#pragma once

#include "platform/ui/catalogue.h"
#include "wizard/wx/wx_wizard_view.h"

namespace platform::ui {
class WxServices;
}

namespace translator::wx {

// Texts and pictures come from `catalogue` (none: empty texts); `bundle`
// names controls that the automation server fills (none: they stay empty).
wizard::wx::WizardSetup TranslatorWizardSetup(platform::ui::CatalogueRef catalogue,
                                              platform::ui::WxServices* bundle = nullptr);

}  // namespace translator::wx
