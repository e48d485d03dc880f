#include "qob/pattern/language_acronyms.h"

#include <string>

#include "platform/text/case_table.h"

namespace qob {
namespace {

constexpr const char* kCodes[kLanguageCount] = {"Es", "En", "It", "De", "Fr", "Pt"};

// "eS" -> "Es": lower-cased, then the first character upper-cased.
std::string NormaliseCode(std::string_view code) {
  std::string text = platform::text::ToLower(code);
  if (!text.empty()) {
    text[0] = static_cast<char>(platform::text::ToUpper(static_cast<unsigned char>(text[0])));
  }
  return text;
}

}  // namespace

const char* LanguageIdToCode(int id) { return id >= 0 && id < kLanguageCount ? kCodes[id] : "Xx"; }

int LanguageCodeToId(int count, const char* code) {
  if (code == nullptr) return -1;
  return LanguageCodeToId(count, std::string_view(code));
}

int LanguageCodeToId(int count, std::string_view code) {
  const std::string normalised = NormaliseCode(code);
  for (int i = 0; i < count; ++i) {
    if (normalised == LanguageIdToCode(i)) return i;
  }
  return -1;
}

}  // namespace qob
