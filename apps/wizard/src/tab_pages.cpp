#include "wizard/tab_pages.h"

#include "null_view.h"
#include "wizard/asist_dlg.h"

namespace wizard {

CTabPages::~CTabPages() { Clear(); }

CTabDlg* CTabPages::AddPage(std::unique_ptr<CTabDlg> page) {
  if (!page) return nullptr;
  pages_.push_back(std::move(page));
  return pages_.back().get();
}

void CTabPages::Start(int x, int y, CAsistDlg* owner) {
  owner_ = owner;
  origin_x_ = x;
  origin_y_ = y;
  if (!pages_.empty()) ShowPage(0, x, y);
}

bool CTabPages::ShowPage(int index, int x, int y) {
  // An index outside the list is a caller's mistake: refused before the
  // current page is touched, so the wizard stays as it was.
  if (!owner_ || index < 0 || index >= size()) return false;
  WizardView& windows = owner_->view();
  if (current_page_) {
    windows.SaveData(*current_page_);
    if (!current_page_->OnKillActive()) return true;
    current_page_->Deactivate();
  }
  current_page_ = pages_[static_cast<size_t>(index)].get();
  current_page_->Activate(context_, x, y, owner_);
  windows.FocusPage(*current_page_);
  current_index_ = index;
  return true;
}

void CTabPages::Clear() {
  current_page_ = nullptr;
  current_index_ = -1;
  pages_.clear();
}

CTabDlg* CTabPages::page(int index) const {
  return index >= 0 && index < size() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace wizard
