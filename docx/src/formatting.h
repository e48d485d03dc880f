// Writing formatting: the paragraph formatting words of a style in their
// fixed order, and the tab leader words.
#pragma once

#include <string>
#include <string_view>

#include "style.h"

namespace papyrin {

// The words of `style`, each only when its value is set: the style's own
// words (outline level, spacing), alignment, direction, \fi, \li, \ri, borders,
// shading, tab stops, character words, list text; then a blank when the
// text is not empty and does not end in "}".
std::string WriteParagraphFormatting(const CStyle& style, CDocxContext& ctx);

// The RTF word of a tab leader; nothing for "none" and for a leader the
// table lacks.
std::string_view TabLeaderWord(std::string_view leader);

}  // namespace papyrin
