// A small pair for the look-up tests: an engine user on pair data that
// loads nothing from disk, whose pair dictionary and source dictionaries
// are imported from inline text, and a stand-in root search.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qob/lookup/lookup_stages.h"
#include "qob/lookup/root_search.h"
#include "qob/sentence.h"
#include "qob/translation_user.h"

namespace qob::testing {

// What the stand-in reduction gives for one root text.
struct FakeRoot {
  bool found = true;
  std::string root;        // the word's Root afterwards
  std::string entry;       // its EntryData
  std::string type;        // its Type
  int32_t number = 0;      // its Number
  std::string direct;      // split-off pronouns
  std::string indirect;
};

// A root search that answers from a table keyed by the word's Root, and
// counts its calls.
class FakeRootSearch : public RootSearch {
 public:
  bool FindRoots(CTranslationUser* user, CWord& word, RootPronouns& pronouns) override;

  std::map<std::string, FakeRoot> table;
  int calls = 0;
};

// Installs a FakeRootSearch as the current root search for its lifetime.
class FakeRootScope {
 public:
  FakeRootScope() { previous_ = SetCurrentRootSearch(&search); }
  ~FakeRootScope() { SetCurrentRootSearch(previous_); }
  FakeRootScope(const FakeRootScope&) = delete;
  FakeRootScope& operator=(const FakeRootScope&) = delete;

  FakeRootSearch search;

 private:
  RootSearch* previous_ = nullptr;
};

// Replaces the contents of `dictionary` by the entries of `text`: lines in
// pairs, a key line then its data line (the dictionary text format),
// written to a file in the user's folder and imported.
void ImportDictionary(CTranslationUser& user, CHugeDic& dictionary, const std::string& name,
                      std::string_view text);

// An engine user on the pair `source` to `target` with nothing loaded.
struct SmallPair {
  SmallPair(const std::string& source, const std::string& target);

  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;

  // The pair dictionary and source dictionaries #2 (prefixes), #3
  // (suffixes) and #4 (aliases).
  void SetPairDictionary(std::string_view text);
  void SetSourceDictionary(int index, std::string_view text);
  // Pair dictionaries #1 to #4 (#2 prefixes, #3 suffixes).
  void SetPairDictionary(int index, std::string_view text);
};

// A word as the tokenizer makes an ordinary word (token class 24): its key
// in small letters, Root = Key, the case class of its text and the roman
// numeral flag.
std::unique_ptr<CWord> OrdinaryWord(const std::string& text);

// A sentence of ordinary words, one per blank-separated token.
std::unique_ptr<COracion> SentenceOf(std::string_view text);

// The word of node `index` (0-based), or null.
CWord* WordAt(const COracion& sentence, size_t index);

// Texts of the sentence's words, blank-separated.
std::string TextsOf(const COracion& sentence);

}  // namespace qob::testing
