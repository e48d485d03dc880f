// Command-line texts: switches, the program part and its arguments.
//
// A command line is one Windows-1252 text: a program path, quoted when it
// holds blanks, then arguments and "/NAME=value" switches. A "/" starts a
// switch only at the start of the line or after a blank or a tab, so native
// paths ("/usr/bin/run /LOG=/var/log/a.log") survive; every Windows-form
// line gives what the Windows helpers gave. Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qob/common/api.h"

namespace qob::common {

// The value of the switch `name` (null or empty: "LOG"), or empty: the
// first "/NAME" (case ignored; a longer name that begins alike matches
// too), then the text after the first "=", ":" or blank behind it; a quoted
// value runs to its closing quote; the value ends before the next switch and
// loses blanks, quotes, apostrophes and backslashes at both ends.
QOB_COMMON_API std::string GetSwitchValue(std::string_view command_line, const char* name = nullptr);

// Length of the program part of an unquoted command line: up to the end of
// the first ".EXE", else ".COM", ".DLL", ".BAT" (in this order, case
// ignored) that is followed by a blank, a tab, a switch or the end; else up
// to the first blank; else the whole line.
QOB_COMMON_API size_t GetCommandProgramLength(std::string_view command_line);

// The program part without quotes and switches.
QOB_COMMON_API std::string GetCommandProgramPath(std::string_view command_line);

// The text after the program part, trimmed of blanks, quotes and
// apostrophes; empty after a quoted program that lacks its closing quote.
QOB_COMMON_API std::string GetCommandArguments(std::string_view command_line);

// Splits a program path that carries arguments behind its extension
// ("C:\x\p.exe -a" gives "C:\x\p.exe" and "-a"): when a blank stands at
// most three characters after the path's last dot, `path` is cut before it
// and `arguments` receives the rest without leading blanks; otherwise the
// path stays whole and `arguments` is empty.
QOB_COMMON_API void SplitCommandLine(std::string& path, std::string& arguments);

// Splits a command-line text into an argument vector by the Windows rules:
// blanks and tabs separate arguments outside double quotes; a double quote
// opens or closes a quoted stretch and is dropped; 2n backslashes before a
// double quote give n backslashes and the quote acts, 2n+1 give n and a
// literal quote; backslashes before anything else stay as written. Linear
// in the text.
QOB_COMMON_API std::vector<std::string> SplitArguments(std::string_view command_line);

// The argument vector of a registered open command (such as
// "\"C:\Browser\b.exe\" \"%1\"") for `target`: the command is split as
// SplitArguments does, the target replaces each "%1" within its argument,
// or is appended as the last argument when no argument holds "%1". Empty
// for an empty command. The target is always one argument, whatever it holds.
QOB_COMMON_API std::vector<std::string> OpenCommandToArgv(std::string_view command,
                                                          std::string_view target);

// The argument vector as the operating system takes it: every argument
// converted from Windows-1252 to UTF-8, and a Windows-form program path
// ("C:\Tools\run.exe") mapped through the drive map. False when the
// program's drive is not mapped.
QOB_COMMON_API bool ToNativeArgv(std::vector<std::string>& argv);

}  // namespace qob::common
