#include "translator/memory_pane.h"

#include <algorithm>

#include "document_edit.h"
#include "translator/rtf_reader.h"
#include "translator/rtf_writer.h"

namespace translator {
namespace {

unsigned Rgb(const Colour& c) {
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
RunFormat ToRun(const CharFormat& f, RunFormat base, RichDocument& tables) {
  const unsigned m = f.mask;
  if (m & CharFormat::kBold) base.bold = f.bold;
  if (m & CharFormat::kItalic) base.italic = f.italic;
  if (m & CharFormat::kUnderline) base.underline = f.underline;
  if (m & CharFormat::kStrike) base.strike = f.strike;
  if (m & CharFormat::kSize) base.size = static_cast<int>(std::clamp(f.height / 10, 1L, 32767L));
  if (m & CharFormat::kColour) {
    if (f.auto_colour) {
      base.colour = 0;
    } else {
      const Colour colour{false, static_cast<std::uint8_t>(f.rgb & 0xFF),
                          static_cast<std::uint8_t>(f.rgb >> 8 & 0xFF),
                          static_cast<std::uint8_t>(f.rgb >> 16 & 0xFF)};
      const auto it = std::find(tables.colours.begin(), tables.colours.end(), colour);
      base.colour = static_cast<int>(it - tables.colours.begin());
      if (it == tables.colours.end()) tables.colours.push_back(colour);
    }
  }
  if (m & (CharFormat::kFace | CharFormat::kCharset)) {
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

}  // namespace

MemoryRichPane::MemoryRichPane() : default_format_(ToCharFormat(RichDocument{}, RunFormat{})) {}

void MemoryRichPane::GetSel(long& start, long& end) const {
  start = start_;
  end = end_;
}

void MemoryRichPane::SetSel(long start, long end) {
  const long length = TextLength();
  if (end < 0 || end > length) end = length;
  if (start < 0) start = end;
  start = std::min(start, length);
  if (start > end) std::swap(start, end);
  start_ = start;
  end_ = end;
}

long MemoryRichPane::TextLength() const { return DocumentLength(document_); }

std::string MemoryRichPane::GetText() const { return DocumentText(document_); }

std::string MemoryRichPane::GetTextRange(long start, long end) const {
  const std::string text = GetText();
  const long length = static_cast<long>(text.size());
  if (end < 0 || end > length) end = length;
  start = std::clamp(start, 0L, end);
  return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

int MemoryRichPane::StreamIn(StreamFormat format, const StreamReader& reader) {
  std::string input;
  char buffer[kStreamBlockBytes];
  for (;;) {
    const long n = reader(buffer, kStreamBlockBytes);
    if (n < 0 || n > kStreamBlockBytes) {
      stream_error_ = "the input could not be read";
      return kStreamReadFailed;
    }
    if (n == 0) break;
    if (input.size() + static_cast<size_t>(n) > kRtfMaxInputBytes) {
      stream_error_ = "the input is larger than " + std::to_string(kRtfMaxInputBytes) + " bytes";
      return kStreamTooLong;
    }
    input.append(buffer, static_cast<size_t>(n));
  }
  RichDocument loaded;
  if (format == StreamFormat::kRtf) {
    if (!ReadRtf(input, loaded, &stream_error_)) return kStreamBadFormat;
  } else {
    SetPlainText(loaded, input, ToRun(default_format_, RunFormat{}, loaded));
  }
  if (DocumentLength(loaded) > limit_) {
    stream_error_ = "the text is longer than the pane's limit of " + std::to_string(limit_) +
                    " characters";
    return kStreamTooLong;
  }
  stream_error_.clear();
  document_ = std::move(loaded);
  start_ = end_ = 0;
  undo_.reset();
  modified_ = true;
  Changed();
  return kStreamOk;
}

int MemoryRichPane::StreamOut(StreamFormat format, const StreamWriter& writer) const {
  const std::string out =
      format == StreamFormat::kRtf ? WriteRtf(document_) : WritePlainText(document_);
  for (size_t at = 0; at < out.size(); at += kStreamBlockBytes) {
    const size_t n = std::min<size_t>(kStreamBlockBytes, out.size() - at);
    if (!writer(out.data() + at, static_cast<long>(n))) return kStreamWriteFailed;
  }
  return kStreamOk;
}

void MemoryRichPane::Remember(bool can_undo) {
  if (can_undo) {
    undo_ = Snapshot{document_, start_, end_};
  } else {
    undo_.reset();  // an older state no longer matches the positions
  }
}

void MemoryRichPane::Changed() {
  if (listener_) listener_->OnChange();
}

void MemoryRichPane::Undo() {
  if (!undo_) return;
  Snapshot current{document_, start_, end_};
  document_ = std::move(undo_->document);
  start_ = undo_->start;
  end_ = undo_->end;
  undo_ = std::move(current);
  modified_ = true;
  Changed();
}

void MemoryRichPane::Copy() {
  if (start_ < end_) *clipboard_ = GetTextRange(start_, end_);
}

void MemoryRichPane::Cut() {
  if (start_ == end_) return;
  Copy();
  ReplaceSel("", true);
}

void MemoryRichPane::Paste() { ReplaceSel(*clipboard_, true); }

void MemoryRichPane::ReplaceSel(const std::string& text, bool can_undo) {
  const long room = std::max(0L, limit_ - (TextLength() - (end_ - start_)));
  const std::string_view fitting = std::string_view(text).substr(
      0, std::min(text.size(), static_cast<size_t>(room)));
  // Replacing a selection keeps its first character's format.
  RunFormat format = edit::FormatAt(document_, start_);
  if (start_ < end_) {
    const RichDocument selected = edit::Slice(document_, start_, end_);
    if (!selected.paragraphs.front().runs.empty()) {
      format = selected.paragraphs.front().runs.front().format;
    }
  }
  RichDocument insert;
  SetPlainText(insert, fitting, format);
  const ParaFormat para =
      document_.paragraphs[edit::Locate(document_, start_).paragraph].format;
  for (Paragraph& p : insert.paragraphs) p.format = para;
  Remember(can_undo);
  edit::Replace(document_, start_, end_, insert);
  start_ = end_ = start_ + DocumentLength(insert);
  modified_ = true;
  Changed();
}

CharFormat MemoryRichPane::GetSelectionCharFormat() const {
  if (start_ == end_) return ToCharFormat(document_, edit::FormatAt(document_, start_));
  const RichDocument slice = edit::Slice(document_, start_, end_);
  std::optional<CharFormat> first;
  for (const Paragraph& p : slice.paragraphs) {
    for (const Run& run : p.runs) {
      const CharFormat f = ToCharFormat(document_, run.format);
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
  return first ? *first : ToCharFormat(document_, edit::FormatAt(document_, start_));
}

bool MemoryRichPane::SetSelectionCharFormat(const CharFormat& format) {
  if (start_ == end_) {
    // An empty paragraph shows its mark's format; text typed at the caret
    // takes the format of the character before it.
    const edit::Place place = edit::Locate(document_, start_);
    Paragraph& paragraph = document_.paragraphs[place.paragraph];
    if (!paragraph.runs.empty()) return true;
    paragraph.mark = ToRun(format, paragraph.mark, document_);
    return true;
  }
  Remember(true);
  RichDocument slice = edit::Slice(document_, start_, end_);
  for (size_t p = 0; p < slice.paragraphs.size(); ++p) {
    Paragraph& paragraph = slice.paragraphs[p];
    Paragraph changed;
    changed.format = paragraph.format;
    changed.mark = p + 1 < slice.paragraphs.size() ? ToRun(format, paragraph.mark, document_)
                                                   : paragraph.mark;
    for (const Run& run : paragraph.runs) {
      AppendRunText(changed, ToRun(format, run.format, document_), run.text);
    }
    paragraph = std::move(changed);
  }
  edit::Replace(document_, start_, end_, slice);
  modified_ = true;
  Changed();
  return true;
}

bool MemoryRichPane::SetDefaultCharFormat(const CharFormat& format) {
  RichDocument scratch;  // holds the font and colour while they merge
  const RunFormat merged =
      ToRun(format, ToRun(default_format_, RunFormat{}, scratch), scratch);
  default_format_ = ToCharFormat(scratch, merged);
  if (TextLength() == 0) {
    const RunFormat mark = ToRun(default_format_, RunFormat{}, document_);
    for (Paragraph& p : document_.paragraphs) p.mark = mark;
  }
  return true;
}

void MemoryRichPane::SetTargetDevice(IPrintDevice* device, long line_width) {
  target_ = device;
  line_width_ = line_width;
}

long MemoryRichPane::FormatRange(IPrintDevice& /*device*/, const TwipsRect& /*page*/,
                                 const TwipsRect& area, long first, bool /*render*/) {
  // A fixed cell of 144 by 240 twips per character (10 characters an
  // inch, 6 lines).
  const long columns = std::max(1L, (area.right - area.left) / 144);
  const long lines = std::max(1L, (area.bottom - area.top) / 240);
  const long length = TextLength();
  if (first >= length) return first;
  return std::min(length, first + columns * lines);
}

void MemoryRichPane::SetClipboard(std::string* clipboard) {
  clipboard_ = clipboard ? clipboard : &own_clipboard_;
}

void MemoryRichPane::SimulateRightClick(long x, long y) {
  if (listener_) listener_->OnRightClick(x, y);
}

void MemoryRichPane::SimulateFocus(bool gained) {
  if (listener_) listener_->OnFocus(gained);
}

}  // namespace translator
