// MergeNodes: a run of nodes becomes one phrase word owning the run's words.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "qob/lookup/merge_nodes.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::TextsOf;
using testing::WordAt;

WordNode* NodeAt(COracion& sentence, size_t index) {
  WordNode* node = sentence.Words.Head();
  for (size_t i = 0; node && i < index; ++i) node = node->Next();
  return node;
}

std::string ComponentTexts(const CWord& word) {
  std::string out;
  for (const auto& c : word.Components) out += (out.empty() ? "" : " ") + c->Text;
  return out;
}

TEST(MergeNodesTest, RunBecomesOnePhraseWordOwningItsWords) {
  auto s = SentenceOf("a b c d e");
  auto phrase = std::make_unique<CWord>("bcd");
  WordNode* first = NodeAt(*s, 1);
  WordNode* merged = MergeNodes(*s, phrase, first, NodeAt(*s, 3));
  ASSERT_EQ(merged, first);
  EXPECT_EQ(phrase, nullptr);  // taken over
  EXPECT_EQ(TextsOf(*s), "a bcd e");
  EXPECT_EQ(s->Words.Count(), 3u);
  EXPECT_EQ(ComponentTexts(*WordAt(*s, 1)), "b c d");
  EXPECT_EQ(WordAt(*s, 2)->Text, "e");

  // The phrase hands its words back.
  s->ExpandPhrases();
  EXPECT_EQ(TextsOf(*s), "a b c d e");
}

TEST(MergeNodesTest, OneNodeRun) {
  auto s = SentenceOf("a b c");
  auto phrase = std::make_unique<CWord>("B");
  ASSERT_EQ(MergeNodes(*s, phrase, NodeAt(*s, 1), NodeAt(*s, 1)), NodeAt(*s, 1));
  EXPECT_EQ(TextsOf(*s), "a B c");
  EXPECT_EQ(ComponentTexts(*WordAt(*s, 1)), "b");
}

// A last node before the first used to take every word after the first
// with it; now nothing changes and the caller keeps its word.
TEST(MergeNodesTest, LastBeforeFirstChangesNothing) {
  auto s = SentenceOf("a b c d");
  auto phrase = std::make_unique<CWord>("x");
  EXPECT_EQ(MergeNodes(*s, phrase, NodeAt(*s, 2), NodeAt(*s, 1)), nullptr);
  ASSERT_NE(phrase, nullptr);
  EXPECT_EQ(TextsOf(*s), "a b c d");
  EXPECT_TRUE(WordAt(*s, 2)->Components.empty());
}

TEST(MergeNodesTest, RefusesNullArgumentsForeignNodesAndEmptyNodes) {
  auto s = SentenceOf("a b c");
  auto other = SentenceOf("x y");
  auto phrase = std::make_unique<CWord>("p");
  std::unique_ptr<CWord> none;
  EXPECT_EQ(MergeNodes(*s, none, NodeAt(*s, 0), NodeAt(*s, 1)), nullptr);
  EXPECT_EQ(MergeNodes(*s, phrase, nullptr, NodeAt(*s, 1)), nullptr);
  EXPECT_EQ(MergeNodes(*s, phrase, NodeAt(*s, 0), nullptr), nullptr);
  EXPECT_EQ(MergeNodes(*s, phrase, NodeAt(*s, 0), NodeAt(*other, 1)), nullptr);
  NodeAt(*s, 1)->TakeWord();
  EXPECT_EQ(MergeNodes(*s, phrase, NodeAt(*s, 0), NodeAt(*s, 2)), nullptr);
  ASSERT_NE(phrase, nullptr);
  EXPECT_EQ(TextsOf(*s), "a - c");
  EXPECT_EQ(TextsOf(*other), "x y");
}

}  // namespace
}  // namespace qob
