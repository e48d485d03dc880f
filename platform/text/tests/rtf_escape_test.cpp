#include "platform/text/rtf_escape.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

TEST(RtfEscape, OneCodeUnit) {
  struct Case {
    char16_t c;
    const char* rtf;
  };
  const Case cases[] = {
      {u'a', "a"},         {u' ', " "},          {u'{', "\\{"},      {u'}', "\\}"},
      {u'\\', "\\\\"},     {0x00E9, "\\'e9"},    {0x00A0, "\\~"},    {0x20AC, "\\u8364?"},
      {0xFF01, "\\u-255?"},  {u'\t', "\\'09"},   {0x0000, "\\'00"},  {0x007F, "\x7f"},
      {0x0080, "\\'80"},   {0x00FF, "\\'ff"},    {0x0100, "\\u256?"}, {0xF0B7, "\\u-3913?"},
      {0x7FFF, "\\u32767?"}, {0x8000, "\\u-32768?"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendRtfChar(out, c.c);
    EXPECT_EQ(out, c.rtf) << static_cast<unsigned>(c.c);
  }
}

TEST(RtfEscape, TextAndSurrogatePair) {
  // U+1F600 is the surrogate pair D83D DE00: two \u words, each signed.
  EXPECT_EQ(EscapeRtfText(u"a{b}\\ \U0001F600"), "a\\{b\\}\\\\ \\u-10179?\\u-8704?");
  EXPECT_EQ(EscapeRtfText(u""), "");
}

TEST(RtfEscape, Windows1252BytesAreTheirOwnCodeUnits) {
  // 0x80 is the euro sign in Windows-1252, but as a byte it stays \'80.
  EXPECT_EQ(EscapeRtfCp1252("Caf\xE9 {x}\\\x80\x9F\xA0"), "Caf\\'e9 \\{x\\}\\\\\\'80\\'9f\\~");
  std::string out = "{";
  AppendRtfCp1252(out, "Arial");
  EXPECT_EQ(out, "{Arial");
}

TEST(RtfEscape, HexByteIsTwoLowercaseDigits) {
  EXPECT_EQ(HexByte(0x00), "00");
  EXPECT_EQ(HexByte(0x0A), "0a");
  EXPECT_EQ(HexByte(0xB7), "b7");
  EXPECT_EQ(HexByte(0xFF), "ff");
}

}  // namespace
}  // namespace platform::text
