// The spreadsheet host's translate command: the text cells of the user's
// selection (a single cell means the sheet's whole used area) translated
// row by row in a saved copy of the workbook.
#pragma once

#include <cstdint>
#include <string_view>

#include "vlmtrd_addin/state.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

// The command. The sheet's and workbook's protection is lifted for it and
// put back when it ends. A failure of the host or the engine while the
// range, copy, direction and progress window are prepared tells the user
// there is nothing to translate; one among the cells closes the progress
// window and tells the user the folder may not be written (the cells done
// before stay translated). A failure while reading the markers reaches the
// caller as AutomationError.
void TranslateExcelWorkbook(IUnknown* host);

// The direction chosen for a sample of the range's text cells (formulas
// left out), read row by row until it holds 1000 characters or 1000 cells
// were visited; -1 after the user was told there is nothing to translate.
int32_t DetectExcelLanguage(IUnknown* host, const CellRange& range);

// True when the whole cell text is one marked passage: it begins with the
// begin marker, ends with the end marker, and no end marker stands between
// them. Such a cell keeps its wording and only loses its markers; a cell
// that merely starts and ends with markers ("[a] text [b]") is translated,
// the engine keeping its marked passages.
bool IsWhollyMarked(std::string_view text, std::string_view begin_marker, std::string_view end_marker);

}  // namespace vlmtrd
