// Language numbers and acronyms.
#include "qob/pattern/language_acronyms.h"

#include <gtest/gtest.h>

namespace qob {
namespace {

// Ids 0 to 5 each map to their own code, and any other id, including 6, 9 and -1, maps to "Xx".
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
    // The count limits which ids may come back. With count 5, "Pt" (id 5) gives -1, and with 6 it
    // gives 5. A count of 0 rejects every code.
    int count;
    const char* code;
    int id;
  } cases[] = {
      {5, "Es", 0},       {5, "es", 0},  {5, "EN", 1},
      {5, "eN", 1},       {5, "fr", 4},  {5, "Pt", -1},  // only the first five languages open pairs
      {6, "pt", 5},       {6, "Xx", -1}, {5, "", -1},
      {5, "Spanish", -1}, {5, "E", -1},  {0, "Es", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageCodeToId(c.count, c.code), c.id) << c.code;
  // A null code gives -1, the same as an empty or unknown code.
  EXPECT_EQ(LanguageCodeToId(5, static_cast<const char*>(nullptr)), -1);
}

}  // namespace
}  // namespace qob
