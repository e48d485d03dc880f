// The bundled merge and choice tables, as the engine reads them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qob/roots/list_of_roots.h"
#include "qob/roots/transitivity.h"
#include "qob/types/word_types.h"

namespace qob {
namespace {

RootAnalysis Row(const char* type, int mood = 0, int time = 0, int person = 2, int number = 0,
                 int degree = 0) {
  RootAnalysis row;
  row.Type = type;
  row.Mood = mood;
  row.Time = time;
  row.Person = person;
  row.Number = number;
  row.Degree = degree;
  row.Root = "root";
  return row;
}

class BundledTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    loaded_ = tables_.LoadFile(std::string(QOB_TEST_BINARY_DIR) + "/data/RootTables.txt", &error);
    error_ = error;
  }
  void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

  // Merges `list` and chooses; the word's type, or "" when nothing is chosen.
  static RootWord Choose(std::vector<RootAnalysis> list, int* count = nullptr) {
    RootWord word;
    CListOfRoots roots(tables_, nullptr, list, word);
    if (count != nullptr) *count = roots.Count();
    if (!roots.Choose()) word.Type = "<none>";
    return word;
  }

  static RootTables tables_;
  static bool loaded_;
  static std::string error_;
};
RootTables BundledTablesTest::tables_;
bool BundledTablesTest::loaded_ = false;
std::string BundledTablesTest::error_;

