// The decision of the product update check: whether a run of the outside
// update program is due, from the update task's trigger and last run, or
// from the time of the last run the settings know.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/clock.h"
#include "update/task_source.h"

namespace lingoport {

// The update program, an outside program found in the installation's
// folders and started without arguments.
inline constexpr std::string_view kUpdateProgram = "VlmLUpdate.exe";
// The stored time of the last known run: a system time record of eight
// little-endian 16-bit fields (year, month, day of week, day, hour, minute,
// second, milliseconds).
inline constexpr size_t kStoredTimeBytes = 16;
// Task names are cut to this many characters before the look-up.
inline constexpr size_t kMaxTaskName = 259;

// The stored time as a local time; none when a field is out of its range
// (a damaged settings file).
std::optional<platform::system::LocalTime> ReadStoredTime(const uint8_t (&bytes)[kStoredTimeBytes]);

// The task named `task_name` (its extension set to ".job", compared with
// each work item's name ignoring case; the first match); none without a
// source, a name or a match.
std::optional<ScheduledTask> FindUpdateTask(TaskSource* source, std::string_view task_name);

// Whole days from `from` to `to`, both local times taken field by field,
// rounded towards zero (negative when `to` is earlier).
int64_t WholeDaysBetween(const platform::system::LocalTime& from,
                         const platform::system::LocalTime& to);

// Due when the whole days from the last run to `now` reach the period: the
// last run is the task's own, else `last_known` (no task, never run, no
// source); the period is 1 day for a daily first trigger, 7 for a weekly
// one and 30 for anything else, a task without triggers and no task.
bool IsUpdateDue(TaskSource* source, std::string_view task_name,
                 const platform::system::LocalTime& last_known,
                 const platform::system::LocalTime& now);

}  // namespace lingoport
