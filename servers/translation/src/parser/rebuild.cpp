// Rebuilding the translated text from the items, with two queues: A for
// the attribute texts ("T"), P for pieces ("s").
//
// - "T": joins A: its source as it stood when it has no translation or its
//   own text, else its translation escaped for an attribute.
// - "c" / "s": each alt slot, left to right, takes the next text of A (an
//   alt slot left without one gets an empty value); A is emptied. Other
//   0xD7 bytes are text. "c" goes to the output, "s" joins P.
// - "t": with no translation, or its own text, the source as the input had
//   it (CItem::raw); else the translation, its blanks next to placeholders
//   made as the source had them, escaped for the format. Each placeholder
//   takes the next piece of P; a placeholder without a piece is dropped,
//   and pieces left over are appended, so no markup is lost; P is emptied.
// In RTF every byte of a translation but its placeholders goes through the
// one RTF escaping routine (its Windows-1252 form). In HTML a translation
// is escaped before the pieces go back: every "<", ">" and "&" (the
// engine's meaning tags kept, in the forms the engine writes, only in a
// sentence that held them as markup and no "<" as text), both quotes as
// well in "T" texts, which land in an attribute, and each byte the page
// wrote as an entity as that entity; an alt value that stood without quotes
// and is translated is written in double quotes.
#include <array>
#include <string>
#include <vector>

#include "char_table.h"
#include "glosshub/text_parser.h"
#include "platform/text/rtf_escape.h"

namespace glosshub {
namespace {

using parser::IsDigit;

// The end of one of the engine's meaning tags at `i`, in the exact forms
// the engine writes ('<vlm nMean="N">', "</vlm>", "< / vlm>"), or 0.
size_t EngineTagEnd(std::string_view t, size_t i) {
  const std::string_view rest = t.substr(i);
  for (std::string_view closing : {std::string_view("</vlm>"), std::string_view("< / vlm>")}) {
    if (rest.starts_with(closing)) return i + closing.size();
  }
  constexpr std::string_view kOpen = "<vlm nMean=\"";
  if (!rest.starts_with(kOpen)) return 0;
  size_t k = kOpen.size();
  const size_t digits = k;
  while (k < rest.size() && k - digits < 9 && IsDigit(rest[k])) ++k;
  if (k == digits || !rest.substr(k).starts_with("\">")) return 0;
  return i + k + 2;
}

using EntityForms = std::array<std::string, 128>;

// `t` as HTML text (`attribute`: as an attribute value): every "<", ">"
// and "&" escaped, so no text becomes markup or an entity; the engine's
// tags kept only when `engine_tags`.
std::string EscapeHtml(std::string_view t, bool attribute, bool engine_tags,
                       const EntityForms& forms) {
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '<') {
      if (const size_t end = engine_tags && !attribute ? EngineTagEnd(t, i) : 0) {
        out.append(t.substr(i, end - i));
        i = end - 1;
      } else {
        out += "&lt;";
      }
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (attribute && c == '"') {
      out += "&quot;";
    } else if (attribute && c == '\'') {
      out += "&#39;";
    } else if (static_cast<unsigned char>(c) >= 0x80 &&
               !forms[static_cast<unsigned char>(c) - 0x80].empty()) {
      out += forms[static_cast<unsigned char>(c) - 0x80];
    } else {
      out.push_back(c);
    }
  }
  return out;
}

bool IsSpace(char c) { return c == ' '; }

// `translation` with the blanks next to each placeholder taken away where
// the source had none on that side: the engine writes a placeholder as a
// word of its own, and "<i>rojo</i>" must not become "<i> rojo </i>".
// Placeholders at the source's edges, and those past the source's count,
// are left as they are.
std::string KeepSourceSpacing(std::string_view source, std::string_view translation) {
  struct Sides {
    bool blank_before;
    bool blank_after;
  };
  std::vector<Sides> sides;
  for (size_t p = 0; p < source.size(); ++p) {
    if (source[p] != kPlaceholder) continue;
    sides.push_back({p == 0 || IsSpace(source[p - 1]),
                     p + 1 >= source.size() || IsSpace(source[p + 1])});
  }
  std::string out;
  out.reserve(translation.size());
  size_t k = 0;  // the index of the next placeholder
  for (size_t p = 0; p < translation.size();) {
    if (IsSpace(translation[p])) {
      size_t q = p;
      while (q < translation.size() && IsSpace(translation[q])) ++q;
      const bool before_placeholder = q < translation.size() && translation[q] == kPlaceholder;
      if (!(before_placeholder && k < sides.size() && !sides[k].blank_before && !out.empty())) {
        out.append(translation.substr(p, q - p));
      }
      p = q;
      continue;
    }
    out.push_back(translation[p]);
    if (translation[p] == kPlaceholder) {
      if (k < sides.size() && !sides[k].blank_after) {
        size_t q = p + 1;
        while (q < translation.size() && IsSpace(translation[q])) ++q;
        if (q < translation.size()) p = q - 1;
      }
      ++k;
    }
    ++p;
  }
  return out;
}

}  // namespace

std::string CTextParser::Rebuild() const {
  const bool html = format_ == kFormatHtml;
  struct Attribute {
    std::string text;
    bool as_it_stood = false;  // the source's own text, quotes and all
  };
  std::vector<Attribute> attributes;    // queue A
  std::vector<std::string> pieces;      // queue P
  std::string out;
  for (const CItem& item : items_) {
    switch (item.type) {
      case kItemAttribute: {
        // An alt value keeps its quoting when it goes back untranslated.
        const bool same = item.translation.empty() || item.translation == item.source;
        attributes.push_back({same ? item.source
                                   : html ? EscapeHtml(item.translation, true, false, entity_forms_)
                                          : item.translation,
                              same});
        break;
      }
      case kItemCopy:
      case kItemPiece: {
        std::string text;
        size_t from = 0, next = 0;
        for (const AltSlot& slot : item.alt_slots) {
          if (slot.position >= item.source.size() || slot.position < from) continue;
          text.append(item.source, from, slot.position - from);
          const Attribute value = next < attributes.size() ? attributes[next++] : Attribute{};
          text += slot.quoted || value.as_it_stood ? value.text : "\"" + value.text + "\"";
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
        const bool same = item.translation.empty() || item.translation == item.source;
        std::string text;
        if (same) {
          text = item.raw.empty() ? item.source : item.raw;
        } else {
          text = KeepSourceSpacing(item.source, item.translation);
          if (html) text = EscapeHtml(text, false, item.engine_tags, entity_forms_);
        }
        const bool rtf = format_ == kFormatRtf && !same;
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
