// The exports of the word reduction library that the root lists call.
//
// The engine binds them once (from the loaded library, or from its own
// symbols when it links the library) and hands the table to the root lists;
// tests hand in a table of their own. A table with any function missing is
// not usable (IsComplete).
//
// Plain value type; the functions themselves follow the library's rules.
#pragma once

#include "platform/modules/modules.h"
#include "qob/roots/api.h"
#include "stemora/stemora.h"

namespace qob {

struct QOB_ROOTS_API StemoraFunctions {
  decltype(&StmReduceWord) ReduceWord = nullptr;
  decltype(&StmDestroyHandle) DestroyHandle = nullptr;
  decltype(&StmTypeCount) TypeCount = nullptr;
  decltype(&StmElementRoot) ElementRoot = nullptr;
  decltype(&StmElementType) ElementType = nullptr;
  decltype(&StmElementPreffix) ElementPreffix = nullptr;
  decltype(&StmElementMood) ElementMood = nullptr;
  decltype(&StmElementTime) ElementTime = nullptr;
  decltype(&StmElementPerson) ElementPerson = nullptr;
  decltype(&StmElementNumber) ElementNumber = nullptr;
  decltype(&StmElementGender) ElementGender = nullptr;
  decltype(&StmElementDegree) ElementDegree = nullptr;
  decltype(&StmElementDirect) ElementDirect = nullptr;
  decltype(&StmElementIndirect) ElementIndirect = nullptr;

  // True when every function is set.
  bool IsComplete() const;

  // The functions of a loaded word reduction library, found by name; a
  // table that is not complete when the library lacks one.
  static StemoraFunctions FromModule(const platform::modules::Module& module);
};

}  // namespace qob
