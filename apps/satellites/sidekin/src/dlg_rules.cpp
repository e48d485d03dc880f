// The main window's rules on texts: the source's limit, the word at the
// caret, the clipboard's trim and the quoted meanings. Pure functions, each
// linear in its text.
#include <algorithm>

#include "platform/text/ascii.h"
#include "sidekin/sidekin_dlg.h"

namespace sidekin {

// Pairs each button with a bitmap number in the resource catalogue, as OnInitDialog applies them.
// The word part starts with its shown picture.
const ControlPicture kButtonPictures[9] = {
    {kIdTranslate, 101}, {kIdPaste, 102},  {kIdClose, 103},      {kIdOptions, 104},
    {kIdEnd, 105},       {kIdLookUp, 109}, {kIdDictionary, 112}, {kIdCopy, 147},
    {kIdWordPart, kWordPartShownBitmap},
};

// Catalogue string numbers for each control's tooltip, set once in OnInitDialog.
const ControlTip kControlTips[15] = {
    {kIdTranslate, 2528}, {kIdLookUp, 2529},   {kIdOptions, 2530},    {kIdSource, 2531},
    {kIdTranslation, 2532}, {kIdMeanings, 2533}, {kIdTypes, 2534},    {kIdDirections, 2535},
    {kIdWord, 2536},      {kIdPaste, 2537},    {kIdEnd, 2538},        {kIdCopy, 2539},
    {kIdClose, 2540},     {kIdWordPart, 2541}, {kIdDictionary, 2542},
};

// Text within the limit comes back whole. Otherwise the separator kinds are tried in list order,
// and the first kind that occurs at or after the limit decides the cut, not the nearest separator.
// Example: limit 10 with ',' at 12 and ' ' at 30 cuts at 30. The returned index is the separator
// itself, so a resize there drops it. With no separator the cut falls on the limit.
size_t SourceCutPosition(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  // The first separator kind found from the limit on gives the cut.
  for (char separator : {' ', '\t', ',', ';', '.', ':', '\r', '\n'}) {
    const size_t at = text.find(separator, limit);
    if (at != std::string_view::npos) return at;
  }
  return limit;
}

// Digits, blanks and punctuation all end a word, so a word is a run of any other bytes.
bool IsWordDelimiter(char c) {
  static constexpr std::string_view kDelimiters =
      " .,;:\"'()<>{}[]\n\r\t-/0123456789#$%!\xA1\xBF?+_=*@~|\xAB\xBB";
  return kDelimiters.find(c) != std::string_view::npos;
}

// start and end are clamped to the text. A bare caret widens both ways to the delimiters;
// delimiters at either end are then trimmed. Example: "la casa" with the caret at 4 walks back to
// the blank at 2 and forward to 7, and the trim gives {3, 7}, "casa". Only words of 1 to 49
// characters are returned.
std::optional<TextSpan> WordAtCaret(std::string_view text, size_t start, size_t end) {
  if (text.empty()) return std::nullopt;
  start = std::min(start, text.size());
  end = std::min(std::max(end, start), text.size());
  if (start == end) {
    // A caret at the text's end is moved back onto the last character so the walks have a
    // character to test.
    if (start >= text.size()) start = end = text.size() - 1;
    while (start > 0 && !IsWordDelimiter(text[start])) --start;
    while (end < text.size() && !IsWordDelimiter(text[end])) ++end;
  }
  while (start < end && IsWordDelimiter(text[start])) ++start;
  if (start < end) {
    while (end > start && IsWordDelimiter(text[end - 1])) --end;
  }
  const size_t length = end - start;
  if (length < 1 || length > 49) return std::nullopt;
  return TextSpan{start, end};
}

// Blanks and end punctuation are stripped from both ends; the inside is untouched.
std::string TrimClipboardText(std::string_view text) {
  return std::string(platform::text::Trim(text, " .,;:\t\r\n"));
}

// Quotes are taken in pairs, and the text between pairs is skipped. A last unclosed quote takes
// the rest of the text. Example: a "x" b "y gives {"x", "y"}.
std::vector<std::string> QuotedTexts(std::string_view text) {
  std::vector<std::string> out;
  size_t pos = 0;
  while ((pos = text.find('"', pos)) != std::string_view::npos) {
    const size_t close = text.find('"', pos + 1);
    if (close == std::string_view::npos) {
      out.emplace_back(text.substr(pos + 1));
      break;
    }
    out.emplace_back(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
  }
  return out;
}

}  // namespace sidekin
