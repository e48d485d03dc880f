// Texts put into markup the server builds (the web-service request, the
// office ribbon): escaping for attribute values and the filling of
// placeholders. Whatever a catalogue, a document or a user's setting holds,
// it never changes the structure of the markup it is put into.
//
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace lingoport {

// A control character below a blank that XML 1.0 cannot carry at all.
inline bool IsXmlForbidden(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// `text` as the value of a double-quoted attribute: & < > " ' and % as
// references (so no value can ever read as a placeholder of a later filling
// step), tab, line feed and carriage return as character references (a
// parser would turn them into blanks), and the control characters XML
// cannot carry at all as blanks.
std::string XmlAttributeText(std::string_view text);

// Replaces every occurrence of `placeholder` in `text` by `value`, scanning
// on after each inserted value (never inside it), so the cost stays linear.
void ReplacePlaceholder(std::string& text, std::string_view placeholder, std::string_view value);

}  // namespace lingoport
