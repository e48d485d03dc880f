// Whole translations through the engine's exported functions, the engine
// loaded by name, with the bundled data the build makes: word for word
// translations in both directions, reading choices, words no dictionary
// holds, empty and very long sentences.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qob_test/case_name.h"
#include "qob_translate/session.h"

namespace qob::tools {
namespace {

std::string DataRoot() { return std::string(QOB_TEST_BINARY_DIR) + "/data"; }

std::unique_ptr<TranslationSession> Open(const char* source, const char* target) {
  std::string error;
  auto session = TranslationSession::Open(DataRoot(), source, target, &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

struct Case {
  const char* pair;          // "En2Es", "It2De" ...
  const char* sentence;      // Windows-1252
  const char* translation;   // Windows-1252
  const char* specialities;  // "" none
  const char* meanings;      // "" none
};

const Case kCases[] = {
    // Word for word: agreement and conjugation come later.
    {"En2Es", "the house", "el casa", "", ""},
    {"En2Es", "the big dog and the small cat", "el grande perro y el peque\xF1o gato", "", ""},
    {"En2Es", "my mother has a blue car", "mi madre tener un azul coche", "", ""},
    // Inflected forms through their roots.
    {"En2Es", "the dogs eat the books", "el perro comer el libro", "", ""},
    // Stage 17: the verb before a word of the two-verb list is "estar".
    {"En2Es", "the man is tired", "el hombre estar cansado", "", ""},
    // ... its first part before a blank counts, and adverbs are walked over.
    {"En2Es", "the books are very near", "el libro estar muy cerca de", "", ""},
    {"En2Es", "the books are here", "el libro estar aqu\xED", "", ""},
    {"En2Es", "the man is tall", "el hombre ser alto", "", ""},
    {"En2Es", "", "", "", ""},
    // The readings: by the words around, by speciality, by meaning.
    {"En2Es", "we eat fish for dinner", "nosotros comer pescado para cena", "", ""},
    {"En2Es", "the fish and the bird", "el pez y el p\xE1jaro", "", ""},
    {"En2Es", "the bank of the river", "el orilla de el r\xEDo", "", ""},
    {"En2Es", "the bank and the money", "el banco y el dinero", "", ""},
    {"En2Es", "the key", "el clave", "MU", ""},
    {"En2Es", "the key", "el llave", "IN", ""},
    {"En2Es", "the plant", "el f\xE1""brica", "", "f\xE1""brica"},
    // Nothing known: the sentence comes back as it was.
    {"En2Es", "xyzzy plugh frobozz", "xyzzy plugh frobozz", "", ""},
    {"Es2En", "la casa", "the house", "", ""},
    {"Es2En", "el libro y la mesa", "the book and the table", "", ""},
    {"Es2En", "un coche rojo", "a car red", "", ""},
    {"Es2En", "los ni\xF1os juegan", "the child play", "", ""},
    {"Es2En", "ella est\xE1 cansada", "she be tired", "", ""},
    {"Es2En", "", "", "", ""},
    // The directions of Italian, French and German, word for word.
    {"It2Es", "il cane e il gatto", "el perro y el gato", "", ""},
    {"Es2It", "el perro y el gato", "il cane e il gatto", "", ""},
    {"Fr2Es", "le chien et le chat", "el perro y el gato", "", ""},
    {"Es2Fr", "el perro y el gato", "le chien et le chat", "", ""},
    {"It2De", "il cane e il tavolo", "der Hund und der Tisch", "", ""},
    {"De2It", "der Hund und der Tisch", "il cane e il tavolo", "", ""},
    // Inflected words through the reduction of their language.
    {"It2Es", "i cani", "los perro", "", ""},
    {"Es2It", "los perros", "i cane", "", ""},
    {"Fr2Es", "les chevaux", "los caballo", "", ""},
    {"Es2Fr", "los caballos", "les cheval", "", ""},
    {"De2It", "die H\xE4user", "la casa", "", ""},
    {"Fr2Es", "les chevaux dorment", "los caballo dormir", "", ""},
    {"It2Es", "dammi il libro", "dar me el libro", "", ""},
    {"De2It", "anzufangen", "cominciare", "", ""},
    // Elision and contraction in the source, and put back in the target.
    {"It2Es", "l'uomo mangia il pane dell'anno", "el hombre comer el pan de el a\xF1o", "", ""},
    {"Fr2Es", "c'est l'homme qu'il voit", "este ser el hombre que \xE9l ver", "", ""},
    {"De2It", "ich gehe zum Haus", "io andare al casa", "", ""},
    {"Es2It", "el \xE1rbol de el perro", "l'albero del cane", "", ""},
    {"Es2Fr", "el libro de el hombre", "le livre de l'homme", "", ""},
    {"Es2Fr", "el hombre de los \xE1rboles", "l'homme des arbre", "", ""},
};

class EndToEndTest : public ::testing::TestWithParam<Case> {};

TEST_P(EndToEndTest, Translates) {
  const Case& c = GetParam();
  const std::string pair = c.pair;
  auto session = Open(pair.substr(0, 2).c_str(), pair.substr(3, 2).c_str());
  ASSERT_NE(session, nullptr);
  if (*c.specialities) session->SetSpecialities(c.specialities);
  if (*c.meanings) session->SetMeanings(c.meanings);
  EXPECT_EQ(session->Translate(c.sentence), c.translation) << c.pair << ": " << c.sentence;
}

// Named by pair, sentence and choices: "En2Es_the_key_MU".
INSTANTIATE_TEST_SUITE_P(Table, EndToEndTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           const Case& c = info.param;
                           return qob::test::CaseName({c.pair, *c.sentence ? c.sentence : "empty",
                                                       c.specialities, c.meanings});
                         });

// A word no dictionary holds, in small letters, stands between the user's
// not-found marks (empty until set) and is listed as not found.
TEST(EndToEnd, UnknownWordBetweenTheNotFoundMarks) {
  auto session = Open("En", "Es");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->Translate("the xyzzy house"), "el xyzzy casa");
  EXPECT_EQ(session->NotFoundWords(), "xyzzy");
  session->SetNotFoundMarks("<", ">");
  EXPECT_EQ(session->Translate("the xyzzy house"), "el <xyzzy> casa");
  EXPECT_EQ(session->NotFoundWords(), "xyzzy");
  EXPECT_EQ(session->Translate("the house"), "el casa");
  EXPECT_EQ(session->NotFoundWords(), "");
}

// One session translates many sentences in turn; each result stands alone.
TEST(EndToEnd, SentencesOneAfterTheOther) {
  auto session = Open("Es", "En");
  ASSERT_NE(session, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(session->Translate("la casa"), "the house");
    EXPECT_EQ(session->Translate(""), "");
    EXPECT_EQ(session->Translate("el perro y el gato"), "the dog and the cat");
  }
}

// A sentence of 2,000 words, in both directions.
TEST(EndToEnd, SentenceOfTwoThousandWords) {
  struct Long {
    const char* source;
    const char* target;
    const char* words;        // two words, repeated
    const char* translation;  // their translation
  };
  for (const Long& l : {Long{"En", "Es", "the house ", "el casa "},
                        Long{"Es", "En", "la casa ", "the house "}}) {
    auto session = Open(l.source, l.target);
    ASSERT_NE(session, nullptr);
    std::string sentence, expected;
    for (int i = 0; i < 1000; ++i) {
      sentence += l.words;
      expected += l.translation;
    }
    sentence.pop_back();
    expected.pop_back();
    EXPECT_EQ(session->Translate(sentence), expected) << l.source;
  }
}

TEST(EndToEnd, PairNames) {
  std::string source, target;
  struct Name {
    const char* text;
    bool ok;
    const char* source;
    const char* target;
  };
  for (const Name& n : {Name{"En2Es", true, "En", "Es"}, Name{"es-en", true, "es", "en"},
                        Name{"DE_fr", true, "DE", "fr"}, Name{"en:es", true, "en", "es"},
                        Name{"En2E", false, "", ""}, Name{"En2Es2", false, "", ""},
                        Name{"E12Es", false, "", ""}, Name{"EnxEs", false, "", ""},
                        Name{"", false, "", ""}}) {
    source.clear();
    target.clear();
    EXPECT_EQ(ParsePairName(n.text, source, target), n.ok) << n.text;
    if (n.ok) {
      EXPECT_EQ(source, n.source);
      EXPECT_EQ(target, n.target);
    }
  }
}

// A pair the data does not hold, or a data root without data, fails to
// open with a reason.
TEST(EndToEnd, OpenFailures) {
  std::string error;
  EXPECT_EQ(TranslationSession::Open(DataRoot(), "De", "Fr", &error), nullptr);
  EXPECT_NE(error.find("cannot open the pair"), std::string::npos) << error;
  error.clear();
  EXPECT_EQ(TranslationSession::Open("/nonexistent/data", "En", "Es", &error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace qob::tools
