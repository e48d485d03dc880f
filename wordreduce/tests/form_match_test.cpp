// Form matching against a table of forms standing in for the conjugation
// library.
#include "form_match.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(MatchNounFormsTest, GermanNounsAreFoundAmongTheDeclensionsOfEachNumber) {
  TableConjugator forms;
  // Haus: singular cases; two plural variants, the second declined.
  forms.Noun("Haus", 0, 1, {"Haus"});
  forms.Noun("Haus", 0, 4, {"Hauses", "Haus"});
  forms.ConcordVariants("Haus", 0, 1, 0, {"H\xE4user", "Hause"});
  forms.Noun("H\xE4user", 1, 3, {"H\xE4usern"});
  forms.Noun("Hause", 1, 1, {"Hausen"});

  struct Case {
    const char* word;
    int number;  // -1: no analysis
  };
  for (const Case& c :
       {Case{"Hauses", 0}, Case{"H\xE4usern", 1}, Case{"Hausen", 1}, Case{"Hausens", -1}}) {
    CHandleData handle = Handle(kGermanSlot, c.word);
    EXPECT_EQ(MatchNounForms(forms, handle, "Haus"), c.number >= 0 ? 1 : 0) << c.word;
    if (c.number >= 0) {
      ASSERT_EQ(handle.Types.size(), 1u) << c.word;
      EXPECT_EQ(handle.Types[0].Number, c.number) << c.word;
      EXPECT_EQ(handle.Types[0].Root, "Haus");
    }
  }
  EXPECT_EQ(forms.open_users, 0);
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

TEST(MatchAdjectiveFormsTest, GermanDeclinesEveryDegreeCaseAndKind) {
  TableConjugator forms;
  forms.Concord("klein", 0, 0, 1, "kleiner");
  forms.Adjective("klein", 1, 0, 3, 1, "kleinen");
  forms.Adjective("kleiner", 2, 0, 2, 2, "kleineres");
  forms.Adjective("klein", 1, 1, 1, 0, "kleinX");  // plural with gender 1: never asked
  struct Case {
    const char* word;
    int gender, number, degree;
  };
  for (const Case& c : {Case{"kleinen", 1, 0, 0}, Case{"kleineres", 2, 0, 1}}) {
    CHandleData handle = Handle(kGermanSlot, c.word);
    ASSERT_EQ(MatchAdjectiveForms(forms, handle, "klein", "AA"), 1) << c.word;
    EXPECT_EQ(handle.Types[0].Gender, c.gender) << c.word;
    EXPECT_EQ(handle.Types[0].Number, c.number) << c.word;
    EXPECT_EQ(handle.Types[0].Degree, c.degree) << c.word;
    EXPECT_EQ(handle.Types[0].Root, "klein") << c.word;
  }
  CHandleData skipped = Handle(kGermanSlot, "kleinX");
  EXPECT_EQ(MatchAdjectiveForms(forms, skipped, "klein", "AA"), 0);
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

TEST(MatchVerbFormsTest, GermanSharpSAndTheNoFormText) {
  TableConjugator forms;
  forms.rows = {{1, 0, 0}};
  forms.Verb(
      "schlie\xDF"
      "en",
      1, 0,
      {"schlie\xDF"
       "e",
       "schlie\xDFt", "schlie\xDFt",
       "schlie\xDF"
       "en",
       "schlie\xDFt",
       "schlie\xDF"
       "en"});
  CHandleData handle = Handle(kGermanSlot, "schliesst");
  ASSERT_EQ(MatchVerbForms(forms, handle,
                           "schlie\xDF"
                           "en",
                           "VV"),
            1);
  EXPECT_EQ(handle.Types.size(), 3u);  // second and third singular, second plural

  // "-" is the library's "no form": it never stands for a word.
  TableConjugator none = VerbTable();
  CHandleData dash = Handle(kSpanishSlot, "-");
  EXPECT_EQ(MatchVerbForms(none, dash, "cantar", "VV"), 0);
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
