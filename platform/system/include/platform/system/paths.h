// Path texts of the system and the map from them to native paths.
//
// Inside the system a path is a Windows-1252 text in Windows form
// ("C:\\Data\\Es.dic", "Rules\\Es.cmd") or in native form
// ("/usr/share/velmora/Es.dic"). "\" and "/" are both separators in such a
// text, so a file name can not hold a backslash. A native path is what the
// operating system takes: UTF-8 bytes, "/" between names.
//
// The drive map sends "X:\\..." below a folder of our choice; it starts empty
// and is process-wide. Names compare as the file system does: as exact bytes
// (case-sensitive). Thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::system {

// True for "\" and "/".
PLATFORM_API bool IsPathSeparator(char c);

// True when the text is a native absolute path: it begins with one separator
// ("/usr/x", and "\\usr\\x" alike) but not two ("\\\\server\\share").
PLATFORM_API bool IsNativePath(std::string_view path);

// Maps drive letter `drive` (A-Z, either case) to the native folder `folder`;
// an empty folder removes the mapping. False for a character that is not a
// drive letter.
PLATFORM_API bool SetDriveFolder(char drive, std::string folder);

// The native folder of a drive letter; empty when the drive is not mapped.
PLATFORM_API std::string DriveFolder(char drive);

// The native path of a system path text:
// - "X:\\a\\b" (or "X:a\\b") -> the drive's folder + "/a/b"; "." and ".."
//   are resolved by text and ".." stops at the drive's root, so the result
//   never leaves the drive's folder. An unmapped drive fails.
// - a native absolute path passes through; only its "\" become "/".
// - a relative path ("Rules\\Es.cmd") stays relative, with "/" separators.
// - a network path ("\\\\server\\share") and an empty text fail.
// The text is converted from Windows-1252 to UTF-8. False on failure, with
// `native` emptied.
PLATFORM_API bool ToNativePath(std::string_view path, std::string& native);

// The system text of a native path (UTF-8 to Windows-1252; characters with
// no Windows-1252 byte become "?").
PLATFORM_API std::string FromNativePath(std::string_view native);

// `folder` and `name` joined by one separator: "/" when the folder is a
// native path, else "\". The folder's trailing and the name's leading
// separators are dropped; an empty folder gives the name, an empty name the
// folder, both unchanged.
PLATFORM_API std::string JoinPath(std::string_view folder, std::string_view name);

// The parts of a path text.
struct PathParts {
  // Everything before the last separator; a root keeps its separator ("/",
  // "C:\\"); a bare drive stays "C:". Empty when there is no separator.
  std::string folder;
  // The name after the last separator, with its extension.
  std::string file;
  // From the last "." of the file name on (".txt"); empty when the name has
  // no "." after its first character.
  std::string extension;
};
PLATFORM_API PathParts SplitPath(std::string_view path);

// File names compared as the file system compares them (exact bytes): <0, 0
// or >0.
PLATFORM_API int CompareFileNames(std::string_view a, std::string_view b);
PLATFORM_API bool SameFileName(std::string_view a, std::string_view b);

}  // namespace platform::system
