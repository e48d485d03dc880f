// The tokenizer: sentences in, word lists out, over a small fixture of
// token-class patterns.
#include "qob/analysis/parse_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "token_class_fixture.h"

namespace qob {
namespace {

using testing::FixtureClasses;

// One word as "text|key|type|class|case|flags", then the texts it carries.
std::string Describe(const CWord& w) {
  std::string flags;
  if (w.NoLookup) flags += 'N';
  if (w.LookedUp) flags += 'L';
  if (w.Resolved) flags += 'R';
  if (w.Quoted) flags += 'Q';
  if (w.Ordinal) flags += 'O';
  if (w.Abbreviation) flags += 'A';
  if (w.RomanNumeral) flags += 'M';
  std::string d = w.Text + "|" + w.Key + "|" + w.Type + "|" + std::to_string(w.TokenClass) + "|" +
                  std::to_string(w.CaseClass) + "|" + flags;
  if (!w.Translation.empty() && w.Translation != w.Text) d += " tr=" + w.Translation;
  if (!w.LeadingText.empty()) d += " lead=" + w.LeadingText;
  if (!w.PendingText.empty()) d += " pend=" + w.PendingText;
  if (!w.TrailingText.empty()) d += " trail=" + w.TrailingText;
  if (!w.OrdinalEnding.empty()) d += " ending=" + w.OrdinalEnding;
  if (w.AttachedKind) d += " att=" + std::to_string(w.AttachedKind) + ":" + w.AttachedText;
  if (w.ChosenMeaning != -1) d += " m=" + std::to_string(w.ChosenMeaning);
  return d;
}

struct Tokenized {
  std::vector<std::string> words;
  std::string text;  // the sentence's own text afterwards
  std::string leading;
  int leading_kind = 0;
};

Tokenized Tokenize(const std::string& text, const std::string& begin = "[",
                   const std::string& end = "]", int32_t flag = 0) {
  COracion sentence(text);
  CParseWordsInSentence tokenizer(nullptr, &sentence, flag);
  tokenizer.SetMarks(begin, end);
  tokenizer.SetTokenClasses(&FixtureClasses());
  tokenizer.Run();
  Tokenized out;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) out.words.push_back(Describe(*n->Word()));
  out.text = sentence.Text;
  out.leading = sentence.LeadingEnclosedText;
  out.leading_kind = sentence.LeadingEnclosedKind;
  return out;
}

using Words = std::vector<std::string>;

TEST(Tokenizer, SentencesToWords) {
  struct Case {
    const char* sentence;
    Words words;
  };
  const Case cases[] = {
      // "." is no separator: the contraction patterns part it from words.
      {"The big dog.", {"The|the||24|0|", "big|big||24|2| pend= ", "dog.|dog.|NP|43|3|N pend= "}},
      {"The big dog .",
       {"The|the||24|0|", "big|big||24|2| pend= ", "dog|dog||24|2| pend= ", ".|.|GZ|5|2|N pend= "}},
      {"Is it?", {"Is|is||24|0|", "it|it||24|2| pend= ", "?|?|GS|6|2|N"}},
      // Numbers, ordinals, abbreviations, elisions, roman numerals.
      {"On 21st May 1999 the U.S. l' XIV",
       {"On|on||24|0|", "21|21|GX|21|2|O pend=  ending=st", "May|may||24|0| pend= ",
        "1999|1999|NU|8|2|N pend= ", "the|the||24|2| pend= ", "U.S.|us|NP|20|1| pend= ",
        "l'|l|GY|12|2|NR tr=l pend= ", "XIV|xiv||24|1|M pend= "}},
      // Unclassified tokens are settled as written; "--" is a dash.
      {"a -- b%c",
       {"a|a||24|2|", "--|--|GZ|43|3|N pend= ", "b%c|b%c|NP|43|3|N pend= "}},
      // Hyphenated compounds give their pieces, hyphens included.
      {"a well-known fact",
       {"a|a||24|2|", "well|well||24|2| pend= ", "-|-|NP|43|3|N", "known|known||24|2|",
        "fact|fact||24|2| pend= "}},
      // A colon at the end of a word is cut off; between digits it stays.
      {"Note: 10:30", {"Note|note||24|0|", ":|:|GZ|5|2|N", "10:30|10:30|NP|43|3|N pend= "}},
      {"a:b::", {"a|a||24|2|", ":|:|GZ|5|2|N", "b|b||24|2|", "::|::|GZ|5|2|N"}},
      // 0xD7 is a separator like the other signs.
      {"a\xD7" "b", {"a|a||24|2|", "\xD7|\xD7|NP|43|3|N", "b|b||24|2|"}},
      // Groups attach to the word before them, or open the sentence.
      {"word (an aside) more",
       {"word|word||24|2| att=1:an aside", "more|more||24|2| pend= "}},
      {"it's 'quoted' here",
       {"it's|it's|NP|43|3|N att=3:quoted", "here|here||24|2| pend= "}},
      // The second of two adjoining groups opens none.
      {"x (a)(b)",
       {"x|x||24|2|M att=1:a", "(|(|NP|43|3|N pend= ", "b|b||24|2|", ")|)|NP|43|3|N"}},
      {"x () y", {"x|x||24|2|M", "(|(|NP|43|3|N pend= ", ")|)|NP|43|3|N", "y|y||24|2| pend= "}},
      {"x (open to the end", {"x|x||24|2|M", "(open to the end|(open to the end|NP|43|3|N pend= "}},
      // A control word takes the space after it and leads the next word;
      // at the start of the sentence it is not cut.
      {"say word\\b0 next",
       {"say|say||24|2|", "word|word||24|2| pend= ", "next|next||24|2| lead=\\b0 "}},
      {"\\b0 next", {"next|next||24|2| lead=\\b0 pend= "}},
      {"word\\b0", {"word\\b0|word\\b0|NP|43|3|N"}},
      {"the end\\par", {"the|the||24|2|", "end|end||24|2| pend=  trail=\\par"}},
      // Not a control word: the pattern of the fixture still sees one.
      {"a \\{x", {"a|a||24|2| trail=\\{x"}},
      // A quotation in apostrophes: its marks are cut off the words they
      // lead and end; a word quoted whole keeps its class, an apostrophe
      // inside a word or ending one outside a quotation stays in it.
      {"'Yes,' she said", {"'|'|NP|43|3|N", "Yes|yes||24|0|", ",|,|GZ|5|2|N", "'|'|NP|43|3|N",
                           "she|she||24|2| pend= ", "said|said||24|2| pend= "}},
      {"'a big' dog", {"'|'|NP|43|3|N", "a|a||24|2|", "big|big||24|2| pend= ", "'|'|NP|43|3|N",
                       "dog|dog||24|2| pend= "}},
      {"un po' it's",
       {"un|un||24|2|", "po'|po|GY|12|2|NR tr=po pend= ", "it's|it's|NP|43|3|N pend= "}},
      // A gap that holds a tab reaches the next word whole, however its
      // blanks and tabs are mixed; a group between two gaps parts them.
      {"a\tb", {"a|a||24|2|", "b|b||24|2| pend=\t"}},
      {"a \t\t b", {"a|a||24|2|", "b|b||24|2| pend= \t\t "}},
      {"Name:\\tab John", {"Name|name||24|0|", ":|:|GZ|5|2|N", "John|john||24|0| pend=\t"}},
      {"x (y)\tz", {"x|x||24|2|M att=1:y", "z|z||24|2| pend=\t"}},
      {"x \t(y) z", {"x|x||24|2|M att=1:y", "z|z||24|2| pend= "}},
      // Emphasis in asterisks is cut off the word; a run alone stays.
      {"the *big* ** dog", {"the|the||24|2|", "*|*|NP|43|3|N pend= ", "big|big||24|2|",
                            "*|*|NP|43|3|N", "**|**|NP|43|3|N pend= ", "dog|dog||24|2| pend= "}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tokenize(c.sentence).words, c.words) << c.sentence;
  }
}

TEST(Tokenizer, NotTranslateSpans) {
  struct Case {
    const char* sentence;
    const char* begin;
    const char* end;
    Words words;
  };
  const Case cases[] = {
      {"say [New York] now", "[", "]",
       {"say|say||24|2|", "||NP|39|3|NLR tr=New York pend= ", "now|now||24|2| pend= "}},
      // Empty spans vanish and the text on both sides joins.
      {"ab[]cd", "[", "]", {"abcd|abcd||24|2|"}},
      // An open span runs to the end, separators included.
      {"keep [this (and) that", "[", "]",
       {"keep|keep||24|2|", "||NP|39|3|NLR tr=this (and) that pend= "}},
      // Equal marks pair first with second; a third opens to the end.
      {"a |b c| d |e f", "|", "|",
       {"a|a||24|2|", "||NP|39|3|NLR tr=b c pend= ", "d|d||24|2|M pend= ",
        "||NP|39|3|NLR tr=e f pend= "}},
      // Marks of several characters; a span whose text the patterns would
      // classify (blanks, a group, a compound) stays one word as written.
      {"x <<a-b>> <<(c)>> << >>", "<<", ">>",
       {"x|x||24|2|M", "||NP|39|3|NLR tr=a-b pend= ", "||NP|39|3|NLR tr=(c) pend= ",
        "||NP|39|3|NLR tr=  pend= "}},
      // A begin mark inside a span is text; the first end mark closes it.
      {"[a [b] c]", "[", "]", {"||NP|39|3|NLR tr=a [b", "c|c||24|2|M pend= ", "]|]|NP|43|3|N"}},
      // An end mark without a begin mark is plain text.
      {"a ] b", "[", "]", {"a|a||24|2|", "]|]|NP|43|3|N pend= ", "b|b||24|2| pend= "}},
      // The engine's own marker texts in a sentence are ordinary text.
      {"[BNTMARKVELMORA] x", "<", ">",
       {"[|[|NP|43|3|N", "BNTMARKVELMORA|bntmarkvelmora||24|1|", "]|]|NP|43|3|N",
        "x|x||24|2|M pend= "}},
      // A span swallowed by a group comes back in the group as written.
      {"w (a [b) c] d", "[", "]",
       {"w|w||24|2| att=1:a [b", "c|c||24|2|M pend= ", "]|]|NP|43|3|N", "d|d||24|2|M pend= "}},
      // Empty marks mark nothing.
      {"a [b] c", "", "",
       {"a|a||24|2|", "[|[|NP|43|3|N pend= ", "b|b||24|2|", "]|]|NP|43|3|N",
        "c|c||24|2|M pend= "}},
      {"a [b] c", "[", "", {"a|a||24|2|", "||NP|39|3|NLR tr=b] c pend= "}},
      // Addresses, e-mail addresses and paths are spans without marks,
      // byte for byte, without the punctuation that ends them.
      {"See https://example.com/a_b/c~d?x=1 now.", "[", "]",
       {"See|see||24|0|", "||NP|39|3|NLR tr=https://example.com/a_b/c~d?x=1 pend= ",
        "now.|now.|NP|43|3|N pend= "}},
      {"C:\\Users\\dog /usr/bin, (name@example.org) www.x.org", "[", "]",
       {"||NP|39|3|NLR tr=C:\\Users\\dog", "||NP|39|3|NLR tr=/usr/bin pend= ", ",|,|GZ|5|2|N",
        "(|(|NP|43|3|N pend= ", "||NP|39|3|NLR tr=name@example.org", ")|)|NP|43|3|N",
        "||NP|39|3|NLR tr=www.x.org pend= "}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tokenize(c.sentence, c.begin, c.end).words, c.words) << c.sentence;
  }
}

TEST(Tokenizer, MeaningMarkup) {
  struct Case {
    const char* sentence;
    Words words;
  };
  const Case cases[] = {
      {"the <vlm nMean=\"2\">bank</vlm> is",
       {"the|the||24|2|", "bank|bank||24|2| pend=  m=2", "is|is||24|2| pend= "}},
      {"<vlm nMean=\"3\">Bank< / vlm>", {"Bank|bank||24|0| m=3"}},
      {"<VLM NMEAN=\"12\">bank</VLM>", {"bank|bank||24|2| m=12"}},
      // Two words, or two blanks where the form has one, defeat it.
      {"<vlm nMean=\"2\">river bank</vlm>",
       {"<|<|NP|43|3|N", "vlm|vlm||24|2|", "nMean=|nMean=|NP|43|3|N pend= ", "\"|\"|NP|43|3|N",
        "2|2|NU|8|2|N", "\"|\"|NP|43|3|N", ">|>|NP|43|3|N", "river|river||24|2|",
        "bank|bank||24|2| pend= ", "<|<|NP|43|3|N", "/vlm|/vlm|NP|43|3|N", ">|>|NP|43|3|N"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tokenize(c.sentence).words, c.words) << c.sentence;
  }
  EXPECT_EQ(Tokenize("<vlm  nMean=\"2\">bank</vlm>").words.size(), 11u);
}

TEST(Tokenizer, SentenceFields) {
  // The RTF tab becomes a tab in the sentence's own text.
  const Tokenized tab = Tokenize("a\\tab b");
  EXPECT_EQ(tab.text, "a\tb");
  EXPECT_EQ(tab.words, (Words{"a|a||24|2|", "b|b||24|2| pend=\t"}));
  // Only the mode-0 tokenizer rewrites it; another flag keeps classes
  // above 0 as words and drops the rest.
  const Tokenized other = Tokenize("a\\tab b (c)", "[", "]", 1);
  EXPECT_EQ(other.text, "a\\tab b (c)");
  EXPECT_EQ(other.words, (Words{"b|b||24|2|", "(c)|||44|3|"}));
  // A group before the first word opens the sentence.
  const Tokenized lead = Tokenize("(first) word");
  EXPECT_EQ(lead.leading, "first");
  EXPECT_EQ(lead.leading_kind, 1);
  EXPECT_EQ(lead.words, (Words{"word|word||24|2| pend= "}));
}

TEST(Tokenizer, OverlongTextsAreWholeTokens) {
  std::string longword(200000, 'a');
  const Tokenized t = Tokenize(longword + " " + longword + ":" + " [" + longword);
  ASSERT_EQ(t.words.size(), 4u);
  EXPECT_EQ(t.words[0].substr(0, 5), "aaaaa");
  EXPECT_EQ(t.words[0].size(), 2 * longword.size() + 8);  // text|key||24|2|
}

TEST(Tokenizer, CaseClassesAndRomanNumerals) {
  struct Case {
    const char* text;
    int case_class;
    bool roman;
  };
  const Case cases[] = {{"house", 2, false}, {"House", 0, false}, {"HOUSE", 1, false},
                        {"hOuse", 3, false}, {"1999", 2, false},   {"", 2, false},
                        {"\xC9" "l", 0, false}, {"\xE9L", 3, false},  // Él, éL
                        {"MCMXC", 1, true},  {"mix", 2, true},    {"mixed", 2, false},
                        // One capital letter is a capitalised word.
                        {"A", 0, false},     {"I", 0, true},      {"A.", 0, false},
                        {"a", 2, false},
                        // Only a well-formed numeral is one.
                        {"mild", 2, false},  {"dill", 2, false},  {"civic", 2, false},
                        {"xiv", 2, true},    {"mmxxvi", 2, true}, {"iiii", 2, false},
                        {"vx", 2, false},    {"mcmxcix", 2, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(CParseWordsInSentence::GetCaseClass(c.text), c.case_class) << c.text;
    EXPECT_EQ(CParseWordsInSentence::IsRomanNumeral(c.text), c.roman) << c.text;
  }
}

TEST(Tokenizer, WordsByClass) {
  struct Case {
    int class_id;
    const char* text;
    const char* described;
  };
  const Case cases[] = {
      {1, "x", "x||GG|1|3|N"},
      {5, "X", "X|X|GZ|5|2|N"},
      {7, "X", "X|X|GA|7|3|N"},
      {13, "dell", "dell|del|GY|13|2|NR"},
      {12, "", "||GY|12|2|NR"},
      {17, "Dr.", "Dr.|dr|NP|17|0|A"},
      {18, "Fn", "Fn|Fn|FN|18|2|NR"},
      // The ordinal's ending is printed after its number.
      {22, "2a", "2|2|GX|22|2|O ending=a"},
      {21, "x", "||GX|21|2|O ending=x"},
      {23, "'Rex'", "Rex|rex||23|0|Q"},
      {23, "'", "|||23|2|Q"},
      {26, "x", "x|x|GR|26|3|N"},
      {30, "x", "x|x|GP|30|2|N"},
      {36, "x", "x|x|GD|36|2|N"},
      {37, "x", "x|x|GC|37|2|N"},
      {39, "[\xC6]", "[\xC6]||XX|39|3|NLR"},
      {39, "Q", "Q||NP|39|3|NLR"},
      {40, "x", "x|x|GO|40|3|N"},
      {41, "x", "x|x|NN|41|2|N"},
      {42, "x", "x|x|GN|42|3|N"},
      {2, "x", "x|||2|3|"},
      {99, "x", "x|||99|3|"},
  };
  for (const Case& c : cases) {
    CWord w(c.text);
    CParseWordsInSentence::SetWordByTokenClass(c.class_id, w);
    std::string d = Describe(w);
    d = d.substr(0, d.find(" tr="));
    EXPECT_EQ(d, c.described) << c.class_id << " " << c.text;
  }
}

}  // namespace
}  // namespace qob
