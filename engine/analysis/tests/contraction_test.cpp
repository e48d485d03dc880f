// The contraction stage: where the contraction patterns apply, and the
// edge marks; and the rule for the user's not-translate marks.
#include "qob/analysis/kill_contractions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qob/analysis/not_translate_marks.h"
#include "qob/pattern/sgrep_array.h"

namespace qob {
namespace {

// "del" becomes "de el" (a pattern whose output it does not match again).
const CSGrepArray& FixturePatterns() {
  static const CSGrepArray patterns(
      std::vector<std::string>{"del", "de el", "can't", "can not"}, true, false);
  return patterns;
}

struct Result {
  std::string text;
  std::string leading;
  std::string trailing;
};

Result Contract(const std::string& text, const std::string& begin = "[",
                const std::string& end = "]", const CSGrepArray* patterns = &FixturePatterns()) {
  COracion sentence(text);
  CKillContractionsInSentence stage(nullptr, &sentence);
  stage.SetMarks(begin, end);
  stage.SetPatterns(patterns);
  stage.Run();
  EXPECT_TRUE(sentence.Words.IsEmpty());
  return {sentence.Text, sentence.LeadingMarks, sentence.TrailingMarks};
}

TEST(Contraction, WhereThePatternsApply) {
  struct Case {
    const char* text;
    const char* begin;
    const char* end;
    const char* expected;
  };
  const Case cases[] = {
      {"del can't del", "[", "]", "de el can not de el"},
      {"del del", "[", "]", "de el de el"},
      // Inside the first span nothing changes; around it the text does.
      {"del [del] del", "[", "]", "de el [del] de el"},
      // Every span is kept, as the tokenizer reads the spans.
      {"[del] del [del]", "[", "]", "[del] de el [del]"},
      {"del [can't] eat [can't] go", "[", "]", "de el [can't] eat [can't] go"},
      // A begin mark without an end mark keeps everything after it.
      {"del [del del", "[", "]", "de el [del del"},
      // Equal marks: the first and second occurrences pair, and so on.
      {"x |del| del", "|", "|", "x |del| de el"},
      {"|del| del", "|", "|", "|del| de el"},
      {"|del| del |del", "|", "|", "|del| de el |del"},
      // An end mark before any begin mark is plain text.
      {"]del [del]", "[", "]", "]de el [del]"},
      // A longer end mark is kept whole with the span.
      {"del <<del>> del", "<<", ">>", "de el <<del>> de el"},
      // The end mark before the begin mark: nothing repeated.
      {"del ] del [del", "[", "]", "de el ] de el [del"},
      {"can't] eat [can't] go", "[", "]", "can not] eat [can't] go"},
      {"a]b[c", "[", "]", "a]b[c"},
      // Empty marks protect nothing.
      {"del [del]", "", "", "de el [de el]"},
      {"del [del] del", "[", "", "de el [del] del"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Contract(c.text, c.begin, c.end).text, c.expected) << c.text;
  }
}

TEST(Contraction, EdgeMarks) {
  const Result framed = Contract("\xD7\xD7" "del \xD7 x\xD7");
  EXPECT_EQ(framed.text, "de el \xD7 x");
  EXPECT_EQ(framed.leading, "\xD7\xD7");
  EXPECT_EQ(framed.trailing, "\xD7");

  const Result only = Contract("\xD7\xD7\xD7");
  EXPECT_EQ(only.text, "");
  EXPECT_EQ(only.leading, "\xD7\xD7\xD7");
  EXPECT_EQ(only.trailing, "");

  // Without patterns the text stays, but the marks still move.
  const Result bare = Contract("\xD7" "del\xD7", "[", "]", nullptr);
  EXPECT_EQ(bare.text, "del");
  EXPECT_EQ(bare.leading, "\xD7");
  EXPECT_EQ(bare.trailing, "\xD7");

  // A pattern array that only finds changes nothing.
  const CSGrepArray finding(std::vector<std::string>{"del"}, false, false);
  EXPECT_EQ(Contract("del", "[", "]", &finding).text, "del");
}

// Patterns that would grow the text past the pattern engine's bound give
// the sentence up: the caller's text comes back, nothing half-rewritten.
TEST(Contraction, GrowthPastTheBoundGivesTheSentenceUp) {
  const CSGrepArray doubling(std::vector<std::string>{"x", std::string(64, 'y')}, true, false);
  const std::string text = "\xD7" + std::string(8192, 'x') + "\xD7";
  COracion sentence(text);
  CKillContractionsInSentence stage(nullptr, &sentence);
  stage.SetPatterns(&doubling);
  stage.Run();
  EXPECT_TRUE(sentence.Stop);
  EXPECT_EQ(sentence.TranslatedText, text);

  COracion small("x");
  CKillContractionsInSentence fits(nullptr, &small);
  fits.SetPatterns(&doubling);
  fits.Run();
  EXPECT_FALSE(small.Stop);
  EXPECT_EQ(small.Text, std::string(64, 'y'));
}

TEST(NotTranslateMarks, LettersAndDigitsAreRefused) {
  for (const char* mark : {"[", "]", "<<", ">>", "|", "", "{{", "\xAB", "\xD7"}) {
    EXPECT_TRUE(IsAcceptableNotTranslateMark(mark)) << mark;
  }
  for (const char* mark : {"a", "B", "7", "[x]", "NT", "\xE9", "<1>", "\xAA"}) {
    EXPECT_FALSE(IsAcceptableNotTranslateMark(mark)) << mark;
  }
}

}  // namespace
}  // namespace qob
