// Pairs for the agreement, conjugation and reflexive tests: an engine user
// whose languages are the bundled ones (settings from the built data) and
// whose conjugation library is either the real one on the bundled tables
// or a scripted stand-in that records what it is asked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qob/langdata/outside_libraries.h"
#include "qob/translation_user.h"
#include "qob/word.h"

namespace qob::testing {

// A conjugation library that answers from a script and records its calls
// ("concord blanco g1 n0 d0", "verb lavar m1 t0 p2 n0 neg0 f0",
// "noun Hund g0 n1 c3", "adjective klein g0 n1 c3 k1").
class ScriptedConjugation : public ConjugationLibrary {
 public:
  void SetDataPath(const std::string&) override {}
  void SetRegPath(const std::string&) override {}
  int Open(const std::string&) override { return 1; }
  void Close(const std::string&) override {}
  intptr_t OpenUser() override { return 1; }
  void CloseUser(intptr_t) override {}
  const char* ConjugateVerb(intptr_t, const std::string&, const std::string& infinitive, int mood,
                            int time, int person, int number, int negation,
                            int feature) override;
  const char* DeclineNoun(intptr_t, const std::string&, const std::string& word, int gender,
                          int number, int grammatical_case) override;
  const char* DeclineAdjective(intptr_t, const std::string&, const std::string& word, int gender,
                               int number, int grammatical_case, int kind) override;
  const char* ConcordWords(intptr_t, const std::string&, const std::string& word, int gender,
                           int number, int degree) override;

  // The answer to a call, by the word it names; a word not in the table is
  // answered with `fallback` ("" : the word itself).
  std::map<std::string, std::string> answers;
  std::string fallback;
  std::vector<std::string> calls;

 private:
  const char* Answer(const std::string& call, const std::string& word);
  std::string result_;
};

// An engine user on the bundled languages `source` and `target` (any two
// of Es, En, It, De, Fr), their settings loaded from the built data.
struct BoundPair {
  // With `library` null, the real conjugation library on the bundled data.
  BoundPair(const std::string& source, const std::string& target,
            ConjugationLibrary* library = nullptr);

  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;
};

// A word with a translation, a type and (optionally) its features.
struct WordSpec {
  std::string translation;
  std::string type;
  int gender = 0, number = 0, person = 2, mood = 0, tense = 0;
};
std::unique_ptr<CWord> MakeWord(const WordSpec& given);

// Windows-1252 text from UTF-8 (the expectations are written in UTF-8).
std::string Cp(const std::string& utf8);

}  // namespace qob::testing
