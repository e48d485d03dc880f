/*
 * Replaces each "%s" in order with the next argument; a "%s" left once arguments run out stays as
 * written, and extra arguments are ignored, so "A %s B %s" with {"x"} gives "A x B %s".
 */
#include "qob/installer/message_fill.h"

namespace qob::installer {

std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string filled;
  filled.reserve(text.size());
  const std::string_view* next = arguments.begin();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && next != arguments.end()) {
      filled += *next++;
      ++i;
      continue;
    }
    filled += text[i];
  }
  return filled;
}

}  // namespace qob::installer
