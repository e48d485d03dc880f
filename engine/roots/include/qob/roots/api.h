// Visibility of the root-list library's public symbols.
//
// qob_roots is a static library compiled into the engine (libqob.so). Its
// classes are the engine's own code, not part of what it exports, so
// QOB_ROOTS_API marks the public surface without exporting it; should the
// library ever become a shared object of its own, this is the one place to
// change.
#pragma once

#define QOB_ROOTS_API
