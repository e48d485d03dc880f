// Small RTF routines of the desktop translator: reading control words and
// groups the way the sentence splitter does, decoding and escaping 8-bit
// characters, and turning an RTF fragment (an item's raw part, sentence or
// translation) into the plain text the source pane shows.
//
// Texts are Windows-1252 bytes. Positions are byte indexes into the text; a
// position at or past its end reads as the end (as a terminating NUL would).
// Every routine is linear in its text, never reads past its end, and is
// thread-safe (no state).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace translator {

// The end of the control word or symbol whose first byte is at `pos` (just
// after its backslash, so never 0). A control word is ASCII lower-case
// letters with an optional signed number, read by the suite's RTF token
// reader; its delimiter space is not included. Any other byte makes a control
// symbol of one byte, except "'" which takes up to two hexadecimal digits
// with it. At the end of the text (or at 0), `pos` itself.
size_t FindControlWordEnd(std::string_view text, size_t pos);

// The end of the group that opens with the "{" at `pos`: the index after its
// closing "}" plus the white space (bytes 1 to 32) that follows; the length
// of the text when the group never closes. A backslash and the byte after it
// are one unit, so escaped braces and backslashes do not count.
size_t FindGroupEnd(std::string_view text, size_t pos);

// Whether a control word stays inside a sentence: one of the character
// formatting words (b, i0, ulnone, plain, ...) or f, fs, lang, cb, cf, cs or
// cchs followed directly by a digit (f1, fs20, lang1033).
bool IsKeptControlWord(std::string_view word);

// The value of the hexadecimal digits at the start of `digits` (either case);
// the first other byte ends them. "e9" gives 233.
int HexToInt(std::string_view digits);

// Turns the quote words ("\rquote ", "\lquote ", "\rdblquote ",
// "\ldblquote ", each with its delimiter) and the escapes "\'hh" into their
// characters, in place. An escaped backslash "\\" is read as one unit; an
// escape of NUL, "{", "}" or "\" stays escaped, so decoding never makes
// structure or ends the text; an escape without two hex digits stays.
void DecodeRtfEscapes(std::string& text);

// Replaces every byte from 0x81 to 0xFF by "\'hh" (two lower-case hex
// digits), in place; 0x80 stays as it is.
void EscapeHighBytes(std::string& text);

// Converts an RTF fragment to plain text, in place: groups that open with a
// control word that is not kept go whole, with the white space after them;
// control words go with their delimiter space ("\tab" becomes a tab);
// escaped braces and backslashes become literal; "\'hh" becomes its byte
// (NUL goes), "\~" a non-breaking space, "\_" a hyphen, other control
// symbols go; other braces go. A leading "{\rtf1" loses its "{". The last
// byte is kept as it is.
void RtfFragmentToPlain(std::string& text);

}  // namespace translator
