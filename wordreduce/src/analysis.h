// The analysis record and the reduction handle of the word reduction
// library.
//
// CType is one analysis of a word: the root it may come from, its category
// code and the features of the form. CHandleData is the result of one
// reduction: the word, the root dictionary it was reduced against and the
// analyses found, in the order they were found.
//
// Ownership: a handle owns its analyses; it borrows the root dictionary,
// which belongs to the caller and is only read while the reduction runs.
// Texts have no length limit of their own. Not thread-safe: one reduction
// works on one handle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qob {
class CHugeDic;
}

namespace stemora {

// The language slots whose analysis has rules of its own.
inline constexpr int32_t kSpanishSlot = 0;
inline constexpr int32_t kEnglishSlot = 1;
inline constexpr int32_t kItalianSlot = 2;
inline constexpr int32_t kGermanSlot = 3;

struct CType {
  std::string Root;      // the dictionary form proposed; for a compound its parts joined by "|"
  std::string Type;      // category code of the root ("SS", "AA", "VV" ...)
  int32_t Mood = 0;      // conjugation mood of a verb form (0, 5, 6 non-personal); 0 otherwise
  int32_t Time = 0;      // conjugation time of a verb form
  int32_t Person = 2;    // 0 to 2 for a personal verb form; 2 by default
  int32_t Number = 0;    // 0 singular, 1 plural
  int32_t Gender = 0;    // 0 to 2 (adjectives)
  int32_t Degree = 0;    // 0 positive, 1 comparative, 2 superlative
  std::string Direct;    // direct-object pronoun split off the word
  std::string Indirect;  // indirect-object pronoun split off the word
  std::string Preffix;   // prefix split off the word before the analysis

  CType() = default;
  CType(std::string root, std::string type) : Root(std::move(root)), Type(std::move(type)) {}
};

class CHandleData {
 public:
  // A handle for one reduction of `word` on `slot` against `root_dictionary`.
  CHandleData(qob::CHugeDic* root_dictionary, int32_t slot, std::string word)
      : RootDictionary(root_dictionary), Slot(slot), Word(std::move(word)) {}
  CHandleData(const CHandleData&) = delete;
  CHandleData& operator=(const CHandleData&) = delete;

  // True when the handle may be read: its slot is not negative.
  bool IsValid() const { return Slot >= 0; }
  // The analysis at `index` read as unsigned, or null when it is not below
  // the count.
  const CType* At(uint32_t index) const {
    return index < Types.size() ? &Types[index] : nullptr;
  }
  // The language text of the conjugation library: the slot in decimal.
  std::string Language() const { return std::to_string(Slot); }
  // Appends (root, type) with the default features; returns it.
  CType& Add(std::string root, std::string type) {
    Types.emplace_back(std::move(root), std::move(type));
    return Types.back();
  }

  // The caller's root dictionary; not owned. Never null during a reduction
  // (a call without one reduces against an empty dictionary).
  qob::CHugeDic* RootDictionary;
  // The language slot; negative marks a handle that is not valid.
  int32_t Slot;
  // The word being analysed; the analysis steps put the forms they try here.
  std::string Word;
  // The analyses found, in the order found.
  std::vector<CType> Types;
  // How category codes are read from the root dictionary's entries: true
  // when that dictionary declares the marker format "DW". Decided from the
  // dictionary of this reduction alone, so one caller's dictionary never
  // changes how another's entries are read.
  bool DwFormat = false;
  // True for a part of a German compound being split: a part takes only the
  // forms the declension tables give, so that "Arbeits" in "Arbeitsplatz"
  // stays the noun and its linking "s" rather than another spelling of it.
  bool CompoundPart = false;
};

}  // namespace stemora
