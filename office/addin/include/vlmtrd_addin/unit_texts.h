// One unit's text handed to the engine in the direction StartTranslation
// opened (SetTextToTranslate, then TranslateStoredText), with each unit's
// own rule for the control characters around it. The engine's failures
// reach the caller as AutomationError; without an engine the translation
// is empty.
#pragma once

#include <string>
#include <string_view>

namespace vlmtrd {

// A Word sentence or a parsed item: the engine's text as it came.
std::string TranslateSelectionText(std::string_view text);
// A cell: the trailing CR and LF run kept and put back after the
// translation; no other control character of the translation stays.
std::string TranslateCellText(std::string_view text);
// A paragraph: as a cell, and the control characters of the text are
// removed before it goes to the engine too.
std::string TranslateParagraphText(std::string_view text);
// A shape's text: as a cell, but a text of only line breaks gives an empty
// text without asking the engine.
std::string TranslateShapeText(std::string_view text);

}  // namespace vlmtrd
