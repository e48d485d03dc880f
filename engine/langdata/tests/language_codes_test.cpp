/*
 * Tests the language-code helpers: numeric ids to two-letter codes and back, the numbered table of
 * language pairs, and the pair and data names. LanguageCodeToId takes a count that limits which
 * ids it may give, so the same code can be known or unknown depending on the caller. Each
 * table-driven case streams its input on failure.
 */
#include "qob/langdata/language_codes.h"

#include <gtest/gtest.h>

namespace qob {
namespace {

TEST(LanguageCodes, NumbersAndAcronyms) {
  const struct {
    int id;
    const char* code;
  } cases[] = {{0, "Es"}, {1, "En"}, {2, "It"}, {3, "De"}, {4, "Fr"},
               {5, "Pt"}, {6, "Xx"}, {9, "Xx"}, {-1, "Xx"}};
  for (const auto& c : cases) EXPECT_STREQ(LanguageIdToCode(c.id), c.code) << c.id;
}

TEST(LanguageCodes, CodeToIdNormalisesLetterCase) {
  const struct {
    int count;
    const char* code;
    int id;
  } cases[] = {
      {5, "Es", 0},       {5, "es", 0},  {5, "EN", 1},
      {5, "eN", 1},       {5, "fr", 4},  {5, "Pt", -1},  // only the first five languages open pairs
      {6, "pt", 5},       {6, "Xx", -1}, {5, "", -1},
      {5, "Spanish", -1}, {5, "E", -1},  {0, "Es", -1},
  };
  // The count admits ids below it: with 5, "Pt" (id 5) gives -1, with 6 it gives 5; letter case is
  // ignored, "Xx" is never a language and a count of 0 admits none.
  for (const auto& c : cases) EXPECT_EQ(LanguageCodeToId(c.count, c.code), c.id) << c.code;
  EXPECT_EQ(LanguageCodeToId(5, static_cast<const char*>(nullptr)), -1);
}

TEST(LanguageCodes, PairTable) {
  const struct {
    int code;
    const char* source;
    const char* target;
  } cases[] = {{0, "Es", "En"},  {1, "En", "Es"},  {2, "It", "En"},  {9, "Fr", "It"},
               {13, "Fr", "Es"}, {14, "Es", "Pt"}, {17, "Pt", "It"}, {19, "De", "Es"}};
  for (const auto& c : cases) {
    LanguagePair pair{};
    // Codes 0 to 19 fill the pair and return true; 20 and -1 return false.
    ASSERT_TRUE(LanguagePairOfCode(c.code, pair)) << c.code;
    EXPECT_STREQ(LanguageIdToCode(pair.source), c.source) << c.code;
    EXPECT_STREQ(LanguageIdToCode(pair.target), c.target) << c.code;
  }
  LanguagePair pair{};
  EXPECT_FALSE(LanguagePairOfCode(20, pair));
  EXPECT_FALSE(LanguagePairOfCode(-1, pair));
  // Every pair joins two different languages, each code once.
  for (int a = 0; a < kLanguagePairCodeCount; ++a) {
    const LanguagePair& p = LanguagePairTable()[static_cast<size_t>(a)];
    EXPECT_NE(p.source, p.target);
    for (int b = a + 1; b < kLanguagePairCodeCount; ++b) {
      const LanguagePair& q = LanguagePairTable()[static_cast<size_t>(b)];
      EXPECT_FALSE(p.source == q.source && p.target == q.target) << a << " " << b;
    }
  }
}

TEST(LanguageCodes, PairNameKeepsTheCallersSpellingAndFilesUseTheCanonicalOne) {
  // PairName joins the two codes with '2', keeping the letters as given.
  EXPECT_EQ(PairName("es", "EN"), "es2EN");
  const struct {
    const char* name;
    const char* canonical;
  } cases[] = {{"es2EN", "Es2En"}, {"Es2En", "Es2En"}, {"eS", "Es"},
               {"PT", "Pt"},       {"Xx", "Xx"},       {"es2xx", "es2xx"},
               {"", ""},           {"Data", "Data"},   {"es3en", "es3en"}};
  // A known code, or two known codes joined by '2', gets a capital first letter and a small
  // second; any other name, such as "es2xx", "es3en" or "Data", stays unchanged.
  for (const auto& c : cases) EXPECT_EQ(CanonicalDataName(c.name), c.canonical) << c.name;
}

}  // namespace
}  // namespace qob
