// The fixture readers of every kind of host: any bytes are refused cleanly
// or read; what is read writes out as text that reads back and writes out
// the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "office_hosts/memory/access_host.h"
#include "office_hosts/memory/excel_book.h"
#include "office_hosts/memory/fixture.h"
#include "office_hosts/memory/frontpage_host.h"
#include "office_hosts/memory/infopath_host.h"
#include "office_hosts/memory/outlook_host.h"
#include "office_hosts/memory/powerpoint_host.h"
#include "office_hosts/memory/publisher_host.h"
#include "office_hosts/memory/visio_host.h"
#include "office_hosts/memory/word_document.h"

using namespace office_hosts::memory;

namespace {

// Reads `lines` with `parse` into a fresh model from `make`, writes it with
// `write`; what was written must read back and write out unchanged.
template <class Make, class Parse, class Write>
void RoundTrip(const std::vector<std::string>& lines, Make make, Parse parse, Write write) {
  std::string error;
  auto model = make();
  if (!parse("fuzz", lines, *model, &error)) return;
  const std::string written = JoinFixtureLines(write(*model));
  std::vector<std::string> again_lines;
  auto again = make();
  if (!SplitFixtureText("again", written, FixtureLimits{}, again_lines, &error) ||
      !parse("again", again_lines, *again, &error) || JoinFixtureLines(write(*again)) != written) {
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
  if (!SplitFixtureText("fuzz", text, limits, lines, &error)) return 0;
  RoundTrip(
      lines, [] { return std::make_unique<ExcelBook>(); },
      [](auto&&... a) { return ParseExcelFixture(a...); }, WriteExcelFixture);
  RoundTrip(lines, NewPowerPointState, ParsePowerPointFixture, WritePowerPointFixture);
  RoundTrip(lines, NewOutlookState, ParseOutlookFixture, WriteOutlookFixture);
  RoundTrip(lines, NewAccessState, ParseAccessFixture, WriteAccessFixture);
  RoundTrip(lines, NewFrontPageState, ParseFrontPageFixture, WriteFrontPageFixture);
  RoundTrip(lines, NewVisioState, ParseVisioFixture, WriteVisioFixture);
  RoundTrip(lines, NewPublisherState, ParsePublisherFixture, WritePublisherFixture);
  RoundTrip(lines, NewInfoPathState, ParseInfoPathFixture, WriteInfoPathFixture);
  RoundTrip(
      lines, [] { return std::make_unique<WordDocument>(); }, ParseWordFixture,
      [](const WordDocument& d) { return WriteWordFixture(d, true); });
  return 0;
}
