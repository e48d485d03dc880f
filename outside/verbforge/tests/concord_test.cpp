// Agreement in gender, number and degree: composition one feature at a
// time, idempotence on forms that already agree, and the plurals of regular
// and irregular nouns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concord.h"
#include "declension.h"
#include "test_data.h"

namespace verbforge {
namespace {

using testing::Bundled;
using testing::ExpectConcord;
using testing::Cp;
using testing::U8;

TEST(Concord, SpanishFeaturesComposeOneAtATime) {
  // Each row is word, gender, number, degree and the expected form, with 1 meaning feminine or
  // plural as in the codes. The chains check that features compose: "blanco" goes to "blanca" by
  // gender and then to "blancas" by number, and asking both at once also gives "blancas".
  // Invariable words such as "azul" and "mayor" come back unchanged.
  ExpectConcord("es", {
      {"blanco", 1, 0, 0, "blanca"},
      {"blanca", 0, 1, 0, "blancas"},
      {"blanco", 0, 1, 0, "blancos"},
      {"blancos", 1, 0, 0, "blancas"},
      {"blanco", 1, 1, 0, "blancas"},
      {"la", 0, 1, 0, "las"},
      {"el", 1, 0, 0, "la"},
      {"el", 0, 1, 0, "los"},
      {"los", 1, 0, 0, "las"},
      {"un", 1, 0, 0, "una"},
      {"una", 0, 1, 0, "unas"},
      {"este", 1, 0, 0, "esta"},
      {"esta", 0, 1, 0, "estas"},
      {"aquel", 1, 1, 0, "aquellas"},
      {"algún", 0, 1, 0, "algunos"},
      {"feliz", 0, 1, 0, "felices"},
      {"azul", 1, 0, 0, "azul"},
      {"verde", 1, 1, 0, "verdes"},
      {"francés", 1, 0, 0, "francesa"},
      {"francés", 0, 1, 0, "franceses"},
      {"franceses", 1, 0, 0, "francesas"},
      {"alemán", 0, 1, 0, "alemanes"},
      {"alemán", 1, 0, 0, "alemana"},
      {"trabajador", 1, 1, 0, "trabajadoras"},
      {"español", 1, 1, 0, "españolas"},
      {"mayor", 1, 0, 0, "mayor"},
      {"mejor", 0, 1, 0, "mejores"},
      {"hablado", 1, 1, 0, "habladas"},
      // Nouns in -ión are feminine already: only their number changes.
      {"estación", 1, 0, 0, "estación"},
      {"estación", 1, 1, 0, "estaciones"},
      {"canciones", 1, 0, 0, "canciones"},
  });
}

TEST(Concord, SpanishFormsThatAlreadyAgreeStay) {
  // A feature the word already has must not be applied twice. "blancas" asked for plural stays
  // "blancas", and "lápices" is not reduced to a stem and rebuilt; "más blancas" asked for a
  // comparative does not gain a second "más".
  ExpectConcord("es", {
      {"blanca", 1, 0, 0, "blanca"},
      {"blancas", 0, 1, 0, "blancas"},
      {"blancas", 1, 0, 0, "blancas"},
      {"las", 0, 1, 0, "las"},
      {"la", 1, 0, 0, "la"},
      {"unas", 1, 1, 0, "unas"},
      {"felices", 0, 1, 0, "felices"},
      {"casas", 0, 1, 0, "casas"},
      {"canciones", 0, 1, 0, "canciones"},
      {"jóvenes", 0, 1, 0, "jóvenes"},
      {"lápices", 0, 1, 0, "lápices"},
      {"más blancas", 0, 0, 1, "más blancas"},
      {"mejores", 0, 1, 1, "mejores"},
  });
}

TEST(Concord, SpanishDegrees) {
  // Degrees 1 and 2 both add "más" in Spanish. "bueno" and "malo" switch to "mejor" and "peor" and
  // then take number, so "malo" with number 1 and degree 2 gives "peores". A phrase already in
  // "más" takes gender and number only on the adjective.
  ExpectConcord("es", {
      {"blanco", 0, 0, 1, "más blanco"},
      {"blanco", 0, 0, 2, "más blanco"},
      {"más blanco", 1, 0, 0, "más blanca"},
      {"más blanca", 0, 1, 0, "más blancas"},
      {"blanco", 1, 1, 1, "más blancas"},
      {"bueno", 0, 0, 1, "mejor"},
      {"buenas", 0, 0, 1, "mejores"},
      {"malo", 0, 1, 2, "peores"},
      {"feliz", 0, 1, 1, "más felices"},
  });
}

TEST(Concord, SpanishNounPlurals) {
  // Plurals cover the Spanish rules: -s or -es, z becomes c ("luz" gives "luces"), and the accent
  // moves or drops ("joven" gives "jóvenes", "canción" gives "canciones"). Words in unstressed -s
  // or -x stay the same. Forms already plural, such as "pies" and "cafés", stay. "club" has two
  // plurals, and only its first is checked here.
  ExpectConcord("es", {
      {"casa", 0, 1, 0, "casas"},       {"coche", 0, 1, 0, "coches"},
      {"papel", 0, 1, 0, "papeles"},    {"ciudad", 0, 1, 0, "ciudades"},
      {"reloj", 0, 1, 0, "relojes"},    {"rey", 0, 1, 0, "reyes"},
      {"mes", 0, 1, 0, "meses"},        {"lápiz", 0, 1, 0, "lápices"},
      {"luz", 0, 1, 0, "luces"},        {"canción", 0, 1, 0, "canciones"},
      {"autobús", 0, 1, 0, "autobuses"}, {"joven", 0, 1, 0, "jóvenes"},
      {"examen", 0, 1, 0, "exámenes"},  {"imagen", 0, 1, 0, "imágenes"},
      {"país", 0, 1, 0, "países"},      {"árbol", 0, 1, 0, "árboles"},
      {"lunes", 0, 1, 0, "lunes"},      {"crisis", 0, 1, 0, "crisis"},
      {"tórax", 0, 1, 0, "tórax"},      {"sofá", 0, 1, 0, "sofás"},
      {"rubí", 0, 1, 0, "rubíes"},      {"chef", 0, 1, 0, "chefs"},
      {"carácter", 0, 1, 0, "caracteres"}, {"régimen", 0, 1, 0, "regímenes"},
      {"club", 0, 1, 0, "clubes"},      {"pie", 0, 1, 0, "pies"},
      {"pies", 0, 1, 0, "pies"},        {"cafés", 0, 1, 0, "cafés"},
  });
}

TEST(Concord, EnglishNounPlurals) {
  // English plurals mix suffix rules (y becomes ies after a consonant, -es after sibilants and
  // after "potato" but not "photo", "knife" gives "knives" while "roof" keeps f) with irregular
  // words. The last rows make sure a plural is recognised as such: "cats" does not become "catss".
  ExpectConcord("en", {
      {"cat", 0, 1, 0, "cats"},          {"day", 0, 1, 0, "days"},
      {"city", 0, 1, 0, "cities"},       {"box", 0, 1, 0, "boxes"},
      {"church", 0, 1, 0, "churches"},   {"dish", 0, 1, 0, "dishes"},
      {"class", 0, 1, 0, "classes"},     {"bus", 0, 1, 0, "buses"},
      {"virus", 0, 1, 0, "viruses"},     {"photo", 0, 1, 0, "photos"},
      {"potato", 0, 1, 0, "potatoes"},   {"knife", 0, 1, 0, "knives"},
      {"roof", 0, 1, 0, "roofs"},        {"man", 0, 1, 0, "men"},
      {"woman", 0, 1, 0, "women"},       {"child", 0, 1, 0, "children"},
      {"person", 0, 1, 0, "people"},     {"foot", 0, 1, 0, "feet"},
      {"mouse", 0, 1, 0, "mice"},        {"sheep", 0, 1, 0, "sheep"},
      {"analysis", 0, 1, 0, "analyses"}, {"criterion", 0, 1, 0, "criteria"},
      // A plural asked again stays.
      {"cats", 0, 1, 0, "cats"},         {"cities", 0, 1, 0, "cities"},
      {"men", 0, 1, 0, "men"},           {"children", 0, 1, 0, "children"},
      {"boxes", 0, 1, 0, "boxes"},       {"people", 0, 1, 0, "people"},
  });
}

TEST(Concord, EnglishDegreesAndDeterminers) {
  // Degree 1 is the comparative and 2 the superlative. Short adjectives take suffixes with
  // spelling changes: "big" and "thin" double the consonant, "happy" turns y to i. Long ones such
  // as "beautiful" take "more" or "most". A comparative asked for the superlative moves on, so
  // "bigger" gives "biggest". Number also switches determiners, so "this" gives "these" and "a"
  // gives "some".
  ExpectConcord("en", {
      {"big", 0, 0, 1, "bigger"},         {"big", 0, 0, 2, "biggest"},
      {"good", 0, 0, 1, "better"},        {"good", 0, 0, 2, "best"},
      {"bad", 0, 0, 2, "worst"},          {"happy", 0, 0, 1, "happier"},
      {"large", 0, 0, 2, "largest"},      {"thin", 0, 0, 1, "thinner"},
      {"green", 0, 0, 1, "greener"},      {"grey", 0, 0, 1, "greyer"},
      {"beautiful", 0, 0, 1, "more beautiful"},
      {"beautiful", 0, 0, 2, "most beautiful"},
      {"modern", 0, 0, 2, "most modern"},
      // Compared forms asked again.
      {"bigger", 0, 0, 1, "bigger"},      {"bigger", 0, 0, 2, "biggest"},
      {"better", 0, 0, 1, "better"},      {"more beautiful", 0, 0, 2, "most beautiful"},
      // Gender changes nothing in English.
      {"white", 1, 0, 0, "white"},
      {"this", 0, 1, 0, "these"},         {"that", 0, 1, 0, "those"},
      {"a", 0, 1, 0, "some"},             {"much", 0, 1, 0, "many"},
      {"these", 0, 1, 0, "these"},        {"the", 0, 1, 0, "the"},
  });
}

TEST(Concord, CaseVariantsAndDeclension) {
  const Language& es = Bundled("es");
  const Language& en = Bundled("en");
  // The capitalisation of the input carries over. An initial capital stays initial ("Blanca"), and
  // an all-capital word stays all-capital even when its letters change ("EL" gives "LOS").
  EXPECT_EQ(U8(Concord(es, "Blanco", 1, 0, 0).front()), "Blanca");
  EXPECT_EQ(U8(Concord(es, "EL", 0, 1, 0).front()), "LOS");
  // An empty word still yields one element, the empty string, so calling front() on the result is
  // valid for this input.
  EXPECT_EQ(Concord(es, "", 1, 1, 0).front(), "");
  // Codes out of range leave the word.
  EXPECT_EQ(Concord(es, "blanco", 5, 0, 0).front(), "blanco");

  // Concord returns every variant, with the first one as the preferred form; the other tests
  // compare only front().
  const std::vector<std::string> people = Concord(en, "person", 0, 1, 0);
  ASSERT_EQ(people.size(), 2u);
  EXPECT_EQ(people[0], "people");
  EXPECT_EQ(people[1], "persons");
  // Spanish "club" has two plurals: "clubes" comes first, as SpanishNounPlurals checks, and
  // "clubs" comes second.
  const std::vector<std::string> clubs = Concord(es, "club", 0, 1, 0);
  ASSERT_EQ(clubs.size(), 2u);
  EXPECT_EQ(clubs[1], "clubs");

  // Without cases, declension is agreement in number (and gender).
  EXPECT_EQ(DeclineNoun(es, "casa", 0, 1, 2).front(), "casas");
  // Spanish has no cases, so case 3 and declension kind 1 change nothing; gender 1 with number 1
  // gives the same "blancas" that Concord gives.
  EXPECT_EQ(DeclineAdjective(es, "blanco", 1, 1, 3, 1).front(), "blancas");
  // English is treated the same way: case 1 is ignored and "child" takes its irregular plural.
  EXPECT_EQ(DeclineNoun(en, "child", 0, 1, 1).front(), "children");
}

}  // namespace
}  // namespace verbforge
