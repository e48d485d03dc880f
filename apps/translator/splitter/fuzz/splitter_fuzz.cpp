// The sentence splitter on any bytes: it never crashes or reads out of
// bounds, and for plain text without line breaks, brackets, backslashes or
// NUL the items' raw parts and sentences join back into the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "translator/sentence_splitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  translator::ItemList items;
  translator::SplitOptions options;
  options.log = [](std::string_view) {};
  translator::SplitTextIntoItems(text, items, options);

  std::string joined;
  for (const auto& item : items) {
    joined += item->RawPart();
    joined += item->Sentence();
  }
  if (text.find_first_of(std::string_view("\r\n[]\\\0", 6)) == std::string_view::npos &&
      joined != text) {
    std::abort();
  }
  return 0;
}
