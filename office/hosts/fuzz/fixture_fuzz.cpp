// The spreadsheet fixture reader: any bytes are refused cleanly or read;
// what is read writes out as text that reads back and writes out the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "office_hosts/memory/excel_book.h"
#include "office_hosts/memory/fixture.h"

using namespace office_hosts::memory;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FixtureLimits limits;
  limits.max_bytes = 1 << 16;
  std::vector<std::string> lines;
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!SplitFixtureText("fuzz", text, limits, lines, error)) return 0;
  ExcelBook book;
  if (!ParseExcelFixture("fuzz", lines, book, error)) return 0;
  const std::string written = JoinFixtureLines(WriteExcelFixture(book));
  std::vector<std::string> again_lines;
  ExcelBook again;
  if (!SplitFixtureText("again", written, FixtureLimits{}, again_lines, error) ||
      !ParseExcelFixture("again", again_lines, again, error) ||
      JoinFixtureLines(WriteExcelFixture(again)) != written) {
    std::abort();
  }
  return 0;
}
