/*
 * Turns a RichDocument into RTF text in one fixed dialect: a header with the font and colour
 * tables, then one `\pard` block for each paragraph with its runs, and the closing brace.
 * Character formats are written as differences against `current_`. `current_` starts as the
 * default RunFormat and is carried from paragraph to paragraph, because `\pard` resets only the
 * paragraph words. `open_word_` records whether a control word was written last, so that `Text`
 * can add the space that ends it before plain text.
 */
#include "translator/rtf_writer.h"

#include <algorithm>

#include "platform/text/codec.h"
#include "platform/text/rtf_escape.h"

namespace translator {
namespace {

// Builds the output and remembers whether the last thing written was a
// control word that text would run into.
class Writer {
 public:
  std::string Write(const RichDocument& document);

 private:
  // Bare control word: any text that follows must first end it with a space.
  void Word(std::string_view word) {
    out_ += word;
    open_word_ = true;
  }
  // Control word with a numeric parameter, for example `\li720` or `\fi-360`; text after it also
  // needs the ending space.
  void Word(std::string_view word, int value) {
    out_ += word;
    out_ += std::to_string(value);
    open_word_ = true;
  }
  void Header(const RichDocument& document);
  void Paragraph(const translator::Paragraph& paragraph);
  void SwitchTo(const RunFormat& format);
  void Text(std::string_view text);

  // Reused across calls: `Write` clears it at the start and hands its contents out at the end.
  std::string out_;
  bool open_word_ = false;
  RunFormat current_;  // the plain format: what \plain and the header leave
};

// Only the high nibble picks the family word; the low pitch bits are written apart as `\fprq`. For
// example 0x12 gives `\froman` and `\fprq2`, and 0x00 or any unlisted nibble gives `\fnil`.
const char* FamilyWord(int pitch_family) {
  switch (pitch_family & 0xF0) {
    case 0x10: return "\\froman";
    case 0x20: return "\\fswiss";
    case 0x30: return "\\fmodern";
    case 0x40: return "\\fscript";
    case 0x50: return "\\fdecor";
    default: return "\\fnil";
  }
}

std::string Writer::Write(const RichDocument& document) {
  out_.clear();
  // The text and a few words a paragraph: one allocation for most documents.
  out_.reserve(static_cast<size_t>(DocumentLength(document)) +
               32 * document.paragraphs.size() + 256);
  current_ = RunFormat{};
  Header(document);
  // Each paragraph writes its runs, then switches to its mark's format before `\par`, so the
  // reader records that format as the paragraph's mark. The last paragraph has no `\par`: the
  // reader gives it the formats still in force at the closing brace.
  for (size_t p = 0; p < document.paragraphs.size(); ++p) {
    const translator::Paragraph& paragraph = document.paragraphs[p];
    Paragraph(paragraph);
    SwitchTo(paragraph.mark);
    if (p + 1 < document.paragraphs.size()) {
      // The newline after `\par` ends the word, and the reader treats it as layout, so no space is
      // needed before the next `\pard`.
      out_ += "\\par\n";
      open_word_ = false;
    }
  }
  out_ += '}';
  return std::move(out_);
}

void Writer::Header(const RichDocument& document) {
  // `\deff0` and fonts numbered by their index make each RTF font number equal the table index the
  // reader maps it to.
  out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (size_t i = 0; i < document.fonts.size(); ++i) {
    const FontEntry& font = document.fonts[i];
    out_ += "{\\f" + std::to_string(i) + FamilyWord(font.pitch_family) + "\\fcharset" +
            std::to_string(font.charset) + "\\fprq" + std::to_string(font.pitch_family & 3) +
            ' ';
    platform::text::AppendRtfCp1252(out_, font.name);
    out_ += ";}";
  }
  out_ += "}{\\colortbl";
  // An automatic colour is written as a bare `;`, which the reader keeps as an automatic entry.
  for (const Colour& colour : document.colours) {
    if (!colour.automatic) {
      out_ += "\\red" + std::to_string(colour.red) + "\\green" + std::to_string(colour.green) +
              "\\blue" + std::to_string(colour.blue);
    }
    out_ += ';';
  }
  out_ += "}\n";
  open_word_ = false;
}

void Writer::Paragraph(const translator::Paragraph& paragraph) {
  Word("\\pard");
  const ParaFormat& f = paragraph.format;
  switch (f.alignment) {
    case Alignment::kCenter: Word("\\qc"); break;
    case Alignment::kRight: Word("\\qr"); break;
    case Alignment::kJustify: Word("\\qj"); break;
    case Alignment::kLeft: break;
  }
  if (f.left_indent != 0) Word("\\li", f.left_indent);
  if (f.right_indent != 0) Word("\\ri", f.right_indent);
  if (f.first_indent != 0) Word("\\fi", f.first_indent);
  for (const Run& run : paragraph.runs) {
    SwitchTo(run.format);
    Text(run.text);
  }
}

void Writer::SwitchTo(const RunFormat& f) {
  // Turning everything back to the defaults takes one `\plain` instead of one word for each
  // changed attribute.
  if (f == current_) return;
  const RunFormat plain{};
  if (f == plain) {
    Word("\\plain");
    current_ = f;
    return;
  }
  if (f.bold != current_.bold) Word(f.bold ? "\\b" : "\\b0");
  if (f.italic != current_.italic) Word(f.italic ? "\\i" : "\\i0");
  if (f.underline != current_.underline) Word(f.underline ? "\\ul" : "\\ulnone");
  if (f.strike != current_.strike) Word(f.strike ? "\\strike" : "\\strike0");
  if (f.font != current_.font) Word("\\f", f.font);
  if (f.size != current_.size) Word("\\fs", f.size);
  if (f.colour != current_.colour) Word("\\cf", f.colour);
  current_ = f;
}

void Writer::Text(std::string_view text) {
  // Splits the text at tabs and `\v` line breaks, which become `\tab` and `\line`; the pieces
  // between them are escaped into Windows-1252 RTF.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\t' && text[end] != '\v') ++end;
    if (end > start) {
      const size_t before = out_.size();
      platform::text::AppendRtfCp1252(out_, text.substr(start, end - start));
      // A space goes in only when the escaped piece starts with an ordinary character. An escape
      // such as `\{` or `\'e9` starts with a backslash, and that backslash already ends the word
      // before it.
      if (open_word_ && out_[before] != '\\') out_.insert(before, 1, ' ');
      open_word_ = false;
    }
    if (end < text.size()) Word(text[end] == '\t' ? "\\tab" : "\\line");
    start = end + 1;
  }
}

}  // namespace

