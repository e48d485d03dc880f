// The steps over other programs: the registration of component libraries,
// the script's programs run or chained, the office macro program with the
// variables naming the office programs, the offer of the parent product's
// download and the check for required products.
//
// Each step reads the script in hand of the run context (recording its lines
// in the uninstall log at install) and keeps nothing between calls; the
// programs it starts are found through the shared pieces of program_steps.h.
// UI thread only.
#pragma once

#include <string>

#include "qob/installer/run_context.h"

namespace qob::installer {

// The show command the installer starts programs with (a normal window).
inline constexpr int kShowNormal = 1;

// `mode`: 1 install, 0 uninstall. Each returns true unless said.
bool RegisterPrograms(RunContext& run, int mode);
void InstallMacros(RunContext& run, int mode);
// Null: "RunPrograms". Starts without waiting.
bool RunPrograms(RunContext& run, const char* section);
// Runs [ChainPrograms], waiting for each program.
bool ChainPrograms(RunContext& run);
// Puts the folder's native path in front of PATH, once.
void AddFolderToProcessPath(const std::string& folder);
bool DownloadParent(RunContext& run);
// True when the required products are present.
bool MustToExist(RunContext& run);
// The office programs' variables: each PathVar<n> variable of
// [InstallMacros] takes its entry's office program path. True.
bool SetOfficeProgramVariables(RunContext& run);

}  // namespace qob::installer
