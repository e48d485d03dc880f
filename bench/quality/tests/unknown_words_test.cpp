#include "bench_quality/unknown_words.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qob::bench {
namespace {

using Words = std::vector<std::string>;

TEST(UnknownWordsTest, WordsOfASentence) {
  struct Case {
    const char* sentence;  // Windows-1252
    Words words;
  };
  const Case cases[] = {
      {"I don't know, it's 7:45.", {"I", "don't", "know", "it's"}},
      {"Abbiamo perso l'ultimo autobus.", {"Abbiamo", "perso", "l'ultimo", "autobus"}},
      {"J'ai trente-deux ans.", {"J'ai", "trente-deux", "ans"}},
      {"\xBF" "Cu\xE1nto cuesta? 4,50 euros", {"Cu\xE1nto", "cuesta", "euros"}},
      {"Wie sagt man \x84" "danke\x93?", {"Wie", "sagt", "man", "danke"}},
      {"'quoted' - 12 300", {"quoted"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WordsOf(c.sentence), c.words) << c.sentence;
}

TEST(UnknownWordsTest, ApertiumMarks) {
  ReportedLine peer = TakeApertiumMarks("*Tom #comer @casa 3*4 y *l'ultimo.");
  EXPECT_EQ(peer.text, "Tom comer casa 3*4 y l'ultimo.");
  EXPECT_EQ(peer.unknown, (Words{"Tom", "l'ultimo"}));
  EXPECT_EQ(TakeApertiumMarks("sin marcas").unknown, Words{});
}

TEST(UnknownWordsTest, TallyCountsWordsNamesAndCaps) {
  UnknownTally tally;
  // "Tom" inside the sentence is a name; "Even" first is not.
  tally.Add("Even Tom knew it.", {"Even", "Tom"});
  // A span of two words counts two.
  tally.Add("Marco sabe nada.", {"Marco", "sabe nada"});
  // Never more than the sentence's words, and a sentence without report.
  tally.Add("Ciao.", {"Ciao", "extra", "more"});
  tally.Add("Tutto bene 12.", {});
  EXPECT_EQ(tally.Sentences(), 4);
  EXPECT_EQ(tally.Words(), 4 + 3 + 1 + 2);
  EXPECT_EQ(tally.Unknown(), 2 + 3 + 1);
  EXPECT_EQ(tally.Names(), 1);
  EXPECT_EQ(tally.SentencesWithUnknown(), 3);
  EXPECT_DOUBLE_EQ(tally.Share(), 60.0);
  EXPECT_DOUBLE_EQ(tally.ShareWithoutNames(), 50.0);

  UnknownTally twice;
  twice.Add("Sabe que sabe.", {"sabe", "sabe"});
  twice.Add("Sabe.", {"Sabe"});
  // Counted as the source wrote them, most frequent first.
  EXPECT_EQ(twice.List(), "2\tSabe\n1\tsabe\n");
  EXPECT_EQ(twice.Names(), 0);
  EXPECT_DOUBLE_EQ(UnknownTally().Share(), 0.0);
}

}  // namespace
}  // namespace qob::bench
