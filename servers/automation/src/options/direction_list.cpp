/*
 * Turns the options' direction list text into direction values built with MakeTrdLang. All spaces
 * are removed and outer item separators are trimmed. Then each item is cut off at the next item
 * separator and split at its first pair separator. LeadingNumber reads each half without overflow.
 * An item survives only with two distinct numbers in range. For example, "0.1-1.0|2,3" with a
 * language_count of 3 keeps 0→1 and 1→0 and drops 2→3, because 3 is not below 3.
 */
#include "options/direction_list.h"

#include <string>

namespace lingoport {
namespace {

constexpr std::string_view kItemSeparators = "-:/|";
constexpr std::string_view kPairSeparators = ".,;";

// atoi without its undefined overflow: leading sign and digits, clamped.
int32_t LeadingNumber(std::string_view s) {
  size_t i = 0;
  bool negative = false;
  // Only one leading sign is accepted. "+-5" stops at the "-" and gives 0.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    // The value is clamped once it passes INT32_MAX, so "99999999999" gives INT32_MAX and
    // "-99999999999" gives -INT32_MAX. Reading stops at the first non-digit: "3a" gives 3, and ""
    // gives 0.
    if (v > INT32_MAX) v = INT32_MAX;
  }
  return static_cast<int32_t>(negative ? -v : v);
}

}  // namespace

std::vector<int32_t> ParseDirectionList(std::string_view text, int32_t language_count) {
  std::string copy;
  copy.reserve(text.size());
  for (char c : text) {
    // Only the space character is dropped; tabs and other blanks stay and end a number.
    if (c != ' ') copy.push_back(c);
  }
  std::string_view rest = copy;
  while (!rest.empty() && kItemSeparators.find(rest.front()) != std::string_view::npos) {
    rest.remove_prefix(1);
  }
  while (!rest.empty() && kItemSeparators.find(rest.back()) != std::string_view::npos) {
    rest.remove_suffix(1);
  }
  std::vector<int32_t> out;
  while (!rest.empty()) {
    const size_t end = rest.find_first_of(kItemSeparators);
    const std::string_view item = rest.substr(0, end);
    // Removes the item together with its one separator, so doubled separators leave an empty item
    // for the next round.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const size_t split = item.find_first_of(kPairSeparators);
    const int32_t source = LeadingNumber(item.substr(0, split));
    // An item without a pair separator gets target 0. "2" becomes 2→0, while "0", or an empty item
    // from "--", is 0→0 and is rejected.
    const int32_t target =
        split == std::string_view::npos ? 0 : LeadingNumber(item.substr(split + 1));
    const auto valid = [&](int32_t n) { return n >= 0 && n < language_count; };
    if (valid(source) && valid(target) && source != target) {
      out.push_back(MakeTrdLang(source, target));
    }
  }
  return out;
}

}  // namespace lingoport
