// The assistant's entry reader on arbitrary texts: input is the word type, a
// newline, then the translation text. Parsing and walking every group's
// meanings must never crash, read past the text or loop.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sidekin/entry_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string_view type = newline == std::string_view::npos ? input : input.substr(0, newline);
  const std::string_view text =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  sidekin::EntryReader reader;
  const int groups = reader.ParseEntryGroups(text, type);
  if (groups < 0 || groups > sidekin::kMaxEntryGroups) std::abort();
  for (int g = 0; g < reader.GroupCount(); ++g) {
    if (reader.Body(g).size() >= sidekin::kGroupBodyLimit) std::abort();
    size_t pos = 0;
    sidekin::Meaning meaning;
    while (reader.NextMeaning(g, &pos, &meaning) == sidekin::kMeaningRead) {
      if (meaning.text.size() > sidekin::kMaxMeaningLength) std::abort();
      if (pos > reader.Body(g).size()) std::abort();
    }
  }
  return 0;
}
