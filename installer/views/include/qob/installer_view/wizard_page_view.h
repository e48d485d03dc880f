// A wizard page on the toolkit: the LayoutDialog of the page's template,
// driven by its presenter (CWizardDlg). Buttons, radio buttons, edits and
// lists report to the presenter by control id; Escape and the close box are
// its Cancel; the about item sits in the page's context menu (the toolkit
// gives no window menu to extend); a timer polls the presenter's timers.
// The check list 1701 reports every notification to the options page's
// change handler.
#pragma once

#include <wx/timer.h>

#include <map>
#include <string>

#include "platform/ui/wx/wx_dialog_view.h"
#include "qob/installer/wizard_page.h"

namespace qob::installer {

class LayoutDialog;

class WxWizardPageView final : public platform::ui::WxDialogView, public WizardPageView {
 public:
  // Takes the dialog (not shown yet) and attaches itself to the presenter,
  // which outlives it.
  WxWizardPageView(platform::ui::WxServices& bundle, LayoutDialog* dialog, CWizardDlg& page);
  ~WxWizardPageView() override;

  // Opens the page (the presenter's OnInitDialog), then runs it; the id it
  // ended with (1000, 1001, 2).
  int RunModal() override;
  void End(int result) override;

  LayoutDialog* Page() const { return dialog_; }
  const std::map<int, std::string>& MenuItems() const { return menu_; }

  // WizardPageView.
  bool HasControl(int id) const override;
  int FocusedControl() const override;
  std::string GetText(int id) const override;
  void SetText(int id, const std::string& text) override;
  int GetState(int id) const override;
  void SetState(int id, int state) override;
  void AddListString(int id, const std::string& text) override;
  void SelectListItem(int id, int index) override;
  std::string ListSelection(int id) const override;
  void SetCheck(int id, bool checked) override;
  CCheckListBoxVariable* CheckList(int id) override;
  int CheckListSelection(int id) const override;
  bool HasFocusWindow() const override;
  void FocusControl(int id) override;
  int AddCheckItem(int id, const std::string& text) override;
  void SelectCheckItem(int id, int index) override;
  void ExpandTexts(const std::function<std::string(const std::string&)>& expand) override;
  void AddMenuItem(int command, const std::string& text) override;
  void FocusDefault(int id) override;
  PageRect GetRect() const override;
  void Centre() override;
  void MoveTo(int left, int top) override;
  void SetIcon(int icon_id) override;
  void ShowBitmap(int control, int bitmap_id) override;
  void CreateProgressBar(int placeholder) override;

 private:
  wxWindow* Control(int id) const;
  void BindControls();

  LayoutDialog* dialog_;
  CWizardDlg& page_;
  wxTimer timer_;
  std::map<int, std::string> menu_;
};

}  // namespace qob::installer
