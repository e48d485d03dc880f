// The analysis of one word: known words by their category, irregular forms
// through the slot's irregular lists, regular forms through its ending
// lists, every candidate root confirmed by form matching.
//
// A category argument steers the form analyses: "VV", "VA", "BE" and "HA"
// are the verb categories; every other is nominal, and among those "SS"
// means noun. Roots are always looked up in the caller's root dictionary
// (the handle's RootDictionary), whose entries give their category code.
//
// The functions work on one handle: they read its Word and append to its
// Types. The slot's dictionaries and the root dictionary are only read.
// Not thread-safe for one handle.
#pragma once

#include <string>
#include <string_view>

#include "analysis.h"
#include "conjugator.h"
#include "stm_dic_ref.h"

namespace stemora {

// What the steps of one reduction work with: the slot's data and the
// conjugation library that confirms candidate roots. Both outlive it.
struct ReductionContext {
  CStmDicRef& data;
  Conjugator& conjugator;
};

// The adjective type of a category code: "AO", "AA", "AI", the code itself
// for pronoun and article codes; empty when the code is none of these.
std::string AdjectiveTypeOf(std::string_view code);
// The verb type of a category code: "VV", "VA", the code itself for "BE"
// and "HA"; empty when the code is none of these.
std::string VerbTypeOf(std::string_view code);
// True for the four verb categories "VV", "VA", "BE" and "HA".
bool IsVerbCategory(std::string_view category);

// The category code of the root dictionary entry `data`, read in the
// handle's format; empty when the entry has no usable code (which the
// category lists then all contain).
std::string CategoryOf(const CHandleData& handle, std::string_view data);

// The longest ending of `text` that is a key of `dictionary` (the text, then
// without its first character, and so on); its key and data. False when
// none is.
// With `kept`, the look-ups go through it.
bool FindLongestSuffix(qob::CHugeDic& dictionary, std::string_view text, std::string& key,
                       std::string& data, KeptAnswers* kept = nullptr);
// The longest beginning of `text` that is a key (the text, then without its
// last character, and so on); its key and data. False when none is.
bool FindLongestPrefix(qob::CHugeDic& dictionary, std::string_view text, std::string& key,
                       std::string& data, KeptAnswers* kept = nullptr);

// Analyses the handle's Word. 1 when at least one analysis was added, after
// the clean-up of the slot (English: the past tense of every person becomes
// one analysis; German: an infinitive reading drops the indicative,
// imperative and subjunctive ones); else 0.
int AnalyseWord(ReductionContext& context, CHandleData& handle);

// The Word as an irregular form of `category`: its root from the slot's
// irregular lists, confirmed by form matching. 1 / 0.
int AnalyseIrregularForm(ReductionContext& context, CHandleData& handle,
                         const std::string& category);

// The Word as a regular form of `category`: its endings, longest first,
// replaced by the listed root endings, each root found in the root
// dictionary confirmed by form matching; 1 at the first confirmed root.
// German tries once more without the first "ge" of the Word.
int AnalyseRegularForm(ReductionContext& context, CHandleData& handle,
                       const std::string& category);

}  // namespace stemora
