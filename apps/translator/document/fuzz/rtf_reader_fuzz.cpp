// The RTF reader on arbitrary bytes: it must not crash, and a document it
// accepts must survive writing and reading again unchanged, the second
// writing giving the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "translator/rich_text.h"
#include "translator/rtf_reader.h"
#include "translator/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  translator::RichDocument first;
  if (!translator::ReadRtf(input, first)) return 0;
  const std::string written = translator::WriteRtf(first);
  translator::RichDocument second;
  if (!translator::ReadRtf(written, second) || !(second == first)) std::abort();
  if (translator::WriteRtf(second) != written) std::abort();
  translator::WritePlainText(first);
  return 0;
}
