// The drivers of a run: the checks before an install, and the order in which
// the install, uninstall and reinstall carry out their steps, with the texts
// the progress window shows between them and the undoing of an install whose
// file copy failed.
//
// A driver takes the application object rather than its run context alone:
// it calls the steps through the object, so that the steps a test replaces
// (its virtual members) are the ones that run. The drivers keep nothing
// between calls. UI thread only.
#pragma once

#include <string>

namespace qob::installer {

class CInsWinApp;

// The pre-install check: 0 stop (its message shown, the closed programs
// started again), 1 go on with the wizard, 2 reinstall.
int CheckBeforeInstall(CInsWinApp& app);
// A [CheckNewVersion] value above the script's version number.
bool IsNewerVersionInstalled(CInsWinApp& app);
// Uninstalls the installed products the section's "Key" lines name, each
// product once; false when the user refused or an uninstaller could not be
// started.
bool RemovePreviousVersions(CInsWinApp& app, const std::string& section);
// The install driver; false when it stopped (its message shown), after a
// rollback, or when the uninstall log could not be saved.
bool RunInstall(CInsWinApp& app);
// The uninstall driver, run on the uninstall log loaded as the script.
bool RunUninstall(CInsWinApp& app);
// 1 done, 2 cancelled, anything else failed.
int RunReinstall(CInsWinApp& app);

}  // namespace qob::installer
