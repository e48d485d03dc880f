// One run of the installer program over its arguments, shared by the
// program's start with and without a display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/services.h"
#include "qob/installer/progress_window.h"

namespace qob::installer {

// `arguments` are the program's arguments after its name (Windows-1252).
// Every argument "--root=<folder>", wherever it stands, is taken away and
// applies the machine root (exit 1 when it cannot, or when two of them name
// different folders). `silent` runs without the language dialog
// and the wizard. `on_app`, when given, sees the application object before
// the run starts and may keep it until RunSetwell returns.
// Returns the exit code: 0 finished, 1 failed or refused, 2 cancelled.
class CInsWinApp;
int RunSetwell(std::vector<std::string> arguments, const platform::ui::UiServices& services,
               CDlgShowMsg& window, bool silent, const std::function<void(CInsWinApp&)>& on_app = {});

}  // namespace qob::installer
