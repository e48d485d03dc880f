// Dialogs: presenters hold a dialog's logic without a toolkit; a view
// shows one presenter. The bundle's dialog factory makes the view of a
// presenter; the progress views come from their own factory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/api.h"
#include "platform/ui/desktop.h"

namespace platform::ui {

// The logic of one dialog. Its name ("Lingoport.About") picks its view.
class DialogPresenter {
 public:
  virtual ~DialogPresenter() = default;
  virtual std::string_view DialogName() const = 0;
};

// A shown dialog. Owned by whoever asked the factory for it; destroying it
// destroys the window.
class DialogView {
 public:
  virtual ~DialogView() = default;
  // Runs the dialog modally; the id that ended it (kIdOk, kIdCancel ...).
  virtual int RunModal() = 0;
  // Shows the dialog without waiting (a modeless dialog).
  virtual void Show() = 0;
  // Ends the dialog with `result` (a modal run returns it).
  virtual void End(int result) = 0;
  // The dialog's window, 0 before it exists.
  virtual WindowId Window() const = 0;
};

class DialogFactory {
 public:
  virtual ~DialogFactory() = default;
  // The view of `presenter` as a child of `parent` (0 none); null when this
  // bundle has no view for that dialog (a host without a display).
  virtual std::unique_ptr<DialogView> Create(DialogPresenter& presenter, WindowId parent) = 0;
};

// A dialog factory of views registered by dialog name; a bundle registers
// the views it has. Not thread-safe; filled before use.
class PLATFORM_API DialogRegistry final : public DialogFactory {
 public:
  using Maker = std::function<std::unique_ptr<DialogView>(DialogPresenter&, WindowId parent)>;
  // Registers (or replaces) the maker of the views of `dialog_name`.
  void Register(std::string dialog_name, Maker maker);
  std::unique_ptr<DialogView> Create(DialogPresenter& presenter, WindowId parent) override;

 private:
  std::map<std::string, Maker, std::less<>> makers_;
};

// A progress window: a caption, a title, a bar in percent, and the user's
// cancel request, which the running work polls. A view never pumps
// messages: its owner does, once the view is up to date.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  // The window that holds the controls (the dialog, or the client window).
  virtual WindowId Window() const = 0;
  virtual void SetTitle(std::string_view title) = 0;
  // 0 to 100; the percent text shows it as a plain number.
  virtual void SetPercent(int percent) = 0;
  // True once the user asked to cancel (and until ClearCancel).
  virtual bool CancelRequested() const = 0;
  virtual void ClearCancel() = 0;
  // The dialog's caption; a client window keeps its own.
  virtual void SetCaption(std::string_view) {}
  // Shows the window and brings it forward.
  virtual void Raise() {}
};

// The controls of a client's window that a progress view uses; 0 is none.
struct ProgressControls {
  int title_id = 0;
  int bar_id = 0;
  int percent_id = 0;
};

class ProgressViewFactory {
 public:
  virtual ~ProgressViewFactory() = default;
  // A progress window of its own, child of `parent`; null when none can be
  // shown.
  virtual std::unique_ptr<ProgressView> Create(WindowId parent) = 0;
  // A bar over the placeholder control `controls.bar_id` of the client's
  // window `client`, texts into its title and percent controls. The view
  // removes the bar when destroyed and leaves the client window as it was.
  // Null when `client` is no window.
  virtual std::unique_ptr<ProgressView> CreateInClient(WindowId, const ProgressControls&) {
    return nullptr;
  }
  // The window shown while a language pair opens; null when none can be.
  virtual std::unique_ptr<ProgressView> CreatePairWindow(WindowId) { return nullptr; }
};

// The progress views of a bundle that has none: every Create answers null.
class NoProgressViews final : public ProgressViewFactory {
 public:
  std::unique_ptr<ProgressView> Create(WindowId) override { return nullptr; }
};

}  // namespace platform::ui
