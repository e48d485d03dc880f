/*
 * Drives one progress display at a time for its owner. SetProgressWindow chooses the own dialog, a
 * client window or none; ShowDlgProgress builds the CProgressDlg and makes its window the owner's
 * parent; the range, position and title calls forward to it; End tears it down and restores the
 * parent and the foreground window. Updates that dispatch messages run through Guarded, which
 * carries out an end asked for during the dispatch and notices when this object was destroyed.
 */
#include "progress/progress_state.h"

#include "platform/ui/message_box.h"

namespace lingoport {

using platform::ui::WindowId;

ProgressState::ProgressState(ProgressOwner& owner, const platform::ui::UiServices& services)
    : owner_(owner), services_(services) {}

ProgressState::~ProgressState() {
  *alive_ = false;
  End();
}

void ProgressState::SetProgressWindow(WindowId window, int32_t title_id, int32_t bar_id,
                                      int32_t percent_id) {
  client_ = window;
  controls_ = {title_id, bar_id, percent_id};
  if (window == 0) {
    // With no window the translation object's progress mode is set to 0, with a client window to
    // -1; the own dialog leaves the mode as it is.
    owner_.SetTrdAutoProgress(0);
  } else if (window != kOwnDialog) {
    owner_.SetTrdAutoProgress(-1);
  }
}

template <typename Update>
void ProgressState::Guarded(Update update) {
  // The copy keeps the flag readable after this object is destroyed during the dispatch.
  const std::shared_ptr<bool> alive = alive_;
  ++updating_;
  update();
  if (!*alive) return;
  // With nested updates, a deferred end runs only when the outermost one returns.
  if (--updating_ == 0 && end_pending_) End();
}

void ProgressState::ShowDlgProgress() {
  // A progress that is already shown with a window is only raised again.
  if (progress_ && window_ != 0 && window_ != -1) {
    Guarded([this] { progress_->ShowProgressWindow(); });
    return;
  }
  if (client_ == kOwnDialog) {
    progress_ = CProgressDlg::OwnDialog(*services_.progress, owner_.CurrentParent());
  } else if (client_ != 0) {
    progress_ = CProgressDlg::InClient(*services_.progress, client_, controls_);
  }
  if (!progress_) return;
  const std::string caption = owner_.Caption();
  if (!caption.empty() && !title_.empty()) progress_->SetTexts(caption, title_);
  progress_->SetRange(static_cast<uint32_t>(range_));
  progress_->SetCancelled(false);
  cancel_confirmed_ = false;
  window_ = progress_->GetProgressWindow();
  // A view that could not be made (no display, no dialog) keeps the state
  // as shown but has no window to sit on.
  if (window_ != 0) owner_.SetParent(window_);
  saved_foreground_ = services_.windows->Foreground();
  Guarded([this] { progress_->ShowProgressWindow(); });
  // The first dispatch may already have ended the progress and reset progress_.
  if (progress_) Guarded([this] { progress_->UpdatePos(0); });
}

WindowId ProgressState::GetProgressHWnd() const {
  return progress_ ? progress_->GetProgressWindow() : 0;
}

void ProgressState::SetProgressRange(int32_t range) {
  range_ = range;
  if (!progress_) return;
  progress_->SetRange(static_cast<uint32_t>(range));
  Guarded([this] { progress_->UpdatePos(0); });
}

void ProgressState::SetProgressPos(int32_t position) {
  if (progress_) Guarded([this, position] { progress_->UpdatePos(position); });
}

void ProgressState::SetProgressTitle(std::string title) {
  title_ = std::move(title);
  if (progress_) progress_->SetTitle(title_);
}

void ProgressState::SetCancelled(int32_t cancel) {
  if (!progress_) return;
  progress_->SetCancelled(cancel != 0);
  cancel_confirmed_ = false;
}

int32_t ProgressState::IsCancelled() {
  // With no dialog or no request the answer is 0 and no question is asked.
  if (!progress_ || !progress_->CancelRequested()) return 0;
  if (cancel_confirmed_) return 1;
  const std::shared_ptr<bool> alive = alive_;
  const int answer =
      owner_.MessageBox(kCancelQuestion, platform::ui::kMbYesNo | platform::ui::kMbIconInformation |
                                             platform::ui::kMbDefButton2);
  // If this object or the progress went away while the box was open, only the answer is returned.
  if (!*alive || !progress_) return answer == platform::ui::kIdYes ? 1 : 0;
  if (answer == platform::ui::kIdYes) {
    cancel_confirmed_ = true;
    return 1;
  }
  // Answering No clears the request, so the work goes on and the next press asks again.
  progress_->SetCancelled(false);
  cancel_confirmed_ = false;
  return 0;
}

void ProgressState::EndDlgProgress() {
  if (updating_ > 0) {
    end_pending_ = true;
    return;
  }
  End();
}

void ProgressState::End() {
  end_pending_ = false;
  // The parent is restored only while it is still the progress window, so a parent set after it
  // stays.
  if (window_ != 0 && window_ != -1 && owner_.CurrentParent() == window_) owner_.RestoreParent();
  progress_.reset();
  if (saved_foreground_ != 0 && services_.windows->IsWindow(saved_foreground_)) {
    services_.windows->Raise(saved_foreground_);
  }
  saved_foreground_ = 0;
  // Back to the defaults, so the next show uses the own dialog unless SetProgressWindow says
  // otherwise.
  client_ = kOwnDialog;
  window_ = -1;
}

}  // namespace lingoport
