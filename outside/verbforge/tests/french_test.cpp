// French against hand-written tables: whole paradigms in every tense row,
// the spelling changes of -er verbs, and agreement of adjectives, nouns,
// articles and degrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_data.h"

namespace verbforge {
namespace {

using testing::Bundled;
using testing::ExpectConcord;
using testing::ExpectForms;
using testing::ExpectParadigm;

TEST(FrenchConjugation, Parler) {
  // Parler is a regular -er verb. The rows cover present, passé simple (1,1), future (1,2),
  // imperfect (1,3), conditional (3,0), present subjunctive (4,0) and imperfect subjunctive (4,3).
  // The imperative has only second singular, first plural and second plural. Its second singular
  // "parle" has no final s.
  ExpectParadigm(Bundled("fr"), "parler", {
      {0, 0, {"parler"}},
      {1, 0, {"parle", "parles", "parle", "parlons", "parlez", "parlent"}},
      {1, 1, {"parlai", "parlas", "parla", "parlâmes", "parlâtes", "parlèrent"}},
      {1, 2, {"parlerai", "parleras", "parlera", "parlerons", "parlerez", "parleront"}},
      {1, 3, {"parlais", "parlais", "parlait", "parlions", "parliez", "parlaient"}},
      {3, 0, {"parlerais", "parlerais", "parlerait", "parlerions", "parleriez", "parleraient"}},
      {4, 0, {"parle", "parles", "parle", "parlions", "parliez", "parlent"}},
      {4, 3, {"parlasse", "parlasses", "parlât", "parlassions", "parlassiez", "parlassent"}},
      {2, 0, {"-", "parle", "-", "parlons", "parlez", "-"}},
      {5, 0, {"parlant"}},
      {6, 0, {"parlé"}},
  });
}

TEST(FrenchConjugation, Finir) {
  // -ir verbs of this type insert -iss- throughout the plural present, the imperfect, the
  // subjunctive and the present participle. Their passé simple singular coincides with the present
  // ("finis", "finit").
  ExpectParadigm(Bundled("fr"), "finir", {
      {0, 0, {"finir"}},
      {1, 0, {"finis", "finis", "finit", "finissons", "finissez", "finissent"}},
      {1, 1, {"finis", "finis", "finit", "finîmes", "finîtes", "finirent"}},
      {1, 2, {"finirai", "finiras", "finira", "finirons", "finirez", "finiront"}},
      {1, 3, {"finissais", "finissais", "finissait", "finissions", "finissiez", "finissaient"}},
      {3, 0, {"finirais", "finirais", "finirait", "finirions", "finiriez", "finiraient"}},
      {4, 0, {"finisse", "finisses", "finisse", "finissions", "finissiez", "finissent"}},
      {4, 3, {"finisse", "finisses", "finît", "finissions", "finissiez", "finissent"}},
      {2, 0, {"-", "finis", "-", "finissons", "finissez", "-"}},
      {5, 0, {"finissant"}},
      {6, 0, {"fini"}},
  });
}

TEST(FrenchConjugation, Vendre) {
  // -re verbs of this type have no ending in the third singular ("vend"), and they drop the final
  // e of the infinitive in the future and conditional ("vendrai").
  ExpectParadigm(Bundled("fr"), "vendre", {
      {0, 0, {"vendre"}},
      {1, 0, {"vends", "vends", "vend", "vendons", "vendez", "vendent"}},
      {1, 1, {"vendis", "vendis", "vendit", "vendîmes", "vendîtes", "vendirent"}},
      {1, 2, {"vendrai", "vendras", "vendra", "vendrons", "vendrez", "vendront"}},
      {1, 3, {"vendais", "vendais", "vendait", "vendions", "vendiez", "vendaient"}},
      {3, 0, {"vendrais", "vendrais", "vendrait", "vendrions", "vendriez", "vendraient"}},
      {4, 0, {"vende", "vendes", "vende", "vendions", "vendiez", "vendent"}},
      {4, 3, {"vendisse", "vendisses", "vendît", "vendissions", "vendissiez", "vendissent"}},
      {2, 0, {"-", "vends", "-", "vendons", "vendez", "-"}},
      {5, 0, {"vendant"}},
      {6, 0, {"vendu"}},
  });
}

TEST(FrenchConjugation, Etre) {
  // "être" uses suppletive stems throughout. Its imperative takes the subjunctive forms "sois",
  // "soyons" and "soyez".
  ExpectParadigm(Bundled("fr"), "être", {
      {0, 0, {"être"}},
      {1, 0, {"suis", "es", "est", "sommes", "êtes", "sont"}},
      {1, 1, {"fus", "fus", "fut", "fûmes", "fûtes", "furent"}},
      {1, 2, {"serai", "seras", "sera", "serons", "serez", "seront"}},
      {1, 3, {"étais", "étais", "était", "étions", "étiez", "étaient"}},
      {3, 0, {"serais", "serais", "serait", "serions", "seriez", "seraient"}},
      {4, 0, {"sois", "sois", "soit", "soyons", "soyez", "soient"}},
      {4, 3, {"fusse", "fusses", "fût", "fussions", "fussiez", "fussent"}},
      {2, 0, {"-", "sois", "-", "soyons", "soyez", "-"}},
      {5, 0, {"étant"}},
      {6, 0, {"été"}},
  });
}

TEST(FrenchConjugation, Avoir) {
  // The imperative of "avoir" also comes from the subjunctive ("aie", "ayons", "ayez"). The passé
  // simple and imperfect subjunctive share the stem eu-, the same as the participle "eu".
  ExpectParadigm(Bundled("fr"), "avoir", {
      {0, 0, {"avoir"}},
      {1, 0, {"ai", "as", "a", "avons", "avez", "ont"}},
      {1, 1, {"eus", "eus", "eut", "eûmes", "eûtes", "eurent"}},
      {1, 2, {"aurai", "auras", "aura", "aurons", "aurez", "auront"}},
      {1, 3, {"avais", "avais", "avait", "avions", "aviez", "avaient"}},
      {3, 0, {"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"}},
      {4, 0, {"aie", "aies", "ait", "ayons", "ayez", "aient"}},
      {4, 3, {"eusse", "eusses", "eût", "eussions", "eussiez", "eussent"}},
      {2, 0, {"-", "aie", "-", "ayons", "ayez", "-"}},
      {5, 0, {"ayant"}},
      {6, 0, {"eu"}},
  });
}

TEST(FrenchConjugation, Aller) {
  // "aller" mixes the stems va-/vo-, all-, ir- and aill-. Its imperative second singular "va" has
  // no s.
  ExpectParadigm(Bundled("fr"), "aller", {
      {0, 0, {"aller"}},
      {1, 0, {"vais", "vas", "va", "allons", "allez", "vont"}},
      {1, 1, {"allai", "allas", "alla", "allâmes", "allâtes", "allèrent"}},
      {1, 2, {"irai", "iras", "ira", "irons", "irez", "iront"}},
      {1, 3, {"allais", "allais", "allait", "allions", "alliez", "allaient"}},
      {3, 0, {"irais", "irais", "irait", "irions", "iriez", "iraient"}},
      {4, 0, {"aille", "ailles", "aille", "allions", "alliez", "aillent"}},
      {4, 3, {"allasse", "allasses", "allât", "allassions", "allassiez", "allassent"}},
      {2, 0, {"-", "va", "-", "allons", "allez", "-"}},
      {5, 0, {"allant"}},
      {6, 0, {"allé"}},
  });
}

TEST(FrenchConjugation, SpellingChangesOfErVerbs) {
  // Rows are verb, mood, time, person, number and the expected form. "manger" and "commencer" keep
  // the soft sound before a and o ("mangeons", "commençons") but not before i ("mangions").
  // "appeler" and "jeter" double their consonant before a silent e, while "acheter" and "lever"
  // take a grave accent instead. "préférer" changes é to è only before a silent ending, so
  // "préfère" but "préférez". "payer" answers "paie" of its two spellings, and "employer" always
  // turns y to i.
  ExpectForms("fr", {
      {"manger", 1, 0, 0, 1, "mangeons"},
      {"manger", 1, 3, 0, 0, "mangeais"},
      {"manger", 1, 3, 0, 1, "mangions"},
      {"manger", 5, 0, 3, 2, "mangeant"},
      {"manger", 4, 3, 2, 0, "mangeât"},
      {"commencer", 1, 0, 0, 1, "commençons"},
      {"commencer", 1, 1, 2, 1, "commencèrent"},
      {"appeler", 1, 0, 0, 0, "appelle"},
      {"appeler", 1, 0, 0, 1, "appelons"},
      {"appeler", 1, 2, 0, 0, "appellerai"},
      {"jeter", 1, 0, 2, 1, "jettent"},
      {"jeter", 1, 0, 1, 1, "jetez"},
      {"acheter", 1, 0, 0, 0, "achète"},
      {"acheter", 1, 2, 0, 0, "achèterai"},
      {"acheter", 1, 0, 0, 1, "achetons"},
      {"lever", 4, 0, 2, 1, "lèvent"},
      {"préférer", 1, 0, 0, 0, "préfère"},
      {"préférer", 1, 0, 1, 1, "préférez"},
      {"préférer", 1, 2, 0, 0, "préférerai"},
      {"régler", 1, 0, 2, 1, "règlent"},
      {"payer", 1, 0, 0, 0, "paie"},
      {"payer", 1, 0, 0, 1, "payons"},
      {"payer", 1, 2, 0, 0, "paierai"},
      {"employer", 1, 0, 2, 1, "emploient"},
      {"ennuyer", 4, 0, 0, 0, "ennuie"},
      {"créer", 6, 0, 3, 2, "créé"},
      {"étudier", 1, 3, 0, 1, "étudiions"},
      // Verbs unknown to the lexicon conjugate by their ending.
      {"téléphoner", 1, 0, 2, 1, "téléphonent"},
      {"blanchir", 1, 0, 0, 1, "blanchissons"},
  });
}

TEST(FrenchConjugation, IrregularStemsAndDerivedVerbs) {
  // Derived verbs follow their base: "comprendre" like "prendre", "devenir" like "venir",
  // "décrire" like "écrire". "interdire" still differs from "dire" in the second plural
  // ("interdisez" against "dites"). "falloir" is impersonal, so its first person is "-".
  ExpectForms("fr", {
      {"faire", 1, 0, 1, 1, "faites"},
      {"faire", 1, 0, 2, 1, "font"},
      {"dire", 1, 0, 1, 1, "dites"},
      {"interdire", 1, 0, 1, 1, "interdisez"},
      {"prendre", 1, 0, 2, 0, "prend"},
      {"prendre", 1, 0, 2, 1, "prennent"},
      {"comprendre", 1, 1, 0, 0, "compris"},
      {"venir", 1, 1, 0, 1, "vînmes"},
      {"devenir", 1, 2, 0, 0, "deviendrai"},
      {"pouvoir", 1, 0, 0, 0, "peux"},
      {"pouvoir", 4, 0, 0, 1, "puissions"},
      {"vouloir", 6, 0, 3, 2, "voulu"},
      {"savoir", 2, 0, 1, 1, "sachez"},
      {"devoir", 1, 0, 2, 1, "doivent"},
      {"voir", 1, 2, 0, 0, "verrai"},
      {"mettre", 1, 1, 2, 0, "mit"},
      {"connaître", 1, 0, 2, 0, "connaît"},
      {"boire", 1, 0, 0, 1, "buvons"},
      {"écrire", 1, 0, 2, 1, "écrivent"},
      {"décrire", 6, 0, 3, 2, "décrit"},
      {"ouvrir", 1, 0, 0, 0, "ouvre"},
      {"ouvrir", 6, 0, 3, 2, "ouvert"},
      {"partir", 1, 0, 0, 0, "pars"},
      {"naître", 1, 1, 2, 0, "naquit"},
      {"falloir", 1, 0, 2, 0, "faut"},
      {"falloir", 1, 0, 0, 0, "-"},
  });
}

TEST(FrenchConcord, FeaturesComposeAndFormsThatAgreeStay) {
  // Feminine endings cover -eux to -euse, -if to -ive, -er to -ère and the doubled consonants
  // ("cruelle", "anciennes"), plus irregular "blanche" and "belles". Words in -x keep their form
  // in the plural. A form already plural, "grands", needs only the gender and becomes "grandes",
  // so composition and idempotence hold as in Spanish.
  ExpectConcord("fr", {
      {"grand", 1, 1, 0, "grandes"},
      {"grande", 0, 1, 0, "grandes"},
      {"grandes", 1, 1, 0, "grandes"},
      {"grands", 1, 0, 0, "grandes"},
      {"heureux", 1, 0, 0, "heureuse"},
      {"heureux", 0, 1, 0, "heureux"},
      {"actif", 1, 1, 0, "actives"},
      {"premier", 1, 0, 0, "première"},
      {"cruel", 1, 0, 0, "cruelle"},
      {"ancien", 1, 1, 0, "anciennes"},
      {"blanc", 1, 0, 0, "blanche"},
      {"beau", 1, 1, 0, "belles"},
      {"beau", 0, 1, 0, "beaux"},
      {"normal", 0, 1, 0, "normaux"},
      {"jeune", 1, 1, 0, "jeunes"},
      {"allé", 1, 1, 0, "allées"},
  });
}

TEST(FrenchConcord, NounPlurals) {
  // Nouns in -s, -x or -z do not change. -al gives -aux except "festival", -au and -eu add x
  // except "pneu", and among -ou only "bijou" here takes x. "œil" has the irregular "yeux".
  // Plurals asked again stay.
  ExpectConcord("fr", {
      {"maison", 0, 1, 0, "maisons"},
      {"prix", 0, 1, 0, "prix"},
      {"nez", 0, 1, 0, "nez"},
      {"cheval", 0, 1, 0, "chevaux"},
      {"bateau", 0, 1, 0, "bateaux"},
      {"jeu", 0, 1, 0, "jeux"},
      {"œil", 0, 1, 0, "yeux"},
      {"bijou", 0, 1, 0, "bijoux"},
      {"trou", 0, 1, 0, "trous"},
      {"travail", 0, 1, 0, "travaux"},
      {"festival", 0, 1, 0, "festivals"},
      {"pneu", 0, 1, 0, "pneus"},
      {"yeux", 0, 1, 0, "yeux"},
      {"chevaux", 0, 1, 0, "chevaux"},
  });
}

TEST(FrenchConcord, ArticlesAndDeterminers) {
  // Determiners follow their own tables: "un" in the plural gives "des", "ce" gives "cette" and
  // "ces", and "tout" gives "tous" and "toutes". As with adjectives, gender and number can be
  // asked together ("le" gives "les", "quel" gives "quelles").
  ExpectConcord("fr", {
      {"le", 1, 0, 0, "la"},
      {"la", 0, 1, 0, "les"},
      {"le", 1, 1, 0, "les"},
      {"un", 1, 0, 0, "une"},
      {"un", 0, 1, 0, "des"},
      {"ce", 1, 0, 0, "cette"},
      {"ce", 0, 1, 0, "ces"},
      {"mon", 1, 0, 0, "ma"},
      {"notre", 0, 1, 0, "nos"},
      {"quel", 1, 1, 0, "quelles"},
      {"tout", 0, 1, 0, "tous"},
      {"tout", 1, 1, 0, "toutes"},
  });
}

TEST(FrenchConcord, Degrees) {
  // Both degrees add "plus", and the adjective after it still agrees ("plus grandes"). "bon"
  // switches to "meilleur", and that form then takes gender and number, so gender 1, number 1,
  // degree 2 gives "meilleures".
  ExpectConcord("fr", {
      {"grand", 0, 0, 1, "plus grand"},
      {"grand", 1, 1, 1, "plus grandes"},
      {"grand", 1, 0, 2, "plus grande"},
      {"plus grand", 1, 1, 0, "plus grandes"},
      {"plus grandes", 1, 1, 1, "plus grandes"},
      {"bon", 0, 0, 1, "meilleur"},
      {"bon", 1, 1, 2, "meilleures"},
      {"bonne", 0, 0, 1, "meilleure"},
  });
}

}  // namespace
}  // namespace verbforge
