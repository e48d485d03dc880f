// The wxWidgets view of a wizard (CAsistDlg): a dialog built from its
// template on platform::ui::WxDialogView (so the bundle gives it a window id
// and the suite's window class), whose Previous and Next buttons reach the
// presenter through the dialog's event table, and whose pages are panels
// made in the page area from their templates on first show. Enter and
// Escape never close it. With a layout table the dialog can be resized: the
// table is recorded once the presenter has initialised and re-applied on
// every size event once the children exist.
//
// The view sets itself as the presenter's view and detaches when destroyed;
// the presenter outlives it. UI thread only.
#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/ui/wx/wx_dialog_view.h"
#include "wizard/asist_dlg.h"
#include "wizard/control_layout.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;

namespace wizard::wx {

class WizardDialog;

struct WizardSetup {
  DialogTemplate dialog;
  // The pages' templates; a page whose template is missing gets an empty
  // panel.
  std::vector<DialogTemplate> pages;
  // The dialog's anchored controls; empty: a dialog of fixed size.
  std::vector<AnchoredControl> layout;
  platform::ui::CatalogueRef catalogue;
  // Called once a page's panel and controls exist, before the page's own
  // initialisation: where a program connects its page's view.
  std::function<void(CTabDlg&, wxPanel*)> page_made;
};

class WxWizardView final : public platform::ui::WxDialogView, public WizardView {
 public:
  WxWizardView(platform::ui::WxServices& bundle, CAsistDlg& presenter, WizardSetup setup,
               wxWindow* parent);
  ~WxWizardView() override;

  // The presenter's OnInitDialog runs once, before the dialog first shows.
  int RunModal() override;
  void Show() override;

  // The panel of `page`; null before it is made.
  wxPanel* PagePanel(const CTabDlg& page) const;

  bool HasControl(int id) const override;
  Rect ControlRect(int id) const override;
  void EnableControl(int id, bool enabled) override;
  void ShowControl(int id, bool shown) override;
  void Center() override;
  void EndDialog(int result) override;
  bool PageExists(const CTabDlg& page) const override;
  void CreatePage(CTabDlg& page) override;
  void SaveData(CTabDlg& page) override;
  void MovePage(CTabDlg& page, int x, int y) override;
  void SizePage(CTabDlg& page, Size size) override;
  void ShowPage(CTabDlg& page, bool shown) override;
  void FocusPage(CTabDlg& page) override;

 private:
  friend class WizardDialog;
  // From the dialog's event table.
  void OnCommand(int id);
  void OnSized();
  void InitialiseOnce();

  CAsistDlg& presenter_;
  WizardSetup setup_;
  WizardDialog* window_;
  bool initialised_ = false;
  RecordedLayout recorded_;
  std::map<const CTabDlg*, wxWeakRef<wxWindow>> panels_;  // the pages' panels
};

}  // namespace wizard::wx
