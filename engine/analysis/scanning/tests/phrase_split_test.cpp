// The phrase split: the groups each classification rule makes, and what it
// leaves of the sentence once its bracketing stage is gone.
#include <gtest/gtest.h>

#include "qob/scanning/phrase_split.h"
#include "scan_fixture.h"

namespace qob::testing {
namespace {

struct SplitCase {
  const char* types;   // the sentence's word types ("-" for an empty type)
  const char* layout;  // the nodes after the split, boundary words included
};

// A sentence of one word per type.
std::unique_ptr<COracion> OfTypes(std::string types) {
  std::string tokens;
  size_t i = 0;
  for (size_t start = 0; start <= types.size();) {
    size_t end = types.find(' ', start);
    if (end == std::string::npos) end = types.size();
    std::string type = types.substr(start, end - start);
    if (type == "-") type.clear();
    if (!tokens.empty()) tokens += ' ';
    tokens += "w" + std::to_string(i++) + "/" + type;
    start = end + 1;
  }
  return TypedSentence(tokens);
}

TEST(PhraseSplitTest, GroupsByTheFirstRuleThatApplies) {
  const SplitCase cases[] = {
      // Article, noun, noun, then the verb starts the next group.
      {"RD SS SS VV", "XX FS(RD SS SS) FV(VV) XX"},
      // A noun group that runs to the closing boundary is left unmerged.
      {"VV SS SS", "XX FV(VV) SS SS XX"},
      // A pronoun before HA keeps its node; the HA run is one FC phrase.
      {"OP HA VP DD SS", "XX OP FC(HA VP DD) SS XX"},
      // A word of the single-pronoun list is a phrase by itself.
      {"YU VV", "XX FS(YU) FV(VV) XX"},
      // An empty type is in every list: a HA group follows it.
      {"- HA", "XX - FC(HA) XX"},
      // A verb before a nominal follower is a verb group on its own ...
      {"VC RD SS GS", "XX FV(VC) FS(RD SS) GS XX"},
      // ... the same word before a noun starts a noun group.
      {"VC SS GS", "XX FS(VC SS) GS XX"},
      // The word after an auxiliary joins whatever its type.
      {"VA VV BE GS", "XX VA FB(VV BE) GS XX"},
      {"BE VP DD SS GS", "XX FB(BE VP DD) FS(SS) GS XX"},
      // An adverb joins a noun group before a noun-body word; a verb before
      // a stop type ends it.
      {"SS DD AA GS", "XX FS(SS DD AA) GS XX"},
      {"SS VC RD SS GS", "XX FS(SS) FV(VC) FS(RD SS) GS XX"},
      // A determiner right before the closing boundary makes no group.
      {"VV RD", "XX FV(VV) RD XX"},
      // An auxiliary before the closing boundary: no group (the boundary
      // word would otherwise become an FB phrase and stay in the sentence).
      {"VA", "XX VA XX"},
      {"SS GS VA", "XX FS(SS) GS VA XX"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.types);
    auto s = OfTypes(c.types);
    const size_t words = WordCount(*s);
    {
      CStepInSentenceWithXX bracket(nullptr, s.get());
      CSplitSentenceInPhrases split(nullptr, s.get());
      split.Run();
      EXPECT_EQ(Layout(*s), c.layout);
    }
    // Both boundary words are gone and every word is still there.
    ASSERT_NE(s->Words.Head(), nullptr);
    EXPECT_NE(s->Words.Head()->Word()->Type, "XX");
    EXPECT_NE(s->Words.Tail()->Word()->Type, "XX");
    EXPECT_EQ(WordCount(*s), words);
  }
}

TEST(PhraseSplitTest, PhraseWordsAreFreshAndOwnTheirWordsInOrder) {
  auto s = TypedSentence("the/RD old/AA dog/SS sleeps/VV");
  CSplitSentenceInPhrases split(nullptr, s.get());
  split.Run();
  EXPECT_EQ(Layout(*s, true), "FS(the old dog) FV(sleeps)");
  const CWord& phrase = *s->Words.Head()->Word();
  EXPECT_TRUE(phrase.Text.empty());
  EXPECT_TRUE(phrase.Root.empty());
  EXPECT_EQ(phrase.Components.size(), 3u);
}

TEST(PhraseSplitTest, EmptyAndMissingSentences) {
  auto empty = TypedSentence("");
  CSplitSentenceInPhrases on_empty(nullptr, empty.get());
  on_empty.Run();
  EXPECT_TRUE(empty->Words.IsEmpty());
  CSplitSentenceInPhrases on_none(nullptr, nullptr);
  on_none.Run();
}

}  // namespace
}  // namespace qob::testing
