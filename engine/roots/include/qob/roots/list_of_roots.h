// Root lists: from the analyses of a word to its type, features and entry.
//
// CFindRootWordInDic asks the word reduction library for the analyses of a
// word that no dictionary holds as written, against the user's root
// dictionary. CListOfRoots first collapses runs of analyses that the merge
// tables know to be one ambiguous form, then chooses the word's type and
// features from the remaining set with the choice table of its size and, on
// success, reads the roots' entries: one root gives the word its root and
// translation, two or three give a choice of the dictionary language between
// the roots' translations (see root_entry_text.h). Last, a chosen verb type
// is narrowed to its transitive or intransitive form from the roots' types.
//
// Ownership: the finder owns its analysis list; a CListOfRoots borrows it and
// the word; the root dictionary and the tables are borrowed for the object's
// life and only read. Not thread-safe; one object per word.
#pragma once

#include <string>
#include <vector>

#include "qob/roots/api.h"
#include "qob/roots/root_analysis.h"
#include "qob/roots/root_tables.h"
#include "qob/roots/root_word.h"
#include "qob/roots/stemora_functions.h"

namespace qob {

class CHugeDic;

class QOB_ROOTS_API CListOfRoots {
 public:
  // Merges `list` at once (runs of 7 analyses first, down to runs of 2).
  CListOfRoots(const RootTables& tables, CHugeDic* root_dictionary,
               std::vector<RootAnalysis>& list, RootWord& word);
  CListOfRoots(const CListOfRoots&) = delete;
  CListOfRoots& operator=(const CListOfRoots&) = delete;

  // Number of analyses after merging.
  int Count() const { return count_; }

  // Chooses the word's type and features and combines the roots' entries.
  // False when the count is not 1 to 5, no entry of its table matches, the
  // chosen type is not two characters long (the features are set all the
  // same) or more than three distinct roots remain.
  bool Choose();

 private:
  void MergeRuns(int k);
  bool CombineRoots();
  void ApplyTransitivity(const std::vector<std::string>& roots);
  // The entry data of `root` in the root dictionary; empty when none.
  std::string LookupEntry(const std::string& root);

  const RootTables& tables_;
  CHugeDic* root_dictionary_;
  std::vector<RootAnalysis>& list_;
  int count_ = 0;
  RootWord& word_;
};

class QOB_ROOTS_API CFindRootWordInDic {
 public:
  // `language` is the source language's number (the reduction slot),
  // `root_dictionary` the user's root dictionary.
  CFindRootWordInDic(const StemoraFunctions& stemora, const RootTables& tables,
                     CHugeDic* root_dictionary, int language, RootWord& word);
  CFindRootWordInDic(const CFindRootWordInDic&) = delete;
  CFindRootWordInDic& operator=(const CFindRootWordInDic&) = delete;

  // Fills the analysis list from the word reduction of the word's root and
  // chooses (CListOfRoots). False when the library gives no analysis or the
  // choice fails.
  bool FindRoots();
  // The filling step alone: false when the library gives no handle (or the
  // function table is not complete).
  bool Fill();

  // Object pronouns that the reduction split off the word (the last
  // non-empty ones of the analyses).
  std::string DirectPronoun;
  std::string IndirectPronoun;
  // The analyses read, in the library's order; analyses beyond a record's
  // limits are left out.
  const std::vector<RootAnalysis>& Analyses() const { return list_; }

 private:
  const StemoraFunctions& stemora_;
  const RootTables& tables_;
  CHugeDic* root_dictionary_;
  int language_;
  RootWord& word_;
  std::vector<RootAnalysis> list_;
};

}  // namespace qob
