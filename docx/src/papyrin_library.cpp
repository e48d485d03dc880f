// The library Papyrin: its export table. Both exports are defined with the
// library's code (exports.cpp); this file lists them once.
#include "papyrin/papyrin.h"
#include "platform/modules/export_table.h"

// (ordinal, name, decorated name)
#define PAPYRIN_EXPORTS(X)         \
  X(1, DocxToRtf, nullptr)  \
  X(2, FreeRtf, nullptr)

PLATFORM_DEFINE_EXPORT_TABLE(Papyrin, PAPYRIN_EXPORTS)
