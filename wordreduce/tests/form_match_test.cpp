// Form matching: German against the conjugation library and its bundled
// tables; the call counts, the forced failures and the other languages'
// cases against a table of forms standing in for it.
#include "form_match.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bundled_languages.h"
#include "table_conjugator.h"
#include "verbforge/codes.h"

namespace stemora {
namespace {

using test::TableConjugator;

CHandleData Handle(int slot, const std::string& word) { return CHandleData(nullptr, slot, word); }

TEST(EqualsIgnoringSharpSTest, SharpSAndDoubleSAreTheSameSpelling) {
  EXPECT_TRUE(EqualsIgnoringSharpS("gro\xDF", "gro\xDF"));
  EXPECT_TRUE(EqualsIgnoringSharpS("gro\xDF", "gross"));
  EXPECT_TRUE(EqualsIgnoringSharpS("schlie\xDFt", "schliesst"));
  EXPECT_FALSE(EqualsIgnoringSharpS("gro\xDF", "gros"));
  EXPECT_FALSE(EqualsIgnoringSharpS("gross", "grosse"));
  EXPECT_TRUE(EqualsIgnoringSharpS("", ""));
}

TEST(MatchNounFormsTest, PluralGivesOneAnalysisAndNoSingularIsGenerated) {
  TableConjugator forms;
  forms.Concord("casa", 0, 1, 0, "casas");
  CHandleData casas = Handle(kSpanishSlot, "casas");
  EXPECT_EQ(MatchNounForms(forms, casas, "casa"), 1);
  ASSERT_EQ(casas.Types.size(), 1u);
  EXPECT_EQ(casas.Types[0].Root, "casa");
  EXPECT_EQ(casas.Types[0].Type, "SS");
  EXPECT_EQ(casas.Types[0].Number, 1);
  EXPECT_EQ(casas.Types[0].Person, 2);

  CHandleData casa = Handle(kSpanishSlot, "casa");
  EXPECT_EQ(MatchNounForms(forms, casa, "casa"), 0);
  EXPECT_TRUE(casa.Types.empty());
  EXPECT_EQ(forms.open_users, 0);
  EXPECT_EQ(forms.users_opened, 2);
}

TEST(MatchAdjectiveFormsTest, FeaturesOfTheFirstEqualForm) {
  TableConjugator forms;
  forms.Concord("blanco", 1, 1, 0, "blancas");
  forms.Concord("blanco", 1, 0, 2, "blanqu\xEDsima");
  CHandleData blancas = Handle(kSpanishSlot, "blancas");
  ASSERT_EQ(MatchAdjectiveForms(forms, blancas, "blanco", "AA"), 1);
  ASSERT_EQ(blancas.Types.size(), 1u);
  EXPECT_EQ(blancas.Types[0].Gender, 1);
  EXPECT_EQ(blancas.Types[0].Number, 1);
  EXPECT_EQ(blancas.Types[0].Degree, 0);
  EXPECT_EQ(blancas.Types[0].Type, "AA");

  CHandleData superlative = Handle(kSpanishSlot, "blanqu\xEDsima");
  ASSERT_EQ(MatchAdjectiveForms(forms, superlative, "blanco", "AO"), 1);
  EXPECT_EQ(superlative.Types[0].Degree, 2);
  EXPECT_EQ(superlative.Types[0].Gender, 1);
  EXPECT_EQ(superlative.Types[0].Type, "AO");
}

TEST(MatchAdjectiveFormsTest, EnglishTriesTheDegreesOnlyWithGenderAndNumberZero) {
  TableConjugator forms;
  forms.Concord("big", 0, 0, 1, "bigger");
  forms.Concord("big", 1, 1, 0, "bigs");  // never asked on English
  CHandleData bigger = Handle(kEnglishSlot, "bigger");
  ASSERT_EQ(MatchAdjectiveForms(forms, bigger, "big", "AA"), 1);
  EXPECT_EQ(bigger.Types[0].Degree, 1);
  CHandleData bigs = Handle(kEnglishSlot, "bigs");
  EXPECT_EQ(MatchAdjectiveForms(forms, bigs, "big", "AA"), 0);
  CHandleData spanish = Handle(kSpanishSlot, "bigs");
  EXPECT_EQ(MatchAdjectiveForms(forms, spanish, "big", "AA"), 1);
}

TEST(MatchAdjectiveFormsTest, GermanPluralsAreAskedWithGenderZeroOnly) {
  TableConjugator forms;
  forms.Adjective("klein", 1, 1, 1, 0, "kleinX");
  CHandleData handle = Handle(kGermanSlot, "kleinX");
  EXPECT_EQ(MatchAdjectiveForms(forms, handle, "klein", "AA"), 0);
}

// A small verb table: two enumerated rows, one flagged row and the three
// non-personal moods listed as rows, which are never conjugated as rows.
TableConjugator VerbTable() {
  TableConjugator forms;
  forms.rows = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 1}, {5, 0, 0}, {6, 0, 0}};
  forms.Verb("cantar", 1, 0, {"canto", "cantas", "canta", "cantamos", "cant\xE1is", "cantan"});
  forms.Verb("cantar", 1, 1,
             {"cant\xE9", "cantaste", "cant\xF3", "cantamos", "cantasteis", "cantaron"});
  forms.Verb("cantar", 2, 0, {"-", "canta", "cante", "cantemos", "cantad", "canten"});
  forms.NonPersonal("cantar", 0, "cantar");
  forms.NonPersonal("cantar", 5, "cantando");
  forms.NonPersonal("cantar", 6, "cantado");
  forms.Concord("cantado", 1, 1, 0, "cantadas");
  // A German declension of the participle (feminine singular dative, weak).
  forms.Adjective("cantado", 1, 0, 3, 1, "cantadem");
  return forms;
}

