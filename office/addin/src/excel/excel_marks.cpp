// The spreadsheet's mark and unmark commands: each text cell of the
// command's rectangle, formulas passed over.
#include <cstdint>
#include <string>

#include "common/host_calls.h"
#include "common/mark_commands.h"
#include "office_hosts/excel.h"
#include "vlmtrd_addin/excel_translation.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace {

using namespace office_hosts;
namespace pc = platform::component;

// Each text cell of the command's rectangle changed by `change`; the last
// cell stays selected.
void ChangeExcelCells(IUnknown* host, TextChange change) {
  if (HasActiveDocument(host) == 0) return;
  ExcelProtectionScope protection;
  if (!CheckExcelProtection(host, protection)) return;
  IExcelApplication& excel = *Present(As<IExcelApplication>(host).Get());
  const CellRange r = GetExcelCellRange(host, kCellRangeMark);
  for (int32_t row = r.first_row; row <= r.last_row; ++row) {
    for (int32_t column = r.first_column; column <= r.last_column; ++column) {
      ComPtr<IRange> cell, active;
      Ok(excel.Cells(row, column, cell.Put()));
      Ok(Present(cell.Get())->Select());
      Ok(excel.get_ActiveCell(active.Put()));
      Variant value;
      Ok(Present(active.Get())->get_Value(&value));
      if (value.type() != kVtText || value.text().empty()) continue;
      VARIANT_BOOL formula = pc::VARIANT_FALSE;
      Ok(active->get_HasFormula(&formula));
      if (formula) continue;
      const std::string changed = change(value.text());
      // The sheet takes a text that begins with "=" for a formula: such a
      // text stays as it is rather than turn into one.
      if (changed.starts_with('=')) continue;
      const Variant text = Variant::Text(changed);
      Ok(active->put_Value(&text));
    }
  }
}

}  // namespace

void ExcelMark(IUnknown* host) {
  Reported("ExcelMark", [&] { ChangeExcelCells(host, AddMarkers); });
}

void ExcelUnMark(IUnknown* host) {
  Reported("ExcelUnMark", [&] { ChangeExcelCells(host, UnmarkCellText); });
}

}  // namespace vlmtrd
