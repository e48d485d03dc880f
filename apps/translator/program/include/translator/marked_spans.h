// The user's not-translate markers in a text, as the spell check and word
// marking pages read them: a begin marker opens a span that the matching
// end marker closes, spans nest, and markers match without regard to case.
// An empty marker never matches, so no scan can stand still on one.
//
// Every function reads only inside `text` (a position at or past its end
// matches nothing). Pure functions.
#pragma once

#include <string>
#include <string_view>

namespace translator {

// The begin and end markers ("[" and "]" without an application object).
struct NotTranslateMarkers {
  std::string begin = "[";
  std::string end = "]";
};

// True when `text` holds `marker` at `pos`, compared without case; never
// for an empty marker.
bool MarkerAt(std::string_view text, size_t pos, std::string_view marker);

// `pos` is at a begin marker: the position just after the span it opens
// (nested spans counted), or the text's end when the span is not closed.
size_t SkipMarkedSpan(std::string_view text, size_t pos, const NotTranslateMarkers& markers);

// begin marker + text + end marker.
std::string FrameWithMarkers(std::string_view text, const NotTranslateMarkers& markers);

}  // namespace translator
