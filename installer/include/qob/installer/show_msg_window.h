// The rules of the progress and message window behind CDlgShowMsg: the
// message with its escapes, the room the text gets while the bar shows or
// hides, and the bar's percentage. A toolkit view (ShowMsgView) draws it.
//
// The view is not owned and outlives the window; the string lookup maps a
// string id to its text in the interface language (empty: missing).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "qob/installer/progress_window.h"

namespace qob::installer {

// Ids of template 2121 and the icons the installer shows in it.
inline constexpr int kShowMsgTemplate = 2121;
inline constexpr int kShowMsgText = 2122;
inline constexpr int kShowMsgBar = 2123;  // the placeholder the bar takes
inline constexpr int kShowMsgIcon = 2125;
// Heights in pixels of the text control: one line beside the bar, two
// without it.
inline constexpr int kTextHeightWithBar = 20;
inline constexpr int kTextHeightWithoutBar = 40;

class ShowMsgView {
 public:
  virtual ~ShowMsgView() = default;
  // Makes the window from its template without showing it; false when it
  // cannot be made.
  virtual bool Create(int dialog_template) = 0;
  virtual void Destroy() = 0;
  virtual bool IsWindow() const = 0;
  // Shows the icon on the window, on the application's main window and on
  // control 1051 when the template has it.
  virtual void SetIcon(int icon_id) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // The text control keeps its top edge and takes this height.
  virtual void SetText(const std::string& text, int height) = 0;
  // Shown, centred, brought to the foreground and the top, repainted.
  virtual void ShowOnTop() = 0;
  // Makes the bar over the placeholder (range 0 to 100, hidden); false when
  // the template has no placeholder.
  virtual bool CreateBar() = 0;
  virtual void ShowBar(bool shown) = 0;
  virtual void SetBarPercent(int percent) = 0;
};

class ShowMsgWindow final : public CDlgShowMsg {
 public:
  using StringLookup = std::function<std::string(int string_id)>;
  ShowMsgWindow(ShowMsgView& view, std::string app_name, StringLookup strings)
      : view_(view), app_name_(std::move(app_name)), strings_(std::move(strings)) {}

  void SetAppName(std::string name) { app_name_ = std::move(name); }

  // Creates the window; then centred with icon 2125 and the bar hidden.
  bool Create(int dialog_template) override;
  void Destroy() override { view_.Destroy(); }
  bool IsWindow() const override { return view_.IsWindow(); }
  void SetIcon(int icon_id) override { view_.SetIcon(icon_id); }
  // Empty changes nothing. The two-character escapes "\n", "\r" and "\t"
  // become the characters they name.
  void SetMessage(const std::string& text) override;
  // The string's text, the application's name when it is missing.
  void SetMessageId(int string_id) override;
  // Percent 0; the bar made when it does not exist.
  void StartProgress() override;
  // done × 100 / total (64-bit, clamped to 0..100); nothing when total is 0.
  void StepProgress(long long done, long long total) override;
  void ShowProgress() override;
  void HideProgress() override;
  void Stop() override { stop_request_ = true; }

  const std::string& Message() const { return message_; }
  int Percent() const { return percent_; }
  bool StopRequested() const { return stop_request_; }
  bool BarVisible() const { return visible_; }

 private:
  void MakeBar();
  void LayOut();

  ShowMsgView& view_;
  std::string app_name_;
  StringLookup strings_;
  bool bar_made_ = false;  // made, or found missing: asked once
  bool bar_exists_ = false;
  bool visible_ = false;
  int percent_ = 0;
  bool stop_request_ = false;
  std::string message_;
};

// "\n", "\r" and "\t" written as two characters turned into the characters.
std::string ExpandMessageEscapes(const std::string& text);

}  // namespace qob::installer
