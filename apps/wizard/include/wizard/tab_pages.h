// The page container of a wizard: the pages in wizard order (owned), the
// current one, the origin of the page area and the context handed to every
// page when it is activated.
#pragma once

#include <memory>
#include <vector>

#include "wizard/tab_dlg.h"

namespace wizard {

class CAsistDlg;

class CTabPages {
 public:
  CTabPages() = default;
  ~CTabPages();
  CTabPages(const CTabPages&) = delete;
  CTabPages& operator=(const CTabPages&) = delete;

  // Appends `page` (not null) to the wizard order; returns it.
  CTabDlg* AddPage(std::unique_ptr<CTabDlg> page);
  // Keeps the owner and the origin of the page area, then shows page 0
  // when there is one.
  void Start(int x, int y, CAsistDlg* owner);
  // Leaves the current page and shows page `index` at (x, y): the current
  // page's data are saved and it is asked OnKillActive; a refusal keeps
  // the current page and index. Otherwise the current page is hidden and
  // `index` activated, focused and made current. False, with nothing done,
  // for an index outside the list or before Start; true otherwise, also
  // when the current page refused.
  bool ShowPage(int index, int x, int y);
  // Deletes every page (their windows belong to the view).
  void Clear();

  int size() const { return static_cast<int>(pages_.size()); }
  CTabDlg* page(int index) const;
  // -1 and null before Start.
  int current_index() const { return current_index_; }
  CTabDlg* current_page() const { return current_page_; }
  // Handed to every page when it is activated; null until the wizard sets
  // it (the translator sets it to itself right after the base's
  // initialisation, so page 0's first activation gets null).
  void* context() const { return context_; }
  void set_context(void* context) { context_ = context; }
  int origin_x() const { return origin_x_; }
  int origin_y() const { return origin_y_; }
  CAsistDlg* owner() const { return owner_; }

 private:
  CAsistDlg* owner_ = nullptr;
  void* context_ = nullptr;
  int origin_x_ = 0;
  int origin_y_ = 0;
  int current_index_ = -1;
  CTabDlg* current_page_ = nullptr;
  std::vector<std::unique_ptr<CTabDlg>> pages_;
};

}  // namespace wizard
