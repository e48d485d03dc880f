// The progress and message window's rules.
#include "qob/installer/show_msg_window.h"

namespace qob::installer {

// Turns the two-character escapes \n, \r and \t into a line feed, carriage return and tab, and
// keeps every other backslash as it is, including a backslash at the very end. Example: the text
// a\nb\q becomes a, a line break, then b\q.
std::string ExpandMessageEscapes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[i + 1];
      const char named = next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\0';
      if (named != '\0') {
        out += named;
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The bar starts hidden, so a window made before any progress shows only its message.
bool ShowMsgWindow::Create(int dialog_template) {
  if (!view_.Create(dialog_template)) return false;
  view_.SetIcon(kShowMsgIcon);
  HideProgress();
  return true;
}

void ShowMsgWindow::SetMessage(const std::string& text) {
  if (text.empty()) return;
  message_ = ExpandMessageEscapes(text);
  view_.SetTitle(app_name_);
  LayOut();
  view_.ShowOnTop();
  // Applies the bar's current visibility again, so the text height matches it after the new
  // layout.
  if (visible_) {
    ShowProgress();
  } else {
    HideProgress();
  }
}

void ShowMsgWindow::SetMessageId(int string_id) {
  std::string text = strings_ ? strings_(string_id) : std::string();
  SetMessage(text.empty() ? app_name_ : text);
}

// The bar is made at most once: bar_made_ stays set even when CreateBar fails, and then
// bar_exists_ is false and showing or hiding only lays out the text.
void ShowMsgWindow::MakeBar() {
  if (bar_made_) return;
  bar_made_ = true;
  bar_exists_ = view_.CreateBar();
  visible_ = false;
  if (bar_exists_) {
    view_.ShowBar(false);
    view_.ShowOnTop();
  }
}

void ShowMsgWindow::StartProgress() {
  percent_ = 0;
  MakeBar();
}

void ShowMsgWindow::StepProgress(long long done, long long total) {
  // A total of zero or less leaves the percent as it was and makes no bar; otherwise the percent
  // stays within 0 to 100, e.g. 3 done of 8 gives 37.
  if (total <= 0) return;
  MakeBar();
  // In 128 bits: done × 100 fits for every done a step can count.
  if (done <= 0) {
    percent_ = 0;
  } else if (done >= total) {
    percent_ = 100;
  } else {
    percent_ = static_cast<int>(static_cast<unsigned __int128>(done) * 100 / static_cast<unsigned long long>(total));
  }
  if (!bar_exists_) return;
  if (!visible_) ShowProgress();
  view_.SetBarPercent(percent_);
}

void ShowMsgWindow::ShowProgress() {
  if (bar_exists_) {
    visible_ = true;
    view_.ShowBar(true);
  }
  LayOut();
}

void ShowMsgWindow::HideProgress() {
  if (bar_exists_) {
    visible_ = false;
    view_.ShowBar(false);
  }
  LayOut();
}

void ShowMsgWindow::LayOut() {
  view_.SetText(message_, visible_ ? kTextHeightWithBar : kTextHeightWithoutBar);
}

}  // namespace qob::installer
