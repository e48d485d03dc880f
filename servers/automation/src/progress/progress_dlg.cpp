/*
 * Keeps the range, the last percentage and a cancel flag, and passes them to a ProgressView that
 * does the drawing. Every view call is skipped when the view is null, so an object without a view
 * only keeps state.
 */
#include "progress/progress_dlg.h"

#include <algorithm>

#include "platform/system/pump.h"

namespace lingoport {

using platform::ui::ProgressControls;
using platform::ui::ProgressViewFactory;
using platform::ui::WindowId;

std::unique_ptr<CProgressDlg> CProgressDlg::OwnDialog(ProgressViewFactory& views, WindowId parent) {
  // OwnDialog and PairWindow wrap whatever the factory returns, even null; only InClient returns
  // null instead.
  return std::make_unique<CProgressDlg>(views.Create(parent));
}

std::unique_ptr<CProgressDlg> CProgressDlg::InClient(ProgressViewFactory& views, WindowId client,
                                                     const ProgressControls& controls) {
  auto view = views.CreateInClient(client, controls);
  if (!view) return nullptr;
  return std::make_unique<CProgressDlg>(std::move(view));
}

std::unique_ptr<CProgressDlg> CProgressDlg::PairWindow(ProgressViewFactory& views,
                                                       WindowId parent) {
  return std::make_unique<CProgressDlg>(views.CreatePairWindow(parent));
}

CProgressDlg::CProgressDlg(std::unique_ptr<platform::ui::ProgressView> view)
    : view_(std::move(view)) {}

// The view goes with the object: the own dialog closes, a client window
// loses the bar made over its placeholder and keeps everything else.
CProgressDlg::~CProgressDlg() = default;

WindowId CProgressDlg::GetProgressWindow() const { return view_ ? view_->Window() : 0; }

void CProgressDlg::SetTexts(std::string_view caption, std::string_view title) {
  if (view_) view_->SetCaption(caption);
  SetTitle(title);
}

void CProgressDlg::SetTitle(std::string_view title) {
  if (view_) view_->SetTitle(title);
}

void CProgressDlg::SetRange(uint32_t range) {
  range_ = range;
  percent_ = 0;
}

int CProgressDlg::PercentOf(uint64_t position, uint32_t range) {
  if (range == 0) return 0;
  // Example: position 50 of range 200 gives 25; position 300 gives 150, capped at 100. The 64-bit
  // product cannot overflow for any 32-bit range.
  return static_cast<int>(std::min<uint64_t>(position * 100 / range, 100));
}

void CProgressDlg::Draw() {
  if (view_) view_->SetPercent(percent_);
}

void CProgressDlg::UpdatePos(int64_t position) {
  // Before a range is set, nothing is drawn and no messages are dispatched.
  if (range_ == 0) return;
  if (position != -1)
    percent_ = PercentOf(static_cast<uint64_t>(std::max<int64_t>(position, 0)), range_);
  Draw();
  // Last: a handler may end the progress or delete this object.
  platform::system::PumpMessages();
}

void CProgressDlg::ShowProgressWindow() {
  if (view_) view_->Raise();
  platform::system::PumpMessages();
}

void CProgressDlg::OnPaint() {
  // At 0 % there is nothing to redraw.
  if (range_ != 0 && percent_ != 0) Draw();
}

bool CProgressDlg::CancelRequested() const {
  // A request counts when it is set here or in the view, such as through the view's own button.
  return cancel_ || (view_ && view_->CancelRequested());
}

void CProgressDlg::SetCancelled(bool cancel) {
  cancel_ = cancel;
  // Clearing also resets the view, so an earlier press there stops reporting a cancel.
  if (!cancel && view_) view_->ClearCancel();
}

}  // namespace lingoport
