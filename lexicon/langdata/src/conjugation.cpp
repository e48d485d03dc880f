// CLanguageData: the conjugation wrappers.
#include "qob/langdata/language_data.h"

namespace qob {

// Copies the library's text at once, because that text stays valid only until the next call on the
// same user handle; a null answer leaves the caller's text untouched.
void CLanguageData::TakeAnswer(std::string& word, const char* answer) {
  if (answer != nullptr) word = answer;
}

void CLanguageData::ConjugateVerb(std::string& out, const std::string& infinitive, int mood,
                                  int time, int person, int number, int negation,
                                  int feature) const {
  // No bound library, or a user handle of 0, means nothing to ask, so `out` keeps whatever it held
  // before.
  if (conjugation_ == nullptr || conjugation_user_ == 0) return;
  TakeAnswer(out, conjugation_->ConjugateVerb(conjugation_user_, language_number_, infinitive, mood,
                                              time, person, number, negation, feature));
}

void CLanguageData::DeclineNoun(std::string& word, int gender, int number,
                                int grammatical_case) const {
  if (conjugation_ == nullptr || conjugation_user_ == 0) return;
  // `word` is both the library's input and, when an answer comes back, the output.
  TakeAnswer(word, conjugation_->DeclineNoun(conjugation_user_, language_number_, word, gender,
                                             number, grammatical_case));
}

void CLanguageData::DeclineAdjective(std::string& word, int gender, int number,
                                     int grammatical_case, int kind) const {
  if (conjugation_ == nullptr || conjugation_user_ == 0) return;
  TakeAnswer(word, conjugation_->DeclineAdjective(conjugation_user_, language_number_, word, gender,
                                                  number, grammatical_case, kind));
}

void CLanguageData::ConcordWordsA(std::string& word, int gender) const {
  if (conjugation_ == nullptr || conjugation_user_ == 0) return;
  // The three agreement wrappers share one library call and pass 0 for the two features they do
  // not set.
  TakeAnswer(word,
             conjugation_->ConcordWords(conjugation_user_, language_number_, word, gender, 0, 0));
}

void CLanguageData::ConcordWordsB(std::string& word, int number) const {
  if (conjugation_ == nullptr || conjugation_user_ == 0) return;
  // For example, ConcordWordsB(word, 2) asks ConcordWords with gender 0, number 2 and degree 0.
  TakeAnswer(word,
             conjugation_->ConcordWords(conjugation_user_, language_number_, word, 0, number, 0));
}

void CLanguageData::ConcordWordsC(std::string& word, int degree) const {
  if (conjugation_ == nullptr || conjugation_user_ == 0) return;
  TakeAnswer(word,
             conjugation_->ConcordWords(conjugation_user_, language_number_, word, 0, 0, degree));
}

}  // namespace qob
