// qob_register: registers or unregisters an in-process component server.
//
//   qob_register [/u] [/s] LIBRARY
//
// Loads LIBRARY by path and calls its DllRegisterServer, or with "/u" its
// DllUnregisterServer, found by the plain C name. "/s" prints nothing;
// otherwise one line says what happened. The switches are exactly "/s" and
// "/u", in either case and any order; every other argument is the library,
// so a native absolute path is never taken for a switch. A Windows-form
// path goes through the drive map, which QOB_DRIVE_MAP fills
// ("C=/srv/c;D=/mnt/d"); a native or relative path is taken as it is.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace qob_register {

enum ExitStatus {
  kSuccess = 0,
  kBadCommandLine = 1,
  kLoadFailed = 3,
  kNoEntry = 4,
  kEntryFailed = 5,
};

struct Options {
  bool unregister = false;
  bool silent = false;
  std::string library;  // as given (UTF-8)
};

// Reads the arguments (without the program name); false for a wrong
// command line: no library, or more than one.
bool ParseArguments(const std::vector<std::string>& args, Options& options);

// Fills the drive map from a QOB_DRIVE_MAP text; false when an entry is
// malformed (the valid ones are still set).
bool ApplyDriveMap(const std::string& map);

// The native path of the library argument; empty when it can not be
// mapped (an unmapped drive, a network path).
std::string LibraryPath(const std::string& argument);

// Runs the tool; messages go to `out` (success) and `err` (failure).
int Run(const std::vector<std::string>& args, FILE* out, FILE* err);

}  // namespace qob_register
