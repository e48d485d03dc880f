// The progress and message window (template 2121) on the toolkit: a
// modeless LayoutDialog whose text control 2122 shows the message and whose
// placeholder 2123 gives its place to a progress bar.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/catalogue.h"
#include "qob/installer/show_msg_window.h"

class wxWindow;
class wxGauge;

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
  wxGauge* Bar() const { return bar_; }

 private:
  wxWindow* parent_;
  CatalogueSource catalogue_;
  LayoutDialog* dialog_ = nullptr;
  wxGauge* bar_ = nullptr;
};

}  // namespace qob::installer
