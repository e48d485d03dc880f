// The frame the translate commands share.
#include "vlmtrd_addin/translate_frame.h"

#include <optional>

#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

ProgressWindow::ProgressWindow() {
  // open_ is set only after ShowProgress returns, so Close and the destructor end a window that
  // was actually shown, and at most once.
  ShowProgress(State().MsgTranslating);
  open_ = true;
}

ProgressWindow::~ProgressWindow() {
  if (!open_) return;
  // Errors while closing are swallowed here so that the destructor never throws, even while
  // another exception is unwinding.
  try {
    Close();
  } catch (const AutomationError&) {
  }
}

void ProgressWindow::Close() {
  if (!open_) return;
  open_ = false;
  EndProgress();
}

bool TranslateWalk::Step(int32_t done) {
  // Once cancelled, Step neither moves the progress bar nor polls again.
  if (cancelled_) return false;
  SetProgressPos(done);
  return PollCancel();
}

bool TranslateWalk::PollCancel() {
  // Cancellation is sticky: after one positive poll, every later call returns false.
  if (!cancelled_ && IsProgressCancelled()) cancelled_ = true;
  return !cancelled_;
}

bool RunTranslateCommand(IUnknown* host, const TranslateSteps& steps) {
  // Without an active document the command ends before any check, copy or progress window.
  if (HasActiveDocument(host) == 0) return false;
  if (steps.check && !steps.check()) return false;

  TranslateWalk walk;
  const auto read_markers = [&] { GetMarkers(walk.begin_marker, walk.end_marker); };
  const auto copy = [&] {
    if (steps.markers == MarkerRead::kBeforeCopy) read_markers();
    if (steps.copy && !steps.copy()) return false;
    if (steps.markers == MarkerRead::kAfterCopy) read_markers();
    return true;
  };
  const auto choose = [&] {
    // With no direction step, the direction is -1 and the command ends as if the user had
    // cancelled.
    walk.direction = steps.direction ? steps.direction() : -1;
    return walk.direction != -1;
  };

  // The window is made at its place in the host's order and closed on
  // every way out from then on.
  std::optional<ProgressWindow> progress;
  switch (steps.order) {
    case StepOrder::kCopyThenLanguage:
      if (!copy() || !choose()) return false;
      break;
    case StepOrder::kLanguageThenCopy:
      if (!choose() || !copy()) return false;
      break;
    case StepOrder::kCopyThenProgressThenLanguage:
      if (!copy()) return false;
      // In this order the window opens before the language choice. If the choice fails, the
      // optional still closes the window on return.
      progress.emplace();
      if (!choose()) return false;
      break;
  }
  StartTranslation(walk.direction);
  // In the other two orders the window opens only once the copy and the choice have both
  // succeeded.
  if (!progress) progress.emplace();
  SetProgressRange(steps.progress_steps ? steps.progress_steps() : 0);
  if (steps.walk) steps.walk(walk);
  // Closing explicitly here makes the destructor's later Close a no-op. If the walk throws, the
  // destructor closes the window instead.
  progress->Close();
  return true;
}

}  // namespace vlmtrd
