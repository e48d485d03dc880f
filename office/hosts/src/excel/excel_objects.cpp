// The application, workbook, sheet and window collection of the spreadsheet.
#include "excel_objects.h"

#include "../kit/application_base.h"
#include "../kit/fixture_marks.h"
#include "excel_range.h"
#include "office_hosts/memory/fixture.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace office_hosts::memory {
namespace {

using platform::component::FromVariantBool;
using platform::component::ToVariantBool;

// A password goes into the fixture's mark lines: no tab or line break.
bool PasswordFits(const std::string& password) {
  // An empty password passes here, and it then works as no password at all, because Unprotect
  // skips the comparison when the stored password is empty.
  return password.find_first_of("\t\r\n") == std::string::npos;
}

// Shared by Worksheet.Unprotect and Workbook.Unprotect, so a wrong password gets the same message
// from both.
HRESULT WrongPassword() { return HostFailure("The password is not correct."); }

// Only reports a count; state_ is kept for its runtime, which records the call.
class WindowsImpl final : public platform::component::Object<IWindows> {
 public:
  // Every object the application hands out holds the same ExcelState through a shared_ptr, so a
  // change made through one object is seen by all the others, and the state lives while any of
  // them does.
  explicit WindowsImpl(std::shared_ptr<ExcelState> state) : Object(HostModule()), state_(std::move(state)) {}
  // One window: the host always has its workbook open.
  HRESULT get_Count(int32_t* count) override {
    return Member(*state_->runtime, "Windows.Count", {}, [&] { return Out(1, count); });
  }

