// Checks on the RTF the document tests rebuild.
#pragma once

#include <string>

namespace stage {

// True when every "{" has its "}" and none closes early (escaped braces
// aside).
inline bool BracesBalance(const std::string& rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++depth;
    if (rtf[i] == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

}  // namespace stage
