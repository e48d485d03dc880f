// The do-not-translate markers' text routines, with the one-character
// markers the add-in falls back to and with longer markers of the engine.
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/markers.h"

namespace vlmtrd::test {
namespace {

class MarkerTextTest : public AddInTest {
 protected:
  // The engine made as a connection makes it, keeping `begin` and `end`.
  void UseMarkers(const std::string& begin, const std::string& end) {
    CreateEngine();
    engine.params[kBegin] = begin;
    engine.params[kEnd] = end;
  }
  static constexpr int32_t kBegin = static_cast<int32_t>(0xF0000100u);
  static constexpr int32_t kEnd = static_cast<int32_t>(0xF0000200u);
};

// A text and what each routine makes of it, written with "[" and "]".
struct MarkerCase {
  std::string text, added, removed, stripped;
};

const std::vector<MarkerCase>& Cases() {
  static const std::vector<MarkerCase> cases = {
      // Blanks and the full stop stay outside the markers.
      {"  two words.  ", "  [two words].  ", "  two words.  ", "  two words.  "},
      {"\tword;\r\n", "\t[word];\r\n", "\tword;\r\n", "\tword;\r\n"},
      // Marked text is left as it stands by marking.
      {"  [two words].  ", "  [two words].  ", "  two words.  ", "  two words.  "},
      {"[word", "[word]", "word", "word"},
      {"word]", "[word]", "word", "word"},
      // Only blanks and edge characters: nothing to mark.
      {" .,;: \t\r\n", " .,;: \t\r\n", " .,;: \t\r\n", " .,;: \t\r\n"},
      {"", "", "", ""},
      // A hyphen is no edge, full stops are.
      {"- 1 -", "[- 1 -]", "- 1 -", "- 1 -"},
      {"...", "...", "...", "..."},
      // Doubled markers at the ends all go; those inside the core stay
      // unless every marker is stripped.
      {"[[word]]]", "[[word]]]", "word", "word"},
      {"one [two] three", "[one [two] three]", "one [two] three", "one two three"},
      {" [[a] b]] .", " [[a] b]] .", " a] b .", " a b ."},
      // A begin marker that ends the core is no end marker.
      {"x.[", "[x.[]", "x.[", "x."},
      // Characters above 127 are no blanks.
      {"\xA0" "caf\xE9" "\xA0", "[\xA0" "caf\xE9" "\xA0]", "\xA0" "caf\xE9" "\xA0", "\xA0" "caf\xE9" "\xA0"},
  };
  return cases;
}

std::string WithMarkers(std::string text, const std::string& begin, const std::string& end) {
  std::string out;
  for (char c : text) {
    if (c == '[') {
      out += begin;
    } else if (c == ']') {
      out += end;
    } else {
      out += c;
    }
  }
  return out;
}

TEST_F(MarkerTextTest, OneCharacterMarkersWithoutEngine) {
  for (const auto& c : Cases()) {
    EXPECT_EQ(AddMarkers(c.text), c.added) << c.text;
    EXPECT_EQ(RemoveMarkers(c.text), c.removed) << c.text;
    EXPECT_EQ(StripMarkerChars(c.text), c.stripped) << c.text;
  }
}

TEST_F(MarkerTextTest, LongMarkersAreComparedAndRemovedWhole) {
  UseMarkers("<<", ">>");
  for (const auto& k : Cases()) {
    const MarkerCase c{WithMarkers(k.text, "<<", ">>"), WithMarkers(k.added, "<<", ">>"),
                       WithMarkers(k.removed, "<<", ">>"), WithMarkers(k.stripped, "<<", ">>")};
    const std::string added = AddMarkers(c.text);
    EXPECT_EQ(added, c.added) << c.text;
    EXPECT_EQ(AddMarkers(added), added) << "marked twice: " << c.text;
    EXPECT_EQ(RemoveMarkers(c.text), c.removed) << c.text;
    EXPECT_EQ(StripMarkerChars(c.text), c.stripped) << c.text;
    // Unmarking what was just marked gives the text back.
    if (k.text.find_first_of("[]") == std::string::npos) {
      EXPECT_EQ(RemoveMarkers(added), c.text) << c.text;
      EXPECT_EQ(StripMarkerChars(added), c.text) << c.text;
    }
  }
  // Half a marker is no marker.
  EXPECT_EQ(AddMarkers("<word>"), "<<<word>>>");
  EXPECT_EQ(RemoveMarkers("<word>"), "<word>");
  EXPECT_EQ(RemoveMarkers("<<<word>>>"), "<word>");
  EXPECT_EQ(StripMarkerChars("<<<word>>>"), "<word>");
}

// A cell unmarked: one pair round the whole text goes as RemoveMarkers
// takes it; otherwise every pair goes and a lone marker stays.
TEST_F(MarkerTextTest, CellsLoseTheOuterPairOnlyWhenItHoldsTheWholeText) {
  const struct {
    std::string text, unmarked;
  } cases[] = {
      {"[The dog] is [small].", "The dog is small."},
      {"[The dog is small].", "The dog is small."},
      {"  [[word]]  ", "  word  "},
      {"one [two] three", "one two three"},
      {"[a [b] c]", "a b c"},
      {"a] b [c", "a] b [c"},
      {"[a] b] [c", "a b] [c"},
      {"no markers.", "no markers."},
  };
  for (const auto& c : cases) EXPECT_EQ(UnmarkCellText(c.text), c.unmarked) << c.text;
  UseMarkers("<<", ">>");
  for (const auto& c : cases) {
    EXPECT_EQ(UnmarkCellText(WithMarkers(c.text, "<<", ">>")), WithMarkers(c.unmarked, "<<", ">>"))
        << c.text;
  }
  UseMarkers("|", "|");
  EXPECT_EQ(UnmarkCellText("|a| b |c|."), "a b c.");
  EXPECT_EQ(UnmarkCellText("|a| b |c"), "a b |c");
}

TEST_F(MarkerTextTest, MarkersAreReadAfreshOnEveryCall) {
  UseMarkers("{", "}");
  EXPECT_EQ(AddMarkers("word"), "{word}");
  engine.params[kBegin] = "#(";
  engine.params[kEnd] = ")#";
  EXPECT_EQ(AddMarkers("word"), "#(word)#");
  EXPECT_EQ(RemoveMarkers("{word}"), "{word}");
  EXPECT_EQ(StripMarkerChars("#(a)# {b}"), "a {b}");
  engine.failing = {"GetParamStr"};
  EXPECT_THROW(AddMarkers("word"), AutomationError);
  EXPECT_THROW(RemoveMarkers("word"), AutomationError);
  EXPECT_THROW(StripMarkerChars("word"), AutomationError);
}

TEST_F(MarkerTextTest, EmptyOrOverlappingMarkersEndAndRemoveOnlyWholeMarkers) {
  UseMarkers("", "");  // an engine without markers set
  EXPECT_EQ(AddMarkers(" word "), " word ");
  EXPECT_EQ(RemoveMarkers(" word "), " word ");
  EXPECT_EQ(StripMarkerChars(" word "), " word ");
  // The end marker begins with the begin marker: at a place where both
  // match, the longer goes whole.
  UseMarkers("|", "||");
  EXPECT_EQ(StripMarkerChars("|a||b|||"), "ab");
  EXPECT_EQ(AddMarkers("a"), "|a||");
  EXPECT_EQ(RemoveMarkers("|a||"), "a");
}

TEST_F(MarkerTextTest, TrimTrailingNewlineCutsOnlyTheTrailingRun) {
  const struct {
    const char *text, *trimmed;
  } cases[] = {
      {"[frame]\r", "[frame]"}, {"a\r\n\r\n", "a"}, {"a\n\r", "a"}, {"a\r\nb", "a\r\nb"},
      {"a \r\n", "a "},         {"\r\n", ""},       {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimTrailingNewline(c.text), c.trimmed) << c.text;
}

}  // namespace
}  // namespace vlmtrd::test
