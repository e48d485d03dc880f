// Visibility of the pattern library's public symbols.
//
// qob_pattern is a static library compiled into several deliverables (the
// engine, word reduction, the spell checker...). Its classes are the
// deliverables' own code, not part of what they export: each shared object
// keeps its copy hidden, so that two deliverables loaded into one process
// never bind to each other's copy. QOB_PATTERN_API therefore marks the public
// surface without exporting it; should the library ever become a shared
// object of its own, this is the one place to change.
#pragma once

#define QOB_PATTERN_API
