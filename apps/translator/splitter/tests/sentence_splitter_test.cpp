// Texts and the items they split into: raw part, sentence and the sentence's
// place in the plain text.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "qob_test/case_name.h"
#include "split_test_util.h"

namespace translator::test {
namespace {

struct SplitCase {
  const char* name;
  std::string_view text;
  std::vector<ItemView> items;
};

const SplitCase kCases[] = {
    // Sentence ends and what does not end a sentence.
    {"AbbreviationThenEnds", "Mr. Smith came. He left.",
     {{"", "Mr. Smith came", 0, 14}, {". ", "He left", 16, 23}, {".", "", 24, 24}}},
    {"QuotedSentence", "\"Stop here.\" Then go.",
     {{"\"", "Stop here", 1, 10}, {".\" ", "Then go", 13, 20}, {".", "", 21, 21}}},
    {"ExclamationBeforeWord", "Wow! Great", {{"", "Wow! Great", 0, 10}}},
    {"ExclamationBeforeBreak", "Wow!\n(see)",
     {{"", "Wow!", 0, 4}, {"\n(", "see", 6, 9}, {")", "", 10, 10}}},
    {"BreakBeforeLowerCase", "one\ntwo three.", {{"", "one two three", 0, 13}, {".", "", 14, 14}}},
    {"TwoBreaksBeforeCapital", "One\n\nTwo.",
     {{"", "One", 0, 3}, {"\n\n", "Two", 5, 8}, {".", "", 9, 9}}},
    {"BreakBeforeListItem", "See\na) first", {{"", "See", 0, 3}, {"\na) ", "first", 7, 12}}},
    {"DecimalPointAndTime", "It weighs 1.5 kg at 10:30 today.",
     {{"", "It weighs 1.5 kg at 10:30 today", 0, 31}, {".", "", 32, 32}}},
    {"ColonBeforeSpace", "Note: see", {{"", "Note", 0, 4}, {": ", "see", 6, 9}}},
    // List markers and single initials never start a sentence.
    {"Initial", "A. Smith", {{"A. ", "Smith", 3, 8}}},
    {"NumberDot", "1. Go", {{"1. ", "Go", 3, 5}}},
    {"NumberParen", "12) Go", {{"12) ", "Go", 4, 6}}},
    {"LetterParen", "a) go", {{"a) ", "go", 3, 5}}},
    {"Roman", "IV. Go", {{"IV. ", "Go", 4, 6}}},
    {"Empty", "", {}},
    {"LengthZero", std::string_view("Hello.", 0), {}},
    // RTF: formatting words stay, other words end a sentence, tables and
    // destinations are skipped whole.
    {"RtfFormatting",
     R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\generator Pad;}\pard Hello \b world\b0  now.\par})",
     {{R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\generator Pad;}\pard )", R"(Hello \b world\b0  now)",
       0, 15},
      {R"(.\par})", "", 17, 17}}},
    {"BracketSpanAcrossSentences", R"({\rtf1 [Alpha beta. Gamma]\par})",
     {{R"({\rtf1 )", "[Alpha beta]", 0, 12}, {". ", "[Gamma]", 14, 21}, {R"(\par})", "", 22, 22}}},
    // Escapes that would make structure or end the text stay escaped, as
    // text of the sentence.
    {"EscapedBracesStayText", R"({\rtf1 Caf\'e9 \'7bx\'7d ok.\par})",
     {{R"({\rtf1 )", "Caf\xe9 \\'7bx\\'7d ok", 0, 11}, {R"(.\par})", "", 13, 13}}},
    {"EscapedNulDoesNotCut", R"({\rtf1 A\'00B.\par})",
     {{R"({\rtf1 )", R"(A\'00B)", 0, 2}, {R"(.\par})", "", 4, 4}}},
    {"EscapedBackslashThenText", R"({\rtf1 Path a\\'41 b.\par})",
     {{R"({\rtf1 )", R"(Path a\\'41 b)", 0, 12}, {R"(.\par})", "", 14, 14}}},
    {"EscapeCutAtTheEnd", R"({\rtf1 Tail\')", {{R"({\rtf1 )", "Tail", 0, 4}, {R"(\')", "", 4, 4}}},
    // A control symbol is one byte: the optional hyphen stays in its word.
    {"OptionalHyphenInWord", R"({\rtf1 Hyphen\-ation works.\par})",
     {{R"({\rtf1 )", R"(Hyphen\-ation works)", 0, 17}, {R"(.\par})", "", 19, 19}}},
    // Line breaks only wrap RTF source: they neither join nor end.
    {"LineBreaksInRtf", "{\\rtf1 We met the \r\nUnited \r\n\r\nNations team.\\par}",
     {{R"({\rtf1 )", "We met the United Nations team", 0, 30}, {R"(.\par})", "", 32, 32}}},
    // A "]" leaves a raw part only when the sentence before received it.
    {"StrayClosingBracketStays", "Hello. ] World", {{"", "Hello", 0, 5}, {". ] ", "World", 9, 14}}},
    {"BracketInFieldInstructionStays",
     R"({\rtf1 {\field{\*\fldinst HYPERLINK "a[1]"}{\fldrslt Link}} text.\par})",
     {{R"({\rtf1 {\field{\*\fldinst HYPERLINK "a[1]"}{\fldrslt Link}} )", "text", 0, 4},
      {R"(.\par})", "", 6, 6}}},
    {"ClosingBracketLeavesRawOnce", R"({\rtf1 [Alpha\par ] beta.\par})",
     {{R"({\rtf1 )", "[Alpha]", 0, 7}, {R"(\par  )", "beta", 8, 12}, {R"(.\par})", "", 14, 14}}},
    {"BracketedUnitBeforePeriod", "[Alpha.] Beta", {{"[", "Alpha", 1, 6}, {".] ", "Beta", 9, 13}}},
    // A quoted unit inside an open bracket keeps the bracket, not the quote.
    {"QuoteInsideBracket", "[He said. \"Go away.\" Ok]",
     {{"", "[He said]", 0, 9}, {". \"", "[Go away]", 12, 21}, {".\" ", "[Ok]", 24, 28}}},
};

class SentenceSplitterTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SentenceSplitterTest, SplitsIntoItems) {
  EXPECT_EQ(Split(GetParam().text), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Table, SentenceSplitterTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return qob::test::CaseName({info.param.name}); });

}  // namespace
}  // namespace translator::test
