// The spreadsheet's cell range for the mark, unmark and translate
// commands, and the protection they lift and put back.
#include <algorithm>
#include <tuple>

#include "common/engine_calls.h"
#include "office_hosts/excel.h"
#include "platform/component/bstr.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

constexpr const char* kSheetProtected = "Sheet is Protected, Remove Protection and try again";
constexpr const char* kWorkbookProtected = "WorkBook is Protected, Remove Protection and try again";

// The count of the rows or columns of `range`, as `part` picks them (get_Rows or get_Columns); any
// failed call throws.
int32_t Count(IRange& range, HRESULT (IRange::*part)(IRange**)) {
  ComPtr<IRange> parts;
  Ok((range.*part)(parts.Put()));
  int32_t count = 0;
  Ok(Present(parts.Get())->get_Count(&count));
  return count;
}

// The row and column of the range's first cell, as the host numbers them.
std::pair<int32_t, int32_t> RowAndColumn(IRange& cell) {
  int32_t row = 0, column = 0;
  Ok(cell.get_Row(&row));
  Ok(cell.get_Column(&column));
  return {row, column};
}

// The last cell of the used area, or the active cell when the host cannot
// tell it.
std::pair<int32_t, int32_t> UsedCorner(IExcelApplication& excel, bool& fallback) {
  // Cleared first, so false always means the used area's last cell was found.
  fallback = false;
  try {
    ComPtr<IRange> origin, last;
    Ok(excel.Cells(1, 1, origin.Put()));
    Ok(Present(origin.Get())->SpecialCells(kCellTypeLastCell, last.Put()));
    return RowAndColumn(*Present(last.Get()));
  } catch (const AutomationError&) {
    // Reached when the last-cell lookup fails; a failure while reading the active cell leaves here
    // as an AutomationError, which the caller catches.
    fallback = true;
    ComPtr<IRange> active;
    Ok(excel.get_ActiveCell(active.Put()));
    return RowAndColumn(*Present(active.Get()));
  }
}

// Selects `r` so the user sees what the command covers; a failure leaves the old selection and is
// not reported.
void SelectRange(IExcelApplication& excel, const CellRange& r) {
  try {
    ComPtr<IRange> first, last, range;
    Ok(excel.Cells(r.first_row, r.first_column, first.Put()));
    Ok(excel.Cells(r.last_row, r.last_column, last.Put()));
    Ok(excel.Range(first.Get(), last.Get(), range.Put()));
    Ok(Present(range.Get())->Select());
  } catch (const AutomationError&) {
  }
}

void ShowProtectionMessage(const char* text) { ShowAddInMessage(text, platform::ui::kMbOk); }

}  // namespace

// The rectangle a command works on is the selection trimmed to the used area. A null or
// non-spreadsheet host, or a failed selection read, returns `r` untouched.
CellRange GetExcelCellRange(IUnknown* host, int16_t mode) {
  CellRange r;
  ComPtr<IExcelApplication> excel;
  if (host == nullptr || pc::Failed(host->QueryInterface(IExcelApplication::kIid, excel.PutVoid())))
    return r;
  int32_t columns = 0, rows = 0;
  try {
    ComPtr<IRange> selection;
    Ok(excel->get_Selection(selection.Put()));
    IRange& sel = *Present(selection.Get());
    columns = Count(sel, &IRange::get_Columns);
    rows = Count(sel, &IRange::get_Rows);
    // Several cells span from the first cell by their counts, capped at the sheet's bounds: first
    // column 3 with 5 columns ends at column 7.
    if (columns > 1 || rows > 1) {
      std::tie(r.first_row, r.first_column) = RowAndColumn(sel);
      // Kept in 64 bits: the host's bounds fit, a false count does not.
      r.last_column = static_cast<int32_t>(
          std::min<int64_t>(int64_t{r.first_column} + columns - 1, kExcelColumns));
      r.last_row =
          static_cast<int32_t>(std::min<int64_t>(int64_t{r.first_row} + rows - 1, kExcelRows));
    } else if (mode != kCellRangeTranslate) {
      // Outside translation a single cell is the whole range; when translating, its corners stay
      // unset here and the range later runs to the used area's last cell.
      std::tie(r.first_row, r.first_column) = RowAndColumn(sel);
      r.last_row = r.first_row;
      r.last_column = r.first_column;
    }
  } catch (const AutomationError&) {
    return r;
  }

  int32_t used_row = 0, used_column = 0;
  try {
    bool fallback = false;
    std::tie(used_row, used_column) = UsedCorner(*excel.Get(), fallback);
    // Without a last cell, the range shrinks to the active cell alone.
    if (fallback) {
      r.first_row = r.last_row = used_row;
      r.first_column = r.last_column = used_column;
    }
  } catch (const AutomationError&) {
    return r;
  }

  const bool single = columns <= 1 && rows <= 1;
  if (columns == 1 && rows > 1) {
    // The end is cut to the last used row but never above the first row: rows 1 to 1048576 with
    // row 50 last used become 1 to 50, while rows 60 to 70 become row 60 only.
    if (used_row < r.last_row) r.last_row = std::max(used_row, r.first_row);
  } else if (rows == 1 && columns > 1) {
    if (used_column < r.last_column) r.last_column = std::max(used_column, r.first_column);
  } else if (single && mode == kCellRangeTranslate) {
    // The first corner keeps its unset values; only the end moves to the used area's last cell.
    r.last_row = used_row;
    r.last_column = used_column;
  } else {
    // Both ends are trimmed the same way, and a last row or column of 0 is replaced too.
    if (r.last_row == 0 || used_row < r.last_row) r.last_row = std::max(used_row, r.first_row);
    if (r.last_column == 0 || used_column < r.last_column)
      r.last_column = std::max(used_column, r.first_column);
  }
  SelectRange(*excel.Get(), r);
  return r;
}

