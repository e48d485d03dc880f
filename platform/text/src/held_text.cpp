/*
 * Converts between UTF-8 and Windows-1252 with placeholders. Utf8ToHeld decodes with DecodeUtf8At
 * and gathers each run of characters that have no Windows-1252 byte, together with malformed
 * bytes. It hands each run to AppendHeld, which numbers runs by their index in `held`. HeldToUtf8
 * scans for pairs of marks and swaps each valid number back for its held UTF-8. The two directions
 * share only the text and the `held` vector, so the vector passed back must be the one produced
 * with that text.
 */
#include "platform/text/held_text.h"

#include "platform/text/codec.h"

namespace platform::text {
namespace {

constexpr char32_t kHeldMarkCodePoint = 0x81;
constexpr const char* kReplacementUtf8 = "\xEF\xBF\xBD";

}  // namespace

size_t DecodeUtf8At(std::string_view text, size_t at, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t length;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[at + i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

// The number is held.size() before the push, so the first run is written 0x81 '0' 0x81 and refers
// to held[0].
void AppendHeld(HeldText& out, std::string utf8) {
  out.text += kHeldMark;
  out.text += std::to_string(out.held.size());
  out.text += kHeldMark;
  out.held.push_back(std::move(utf8));
}

HeldText Utf8ToHeld(std::string_view utf8) {
  HeldText out;
  out.text.reserve(utf8.size());
  std::string run;  // the UTF-8 of the run being held
  auto close_run = [&] {
    if (run.empty()) return;
    AppendHeld(out, std::move(run));
    // A moved-from string has no specified content; clear() makes the next run start empty.
    run.clear();
  };
  size_t at = 0;
  while (at < utf8.size()) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8At(utf8, at, cp);
    unsigned char byte = 0;
    if (length == 0) {
      if (out.malformed_at == std::string::npos) out.malformed_at = at;
      // Each malformed byte adds one U+FFFD to the current run. Malformed bytes next to unmapped
      // characters therefore share one placeholder.
      run += kReplacementUtf8;
      ++at;
      continue;
    }
    // U+0081 is held even though CodePointToCp1252 maps it to 0x81, which would otherwise stand in
    // the text as a mark. For example, "a€中b" gives a, 0x80, mark '0' mark, b, with held = {"中"}.
    if (cp != kHeldMarkCodePoint && CodePointToCp1252(cp, byte)) {
      close_run();
      out.text += static_cast<char>(byte);
    } else {
      run.append(utf8.substr(at, length));
    }
    at += length;
  }
  close_run();
  return out;
}

std::string HeldToUtf8(std::string_view cp1252, const std::vector<std::string>& held) {
  std::string out;
  size_t at = 0;
  while (at < cp1252.size()) {
    const size_t open = cp1252.find(kHeldMark, at);
    if (open == std::string_view::npos) break;
    const size_t close = cp1252.find(kHeldMark, open + 1);
    if (close == std::string_view::npos) break;
    size_t number = 0;
    // Allows one to nine digits, so `number` stays below 10^9 and fits any size_t.
    bool digits = close > open + 1 && close - open - 1 <= 9;
    for (size_t i = open + 1; digits && i < close; ++i) {
      const char c = cp1252[i];
      digits = c >= '0' && c <= '9';
      number = number * 10 + static_cast<size_t>(c - '0');
    }
    if (!digits || number >= held.size()) {
      // Not a placeholder of ours: the bytes as they are.
      out += Cp1252ToUtf8(cp1252.substr(at, open + 1 - at));
      // Resuming just after the opening mark lets the closing mark open the next placeholder. In
      // 0x81 'x' 0x81 '0' 0x81, the first mark becomes U+0081 and the rest reads as held[0].
      at = open + 1;
      continue;
    }
    out += Cp1252ToUtf8(cp1252.substr(at, open - at));
    out += held[number];
    at = close + 1;
  }
  out += Cp1252ToUtf8(cp1252.substr(at));
  return out;
}

}  // namespace platform::text
