#include "bench_quality/unknown_words.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace qob::bench {
namespace {

using Words = std::vector<std::string>;

// What a system made of a sentence: its output and the spans it reported.
ReportedLine Out(std::string text, Words unknown) { return {std::move(text), std::move(unknown)}; }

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

// What a reported word may stand for in the source: the engine reports
// the pieces of elided, compound and contracted words apart.
TEST(UnknownWordsTest, ReportedPartsMatchTheirSourceWord) {
  struct Case {
    const char* sentence;
    const char* reported;
    bool counted;
  };
  const Case cases[] = {
      {"L'ascenseur marche.", "ascenseur", true}, {"Bon week-end.", "end", true},
      {"S'il vous pla\xEEt.", "se", true},        {"Perso l'ultimo.", "la", true},
      {"I don't know.", "do", true},              {"We didn't go.", "did", true},
      {"I'll call.", "will", true},               {"Let's go.", "us", true},
      {"Eighty-five years.", "eighty", true},     {"La casa.", "case", false},
      {"I don't know.", "dont", false},           {"S'il vous pla\xEEt.", "sel", false},
      {"Je t'aime.", "toi", false},
  };
  for (const Case& c : cases) {
    UnknownTally tally;
    tally.Add(c.sentence, "-", Out("-", {c.reported}));
    EXPECT_EQ(tally.Unknown(), c.counted ? 1 : 0) << c.sentence << " / " << c.reported;
    EXPECT_EQ(tally.NotInSource().size(), c.counted ? 0u : 1u) << c.sentence;
  }
}

TEST(UnknownWordsTest, ApertiumMarks) {
  ReportedLine peer = TakeApertiumMarks("*Tom #comer @casa 3*4 y *l'ultimo.");
  EXPECT_EQ(peer.text, "Tom comer casa 3*4 y l'ultimo.");
  EXPECT_EQ(peer.unknown, (Words{"Tom", "l'ultimo"}));
  EXPECT_EQ(TakeApertiumMarks("sin marcas").unknown, Words{});
}

TEST(UnknownWordsTest, TallyCountsReportedWordsWholeSentencesAndNames) {
  UnknownTally tally;
  // "Tom", capitalised and written so in the reference, is a name; "Even"
  // is not, though capitalised.
  tally.Add("Even Tom knew it.", "Incluso Tom lo sab\xED" "a.",
            Out("Even Tom lo sab\xED" "a.", {"Even", "Tom"}));
  // A span of two words counts two; a name may open the sentence.
  tally.Add("Marco sabe nada.", "Marco knows nothing.",
            Out("Marco knows nada.", {"Marco", "sabe nada"}));
  // A German noun is capitalised but its reference differs; a name the
  // reference translates (Londres / London) is not a name either.
  tally.Add("Der Kaffee ist kalt.", "Il caff\xE8 \xE8 freddo.",
            Out("Il Kaffee \xE8 freddo.", {"Kaffee"}));
  tally.Add("Vivo en Londres.", "I live in London.", Out("I live in Londres.", {"Londres"}));
  // A reported word that is no word of the source is kept apart; the
  // parts of a word count for the word, once.
  tally.Add("Ciao ciao.", "Hola hola.", Out("Hola, ciao.", {"Ciao", "KKKK", "ciao"}));
  tally.Add("L'ascenseur est en panne.", "El ascensor est\xE1 averiado.",
            Out("El ascenseur est\xE1 averiado.", {"ascenseur", "Le"}));
  // A sentence given back unchanged leaves every word untranslated, the
  // known ones too, though only the reported one is listed ...
  tally.Add("Peter got married. ", "Peter se cas\xF3.", Out("Peter got married.", {"got"}));
  // ... unless the reference is the source itself.
  tally.Add("Hotel Roma.", "Hotel Roma.", Out("Hotel Roma.", {}));
  tally.Add("Tutto bene 12.", "Todo bien 12.", Out("Todo bien 12.", {}));

  EXPECT_EQ(tally.Sentences(), 9);
  EXPECT_EQ(tally.Words(), 4 + 3 + 4 + 3 + 2 + 4 + 3 + 2 + 2);
  EXPECT_EQ(tally.Unknown(), 2 + 3 + 1 + 1 + 2 + 1 + 3);
  EXPECT_EQ(tally.Names(), 3);  // Tom, Marco, Peter
  EXPECT_EQ(tally.Whole(), 1);
  EXPECT_EQ(tally.SentencesWithUnknown(), 7);
  EXPECT_DOUBLE_EQ(tally.Share(), 13 * 100.0 / 27);
  EXPECT_DOUBLE_EQ(tally.ShareWithoutNames(), 10 * 100.0 / 27);
  EXPECT_EQ(UnknownTally::ListOf(tally.NotInSource()), "1\tKKKK\n");
  EXPECT_EQ(tally.Counts().count("L'ascenseur"), 1u);
  EXPECT_EQ(tally.Counts().count("got"), 1u);
  EXPECT_EQ(tally.Counts().count("married"), 0u);

  UnknownTally twice;
  twice.Add("Sabe que sabe.", "Knows that knows.", Out("Knows que knows.", {"sabe", "sabe"}));
  twice.Add("Sabe.", "Knows.", Out("Knows.", {"Sabe"}));
  // Listed as the source wrote them, most frequent first.
  EXPECT_EQ(twice.List(), "2\tSabe\n1\tsabe\n");
  EXPECT_EQ(twice.Names(), 0);
  EXPECT_DOUBLE_EQ(UnknownTally().Share(), 0.0);
}

// The words passed through, by the output alone: unchanged, made of letters,
// no name and no word of the target language.
TEST(UnknownWordsTest, PassThroughCountsUnchangedWordsTheTargetLacks) {
  const Words spanish = {"hotel", "en", "el", "de"};
  PassThroughTally tally([&](std::string_view w) {
    for (const std::string& known : spanish) {
      if (known == w) return true;
    }
    return false;
  });
  struct Case {
    const char* source;
    const char* reference;
    const char* output;
    int64_t passed;
  };
  const Case cases[] = {
      // "rubble" comes out unchanged and no Spanish word: passed through.
      {"The rubble was everywhere.", "Los escombros estaban por todas partes.",
       "El rubble estaba por todas partes.", 1},
      // A word the target also has ("hotel"), a name kept by the reference
      // (Tom) and a number are not.
      {"Tom is in the hotel at 7.", "Tom est\xE1 en el hotel a las 7.",
       "Tom est\xE1 en el hotel a las 7.", 0},
      // Letter case aside; a piece of an elided output word counts as that word.
      {"Rubble everywhere.", "Escombros por todas partes.", "l'rubble por todas partes.", 1},
      // A word translated is not passed through; one with an apostrophe is no
      // word made of letters.
      {"I don't like rubble.", "No me gustan los escombros.", "No me gustan don't escombros.", 0},
  };
  int64_t total = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(tally.Add(c.source, c.reference, c.output), c.passed) << c.source;
    total += c.passed;
  }
  EXPECT_EQ(tally.Passed(), total);
  EXPECT_EQ(tally.Counts().at("rubble"), 1);
  EXPECT_EQ(tally.Counts().at("Rubble"), 1);
  EXPECT_EQ(tally.Words(), 4 + 6 + 2 + 4);
}

}  // namespace
}  // namespace qob::bench
