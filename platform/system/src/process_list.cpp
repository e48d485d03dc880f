/*
 * Lists, probes and stops Linux processes by reading /proc. ListProcesses walks the numeric
 * entries of /proc and skips any whose stat state is unreadable, zombie ('Z') or dead ('X'). It
 * fills each RunningProcess from the exe link (or from comm when the link gives nothing) and from
 * the real ids in status, then sorts the list by id. IsProcessAlive combines kill(id, 0) with the
 * same state test. TerminateProcessById sends SIGTERM, polls that test every 5 ms until the grace
 * time measured by SystemTickCount64 runs out, then sends SIGKILL and waits a little longer.
 */
#include "platform/system/process_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "files_internal.h"
#include "platform/system/clock.h"

namespace platform::system {
namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

// The small /proc file, or empty.
std::string ReadProcFile(const std::string& path) {
  std::string data;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return data;
  int err = 0;
  // Any failure reported by ReadFd, under its cap of 1 << 16 bytes, gives an empty result rather
  // than partial data.
  if (!internal::ReadFd(fd, data, 1 << 16, &err)) data.clear();
  close(fd);
  return data;
}

// The state letter of /proc/<id>/stat (after the command name in
// parentheses, which may itself hold ")"); 0 when unreadable.
char StateOf(pid_t id) {
  const std::string stat = ReadProcFile("/proc/" + std::to_string(id) + "/stat");
  const size_t close = stat.rfind(')');
  // For "42 (x) y) R 1", rfind finds the ')' before " R", so stat[close + 2] is 'R'; the bound
  // check returns 0 for an empty or truncated file.
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

std::string Executable(pid_t id) {
  char buf[4096];
  const std::string link = "/proc/" + std::to_string(id) + "/exe";
  const ssize_t n = readlink(link.c_str(), buf, sizeof buf);
  // A result that fills the whole buffer may be cut short, so it is treated like a failed read.
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};
  std::string path(buf, static_cast<size_t>(n));
  // A program whose file was replaced since it started (an update).
  if (path.size() > kDeletedSuffix.size() &&
      path.compare(path.size() - kDeletedSuffix.size(), kDeletedSuffix.size(), kDeletedSuffix) == 0)
    path.resize(path.size() - kDeletedSuffix.size());
  return path;
}

// The first (real) id of the "Uid:" or "Gid:" line of /proc/<id>/status.
long RealId(const std::string& status, std::string_view key) {
  size_t at = 0;
  while (at < status.size()) {
    // The last line may have no '\n'; min turns npos into the size so that line is still parsed.
    const size_t end = std::min(status.find('\n', at), status.size());
    const std::string_view line(status.data() + at, end - at);
    if (line.substr(0, key.size()) == key) {
      char* rest = nullptr;
      const std::string digits(line.substr(key.size()));
      // For "Uid:\t1000\t1001", strtol skips the tab and stops at the next one, giving the real id
      // 1000.
      const long id = std::strtol(digits.c_str(), &rest, 10);
      return rest != digits.c_str() && id >= 0 ? id : -1;
    }
    at = end + 1;
  }
  return -1;
}

void SleepBriefly(long ms) {
  timespec ts{0, ms * 1000000L};
  // nanosleep writes the time still left into ts, so a signal resumes the sleep rather than
  // restarting all of it.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

}  // namespace

std::vector<RunningProcess> ListProcesses() {
  std::vector<RunningProcess> out;
  DIR* dir = opendir("/proc");
  if (!dir) return out;
  while (const dirent* e = readdir(dir)) {
    char* end = nullptr;
    const long id = std::strtol(e->d_name, &end, 10);
    // Skips entries that are not wholly a positive number, such as "self".
    if (id <= 0 || !end || *end != '\0') continue;
    const pid_t pid = static_cast<pid_t>(id);
    const char state = StateOf(pid);
    if (state == 0 || state == 'Z' || state == 'X') continue;
    RunningProcess p;
    p.id = pid;
    p.executable = Executable(pid);
    if (!p.executable.empty()) {
      // Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept.
      p.name = p.executable.substr(p.executable.rfind('/') + 1);
    } else {
      p.name = ReadProcFile("/proc/" + std::to_string(pid) + "/comm");
      if (!p.name.empty() && p.name.back() == '\n') p.name.pop_back();
    }
    const std::string status = ReadProcFile("/proc/" + std::to_string(pid) + "/status");
    if (const long user = RealId(status, "Uid:"); user >= 0) p.user_id = static_cast<uid_t>(user);
    if (const long group = RealId(status, "Gid:"); group >= 0) p.group_id = static_cast<gid_t>(group);
    out.push_back(std::move(p));
  }
  closedir(dir);
  std::sort(out.begin(), out.end(),
            [](const RunningProcess& a, const RunningProcess& b) { return a.id < b.id; });
  return out;
}

bool IsProcessAlive(pid_t id) {
  // EPERM means the process exists but cannot be signalled, so it still counts as alive; ids at or
  // below zero are refused before kill.
  if (id <= 0 || kill(id, 0) != 0) return id > 0 && errno == EPERM;
  const char state = StateOf(id);
  return state != 0 && state != 'Z' && state != 'X';
}

bool TerminateProcessById(pid_t id, uint32_t grace_ms) {
  if (id <= 0) return false;
  // ESRCH means the process is already gone, which counts as success.
  if (kill(id, SIGTERM) != 0) return errno == ESRCH;
  const uint64_t until = SystemTickCount64() + grace_ms;
  while (IsProcessAlive(id)) {
    if (SystemTickCount64() >= until) {
      kill(id, SIGKILL);
      // After SIGKILL, waits at most 200 × 5 ms, about one second.
      for (int i = 0; i < 200 && IsProcessAlive(id); ++i) SleepBriefly(5);
      break;
    }
    SleepBriefly(5);
  }
  return !IsProcessAlive(id);
}

}  // namespace platform::system
