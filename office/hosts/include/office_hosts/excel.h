// The spreadsheet host's object model: the members the add-in uses.
//
// An object answering IExcelApplication is the spreadsheet host: the add-in
// tells hosts apart by that question. The host has one active workbook of
// one sheet; `Cells`, `Selection`, `ActiveCell` and `Range` are the active
// sheet's. Rows are 1 to kExcelRows, columns 1 to kExcelColumns.
// Conventions as in command_bars.h.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"
#include "office_hosts/variant.h"

namespace office_hosts {

inline constexpr int32_t kExcelRows = 1048576;
inline constexpr int32_t kExcelColumns = 16384;

// SpecialCells types; the last cell of the used area is the one built.
enum : int32_t { kCellTypeLastCell = 11 };
// SaveAs file formats and access modes, as the add-in passes them.
enum : int32_t { kXlWorkbookNormal = -4143, kXlNoChange = 1 };

// A rectangle of cells of the active sheet (one cell, a row, a column, the
// selection), or its Columns or Rows, whose Count counts those.
class IRange : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("21303B84-8D79-4643-8FCE-8F14C88A7BF8");
  // The value of a one-cell range (a failure for several cells); a formula
  // cell's value is its formula text (the host computes nothing).
  virtual HRESULT get_Value(Variant* value) = 0;
  // Sets every cell of the range; a text beginning "=" becomes a formula.
  // kHostError on a protected sheet.
  virtual HRESULT put_Value(const Variant* value) = 0;
  // True when every cell holds a formula (one-cell ranges in practice).
  virtual HRESULT get_HasFormula(VARIANT_BOOL* has_formula) = 0;
  // Makes the range the selection and its first cell the active cell.
  virtual HRESULT Select() = 0;
  virtual HRESULT get_Row(int32_t* row) = 0;
  virtual HRESULT get_Column(int32_t* column) = 0;
  virtual HRESULT get_Rows(IRange** rows) = 0;
  virtual HRESULT get_Columns(IRange** columns) = 0;
  // Cells of the range; its rows or columns for get_Rows and get_Columns.
  // kHostError when the count passes 2^31 - 1.
  virtual HRESULT get_Count(int32_t* count) = 0;
  // kCellTypeLastCell: the last cell of the sheet's used area (A1 on an
  // empty sheet). Other types fail.
  virtual HRESULT SpecialCells(int32_t type, IRange** cells) = 0;

 protected:
  ~IRange() = default;
};

class IWorksheet : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("3069C75A-33FB-4727-BDF5-846924E6AD33");
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_ProtectContents(VARIANT_BOOL* protect) = 0;
  // Protects the contents; a non-empty password is then needed to lift it.
  virtual HRESULT Protect(BSTR password) = 0;
  // Lifts the protection; with a wrong password kHostError, and the sheet
  // stays protected.
  virtual HRESULT Unprotect(BSTR password) = 0;

 protected:
  ~IWorksheet() = default;
};

class IWorkbook : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("23958196-F609-4B50-82DD-BE18ADAABDFD");
  virtual HRESULT get_Name(BSTR* name) = 0;
  // The folder of the workbook's file.
  virtual HRESULT get_Path(BSTR* path) = 0;
  virtual HRESULT get_Saved(VARIANT_BOOL* saved) = 0;
  virtual HRESULT put_Saved(VARIANT_BOOL saved) = 0;
  // Writes the workbook to its file; it is saved afterwards.
  virtual HRESULT Save() = 0;
  // Writes it to `file_name` (a Windows-form path through the drive map, or
  // a native one), which becomes its file; the arguments are recorded.
  virtual HRESULT SaveAs(BSTR file_name, int32_t file_format, BSTR password,
                         BSTR write_res_password, VARIANT_BOOL read_only_recommended,
                         VARIANT_BOOL create_backup, int32_t access_mode) = 0;
  virtual HRESULT get_ProtectStructure(VARIANT_BOOL* protect) = 0;
  virtual HRESULT get_ProtectWindows(VARIANT_BOOL* protect) = 0;
  virtual HRESULT Protect(BSTR password, VARIANT_BOOL structure, VARIANT_BOOL windows) = 0;
  // As IWorksheet::Unprotect.
  virtual HRESULT Unprotect(BSTR password) = 0;

 protected:
  ~IWorkbook() = default;
};

class IWindows : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("FCBD023C-39EF-4FED-B1EB-D4BCC2F98992");
  virtual HRESULT get_Count(int32_t* count) = 0;

 protected:
  ~IWindows() = default;
};

class IExcelApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("4149D756-AAD5-4D4D-B7DB-B9971A0EA314");
  virtual HRESULT get_Windows(IWindows** windows) = 0;
  virtual HRESULT get_ActiveWorkbook(IWorkbook** workbook) = 0;
  virtual HRESULT get_ActiveSheet(IWorksheet** sheet) = 0;
  virtual HRESULT get_Selection(IRange** selection) = 0;
  virtual HRESULT get_ActiveCell(IRange** cell) = 0;
  virtual HRESULT Cells(int32_t row, int32_t column, IRange** cell) = 0;
  // The rectangle from the cell `first` to the cell `last`.
  virtual HRESULT Range(IRange* first, IRange* last, IRange** range) = 0;

 protected:
  ~IExcelApplication() = default;
};

}  // namespace office_hosts
