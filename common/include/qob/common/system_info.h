// Small questions about the running system: the Windows family, the product
// version of a file, the interface language and the language acronyms.
// Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

// The platform identifier: 2 for the NT family (the answer here), 1 for the
// 9x family, 0 when the query fails; platform/system's OverridePlatformId
// lets tests take the other roads.
QOB_COMMON_API uint32_t GetPlatformId();

// The major product version stamped into a program or library of the suite
// (its "Velmora" version note); 0 for an empty path, which touches nothing,
// and for a file that is missing, damaged or has no note.
QOB_COMMON_API int GetProductMajorVersion(std::string_view path);

// The interface language number: the number that begins the first line of
// the first of "C:\VlmLanguage.ini", ".cfg", ".txt" (through the drive map)
// that opens and holds a line, unchecked; else GetWindowsLanguage().
QOB_COMMON_API int GetInterfaceLanguage();

// 4: the highest interface-language number.
QOB_COMMON_API int GetMaxLanguageIndex();

// The system language as an interface-language number, from the first set
// of LC_ALL, LC_MESSAGES and LANG: "es" 0, "de" 3, "fr" 4, "it" 2, any
// other 1 (English). The variable pool publishes it as %WindowsLanguage%.
QOB_COMMON_API int GetWindowsLanguage();

// "Es", "En", "It", "De", "Fr", "Pt" for 0 to 5, "Xx" for any other number.
QOB_COMMON_API std::string GetLangAcronymString(int language);

}  // namespace qob::common
