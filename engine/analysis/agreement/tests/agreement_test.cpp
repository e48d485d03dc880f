// Stage 26: which word of a translation agrees, in which features, through
// the real conjugation library on the bundled data and through a scripted
// one where the calls themselves are the point.
#include <gtest/gtest.h>

#include "agreement_fixture.h"
#include "qob/agreement/agreement_stages.h"
#include "qob/sentence.h"

namespace qob::testing {
namespace {

struct AgreeCase {
  const char* what;
  const char* target;  // the pair's target language
  WordSpec word;
  bool agreed_before;
  const char* expected;  // UTF-8
};

const AgreeCase kAgreeCases[] = {
    {"a one-word adjective is marked", "Es", {"blanco", "AA", 1, 1}, false, "blancas"},
    {"only the marked word of several", "Es", {"casa* de campo", "SS", 0, 1}, false,
     "casas de campo"},
    {"^ agrees in gender only", "Es", {"blanco^ y negro", "AA", 1, 1}, false, "blanca y negro"},
    {"~ agrees in number only", "Es", {"libro~ de texto", "SS", 1, 1}, false, "libros de texto"},
    {"several words without a marker", "Es", {"libro de texto", "SS", 0, 1}, false,
     "libro de texto"},
    {"a doubled marker counts once", "Es", {"blanco**", "AA", 1, 0}, false, "blanca"},
    {"a one-word FO translation is kept", "Es", {"blanco", "FO", 1, 1}, false, "blanco"},
    {"a name loses its markers", "Es", {"Blanco*", "NP", 1, 1}, false, "Blanco"},
    {"a type in no list loses its markers", "Es", {"de*", "PP", 1, 1}, false, "de"},
    {"an agreed word only loses its markers", "Es", {"blanco* y negro^ y gris~", "AA", 1, 1}, true,
     "blanco y negro y gris"},
    {"a masculine singular word stays", "Es", {"blanco", "AA", 0, 0}, false, "blanco"},
    {"a participle stage 25 marked", "Es", {"hablado*", "PT", 1, 1}, false, "habladas"},
    {"Italian", "It", {"bianco", "AA", 1, 1}, false, "bianche"},
    {"French", "Fr", {"blanc", "AA", 1, 1}, false, "blanches"},
};

void PrintTo(const AgreeCase& c, std::ostream* os) { *os << c.what; }

class AgreeWordTest : public ::testing::TestWithParam<AgreeCase> {};

TEST_P(AgreeWordTest, Agrees) {
  const AgreeCase& c = GetParam();
  BoundPair pair(c.target == std::string("Es") ? "En" : "Es", c.target);
  auto word = MakeWord(c.word);
  word->Agreed = c.agreed_before;
  CCoordinateWords(pair.user.get(), nullptr).AgreeWord(*word);
  EXPECT_EQ(word->Translation, Cp(c.expected)) << c.what;
  EXPECT_TRUE(word->Agreed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, AgreeWordTest, ::testing::ValuesIn(kAgreeCases));

// Each marker is inflected once, by position: a form that holds a marker
// character is not taken for a new marker, and a missing form keeps the
// word (never the empty text).
TEST(AgreeWordScripted, EachMarkerOnceAndMissingFormsKeepTheWord) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> answers;
    const char* translation;
    const char* expected;
    size_t calls;
  };
  const Case cases[] = {
      {"a form holding a marker", {{"casa", "ca*sa~"}}, "casa* y mesa~", "ca*sa~ y mesa", 2},
      {"two marked words", {}, "casa* de* campo", "casa de campo", 2},
      {"no form", {{"casa", "-"}}, "casa*", "casa", 1},
      {"an empty form", {{"casa", ""}}, "la casa*", "la casa", 1},
      {"a form with xxxx", {{"casa", "xxxx"}}, "casa*", "casa", 1},
      {"a marker with no word before it", {}, "* casa", " casa", 1},
  };
  for (const Case& c : cases) {
    ScriptedConjugation library;
    library.answers = c.answers;
    BoundPair pair("En", "Es", &library);
    auto word = MakeWord({c.translation, "SS", 0, 1});
    CCoordinateWords(pair.user.get(), nullptr).AgreeWord(*word);
    EXPECT_EQ(word->Translation, c.expected) << c.what;
    EXPECT_EQ(library.calls.size(), c.calls) << c.what;
  }
}

// German: a capitalised word of a noun-declension type is declined as a
// noun (after its plural), the same word in small letters as an adjective
// with the declension kind of its article. A word no dictionary holds is
// given back as written.
TEST(AgreeWordScripted, GermanNounOrAdjectiveDeclension) {
  struct Case {
    const char* translation;
    std::vector<std::string> calls;
    bool not_found = false;
  };
  const Case cases[] = {
      {"Hund", {"concord Hund g0 n1 d0", "noun Hund g0 n1 c3"}},
      {"hund", {"adjective hund g0 n1 c3 k1"}},
      {"mamma", {}, true},
  };
  for (const Case& c : cases) {
    ScriptedConjugation library;
    BoundPair pair("It", "De", &library);
    auto word = MakeWord({c.translation, "SS", 0, 1});
    word->Declension = 3;
    word->Article = 1;
    word->NotFound = c.not_found;
    CCoordinateWords(pair.user.get(), nullptr).AgreeWord(*word);
    EXPECT_EQ(library.calls, c.calls) << c.translation;
    if (c.not_found) {
      EXPECT_EQ(word->Translation, c.translation);
    }
  }
}

// Degree first, then gender, number: in that order on the same word.
TEST(AgreeWordScripted, FullAgreementOrder) {
  ScriptedConjugation library;
  library.answers = {{"alto", "m\xE1s alto"}};
  BoundPair pair("En", "Es", &library);
  auto word = MakeWord({"alto", "AA", 1, 1});
  word->Grade = 1;
  CCoordinateWords(pair.user.get(), nullptr).AgreeWord(*word);
  const std::vector<std::string> calls = {"concord alto g0 n0 d1", "concord m\xE1s alto g1 n0 d0",
                                          "concord m\xE1s alto g0 n1 d0"};
  EXPECT_EQ(library.calls, calls);
}

// The pass skips signs, numbers and the other non-word token classes.
TEST(CoordinateWords, PassSkipsNonWordTokenClasses) {
  BoundPair pair("En", "Es");
  COracion sentence;
  for (int token_class : {24, 28, 1, 38}) {
    auto word = MakeWord({"blanco", "AA", 1, 1});
    word->TokenClass = token_class;
    sentence.Words.AddTail(std::move(word));
  }
  CCoordinateWords(pair.user.get(), &sentence).Run();
  std::vector<std::string> got;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) got.push_back(n->Word()->Translation);
  EXPECT_EQ(got, (std::vector<std::string>{"blancas", "blanco", "blanco", "blancas"}));
}

// Without a user nothing is inflected: the markers only go.
TEST(CoordinateWords, WithoutAUserTheMarkersGo) {
  auto word = MakeWord({"casa* y mesa^ y silla~", "SS", 1, 1});
  CCoordinateWords(nullptr, nullptr).AgreeWord(*word);
  EXPECT_EQ(word->Translation, "casa y mesa y silla");
}

}  // namespace
}  // namespace qob::testing
