/*
 * Builds and measures the rich-text model: paragraphs of formatted runs sharing one font table and
 * one colour table. Length counts the run bytes plus one kParagraphEnd between paragraphs,
 * matching the string DocumentText builds. SetPlainText splits text into paragraphs through
 * AppendRunText, which joins runs of equal format.
 */
#include "translator/rich_text.h"

namespace translator {

RichDocument::RichDocument()
    : fonts{FontEntry{"Courier", 0, 0}}, colours{Colour{}}, paragraphs(1) {}

void AppendRunText(Paragraph& paragraph, const RunFormat& format, std::string_view text) {
  // Empty text adds no run, so a paragraph never holds an empty run from here.
  if (text.empty()) return;
  if (!paragraph.runs.empty() && paragraph.runs.back().format == format) {
    paragraph.runs.back().text.append(text);
  } else {
    paragraph.runs.push_back(Run{format, std::string(text)});
  }
}

std::string DocumentText(const RichDocument& document) {
  std::string text;
  text.reserve(static_cast<size_t>(DocumentLength(document)));
  for (size_t p = 0; p < document.paragraphs.size(); ++p) {
    if (p > 0) text += kParagraphEnd;
    for (const Run& run : document.paragraphs[p].runs) text += run.text;
  }
  return text;
}

long DocumentLength(const RichDocument& document) {
  size_t length = 0;
  for (const Paragraph& paragraph : document.paragraphs) {
    for (const Run& run : paragraph.runs) length += run.text.size();
  }
  if (!document.paragraphs.empty()) {
    // Paragraphs of 4, 0 and 2 bytes give 6 plus two paragraph ends.
    length += (document.paragraphs.size() - 1) * kParagraphEnd.size();
  }
  return static_cast<long>(length);
}

int FindOrAddFont(RichDocument& document, const FontEntry& font) {
  for (size_t i = 0; i < document.fonts.size(); ++i) {
    if (document.fonts[i] == font) return static_cast<int>(i);
  }
  document.fonts.push_back(font);
  return static_cast<int>(document.fonts.size() - 1);
}

void SetPlainText(RichDocument& document, std::string_view text, const RunFormat& format) {
  document.paragraphs.assign(1, Paragraph{});
  document.paragraphs.back().mark = format;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      AppendRunText(document.paragraphs.back(), format, line);
      line.clear();
      // "\r\n" makes one paragraph break, while "\n\r" makes two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      document.paragraphs.emplace_back();
      document.paragraphs.back().mark = format;
    } else if (c != '\0') {
      line += c;
    }
  }
  AppendRunText(document.paragraphs.back(), format, line);
}

}  // namespace translator
