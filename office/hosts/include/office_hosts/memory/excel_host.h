// The spreadsheet host: an OfficeHost whose application object answers
// IExcelApplication, on one workbook read from a fixture (excel_book.h).
//
// The workbook's Path and Name are those of the fixture file at first
// (Path the native folder), then of the last SaveAs. Save and SaveAs write
// the fixture form, atomically, so a saved copy opens again as a host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/excel_book.h"
#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

// The arguments of one SaveAs, as given.
struct SaveAsRecord {
  std::string file_name;
  int32_t file_format = 0;
  std::string password;
  std::string write_res_password;
  bool read_only_recommended = false;
  bool create_backup = false;
  int32_t access_mode = 0;
};

// What the spreadsheet's objects share with the host; each object keeps it
// alive.
struct ExcelState;

class ExcelHost final : public OfficeHost {
 public:
  // Opens the fixture at `path`; null with "file:line: reason".
  static std::unique_ptr<ExcelHost> Open(const std::string& path, std::string* error);
  // A host on `book`, as if read from `folder` (system text) / `name`.
  ExcelHost(ExcelBook book, std::string folder, std::string name);
  ~ExcelHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  ExcelBook& book();
  bool saved() const;
  std::string path() const;
  std::string name() const;
  const std::vector<SaveAsRecord>& save_as_calls() const;

 private:
  std::shared_ptr<ExcelState> state_;
  ComPtr<IUnknown> application_;
};

}  // namespace office_hosts::memory
