// The dictionaries of the term databases and translation memories live in
// memory under fixed names: no file is made for them, so objects that share
// a name never share a file.
#pragma once

#include <string>

#include "lexibase/lexibase.h"
#include "qob/dictionary/huge_dic.h"

namespace qob {

inline constexpr int32_t kInMemoryDictionaryMode = 2 | LB_MODE_TEMPORARY;

// Makes `dictionary` a new, empty in-memory dictionary named `name`.
inline void CreateInMemory(CHugeDic& dictionary, const std::string& name) {
  dictionary.Create(name, kInMemoryDictionaryMode, CHugeDic::kDefaultPartSize);
}

}  // namespace qob
