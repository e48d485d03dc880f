/*
 * Locates the not-translate markers in a text without regard to case, steps over a marked span
 * including any nested spans, and wraps a text between the two markers.
 */
#include "translator/marked_spans.h"

#include "platform/text/case_table.h"

namespace translator {

bool MarkerAt(std::string_view text, size_t pos, std::string_view marker) {
  // An empty marker never matches, and a marker that would run past the text's end is refused
  // before substr is called.
  if (marker.empty() || pos >= text.size() || text.size() - pos < marker.size()) return false;
  return platform::text::EqualsNoCase(text.substr(pos, marker.size()), marker);
}

size_t SkipMarkedSpan(std::string_view text, size_t pos, const NotTranslateMarkers& markers) {
  if (!MarkerAt(text, pos, markers.begin)) return pos;
  pos += markers.begin.size();
  // Depth counts open begin markers, so with markers "<" and ">" the text "<a<b>c>d" from 0
  // returns 7, just past the second end; an unclosed span runs to the text's end.
  int depth = 1;
  while (pos < text.size() && depth > 0) {
    if (MarkerAt(text, pos, markers.begin)) {
      ++depth;
      pos += markers.begin.size();
    } else if (MarkerAt(text, pos, markers.end)) {
      --depth;
      pos += markers.end.size();
    } else {
      ++pos;
    }
  }
  return pos;
}

std::string FrameWithMarkers(std::string_view text, const NotTranslateMarkers& markers) {
  std::string framed;
  framed.reserve(markers.begin.size() + text.size() + markers.end.size());
  framed.append(markers.begin).append(text).append(markers.end);
  return framed;
}

}  // namespace translator
