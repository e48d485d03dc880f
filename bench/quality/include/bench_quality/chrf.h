// chrF: the character n-gram F-score of a translation against a reference
// (n = 1 to 6, beta = 2, recall weighing twice precision), as machine
// translation evaluations report it, on a 0 to 100 scale.
//
// Whitespace is removed before the n-grams are taken, so spacing (French
// spaces before "?" and "!", say) neither helps nor hurts. Texts are UTF-8
// and counted in code points; an invalid byte counts as U+FFFD.
//
// Corpus figure: the counts of every sentence pair are summed first (per n:
// the hypothesis's n-grams, the reference's n-grams and the matches, each
// n-gram matched at most as often as it occurs on both sides); then for
// each n that has n-grams on both sides, precision = matches / hypothesis
// n-grams and recall = matches / reference n-grams; precision and recall
// are averaged over those n, and
//   chrF = (1 + beta^2) * P * R / (beta^2 * P + R).
// With no n on both sides (an empty hypothesis, say), or no match, it is 0.
//
// Not thread-safe; one counter per corpus.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qob::bench {

class ChrfCounter {
 public:
  static constexpr int kMaxOrder = 6;

  // Adds one sentence pair: the system's translation and the reference.
  void Add(std::string_view hypothesis, std::string_view reference);

  // The score of every pair added so far, 0 to 100.
  double Score(double beta = 2.0) const;

  // The summed counts of n-grams of order n (1 to kMaxOrder).
  int64_t HypothesisGrams(int n) const { return hyp_[n - 1]; }
  int64_t ReferenceGrams(int n) const { return ref_[n - 1]; }
  int64_t Matches(int n) const { return match_[n - 1]; }

 private:
  std::array<int64_t, kMaxOrder> hyp_{};
  std::array<int64_t, kMaxOrder> ref_{};
  std::array<int64_t, kMaxOrder> match_{};
};

// chrF of a single sentence pair.
double Chrf(std::string_view hypothesis, std::string_view reference, double beta = 2.0);

}  // namespace qob::bench
