#include "fonts.h"

#include <array>

#include "context.h"
#include "parts.h"
#include "platform/text/rtf_escape.h"

namespace papyrin {

CRtfFont::CRtfFont(std::string name) : name_(std::move(name)) {
  UseAttributeSlots(attribute_slots_);
  Register("m_Charset", m_Charset);
  Register("m_Family", m_Family);
  Register("m_Pitch", m_Pitch);
  Clear();
  m_Charset.m_sValue.push_back('0');
  m_Family.m_sValue.append("nil");
  m_Pitch.m_sValue.push_back('0');
}

bool CRtfFont::ReadElement(const std::string& name, const XmlNode*, std::string&, CDocxContext&,
                           bool& descend) {
  descend = depth_ == 0 && name == "w:font";
  return descend;
}

namespace {

// The RTF character set of a font whose w:charset holds `hex` (two
// hexadecimal digits, "CC"). \fcharset tells a reader how to decode the
// bytes written in that font, and the converter writes every font's text
// the same way: characters below 256 as Windows-1252 bytes (\'e9), the
// others as \u words. So every font is ANSI (0), whatever character set the
// package names (a reader would otherwise take "caf\'e9" in a font of the
// default set 1, of the Mac set 77 or of Shift-JIS 128 as other letters).
// Only a symbol font (2) keeps its set: the bytes of w:sym are glyph codes
// of that font.
std::string_view WrittenCharset(std::string_view hex) {
  constexpr std::string_view kAnsi = "0", kSymbol = "2";
  return hex == "02" || hex == "2" ? kSymbol : kAnsi;
}

}  // namespace

void CRtfFont::OnEnd(std::string&, CDocxContext&) {
  m_Charset.m_sValue.assign(WrittenCharset(m_Charset.m_sValue));
  std::string& pitch = m_Pitch.m_sValue;
  const char digit = pitch == "fixed" ? '1' : pitch == "variable" ? '2' : '0';
  pitch.assign(1, digit);
  static constexpr std::array<std::string_view, 8> kFamilies = {
      "nil", "roman", "swiss", "modern", "script", "decor", "tech", "bidi"};
  bool known = false;
  for (std::string_view family : kFamilies) known = known || m_Family.m_sValue == family;
  if (!known) m_Family.m_sValue.assign("nil", 3);
}

void CRtfFont::WriteEntry(int index, std::string& out, CDocxContext& ctx) const {
  std::string words;
  WriteRtf(words, ctx);
  out += "{\\f";
  AppendInt(out, index);
  out += words;
  out += ' ';
  // Names come from the package: escaped, and without ";" (the entry's end).
  std::string name;
  for (char c : name_) {
    if (c != ';') name += c;
  }
  platform::text::AppendRtfCp1252(out, name);
  out += ";}\r\n";
}

void LoadFontTablePart(CDocxContext& ctx) {
  XmlDocument part;
  if (!LoadRelatedPart(ctx, FindRelationshipTarget(ctx, kRelFontTable), part)) return;
  const XmlNode* fonts = SelectSingleNode(part.DocumentNode(), "w:fonts");
  if (fonts == nullptr) return;
  std::string scratch;
  for (const XmlNode* child = fonts->children; child != nullptr; child = child->next) {
    std::string name;
    ReadAttrText(child, "w:name", name);
    const int32_t index = ctx.FindFontByName(name);
    if (index != kUnset) ctx.m_Fonts[static_cast<size_t>(index)]->ReadChildren(child, scratch, ctx);
  }
}

}  // namespace papyrin
