/*
 * Checks the RTF token readers. ReadRtfControlWord reads the control word at an offset into a
 * name, an optional signed parameter and an end offset. Whether capitals may take part in a name
 * depends on the letters mode. An oversized parameter is capped at kRtfParameterCap.
 * ReadRtfHexEscape reads an "\'hh" escape, gives -1 when it cannot, and must read back every hex
 * escape that EscapeRtfCp1252 writes.
 */
#include "platform/text/rtf_token.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/rtf_escape.h"

namespace platform::text {
namespace {

TEST(RtfToken, ControlWords) {
  struct Case {
    std::string_view text;
    bool word;
    std::string_view name;
    bool has_parameter;
    long long parameter;
    size_t end;
    // Rows that omit it read with any-case letters.
    RtfWordLetters letters = RtfWordLetters::kAnyCase;
  };
  const Case cases[] = {
      {"\\b text", true, "b", false, 0, 3},
      {"\\b0\\i", true, "b", true, 0, 3},
      {"\\fs24 x", true, "fs", true, 24, 6},
      {"\\u-3913?", true, "u", true, -3913, 7},
      {"\\li-x", true, "li", false, 0, 3},  // "-" without a digit is text
      {"\\par", true, "par", false, 0, 4},  // the text's end delimits
      {"\\bin99999999999999999999", true, "bin", true, kRtfParameterCap, 24},
      {"\\'e9", false, "", false, 0, 0},
      {"\\{", false, "", false, 0, 0},
      {"\\", false, "", false, 0, 0},
      {"\\bA2 x", true, "bA", true, 2, 5},
      {"\\bA2 x", true, "b", false, 0, 2, RtfWordLetters::kLowerCase},  // a capital ends the name
      {"\\fs24 x", true, "fs", true, 24, 6, RtfWordLetters::kLowerCase},
      {"\\Par", false, "", false, 0, 0, RtfWordLetters::kLowerCase},  // a control symbol
  };
  for (const Case& c : cases) {
    RtfControlWord word;
    // ASSERT ends the test on a wrong verdict, since the fields would not be comparable.
    ASSERT_EQ(ReadRtfControlWord(c.text, 0, word, c.letters), c.word) << c.text;
    // A refused text leaves nothing to compare.
    if (!c.word) continue;
    EXPECT_EQ(word.name, c.name) << c.text;
    EXPECT_EQ(word.has_parameter, c.has_parameter) << c.text;
    EXPECT_EQ(word.parameter, c.parameter) << c.text;
    EXPECT_EQ(word.end, c.end) << c.text;
  }
}

TEST(RtfToken, HexEscapesReadWhatTheEscapingRoutineWrites) {
  // Every nonzero byte goes through the escaper.
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string escaped = EscapeRtfCp1252(one);
    // Only bytes written as a four-character "\'hh" escape are read back; plain letters and
    // escaped braces are skipped.
    if (escaped.size() == 4 && escaped[1] == '\'') {
      EXPECT_EQ(ReadRtfHexEscape(escaped, 0), b);
    }
  }
  // Upper-case digits are read, though the escaper writes lower-case ones.
  EXPECT_EQ(ReadRtfHexEscape("\\'E9", 0), 0xE9);
  // The offset points at the backslash.
  EXPECT_EQ(ReadRtfHexEscape("x\\'0a", 1), 0x0A);
  EXPECT_EQ(ReadRtfHexEscape("\\'e", 0), -1);   // cut short
  EXPECT_EQ(ReadRtfHexEscape("\\'g0", 0), -1);  // not hexadecimal
  EXPECT_EQ(ReadRtfHexEscape("\\b", 0), -1);
}

}  // namespace
}  // namespace platform::text