TEST_F(BundledTablesTest, HoldsTheDocumentedExamples) {
  int count = 0;
  RootWord word = Choose({Row("VV", 4, 0, 0), Row("VV", 4, 0, 2)}, &count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(word.Mood, 4);
  EXPECT_EQ(word.Person, 0);
  word = Choose({Row("VV", 1), Row("VV", 4)}, &count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(word.Mood, 14);
  EXPECT_EQ(word.Person, 2);
  EXPECT_EQ(Choose({Row("DD")}).Type, "DD");
  EXPECT_EQ(Choose({Row("SS"), Row("AA"), Row("VV")}).Type, "ZB");
  EXPECT_EQ(Choose({Row("SS"), Row("AA"), Row("VV", 1, 1), Row("VV", 6)}).Type, "QB");
}

TEST_F(BundledTablesTest, AmbiguousVerbFormsBecomeOneAnalysis) {
  struct Case {
    const char* form;
    std::vector<RootAnalysis> analyses;  // in the order the reduction gives them
    int mood;
    int person;
    int number;
  };
  const Case cases[] = {
      {"hable", {Row("VV", 4, 0, 0), Row("VV", 4, 0, 2), Row("VV", 2, 0, 2)}, 7, 0, 0},
      {"hablen", {Row("VV", 4, 0, 2, 1), Row("VV", 2, 0, 2, 1)}, 7, 2, 1},
      {"habla", {Row("VV", 1, 0, 2), Row("VV", 2, 0, 1)}, 12, 2, 0},
      {"hablaba", {Row("VV", 1, 3, 0), Row("VV", 1, 3, 2)}, 1, 0, 0},
      {"hablamos", {Row("VV", 1, 0, 0, 1), Row("VV", 1, 1, 0, 1)}, 1, 0, 1},
      {"sea", {Row("BE", 4, 0, 0), Row("BE", 4, 0, 2), Row("BE", 2, 0, 2)}, 7, 0, 0},
      {"he", {Row("HA", 1, 0, 0), Row("HA", 2, 0, 1)}, 12, 0, 0},
      {"are",
       {Row("BE", 1, 0, 0, 1), Row("BE", 1, 0, 1), Row("BE", 1, 0, 1, 1), Row("BE", 1, 0, 2, 1)},
       1, 2, 1},
      // French forms shared by several rows.
      {"finissent",
       {Row("VV", 1, 0, 2, 1), Row("VV", 4, 0, 2, 1), Row("VV", 4, 3, 2, 1)}, 14, 2, 1},
      {"finit", {Row("VV", 1, 0, 2), Row("VV", 1, 1, 2)}, 1, 2, 0},
      {"portes", {Row("VV", 1, 0, 1), Row("VV", 4, 0, 1)}, 14, 1, 0},
      {"vins", {Row("VV", 1, 1, 0), Row("VV", 1, 1, 1)}, 1, 0, 0},
      // Italian.
      {"lavori",
       {Row("VV", 1, 0, 1), Row("VV", 4, 0, 0), Row("VV", 4, 0, 1), Row("VV", 4, 0, 2),
        Row("VV", 2, 0, 2)},
       14, 1, 0},
      {"sono", {Row("BE", 1, 0, 0), Row("BE", 1, 0, 2, 1)}, 1, 2, 1},
      // German: the past tense, also the Konjunktiv II of a weak verb, and
      // the second singular of a stem in s, read as the third person.
      {"ging", {Row("VV", 1, 1, 0), Row("VV", 1, 1, 2)}, 1, 2, 0},
      {"waren", {Row("BE", 1, 1, 0, 1), Row("BE", 1, 1, 2, 1)}, 1, 2, 1},
      {"machte",
       {Row("VV", 1, 1, 0), Row("VV", 1, 1, 2), Row("VV", 4, 3, 0), Row("VV", 4, 3, 2)}, 1, 2, 0},
      {"machten",
       {Row("VV", 1, 1, 0, 1), Row("VV", 1, 1, 2, 1), Row("VV", 4, 3, 0, 1),
        Row("VV", 4, 3, 2, 1)},
       1, 2, 1},
      {"isst", {Row("VV", 1, 0, 1), Row("VV", 1, 0, 2)}, 1, 2, 0},
      {"reist",
       {Row("VV", 1, 0, 1), Row("VV", 1, 0, 2), Row("VV", 1, 0, 1, 1), Row("VV", 2, 0, 1, 1)},
       1, 2, 0},
      // A modal verb's present singular, which has no ending; a stem in t,
      // d or consonant + n, whose e makes four readings of one form.
      {"kann", {Row("VV", 1, 0, 0), Row("VV", 1, 0, 2)}, 1, 2, 0},
      {"wartet",
       {Row("VV", 1, 0, 1, 1), Row("VV", 1, 0, 2), Row("VV", 4, 0, 1, 1), Row("VV", 2, 0, 1, 1)},
       1, 2, 0},
      // "sei": the subjunctive's first and third singular and the du
      // imperative, read as the imperative.
      {"sei", {Row("BE", 4, 0, 0), Row("BE", 4, 0, 2), Row("BE", 2, 0, 1)}, 2, 1, 0},
      {"passt",
       {Row("VV", 1, 0, 1), Row("VV", 1, 0, 1, 1), Row("VV", 1, 0, 2), Row("VV", 2, 0, 1, 1)},
       1, 2, 0},
  };
  for (const Case& c : cases) {
    int count = 0;
    const RootWord word = Choose(c.analyses, &count);
    EXPECT_EQ(count, 1) << c.form;
    EXPECT_EQ(word.Mood, c.mood) << c.form;
    EXPECT_EQ(word.Person, c.person) << c.form;
    EXPECT_EQ(word.Number, c.number) << c.form;
  }
}

// The analyses of each form of a whole paradigm, as the reduction gives
// them, come to one reading with a type: a form the tables do not know
// leaves its word untranslated in the sentence.
TEST_F(BundledTablesTest, SubjunctiveAndImperfectFormsOfRomanceVerbsGetOneReading) {
  struct Case {
    const char* form;
    std::vector<RootAnalysis> analyses;
    const char* type;
    int mood;
    int time;
    int person;
    int number;
  };
  const Case cases[] = {
      // Italian: a stem in -i makes the second plural's subjunctive the indicative's.
      {"mangiate",
       {Row("VV", 1, 0, 1, 1), Row("VV", 4, 0, 1, 1), Row("VV", 2, 0, 1, 1), Row("VV", 6, 0, 2, 1)},
       "VV",
       12,
       0,
       1,
       1},
      {"mangiassi", {Row("VV", 4, 3, 0), Row("VV", 4, 3, 1)}, "VV", 4, 3, 0, 0},
      {"avessi", {Row("VA", 4, 3, 0), Row("VA", 4, 3, 1)}, "VA", 4, 3, 0, 0},
      {"abbiate", {Row("VV", 4, 0, 1, 1), Row("VV", 2, 0, 1, 1)}, "VV", 7, 0, 1, 1},
      {"siate", {Row("BE", 4, 0, 1, 1), Row("BE", 2, 0, 1, 1)}, "BE", 7, 0, 1, 1},
      // French: imperfect indicative and subjunctives of the plural.
      {"parlions", {Row("VV", 1, 3, 0, 1), Row("VV", 4, 0, 0, 1)}, "VV", 1, 3, 0, 1},
      {"parliez", {Row("VV", 1, 3, 1, 1), Row("VV", 4, 0, 1, 1)}, "VV", 1, 3, 1, 1},
      {"finissions",
       {Row("VV", 1, 3, 0, 1), Row("VV", 4, 0, 0, 1), Row("VV", 4, 3, 0, 1)},
       "VV",
       1,
       3,
       0,
       1},
      {"finisse", {Row("VV", 4, 0, 0), Row("VV", 4, 0, 2), Row("VV", 4, 3, 0)}, "VV", 4, 0, 0, 0},
      {"finisses", {Row("VV", 4, 0, 1), Row("VV", 4, 3, 1)}, "VV", 4, 0, 1, 0},
      // French simple past of the first and second singular that is also
      // the masculine plural participle.
      {"voulus", {Row("VV", 1, 1, 0), Row("VV", 1, 1, 1), Row("VV", 6, 0, 2, 1)}, "VV", 1, 1, 0, 0},
      {"sois", {Row("BE", 4, 0, 0), Row("BE", 4, 0, 1), Row("BE", 2, 0, 1)}, "BE", 4, 0, 0, 0},
      // The same with the pronoun "soi" read with a plural ending before it.
      {"sois",
       {Row("OO", 0, 0, 2, 1), Row("BE", 4, 0, 0), Row("BE", 4, 0, 1), Row("BE", 2, 0, 1)},
       "BE",
       4,
       0,
       0,
       0},
      {"aie", {Row("HA", 4, 0, 0), Row("HA", 2, 0, 1)}, "HA", 4, 0, 0, 0},
      // A plural noun or adjective that is also such a form: the noun or
      // the verb, which the words around choose; the adjective before a
      // subjunctive of the verb to be.
      {"uscite",
       {Row("SS", 0, 0, 2, 1), Row("VV", 1, 0, 1, 1), Row("VV", 2, 0, 1, 1), Row("VV", 6, 0, 2, 1)},
       "SV",
       12,
       0,
       1,
       1},
      {"amate",
       {Row("AA", 0, 0, 2, 1), Row("VV", 1, 0, 1, 1), Row("VV", 4, 0, 1, 1), Row("VV", 2, 0, 1, 1)},
       "XI",
       12,
       0,
       1,
       1},
      {"stessi", {Row("AA", 0, 0, 2, 1), Row("BE", 4, 3, 0), Row("BE", 4, 3, 1)}, "AA", 0, 0, 2, 1},
  };
  for (const Case& c : cases) {
    const RootWord word = Choose(c.analyses);
    EXPECT_EQ(word.Type, c.type) << c.form;
    EXPECT_EQ(word.Mood, c.mood) << c.form;
    EXPECT_EQ(word.Tense, c.time) << c.form;
    EXPECT_EQ(word.Person, c.person) << c.form;
    EXPECT_EQ(word.Number, c.number) << c.form;
  }
}

// A verb without "ge" in its participle spells the present's third
// singular (and more) with it: the tables keep both readings, and the
// words around it choose (the participle after haben or sein at the
// clause's end, the present elsewhere: "sie studiert", "sie hat studiert").
TEST_F(BundledTablesTest, PresentThatIsAlsoTheParticipleKeepsBothReadings) {
  const std::vector<std::pair<const char*, std::vector<RootAnalysis>>> cases = {
      {"besucht",
       {Row("VV", 1, 0, 1, 1), Row("VV", 1, 0, 2), Row("VV", 2, 0, 1, 1), Row("VV", 6)}},
      {"verpasst",
       {Row("VV", 1, 0, 1), Row("VV", 1, 0, 1, 1), Row("VV", 1, 0, 2), Row("VV", 2, 0, 1, 1),
        Row("VV", 6)}},
      {"erk\u00e4ltet",
       {Row("VV", 1, 0, 1, 1), Row("VV", 1, 0, 2), Row("VV", 4, 0, 1, 1), Row("VV", 2, 0, 1, 1),
        Row("VV", 6)}},
  };
  for (const auto& [form, analyses] : cases) {
    int count = 0;
    Choose(analyses, &count);
    EXPECT_EQ(count, 2) << form;
  }
}

TEST_F(BundledTablesTest, ChoosesTypesForTheCombinationsOfTheReduction) {
  struct Case {
    const char* what;
    std::vector<RootAnalysis> analyses;
    const char* type;
    bool plural_mark;
  };
  const Case cases[] = {
      {"plural noun", {Row("SS", 0, 0, 2, 1)}, "SS", true},
      {"feminine plural adjective", {Row("AA", 0, 0, 2, 1)}, "AA", true},
      {"English superlative", {Row("AA", 0, 0, 2, 0, 2)}, "AA", false},
      {"gerund", {Row("VV", 5)}, "VG", false},
      {"participle, plural", {Row("VV", 6, 0, 2, 1)}, "VP", true},
      {"English past and participle", {Row("VV", 1, 1), Row("VV", 6)}, "VD", false},
      {"French present and participle", {Row("VV", 1), Row("VV", 6)}, "VD", false},
      {"French plural noun and second singular of two moods",
       {Row("SS", 0, 0, 2, 1), Row("VV", 1, 0, 1), Row("VV", 4, 0, 1)}, "SV", true},
      {"French plural noun and simple past",
       {Row("SS", 0, 0, 2, 1), Row("VV", 1, 1, 0), Row("VV", 1, 1, 1)}, "SV", true},
      {"noun and adjective", {Row("SS", 0, 0, 2, 1), Row("AA", 0, 0, 2, 1)}, "XJ", true},
      {"plural noun and verb", {Row("SS", 0, 0, 2, 1), Row("VV", 1, 0, 1)}, "SV", true},
      {"English plural noun and third person",
       {Row("SS", 0, 0, 2, 1), Row("VV", 1, 0, 2)}, "UL", true},
      {"adjective and participle", {Row("AA", 0, 0, 2, 1), Row("VV", 6, 0, 2, 1)}, "UH", true},
      {"Italian plural adjective, simple past and participle",
       {Row("AA", 0, 0, 2, 1), Row("VV", 1, 1), Row("VV", 6, 0, 2, 1)}, "UH", true},
      {"German adjective, present third singular and participle (bezahlt)",
       {Row("AA"), Row("VV", 1), Row("VV", 6)}, "UH", false},
      {"German adjective, past plural and participle (verloren)",
       {Row("AA"), Row("VV", 1, 1, 2, 1), Row("VV", 6)}, "UH", false},
      {"German adjective, present and participle without ge",
       {Row("AA"), Row("VV", 1, 0, 1, 1), Row("VV", 1, 0, 2), Row("VV", 2, 0, 1, 1), Row("VV", 6)},
       "UH", false},
      {"German infinitive that is also the participle (vergessen)", {Row("VV"), Row("VV", 6)},
       "VV", false},
      {"German participle that is also the past plural (bestanden)",
       {Row("VV", 1, 1, 0, 1), Row("VV", 1, 1, 2, 1), Row("VV", 6)}, "VP", false},
      {"German adjective, past plural and participle",
       {Row("AA"), Row("VV", 1, 1, 0, 1), Row("VV", 1, 1, 2, 1), Row("VV", 6)}, "UH", false},
      {"noun, adjective and gerund", {Row("SS"), Row("AA"), Row("VV", 5)}, "UM", false},
      {"known word of noun and adverb", {Row("SS"), Row("DD")}, "XK", false},
      {"known word without a type", {Row("SS"), Row("AO"), Row("VV"), Row("DD")}, "UR", false},
  };
  for (const Case& c : cases) {
    const RootWord word = Choose(c.analyses);
    EXPECT_EQ(word.Type, c.type) << c.what;
    EXPECT_EQ(word.PluralMark, c.plural_mark) << c.what;
  }
}

TEST_F(BundledTablesTest, EverySimpleTenseAndPersonHasAChoice) {
  const int tenses[][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {3, 0}, {4, 0}, {4, 3}, {4, 1}, {2, 0}};
  for (const char* type : {"VV", "VA", "BE", "HA"}) {
    for (const auto& tense : tenses) {
      for (int person = 0; person < 3; ++person) {
        for (int number = 0; number < 2; ++number) {
          if (tense[0] == 2 && person == 0 && number == 0) continue;  // no such form
          const RootWord word = Choose({Row(type, tense[0], tense[1], person, number)});
          EXPECT_NE(word.Type, "<none>") << type << " " << tense[0] << tense[1] << person << number;
          EXPECT_EQ(word.Mood, tense[0]);
          EXPECT_EQ(word.Tense, tense[1]);
          EXPECT_EQ(word.Person, person);
          EXPECT_EQ(word.Number, number);
        }
      }
    }
    for (int mood : {0, 5, 6}) {
      EXPECT_NE(Choose({Row(type, mood)}).Type, "<none>") << type << " mood " << mood;
    }
  }
}

// Every type a choice gives is a code the suite knows: a code of the type
// table, a verb type that transitivity narrows, or a category of the word
// reduction library kept as it is.
TEST_F(BundledTablesTest, ResultTypesAreKnownCodes) {
  const std::set<std::string> reduction_types = {
      "BE", "HA", "VA", "AO", "OO", "OD", "OG", "OI", "OS", "OL", "OA", "AF",
      "MG", "MU", "AE", "AP", "AL", "AD", "RD", "RI"};
  size_t entries = 0;
  for (int n = RootTables::kMinChoice; n <= RootTables::kMaxChoice; ++n) {
    for (const RootTableEntry& entry : tables_.Choice(n)) {
      ++entries;
      const std::string& type = entry.Result.Type;
      EXPECT_TRUE(FindWordType(type) >= 0 || FindTransitivityRow(type) != nullptr ||
                  reduction_types.count(type) == 1)
          << type;
    }
  }
  EXPECT_GT(entries, 600u);
}

}  // namespace
}  // namespace qob
