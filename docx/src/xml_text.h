// The bytes of an XML part as the UTF-8 text the parser reads.
#pragma once

#include <string>
#include <string_view>

namespace papyrin {

// Decodes the bytes of a part:
// - UTF-16, told by its byte-order mark (FF FE, FE FF) or by a first "<"
//   written in two bytes, becomes UTF-8;
// - otherwise the bytes before the first "<" (a UTF-8 byte-order mark, any
//   junk) are dropped, and the text is taken as UTF-8 unless its declaration
//   names Windows-1252 or ISO-8859-1;
// - UTF-8 with bytes that start no well-formed sequence: a part with no
//   well-formed multi-byte sequence at all was written in Windows-1252 and
//   is read so; in any other part each bad byte becomes U+FFFD, so one stray
//   byte never turns every other accented letter into two.
// The result holds no byte-order mark; its declaration, if any, is ignored
// by the parser. It is a view of `bytes` when they needed no change, else of
// `storage`.
std::string_view DecodePartText(std::string_view bytes, std::string& storage);

}  // namespace papyrin
