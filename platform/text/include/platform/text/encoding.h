// The encodings a document file may come in, as the document import reads
// and writes them: Windows-1252, UTF-8 (with or without its byte-order
// mark) and UTF-16 in either byte order (with its mark).
//
// Pure functions; thread-safe.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::text {

enum class TextEncoding { kCp1252, kUtf8, kUtf8Bom, kUtf16Le, kUtf16Be };

// The encoding of a document's bytes, in this order: a byte-order mark
// (EF BB BF when valid UTF-8 follows it, FF FE, FE FF); in a text whose
// first byte above a blank is "<", the charset its meta element declares
// within its first 4096 bytes (utf-8 when the bytes are valid UTF-8;
// windows-1252, iso-8859-1, us-ascii and their aliases as Windows-1252);
// UTF-8 when the bytes are valid UTF-8, pure ASCII included (a text whose
// bytes cannot tell its encoding is UTF-8 on this system); else
// Windows-1252, which takes any bytes back unchanged.
PLATFORM_API TextEncoding DetectTextEncoding(std::string_view bytes);

// The encoding a charset name stands for, compared without case: utf-8;
// windows-1252, iso-8859-1, us-ascii and their aliases as Windows-1252;
// utf-16le and utf-16be. nullopt for any other name (plain "utf-16" says no
// byte order: only its byte-order mark can).
PLATFORM_API std::optional<TextEncoding> EncodingOfCharset(std::string_view name);

// The text of `bytes` in UTF-8, its byte-order mark dropped; nullopt when
// the bytes are not what `encoding` says (invalid UTF-8, UTF-16 of odd
// length or with an unpaired surrogate).
PLATFORM_API std::optional<std::string> DecodeText(std::string_view bytes, TextEncoding encoding);

// `utf8` written in `encoding`, with its byte-order mark. In Windows-1252 a
// character the code page lacks becomes a character reference ("&#321;")
// when `html`, else "?".
PLATFORM_API std::string EncodeText(std::string_view utf8, TextEncoding encoding, bool html);

}  // namespace platform::text
