// Opening a language pair: where its data comes from and the order in which
// it is built.
//
// The data root is the application's data path (QobSetDataPath) when one is
// set; otherwise the value QobRootDir of HKEY_LOCAL_MACHINE\<registry path>
// (QobSetRegPath) in the registry store. It is worked out afresh at every
// open: there is no fixed buffer, and no root carried over from an earlier
// open, so a failed registry read, an empty value, or neither path set makes
// the open fail instead of reading another pair's data or the top of the
// file system.
//
// Opening builds the pair's CTranslationData bound to the conjugation and
// word reduction libraries (source language first, then target), loads it,
// and gives the pair its default user. It fails when the data do not load,
// when a language's conjugation data do not load, or when the default user
// cannot open the pair dictionary, since a pair without it would give every
// sentence back untranslated.
//
// Opens run on the caller's thread; not thread-safe.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qob/translation_process.h"

namespace qob {

// The data root for the next open; false when there is none.
bool ResolveDataRoot(std::string& root);

// A loaded pair `source` to `target` (acronyms of the first five languages in
// any letter case) with its default user; null on any failure.
std::unique_ptr<CTranslationProcess> OpenTranslationPair(std::string_view source,
                                                         std::string_view target);

// The pair code of an open-by-code text, read as the usual decimal
// conversion reads it: leading blanks, a sign, digits up to the first other
// character (no digits give 0); null gives 0.
int ReadPairCode(const char* text);

}  // namespace qob
