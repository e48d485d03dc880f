// Type sentences and alternative texts: the option groups, their order,
// and the bound on how many candidates one expansion makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup_fixture.h"
#include "qob/statistics/alternatives.h"

namespace qob::testing {
namespace {

using Strings = std::vector<std::string>;

// A sentence with one word per type of `types` (blank-separated).
std::unique_ptr<COracion> OfTypes(const Strings& types) {
  auto s = SentenceOf("");
  for (const std::string& type : types) {
    auto word = OrdinaryWord("w");
    word->Type = type;
    s->Words.AddTail(std::move(word));
  }
  return s;
}

Strings TypeSentences(const Strings& types) {
  auto s = OfTypes(types);
  CMakeSimpleTypeSentences readings(nullptr, s.get());
  readings.Run();
  return readings.Candidates;
}

TEST(TypeSentencesTest, EachTypeExpandsIntoItsSimpleTypesInTableOrder) {
  struct Case {
    Strings types;
    Strings candidates;
  };
  const Case cases[] = {
      {{"XJ", "SS"}, {"AA SS", "SS SS"}},
      {{"ZQ"}, {"ZQ"}},                      // neither simple nor in the table
      {{"UH"}, {"AA", "VC"}},                // the first of its two rows
      {{"YQ", "RD"}, {"SS RD", "VR RD", "VT RD"}},
      {{"VV", "XJ"}, {"VT AA", "VT SS", "VI AA", "VI SS"}},  // the last word varies fastest
      {{"NP", "QI"}, {"NP DD", "NP PP"}},    // a simple type is its own option
      {{}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.types));
    EXPECT_EQ(TypeSentences(c.types), c.candidates);
  }
  Strings expanded;
  EXPECT_TRUE(CMakeSimpleTypeSentences::ExpandType(expanded, "QM"));
  EXPECT_EQ(expanded, (Strings{"SS", "AA", "VT", "VI", "DD", "PP"}));
  EXPECT_FALSE(CMakeSimpleTypeSentences::ExpandType(expanded, "Q"));
  EXPECT_EQ(CMakeSimpleTypeSentences::TypeCombinationTable.back(), "DW,SS,DD,VT,VI");
}

TEST(TypeSentencesTest, ALongAmbiguousSentenceStopsAtTheCandidateBound) {
  // 40 words of three readings each: 3^40 combinations.
  const Strings candidates = TypeSentences(Strings(40, "VG"));
  ASSERT_EQ(candidates.size(), CMakeSimpleTypeSentences::kMaxCandidates);
  // The first ones, in order: the last word varies fastest.
  std::string first;
  for (int i = 0; i < 40; ++i) first += i ? " GT" : "GT";
  EXPECT_EQ(candidates[0], first);
  EXPECT_EQ(candidates[1], first.substr(0, first.size() - 2) + "GI");
}

Strings Alternatives(const std::string& text, const std::string& marker = "!!") {
  CMakeDiferentTranslationSentences alternatives(nullptr, nullptr);
  alternatives.BuildAlternatives(text, marker);
  return alternatives.Candidates;
}

TEST(AlternativesTest, EveryCombinationOfTheMarkedOptions) {
  struct Case {
    const char* text;
    const char* marker;
    Strings candidates;
  };
  const Case cases[] = {
      {"el !!gato!!!!perro!! come", "!!", {"el  gato  come", "el  perro  come"}},
      {"!!a!!!!b!! y !!c!!!!d!!", "!!", {"a  y  c", "a  y  d", "b  y  c", "b  y  d"}},
      {"uno &&dos&&&&tres&&", "&&", {"uno  dos", "uno  tres"}},
      // A repeated option gives its text once.
      {"!!si!!!!si!!!!no!!", "!!", {"si", "no"}},
      // A marker without a partner: its group gets no option, so nothing.
      {"el !!gato come", "!!", {}},
      // The closing marker of one group without a next option: the text
      // after it stays for the following groups.
      {"a !!b!! c", "!!", {"a  b  c"}},
      {"  plain text\t", "!!", {"plain text"}},
      {"", "!!", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Alternatives(c.text, c.marker), c.candidates);
  }
}

TEST(AlternativesTest, ManyGroupsStopAtTheCandidateBound) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "!!a" + std::to_string(i) + "!!!!b!! ";
  EXPECT_EQ(Alternatives(text).size(), CMakeSimpleTypeSentences::kMaxCandidates);
}

}  // namespace
}  // namespace qob::testing
