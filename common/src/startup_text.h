// The edits ChgAutoExec makes to the text of a start-up file: lines that
// set a variable (found by FindVariable, path_list.h), each edit linear in
// the text. Internal to the library.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qob::common::startup {

// The note that tells a reader of Autoexec.bat where the path is set.
inline constexpr std::string_view kNoteLine =
    "rem --- Path environment variable is set in CONFIG.SYS file ---\r\n\r\n";

// The longest combined value (and start-up file) handled; a value that
// would grow beyond it through "%PATH%" references is refused.
inline constexpr size_t kMaxTextBytes = size_t{1} << 20;

// The value the variable has after all its lines, in order: each line's
// value replaces the result so far, with every occurrence of an entry
// "%NAME%" replaced by the result so far when that is not empty. False when
// the value would exceed kMaxTextBytes.
bool GetCombinedValue(std::string_view text, std::string_view name, std::string& value);

// Adds the line NAME=value: in Config.sys (`config`) the name upper-cased
// behind "SET ", in Autoexec.bat as given. Mode 1 or 4 puts it in front,
// any other mode at the end (after a line end when the text lacks one).
void AddVariableLine(std::string& text, std::string_view name, std::string_view value, int mode,
                     bool config);

// Rewrites every line for the variable from `start` on: `edit` gets the
// value (to the end of its line) and returns whether it changed it; a value
// left empty takes its whole line with it (from the line's start to the line
// end that follows). True when any line changed.
bool EditVariableLines(std::string& text, std::string_view name, size_t start,
                       const std::function<bool(std::string& value)>& edit);

// Sets the value of the first line for the variable and removes the later
// ones; without such a line, AddVariableLine in front.
void SetVariable(std::string& text, std::string_view name, std::string_view value, bool config);

// Removes every line for the variable. True when any was there.
bool RemoveVariableLines(std::string& text, std::string_view name);

// Removes the folder from every line for the variable; lines left empty
// go. True when anything changed.
bool RemoveFromLines(std::string& text, std::string_view name, std::string_view folder);

// Removes every occurrence of kNoteLine. True when one was there.
bool RemoveNoteLine(std::string& text);

}  // namespace qob::common::startup
