// CTranslationData, the data of one translation direction, lives in the
// language data library (lexicon/langdata), which the word reduction library
// and the data builder share with the engine. The engine's own code names it
// through this header.
//
// The engine shares one CTranslationData between an open pair and every
// user on it (a shared reference each), so the data lives until the last of
// them is gone; while users translate it is only read.
#pragma once

#include "qob/langdata/translation_data.h"
