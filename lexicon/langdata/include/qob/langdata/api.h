// Visibility of the language data library's public symbols.
//
// qob_langdata is a static library compiled into the engine (libqob.so), the
// word reduction library (which needs CRootLanguageData) and the data
// builder. Its classes are each deliverable's own code, not part of what it
// exports: every shared object keeps its copy hidden, so two deliverables in
// one process never bind to each other's copy. QOB_LANGDATA_API marks the
// public surface without exporting it; should the library ever become a
// shared object of its own, this is the one place to change.
#pragma once

#define QOB_LANGDATA_API
