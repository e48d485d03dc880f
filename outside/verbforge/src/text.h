// Spelling helpers over Windows-1252 words: acute accents, syllable nuclei
// and the case shape of a word.
//
// The vowel sets come from the language's data (Phonology), so the same
// helpers serve every language: Spanish declares its strong vowels and gets
// the hiatus rule, English declares a silent final "e". Pure functions;
// thread-safe.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace verbforge {

// What a language says about its vowels.
struct Phonology {
  std::string vowels;           // letters that make syllable nuclei
  std::string strong;           // vowels of which two in a row belong to two nuclei
  bool silent_final_e = false;  // a final "e" alone makes no syllable ("make")

  bool IsVowel(unsigned char c) const;
  bool IsStrong(unsigned char c) const;
};

// The five vowels with and without the acute accent, either case.
bool HasAcute(unsigned char c);
unsigned char WithAcute(unsigned char c);
unsigned char WithoutAcute(unsigned char c);
bool ContainsAcute(std::string_view word);

// One syllable nucleus: the bytes [begin, end) of the word.
struct Nucleus {
  size_t begin = 0;
  size_t end = 0;
};

// The nuclei of a word, left to right. A run of vowels is one nucleus except
// between two strong vowels.
std::vector<Nucleus> Nuclei(std::string_view word, const Phonology& phonology);

// The number of syllables, counting a silent final "e" as none when the
// language has one (never below 1 for a word with a vowel).
int SyllableCount(std::string_view word, const Phonology& phonology);

// The byte of a nucleus that carries a written accent: an accented one, else
// the last strong vowel, else the last vowel of the nucleus.
size_t AccentSlot(std::string_view word, const Nucleus& nucleus, const Phonology& phonology);

// Where the word carries an acute accent.
enum class AccentPlace { kNone, kLast, kOther };
AccentPlace WrittenAccent(std::string_view word, const Phonology& phonology);

// Puts the acute on the next-to-last nucleus (a word whose stress moves one
// syllable from the end once a syllable is added: "joven" -> "jóven").
void AccentPenultimate(std::string& word, const Phonology& phonology);

// Removes the acute from the last nucleus unless it marks a hiatus (an
// accented weak vowel next to another vowel: "país" keeps it).
void UnaccentLast(std::string& word, const Phonology& phonology);

// Puts the acute on the last vowel ("habla" -> "hablá").
void AccentLastVowel(std::string& word, const Phonology& phonology);

// A one-syllable form without accent that ends in a vowel, "n" or "s" needs
// one once a prefix makes it longer ("ten" -> "detén"). Returns the byte to
// accent, or std::string_view::npos when none is needed.
size_t AccentForPrefixedMonosyllable(std::string_view form, const Phonology& phonology);

// The case shape of a word, restored on generated forms.
enum class CaseShape { kLower, kCapitalised, kUpper, kMixed };
CaseShape ShapeOf(std::string_view word);
std::string Lowered(std::string_view word);
std::string WithShape(std::string_view lower, CaseShape shape);

// Joins the parts of a message by appending them.
std::string Concat(std::initializer_list<std::string_view> parts);

}  // namespace verbforge