std::string WriteRtf(const RichDocument& document) { return Writer().Write(document); }

// Paragraphs are joined by CR LF with none after the last one; a `\v` also becomes CR LF, and tabs
// stay as they are.
std::string WritePlainText(const RichDocument& document) {
  std::string text;
  for (size_t p = 0; p < document.paragraphs.size(); ++p) {
    if (p > 0) text += "\r\n";
    for (const Run& run : document.paragraphs[p].runs) {
      for (const char c : run.text) {
        if (c == '\v') {
          text += "\r\n";
        } else {
          text += c;
        }
      }
    }
  }
  return text;
}

PlainTextForm PlainTextFormOf(std::string_view source) {
  PlainTextForm form;
  // `utf8` is true only when no byte is above 127, and that includes an empty source.
  form.utf8 = std::none_of(source.begin(), source.end(),
                           [](char c) { return static_cast<unsigned char>(c) > 127; });
  const size_t line_end = source.find('\n');
  // Only the first LF decides: CR LF there means CR LF line ends, while an LF at the very start or
  // no LF at all means plain LF.
  form.crlf = line_end != std::string_view::npos && line_end > 0 && source[line_end - 1] == '\r';
  return form;
}

std::string ApplyPlainTextForm(std::string_view text, const PlainTextForm& form) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // WritePlainText's line ends are its only CR LF pairs.
    if (!form.crlf && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  // The CR LF pairs are taken out before the conversion, so the conversion sees only the kept
  // bytes.
  return form.utf8 ? platform::text::Cp1252ToUtf8(out) : out;
}

}  // namespace translator
