// Fixtures of the reduction tests: a stand-in of the conjugation library
// driven by tables of forms, and root dictionaries and slots made from
// inline entries.
//
// TableConjugator answers exactly what its tables hold and "-" (no form)
// for anything else, so a test states every form it needs. Tests reduce
// against the conjugation library itself (bundled_languages.h) wherever
// they can; the stand-in is for those that count and see the calls a
// reduction makes, force a failure (no user handle, no dictionary of
// separable verbs), or need a reading no language has.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "conjugator.h"
#include "qob/dictionary/huge_dic.h"
#include "stm_dic_ref.h"
#include "test_support.h"

namespace stemora::test {

class TableConjugator : public Conjugator {
 public:
  struct Row {
    int mood;
    int time;
    int flag;
  };

  // ---- tables ----

  // The six personal forms (1s 2s 3s 1p 2p 3p) of a row.
  void Verb(const std::string& infinitive, int mood, int time,
            const std::array<const char*, 6>& forms);
  // A non-personal form (mood 0, 5 or 6), asked with person 3, number 2.
  void NonPersonal(const std::string& infinitive, int mood, const std::string& form);
  // ConcordWords (word, gender, number, degree); the same form is the first
  // variant of ConcordWordsIndex.
  void Concord(const std::string& word, int gender, int number, int degree,
               const std::string& form);
  // The variants of ConcordWordsIndex (word, gender, number, degree).
  void ConcordVariants(const std::string& word, int gender, int number, int degree,
                       const std::vector<std::string>& variants);
  // The variants of DeclineNounIndex (word, gender 0, number, case).
  void Noun(const std::string& word, int number, int grammatical_case,
            const std::vector<std::string>& variants);
  // DeclineAdjective (word, gender, number, case, kind).
  void Adjective(const std::string& word, int gender, int number, int grammatical_case, int kind,
                 const std::string& form);

  std::vector<Row> rows;                     // the tense rows of every language
  qob::CHugeDic* separable_verbs = nullptr;  // dictionary 14, not owned
  bool fail_open = false;                    // OpenUser gives 0
  std::shared_ptr<VerbFormCache> kept_forms;  // FormCache(); none by default

  // ---- what the reduction did ----

  int open_users = 0;      // user handles not closed yet
  int users_opened = 0;    // user handles ever opened
  std::vector<std::string> conjugations;  // "infinitive mood time person number"

  // ---- the library interface ----

  intptr_t OpenUser() override;
  void CloseUser(intptr_t user) override;
  std::string ConjugateVerb(intptr_t user, const char* language, const std::string& infinitive,
                            int mood, int time, int person, int number, int negation,
                            int feature) override;
  std::string DeclineNounIndex(intptr_t user, const char* language, const std::string& word,
                               int gender, int number, int grammatical_case,
                               unsigned short* variant_count, int variant) override;
  std::string DeclineAdjective(intptr_t user, const char* language, const std::string& word,
                               int gender, int number, int grammatical_case, int kind) override;
  std::string ConcordWords(intptr_t user, const char* language, const std::string& word,
                           int gender, int number, int degree) override;
  std::string ConcordWordsIndex(intptr_t user, const char* language, const std::string& word,
                                int gender, int number, int degree, unsigned short* variant_count,
                                int variant) override;
  short TenseCount(const char* language) override;
  short TenseMood(const char* language, int row) override;
  short TenseTime(const char* language, int row) override;
  short TenseFlag(const char* language, int row) override;
  qob::CHugeDic* GetDictionary(const char* language, int number) override;
  VerbFormCache* FormCache() override { return kept_forms.get(); }

 private:
  static std::string Key(const char* kind, const std::string& word, std::vector<int> numbers);
  std::string Variant(const std::string& key, unsigned short* variant_count, int variant) const;

  std::map<std::string, std::vector<std::string>> forms_;
  intptr_t next_user_ = 100;
};

// A dictionary in a private folder, filled with (key, entry data) pairs:
// a root dictionary as the caller of the library hands it in.
class InlineDictionary {
 public:
  explicit InlineDictionary(const Entries& entries = {});
  // Adds one entry.
  void Add(const std::string& key, const std::string& data);
  qob::CHugeDic& dic() { return dic_; }
  qob::CHugeDic* get() { return &dic_; }

 private:
  TempDir dir_;
  qob::CHugeDic dic_;
};

// An open slot of language `slot` whose five dictionaries hold `entries`.
std::unique_ptr<CStmDicRef> OpenInlineSlot(int slot, const SlotEntries& entries);

}  // namespace stemora::test
