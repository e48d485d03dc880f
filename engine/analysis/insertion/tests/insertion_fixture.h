// A small pair for the insertion and type-change tests: an engine user on
// pair data that loads nothing from disk, whose dictionaries are imported
// from inline text, and sentences written as "text/TYPE" tokens.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qob/sentence.h"
#include "qob/translation_user.h"

namespace qob::testing {

struct TestPair {
  // The pair `source` to `target` with nothing loaded.
  explicit TestPair(const std::string& source = "Es", const std::string& target = "En");

  // Each replaces a dictionary's contents by `text`: lines in pairs, a key
  // line then its data line.
  void SetUserDictionary(std::string_view text);
  void SetSourceDictionary(int index, std::string_view text);
  void SetPairDictionary(int index, std::string_view text);

  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;

 private:
  void Import(CHugeDic& dictionary, const std::string& name, std::string_view text);
};

// A sentence of one ordinary word per blank-separated token, as the stage
// tests of the engine make them (AddWords): "text/TYPE" gives the word that
// Type; Key and Root are the text in small letters.
std::unique_ptr<COracion> SentenceOf(std::string_view tokens);

// The node and the word at `index` (0-based), or null.
WordNode* NodeAt(const COracion& sentence, size_t index);
CWord* WordAt(const COracion& sentence, size_t index);

// The texts of the sentence's words, blank-separated ("-" for an empty
// node).
std::string TextsOf(const COracion& sentence);
// The same with the types: "text/TYPE ...".
std::string TypedTextsOf(const COracion& sentence);

}  // namespace qob::testing
