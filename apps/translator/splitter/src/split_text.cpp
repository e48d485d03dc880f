#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <string>

#include "platform/system/clock.h"
#include "platform/system/pump.h"
#include "sentence_scanner.h"
#include "translator/rtf_text.h"
#include "translator/sentence_splitter.h"

namespace translator {
namespace {

// Where the scan for the first sentence begins in RTF: past "{\rtf1".
constexpr size_t kRtfBodyStart = 6;

void LogToStandardError(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

int32_t ClampPosition(int64_t position) {
  return static_cast<int32_t>(std::min<int64_t>(position, std::numeric_limits<int32_t>::max()));
}

// Gives each item from `first` on its start and end in the plain text.
void SetPositions(ItemList& items, size_t first) {
  int64_t position = 0;
  for (size_t i = first; i < items.size(); ++i) {
    CItem& item = *items[i];
    const int64_t start = position + item.PlainPrefixLength();
    const int64_t end = start + item.PlainSentenceLength();
    item.SetPositions(ClampPosition(start), ClampPosition(end));
    position = end;
  }
}

// The sentences of `text`, appended to `items` until the text is used up or
// a stop is asked for.
void SplitSentences(std::string_view text, ItemList& items, const SplitOptions& options) {
  const bool rtf = text.starts_with("{\\rtf");
  internal::SentenceScanner scanner(rtf, options.log ? options.log : LogToStandardError);
  size_t scan_start = rtf ? std::min(kRtfBodyStart, text.size()) : 0;
  int64_t done = 0;
  std::string_view rest = text;
  while (!rest.empty() && !options.stop.stop_requested()) {
    size_t start = scanner.SkipToSentenceStart(rest, scan_start);
    const size_t end = scanner.CollectSentence(rest, start);
    scan_start = scanner.NextScanStart();
    scanner.CloseOpenBracket();
    items.push_back(std::make_unique<CItem>(scanner.RawPart(rest, start), scanner.Sentence()));
    rest.remove_prefix(end);
    scan_start = std::min(scan_start, rest.size());
    done += static_cast<int64_t>(end);
    if (options.status) options.status->Status(StatusCode::kPos, done);
    platform::system::PumpMessages();
  }
}

}  // namespace

void SplitTextIntoItems(std::string_view text, ItemList& items, const SplitOptions& options) {
  platform::system::CompactHeap();
  text = text.substr(0, text.find('\0'));
  if (options.status) {
    options.status->StatusText(
        options.strings ? std::string(options.strings->String(kSplittingTextId)) : std::string());
    options.status->Status(StatusCode::kRange, static_cast<int64_t>(text.size()));
  }
  const size_t first = items.size();
  try {
    std::string work(text);
    DecodeRtfEscapes(work);
    SplitSentences(work, items, options);
  } catch (const std::bad_alloc&) {
    // Ends the split like a stop: the items made so far stay.
  }
  if (options.status) options.status->Status(StatusCode::kEnd, 0);
  SetPositions(items, first);
  platform::system::CompactHeap();
}

}  // namespace translator
