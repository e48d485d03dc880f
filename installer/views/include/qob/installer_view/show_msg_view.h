// The progress and message window (template 2121) on the toolkit: a
// modeless LayoutDialog whose text control 2122 shows the message and whose
// placeholder 2123 gives its place to a progress bar. The template's
// geometry is for a small system font: where the desktop's font needs more
// room for the message's lines, the bar moves below them and the group and
// window grow by as much, so that the bar never covers the text.
#pragma once

#include <wx/gdicmn.h>

#include <functional>
#include <memory>

#include "platform/ui/catalogue.h"
#include "qob/installer/show_msg_window.h"

class wxWindow;

namespace platform::ui {
class PercentBar;
}

namespace qob::installer {

class LayoutDialog;

// Where a view finds its catalogue when it makes its window.
using CatalogueSource = std::function<platform::ui::CatalogueRef()>;

class WxShowMsgView final : public ShowMsgView {
 public:
  // `catalogue` holds layout, texts and icons of the template; `parent`
  // may be null.
  WxShowMsgView(wxWindow* parent, platform::ui::CatalogueRef catalogue);
  // The catalogue asked for when the window is made.
  WxShowMsgView(wxWindow* parent, CatalogueSource catalogue);
  ~WxShowMsgView() override;

  bool Create(int dialog_template) override;
  void Destroy() override;
  bool IsWindow() const override { return dialog_ != nullptr; }
  void SetIcon(int icon_id) override;
  void SetTitle(const std::string& title) override;
  void SetText(const std::string& text, int height) override;
  void ShowOnTop() override;
  bool CreateBar() override;
  void ShowBar(bool shown) override;
  void SetBarPercent(int percent) override;

  LayoutDialog* Dialog() const { return dialog_; }
  platform::ui::PercentBar* Bar() const { return bar_; }

 private:
  // Places text, bar, group and window for a text `height` pixels high.
  void Place(int height);

  wxWindow* parent_;
  CatalogueSource catalogue_;
  LayoutDialog* dialog_ = nullptr;
  platform::ui::PercentBar* bar_ = nullptr;
  // The template's rectangles, in pixels: the text, the bar's placeholder,
  // the group box around them, and the window's client size.
  wxRect text_rect_, bar_rect_, group_rect_;
  wxSize client_size_;
  int text_height_ = 0;  // the height the window last asked for
  bool bar_shown_ = false;
};

}  // namespace qob::installer
