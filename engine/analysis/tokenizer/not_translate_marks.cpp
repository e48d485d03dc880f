#include "qob/analysis/not_translate_marks.h"

#include "platform/text/case_table.h"

namespace qob {

bool IsAcceptableNotTranslateMark(std::string_view mark) {
  for (char c : mark) {
    const auto byte = static_cast<unsigned char>(c);
    if (platform::text::IsLetter(byte) || platform::text::IsDigit(byte)) return false;
  }
  return true;
}

}  // namespace qob
