// The spreadsheet host's translate command.
#include "vlmtrd_addin/excel_translation.h"
#include "vlmtrd_addin/setup.h"

#include <algorithm>
#include <string>

#include "common/host_calls.h"
#include "office_hosts/excel.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/saved_copies.h"
#include "vlmtrd_addin/translate_frame.h"
#include "vlmtrd_addin/unit_texts.h"

namespace vlmtrd {

using namespace office_hosts;

namespace {

// The language sample ends once it holds this many characters or this
// many cells were visited, whatever they held.
constexpr size_t kSampleCharacters = 1000;
constexpr int32_t kSampleCells = 1000;

void Tell(const std::string& text) { ShowAddInMessage(text, platform::ui::kMbOk); }

ComPtr<IRange> CellAt(IExcelApplication& excel, int32_t row, int32_t column) {
  ComPtr<IRange> cell;
  Ok(excel.Cells(row, column, cell.Put()));
  Present(cell.Get());
  return cell;
}

// The text of a cell that holds a text and no formula; false for every
// other cell (numbers, dates, booleans, errors, empty cells, formulas).
bool CellText(IRange& cell, std::string& text) {
  VARIANT_BOOL formula = 0;
  Ok(cell.get_HasFormula(&formula));
  if (formula) return false;
  Variant value;
  Ok(cell.get_Value(&value));
  if (value.type() != kVtText) return false;
  text = value.text();
  return !text.empty();
}

void TranslateCell(IExcelApplication& excel, int32_t row, int32_t column,
                   const TranslateWalk& walk) {
  ComPtr<IRange> cell = CellAt(excel, row, column);
  std::string text;
  if (!CellText(*cell.Get(), text)) return;
  const std::string translated = IsWhollyMarked(text, walk.begin_marker, walk.end_marker)
                                     ? RemoveMarkers(text)
                                     : TranslateCellText(text);
  const Variant value = Variant::Text(translated);
  Ok(cell->put_Value(&value));
}

int32_t RowCount(const CellRange& range) {
  return std::max<int32_t>(0, range.last_row - range.first_row + 1);
}

void TranslateCells(IExcelApplication& excel, const CellRange& range, TranslateWalk& walk) {
  for (int32_t row = range.first_row; row <= range.last_row; ++row) {
    if (!walk.Step(row - range.first_row + 1)) return;
    for (int32_t column = range.first_column; column <= range.last_column; ++column) {
      TranslateCell(excel, row, column, walk);
    }
  }
}

}  // namespace

bool IsWhollyMarked(std::string_view text, std::string_view begin_marker,
                    std::string_view end_marker) {
  if (begin_marker.empty() || end_marker.empty()) return false;
  if (text.size() < begin_marker.size() + end_marker.size()) return false;
  if (!text.starts_with(begin_marker) || !text.ends_with(end_marker)) return false;
  const std::string_view inside =
      text.substr(begin_marker.size(), text.size() - begin_marker.size() - end_marker.size());
  return inside.find(end_marker) == std::string_view::npos;
}

int32_t DetectExcelLanguage(IUnknown* host, const CellRange& range) {
  ComPtr<IExcelApplication> excel = HostAs<IExcelApplication>(host);
  std::string sample;
  int32_t visited = 0;
  for (int32_t row = range.first_row; row <= range.last_row; ++row) {
    for (int32_t column = range.first_column; column <= range.last_column; ++column) {
      if (sample.size() >= kSampleCharacters || visited >= kSampleCells)
        return SelectTranslationLanguage(host, sample);
      ++visited;
      std::string text;
      if (CellText(*CellAt(*excel.Get(), row, column).Get(), text)) sample += text + " ";
    }
  }
  return SelectTranslationLanguage(host, sample);
}

void TranslateExcelWorkbook(IUnknown* host) {
  // Declared first, so the protection is put back after everything else,
  // the messages included.
  ExcelProtectionScope protection;
  // Where a failure tells the user what: before the range nothing of ours
  // (the caller's error box), then "nothing to translate", then, among the
  // cells, the rights on the folder.
  enum class Stage { kChecks, kPreparing, kCells } stage = Stage::kChecks;
  ComPtr<IExcelApplication> excel;
  CellRange range;

  TranslateSteps steps;
  steps.check = [&] { return CheckExcelProtection(host, protection); };
  steps.markers = MarkerRead::kBeforeCopy;
  steps.order = StepOrder::kCopyThenLanguage;
  steps.copy = [&] {
    stage = Stage::kPreparing;
    excel = HostAs<IExcelApplication>(host);
    range = GetExcelCellRange(host, kCellRangeTranslate);
    return SaveExcelCopy(host);
  };
  steps.direction = [&] { return DetectExcelLanguage(host, range); };
  steps.progress_steps = [&] { return RowCount(range); };
  steps.walk = [&](TranslateWalk& walk) {
    stage = Stage::kCells;
    TranslateCells(*excel.Get(), range, walk);
  };
  try {
    RunTranslateCommand(host, steps);
  } catch (const AutomationError&) {
    // The frame has closed the progress window on the way out.
    if (stage == Stage::kChecks) throw;
    Tell(stage == Stage::kCells ? State().MsgNoModifyRights : State().MsgNothingToTranslate);
  }
}

}  // namespace vlmtrd
