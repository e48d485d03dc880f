// The three-state check list of the options page on the toolkit: one
// three-state check box per item, in a scrolled column. A click cycles an
// item through unticked, ticked and the third state; releasing the space
// bar and a click first reach the presenter (CCheckListBoxVariable), which
// the list creates and owns. The selected item is drawn highlighted; an
// item that gains the focus becomes the selection.
#pragma once

#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qob/installer/option_check_list.h"

class wxCheckBox;

namespace qob::installer {

class ThreeStateCheckList : public wxScrolledWindow, public CheckListView {
 public:
  ThreeStateCheckList(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size);

  CCheckListBoxVariable& Rules() { return *rules_; }
  // Appends an item; its index.
  int Append(const std::string& text);
  int Selection() const { return selection_; }
  wxCheckBox* Item(int index) const;
  // Called on every notification a list gives its page: an item gained or
  // lost the focus, was double-clicked or had its check changed by the
  // user. Null stops them (a view that goes away first).
  void SetNotify(std::function<void()> notify) { notify_ = std::move(notify); }

  // CheckListView. Select marks the item without a notification and
  // without taking the focus, as a program's selection does.
  int ItemCount() const override { return static_cast<int>(items_.size()); }
  int GetCheck(int index) const override;
  void SetCheck(int index, int state) override;
  int ItemAt(int x, int y) const override;
  void Select(int index) override;

 private:
  void Notify();
  void Highlight(int index, bool on);

  std::unique_ptr<CCheckListBoxVariable> rules_;
  std::vector<wxCheckBox*> items_;
  int selection_ = -1;
  std::function<void()> notify_;
};

}  // namespace qob::installer
