// The shortcut steps: the program and Internet links of the six shortcut
// sections of a setup script made at install, and removed again from the
// uninstall log at uninstall.
//
// Each step reads the script in hand of the run context and moves its
// progress window; it keeps nothing between calls. A folder that is not an
// absolute path or a path outside the machine root is refused on the error
// stream and the line passed over. UI thread only.
#pragma once

#include <string>

#include "qob/common/ini_file.h"
#include "qob/installer/run_context.h"

namespace qob::installer {

// The six shortcut sections of the setup script, carried out; each line is
// recorded in the uninstall log before it is carried out. A link in the
// Programs, Start Menu, Startup or Desktop folder gets its ".desktop" copy.
void CreateShortcuts(RunContext& run);
// The six shortcut sections of the script in hand (an uninstall log)
// undone: links removed, a "*" name empties its product folder, emptied
// start-menu folders removed upward up to the shell folder, which stays.
void RemoveShortcuts(RunContext& run);
// The icon index and flags texts of a shortcut line ("0" and "NORMAL" when
// absent): on a line of exactly seven items the seventh is the index when
// it holds a decimal digit, else the flags; on a longer line the seventh is
// the index and the eighth the flags.
void ParseShortcutOptions(const common::CIniFile::StringArray& items, std::string& icon_index,
                          std::string& flags);

}  // namespace qob::installer
