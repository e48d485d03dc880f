/*
 * Converts between run formats, whose font and colour are indexes into a document's tables, and
 * the flat CharFormat with its member mask, and moves whole documents between stream callbacks and
 * the model. MergeCharFormat is the one path from a CharFormat back to a run format; it may grow
 * the tables it is given, so callers pass the document whose tables the result must index.
 * ReadStreamInput gathers blocks, parses them as RTF or plain text and hands over the result only
 * when it fits the limit, while WriteStreamOutput serialises and cuts into blocks. The other
 * helpers build the slices MemoryRichPane splices in and give a rough page end for printing.
 */
#include "translator/pane_formats.h"

#include <algorithm>

#include "translator/rtf_reader.h"
#include "translator/rtf_writer.h"

namespace translator {

static unsigned Rgb(const Colour& c) {
  // Red goes in the low byte and blue in the third: red 0x12, green 0x34, blue 0x56 give 0x563412,
  // the order MergeCharFormat unpacks.
  return static_cast<unsigned>(c.red) | static_cast<unsigned>(c.green) << 8 |
         static_cast<unsigned>(c.blue) << 16;
}

CharFormat ToCharFormat(const RichDocument& document, const RunFormat& f) {
  CharFormat out;
  out.mask = CharFormat::kAll;
  out.bold = f.bold;
  out.italic = f.italic;
  out.underline = f.underline;
  out.strike = f.strike;
  // A run size of 24 gives a height of 240; f.font and f.colour must be valid indexes into the
  // document's tables.
  out.height = static_cast<long>(f.size) * 10;
  const Colour& colour = document.colours[static_cast<size_t>(f.colour)];
  out.auto_colour = colour.automatic;
  out.rgb = colour.automatic ? 0 : Rgb(colour);
  const FontEntry& font = document.fonts[static_cast<size_t>(f.font)];
  out.face = font.name;
  out.charset = font.charset;
  out.pitch_family = font.pitch_family;
  return out;
}

// `base` with the members of `f` that its mask names; fonts and colours
// missing from `tables` are added.
RunFormat MergeCharFormat(const CharFormat& f, RunFormat base, RichDocument& tables) {
  const unsigned m = f.mask;
  if (m & CharFormat::kBold) base.bold = f.bold;
  if (m & CharFormat::kItalic) base.italic = f.italic;
  if (m & CharFormat::kUnderline) base.underline = f.underline;
  if (m & CharFormat::kStrike) base.strike = f.strike;
  // Height 240 gives size 24, and a height under 10 gives 0, which the clamp raises to 1.
  if (m & CharFormat::kSize) base.size = static_cast<int>(std::clamp(f.height / 10, 1L, 32767L));
  if (m & CharFormat::kColour) {
    if (f.auto_colour) {
      base.colour = 0;
    } else {
      const Colour colour{false, static_cast<std::uint8_t>(f.rgb & 0xFF),
                          static_cast<std::uint8_t>(f.rgb >> 8 & 0xFF),
                          static_cast<std::uint8_t>(f.rgb >> 16 & 0xFF)};
      const auto it = std::find(tables.colours.begin(), tables.colours.end(), colour);
      // The index is taken before the push, so when the colour is new it equals the index of the
      // entry about to be added.
      base.colour = static_cast<int>(it - tables.colours.begin());
      if (it == tables.colours.end()) tables.colours.push_back(colour);
    }
  }
  if (m & (CharFormat::kFace | CharFormat::kCharset)) {
    // Starting from the run's current font keeps whichever of face or charset the mask does not
    // name.
    FontEntry font = tables.fonts[static_cast<size_t>(base.font)];
    if (m & CharFormat::kFace) {
      // A ";" would end the name in the RTF font table.
      font.name.clear();
      for (const char c : f.face) {
        if (c != ';' && c != '\0') font.name += c;
      }
      font.pitch_family = f.pitch_family & 0xF3;
    }
    if (m & CharFormat::kCharset) font.charset = std::clamp(f.charset, 0, 255);
    base.font = FindOrAddFont(tables, font);
  }
  return base;
}


std::optional<CharFormat> CommonCharFormat(const RichDocument& slice) {
  std::optional<CharFormat> first;
  for (const Paragraph& p : slice.paragraphs) {
    for (const Run& run : p.runs) {
      // Runs are compared after conversion, so two colour or font indexes with the same values
      // count as equal.
      const CharFormat f = ToCharFormat(slice, run.format);
      if (!first) {
        first = f;
        continue;
      }
      unsigned& mask = first->mask;
      if (f.bold != first->bold) mask &= ~CharFormat::kBold;
      if (f.italic != first->italic) mask &= ~CharFormat::kItalic;
      if (f.underline != first->underline) mask &= ~CharFormat::kUnderline;
      if (f.strike != first->strike) mask &= ~CharFormat::kStrike;
      if (f.height != first->height) mask &= ~CharFormat::kSize;
      if (f.auto_colour != first->auto_colour || f.rgb != first->rgb) mask &= ~CharFormat::kColour;
      if (f.face != first->face) mask &= ~CharFormat::kFace;
      if (f.charset != first->charset) mask &= ~CharFormat::kCharset;
    }
  }
  // The first run's format with a mask bit cleared for each member some later run differs in;
  // empty when the slice has no runs.
  return first;
}

int ReadStreamInput(StreamFormat format, const StreamReader& reader,
                    const CharFormat& default_format, long limit, RichDocument& out,
                    std::string* error) {
  std::string input;
  char buffer[kStreamBlockBytes];
  for (;;) {
    const long n = reader(buffer, kStreamBlockBytes);
    // A count below zero or above the buffer is a reader failure; zero ends the input.
    if (n < 0 || n > kStreamBlockBytes) {
      *error = "the input could not be read";
      return kStreamReadFailed;
    }
    if (n == 0) break;
    // The size cap is checked before each append, so input never grows past kRtfMaxInputBytes.
    if (input.size() + static_cast<size_t>(n) > kRtfMaxInputBytes) {
      *error = "the input is larger than " + std::to_string(kRtfMaxInputBytes) + " bytes";
      return kStreamTooLong;
    }
    input.append(buffer, static_cast<size_t>(n));
  }
  RichDocument loaded;
  if (format == StreamFormat::kRtf) {
    if (!ReadRtf(input, loaded, error)) return kStreamBadFormat;
  } else {
    // Plain text takes the default format merged into loaded's own tables.
    SetPlainText(loaded, input, MergeCharFormat(default_format, RunFormat{}, loaded));
  }
  // The limit applies to the document's length, paragraph ends included, not to the bytes read.
  if (DocumentLength(loaded) > limit) {
    *error = "the text is longer than the pane's limit of " + std::to_string(limit) + " characters";
    return kStreamTooLong;
  }
  // On every failure path out is left untouched and error holds a message.
  error->clear();
  out = std::move(loaded);
  return kStreamOk;
}

void ClampSelection(long length, long& start, long& end) {
  // With length 10, (7, -1) becomes (7, 10), (-1, 4) becomes a caret at 4, and (8, 3) is swapped
  // to (3, 8).
  if (end < 0 || end > length) end = length;
  if (start < 0) start = end;
  start = std::min(start, length);
  if (start > end) std::swap(start, end);
}

int WriteStreamOutput(StreamFormat format, const RichDocument& document,
                      const StreamWriter& writer) {
  const std::string out =
      format == StreamFormat::kRtf ? WriteRtf(document) : WritePlainText(document);
  for (size_t at = 0; at < out.size(); at += kStreamBlockBytes) {
    // An output two and a half blocks long goes out as two full blocks and a half one; a writer
    // returning false stops the loop.
    const size_t n = std::min<size_t>(kStreamBlockBytes, out.size() - at);
    if (!writer(out.data() + at, static_cast<long>(n))) return kStreamWriteFailed;
  }
  return kStreamOk;
}

RichDocument PlainInsertion(const RichDocument& tables, std::string_view text,
                            const RunFormat& format, const ParaFormat& paragraph) {
  RichDocument insert;
  // The copied tables make the format's indexes mean the same entries as in the target document.
  insert.fonts = tables.fonts;
  insert.colours = tables.colours;
  SetPlainText(insert, text, format);
  for (Paragraph& p : insert.paragraphs) p.format = paragraph;
  return insert;
}

RichDocument ReformatSlice(const RichDocument& slice, const CharFormat& format,
                           RichDocument& tables) {
  RichDocument out = slice;
  for (size_t p = 0; p < out.paragraphs.size(); ++p) {
    const Paragraph& paragraph = slice.paragraphs[p];
    Paragraph changed;
    changed.format = paragraph.format;
    // The last paragraph keeps its mark; only the marks of paragraph ends inside the slice change.
    changed.mark = p + 1 < slice.paragraphs.size()
                       ? MergeCharFormat(format, paragraph.mark, tables)
                       : paragraph.mark;
    for (const Run& run : paragraph.runs) {
      // Rebuilding through AppendRunText joins neighbouring runs whose formats became equal.
      AppendRunText(changed, MergeCharFormat(format, run.format, tables), run.text);
    }
    out.paragraphs[p] = std::move(changed);
  }
  // The tables are copied after every merge, so the slice's new indexes resolve.
  out.fonts = tables.fonts;
  out.colours = tables.colours;
  return out;
}

long EstimatePageEnd(long length, const TwipsRect& area, long first) {
  // An area 1440 wide and 2400 tall gives 10 columns by 10 lines, so a page ends 100 positions
  // after first, capped at length.
  const long columns = std::max(1L, (area.right - area.left) / 144);
  const long lines = std::max(1L, (area.bottom - area.top) / 240);
  // A start at or past the text returns it unchanged, which callers read as no progress.
  if (first >= length) return first;
  return std::min(length, first + columns * lines);
}

}  // namespace translator
