#include "bench_quality/chrf.h"

#include <gtest/gtest.h>

namespace qob::bench {
namespace {

// Scores worked out by hand from the definition (n = 1 to 6, beta = 2;
// only the orders with n-grams on both sides are averaged).
TEST(ChrfTest, HandComputedScores) {
  struct Case {
    const char* hypothesis;
    const char* reference;
    double score;
  };
  const Case cases[] = {
      // n=1: 2 of 3 both ways; n=2: 1 of 2; n=3: 0 of 1. P = R = 7/18.
      {"abd", "abc", 100.0 * 7 / 18},
      // n=1: P 2/2, R 2/3; n=2: P 1/1, R 1/2; n=3 has no hypothesis gram.
      // P = 1, R = 7/12, F2 = 5PR / (4P + R) = 7/11.
      {"ab", "abc", 100.0 * 7 / 11},
      // A repeated gram matches only as often as the reference has it:
      // n=1: P 1/3, R 1/1; F2 = (5/3) / (7/3) = 5/7.
      {"aaa", "a", 100.0 * 5 / 7},
      // Whitespace does not count: the same letters, spaced otherwise.
      {"Ça va ?", "Ça va?", 100.0},
      // Code points, not bytes: "é" against "e" shares nothing.
      {"\xC3\xA9", "e", 0.0},
      {"", "abc", 0.0},
      {"xyz", "abc", 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Chrf(c.hypothesis, c.reference), c.score, 1e-9)
        << c.hypothesis << " | " << c.reference;
  }
}

// A corpus sums the counts of its pairs before dividing, which is not the
// mean of the sentence scores.
TEST(ChrfTest, CorpusSumsCountsBeforeScoring) {
  ChrfCounter corpus;
  corpus.Add("abd", "abc");
  corpus.Add("ab", "abc");
  EXPECT_EQ(corpus.HypothesisGrams(1), 5);
  EXPECT_EQ(corpus.ReferenceGrams(1), 6);
  EXPECT_EQ(corpus.Matches(1), 4);
  EXPECT_EQ(corpus.HypothesisGrams(2), 3);
  EXPECT_EQ(corpus.Matches(2), 2);
  EXPECT_EQ(corpus.HypothesisGrams(3), 1);
  EXPECT_EQ(corpus.Matches(3), 0);
  // P = (4/5 + 2/3 + 0) / 3 = 22/45, R = (4/6 + 2/4 + 0) / 3 = 7/18.
  const double p = 22.0 / 45, r = 7.0 / 18;
  EXPECT_NEAR(corpus.Score(), 100 * 5 * p * r / (4 * p + r), 1e-9);
  // Beta 1 weighs both alike.
  EXPECT_NEAR(corpus.Score(1.0), 100 * 2 * p * r / (p + r), 1e-9);
}

}  // namespace
}  // namespace qob::bench
