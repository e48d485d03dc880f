// Outside RTF that must be refused: a clear error, no crash, and the
// document given to the reader left as it was.
#include <gtest/gtest.h>

#include <string>

#include "translator/rich_text.h"
#include "translator/rtf_reader.h"

namespace translator {
namespace {

// Builds `times` copies of `piece`; it gives the nested braces of the depth cases below.
std::string Repeat(std::string_view piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(RtfDocumentTest, BadInputIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::string rtf;
    const char* message;  // part of the error
  };
  std::string many_fonts = "{\\rtf1{\\fonttbl";
  // The loop bound is inclusive, so one font more than `kRtfMaxTableEntries` is committed, and the
  // reader fails on the last `;`.
  for (size_t i = 0; i <= kRtfMaxTableEntries; ++i) many_fonts += "{\\f" + std::to_string(i) + " F;}";
  many_fonts += "}}";
  // Each input must fail with an error containing `message` and the word `offset`. This covers
  // cut-off input, braces out of balance, NUL bytes and numbers, names, depth, sizes and counts
  // beyond the reader's limits. "long number" fails on its digit count even though its value is 1.
  const Case cases[] = {
      {"not RTF", "hello", "not an RTF document"},
      {"truncated", "{\\rtf1{\\b bold", "cut short"},
      {"truncated in a word", "{\\rtf1 x\\", "ends inside"},
      {"truncated escape", "{\\rtf1 x\\'e", "hexadecimal"},
      {"unbalanced closing", "{\\rtf1 a}}", "after the document"},
      {"text after the end", "{\\rtf1 a}b", "after the document"},
      {"10,000-deep nesting", "{\\rtf1" + Repeat("{", 10000) + Repeat("}", 10001), "deeper"},
      {"huge \\bin", "{\\rtf1{\\pict\\bin2147483647 ab}}", "past the document's end"},
      {"negative \\bin", "{\\rtf1{\\pict\\bin-5 ab}}", "past the document's end"},
      {"huge \\u", "{\\rtf1 \\u70000?}", "UTF-16"},
      {"number over 32 bits", "{\\rtf1 \\fs99999999999 x}", "out of range"},
      {"long number", "{\\rtf1 \\li00000000000001 x}", "out of range"},
      {"long control word", "{\\rtf1 \\" + std::string(33, 'a') + " x}", "longer than"},
      {"NUL byte", std::string("{\\rtf1 a\0b}", 11), "NUL"},
      {"NUL after a backslash", std::string("{\\rtf1 a\\\0}", 11), "NUL"},
      {"long font name", "{\\rtf1{\\fonttbl{\\f0 " + std::string(300, 'n') + ";}}}", "font name"},
      {"too many fonts", many_fonts, "fonts"},
      {"too large", "{\\rtf1 " + std::string(kRtfMaxInputBytes, 'x') + "}", "larger than"},
  };
  RichDocument before;
  // The document starts with the text "kept", so any change the failed read made to it would show
  // in the comparison below.
  AppendRunText(before.paragraphs[0], RunFormat{}, "kept");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichDocument document = before;
    std::string error;
    EXPECT_FALSE(ReadRtf(c.rtf, document, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(error.find("offset"), std::string::npos) << error;
    // The reader writes to `out` only in `Finish`, after the whole input has been accepted, so
    // every failure leaves the document as it was.
    EXPECT_EQ(document, before);
  }
}

TEST(RtfDocumentTest, LimitsLeaveRoomForOrdinaryDocuments) {
  // Just inside every bound.
  const std::string rtf = "{\\rtf1" + Repeat("{", kRtfMaxGroupDepth - 1) + "\\" +
                          std::string(kRtfMaxWordLength, 'z') + " \\li-2147483648 \\u65535?" +
                          "\\uc1\\u-32768? x" + Repeat("}", kRtfMaxGroupDepth - 1) + "}";
  RichDocument document;
  std::string error;
  EXPECT_TRUE(ReadRtf(rtf, document, &error)) << error;
  EXPECT_EQ(DocumentText(document), "?? x");
}

}  // namespace
}  // namespace translator
