/*
 * Wraps one wxDialog for a presenter. The id taken at construction is looked up in the bundle
 * before every use, and a lookup that no longer gives this dialog means it was destroyed, so each
 * call then does nothing, returns 0 or answers Cancel.
 */
#include "platform/ui/wx/wx_dialog_view.h"

#include <wx/dialog.h>

#include "wx_parts.h"

namespace platform::ui {

WxDialogView::WxDialogView(WxServices& bundle, wxDialog* dialog)
    : bundle_(bundle), dialog_(dialog), window_(bundle.IdOf(dialog)) {}

WxDialogView::~WxDialogView() {
  // The window may have gone already (its parent destroyed it).
  if (bundle_.WindowOf(window_) == dialog_) dialog_->Destroy();
}

int WxDialogView::RunModal() {
  if (bundle_.WindowOf(window_) != dialog_) return kIdCancel;
  return wx::AnswerOfWxId(dialog_->ShowModal());
}

void WxDialogView::Show() {
  if (bundle_.WindowOf(window_) == dialog_) dialog_->Show();
}

void WxDialogView::End(int result) {
  if (bundle_.WindowOf(window_) != dialog_) return;
  // The answer is turned back into the toolkit's button id, which RunModal maps back to an answer;
  // an answer not in the table ends the run as wxID_CANCEL.
  if (dialog_->IsModal()) dialog_->EndModal(wx::WxIdOfAnswer(result));
  else dialog_->Hide();
}

WindowId WxDialogView::Window() const {
  return bundle_.WindowOf(window_) == dialog_ ? window_ : 0;
}

}  // namespace platform::ui
