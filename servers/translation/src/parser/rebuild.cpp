// Rebuilding the translated text from the items, with two queues: A for
// the translations of attribute texts ("T"), P for pieces ("s").
//
// - "T": its translation (empty when none) joins A.
// - "c" / "s": each alt slot, left to right, takes the next text of A (an
//   alt slot left without one gets an empty value); A is emptied. Other
//   0xD7 bytes are text. "c" goes to the output, "s" joins P.
// - "t": its translation, or its source when none; each 0xD7 takes the next
//   piece of P; a placeholder without a piece is dropped, and pieces left
//   over are appended, so no markup is lost; P is emptied.
// In RTF every byte of a "t" text but its placeholders goes through the one
// RTF escaping routine (its Windows-1252 form). In HTML the texts are escaped before the pieces go back: "<", ">" and an
// "&" that starts no entity reference in "t" texts (the engine's VLM tags
// kept as they are), and both quotes as well in "T" texts, which land in
// an attribute; an alt value that stood without quotes is written in
// double quotes.
#include <string>
#include <vector>

#include "char_table.h"
#include "glosshub/text_parser.h"
#include "platform/text/rtf_escape.h"

namespace glosshub {
namespace {

using parser::IsBlank;
using parser::IsDigit;
using parser::IsLetter;

bool IsHex(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "&name;", "&#digits;" or "&#xhex;" starts at `i`.
bool StartsEntityReference(std::string_view t, size_t i) {
  size_t k = i + 1;
  if (k < t.size() && t[k] == '#') {
    ++k;
    const bool hex = k < t.size() && (t[k] == 'x' || t[k] == 'X');
    if (hex) ++k;
    const size_t digits = k;
    while (k < t.size() && (hex ? IsHex(t[k]) : IsDigit(t[k]))) ++k;
    return k > digits && k < t.size() && t[k] == ';';
  }
  const size_t name = k;
  while (k < t.size() && ((t[k] >= 'a' && t[k] <= 'z') || (t[k] >= 'A' && t[k] <= 'Z') ||
                          (k > name && IsDigit(t[k])))) {
    ++k;
  }
  return k > name && k < t.size() && t[k] == ';';
}

// The end of the engine's VLM tag ("<VLM ...>", "</VLM>") at `i`, or 0.
size_t VlmTagEnd(std::string_view t, size_t i) {
  size_t k = i + 1;
  while (k < t.size() && IsBlank(t[k])) ++k;
  if (k < t.size() && t[k] == '/') ++k;
  if (k + 3 > t.size()) return 0;
  for (char c : std::string_view("VLM")) {
    if ((t[k] & ~0x20) != c) return 0;
    ++k;
  }
  if (k < t.size() && !IsBlank(t[k]) && t[k] != '>') return 0;
  const size_t close = t.find('>', k);
  return close == std::string_view::npos ? 0 : close + 1;
}

std::string EscapeHtml(std::string_view t, bool attribute) {
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '<') {
      if (const size_t end = attribute ? 0 : VlmTagEnd(t, i)) {
        out.append(t.substr(i, end - i));
        i = end - 1;
      } else {
        out += "&lt;";
      }
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&' && !StartsEntityReference(t, i)) {
      out += "&amp;";
    } else if (attribute && c == '"') {
      out += "&quot;";
    } else if (attribute && c == '\'') {
      out += "&#39;";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string CTextParser::Rebuild() const {
  const bool html = format_ == kFormatHtml;
  std::vector<std::string> attributes;  // queue A
  std::vector<std::string> pieces;      // queue P
  std::string out;
  for (const CItem& item : items_) {
    switch (item.type) {
      case kItemAttribute:
        attributes.push_back(html ? EscapeHtml(item.translation, true) : item.translation);
        break;
      case kItemCopy:
      case kItemPiece: {
        std::string text;
        size_t from = 0, next = 0;
        for (const AltSlot& slot : item.alt_slots) {
          if (slot.position >= item.source.size() || slot.position < from) continue;
          text.append(item.source, from, slot.position - from);
          const std::string value = next < attributes.size() ? attributes[next++] : "";
          text += slot.quoted ? value : "\"" + value + "\"";
          from = slot.position + 1;
        }
        text.append(item.source, from, std::string::npos);
        attributes.clear();
        if (item.type == kItemCopy) {
          out += text;
        } else {
          pieces.push_back(std::move(text));
        }
        break;
      }
      case kItemSentence: {
        const std::string& chosen = item.translation.empty() ? item.source : item.translation;
        const std::string text = html ? EscapeHtml(chosen, false) : chosen;
        const bool rtf = format_ == kFormatRtf;
        size_t next = 0;
        for (char c : text) {
          if (c != kPlaceholder) {
            // RTF: decoded braces and backslashes must not come back as markup.
            if (rtf) {
              platform::text::AppendRtfChar(out, static_cast<unsigned char>(c));
            } else {
              out.push_back(c);
            }
          } else if (next < pieces.size()) {
            out += pieces[next++];
          }
        }
        for (; next < pieces.size(); ++next) out += pieces[next];
        pieces.clear();
        break;
      }
      default:
        break;
    }
  }
  return out;
}

}  // namespace glosshub
