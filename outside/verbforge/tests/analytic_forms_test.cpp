// Forms built on the simple ones: compound forms (further feature 1),
// negated forms, phrasal verbs, capitalised infinitives, and the requests
// that have no form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugator.h"
#include "test_data.h"

namespace verbforge {
namespace {

using testing::Bundled;
using testing::Cp;
using testing::U8;

struct Case {
  const char* verb;
  int mood, time, person, number, negation, feature;
  const char* form;
};

void ExpectAll(const char* code, const std::vector<Case>& cases) {
  const Language& lang = Bundled(code);
  for (const Case& c : cases) {
    EXPECT_EQ(U8(Conjugate(lang, Cp(c.verb), c.mood, c.time, c.person, c.number, c.negation,
                           c.feature)),
              c.form)
        << code << " " << c.verb << " " << c.mood << "." << c.time << " p" << c.person << " n"
        << c.number << " neg " << c.negation << " feature " << c.feature;
  }
}

TEST(AnalyticForms, SpanishCompoundAndNegated) {
  ExpectAll("es", {
      {"hablar", 1, 0, 2, 0, 0, 1, "ha hablado"},
      {"hablar", 1, 0, 0, 1, 0, 1, "hemos hablado"},
      {"hablar", 1, 3, 2, 0, 0, 1, "había hablado"},
      {"hablar", 1, 2, 0, 0, 0, 1, "habré hablado"},
      {"hablar", 3, 0, 2, 1, 0, 1, "habrían hablado"},
      {"hablar", 4, 0, 0, 0, 0, 1, "haya hablado"},
      {"hablar", 4, 3, 0, 1, 0, 1, "hubiéramos hablado"},
      {"hablar", 0, 0, 3, 2, 0, 1, "haber hablado"},
      {"hablar", 5, 0, 3, 2, 0, 1, "habiendo hablado"},
      {"ver", 1, 0, 2, 0, 0, 1, "ha visto"},
      {"ser", 1, 0, 0, 0, 0, 1, "he sido"},
      // No compound imperative or participle: the simple form is given.
      {"hablar", 2, 0, 1, 0, 0, 1, "habla"},
      {"hablar", 6, 0, 3, 2, 0, 1, "hablado"},
      // Negation: "no" before the form; the imperative takes the subjunctive.
      {"hablar", 1, 0, 0, 0, 1, 0, "no hablo"},
      {"ser", 1, 1, 2, 1, 1, 0, "no fueron"},
      {"hablar", 1, 0, 2, 0, 1, 1, "no ha hablado"},
      {"hablar", 2, 0, 1, 0, 1, 0, "no hables"},
      {"hablar", 2, 0, 1, 1, 1, 0, "no habléis"},
      {"hablar", 2, 0, 2, 0, 1, 0, "no hable"},
      {"hacer", 2, 0, 1, 0, 1, 0, "no hagas"},
      {"ir", 2, 0, 1, 1, 1, 0, "no vayáis"},
      {"hablar", 2, 0, 0, 0, 1, 0, "-"},
      {"hablar", 5, 0, 3, 2, 1, 0, "no hablando"},
  });
}

TEST(AnalyticForms, EnglishCompoundAndNegated) {
  ExpectAll("en", {
      {"walk", 1, 0, 2, 0, 0, 1, "has walked"},
      {"walk", 1, 0, 0, 0, 0, 1, "have walked"},
      {"walk", 1, 1, 0, 1, 0, 1, "had walked"},
      {"walk", 1, 3, 2, 0, 0, 1, "had walked"},
      {"walk", 1, 2, 2, 0, 0, 1, "will have walked"},
      {"go", 3, 0, 0, 0, 0, 1, "would have gone"},
      {"be", 1, 0, 2, 0, 0, 1, "has been"},
      {"have", 1, 0, 0, 1, 0, 1, "have had"},
      {"walk", 0, 0, 3, 2, 0, 1, "have walked"},
      {"walk", 5, 0, 3, 2, 0, 1, "having walked"},
      // do-support for lexical verbs in the simple present and past.
      {"walk", 1, 0, 0, 0, 1, 0, "do not walk"},
      {"walk", 1, 0, 2, 0, 1, 0, "does not walk"},
      {"go", 1, 1, 2, 1, 1, 0, "did not go"},
      {"have", 1, 0, 2, 0, 1, 0, "does not have"},
      // be and the modal verbs take "not" after themselves.
      {"be", 1, 0, 0, 0, 1, 0, "am not"},
      {"be", 1, 0, 2, 0, 1, 0, "is not"},
      {"be", 1, 1, 1, 0, 1, 0, "were not"},
      {"can", 1, 0, 2, 0, 1, 0, "cannot"},
      {"can", 1, 1, 0, 0, 1, 0, "could not"},
      {"must", 1, 0, 0, 1, 1, 0, "must not"},
      // Forms of more than one word take "not" after their first word.
      {"walk", 1, 2, 2, 0, 1, 0, "will not walk"},
      {"walk", 3, 0, 0, 0, 1, 0, "would not walk"},
      {"walk", 1, 0, 2, 0, 1, 1, "has not walked"},
      {"walk", 1, 2, 0, 0, 1, 1, "will not have walked"},
      {"be", 1, 2, 0, 0, 1, 0, "will not be"},
      // Imperative and non-personal forms.
      {"walk", 2, 0, 1, 0, 1, 0, "do not walk"},
      {"be", 2, 0, 1, 0, 1, 0, "do not be"},
      {"walk", 2, 0, 0, 1, 1, 0, "let us not walk"},
      {"walk", 5, 0, 3, 2, 1, 0, "not walking"},
      {"be", 4, 0, 2, 0, 1, 0, "not be"},
  });
}

TEST(AnalyticForms, ItalianCompoundAndNegated) {
  ExpectAll("it", {
      // The verb's own auxiliary; after essere the participle agrees in
      // number.
      {"parlare", 1, 0, 2, 0, 0, 1, "ha parlato"},
      {"parlare", 1, 3, 0, 1, 0, 1, "avevamo parlato"},
      {"parlare", 3, 0, 2, 1, 0, 1, "avrebbero parlato"},
      {"andare", 1, 0, 0, 0, 0, 1, "sono andato"},
      {"andare", 1, 0, 2, 1, 0, 1, "sono andati"},
      {"andare", 4, 3, 0, 1, 0, 1, "fossimo andati"},
      {"essere", 1, 0, 2, 1, 0, 1, "sono stati"},
      {"venire", 1, 2, 1, 1, 0, 1, "sarete venuti"},
      {"andare", 0, 0, 3, 2, 0, 1, "essere andato"},
      {"fare", 5, 0, 3, 2, 0, 1, "avendo fatto"},
      // "non" before the form; the infinitive for the negative imperative
      // of the second person singular.
      {"parlare", 1, 0, 0, 0, 1, 0, "non parlo"},
      {"parlare", 1, 0, 2, 0, 1, 1, "non ha parlato"},
      {"andare", 1, 0, 2, 1, 1, 1, "non sono andati"},
      {"parlare", 2, 0, 1, 0, 1, 0, "non parlare"},
      {"fare", 2, 0, 1, 0, 1, 0, "non fare"},
      {"parlare", 2, 0, 1, 1, 1, 0, "non parlate"},
      {"parlare", 2, 0, 2, 0, 1, 0, "non parli"},
      {"parlare", 2, 0, 0, 0, 1, 0, "-"},
      {"parlare", 0, 0, 3, 2, 1, 0, "non parlare"},
      {"potere", 2, 0, 1, 0, 1, 0, "-"},
  });
}

TEST(AnalyticForms, FrenchCompoundAndNegated) {
  ExpectAll("fr", {
      {"parler", 1, 0, 2, 0, 0, 1, "a parlé"},
      {"parler", 1, 3, 0, 1, 0, 1, "avions parlé"},
      {"aller", 1, 0, 2, 0, 0, 1, "est allé"},
      {"aller", 1, 0, 2, 1, 0, 1, "sont allés"},
      {"venir", 1, 2, 0, 1, 0, 1, "serons venus"},
      {"partir", 3, 0, 1, 1, 0, 1, "seriez partis"},
      {"prendre", 1, 0, 2, 1, 0, 1, "ont pris"},
      {"être", 1, 0, 0, 0, 0, 1, "ai été"},
      {"aller", 0, 0, 3, 2, 0, 1, "être allé"},
      // "ne ... pas" around the first word, "n'" before a vowel or mute h.
      {"parler", 1, 0, 0, 0, 1, 0, "ne parle pas"},
      {"aimer", 1, 0, 2, 0, 1, 0, "n'aime pas"},
      {"habiter", 1, 0, 2, 1, 1, 0, "n'habitent pas"},
      {"hurler", 1, 0, 2, 0, 1, 0, "ne hurle pas"},
      {"parler", 1, 0, 2, 0, 1, 1, "n'a pas parlé"},
      {"aller", 1, 0, 2, 1, 1, 1, "ne sont pas allés"},
      {"parler", 1, 2, 0, 0, 1, 0, "ne parlerai pas"},
      {"être", 1, 0, 0, 0, 1, 0, "ne suis pas"},
      {"parler", 2, 0, 1, 0, 1, 0, "ne parle pas"},
      {"parler", 0, 0, 3, 2, 1, 0, "ne pas parler"},
      {"parler", 0, 0, 3, 2, 1, 1, "ne pas avoir parlé"},
      {"parler", 5, 0, 3, 2, 1, 0, "ne parlant pas"},
      {"payer", 6, 0, 3, 2, 1, 0, "non payé"},
      {"parler", 2, 0, 2, 0, 0, 0, "-"},
  });
}

TEST(AnalyticForms, GermanCompoundAndNegated) {
  // The verb's own auxiliary, the participle before the last word of a
  // compound auxiliary; "nicht" after the first word, before a particle.
  ExpectAll("de", {
      {"machen", 1, 0, 2, 0, 0, 1, "hat gemacht"},
      {"machen", 1, 3, 0, 1, 0, 1, "hatten gemacht"},
      {"fahren", 1, 0, 2, 0, 0, 1, "ist gefahren"},
      {"kommen", 4, 3, 0, 0, 0, 1, "wäre gekommen"},
      {"anfangen", 1, 0, 2, 0, 0, 1, "hat angefangen"},
      {"aufstehen", 1, 0, 0, 0, 0, 1, "bin aufgestanden"},
      {"machen", 1, 2, 2, 0, 0, 1, "wird gemacht haben"},
      {"fahren", 3, 0, 0, 0, 0, 1, "würde gefahren sein"},
      {"machen", 1, 0, 2, 0, 1, 0, "macht nicht"},
      {"machen", 1, 0, 2, 0, 1, 1, "hat nicht gemacht"},
      {"anfangen", 1, 0, 2, 0, 1, 0, "fängt nicht.an"},
      {"machen", 1, 2, 0, 0, 1, 0, "werde nicht machen"},
      {"machen", 0, 0, 3, 2, 1, 0, "nicht machen"},
      {"anfangen", 0, 0, 3, 2, 1, 0, "nicht anfangen"},
      {"fahren", 1, 0, 2, 1, 1, 1, "sind nicht gefahren"},
  });
}

TEST(AnalyticForms, PhrasalVerbsAndCapitalisedInfinitives) {
  ExpectAll("en", {
      {"give up", 1, 0, 2, 0, 0, 0, "gives up"},
      {"give up", 1, 1, 0, 0, 0, 0, "gave up"},
      {"give up", 1, 0, 2, 0, 1, 0, "does not give up"},
      {"give up", 1, 0, 2, 0, 0, 1, "has given up"},
      {"Walk", 1, 0, 2, 0, 0, 0, "Walks"},
      {"BE", 1, 0, 0, 0, 0, 0, "AM"},
  });
  ExpectAll("es", {
      {"Hablar", 1, 0, 2, 0, 0, 0, "Habla"},
      {"Ser", 1, 0, 0, 0, 1, 0, "No soy"},
      {"dar cuenta", 1, 1, 2, 0, 0, 0, "dio cuenta"},
  });
}

TEST(AnalyticForms, RequestsWithoutAForm) {
  ExpectAll("es", {
      // First person singular of the imperative.
      {"hablar", 2, 0, 0, 0, 0, 0, "-"},
      {"ser", 2, 0, 0, 0, 0, 0, "-"},
      // Person 3 and number 2 name only the non-personal forms.
      {"hablar", 1, 0, 3, 2, 0, 0, "-"},
      {"hablar", 0, 0, 3, 2, 0, 0, "hablar"},
      // A non-personal form ignores the person and number of the word, and
      // the moods with one simple tense ignore the time (form matching asks
      // them with the time of its last tense row).
      {"hablar", 6, 0, 2, 0, 0, 0, "hablado"},
      {"hablar", 0, 1, 3, 2, 0, 0, "hablar"},
      {"hablar", 5, 3, 3, 2, 0, 0, "hablando"},
      {"hablar", 2, 1, 1, 0, 0, 0, "habla"},
      {"hablar", 3, 2, 0, 0, 0, 0, "hablaría"},
      // Codes out of range.
      {"hablar", 17, 0, 0, 0, 0, 0, "-"},
      {"hablar", 1, 4, 0, 0, 0, 0, "-"},
      {"hablar", -1, 0, 0, 0, 0, 0, "-"},
      {"hablar", 1, 0, 0, 0, 2, 0, "-"},
      {"hablar", 1, 0, 0, 0, 0, 2, "-"},
      {"hablar", 1, 0, -1, 0, 0, 0, "-"},
      // Not a verb of the language.
      {"casa", 1, 0, 0, 0, 0, 0, "-"},
      {"", 1, 0, 0, 0, 0, 0, "-"},
  });
}

}  // namespace
}  // namespace verbforge