TEST(MatchVerbFormsTest, EveryEqualPersonalFormIsAnAnalysis) {
  TableConjugator forms = VerbTable();
  CHandleData handle = Handle(kSpanishSlot, "cantamos");
  ASSERT_EQ(MatchVerbForms(forms, handle, "cantar", "VV"), 1);
  ASSERT_EQ(handle.Types.size(), 2u);  // present and preterite, first plural
  EXPECT_EQ(handle.Types[0].Time, 0);
  EXPECT_EQ(handle.Types[1].Time, 1);
  for (const CType& type : handle.Types) {
    EXPECT_EQ(type.Root, "cantar");
    EXPECT_EQ(type.Type, "VV");
    EXPECT_EQ(type.Mood, 1);
    EXPECT_EQ(type.Person, 0);
    EXPECT_EQ(type.Number, 1);
  }
  // The flagged row and the non-personal rows are never conjugated as rows.
  for (const std::string& call : forms.conjugations) {
    EXPECT_NE(call.rfind("cantar 2 ", 0), 0u) << call;
    const bool non_personal = call.rfind("cantar 0 ", 0) == 0 || call.rfind("cantar 5 ", 0) == 0 ||
                              call.rfind("cantar 6 ", 0) == 0;
    if (non_personal) {
      EXPECT_NE(call.find(" 3 2"), std::string::npos) << call;
    }
  }
  EXPECT_EQ(forms.conjugations.size(), 2u * 6u + 3u);
  EXPECT_EQ(forms.open_users, 0);
}

TEST(MatchVerbFormsTest, NonPersonalFormsAndTheParticipleAsAdjective) {
  struct Case {
    int slot;
    const char* word;
    int mood;  // -1: no analysis
    int gender;
    int number;
  };
  const Case cases[] = {
      {kSpanishSlot, "cantar", 0, 0, 0},    {kSpanishSlot, "cantando", 5, 0, 0},
      {kSpanishSlot, "cantado", 6, 0, 0},   {kSpanishSlot, "cantadas", 6, 1, 1},
      {kEnglishSlot, "cantadas", -1, 0, 0},  // English participles are no adjective roots
  };
  for (const Case& c : cases) {
    TableConjugator forms = VerbTable();
    CHandleData handle = Handle(c.slot, c.word);
    ASSERT_EQ(MatchVerbForms(forms, handle, "cantar", "VV"), c.mood >= 0 ? 1 : 0) << c.word;
    if (c.mood < 0) continue;
    ASSERT_EQ(handle.Types.size(), 1u) << c.word;
    const CType& type = handle.Types[0];
    EXPECT_EQ(type.Root, "cantar") << c.word;
    EXPECT_EQ(type.Mood, c.mood) << c.word;
    EXPECT_EQ(type.Time, 0) << c.word;
    EXPECT_EQ(type.Person, 2) << c.word;
    EXPECT_EQ(type.Gender, c.gender) << c.word;
    EXPECT_EQ(type.Number, c.number) << c.word;
    EXPECT_EQ(forms.open_users, 0);
  }
}

