// The conjugation library over its bundled tables and the bundled reduction
// slots: what a reduction meets once the engine has opened a pair.
//
// The languages and slots are opened once and stay open for the rest of the
// test program. The conjugation library counts references to its languages,
// so suites that open and close them on their own are not disturbed; the
// slots are private to this file and only read.
#pragma once

#include "stm_dic_ref.h"

namespace stemora::test {

// Opens the conjugation library's Spanish, English, Italian, German and
// French from the source tree's tables (once; later calls do nothing).
void OpenBundledConjugation();

// The bundled data of `slot` (StmData<code>.dat in the build's data folder),
// opened on first use; the conjugation library is opened with it.
CStmDicRef& BundledSlot(int slot);

}  // namespace stemora::test
