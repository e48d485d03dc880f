// The sentences of a line of text. The engine translates one sentence at a
// time: a line that holds two ("Er studiert in Berlin. Studiert er in
// Berlin?") is handed over sentence by sentence, so that the second begins
// a sentence as the first does.
//
// The driver keeps this rule of its own rather than the desktop translator's
// splitter or the translation server's text parser: those cut RTF and HTML
// into items for their translators (a colon before a blank ends a sentence
// there, a "?" ends one whatever follows, a short capitalised word is an
// abbreviation, quotes around a unit leave the sentence), which would change
// the driver's output. The driver needs pieces of a plain line that join back
// to it byte for byte, cut only where a sentence surely ends (see
// tools/README.md).
//
// Texts are Windows-1252. Splitting is linear in the text.
#pragma once

#include <string_view>
#include <vector>

namespace qob::tools {

// The line cut after each mark that ends a sentence: a "?" or "!", or a "."
// after a word of two letters or more or after a number (so "z. B." and
// "J. Smith" stay whole), followed by closing quotes or brackets, blanks,
// and a capital letter, a digit or an opening quote. With `ordinal_dots`
// (German writes "am 3. Mai") a number of one or two digits before a "." is
// an ordinal and ends nothing, a longer one ("in 1888. Er") still does.
// Each piece keeps the blanks that follow it, so the pieces joined give the
// line back; a line without such a mark is one piece.
std::vector<std::string_view> SplitSentences(std::string_view line, bool ordinal_dots);

}  // namespace qob::tools
