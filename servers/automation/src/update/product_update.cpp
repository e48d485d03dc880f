/*
 * Decides whether the outside update program is due. FindUpdateTask locates the update task in a
 * TaskSource, IsUpdateDue takes that task's last run (or the caller's stored time, which
 * ReadStoredTime decodes) and compares the whole days since then with the period of the task's
 * first trigger.
 */
#include "update/product_update.h"

#include "platform/text/case_table.h"
#include "qob/common/path_text.h"

namespace lingoport {

namespace {

using platform::system::LocalTime;

constexpr int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Counts years from March, so a leap day falls last in its year; 1970-01-01 becomes year 1969,
  // era 4, day of year 306, day of era 135080, and 4*146097+135080-719468 gives 0.
  year -= month <= 2 ? 1 : 0;
  // Floors the division for negative years, so year -1 falls in era -1, not era 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  const int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

int64_t Seconds(const LocalTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 +
         t.second;
}

int PeriodDays(const std::optional<ScheduledTask>& task) {
  if (!task || !task->first_trigger) return 30;
  switch (*task->first_trigger) {
    case TaskTrigger::kDaily:
      return 1;
    case TaskTrigger::kWeekly:
      return 7;
    default:
      return 30;
  }
}

}  // namespace

std::optional<LocalTime> ReadStoredTime(const uint8_t (&bytes)[kStoredTimeBytes]) {
  int fields[8];
  // Each field is two bytes, low byte first.
  for (size_t i = 0; i < 8; ++i) fields[i] = bytes[2 * i] | (bytes[2 * i + 1] << 8);
  const LocalTime t{fields[0], fields[1], fields[2], fields[3],
                    fields[4], fields[5], fields[6], fields[7]};
  // Bounds are checked field by field only; the day is not checked against the month's length.
  const bool valid = t.year >= 1601 && t.year <= 30827 && t.month >= 1 && t.month <= 12 &&
                     t.day >= 1 && t.day <= 31 && t.hour <= 23 && t.minute <= 59 &&
                     t.second <= 59 && t.milliseconds <= 999;
  if (!valid) return std::nullopt;
  return t;
}

std::optional<ScheduledTask> FindUpdateTask(TaskSource* source, std::string_view task_name) {
  if (!source || task_name.empty()) return std::nullopt;
  // The name is cut before the extension is set, so a long name loses its tail and then gets
  // ".job".
  const std::string job = qob::common::ChangeExtension(task_name.substr(0, kMaxTaskName), ".job");
  for (const std::string& item : source->WorkItems()) {
    // The first case-insensitive match decides; if Read fails for it, no later item is tried.
    if (platform::text::CompareNoCase(item, job) == 0) return source->Read(item);
  }
  return std::nullopt;
}

int64_t WholeDaysBetween(const LocalTime& from, const LocalTime& to) {
  // 23 hours apart gives 0 days, and 47 hours gives 1.
  return (Seconds(to) - Seconds(from)) / kSecondsPerDay;  // rounds towards zero
}

bool IsUpdateDue(TaskSource* source, std::string_view task_name, const LocalTime& last_known,
                 const LocalTime& now) {
  const std::optional<ScheduledTask> task = FindUpdateTask(source, task_name);
  const LocalTime& last_run = task && task->last_run ? *task->last_run : last_known;
  // A weekly task last run 6 days 23 hours ago gives 6 < 7, so not due yet.
  return WholeDaysBetween(last_run, now) >= PeriodDays(task);
}

}  // namespace lingoport
