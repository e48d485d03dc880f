// The compiled hints that let a match pass over texts and start positions
// (the required literal, the characters a match needs, the characters it
// and each alternative of a choice can start with) never
// change a match: every pattern finds, from every position, the same match
// and groups as the same program tried at every position with no hint, and
// as the automaton.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "matcher.h"
#include "program.h"
#include "qob/pattern/sgrep.h"

namespace qob::pattern_internal {
namespace {

// The program as it was before the hints: one try at every position.
Program WithoutHints(const Program& program) {
  Program plain = program;
  plain.must.clear();
  plain.anchor.clear();
  plain.starts_anywhere = true;
  plain.branch_starts.clear();
  plain.repeat_follows.clear();
  plain.branch_rest.clear();
  plain.chains.clear();
  plain.branch_chain.clear();
  plain.gate.clear();
  plain.has_second = false;
  return plain;
}

// Compares the three ways from every start position, each with no end
// bound and with one a third of the way into the rest, as ReplaceAll asks
// (or, for a long table, from the start and from the middle only); returns
// the number of matches found, so a table can show that it exercised
// matches too.
size_t ExpectSameMatches(const std::string& pattern, const std::string& text,
                         bool every_start = true) {
  Program program;
  std::string error;
  if (!CompilePattern(pattern, program, &error)) {
    ADD_FAILURE() << pattern << ": " << error;
    return 0;
  }
  const Program plain = WithoutHints(program);
  // The characters, and the pairs of them, the program says every match
  // needs are in any text that holds a match.
  const TextBytes bytes(text);
  bool needs_held = (program.needs_each & ~bytes.present).none();
  for (const uint16_t pair : program.needs_pairs) needs_held = needs_held && bytes.pairs.test(pair);
  for (const auto& need : program.needs) needs_held = needs_held && (need & bytes.present).any();
  for (const auto& choice : program.needs_any) {
    bool any = false;
    for (const auto& keys : choice)
      any = any || (bytes.triples.test(keys.first) && bytes.triples.test(keys.last));
    needs_held = needs_held && any;
  }
  size_t found = 0;
  std::vector<std::pair<size_t, size_t>> runs;  // from, min_end
  if (every_start) {
    for (size_t from = 0; from <= text.size(); ++from) {
      runs.emplace_back(from, from);
      runs.emplace_back(from, from + (text.size() - from) / 3);
    }
  } else {
    runs.emplace_back(0, 0);
    runs.emplace_back(text.size() / 2, text.size() / 2 + text.size() / 6);
  }
  for (const auto& [from, min_end] : runs) {
    GrepMatch hinted, unhinted, automaton;
    bool aborted_hinted = false, aborted_plain = false;
    const bool a = RunBacktracker(program, text, from, min_end, hinted, 1u << 20, aborted_hinted);
    const bool b = RunBacktracker(plain, text, from, min_end, unhinted, 1u << 20, aborted_plain);
    const bool c = RunAutomaton(program, text, from, min_end, automaton);
    EXPECT_FALSE(aborted_hinted || aborted_plain) << pattern;
    EXPECT_EQ(a, b) << pattern << " on [" << text << "] from " << from;
    EXPECT_EQ(a, c) << pattern << " on [" << text << "] from " << from;
    EXPECT_EQ(hinted.start, unhinted.start) << pattern << " on [" << text << "] from " << from;
    EXPECT_EQ(hinted.end, unhinted.end) << pattern << " on [" << text << "] from " << from;
    EXPECT_EQ(hinted.start, automaton.start) << pattern << " on [" << text << "] from " << from;
    EXPECT_EQ(hinted.end, automaton.end) << pattern << " on [" << text << "] from " << from;
    EXPECT_TRUE(!a || needs_held) << pattern << " on [" << text << "]";
    if (a) ++found;
  }
  return found;
}

// Every pattern on every text; the table must hold matches, not only misses.
void ExpectSameMatchesOnTable(const std::vector<std::string>& patterns,
                              const std::vector<std::string>& texts) {
  size_t found = 0;
  for (const std::string& pattern : patterns) {
    for (const std::string& text : texts) found += ExpectSameMatches(pattern, text);
  }
  EXPECT_GT(found, 0u);
}

TEST(CSGrepHints, SameMatchesOnPatternShapes) {
  // Shapes whose start or required literal is easy to get wrong: "^" or
  // "$" inside alternatives, optional and repeated beginnings, patterns
  // that match the empty text, literals inside choices and loops.
  const std::vector<std::string> patterns = {
      "(^|[^a-zA-Z])de el([^a-zA-Z]|$)",
      "([Cc])an['\x92]t",
      "(^|[ \t])([a-z0-9])\\.$",
      "([^ .][^ .])\\.([]\"')]+)$",
      "(^|[^a-zA-Z.])([a-z0-9]+)\\.([]\"')]*)(:l)",
      "a?bc",
      "(ab)?cd",
      "(ab)*cd",
      "(ab)+cd",
      "x*",
      "x*y",
      ":d*9",
      ":n|:m",
      ":l$",
      "$",
      "^",
      "",
      "(a|bc)d",
      "(a|)d",
      "(|a)(b|$)",
      "a|b$|^c",
      "[^a]*b",
      ".+z",
      "(x?)(y?)",
      ":bx|:Bz",
      "de el|del",
      "(de|a) (el|la)",
      " (me|te|nos) (lo|la)",
      "x(ab|)yz",
      "ab(cd)*ef",
  };
  const std::vector<std::string> texts = {
      "",
      "de el",
      "Vino de el parque y a el coche.",
      "I can't, we won\x92t. Then he's done.",
      "abcd cd ababcd bc xyz",
      "year 2019, 9 and 99 \tend  ",
      "a.b. c. (x.) \"y.\"",
      "xxyy zzz a b c del de la",
      "dime me lo, xyz xabyz abef abcdcdef",
  };
  ExpectSameMatchesOnTable(patterns, texts);
}

TEST(CSGrepHints, SameMatchesOnChoices) {
  // Choices whose alternatives the backtracker passes over by their first
  // character: word lists, alternatives that may take nothing (and so
  // begin with what follows the choice), "^" and "$" inside them, nested
  // and repeated choices, classes, and one alternative too long to walk.
  std::string long_body = "(";
  for (int i = 0; i < 70; ++i) long_body += ":b*";
  long_body += "b|c)d";
  const std::vector<std::string> patterns = {
      "(^|[^a-zA-Z])((travel|cancel|label)|(Travel|Cancel))l(ed|ing|er)([^a-zA-Z]|$)",
      "(^|[^a-zA-Z])([Ii]t|[Tt]hat|[Ww]hat)'s([^a-zA-Z]|$)",
      "(a|b|c|)x",
      "(x|^a|b$)",
      "(a|b$|)$",
      "(a*|b)c",
      "(a+|b)c",
      "(ab|a)(c|bc)",
      "((a|b)|(c|d))e",
      "(a|b)*c",
      "(a|b)+$",
      "(.|a)b",
      "([^x]|x)y",
      "(:d+|:a)x",
      ":n|:m|:b",
      "a(b|c|$)",
      "(de|del|de la) (casa|coche)",
      long_body,
      // Repeats followed by a choice: the counts after which no
      // alternative can begin are passed over.
      "(^|[^a-z])([a-z]+(er|ir|re)) (me|te)",
      "x*(a|b)",
      "[a-z]*(^|$)",
      "a+(b|)c",
      "[^ ]*(x|$)",
      ":d*(\\.|,):d",
      "(a[bc]*(d|$))+",
      "b*(:b|c)*d",
      // Alternatives sharing their first character, told apart by the
      // second (a literal's, a set's, a class's), or not at all (".").
      "(^| )([Pp]uedo|[Pp]uedes|[Pp]odemos|[Qq]uiero|[Vv]oy a|x) (la|lo)",
      "(ab|ac|a|abc)d",
      "(a[bc]|a:d|a.|a)e",
      "(a|ab)$",
      // Long word lists whose rest is passed over once no alternative
      // left can begin, with one that may begin anywhere among them.
      "(^|[^a-z])([Pp]uedo|[Pp]odemos|[Qq]uiero|[Dd]ebo|[Vv]oy a|[Tt]engo que) (la|lo|las|los|le)",
      "(a|b|c|d|e|^x|y$)z",
      "(ab|ac|ad|b|c|x*|bd)e",
  };
  const std::vector<std::string> texts = {
      "",
      "a",
      "b",
      "abc bc c x ax xbx",
      "She travelled, Cancelling the labeller's label.",
      "It's what's That's it's",
      "aaaab aac ad aaabd cd bd",
      "del coche de la casa de casa",
      "12x ab3x y xy zy",
      "parler me, finir te; rendre me dire te xer me",
      "3.14 2,5 7. ,8 abcd abd ab bcd",
      "Puedo la puedes lo podemos lo Quiero la voy a lo x la pue",
      "acd abcd ad abe a1e axe ae a",
      "debo la tengo que lo Voy a las ez xz y yz bde xxe e",
  };
  ExpectSameMatchesOnTable(patterns, texts);
}

TEST(CSGrepHints, SameMatchesOnLiteralsAfterAPrefix) {
  // Literals a bounded way into the match, which the matcher searches for
  // and tries only the windows before: prefixes of varying width (choices
  // of unequal length, optional groups, "^" in a choice, nested choices),
  // literals that occur again inside the window, several literals of the
  // same length, and unbounded prefixes (loops, runs) before a literal.
  const std::vector<std::string> patterns = {
      "(^|[^a-z])([mts])a ([aeiou])",
      "(^|[^a-z])(de|del|de la) (casa|coche)",
      "(ab)?cd",
      "(a|bb|)x",
      "((a|bc)?d|e)fg",
      "[ab]?[ab]?aab",
      "..ab",
      "(x|^)aa",
      "a.b.ab",
      "(^| )ab|cd",
      "ab(c|d)+ab",
      "(ab)+cd",
      "(ab)*cd",
      ":n, ",
      "a*ab",
      ":d:d\\.:d",
      "([a-z]?)(lo|la)('|$)",
      // Literals right after a run of a set they do not begin with.
      "(^|[^a-z.])([a-z0-9]+)\\.([]\"')]*)(:l)",
      "(^| )[a-z]*\\.",
      "x?[0-9]+:b",
      "b[ab]*c",
      "[a-z]*ab",
      "(a|bc)?:d+(x)y",
  };
  const std::vector<std::string> texts = {
      "",
      "ab",
      "cd abcd ababcd xcd",
      "aab aaab aaaab abaab",
      "axbbx x bx",
      "defg efg adfg bcdfg fg",
      "ma amie, ta ecole; sa. tabac sa",
      "del coche de la casa de casa de la coche",
      "axbxab ab ab abcdab abcab",
      "uno, dos, tres, 12.5 y 1.25 3.1",
      "lo la' cola la' malo",
      "end. x1. 12 3 a.b. \"ok.\" 99 ",
      "bac bbbac c bbc abab xab 12 x34 bc5xy a67xy",
  };
  ExpectSameMatchesOnTable(patterns, texts);
}

TEST(CSGrepHints, AnchorWindowsOfTypicalShapes) {
  // The literal the matcher searches for and how far into a match it
  // begins: the windows the table above compares come from these.
  struct Case {
    std::string pattern;
    std::string anchor;  // empty: none
    size_t min, max;
    bool after_run;  // min and max say where the run before it begins
  };
  const std::vector<Case> cases = {
      {"(^|[^a-z])([mts])a ([aeiou])", "a ", 1, 2, false},
      {"(^|[^a-z])(de|del|de la) (casa|coche)", " ", 2, 6, false},
      {"(ab)?cd", "cd", 0, 2, false},
      {"abc(d|e)fgh", "abc", 0, 0, false},
      {"(a|bb|)xyz", "xyz", 0, 2, false},
      {"x?(y(z|zz)w)?end", "end", 0, 5, false},
      {"(ab)+cd", "ab", 0, 0, false},
      {"([^ ])(\\.\\.\\.)", ".", 1, 1, false},
      {"(ab)*cd", "", 0, 0, false},
      {":n, ", ", ", 0, 0, true},
      {"(^|[^a-z.])([a-z0-9]+)\\.x", ".", 0, 1, true},
      {"[a-z]*ab", "", 0, 0, false},
      {"a|b", "", 0, 0, false},
  };
  for (const Case& c : cases) {
    Program program;
    std::string error;
    ASSERT_TRUE(CompilePattern(c.pattern, program, &error)) << c.pattern;
    EXPECT_EQ(program.anchor, c.anchor) << c.pattern;
    if (c.anchor.empty()) continue;
    EXPECT_EQ(program.anchor_min, c.min) << c.pattern;
    EXPECT_EQ(program.anchor_max, c.max) << c.pattern;
    EXPECT_EQ(program.anchor_after_run, c.after_run) << c.pattern;
  }
}

TEST(CSGrepHints, SameMatchesOnLongWordLists) {
  // Lists long enough that the alternatives are looked up by the
  // character at hand: alternatives sharing first characters and told
  // apart later, ones that may begin anywhere (empty, a repeat, ".") among
  // them, "^" and "$" inside them, lists nested in lists and repeated, and
  // backtracking from one alternative into the later ones.
  const std::vector<std::string> patterns = {
      "(^|[^a-z])([Pp]uedo|[Pp]uedes|[Pp]uede|[Pp]odemos|[Qq]uiero|[Qq]uieres|[Dd]ebo|[Dd]ebes|"
      "[Vv]oy a|[Tt]engo que) (la|lo|las|los|me|te|se|nos|os) ([a-z]+[aei]r)([^a-z]|$)",
      "(ab|ac|ad|a|b|bc|bd|c|cd|ce)(d|e)",
      "(x|y|z|w|v|u|t|s|r|)q",
      "(x|y|z|w|v|u|t|s|a*|r)b",
      "(x|y|z|w|v|u|t|s|.|r)y",
      "(x|y|^z|w|v|u|t|s|r$|q)",
      "(ta|tb|tc|td|te|tf|tg|th|ti)+(j|$)",
      "((ab|ac|ad|ae|af|ag|ah|ai)|(ba|bb|bc|bd|be|bf|bg|bh))z",
      "([a-z]+)(ar|er|ir|or|ur|as|es|is|os|us) (me|te)",
      "(:d|:b|x|y|z|w|v|u|t)+[.]",
  };
  const std::vector<std::string> texts = {
      "",
      "Puedo la comer, quiero lo hacer y debes se ir. Voy a me ir",
      "tengo que os decir pues puede nos dar; podemos las ver",
      "abd acd ad ae bcd bde ce cde abcd xq q rq sq aab aaab ab yy zy",
      "z at the start, then r at the end r",
      "tatbtcj tdtete titj tz ta",
      "abz acz aiz baz bhz bz azz comer me comes te hablar me",
      "12 3 x.y z 45. t u.",
  };
  for (const std::string& pattern : patterns) {
    Program program;
    std::string error;
    ASSERT_TRUE(CompilePattern(pattern, program, &error)) << pattern;
    EXPECT_FALSE(program.chains.empty()) << pattern << ": no list is looked up by character";
  }
  ExpectSameMatchesOnTable(patterns, texts);
}

TEST(CSGrepHints, RequiredLiteralJoinsAcrossGroupMarks) {
  // Literals of the main chain with only group marks (or a group of one
  // alternative) between them occur joined in every match; a choice, a
  // repeat or a set between them keeps them apart. The longest joined run
  // is the literal a text must hold; each pattern then finds the same
  // matches as with no hint on texts that hold the run, that hold its
  // pieces only apart, and that lack it.
  struct Case {
    std::string pattern;
    std::string must;
  };
  const std::vector<Case> cases = {
      {"(^|[^a-z])([a-z]+[aei]r) (me|te|se)([.,]|$)", "r "},
      {"(^|[^a-z])([a-z]+)ar((ab)c)d", "arabcd"},
      {"x(y)(z)", "xyz"},
      {"(a)(b|c)(d)", "d"},
      {"(ab)+cd", "cd"},
      {"(ab)?(cd)e", "cde"},
      {"a[bc]de", "de"},
      {"ab*cd", "cd"},
      {"(^|[^a-z])(puedo|quiero) (la|lo) ([a-z]+[aei]r)(\\.|$)", "r"},
      {"(^|[^a-z])(puedo|quiero)( la )([a-z]+[aei]r) (me)", "r me"},
      {"^(de) (la)", "de la"},
      {"(a|b)", ""},
  };
  const std::vector<std::string> texts = {
      "",
      "Quiero comer te.",
      "quiero comerte, puedo ver me",
      "puedo la ver. y quiero lo hacer",
      "quiero la comer me gusta",
      "de la casa, de lo ar c",
      "carabcd xyz xy z abde acde ab cd ababcd abcde abccd",
      "a b c d r  me de  la",
  };
  size_t found = 0;
  for (const Case& c : cases) {
    Program program;
    std::string error;
    ASSERT_TRUE(CompilePattern(c.pattern, program, &error)) << c.pattern;
    EXPECT_EQ(program.must, c.must) << c.pattern;
    for (const std::string& text : texts) found += ExpectSameMatches(c.pattern, text);
  }
  EXPECT_GT(found, 0u);
}

TEST(CSGrepHints, SameMatchesWhereTheSecondCharacterDecides) {
  // A try inside the text is passed over when its next character cannot
  // be the match's second: patterns whose first step takes one character
  // (a boundary, a literal, a set, "." or a one-letter class, before
  // groups and choices) have the hint; a repeat, a run or an empty way to
  // success first has none.
  struct Case {
    std::string pattern;
    bool second;
  };
  const std::vector<Case> cases = {
      {"(^|[^a-z])(all'|nell')(aprile|maggio)", true},
      {"(^|[.!?] )(What|How) (I|you)", true},
      {"ab|cd", true},
      {" (x|$)", true},
      {".a", true},
      {":a(b|$)", true},
      {"(a|bc)d", true},
      {"[^ ]*x", false},
      {":n y", false},
      {"(a|)b", false},
      {"a?b", false},
      {"x", false},
  };
  const std::vector<std::string> texts = {
      "",
      "x",
      "ab cd",
      "dell'aprile e nell'aprile, all'maggio",
      "Fine. What you? How I",
      " x y$ z ",
      "ba xa aa",
      "ab a bcd ad",
      "word y, xx",
      "bb ab",
  };
  size_t found = 0;
  for (const Case& c : cases) {
    Program program;
    std::string error;
    ASSERT_TRUE(CompilePattern(c.pattern, program, &error)) << c.pattern;
    EXPECT_EQ(program.has_second, c.second) << c.pattern;
    for (const std::string& text : texts) found += ExpectSameMatches(c.pattern, text);
  }
  EXPECT_GT(found, 0u);
}

TEST(CSGrepHints, SameMatchesOnStartOnlyPatterns) {
  // Patterns tried at the start only: the gate is the first literal with a
  // character nothing before it takes (or its rest from that character),
  // and what may follow it; texts that pass and fail it at each part.
  struct Case {
    std::string pattern;
    std::string gate;  // empty: none
  };
  const std::vector<Case> cases = {
      {"^([!?]?[A-Z][a-z]*)a([bcd]+[ae]) (lo|la) (me|te)([.,]|$)", " "},
      {"^([!?]?)Es ya", "Es ya"},
      {"^([A-Z][a-z]*)ad os([ .,]|$)", " os"},
      {"^([A-Z][a-z]*[aeiou]) (me|te)", " "},
      {"^([!?]?[A-Z][a-z]*) *(lo|la)", ""},
      {"^a*b", "b"},
      {"^(a|b.)c", ""},
      {"^[^x]*x", "x"},
      {"^:n y", " y"},
      {"^(ab)+ c$", "ab"},
      {"^ab", "ab"},
      {"^(a|b)", ""},
  };
  const std::vector<std::string> texts = {
      "",
      "Habla lo me.",
      "!Tabbe la te",
      "Tabbe la tu",
      "Tabbe xa te",
      "Tabbe  la te",
      "Es ya tarde",
      "?Es yo",
      "Mirad os.",
      "Mirad osos",
      "Mirado os",
      "Casa me dice",
      "Casa te",
      "Casa xe",
      "Tabla lo",
      "aab",
      "bxc ac",
      "yyyx",
      "word y",
      "ababab c",
      "abab cc",
      "ab",
      "b",
  };
  size_t found = 0;
  for (const Case& c : cases) {
    Program program;
    std::string error;
    ASSERT_TRUE(CompilePattern(c.pattern, program, &error)) << c.pattern;
    EXPECT_TRUE(program.anchored) << c.pattern;
    EXPECT_EQ(program.gate, c.gate) << c.pattern;
    for (const std::string& text : texts) found += ExpectSameMatches(c.pattern, text);
  }
  EXPECT_GT(found, 0u);
}

// Every pattern of the bundled pattern files against the everyday text of
// its language: the patterns translations actually run.
TEST(CSGrepHints, SameMatchesOnBundledPatterns) {
  const std::string root = QOB_TEST_SOURCE_DIR;
  size_t patterns = 0, found = 0;
  for (const char* lang : {"de", "en", "es", "fr", "it"}) {
    // Every sixteenth sentence for every file, and for the contraction
    // patterns every one with an apostrophe too (their texts). The cost is
    // patterns times sentences, and the reference matcher is slow under the
    // sanitizers: the sample stays small as the files grow.
    std::vector<std::string> sentences, elided;
    std::ifstream text(root + "/bench/data/everyday/" + std::string(lang) + ".txt",
                       std::ios::binary);
    size_t n = 0;
    for (std::string line; std::getline(text, line); ++n) {
      if (n % 16 == 0) {
        sentences.push_back(line);
      } else if (line.find('\'') != std::string::npos) {
        elided.push_back(line);
      }
    }
    ASSERT_FALSE(sentences.empty()) << lang;
    for (const char* file : {"details.re", "contraction.re", "tokenclass.re"}) {
      const bool contractions = std::string_view(file) == "contraction.re";
      std::ifstream in(root + "/data/" + lang + "/" + file, std::ios::binary);
      ASSERT_TRUE(in) << lang << "/" << file;
      // Pattern and replacement lines alternate; the numbered token-class
      // file puts an id line first. Every line is tried as a pattern: a
      // replacement that compiles is one more pattern shape.
      for (std::string line; std::getline(in, line);) {
        Program program;
        std::string error;
        if (line.empty() || !CompilePattern(line, program, &error)) continue;
        ++patterns;
        for (const std::string& sentence : sentences) {
          found += ExpectSameMatches(line, sentence, false);
        }
        if (!contractions) continue;
        for (const std::string& sentence : elided) {
          found += ExpectSameMatches(line, sentence, false);
        }
      }
    }
  }
  EXPECT_GT(patterns, 500u);
  EXPECT_GT(found, 0u);
}

}  // namespace
}  // namespace qob::pattern_internal