// Puts back whatever the command lifted, however the command ends.
ExcelProtectionScope::~ExcelProtectionScope() { Restore(); }

// Called only after Unprotect succeeded, so only protection this add-in lifted is ever put back.
void ExcelProtectionScope::SheetLifted(ComPtr<IWorksheet> sheet) { sheet_ = std::move(sheet); }

void ExcelProtectionScope::WorkbookLifted(ComPtr<IWorkbook> book, bool structure, bool windows) {
  book_ = std::move(book);
  structure_ = structure;
  windows_ = windows;
}

void ExcelProtectionScope::Restore() {
  // The protection was lifted without a password, so it is put back
  // without one. Failures are ignored: this runs while a command ends,
  // perhaps by an error of its own.
  if (sheet_) {
    // The sheet is protected again when it is not protected now, or when its state cannot be read.
    VARIANT_BOOL still = 0;
    if (pc::Failed(sheet_->get_ProtectContents(&still)) || !still)
      sheet_->Protect(pc::Bstr::FromAnsi("").Get());
    // Reset, so a later Restore leaves this sheet alone.
    sheet_.Reset();
  }
  if (book_) {
    // -1 is the automation true, so the structure and windows each get back just the protection
    // they had.
    book_->Protect(pc::Bstr::FromAnsi("").Get(), structure_ ? -1 : 0, windows_ ? -1 : 0);
    book_.Reset();
  }
}

// True when the active sheet and workbook can be changed after lifting any protection an empty
// password removes, each lift recorded in `scope`; false after a message.
bool CheckExcelProtection(IUnknown* host, ExcelProtectionScope& scope) {
  try {
    ComPtr<IExcelApplication> excel;
    Ok(Present(host)->QueryInterface(IExcelApplication::kIid, excel.PutVoid()));
    ComPtr<IWorksheet> sheet;
    Ok(excel->get_ActiveSheet(sheet.Put()));
    VARIANT_BOOL locked = 0;
    Ok(Present(sheet.Get())->get_ProtectContents(&locked));
    if (locked) {
      // A wrong or missing password leaves the sheet protected; that is
      // told below, not as an error.
      if (pc::Succeeded(sheet->Unprotect(pc::Bstr::FromAnsi("").Get()))) scope.SheetLifted(sheet);
      // Read again rather than trusting Unprotect's result, since a password-protected sheet stays
      // locked.
      Ok(sheet->get_ProtectContents(&locked));
      if (locked) {
        ShowProtectionMessage(kSheetProtected);
        return false;
      }
    }
    ComPtr<IWorkbook> book;
    Ok(excel->get_ActiveWorkbook(book.Put()));
    VARIANT_BOOL structure = 0, windows = 0;
    Ok(Present(book.Get())->get_ProtectStructure(&structure));
    Ok(book->get_ProtectWindows(&windows));
    // A workbook with neither protection needs nothing lifted.
    if (!structure && !windows) return true;
    if (pc::Succeeded(book->Unprotect(pc::Bstr::FromAnsi("").Get())))
      scope.WorkbookLifted(book, structure, windows);
    VARIANT_BOOL structure_after = 0, windows_after = 0;
    Ok(book->get_ProtectStructure(&structure_after));
    Ok(book->get_ProtectWindows(&windows_after));
    if (!structure_after && !windows_after) return true;
  } catch (const AutomationError&) {
  }
  // Any host failure above, the sheet's checks included, also ends here with the workbook message.
  ShowProtectionMessage(kWorkbookProtected);
  return false;
}

}  // namespace vlmtrd
