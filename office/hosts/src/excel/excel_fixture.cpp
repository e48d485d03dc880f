// The workbook's fixture form: marks, then rows (see excel_book.h).
#include <algorithm>
#include <charconv>

#include "../kit/fixture_marks.h"
#include "office_hosts/memory/excel_book.h"
#include "office_hosts/memory/fixture.h"

namespace office_hosts::memory {

// ParseCell reads each tab-separated item of a row line, and SpellCell writes each cell back.
bool ParseCell(std::string_view s, ExcelCell& cell, std::string& why);
std::string SpellCell(const ExcelCell& cell);

namespace {

// "B", "XFD" -> 2, 16384; 0 for anything else.
int32_t ColumnNumber(std::string_view letters) {
  // Letters are read case-insensitively in base 26 with A = 1, so XFD gives 24*676 + 6*26 + 4 =
  // 16384. More than three letters, or a value past kExcelColumns, gives 0.
  if (letters.empty() || letters.size() > 3) return 0;
  int32_t n = 0;
  for (char c : letters) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return 0;
    n = n * 26 + (c - 'A' + 1);
  }
  return n <= kExcelColumns ? n : 0;
}

std::string ColumnLetters(int32_t n) {
  std::string out;
  // Inverse of ColumnNumber. It builds the letters from the right using n - 1 so that Z stays one
  // letter: 28 gives B, then A, written AB.
  for (; n > 0; n = (n - 1) / 26) out.insert(out.begin(), static_cast<char>('A' + (n - 1) % 26));
  return out;
}

int32_t RowNumber(std::string_view digits) {
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // A sign or stray character, an overflow, an empty text and a row outside 1..kExcelRows all give
  // 0, so 0 always means refused.
  if (digits.empty() || digits.front() == '+' || ec != std::errc() || end != digits.data() + digits.size()) {
    return 0;
  }
  return n >= 1 && n <= kExcelRows ? n : 0;
}

// One part of a reference: "B2" (both set), "B" (column only), "2" (row
// only).
bool ParsePart(std::string_view part, int32_t& row, int32_t& column) {
  // Everything up to the first digit names the column and the rest names the row. "2B" puts all of
  // it in the row and fails there; an empty part fails because it sets neither.
  size_t split = 0;
  while (split < part.size() && !(part[split] >= '0' && part[split] <= '9')) ++split;
  row = column = 0;
  if (split > 0) {
    column = ColumnNumber(part.substr(0, split));
    if (column == 0) return false;
  }
  if (split < part.size()) {
    row = RowNumber(part.substr(split));
    if (row == 0) return false;
  }
  return row != 0 || column != 0;
}

bool ParseMark(const std::vector<std::string_view>& items, ExcelBook& book, bool& active_set,
               std::string& why) {
  // items[0] is the mark's name. Each mark is recognized only with its allowed number of
  // arguments, and any other name or count falls through to the option marks.
  const std::string_view name = items[0];
  const size_t args = items.size() - 1;
  if (name == "#sheet-protected" && args <= 1) {
    book.sheet_protected = true;
    // A bare #sheet-protected clears any password an earlier mark set.
    book.sheet_password = args == 1 ? std::string(items[1]) : std::string();
    return true;
  }
  if (name == "#workbook-protected" && (args == 1 || args == 2)) {
    if (items[1] == "structure") {
      book.structure_protected = true;
    } else if (items[1] == "windows") {
      book.windows_protected = true;
    } else if (items[1] == "structure windows") {
      book.structure_protected = book.windows_protected = true;
    } else {
      why = "#workbook-protected takes structure, windows or \"structure windows\"";
      return false;
    }
    book.workbook_password = args == 2 ? std::string(items[2]) : std::string();
    return true;
  }
  if (name == "#select" && args == 1) {
    if (!ParseRangeRef(items[1], book.selection)) {
      why = "not a range: " + std::string(items[1]);
      return false;
    }
    return true;
  }
  if (name == "#active" && args == 1) {
    CellRect cell;
    if (!ParseRangeRef(items[1], cell) || cell.rows() != 1 || cell.columns() != 1) {
      why = "not a cell: " + std::string(items[1]);
      return false;
    }
    book.active_row = cell.row1;
    book.active_column = cell.column1;
    active_set = true;
    return true;
  }
  // A true result means the option marks claimed this mark; it then succeeds only if why stayed
  // empty.
  if (ReadOptionMark(items, book.options, &why)) return why.empty();
  why = "unknown mark or wrong number of items: " + std::string(name);
  return false;
}

}  // namespace

