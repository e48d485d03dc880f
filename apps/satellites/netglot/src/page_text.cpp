// Readers of the browser's reply and of a page's FRAME sources.

#include "netglot/page_text.h"
#include "platform/text/ascii.h"

namespace netglot {
namespace {

}  // namespace

std::string ReadWindowInfoReply(std::string_view data) {
  if (data.size() >= kMaxWindowInfoBytes) data = data.substr(0, kMaxWindowInfoBytes - 1);
  data = data.substr(0, data.find('\0'));
  if (!data.empty() && data[0] == '"') data.remove_prefix(1);
  const size_t end = data.find("\",\"");
  if (end != std::string_view::npos && end > 0) data = data.substr(0, end);
  return std::string(data);
}

std::vector<size_t> FindFrameSources(std::string_view text) {
  const std::string upper = platform::text::AsciiUpper(text);
  std::vector<size_t> quotes;
  size_t from = 0;
  // The next ">" and "SRC" found, reused while still ahead of the hit, so
  // every stretch of the text is scanned once.
  size_t gt = std::string::npos;
  size_t src_ahead = std::string::npos;
  bool src_none = false;
  for (;;) {
    const size_t hit = upper.find("FRAME ", from);
    if (hit == std::string::npos) break;
    const size_t start = from;
    from = hit + 5;
    size_t p = hit;
    while (p > start && platform::text::IsBlankOrLineEnd(upper[p - 1])) --p;
    if (p == 0 || upper[p - 1] != '<') continue;
    if (gt == std::string::npos || gt < hit) gt = upper.find('>', hit);
    if (gt == std::string::npos) break;
    if (!src_none && (src_ahead == std::string::npos || src_ahead < hit)) {
      src_ahead = upper.find("SRC", hit);
      src_none = src_ahead == std::string::npos;
    }
    const size_t src = src_ahead;
    if (src_none || src > gt || static_cast<unsigned char>(upper[src - 1]) > ' ') continue;
    size_t q = src + 3;
    while (q < upper.size() && platform::text::IsBlankOrLineEnd(upper[q])) ++q;
    if (q >= upper.size() || upper[q] != '=') continue;
    ++q;
    while (q < upper.size() && platform::text::IsBlankOrLineEnd(upper[q])) ++q;
    if (q >= upper.size() || upper[q] != '"') continue;
    // Two tags can reach the same SRC ("<FRAME SR<FRAME SRC=..."): a value
    // is rewritten once.
    if (!quotes.empty() && q <= quotes.back()) continue;
    quotes.push_back(q);
  }
  return quotes;
}

std::string_view FrameValueAt(std::string_view text, size_t quote) {
  const std::string_view rest = text.substr(quote + 1);
  return rest.substr(0, rest.find_first_of("\">"));
}

}  // namespace netglot
