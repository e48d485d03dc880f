// StmReduceWord behind the export: one word of one open slot reduced to its
// analyses against the caller's root dictionary.
//
// The reduction decides, from the root dictionary of the call alone, how the
// category codes of its entries are written (RootDictionaryFormat), and
// records that in the handle. Nothing else is kept between calls but the verb
// forms the conjugator keeps (conjugator.h).
//
// Every candidate root is confirmed through the conjugation library (see
// conjugator.h), which the host process must have opened for the language;
// without it nothing but known words and the German "zu" forms is found.
//
// Thread safety: distinct reductions may run at once; each works on its own
// handle and its own user handles of the conjugation library, and only
// reads the slot's and the caller's dictionaries.
#pragma once

#include <memory>
#include <string_view>

#include "analysis.h"
#include "categories.h"
#include "conjugator.h"
#include "stm_dic_ref.h"

namespace stemora {

// The marker format when property 15 of the dictionary's main handle is
// "DW"; the type-field format otherwise (also without a main part).
CategoryFormat RootDictionaryFormat(const qob::CHugeDic& dictionary);

// The root dictionary a call without one reduces against: no parts, no
// format, every look-up fails. Lives for the whole process.
qob::CHugeDic& EmptyRootDictionary();

// A new handle for reducing `word` on `slot` against `root_dictionary` (a
// null one stands for EmptyRootDictionary()), its format decided from that
// dictionary; no analyses yet.
std::unique_ptr<CHandleData> StartReduction(int slot, qob::CHugeDic* root_dictionary,
                                            std::string_view word);

// Reduces `word` on slot `slot`, whose open data is `dic_ref`, confirming
// candidate roots through `conjugator`. A null `root_dictionary` stands for
// EmptyRootDictionary(). The handle with every analysis found, or null when
// nothing was found.
//
// The steps, each only when the ones before found nothing: the word itself
// (AnalyseWord); the word without a prefix of the slot's prefix list, the
// prefix recorded in every analysis; then, except for English, the verb
// without attached pronouns (Spanish, Italian) or the "zu" form and the
// compound split (German).
std::unique_ptr<CHandleData> ReduceWord(CStmDicRef& dic_ref, int slot,
                                        qob::CHugeDic* root_dictionary, std::string_view word,
                                        Conjugator& conjugator = Verbforge());

}  // namespace stemora