 private:
  std::shared_ptr<ExcelState> state_;
};

// The one sheet of state_->book. Its protection flag is also what RangeImpl::put_Value checks
// before it writes cells.
class WorksheetImpl final : public platform::component::Object<IWorksheet> {
 public:
  explicit WorksheetImpl(std::shared_ptr<ExcelState> state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT get_Name(BSTR* name) override {
    return Member(*state_->runtime, "Worksheet.Name", {}, [&] { return OutText(state_->book.sheet_name, name); });
  }
  HRESULT get_ProtectContents(VARIANT_BOOL* protect) override {
    return Member(*state_->runtime, "Worksheet.ProtectContents", {},
                  [&] { return OutBool(state_->book.sheet_protected, protect); });
  }
  HRESULT Protect(BSTR password) override {
    std::string text = InText(password);
    return Member(*state_->runtime, "Worksheet.Protect", {}, [&] {
      // The password is checked before the protected test, so a password with a line break fails
      // even on a sheet that is already protected.
      if (!PasswordFits(text)) return HostFailure("A password holds no tab or line break.");
      if (state_->book.sheet_protected) return S_OK;  // the first password stays
      state_->book.sheet_protected = true;
      state_->book.sheet_password = std::move(text);
      // Marks the workbook as changed, so Workbook.Saved reads false until a Save or SaveAs
      // succeeds.
      state_->saved = false;
      return S_OK;
    });
  }
  HRESULT Unprotect(BSTR password) override {
    std::string text = InText(password);
    return Member(*state_->runtime, "Worksheet.Unprotect", {}, [&] {
      auto& book = state_->book;
      // Unprotecting an open sheet succeeds and leaves the saved flag as it was.
      if (!book.sheet_protected) return S_OK;
      // The comparison is byte for byte: a sheet protected with "abc" stays protected after
      // Unprotect("ABC"). A sheet protected with an empty password opens with any text.
      if (!book.sheet_password.empty() && text != book.sheet_password) return WrongPassword();
      book.sheet_protected = false;
      book.sheet_password.clear();
      state_->saved = false;
      return S_OK;
    });
  }

 private:
  std::shared_ptr<ExcelState> state_;
};

// The name, folder and saved flag live in ExcelState, not in the workbook object. Save writes to
// folder plus name; SaveAs writes elsewhere and then takes on that path.
class WorkbookImpl final : public platform::component::Object<IWorkbook> {
 public:
  explicit WorkbookImpl(std::shared_ptr<ExcelState> state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT get_Name(BSTR* name) override {
    return Member(*state_->runtime, "Workbook.Name", {}, [&] { return OutText(state_->name, name); });
  }
  HRESULT get_Path(BSTR* path) override {
    return Member(*state_->runtime, "Workbook.Path", {}, [&] { return OutText(state_->folder, path); });
  }
  HRESULT get_Saved(VARIANT_BOOL* saved) override {
    return Member(*state_->runtime, "Workbook.Saved", {}, [&] { return OutBool(state_->saved, saved); });
  }
  HRESULT put_Saved(VARIANT_BOOL saved) override {
    // The detail records the new value as the text "true" or "false".
    return Member(*state_->runtime, "Workbook.Saved=", FromVariantBool(saved) ? "true" : "false", [&] {
      state_->saved = FromVariantBool(saved);
      return S_OK;
    });
  }
  HRESULT Save() override {
    return Member(*state_->runtime, "Workbook.Save", {}, [&] {
      // The path is built anew on each call, so a Save after a successful SaveAs writes to the
      // file that SaveAs chose.
      const HRESULT hr = WriteWorkbook(*state_, platform::system::JoinPath(state_->folder, state_->name));
      if (Failed(hr)) return hr;
      // Set only when the write succeeded; a failed write leaves Saved as it was.
      state_->saved = true;
      return S_OK;
    });
  }
  HRESULT SaveAs(BSTR file_name, int32_t file_format, BSTR password, BSTR write_res_password,
                 VARIANT_BOOL read_only_recommended, VARIANT_BOOL create_backup,
                 int32_t access_mode) override {
    // All arguments are converted before Member runs, so the record holds exactly what the caller
    // passed.
    SaveAsRecord record{InText(file_name),  file_format, InText(password), InText(write_res_password),
                        FromVariantBool(read_only_recommended), FromVariantBool(create_backup),
                        access_mode};
    return Member(*state_->runtime, "Workbook.SaveAs", record.file_name, [&] {
      // Recorded before any check, so a SaveAs that fails for an empty name or a failed write
      // still appears in save_as.
      state_->save_as.push_back(record);
      if (record.file_name.empty()) return HostFailure("SaveAs needs a file name.");
      const HRESULT hr = WriteWorkbook(*state_, record.file_name);
      if (Failed(hr)) return hr;
      // Path and Name change only after the write succeeded; the folder and file parts of the new
      // name become the workbook's Path and Name.
      const auto parts = platform::system::SplitPath(record.file_name);
      state_->folder = parts.folder;
      state_->name = parts.file;
      state_->saved = true;
      return S_OK;
    });
  }
  HRESULT get_ProtectStructure(VARIANT_BOOL* protect) override {
    return Member(*state_->runtime, "Workbook.ProtectStructure", {},
                  [&] { return OutBool(state_->book.structure_protected, protect); });
  }
  HRESULT get_ProtectWindows(VARIANT_BOOL* protect) override {
    return Member(*state_->runtime, "Workbook.ProtectWindows", {},
                  [&] { return OutBool(state_->book.windows_protected, protect); });
  }
  // Either kind of protection already on makes the call fail. Unlike the sheet's Protect, it does
  // not return success while leaving the first password in place.
  HRESULT Protect(BSTR password, VARIANT_BOOL structure, VARIANT_BOOL windows) override {
    std::string text = InText(password);
    return Member(*state_->runtime, "Workbook.Protect", {}, [&] {
      auto& book = state_->book;
      // As on the sheet, the password is checked before the already-protected test.
      if (!PasswordFits(text)) return HostFailure("A password holds no tab or line break.");
      if (book.structure_protected || book.windows_protected) {
        return HostFailure("The workbook is protected already.");
      }
      book.structure_protected = FromVariantBool(structure);
      book.windows_protected = FromVariantBool(windows);
      // The password is kept only when at least one kind was switched on. Protect("x", false,
      // false) leaves both flags false and stores nothing, so a later Protect can still run.
      if (book.structure_protected || book.windows_protected) book.workbook_password = std::move(text);
      state_->saved = false;
      return S_OK;
    });
  }
  HRESULT Unprotect(BSTR password) override {
    std::string text = InText(password);
    return Member(*state_->runtime, "Workbook.Unprotect", {}, [&] {
      auto& book = state_->book;
      // A workbook with neither kind of protection unprotects with success and is left unchanged.
      if (!book.structure_protected && !book.windows_protected) return S_OK;
      // Same rule as the sheet: an empty stored password accepts any text, and any other must
      // match exactly.
      if (!book.workbook_password.empty() && text != book.workbook_password) return WrongPassword();
      // Both kinds are cleared together; there is no way to lift only one.
      book.structure_protected = book.windows_protected = false;
      book.workbook_password.clear();
      state_->saved = false;
      return S_OK;
    });
  }

 private:
  std::shared_ptr<ExcelState> state_;
};

// Each getter builds a fresh wrapper over state_, so two calls give two distinct objects that read
// and change the same state.
class ApplicationImpl final : public OfficeApplicationBase<IExcelApplication> {
 public:
  // The base is built before state_ takes over the pointer, so the state-> reads in its arguments
  // still see a filled pointer.
  explicit ApplicationImpl(std::shared_ptr<ExcelState> state)
      : OfficeApplicationBase({state->runtime, state->app_name, state->bars, state->language}),
        state_(std::move(state)) {}

