// Italian against hand-written tables: whole paradigms in every tense row,
// the spelling changes of regular verbs, negated and compound forms, and
// agreement of adjectives, nouns, articles and degrees.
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

// Rows read {mood, time, forms}. As the expected forms show, mood 1 with times 0 to 3 is the
// indicative present, remote past, future and imperfect, mood 4 with times 0 and 3 the present and
// imperfect subjunctive, mood 3 the conditional and mood 2 the imperative. Moods 0, 5 and 6 hold
// the single infinitive, gerund and past participle. Each personal row lists six forms, first
// singular to third plural.
TEST(ItalianConjugation, Parlare) {
  // The imperative row opens with "-" because that cell has no form, and the expectation is the
  // literal "-". parlare is the plain -are model, so every other cell is the stem parl plus an
  // ending.
  ExpectParadigm(Bundled("it"), "parlare", {
      {0, 0, {"parlare"}},
      {1, 0, {"parlo", "parli", "parla", "parliamo", "parlate", "parlano"}},
      {1, 1, {"parlai", "parlasti", "parlò", "parlammo", "parlaste", "parlarono"}},
      {1, 2, {"parlerò", "parlerai", "parlerà", "parleremo", "parlerete", "parleranno"}},
      {1, 3, {"parlavo", "parlavi", "parlava", "parlavamo", "parlavate", "parlavano"}},
      {3, 0, {"parlerei", "parleresti", "parlerebbe", "parleremmo", "parlereste", "parlerebbero"}},
      {4, 0, {"parli", "parli", "parli", "parliamo", "parliate", "parlino"}},
      {4, 3, {"parlassi", "parlassi", "parlasse", "parlassimo", "parlaste", "parlassero"}},
      {2, 0, {"-", "parla", "parli", "parliamo", "parlate", "parlino"}},
      {5, 0, {"parlando"}},
      {6, 0, {"parlato"}},
  });
}

// finire checks the -isc- infix. It appears in the three singulars and the third plural of the
// present indicative, subjunctive and imperative (finisco, finiscono, finisca), but not in
// finiamo, finite or any other tense row.
TEST(ItalianConjugation, Finire) {
  ExpectParadigm(Bundled("it"), "finire", {
      {0, 0, {"finire"}},
      {1, 0, {"finisco", "finisci", "finisce", "finiamo", "finite", "finiscono"}},
      {1, 1, {"finii", "finisti", "finì", "finimmo", "finiste", "finirono"}},
      {1, 2, {"finirò", "finirai", "finirà", "finiremo", "finirete", "finiranno"}},
      {1, 3, {"finivo", "finivi", "finiva", "finivamo", "finivate", "finivano"}},
      {3, 0, {"finirei", "finiresti", "finirebbe", "finiremmo", "finireste", "finirebbero"}},
      {4, 0, {"finisca", "finisca", "finisca", "finiamo", "finiate", "finiscano"}},
      {4, 3, {"finissi", "finissi", "finisse", "finissimo", "finiste", "finissero"}},
      {2, 0, {"-", "finisci", "finisca", "finiamo", "finite", "finiscano"}},
      {5, 0, {"finendo"}},
      {6, 0, {"finito"}},
  });
}

// essere draws on four stems, sono, fu, sar and er, and its present lists sono twice, as first
// singular and as third plural; the participle stato shares none of them.
TEST(ItalianConjugation, Essere) {
  ExpectParadigm(Bundled("it"), "essere", {
      {0, 0, {"essere"}},
      {1, 0, {"sono", "sei", "è", "siamo", "siete", "sono"}},
      {1, 1, {"fui", "fosti", "fu", "fummo", "foste", "furono"}},
      {1, 2, {"sarò", "sarai", "sarà", "saremo", "sarete", "saranno"}},
      {1, 3, {"ero", "eri", "era", "eravamo", "eravate", "erano"}},
      {3, 0, {"sarei", "saresti", "sarebbe", "saremmo", "sareste", "sarebbero"}},
      {4, 0, {"sia", "sia", "sia", "siamo", "siate", "siano"}},
      {4, 3, {"fossi", "fossi", "fosse", "fossimo", "foste", "fossero"}},
      {2, 0, {"-", "sii", "sia", "siamo", "siate", "siano"}},
      {5, 0, {"essendo"}},
      {6, 0, {"stato"}},
  });
}

