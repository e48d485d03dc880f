// CHomophones: one homophone handle. It answers, for one word, the words
// that sound like it according to the language's main dictionary, each
// with its meaning.
//
// Owns the dictionary object that holds its storage handle (closing the
// object closes the handle once) and the texts of the last query, which
// stay valid until the next query or the handle's close. One thread at a
// time; the dictionary's mutex is not taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qob/dictionary/huge_dic.h"

namespace orthokit {

class CHomophones {
 public:
  // Reads "Dict" under the language key and opens it. 1 / 0.
  int Open(const std::string& key_path, int32_t open_value);

  // 1 when the lower-cased word has an entry: the homophones are the word
  // in its own case pattern, then each piece of its "#T" list in the word's
  // case pattern; each has the meaning of its own entry. 0, with both
  // lists empty, otherwise.
  int IsHomof(const std::string& word);
  // Forgets the last query's answer.
  void Clear() {
    homophones_.clear();
    meanings_.clear();
  }

  const std::vector<std::string>& Homophones() const { return homophones_; }
  // Beside Homophones(), index for index: none for a homophone without an
  // entry, so the meanings after it stay at their homophones.
  const std::vector<std::optional<std::string>>& Meanings() const { return meanings_; }

 private:
  // The entry of `lower_word`, read whole and in clear text.
  bool FindEntry(const std::string& lower_word, std::string& data);

  // Attached to the storage handle only for its plain test, its clear-text
  // reads and its close.
  qob::CHugeDic dictionary_;
  std::vector<std::string> homophones_;
  std::vector<std::optional<std::string>> meanings_;
};

}  // namespace orthokit
