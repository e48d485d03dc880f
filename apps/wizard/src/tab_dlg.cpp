/*
 * Drives one page's life: Activate stores context, position and owner, then either creates the
 * window and runs OnInitDialog or, for an existing window, calls OnSetActive and moves it, and
 * finally shows and sizes it.
 */
#include "wizard/tab_dlg.h"

#include "null_view.h"
#include "wizard/asist_dlg.h"

namespace wizard {

NullView& NullView::Instance() {
  static NullView view;
  return view;
}

// Without an owner every call goes to the shared NullView, which does nothing.
WizardView& CTabDlg::view() const {
  return owner_ ? owner_->view() : NullView::Instance();
}

bool CTabDlg::OnInitDialog() {
  view().MovePage(*this, x_, y_);
  OnSetActive(0);
  return true;
}

void CTabDlg::Activate(void* context, int x, int y, CAsistDlg* owner) {
  context_ = context;
  x_ = x;
  y_ = y;
  owner_ = owner;
  WizardView& windows = view();
  if (!windows.PageExists(*this)) {
    windows.CreatePage(*this);
    OnInitDialog();
  } else {
    OnSetActive(0);
    windows.MovePage(*this, x, y);
  }
  windows.ShowPage(*this, true);
  OnShowWindow(true);
}

void CTabDlg::Deactivate() {
  view().ShowPage(*this, false);
  OnShowWindow(false);
}

void CTabDlg::OnShowWindow(bool shown) {
  WizardView& windows = view();
  // Dialogs without the sizing control leave pages at their own size.
  if (!shown || !windows.HasControl(kPageSizingControl)) return;
  const Rect area = windows.ControlRect(kPageSizingControl);
  windows.SizePage(*this, Size{area.width(), area.height()});
}

}  // namespace wizard
