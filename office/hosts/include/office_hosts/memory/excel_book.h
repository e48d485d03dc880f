// The spreadsheet host's document: one workbook of one sheet, its
// protection and selection, and its fixture form.
//
// Fixture form (UTF-8 text, read through fixture.h): each line that does
// not begin with "#" and a lower-case letter is a row, its cells separated
// by tabs. A cell is read as
//   ""                 empty
//   "=..."             a formula (kept as written; nothing is computed)
//   "'..."             the text after the quote, whatever it looks like
//   "\"...\""          a text with the escapes \t \n \r \\ \" (for tabs and
//                      line breaks inside a cell)
//   TRUE, FALSE        a boolean
//   #N/A #DIV/0! #VALUE! #REF! #NAME? #NUM! #NULL!   an error value
//   -12.5, 3e4         a number (decimal, an optional exponent)
//   2024-01-31, 2024-01-31 12:30:00   a date (years 1900 to 9999)
//   anything else      a text
// Lines beginning "#" and a lower-case letter set the book's marks, items
// separated by tabs:
//   #sheet-protected [password]
//   #workbook-protected structure|windows|structure windows [password]
//   #select A1|B2:C5|A:C|2:5    the selection (default A1)
//   #active B3                  the active cell (default: the selection's first)
//   #language 2058|none         LanguageSettings.LanguageID (default 1033)
//   #menus &File  &Edit ...     the menu bar's menus
// The writer gives the marks first, then the rows; a cell read from the
// fixture and not changed since is written as it was spelled, so a fixture
// reads back and writes out unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "office_hosts/excel.h"
#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

struct ExcelCell {
  VarType type = kVtEmpty;  // kVtEmpty, kVtNumber, kVtDate, kVtText, kVtBool or kVtError
  double number = 0;        // number, date serial, boolean (-1, 0), error code
  std::string text;         // a text, or a formula's text ("=A1+1")
  bool formula = false;
  std::string spelling;     // as the fixture wrote it; empty once the cell changed

  bool empty() const { return type == kVtEmpty; }
};

// A rectangle of cells, 1-based and inclusive.
struct CellRect {
  int32_t row1 = 1, column1 = 1, row2 = 1, column2 = 1;
  bool operator==(const CellRect&) const = default;
  int64_t rows() const { return int64_t{row2} - row1 + 1; }
  int64_t columns() const { return int64_t{column2} - column1 + 1; }
};

class ExcelSheet {
 public:
  // The cell at (row, column); an empty one outside what is stored.
  const ExcelCell& Get(int32_t row, int32_t column) const;
  // Sets the cell; storing an empty cell past the stored rows stores nothing.
  void Set(int32_t row, int32_t column, ExcelCell cell);
  // The last cell of the used area: the last row and the last column that
  // hold a value (1, 1 on an empty sheet).
  std::pair<int32_t, int32_t> LastCell() const;
  const std::vector<std::vector<ExcelCell>>& rows() const { return rows_; }
  std::vector<std::vector<ExcelCell>>& mutable_rows() { return rows_; }

 private:
  std::vector<std::vector<ExcelCell>> rows_;
};

struct ExcelBook {
  ExcelSheet sheet;
  std::string sheet_name = "Sheet1";
  bool sheet_protected = false;
  std::string sheet_password;
  bool structure_protected = false;
  bool windows_protected = false;
  std::string workbook_password;
  CellRect selection;
  int32_t active_row = 1, active_column = 1;
  HostOptions options;
};

// The most cells (empty ones counted) a fixture may hold.
inline constexpr size_t kMaxFixtureCells = size_t{1} << 21;

// Reads the fixture lines (Windows-1252, from fixture.h) into `book`; false
// with "name:line: reason".
bool ParseExcelFixture(std::string_view name, const std::vector<std::string>& lines,
                       ExcelBook& book, std::string* error);
// The fixture lines of `book`.
std::vector<std::string> WriteExcelFixture(const ExcelBook& book);

// A cell of a value given by the host's caller; false with `why` for a
// value the sheet cannot hold (an object, a number that is not finite, a
// date outside the years 1900 to 9999, an unknown error code).
bool CellFromValue(const Variant& value, ExcelCell& cell, std::string* why);
// The value of a cell.
Variant ValueOfCell(const ExcelCell& cell);

// "B2", "A:C", "2:5", "B2:C5" and back.
bool ParseRangeRef(std::string_view text, CellRect& rect);
std::string RangeRef(const CellRect& rect);

}  // namespace office_hosts::memory
