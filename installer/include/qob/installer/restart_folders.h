// The last uninstall step over the folders [RemoveDir] lists: a folder goes
// now when no file is left in it, or at the next restart when only the
// installer's own files (still in use while it runs) are.
//
// Reads the script in hand of the run context and sets its restart flag when
// a folder was left for the restart; keeps nothing between calls. Every
// folder passes the deletion guard and the machine root first, a refusal is
// written to the error stream. UI thread only.
#pragma once

#include "qob/installer/run_context.h"

namespace qob::installer {

// The [RemoveDir] folders removed now when they hold no files, else left for
// the next restart when only installer files remain. Always true.
bool RemoveDirectories(RunContext& run);

}  // namespace qob::installer