// avere mixes stems inside one row: the remote past alternates ebbi, ebbe and ebbero with the
// regular avesti, avemmo and aveste, and the present runs ho, hai, ha before abbiamo, avete.
TEST(ItalianConjugation, Avere) {
  ExpectParadigm(Bundled("it"), "avere", {
      {0, 0, {"avere"}},
      {1, 0, {"ho", "hai", "ha", "abbiamo", "avete", "hanno"}},
      {1, 1, {"ebbi", "avesti", "ebbe", "avemmo", "aveste", "ebbero"}},
      {1, 2, {"avrò", "avrai", "avrà", "avremo", "avrete", "avranno"}},
      {1, 3, {"avevo", "avevi", "aveva", "avevamo", "avevate", "avevano"}},
      {3, 0, {"avrei", "avresti", "avrebbe", "avremmo", "avreste", "avrebbero"}},
      {4, 0, {"abbia", "abbia", "abbia", "abbiamo", "abbiate", "abbiano"}},
      {4, 3, {"avessi", "avessi", "avesse", "avessimo", "aveste", "avessero"}},
      {2, 0, {"-", "abbi", "abbia", "abbiamo", "abbiate", "abbiano"}},
      {5, 0, {"avendo"}},
      {6, 0, {"avuto"}},
  });
}

// andare takes vad- or va- where the stress falls on the stem (vado, vanno, vada) and keeps and-
// elsewhere; its future and conditional drop the e of the infinitive, as in andrò and andrei.
TEST(ItalianConjugation, Andare) {
  ExpectParadigm(Bundled("it"), "andare", {
      {0, 0, {"andare"}},
      {1, 0, {"vado", "vai", "va", "andiamo", "andate", "vanno"}},
      {1, 1, {"andai", "andasti", "andò", "andammo", "andaste", "andarono"}},
      {1, 2, {"andrò", "andrai", "andrà", "andremo", "andrete", "andranno"}},
      {1, 3, {"andavo", "andavi", "andava", "andavamo", "andavate", "andavano"}},
      {3, 0, {"andrei", "andresti", "andrebbe", "andremmo", "andreste", "andrebbero"}},
      {4, 0, {"vada", "vada", "vada", "andiamo", "andiate", "vadano"}},
      {4, 3, {"andassi", "andassi", "andasse", "andassimo", "andaste", "andassero"}},
      {2, 0, {"-", "va", "vada", "andiamo", "andate", "vadano"}},
      {5, 0, {"andando"}},
      {6, 0, {"andato"}},
  });
}

// fare builds most rows on fac- or facc- (facevo, faccio, facessi), while its future and
// conditional rest on far- and its participle is fatto.
TEST(ItalianConjugation, Fare) {
  ExpectParadigm(Bundled("it"), "fare", {
      {0, 0, {"fare"}},
      {1, 0, {"faccio", "fai", "fa", "facciamo", "fate", "fanno"}},
      {1, 1, {"feci", "facesti", "fece", "facemmo", "faceste", "fecero"}},
      {1, 2, {"farò", "farai", "farà", "faremo", "farete", "faranno"}},
      {1, 3, {"facevo", "facevi", "faceva", "facevamo", "facevate", "facevano"}},
      {3, 0, {"farei", "faresti", "farebbe", "faremmo", "fareste", "farebbero"}},
      {4, 0, {"faccia", "faccia", "faccia", "facciamo", "facciate", "facciano"}},
      {4, 3, {"facessi", "facessi", "facesse", "facessimo", "faceste", "facessero"}},
      {2, 0, {"-", "fa", "faccia", "facciamo", "fate", "facciano"}},
      {5, 0, {"facendo"}},
      {6, 0, {"fatto"}},
  });
}

// dare spells the present third singular with an accent, dà, but the imperative second singular
// without one, da, so the two cells must stay distinct.
TEST(ItalianConjugation, Dare) {
  ExpectParadigm(Bundled("it"), "dare", {
      {0, 0, {"dare"}},
      {1, 0, {"do", "dai", "dà", "diamo", "date", "danno"}},
      {1, 1, {"diedi", "desti", "diede", "demmo", "deste", "diedero"}},
      {1, 2, {"darò", "darai", "darà", "daremo", "darete", "daranno"}},
      {1, 3, {"davo", "davi", "dava", "davamo", "davate", "davano"}},
      {3, 0, {"darei", "daresti", "darebbe", "daremmo", "dareste", "darebbero"}},
      {4, 0, {"dia", "dia", "dia", "diamo", "diate", "diano"}},
      {4, 3, {"dessi", "dessi", "desse", "dessimo", "deste", "dessero"}},
      {2, 0, {"-", "da", "dia", "diamo", "date", "diano"}},
      {5, 0, {"dando"}},
      {6, 0, {"dato"}},
  });
}

