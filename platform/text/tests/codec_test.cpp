/*
 * Checks conversion between Windows-1252 bytes, code points, UTF-8 and UTF-16. All 256 byte values
 * must round-trip through both Unicode forms, and both routes must agree. A table pins selected
 * bytes to their code points in both directions. Further cases cover replacement of unmappable or
 * malformed input, UTF-8 scanning and repair, and decoding UTF-16 bytes in either byte order.
 */
#include "platform/text/codec.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

// All 256 byte values in order, NUL included, so a length-aware string is needed.
std::string AllBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
  return s;
}

TEST(Codec, EveryByteRoundTripsThroughUtf8AndUtf16) {
  const std::string all = AllBytes();
  // Every byte value must survive, including slots that keep their own number as a code point
  // (0x81 to 0x0081 in the table below).
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
  EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all)), all);
  // Going through UTF-16 or converting directly must give the same UTF-8.
  EXPECT_EQ(Utf16ToUtf8(Cp1252ToUtf16(all)), Cp1252ToUtf8(all));
  EXPECT_EQ(Utf8ToUtf16(Cp1252ToUtf8(all)), Cp1252ToUtf16(all));
}

TEST(Codec, KnownCodePoints) {
  struct Case {
    unsigned char byte;
    char32_t cp;
  };
  const Case cases[] = {
      {0x41, U'A'},     {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8C, 0x0152},
      {0x8D, 0x008D},   {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C}, {0x9D, 0x009D},
      {0x9F, 0x0178},   {0xA0, 0x00A0}, {0xD7, 0x00D7}, {0xF1, 0x00F1}, {0xFF, 0x00FF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.cp) << int(c.byte);
    unsigned char back = 0;
    // ASSERT stops this run before `back` is compared when the reverse lookup fails.
    ASSERT_TRUE(CodePointToCp1252(c.cp, back));
    EXPECT_EQ(back, c.byte);
  }
  EXPECT_EQ(Cp1252ToUtf8("Espa\xF1" "a \x80"), "España €");
}

TEST(Codec, UnmappableAndMalformedInputBecomesTheReplacement) {
  // The default replacement is "?", one per unmappable character or truncated sequence.
  EXPECT_EQ(Utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");          // CJK: no byte
  EXPECT_EQ(Utf8ToCp1252("a\xC3" "b"), "a?b");                   // truncated sequence
  EXPECT_EQ(Utf8ToCp1252("\xC0\x80"), "??");                     // overlong NUL
  // The second argument sets the replacement; each byte of this invalid sequence gets one.
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80", '_'), "___");           // encoded surrogate
  EXPECT_EQ(Utf16ToCp1252(std::u16string(1, char16_t(0xD800))), "?");
  EXPECT_EQ(Utf16ToCp1252(u"\U0001F600"), "?");                  // pair, no byte
}

TEST(Codec, Utf8ScanAndRepair) {
  struct Case {
    const char* what;
    std::string text;
    size_t multibyte, invalid;
    std::string repaired;
  };
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  const Case cases[] = {
      {"ASCII", "plain", 0, 0, "plain"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 3, 0,
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"one bad byte among good ones", "caf\xC3\xA9 \xE9t\xC3\xA9", 2, 1, "caf\xC3\xA9 " + r + "t\xC3\xA9"},
      {"Windows-1252 only", "caf\xE9 na\xEFve", 0, 2, "caf" + r + " na" + r + "ve"},
      {"overlong and surrogate", "\xC0\x80\xED\xA0\x80", 0, 5, r + r + r + r + r},
  };
  for (const Case& c : cases) {
    // `multibyte` counts valid sequences of two to four bytes, and `invalid` counts bad bytes: the
    // overlong and surrogate row has 5 bad bytes, so 5 replacements.
    const Utf8Scan scan = ScanUtf8(c.text);
    EXPECT_EQ(scan.multibyte, c.multibyte) << c.what;
    EXPECT_EQ(scan.invalid, c.invalid) << c.what;
    EXPECT_EQ(ReplaceInvalidUtf8(c.text), c.repaired) << c.what;
  }
}

TEST(Codec, Utf16Bytes) {
  // false reads pairs low byte first: "<\0" is '<', and the last four bytes form a surrogate pair
  // that becomes four UTF-8 bytes.
  EXPECT_EQ(Utf16BytesToUtf8(std::string("<\0\xE9\0=\xD8\0\xDE", 8), false), "<\xC3\xA9\xF0\x9F\x98\x80");
  // true reads high byte first: 0x0141 becomes C5 81, the high surrogate D800 followed by 'a'
  // becomes U+FFFD, and the odd last byte is dropped without a replacement.
  EXPECT_EQ(Utf16BytesToUtf8(std::string("\0<\x01\x41\xD8\0\0a\x7F", 9), true), "<\xC5\x81\xEF\xBF\xBD" "a");
}

}  // namespace
}  // namespace platform::text
