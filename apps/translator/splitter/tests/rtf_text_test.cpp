// The small RTF routines: control words and groups as the splitter reads
// them, escapes in and out, and fragments as plain text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "translator/rtf_text.h"

namespace translator {
namespace {

// A text before and after a routine that changes its text in place.
struct InPlaceCase {
  std::string_view in, out;
};

template <size_t N>
void ExpectInPlace(void (*routine)(std::string&), const InPlaceCase (&cases)[N]) {
  for (const InPlaceCase& c : cases) {
    std::string text(c.in);
    routine(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(SentenceSplitterTestRoutines, HexToInt) {
  EXPECT_EQ(HexToInt("e9"), 233);
  EXPECT_EQ(HexToInt("E9"), 233);
  EXPECT_EQ(HexToInt("7g1"), 7);  // the first other byte ends the digits
  EXPECT_EQ(HexToInt(""), 0);
}

TEST(SentenceSplitterTestRoutines, EscapeHighBytesLeaves0x80) {
  ExpectInPlace(EscapeHighBytes, {{"a\x80\x81\xe9\xff", "a\x80\\'81\\'e9\\'ff"}});
}

TEST(SentenceSplitterTestRoutines, ControlWordEnds) {
  struct Case {
    std::string_view text;  // a backslash, then what FindControlWordEnd reads
    size_t end;
  };
  const Case cases[] = {
      {"\\par x", 4},        // the delimiter space is not part of it
      {"\\fs-20x", 6},       // a signed number
      {"\\b0\\i", 3},
      {"\\-ation", 2},       // a control symbol is one byte
      {"\\*\\generator", 2},
      {"\\~x", 2},
      {"\\'e9x", 4},         // "'" takes its two hex digits
      {"\\'e", 3},
      {"\\", 1},             // the end of the text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindControlWordEnd(c.text, 1), c.end) << c.text;
  }
}

TEST(SentenceSplitterTestRoutines, GroupEnds) {
  struct Case {
    std::string_view text;
    size_t end;
  };
  const Case cases[] = {
      {"{a{b}c}  x", 9},     // the white space after the group goes with it
      {"{a\\}b} x", 7},      // an escaped brace does not close
      {"{C:\\\\}x", 6},      // an escaped backslash does not escape the brace
      {"{never", 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindGroupEnd(c.text, 0), c.end) << c.text;
  }
}

TEST(SentenceSplitterTestRoutines, KeptControlWords) {
  for (std::string_view word : {"b", "b0", "ulnone", "plain", "strike0", "tab", "f1", "fs20",
                                "lang1033", "cf2", "cchs3"}) {
    EXPECT_TRUE(IsKeptControlWord(word)) << word;
  }
  for (std::string_view word : {"", "fonttbl", "par", "f", "fs", "bo", "i0x", "*", ","}) {
    EXPECT_FALSE(IsKeptControlWord(word)) << word;
  }
}

TEST(SentenceSplitterTestRoutines, DecodeRtfEscapes) {
  const InPlaceCase cases[] = {
      {R"(Caf\'e9 \'E9)", "Caf\xe9 \xe9"},
      {R"(\rquote s \ldblquote Hi\rdblquote )", "'s \"Hi\""},
      // Never structure, never NUL: these stay escaped.
      {R"(\'7b\'7d\'5c\'00)", R"(\'7b\'7d\'5c\'00)"},
      // An escaped backslash is one unit: what follows is text.
      {R"(\\'41 \\rquote x)", R"(\\'41 \\rquote x)"},
      // Incomplete escapes stay, and nothing is read past the end.
      {R"(\'zz \'4)", R"(\'zz \'4)"},
      {R"(end\')", R"(end\')"},
  };
  ExpectInPlace(DecodeRtfEscapes, cases);
}

TEST(SentenceSplitterTestRoutines, RtfFragmentToPlain) {
  const InPlaceCase cases[] = {
      // A group that opens with another word goes whole, with the white
      // space after it; words go with their delimiter space.
      {R"({\fonttbl{\f0 Arial;}} Hello \b bold\b0  text.)", "Hello bold text."},
      {R"({\*\generator Pad;}Text)", "Text"},
      {R"(a\{b\}c\\d.)", "a{b}c\\d."},
      {R"(x\tab y.)", "x\ty."},
      {R"(Caf\'e9\~au\-lait\_x\'7b\'00.)", "Caf\xe9\xa0" "aulait-x{."},
      {R"({\rtf1\ansi Hi\par .)", "Hi."},
  };
  ExpectInPlace(RtfFragmentToPlain, cases);
}

}  // namespace
}  // namespace translator
