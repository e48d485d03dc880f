/*
 * Checks the pair code table against known pairs, its bounds and its uniqueness, and the spelling
 * rules of PairName and CanonicalDataName.
 */
#include "qob/langdata/language_codes.h"

#include <gtest/gtest.h>

namespace qob {
namespace {

TEST(LanguageCodes, PairTable) {
  const struct {
    int code;
    const char* source;
    const char* target;
  } cases[] = {{0, "Es", "En"},  {1, "En", "Es"},  {2, "It", "En"},  {9, "Fr", "It"},
               {13, "Fr", "Es"}, {14, "Es", "Pt"}, {17, "Pt", "It"}, {19, "De", "Es"}};
  // Each case reads the ids through LanguagePairOfCode and turns them back into acronyms, so code
  // 9 must give Fr to It.
  for (const auto& c : cases) {
    LanguagePair pair{};
    ASSERT_TRUE(LanguagePairOfCode(c.code, pair)) << c.code;
    EXPECT_STREQ(LanguageIdToCode(pair.source), c.source) << c.code;
    EXPECT_STREQ(LanguageIdToCode(pair.target), c.target) << c.code;
  }
  LanguagePair pair{};
  // 20 is the first code past the twenty-entry table.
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
  EXPECT_EQ(PairName("es", "EN"), "es2EN");
  const struct {
    const char* name;
    const char* canonical;
  } cases[] = {{"es2EN", "Es2En"}, {"Es2En", "Es2En"}, {"eS", "Es"},
               {"PT", "Pt"},       {"Xx", "Xx"},       {"es2xx", "es2xx"},
               {"", ""},           {"Data", "Data"},   {"es3en", "es3en"}};
  // Case is normalized only when the whole name resolves. "es2xx", "Data" and "es3en" come back
  // exactly as given.
  for (const auto& c : cases) EXPECT_EQ(CanonicalDataName(c.name), c.canonical) << c.name;
}

}  // namespace
}  // namespace qob