// Entries read {infinitive, mood, time, person, number, form}. Person and number pick one of the
// six cells, so cerchi at person 1, number 0 is the second singular, and cerchiamo at person 0,
// number 1 is the first plural.
TEST(ItalianConjugation, SpellingChangesOfRegularVerbs) {
  ExpectForms("it", {
      // c and g keep their sound: cerchi, cercherò, paghiamo.
      {"cercare", 1, 0, 1, 0, "cerchi"},
      {"cercare", 1, 0, 0, 1, "cerchiamo"},
      {"cercare", 1, 2, 0, 0, "cercherò"},
      {"cercare", 4, 0, 2, 1, "cerchino"},
      {"pagare", 1, 0, 0, 1, "paghiamo"},
      {"pagare", 3, 0, 2, 0, "pagherebbe"},
      // The i of -ciare, -giare, -iare: mangi, mangerò, cominceremo, studi.
      {"mangiare", 1, 0, 1, 0, "mangi"},
      {"mangiare", 1, 0, 0, 1, "mangiamo"},
      {"mangiare", 1, 2, 0, 0, "mangerò"},
      {"cominciare", 1, 2, 0, 1, "cominceremo"},
      {"lasciare", 3, 0, 0, 0, "lascerei"},
      {"studiare", 1, 0, 1, 0, "studi"},
      {"studiare", 1, 2, 0, 0, "studierò"},
      {"sbagliare", 4, 0, 0, 0, "sbagli"},
      // A stressed i stays: invii, inviamo, scierò.
      {"inviare", 1, 0, 1, 0, "invii"},
      {"inviare", 1, 0, 0, 1, "inviamo"},
      {"sciare", 1, 2, 0, 0, "scierò"},
      // -isc- and the -gliere verbs.
      {"capire", 1, 0, 2, 1, "capiscono"},
      {"pulire", 4, 0, 0, 0, "pulisca"},
      {"dormire", 1, 0, 2, 0, "dorme"},
      {"scegliere", 1, 0, 0, 0, "scelgo"},
      {"scegliere", 1, 0, 1, 0, "scegli"},
      {"scegliere", 1, 0, 0, 1, "scegliamo"},
      // Verbs unknown to the lexicon conjugate by their ending.
      {"telefonare", 1, 1, 2, 0, "telefonò"},
      {"ammonire", 1, 0, 0, 0, "ammonisco"},
  });
}

// Each line asks for one cell of a verb with irregular stems, or of a verb built on one: ottenere
// follows tenere and proporre follows porre. The gerund and participle requests carry person 3 and
// number 2, and those rows hold one form each.
TEST(ItalianConjugation, IrregularStemsAndDerivedVerbs) {
  ExpectForms("it", {
      {"venire", 1, 0, 1, 0, "vieni"},
      {"venire", 1, 2, 0, 0, "verrò"},
      {"venire", 1, 1, 2, 1, "vennero"},
      {"tenere", 4, 0, 2, 1, "tengano"},
      {"ottenere", 1, 0, 0, 0, "ottengo"},
      {"porre", 1, 0, 0, 1, "poniamo"},
      {"proporre", 1, 1, 2, 0, "propose"},
      {"tradurre", 1, 3, 0, 0, "traducevo"},
      {"tradurre", 1, 1, 0, 0, "tradussi"},
      {"bere", 5, 0, 3, 2, "bevendo"},
      {"piacere", 1, 0, 2, 1, "piacciono"},
      {"prendere", 6, 0, 3, 2, "preso"},
      {"chiudere", 1, 1, 2, 0, "chiuse"},
      {"potere", 1, 0, 2, 0, "può"},
      {"volere", 1, 0, 1, 0, "vuoi"},
      {"dovere", 4, 0, 0, 0, "debba"},
      {"sapere", 2, 0, 1, 0, "sappi"},
      {"uscire", 1, 0, 0, 0, "esco"},
      {"dire", 2, 0, 1, 0, "di"},
      {"stare", 2, 0, 1, 0, "sta"},
      {"morire", 6, 0, 3, 2, "morto"},
  });
}

