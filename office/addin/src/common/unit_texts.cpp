// The unit text routines of the translate commands.
#include "vlmtrd_addin/unit_texts.h"

#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace {

// The translation of `text` without control characters, followed by the
// line breaks that ended the unit.
std::string TranslateKeepingBreaks(std::string_view text, std::string_view breaks) {
  SetTextToTranslate(text);
  std::string out = RemoveControlChars(TranslateStoredText());
  out += breaks;
  return out;
}

}  // namespace

std::string TranslateSelectionText(std::string_view text) {
  SetTextToTranslate(text);
  return TranslateStoredText();
}

std::string TranslateCellText(std::string_view text) {
  std::string body(text);
  const std::string breaks = SplitTrailingNewlines(body);
  return TranslateKeepingBreaks(body, breaks);
}

std::string TranslateParagraphText(std::string_view text) {
  std::string body(text);
  const std::string breaks = SplitTrailingNewlines(body);
  return TranslateKeepingBreaks(RemoveControlChars(body), breaks);
}

std::string TranslateShapeText(std::string_view text) {
  std::string body(text);
  const std::string breaks = SplitTrailingNewlines(body);
  if (body.empty()) return {};
  return TranslateKeepingBreaks(body, breaks);
}

}  // namespace vlmtrd
