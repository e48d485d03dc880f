// The editor's filter panel as a window: a caption-less modal pop-up of
// template offset + 1101 over a CFilterDic, hung under the editor's filter
// button against the editor's right edge. Its edits turn typed letters
// into lower case as they arrive.
#pragma once

#include <wx/dialog.h>

#include "glossmith/filter_dic.h"
#include "platform/ui/catalogue.h"

class wxChoice;
class wxTextCtrl;

namespace glossmith::wx {

inline constexpr int kFilterBeginsEdit = 149, kFilterEndsEdit = 151, kFilterTypeList = 191;

class FilterPanel final : public wxDialog {
 public:
  // `editor` is the parent; `button` the filter button it hangs under.
  FilterPanel(wxWindow* editor, wxWindow* button, const platform::ui::CatalogueRef& catalogue,
              int template_id, CFilterDic& panel);

  // Runs modally; on OK the panel holds the typed values. True for OK.
  bool Run();

 private:
  void LowerCase(wxTextCtrl* edit);

  CFilterDic& panel_;
  wxWindow* editor_;
  wxWindow* button_;
  wxTextCtrl* begins_ = nullptr;
  wxTextCtrl* ends_ = nullptr;
  wxChoice* types_ = nullptr;
};

}  // namespace glossmith::wx
