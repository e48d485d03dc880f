// Word order: the interchange of stage 20.
//
// CFillInterChangePattern gives every word the pattern letter of its Type
// (the first character of the Type's entry in the source language's
// dictionary #1). ApplyInterChangePatterns then reads the letters of each
// run of consecutive lettered words as a key of the pair's interchange
// dictionary (its dictionary #1); the data of a key of n letters is a
// permutation of the first n words of the run: character i (from "1")
// names the position of the word that goes to place i. Longer keys are
// tried first, down to two letters; a run where none is found gets another
// chance from its second word.
//
// Interchange data comes from the language data files and is checked
// before use: an entry shorter than its key, naming a position outside it
// or naming one position twice counts as not found (shorter keys are tried
// next); nothing of it is applied. A permutation moves at most
// kMaxInterchangeWords words, so longer keys are never applied.
//
// The caller's messages are pumped (platform/system) before each key is
// tried and after each word of the scan. Ownership: the words move between
// the nodes of the sentence, which keeps owning them. Not thread-safe.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qob/stages/step.h"

namespace qob {

class CHugeDic;

// The most words one interchange entry permutes.
inline constexpr size_t kMaxInterchangeWords = 50;

class CFillInterChangePattern : public CStepInSentence {
 public:
  CFillInterChangePattern(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}

  // Pattern := the first character of the data of the word's Type in
  // GetDictionary(), when found with data; otherwise the letter stays.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The pattern-letter dictionary: dictionary #1 of the user's source
  // language; null without a user.
  virtual CHugeDic* GetDictionary() const;
};

// Looks `key` up; true (and `data` set) when found.
using InterchangeLookup = std::function<bool(const std::string& key, std::string& data)>;

// The permutation an entry's `data` gives for a key of `n` letters:
// `order`[i] := the 0-based position named by character i. False (and
// `order` unspecified) when `data` has fewer than n characters, a
// character names no position from 1 to n, or two name the same one.
// Characters after the first n are not read.
bool ParseInterchangeData(std::string_view data, size_t n, std::vector<size_t>& order);

// Stage 20 over `sentence` with `patterns`, the pair's interchange
// dictionary (null: only the boundary words come and go).
void ApplyInterChangePatterns(COracion& sentence, CHugeDic* patterns);
// The same with any look-up.
void ApplyInterChangePatterns(COracion& sentence, const InterchangeLookup& lookup);

}  // namespace qob
