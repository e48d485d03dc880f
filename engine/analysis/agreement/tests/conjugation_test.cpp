// Stage 25: the verb a translation marks is conjugated in the target
// language for the word's features, with the tense rules of a few pairs,
// through the real conjugation library on the bundled data.
#include <gtest/gtest.h>

#include "agreement_fixture.h"
#include "qob/agreement/agreement_stages.h"
#include "qob/sentence.h"

namespace qob::testing {
namespace {

struct ConjugateCase {
  const char* what;
  const char* source;
  const char* target;
  WordSpec word;
  const char* root;      // the source word's root
  const char* expected;  // UTF-8
  bool complex_after;
  const char* particle;
};

// The word specs: translation, type, gender, number, person, mood, tense.
const ConjugateCase kConjugateCases[] = {
    {"En-Es past of BE asks the imperfect", "En", "Es", {"ser", "BE", 0, 0, 2, 1, 1}, "be", "era",
     false, ""},
    {"En-Es past of another verb stays past", "En", "Es", {"comer", "VT", 0, 0, 2, 1, 1}, "eat",
     "comi\xC3\xB3", false, ""},
    {"En-Fr past is the compound present", "En", "Fr", {"parler", "VT", 0, 0, 2, 1, 1}, "speak",
     "a parl\xC3\xA9", true, ""},
    {"En-Fr past of have is the imperfect", "En", "Fr", {"avoir", "VT", 0, 0, 2, 1, 1}, "have",
     "avait", false, ""},
    {"En-It past is the passato prossimo", "En", "It", {"parlare", "VT", 0, 0, 2, 1, 1},
     "speak", "ha parlato", true, ""},
    {"En-It past of a verb of motion takes essere", "En", "It", {"andare", "VI", 0, 1, 0, 1, 1},
     "go", "siamo andati", true, ""},
    {"En-It past of have is the imperfect", "En", "It", {"avere", "VT", 0, 0, 0, 1, 1}, "have",
     "avevo", false, ""},
    {"En-It past of want is the imperfect too", "En", "It", {"volere", "VT", 0, 0, 2, 1, 1},
     "want", "voleva", false, ""},
    {"En-It past of BE stays the imperfect", "En", "It", {"essere", "BE", 0, 0, 2, 1, 1}, "be",
     "era", false, ""},
    {"De-It past of an event is the passato prossimo", "De", "It",
     {"parlare", "VT", 0, 0, 2, 1, 1}, "sprechen", "ha parlato", true, ""},
    {"De-It past of a verb of motion takes essere", "De", "It", {"venire", "VI", 0, 0, 2, 1, 1},
     "kommen", "\xC3\xA8 venuto", true, ""},
    {"De-It past of a modal is the imperfect", "De", "It", {"volere", "VT", 0, 0, 0, 1, 1},
     "wollen", "volevo", false, ""},
    {"De-It past of wissen too", "De", "It", {"sapere", "VT", 0, 1, 2, 1, 1}, "wissen",
     "sapevano", false, ""},
    {"De-It passive venire keeps its simple past", "De", "It", {"venire", "VI", 0, 0, 2, 1, 1},
     "werden", "venne", false, ""},
    {"De-It werden of another meaning does not", "De", "It",
     {"diventare", "VI", 0, 0, 2, 1, 1}, "werden", "\xC3\xA8 diventato", true, ""},
    {"Es-Fr imperfect subjunctive is the present one", "Es", "Fr",
     {"venir", "VI", 0, 0, 1, 4, 3}, "venir", "viennes", false, ""},
    {"It-Fr too", "It", "Fr", {"faire", "VT", 0, 0, 2, 4, 3}, "fare", "fasse", false, ""},
    {"Es-It keeps it", "Es", "It", {"venire", "VI", 0, 0, 1, 4, 3}, "venir", "venissi", false,
     ""},
    {"En-It past of eat too", "En", "It", {"mangiare", "VT", 0, 0, 2, 1, 1}, "eat",
     "ha mangiato", true, ""},
    {"Es-It past too, with the verb's own auxiliary", "Es", "It",
     {"arrivare", "VI", 0, 0, 2, 1, 1}, "llegar", "\xC3\xA8 arrivato", true, ""},
    {"two marked verbs, two passes", "En", "Es", {"<poder> y <comer>", "VT", 0, 1, 0, 1, 0},
     "can", "podemos y comemos", false, ""},
    {"a blank without markers stays", "En", "Es", {"ir a casa", "VI", 0, 0, 2, 1, 0}, "go",
     "ir a casa", false, ""},
    {"text around the marked verb stays", "En", "Es", {"se <lavar> bien", "VT", 0, 0, 2, 1, 0},
     "wash", "se lava bien", false, ""},
    {"a separable verb leaves its particle", "It", "De", {"anfangen", "VT", 0, 0, 2, 1, 0},
     "cominciare", "f\xC3\xA4ngt", false, "an"},
    {"a German future leaves its infinitive", "It", "De", {"kommen", "VI", 0, 0, 0, 1, 2},
     "venire", "werde", false, "kommen"},
    {"a German conditional too", "It", "De", {"mieten", "VT", 0, 1, 0, 3, 0}, "noleggiare",
     "w\xC3\xBCrden", false, "mieten"},
    {"a German modal's conditional is its Konjunktiv II", "It", "De",
     {"k\xC3\xB6nnen", "VT", 0, 1, 0, 3, 0}, "potere", "k\xC3\xB6nnten", false, ""},
    {"so is the conditional of sein", "It", "De", {"sein", "BE", 0, 0, 2, 3, 0}, "essere",
     "w\xC3\xA4re", false, ""},
    {"a future with text around it stays whole", "It", "De",
     {"<kommen> bald", "VI", 0, 0, 0, 1, 2}, "venire", "werde kommen bald", false, ""},
    {"an Italian future stays one word", "De", "It", {"venire", "VI", 0, 0, 0, 1, 2}, "kommen",
     "verr\xC3\xB2", false, ""},
    {"a participle agrees later", "En", "Es", {"hablar", "PT", 0, 0, 2, 6, 0}, "speak",
     "hablado*", false, ""},
    {"an English participle does not", "Es", "En", {"speak", "PT", 0, 0, 2, 6, 0}, "hablar",
     "spoken", false, ""},
    {"a grouped mood is its first mood", "En", "Es", {"comer", "VT", 0, 1, 2, 12, 0}, "eat",
     "comen", false, ""},
    {"the middle dot is dropped", "En", "Es", {"co\xC2\xB7mer", "VT", 0, 0, 2, 1, 0}, "eat",
     "come", false, ""},
    {"< without > is the whole verb", "En", "Es", {"<comer", "VT", 0, 0, 2, 1, 0}, "eat", "come",
     false, ""},
    // No form: the bare verb, with the text before it and the verbs
    // already conjugated.
    {"no form keeps the text before", "En", "Es", {"se <xyzzy>", "VT", 0, 0, 2, 1, 0}, "xyz",
     "se xyzzy", false, ""},
    {"no form keeps the first verb", "En", "Es", {"<comer> y <xyzzy>", "VT", 0, 0, 2, 1, 0},
     "eat", "come y xyzzy", false, ""},
    {"a > before the first < is text", "En", "Es", {"a> <comer> b", "VT", 0, 0, 2, 1, 0}, "eat",
     "a come b", false, ""},
    {"seven marked verbs: the seventh stays marked", "En", "Es",
     {"<ir> <ir> <ir> <ir> <ir> <ir> <ir>", "VI", 0, 0, 2, 1, 0}, "go",
     "va va va va va va <ir>", false, ""},
};

void PrintTo(const ConjugateCase& c, std::ostream* os) { *os << c.what; }

class ConjugateWordTest : public ::testing::TestWithParam<ConjugateCase> {};

TEST_P(ConjugateWordTest, Conjugates) {
  const ConjugateCase& c = GetParam();
  BoundPair pair(c.source, c.target);
  WordSpec given = c.word;
  given.translation = Cp(given.translation);
  auto word = MakeWord(given);
  word->Root = c.root;
  CConjugateVerbsInSentence(pair.user.get(), nullptr).ConjugateWord(*word);
  EXPECT_EQ(word->Translation, Cp(c.expected)) << c.what;
  EXPECT_EQ(word->Complex, c.complex_after) << c.what;
  EXPECT_EQ(word->Particle, c.particle) << c.what;
  // Only an infinitive split off is a word of its own; a separable
  // verb's particle joins its verb.
  EXPECT_EQ(word->ParticleIsWord, *c.particle && c.target == std::string("De") &&
                                      (c.word.mood == 3 || c.word.tense == 2))
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, ConjugateWordTest, ::testing::ValuesIn(kConjugateCases));

// A German participle whose meaning has words after its verb closes the
// clause after them ("<werden> nass" in a compound tense is "nass
// geworden"); a participle with text before its verb keeps its place.
TEST(ConjugateWord, GermanParticipleFollowsItsMeaningsWords) {
  struct Case {
    const char* translation;
    const char* expected;
  };
  const Case cases[] = {
      {"<werden> nass", "nass geworden*"},
      {"<essen> zu Mittag", "zu Mittag gegessen*"},
      {"sich <freuen>", "sich gefreut*"},
  };
  BoundPair pair("It", "De");
  for (const Case& c : cases) {
    auto word = MakeWord({c.translation, "PT", 0, 0, 2, 6, 0});
    CConjugateVerbsInSentence(pair.user.get(), nullptr).ConjugateWord(*word);
    EXPECT_EQ(word->Translation, c.expected) << c.translation;
  }
}

// The imperative of the third person singular (the Italian one of "Lei") is
// the polite one: German's third plural and "Sie", the particle apart,
// French's of "vous".
TEST(ConjugateWord, PoliteImperative) {
  struct Case {
    const char* target;
    const char* verb;
    const char* expected;
    const char* particle;
  };
  const Case cases[] = {
      {"De", "nehmen", "nehmen Sie", ""},
      {"De", "anrufen", "rufen Sie", "an"},
      {"De", "sein", "seien Sie", ""},
      {"Fr", "prendre", "prenez", ""},
  };
  for (const Case& c : cases) {
    BoundPair pair("It", c.target);
    auto word = MakeWord({c.verb, "VT", 0, 0, 2, 2, 0});
    CConjugateVerbsInSentence(pair.user.get(), nullptr).ConjugateWord(*word);
    EXPECT_EQ(word->Translation, c.expected) << c.verb;
    EXPECT_EQ(word->Particle, c.particle) << c.verb;
  }
}

// A Spanish or Italian reflexive verb, named by its infinitive with "se" or
// "si", takes the forms of the plain infinitive and becomes reflexive, so
// that stage 27 gives it its pronoun ("se levanta", "si alza", "alzarmi");
// through the bundled library.
TEST(ConjugateWord, ReflexiveInfinitiveTakesThePlainVerbsForms) {
  struct Case {
    bool spanish;  // the target: Spanish, else Italian
    const char* what;
    WordSpec word;  // translation, type, gender, number, person, mood, tense
    const char* expected;
    bool reflexive_after;
  };
  const Case cases[] = {
      {false, "-arsi, third singular", {"alzarsi", "VI", 0, 0, 2, 1, 0}, "alza", true},
      {false, "-arsi, first plural", {"svegliarsi", "VI", 0, 1, 0, 1, 0}, "svegliamo", true},
      {false, "-irsi", {"trasferirsi", "VI", 0, 0, 2, 1, 0}, "trasferisce", true},
      {false, "the infinitive, for stage 27", {"alzarsi", "VI", 0, 0, 0, 0, 0}, "alzare", true},
      {false, "marked, text after", {"<alzarsi> presto", "VI", 0, 0, 2, 1, 0}, "alza presto", true},
      {false, "a verb the library knows", {"lavare", "VT", 0, 0, 2, 1, 0}, "lava", false},
      {false, "an unknown verb, regular", {"xyzzarsi", "VI", 0, 0, 2, 1, 0}, "xyzza", true},
      {false, "a plural noun in -rsi", {"corsi", "VI", 0, 0, 2, 1, 0}, "corsi", false},
      {true, "-arse, third plural", {"levantarse", "VI", 0, 1, 2, 1, 0}, "levantan", true},
      {true, "-erse, first singular", {"ponerse", "VI", 0, 0, 0, 1, 0}, "pongo", true},
      {true, "marked", {"<acostarse> tarde", "VI", 0, 0, 2, 1, 0}, "acuesta tarde", true},
      {true, "Italian's is kept", {"alzarsi", "VI", 0, 0, 2, 1, 0}, "alzarsi", false},
      {true, "a word in -rse of no verb", {"xrse", "VI", 0, 0, 2, 1, 0}, "xrse", false},
  };
  BoundPair italian("De", "It");
  BoundPair spanish("Fr", "Es");
  for (const Case& c : cases) {
    auto word = MakeWord(c.word);
    BoundPair& pair = c.spanish ? spanish : italian;
    CConjugateVerbsInSentence(pair.user.get(), nullptr).ConjugateWord(*word);
    EXPECT_EQ(word->Translation, Cp(c.expected)) << c.what;
    EXPECT_EQ(word->Reflexive, c.reflexive_after) << c.what;
  }
}

// The tense asked for, with a scripted library: En-Es and En-It past of a
// reflexive verb is the imperfect too, En-It and De-It past of another verb the
// compound present (the passato prossimo); a second marked verb is asked
// the same tense as the first.
TEST(ConjugateWordScripted, TenseAskedOfTheLibrary) {
  struct Case {
    const char* source;
    const char* target;
    const char* type;
    bool reflexive;
    const char* translation;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"En", "It", "VT", true, "lavare", {"verb lavare m1 t3 p2 n0 neg0 f0"}},
      {"En", "It", "VT", false, "lavare", {"verb lavare m1 t0 p2 n0 neg0 f1"}},
      {"Es", "It", "BE", false, "essere", {"verb essere m1 t0 p2 n0 neg0 f1"}},
      {"De", "It", "VT", false, "lavare", {"verb lavare m1 t0 p2 n0 neg0 f1"}},
      {"It", "Es", "VT", false, "lavar", {"verb lavar m1 t1 p2 n0 neg0 f0"}},
      {"En", "Fr", "VT", false, "<aller> et <venir>",
       {"verb aller m1 t0 p2 n0 neg0 f1", "verb venir m1 t0 p2 n0 neg0 f1"}},
  };
  for (const Case& c : cases) {
    ScriptedConjugation library;
    BoundPair pair(c.source, c.target, &library);
    auto word = MakeWord({c.translation, c.type, 0, 0, 2, 1, 1});
    word->Reflexive = c.reflexive;
    CConjugateVerbsInSentence(pair.user.get(), nullptr).ConjugateWord(*word);
    EXPECT_EQ(library.calls, c.calls) << c.source << c.target << " " << c.translation;
  }
}

// A form the library gives may itself hold "<" and ">": the next pass looks
// only after the form, so the form is neither conjugated again nor copied.
TEST(ConjugateWordScripted, MarkersInAFormAreNotVerbs) {
  ScriptedConjugation library;
  library.answers["ir"] = "<y> <z>";
  BoundPair pair("En", "Es", &library);
  auto word = MakeWord({"<ir> <ir> x", "VI", 0, 0, 2, 1, 0});
  CConjugateVerbsInSentence(pair.user.get(), nullptr).ConjugateWord(*word);
  EXPECT_EQ(word->Translation, "y z y z x");
  EXPECT_EQ(library.calls.size(), 2u);
}

// The pass conjugates a word of mood 0 whose translation marks a verb, and
// any word of a source verb type; other words are left alone, except that
// the marks of a verb no conjugation reaches are dropped.
TEST(ConjugateVerbs, PassChoosesTheWords) {
  BoundPair pair("En", "Es");
  COracion sentence;
  const WordSpec words[] = {
      {"<comer>", "SS", 0, 0, 2, 0, 0},  // mood 0, marked: the infinitive
      {"comer", "VT", 0, 1, 0, 1, 0},    // a source verb type
      {"comer", "SS", 0, 1, 0, 1, 0},    // neither
      {"<comer>", "SS", 0, 1, 0, 1, 0},  // marked, but not mood 0
      {"se <lavar> bien", "SS", 0, 1, 0, 1, 0},
  };
  for (const WordSpec& w : words) sentence.Words.AddTail(MakeWord(w));
  CConjugateVerbsInSentence(pair.user.get(), &sentence).Run();
  std::vector<std::string> got;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) got.push_back(n->Word()->Translation);
  EXPECT_EQ(got, (std::vector<std::string>{"comer", "comemos", "comer", "comer", "se lavar bien"}));
}

}  // namespace
}  // namespace qob::testing
