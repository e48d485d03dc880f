// The fixture readers of the spreadsheet and the word processor: any bytes
// are refused cleanly or read; what is read writes out as text that reads
// back and writes out the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "office_hosts/memory/excel_book.h"
#include "office_hosts/memory/fixture.h"
#include "office_hosts/memory/word_document.h"

using namespace office_hosts::memory;

namespace {

// Reads `lines` as a document of the kind `Parse` reads; what it reads must
// write out, read back and write out the same.
template <class Document, class Parse, class Write>
void RoundTrip(const std::vector<std::string>& lines, Parse parse, Write write) {
  Document document;
  std::string error;
  if (!parse("fuzz", lines, document, error)) return;
  const std::string written = JoinFixtureLines(write(document));
  std::vector<std::string> again_lines;
  Document again;
  if (!SplitFixtureText("again", written, FixtureLimits{}, again_lines, error) ||
      !parse("again", again_lines, again, error) || JoinFixtureLines(write(again)) != written) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FixtureLimits limits;
  limits.max_bytes = 1 << 16;
  std::vector<std::string> lines;
  std::string error;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!SplitFixtureText("fuzz", text, limits, lines, error)) return 0;
  RoundTrip<ExcelBook>(lines, ParseExcelFixture, WriteExcelFixture);
  RoundTrip<WordDocument>(lines, ParseWordFixture, [](const WordDocument& d) { return WriteWordFixture(d, true); });
  return 0;
}
