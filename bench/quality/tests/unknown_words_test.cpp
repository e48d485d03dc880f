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
  // "Tom", capitalised and written so in the reference, is a name; "Even"
  // is not, though capitalised.
  tally.Add("Even Tom knew it.", {"Even", "Tom"}, "Incluso Tom lo sab\xED" "a.");
  // A span of two words counts two; a name may open the sentence.
  tally.Add("Marco sabe nada.", {"Marco", "sabe nada"}, "Marco knows nothing.");
  // A German noun is capitalised but its reference differs; a name the
  // reference translates (Londres / London) is not a name either.
  tally.Add("Der Kaffee ist kalt.", {"Kaffee"}, "Il caff\xE8 \xE8 freddo.");
  tally.Add("Vivo en Londres.", {"Londres"}, "I live in London.");
  // Never more than the sentence's words, and a sentence without report.
  tally.Add("Ciao.", {"Ciao", "extra", "more"}, "Hola.");
  tally.Add("Tutto bene 12.", {}, "Todo bien 12.");
  EXPECT_EQ(tally.Sentences(), 6);
  EXPECT_EQ(tally.Words(), 4 + 3 + 4 + 3 + 1 + 2);
  EXPECT_EQ(tally.Unknown(), 2 + 3 + 1 + 1 + 1);
  EXPECT_EQ(tally.Names(), 2);
  EXPECT_EQ(tally.SentencesWithUnknown(), 5);
  EXPECT_DOUBLE_EQ(tally.Share(), 8 * 100.0 / 17);
  EXPECT_DOUBLE_EQ(tally.ShareWithoutNames(), 6 * 100.0 / 17);

  UnknownTally twice;
  twice.Add("Sabe que sabe.", {"sabe", "sabe"}, "Knows that knows.");
  twice.Add("Sabe.", {"Sabe"}, "Knows.");
  // Counted as the source wrote them, most frequent first.
  EXPECT_EQ(twice.List(), "2\tSabe\n1\tsabe\n");
  EXPECT_EQ(twice.Names(), 0);
  EXPECT_DOUBLE_EQ(UnknownTally().Share(), 0.0);
}

}  // namespace
}  // namespace qob::bench
