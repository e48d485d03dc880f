/*
 * Computes chrF by character n-grams. Add turns both texts into code points without whitespace,
 * then for each n from 1 to 6 adds the n-gram totals and the clipped matches to the counter's
 * arrays. Score averages precision and recall over the orders present on both sides and combines
 * them with beta. Chrf runs one pair through a fresh counter.
 */
#include "bench_quality/chrf.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "platform/text/codec.h"

namespace qob::bench {
namespace {

// Covers the ASCII whitespace characters, the no-break space, the narrow no-break and figure
// spaces, U+2000 to U+200A and the ideographic space.
bool IsWhitespace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v' ||
         c == 0x00A0 || c == 0x2007 || c == 0x202F || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x3000;
}

// The code points of a UTF-8 text without its whitespace. The platform
// codec gives UTF-16 (invalid bytes as U+FFFD); pairs of surrogates are
// joined here.
std::u32string CharactersOf(std::string_view utf8) {
  const std::u16string units = platform::text::Utf8ToUtf16(utf8);
  std::u32string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A high surrogate followed by a low one becomes one code point, e.g. D83D DE00 gives 0x1F600;
    // a lone surrogate is kept as its own value.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    if (!IsWhitespace(c)) out.push_back(c);
  }
  return out;
}

using GramCounts = std::unordered_map<std::u32string_view, int64_t>;

GramCounts GramsOf(const std::u32string& text, size_t n) {
  GramCounts grams;
  // The string_view keys point into text, so the map is usable only while text lives. A text
  // shorter than n yields no n-grams.
  for (size_t i = 0; i + n <= text.size(); ++i) ++grams[std::u32string_view(text).substr(i, n)];
  return grams;
}

}  // namespace

void ChrfCounter::Add(std::string_view hypothesis, std::string_view reference) {
  const std::u32string hyp = CharactersOf(hypothesis);
  const std::u32string ref = CharactersOf(reference);
  for (size_t n = 1; n <= kMaxOrder; ++n) {
    const GramCounts hyp_grams = GramsOf(hyp, n);
    const GramCounts ref_grams = GramsOf(ref, n);
    // A text of k code points has k - n + 1 n-grams, e.g. "abc" has 2 bigrams.
    if (hyp.size() >= n) hyp_[n - 1] += static_cast<int64_t>(hyp.size() - n + 1);
    if (ref.size() >= n) ref_[n - 1] += static_cast<int64_t>(ref.size() - n + 1);
    for (const auto& [gram, count] : hyp_grams) {
      if (const auto it = ref_grams.find(gram); it != ref_grams.end()) {
        // Matches are clipped: "aa" against "a" counts 1 unigram match, not 2.
        match_[n - 1] += std::min(count, it->second);
      }
    }
  }
}

double ChrfCounter::Score(double beta) const {
  double precision = 0, recall = 0;
  int orders = 0;
  for (int i = 0; i < kMaxOrder; ++i) {
    // Orders missing on either side are left out of the average, so a short sentence is not
    // penalised for lacking 6-grams.
    if (hyp_[i] == 0 || ref_[i] == 0) continue;
    precision += static_cast<double>(match_[i]) / static_cast<double>(hyp_[i]);
    recall += static_cast<double>(match_[i]) / static_cast<double>(ref_[i]);
    ++orders;
  }
  if (orders == 0) return 0;
  precision /= orders;
  recall /= orders;
  const double b2 = beta * beta;
  const double denominator = b2 * precision + recall;
  if (denominator <= 0) return 0;
  // For example, P = 0.5 and R = 1 with beta 2 give 100 * 5 * 0.5 / (4 * 0.5 + 1), about 83.33.
  return 100.0 * (1 + b2) * precision * recall / denominator;
}

double Chrf(std::string_view hypothesis, std::string_view reference, double beta) {
  ChrfCounter counter;
  counter.Add(hypothesis, reference);
  return counter.Score(beta);
}

}  // namespace qob::bench
