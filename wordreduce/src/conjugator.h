// Conjugator: the calls of the conjugation library that word reduction
// makes, behind one interface.
//
// The reduction confirms every candidate root by asking the conjugation
// library for the root's forms and comparing them with the word. It does so
// only through this interface, so that the library itself (Verbforge(),
// which forwards each call to libverbforge) and a table of forms standing in
// for a language the library does not have yet are interchangeable.
//
// The reduction never opens a language of the conjugation library: the host
// process does (the engine opens each language of a pair), and a language
// that is not open simply produces no forms.
//
// Texts are Windows-1252. Each call returns its form as an owned text, the
// library's null result as the empty text. A method never throws.
//
// Thread safety: Verbforge() may be used from any thread, a user handle by
// one thread at a time; a stand-in states its own rules.
//
// Verbforge() keeps the forms of the verbs form matching has generated
// (FormCache()): a verb's forms depend only on its language's data, which
// stays loaded while the host keeps the language open, and the same few
// verbs are confirmed again and again across a text. A stand-in keeps none
// unless it says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace qob {
class CHugeDic;
}

namespace stemora {

// The forms of one verb that form matching compares with a word, in the
// order it compares them (see MatchVerbForms).
struct VerbForms {
  struct Form {
    int mood = 0;
    int time = 0;
    int person = 0;
    int number = 0;
    int gender = 0;
    int degree = 0;
    std::string text;
  };
  // The tense rows of the language when the forms were made.
  int rows = 0;
  // The personal forms of the enumerated rows; only real forms (neither
  // empty nor the "no form" text), which alone may equal a word.
  std::vector<Form> personal;
  // The infinitive, gerund and participle as the library gave them.
  std::string non_personal[3];
  // The participle as an adjective root: its agreeing forms (gender, number,
  // degree), the real ones, in the order MatchAdjectiveForms tries them.
  // Made outside English, which takes no participle adjective:
  // `has_participle_adjective`.
  bool has_participle_adjective = false;
  std::vector<Form> participle_adjective;
};

// The VerbForms of the verbs matched lately, per language and infinitive.
// Bounded: when kMaxVerbs are kept, the next one kept starts the cache
// afresh. Thread-safe; a form set handed out stays valid while its holder
// keeps it, whatever the cache does meanwhile.
class VerbFormCache {
 public:
  static constexpr size_t kMaxVerbs = 2048;

  // The forms of `infinitive` in `language` made when the language had
  // `rows` tense rows, or null.
  std::shared_ptr<const VerbForms> Find(const std::string& language, const std::string& infinitive,
                                        int rows) const;
  void Keep(const std::string& language, const std::string& infinitive,
            std::shared_ptr<const VerbForms> forms);
  size_t Size() const;

 private:
  mutable std::mutex mu_;
  // By language, then infinitive.
  std::unordered_map<std::string, std::unordered_map<std::string, std::shared_ptr<const VerbForms>>>
      verbs_;
  size_t size_ = 0;
};

class Conjugator {
 public:
  virtual ~Conjugator() = default;

  // A new user handle, 0 on failure.
  virtual intptr_t OpenUser() = 0;
  // Closes a user handle.
  virtual void CloseUser(intptr_t user) = 0;

  // The form of `infinitive` in that mood, time, person and number (person
  // 3 and number 2 for the non-personal moods).
  virtual std::string ConjugateVerb(intptr_t user, const char* language,
                                    const std::string& infinitive, int mood, int time, int person,
                                    int number, int negation, int feature) = 0;
  // Variant `variant` of a noun in that gender, number and case;
  // `variant_count` receives the number of variants.
  virtual std::string DeclineNounIndex(intptr_t user, const char* language,
                                       const std::string& word, int gender, int number,
                                       int grammatical_case, unsigned short* variant_count,
                                       int variant) = 0;
  // An adjective in that gender, number, case and declension kind.
  virtual std::string DeclineAdjective(intptr_t user, const char* language,
                                       const std::string& word, int gender, int number,
                                       int grammatical_case, int kind) = 0;
  // `word` agreeing in gender, number and degree (0 keeps that feature).
  virtual std::string ConcordWords(intptr_t user, const char* language, const std::string& word,
                                   int gender, int number, int degree) = 0;
  // Variant `variant` of ConcordWords; `variant_count` receives their number.
  virtual std::string ConcordWordsIndex(intptr_t user, const char* language,
                                        const std::string& word, int gender, int number,
                                        int degree, unsigned short* variant_count,
                                        int variant) = 0;

  // The tense rows of the language: their number (0 when it is not open),
  // and each row's mood, time and flag (1: not enumerated by form matching).
  virtual short TenseCount(const char* language) = 0;
  virtual short TenseMood(const char* language, int row) = 0;
  virtual short TenseTime(const char* language, int row) = 0;
  virtual short TenseFlag(const char* language, int row) = 0;

  // A dictionary the library owns for the language (German number 14: the
  // separable verbs, "." + prefix), or null. Never released by the caller.
  virtual qob::CHugeDic* GetDictionary(const char* language, int number) = 0;

  // Where form matching keeps the verb forms it made, or null: none kept.
  virtual VerbFormCache* FormCache() { return nullptr; }
};

// The conjugation library itself (libverbforge). Lives for the whole process.
Conjugator& Verbforge();

}  // namespace stemora
