/*
 * Turns the service's reply bytes into Windows-1252 and reads the translated text from them.
 * ReplyEncoding chooses the charset in this order: a byte-order mark, the content type's charset,
 * the XML declaration, then UTF-8. The middle two are read through ValueAfter, a name=value lookup
 * that ignores case. DecodeWebReply decodes with that charset and converts the result.
 * ReadTranslatedText finds the element by plain string search, not with an XML parser.
 */
#include "web_translation/web_reply.h"

#include "platform/text/ascii.h"
#include "platform/text/codec.h"
#include "platform/text/encoding.h"

namespace lingoport {
namespace {

using platform::text::TextEncoding;

// How far into the reply its XML declaration is looked for.
constexpr size_t kDeclarationReach = 1024;

// The value after `name` and "=" in `text` (quoted or not; a quoted value
// ends at its quote, a bare one at a blank, ";" or "?"); nullopt when
// `name` is not there.
std::optional<std::string> ValueAfter(std::string_view text, std::string_view name) {
  // The search runs on a lowercased copy but the value is cut from `text`, so its case is kept.
  // This works because ASCII lowering keeps every index in place.
  const std::string lower = platform::text::AsciiLower(text);
  // A match with no "=" after it moves on to the next occurrence. For example, `text/xml; charset
  // = "UTF-8"` gives "UTF-8".
  for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
    size_t k = at + name.size();
    while (k < lower.size() && platform::text::IsBlankOrLineEnd(lower[k])) ++k;
    if (k >= lower.size() || lower[k] != '=') continue;
    ++k;
    while (k < lower.size() && platform::text::IsBlankOrLineEnd(lower[k])) ++k;
    if (k < lower.size() && (lower[k] == '"' || lower[k] == '\'')) {
      const size_t end = lower.find(lower[k], k + 1);
      // A value whose quote is never closed ends the search with nullopt; later occurrences are
      // not tried.
      if (end == std::string::npos) return std::nullopt;
      return std::string(text.substr(k + 1, end - k - 1));
    }
    size_t end = k;
    // A bare value stops at a blank, ";" or "?". For example, "charset=utf-8;x" gives "utf-8".
    while (end < lower.size() && !platform::text::IsBlankOrLineEnd(lower[end]) &&
           lower[end] != ';' && lower[end] != '?') {
      ++end;
    }
    return std::string(text.substr(k, end - k));
  }
  return std::nullopt;
}

// The encoding the XML declaration at the start of `bytes` names.
std::optional<std::string> DeclaredEncoding(std::string_view bytes) {
  // The declaration must start at the first byte. Its "?>" is looked for only within the first
  // kDeclarationReach bytes.
  if (!bytes.starts_with("<?xml")) return std::nullopt;
  const std::string_view head = bytes.substr(0, kDeclarationReach);
  const size_t end = head.find("?>");
  if (end == std::string_view::npos) return std::nullopt;
  return ValueAfter(head.substr(0, end), "encoding");
}

std::optional<TextEncoding> ReplyEncoding(std::string_view bytes, std::string_view content_type) {
  // A byte-order mark wins over any label in the header or the declaration.
  if (bytes.starts_with("\xEF\xBB\xBF")) return TextEncoding::kUtf8Bom;
  if (bytes.starts_with("\xFF\xFE")) return TextEncoding::kUtf16Le;
  if (bytes.starts_with("\xFE\xFF")) return TextEncoding::kUtf16Be;
  if (const auto charset = ValueAfter(content_type, "charset")) {
    // Once the header names a charset, its mapping is final. The declaration is never consulted,
    // even when the header's name maps to nothing.
    return platform::text::EncodingOfCharset(*charset);
  }
  if (const auto declared = DeclaredEncoding(bytes)) {
    return platform::text::EncodingOfCharset(*declared);
  }
  return TextEncoding::kUtf8;
}

}  // namespace

std::optional<std::string> DecodeWebReply(std::string_view bytes, std::string_view content_type) {
  const std::optional<TextEncoding> encoding = ReplyEncoding(bytes, content_type);
  if (!encoding) return std::nullopt;
  // Windows-1252 bytes are returned unchanged, with no round trip through UTF-8.
  if (*encoding == TextEncoding::kCp1252) return std::string(bytes);
  const std::optional<std::string> utf8 = platform::text::DecodeText(bytes, *encoding);
  if (!utf8) return std::nullopt;
  return platform::text::Utf8ToCp1252(*utf8);
}

std::string ReadTranslatedText(std::string_view reply) {
  const size_t start = reply.find("<TranslatedText");
  // A reply without the element is returned whole, so an empty reply stays empty.
  if (start == std::string_view::npos) return std::string(reply);
  size_t open = reply.find('>', start);
  if (open == std::string_view::npos) return std::string(reply);
  ++open;
  while (open < reply.size() && (reply[open] == '\r' || reply[open] == '\n')) ++open;
  const size_t close = reply.find("</TranslatedText", open);
  if (close == std::string_view::npos) return std::string(reply);
  const std::string_view text = reply.substr(open, close - open);

  constexpr std::string_view kCdata = "<![CDATA[";
  const size_t cdata = text.find(kCdata);
  // For "<TranslatedText>\n<![CDATA[Hola]]></TranslatedText>" the result is "Hola". Text outside
  // the first CDATA section is dropped.
  if (cdata == std::string_view::npos) return std::string(text);
  const size_t inside = cdata + kCdata.size();
  const size_t end = text.find("]]>", inside);
  if (end == std::string_view::npos) return std::string(text);
  return std::string(text.substr(inside, end - inside));
}

}  // namespace lingoport
