/*
 * Runs the ASCII helpers through one table of cases. Each row pairs a label with a lambda that
 * calls a helper and returns its result as text, and the loop compares that text with the expected
 * string. Predicates are turned into "1" or "0" and joined, so one row can check several inputs.
 * The rows cover trimming with the default and custom sets, byte classification, ASCII-only case
 * mapping that leaves bytes above 127 as they are, and prefix and suffix tests that ignore case.
 */
#include "platform/text/ascii.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::text {
namespace {

// One row per helper and input: what it gives, as text ("1"/"0" for a test).
struct Case {
  // Streamed with a failing comparison, so the report names the row.
  const char* what;
  // Deferred so each helper runs inside the loop, where a failure is tied to its row's label.
  std::function<std::string()> run;
  std::string expected;
};

// Joining flags gives one comparable string per row: results true, true, false read "110".
std::string Flag(bool b) { return b ? "1" : "0"; }

TEST(AsciiText, TableOfCases) {
  const Case cases[] = {
      {"trim blanks and tabs", [] { return std::string(Trim(" \t a b\t ")); }, "a b"},
      {"trim keeps line ends by default", [] { return std::string(Trim("\r\n a \n")); },
       "\r\n a \n"},
      {"trim all blank", [] { return std::string(Trim(" \t \t")); }, ""},
      {"trim empty", [] { return std::string(Trim("")); }, ""},
      {"trim own set", [] { return std::string(Trim("\" a b\"\t", " \t\"")); }, "a b"},
      {"trim lines", [] { return std::string(Trim("\t x y\r\n", kBlanksAndLineEnds)); }, "x y"},
      {"trim white space", [] { return std::string(Trim("\v\fz\f\v", kWhiteSpace)); }, "z"},
      {"trim keeps no-break space", [] { return std::string(Trim("\xA0z ")); }, "\xA0z"},
      {"trim left", [] { return std::string(TrimLeft("  a  ")); }, "a  "},
      {"trim right", [] { return std::string(TrimRight("  a \t")); }, "  a"},
      {"trim right all blank", [] { return std::string(TrimRight("\t ")); }, ""},
      {"blank", [] { return Flag(IsBlank(' ')) + Flag(IsBlank('\t')) + Flag(IsBlank('\r')); },
       "110"},
      {"blank or line end",
       [] {
         // A vertical tab is neither a blank nor a line end; only the kWhiteSpace set trims it.
         return Flag(IsBlankOrLineEnd('\r')) + Flag(IsBlankOrLineEnd('\n')) +
                Flag(IsBlankOrLineEnd('\v'));
       },
       "110"},
      {"ascii lower", [] { return AsciiLower("AbZ@[\xC9\xE9"); }, "abz@[\xC9\xE9"},
      {"ascii upper", [] { return AsciiUpper("aBz`{\xE9\xC9"); }, "ABZ`{\xE9\xC9"},
      {"ascii byte",
       [] {
         // A byte above 127 goes through both single-byte mappings unchanged.
         return std::string{AsciiLower('Q'), AsciiUpper('q'), AsciiLower('\xD1')};
       },
       "qQ\xD1"},
      {"starts without case",
       [] {
         // Only ASCII letters fold, so differing bytes above 127 do not match; a prefix longer
         // than the text fails, and an empty prefix matches.
         return Flag(StartsWithNoCase("WWW.x", "www.")) +
                Flag(StartsWithNoCase("\xC9t\xE9", "\xE9T")) + Flag(StartsWithNoCase("ww", "www")) +
                Flag(StartsWithNoCase("abc", ""));
       },
       "1101"},
      {"ends without case",
       [] {
         return Flag(EndsWithNoCase("a.DIC", ".dic")) + Flag(EndsWithNoCase("caf\xC9", "\xE9")) +
                Flag(EndsWithNoCase("dic", ".dic")) + Flag(EndsWithNoCase("a.dicx", ".dic"));
       },
       "1100"},
  };
  // `c.what` labels the failing row; the loop goes on after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

}  // namespace
}  // namespace platform::text