bool ParseRangeRef(std::string_view text, CellRect& rect) {
  // A single part must name a whole cell, such as B2. Two parts joined by a colon may also name
  // whole columns (B:D) or whole rows (2:5), which expand to the sheet's full height or width.
  // Mixed forms such as B2:D are refused.
  const size_t colon = text.find(':');
  int32_t r1, c1, r2, c2;
  if (!ParsePart(text.substr(0, colon), r1, c1)) return false;
  if (colon == std::string_view::npos) {
    r2 = r1;
    c2 = c1;
  } else if (!ParsePart(text.substr(colon + 1), r2, c2)) {
    return false;
  }
  const bool cells = r1 && c1 && r2 && c2;
  const bool columns = !r1 && !r2 && c1 && c2;
  const bool rows = r1 && r2 && !c1 && !c2;
  if (!cells && !(colon != std::string_view::npos && (columns || rows))) return false;
  if (columns) r1 = 1, r2 = kExcelRows;
  if (rows) c1 = 1, c2 = kExcelColumns;
  // Corners are put in order, so D4:B2 reads as B2:D4.
  rect = {std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
  return true;
}

// Inverse of ParseRangeRef. Full-height spans are written as columns, full-width spans as rows,
// and a single cell as one reference; a rect that is both full height and full width comes out as
// columns.
std::string RangeRef(const CellRect& rect) {
  if (rect.row1 == 1 && rect.row2 == kExcelRows) {
    return ColumnLetters(rect.column1) + ":" + ColumnLetters(rect.column2);
  }
  if (rect.column1 == 1 && rect.column2 == kExcelColumns) {
    return std::to_string(rect.row1) + ":" + std::to_string(rect.row2);
  }
  std::string first = ColumnLetters(rect.column1) + std::to_string(rect.row1);
  if (rect.rows() == 1 && rect.columns() == 1) return first;
  return first + ":" + ColumnLetters(rect.column2) + std::to_string(rect.row2);
}

// The book is reset first. Marks may sit anywhere among the rows and apply to the whole book. Each
// non-mark line is one sheet row, and line numbers in errors count from 1.
bool ParseExcelFixture(std::string_view name, const std::vector<std::string>& lines,
                       ExcelBook& book, std::string* error) {
  book = {};
  auto& rows = book.sheet.mutable_rows();
  bool active_set = false;
  // Every cell costs memory, an empty one too: a file of tabs alone must not
  // make millions of them. Counted before anything is built.
  size_t cells = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsMarkLine(lines[i])) continue;
    // A line with n tabs holds n + 1 cells; three tabs make four.
    cells += static_cast<size_t>(std::count(lines[i].begin(), lines[i].end(), '\t')) + 1;
    if (cells > kMaxFixtureCells) {
      *error = FixtureError(
          name, i + 1, "more than " + std::to_string(kMaxFixtureCells) + " cells in the fixture");
      return false;
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> items = SplitTabs(lines[i]);
    std::string why;
    if (IsMarkLine(lines[i])) {
      if (!ParseMark(items, book, active_set, why)) {
        *error = FixtureError(name, i + 1, why);
        return false;
      }
      continue;
    }
    if (rows.size() >= static_cast<size_t>(kExcelRows)) {
      *error = FixtureError(name, i + 1, "more than " + std::to_string(kExcelRows) + " rows");
      return false;
    }
    if (items.size() > static_cast<size_t>(kExcelColumns)) {
      *error = FixtureError(name, i + 1, "more than " + std::to_string(kExcelColumns) + " cells");
      return false;
    }
    std::vector<ExcelCell> row;
    // An empty line becomes a row with no cells rather than one empty cell, which keeps the row
    // numbering while storing nothing.
    if (!(items.size() == 1 && items[0].empty())) row.resize(items.size());
    for (size_t c = 0; c < row.size(); ++c) {
      if (!ParseCell(items[c], row[c], why)) {
        *error = FixtureError(name, i + 1, "cell " + std::to_string(c + 1) + ": " + why);
        return false;
      }
    }
    rows.push_back(std::move(row));
  }
  // Without #active, the active cell is the selection's top-left corner. An explicit active cell
  // must lie inside the selection; this is checked after all lines because #select may follow
  // #active.
  if (!active_set) {
    book.active_row = book.selection.row1;
    book.active_column = book.selection.column1;
  } else if (book.active_row < book.selection.row1 || book.active_row > book.selection.row2 ||
             book.active_column < book.selection.column1 || book.active_column > book.selection.column2) {
    *error = FixtureError(name, lines.size(), "the active cell lies outside the selection");
    return false;
  }
  return true;
}

// Writes marks first, each only when it differs from a default book, then one tab-joined line per
// stored row, in the form ParseExcelFixture reads.
std::vector<std::string> WriteExcelFixture(const ExcelBook& book) {
  std::vector<std::string> lines;
  if (book.sheet_protected) {
    lines.push_back("#sheet-protected" + (book.sheet_password.empty() ? "" : "\t" + book.sheet_password));
  }
  if (book.structure_protected || book.windows_protected) {
    std::string what = book.structure_protected && book.windows_protected ? "structure windows"
                       : book.structure_protected                         ? "structure"
                                                                          : "windows";
    lines.push_back("#workbook-protected\t" + what +
                    (book.workbook_password.empty() ? "" : "\t" + book.workbook_password));
  }
  const CellRect a1;
  if (!(book.selection == a1)) lines.push_back("#select\t" + RangeRef(book.selection));
  // The active cell is written only when it differs from the selection's top-left corner, the
  // default the parser falls back to.
  if (book.active_row != book.selection.row1 || book.active_column != book.selection.column1) {
    lines.push_back("#active\t" + RangeRef({book.active_row, book.active_column, book.active_row,
                                            book.active_column}));
  }
  // Options are compared against a default HostOptions, so only changed options become marks.
  WriteOptionMarks(book.options, HostOptions{}, lines);
  for (const auto& row : book.sheet.rows()) {
    std::string line;
    // Stored trailing empty cells come out as trailing tabs, and a row with no cells becomes an
    // empty line.
    for (size_t c = 0; c < row.size(); ++c) {
      if (c > 0) line += '\t';
      line += SpellCell(row[c]);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace office_hosts::memory
