// CallUrl: opens a web address given on a command line, as a rundll32 entry
// point did, with the server's interface language loaded first.
#pragma once

#include <cstdint>

#include "support/app.h"

namespace lingoport {

// The body of the export: the display name of an installed product as the
// caption of `app`'s messages, the language from the settings file, its
// catalogue loaded into `app`, then `command_line` (Windows-1252) opened
// through the app's URL opener when not empty. Always 0.
int CallUrlWith(CLingoportApp& app, const char* command_line);

}  // namespace lingoport

// The export: (window id, instance, command line, show command).
extern "C" int CallUrl(intptr_t window, void* instance, const char* command_line, int show);
