// The message-pump hook.
//
// The engine drains its caller's message queue between the steps of long
// work by calling PumpMessages(). On Linux there is no per-thread queue to
// drain, so the call runs whatever hook the program installed (a GUI installs
// one that dispatches its pending events) and does nothing until then.
//
// The hook is process-wide state of the platform library: one hook whichever
// deliverable calls PumpMessages. Thread-safe: the hook runs on the calling
// thread, outside any lock, so it may itself call PumpMessages or SetPumpHook;
// a hook that must only run on the GUI thread checks that itself.
#pragma once

#include <functional>

#include "platform/api.h"

namespace platform::system {

using PumpHook = std::function<void()>;

// Installs `hook` (an empty function restores the no-op) and returns the hook
// it replaces.
PLATFORM_API PumpHook SetPumpHook(PumpHook hook);

// Runs the installed hook once; a no-op when none is installed.
PLATFORM_API void PumpMessages();

}  // namespace platform::system
