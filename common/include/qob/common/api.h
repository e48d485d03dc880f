// Visibility of the settings and utility library's public symbols.
//
// qob_common is a static library compiled into several deliverables (the
// installer, the automation server, the spell checker, the programs). Its
// code is each deliverable's own, not part of what it exports, so every
// shared object keeps its copy hidden. QOB_COMMON_API marks the public
// surface without exporting it; should the library ever become a shared
// object of its own, this is the one place to change.
#pragma once

#define QOB_COMMON_API
