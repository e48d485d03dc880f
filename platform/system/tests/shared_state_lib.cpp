// A tiny library built apart from the test program that reaches the
// process-wide state of the platform library; built twice, as
// libplatform_system_state_a.so and libplatform_system_state_b.so.
#include "platform/system/named_mutex.h"
#include "platform/system/pump.h"

#define STATE_EXPORT extern "C" __attribute__((visibility("default")))

STATE_EXPORT void StatePump() { platform::system::PumpMessages(); }

STATE_EXPORT void StateLock(const char* name) { platform::system::LockNamedMutex(name); }

STATE_EXPORT int StateTryLock(const char* name) {
  return platform::system::TryLockNamedMutex(name) ? 1 : 0;
}

STATE_EXPORT int StateUnlock(const char* name) {
  return platform::system::UnlockNamedMutex(name) ? 1 : 0;
}
