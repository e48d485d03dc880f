// The option check list's rules: kinds, recorded states and their
// enforcement after the user's clicks.
#include "qob/installer/option_check_list.h"

#include "qob/installer/install_options.h"

namespace qob::installer {

// Pads with 0 so that `index` fits, and never shrinks: size 2 and index 4 give size 5, with
// entries 2 to 4 at 0.
void CCheckListBoxVariable::Grow(std::vector<int32_t>& values, int index) {
  if (values.size() <= static_cast<size_t>(index)) values.resize(static_cast<size_t>(index) + 1, 0);
}

void CCheckListBoxVariable::SetItemKind(int index, int32_t kind) {
  if (!Holds(index)) return;
  Grow(kinds_, index);
  kinds_[static_cast<size_t>(index)] = kind;
}

// The check shown and the recorded state are set together; a kKindYsYs entry is later held at this
// recorded state.
void CCheckListBoxVariable::SetItemState(int index, int32_t state) {
  if (!Holds(index)) return;
  view_.SetCheck(index, state);
  Grow(states_, index);
  states_[static_cast<size_t>(index)] = state;
}

// The state is read from the view and recorded, so the recorded state follows the user's last
// click.
int32_t CCheckListBoxVariable::GetItemState(int index) {
  if (!Holds(index)) return 0;
  const int32_t state = view_.GetCheck(index);
  Grow(states_, index);
  states_[static_cast<size_t>(index)] = state;
  return state;
}

void CCheckListBoxVariable::EnforceKinds() {
  const size_t count = static_cast<size_t>(view_.ItemCount());
  // Enforcement runs only when every entry has both a kind and a recorded state.
  if (kinds_.size() != count || states_.size() != count) return;
  for (size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    const int32_t shown = view_.GetCheck(index);
    int32_t wanted = shown;
    switch (kinds_[i]) {
      case kKindNoNo: wanted = kOptionNo; break;
      case kKindYsYs: wanted = states_[i]; break;
      case kKindYsNo: wanted = shown == kOptionThird ? kOptionNo : shown; break;
      case kKindYnCd: break;
      case kKindYsCd: wanted = shown == kOptionNo ? kOptionYes : shown; break;
      case kKindNoCd: wanted = shown == kOptionYes ? kOptionThird : shown; break;
      default: break;
    }
    // Only entries that differ are set, which also records the enforced state.
    if (wanted != shown) SetItemState(index, wanted);
  }
}

void CCheckListBoxVariable::OnMouseActivate() {
  const int index = view_.ItemAt(mouse_x_, mouse_y_);
  if (index >= 0) view_.Select(index);
  // The owner is told even when no entry lies under the mouse.
  if (owner_ != nullptr) owner_->OnCheckListChanged();
}

}  // namespace qob::installer
