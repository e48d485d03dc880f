// The export table of liblexibase.so: every function with its ordinal.
#include "lexibase/lexibase.h"
#include "platform/modules/export_table.h"

// Each X entry gives an ordinal, an exported function and a third argument, which is nullptr for
// every entry here. Entries are listed in ascending ordinal order, with gaps between the groups of
// functions.
#define LEXIBASE_EXPORTS(X)         \
  X(1, LbCreate, nullptr)           \
  X(2, LbOpen, nullptr)             \
  X(3, LbOpenFromFile, nullptr)     \
  X(10, LbFlush, nullptr)           \
  X(11, LbSaveToFile, nullptr)      \
  X(20, LbClose, nullptr)           \
  X(30, LbAdd, nullptr)             \
  X(32, LbPut, nullptr)             \
  X(40, LbFind, nullptr)            \
  X(41, LbRead, nullptr)            \
  X(42, LbFindPartial, nullptr)     \
  X(51, LbDelete, nullptr)          \
  X(70, LbPack, nullptr)            \
  X(80, LbCount, nullptr)           \
  X(81, LbGetDeletedCount, nullptr) \
  X(90, LbGetLastError, nullptr)    \
  X(91, LbResetError, nullptr)      \
  X(100, LbGetPosition, nullptr)    \
  X(101, LbGetDataSize, nullptr)    \
  X(102, LbSetPosition, nullptr)    \
  X(120, LbIsModified, nullptr)     \
  X(121, LbSetModified, nullptr)    \
  X(122, LbNext, nullptr)           \
  X(123, LbPrevious, nullptr)       \
  X(132, LbLock, nullptr)           \
  X(133, LbGetProperty, nullptr)    \
  X(134, LbSetProperty, nullptr)    \
  X(140, LbChangeCount, nullptr)

// Expands the list through the platform macro into the export table named Lexibase.
PLATFORM_DEFINE_EXPORT_TABLE(Lexibase, LEXIBASE_EXPORTS)
