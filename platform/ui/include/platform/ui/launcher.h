// Starting programs and opening addresses: the process launcher and the
// URL opener over it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::ui {

// Starts programs from an argument vector, never through a shell: each
// argument reaches the program whole. argv[0] is the program (searched in
// PATH when it holds no "/"; a Windows-form path goes through the drive map).
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts the program and does not wait for it; false when it could not
  // be started.
  virtual bool Start(const std::vector<std::string>& argv) = 0;
  // Starts the program and waits for its end, pumping the caller's messages
  // (platform/system/pump.h) meanwhile; the exit code goes to `exit_code`
  // when given (-1 when it did not start). False, at once, when it could not
  // be started.
  virtual bool StartAndWait(const std::vector<std::string>& argv, int* exit_code = nullptr) = 0;
};

// The launcher of the real system (platform/system's Process); one object
// for the whole process, never destroyed.
PLATFORM_API Launcher& ProcessLauncher();

// Opens addresses taken from settings and catalogues. Only http, https and
// mailto addresses open (scheme in any case), each handed to the desktop
// opener as its one argument (UTF-8); anything else (file:, a program name, an
// option, a control character) is refused with a logged reason, so that no
// such text can start a program. The launcher is the caller's and outlives
// the opener.
class PLATFORM_API UrlOpener {
 public:
  explicit UrlOpener(Launcher& launcher = ProcessLauncher());

  // Why `address` may not be opened, or empty when it may.
  static std::string RefusalReason(std::string_view address);

  // True when the opener was started for `address`.
  bool Open(std::string_view address) const;

 private:
  Launcher* launcher_;
};

}  // namespace platform::ui
