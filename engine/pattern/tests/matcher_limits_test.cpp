// The matcher's bounds: long texts match without recursion, and work or
// stack beyond the limits makes the match fail instead of crashing or
// running on.
#include <gtest/gtest.h>

#include <string>

#include "qob/pattern/sgrep.h"

namespace qob {
namespace {

TEST(CSGrepLimits, LongTextNeedsNoRecursion) {
  // A loop over a group takes several choices per character; a matcher
  // that recursed per iteration would need a frame per character.
  const std::string text = std::string(100000, 'a') + "c";
  CSGrep grep("(a|b)*c");
  ASSERT_TRUE(grep.Match(text));
  EXPECT_EQ(grep.GroupStart(0), 0u);
  EXPECT_EQ(grep.GroupEnd(0), text.size());
  EXPECT_EQ(grep.GroupStart(1), text.size() - 2);

  CSGrep words("^(:a+ ?)+$");
  std::string sentence;
  for (int i = 0; i < 20000; ++i) sentence += "word ";
  EXPECT_TRUE(words.Match(sentence));
}

TEST(CSGrepLimits, TooDeepAMatchFailsCleanly) {
  // Past kMaxBacktrackFrames choices the match fails, and the same object
  // matches normally afterwards.
  const std::string text = std::string(2000000, 'a') + "c";
  CSGrep grep("(a|b)*c");
  EXPECT_FALSE(grep.Match(text));
  EXPECT_EQ(grep.GroupStart(0), GrepMatch::kNoPosition);
  EXPECT_TRUE(grep.Match("abc"));
}

TEST(CSGrepLimits, ExponentialBacktrackingIsCutOff) {
  // Every split of the a's is tried before each start position fails; the
  // step budget ends the search.
  CSGrep grep("(a|aa)*(ab|c)c");
  const std::string text = std::string(60, 'a') + "c";
  EXPECT_FALSE(grep.Match(text));
  std::string copy = text;
  CSGrep replacing("(a|aa)*(ab|c)c", "x", -1);
  EXPECT_FALSE(replacing.ReplaceAll(copy, false));
  EXPECT_EQ(copy, text);
}

}  // namespace
}  // namespace qob
