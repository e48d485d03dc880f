/*
 * Drives a wizard's page moves and button states over its CTabPages through a WizardView.
 * OnInitDialog starts the pages at the page area's top-left corner. Previous and Next commands
 * pick a target with the overridable FindEnabledPage, GoTo shows it through CTabPages::ShowPage,
 * and UpdateButtons sets Finish, Next and Previous from the non-virtual NearestEnabledPage.
 */
#include "wizard/asist_dlg.h"

#include <algorithm>

#include "null_view.h"

namespace wizard {

CAsistDlg::CAsistDlg(int template_id, const WizardIds& ids, bool has_finish)
    : template_id_(template_id), ids_(ids), has_finish_(has_finish) {}

// Pages may still reach their wizard while they go; they go first.
CAsistDlg::~CAsistDlg() { pages_.Clear(); }

void CAsistDlg::SetView(WizardView* view) { view_ = view; }

// A detached wizard uses the shared NullView, so callers need no null check.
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
  const int found = NearestEnabledPage(start, direction);
  return found < 0 ? start : found;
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

int CAsistDlg::NearestEnabledPage(int index, int direction) const {
  // Any int may come from a derived wizard: compared with the list before
  // any step, so no arithmetic overflows.
  if (direction == kBackward) {
    if (index <= 0) return -1;
    // Clamping to the size lets an index past the end search from the last page: with 3 pages and
    // index 7 the loop starts at page 2.
    for (int i = std::min(index, pages_.size()) - 1; i >= 0; --i) {
      if (pages_.page(i)->enabled()) return i;
    }
  } else if (direction == kForward) {
    if (index >= pages_.size()) return -1;
    // An index below -1 starts at page 0, so -1 (before Start) and INT_MIN both search from the
    // first page.
    for (int i = std::max(index, -1) + 1; i < pages_.size(); ++i) {
      if (pages_.page(i)->enabled()) return i;
    }
  }
  return -1;
}

void CAsistDlg::UpdateButtons(int index) {
  // Example: pages 0 to 3 with page 3 disabled and index 2: no enabled page follows, so the
  // last-page style is used; page 1 precedes, so Previous is enabled.
  SetLastPage(NearestEnabledPage(index, kForward) < 0);
  view().EnableControl(ids_.previous, NearestEnabledPage(index, kBackward) >= 0);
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
