/*
 * Builds the spelling helpers on two lookups: the language's vowel sets, searched byte by byte,
 * and a fixed table pairing plain and acute vowels. Nuclei groups vowel runs and underlies
 * syllable counting, accent placement and accent removal. The case helpers take letters, upper
 * case and case mapping from the platform's case table.
 */
#include "text.h"

#include "platform/text/case_table.h"

namespace verbforge {
namespace {

// Windows-1252 bytes of the accented vowels, paired with the plain ones.
constexpr unsigned char kPlain[] = {'a', 'e', 'i', 'o', 'u', 'A', 'E', 'I', 'O', 'U'};
// Paired by index with kPlain: entry i of each array is the same vowel without and with the acute.
constexpr unsigned char kAcute[] = {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xC1, 0xC9, 0xCD, 0xD3, 0xDA};

bool InSet(const std::string& set, unsigned char c) {
  return set.find(static_cast<char>(c)) != std::string::npos;
}

}  // namespace

// Membership is a plain search of the declared letters, so a byte that is not listed is neither a
// vowel nor strong.
bool Phonology::IsVowel(unsigned char c) const { return InSet(vowels, c); }
bool Phonology::IsStrong(unsigned char c) const { return InSet(strong, c); }

bool HasAcute(unsigned char c) {
  for (unsigned char a : kAcute) {
    if (a == c) return true;
  }
  return false;
}

unsigned char WithAcute(unsigned char c) {
  for (size_t i = 0; i < sizeof(kPlain); ++i) {
    if (kPlain[i] == c) return kAcute[i];
  }
  return c;
}

unsigned char WithoutAcute(unsigned char c) {
  for (size_t i = 0; i < sizeof(kAcute); ++i) {
    if (kAcute[i] == c) return kPlain[i];
  }
  return c;
}

bool ContainsAcute(std::string_view word) {
  for (unsigned char c : word) {
    if (HasAcute(c)) return true;
  }
  return false;
}

std::vector<Nucleus> Nuclei(std::string_view word, const Phonology& phonology) {
  std::vector<Nucleus> out;
  size_t i = 0;
  while (i < word.size()) {
    if (!phonology.IsVowel(static_cast<unsigned char>(word[i]))) {
      ++i;
      continue;
    }
    Nucleus n{i, i + 1};
    // A run grows while the next byte is a vowel and stops between two strong vowels. With vowels
    // "aeiou" and strong "aeo", "aire" gives [0,2) and [3,4), while "leer" gives [1,2) and [2,3).
    while (n.end < word.size() && phonology.IsVowel(static_cast<unsigned char>(word[n.end]))) {
      const bool hiatus = phonology.IsStrong(static_cast<unsigned char>(word[n.end - 1])) &&
                          phonology.IsStrong(static_cast<unsigned char>(word[n.end]));
      if (hiatus) break;
      ++n.end;
    }
    out.push_back(n);
    i = n.end;
  }
  return out;
}

int SyllableCount(std::string_view word, const Phonology& phonology) {
  const std::vector<Nucleus> nuclei = Nuclei(word, phonology);
  int count = static_cast<int>(nuclei.size());
  // The final "e" is dropped only when it is a nucleus by itself and the word has another: "make"
  // goes from 2 to 1, "simple" keeps 2 by the "-le" test, and "free" has the single nucleus "ee"
  // and is left alone.
  if (phonology.silent_final_e && count > 1 && !word.empty() && word.back() == 'e') {
    const Nucleus& last = nuclei.back();
    const bool alone = last.begin + 1 == word.size() && last.end == word.size();
    // "-le" after a consonant is a syllable of its own ("simple").
    const bool syllabic_le = word.size() >= 3 && word[word.size() - 2] == 'l' &&
                             !phonology.IsVowel(static_cast<unsigned char>(word[word.size() - 3]));
    if (alone && !syllabic_le) --count;
  }
  return count;
}

size_t AccentSlot(std::string_view word, const Nucleus& nucleus, const Phonology& phonology) {
  size_t strong = std::string_view::npos;
  for (size_t i = nucleus.begin; i < nucleus.end; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    // An accented byte wins at once; otherwise the last strong vowel seen, otherwise the last byte
    // of the nucleus.
    if (HasAcute(c)) return i;
    if (phonology.IsStrong(c)) strong = i;
  }
  return strong != std::string_view::npos ? strong : nucleus.end - 1;
}

AccentPlace WrittenAccent(std::string_view word, const Phonology& phonology) {
  const std::vector<Nucleus> nuclei = Nuclei(word, phonology);
  // kLast needs the acute inside the last nucleus; an acute elsewhere, or on a byte that is not a
  // declared vowel, gives kOther.
  if (!ContainsAcute(word)) return AccentPlace::kNone;
  if (!nuclei.empty()) {
    const Nucleus& last = nuclei.back();
    for (size_t i = last.begin; i < last.end; ++i) {
      if (HasAcute(static_cast<unsigned char>(word[i]))) return AccentPlace::kLast;
    }
  }
  return AccentPlace::kOther;
}

void AccentPenultimate(std::string& word, const Phonology& phonology) {
  // Does nothing when the word already has an acute or has fewer than two nuclei.
  if (ContainsAcute(word)) return;
  const std::vector<Nucleus> nuclei = Nuclei(word, phonology);
  if (nuclei.size() < 2) return;
  const size_t at = AccentSlot(word, nuclei[nuclei.size() - 2], phonology);
  word[at] = static_cast<char>(WithAcute(static_cast<unsigned char>(word[at])));
}

void UnaccentLast(std::string& word, const Phonology& phonology) {
  const std::vector<Nucleus> nuclei = Nuclei(word, phonology);
  if (nuclei.empty()) return;
  const Nucleus& last = nuclei.back();
  // Only the first acute in the last nucleus is looked at: a weak vowel beside any vowel keeps it,
  // and every other vowel loses it.
  for (size_t i = last.begin; i < last.end; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (!HasAcute(c)) continue;
    const unsigned char plain = WithoutAcute(c);
    const bool weak = !phonology.IsStrong(plain);
    const bool next_to_vowel =
        (i > 0 && phonology.IsVowel(static_cast<unsigned char>(word[i - 1]))) ||
        (i + 1 < word.size() && phonology.IsVowel(static_cast<unsigned char>(word[i + 1])));
    if (weak && next_to_vowel) return;  // the accent marks a hiatus
    word[i] = static_cast<char>(plain);
    return;
  }
}

void AccentLastVowel(std::string& word, const Phonology& phonology) {
  // Scans from the end; a word with no vowel is left unchanged.
  for (size_t i = word.size(); i-- > 0;) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (phonology.IsVowel(c)) {
      word[i] = static_cast<char>(WithAcute(c));
      return;
    }
  }
}

