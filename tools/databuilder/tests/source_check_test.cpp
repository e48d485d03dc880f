/*
 * Tests the source checks against small texts held in tables, each row giving an input and the
 * first fault expected. A helper runs CheckDictionaryText and reduces the first error to "line:
 * message", or "" when there is none, so each dictionary row compares a single string. Other
 * tables cover line splitting, pattern files of either record layout, and how an error prints with
 * and without a line number.
 */
#include "databuilder/source_check.h"

#include <gtest/gtest.h>

namespace databuilder {
namespace {

// The first fault of a text, as "line: message".
std::string FirstDictionaryFault(const std::string& text, DataKind kind) {
  // Only errors[0] is reported, so a row names the first fault even when a text has several.
  std::vector<SourceError> errors;
  CheckDictionaryText("f.txt", text, kind, errors);
  if (errors.empty()) return "";
  return std::to_string(errors[0].line) + ": " + errors[0].message;
}

// The rows show that a final newline ends the last line without adding an empty one ("a\n" gives
// one line), while a blank line before it still counts ("a\n\n" gives "a" and ""), and "\r\n"
// splits like "\n".
TEST(SourceCheck, SplitLinesAsTheDictionaryImportReadsThem) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},     {"a", {"a"}}, {"a\n", {"a"}}, {"a\r\nb", {"a", "b"}}, {"a\n\n", {"a", ""}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    // The views point into c.text, which outlives them here; they become strings only so that
    // EXPECT_EQ can compare them with the row.
    const std::vector<std::string_view> lines = SplitLines(c.text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.text;
  }
}

TEST(SourceCheck, DictionaryTexts) {
  const struct {
    const char* text;
    DataKind kind;
    const char* fault;  // "" when the text is sound
  } cases[] = {
      {"house\n#TSS#E\"casa\"*\n", DataKind::kEntryText, ""},
      {"house\n\n", DataKind::kEntryText, ""},
      {"house\n#TSS\ndog\n", DataKind::kEntryText, "3: key \"dog\" has no data line after it"},
      {"house\n#TSS\n\n#TSS\n", DataKind::kEntryText, "3: empty key line"},
      {"house\nTSS\n", DataKind::kEntryText,
       "2: the data does not begin with a field (\"#\" and a capital letter)"},
      {"house\n#TSS#e\"casa\"\n", DataKind::kEntryText,
       "2: a \"#\" is not followed by a field letter (A-Z)"},
      {"house\n#TSS\nhouse\n#TAA\n", DataKind::kEntryText,
       "3: key \"house\" already given at line 1"},
      {"#TSS\nhouse\n", DataKind::kEntryText,
       "1: key \"#TSS\" looks like a data line (lines out of step?)"},
      {"house \n#TSS\n", DataKind::kEntryText, "1: key \"house \" begins or ends with a blank"},
      // A condition's brackets pair up outside its quoted texts.
      {"tarde\n#TDD#E(N1=SUSTANTIVO?{\"soir\"}:{\"tard\"}\n", DataKind::kEntryText,
       "2: the parentheses do not pair up"},
      {"tarde\n#TDD#E(N1=SUSTANTIVO)?{\"soir\"}:{\"tard\"\n", DataKind::kEntryText,
       "2: the braces do not pair up"},
      {"tarde\n#TDD#E(N1=SUSTANTIVO)?{\"soir}:{\"tard\"}\n", DataKind::kEntryText,
       "2: a quoted text is not closed"},
      {"tarde\n#TDD#E(N1=SUSTANTIVO)?{\"soir (:)\"}:{\"tard\"}\n", DataKind::kEntryText, ""},
      {"VERBO\nVT,VI\nGRADE\nAA\n", DataKind::kSettings, ""},
      {"VERBO\nVT\nVERBOS\nVT\n", DataKind::kSettings, "3: unknown settings key \"VERBOS\""},
      {"ni\xC3\xB1o\n#TSS\n", DataKind::kEntryText,
       "1: the text looks like UTF-8; sources are Windows-1252"},
      {"ni\xF1o\n#TSS\n", DataKind::kEntryText, ""},
      {"any\ntext at all\n", DataKind::kAny, ""},
      // A type change is a program without fields; its brackets pair up too.
      {"MVT\n(W=FW)?{SETART(1)}:{}\n", DataKind::kProgram, ""},
      {"MVT\n(W=FW&(L1=\"no\")?{SETART(1)}:{}\n", DataKind::kProgram,
       "2: the parentheses do not pair up"},
      {"MVT\n(W=FW))?{SETART(1)}:{}\n", DataKind::kProgram, "2: the parentheses do not pair up"},
  };
  // The text is streamed on failure because the same helper serves every row.
  for (const auto& c : cases) EXPECT_EQ(FirstDictionaryFault(c.text, c.kind), c.fault) << c.text;
}

TEST(SourceCheck, PatternFiles) {
  const struct {
    const char* text;
    // replacing means each pattern is followed by its replacement; numbered means an id line comes
    // before it. Both together make three-line records.
    bool replacing, numbered;
    int line;  // 0 when the file is sound
    const char* message;
  } cases[] = {
      {"1\n^a$\n2\n^b$\n", false, true, 0, ""},
      {"1\n^a$\n2\n", false, true, 3, "record cut short: 1 of 2 lines (id, pattern)"},
      {"1\n^a$\nx\n^b$\n", false, true, 3, "id line \"x\" is not a number"},
      {" -3 \n^a$\n", false, true, 0, ""},
      {"1\n\n", false, true, 2, "empty pattern line"},
      {"a\nb\nc\n", true, false, 3, "record cut short: 1 of 2 lines (pattern, replacement)"},
      {"a\nb\n\nc\n", true, false, 3, "empty pattern line"},
  };
  for (const auto& c : cases) {
    std::vector<SourceError> errors;
    CheckPatternFile("p.re", c.text, c.replacing, c.numbered, errors);
    if (c.line == 0) {
      EXPECT_TRUE(errors.empty()) << c.text;
      continue;
    }
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_EQ(errors[0].line, c.line) << c.text;
    EXPECT_EQ(errors[0].message, c.message) << c.text;
  }
  // The expectations fit record r holding n = 1 + replacing + numbered lines, with the pattern at
  // line r*n + 2 when numbered and r*n + 1 otherwise. For example (3, false, true) gives 3*2 + 2 =
  // 8, and (1, true, true) gives 1*3 + 2 = 5.
  EXPECT_EQ(PatternLine(0, false, true), 2);
  EXPECT_EQ(PatternLine(3, false, true), 8);
  EXPECT_EQ(PatternLine(2, true, false), 5);
  EXPECT_EQ(PatternLine(1, true, true), 5);
}

TEST(SourceCheck, ErrorsPrintWithFileAndLine) {
  EXPECT_EQ((SourceError{"data/en/x.re", 12, "bad"}).ToString(), "data/en/x.re:12: bad");
  EXPECT_EQ((SourceError{"data/en/x.re", 0, "missing"}).ToString(), "data/en/x.re: missing");
}

}  // namespace
}  // namespace databuilder
