#include "qob/pattern/language_acronyms.h"

#include <string>

#include "platform/text/case_table.h"

namespace qob {
namespace {

constexpr const char* kCodes[kLanguageCount] = {"Es", "En", "It", "De", "Fr", "Pt"};

// Whether `code` normalised ("eS" -> "Es": lower-cased, then the first
// character upper-cased) is `acronym`. Case mapping keeps the length, and is
// done a character at a time: codes are asked for word after word.
bool NormalisedEquals(std::string_view code, std::string_view acronym) {
  if (code.size() != acronym.size()) return false;
  for (size_t i = 0; i < code.size(); ++i) {
    unsigned char c = platform::text::ToLower(static_cast<unsigned char>(code[i]));
    if (i == 0) c = platform::text::ToUpper(c);
    if (c != static_cast<unsigned char>(acronym[i])) return false;
  }
  return true;
}

}  // namespace

const char* LanguageIdToCode(int id) { return id >= 0 && id < kLanguageCount ? kCodes[id] : "Xx"; }

int LanguageCodeToId(int count, const char* code) {
  if (code == nullptr) return -1;
  return LanguageCodeToId(count, std::string_view(code));
}

int LanguageCodeToId(int count, std::string_view code) {
  for (int i = 0; i < count; ++i) {
    if (NormalisedEquals(code, LanguageIdToCode(i))) return i;
  }
  return -1;
}

}  // namespace qob
