// The merge and choice tables of the root lists, read from a text file.
//
// Merge table k (k = 2 to 7): entries of k pattern rows and one result row.
// A run of k analyses that matches an entry stands for one ambiguous form
// (a verb form shared by two persons, say) and is replaced by the result.
// Choice table n (n = 1 to 5): entries of n pattern rows and one result
// row, from which a word with n analyses takes its type and features. In
// both, the first entry that matches wins, so the order of the file counts.
//
// File format (Windows-1252 text; "#" starts a comment to the end of the
// line; blank lines are ignored):
//
//   merge 2                      # the following entries go to merge table 2
//   VV m=4 p=0 ; VV m=4 p=2 -> VV m=4 p=0
//   choice 1
//   SS n=1 -> SS n=1 pl=1
//
// A row is a type code (1 or 2 capital letters; a result may have 3) and
// fields name=value: n number, g gender, d degree, p person, t time, m mood,
// pl plural mark; values are decimal numbers from 0 to 99 (pl 0 or 1). An
// unwritten field is 0, except p, which is 2 as in an analysis. An entry of
// a section holds exactly as many pattern rows as the section's size.
//
// Reading checks everything and takes nothing on error: the error names the
// source and the line ("RootTables.txt:12: ..."). Sizes are bounded: the
// file, a line and the entries of a table.
//
// A RootTables object is immutable once loaded and may then be read from
// any thread.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qob/roots/api.h"
#include "qob/roots/root_analysis.h"

namespace qob {

struct QOB_ROOTS_API RootTableEntry {
  std::vector<RootAnalysis> Rows;  // the pattern rows, in list order
  RootAnalysis Result;             // the row that replaces or chooses
};

class QOB_ROOTS_API RootTables {
 public:
  static constexpr int kMinMerge = 2;
  static constexpr int kMaxMerge = 7;
  static constexpr int kMinChoice = 1;
  static constexpr int kMaxChoice = 5;
  // Bounds of what a file may hold.
  static constexpr size_t kMaxFileBytes = size_t{16} << 20;
  static constexpr size_t kMaxLineBytes = 4096;
  static constexpr size_t kMaxEntriesPerTable = 100000;

  // Empty tables: nothing merges and nothing is chosen.
  RootTables() = default;

  // Replaces the tables by those of `text`; `source` names it in errors.
  // On error the tables stay as they were and `error` says where and why.
  bool Parse(std::string_view text, std::string_view source, std::string* error);
  // Parse of the file `path` (a system path text). False with an error for
  // a file that is missing, unreadable or too large.
  bool LoadFile(const std::string& path, std::string* error);

  // Merge table k; empty outside 2 to 7.
  const std::vector<RootTableEntry>& Merge(int k) const;
  // Choice table n; empty outside 1 to 5.
  const std::vector<RootTableEntry>& Choice(int n) const;

  // Entries and rows (pattern and result rows) of all tables together.
  size_t EntryCount() const;
  size_t RowCount() const;

 private:
  std::array<std::vector<RootTableEntry>, kMaxMerge + 1> merge_;
  std::array<std::vector<RootTableEntry>, kMaxChoice + 1> choice_;
};

}  // namespace qob
