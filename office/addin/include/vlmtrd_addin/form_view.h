// What the add-in's two forms ask of their window, by control name, and
// how a form is shown: through the installed UI bundle's dialog factory,
// which answers no view in a host without a display.
//
// A form's presenter holds every rule; its view builds the controls in their
// design state for one showing, attaches itself (FormControls) and tells the
// presenter of the load and of every click or change. The presenter never
// keeps a view past the showing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/dialogs.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// The controls of one shown form. Texts are Windows-1252. A name the form
// lacks is ignored (setters) or reads as empty, 0 or false.
class FormControls {
 public:
  virtual ~FormControls() = default;
  virtual void SetTitle(std::string_view title) = 0;
  // A label's or button's caption, a text box's or combo box's text.
  virtual void SetText(std::string_view control, std::string_view text) = 0;
  virtual std::string Text(std::string_view control) const = 0;
  virtual void SetToolTip(std::string_view control, std::string_view tip) = 0;
  // The entries of a list or combo box.
  virtual void ClearItems(std::string_view control) = 0;
  virtual void AddItem(std::string_view control, std::string_view item) = 0;
  virtual size_t ItemCount(std::string_view control) const = 0;
  virtual std::string Item(std::string_view control, size_t index) const = 0;
  // The selection of a list box's entry (0-based).
  virtual void SetSelected(std::string_view control, size_t index, bool selected) = 0;
  virtual bool IsSelected(std::string_view control, size_t index) const = 0;
  // Unloads the form: the showing ends.
  virtual void Close() = 0;
};

// A form's presenter: the dialog factory finds its view by DialogName.
class FormPresenter : public platform::ui::DialogPresenter {
 public:
  // The view of one showing, null once it ends.
  virtual void Attach(FormControls* controls) = 0;
  // The form's events as its view reports them.
  virtual void OnLoad() = 0;
  virtual void OnClick(std::string_view control) = 0;
  // A list or combo box whose choice changed.
  virtual void OnChange(std::string_view) {}
};

// Shows `form` modally over the host: a fresh view, its load event, then
// the user's clicks until the form is unloaded. Nothing when the installed
// bundle has no view for it; where the installed bundle is the wxWidgets
// one and lacks the add-in's views, the view library beside the add-in is
// loaded once and registers them first.
void ShowForm(FormPresenter& form);

// What both forms keep: the host application object that SetActiveOfficeApp
// stored (one reference, for the form's life) and the view of the showing
// under way.
class HostForm : public FormPresenter {
 public:
  void SetActiveOfficeApp(IUnknown* host) { host_ = ComPtr<IUnknown>(host); }
  // Shows the form modally (nothing in a host without a display).
  void Show() { ShowForm(*this); }
  void Attach(FormControls* controls) override { controls_ = controls; }

 protected:
  // Marks the form busy while a click's action runs. The engine and the
  // host pump messages meanwhile, so the form's buttons stay live: a second
  // click must not start another action over the same text or table.
  class BusyScope {
   public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    bool& busy_;
  };
  // A click that may act: the form is shown and no action runs.
  bool Idle() const { return controls_ != nullptr && !busy_; }

  ComPtr<IUnknown> host_;
  FormControls* controls_ = nullptr;
  bool busy_ = false;
};

}  // namespace vlmtrd
