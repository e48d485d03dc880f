// German against hand-written tables: whole paradigms in every tense row,
// separable verbs, the declension of nouns, determiners and adjectives, and
// degrees (compound and negated forms: analytic_forms_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concord.h"
#include "declension.h"
#include "test_data.h"

namespace verbforge {
namespace {

using testing::Bundled;
using testing::Cp;
using testing::ExpectConcord;
using testing::ExpectForms;
using testing::ExpectParadigm;
using testing::U8;

TEST(GermanConjugation, Machen) {
  // Weak verb with the German rows: present (1,0), Präteritum (1,1), Konjunktiv I (4,0),
  // Konjunktiv II (4,3) and imperative. The imperative fills second singular, first and second
  // plural and third plural ("machen"), leaving first and third singular "-". The participle is
  // ge- plus stem plus -t.
  ExpectParadigm(Bundled("de"), "machen", {
      {0, 0, {"machen"}},
      {1, 0, {"mache", "machst", "macht", "machen", "macht", "machen"}},
      {1, 1, {"machte", "machtest", "machte", "machten", "machtet", "machten"}},
      {4, 0, {"mache", "machest", "mache", "machen", "machet", "machen"}},
      {4, 3, {"machte", "machtest", "machte", "machten", "machtet", "machten"}},
      {2, 0, {"-", "mache", "-", "machen", "macht", "machen"}},
      {5, 0, {"machend"}},
      {6, 0, {"gemacht"}},
  });
}

TEST(GermanConjugation, Arbeiten) {
  // A stem ending in t inserts e before consonant endings: "arbeitest", "arbeitet", "arbeitete",
  // and the participle "gearbeitet".
  ExpectParadigm(Bundled("de"), "arbeiten", {
      {0, 0, {"arbeiten"}},
      {1, 0, {"arbeite", "arbeitest", "arbeitet", "arbeiten", "arbeitet", "arbeiten"}},
      {1, 1, {"arbeitete", "arbeitetest", "arbeitete", "arbeiteten", "arbeitetet", "arbeiteten"}},
      {4, 0, {"arbeite", "arbeitest", "arbeite", "arbeiten", "arbeitet", "arbeiten"}},
      {4, 3, {"arbeitete", "arbeitetest", "arbeitete", "arbeiteten", "arbeitetet", "arbeiteten"}},
      {2, 0, {"-", "arbeite", "-", "arbeiten", "arbeitet", "arbeiten"}},
      {5, 0, {"arbeitend"}},
      {6, 0, {"gearbeitet"}},
  });
}

TEST(GermanConjugation, Fahren) {
  // Strong verb: the umlaut of the second and third singular present ("fährst", "fährt") is not
  // carried into the imperative ("fahre") or the second plural ("fahrt"). Konjunktiv II umlauts
  // the past stem, so "fuhr" becomes "führe". The participle ends in -en.
  ExpectParadigm(Bundled("de"), "fahren", {
      {0, 0, {"fahren"}},
      {1, 0, {"fahre", "fährst", "fährt", "fahren", "fahrt", "fahren"}},
      {1, 1, {"fuhr", "fuhrst", "fuhr", "fuhren", "fuhrt", "fuhren"}},
      {4, 0, {"fahre", "fahrest", "fahre", "fahren", "fahret", "fahren"}},
      {4, 3, {"führe", "führest", "führe", "führen", "führet", "führen"}},
      {2, 0, {"-", "fahre", "-", "fahren", "fahrt", "fahren"}},
      {5, 0, {"fahrend"}},
      {6, 0, {"gefahren"}},
  });
}

TEST(GermanConjugation, Denken) {
  // Mixed verb: the past stem "dach-" changes its vowel but takes weak endings, and Konjunktiv II
  // umlauts it to "dächte".
  ExpectParadigm(Bundled("de"), "denken", {
      {0, 0, {"denken"}},
      {1, 0, {"denke", "denkst", "denkt", "denken", "denkt", "denken"}},
      {1, 1, {"dachte", "dachtest", "dachte", "dachten", "dachtet", "dachten"}},
      {4, 0, {"denke", "denkest", "denke", "denken", "denket", "denken"}},
      {4, 3, {"dächte", "dächtest", "dächte", "dächten", "dächtet", "dächten"}},
      {2, 0, {"-", "denke", "-", "denken", "denkt", "denken"}},
      {5, 0, {"denkend"}},
      {6, 0, {"gedacht"}},
  });
}

TEST(GermanConjugation, Sein) {
  // "sein" is irregular in both present and past. Its imperative first and third plural come from
  // Konjunktiv I ("seien"), and its Konjunktiv II has no e in the second persons ("wärst",
  // "wärt").
  ExpectParadigm(Bundled("de"), "sein", {
      {0, 0, {"sein"}},
      {1, 0, {"bin", "bist", "ist", "sind", "seid", "sind"}},
      {1, 1, {"war", "warst", "war", "waren", "wart", "waren"}},
      {4, 0, {"sei", "seist", "sei", "seien", "seiet", "seien"}},
      {4, 3, {"wäre", "wärst", "wäre", "wären", "wärt", "wären"}},
      {2, 0, {"-", "sei", "-", "seien", "seid", "seien"}},
      {5, 0, {"seiend"}},
      {6, 0, {"gewesen"}},
  });
}

TEST(GermanConjugation, Haben) {
  // "haben" loses the b in the second and third singular present ("hast", "hat") and uses the stem
  // "hatt-" in the past, umlauted in Konjunktiv II ("hätte").
  ExpectParadigm(Bundled("de"), "haben", {
      {0, 0, {"haben"}},
      {1, 0, {"habe", "hast", "hat", "haben", "habt", "haben"}},
      {1, 1, {"hatte", "hattest", "hatte", "hatten", "hattet", "hatten"}},
      {4, 0, {"habe", "habest", "habe", "haben", "habet", "haben"}},
      {4, 3, {"hätte", "hättest", "hätte", "hätten", "hättet", "hätten"}},
      {2, 0, {"-", "habe", "-", "haben", "habt", "haben"}},
      {5, 0, {"habend"}},
      {6, 0, {"gehabt"}},
  });
}

TEST(GermanConjugation, Werden) {
  // "werden" has the irregular present "wirst" and "wird". Its Konjunktiv II "würde" is also the
  // auxiliary of the conditional checked below.
  ExpectParadigm(Bundled("de"), "werden", {
      {0, 0, {"werden"}},
      {1, 0, {"werde", "wirst", "wird", "werden", "werdet", "werden"}},
      {1, 1, {"wurde", "wurdest", "wurde", "wurden", "wurdet", "wurden"}},
      {4, 0, {"werde", "werdest", "werde", "werden", "werdet", "werden"}},
      {4, 3, {"würde", "würdest", "würde", "würden", "würdet", "würden"}},
      {2, 0, {"-", "werde", "-", "werden", "werdet", "werden"}},
      {5, 0, {"werdend"}},
      {6, 0, {"geworden"}},
  });
}

TEST(GermanConjugation, Besuchen) {
  // With an inseparable prefix the participle takes no ge-: "besucht", not "gebesucht".
  ExpectParadigm(Bundled("de"), "besuchen", {
      {0, 0, {"besuchen"}},
      {1, 0, {"besuche", "besuchst", "besucht", "besuchen", "besucht", "besuchen"}},
      {1, 1, {"besuchte", "besuchtest", "besuchte", "besuchten", "besuchtet", "besuchten"}},
      {4, 0, {"besuche", "besuchest", "besuche", "besuchen", "besuchet", "besuchen"}},
      {4, 3, {"besuchte", "besuchtest", "besuchte", "besuchten", "besuchtet", "besuchten"}},
      {2, 0, {"-", "besuche", "-", "besuchen", "besucht", "besuchen"}},
      {5, 0, {"besuchend"}},
      {6, 0, {"besucht"}},
  });
}

TEST(GermanConjugation, Anfangen) {
  // In separable verbs the personal forms put the conjugated stem first and the particle after the
  // dot. The non-personal forms keep the particle in front, and the participle places ge- between
  // particle and stem ("angefangen").
  ExpectParadigm(Bundled("de"), "anfangen", {
      {0, 0, {"anfangen"}},
      {1, 0, {"fange.an", "fängst.an", "fängt.an", "fangen.an", "fangt.an", "fangen.an"}},
      {1, 1, {"fing.an", "fingst.an", "fing.an", "fingen.an", "fingt.an", "fingen.an"}},
      {4, 0, {"fange.an", "fangest.an", "fange.an", "fangen.an", "fanget.an", "fangen.an"}},
      {4, 3, {"finge.an", "fingest.an", "finge.an", "fingen.an", "finget.an", "fingen.an"}},
      {2, 0, {"-", "fange.an", "-", "fangen.an", "fangt.an", "fangen.an"}},
      {5, 0, {"anfangend"}},
      {6, 0, {"angefangen"}},
  });
}

TEST(GermanConjugation, StemsOfStrongWeakAndModalVerbs) {
  // Rows are verb, mood, time, person, number and the form. In the analytic future the separable
  // infinitive stays whole ("wird anfangen"). Stems ending in s, ß or z take only -t in the second
  // singular ("liest", "isst"). Vowel-changing t-stems take no extra e ("hält", "tritt").
  // Consonant plus n inserts e ("öffnet", "rechnest"), but not after h ("wohnst"). -eln verbs drop
  // the e in the first singular ("sammle").
  ExpectForms("de", {
      // The future and conditional with werden and würden; time 3 answers
      // with the Präteritum.
      {"machen", 1, 2, 1, 0, "wirst machen"},
      {"anfangen", 1, 2, 2, 0, "wird anfangen"},
      {"machen", 3, 0, 0, 1, "würden machen"},
      {"fahren", 1, 3, 2, 0, "fuhr"},
      // Vowel changes, e-insertion, sibilants.
      {"geben", 1, 0, 1, 0, "gibst"},
      {"geben", 2, 0, 1, 0, "gib"},
      {"nehmen", 1, 0, 2, 0, "nimmt"},
      {"sehen", 2, 0, 1, 0, "sieh"},
      {"lesen", 1, 0, 1, 0, "liest"},
      {"essen", 1, 0, 2, 0, "isst"},
      {"halten", 1, 0, 2, 0, "hält"},
      {"halten", 1, 0, 1, 0, "hältst"},
      {"treten", 1, 0, 2, 0, "tritt"},
      {"laufen", 1, 0, 2, 0, "läuft"},
      {"finden", 1, 1, 1, 0, "fandest"},
      {"lesen", 1, 1, 1, 0, "lasest"},
      {"reisen", 1, 0, 1, 0, "reist"},
      {"öffnen", 1, 0, 2, 0, "öffnet"},
      {"rechnen", 1, 0, 1, 0, "rechnest"},
      {"wohnen", 1, 0, 1, 0, "wohnst"},
      {"sammeln", 1, 0, 0, 0, "sammle"},
      {"sammeln", 1, 0, 0, 1, "sammeln"},
      {"wandern", 1, 0, 0, 1, "wandern"},
      {"schreien", 1, 1, 0, 1, "schrien"},
      {"sprechen", 6, 0, 3, 2, "gesprochen"},
      {"gehen", 4, 3, 0, 0, "ginge"},
      {"bringen", 1, 1, 0, 0, "brachte"},
      {"wissen", 1, 0, 0, 0, "weiß"},
      {"können", 1, 0, 1, 1, "könnt"},
      {"müssen", 4, 3, 0, 0, "müsste"},
      {"wollen", 1, 0, 2, 0, "will"},
      // Inseparable prefixes and -ieren take no ge-.
      {"verstehen", 6, 0, 3, 2, "verstanden"},
      {"bekommen", 1, 1, 2, 0, "bekam"},
      {"studieren", 6, 0, 3, 2, "studiert"},
      {"telefonieren", 6, 0, 3, 2, "telefoniert"},
      // Separable verbs: the particle after a one-word personal form.
      {"aufstehen", 1, 0, 2, 0, "steht.auf"},
      {"einladen", 6, 0, 3, 2, "eingeladen"},
      {"fernsehen", 1, 0, 1, 0, "siehst.fern"},
      // Verbs unknown to the lexicon: weak, -ieren without ge-.
      {"kaufen", 6, 0, 3, 2, "gekauft"},
      {"fotografieren", 6, 0, 3, 2, "fotografiert"},
      {"blinken", 1, 0, 2, 0, "blinkt"},
  });
}

// Every case of one number of a noun (nominative, accusative, dative,
// genitive), each variant.
std::vector<std::string> Cases(const char* noun, int number, size_t variant = 0) {
  // DeclineNoun is asked with gender 0 throughout; each noun declines by its own entry, as Haus,
  // Frau and Name show.
  const Language& de = Bundled("de");
  std::vector<std::string> out;
  // Cases 1 to 4 are nominative, accusative, dative and genitive, matching the VF_CASE codes.
  for (int c = 1; c <= 4; ++c) {
    const std::vector<std::string> forms = DeclineNoun(de, Cp(noun), 0, number, c);
    out.push_back(variant < forms.size() ? U8(forms[variant]) : "<none>");
  }
  return out;
}

using V = std::vector<std::string>;

TEST(GermanDeclension, Nouns) {
  // "Haus" adds -es in the genitive singular, and its plural takes -n in the dative ("Häusern").
  EXPECT_EQ(Cases("Haus", 0), (V{"Haus", "Haus", "Haus", "Hauses"}));
  EXPECT_EQ(Cases("Haus", 1), (V{"Häuser", "Häuser", "Häusern", "Häuser"}));
  // Weak masculines ("Junge", "Mensch", "Herr") take -(e)n in every case but the nominative
  // singular. "Name" adds an s on top of that in the genitive ("Namens").
  EXPECT_EQ(Cases("Junge", 0), (V{"Junge", "Jungen", "Jungen", "Jungen"}));
  EXPECT_EQ(Cases("Junge", 1), (V{"Jungen", "Jungen", "Jungen", "Jungen"}));
  EXPECT_EQ(Cases("Mensch", 0), (V{"Mensch", "Menschen", "Menschen", "Menschen"}));
  EXPECT_EQ(Cases("Herr", 0), (V{"Herr", "Herrn", "Herrn", "Herrn"}));
  EXPECT_EQ(Cases("Name", 0), (V{"Name", "Namen", "Namen", "Namens"}));
  // A feminine noun never changes in the singular, while a plural in -s such as "Autos" takes no
  // dative -n.
  EXPECT_EQ(Cases("Frau", 0), (V{"Frau", "Frau", "Frau", "Frau"}));
  EXPECT_EQ(Cases("Lehrer", 0), (V{"Lehrer", "Lehrer", "Lehrer", "Lehrers"}));
  EXPECT_EQ(Cases("Auto", 1), (V{"Autos", "Autos", "Autos", "Autos"}));
  // The two plurals of Bank, through the variants.
  EXPECT_EQ(Cases("Bank", 1, 0), (V{"Banken", "Banken", "Banken", "Banken"}));
  EXPECT_EQ(Cases("Bank", 1, 1), (V{"Bänke", "Bänke", "Bänken", "Bänke"}));
  // Gender 0, number 1, case 1: the two plurals of "Bank" come back as a two-element list,
  // "Banken" first.
  EXPECT_EQ(DeclineNoun(Bundled("de"), "Bank", 0, 1, 1).size(), 2u);
  // A plural asked in the plural declines as itself; case 0 and 5 are the
  // nominative.
  EXPECT_EQ(Cases("Häuser", 1), (V{"Häuser", "Häuser", "Häusern", "Häuser"}));
  EXPECT_EQ(U8(DeclineNoun(Bundled("de"), "Haus", 0, 0, 5).front()), "Haus");
  // Case 0 in the plural gives the nominative plural, just as case 1 would.
  EXPECT_EQ(U8(DeclineNoun(Bundled("de"), "Haus", 0, 1, 0).front()), "Häuser");
}

// A determiner or adjective through the four cases of one gender and number.
V Row(const char* word, int gender, int number, int kind) {
  V out;
  for (int c = 1; c <= 4; ++c) {
    // The third argument of Row is the declension kind: 0 strong, 1 weak, 2 mixed, as in the
    // VF_DECLENSION codes.
    out.push_back(U8(DeclineAdjective(Bundled("de"), Cp(word), gender, number, c, kind).front()));
  }
  return out;
}

TEST(GermanDeclension, Articles) {
  EXPECT_EQ(Row("der", 0, 0, 0), (V{"der", "den", "dem", "des"}));
  // The article is asked by gender and number, not by its input form: "der" with gender 1 gives
  // the feminine row, and "die" with gender 2 gives the neuter row.
  EXPECT_EQ(Row("der", 1, 0, 1), (V{"die", "die", "der", "der"}));
  EXPECT_EQ(Row("der", 2, 0, 2), (V{"das", "das", "dem", "des"}));
  EXPECT_EQ(Row("der", 0, 1, 0), (V{"die", "die", "den", "der"}));
  EXPECT_EQ(Row("die", 2, 0, 0), (V{"das", "das", "dem", "des"}));
  EXPECT_EQ(Row("ein", 0, 0, 0), (V{"ein", "einen", "einem", "eines"}));
  EXPECT_EQ(Row("ein", 1, 0, 0), (V{"eine", "eine", "einer", "einer"}));
  EXPECT_EQ(Row("ein", 2, 0, 0), (V{"ein", "ein", "einem", "eines"}));
  // The indefinite article has no plural, so every case of it comes back as an empty string rather
  // than "-". "kein" has a full plural.
  EXPECT_EQ(Row("ein", 0, 1, 0), (V{"", "", "", ""}));
  EXPECT_EQ(Row("kein", 0, 1, 0), (V{"keine", "keine", "keinen", "keiner"}));
  // "dieser" and "unser" take the article endings on their own stem: "dieses" and "diesem",
  // "unsere" and "unserer".
  EXPECT_EQ(Row("dieser", 2, 0, 0), (V{"dieses", "dieses", "diesem", "dieses"}));
  EXPECT_EQ(Row("unser", 1, 0, 0), (V{"unsere", "unsere", "unserer", "unserer"}));
}

TEST(GermanDeclension, AdjectivesInTheThreeKinds) {
  // Strong adjectives carry the article endings themselves ("großer", "großem"), except the
  // masculine and neuter genitive, which is -en ("großen").
  EXPECT_EQ(Row("groß", 0, 0, 0), (V{"großer", "großen", "großem", "großen"}));
  EXPECT_EQ(Row("groß", 1, 0, 0), (V{"große", "große", "großer", "großer"}));
  EXPECT_EQ(Row("groß", 2, 0, 0), (V{"großes", "großes", "großem", "großen"}));
  EXPECT_EQ(Row("groß", 0, 1, 0), (V{"große", "große", "großen", "großer"}));
  // Weak (kind 1) gives -e in the nominative singular and in the feminine and neuter accusative,
  // and -en everywhere else, including the whole plural.
  EXPECT_EQ(Row("groß", 0, 0, 1), (V{"große", "großen", "großen", "großen"}));
  EXPECT_EQ(Row("groß", 1, 0, 1), (V{"große", "große", "großen", "großen"}));
  EXPECT_EQ(Row("groß", 2, 0, 1), (V{"große", "große", "großen", "großen"}));
  EXPECT_EQ(Row("groß", 0, 1, 1), (V{"großen", "großen", "großen", "großen"}));
  // Mixed (kind 2) is strong in the masculine nominative and the neuter nominative and accusative
  // ("großer", "großes"), and weak in all other slots.
  EXPECT_EQ(Row("groß", 0, 0, 2), (V{"großer", "großen", "großen", "großen"}));
  EXPECT_EQ(Row("groß", 1, 0, 2), (V{"große", "große", "großen", "großen"}));
  EXPECT_EQ(Row("groß", 2, 0, 2), (V{"großes", "großes", "großen", "großen"}));
  EXPECT_EQ(Row("groß", 0, 1, 2), (V{"großen", "großen", "großen", "großen"}));
  // Stems that change before an ending.
  EXPECT_EQ(Row("dunkel", 1, 0, 1)[0], "dunkle");
  EXPECT_EQ(Row("teuer", 0, 0, 0)[0], "teurer");
  EXPECT_EQ(Row("hoch", 2, 0, 0)[0], "hohes");
  // No case: the plain form.
  EXPECT_EQ(U8(DeclineAdjective(Bundled("de"), Cp("groß"), 0, 0, 0, 0).front()), "groß");
}

TEST(GermanDeclension, DegreesDecline) {
  // Degree 1 adds -er and degree 2 gives the bare superlative stem ("größt", "best"), which is
  // then declined. Umlaut comes in "größer" and "ältest", and e is inserted after t or s
  // ("ältest", "interessantest"). Capitalised nouns asked for the plural go through the noun
  // plurals and keep their capital.
  ExpectConcord("de", {
      {"groß", 0, 0, 1, "größer"},
      {"groß", 0, 0, 2, "größt"},
      {"gut", 0, 0, 1, "besser"},
      {"gut", 0, 0, 2, "best"},
      {"alt", 0, 0, 2, "ältest"},
      {"schnell", 0, 0, 1, "schneller"},
      {"schnell", 0, 0, 2, "schnellst"},
      {"dunkel", 0, 0, 1, "dunkler"},
      {"teuer", 0, 0, 1, "teurer"},
      {"interessant", 0, 0, 2, "interessantest"},
      // Plurals of nouns keep their capital.
      {"Haus", 0, 1, 0, "Häuser"},
      {"Bank", 0, 1, 0, "Banken"},
      {"Häuser", 0, 1, 0, "Häuser"},
  });
  // Comparative and superlative stems decline like any adjective: strong "größerer", weak "größte"
  // and "beste".
  EXPECT_EQ(Row("größer", 0, 0, 0), (V{"größerer", "größeren", "größerem", "größeren"}));
  EXPECT_EQ(Row("größt", 1, 0, 1), (V{"größte", "größte", "größten", "größten"}));
  EXPECT_EQ(Row("best", 0, 0, 1)[0], "beste");
}

}  // namespace
}  // namespace verbforge
