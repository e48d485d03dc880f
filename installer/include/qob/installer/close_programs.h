// Closing the running programs a setup script names before the files are
// replaced, and starting again, at the end of the run, those it closed.
//
// A running copy is asked to close, and started again, only when its file is
// the product's own (in the line's folder or the installation folder, and a
// trusted program file); any other copy is ended, never run. The requests
// and the restart run as the user who ran the program. The closed programs
// are kept in the run context's lists (closed_programs and the two beside
// it); the steps keep nothing else. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "qob/installer/program_steps.h"
#include "qob/installer/run_context.h"

namespace qob::installer {

// Closes the running programs of [CloseOpenApp] lines of `key` (null:
// "App"); false when the user gave up or one stays running without a
// question text.
bool CloseOpenApp(RunContext& run, const char* key);
// Records a closed program for the restart, each program once.
void AddClosedProgram(RunContext& run, const std::string& program, const std::string& arguments,
                      const ProgramOwner& owner = {});
// The folders whose programs are the product's own, for `program` as a
// [CloseOpenApp] line names it: its folder, when the line names one, and the
// installation folder.
std::vector<std::string> ProductFolders(RunContext& run, const std::string& program);
// Starts the closed programs again with their restart arguments.
void RestartClosedPrograms(RunContext& run);

}  // namespace qob::installer
