/*
 * Builds the XML request for the translation web service from a template. FillWebRequest escapes
 * each marker field with XmlAttributeText and writes it over every copy of its placeholder through
 * ReplaceAll. InsertSourceText then writes CdataText of one source text over the first source
 * placeholder. Callers can fill the markers once and insert many texts into that result.
 */
#include "web_request.h"

namespace lingoport {
namespace {

// The control characters below a blank that XML 1.0 does not allow.
bool Forbidden(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// Replaces every occurrence, left to right. For example, "a%X%b%X%" with "%X%" and "1" gives
// "a1b1".
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  // The values inserted hold no "%" (escaped), so no scan can find a
  // placeholder inside one; continuing after the value keeps it linear.
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::string XmlAttributeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      // Writing "%" as a character reference means a filled value can never hold a placeholder
      // that a later ReplaceAll would find.
      case '%': out += "&#37;"; break;
      // Tab, line feed and carriage return go as references because a parser turns literal ones
      // inside an attribute value into blanks.
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      // The cast to unsigned char keeps bytes from 0x80 up out of Forbidden, so Windows-1252
      // letters pass through unchanged. Only the lower control characters become blanks.
      default: out += Forbidden(static_cast<unsigned char>(ch)) ? ' ' : ch;
    }
  }
  return out;
}

std::string CdataText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // For "a]]>b", "a]]" has already been copied when '>' arrives, so the output is
    // "a]]]]><![CDATA[>b". The parser reads that as "a]]" and ">b".
    if (ch == '>' && i >= 2 && text[i - 1] == ']' && text[i - 2] == ']') {
      out += "]]><![CDATA[>";  // the "]]" before stays in the section that ends here
    } else if (ch == '\r') {
      // A carriage return goes outside the section as a reference because a parser would turn a
      // literal one inside CDATA into a line feed.
      out += "]]>&#13;<![CDATA[";
    } else {
      out += Forbidden(static_cast<unsigned char>(ch)) ? ' ' : ch;
    }
  }
  return out;
}

std::string FillWebRequest(std::string_view request_template, const WebRequestFields& fields) {
  std::string out(request_template);
  ReplaceAll(out, "%DNTInitMark%", XmlAttributeText(fields.dnt_init));
  ReplaceAll(out, "%DNTEndMark%", XmlAttributeText(fields.dnt_end));
  ReplaceAll(out, "%NFWInitMark%", XmlAttributeText(fields.nfw_init));
  ReplaceAll(out, "%NFWEndMark%", XmlAttributeText(fields.nfw_end));
  ReplaceAll(out, "%TrdDictCode%", XmlAttributeText(fields.pair_code));
  ReplaceAll(out, "%ParseStatus%", XmlAttributeText(fields.parse));
  return out;
}

std::string InsertSourceText(std::string_view prepared, std::string_view source) {
  std::string out(prepared);
  const size_t at = out.find(kSourcePlaceholder);
  if (at != std::string::npos) out.replace(at, kSourcePlaceholder.size(), CdataText(source));
  return out;
}

}  // namespace lingoport
