// The text utilities and the entry-field helpers, one table each.
#include "qob/pattern/text_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qob/pattern/entry_field.h"

namespace qob {
namespace {

using Pieces = std::vector<std::string>;

// Each character of separators splits on its own, and two separators in a row give an empty piece
// between them, so "," gives two empty pieces and "" gives none.
TEST(TextUtils, SplitToArrayKeepsEmptyPieces) {
  struct Case {
    std::string text;
    const char* separators;
    Pieces expected;
  };
  const std::vector<Case> cases = {
      {"a,,b", ",", {"a", "", "b"}},
      {"", ",", {}},
      {",", ",", {"", ""}},
      {"a,", ",", {"a", ""}},
      {"SS,VT;AA:XX", ",;:", {"SS", "VT", "AA", "XX"}},
      {"one", "", {"one"}},
      {"a b\tc", " \t", {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    // out starts with "kept" to show that pieces are appended after what is already there and the
    // vector is not cleared first.
    Pieces out = {"kept"};
    SplitToArray(c.text, out, c.separators);
    Pieces expected = {"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(out, expected) << c.text;
  }
  // Callers that want no empty pieces drop them.
  Pieces specialities;
  // ",MED;;INF:" first splits into "", "MED", "", "INF", "", and DropEmptyPieces then leaves only
  // the two names.
  SplitToArray(",MED;;INF:", specialities, ",;:");
  DropEmptyPieces(specialities);
  EXPECT_EQ(specialities, (Pieces{"MED", "INF"}));
}

// Separators come back as tokens of their own, and a run of the same separator stays one token ("
// ", ",,"). Different separators next to each other are split apart (",", ";").
TEST(TextUtils, TokenizeText) {
  struct Case {
    std::string text;
    const char* separators;
    Pieces expected;
  };
  const std::vector<Case> cases = {
      {"a  b", " ", {"a", "  ", "b"}},      {"", " ", {}},
      {"a,;b", ",;", {"a", ",", ";", "b"}}, {",,;;", ",;", {",,", ";;"}},
      {"word. ", " .", {"word", ".", " "}}, {"plain", " ", {"plain"}},
  };
  for (const Case& c : cases) {
    Pieces out;
    TokenizeText(c.text, out, c.separators);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

// The list holds "ending,replacement" items separated by ';', and the tail is appended in every
// case. For example, "nation" does not end in "zation" but does end in "ion", giving "nati\xF3n".
// An item without a comma ("bad") or an ending longer than the word changes nothing.
TEST(TextUtils, SplitPairList) {
  struct Case {
    std::string word;
    const char* list;
    const char* tail;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"organization", "zation,sation;ion,i\xF3n", "", "organisation"},
      {"nation", "zation,sation;ion,i\xF3n", "", "nati\xF3n"},
      {"nation", "zation,sation;ion,i\xF3n;", "-", "nati\xF3n-"},
      {"cat", "zation,sation;ion,i\xF3n", "s", "cats"},
      {"at", "cat,dog", "", "at"},    // an ending longer than the word
      {"abc", "bad;c,C", "", "abC"},  // an item without a comma is skipped
      {"", "", "tail", "tail"},
  };
  for (const Case& c : cases) {
    std::string word = c.word;
    SplitPairList(word, c.list, c.tail);
    EXPECT_EQ(word, c.expected) << c.word << " with " << c.list;
  }
}

// Only a dot in the last path component counts. "data.old" keeps its dot, and in "a.b.c" only ".c"
// is replaced. Leading dots of the new extension are dropped ("..cmd" becomes ".cmd"), and a bare
// trailing dot is reused.
TEST(TextUtils, ChangeFileExtension) {
  struct Case {
    std::string path;
    const char* extension;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"C:\\data.old\\EsPNoun", "DIC", "C:\\data.old\\EsPNoun.DIC"},
      {"EsPNoun.TXT", "DIC", "EsPNoun.DIC"},
      {"EsPNoun.", ".DIC", "EsPNoun.DIC"},
      {"/data.old/Es.dat", "..cmd", "/data.old/Es.cmd"},
      {"/data.old/Es", "cmd", "/data.old/Es.cmd"},
      {"a.b.c", "d", "a.b.d"},
  };
  for (const Case& c : cases) {
    std::string path = c.path;
    ChangeFileExtension(path, c.extension);
    EXPECT_EQ(path, c.expected) << c.path;
  }
}

TEST(TextUtils, CharactersAndCase) {
  std::string text = "a-b_c-";
  RemoveChars(text, "-_");
  EXPECT_EQ(text, "abc");

  struct Case {
    std::string text;
    std::string expected;
  };
  // Only the first byte changes. Single-byte letters above 0x7F are handled too, so 0xE9 becomes
  // 0xC9 and 0xFF becomes 0x9F, while 0xDF stays as it is. A leading digit leaves the text
  // unchanged.
  for (const Case& c : std::vector<Case>{{"casa", "Casa"},
                                         {"\xE9t\xE9", "\xC9t\xE9"},
                                         {"", ""},
                                         {"1a", "1a"},
                                         {"\xFF", "\x9F"},
                                         {"\xDF", "\xDF"}}) {
    std::string t = c.text;
    CapitalizeFirst(t);
    EXPECT_EQ(t, c.expected) << c.text;
  }
  EXPECT_EQ(GetWindowsMajorVersion(), 6);
}

// The scan goes on after each inserted text, so "aaa" with a to aa gives six a's, not an endless
// loop. An empty from changes nothing, and an empty to deletes every match.
TEST(TextUtils, ReplaceEveryOccurrenceOnce) {
  struct Case {
    std::string text, from, to, expected;
  };
  const std::vector<Case> cases = {
      {"a [SS1] b [SS1]", "[SS1]", "dinero", "a dinero b dinero"},
      {"aaa", "a", "aa", "aaaaaa"},  // a replacement is not searched again
      {"abc", "x", "y", "abc"},
      {"abc", "", "y", "abc"},
      {"abab", "ab", "", ""},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    ReplaceEvery(t, c.from, c.to);
    EXPECT_EQ(t, c.expected) << c.text;
  }
}

TEST(TextUtils, RemoveAccents) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // The first four rows are the only accented vowels that get stripped; the last row must come
  // back byte for byte.
  const std::vector<Case> cases = {
      {"\xE1\xE9\xED\xF3\xFA \xC1\xC9\xCD\xD3\xDA", "aeiou AEIOU"},
      {"\xE2\xEA\xEE\xF4\xFB \xC2\xCA\xCE\xD4", "aeiou AEIO"},
      {"\xE3\xF5\xC3\xD5", "aoAO"},
      {"\xE0\xE8\xEC\xF2\xF9 \xC0\xC8\xCC\xD2\xD9", "aeiou AEIOU"},
      // Outside the list: Û, umlauts, ç, ñ and everything else stay.
      {"\xDB\xE4\xF6\xFC\xE7\xF1\xC7\xD1 plain", "\xDB\xE4\xF6\xFC\xE7\xF1\xC7\xD1 plain"},
  };
  for (const Case& c : cases) {
    std::string t = c.text;
    RemoveAccents(t);
    EXPECT_EQ(t, c.expected);
  }
}

// Data is a run of fields, each written as '#', a letter and a value that runs to the next '#' or
// the end. The first field with the letter wins, a miss returns false with out emptied, and an
// empty value still counts as found.
TEST(EntryField, GetAndSet) {
  struct GetCase {
    const char* data;
    char letter;
    bool found;
    std::string value;
  };
  const std::vector<GetCase> gets = {
      {"#TSS,VT#E\"casa\"*", 'T', true, "SS,VT"}, {"#TSS,VT#E\"casa\"*", 'E', true, "\"casa\"*"},
      {"#TSS,VT#E\"casa\"*", 'M', false, ""},     {"#TSS#E", 'E', true, ""},
      {"#Mfirst#Msecond", 'M', true, "first"},    {"", 'T', false, ""},
  };
  for (const GetCase& c : gets) {
    std::string out = "stale";
    EXPECT_EQ(GetEntryField(out, c.data, c.letter), c.found) << c.data << " " << c.letter;
    EXPECT_EQ(out, c.value) << c.data << " " << c.letter;
  }

  struct SetCase {
    std::string data;
    const char* value;
    char letter;
    int existed;
    std::string expected;
  };
  // An existing field is removed and the new one is appended at the end, so F moves after E. The
  // result is 1 if the field existed and 0 if not, and an empty value leaves "#F".
  const std::vector<SetCase> sets = {
      {"#TSS#F2#E\"x\"", "3", 'F', 1, "#TSS#E\"x\"#F3"},
      {"#TSS", "3", 'F', 0, "#TSS#F3"},
      {"#F2", "", 'F', 1, "#F"},
      {"", "SS", 'T', 0, "#TSS"},
  };
  for (const SetCase& c : sets) {
    std::string d = c.data;
    EXPECT_EQ(SetEntryField(d, c.value, c.letter), c.existed) << c.data;
    EXPECT_EQ(d, c.expected) << c.data;
  }
}

// Leading whitespace and one sign are skipped and reading stops at the first non-digit; a sign
// followed by a space gives 0. Too large a value is clamped to 2147483647, and too small a value
// to -2147483647, not -2147483648.
TEST(TextUtils, LeadingInteger) {
  const struct {
    const char* text;
    long long value;
  } cases[] = {{"42", 42},
               {"  -7x", -7},
               {"+3 rest", 3},
               {"abc", 0},
               {"", 0},
               {"\t\n9", 9},
               {"- 1", 0},
               {"99999999999", 2147483647},
               {"-99999999999", -2147483647}};
  for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace qob
