// The spreadsheet's objects over the state they share with the host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../kit/members.h"
#include "office_hosts/excel.h"
#include "office_hosts/memory/excel_host.h"

namespace office_hosts::memory {

struct ExcelState {
  std::shared_ptr<HostRuntime> runtime;
  ExcelBook book;
  std::string folder;  // the workbook's Path (system text)
  std::string name;
  bool saved = true;
  std::vector<SaveAsRecord> save_as;
  std::string app_name;
  ComPtr<ICommandBars> bars;
  ComPtr<ILanguageSettings> language;  // null: none
};

// The application object.
ComPtr<IUnknown> MakeExcelApplication(std::shared_ptr<ExcelState> state);

// Writes the workbook's fixture form to `file` (a system path text);
// kHostError with the reason when it cannot.
HRESULT WriteWorkbook(const ExcelState& state, const std::string& file);

}  // namespace office_hosts::memory
