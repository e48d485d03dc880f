// The scheduled tasks the product update check reads: an abstract source in
// place of the desktop's task scheduler, which this system does not have,
// and an in-memory source for tests and hosts that keep their own list.
//
// A source is only ever read: nothing here creates, changes, starts or runs
// a task or a service.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/clock.h"

namespace lingoport {

// How a task's trigger fires, numbered as the scheduler's trigger types.
enum class TaskTrigger {
  kOnce = 0,
  kDaily = 1,
  kWeekly = 2,
  kMonthlyDate = 3,
  kMonthlyDayOfWeek = 4,
  kOnIdle = 5,
  kAtSystemStart = 6,
  kAtLogon = 7,
};

// What the check reads of one task.
struct ScheduledTask {
  // The work item's name, with its ".job" extension.
  std::string work_item;
  // The type of the task's first trigger; none for a task without one.
  std::optional<TaskTrigger> first_trigger;
  // Its most recent run, in local time; none while it has never run.
  std::optional<platform::system::LocalTime> last_run;
};

class TaskSource {
 public:
  virtual ~TaskSource() = default;
  // The names of every work item the source holds, in its own order.
  virtual std::vector<std::string> WorkItems() = 0;
  // The task of the work item named exactly `work_item`; none when there
  // is no such item or it cannot be read.
  virtual std::optional<ScheduledTask> Read(std::string_view work_item) = 0;
};

// A source over a list the caller fills. Not thread-safe.
class MemoryTaskSource final : public TaskSource {
 public:
  std::vector<ScheduledTask> tasks;

  std::vector<std::string> WorkItems() override {
    std::vector<std::string> names;
    for (const ScheduledTask& task : tasks) names.push_back(task.work_item);
    return names;
  }
  std::optional<ScheduledTask> Read(std::string_view work_item) override {
    for (const ScheduledTask& task : tasks)
      if (task.work_item == work_item) return task;
    return std::nullopt;
  }
};

}  // namespace lingoport
