/*
 * ExcelHost opens a workbook fixture and keeps the parsed book in an ExcelState that it shares
 * with the application object it builds. Its accessors read from that same state, which the
 * application objects can change, so they return the book, the save flag, the folder, the name and
 * the save-as records. The book can be written back as fixture text at any time.
 */
#include "office_hosts/memory/excel_host.h"

#include "../host_kinds.h"
#include "../kit/fixture_marks.h"
#include "excel_objects.h"

namespace office_hosts::memory {

std::unique_ptr<ExcelHost> ExcelHost::Open(const std::string& path, std::string* error) {
  return OpenFixtureHost<ExcelHost, ExcelBook>(
      path, [](auto&&... a) { return ParseExcelFixture(a...); }, error);
}

// The state is filled in before MakeExcelApplication so the application object sees the book,
// folder and shared settings from the start.
ExcelHost::ExcelHost(ExcelBook book, std::string folder, std::string name)
    : OfficeHost(ExcelKind(), book.options), state_(std::make_shared<ExcelState>()) {
  state_->runtime = SharedRuntime();
  state_->book = std::move(book);
  state_->folder = std::move(folder);
  state_->name = std::move(name);
  state_->app_name = std::string(kind().app_name);
  state_->bars = CommandBars();
  state_->language = LanguageSettings();
  application_ = MakeExcelApplication(state_);
}

ExcelHost::~ExcelHost() { Quit(); }

IUnknown* ExcelHost::Application() { return application_.Get(); }

// The whole workbook is returned as one text: the fixture lines, each ended by a newline.
std::vector<std::string> ExcelHost::DocumentTexts() const {
  std::string text;
  for (const auto& line : WriteExcelFixture(state_->book)) text += line + "\n";
  return {text};
}

ExcelBook& ExcelHost::book() { return state_->book; }
bool ExcelHost::saved() const { return state_->saved; }
std::string ExcelHost::path() const { return state_->folder; }
std::string ExcelHost::name() const { return state_->name; }
const std::vector<SaveAsRecord>& ExcelHost::save_as_calls() const { return state_->save_as; }

}  // namespace office_hosts::memory
