// Visibility of the type-table library's public symbols.
//
// qob_types is a static library compiled into every deliverable that needs
// the grammatical type codes (the engine, the dictionary editor, the
// translator assistant...). Its functions are the deliverables' own code, not
// part of what they export: each shared object keeps its copy hidden, so two
// deliverables loaded into one process never bind to each other's copy (and
// each keeps its own working sets). QOB_TYPES_API marks the public surface
// without exporting it; should the library ever become a shared object of its
// own, this is the one place to change.
#pragma once

#define QOB_TYPES_API
