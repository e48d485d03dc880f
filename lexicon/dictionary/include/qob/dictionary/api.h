// Visibility of the dictionary library's public symbols.
//
// qob_hugedic is a static library compiled into every deliverable that
// opens dictionaries (the engine, word reduction, the spell checker, the
// component server, the dictionary editor). Its classes are the
// deliverables' own code, not part of what they export: each shared object
// keeps its copy hidden, so two deliverables loaded into one process never
// bind to each other's copy. A CHugeDic handed from one deliverable to
// another is still usable there, because every copy is built from the same
// sources with the same layout. QOB_DICTIONARY_API marks the public surface
// without exporting it; should the library ever become a shared object of
// its own, this is the one place to change.
#pragma once

#define QOB_DICTIONARY_API
