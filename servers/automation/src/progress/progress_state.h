// The progress half of the user-interface object: which window shows the
// progress, the shown CProgressDlg (owned), the range, the title, the saved
// foreground window and the confirmed cancel. The user-interface object
// owns one and forwards its progress methods; it lends the parent stack,
// the caption, the message box and the translation object's progress mode
// through ProgressOwner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/services.h"
#include "progress/progress_dlg.h"

namespace lingoport {

class ProgressOwner {
 public:
  virtual ~ProgressOwner() = default;
  // The parent stack: the window dialogs shown meanwhile sit on.
  virtual platform::ui::WindowId CurrentParent() = 0;
  virtual void SetParent(platform::ui::WindowId window) = 0;
  virtual void RestoreParent() = 0;
  // The caption of the progress dialog (may be empty).
  virtual std::string Caption() = 0;
  // Message box of string `string_id` with `flags`; the button id.
  virtual int MessageBox(int string_id, unsigned flags) = 0;
  // How the translation object reports progress (SetTrdAutoProgress).
  virtual void SetTrdAutoProgress(int32_t automatic) = 0;
};

class ProgressState {
 public:
  // The own dialog's window id in SetProgressWindow.
  static constexpr platform::ui::WindowId kOwnDialog = -1;
  // The question asked before a cancel counts.
  static constexpr int kCancelQuestion = 134;

  // `owner` and the services outlive this object.
  ProgressState(ProgressOwner& owner, const platform::ui::UiServices& services);
  // Ends an open progress.
  ~ProgressState();
  ProgressState(const ProgressState&) = delete;
  ProgressState& operator=(const ProgressState&) = delete;

  void SetProgressWindow(platform::ui::WindowId window, int32_t title_id, int32_t bar_id,
                         int32_t percent_id);
  void SetProgressStatus(int32_t status) { SetProgressWindow(status, 0, 0, 0); }
  void ShowDlgProgress();
  platform::ui::WindowId GetProgressHWnd() const;
  void SetProgressRange(int32_t range);
  void SetProgressPos(int32_t position);
  void SetProgressTitle(std::string title);
  // Keeps the title for the next show without touching a shown window.
  void KeepTitle(std::string title) { title_ = std::move(title); }
  void SetCancelled(int32_t cancel);
  int32_t IsCancelled();
  // Ends the progress; asked while an update dispatches messages, it takes
  // effect once that update has returned.
  void EndDlgProgress();

  CProgressDlg* progress() const { return progress_.get(); }

 private:
  // Runs `update` (which dispatches messages last) and then an end asked
  // for meanwhile; returns at once when this object died in the dispatch.
  template <typename Update>
  void Guarded(Update update);
  void End();

  ProgressOwner& owner_;
  const platform::ui::UiServices& services_;
  std::unique_ptr<CProgressDlg> progress_;
  platform::ui::WindowId client_ = kOwnDialog;
  platform::ui::WindowId window_ = -1;
  platform::ui::ProgressControls controls_;
  int32_t range_ = 0;
  std::string title_;
  platform::ui::WindowId saved_foreground_ = 0;
  bool cancel_confirmed_ = false;
  int updating_ = 0;
  bool end_pending_ = false;
  // False once destroyed; an update holds a copy across its dispatch.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lingoport
