// Registering the installed product: the App Paths folders and the search
// path, the Add/Remove entry, the file types, and the product's lines of the
// suite's shared list of installed products.
//
// Step mode: 1 install, 0 uninstall; any other value only reads. In install
// mode each line is recorded in the uninstall log of the run context before
// it is carried out. A refusal of the machine-root or deletion guard is
// written to the error stream and the step goes on. A step keeps nothing
// between calls. UI thread only.
#pragma once

#include "qob/installer/run_context.h"

namespace qob::installer {

// [AppPaths] Path and RemovePath: App Paths folders and the search path;
// the restart flag is set when the search path changed.
void RegisterAppPaths(RunContext& run, int mode);
// [AddRemove]: string values of the Add/Remove entry; uninstall deletes the
// key once per line, through the key guard.
void RegisterAddRemove(RunContext& run, int mode);
// [RegisterExtension] Ext: the verb's command of a file type.
void RegisterExtensions(RunContext& run, int mode);
// [ProductInfo] Item: the product's lines of the shared Products.lst.
void RegisterProducts(RunContext& run, int mode);

}  // namespace qob::installer
