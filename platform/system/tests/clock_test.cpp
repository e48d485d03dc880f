/*
 * Tests of the clock layer. Tick counts never go back, and the 32-bit count is the low part of the
 * 64-bit one. Local time fields stay within calendar ranges, and the reported Windows version is
 * always NT 6.1. SetClock installs a caller's Clock and returns the one it replaced; the installed
 * clock then serves TickCount64, GetLocalTime, Sleep and UtcFileTime, while SystemTickCount64
 * keeps reading the system. Each test that installs a clock restores the previous one, so later
 * tests see the default again.
 */
#include "platform/system/clock.h"

#include <time.h>

#include <gtest/gtest.h>

namespace platform::system {
namespace {

TEST(Clock, TickCountNeverGoesBack) {
  uint64_t last = TickCount64();
  for (int i = 0; i < 1000; ++i) {
    const uint64_t now = TickCount64();
    ASSERT_GE(now, last);
    last = now;
  }
  // The 32-bit count is the low part of the 64-bit one.
  const uint32_t low = TickCount();
  // Subtracting in uint32_t wraps around, so the check also holds across a 32-bit rollover: with
  // low = 5 and a low part of 0xFFFFFFFE, the difference is 7.
  EXPECT_LE(static_cast<uint32_t>(low - static_cast<uint32_t>(last)), 1000u);
}

TEST(Clock, LocalTimeFieldsAreInRange) {
  const time_t before = time(nullptr);
  const LocalTime t = GetLocalTime();
  tm expected{};
  localtime_r(&before, &expected);
  // The year may be one past the one read before, when the year turns between time() and
  // GetLocalTime(); tm_year counts from 1900.
  EXPECT_GE(t.year, expected.tm_year + 1900);
  EXPECT_LE(t.year, expected.tm_year + 1901);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, 31);
  EXPECT_GE(t.day_of_week, 0);
  EXPECT_LE(t.day_of_week, 6);
  EXPECT_LE(t.hour, 23);
  EXPECT_LE(t.minute, 59);
  // Up to 60 allows for a leap second.
  EXPECT_LE(t.second, 60);
  EXPECT_LE(t.milliseconds, 999);
}

TEST(Clock, OneFixedNtFamilyVersion) {
  CompactHeap();
  const WindowsVersion v = GetWindowsVersion();
  EXPECT_EQ(v.platform_id, kPlatformWin32Nt);
  EXPECT_EQ(v.major, 6u);  // callers take their version-6 road
  EXPECT_EQ(v.minor, 1u);
}

TEST(Clock, AnInstalledClockServesTicksTimeAndSleep) {
  // Ticks of this clock move only when Sleep is called, so the test sets time exactly: 5 plus a
  // 60000 ms sleep gives 60005.
  struct Fixed : Clock {
    uint64_t TickCount64() override { return now; }
    LocalTime Now() override {
      LocalTime t;
      t.year = 1999;
      return t;
    }
    void Sleep(uint32_t ms) override { now += ms; }
    uint64_t now = 5;
  } fixed;
  Clock* previous = SetClock(&fixed);
  platform::system::Sleep(60000);  // costs nothing
  EXPECT_EQ(TickCount64(), 60005u);
  EXPECT_EQ(GetLocalTime().year, 1999);
  EXPECT_NE(SystemTickCount64(), 60005u);  // the system's clock goes on
  // SetClock returns the clock it replaces, so putting the previous one back yields the fixed one.
  EXPECT_EQ(SetClock(previous), &fixed);
  EXPECT_NE(GetLocalTime().year, 1999);
}

TEST(Clock, UtcFileTimeCountsWholeMillisecondsSince1601) {
  const time_t before = time(nullptr);
  const uint64_t t = UtcFileTime();
  // Units are 100 ns, so 10000 of them make one millisecond; a remainder of zero means whole
  // milliseconds.
  EXPECT_EQ(t % 10000, 0u);
  // Dividing by 10,000,000 gives seconds; subtracting the seconds between 1601 and 1970 gives Unix
  // seconds.
  const uint64_t seconds = t / 10000000u - 11644473600u;  // back to the Unix epoch
  EXPECT_GE(seconds, static_cast<uint64_t>(before));
  // The 2-second margin allows for a second boundary between time() and UtcFileTime().
  EXPECT_LE(seconds, static_cast<uint64_t>(before) + 2);

  // A clock of the caller's gives its own, or the system's by default.
  struct Fixed : Clock {
    uint64_t TickCount64() override { return 0; }
    LocalTime Now() override { return {}; }
    void Sleep(uint32_t) override {}
    // Only this clock overrides UtcFileTime. Plain does not, so its calls reach Clock's default,
    // which reads the system's time, at least t.
    uint64_t UtcFileTime() override { return 42; }
  } fixed;
  struct Plain : Clock {
    uint64_t TickCount64() override { return 0; }
    LocalTime Now() override { return {}; }
    void Sleep(uint32_t) override {}
  } plain;
  Clock* previous = SetClock(&fixed);
  EXPECT_EQ(UtcFileTime(), 42u);
  SetClock(&plain);
  EXPECT_GE(UtcFileTime(), t);
  SetClock(previous);
}

}  // namespace
}  // namespace platform::system