// The conjugation library's German over its bundled tables.
class GermanFormsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::OpenBundledConjugation(); }
};

// Each analysis as "root n<number>" or, for verbs, "m<mood> t<time>
// p<person> n<number>"; adjectives add "g<gender> d<degree>".
std::vector<std::string> Features(const CHandleData& handle) {
  std::vector<std::string> out;
  for (const CType& t : handle.Types) {
    out.push_back(t.Root + " m" + std::to_string(t.Mood) + " t" + std::to_string(t.Time) + " p" +
                  std::to_string(t.Person) + " n" + std::to_string(t.Number) + " g" +
                  std::to_string(t.Gender) + " d" + std::to_string(t.Degree));
  }
  return out;
}

// Kept forms: a conjugator that keeps the forms it made gives, for each
// word in turn, the analyses a fresh one gives, asks the library once per
// verb and language, and keeps nothing for a language that is not open.
TEST(MatchVerbFormsTest, KeptFormsGiveTheAnalysesOfFreshOnes) {
  struct Case {
    int slot;
    const char* word;
  };
  const Case cases[] = {
      {kSpanishSlot, "cantamos"},
      {kSpanishSlot, "cantadas"},
      {kSpanishSlot, "cantado"},
      // English shares the infinitive but neither its forms nor its lack of
      // participle adjectives.
      {kEnglishSlot, "cantadas"},
      {kEnglishSlot, "cantamos"},
      {kSpanishSlot, "cantadas"},
      {kSpanishSlot, "cantando"},
      {kSpanishSlot, "cantaban"},
      {kEnglishSlot, "cantado"},
      // German declines the participle instead.
      {kGermanSlot, "cantadem"},
      {kGermanSlot, "cantadas"},
      {kGermanSlot, "cantamos"},
  };
  TableConjugator kept = VerbTable();
  kept.kept_forms = std::make_shared<VerbFormCache>();
  for (const Case& c : cases) {
    TableConjugator fresh = VerbTable();
    CHandleData expected = Handle(c.slot, c.word);
    const int found = MatchVerbForms(fresh, expected, "cantar", "VV");
    CHandleData handle = Handle(c.slot, c.word);
    EXPECT_EQ(MatchVerbForms(kept, handle, "cantar", "VV"), found) << c.word;
    EXPECT_EQ(Features(handle), Features(expected)) << c.slot << " " << c.word;
  }
  EXPECT_EQ(kept.users_opened, 3);
  EXPECT_EQ(kept.open_users, 0);
  EXPECT_EQ(kept.kept_forms->Size(), 3u);

  TableConjugator closed = VerbTable();
  closed.rows.clear();
  closed.kept_forms = std::make_shared<VerbFormCache>();
  CHandleData handle = Handle(kSpanishSlot, "cantar");
  EXPECT_EQ(MatchVerbForms(closed, handle, "cantar", "VV"), 1);
  EXPECT_EQ(closed.kept_forms->Size(), 0u);
}

TEST(VerbFormCacheTest, StaysWithinItsBoundAndKeepsTheLastVerb) {
  VerbFormCache cache;
  const auto forms = std::make_shared<VerbForms>();
  forms->rows = 3;
  for (size_t i = 0; i <= VerbFormCache::kMaxVerbs; ++i) {
    cache.Keep("0", "v" + std::to_string(i), forms);
  }
  EXPECT_LE(cache.Size(), VerbFormCache::kMaxVerbs);
  const std::string last = "v" + std::to_string(VerbFormCache::kMaxVerbs);
  EXPECT_NE(cache.Find("0", last, 3), nullptr);
  EXPECT_EQ(cache.Find("1", last, 3), nullptr);
  // Forms made while the language had other rows are not these.
  EXPECT_EQ(cache.Find("0", last, 4), nullptr);
}

