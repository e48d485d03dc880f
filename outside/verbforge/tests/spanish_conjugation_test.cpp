// Spanish conjugation against hand-written tables: whole paradigms of
// hablar, comer, vivir, ser, ir and tener in every tense row, and single
// forms of the irregular classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugator.h"
#include "test_data.h"

namespace verbforge {
namespace {

using testing::Bundled;
using testing::Cp;
using testing::ExpectParadigm;
using testing::U8;

// Hablar keeps one unchanged root, habl-, in every row, so these rows check the -ar endings alone,
// including the written accents of habláis, hablé, habló and hablábamos.
TEST(SpanishConjugation, Hablar) {
  // Each row is {mood, time, forms}. ExpectParadigm reads six forms as 1s 2s 3s 1p 2p 3p, and a
  // single form as person 3, number 2. It fails for any tense row of the language not listed here,
  // so a row added to the Spanish data needs a line in every paradigm test of this file. Rows may
  // come in any order (4.3 before 4.1): each is checked on its own, and coverage is keyed by mood
  // and time.
  ExpectParadigm(Bundled("es"), "hablar", {
      {0, 0, {"hablar"}},
      {1, 0, {"hablo", "hablas", "habla", "hablamos", "habláis", "hablan"}},
      {1, 1, {"hablé", "hablaste", "habló", "hablamos", "hablasteis", "hablaron"}},
      {1, 2, {"hablaré", "hablarás", "hablará", "hablaremos", "hablaréis", "hablarán"}},
      {1, 3, {"hablaba", "hablabas", "hablaba", "hablábamos", "hablabais", "hablaban"}},
      {3, 0, {"hablaría", "hablarías", "hablaría", "hablaríamos", "hablaríais", "hablarían"}},
      {4, 0, {"hable", "hables", "hable", "hablemos", "habléis", "hablen"}},
      {4, 3, {"hablara", "hablaras", "hablara", "habláramos", "hablarais", "hablaran"}},
      {4, 1, {"hablase", "hablases", "hablase", "hablásemos", "hablaseis", "hablasen"}},
      {4, 2, {"hablare", "hablares", "hablare", "habláremos", "hablareis", "hablaren"}},
      {2, 0, {"-", "habla", "hable", "hablemos", "hablad", "hablen"}},
      {5, 0, {"hablando"}},
      {6, 0, {"hablado"}},
  });
}

// Comer and vivir part only where -er and -ir endings differ (comemos/vivimos, coméis/vivís,
// comed/vivid); their other rows match ending for ending.
TEST(SpanishConjugation, Comer) {
  // The imperative row begins with "-": the first person singular slot is compared like any other,
  // so Conjugate must return that text there.
  ExpectParadigm(Bundled("es"), "comer", {
      {0, 0, {"comer"}},
      {1, 0, {"como", "comes", "come", "comemos", "coméis", "comen"}},
      {1, 1, {"comí", "comiste", "comió", "comimos", "comisteis", "comieron"}},
      {1, 2, {"comeré", "comerás", "comerá", "comeremos", "comeréis", "comerán"}},
      {1, 3, {"comía", "comías", "comía", "comíamos", "comíais", "comían"}},
      {3, 0, {"comería", "comerías", "comería", "comeríamos", "comeríais", "comerían"}},
      {4, 0, {"coma", "comas", "coma", "comamos", "comáis", "coman"}},
      {4, 3, {"comiera", "comieras", "comiera", "comiéramos", "comierais", "comieran"}},
      {4, 1, {"comiese", "comieses", "comiese", "comiésemos", "comieseis", "comiesen"}},
      {4, 2, {"comiere", "comieres", "comiere", "comiéremos", "comiereis", "comieren"}},
      {2, 0, {"-", "come", "coma", "comamos", "comed", "coman"}},
      {5, 0, {"comiendo"}},
      {6, 0, {"comido"}},
  });
}

// Vivir's present 1p vivimos is spelled like its preterite 1p, as hablamos is for hablar, so two
// rows expect the same string from different tenses.
TEST(SpanishConjugation, Vivir) {
  // The gerund viviendo and participle vivido are one-form rows 5.0 and 6.0, asked for with person
  // 3 and number 2.
  ExpectParadigm(Bundled("es"), "vivir", {
      {0, 0, {"vivir"}},
      {1, 0, {"vivo", "vives", "vive", "vivimos", "vivís", "viven"}},
      {1, 1, {"viví", "viviste", "vivió", "vivimos", "vivisteis", "vivieron"}},
      {1, 2, {"viviré", "vivirás", "vivirá", "viviremos", "viviréis", "vivirán"}},
      {1, 3, {"vivía", "vivías", "vivía", "vivíamos", "vivíais", "vivían"}},
      {3, 0, {"viviría", "vivirías", "viviría", "viviríamos", "viviríais", "vivirían"}},
      {4, 0, {"viva", "vivas", "viva", "vivamos", "viváis", "vivan"}},
      {4, 3, {"viviera", "vivieras", "viviera", "viviéramos", "vivierais", "vivieran"}},
      {4, 1, {"viviese", "vivieses", "viviese", "viviésemos", "vivieseis", "viviesen"}},
      {4, 2, {"viviere", "vivieres", "viviere", "viviéremos", "viviereis", "vivieren"}},
      {2, 0, {"-", "vive", "viva", "vivamos", "vivid", "vivan"}},
      {5, 0, {"viviendo"}},
      {6, 0, {"vivido"}},
  });
}

// Ser shares no root across its rows (soy, era, fui, sea, seré), and its imperative 2s sé carries
// an accent that se does not.
TEST(SpanishConjugation, Ser) {
  // Its preterite and three past subjunctive rows are spelled exactly as ir's below, so the same
  // expected strings must come from two different verbs.
  ExpectParadigm(Bundled("es"), "ser", {
      {0, 0, {"ser"}},
      {1, 0, {"soy", "eres", "es", "somos", "sois", "son"}},
      {1, 1, {"fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"}},
      {1, 2, {"seré", "serás", "será", "seremos", "seréis", "serán"}},
      {1, 3, {"era", "eras", "era", "éramos", "erais", "eran"}},
      {3, 0, {"sería", "serías", "sería", "seríamos", "seríais", "serían"}},
      {4, 0, {"sea", "seas", "sea", "seamos", "seáis", "sean"}},
      {4, 3, {"fuera", "fueras", "fuera", "fuéramos", "fuerais", "fueran"}},
      {4, 1, {"fuese", "fueses", "fuese", "fuésemos", "fueseis", "fuesen"}},
      {4, 2, {"fuere", "fueres", "fuere", "fuéremos", "fuereis", "fueren"}},
      {2, 0, {"-", "sé", "sea", "seamos", "sed", "sean"}},
      {5, 0, {"siendo"}},
      {6, 0, {"sido"}},
  });
}

// Ir takes forms from v-, i- and fu- and has the gerund yendo, none of which follows from the
// infinitive ir.
TEST(SpanishConjugation, Ir) {
  // The imperative 1p is vamos, not the vayamos of row 4.0, so this slot of the imperative differs
  // from the subjunctive.
  ExpectParadigm(Bundled("es"), "ir", {
      {0, 0, {"ir"}},
      {1, 0, {"voy", "vas", "va", "vamos", "vais", "van"}},
      {1, 1, {"fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"}},
      {1, 2, {"iré", "irás", "irá", "iremos", "iréis", "irán"}},
      {1, 3, {"iba", "ibas", "iba", "íbamos", "ibais", "iban"}},
      {3, 0, {"iría", "irías", "iría", "iríamos", "iríais", "irían"}},
      {4, 0, {"vaya", "vayas", "vaya", "vayamos", "vayáis", "vayan"}},
      {4, 3, {"fuera", "fueras", "fuera", "fuéramos", "fuerais", "fueran"}},
      {4, 1, {"fuese", "fueses", "fuese", "fuésemos", "fueseis", "fuesen"}},
      {4, 2, {"fuere", "fueres", "fuere", "fuéremos", "fuereis", "fueren"}},
      {2, 0, {"-", "ve", "vaya", "vamos", "id", "vayan"}},
      {5, 0, {"yendo"}},
      {6, 0, {"ido"}},
  });
}

// Tener mixes three irregularities: the -g- of tengo and tenga, e > ie under stress (tienes,
// tienen, but tenemos, tenéis), and the strong preterite tuv-, which also appears in all three
// past subjunctive rows.
TEST(SpanishConjugation, Tener) {
  // Future and conditional use tendr-, the imperative 2s is the short ten, and the gerund teniendo
  // and participle tenido keep the regular root.
  ExpectParadigm(Bundled("es"), "tener", {
      {0, 0, {"tener"}},
      {1, 0, {"tengo", "tienes", "tiene", "tenemos", "tenéis", "tienen"}},
      {1, 1, {"tuve", "tuviste", "tuvo", "tuvimos", "tuvisteis", "tuvieron"}},
      {1, 2, {"tendré", "tendrás", "tendrá", "tendremos", "tendréis", "tendrán"}},
      {1, 3, {"tenía", "tenías", "tenía", "teníamos", "teníais", "tenían"}},
      {3, 0, {"tendría", "tendrías", "tendría", "tendríamos", "tendríais", "tendrían"}},
      {4, 0, {"tenga", "tengas", "tenga", "tengamos", "tengáis", "tengan"}},
      {4, 3, {"tuviera", "tuvieras", "tuviera", "tuviéramos", "tuvierais", "tuvieran"}},
      {4, 1, {"tuviese", "tuvieses", "tuviese", "tuviésemos", "tuvieseis", "tuviesen"}},
      {4, 2, {"tuviere", "tuvieres", "tuviere", "tuviéremos", "tuviereis", "tuvieren"}},
      {2, 0, {"-", "ten", "tenga", "tengamos", "tened", "tengan"}},
      {5, 0, {"teniendo"}},
      {6, 0, {"tenido"}},
  });
}

// Single forms of the classes: stem changes, spelling changes at the
// junction, strong preterites, derived verbs with the written accent they
// need, and the participles of their own.
struct OneForm {
  // Verb and expected form are UTF-8 literals; Cp turns the verb into Windows-1252 before
  // Conjugate sees it.
  const char* verb;
  // Passed to Conjugate unchanged. Finite forms use person 0 to 2 and number 0 or 1. The gerund
  // (5.0) and participle (6.0) use person 3 and number 2, as ExpectParadigm does for one-form
  // rows.
  int mood, time, person, number;
  // Compared in UTF-8 after U8 turns the result back from Windows-1252.
  const char* form;
};

// Each case is its own EXPECT_EQ, so a wrong form is reported and the loop goes on to the rest;
// the group comments inside the table only label the blocks.
TEST(SpanishConjugation, FormsOfTheIrregularClasses) {
  // Pairs on one line often set a changed slot beside an unchanged one of the same verb: pedir
  // person 0 number 0 pido against number 1 pedimos, oler huelo against olemos, construir
  // construyo against construimos. A rule applied to every slot therefore fails one of the pair.
  const std::vector<OneForm> cases = {
      // e > ie, o > ue, u > ue, e > i; -ir verbs weaken the root (sintió).
      {"pensar", 1, 0, 2, 1, "piensan"},   {"pensar", 4, 0, 0, 1, "pensemos"},
      {"entender", 1, 0, 0, 0, "entiendo"}, {"entender", 5, 0, 3, 2, "entendiendo"},
      {"sentir", 1, 1, 2, 0, "sintió"},    {"sentir", 5, 0, 3, 2, "sintiendo"},
      {"sentir", 4, 0, 0, 1, "sintamos"},  {"sentir", 4, 0, 0, 0, "sienta"},
      {"dormir", 1, 0, 0, 0, "duermo"},    {"dormir", 1, 1, 2, 1, "durmieron"},
      {"contar", 2, 0, 1, 0, "cuenta"},    {"volver", 6, 0, 3, 2, "vuelto"},
      {"devolver", 1, 0, 0, 0, "devuelvo"}, {"devolver", 6, 0, 3, 2, "devuelto"},
      {"jugar", 1, 0, 0, 0, "juego"},      {"jugar", 1, 1, 0, 0, "jugué"},
      {"jugar", 4, 0, 2, 0, "juegue"},     {"jugar", 4, 0, 0, 1, "juguemos"},
      {"pedir", 1, 0, 0, 0, "pido"},       {"pedir", 1, 0, 0, 1, "pedimos"},
      {"pedir", 1, 1, 2, 0, "pidió"},      {"pedir", 4, 0, 1, 1, "pidáis"},
      {"seguir", 1, 0, 0, 0, "sigo"},      {"seguir", 1, 1, 2, 0, "siguió"},
      {"seguir", 4, 0, 0, 1, "sigamos"},   {"seguir", 5, 0, 3, 2, "siguiendo"},
      {"elegir", 1, 0, 0, 0, "elijo"},     {"elegir", 1, 1, 2, 1, "eligieron"},
      {"reñir", 1, 1, 2, 0, "riñó"},       {"reñir", 5, 0, 3, 2, "riñendo"},
      {"oler", 1, 0, 0, 0, "huelo"},       {"oler", 1, 0, 0, 1, "olemos"},
      {"errar", 1, 0, 2, 0, "yerra"},      {"adquirir", 1, 0, 0, 0, "adquiero"},
      {"avergonzar", 1, 0, 0, 0, "avergüenzo"}, {"avergonzar", 1, 1, 0, 0, "avergoncé"},
      // c/qu, g/gu, z/c, gu/gü before e; c/z, g/j, gu/g before a and o.
      {"buscar", 1, 1, 0, 0, "busqué"},    {"buscar", 4, 0, 2, 1, "busquen"},
      {"pagar", 1, 1, 0, 0, "pagué"},      {"empezar", 1, 1, 0, 0, "empecé"},
      {"empezar", 4, 0, 0, 0, "empiece"},  {"averiguar", 1, 1, 0, 0, "averigüé"},
      {"coger", 1, 0, 0, 0, "cojo"},       {"coger", 4, 0, 0, 1, "cojamos"},
      {"vencer", 1, 0, 0, 0, "venzo"},     {"distinguir", 1, 0, 0, 0, "distingo"},
      {"cocer", 1, 0, 0, 0, "cuezo"},      {"tañer", 1, 1, 2, 0, "tañó"},
      // zc and strong preterites in -duj-.
      {"conocer", 1, 0, 0, 0, "conozco"},  {"conocer", 4, 0, 0, 1, "conozcamos"},
      {"conocer", 1, 0, 1, 0, "conoces"},  {"traducir", 1, 1, 0, 0, "traduje"},
      {"traducir", 1, 1, 2, 1, "tradujeron"}, {"traducir", 4, 3, 0, 1, "tradujéramos"},
      // Roots ending in a vowel.
      {"construir", 1, 0, 0, 0, "construyo"}, {"construir", 1, 0, 0, 1, "construimos"},
      {"construir", 1, 1, 2, 0, "construyó"}, {"construir", 5, 0, 3, 2, "construyendo"},
      {"leer", 1, 1, 2, 0, "leyó"},        {"leer", 1, 1, 1, 0, "leíste"},
      {"leer", 6, 0, 3, 2, "leído"},       {"leer", 4, 3, 0, 0, "leyera"},
      {"caer", 1, 0, 0, 0, "caigo"},       {"caer", 1, 1, 2, 1, "cayeron"},
      {"caer", 5, 0, 3, 2, "cayendo"},     {"oír", 1, 0, 0, 0, "oigo"},
      {"oír", 1, 0, 1, 0, "oyes"},         {"oír", 1, 0, 0, 1, "oímos"},
      {"oír", 1, 1, 2, 0, "oyó"},          {"oír", 1, 2, 0, 0, "oiré"},
      {"oír", 2, 0, 1, 1, "oíd"},          {"huir", 1, 1, 0, 0, "hui"},
      {"huir", 1, 1, 2, 0, "huyó"},        {"huir", 1, 0, 1, 1, "huis"},
      // Written accent on the root.
      {"enviar", 1, 0, 0, 0, "envío"},     {"enviar", 1, 0, 0, 1, "enviamos"},
      {"enviar", 4, 0, 2, 0, "envíe"},     {"actuar", 1, 0, 2, 1, "actúan"},
      {"reunir", 1, 0, 0, 0, "reúno"},     {"prohibir", 1, 0, 2, 0, "prohíbe"},
      {"guiar", 1, 1, 0, 0, "guie"},       {"guiar", 1, 1, 2, 0, "guio"},
      // Stems given in the data.
      {"andar", 1, 1, 0, 0, "anduve"},     {"andar", 4, 3, 2, 0, "anduviera"},
      {"caber", 1, 0, 0, 0, "quepo"},      {"caber", 1, 1, 2, 0, "cupo"},
      {"caber", 1, 2, 0, 0, "cabré"},      {"salir", 2, 0, 1, 0, "sal"},
      {"salir", 1, 2, 2, 0, "saldrá"},     {"traer", 1, 1, 2, 1, "trajeron"},
      {"traer", 5, 0, 3, 2, "trayendo"},   {"valer", 1, 0, 0, 0, "valgo"},
      // Verbs made from others, with the accent the longer form needs.
      {"obtener", 1, 0, 0, 0, "obtengo"},  {"obtener", 1, 1, 2, 0, "obtuvo"},
      {"obtener", 2, 0, 1, 0, "obtén"},    {"detener", 1, 2, 0, 0, "detendré"},
      {"componer", 2, 0, 1, 0, "compón"},  {"componer", 6, 0, 3, 2, "compuesto"},
      {"convenir", 2, 0, 1, 0, "convén"},  {"prever", 1, 0, 2, 0, "prevé"},
      {"prever", 1, 0, 1, 1, "prevéis"},   {"prever", 1, 1, 2, 0, "previó"},
      {"prever", 1, 0, 0, 0, "preveo"},    {"deshacer", 2, 0, 1, 0, "deshaz"},
      {"satisfacer", 1, 0, 0, 0, "satisfago"}, {"satisfacer", 1, 1, 2, 0, "satisfizo"},
      {"satisfacer", 6, 0, 3, 2, "satisfecho"}, {"predecir", 2, 0, 1, 0, "predice"},
      {"predecir", 1, 2, 0, 0, "predeciré"}, {"bendecir", 6, 0, 3, 2, "bendecido"},
      {"sonreír", 1, 1, 2, 0, "sonrió"},   {"sonreír", 4, 0, 1, 1, "sonriáis"},
      {"freír", 1, 1, 2, 0, "frio"},       {"freír", 6, 0, 3, 2, "frito"},
      {"atraer", 1, 0, 0, 0, "atraigo"},   {"sobresalir", 2, 0, 1, 0, "sobresal"},
      {"describir", 6, 0, 3, 2, "descrito"}, {"suscribir", 1, 0, 0, 0, "suscribo"},
      // Participles of their own.
      {"abrir", 6, 0, 3, 2, "abierto"},    {"escribir", 6, 0, 3, 2, "escrito"},
      {"romper", 6, 0, 3, 2, "roto"},      {"morir", 6, 0, 3, 2, "muerto"},
      {"morir", 1, 1, 2, 0, "murió"},      {"hacer", 6, 0, 3, 2, "hecho"},
  };
  // This shares the language loaded for the paradigm tests through the cache in Bundled. If
  // loading fails, the test is already marked failed and every case below fails against an empty
  // language.
  const Language& es = Bundled("es");
  for (const OneForm& c : cases) {
    // The last two arguments are zero, as in ExpectParadigm. The message names the verb,
    // mood.time, person and number, so a failing entry can be found in the table.
    EXPECT_EQ(U8(Conjugate(es, Cp(c.verb), c.mood, c.time, c.person, c.number, 0, 0)), c.form)
        << c.verb << " " << c.mood << "." << c.time << " person " << c.person << " number "
        << c.number;
  }
}

}  // namespace
}  // namespace verbforge
