/*
 * Implements the services of a host without a display, with a launcher that is a callable. The
 * message box logs to stderr and answers with a declining choice. The launcher starts a process
 * and reports only whether it started. The URL opener checks each address against an http, https
 * and mailto allow-list and passes an accepted one unchanged, as one argument, to the desktop
 * opener. SilentServices bundles static instances of the message box and opener.
 */
#include "platform/ui/services.h"

#include <cctype>
#include <cstdio>

#include "platform/system/process.h"

namespace platform::ui {

int SilentMessageBox::Show(std::string_view text, std::string_view caption, unsigned flags) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
               static_cast<int>(text.size()), text.data());
  // Only the low four bits are compared; any button set not listed answers kIdOk.
  switch (flags & 0xF) {
    case kMbOkCancel:
    case kMbYesNoCancel:
      return kIdCancel;
    case kMbYesNo:
      return kIdNo;
    default:
      return kIdOk;
  }
}

// Each call starts a new process and returns as soon as it has started or failed; nothing is
// waited on.
Launcher ProcessLauncher() {
  return [](const std::vector<std::string>& argv) {
    std::string error;
    auto process = platform::system::Process::Start(argv, &error);
    return process.IsStarted();
  };
}

UrlOpener::UrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

// Follows the same order of checks as the allow-list above. Each byte is passed to tolower as
// unsigned char, because a negative char value is undefined for tolower.
std::string UrlOpener::RefusalReason(std::string_view address) {
  if (address.empty()) return "empty address";
  for (unsigned char c : address) {
    if (c < 0x20 || c == 0x7F) return "control character in the address";
  }
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos) return "no scheme";
  std::string scheme(address.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view rest = address.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (rest.substr(0, 2) != "//" || rest.size() == 2) return "no host";
    return {};
  }
  if (scheme == "mailto") return rest.empty() ? "no recipient" : std::string();
  return "scheme \"" + scheme + "\" is not opened";
}

bool UrlOpener::Open(std::string_view address) const {
  const std::string reason = RefusalReason(address);
  if (!reason.empty()) {
    std::fprintf(stderr, "refused to open \"%.*s\": %s\n", static_cast<int>(address.size()),
                 address.data(), reason.c_str());
    return false;
  }
  // The address is passed unconverted, as a single argument after the opener.
  return launcher_({platform::system::kDesktopOpener, std::string(address)});
}

// The function-local statics are built once, on the first call; the bundle points at them, so the
// returned reference stays valid for the rest of the program.
const UiServices& SilentServices() {
  static SilentMessageBox message_box;
  static const UrlOpener opener;
  static const UiServices services{&message_box, &opener};
  return services;
}

}  // namespace platform::ui
