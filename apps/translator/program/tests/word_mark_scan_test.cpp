// The word marking page's scan: which words and phrases it proposes, the
// list numbering it passes over at a line's start, and what it remembers.
#include "translator/word_mark_scan.h"

#include <gtest/gtest.h>

namespace translator {
namespace {

// A pane over a string.
struct FakePane final : WordMarkTarget {
  std::string text;
  void ReplaceInPane(long start, long end, const std::string& with) override {
    text.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), with);
  }
};

// Every proposal from the start to the end of `text`, going on after each.
std::vector<std::string> Proposals(const std::string& text, const WordMarkMemory& memory = {},
                                   FakePane* pane = nullptr) {
  FakePane own;
  FakePane& target = pane ? *pane : own;
  target.text = text;
  std::vector<std::string> out;
  WordMarkState state;
  for (int guard = 0; guard < 100; ++guard) {
    const std::string proposal = FindNextProposal(text, state, {}, memory, target);
    if (proposal.empty()) break;
    out.push_back(proposal);
    state.start = state.end + 1;
  }
  return out;
}

using List = std::vector<std::string>;

TEST(WordMarkingPageScanTest, ProposalTable) {
  struct Case {
    const char* text;
    List proposals;
  };
  const Case cases[] = {
      {"only lower case words here.", {}},
      {"Hello world", {"Hello"}},
      {"we saw New York is big", {"New York"}},
      {"Paris, London", {"Paris", "London"}},
      {"from the U.S.A today", {"U.S.A"}},
      {"copy it to C: now", {"C:"}},
      {"Note: no", {"Note"}},
      {"keep [Secret Name] out", {}},
      {"tr\xE8s bien e sch\xF6n, pi\xF9 l'amico", {}},
      {"route 66 and R2-D2", {"66", "R2-D2"}},
      {"a text that ends in Rome", {"Rome"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Proposals(c.text), c.proposals);
  }
  // Markers of letters, in another case: the span is skipped and never
  // joins the phrase before it.
  WordMarkState state;
  FakePane pane;
  const std::string text = "Keep <nt>Old Name</NT> and";
  EXPECT_EQ(FindNextProposal(text, state, {"<NT>", "</nt>"}, {}, pane), "Keep");
  state.start = state.end + 1;
  EXPECT_EQ(FindNextProposal(text, state, {"<NT>", "</nt>"}, {}, pane), "");
}

TEST(WordMarkingPageScanTest, NumberingAtALineStartIsPassedOver) {
  struct Case {
    const char* text;
    List proposals;
  };
  const Case cases[] = {
      {"1. one", {}},
      {"a) one", {}},
      {"IV. one", {}},
      {"12- one", {}},
      {"1.2 one", {}},
      {"1.2.3 one", {}},
      {"III. one", {"III"}},
      {"one\r\n2. two", {}},
      {"one 2. two", {"2"}},
      {"one\r\nIV. two\r\nV) three", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Proposals(c.text), c.proposals);
  }
  EXPECT_TRUE(IsListNumbering("1. x", 0));
  EXPECT_FALSE(IsListNumbering(")", 0));
  EXPECT_FALSE(IsListNumbering("1.", 0));  // nothing follows
}

TEST(WordMarkingPageScanTest, MemoryPassesOverIgnoredAndWrapsMarkedTexts) {
  WordMarkMemory memory;
  memory.ignored = {"Hello"};
  memory.marked = {"Acme"};
  FakePane pane;
  const std::string copy = "Hello, Acme, HELLO and Acme; Zed.";
  EXPECT_EQ(Proposals(copy, memory, &pane), (List{"HELLO", "Zed"}));
  EXPECT_EQ(pane.text, "Hello, [Acme], HELLO and [Acme]; Zed.");
  // The proposal after the wraps stands at its place in the pane.
  WordMarkState state{20, 20, 0};
  pane.text = copy;
  EXPECT_EQ(FindNextProposal(copy, state, {}, memory, pane), "Zed");
  EXPECT_EQ(pane.text.substr(static_cast<size_t>(state.start), 3), "Zed");
  EXPECT_EQ(state.shift, 2);
}

TEST(WordMarkingPageScanTest, TheScanStaysInsideTheCopy) {
  WordMarkState state;
  FakePane pane;
  const std::string long_word(3000, 'X');
  EXPECT_EQ(FindNextProposal(long_word, state, {}, {}, pane).size(), kMarkPhraseBytes);
  for (const char* text : {"C:", "U.", "Open [never closed", "x 1", "A", ""}) {
    SCOPED_TRACE(text);
    state = {};
    FindNextProposal(text, state, {}, {}, pane);
    state = {500, 500, 0};
    EXPECT_EQ(FindNextProposal(text, state, {}, {}, pane), "");
  }
  state = {};
  EXPECT_EQ(FindNextProposal("Alpha", state, {"", ""}, {}, pane), "Alpha");
}

}  // namespace
}  // namespace translator
