// One analysis of a word as the root lists keep it, and the row of the
// merge and choice tables (the same record).
//
// A record comes from one analysis of the word reduction library: the
// category code, the features and the root with the prefix split off. The
// record has limits of its own (a type of 2, a root of 99 and a prefix of 49
// characters): an analysis beyond them is skipped when the list is filled,
// so no record ever holds a longer value, and the texts have no fixed
// buffers behind them.
//
// Plain value type; thread-compatible.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "qob/roots/api.h"

namespace qob {

struct QOB_ROOTS_API RootAnalysis {
  // Longest texts a record holds.
  static constexpr size_t kMaxTypeLength = 2;
  static constexpr size_t kMaxRootLength = 99;
  static constexpr size_t kMaxPrefixLength = 49;

  std::string Type;        // two-letter category code
  int32_t Degree = 0;      // 0 positive, 1 comparative, 2 superlative
  int32_t Gender = 0;      // 0 to 2
  int32_t Number = 0;      // 0 singular, 1 plural
  int32_t Person = 2;      // 0 to 2; 2 when not a personal verb form
  int32_t Time = 0;        // tense
  int32_t Mood = 0;        // 0 to 6, or 7 to 16 for a grouped mood
  int32_t PluralMark = 0;  // in a table's result row: 1 marks the word plural
  std::string Root;        // the root proposed
  std::string Prefix;      // the prefix split off the word

  // True when the texts are within the record's limits.
  bool WithinLimits() const {
    return Type.size() <= kMaxTypeLength && Root.size() <= kMaxRootLength &&
           Prefix.size() <= kMaxPrefixLength;
  }
};

// True when table row `row` matches `record`: equal types and equal number,
// degree, person, time and mood. Gender and the plural mark are not
// compared, so one row stands for every gender.
QOB_ROOTS_API bool RowMatches(const RootAnalysis& row, const RootAnalysis& record);

}  // namespace qob
