// Shortcut files: a link to a program with its arguments, working folder,
// icon and description, kept as a Desktop Entry (the format that desktop
// menus, the desktop and autostart read).
//
// A link file holds one "[Desktop Entry]" group: the standard keys Type
// (Application), Version, Name (the file's name without its extension),
// Exec (target and arguments in native form, quoted by the Desktop Entry
// rules; for a target that exists and is a document or a folder rather than
// a program, "xdg-open" and the target, so the desktop's opener opens it),
// Path, Icon and Comment, and beside them the keys X-Velmora-Target,
// -Arguments, -WorkingFolder, -IconFile, -IconIndex and -Description, which
// keep every field exactly as given, so that what is saved loads back
// unchanged. A file without those keys (written by hand or by another
// program) is read from its standard keys. The file is UTF-8; the fields
// are Windows-1252 texts (system path texts for the paths). Values use the
// Desktop Entry escapes ("\\", "\n", "\r", "\t", "\s").
//
// Desktop menus, the desktop and autostart list only "*.desktop" files, so
// a link that should show there gets a copy of the same entry beside it,
// named like the link with the extension ".desktop".
//
// Saving replaces the file atomically. Loading reads at most
// kMaxLinkBytes and fails cleanly on anything that is not such an entry.
// Thread-safe (no shared state).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::system {

// The largest link file read.
inline constexpr size_t kMaxLinkBytes = 64 * 1024;

// What a link holds; texts are Windows-1252.
struct LinkData {
  std::string target;          // the program (a system path text)
  std::string arguments;       // its command-line arguments, as one text
  std::string working_folder;  // the folder it starts in
  std::string icon_file;       // the file holding its icon
  int icon_index = 0;          // the icon's number in that file
  std::string description;     // a line of text about it
  bool operator==(const LinkData&) const = default;
};

// The Desktop Entry text of a link whose file is named `file_name`
// (Windows-1252; its extension is dropped for Name). `exec_arguments` are
// the words of `data.arguments` as the caller's command-line rules split
// them; they make up the Exec line behind the target.
PLATFORM_API std::string FormatLink(const LinkData& data, std::string_view file_name,
                                    const std::vector<std::string>& exec_arguments);

// Reads a link text. False, with `data` reset, for a text that is not a
// Desktop Entry with a target (no group, no Exec and no X-Velmora-Target,
// a malformed Exec line or icon index, more than kMaxLinkBytes).
PLATFORM_API bool ParseLink(std::string_view text, LinkData& data);

// FormatLink written atomically to `native_path` (created readable by all).
PLATFORM_API bool SaveLink(const std::string& native_path, const LinkData& data,
                           const std::vector<std::string>& exec_arguments,
                           std::string* error = nullptr);

// ParseLink of the file at `native_path` (a regular file only).
PLATFORM_API bool LoadLink(const std::string& native_path, LinkData& data,
                           std::string* error = nullptr);

// The native path of a link's Desktop Entry copy: its extension replaced
// by ".desktop" (added when it has none).
PLATFORM_API std::string DesktopCopyPath(const std::string& native_link_path);

// Writes / removes the ".desktop" copy of the link at `native_link_path`.
// Removing a copy that is not there succeeds.
PLATFORM_API bool SaveDesktopCopy(const std::string& native_link_path, const LinkData& data,
                                  const std::vector<std::string>& exec_arguments,
                                  std::string* error = nullptr);
PLATFORM_API bool RemoveDesktopCopy(const std::string& native_link_path);

}  // namespace platform::system
