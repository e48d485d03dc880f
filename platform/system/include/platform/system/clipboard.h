// The clipboard's text, through a hook.
//
// Linux has no clipboard without a display, so reading it is a hook that a
// GUI installs (the UI services install theirs); without one there is no
// clipboard text. The hook is process-wide state of the platform library,
// built like the pump hook: thread-safe, and run on the calling thread
// outside any lock.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/api.h"

namespace platform::system {

// Gives the clipboard's text in the ANSI text format (Windows-1252 bytes),
// or nullopt when the clipboard does not open or holds no text.
using ClipboardTextHook = std::function<std::optional<std::string>()>;

// Installs `hook` (an empty function removes it) and returns the hook it
// replaces.
PLATFORM_API ClipboardTextHook SetClipboardTextHook(ClipboardTextHook hook);

// The clipboard's text through the installed hook; nullopt without one.
PLATFORM_API std::optional<std::string> ClipboardText();

}  // namespace platform::system
