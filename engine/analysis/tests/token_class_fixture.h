// Token-class patterns in the shape of a language's data, for the
// tokenizer's tests and its fuzz target.
#pragma once

#include <string>
#include <vector>

#include "qob/pattern/sgrep_array.h"

namespace qob::testing {

// A numbered pattern list in the shape of the language data's.
inline const CSGrepArray& FixtureClasses() {
  static const CSGrepArray classes(
      std::vector<std::string>{
          "0",  "^:l$",                  // blanks: the pending second text
          "49", "^\\\\",                 // RTF control words: leading text
          "44", "^\\(.*\\)$",            // a group in parentheses
          "47", "^'.+'$",                // a group in apostrophes
          "50", "^:n-",                  // hyphenated compounds
          "5",  "^[.,;:]+$",             // punctuation
          "6",  "^[?!]$",                // sentence marks
          "8",  "^:m$",                  // numbers
          "21", "^:m(st|nd|rd|th)$",     // ordinals
          "20", "^(:a\\.)+$",            // abbreviations
          "12", "^:n'$",                 // elided words
          "24", "^:n$",                  // words
      },
      false, true);
  return classes;
}

}  // namespace qob::testing
