/*
 * Gives wall time, monotonic ticks and sleeps from the POSIX clocks unless a Clock installed by
 * SetClock answers instead. The installed clock and a forced platform id are process-wide atomics,
 * swappable from any thread; the Windows version reported is otherwise fixed.
 */
#include "platform/system/clock.h"

#include <sys/time.h>
#include <time.h>

#include <atomic>
#include <cerrno>

namespace platform::system {
namespace {

// -1 means no override; a non-negative value replaces the platform id GetWindowsVersion reports.
std::atomic<int> g_platform_override{-1};
std::atomic<Clock*> g_clock{nullptr};

LocalTime SystemLocalTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const time_t seconds = now.tv_sec;
  tm parts{};
  localtime_r(&seconds, &parts);
  LocalTime out;
  out.year = parts.tm_year + 1900;
  out.month = parts.tm_mon + 1;
  out.day_of_week = parts.tm_wday;
  out.day = parts.tm_mday;
  out.hour = parts.tm_hour;
  out.minute = parts.tm_min;
  out.second = parts.tm_sec;
  // Truncates nanoseconds to milliseconds: 999999999 ns gives 999.
  out.milliseconds = static_cast<int>(now.tv_nsec / 1000000);
  return out;
}

}  // namespace

uint64_t SystemTickCount64() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

uint64_t SystemUtcFileTime() {
  // File times count from 1601; the Unix epoch is this many intervals later.
  constexpr uint64_t kUnixEpoch = 116444736000000000ull;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const uint64_t ms =
      static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  // Each millisecond is 10000 intervals of 100 ns, so precision stays at whole milliseconds.
  return kUnixEpoch + ms * 10000u;
}

uint64_t Clock::UtcFileTime() { return SystemUtcFileTime(); }

uint64_t UtcFileTime() {
  if (Clock* clock = g_clock.load()) return clock->UtcFileTime();
  return SystemUtcFileTime();
}

uint64_t TickCount64() {
  if (Clock* clock = g_clock.load()) return clock->TickCount64();
  return SystemTickCount64();
}

// Keeps the low 32 bits, so it wraps after 2^32 ms, about 49.7 days.
uint32_t TickCount() { return static_cast<uint32_t>(TickCount64()); }

LocalTime GetLocalTime() {
  if (Clock* clock = g_clock.load()) return clock->Now();
  return SystemLocalTime();
}

void Sleep(uint32_t ms) {
  if (Clock* clock = g_clock.load()) return clock->Sleep(ms);
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  // nanosleep writes the time left back into ts, so after a signal only the remainder is slept.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

Clock* SetClock(Clock* clock) { return g_clock.exchange(clock); }

void CompactHeap() {}

WindowsVersion GetWindowsVersion() {
  WindowsVersion v;
  v.major = 6;
  v.minor = 1;
  v.build = 7601;
  const int forced = g_platform_override.load();
  v.platform_id = forced >= 0 ? static_cast<uint32_t>(forced) : kPlatformWin32Nt;
  return v;
}

int OverridePlatformId(int platform_id) {
  // Negative values clear the override.
  return g_platform_override.exchange(platform_id < 0 ? -1 : platform_id);
}

}  // namespace platform::system
