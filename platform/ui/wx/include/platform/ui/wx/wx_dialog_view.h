// The view of one dialog presenter over a wxDialog: the base that each
// dialog's view builds its controls on. The view owns its dialog, gives it
// a window id from the bundle while it lives, and destroys it with itself.
#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/wx/wx_services.h"

class wxDialog;

namespace platform::ui {

class QOBUI_API WxDialogView : public DialogView {
 public:
  // Takes ownership of `dialog` (made with wxDialog's two-step creation
  // or constructor, not yet shown).
  WxDialogView(WxServices& bundle, wxDialog* dialog);
  ~WxDialogView() override;
  WxDialogView(const WxDialogView&) = delete;
  WxDialogView& operator=(const WxDialogView&) = delete;

  // The id of the button that ended the dialog, as a message box answers
  // (kIdOk, kIdCancel, kIdYes ...); kIdCancel for a dialog that is gone.
  int RunModal() override;
  void Show() override;
  // Ends a modal run with `result` (an answer id), or hides a modeless
  // dialog.
  void End(int result) override;
  WindowId Window() const override;

  wxDialog* dialog() const { return dialog_; }

 private:
  WxServices& bundle_;
  wxDialog* dialog_;
  WindowId window_;
};

}  // namespace platform::ui
