// The spell check page's word scan over a copy of the pane's text: what it
// hands the checker, what it passes over, and how change-list words are
// replaced in the pane while later positions stay right.
#include "translator/spell_scan.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace translator {
namespace {

// A checker over sets of words and a pane over a string.
struct FakeTarget final : SpellScanTarget {
  std::set<std::string> unknown;
  std::map<std::string, std::string> change;
  std::vector<std::string> checked;
  std::string pane;
  std::string last;

  int CheckWord(const std::string& word) override {
    checked.push_back(word);
    last = word;
    if (change.contains(word)) return 2;
    return unknown.contains(word) ? 0 : 1;
  }
  std::optional<std::string> Replacement() override { return change.at(last); }
  void ReplaceInPane(long start, long end, const std::string& text) override {
    pane.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), text);
  }
};

TEST(SpellPageScanTest, ScanChecksWordsAndPassesOverWhatIsNotOne) {
  const std::string letters300 = std::string(255, 'a') + "b" + std::string(44, 'c');
  struct Case {
    const char* what;
    std::string text;
    NotTranslateMarkers markers;
    std::vector<std::string> checked;
  };
  const Case cases[] = {
      {"one-letter words", "I saw a cat", {}, {"saw", "cat"}},
      {"marked spans nest", "Good [not [checked] here] end", {}, {"Good", "end"}},
      {"markers in another case", "one <NT>skip <nt>deep</Nt> more</nT> two", {"<nt>", "</nt>"},
       {"one", "two"}},
      {"e.g whole, a word before a full stop", "see e.g. the end. Next", {}, {"see", "e.g", "the", "end", "Next"}},
      {"digits part a word", "abc1def 2024", {}, {"abc", "def"}},
      {"300 letters", letters300, {}, {std::string(255, 'a'), std::string(44, 'c')}},
      {"the text ends inside a span", "Words [never closed", {}, {"Words"}},
      {"empty markers never match", "plain words", {"", ""}, {"plain", "words"}},
      {"symbols and quotes", "\xABquoted\xBB \xBFque? 50% x@y.org", {}, {"quoted", "que", "y.org"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeTarget target;
    SpellScanState state;
    EXPECT_EQ(FindNextError(c.text, state, c.markers, target), "");
    EXPECT_EQ(target.checked, c.checked);
  }
}

TEST(SpellPageScanTest, ScanStopsOnAnUnknownWordFromWhereverItStarts) {
  const std::string text = "The qiuck fox. Zorb";
  FakeTarget target;
  target.unknown = {"qiuck", "Zorb"};
  SpellScanState state;
  EXPECT_EQ(FindNextError(text, state, {}, target), "qiuck");
  EXPECT_EQ(state.start, 4);
  EXPECT_EQ(state.end, 9);
  // Starting inside a word checks it from its first byte.
  state = {6, 6, 0};
  EXPECT_EQ(FindNextError(text, state, {}, target), "qiuck");
  // Continuing after the last word, or past the text, finds nothing and
  // checks nothing twice.
  state = {15, 15, 0};
  EXPECT_EQ(FindNextError(text, state, {}, target), "Zorb");
  target.checked.clear();
  for (const long start : {long{20}, long{21}, long{500}}) {
    state = {start, start, 0};
    EXPECT_EQ(FindNextError(text, state, {}, target), "");
  }
  EXPECT_TRUE(target.checked.empty());
  // A copy with a zero byte ends there.
  state = {};
  EXPECT_EQ(FindNextError(std::string_view("ok fine\0 Zorb", 13), state, {}, target), "");
}

TEST(SpellPageScanTest, ChangeListWordsAreReplacedWithTheShiftGrown) {
  const std::string copy = "I wrk here, we wrk there with Zorb.";
  FakeTarget target;
  target.pane = copy;
  target.change = {{"wrk", "work"}};
  target.unknown = {"Zorb"};
  SpellScanState state;
  EXPECT_EQ(FindNextError(copy, state, {}, target), "Zorb");
  EXPECT_EQ(target.pane, "I work here, we work there with Zorb.");
  EXPECT_EQ(state.shift, 2);
  EXPECT_EQ(target.pane.substr(static_cast<size_t>(state.start),
                               static_cast<size_t>(state.end - state.start)),
            "Zorb");
}

}  // namespace
}  // namespace translator
