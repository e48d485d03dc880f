// Writing the rich-text model as RTF or plain text.
//
// The RTF is one stable dialect, which the sentence splitter reads; a
// change here changes what the splitter sees:
//
//   {\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fFAMILY\fcharsetN\fprqN NAME;}...}
//   {\colortbl;\redR\greenG\blueB;...}
//   \pard<paragraph words><character words> text...\par
//   \pard...}
//
// - The header line ends after the colour table; its first entry is the
//   automatic colour (written as a bare ";"). Fonts and colours keep their
//   table indexes as \fN and \cfN.
// - Every paragraph starts with \pard and then its paragraph words, each
//   written only when it differs from the default: \qc, \qr or \qj, \liN,
//   \riN, \fiN (twips).
// - Character formatting is never written as groups, only as toggle words
//   where the format changes: \b and \b0, \i and \i0, \ul and \ulnone,
//   \strike and \strike0, \fN, \fsN (half-points), \cfN; \plain when the
//   format becomes the plain one (font 0, 24 half-points, automatic colour,
//   no effects), which is also the format in force after the header. A
//   paragraph's end takes its own format the same way before its \par.
// - Text goes through platform::text::AppendRtfCp1252: "\", "{" and "}"
//   escaped, 0xA0 as \~, other bytes below 32 and from 0x80 as \'hh in
//   lower-case hexadecimal; a tab is \tab and a line break \line.
// - A control word is followed by a space only when text that does not
//   start with "\" comes next.
// - A line end ("\n") is written only after \par; the last paragraph has
//   no \par and the document ends with "}".
// Equal documents give equal bytes. Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "translator/rich_text.h"

namespace translator {

// The document as RTF in the dialect above.
std::string WriteRtf(const RichDocument& document);

// The document as plain text: paragraphs end with CR LF, a line break
// becomes CR LF, a tab stays a tab.
std::string WritePlainText(const RichDocument& document);

// How a plain text is written to a file. The default is WritePlainText's
// own: the model's Windows-1252 bytes and CR LF line ends.
struct PlainTextForm {
  bool utf8 = false;  // the Windows-1252 text encoded as UTF-8
  bool crlf = true;   // CR LF line ends, else LF
  bool operator==(const PlainTextForm&) const = default;
};

// The form that writes a document loaded from the plain-text file `source`
// back the way that file was. A plain-text load hands the file's bytes to the
// model unchanged, so a file with a byte above 127 (Windows-1252, or any
// other encoding) gets its bytes back as they are; a file of ASCII bytes only
// could be any encoding and is UTF-8 on this system, so what the document
// gained (the accented letters of a translation) is written in UTF-8. The
// line ends are the file's (its first line end), LF when it has none.
PlainTextForm PlainTextFormOf(std::string_view source);

// `text` as WritePlainText wrote it, in `form`.
std::string ApplyPlainTextForm(std::string_view text, const PlainTextForm& form);

}  // namespace translator
