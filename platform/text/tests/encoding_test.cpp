/*
 * Checks how the encoding of a byte text is chosen and how texts are read and written.
 * DetectTextEncoding weighs a byte-order mark, a charset declared in markup, and whether the bytes
 * are valid UTF-8. EncodingOfCharset maps declared names onto the same encodings, and EncodeText
 * and DecodeText must round-trip every encoding. DecodeText yields an optional that is empty when
 * the bytes do not fit the encoding it is given.
 */
#include "platform/text/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::text {
namespace {

using std::string_literals::operator""s;

TEST(TextEncodingTest, DetectedFromMarkDeclarationAndBytes) {
  const struct {
    std::string bytes;
    TextEncoding expected;
  } cases[] = {
      // ASCII could be any of them: this system's own, UTF-8.
      {"plain words", TextEncoding::kUtf8},
      {"", TextEncoding::kUtf8},
      {"<p>plain words</p>", TextEncoding::kUtf8},
      {"<meta charset=us-ascii><p>plain</p>", TextEncoding::kCp1252},
      {"na\xC3\xAFve", TextEncoding::kUtf8},
      {"na\xEFve", TextEncoding::kCp1252},
      {"\xEF\xBB\xBFna\xC3\xAFve", TextEncoding::kUtf8Bom},
      {"\xEF\xBB\xBFna\xEFve", TextEncoding::kCp1252},  // the mark lies: bytes kept as they are
      {"\xFF\xFEh\0i\0"s, TextEncoding::kUtf16Le},
      {"\xFE\xFF\0h\0i"s, TextEncoding::kUtf16Be},
      {"<html><head><meta charset=\"UTF-8\"></head>ok", TextEncoding::kUtf8},
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
       "\xC3\xA9",
       TextEncoding::kCp1252},
      {"<meta charset=utf-8>caf\xE9", TextEncoding::kCp1252},  // declared, but not UTF-8
      {"charset=utf-8 is no page", TextEncoding::kUtf8},
      {"charset=utf-8 is no page: caf\xE9", TextEncoding::kCp1252},
  };
  for (const auto& c : cases) {
    // The bytes are printed on failure.
    EXPECT_EQ(DetectTextEncoding(c.bytes), c.expected) << c.bytes;
  }
}

// A UTF-16 name without a byte order maps to no encoding, and both the Latin-1 and ASCII names map
// to Windows-1252.
TEST(TextEncodingTest, CharsetNamesAreTheCodecsEncodings) {
  const struct {
    const char* name;
    std::optional<TextEncoding> expected;
  } cases[] = {
      {"UTF-8", TextEncoding::kUtf8},          {"utf8", TextEncoding::kUtf8},
      {"ISO-8859-1", TextEncoding::kCp1252},   {"Windows-1252", TextEncoding::kCp1252},
      {"US-ASCII", TextEncoding::kCp1252},     {"utf-16le", TextEncoding::kUtf16Le},
      {"UTF-16BE", TextEncoding::kUtf16Be},    {"utf-16", std::nullopt},
      {"koi8-r", std::nullopt},                {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodingOfCharset(c.name), c.expected) << c.name;
}

TEST(TextEncodingTest, EveryEncodingWritesBackWhatItRead) {
  const std::string utf8 = "\xC5\x81\xC3\xB3" "d\xC5\xBA na\xC3\xAFve \xE2\x82\xAC \xF0\x9F\x90\x95";
  for (TextEncoding e : {TextEncoding::kUtf8, TextEncoding::kUtf8Bom, TextEncoding::kUtf16Le,
                         TextEncoding::kUtf16Be}) {
    // The third argument chooses character references over "?" for characters that Windows-1252
    // lacks; it has no effect on these output lines.
    const std::string bytes = EncodeText(utf8, e, false);
    EXPECT_EQ(DetectTextEncoding(bytes), e);
    EXPECT_EQ(DecodeText(bytes, e), utf8);
  }
  const std::string cp1252 = "na\xEFve \x80 \x81";
  // The optional is dereferenced; the byte 0x81 must survive decoding and encoding again.
  EXPECT_EQ(EncodeText(*DecodeText(cp1252, TextEncoding::kCp1252), TextEncoding::kCp1252, false),
            cp1252);
  // What Windows-1252 lacks: a character reference in a page, "?" in a text.
  EXPECT_EQ(EncodeText("\xC5\x81x", TextEncoding::kCp1252, true), "&#321;x");
  EXPECT_EQ(EncodeText("\xC5\x81x", TextEncoding::kCp1252, false), "?x");
}

TEST(TextEncodingTest, BytesThatAreNotWhatTheMarkSaysFail) {
  // An empty optional converts to false.
  EXPECT_FALSE(DecodeText("\xFF\xFEh\0i"s, TextEncoding::kUtf16Le));        // odd length
  EXPECT_FALSE(DecodeText("\xFF\xFE\x3D\xD8x\0"s, TextEncoding::kUtf16Le));  // lone surrogate
  EXPECT_FALSE(DecodeText("a\xE9", TextEncoding::kUtf8));
  // The mark is not part of the decoded text.
  EXPECT_EQ(DecodeText("\xFF\xFEh\0i\0"s, TextEncoding::kUtf16Le), "hi");
}

}  // namespace
}  // namespace platform::text
