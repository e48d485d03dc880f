// UI services: what server objects and dialogs ask of the desktop, behind
// small interfaces so that a host installs real ones and tests install
// fakes. An object receives the services from its module (injection); none
// reaches for a global.
//
// This holds the services the automation server needs first (message box,
// URL opener); the others join the bundle as their users come.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::ui {

// Button sets, icons and default buttons of a message box: the values of
// the MessageBox flags they stand for.
enum : unsigned {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbIconError = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconInformation = 0x40,
  kMbDefButton2 = 0x100,
};
// Ids of the pressed button.
enum : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows `text` (Windows-1252) under `caption` with the button, icon and
  // default-button `flags`; the id of the pressed button.
  virtual int Show(std::string_view text, std::string_view caption, unsigned flags) = 0;
};

// The message box of a host without a display: shows nothing, writes the
// text to the error stream, and answers Cancel when offered, else No,
// else OK.
class PLATFORM_API SilentMessageBox final : public MessageBoxService {
 public:
  int Show(std::string_view text, std::string_view caption, unsigned flags) override;
};

// Starts a program from an argument vector (never a shell); false when it
// could not be started. The desktop's opener is one such program.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

// The launcher of the real desktop: Process::Start, not waited for.
PLATFORM_API Launcher ProcessLauncher();

// Opens addresses taken from settings and catalogues. Only http, https and
// mailto addresses open (scheme in any case), each handed to the desktop
// opener as its one argument; anything else (file:, a program name, an
// option) is refused with a logged reason, so that no such text can start a
// program.
class PLATFORM_API UrlOpener {
 public:
  explicit UrlOpener(Launcher launcher = ProcessLauncher());

  // Why `address` may not be opened, or empty when it may.
  static std::string RefusalReason(std::string_view address);

  // True when the opener was started for `address`.
  bool Open(std::string_view address) const;

 private:
  Launcher launcher_;
};

// The services one module hands to its objects. Both pointers stay owned by
// the host and outlive the module's use of them.
struct UiServices {
  MessageBoxService* message_box = nullptr;
  const UrlOpener* url_opener = nullptr;
};

// The bundle of a host without a display (silent message box, the real URL
// opener); it lives for the whole process.
PLATFORM_API const UiServices& SilentServices();

}  // namespace platform::ui
