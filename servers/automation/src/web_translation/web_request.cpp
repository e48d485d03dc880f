#include "web_translation/web_request.h"

namespace lingoport {

std::string CdataText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '>' && i >= 2 && text[i - 1] == ']' && text[i - 2] == ']') {
      out += "]]><![CDATA[>";  // the "]]" before stays in the section that ends here
    } else if (ch == '\r') {
      out += "]]>&#13;<![CDATA[";
    } else {
      out += IsXmlForbidden(static_cast<unsigned char>(ch)) ? ' ' : ch;
    }
  }
  return out;
}

// The values inserted hold no "%" (escaped), so no filling step can find a
// placeholder inside an earlier one's value.
std::string FillWebRequest(std::string_view request_template, const WebRequestFields& fields) {
  std::string out(request_template);
  ReplacePlaceholder(out, "%DNTInitMark%", XmlAttributeText(fields.dnt_init));
  ReplacePlaceholder(out, "%DNTEndMark%", XmlAttributeText(fields.dnt_end));
  ReplacePlaceholder(out, "%NFWInitMark%", XmlAttributeText(fields.nfw_init));
  ReplacePlaceholder(out, "%NFWEndMark%", XmlAttributeText(fields.nfw_end));
  ReplacePlaceholder(out, "%TrdDictCode%", XmlAttributeText(fields.pair_code));
  ReplacePlaceholder(out, "%ParseStatus%", XmlAttributeText(fields.parse));
  return out;
}

std::string InsertSourceText(std::string_view prepared, std::string_view source) {
  std::string out(prepared);
  const size_t at = out.find(kSourcePlaceholder);
  if (at != std::string::npos) out.replace(at, kSourcePlaceholder.size(), CdataText(source));
  return out;
}

}  // namespace lingoport
