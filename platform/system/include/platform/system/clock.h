// Clock, sleeping, heap compaction and the system version query.
//
// TickCount64, GetLocalTime and Sleep read and wait on the process-wide
// clock: the system's own, or one that a test installs with SetClock so that
// waits of seconds cost nothing. The platform's own child waits
// (Process::Wait) always use the system's monotonic clock. Thread-safe.
#pragma once

#include <cstdint>

#include "platform/api.h"

namespace platform::system {

// Milliseconds of a monotonic clock (never goes back, not changed by setting
// the date); the start is unspecified.
PLATFORM_API uint64_t TickCount64();

// The low 32 bits of TickCount64: wraps after about 49.7 days, as the
// system's tick count does; callers compare differences.
PLATFORM_API uint32_t TickCount();

// The local date and time, with the fields of the system's time record.
struct LocalTime {
  int year = 0;          // for example 2024
  int month = 0;         // 1..12
  int day_of_week = 0;   // 0 = Sunday .. 6 = Saturday
  int day = 0;           // 1..31
  int hour = 0;          // 0..23
  int minute = 0;        // 0..59
  int second = 0;        // 0..60 (a leap second)
  int milliseconds = 0;  // 0..999
};

// Now, in the time zone of the process (TZ, else the system's zone).
PLATFORM_API LocalTime GetLocalTime();

// 100-nanosecond intervals since 1601-01-01 UTC (the system's file time),
// in whole milliseconds, from the process-wide clock.
PLATFORM_API uint64_t UtcFileTime();

// Waits `ms` milliseconds on the process-wide clock (a test clock may
// return at once and move its time on instead).
PLATFORM_API void Sleep(uint32_t ms);

// A clock of the caller's: what TickCount64, GetLocalTime and Sleep use
// while installed. Its functions may be called from any thread.
class PLATFORM_API Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t TickCount64() = 0;
  virtual LocalTime Now() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  // The UTC time as a file time (see UtcFileTime); the system's unless a
  // clock gives its own.
  virtual uint64_t UtcFileTime();
};

// Installs `clock` (null restores the system's) and returns the clock it
// replaces. The caller keeps ownership and keeps it alive while installed.
PLATFORM_API Clock* SetClock(Clock* clock);

// The system's UTC file time, whatever clock is installed.
PLATFORM_API uint64_t SystemUtcFileTime();

// The system's monotonic milliseconds, whatever clock is installed.
PLATFORM_API uint64_t SystemTickCount64();

// Compacting the process heap has no counterpart here; a no-op kept so the
// callers that compact before each step need no change.
PLATFORM_API void CompactHeap();

// Platform identifier of the NT family, as the version query reports it.
inline constexpr uint32_t kPlatformWin32Nt = 2;

struct WindowsVersion {
  uint32_t major = 0;        // major version
  uint32_t minor = 0;        // minor version
  uint32_t build = 0;        // build number
  uint32_t platform_id = 0;  // kPlatformWin32Nt
};

// One fixed answer: the NT family, version 6.1 (build 7601). Callers that
// branch on the version take their NT, version-6-or-later road.
PLATFORM_API WindowsVersion GetWindowsVersion();

// Test seam: makes GetWindowsVersion report `platform_id` (1 for the 9x
// family, 0 for a failed query) so the other roads of the callers can be
// exercised; a negative value restores the real answer. Returns the previous
// override (negative for none). Process-wide.
PLATFORM_API int OverridePlatformId(int platform_id);

}  // namespace platform::system
