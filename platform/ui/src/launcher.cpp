/*
 * Starts programs from an argument vector and opens addresses on the desktop only after checking
 * them against an allow-list. One process-wide launcher is returned by reference, and UrlOpener
 * keeps only a pointer to whichever launcher it is given, so that launcher must outlive the
 * opener. An accepted address is converted to UTF-8 and passed as the single argument after the
 * desktop opener, never through a shell. A refused address is logged to stderr and the launcher is
 * not called.
 */
#include "platform/ui/launcher.h"

#include <cstdio>

#include "platform/system/process.h"
#include "platform/text/ascii.h"
#include "platform/text/codec.h"

namespace platform::ui {
namespace {

class SystemLauncher final : public Launcher {
 public:
  // Reports only whether the process started; nothing is waited on.
  bool Start(const std::vector<std::string>& argv) override {
    return platform::system::Process::Start(argv).IsStarted();
  }

  // exit_code is set to -1 first, so a failed start or wait still leaves a defined value; it
  // receives the child's code only after the wait succeeds.
  bool StartAndWait(const std::vector<std::string>& argv, int* exit_code) override {
    if (exit_code) *exit_code = -1;
    platform::system::Process process = platform::system::Process::Start(argv);
    if (!process.WaitPumping()) return false;
    if (exit_code) *exit_code = process.ExitCode();
    return true;
  }
};

}  // namespace

Launcher& ProcessLauncher() {
  static auto* launcher = new SystemLauncher;  // never destroyed: usable at exit
  return *launcher;
}

UrlOpener::UrlOpener(Launcher& launcher) : launcher_(&launcher) {}

std::string UrlOpener::RefusalReason(std::string_view address) {
  if (address.empty()) return "empty address";
  for (unsigned char c : address) {
    if (c < 0x20 || c == 0x7F) return "control character in the address";
  }
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos) return "no scheme";
  const std::string scheme = text::AsciiLower(address.substr(0, colon));
  const std::string_view rest = address.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (rest.substr(0, 2) != "//" || rest.size() == 2) return "no host";
    return {};
  }
  // A mailto address only needs something after the colon.
  if (scheme == "mailto") return rest.empty() ? "no recipient" : std::string();
  return "scheme \"" + scheme + "\" is not opened";
}

// Returns false both for a refusal and when the launcher fails to start the opener.
bool UrlOpener::Open(std::string_view address) const {
  const std::string reason = RefusalReason(address);
  if (!reason.empty()) {
    std::fprintf(stderr, "refused to open \"%.*s\": %s\n", static_cast<int>(address.size()),
                 address.data(), reason.c_str());
    return false;
  }
  // Windows-1252 inside, UTF-8 on the command line.
  return launcher_->Start({platform::system::kDesktopOpener, platform::text::Cp1252ToUtf8(address)});
}

}  // namespace platform::ui
