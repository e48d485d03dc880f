// Form templates of the data files.
//
// A template gives one form. It is a list of alternatives separated by "|";
// the first alternative whose references all resolve gives the form. Inside
// an alternative, literal text is copied and braces hold references:
//   {R}        stem R of the verb (one capital letter; I is the infinitive
//              and R the infinitive without its paradigm ending);
//   {T^}       stem T with an acute on its last vowel;
//   {@1.0}     the verb's own form in mood 1, time 0, same person and number;
//   {@4.0.2.0} the same with person 2, number 0 given;
//   {do@1.0}   the form of another verb ("do").
// An alternative "-" means that the form does not exist; a whole template
// "=" (only in a verb's own rows) keeps the paradigm's form.
// Immutable after parsing; thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verbforge {

struct TemplatePiece {
  enum class Kind : uint8_t { kLiteral, kStem, kCell };
  Kind kind = Kind::kLiteral;
  std::string text;      // literal text; for kCell the verb's name (empty: own)
  char stem = 0;         // kStem: the stem's letter
  bool accent = false;   // kStem: acute on the last vowel
  int8_t mood = 0;       // kCell
  int8_t time = 0;       // kCell
  int8_t person = -1;    // kCell: -1 for the asking form's own
  int8_t number = -1;    // kCell: -1 for the asking form's own
};

struct TemplateAlternative {
  bool none = false;  // "-": the form does not exist
  std::vector<TemplatePiece> pieces;
};

struct Template {
  bool keep = false;  // "=": take the paradigm's form
  std::vector<TemplateAlternative> alternatives;
};

// Longest template text accepted.
inline constexpr size_t kMaxTemplateBytes = 256;

// Parses one template; false with a message when it is malformed.
bool ParseTemplate(std::string_view text, bool allow_keep, Template& out, std::string* error);

}  // namespace verbforge
