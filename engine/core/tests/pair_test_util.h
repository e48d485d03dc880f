// Pair data for tests that need a pair without loading real language data:
// its pair dictionary is an empty dictionary file in a private folder of the
// test process, so users open it as they open a real one.
#pragma once

#include <memory>
#include <string>

#include "qob/translation_data.h"

namespace qob::testing {

// A new, unloaded Es2En pair whose pair dictionary opens (empty).
std::shared_ptr<CTranslationData> MakeTestPairData();

// <build>/data: the data root the build fills with the bundled data.
std::string BuiltDataRoot();

}  // namespace qob::testing
