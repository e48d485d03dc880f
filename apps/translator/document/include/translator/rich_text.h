// The rich-text model behind the translator's panes.
//
// A document is a list of paragraphs (alignment and indents) holding runs of
// Windows-1252 text with one character format each, plus the font and
// colour tables the formats point into. Inside a run's text, '\t' is a tab
// and '\v' a line break; a run never holds a NUL byte or a paragraph end.
//
// Invariants kept by every function here and by the RTF and plain-text
// readers (so that two documents compare equal exactly when they show the
// same thing):
//   - `fonts` is never empty; `colours` is never empty and colours[0] is
//     the automatic colour; every run's and mark's font and colour index
//     points into them;
//   - `paragraphs` is never empty (an empty document is one empty
//     paragraph);
//   - no run is empty and no two neighbouring runs share a format.
// In the pane's position space each paragraph but the last ends with
// "\r\n" (two positions), as in the rich-edit control the pages were built
// for. Plain value types; not thread-safe to share while written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace translator {

// A font of the font table. `pitch_family` holds the pitch in its low two
// bits and the family in its high nibble, as a logical font does.
struct FontEntry {
  std::string name;
  int charset = 0;
  int pitch_family = 0;
  bool operator==(const FontEntry&) const = default;
};

// A colour of the colour table: automatic, or red, green and blue.
struct Colour {
  bool automatic = true;
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

// The character format of a run. The character set is the font's.
struct RunFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int font = 0;     // index into RichDocument::fonts
  int size = 24;    // half-points
  int colour = 0;   // index into RichDocument::colours; 0 is automatic
  bool operator==(const RunFormat&) const = default;
};

struct Run {
  RunFormat format;
  std::string text;
  bool operator==(const Run&) const = default;
};

enum class Alignment : std::uint8_t { kLeft, kCenter, kRight, kJustify };

// Paragraph format; indents in twips.
struct ParaFormat {
  Alignment alignment = Alignment::kLeft;
  int left_indent = 0;
  int right_indent = 0;
  int first_indent = 0;
  bool operator==(const ParaFormat&) const = default;
};

struct Paragraph {
  ParaFormat format;
  std::vector<Run> runs;
  RunFormat mark;  // the format of the paragraph's end (and of an empty paragraph)
  bool operator==(const Paragraph&) const = default;
};

struct RichDocument {
  // One font ("Courier", as a new document has it), the automatic colour and one
  // empty paragraph.
  RichDocument();

  std::vector<FontEntry> fonts;
  std::vector<Colour> colours;
  std::vector<Paragraph> paragraphs;
  bool operator==(const RichDocument&) const = default;
};

// The separator between paragraphs in the pane's text.
inline constexpr std::string_view kParagraphEnd = "\r\n";

// Appends text in `format` to the paragraph, joining the last run when it
// has the same format. The text must hold no NUL and no paragraph end.
void AppendRunText(Paragraph& paragraph, const RunFormat& format, std::string_view text);

// The pane's text: the runs' texts, paragraphs joined by kParagraphEnd.
std::string DocumentText(const RichDocument& document);

// The length of DocumentText without building it.
long DocumentLength(const RichDocument& document);

// The index of the font with this name, character set and pitch and family
// (names compared exactly), added at the end when missing.
int FindOrAddFont(RichDocument& document, const FontEntry& font);

// Plain text as a document: lines ended by CR LF, LF or CR become
// paragraphs, all in `format` (whose indexes must point into `document`'s
// tables, which are kept); NUL bytes are dropped.
void SetPlainText(RichDocument& document, std::string_view text, const RunFormat& format);

}  // namespace translator
