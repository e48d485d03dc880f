// A person's part on modal dialogs that open inside one another, played
// from timers: each step waits for the shown modal dialog that holds a
// given control and acts on it from whichever dialog's run is current, so
// a step may open the next step's dialog and wait for its effect.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace glossmith::wx::test {

// The shown modal dialog holding a window of id `control` of its own (not
// one of a dialog opened over it); null when none.
inline wxDialog* ModalDialogWith(int control) {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (!dialog || !dialog->IsModal() || !dialog->IsShownOnScreen()) continue;
    wxWindow* found = wxWindow::FindWindowById(control, dialog);
    if (found && wxGetTopLevelParent(found) == dialog) return dialog;
  }
  return nullptr;
}

class Steps {
 public:
  struct Step {
    int control;  // a window id of the step's dialog
    std::function<void(wxDialog*)> act;
  };
  explicit Steps(std::vector<Step> steps) : steps_(std::move(steps)) {
    for (size_t i = 0; i < steps_.size(); ++i) {
      timers_.push_back(std::make_unique<StepTimer>(*this, i));
      timers_.back()->Start(50);
    }
  }
  size_t done() const { return next_; }

 private:
  // One timer a step: a timer does not fire again while its own step runs,
  // and a step may open the next step's dialog and wait for its effect.
  class StepTimer final : public wxTimer {
   public:
    StepTimer(Steps& owner, size_t index) : owner_(owner), index_(index) {}
    void Notify() override {
      if (owner_.next_ != index_) return;
      wxDialog* dialog = ModalDialogWith(owner_.steps_[index_].control);
      if (!dialog) return;
      ++owner_.next_;
      Stop();
      owner_.steps_[index_].act(dialog);
    }

   private:
    Steps& owner_;
    size_t index_;
  };

  std::vector<Step> steps_;
  std::vector<std::unique_ptr<StepTimer>> timers_;
  size_t next_ = 0;
};

}  // namespace glossmith::wx::test
