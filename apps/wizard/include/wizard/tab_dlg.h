// The base of every page of a wizard: a child dialog shown in the wizard's
// page area. A page is made on its first activation, kept (hidden) when
// another page is current, told every time it becomes current, and may
// refuse to be left. Its enabled flag decides whether Previous and Next
// stop on it.
#pragma once

#include "wizard/geometry.h"

namespace wizard {

class CAsistDlg;
class WizardView;

// The control of the translator's dialog whose rectangle a page takes when
// it is shown (the page area).
inline constexpr int kPageSizingControl = 175;

class CTabDlg {
 public:
  explicit CTabDlg(int template_id) : template_id_(template_id) {}
  virtual ~CTabDlg() = default;
  CTabDlg(const CTabDlg&) = delete;
  CTabDlg& operator=(const CTabDlg&) = delete;

  // Called every time the page becomes current, the first time too (from
  // the page's own OnInitDialog). The base does nothing.
  virtual void OnSetActive(int) {}
  // Asked before the page is left; false keeps the wizard on this page
  // (the page shows its own message). The base answers true.
  virtual bool OnKillActive() { return true; }
  // Runs once, right after the page's window is made: places the page at
  // its origin and calls OnSetActive(0). A page that overrides it calls
  // the base first.
  virtual bool OnInitDialog();

  // Shows the page for the wizard `owner` with the wizard's context at
  // (x, y): makes its window on the first call (and runs OnInitDialog),
  // otherwise calls OnSetActive(0) and moves it there without resizing;
  // then shows it.
  void Activate(void* context, int x, int y, CAsistDlg* owner);
  // Hides the page (it stays made).
  void Deactivate();
  // The page was shown (or hidden): when shown in a dialog that has the
  // page-sizing control, the page takes that control's size (its position
  // unchanged).
  void OnShowWindow(bool shown);

  int template_id() const { return template_id_; }
  // The wizard's context as of the last activation (null before it, and
  // null on the first activation of page 0).
  void* context() const { return context_; }
  int x() const { return x_; }
  int y() const { return y_; }
  // Whether Previous and Next stop on this page; set by the wizard.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }
  // The wizard that showed the page last; null before.
  CAsistDlg* owner() const { return owner_; }

 protected:
  // The windows of the owner; a page that was never activated has none and
  // gets a view that does nothing.
  WizardView& view() const;

 private:
  int template_id_;
  void* context_ = nullptr;
  int x_ = 0;
  int y_ = 0;
  bool enabled_ = true;
  CAsistDlg* owner_ = nullptr;
};

}  // namespace wizard
