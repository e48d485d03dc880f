// Small file helpers on native paths (UTF-8, "/" separators; see paths.h for
// turning a system path text into one).
//
// Errors are values: each function returns false on failure and, when
// `error` is not null, a text naming the path and the system's reason.
// Thread-safe (no shared state). Descriptors are opened close-on-exec.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::system {

// Files larger than this are refused by ReadWholeFile unless the caller
// passes its own limit.
inline constexpr size_t kDefaultMaxFileBytes = size_t{1} << 30;

// Reads the whole file into `data`. Fails for a file larger than `max_bytes`.
PLATFORM_API bool ReadWholeFile(const std::string& path, std::string& data,
                                std::string* error = nullptr,
                                size_t max_bytes = kDefaultMaxFileBytes);

// Replaces the file atomically: writes a temporary file in the same folder
// (created with `mode`, less the umask), flushes it to disk, renames it over
// `path` and flushes the folder. A crash leaves the old file or the new one.
PLATFORM_API bool WriteFileAtomic(const std::string& path, std::string_view data,
                                  unsigned mode = 0644, std::string* error = nullptr);

// True when something exists at the path (a link is followed).
PLATFORM_API bool PathExists(const std::string& path);

// True when the path is a folder (a link is followed).
PLATFORM_API bool IsDirectory(const std::string& path);

// Removes a file, or an empty folder.
PLATFORM_API bool RemovePath(const std::string& path, std::string* error = nullptr);

// Creates the folder and its missing parents with `mode` (less the umask);
// succeeds when the folder exists already.
PLATFORM_API bool MakeDirectories(const std::string& path, unsigned mode = 0777,
                                  std::string* error = nullptr);

// Creates a new folder only the user may enter (0700) in the temporary
// folder (SpecialFolder::kTemp), named `prefix` + six random characters, and
// returns its path in `path`. The caller owns it and removes it.
PLATFORM_API bool MakePrivateTempDirectory(std::string_view prefix, std::string& path,
                                           std::string* error = nullptr);

}  // namespace platform::system
