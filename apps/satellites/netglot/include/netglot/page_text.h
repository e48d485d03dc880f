// The readers of outside text the page translation takes in: the browser's
// "www_GetWindowInfo" reply and the FRAME sources of a page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace netglot {

// The most bytes of a "www_GetWindowInfo" reply that are read.
inline constexpr size_t kMaxWindowInfoBytes = 500;

// The address in a reply of quoted fields: at most kMaxWindowInfoBytes of
// `data`, ended at its first zero byte or inside the buffer (a full buffer
// loses its last byte to the end); one leading double quote skipped; cut
// where "\",\"" begins after the start.
std::string ReadWindowInfoReply(std::string_view data);

// The positions of the opening double quotes of the SRC values of the
// FRAME tags of `text` (not IFRAME or FRAMESET; single-quoted and unquoted
// values are not taken), in text order. Linear in the text.
std::vector<size_t> FindFrameSources(std::string_view text);

// The value that begins after the quote at `quote`: up to the next double
// quote, ">" or the end of the text.
std::string_view FrameValueAt(std::string_view text, size_t quote);

// Replaces each value found by FindFrameSources, from the last to the first,
// with what `replace` gives for it (called in that order); the number of
// values.
template <typename Replace>
size_t RewriteFrameSources(std::string& text, Replace&& replace) {
  const std::vector<size_t> quotes = FindFrameSources(text);
  for (size_t i = quotes.size(); i-- > 0;) {
    const std::string_view value = FrameValueAt(text, quotes[i]);
    const size_t length = value.size();
    const std::string replacement = replace(std::string(value));
    text.replace(quotes[i] + 1, length, replacement);
  }
  return quotes.size();
}

}  // namespace netglot
