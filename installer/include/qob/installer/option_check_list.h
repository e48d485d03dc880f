// CCheckListBoxVariable: the three-state check list of the options page.
// Every item carries the kind of its option (OptionKind), which says which
// of the three states the user may give it, and the state last recorded
// for it; EnforceKinds turns what the user clicked into a state the kind
// allows.
//
// The presenter holds the rules; the toolkit's list (CheckListView) shows
// the items and cycles an item's check through its three states on a click.
// The view and the owner page are not owned and must outlive their use.
#pragma once

#include <cstdint>
#include <vector>

namespace qob::installer {

// Check states of an item: as the option states (0 unticked, 1 ticked, 2 the
// third, grey state).
class CheckListView {
 public:
  virtual ~CheckListView() = default;
  virtual int ItemCount() const = 0;
  virtual int GetCheck(int index) const = 0;
  virtual void SetCheck(int index, int state) = 0;
  // The item at a point of the list's client area, -1 for none.
  virtual int ItemAt(int x, int y) const = 0;
  virtual void Select(int index) = 0;
};

// The page that shows the list: told after a click may have changed a check.
class CheckListOwner {
 public:
  virtual ~CheckListOwner() = default;
  virtual void OnCheckListChanged() = 0;
};

class CCheckListBoxVariable {
 public:
  explicit CCheckListBoxVariable(CheckListView& view) : view_(view) {}

  void SetOwner(CheckListOwner* owner) { owner_ = owner; }
  // An index the list does not hold changes nothing; kinds outside 0 to 5
  // are kept and enforce nothing.
  void SetItemKind(int index, int32_t kind);
  // Sets the item's check and records it.
  void SetItemState(int index, int32_t state);
  // The item's check, recorded; 0 for an index the list does not hold.
  int32_t GetItemState(int index);
  // Brings every item into a state its kind allows, when kinds, recorded
  // states and items are equally many; does nothing otherwise.
  void EnforceKinds();

  // Events of the list's window, after the toolkit's own handling.
  void OnSpaceReleased() { EnforceKinds(); }
  void OnMouseMove(int x, int y) {
    mouse_x_ = x;
    mouse_y_ = y;
  }
  // A click is arriving: the item under the pointer becomes the selection
  // and the owner hears of a change.
  void OnMouseActivate();

 private:
  bool Holds(int index) const { return index >= 0 && index < view_.ItemCount(); }
  // Grows a per-item array to hold `index`, the new entries 0.
  static void Grow(std::vector<int32_t>& values, int index);

  int mouse_x_ = 0;
  int mouse_y_ = 0;
  CheckListView& view_;
  CheckListOwner* owner_ = nullptr;
  std::vector<int32_t> kinds_;
  std::vector<int32_t> states_;
};

}  // namespace qob::installer
