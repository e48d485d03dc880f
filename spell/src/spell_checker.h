// CSpellChecker: one spell object, behind one spell handle.
//
// Owns its main dictionary (with the user dictionary as the main
// dictionary's user part), its lists, its change table and its rules. The
// general dictionary belongs to the caller: the object keeps its address
// with its serial in the process's table of live objects and uses it only
// while the table still lists that very object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qob/dictionary/huge_dic.h"
#include "sort_string_array.h"
#include "spell_files.h"
#include "word_reducer.h"

namespace orthokit {

// Letters the alphabet keeps.
inline constexpr size_t kMaxAlphabetChars = 99;

class CSpellChecker {
 public:
  CSpellChecker() = default;
  ~CSpellChecker() { Close(); }
  CSpellChecker(const CSpellChecker&) = delete;
  CSpellChecker& operator=(const CSpellChecker&) = delete;

  // Reads the language key's values and opens the dictionaries and files.
  // 1 / 0; on 0 everything acquired is released again.
  int Load(const std::string& key_path, int32_t open_value);
  // Flushes and frees the main dictionary; empties the table, rules and
  // lists.
  void Close();

  // Empty path: no table, 1. Unreadable file: 0.
  int LoadCTable(const std::string& path);
  // Empty path: no rules, 1. Unreadable file: 0.
  int LoadRules(const std::string& path);

  int32_t Options() const { return options_; }
  void SetOptions(int32_t options) { options_ = options; }

  const std::vector<std::string>& Suggestions() const { return suggestions_; }

  // 1 correct or ignored, 2 answered from the change list (the replacement
  // is suggestion 0), 0 not recognised. Replaces the suggestion list: the
  // change-list answer always, candidates as the option bits ask.
  int CheckWord(const std::string& word);
  // The word reduction the dictionary test asks; the library's by default.
  // Not owned.
  void SetWordReducer(WordReducer* reducer) { reducer_ = reducer; }

  void AddToIgnoreList(const std::string& word);
  void AddToChangeList(const std::string& word, const std::string& replacement);
  void ClearIgnoreList() { ignore_.RemoveAll(); }
  void ClearChangeList();
  // Adds the lower-cased word with empty data when no part holds it.
  void AddWordToDic(const std::string& word);

  // Takes `dictionary` when the table of live objects lists it as a
  // dictionary; anything else leaves the one before.
  void SetGeneralDictionary(const void* dictionary);
  // The general dictionary while its owner keeps it alive, else null.
  qob::CHugeDic* GeneralDictionary() const;

  qob::CHugeDic* MainDictionary() const { return main_.get(); }
  const CSortStringArray& IgnoreList() const { return ignore_; }
  const CSortStringArray& ChangeKeys() const { return change_keys_; }
  const std::vector<std::string>& ChangeValues() const { return change_values_; }
  const ChangeTable& Table() const { return table_; }
  const RuleList& Rules() const { return rules_; }
  const std::string& Alphabet() const { return alphabet_; }
  const std::string& LanguageSlot() const { return language_slot_; }

 private:
  std::vector<std::string> suggestions_;
  CSortStringArray ignore_;
  CSortStringArray change_keys_;
  std::vector<std::string> change_values_;  // parallel to change_keys_
  int32_t options_ = 0;
  std::unique_ptr<qob::CHugeDic> main_;
  const void* general_ = nullptr;
  uint64_t general_serial_ = 0;
  RuleList rules_;
  ChangeTable table_{};
  std::string alphabet_;
  std::string language_slot_;
  WordReducer* reducer_ = &LibraryWordReducer();
};

}  // namespace orthokit
