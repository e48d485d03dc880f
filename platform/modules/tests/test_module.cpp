// A tiny deliverable for the module loader's tests.
#include "platform/modules/export_table.h"

extern "C" PLATFORM_EXPORT int TmAdd(int a, int b) { return a + b; }
extern "C" PLATFORM_EXPORT int TmTwice(int a) { return 2 * a; }

#define TESTMOD_EXPORTS(X)      \
  X(7, TmAdd, "_TmAdd@8")       \
  X(9, TmTwice, nullptr)

PLATFORM_DEFINE_EXPORT_TABLE(TestMod, TESTMOD_EXPORTS)
