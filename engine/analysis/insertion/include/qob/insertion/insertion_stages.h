// The stages of word insertion, word order and type changes, as the
// runners build them.
#pragma once

#include "qob/insertion/inserted_words.h"
#include "qob/insertion/type_change.h"
#include "qob/insertion/word_order.h"
