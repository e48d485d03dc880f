// File-type associations under HKEY_CLASSES_ROOT, and opening documents and
// web addresses with the registered program.
//
// An extension key (".doc") names a file-type id in its default value; the
// type's key holds a display name and, per verb, "<type>\Shell\<verb>\command"
// with the command line; a "CurVer" sub-key names the type id of the current
// version. Thread-safe except where said.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

// Adds the verb's command to the type that owns `extension`; when no type
// owns it, makes one from `type_name` (blanks become "_"), links the
// extension to it and gives it the display name. Nothing happens for an
// empty verb or command, or when there is no type and no name to make one.
QOB_COMMON_API void RegisterShellVerb(std::string_view extension, std::string_view type_name,
                                      std::string_view verb, std::string_view command);

// Deletes the verb's command key and verb key of the extension's type; the
// type and the extension's link stay.
QOB_COMMON_API void UnregisterShellVerb(std::string_view extension, std::string_view verb);

// The program of the class's (or extension's) open command, following
// "CurVer" (at most 16 steps; a chain that returns to a class ends with
// false): quotes, "%" arguments, switches and trailing blanks cut.
QOB_COMMON_API bool GetOpenCommandProgram(std::string_view name, std::string& program);

// Opens a document or an address. A target whose first four characters are
// "http" (any case) goes to the registered browser: the first non-empty open
// command of "htmlfile", "http", "https" (OpenCommandToArgv, the address as
// one argument); everything else, and the browser road when it has no
// command or its program cannot start, goes to the desktop opener (which
// refuses a target beginning with "-"). `window`, `verb`, `parameters`,
// `folder` and `show` are accepted for the callers' sake; the opener takes
// only the target. No result.
QOB_COMMON_API void ShellOpenUrl(intptr_t window, std::string_view verb, std::string_view target,
                                 std::string_view parameters, std::string_view folder, int show);

}  // namespace qob::common
