#include "wizard/asist_dlg.h"

#include "null_view.h"

namespace wizard {

CAsistDlg::CAsistDlg(int template_id, const WizardIds& ids, bool has_finish)
    : template_id_(template_id), ids_(ids), has_finish_(has_finish) {}

// Pages may still reach their wizard while they go; they go first.
CAsistDlg::~CAsistDlg() { pages_.Clear(); }

void CAsistDlg::SetView(WizardView* view) { view_ = view; }

WizardView& CAsistDlg::view() const { return view_ ? *view_ : NullView::Instance(); }

bool CAsistDlg::OnInitDialog() {
  const Rect area = view().ControlRect(ids_.page_area);
  pages_.Start(area.left, area.top, this);
  view().EnableControl(ids_.previous, false);
  SetLastPage(false);
  view().Center();
  return true;
}

void CAsistDlg::GoPrevious() { GoTo(FindEnabledPage(pages_.current_index(), kBackward)); }

void CAsistDlg::GoNext() { GoTo(FindEnabledPage(pages_.current_index(), kForward)); }

void CAsistDlg::GoTo(int target) {
  if (target >= 0 && target < pages_.size())
    pages_.ShowPage(target, pages_.origin_x(), pages_.origin_y());
  UpdateButtons(target);
}

int CAsistDlg::FindEnabledPage(int start, int direction) {
  if (direction == kBackward) {
    for (int i = start - 1; i >= 0; --i) {
      if (i < pages_.size() && pages_.page(i)->enabled()) return i;
    }
  } else if (direction == kForward) {
    for (int i = start < -1 ? 0 : start + 1; i < pages_.size(); ++i) {
      if (pages_.page(i)->enabled()) return i;
    }
  }
  return start;
}

bool CAsistDlg::OnCommand(int id) {
  if (id == ids_.previous) {
    GoPrevious();
    return true;
  }
  if (id == ids_.next) {
    GoNext();
    return true;
  }
  return false;
}

bool CAsistDlg::EnabledPageAfter(int index) const {
  for (int i = index < -1 ? 0 : index + 1; i < pages_.size(); ++i) {
    if (pages_.page(i)->enabled()) return true;
  }
  return false;
}

bool CAsistDlg::EnabledPageBefore(int index) const {
  for (int i = (index > pages_.size() ? pages_.size() : index) - 1; i >= 0; --i) {
    if (pages_.page(i)->enabled()) return true;
  }
  return false;
}

void CAsistDlg::UpdateButtons(int index) {
  SetLastPage(!EnabledPageAfter(index));
  view().EnableControl(ids_.previous, EnabledPageBefore(index));
}

void CAsistDlg::SetLastPage(bool is_last) {
  if (has_finish_) {
    view().EnableControl(ids_.finish, is_last);
  } else {
    view().ShowControl(ids_.finish, is_last);
    view().ShowControl(ids_.next, !is_last);
  }
}

}  // namespace wizard
