// The reply of the translation web service: its bytes in Windows-1252, and
// the translated text read from it.
//
// Pure functions, linear in the reply; thread-safe.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lingoport {

// The reply's bytes as Windows-1252 text. The charset is the first of: a
// byte-order mark (UTF-8, UTF-16); the charset parameter of
// `content_type`; the encoding of the XML declaration; else UTF-8. nullopt
// when the charset is not one the codec reads (platform::text's
// EncodingOfCharset) or the bytes are not valid in it. Characters that
// Windows-1252 lacks become "?".
std::optional<std::string> DecodeWebReply(std::string_view bytes, std::string_view content_type);

// The translated text of a reply: the text of the element TranslatedText
// after the line breaks that open it, or the inside of the first CDATA
// section in it when that section is closed; the whole reply when the
// element's start tag, the end of that tag or its end tag is missing.
std::string ReadTranslatedText(std::string_view reply);

}  // namespace lingoport
