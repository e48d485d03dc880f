// File helpers shared inside the system layer (not exported).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/files.h"

struct stat;

namespace platform::system::internal {

// Reads the rest of the open file `fd` into `data`; false with *err set when
// reading fails (EFBIG when it holds more than `max_bytes`).
bool ReadFd(int fd, std::string& data, size_t max_bytes, int* err);

// The stamp of a file's status.
FileStamp StampOfStat(const struct stat& st);

// "<what> <path>: <strerror(err)>".
std::string ErrnoText(std::string_view what, const std::string& path, int err);

// WriteFileAtomic with a hook run after the temporary file is flushed and
// before the rename (the registry's crash test uses it). Sets *error as
// WriteFileAtomic does; `errno_out` receives the failing call's errno.
bool WriteFileAtomicHooked(const std::string& path, std::string_view data, unsigned mode,
                           const std::function<void(const std::string& temp_path)>& before_rename,
                           std::string* error, int* errno_out);

}  // namespace platform::system::internal
