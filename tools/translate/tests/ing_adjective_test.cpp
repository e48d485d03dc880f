// The reading of a form that the dictionary holds as an adjective and the
// word reduction also reads as a verb's form: the English adjectives in
// "-ing" whose verb the dictionary holds ("boring", "annoying",
// "surprising"). The look-up gives such a word both readings; the context
// then keeps the dictionary's own adjective where an adjective stands, and
// the verb's gerund where the verb to be takes an object after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data_root.h"
#include "qob_translate/session.h"

namespace qob::tools {
namespace {

struct IngCase {
  const char* sentence;     // English, Windows-1252
  const char* translation;  // Spanish, Windows-1252
};

const IngCase kAdjectiveOrGerund[] = {
    // After the verb to be at the end of the clause: the adjective.
    {"That noise is annoying.", "Ese ruido es molesto."},
    {"He is annoying.", "\xC9l es molesto."},
    {"His answer was surprising.", "Su respuesta era sorprendente."},
    {"The question was confusing.", "La pregunta era confusa."},
    // After a degree adverb, with or without the verb to be.
    {"She is very embarrassing.", "Ella es muy vergonzosa."},
    {"How embarrassing!", "\xA1" "C\xF3mo vergonzoso!"},
    // Between a determiner and its noun, or after the noun.
    {"An annoying noise.", "Un ruido molesto."},
    {"The boring film.", "La pel\xED" "cula aburrida."},
    {"The missing dog came back.", "El perro desaparecido volvi\xF3."},
    // The verb to be with an object after the form: the gerund.
    {"She is following the car.", "Ella est\xE1 siguiendo el coche."},
};

TEST(IngAdjectiveReading, IsTheAdjectiveWhereTheContextCallsForOneAndTheGerundBeforeAnObject) {
  std::string error;
  auto session = TranslationSession::Open(DataRoot(), "En", "Es", &error);
  ASSERT_NE(session, nullptr) << error;
  for (const IngCase& c : kAdjectiveOrGerund) {
    EXPECT_EQ(session->Translate(c.sentence), c.translation) << c.sentence;
  }
}

}  // namespace
}  // namespace qob::tools
