/*
 * Percent-encodes a Windows-1252 text after converting it to UTF-8, so each non-ASCII character
 * becomes its UTF-8 bytes. For example, é (0xE9) gives %C3%A9, and a space gives %20.
 */
#include "platform/text/url_escape.h"

#include "platform/text/codec.h"

namespace platform::text {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncodeUtf8(std::string_view cp1252, std::string_view also_keep) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const std::string utf8 = Cp1252ToUtf8(cp1252);
  std::string out;
  out.reserve(utf8.size() * 3);
  for (const unsigned char c : utf8) {
    // The c < 0x80 test stops a UTF-8 byte from matching a non-ASCII byte in `also_keep`.
    if (Unreserved(c) || (c < 0x80 && also_keep.find(static_cast<char>(c)) != std::string_view::npos)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kDigits[c >> 4];
      out += kDigits[c & 0x0F];
    }
  }
  return out;
}

}  // namespace platform::text
