// Word-end patterns and the conditions of the data's spelling rules.
//
// A pattern is literal bytes and letter classes: "%c" stands for one letter
// of the language's class "c" (declared by a `class` line), "%%" for "%".
// Patterns are matched against the end of a word; the letters that matched
// classes are captured in order, so a replacement pattern can copy them
// ("%cy" -> "%ci": "try" -> "tri"). Immutable after parsing; thread-safe.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text.h"

namespace verbforge {

// Letter classes by their one-letter name.
using ClassTable = std::map<char, std::string>;

class Pattern {
 public:
  // Parses `text`; false with a message on an unknown class or a lone "%".
  static bool Parse(std::string_view text, const ClassTable& classes, Pattern& out,
                    std::string* error);

  // True when the word ends with the pattern; `captured` (may be null)
  // receives the letters matched by classes.
  bool MatchEnd(std::string_view word, std::string* captured) const;

  // The pattern written out with class items taken from `captured` in order;
  // false when `captured` is too short.
  bool Render(std::string_view captured, std::string& out) const;

  size_t length() const { return items_.size(); }
  size_t class_count() const;

 private:
  struct Item {
    bool is_class = false;
    unsigned char literal = 0;
    std::string members;
  };
  std::vector<Item> items_;
};

// The conditions a rule puts on a word (or, for a junction rule, a stem).
struct Conditions {
  std::vector<Pattern> endings;  // any may match; empty: every word
  struct Syllables {
    int count = 0;
    bool or_more = false;
  };
  std::vector<Syllables> syllables;  // any may hold; empty: every word
  uint8_t accent_mask = 0;           // bits of AccentBit; 0: every word
  std::string flag;                  // a verb flag the verb must have

  enum AccentBit : uint8_t { kAccentLast = 1, kAccentNone = 2, kAccentOther = 4 };

  // Reads one "name=value" condition; false when `field` is not one.
  // `error` is set when it is one but malformed.
  bool ParseField(std::string_view field, const ClassTable& classes, std::string* error);

  bool Holds(std::string_view word, const Phonology& phonology,
             const std::vector<std::string>* verb_flags) const;
};

}  // namespace verbforge
