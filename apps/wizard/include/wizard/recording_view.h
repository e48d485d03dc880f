// The recording fake of WizardView, for the logic's tests and for the tests
// of every wizard and page built on it: it keeps the controls' states and
// rectangles and the pages' windows, and appends one line per call to a
// log that the pages under test may share ("create 1", "hide 0" ...).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "wizard/wizard_view.h"

namespace wizard {

class RecordingView : public WizardView {
 public:
  struct Control {
    Rect rect;
    bool enabled = true;
    bool shown = true;
  };
  struct PageWindow {
    int x = 0;
    int y = 0;
    Size size;
    bool shown = false;
    int saves = 0;
  };

  // The log every call appends to; tests hand the same log to their pages.
  std::vector<std::string>& log() { return log_; }
  // Page numbers in the log: the page's index in `names`, else its template id.
  void NamePages(std::vector<const CTabDlg*> names) { names_ = std::move(names); }

  void AddControl(int id, Rect rect) { controls_[id].rect = rect; }
  const Control& control(int id) const;
  const PageWindow* page_window(const CTabDlg& page) const;
  const CTabDlg* focused() const { return focused_; }

  bool HasControl(int id) const override { return controls_.contains(id); }
  Rect ControlRect(int id) const override;
  void EnableControl(int id, bool enabled) override;
  void ShowControl(int id, bool shown) override;
  void Center() override;
  void EndDialog(int result) override;
  bool PageExists(const CTabDlg& page) const override { return pages_.contains(&page); }
  void CreatePage(CTabDlg& page) override;
  void SaveData(CTabDlg& page) override;
  void MovePage(CTabDlg& page, int x, int y) override;
  void SizePage(CTabDlg& page, Size size) override;
  void ShowPage(CTabDlg& page, bool shown) override;
  void FocusPage(CTabDlg& page) override;

 private:
  std::string Name(const CTabDlg& page) const;

  std::vector<std::string> log_;
  std::vector<const CTabDlg*> names_;
  std::map<int, Control> controls_;
  std::map<const CTabDlg*, PageWindow> pages_;
  const CTabDlg* focused_ = nullptr;
};

}  // namespace wizard
