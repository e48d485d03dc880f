// The editor's entry-text reader on arbitrary texts: input is the types
// text, a newline, then the entry text. It must never crash, and whatever
// reads must build texts that read again and build to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "glossmith/dat_dic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string_view types = newline == std::string_view::npos ? input : input.substr(0, newline);
  const std::string_view entry =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  glossmith::CDatDic dat;
  if (dat.Parse(entry, types) == 0) return 0;
  std::string entry1, types1;
  if (!dat.BuildTexts(&entry1, &types1)) return 0;
  glossmith::CDatDic again;
  if (again.Parse(entry1, types1) == 0) std::abort();
  std::string entry2, types2;
  if (!again.BuildTexts(&entry2, &types2) || entry2 != entry1 || types2 != types1) std::abort();
  return 0;
}
