/*
 * Tests for the rule lexer: the tokens it yields for words, keywords, strings, numbers,
 * punctuation, comments and odd bytes. They also cover its line count and how it reports the last
 * token's text and its read position. Further tests check that the keyword table is strictly
 * sorted so every row is found by LookupKeyword, and check the display text TokenName gives each
 * token number.
 */
#include "lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qob/rules/rule_dictionary.h"
#include "qob/rules/string_word_entry.h"
#include "tokens.h"

namespace qob::rules_internal {
namespace {

// "TOKEN:value" for each token up to the end.
std::vector<std::string> Lex(std::string_view text) {
  RuleLexer lexer(text);
  std::vector<std::string> out;
  TokenValue v;
  // The cap of 100 tokens keeps a lexer that never returns kEnd from hanging the test.
  for (int i = 0; i < 100; ++i) {
    const int t = lexer.Next(v);
    if (t == kEnd) break;
    std::string s = TokenName(t);
    // Only strings, identifiers and numbers carry a value worth showing; other tokens are listed
    // by name alone.
    if (t == kString || t == kIdentifier) s += ":" + v.text;
    if (t == kNumero) s += ":" + std::to_string(v.number);
    out.push_back(s);
  }
  return out;
}

using V = std::vector<std::string>;

TEST(RuleLexer, WordsKeywordsAndStrings) {
  struct Case {
    std::string text;
    V tokens;
  };
  // Keywords match in any case but only as whole words ("KEYWORDS" is an identifier). Numbers
  // above the int range clamp to 2147483647. An unclosed string runs to the end of the text. A NUL
  // byte between words is a token of its own, while trailing NULs end the text.
  const Case cases[] = {
      {"keyword Keyword KEYWORD", {"KEYWORD", "KEYWORD", "KEYWORD"}},
      {"KEYWORDS", {"IDENTIFIER:KEYWORDS"}},
      {"de De x", {"STRING:DE", "STRING:DE", "STRING:X"}},
      {"house", {"IDENTIFIER:HOUSE"}},
      {"\"de\" 'it''s'", {"STRING:de", "STRING:it", "STRING:s"}},
      {"word grade atype delete", {"WORD_R", "GGRADE", "ARTICLE_TYPE", "_DELETE"}},
      {"A1B2 12ab", {"IDENTIFIER:A1B2", "NUMERO:12", "STRING:AB"}},
      {"under_score", {"IDENTIFIER:UNDER", "'_'", "IDENTIFIER:SCORE"}},
      {"#1{=}+|?();,",
       {"'#'", "NUMERO:1", "'{'", "'='", "'}'", "'+'", "'|'", "'?'", "'('", "')'", "';'", "','"}},
      {"-3", {"'-'", "NUMERO:3"}},
      {"99999999999", {"NUMERO:2147483647"}},
      {"\"open", {"STRING:open"}},
      {"\"a\nb\"", {"STRING:a\nb"}},
      // Accented Windows-1252 letters are letters: upper-cased by the one
      // case table; other bytes from 0x80 are tokens the grammar refuses.
      {"\xE9l ca\xF1o", {"STRING:\xC9L", "IDENTIFIER:CA\xD1O"}},
      {"\xD7 \x80", {"char -41", "char -128"}},
      {"a//comment\nb", {"STRING:A", "STRING:B"}},
      {"a // last line without an end", {"STRING:A"}},
      {"a /b", {"STRING:A", "'/'", "STRING:B"}},
      {std::string("a\0b", 3), {"STRING:A", "char 0", "STRING:B"}},
      {std::string("a\0\0", 3), {"STRING:A"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lex(c.text), c.tokens) << c.text;
}

TEST(RuleLexer, LinesCountEveryLfOutsideStrings) {
  RuleLexer lexer("a\n// comment\r\n\"x\ny\"\nb");
  TokenValue v;
  lexer.Next(v);
  EXPECT_EQ(v.line, 1);
  lexer.Next(v);
  // The LF that ends the comment is counted; the CR before it adds nothing.
  EXPECT_EQ(v.line, 3);  // the comment line's LF counts
  lexer.Next(v);
  EXPECT_EQ(v.line, 4);  // the LF inside the string did not count
  EXPECT_EQ(lexer.LastTokenText(), "B");
  EXPECT_EQ(lexer.Next(v), kEnd);
  // Once the end is reached, no token text remains.
  EXPECT_EQ(lexer.LastTokenText(), "");
}

TEST(RuleLexer, LastTokenTextAndReadPosition) {
  RuleLexer lexer("match 'Tx' 42 ;");
  TokenValue v;
  lexer.Next(v);
  EXPECT_EQ(lexer.LastTokenText(), "MATCH");
  // Position is the offset just past the five letters of "match".
  EXPECT_EQ(lexer.Position(), 5u);
  lexer.Next(v);
  // A string's text is given without its quotes and with its case kept.
  EXPECT_EQ(lexer.LastTokenText(), "Tx");
  lexer.Next(v);
  EXPECT_EQ(lexer.LastTokenText(), "42");
  lexer.Next(v);
  EXPECT_EQ(lexer.LastTokenText(), ";");
}

TEST(KeywordTable, EightyTwoSortedRowsThatAllLex) {
  ASSERT_EQ(kKeywordCount, 82);
  // A strict order between each pair of neighbours rules out duplicates.
  for (int i = 1; i < kKeywordCount; ++i) {
    EXPECT_LT(CompareKeys(kKeywordTable[i - 1].text, kKeywordTable[i].text), 0)
        << kKeywordTable[i].text;
  }
  for (int i = 0; i < kKeywordCount; ++i) {
    // Every row must be found by LookupKeyword with its own token, which depends on the order
    // checked above.
    EXPECT_EQ(LookupKeyword(kKeywordTable[i].text), kKeywordTable[i].token);
    EXPECT_NE(kKeywordTable[i].token, kIdentifier);
  }
  EXPECT_EQ(LookupKeyword("KEYWORDS"), 0);
  EXPECT_EQ(LookupKeyword("keyword"), 0);  // the table holds upper-cased words
}

TEST(TokenName, DisplayTexts) {
  struct Case {
    int token;
    const char* text;
  };
  const Case cases[] = {
      {0, "[fin de cadena]"}, {7, "'\\a'"},          {8, "'\\b'"},        {9, "'\\t'"},
      {10, "'\\n'"},          {11, "'\\v'"},         {12, "'\\f'"},       {13, "'\\r'"},
      {'-', "'-'"},           {1, "char 1"},         {127, "char 127"},   {-41, "char -41"},
      {256, "[error]"},       {257, "STRING"},       {262, "IDENTIFIER"}, {269, "WORD_R"},
      {278, "_TRUE"},         {300, "ARTICLE_TYPE"}, {322, "GGRADE"},     {329, "_DELETE"},
      {339, "ADD_DATA"},      {340, "ADD_KEY"},      {341, "ADD_BACK"},   {342, "char 342"},
  };
  // Token 0 is the end of the text and control characters are shown escaped. Numbers between 256
  // and 341 have names; anything past the named range falls back to "char N".
  for (const Case& c : cases) EXPECT_EQ(CDccComodin::TokenName(c.token), c.text) << c.token;
}

}  // namespace
}  // namespace qob::rules_internal
