/*
 * Escapes text for double-quoted XML attributes by mapping each byte through a switch, and fills
 * placeholders in place. Both work on bytes, so bytes of 0x80 and above pass through unchanged.
 */
#include "support/xml_text.h"

namespace lingoport {

std::string XmlAttributeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '%':
        out += "&#37;";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += IsXmlForbidden(static_cast<unsigned char>(ch)) ? ' ' : ch;
    }
  }
  return out;
}

void ReplacePlaceholder(std::string& text, std::string_view placeholder, std::string_view value) {
  // An empty placeholder would match at every position, so it is ignored.
  if (placeholder.empty()) return;
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace lingoport
