/*
 * Splits a group line at its first '#': the text before it is the label and the text after it the
 * meanings; without a '#', the whole line is meanings.
 */
#include "glossmith/group_line.h"

namespace glossmith {

GroupLineParts SplitGroupLine(std::string_view line) {
  GroupLineParts parts;
  const size_t hash = line.find('#');
  if (hash == std::string_view::npos) {
    parts.meanings = std::string(line);
    return parts;
  }
  parts.has_label = true;
  parts.label = std::string(line.substr(0, hash));
  parts.meanings = std::string(line.substr(hash + 1));
  return parts;
}

}  // namespace glossmith
