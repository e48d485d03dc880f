#include "lingoport/syllables.h"

#include <algorithm>
#include <array>

#include "platform/text/case_table.h"

namespace lingoport {
namespace {

// Characters before which a word is cut (unless it is the first one).
constexpr std::string_view kWordEnds = " /\\:;.,";

constexpr std::string_view kVowels =
    "aeiou\xE1\xE9\xED\xF3\xFA\xE0\xE8\xEC\xF2\xF9\xE4\xEB\xEF\xF6\xFC";
constexpr std::string_view kStrongVowels = "aeo\xE1\xE9\xF3\xE0\xE8\xF2\xE4\xEB\xF6";
constexpr std::string_view kWeakVowels = "iu\xED\xFA\xEC\xF9\xEF\xFC";
constexpr std::string_view kAccentedVowels = "\xE1\xE9\xED\xF3\xFA\xE0\xE8\xEC\xF2\xF9";

// Letters written as char literals: a hex escape inside a string literal
// would swallow a following a-f.
constexpr char kAa = '\xE1', kEe = '\xE9', kIi = '\xED', kOo = '\xF3', kUu = '\xFA', kUd = '\xFC';

// Two-letter vowel groups that stay in one syllable.
constexpr std::array<std::array<char, 2>, 46> kDiphthongs = {{
    {'a', 'i'}, {kAa, 'i'}, {'a', 'u'}, {kAa, 'u'}, {'a', kUd}, {kAa, kUd}, {'e', 'i'}, {kEe, 'i'},
    {'e', 'u'}, {kEe, 'u'}, {'e', kUd}, {kEe, kUd}, {'o', 'i'}, {kOo, 'i'}, {'o', 'u'}, {kOo, 'u'},
    {'o', kUd}, {kOo, kUd}, {'i', 'a'}, {'i', kAa}, {'u', 'a'}, {'u', kAa}, {kUd, 'a'}, {kUd, kAa},
    {'i', 'e'}, {'i', kEe}, {'u', 'e'}, {'u', kEe}, {kUd, 'e'}, {kUd, kEe}, {'i', 'o'}, {'i', kOo},
    {'u', 'o'}, {'u', kOo}, {kUd, 'o'}, {kUd, kOo}, {'a', 'y'}, {kAa, 'y'}, {'o', 'y'}, {kOo, 'y'},
    {'i', 'u'}, {'i', kUu}, {'u', 'i'}, {'u', kIi}, {kUd, 'i'}, {kUd, kIi},
}};

// Three-letter vowel groups that stay in one syllable.
constexpr std::array<std::array<char, 3>, 20> kTriphthongs = {{
    {'i', 'a', 'i'}, {'i', kAa, 'i'}, {'i', 'e', 'i'}, {'i', kEe, 'i'}, {'u', 'a', 'i'},
    {'u', kAa, 'i'}, {kUd, 'a', 'i'}, {kUd, kAa, 'i'}, {'u', 'e', 'i'}, {'u', kEe, 'i'},
    {kUd, 'e', 'i'}, {kUd, kEe, 'i'}, {'u', 'a', 'y'}, {'u', kAa, 'y'}, {kUd, 'a', 'y'},
    {kUd, kAa, 'y'}, {'u', 'e', 'y'}, {'u', kEe, 'y'}, {kUd, 'e', 'y'}, {kUd, kEe, 'y'},
}};

// Consonant pairs that begin a syllable together.
constexpr std::array<std::array<char, 2>, 19> kConsonantPairs = {{
    {'b', 'l'}, {'b', 'r'}, {'c', 'l'}, {'c', 'r'}, {'c', 'h'}, {'d', 'r'}, {'f', 'l'},
    {'f', 'r'}, {'g', 'l'}, {'g', 'r'}, {'g', 'h'}, {'p', 'l'}, {'p', 'r'}, {'p', 'h'},
    {'t', 'l'}, {'t', 'r'}, {'t', 'h'}, {'l', 'l'}, {'r', 'r'},
}};

bool InClass(std::string_view letters, unsigned char c) {
  return c != 0 && letters.find(static_cast<char>(c)) != std::string_view::npos;
}

template <size_t N, size_t Count>
bool IsGroup(const std::array<std::array<char, N>, Count>& groups, const std::array<char, N>& g) {
  return std::find(groups.begin(), groups.end(), g) != groups.end();
}

}  // namespace

bool CSyllables::IsVowel(unsigned char c) { return InClass(kVowels, c); }
bool CSyllables::IsStrongVowel(unsigned char c) { return InClass(kStrongVowels, c); }
bool CSyllables::IsWeakVowel(unsigned char c) { return InClass(kWeakVowels, c); }
bool CSyllables::IsAccentedVowel(unsigned char c) { return InClass(kAccentedVowels, c); }

CSyllables::CSyllables(std::string_view word, uint16_t mode) {
  const size_t end = word.find_first_of(kWordEnds);
  if (end != std::string_view::npos && end > 0) word = word.substr(0, end);
  word_ = platform::text::ToLower(word);
  if (mode != kModeSplit) return;
  // Syllables are found from the end of the word, then put in reading order.
  for (size_t rest = word_.size(); rest > 0;) {
    const size_t begin = CutLast(rest);
    syllables_.emplace_back(word_, begin, rest - begin);
    rest = begin;
  }
  std::reverse(syllables_.begin(), syllables_.end());
}

std::string CSyllables::Syllable(size_t index) const {
  return index < syllables_.size() ? syllables_[index] : std::string();
}

size_t CSyllables::CutLast(size_t n) {
  const auto at = [&](ptrdiff_t i) -> unsigned char {
    return i >= 0 ? static_cast<unsigned char>(word_[static_cast<size_t>(i)]) : 0;
  };
  const auto vowel_or_y = [](unsigned char c) { return IsVowel(c) || c == 'y'; };
  // Moves r left by `by`, never below 0: a vowel group at the very start of
  // the word ("ai" of "aire") would otherwise leave r before the word.
  const auto left = [](ptrdiff_t& r, ptrdiff_t by) { r = std::max<ptrdiff_t>(0, r - by); };

  ptrdiff_t r = static_cast<ptrdiff_t>(n) - 1;
  // Trailing consonants belong to the last syllable.
  while (r > 0 && !vowel_or_y(at(r))) --r;
  while (r > 0) {
    const unsigned char ch = at(r), c1 = at(r - 1), c2 = at(r - 2), c3 = at(r - 3);
    if (pending_break_) {
      pending_break_ = false;
      break;
    }
    if (IsStrongVowel(ch) && IsStrongVowel(c1)) break;  // two syllables
    if (vowel_or_y(ch) && IsVowel(c1) && !IsVowel(c2)) {
      if (!IsGroup(kDiphthongs, {static_cast<char>(c1), static_cast<char>(ch)})) break;
      left(r, 2);
      continue;
    }
    if (r >= 2 && vowel_or_y(ch) && IsVowel(c1) && IsVowel(c2) && !IsVowel(c3)) {
      if (IsStrongVowel(ch) && IsWeakVowel(c1) && IsStrongVowel(c2)) {
        pending_break_ = true;  // the weak vowel becomes a syllable of its own
        break;
      }
      if (IsStrongVowel(ch) && IsWeakVowel(c1) && IsWeakVowel(c2) &&
          (IsAccentedVowel(c1) || IsAccentedVowel(c2))) {
        break;
      }
      if (IsGroup(kTriphthongs,
                  {static_cast<char>(c2), static_cast<char>(c1), static_cast<char>(ch)})) {
        left(r, 3);
        continue;
      }
      left(r, 1);  // c1 and ch form the syllable's vowel group
      break;
    }
    if (IsVowel(ch)) {
      left(r, 1);
      continue;
    }
    // ch is a consonant (or a y taken like one).
    if (ch == 'y' && (r == static_cast<ptrdiff_t>(n) - 1 || !IsVowel(c1))) {
      left(r, 1);  // such a y is taken like a vowel
      continue;
    }
    if (ch != 'x' && IsVowel(c1)) break;  // the syllable begins here; x stays behind
    if (r >= 3 && !IsVowel(c1) && !IsVowel(c2) && !IsVowel(c3)) {
      left(r, 1);
      break;
    }
    if (!IsVowel(c1) && !IsGroup(kConsonantPairs, {static_cast<char>(c1), static_cast<char>(ch)})) {
      break;
    }
    left(r, 1);
  }
  return static_cast<size_t>(r);
}

}  // namespace lingoport