  HRESULT get_Windows(IWindows** windows) override {
    return Member(*state_->runtime, "Application.Windows", {}, [&] {
      return OutInterface<IWindows>(ComPtr<WindowsImpl>(new WindowsImpl(state_)), windows);
    });
  }
  HRESULT get_ActiveWorkbook(IWorkbook** workbook) override {
    return Member(*state_->runtime, "Application.ActiveWorkbook", {}, [&] {
      return OutInterface<IWorkbook>(ComPtr<WorkbookImpl>(new WorkbookImpl(state_)), workbook);
    });
  }
  HRESULT get_ActiveSheet(IWorksheet** sheet) override {
    return Member(*state_->runtime, "Application.ActiveSheet", {}, [&] {
      return OutInterface<IWorksheet>(ComPtr<WorksheetImpl>(new WorksheetImpl(state_)), sheet);
    });
  }
  HRESULT get_Selection(IRange** selection) override {
    return Member(*state_->runtime, "Application.Selection", {}, [&] {
      // The rectangle that the last Range.Select stored.
      return OutRange(state_->book.selection, selection);
    });
  }
  HRESULT get_ActiveCell(IRange** cell) override {
    return Member(*state_->runtime, "Application.ActiveCell", {}, [&] {
      const auto& b = state_->book;
      // A one-cell rectangle at the active row and column, which Range.Select sets to the top left
      // of the range it selects.
      return OutRange({b.active_row, b.active_column, b.active_row, b.active_column}, cell);
    });
  }
  HRESULT Cells(int32_t row, int32_t column, IRange** cell) override {
    return Member(*state_->runtime, "Application.Cells", std::to_string(row) + "," + std::to_string(column), [&] {
      // Rows run from 1 to kExcelRows and columns from 1 to kExcelColumns; Cells(0, 1) fails with
      // "No cell at row 0, column 1."
      if (row < 1 || row > kExcelRows || column < 1 || column > kExcelColumns) {
        return HostFailure("No cell at row " + std::to_string(row) + ", column " + std::to_string(column) + ".");
      }
      return OutRange({row, column, row, column}, cell);
    });
  }
  // Returns the smallest rectangle that holds both ranges. B2:C3 (2,2,3,3) with A5 (5,1,5,1) gives
  // (2,1,5,3), which is A2:C5.
  HRESULT Range(IRange* first, IRange* last, IRange** range) override {
    return Member(*state_->runtime, "Application.Range", {}, [&] {
      if (!first || !last) return E_POINTER;
      CellRect a, b;
      HRESULT hr = Corners(first, a);
      // The first failing Corners call decides the result; if the first succeeds, hr is reassigned
      // by the second call.
      if (Failed(hr) || Failed(hr = Corners(last, b))) return hr;
      return OutRange({std::min(a.row1, b.row1), std::min(a.column1, b.column1), std::max(a.row2, b.row2),
                       std::max(a.column2, b.column2)},
                      range);
    });
  }

 private:
  // Every range made here counts cells, so its Count is rows times columns.
  HRESULT OutRange(const CellRect& rect, IRange** out) {
    return OutInterface<IRange>(ComPtr<RangeImpl>(new RangeImpl(state_, rect, RangeImpl::Counted::kCells)), out);
  }
  // The rectangle of any range, through its own members.
  static HRESULT Corners(IRange* range, CellRect& rect) {
    ComPtr<IRange> rows, columns;
    int32_t row = 0, column = 0, nrows = 0, ncolumns = 0;
    HRESULT hr;
    // Only IRange members are used, so a range from any implementation works. The calls stop at
    // the first failure, and that failure is returned. The count from get_Rows is taken as the
    // number of rows, as RangeImpl's Rows range (Counted::kRows) gives.
    if (Failed(hr = range->get_Row(&row)) || Failed(hr = range->get_Column(&column)) ||
        Failed(hr = range->get_Rows(rows.Put())) || Failed(hr = rows->get_Count(&nrows)) ||
        Failed(hr = range->get_Columns(columns.Put())) || Failed(hr = columns->get_Count(&ncolumns))) {
      return hr;
    }
    // The last row is the first row plus the row count minus one: a range at row 3 with 4 rows
    // spans rows 3 to 6.
    rect = {row, column, row + nrows - 1, column + ncolumns - 1};
    return S_OK;
  }

  std::shared_ptr<ExcelState> state_;
};

}  // namespace

// Builds the application over the shared state and returns it as IUnknown.
ComPtr<IUnknown> MakeExcelApplication(std::shared_ptr<ExcelState> state) {
  ComPtr<IExcelApplication> app(new ApplicationImpl(std::move(state)));
  ComPtr<IUnknown> unknown;
  app.As(unknown);
  return unknown;
}

// Only state.book goes into the fixture; folder, name and the saved flag are not part of what is
// written.
HRESULT WriteWorkbook(const ExcelState& state, const std::string& file) {
  return WriteFixtureLines(WriteExcelFixture(state.book), file);
}

}  // namespace office_hosts::memory
