// The folders the module locator (platform/modules/locator.h) finds the
// server's deliverables and programs in, set once per process.
#pragma once

#include "lingoport/interfaces.h"

namespace lingoport {

// When the host set no installation folders yet: this server's folder, the
// calling program's folder and the shared engine folder under the
// registry's CommonFilesDir. A folder named by the settings file is data,
// never a place to load code from, so none is taken.
void EnsureInstallationFolders(IVlmApplication* application);

}  // namespace lingoport
