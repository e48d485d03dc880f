// Form matching: a candidate root becomes an analysis only when the
// conjugation library, asked for that root's forms, produces the word.
//
// Each match asks for the forms of one root in the handle's language (its
// slot in decimal), compares them with the handle's Word and, for the forms
// that are equal, appends an analysis with the features of the form. Nouns
// and adjectives compare byte for byte and stop at the first equal form;
// verbs compare with EqualsIgnoringSharpS and record every equal personal
// form (a form shared by two persons gives two analyses).
//
// Every match opens one user handle of the conjugation library when it
// starts and closes it before it returns; a user handle of 0 makes it give 0
// at once. A verb match whose forms the conjugator keeps (its FormCache())
// opens none and asks nothing but the tense count; one that makes them keeps
// them there. The "no form" text of the library ("-") and the empty text
// never equal a word.
//
// Not thread-safe for one handle; distinct handles may be matched at once.
#pragma once

#include <string>
#include <string_view>

#include "analysis.h"
#include "conjugator.h"

namespace stemora {

// True when `a` and `b` are equal, or equal once every "ß" (0xDF) in both
// is written "ss".
bool EqualsIgnoringSharpS(std::string_view a, std::string_view b);

// The plural of `root` (German: every declension of the root in the
// singular, then of each plural variant in the plural). 1 after adding
// (root, "SS", Number); else 0.
int MatchNounForms(Conjugator& conjugator, CHandleData& handle, const std::string& root);

// The degrees, genders and numbers of `root` (English: degrees only;
// German: declined in every case and declension kind). 1 after adding
// (root, type, Gender, Number, Degree) for the first equal form; else 0.
int MatchAdjectiveForms(Conjugator& conjugator, CHandleData& handle, const std::string& root,
                        const std::string& type);

// Every personal form of every enumerated tense row, then the infinitive,
// gerund and participle (outside English the participle also as an
// adjective root). 1 when at least one analysis was added; else 0.
int MatchVerbForms(Conjugator& conjugator, CHandleData& handle, const std::string& infinitive,
                   const std::string& type);

// German: the du imperative without its final e ("mach" beside "mache",
// "schreib", "komm"), which the conjugation gives in its full form only.
// 1 when the handle's Word is that short form of `infinitive`; else 0.
int MatchShortImperative(Conjugator& conjugator, CHandleData& handle,
                         const std::string& infinitive, const std::string& type);

}  // namespace stemora
