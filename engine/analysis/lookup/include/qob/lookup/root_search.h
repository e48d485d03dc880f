// Root search: reducing a word that no dictionary holds as written to the
// roots it may come from (through the word reduction library and the root
// lists), for the look-up stages.
//
// RootSearch is an interface so that the stages run on the engine's own
// search (StemoraRootSearch: the word reduction library loaded by name,
// the root-list tables of the pair's data folder) and, in tests, on a
// stand-in. The process-wide current search is what a look-up stage takes
// when it is built; SetCurrentRootSearch replaces it (tests; the previous
// one is returned so it can be put back).
//
// Thread safety: the current-search pointer is process-wide and meant to be
// set while no translation runs. StemoraRootSearch loads the library and
// the tables once, under a lock; a search itself runs on the caller's
// thread like every stage.
#pragma once

#include <string>

namespace qob {

class CTranslationUser;
class CWord;

// The enclitic object pronouns a reduction split off the word (empty when
// none).
struct RootPronouns {
  std::string Direct;
  std::string Indirect;
};

class RootSearch {
 public:
  virtual ~RootSearch();
  // Reduces `word.Root` for `user`'s source language against the user's
  // pair dictionary. When a root is found, the word takes its key, entry
  // text, type and features and the result is true. Even on false the word
  // may have been given the features of the analyses chosen, and a German
  // compound leaves its parts in Root separated by "|". `pronouns` (not
  // null) receives the split-off pronouns.
  virtual bool FindRoots(CTranslationUser* user, CWord& word, RootPronouns& pronouns) = 0;
};

// The engine's search. Without the word reduction library, or without the
// root-list tables in the source language's data folder (RootTables.txt),
// nothing is found.
//
// The words of a text come back again and again: each thread keeps what
// its searches did to a word, for the user, pair and dictionary contents it
// last searched with, and does the same to the same word again without
// searching. Any change of a dictionary (Lexibase's change count), of the
// parts of the user's dictionary or its pair's affix dictionary, or of the
// user or pair, forgets what was kept.
class StemoraRootSearch : public RootSearch {
 public:
  // Without `keep_outcomes`, every word is searched.
  explicit StemoraRootSearch(bool keep_outcomes = true) : keep_outcomes_(keep_outcomes) {}
  bool FindRoots(CTranslationUser* user, CWord& word, RootPronouns& pronouns) override;

 private:
  bool keep_outcomes_;
};

// The search new look-up stages take; never null.
RootSearch& CurrentRootSearch();

// Whether `user`'s pair can translate a word's `prefix`: its affix
// dictionary (#3, where the prefix translation looks) has a "$prefix$"
// entry that sets a prefix template. Without one, a word found only as
// its stem stays unfound: its stem's translation would drop the prefix.
bool PairTranslatesPrefix(CTranslationUser* user, const std::string& prefix);
// Makes `search` current (null: the engine's own) and returns the previous
// one (null when it was the engine's own).
RootSearch* SetCurrentRootSearch(RootSearch* search);

}  // namespace qob
