// The window of the save page (dialog 125): the two halves (a box, the file
// name, the read-only type name and a Change button each), the status text
// and the progress bar, laid out to follow the page's size; the save-file
// dialog of the Change buttons. Made by the program once the page's panel
// exists; the page forgets the view when it goes. UI thread only.
#pragma once

#include "platform/ui/catalogue.h"
#include "translator/save_page.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;

namespace translator {

// Dialog 125 in dialog units (the bar is the view's own).
wizard::wx::DialogTemplate SavePageTemplate();

class WxSavePageView final : public SavePageView {
 public:
  WxSavePageView(CSelSave& page, wxPanel* panel, const platform::ui::CatalogueRef& catalogue);
  ~WxSavePageView() override;

  void ShowFields(const SaveFields& fields) override;
  SaveFields ReadFields() const override;
  void ShowGauge(const GaugeState& state) override;
  void SetWaitCursor(bool waiting) override;
  bool ChooseSaveFile(const std::string& filter, int& index, std::string& path) override;

 private:
  CSelSave& page_;
  wxPanel* panel_;
  bool waiting_ = false;
};

}  // namespace translator
