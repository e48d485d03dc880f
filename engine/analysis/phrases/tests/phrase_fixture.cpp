/*
 * Turns key/data pairs into dictionary text and imported dictionaries, and reads a sentence's
 * words back so tests can assert on them.
 */
#include "phrase_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qob::testing {

std::string DictionaryText(const Entries& entries) {
  std::string text;
  // Each entry becomes two lines, key then data, so an empty list gives empty text.
  for (const auto& [key, data] : entries) text += key + "\n" + data + "\n";
  return text;
}

std::unique_ptr<CHugeDic> MakeDictionary(CTranslationUser& user, const std::string& name,
                                         const Entries& entries) {
  auto dictionary = std::make_unique<CHugeDic>();
  ImportDictionary(user, *dictionary, name, DictionaryText(entries));
  return dictionary;
}

std::string Words(const COracion& sentence) {
  std::string out;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    if (!out.empty()) out += '|';
    // A node that has no word shows as "-".
    out += n->Word() ? n->Word()->Text : "-";
  }
  return out;
}

CWord& At(const COracion& sentence, size_t index) {
  CWord* word = WordAt(sentence, index);
  // Throwing makes a bad index fail the test instead of dereferencing a null word.
  if (!word) throw std::out_of_range("no word at that index");
  return *word;
}

}  // namespace qob::testing
