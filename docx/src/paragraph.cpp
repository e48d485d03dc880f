#include "paragraph.h"

#include <algorithm>

#include "context.h"
#include "platform/text/codec.h"
#include "platform/text/rtf_escape.h"
#include "styles_part.h"

namespace papyrin {
namespace {

// A text node holding only blanks (the indentation between elements of a
// pretty-printed part) is no sibling of its own.
bool IsBlankText(const XmlNode* node) {
  if (node->type != XML_TEXT_NODE) return false;
  for (const xmlChar* c = node->content; c != nullptr && *c != 0; ++c) {
    if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') return false;
  }
  return true;
}

const XmlNode* NextSibling(const XmlNode* node) {
  const XmlNode* next = node->next;
  while (next != nullptr && IsBlankText(next)) next = next->next;
  return next;
}

const XmlNode* PreviousSibling(const XmlNode* node) {
  const XmlNode* prev = node->prev;
  while (prev != nullptr && IsBlankText(prev)) prev = prev->prev;
  return prev;
}

std::string ParagraphStyleId(const XmlNode* paragraph) {
  return XPathText(paragraph, "w:pPr/w:pStyle/@w:val");
}

// w:sym: "{\fN " + the character + "}" with its font, the character alone
// without one; nothing without w:char.
void WriteSymbol(const XmlNode* node, std::string& out, CDocxContext& ctx) {
  int32_t code = kUnset;
  if (!ReadAttrHex(node, "w:char", code)) return;
  const std::string font = AttrText(node, "w:font");
  const int32_t index = font.empty() ? kUnset : ctx.FindFontIndex(font);
  if (code > 0xF000) code -= 0xF000;  // the symbol fonts' private range
  if (index != kUnset) {
    out += "{\\f";
    AppendInt(out, index);
    out += ' ';
  }
  if (code <= 0xFFFF) {
    platform::text::AppendRtfChar(out, static_cast<char16_t>(code));
  } else if (code <= 0x10FFFF) {
    const uint32_t v = static_cast<uint32_t>(code) - 0x10000;
    platform::text::AppendRtfChar(out, static_cast<char16_t>(0xD800 + (v >> 10)));
    platform::text::AppendRtfChar(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
  } else {
    out += '?';
  }
  if (index != kUnset) out += '}';
}

// True when the paragraph's own properties make it a drop cap.
bool IsDropCap(const XmlNode* paragraph) {
  const std::string kind = XPathText(paragraph, "w:pPr/w:framePr/@w:dropCap");
  return kind == "drop" || kind == "margin";
}

// An equation: the text of its math runs, kept whole in a math group. Its
// structure (fractions, scripts) is not converted; the group is a starred
// destination inside, which text parsers pass through untranslated, and
// which readers that know equations show.
void WriteEquation(const XmlNode* node, std::string& out) {
  std::string text;
  for (const XmlNode* t : SelectNodes(node, ".//m:t")) text += NodeTextUtf8(t);
  out += "{\\mmath{\\*\\moMath{\\mr ";
  platform::text::AppendRtfText(out, platform::text::Utf8ToUtf16(text));
  out += "}}}";
}

}  // namespace

std::string EscapeNodeText(const XmlNode* node) {
  return platform::text::EscapeRtfText(platform::text::Utf8ToUtf16(NodeTextUtf8(node)));
}

void CParagraph::Start(const XmlNode* node, std::string& out, CDocxContext& ctx) {
  m_pParStyle = StyleForNode(ctx, FirstChildNamed(node, "w:pPr"), "paragraph");
  CStyle* current = ctx.PushStyle(m_pParStyle.get());
  CParSpacing& spacing = current->m_ParSpacing;

  // The space after of the previous sibling paragraph, carried here.
  if (ctx.m_nPendingSpaceAfter != kUnset) {
    spacing.m_nBefore = spacing.m_nBefore == kUnset ? ctx.m_nPendingSpaceAfter
                                                    : std::max(spacing.m_nBefore, ctx.m_nPendingSpaceAfter);
    ctx.m_nPendingSpaceAfter = kUnset;
  }
  const XmlNode* next = NextSibling(node);
  if (next != nullptr && !NodeIs(next, "w:p")) next = nullptr;
  if (next != nullptr && spacing.m_bSpaceAfterAuto.m_nValue != 1) {
    ctx.m_nPendingSpaceAfter = spacing.m_nAfter;
    spacing.m_nAfter = 0;
  }
  if (current->m_nContextualSpacing == 1) {
    const std::string id = ParagraphStyleId(node);
    if (!id.empty()) {
      if (next != nullptr && ParagraphStyleId(next) == id) spacing.m_nAfter = 0;
      const XmlNode* prev = PreviousSibling(node);
      if (prev != nullptr && NodeIs(prev, "w:p") && ParagraphStyleId(prev) == id) spacing.m_nBefore = 0;
    }
  }

  m_bDropCap = IsDropCap(node);
  if (ctx.m_bNoParBreak) {
    ctx.m_bNoParBreak = false;
    return;
  }
  // Readers drop a paragraph mark written inside superscript or subscript
  // (and the text raised with it): the position ends before the break, and
  // the next run that wants it writes it again.
  std::string& position = ctx.m_WrittenStyle.m_RunStyle.m_sVertAlign.m_sValue;
  if (position == "superscript" || position == "subscript") {
    out += "\\nosupersub";
    position = "baseline";
  }
  if (ctx.m_nTableDepth < 1) {
    out += "\\par\\pard\r\n";
  } else {
    out += "\\par";
    ctx.WriteTablePard(out);
  }
  ctx.ResetWrittenFormatting();
  ctx.CheckOutput(out);
}

bool CParagraph::ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                             CDocxContext& ctx, bool& descend) {
  if (depth_ == 0) {
    if (name != "w:p") return false;
    Start(node, out, ctx);
    descend = true;
    return true;
  }
  if (name == "w:r") {
    if (const XmlNode* props = FirstChildNamed(node, "w:rPr")) {
      m_pRunStyle = StyleForNode(ctx, props, "run");
      ctx.PushStyle(m_pRunStyle.get());
    }
    m_bFormatWritten = true;
    out += ctx.WriteChangedFormatting();
    ctx.CheckOutput(out);
    descend = true;
  } else if (name == "w:pPr" || name == "w:rPr") {
    // read by the styles
  } else if (name == "w:t") {
    out += EscapeNodeText(node);
  } else if (name == "w:tab") {
    out += "\\tab ";
  } else if (name == "w:br" || name == "w:cr") {
    out += AttrText(node, "w:type") == "page" ? "\\page " : "\\line ";
  } else if (name == "w:noBreakHyphen") {
    out += "\\_";
  } else if (name == "w:softHyphen") {
    out += "\\-";
  } else if (name == "w:sym") {
    WriteSymbol(node, out, ctx);
  } else if (name == "w:moveFrom" || name == "w:rt") {
    // Text moved away (its copy stands where it was moved to) and the small
    // reading aid above ruby text are not the paragraph's text.
  } else if (name == "m:oMath") {
    if (!m_bFormatWritten) {
      m_bFormatWritten = true;
      out += ctx.WriteChangedFormatting();
    }
    WriteEquation(node, out);
  } else {
    descend = true;  // wrappers are transparent; body objects reach the factory
    return false;
  }
  return true;
}

void CParagraph::OnChild(const std::string& name, const XmlNode*, std::string& out, CDocxContext& ctx) {
  if (name == "w:p" && depth_ == 0) {
    if (!m_bFormatWritten) {
      out += ctx.WriteChangedFormatting();
      m_bFormatWritten = true;
    }
    // A drop cap is the first letter of the next paragraph set in a frame
    // of its own: the two are one paragraph of text.
    if (m_bDropCap) ctx.m_bNoParBreak = true;
    if (m_pParStyle) {
      ctx.PopStyle();
      ctx.RecycleStyle(std::move(m_pParStyle));
    }
  } else if (name == "w:r" && m_pRunStyle) {
    ctx.PopStyle();
    ctx.RecycleStyle(std::move(m_pRunStyle));
  }
}

}  // namespace papyrin
