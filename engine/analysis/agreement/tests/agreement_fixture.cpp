/*
 * Implements the test doubles and builders: a scripted conjugation library whose calls each record
 * a call text and answer from a map keyed by the word named, a pair that loads both languages from
 * the built data directory, a word builder and a UTF-8 to Windows-1252 conversion. The answer
 * lives in a member string, so the returned pointer stays valid until the next call on the same
 * library.
 */
#include "agreement_fixture.h"

#include <gtest/gtest.h>

#include "platform/text/codec.h"

namespace qob::testing {

const char* ScriptedConjugation::Answer(const std::string& call, const std::string& word) {
  calls.push_back(call);
  auto it = answers.find(word);
  // Picks the scripted answer for the word, else `fallback` when set, else the word itself; with
  // answers {casa: "-"}, "casa" gives "-" and "mesa" with an empty fallback gives "mesa".
  result_ = it != answers.end() ? it->second : fallback.empty() ? word : fallback;
  return result_.c_str();
}

const char* ScriptedConjugation::ConjugateVerb(intptr_t, const std::string&,
                                               const std::string& infinitive, int mood, int time,
                                               int person, int number, int negation,
                                               int feature) {
  // The call text lists the features in a fixed order, so mood 1, tense 0, person 2 on "lavar"
  // records "verb lavar m1 t0 p2 n0 neg0 f0", which the tests compare exactly.
  return Answer("verb " + infinitive + " m" + std::to_string(mood) + " t" + std::to_string(time) +
                    " p" + std::to_string(person) + " n" + std::to_string(number) + " neg" +
                    std::to_string(negation) + " f" + std::to_string(feature),
                infinitive);
}

const char* ScriptedConjugation::DeclineNoun(intptr_t, const std::string&, const std::string& word,
                                             int gender, int number, int grammatical_case) {
  return Answer("noun " + word + " g" + std::to_string(gender) + " n" + std::to_string(number) +
                    " c" + std::to_string(grammatical_case),
                word);
}

const char* ScriptedConjugation::DeclineAdjective(intptr_t, const std::string&,
                                                  const std::string& word, int gender, int number,
                                                  int grammatical_case, int kind) {
  return Answer("adjective " + word + " g" + std::to_string(gender) + " n" +
                    std::to_string(number) + " c" + std::to_string(grammatical_case) + " k" +
                    std::to_string(kind),
                word);
}

const char* ScriptedConjugation::ConcordWords(intptr_t, const std::string&,
                                              const std::string& word, int gender, int number,
                                              int degree) {
  return Answer("concord " + word + " g" + std::to_string(gender) + " n" + std::to_string(number) +
                    " d" + std::to_string(degree),
                word);
}

BoundPair::BoundPair(const std::string& source, const std::string& target,
                     ConjugationLibrary* library) {
  const std::string root = std::string(QOB_TEST_BINARY_DIR) + "/data";
  LibraryBinding binding;
  binding.data_path = root;
  binding.conjugation = library ? library : &Verbforge();
  data = std::make_shared<CTranslationData>(source, target, root, &binding);
  // A failed load is reported without stopping construction, so the user is still made.
  EXPECT_TRUE(data->Source().LoadLanguage()) << source;
  EXPECT_TRUE(data->Target().LoadLanguage()) << target;
  user = std::make_unique<CTranslationUser>(data);
}

std::unique_ptr<CWord> MakeWord(const WordSpec& given) {
  auto word = std::make_unique<CWord>(given.translation);
  word->Translation = given.translation;
  word->Type = given.type;
  word->Gender = given.gender;
  word->Number = given.number;
  word->Person = given.person;
  word->Mood = given.mood;
  word->Tense = given.tense;
  // Every built word gets token class 24; tests that need another class overwrite it afterwards.
  word->TokenClass = 24;
  return word;
}

std::string Cp(const std::string& utf8) { return platform::text::Utf8ToCp1252(utf8); }

}  // namespace qob::testing
