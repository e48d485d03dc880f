// The library Stemora: its export table. Every export is defined (as a plain
// C symbol) with the library's code; this file lists them once with their
// ordinals. Ordinals 8 and 10 are not used.
#include "platform/modules/export_table.h"
#include "stemora/stemora.h"

// (ordinal, name, decorated name), in ordinal order.
#define STEMORA_EXPORTS(X)               \
  X(1, StmOpen, nullptr)                 \
  X(2, StmClose, nullptr)                \
  X(3, StmReduceWord, nullptr)           \
  X(4, StmDestroyHandle, nullptr)        \
  X(5, StmTypeCount, nullptr)            \
  X(6, StmElementRoot, nullptr)          \
  X(7, StmElementType, nullptr)          \
  X(9, StmElementPreffix, nullptr)       \
  X(11, StmElementMood, nullptr)         \
  X(12, StmElementTime, nullptr)         \
  X(13, StmElementPerson, nullptr)       \
  X(14, StmElementNumber, nullptr)       \
  X(15, StmElementGender, nullptr)       \
  X(16, StmElementDegree, nullptr)       \
  X(17, StmElementDirect, nullptr)       \
  X(18, StmElementIndirect, nullptr)     \
  X(19, StmGetPtrDicRef, nullptr)        \
  X(20, StmSetDataPath, nullptr)         \
  X(21, StmGetDataPath, nullptr)         \
  X(22, StmSetRegPath, nullptr)

PLATFORM_DEFINE_EXPORT_TABLE(Stemora, STEMORA_EXPORTS)
