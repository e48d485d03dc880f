/*
 * Checks the syllable splitter CSyllables on single-byte words. It compares a table of words
 * against their expected syllables, checks the accessors on indexes past the end and on an empty
 * word, and checks that the syllables of any byte string join back into the word the object keeps.
 */
#include "lingoport/syllables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lingoport {
namespace {

using Syllables = std::vector<std::string>;

// One row of the split table: the input bytes and the expected syllables, compared as a whole
// list, so order and case both matter.
struct SplitCase {
  const char* word;  // Windows-1252
  Syllables syllables;
};

// The splitter's reference table, the vowel groups at the start of a word
// (where the cut used to run off the word's front), the preparation rules
// and the words without any vowel.
TEST(SyllablesTest, SplitsWords) {
  // The rows show that the output is lowercased, since the upper-case rows expect lower-case
  // syllables. They also show that only the first run of letters is split: after a comma or space
  // the rest is dropped, while a leading comma becomes a syllable of its own.
  const SplitCase cases[] = {
      {"casa", {"ca", "sa"}},
      {"perro", {"pe", "rro"}},
      {"construcci\xF3n", {"cons", "truc", "ci\xF3n"}},
      {"obst\xE1"
       "culo",
       {"obs", "t\xE1", "cu", "lo"}},
      {"ciudad", {"ciu", "dad"}},
      {"caos", {"ca", "os"}},
      {"le\xED"
       "a",
       {"le", "\xED", "a"}},
      {"aire", {"ai", "re"}},
      {"Paraguay", {"pa", "ra", "guay"}},
      {"hoy", {"hoy"}},
      {"muy", {"mu", "y"}},
      {"examen", {"exa", "men"}},
      {"hablar", {"ha", "blar"}},
      {"aula", {"au", "la"}},
      {"euro", {"eu", "ro"}},
      {"ai", {"ai"}},
      {"uay", {"uay"}},
      {"brr", {"brr"}},
      {"x", {"x"}},
      {"casa,grande", {"ca", "sa"}},
      {"casa grande", {"ca", "sa"}},
      {",casa", {",", "ca", "sa"}},
      {"CONSTRUCCI\xD3N", {"cons", "truc", "ci\xF3n"}},
      {"\xC1RBOL", {"\xE1r", "bol"}},
  };
  for (const SplitCase& c : cases) {
    const CSyllables split(c.word);
    // The word goes into the failure message so that a mismatch names its row.
    EXPECT_EQ(split.Syllables(), c.syllables) << c.word;
    EXPECT_EQ(split.SyllableCount(), c.syllables.size()) << c.word;
  }
}

// Syllable(i) past the end returns an empty string, and an empty word has no syllables yet reports
// a count of 1.
TEST(SyllablesTest, IndexOutsideTheListAndEmptyWordGiveEmptySyllables) {
  const CSyllables casa("casa");
  EXPECT_EQ(casa.Syllable(0), "ca");
  EXPECT_EQ(casa.Syllable(1), "sa");
  EXPECT_EQ(casa.Syllable(2), "");

  const CSyllables empty("");
  EXPECT_TRUE(empty.Syllables().empty());
  EXPECT_EQ(empty.SyllableCount(), 1u);
  EXPECT_EQ(empty.Syllable(0), "");

  // With the second argument 1, the object keeps the lowercased word up to the comma but produces
  // no syllables.
  const CSyllables not_split("Casa,grande", 1);
  EXPECT_EQ(not_split.Word(), "casa");
  EXPECT_TRUE(not_split.Syllables().empty());
}

// Every split puts the word back together, whatever the bytes.
TEST(SyllablesTest, SyllablesRebuildTheWord) {
  // Runs of vowels, consonant-only runs and a string of arbitrary bytes: the cut must stay inside
  // the word whatever it meets.
  const char* words[] = {"aaaaaa",
                         "iuiuiu",
                         "yyyy",
                         "uayuay",
                         "\xFC\xE1y\xFC"
                         "ey",
                         "strstr",
                         "xxaxx",
                         "a\xED"
                         "a\xED"
                         "o",
                         "\x01\xFF\x80"};
  for (const char* word : words) {
    const CSyllables split(word);
    std::string joined;
    for (const std::string& s : split.Syllables()) {
      // No syllable may be empty, so two cuts never land at the same place.
      EXPECT_FALSE(s.empty()) << word;
      joined += s;
    }
    // The joined syllables are compared with Word(), not with the input, because Word() is the
    // form the object keeps.
    EXPECT_EQ(joined, split.Word()) << word;
  }
}

}  // namespace
}  // namespace lingoport
