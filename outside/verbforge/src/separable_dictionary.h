// Dictionary 14 of a language: its separable verbs, each infinitive a key
// with "." + its particle as data ("anfangen" -> ".an"), in the layout of
// the suite's dictionary object, so that word reduction finds the zu-form
// ("anzufangen") with CHugeDic::Lookup.
#pragma once

#include <memory>
#include <string>

#include "model.h"

namespace qob {
class CHugeDic;
}

namespace verbforge {

// The number VfGetDictionary gives this dictionary under.
inline constexpr int kSeparableDictionary = 14;

// Builds the dictionary from the verbs of the language that have a
// particle; null when there are none, or (with `error` set) when it cannot
// be made. The caller owns it. Its storage is built in a private temporary
// folder that is removed before this returns: the contents stay in memory
// and nothing is left on disk.
std::unique_ptr<qob::CHugeDic> BuildSeparableDictionary(const Language& language,
                                                        std::string* error);

}  // namespace verbforge
