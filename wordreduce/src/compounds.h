// German words that the direct analysis does not know: a verb with "zu"
// between its prefix and its stem ("anzufangen"), and compounds whose parts
// each analyse ("Arbeitsplatz": Arbeit + linking "s" + Platz).
//
// The compound split covers the word with parts from left to right, each as
// long as it can be, and backtracks to shorter parts when the rest cannot be
// covered; a second pass also accepts parts that analyse only with "n" or
// "en" added (the joining forms of "Sonne" in "Sonnenschein"). Each part is
// analysed in a part handle of its own, so the word's handle only receives
// the one analysis of the compound: its parts capitalised and joined by "|",
// linking letters left out.
//
// Works on one reduction handle and only reads the dictionaries; not
// thread-safe for one handle.
#pragma once

#include <string>
#include <string_view>

#include "analysis.h"
#include "word_analysis.h"

namespace stemora {

// True when upper-casing the first character of `text` leaves it unchanged
// (also for an empty text).
bool IsFirstUpper(std::string_view text);
// Upper-cases / lower-cases the first character only (Windows-1252).
void CapitalizeFirst(std::string& text);
void LowerFirst(std::string& text);

// A compound part found at the start of a rest: how much of the rest it
// takes, the form that analysed and its category.
struct CompoundHead {
  size_t length = 0;
  std::string form;
  std::string type = "SS";
};

// The analysis of a part handle: true when AnalyseWord finds analyses and
// one of them is a noun, adjective or verb.
bool AnalyseCompoundPart(ReductionContext& context, CHandleData& part);

// The longest part of at most `max_length` characters at the start of
// `rest` (a tail of the handle's Word) that analyses, or a linking "s".
// The first letter of the Word decides how a part that is the whole rest may
// be written. `second_pass` also tries the part with "n" / "en" added.
bool FindCompoundHead(ReductionContext& context, const CHandleData& handle,
                      std::string_view rest, size_t max_length, bool second_pass,
                      CompoundHead& head);

// German only. The "zu" form of a separable verb listed in the conjugation
// library's dictionary 14 adds (the verb, "VV"): each "zu" of the handle's
// Word after its first letter is tried as the inserted one, and counts when
// the letters before it are the verb's listed prefix. The reduction tries it
// before it takes a prefix off, which would read "auszumachen" as "aus" and
// the verb "zumachen". Words longer than 64 characters are not tried. True
// after adding the analysis.
bool AddGermanZuForm(ReductionContext& context, CHandleData& handle);

// German only. A split into two or more parts, neither the first nor the
// last a linking "s", gives (the parts joined by "|", the category of the
// last part). Words longer than 64 characters are not split. 1 after adding
// the one analysis; else 0.
int SplitGermanCompound(ReductionContext& context, CHandleData& handle);

}  // namespace stemora
