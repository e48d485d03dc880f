// The running processes, as /proc shows them, and ending one.
//
// Thread-safe; the list is a snapshot that may be out of date as soon as it
// is returned.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/api.h"

namespace platform::system {

struct RunningProcess {
  pid_t id = 0;
  // The native path of the program's file; empty when the system does not
  // tell (another user's process, a kernel thread).
  std::string executable;
  // The program's file name: the last part of `executable`, else the
  // process's command name (comm, at most 15 bytes).
  std::string name;
  // The user and group who ran it (the real ids, which a set-user-id
  // program does not change); -1 when the system does not tell.
  uid_t user_id = static_cast<uid_t>(-1);
  gid_t group_id = static_cast<gid_t>(-1);
};

// Every process that is alive (zombies, which have ended, are left out), in
// increasing id order.
PLATFORM_API std::vector<RunningProcess> ListProcesses();

// True while the process exists and has not ended (a zombie has ended).
PLATFORM_API bool IsProcessAlive(pid_t id);

// Asks the process to end (SIGTERM), waits up to `grace_ms` on the system
// clock for it to go, then ends it (SIGKILL). True when it is gone or a
// zombie afterwards.
PLATFORM_API bool TerminateProcessById(pid_t id, uint32_t grace_ms = 500);

}  // namespace platform::system
