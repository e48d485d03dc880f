// The pattern language, match positions, substitution and replace-all.
#include "qob/pattern/sgrep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qob {
namespace {

constexpr size_t kNone = GrepMatch::kNoPosition;

struct MatchCase {
  const char* pattern;
  std::string text;
  bool found;
  size_t start;  // of the whole match
  size_t end;
};

TEST(CSGrepMatch, PatternLanguage) {
  const std::vector<MatchCase> cases = {
      // Anchors, sets and repetition.
      {"^[A-Z][A-Z]+s$", "TVs", true, 0, 3},
      {"^[A-Z][A-Z]+s$", "Tvs", false, 0, 0},
      {"^[A-Z][A-Z]+s$", "TVS", false, 0, 0},
      {"", "abc", true, 0, 0},
      {"", "", true, 0, 0},
      {"$", "abc", true, 3, 3},
      {".", "", false, 0, 0},
      {"x*", "aaa", true, 0, 0},
      {"a*b", "caaab", true, 1, 5},
      {"colou?r", "a color", true, 2, 7},
      {"a|b", "cb", true, 1, 2},
      {"gr(a|e)y", "grey", true, 0, 4},
      {"[a-c]+", "xxbcad", true, 2, 5},
      {"[^a-c]+", "abxyc", true, 2, 4},
      {"[]a]+", "x]a]", true, 1, 4},
      {"[-a]+", "x-a", true, 1, 3},
      {"[a-]+", "x-a", true, 1, 3},
      // A set has no escapes: backslash and t are two members, not a tab.
      {"[\\t]", "\t", false, 0, 0},
      {"[\\t]", "t", true, 0, 1},
      {"[\\t]", "\\", true, 0, 1},
      {"\\.", "a.b", true, 1, 2},
      {"\\.", "ab", false, 0, 0},
      // Classes, where an atom begins; either case names a class.
      {":d+", "year 2024", true, 5, 9},
      {":m", "ab12c", true, 2, 4},
      {":bx", "a x", true, 1, 3},
      {":Bx", "a\tx", true, 1, 3},
      {":l", "a \t b", true, 1, 4},
      {":p", "_1", true, 1, 2},
      {":g", "-ab1-", true, 1, 4},
      {":h", "\xE9z", true, 1, 2},
      {":k", "\xE9zz\xE9", true, 1, 3},
      {":n", "12 \xC9t\xE9 3", true, 3, 6},
      // A ":" inside a literal run is a plain character.
      {"a:b", "a:b", true, 0, 3},
      {"a:b", "a b", false, 0, 0},
      // A run class takes the whole run and never gives part of it back.
      {":ns", "cats", false, 0, 0},
      {":a+s", "cats", true, 0, 4},
      // Under a repetition a class counts its own set one by one.
      {":a*x", "\xE9x", true, 0, 2},
      {":h+",
       "\xE9"
       "ab",
       true, 1, 3},
      {":d*9", "1239", true, 0, 4},
      // The literal run before a repetition mark leaves its last character.
      {"ab+", "abbb", true, 0, 4},
      {"ab*", "a", true, 0, 1},
      // The first match found in the order of the choices, not the longest.
      {"a|ab", "ab", true, 0, 1},
      {"(a|ab)(c|bcd)", "abcd", true, 0, 4},
  };
  for (const MatchCase& c : cases) {
    CSGrep grep(c.pattern);
    ASSERT_TRUE(grep.HasProgram()) << c.pattern << ": " << grep.CompileError();
    EXPECT_EQ(grep.Match(c.text), c.found) << c.pattern << " on " << c.text;
    if (c.found) {
      EXPECT_EQ(grep.GroupStart(0), c.start) << c.pattern << " on " << c.text;
      EXPECT_EQ(grep.GroupEnd(0), c.end) << c.pattern << " on " << c.text;
    } else {
      EXPECT_EQ(grep.GroupStart(0), kNone);
      EXPECT_EQ(grep.MatchLength(), 0u);
    }
  }
}

TEST(CSGrepMatch, LetterClassLeavesOutTheSignsAndTakesOslash) {
  // :a is A-Z, a-z and 0xC0-0xFF less 0xD7 (x, the contraction mark) and
  // 0xF7 (division); Ø and ø are letters. Š, Œ, ª and the like, below 0xC0,
  // are not in the class.
  CSGrep letter(":a");
  for (int c = 0; c < 256; ++c) {
    const bool ascii = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool high = c >= 0xC0 && c != 0xD7 && c != 0xF7;
    EXPECT_EQ(letter.Match(std::string(1, static_cast<char>(c))), ascii || high) << "byte " << c;
  }
  CSGrep word("^:n$");
  EXPECT_TRUE(word.Match("\xD8sterbro"));
  EXPECT_TRUE(
      word.Match("k\xF8"
                 "benhavn"));
  EXPECT_FALSE(
      word.Match("del\xD7"
                 "el"));
}

TEST(CSGrepMatch, GroupsRecordTheLastIterationAndNothingWhenUnused) {
  CSGrep grep("x(ab)+(c)?(d)?");
  ASSERT_TRUE(grep.Match("zxababd"));
  EXPECT_EQ(grep.GroupStart(0), 1u);
  EXPECT_EQ(grep.GroupEnd(0), 7u);
  EXPECT_EQ(grep.GroupStart(1), 4u);  // the last "ab"
  EXPECT_EQ(grep.GroupEnd(1), 6u);
  EXPECT_EQ(grep.GroupStart(2), kNone);
  EXPECT_EQ(grep.GroupStart(3), 6u);
  EXPECT_EQ(grep.GroupStart(10), kNone);
  EXPECT_EQ(grep.GroupStart(-1), kNone);

  // A failed match leaves no slots behind.
  EXPECT_FALSE(grep.Match("nothing"));
  for (int n = 0; n < GrepMatch::kSlots; ++n) EXPECT_EQ(grep.GroupStart(n), kNone);

  // A branch that failed after setting a group gives it back.
  CSGrep back("(a)b|ac");
  GrepMatch m;
  ASSERT_TRUE(back.Match("ac", m));
  EXPECT_EQ(m.start[1], kNone);
}

TEST(CSGrepCompile, RefusesMalformedPatterns) {
  const char* bad[] = {
      "(((((((((())))))))))",  // ten groups
      "*a",
      "+a",
      "?a",
      "a|*b",
      "(*a)",
      "a**",
      "a+?",
      "a??",
      "a*+",  // two repetition marks in a row
      "(a*)*",
      "(a?)+",
      "^*",
      "(^)+",
      "()*",  // operand could be empty
      "(ab",
      "ab)",
      "a)b",  // unbalanced parentheses
      "a\\",  // backslash at the end
      ":x",
      ":",
      "(:q)",  // unknown class
      "[abc",
      "[",
      "[^",     // missing ]
      "[z-a]",  // range end below its start
  };
  for (const char* pattern : bad) {
    CSGrep grep(pattern);
    EXPECT_FALSE(grep.HasProgram()) << pattern;
    EXPECT_FALSE(grep.CompileError().empty()) << pattern;
    EXPECT_FALSE(grep.Match("a(b)c*+?"));
    EXPECT_EQ(grep.Pattern(), pattern);
  }
  const char* good[] = {"",      "a|",   "()", "(a|)", "[]]", "[^]]", "x:q", "(((((((((a)))))))))",
                        "[a-a]", "(a?)", "a?b"};
  for (const char* pattern : good) EXPECT_TRUE(CSGrep(pattern).HasProgram()) << pattern;
}

TEST(CSGrepCompile, ProgramSizeLimit) {
  // One literal of n characters takes n + 11 bytes of program (marker,
  // branch, literal node and terminator, end); 32767 bytes do not compile.
  EXPECT_TRUE(CSGrep(std::string(32755, 'a')).HasProgram());
  EXPECT_FALSE(CSGrep(std::string(32756, 'a')).HasProgram());
  // A set counts every member of its ranges.
  std::string sets;
  for (int i = 0; i < 200; ++i) sets += "[\x01-\xFF]";
  EXPECT_FALSE(CSGrep(sets).HasProgram());
}

TEST(CSGrepCompile, ZeroByteEndsThePattern) {
  CSGrep grep(std::string("ab\0cd", 5));
  ASSERT_TRUE(grep.HasProgram());
  EXPECT_EQ(grep.Pattern().size(), 5u);
  EXPECT_TRUE(grep.Match("xab"));
}

struct SubstituteCase {
  const char* pattern;
  const char* replacement;
  std::string text;
  std::string expected;
};

TEST(CSGrepSubstitute, ExpandsGroupsAndEscapes) {
  const std::vector<SubstituteCase> cases = {
      {"([a-z]+)-([a-z]+)", "?2 ?1", "abc-def", "def abc"},
      {"b", "[?0]", "abc", "a[b]c"},
      {"(x)?b", "<?1>", "abc", "a<>c"},  // a group that took no part
      {"b", "\\?0 \\\\ \\x ?x ?", "abc", "a?0 \\ \\x ?x ?c"},
      {":d+", "N", "year 2024 ok", "year N ok"},
  };
  for (const SubstituteCase& c : cases) {
    CSGrep grep(c.pattern);
    ASSERT_TRUE(grep.Match(c.text)) << c.pattern;
    std::string out = "stale";
    EXPECT_TRUE(grep.Substitute(c.replacement, c.text, out));
    EXPECT_EQ(out, c.expected) << c.pattern;
  }
  // Without a match or a program nothing happens.
  CSGrep grep("q");
  std::string out = "kept";
  EXPECT_FALSE(grep.Match("abc"));
  EXPECT_FALSE(grep.Substitute("x", "abc", out));
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(CSGrep("(").Substitute("x", "abc", out));
  // The output may be the matched text itself.
  CSGrep self("b");
  std::string text = "abc";
  ASSERT_TRUE(self.Match(text));
  EXPECT_TRUE(self.Substitute("BB", text, text));
  EXPECT_EQ(text, "aBBc");
}

struct ReplaceCase {
  const char* pattern;
  const char* replacement;
  bool once;
  std::string text;
  bool changed;
  std::string expected;
};

TEST(CSGrepReplaceAll, Rounds) {
  const std::vector<ReplaceCase> cases = {
      {"[ ]+$", "", false, "abc   ", true, "abc"},
      {"[ ]+$", "", false, "abc", false, "abc"},
      {"\xE1", "a", false, "c\xE1m\xE1r\xE1", true, "camara"},
      {"\xE1", "a", true, "c\xE1m\xE1r\xE1", true, "cam\xE1r\xE1"},
      {"(:a)(:d)", "?1 ?2", false, "a1b2", true, "a 1b 2"},
      // A round that changes nothing ends the loop.
      {"b", "?0", false, "abc", false, "abc"},
      // Replacement equal to the text: false without matching.
      {"b", "abc", false, "abc", false, "abc"},
  };
  for (const ReplaceCase& c : cases) {
    CSGrep grep(c.pattern, c.replacement, -1);
    std::string text = c.text;
    EXPECT_EQ(grep.ReplaceAll(text, c.once), c.changed) << c.pattern << " on " << c.text;
    EXPECT_EQ(text, c.expected) << c.pattern << " on " << c.text;
  }
  std::string text = "abc";
  EXPECT_FALSE(CSGrep("(", "x", -1).ReplaceAll(text, false));
}

TEST(CSGrepReplaceAll, EachRoundSearchesOnAfterTheLastReplacement) {
  struct Case {
    const char* pattern;
    const char* replacement;
    const char* text;
    bool changed;
    const char* expected;
  };
  const std::vector<Case> cases = {
      // A replacement that matches again is not rewritten again.
      {"a", "aa", "xa", true, "xaa"},
      {"a", "aa", "aba", true, "aabaa"},
      {".+", "?0?0", "ab", true, "abab"},
      // A replacement is the left context of the next match.
      {"aa", "a", "aaaa", true, "a"},
      {"(^| )(it)'s( |$)", "?1?2 is?3", "it's what's it's", true, "it is what's it is"},
      {"(^| )([a-z]+)'s( |$)", "?1?2 is?3", "it's what's it's", true, "it is what is it is"},
      // "^" holds again while nothing was written before the search point.
      {"^a", "", "aaab", true, "b"},
      {"^ ", "", "   x ", true, "x "},
      // An empty match: the next one must reach past it.
      {"x*", "-", "ab", true, "-a-b-"},
      // A round that gives the text back unchanged ends the loop (an empty
      // match with an empty replacement too).
      {"b*", "", "abba", false, "abba"},
      {"(a)", "?1", "aa", false, "aa"},
  };
  for (const Case& c : cases) {
    CSGrep grep(c.pattern, c.replacement, -1);
    std::string text = c.text;
    EXPECT_EQ(grep.ReplaceAll(text, false), c.changed) << c.pattern << " on " << c.text;
    EXPECT_EQ(text, c.expected) << c.pattern << " on " << c.text;
  }
}

TEST(CSGrepReplaceAll, GrowthPastTheBoundIsReportedAndChangesNothing) {
  std::string replacement;
  for (int i = 0; i < 32; ++i) replacement += "?0";
  CSGrep twice(".", replacement, -1);
  const std::string given(1000, 'a');
  std::string text = given;
  bool limit = false;
  EXPECT_FALSE(twice.ReplaceAll(text, false, CSGrep::MaxReplaceLength(given.size()), limit));
  EXPECT_TRUE(limit);
  EXPECT_TRUE(text == given);
  // Under the bound the same call runs and clears the flag.
  text = "ab";
  EXPECT_TRUE(twice.ReplaceAll(text, false, CSGrep::MaxReplaceLength(2), limit));
  EXPECT_FALSE(limit);
  EXPECT_EQ(text, std::string(32, 'a') + std::string(32, 'b'));
}

TEST(CSGrepObject, ConstructionAndCopies) {
  CSGrep empty;
  EXPECT_FALSE(empty.HasProgram());
  EXPECT_EQ(empty.Id(), -1);
  EXPECT_FALSE(empty.Match("abc"));

  CSGrep numbered("^a", "b", 5);
  EXPECT_EQ(numbered.Id(), 5);
  EXPECT_EQ(numbered.Replacement(), "b");
  CSGrep copy = numbered;
  std::string text = "abc";
  EXPECT_TRUE(copy.ReplaceAll(text, false));
  EXPECT_EQ(text, "bbc");
  EXPECT_TRUE(numbered.Compile("c$"));
  EXPECT_TRUE(copy.Match("abc"));
  EXPECT_EQ(copy.GroupStart(0), 0u);
}

// The filters are worked out before the rest of the program, which comes
// with the first match: a pattern asked for its keys first matches and
// rewrites as one matched at once (anchors, gates, word lists, repeats).
TEST(CSGrepObject, FiltersFirstThenMatchesAsCompiledAtOnce) {
  struct Case {
    const char* pattern;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"^(el|la|los|las) ([a-z]+)", "los perros comen"},
      {"([a-z]+)ando( |$)", "estaba cantando ya"},
      {"(^|[^a-zA-Z])I 'm([^a-zA-Z]|$)", "so I 'm here"},
      {" (me|te|se|nos|os) (lo|la|los|las) ", "dijo que se lo dio"},
      {"[0-9]+ (de|del) ", "el 3 de mayo"},
      {"x*y+z?$", "axyyz"},
      {"^$", ""},
      {"(", "("},
  };
  for (const Case& c : cases) {
    CSGrep filtered(c.pattern, "<?1>", 1);
    CSGrep direct(c.pattern, "<?1>", 1);
    const TextBytes bytes(c.text);
    const bool may = filtered.MayOccurIn(bytes);
    const std::vector<uint16_t> keys = filtered.PrefilterKeys();
    EXPECT_EQ(filtered.HasProgram(), direct.HasProgram()) << c.pattern;
    GrepMatch by_filtered, by_direct;
    const bool found = direct.Match(c.text, by_direct);
    EXPECT_EQ(filtered.Match(c.text, by_filtered), found) << c.pattern;
    EXPECT_EQ(by_filtered.start, by_direct.start) << c.pattern;
    EXPECT_EQ(by_filtered.end, by_direct.end) << c.pattern;
    EXPECT_TRUE(may || !found) << c.pattern;
    EXPECT_EQ(keys, direct.PrefilterKeys()) << c.pattern;
    std::string rewritten = c.text, expected = c.text;
    EXPECT_EQ(filtered.ReplaceAll(rewritten, false), direct.ReplaceAll(expected, false))
        << c.pattern;
    EXPECT_EQ(rewritten, expected) << c.pattern;
  }
}

}  // namespace
}  // namespace qob
