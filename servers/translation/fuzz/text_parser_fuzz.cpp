// The text parser on any bytes, in the format the first byte chooses (or
// the one detected): rebuilt without translations, and with every
// translatable item's source as its translation, it must give the input
// back; then with translations that drop or double placeholders, every
// piece must still be written, and an HTML page must gain no markup.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "glosshub/text_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  glosshub::CTextParser parser;
  parser.Load(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), "fuzz");
  if (data[0] % 4 != 3) parser.SetFormat(static_cast<glosshub::TextFormat>(data[0] % 4));
  parser.Parse();
  const std::string& input = parser.Text();  // up to the first NUL
  if (parser.Rebuild() != input) std::abort();

  auto& items = parser.Items();
  for (auto& item : items) {
    if (item.type == glosshub::kItemSentence || item.type == glosshub::kItemAttribute) {
      item.translation = item.source;
    }
  }
  if (parser.Rebuild() != input) std::abort();

  // Drop the first placeholder of odd sentences, double it in even ones.
  size_t n = 0;
  for (auto& item : items) {
    if (item.type != glosshub::kItemSentence) continue;
    const size_t at = item.translation.find(glosshub::kPlaceholder);
    if (at == std::string::npos) continue;
    if (n++ % 2 == 0) {
      item.translation.erase(at, 1);
    } else {
      item.translation.insert(at, 1, glosshub::kPlaceholder);
    }
    if (item.translation.empty()) item.translation = "x";
  }
  const std::string changed = parser.Rebuild();
  for (const auto& item : items) {
    if (item.type == glosshub::kItemPiece && item.alt_slots.empty() &&
        changed.find(item.source) == std::string::npos) {
      std::abort();
    }
  }
  // A translated page holds no markup the page did not: no more "<" than
  // the input had.
  const auto opens = [](const std::string& text) { return std::count(text.begin(), text.end(), '<'); };
  if (parser.Format() == glosshub::kFormatHtml && opens(changed) > opens(input)) std::abort();
  return 0;
}
