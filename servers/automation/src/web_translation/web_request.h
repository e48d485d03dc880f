// The request document of the translation web service: its template, the
// filling of the markers, and the source text in CDATA sections.
//
// Whatever a document or a user's marker holds, it never changes the
// structure of the request: marker values are escaped as attribute values
// ("%" too, so no value can ever read as a placeholder of a later filling
// step) and the source text is written so that an XML parser reads it back
// unchanged. Texts are Windows-1252; the request is sent as UTF-8, which
// the template declares.
//
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "support/xml_text.h"  // XmlAttributeText, which the filling uses

namespace lingoport {

// The template, one line; the source placeholder stands inside its CDATA
// section.
inline constexpr std::string_view kWebRequestTemplate =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><VlmTransRequest ver=\"1.0\"> "
    "<DNTranslate InitMark=\"%DNTInitMark%\" EndMark=\"%DNTEndMark%\"/>"
    "<SourceText LangPair=\"%TrdDictCode%\" NFWInitMark=\"%NFWInitMark%\" "
    "NFWEndMark=\"%NFWEndMark%\" ParseSentence=\"%ParseStatus%\">"
    "<![CDATA[%SourceTextToTranslate%]]></SourceText></VlmTransRequest>";

inline constexpr std::string_view kSourcePlaceholder = "%SourceTextToTranslate%";

// What fills the template's attribute placeholders.
struct WebRequestFields {
  std::string dnt_init;   // %DNTInitMark%
  std::string dnt_end;    // %DNTEndMark%
  std::string nfw_init;   // %NFWInitMark%
  std::string nfw_end;    // %NFWEndMark%
  std::string pair_code;  // %TrdDictCode%
  std::string parse;      // %ParseStatus%
};

// `text` as the inside of a CDATA section that the template opens and
// closes: each "]]>" splits the section between its "]]" and ">", a
// carriage return goes between two sections as "&#13;" (a parser would
// turn it into a line feed), and the control characters XML cannot carry
// at all become blanks.
std::string CdataText(std::string_view text);

// The prepared request: `request_template` with the six attribute
// placeholders replaced, in the order DNT, NFW, pair code, parse switch,
// every occurrence, by their escaped values. The source placeholder stays.
std::string FillWebRequest(std::string_view request_template, const WebRequestFields& fields);

// A copy of `prepared` with its first source placeholder replaced by
// CdataText(`source`); `prepared` unchanged when it has none.
std::string InsertSourceText(std::string_view prepared, std::string_view source);

}  // namespace lingoport
