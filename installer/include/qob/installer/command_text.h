// The installer's command-line text made from a program's argument vector,
// written as Windows command lines write it, so that switch parsing
// (GetSwitchValue) and the path tests see what they would see there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qob::installer {

// The arguments joined by blanks. An argument holding a blank or tab is
// quoted: a switch "/NAME=value" (or ":") as /NAME="value", any other whole
// in double quotes; one that already holds a double quote stays as it is.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

// Whether the command line holds the switch `word` ("/EXPRESS") where a
// switch can start: at the line's start or after a blank or a tab, so a
// native path ("/opt/x/Uninstal.log") is never read as one. `any_case`
// compares in upper case (`word` given in upper case).
bool HasSwitch(const std::string& command_line, std::string_view word, bool any_case = true);

// The arguments of a recorded command (an uninstall command): everything
// behind its program part (a quoted program up to its closing quote, else
// GetCommandProgramLength), with only blanks trimmed. Quotes stay, so a
// quoted LOG switch keeps its closing quote and a switch appended behind it
// stays a switch of its own. Empty after an unclosed quoted program.
std::string RecordedCommandArguments(std::string_view command);

}  // namespace qob::installer
