// Running a host as qob_officehost's command line asks.
#pragma once

#include <iosfwd>

#include "officehost/command_line.h"

namespace officehost {

// Exit statuses: 0 everything done; 1 a bad command line or fixture (said
// on `err`); 2 an action that could not be carried out (no control has the
// tag, the callback failed) or an add-in that did not load; the host still
// quits and the other actions run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitActionFailed = 2;

// Opens the host on the fixture with a silent UI bundle whose message box
// answers `line.answers` first, loads the add-ins of the registry store,
// runs the actions, dumps the documents to `out` (UTF-8) when asked, quits.
int RunHost(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace officehost
