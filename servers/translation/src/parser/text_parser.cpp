/*
 * Holds one text, works out whether it is HTML, RTF or plain, and on Parse runs a Scanner through
 * ParseRun to fill the items and entity forms. Load comes first, and marks and a modifier set
 * earlier reach each new Scanner.
 */
#include "glosshub/text_parser.h"

#include "glosshub/interfaces.h"
#include "parse_run.h"
#include "scanner.h"

namespace glosshub {

TextFormat CTextParser::DetectFormat(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto u = static_cast<unsigned char>(text[i]);
    // Skips bytes 0x01 to 0x20 and bytes from 0x80 up; a NUL or any printable ASCII byte ends the
    // skip.
    if (!((u >= 0x01 && u <= 0x20) || u >= 0x80)) break;
    ++i;
  }
  if (i < text.size() && text[i] == '<') return kFormatHtml;
  static constexpr std::string_view kRtf = "{\\rtf";
  if (text.size() - i >= kRtf.size()) {
    bool rtf = true;
    for (size_t k = 0; k < kRtf.size(); ++k) {
      const char c = text[i + k];
      // Lowercases A to Z by adding 32, so "{\RTF1" matches as well.
      rtf &= (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) == kRtf[k];
    }
    if (rtf) return kFormatRtf;
  }
  return kFormatPlain;
}

void CTextParser::Load(std::string_view text, std::string text_id) {
  // Text after the first NUL is dropped; without a NUL, npos keeps the whole text.
  const size_t nul = text.find('\0');
  text_.assign(text.substr(0, nul));
  text_id_ = std::move(text_id);
  format_ = DetectFormat(text_);
  items_.clear();
}

bool CTextParser::Parse() {
  items_.clear();
  entity_forms_ = {};
  if (modify_) modify_->Initialize();
  parser::Scanner scanner(text_, format_, begin_mark_, end_mark_, modify_);
  parser::ParseRun(scanner, items_, entity_forms_).Run();
  return true;
}

void CTextParser::SetNotTranslateMarks(std::string_view begin, std::string_view end) {
  if (!begin.empty()) begin_mark_.assign(begin);
  if (!end.empty()) end_mark_.assign(end);
}

}  // namespace glosshub
