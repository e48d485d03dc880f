// The library Orthokit: its export table. The exports are defined with the
// library's code (exports.cpp); this file lists them once.
#include "orthokit/orthokit.h"

// (ordinal, name, decorated name)
#define ORTHOKIT_EXPORTS(X)            \
  X(10, OtOpen, nullptr)               \
  X(11, OtClose, nullptr)              \
  X(12, OtOptions, nullptr)            \
  X(13, OtCheckWord, nullptr)          \
  X(14, OtGetSuggestionNumber, nullptr) \
  X(15, OtGetSuggestion, nullptr)      \
  X(16, OtAddWordToIgnoreList, nullptr) \
  X(17, OtAddWordToChangeList, nullptr) \
  X(18, OtClearIgnoreList, nullptr)    \
  X(19, OtClearChangeList, nullptr)    \
  X(20, OtAddWordToDic, nullptr)       \
  X(21, OtIsEnableSpell, nullptr)      \
  X(30, OtOpenHomof, nullptr)          \
  X(31, OtCloseHomof, nullptr)         \
  X(32, OtIsHomof, nullptr)            \
  X(33, OtGetHomofNumber, nullptr)     \
  X(34, OtGetHomof, nullptr)           \
  X(35, OtGetHomofMeaning, nullptr)    \
  X(36, OtIsEnableHomof, nullptr)      \
  X(37, SetPtrGenDict, nullptr)        \
  X(38, OtSetRegPath, nullptr)

PLATFORM_DEFINE_EXPORT_TABLE(Orthokit, ORTHOKIT_EXPORTS)
