// Filling the members of a data object from one source file each.
//
// Each function checks the source first (source_check.h), then fills the
// member with the system's own reader, and appends every fault to
// `errors`; false when it found any. Paths are native.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "databuilder/source_check.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/rules/rule_dictionary.h"

namespace databuilder {

// Reads a whole source file (at most 64 MiB).
bool ReadSource(const std::string& path, std::string& bytes, std::vector<SourceError>& errors);

// Imports the dictionary text `source` into `dictionary`, whose file is
// created as `file` (a scratch file); the dictionary is left flushed.
bool ImportDictionary(const std::string& source, DataKind kind, const std::string& file,
                      qob::CHugeDic& dictionary, std::vector<SourceError>& errors);

// Reads the pattern file `source` into a new array; every pattern must
// compile.
bool LoadPatterns(const std::string& source, bool replacing, bool numbered,
                  std::unique_ptr<qob::CSGrepArray>& patterns, std::vector<SourceError>& errors);

// Compiles the rule file `source` into `rules`; any message of the
// compiler is a fault.
bool CompileRules(const std::string& source, qob::CDccComodin& rules,
                  std::vector<SourceError>& errors);

}  // namespace databuilder