size_t AccentForPrefixedMonosyllable(std::string_view form, const Phonology& phonology) {
  // Gives npos unless the form is non-empty, unaccented, has exactly one nucleus and ends in a
  // vowel, "n" or "s"; "ten" gives 1.
  if (form.empty() || ContainsAcute(form)) return std::string_view::npos;
  const std::vector<Nucleus> nuclei = Nuclei(form, phonology);
  if (nuclei.size() != 1) return std::string_view::npos;
  const auto last = static_cast<unsigned char>(form.back());
  if (!phonology.IsVowel(last) && last != 'n' && last != 's') return std::string_view::npos;
  return AccentSlot(form, nuclei[0], phonology);
}

CaseShape ShapeOf(std::string_view word) {
  size_t upper = 0;
  size_t letters = 0;
  for (unsigned char c : word) {
    if (!platform::text::IsLetter(c)) continue;
    ++letters;
    if (platform::text::IsUpper(c)) ++upper;
  }
  // Only letters by the platform's table are counted. A lone capital such as "A" is kCapitalised,
  // because that test comes before kUpper; "HELLO" is kUpper and "McCoy" is kMixed.
  if (upper == 0) return CaseShape::kLower;
  size_t first = 0;
  while (first < word.size() && !platform::text::IsLetter(static_cast<unsigned char>(word[first]))) {
    ++first;
  }
  // With upper above zero some letter exists, so first lies inside the word.
  const bool first_upper = platform::text::IsUpper(static_cast<unsigned char>(word[first]));
  if (first_upper && upper == 1) return CaseShape::kCapitalised;
  if (upper == letters) return CaseShape::kUpper;
  return CaseShape::kMixed;
}

std::string Lowered(std::string_view word) { return platform::text::ToLower(word); }

std::string WithShape(std::string_view lower, CaseShape shape) {
  switch (shape) {
    case CaseShape::kUpper:
      return platform::text::ToUpper(lower);
    case CaseShape::kCapitalised: {
      std::string out(lower);
      // Only the first letter is raised, and leading non-letters are skipped; kLower and kMixed
      // return the text as given.
      for (char& c : out) {
        if (platform::text::IsLetter(static_cast<unsigned char>(c))) {
          c = static_cast<char>(platform::text::ToUpper(static_cast<unsigned char>(c)));
          break;
        }
      }
      return out;
    }
    default:
      return std::string(lower);
  }
}

std::string Concat(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (std::string_view p : parts) size += p.size();
  std::string out;
  // The summed size is reserved once, so the appends need no further growth.
  out.reserve(size);
  for (std::string_view p : parts) out.append(p);
  return out;
}

}  // namespace verbforge
