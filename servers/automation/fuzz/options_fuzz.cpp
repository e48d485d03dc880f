// Settings values are outside input: any bytes as a direction list, a
// "Flags" value and a "SpecialtyNames" value. Checks: no crash, every listed
// direction joins two different known languages, and no piece of a split
// holds a separator.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "options/app_options.h"
#include "options/direction_list.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (int32_t languages : {0, 5, 6}) {
    for (int32_t trd_lang : lingoport::ParseDirectionList(text, languages)) {
      const int32_t source = trd_lang & 0xFFFF, target = (trd_lang >> 16) & 0xFFFF;
      Check(source < languages && target < languages && source != target);
    }
  }
  for (bool keep_empty : {false, true}) {
    for (const std::string& piece : lingoport::SplitOptionText(text, " .,;:-", keep_empty)) {
      Check(piece.find_first_of(" .,;:-") == std::string::npos);
      Check(keep_empty || !piece.empty());
    }
  }
  for (int32_t ifaz_lng : {-1, 0, 1, 4, 1000}) {
    const std::string name = lingoport::SpecialityName("SpEs2EnMedic.dic", text, ifaz_lng);
    Check(name.size() <= std::max<size_t>(text.size(), 5));
  }
  return 0;
}
