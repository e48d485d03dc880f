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

// w:charset holds the character set as two hexadecimal digits ("CC"); RTF
// wants it in decimal (\fcharset204). A value that is not one byte in
// hexadecimal gives 0, the ANSI character set.
std::string DecimalCharset(std::string_view hex) {
  unsigned value = 0;
  if (hex.empty() || hex.size() > 2) return "0";
  for (char c : hex) {
    unsigned digit;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
    else return "0";
    value = value * 16 + digit;
  }
  return std::to_string(value);
}

}  // namespace

void CRtfFont::OnEnd(std::string&, CDocxContext&) {
  m_Charset.m_sValue = DecimalCharset(m_Charset.m_sValue);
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