// Entries read {word, gender, number, degree, form}. A 1 sets the feature and a 0 leaves the
// word's own. So bianca at gender 0, number 1 stays feminine and gives bianche, and bianchi at
// gender 1, number 0 stays plural and also gives bianche. bianche asked for feminine plural comes
// back unchanged, and invariable rosa ignores both features.
TEST(ItalianConcord, FeaturesComposeAndFormsThatAgreeStay) {
  ExpectConcord("it", {
      {"bianco", 1, 1, 0, "bianche"},
      {"bianca", 0, 1, 0, "bianche"},
      {"bianche", 1, 1, 0, "bianche"},
      {"bianco", 0, 1, 0, "bianchi"},
      {"bianchi", 1, 0, 0, "bianche"},
      {"grande", 1, 1, 0, "grandi"},
      {"lungo", 1, 1, 0, "lunghe"},
      {"simpatico", 0, 1, 0, "simpatici"},
      {"vecchio", 1, 1, 0, "vecchie"},
      {"felice", 0, 1, 0, "felici"},
      {"rosa", 1, 1, 0, "rosa"},
      {"parlato", 1, 1, 0, "parlate"},
  });
}

// Every noun is asked for gender 0 and number 1, so each keeps its own gender: casa gives case.
// The list covers -ca, -co and -go with and without h, and -cia keeping or dropping its i. It also
// covers the irregular uomini and uova, invariable words, and plurals given as input, which stay
// as they are.
TEST(ItalianConcord, NounPlurals) {
  ExpectConcord("it", {
      {"casa", 0, 1, 0, "case"},
      {"libro", 0, 1, 0, "libri"},
      {"cane", 0, 1, 0, "cani"},
      {"amica", 0, 1, 0, "amiche"},
      {"amico", 0, 1, 0, "amici"},
      {"albergo", 0, 1, 0, "alberghi"},
      {"camicia", 0, 1, 0, "camicie"},
      {"arancia", 0, 1, 0, "arance"},
      {"figlio", 0, 1, 0, "figli"},
      {"zio", 0, 1, 0, "zii"},
      {"uomo", 0, 1, 0, "uomini"},
      {"uovo", 0, 1, 0, "uova"},
      {"problema", 0, 1, 0, "problemi"},
      {"città", 0, 1, 0, "città"},
      {"sport", 0, 1, 0, "sport"},
      {"crisi", 0, 1, 0, "crisi"},
      {"uomini", 0, 1, 0, "uomini"},
      {"case", 0, 1, 0, "case"},
  });
}

// Articles and determiners change as whole words: il goes to la or i, lo to gli or le, and both un
// and uno reach una, while loro is the same in every cell.
TEST(ItalianConcord, ArticlesAndDeterminers) {
  ExpectConcord("it", {
      {"il", 1, 0, 0, "la"},
      {"il", 0, 1, 0, "i"},
      {"la", 0, 1, 0, "le"},
      {"lo", 0, 1, 0, "gli"},
      {"lo", 1, 1, 0, "le"},
      {"un", 1, 0, 0, "una"},
      {"uno", 1, 0, 0, "una"},
      {"questo", 1, 1, 0, "queste"},
      {"quel", 0, 1, 0, "quei"},
      {"mio", 0, 1, 0, "miei"},
      {"suo", 1, 1, 0, "sue"},
      {"loro", 1, 1, 0, "loro"},
      {"bello", 1, 1, 0, "belle"},
  });
}

// Degree 1 puts più before the adjective and degree 2 ends it in -issimo, each agreeing in gender
// and number afterwards: bello at 1, 1, 2 gives bellissime. Hard c and g take an h before -issimo
// (bianchissima, lunghissimi, antichissimo), and buono uses migliori and ottima. A word already
// graded keeps its degree at degree 0 and gains no second -issimo at degree 2.
TEST(ItalianConcord, Degrees) {
  ExpectConcord("it", {
      {"bello", 0, 0, 1, "più bello"},
      {"bello", 1, 1, 1, "più belle"},
      {"più bello", 1, 1, 0, "più belle"},
      {"bello", 0, 0, 2, "bellissimo"},
      {"bello", 1, 1, 2, "bellissime"},
      {"bellissimo", 1, 1, 0, "bellissime"},
      {"bellissime", 1, 1, 2, "bellissime"},
      {"bianco", 1, 0, 2, "bianchissima"},
      {"lungo", 0, 1, 2, "lunghissimi"},
      {"facile", 0, 0, 2, "facilissimo"},
      {"antico", 0, 0, 2, "antichissimo"},
      {"buono", 1, 1, 1, "migliori"},
      {"buono", 1, 0, 2, "ottima"},
  });
}

}  // namespace
}  // namespace verbforge
