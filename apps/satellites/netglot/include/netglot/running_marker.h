// The web translator's running-instance marker: a file that holds the
// resident instance's window id, and the query that tells whether that id
// still belongs to a running web translator.
//
// The marker lives in the user's runtime folder (the program's folder is
// not the user's to write, and an instance is per user), named after the
// program with the extension ".tsk". Its whole content is the id as "%d"
// text, no terminator. It is replaced atomically (written beside, then
// renamed), so a process killed mid-write leaves the old marker or none.
//
// The id names the resident's instance channel (ChannelTitle); a running
// web translator answers kRunningAppMessage there with kRunningAppAnswer.
// Anything else (nothing listening, another program, another answer) is no
// instance. UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace netglot {

inline constexpr uint32_t kRunningAppMessage = 0x8065;
inline constexpr int64_t kRunningAppAnswer = 0xF0F0F0F0;
// The most bytes a marker is read for: far more than any id needs.
inline constexpr size_t kMaxMarkerBytes = 64;

// The number at the start of `text`: an optional "-" and decimal digits;
// 0 when there are none or they overflow.
int64_t ParseMarkerText(std::string_view text);

// The channel title of the resident whose window id is `id`.
std::string ChannelTitle(std::string_view program_name, int64_t id);

class CAppRunning {
 public:
  // `path` empty: GetDefaultPath of `program_path`.
  CAppRunning(std::string path, std::string_view program_path);

  // The runtime folder + the program's file name with ".tsk"; empty when
  // the runtime folder cannot be had or the program has no name.
  static std::string GetDefaultPath(std::string_view program_path);

  // The id of the running resident, 0 when none answers as one.
  int64_t FindRunning();
  // Records `id` and writes the marker; false when it cannot be written.
  bool SetWindow(int64_t id);
  // Forgets the id and deletes the marker.
  bool Remove();

  // 0 for an empty path, a missing or unreadable file, a file that is not
  // a regular file (a FIFO is never opened for a blocking read).
  static int64_t ReadMarker(const std::string& path);
  static bool WriteMarker(const std::string& path, int64_t id);

  const std::string& path() const { return path_; }
  int64_t window() const { return window_; }
  const std::string& program_name() const { return program_name_; }

 private:
  std::string path_;
  std::string program_name_;
  int64_t window_ = 0;
};

}  // namespace netglot
