// The running-instance marker and its query.

#include "netglot/running_marker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "client/instance_channel.h"
#include "client/local_socket.h"

namespace netglot {
namespace {

// The file name without folder and extension.
std::string ProgramName(std::string_view program_path) {
  // Example: "/opt/v/Sarnet" gives "Sarnet" and "/x/app.bin" gives "app"; a dot at position 0, as
  // in ".hidden", is kept as part of the name.
  const size_t slash = program_path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? program_path : program_path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace

// Reads an optional '-' and then leading digits only: "12abc" gives 12, while " 12", "-", "abc"
// and an empty text give 0. A value that would pass INT64_MAX also gives 0, so 0 is the one answer
// for no id.
int64_t ParseMarkerText(std::string_view text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  int64_t value = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // The test runs before the multiply, so value * 10 + digit never overflows.
    if (value > (INT64_MAX - digit) / 10) return 0;  // overflow: not an id
    value = value * 10 + digit;
    any = true;
  }
  if (!any) return 0;
  return negative ? -value : value;
}

// The marker's owner and any asker both build the channel name here; "Sarnet" and 4242 give
// "Sarnet resident 4242".
std::string ChannelTitle(std::string_view program_name, int64_t id) {
  return std::string(program_name) + " resident " + std::to_string(id);
}

CAppRunning::CAppRunning(std::string path, std::string_view program_path)
    : path_(path.empty() ? GetDefaultPath(program_path) : std::move(path)),
      program_name_(ProgramName(program_path)) {}

std::string CAppRunning::GetDefaultPath(std::string_view program_path) {
  const std::string name = ProgramName(program_path);
  const std::string folder = client::RuntimeFolder();
  if (name.empty() || folder.empty()) return {};
  return folder + "/" + name + ".tsk";
}

// A marker alone is not enough: the id counts only when a listener on that id's channel answers
// exactly kRunningAppAnswer. A stale or junk marker, or another program on the channel, yields 0,
// though window_ keeps the id that was read.
int64_t CAppRunning::FindRunning() {
  window_ = ReadMarker(path_);
  if (window_ == 0) return 0;
  const int64_t answer =
      client::AskInstance(ChannelTitle(program_name_, window_), {kRunningAppMessage, 0});
  return answer == kRunningAppAnswer ? window_ : 0;
}

bool CAppRunning::SetWindow(int64_t id) {
  window_ = id;
  return WriteMarker(path_, id);
}

bool CAppRunning::Remove() {
  window_ = 0;
  // Fails on an empty path or when unlink fails, for example when the marker is already gone;
  // window_ is cleared either way.
  return !path_.empty() && unlink(path_.c_str()) == 0;
}

int64_t CAppRunning::ReadMarker(const std::string& path) {
  if (path.empty()) return 0;
  // O_NONBLOCK keeps open from waiting on a FIFO in the marker's place, and O_NOFOLLOW refuses a
  // symbolic link; fstat then rejects anything but a regular file.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return 0;
  client::Fd guard(fd);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  char buffer[kMaxMarkerBytes];
  // One read of at most kMaxMarkerBytes, so a longer file is judged by its first bytes only.
  const ssize_t n = read(fd, buffer, sizeof(buffer));
  if (n <= 0) return 0;
  return ParseMarkerText(std::string_view(buffer, static_cast<size_t>(n)));
}

bool CAppRunning::WriteMarker(const std::string& path, int64_t id) {
  if (path.empty()) return false;
  const std::string text = std::to_string(id);
  // The text is written beside the marker under a per-process name and then renamed over it, so a
  // reader sees either the old text or the whole new one. The temp file is unlinked on any
  // failure.
  const std::string temp = path + "." + std::to_string(getpid()) + ".new";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok;
  {
    client::Fd guard(fd);
    ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

}  // namespace netglot
