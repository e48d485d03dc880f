// CWzAboutDlg: the wizard's about box. Its view shows the dialog of the
// template with every text of the window and its controls expanded through
// the installer's variable pool (ExpandWindowTexts), so that a script's
// %variables% (product, version) fill it.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/dialogs.h"
#include "platform/ui/services.h"
#include "qob/common/parse_vars.h"

namespace qob::installer {

class CWzAboutDlg final : public platform::ui::DialogPresenter {
 public:
  static constexpr std::string_view kDialogName = "Setwell.About";
  static constexpr int kTemplate = 100;

  // The pool is not owned and outlives the dialog.
  CWzAboutDlg(int dialog_template, common::CParseVars& pool) : template_(dialog_template), pool_(pool) {}

  std::string_view DialogName() const override { return kDialogName; }
  int Template() const { return template_; }
  // A window text as the dialog shows it: expanded, an empty one as is.
  std::string ExpandWindowText(std::string_view text) { return text.empty() ? std::string() : pool_.ParseString(text); }
  // Runs the dialog; kIdCancel when the bundle has no view for it.
  int DoModal(const platform::ui::UiServices& services, platform::ui::WindowId parent);

 private:
  int template_;
  common::CParseVars& pool_;
};

}  // namespace qob::installer
