// Loading the data files: the bundled languages, errors with file and line,
// bounds on outside input, and small made-up languages that show what the
// format can say (separable particles) and that bad data cannot run away.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "conjugator.h"
#include "declension.h"
#include "loader.h"
#include "test_data.h"

namespace verbforge {
namespace {

// A temporary language folder, removed with its files.
class TempFolder {
 public:
  // Makes a fresh folder under /tmp. mkdtemp fills in the six X characters of the writable buffer
  // and returns that buffer, so path_ copies the result before the buffer goes out of scope.
  TempFolder() {
    char name[] = "/tmp/verbforge_test_XXXXXX";
    path_ = ::mkdtemp(name);
  }
  // Deletes each file recorded by Write, then the folder itself, which rmdir removes only once the
  // folder is empty.
  ~TempFolder() {
    for (const std::string& f : files_) std::remove((path_ + "/" + f).c_str());
    ::rmdir(path_.c_str());
  }
  // Writes the text byte for byte, since binary mode leaves "\r" untranslated, and records the
  // name so the destructor deletes it. The temporary stream flushes and closes at the end of the
  // statement.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(path_ + "/" + name, std::ios::binary) << text;
    files_.push_back(name);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  // Names relative to path_, in the order they were written.
  std::vector<std::string> files_;
};

// The smallest language that loads: vowels and one paradigm.
const char kMinimal[] =
    "language 7 xx\n"
    "vowels aeiou\n"
    "paradigm p en\n"
    "row p 0 0 : {I}\n"
    "row p 1 0 : {R}e; {R}st; {R}t; {R}en; {R}t; {R}en\n"
    "row p 6 0 : ge{R}t\n"
    "default en p\n";

// The second argument is the language number the folder must declare; -1 is passed where any
// number is accepted.
TEST(Loader, BundledLanguagesLoad) {
  for (const char* code : {"es", "en"}) {
    const LoadResult r = LoadLanguageFolder(testing::DataRoot() + "/verbforge/" + code, -1);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_GE(r.language->verbs.size(), 150u) << code;
    EXPECT_FALSE(r.language->tenses.empty()) << code;
  }
  // The folder must hold the language it is opened for.
  const LoadResult wrong = LoadLanguageFolder(testing::DataRoot() + "/verbforge/es", 1);
  // The es folder declares language 0, so asking it for language 1 fails with that number named in
  // the message.
  EXPECT_FALSE(wrong.ok());
  EXPECT_NE(wrong.error.find("declares language 0"), std::string::npos) << wrong.error;
}

// Every entry listing a form is found by it, in the order the lines list
// them: a form listed once, one listed by several lines (first hit and the
// further ones), and a file of thousands of noun lines (the tables sized
// ahead of the lines).
TEST(Loader, FormIndexKeepsEveryEntryOfAForm) {
  std::string text = std::string(kMinimal) +
                     "noun Bank : Banken; Baenke\n"
                     "noun Mast : Baenke\n"
                     "forms : bank ; Baenke\n"
                     "noun Tor : Tore\n";
  constexpr int kMany = 3000;
  for (int i = 0; i < kMany; ++i) {
    // Each plural is the next line's singular: "Wi" -> "Wi+1".
    text += "noun W" + std::to_string(i) + " : W" + std::to_string(i + 1) + "\n";
  }
  const LoadResult r = LoadLanguageText(text, "t.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  const Language& lang = *r.language;
  // Copies the hits for a form as (entry, cell) pairs. An absent form gives an empty list, and the
  // size check confirms that iteration visits every stored hit.
  const auto hits = [&](const std::string& form) {
    std::vector<std::pair<int, int>> out;
    const FormHits* found = lang.form_index.Find(form);
    if (found == nullptr) return out;
    for (const FormHit& hit : *found) out.emplace_back(hit.entry, hit.cell);
    EXPECT_EQ(found->size(), out.size()) << form;
    return out;
  };
  using Hits = std::vector<std::pair<int, int>>;
  EXPECT_EQ(hits("Bank"), (Hits{{0, 0}}));
  EXPECT_EQ(hits("Banken"), (Hits{{0, 1}}));
  // Baenke is listed by three lines, each time as a plural, so its hits run in line order: Bank,
  // then Mast, then the forms line.
  EXPECT_EQ(hits("Baenke"), (Hits{{0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(hits("bank"), (Hits{{2, 0}}));
  EXPECT_EQ(hits("Tor"), (Hits{{3, 0}}));
  EXPECT_TRUE(hits("Tore").size() == 1 && hits("Mast").size() == 1);
  EXPECT_TRUE(hits("Haus").empty());
  EXPECT_EQ(hits("W0"), (Hits{{4, 0}}));
  for (int i = 1; i <= kMany - 1; ++i) {
    // The form Wi is the plural of entry 3+i and the singular of entry 4+i. For i = 1 that is {4,
    // 1} then {5, 0}, with the earlier line first.
    const Hits want{{4 + i - 1, 1}, {4 + i, 0}};
    ASSERT_EQ(hits("W" + std::to_string(i)), want) << i;
  }
  // The last plural, W3000, has no line of its own and is found only as the plural of entry 3003.
  EXPECT_EQ(hits("W" + std::to_string(kMany)), (Hits{{4 + kMany - 1, 1}}));
  // Four hand-written lines plus 3000 generated ones.
  EXPECT_EQ(lang.entries.size(), static_cast<size_t>(4 + kMany));
  // A noun with two plurals declines to both.
  EXPECT_EQ(DeclineNoun(lang, "Bank", 0, 1, 1), (std::vector<std::string>{"Banken", "Baenke"}));
}

// The index alone, grown from empty without a size given ahead: forms that
// share a beginning or differ in case stay apart, the empty text is a form
// like any other, and the forms come back in the order first added.
TEST(Loader, FormIndexGrowsAndTellsFormsApart) {
  // A default-constructed index holds nothing, so every Find returns nullptr until Add is called.
  FormIndex index;
  EXPECT_EQ(index.Find("Bank"), nullptr);
  const std::vector<std::string> forms = {"Bank", "Ban", "Banken", "bank", "", "B"};
  // The entry number of each hit equals the form's position in forms, so the checks below can
  // compare it with i.
  for (size_t i = 0; i < forms.size(); ++i) index.Add(forms[i], FormHit{static_cast<int>(i), 0});
  constexpr int kMany = 5000;
  for (int i = 0; i < kMany; ++i) index.Add("w" + std::to_string(i), FormHit{i, 1});
  // A second hit for an existing form joins that form's list instead of adding a form, so size
  // counts distinct forms only: 6 + 5000.
  index.Add("Bank", FormHit{99, 1});
  ASSERT_EQ(index.size(), forms.size() + kMany);
  for (size_t i = 0; i < forms.size(); ++i) {
    const FormHits* hits = index.Find(forms[i]);
    ASSERT_NE(hits, nullptr) << forms[i];
    EXPECT_EQ(hits->front().entry, static_cast<int>(i)) << forms[i];
    EXPECT_EQ(hits->size(), forms[i] == "Bank" ? 2u : 1u) << forms[i];
    // Form(i) returns the i-th distinct form added, so a form's number is fixed by its first Add.
    EXPECT_EQ(index.Form(i), forms[i]);
  }
  EXPECT_EQ((*index.Find("Bank"))[1].entry, 99);
  for (int i = 0; i < kMany; ++i) {
    const FormHits* hits = index.Find("w" + std::to_string(i));
    ASSERT_TRUE(hits != nullptr && hits->size() == 1 && hits->front().entry == i) << i;
  }
  // Near misses that must stay absent: a one-letter extension, a different case, one past the last
  // generated number, a negative number and a substring.
  for (const char* absent : {"Banke", "BANK", "w5000", "w-1", "an"}) {
    EXPECT_EQ(index.Find(absent), nullptr) << absent;
  }
}

TEST(Loader, ErrorsNameTheFileAndLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string base = kMinimal;
  // "\r\n" ends a line just as "\n" does, but any other "\r", a doubled "\r" before "\n" or a NUL
  // is a control character. When a line is both too long and holds a NUL, the length error is the
  // one reported.
  const std::vector<Case> cases = {
      {base + "frobnicate x\n", "t.txt:8: unknown directive \"frobnicate\""},
      {base + "row p 1 1 : a; b\n", "t.txt:8: mood 1 needs 6 forms, found 2"},
      {base + "row q 0 0 : x\n", "t.txt:8: unknown paradigm \"q\""},
      {base + "row p 1 1 : {R; b; c; d; e; f\n", "t.txt:8: a \"{\" without \"}\""},
      {base + "row p 1 1 : {r}; b; c; d; e; f\n", "t.txt:8: a stem reference is one capital"},
      {base + "row p 1 1 : {@9}; b; c; d; e; f\n", "t.txt:8: a form reference is written"},
      {base + "row p 8 0 : x\n", "t.txt:8: \"8\" is not a number from 0 to 6"},
      {base + "tense 1 0\n", "t.txt:8: tense <mood> <time> <flag>"},
      {base + "verb gehen q\n", "t.txt:8: unknown paradigm \"q\""},
      {base + "verb gehen p zz\n", "t.txt:8: unknown verb field or change code \"zz\""},
      {base + "verb gehen p\nverb gehen p\n", "t.txt:9: verb \"gehen\" defined twice"},
      {base + "like kommen gehen - -\n", "t.txt:8: the model \"gehen\" must be defined before"},
      {base + "form gehen 0 0 : x\n", "t.txt:8: forms for \"gehen\", which is not defined"},
      {base + "verb gehen p\nform gehen 0 0 : {X^^}\n", "t.txt:9: a stem reference"},
      {base + "join p %q e = =\n", "t.txt:8: unknown letter class \"%q\""},
      {base + "plural end=x : -; {}s{}\n", "t.txt:8: a rule's result holds \"{}\" once"},
      {base + "plural zz=1 : -; {}s\n", "t.txt:8: unknown rule condition \"zz=1\""},
      {base + "forms : a; b; c\n", "t.txt:8: forms lists 2 cells"},
      {base + "include other.txt\n", "t.txt:8: include is only allowed in language.txt"},
      {base + "negation ne around-first pas x\n",
       "t.txt:8: negation <word> before|after-first, or"},
      {base + "negation ne sideways\n", "t.txt:8: negation place is before, after-first or"},
      {base + "elision ne n'\n", "t.txt:8: elision <word> <written form> <letters>"},
      {base + "adjectives : a; -; b\n", "t.txt:8: \"-\" is not a word"},
      {base + "nouns x : a\n", "t.txt:8: nouns takes only its list"},
      {base + "adjectives\n", "t.txt:8: \"adjectives\" needs \": list\""},
      {base + "case k 5 0 : -; {}s\n", "t.txt:8: \"5\" is not a number from 1 to 4"},
      {base + "case k 1 0 : {}s\n", "t.txt:8: a rule lists <ending to strip|-> ; <result|->"},
      {base + "noun Haus n nope : Hauser\n", "t.txt:8: unknown declension \"nope\""},
      {base + "noun Haus x : Hauser\n", "t.txt:8: a noun's gender is m, f or n"},
      {base + "noun Haus n : Hau{ser\n", "t.txt:8: a word holds one of { } | ;"},
      {base + "noun Haus n : Hauser;\n", "t.txt:8: an empty word"},
      {base + "noun H|aus n : Hauser\n", "t.txt:8: a word holds one of { } | ;"},
      {base + "noun Haus n k x : Hauser\n", "t.txt:8: noun <singular> [m|f|n]"},
      {base + "noun : Hauser\n", "t.txt:8: noun <singular> [m|f|n]"},
      {base + "noun Haus n\n", "t.txt:8: \"noun\" needs \": list\""},
      {base + "noun Ha;us n : Hauser\n", "t.txt:8: a word holds one of { } | ;"},
      {base + "noun Haus n : " + std::string(65, 'a') + "\n", "t.txt:8: a word longer than 64"},
      {base + "noun Haus n : " + std::string(65 * 2, ';') + "\n", "t.txt:8: more than 64 list"},
      {base + "noun Haus n : Hauser;  \n", "t.txt:8: an empty word"},
      {base + ": Hauser\n", "t.txt:8: a line without a keyword"},
      {base + "ending 3 0 0 : a; b; c; d\n", "t.txt:8: \"3\" is not a number from 0 to 2"},
      {base + "ending 0 0 0 : a; b\n", "t.txt:8: ending <kind 0-2> <gender 0-2>"},
      {base + "determiner der : a; b\n", "t.txt:8: determiner <word> : 16 forms"},
      {base + "default en p+q\n", "t.txt:8: unknown paradigm \"q\""},
      {base + "default en p mood=1\n", "t.txt:8: a default line takes only flag="},
      {base + "join p t t = et stems=r\n", "t.txt:8: stems= lists capital stem letters"},
      {base + "participle-before-last x\n", "t.txt:8: participle-before-last takes no field"},
      {base + "row p 0 0\n", "t.txt:8: \"row\" needs \": list\""},
      {"vowels aeiou\nlanguage 1 en\nlanguage 2 it\n", "t.txt:3: a second language line"},
      {"paradigm p -\n", "language data declares no vowels"},
      {base + "verb " + std::string(100, 'a') + " p\n", "t.txt:8: a word longer than 64 bytes"},
      {base + std::string(5000, 'x') + "\n", "t.txt:8: line longer than 4096 bytes"},
      {base + std::string("row p 0 0 : a\0b\n", 16), "t.txt:8: control character"},
      {base + "noun Haus : Hae\ruser\n", "t.txt:8: control character"},
      {base + "noun Haus : Haeuser\r\r\n", "t.txt:8: control character"},
      {base + "verb gehen p\r\nnoun Haus : Haeuser\r\n" + std::string("noun Hof : H\0fe\n", 16),
       "t.txt:10: control character"},
      {base + "noun Haus : Haeuser\n" + std::string(5000, 'x') + std::string("\0\n", 2),
       "t.txt:9: line longer"},
  };
  // Only a prefix of the error is compared, so each expected text may stop early. The one case
  // with no line number, the missing vowels line, is reported for the data as a whole.
  for (const Case& c : cases) {
    const LoadResult r = LoadLanguageText(c.text, "t.txt");
    EXPECT_FALSE(r.ok()) << c.error;
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << "got: " << r.error;
  }
}

// A line holds at most 48 head fields after its keyword, however they are
// spaced; one more refuses the load.
TEST(Loader, HeadFieldsAreBounded) {
  struct Case {
    int flags;  // after "verb gehen p"
    std::string spacing;
    bool loads;
  };
  // Counting gehen and p, 46 flags make 48 fields after the keyword and load; 47 flags make 49 and
  // fail, whether tabs or spaces separate them.
  const std::vector<Case> cases = {
      {46, " ", true},
      {46, " \t  ", true},
      {47, " ", false},
      {47, "\t", false},
  };
  for (const Case& c : cases) {
    std::string text = std::string(kMinimal) + "verb gehen p";
    for (int i = 0; i < c.flags; ++i) text += c.spacing + "flag=f" + std::to_string(i);
    // The spacing left before the newline adds no field.
    text += c.spacing + "\n";
    const LoadResult r = LoadLanguageText(text, "t.txt");
    EXPECT_EQ(r.ok(), c.loads) << c.flags << " flags: " << r.error;
    if (!c.loads) {
      EXPECT_EQ(r.error, "t.txt:8: more than 48 fields");
    }
  }
}

// Noun lines load with their gender, class and plurals in order, blanks
// around the fields aside; "-" as the plural lists no plural form.
TEST(Loader, NounLinesListTheirForms) {
  // Tag names the case class k declared on the line before it; Obst lists "-" as its plural, and
  // the Haus line ends in "\r\n".
  const LoadResult r = LoadLanguageText(std::string(kMinimal) +
                                            "case k 4 0 : -; {}s\n"
                                            "noun  Bank\tf :  Banken ;Baenke \n"
                                            "noun Tag m k : Tage\n"
                                            "noun Obst : -\n"
                                            "noun Haus : Haeuser\r\n",
                                        "t.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  const Language& l = *r.language;
  struct Case {
    std::string form;
    int cell;  // 0 singular, 1 plural; -1: not listed
    int gender;
    bool has_class;
  };
  // Gender reads m as 0 and f as 1, and a noun line without one leaves -1. Only Tag names a class,
  // so only its declension is set.
  const std::vector<Case> cases = {
      {"Bank", 0, 1, false}, {"Banken", 1, 1, false},   {"Baenke", 1, 1, false},
      {"Tag", 0, 0, true},   {"Tage", 1, 0, true},      {"Obst", 0, -1, false},
      {"-", -1, -1, false},  {"Haeuser", 1, -1, false}, {"Haus", 0, -1, false},
  };
  for (const Case& c : cases) {
    const FormHits* hits = l.form_index.Find(c.form);
    // A negative cell marks a text that must not be indexed at all, such as the "-" in Obst's
    // line.
    if (c.cell < 0) {
      EXPECT_EQ(hits, nullptr) << c.form;
      continue;
    }
    ASSERT_NE(hits, nullptr) << c.form;
    ASSERT_EQ(hits->size(), 1u) << c.form;
    const FormEntry& e = l.entries[static_cast<size_t>(hits->front().entry)];
    EXPECT_EQ(hits->front().cell, c.cell) << c.form;
    EXPECT_TRUE(e.noun) << c.form;
    EXPECT_EQ(e.gender, c.gender) << c.form;
    EXPECT_EQ(e.declension >= 0, c.has_class) << c.form;
  }
  const FormHits* bank = l.form_index.Find("Bank");
  ASSERT_NE(bank, nullptr);
  const FormEntry& e = l.entries[static_cast<size_t>(bank->front().entry)];
  // cells[1] keeps both plurals of Bank in the order the line gave them.
  EXPECT_EQ(e.cells[1].ToVector(), (std::vector<std::string>{"Banken", "Baenke"}));
}

TEST(Loader, FoldersIncludeOnlyPlainNamesBesideThem) {
  {
    // The include resolves against the folder. "=" cells in a form line keep the paradigm's form,
    // so the third singular still comes from {R}t.
    TempFolder dir;
    dir.Write("language.txt", std::string(kMinimal) + "include verbs.txt\n");
    dir.Write("verbs.txt", "verb gehen p\nform gehen 1 0 : gehe; =; =; =; =; =\n");
    const LoadResult r = LoadLanguageFolder(dir.path(), 7);
    ASSERT_TRUE(r.ok()) << r.error;
    // Conjugate takes mood, time, person and number, followed by two further zeros. Person 0,
    // number 0 is the cell that the form line set to gehe.
    EXPECT_EQ(Conjugate(*r.language, "gehen", 1, 0, 0, 0, 0, 0), "gehe");
    EXPECT_EQ(Conjugate(*r.language, "gehen", 1, 0, 2, 0, 0, 0), "geht");
  }
  {
    TempFolder dir;
    // A name that reaches outside the folder is refused, with the line that asked for it.
    dir.Write("language.txt", std::string(kMinimal) + "include ../etc/passwd\n");
    const LoadResult r = LoadLanguageFolder(dir.path(), -1);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("language.txt:8: include <file name"), std::string::npos) << r.error;
  }
  {
    TempFolder dir;
    dir.Write("language.txt", std::string(kMinimal) + "include missing.txt\n");
    const LoadResult r = LoadLanguageFolder(dir.path(), -1);
    // A missing included file is reported by its name alone, with no line number.
    EXPECT_EQ(r.error, "missing.txt: cannot open the file");
  }
  {
    TempFolder dir;
    dir.Write("language.txt", std::string(kMinimal) + "include verbs.txt\n");
    dir.Write("verbs.txt", "verb gehen p\ninclude more.txt\n");
    const LoadResult r = LoadLanguageFolder(dir.path(), -1);
    // An include inside an included file fails, and the error names that file and its line.
    EXPECT_EQ(r.error.substr(0, 13), "verbs.txt:2: ") << r.error;
  }
  // Without a readable language.txt there is nothing to load, and the error names that file.
  EXPECT_EQ(LoadLanguageFolder("/nonexistent/folder", -1).error,
            "language.txt: cannot open the file");
}

// A separable verb answers "form.particle" in its finite forms and joins the
// particle in front of its non-personal forms.
TEST(Loader, SeparableParticles) {
  // ankommen is modelled on kommen, with the particle an.
  const LoadResult r = LoadLanguageText(std::string(kMinimal) +
                                            "verb kommen p\n"
                                            "form kommen 6 0 : gekommen\n"
                                            "like ankommen kommen - - sep=an\n",
                                        "t.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  // Personal cells give the base form, a dot, then the particle: komme.an for the first singular
  // and kommen.an for the third plural.
  EXPECT_EQ(Conjugate(*r.language, "ankommen", 1, 0, 0, 0, 0, 0), "komme.an");
  EXPECT_EQ(Conjugate(*r.language, "ankommen", 1, 0, 2, 1, 0, 0), "kommen.an");
  // The infinitive and participle put the particle in front instead, so an plus gekommen gives
  // angekommen.
  EXPECT_EQ(Conjugate(*r.language, "ankommen", 0, 0, 3, 2, 0, 0), "ankommen");
  EXPECT_EQ(Conjugate(*r.language, "ankommen", 6, 0, 3, 2, 0, 0), "angekommen");
}

// A made-up language with cases: noun classes, adjective endings, a
// determiner, junction rules for named stems and a default with a mix-in.
TEST(Loader, DeclensionAndNamedStemJoins) {
  // finden combines paradigms p and strong and names its stem P as fand, which the strong row uses
  // as {P}.
  const LoadResult r = LoadLanguageText(std::string(kMinimal) +
                                            "paradigm strong -\n"
                                            "row strong 1 1 : {P}; {P}st; {P}; {P}en; {P}t; {P}en\n"
                                            "join strong d st = est stems=P\n"
                                            "verb finden p+strong P=fand\n"
                                            "default ieren p flag=x\n"
                                            "case k 4 0 : -; {}s\n"
                                            "case k 3 1 end=n : -; -\n"
                                            "case k 3 1 : -; {}n\n"
                                            "noun Tag m k : Tage\n"
                                            "ending 0 0 0 : er; en; em; en\n"
                                            "declstem end=el : el; {}l\n"
                                            "determiner der : der; den; dem; des; die; die; der; der; "
                                            "das; das; dem; des; die; die; den; der\n",
                                        "t.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  const Language& l = *r.language;
  // The join rule for strong turns the ending st into est after a P stem ending in d, so fand plus
  // st gives fandest. fand plus en, in the next check, needs no join.
  EXPECT_EQ(Conjugate(l, "finden", 1, 1, 1, 0, 0, 0), "fandest");
  EXPECT_EQ(Conjugate(l, "finden", 1, 1, 0, 1, 0, 0), "fanden");
  // DeclineNoun's last two arguments are number and case. Tag, in class k, takes case 4 singular
  // from the rule "-; {}s", giving Tags.
  EXPECT_EQ(DeclineNoun(l, "Tag", 0, 0, 4).front(), "Tags");
  // In the plural, case 3 first checks the end=n rule. Tage does not end in n, so the {}n rule
  // appends n, giving Tagen.
  EXPECT_EQ(DeclineNoun(l, "Tag", 0, 1, 3).front(), "Tagen");
  // Starting from the plural Tage gives the same result, since the noun is found by either of its
  // forms.
  EXPECT_EQ(DeclineNoun(l, "Tage", 0, 1, 3).front(), "Tagen");
  // The first number picks the gender group, as the determiner below shows, and the third picks
  // the case. dunkel loses el and gains l by the declstem rule, giving dunkl, then takes er, the
  // first ending, for case 1.
  EXPECT_EQ(DeclineAdjective(l, "dunkel", 0, 0, 1, 0).front(), "dunkler");
  // The determiner's sixteen forms are four groups of four cases. Gender 2, case 3 is the third
  // form of the third group, dem, reached here from one of the determiner's own forms, die.
  EXPECT_EQ(DeclineAdjective(l, "die", 2, 0, 3, 0).front(), "dem");
  // A case without rules keeps the form; a kind without endings too.
  EXPECT_EQ(DeclineNoun(l, "Tag", 0, 0, 2).front(), "Tag");
  // With a last argument of 1 no ending line applies, so dunkel comes back as given.
  EXPECT_EQ(DeclineAdjective(l, "dunkel", 0, 0, 1, 1).front(), "dunkel");
}

// Forms that refer to each other in a circle, or fan out without end, give
// "-" instead of running on.
TEST(Loader, CircularAndRunawayReferencesGiveNoForm) {
  const LoadResult r = LoadLanguageText(
      std::string(kMinimal) +
          "verb a p\n"
          "form a 1 1 : {@1.1}; {b@1.1}; x; x; x; x\n"
          "verb b p\n"
          "form b 1 1 : {@1.1}; {a@1.1}; x; x; x; x\n"
          "verb c p\n"
          "form c 1 2 : {@1.3}{@1.3}{@1.3}|z; x; x; x; x; x\n"
          "form c 1 3 : {@1.2}{@1.2}{@1.2}|z; x; x; x; x; x\n"
          "verb d p\n"
          "form d 1 1 : {T}; x; x; x; x; x\n"
          "stem p T 1 1 0 0 -\n",
      "t.txt");
  ASSERT_TRUE(r.ok()) << r.error;
  const Language& l = *r.language;
  // a's first cell refers to itself, and its second refers to b's second cell, which refers back
  // to a's. Both give "-", while the plain third cell still gives x.
  EXPECT_EQ(Conjugate(l, "a", 1, 1, 0, 0, 0, 0), "-");
  EXPECT_EQ(Conjugate(l, "a", 1, 1, 1, 0, 0, 0), "-");
  EXPECT_EQ(Conjugate(l, "a", 1, 1, 2, 0, 0, 0), "x");
  // c's 1 2 and 1 3 rows each read the other three times over, so the references loop and multiply
  // at once.
  EXPECT_EQ(Conjugate(l, "c", 1, 2, 0, 0, 0, 0), "-");
  // d's only cell is the stem T, and the stem line derives T from paradigm p's 1 1 row, where d's
  // cell is that same {T}.
  EXPECT_EQ(Conjugate(l, "d", 1, 1, 0, 0, 0, 0), "-");
}

}  // namespace
}  // namespace verbforge
