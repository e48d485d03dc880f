// The clipboard-text hook.
//
// Libraries without a toolkit (the parsing server's clipboard import) read
// the desktop's clipboard text through ReadClipboardText. The UI service
// bundle a host installs puts its clipboard here (platform/ui); until then
// there is no clipboard and the read fails.
//
// Process-wide state of the platform library, built like the pump hook:
// swapped under a lock, called outside it, on the calling thread.
#pragma once

#include <functional>
#include <string>

#include "platform/api.h"

namespace platform::system {

// Reads the clipboard's text (Windows-1252) into `text`; false when the
// clipboard holds no text or cannot be read.
using ClipboardTextHook = std::function<bool(std::string* text)>;

// Installs `hook` (an empty function removes it) and returns the hook it
// replaces.
PLATFORM_API ClipboardTextHook SetClipboardTextHook(ClipboardTextHook hook);

// The clipboard's text through the installed hook; false, `text` untouched,
// when none is installed or it has no text.
PLATFORM_API bool ReadClipboardText(std::string* text);

}  // namespace platform::system
