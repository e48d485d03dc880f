// The installer library: its application object, the progress window's
// interface, the command-line text and the machine root.
#pragma once

#include "qob/installer/command_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/install_options.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/progress_window.h"
