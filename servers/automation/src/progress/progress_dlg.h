// The progress window: the server's own dialog, a bar in a client's window,
// or the window shown while a language pair opens. CProgressDlg holds the
// logic (range, percentage, cancel request) over a ProgressView of the UI
// bundle, which draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/dialogs.h"

namespace lingoport {

class CProgressDlg {
 public:
  // The own dialog, child of `parent`. Valid() is false when the bundle can
  // show none (no display, no dialog in the catalogue): every call then
  // does nothing.
  static std::unique_ptr<CProgressDlg> OwnDialog(platform::ui::ProgressViewFactory& views,
                                                 platform::ui::WindowId parent);
  // A bar over a client window's placeholder; null when `client` is no
  // window.
  static std::unique_ptr<CProgressDlg> InClient(platform::ui::ProgressViewFactory& views,
                                                platform::ui::WindowId client,
                                                const platform::ui::ProgressControls& controls);
  // The window shown while a language pair opens.
  static std::unique_ptr<CProgressDlg> PairWindow(platform::ui::ProgressViewFactory& views,
                                                  platform::ui::WindowId parent);

  explicit CProgressDlg(std::unique_ptr<platform::ui::ProgressView> view);
  ~CProgressDlg();
  CProgressDlg(const CProgressDlg&) = delete;
  CProgressDlg& operator=(const CProgressDlg&) = delete;

  bool Valid() const { return view_ != nullptr; }
  // The window that holds the controls; 0 without a view.
  platform::ui::WindowId GetProgressWindow() const;

  // The caption is the dialog's (a client window keeps its own); then the
  // title.
  void SetTexts(std::string_view caption, std::string_view title);
  void SetTitle(std::string_view title);
  // The position that stands for 100 %; the percentage goes back to 0.
  void SetRange(uint32_t range);
  // Shows `position` of the range (-1 redraws the last percentage). Writes
  // everything before it dispatches pending messages, and touches nothing
  // of this object afterwards, so a handler run by the dispatch may delete
  // it.
  void UpdatePos(int64_t position);
  // Shows and raises the window, then dispatches pending messages (same
  // rule as UpdatePos).
  void ShowProgressWindow();
  // Redraw after painting: the last percentage again, without dispatching.
  void OnPaint();

  // The Cancel button (or SetCancelled): a request the work polls.
  void OnCancel() { cancel_ = true; }
  bool CancelRequested() const;
  void SetCancelled(bool cancel);

  int Percent() const { return percent_; }
  uint32_t Range() const { return range_; }

  // position × 100 / range in 64 bits, limited to 100; range 0 gives 0.
  static int PercentOf(uint64_t position, uint32_t range);

 private:
  void Draw();

  std::unique_ptr<platform::ui::ProgressView> view_;
  uint32_t range_ = 0;
  int percent_ = 0;
  bool cancel_ = false;
};

}  // namespace lingoport
