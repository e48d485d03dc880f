// The bundle of a host without a display, the in-memory clipboard, the
// dialog registry and the hook installation.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/system/clipboard.h"
#include "platform/ui/services.h"

namespace platform::ui {
namespace {

// Help that never appears: every request returns false and there is nothing to close.
class NoHelp final : public HelpService {
 public:
  void CloseAll() override {}
  bool ShowPopup(WindowId, std::string_view, std::string_view, long) override { return false; }
  bool ShowContext(WindowId, std::string_view, long) override { return false; }
};

// Knows no windows: every query answers 0 or false.
class NoWindows final : public WindowService {
 public:
  bool IsWindow(WindowId) override { return false; }
  WindowId Parent(WindowId) override { return 0; }
  WindowId Foreground() override { return 0; }
  bool Raise(WindowId) override { return false; }
  bool AskToClose(WindowId) override { return false; }
};

// Every tray call answers kNoTray, so callers can tell a missing tray from a missing icon.
class NoTray final : public TrayService {
 public:
  bool HasTray() override { return false; }
  TrayResult Add(WindowId, unsigned, std::string_view, std::string_view, PressHandler) override {
    return TrayResult::kNoTray;
  }
  TrayResult Change(WindowId, unsigned, std::string_view, std::string_view) override {
    return TrayResult::kNoTray;
  }
  TrayResult Remove(WindowId, unsigned) override { return TrayResult::kNoTray; }
};

}  // namespace

// Content shared by all MemoryClipboard objects and guarded by mutex. Each setter clears the other
// kind, so at most one of has_text and has_picture is true.
struct MemoryClipboard::State {
  std::mutex mutex;
  bool has_text = false;
  bool has_picture = false;
  std::string text;
  std::string png;
};

MemoryClipboard::State& MemoryClipboard::state() {
  // One clipboard per process, as the desktop's is: every MemoryClipboard
  // object shows the same content.
  static auto* state = new State;  // never destroyed: usable at exit
  return *state;
}

// Copies the text out under the lock; while a picture or nothing is held, *text is left untouched
// and false is returned.
bool MemoryClipboard::GetText(std::string* text) {
  std::lock_guard lock(state().mutex);
  if (!state().has_text) return false;
  *text = state().text;
  return true;
}

// Always succeeds and drops any picture; empty text still counts as held text.
bool MemoryClipboard::SetText(std::string_view text) {
  std::lock_guard lock(state().mutex);
  state().text.assign(text);
  state().png.clear();
  state().has_text = true;
  state().has_picture = false;
  return true;
}

bool MemoryClipboard::GetPicture(std::string* png) {
  std::lock_guard lock(state().mutex);
  if (!state().has_picture) return false;
  *png = state().png;
  return true;
}

// The eight-byte PNG signature is checked before locking, and only that header is checked; a
// refused picture leaves the current text or picture in place.
bool MemoryClipboard::SetPicture(std::string_view png) {
  static constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.substr(0, kPngSignature.size()) != kPngSignature) return false;
  std::lock_guard lock(state().mutex);
  state().png.assign(png);
  state().text.clear();
  state().has_picture = true;
  state().has_text = false;
  return true;
}

// Registering a name again replaces its earlier maker.
void DialogRegistry::Register(std::string dialog_name, Maker maker) {
  makers_[std::move(dialog_name)] = std::move(maker);
}

// Looks the maker up by the presenter's DialogName; an unregistered name gives nullptr, and a
// registered one gives whatever its maker returns.
std::unique_ptr<DialogView> DialogRegistry::Create(DialogPresenter& presenter, WindowId parent) {
  const auto it = makers_.find(presenter.DialogName());
  return it == makers_.end() ? nullptr : it->second(presenter, parent);
}

// The bundle is one heap object, so services can point at its own members, and it is never freed,
// so the reference outlives static destruction. The launcher pointer in services and the one held
// by the opener are both the ProcessLauncher() object.
const UiServices& SilentServices() {
  struct Bundle {
    SilentMessageBox message_box;
    UrlOpener opener{ProcessLauncher()};
    DialogRegistry dialogs;  // no views
    NoProgressViews progress;
    NoHelp help;
    NoWindows windows;
    MemoryClipboard clipboard;
    NoTray tray;
    UiServices services{&message_box, &opener, &ProcessLauncher(), &dialogs, &progress,
                        &help,        &windows, &clipboard,         &tray};
  };
  static auto* bundle = new Bundle;  // never destroyed: usable at exit
  return bundle->services;
}

namespace {

// Atomic so that installing and reading from different threads always see a whole pointer; null
// means nothing is installed.
std::atomic<const UiServices*>& Installed() {
  static std::atomic<const UiServices*> installed{nullptr};
  return installed;
}

}  // namespace

// Falls back to the silent bundle while no ServiceHooks is alive.
const UiServices& InstalledServices() {
  const UiServices* installed = Installed().load();
  return installed ? *installed : SilentServices();
}

// Holds what the constructor replaced, so the destructor can put it back.
struct ServiceHooks::Saved {
  const UiServices* services = nullptr;
  platform::system::ClipboardTextHook clipboard;
  platform::system::PumpHook pump;
  bool pump_replaced = false;
};

// exchange returns the previous installation, so nested ServiceHooks restore each other as they
// end. A bundle without a clipboard installs an empty clipboard hook, which still replaces the old
// one. The pump is replaced only when one is given, and pump_replaced keeps the destructor from
// touching it otherwise.
ServiceHooks::ServiceHooks(const UiServices& services, platform::system::PumpHook pump)
    : saved_(std::make_unique<Saved>()) {
  saved_->services = Installed().exchange(&services);
  ClipboardService* clipboard = services.clipboard;
  platform::system::ClipboardTextHook read;
  if (clipboard) {
    // Captures the raw clipboard pointer, so that clipboard must outlive this installation; it
    // returns nullopt while the clipboard holds no text.
    read = [clipboard]() -> std::optional<std::string> {
      std::string text;
      if (!clipboard->GetText(&text)) return std::nullopt;
      return text;
    };
  }
  saved_->clipboard = platform::system::SetClipboardTextHook(std::move(read));
  if (pump) {
    saved_->pump = platform::system::SetPumpHook(std::move(pump));
    saved_->pump_replaced = true;
  }
}

// Restores the services, the clipboard hook and, only if it was replaced, the pump seen at
// construction. Objects must end in the reverse order of their construction for these saved values
// to be the right ones.
ServiceHooks::~ServiceHooks() {
  Installed().store(saved_->services);
  platform::system::SetClipboardTextHook(std::move(saved_->clipboard));
  if (saved_->pump_replaced) platform::system::SetPumpHook(std::move(saved_->pump));
}

}  // namespace platform::ui