TEST_F(GermanFormsTest, NounsAreFoundAmongTheDeclensionsOfEachPluralVariant) {
  struct Case {
    const char* word;
    const char* root;
    int number;  // -1: no analysis
  };
  const Case cases[] = {
      {"Hauses", "Haus", 0},
      {"H\xE4user", "Haus", 1},
      {"H\xE4usern", "Haus", 1},  // dative plural
      {"Hausen", "Haus", -1},
      {"Hause", "Haus", 0},  // the old dative: "nach Hause"
      // Bank has two plurals; the dative of the second is found too.
      {"Banken", "Bank", 1},
      {"B\xE4nke", "Bank", 1},
      {"B\xE4nken", "Bank", 1},
      // A feminine noun takes no ending in the singular.
      {"Banks", "Bank", -1},
      {"Banke", "Bank", -1},
  };
  for (const Case& c : cases) {
    CHandleData handle = Handle(kGermanSlot, c.word);
    EXPECT_EQ(MatchNounForms(Verbforge(), handle, c.root), c.number >= 0 ? 1 : 0) << c.word;
    if (c.number < 0) continue;
    ASSERT_EQ(handle.Types.size(), 1u) << c.word;
    EXPECT_EQ(handle.Types[0].Number, c.number) << c.word;
    EXPECT_EQ(handle.Types[0].Type, "SS") << c.word;
  }
}

TEST_F(GermanFormsTest, AdjectivesInEveryDegreeCaseAndKind) {
  struct Case {
    const char* word;
    const char* root;
    const char* features;  // "" no analysis
  };
  const Case cases[] = {
      {"kleinen", "klein", "klein m0 t0 p2 n0 g0 d0"},
      {"kleineres", "klein", "klein m0 t0 p2 n0 g2 d1"},
      {"kleinsten", "klein", "klein m0 t0 p2 n0 g0 d2"},
      {"gr\xF6\xDFte", "gro\xDF", "gro\xDF m0 t0 p2 n0 g0 d2"},  // größte
      {"kleinerX", "klein", ""},
  };
  for (const Case& c : cases) {
    CHandleData handle = Handle(kGermanSlot, c.word);
    EXPECT_EQ(MatchAdjectiveForms(Verbforge(), handle, c.root, "AA"), *c.features ? 1 : 0)
        << c.word;
    EXPECT_EQ(Features(handle),
              *c.features ? std::vector<std::string>{c.features} : std::vector<std::string>{})
        << c.word;
  }
}

TEST_F(GermanFormsTest, VerbsWithSharpSAndTheNoFormText) {
  struct Case {
    const char* word;
    const char* infinitive;
    std::vector<std::string> analyses;
  };
  const std::string schliessen = "schlie\xDF" "en";
  const Case cases[] = {
      // Second singular and plural, third singular, and the imperative plural.
      {"schliesst", schliessen.c_str(),
       {schliessen + " m1 t0 p1 n0 g0 d0", schliessen + " m1 t0 p1 n1 g0 d0",
        schliessen + " m1 t0 p2 n0 g0 d0", schliessen + " m2 t0 p1 n1 g0 d0"}},
      {"schloss", schliessen.c_str(),
       {schliessen + " m1 t1 p0 n0 g0 d0", schliessen + " m1 t1 p2 n0 g0 d0"}},
      {"geschlossen", schliessen.c_str(), {schliessen + " m6 t0 p2 n0 g0 d0"}},
      // The participle as an adjective.
      {"geschlossene", schliessen.c_str(), {schliessen + " m6 t0 p2 n0 g0 d0"}},
      // "-" is the library's "no form" (können has no imperative): it never
      // stands for a word.
      {"-", "k\xF6nnen", {}},
  };
  for (const Case& c : cases) {
    CHandleData handle = Handle(kGermanSlot, c.word);
    EXPECT_EQ(MatchVerbForms(Verbforge(), handle, c.infinitive, "VV"), c.analyses.empty() ? 0 : 1)
        << c.word;
    EXPECT_EQ(Features(handle), c.analyses) << c.word;
  }
}

TEST(FormMatchTest, NoUserHandleGivesNothing) {
  TableConjugator forms = VerbTable();
  forms.fail_open = true;
  CHandleData handle = Handle(kSpanishSlot, "cantamos");
  EXPECT_EQ(MatchVerbForms(forms, handle, "cantar", "VV"), 0);
  EXPECT_EQ(MatchNounForms(forms, handle, "cantar"), 0);
  EXPECT_EQ(MatchAdjectiveForms(forms, handle, "cantado", "AA"), 0);
  EXPECT_TRUE(handle.Types.empty());
  EXPECT_TRUE(forms.conjugations.empty());
}

}  // namespace
}  // namespace stemora
