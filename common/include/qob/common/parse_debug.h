// CDlgParseDebug: the debug dialog of the settings scripts, which a script
// opens with "ParseDebug()" to look at the settings file and the variables
// while it runs. This is its logic, without a toolkit; a view (the wx one
// of qob_common_view) shows it by its dialog name. Edits made in the dialog
// are never written back.
//
// The pool is not owned and must outlive the presenter; one thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs.h"
#include "qob/common/api.h"

namespace qob::common {

class CParseVars;

class QOB_COMMON_API CDlgParseDebug : public platform::ui::DialogPresenter {
 public:
  static constexpr std::string_view kDialogName = "Common.ParseDebug";
  // Control ids of the dialog.
  static constexpr int kIdDialog = 60000;
  static constexpr int kIdIniText = 60001;
  static constexpr int kIdVariableList = 60002;
  static constexpr int kIdVariableValue = 60003;
  static constexpr int kIdChange = 60004;

  explicit CDlgParseDebug(CParseVars* pool) : pool_(pool) {}
  std::string_view DialogName() const override { return kDialogName; }

  // The whole text of the settings file attached to the pool; empty
  // without one.
  std::string IniText() const;
  // Every variable's name with its percent signs trimmed from both ends,
  // sorted as the list shows them (case ignored).
  std::vector<std::string> FillVariableList() const;
  // The value shown for the selected entry: GetVar of its name.
  std::string OnSelchangeVariableList(std::string_view entry) const;
  // "Change": nothing.
  void OnChange() {}

 private:
  CParseVars* pool_;
};

}  // namespace qob::common
