/*
 * Registers both unit classes for serialization under their class names at schema 0, with
 * defaulted destructors and Serialize bodies that read and write nothing.
 */
#include "qob/statistics/translation_unit.h"

namespace qob {

PLATFORM_IMPLEMENT_SERIAL(CSentenceUnit, "CSentenceUnit", 0)
PLATFORM_IMPLEMENT_SERIAL(CTranslationUnit, "CTranslationUnit", 0)

CSentenceUnit::~CSentenceUnit() = default;
void CSentenceUnit::Serialize(platform::archive::Archive&) {}

CTranslationUnit::~CTranslationUnit() = default;
void CTranslationUnit::Serialize(platform::archive::Archive&) {}

}  // namespace qob
