/*
 * Holds a run's character formatting and turns it into RTF control words. ReadElement fills the
 * fields from a w:rPr, turning colours, highlight names and fonts into table indexes through the
 * context. InheritFrom and Merge combine instances field by field. WriteRtf lets the base class
 * write the registered on/off attributes first, then appends underline, colours, font, size,
 * vertical position and shading. Clear leaves every field unset, while SetDefaults gives concrete
 * values.
 */
#include "run_style.h"

#include "context.h"
#include "word_tables.h"

namespace papyrin {
namespace {

// Maps highlight names to the RGB hex text that FindColorIndex takes.
constexpr WordRow kHighlightColors[] = {
    {"black", "000000"},     {"blue", "0000ff"},      {"cyan", "00ffff"},
    {"darkBlue", "000080"},  {"darkCyan", "008080"},  {"darkGray", "808080"},
    {"darkGreen", "008000"}, {"darkMagenta", "800080"}, {"darkRed", "800000"},
    {"darkYellow", "808000"}, {"green", "00ff00"},    {"lightGray", "c0c0c0"},
    {"magenta", "ff00ff"},   {"red", "ff0000"},       {"white", "ffffff"},
    {"yellow", "ffff00"},
};

constexpr WordRow kUnderlineWords[] = {
    {"dash", "\\uldash"},
    {"dashDotDotHeavy", "\\ulthdashdd"},
    {"dashDotHeavy", "\\ulthdashd"},
    {"dashedHeavy", "\\ulthdash"},
    {"dashLong", "\\ulldash"},
    {"dashLongHeavy", "\\ulthldash"},
    {"dotDash", "\\uldashd"},
    {"dotDotDash", "\\uldashdd"},
    {"dotted", "\\uld"},
    {"dottedHeavy", "\\ulthd"},
    {"double", "\\uldb"},
    {"none", "\\ul0"},
    {"single", "\\ul"},
    {"thick", "\\ulth"},
    {"wave", "\\ulwave"},
    {"wavyDouble", "\\ululdbwave"},
    {"wavyHeavy", "\\ulhwave"},
    {"words", "\\ulw"},
};

// The colour index of a colour text, automatic counting as black (index 0).
int32_t ColorOrBlack(CDocxContext& ctx, std::string_view text) {
  // A -2 from FindColorIndex becomes 0, so an automatic colour is written as index 0, the same as
  // black.
  const int32_t index = ctx.FindColorIndex(text);
  return index == -2 ? 0 : index;
}

void WriteWord(std::string& out, const char* word, int32_t number) {
  out += word;
  AppendInt(out, number);
}

}  // namespace

int32_t FindHighlightColorIndex(CDocxContext& ctx, std::string_view name) {
  // An unknown name, "none" among them, finds an empty colour and gives kUnset without adding
  // anything to the colour table.
  const std::string_view color = LookupWord(kHighlightColors, name, "");
  return color.empty() ? kUnset : ctx.FindColorIndex(color);
}

std::string_view UnderlineWord(std::string_view name) {
  return LookupWord(kUnderlineWords, name, "\\ul");
}

CRunStyle::CRunStyle() {
  // Thirteen attributes are registered below, and attribute_slots_ holds exactly thirteen entries,
  // so adding an attribute means enlarging the array. Clear runs last, so every field starts unset
  // rather than at its default.
  UseAttributeSlots(attribute_slots_);
  tag_ = kTag;
  Register("m_bBold", m_bBold);
  Register("m_bItalic", m_bItalic);
  Register("m_bStrikeout", m_bStrikeout);
  Register("m_bDobleStrikeout", m_bDobleStrikeout);
  Register("m_bShadow", m_bShadow);
  Register("m_bOutline", m_bOutline);
  Register("m_bEmboss", m_bEmboss);
  Register("m_bEngrave", m_bEngrave);
  Register("m_bSmallCaps", m_bSmallCaps);
  Register("m_bAllCaps", m_bAllCaps);
  Register("m_bRightToLeft", m_bRightToLeft);
  Register("m_sVertAlign", m_sVertAlign);
  Register("m_RunShading", m_RunShading);
  Clear();
}

void CRunStyle::Clear() {
  CDocxObject::Clear();
  m_sUnderline.clear();
  m_idxUnderlineColor = m_idxFont = m_nSize = m_idxColor = m_idxHighlight = kUnset;
}

void CRunStyle::SetDefaults() {
  CDocxObject::SetDefaults();
  m_sUnderline = "none";
  m_idxUnderlineColor = -1;
  m_idxFont = 0;
  // 24 half-points is 12 pt, written as \fs24.
  m_nSize = 24;
  m_idxColor = 0;
  m_idxHighlight = -1;
}

bool CRunStyle::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                            CDocxContext& ctx, bool& descend) {
  if (depth_ == 0) {
    // Run properties inside w:pPr belong to the paragraph mark and are skipped. Returning descend
    // makes a rejected element count as not handled.
    descend = name == "w:rPr" && ctx.GetParentElementName(0) != "w:pPr";
    return descend;
  }
  std::string text;
  if (name == "w:u") {
    ReadAttrText(node, "w:val", m_sUnderline);
    // An empty w:color leaves the underline colour as it was; any other value goes through
    // ColorOrBlack.
    if (ReadAttrText(node, "w:color", text) && !text.empty()) m_idxUnderlineColor = ColorOrBlack(ctx, text);
  } else if (name == "w:color") {
    ReadAttrText(node, "w:val", text);
    m_idxColor = ColorOrBlack(ctx, text);
  } else if (name == "w:highlight") {
    ReadAttrText(node, "w:val", text);
    m_idxHighlight = FindHighlightColorIndex(ctx, text);
  } else if (name == "w:sz") {
    ReadAttrInt(node, "w:val", m_nSize);
  } else if (name == "w:rFonts") {
    // A theme font wins over w:ascii. A name starting "minor" or "major" (for example
    // "minorHAnsi") takes the context's theme font, any other theme text is used as the font name
    // itself, and an empty result leaves m_idxFont unchanged.
    const std::string theme = AttrText(node, "w:asciiTheme");
    std::string font;
    if (theme.empty()) font = AttrText(node, "w:ascii");
    else if (theme.compare(0, 5, "minor") == 0) font = ctx.m_sMinorFont;
    else if (theme.compare(0, 5, "major") == 0) font = ctx.m_sMajorFont;
    else font = theme;
    if (!font.empty()) m_idxFont = ctx.FindFontIndex(font);
  } else if (name == "w:vertAlign") {
    ReadAttrText(node, "w:val", m_sVertAlign.m_sValue);
  } else {
    // Any other element is left to the registered attributes.
    return false;
  }
  return true;
}

void CRunStyle::InheritFrom(const CDocxObject* other) {
  CDocxObject::InheritFrom(other);
  const auto* src = As<CRunStyle>(other);
  if (src == nullptr) return;
  // An empty underline in the source counts as unset and does not override this one.
  if (!src->m_sUnderline.empty()) m_sUnderline = src->m_sUnderline;
  InheritInt(m_idxUnderlineColor, src->m_idxUnderlineColor);
  InheritInt(m_idxFont, src->m_idxFont);
  InheritInt(m_nSize, src->m_nSize);
  InheritInt(m_idxColor, src->m_idxColor);
  InheritInt(m_idxHighlight, src->m_idxHighlight);
}

void CRunStyle::Merge(const CDocxObject* a, const CDocxObject* b) {
  CDocxObject::Merge(a, b);
  const auto* x = As<CRunStyle>(a);
  const auto* y = As<CRunStyle>(b);
  if (x == nullptr || y == nullptr) return;
  // The underline takes b's value only when a and b differ; when they agree, this object's own
  // value stays.
  if (x->m_sUnderline != y->m_sUnderline) m_sUnderline = y->m_sUnderline;
  MergeInt(m_idxUnderlineColor, x->m_idxUnderlineColor, y->m_idxUnderlineColor);
  MergeInt(m_idxFont, x->m_idxFont, y->m_idxFont);
  MergeInt(m_nSize, x->m_nSize, y->m_nSize);
  MergeInt(m_idxColor, x->m_idxColor, y->m_idxColor);
  MergeInt(m_idxHighlight, x->m_idxHighlight, y->m_idxHighlight);
}

void CRunStyle::WriteRtf(std::string& out, CDocxContext& ctx) const {
  CDocxObject::WriteRtf(out, ctx);
  if (!m_sUnderline.empty()) out += UnderlineWord(m_sUnderline);
  // Colour words are written one above their index, so colour index 0 becomes \cf1; the font index
  // is written unshifted.
  if (m_idxUnderlineColor != kUnset) WriteWord(out, "\\ulc", m_idxUnderlineColor + 1);
  if (m_idxColor != kUnset) WriteWord(out, "\\cf", m_idxColor + 1);
  if (m_idxHighlight != kUnset) WriteWord(out, "\\highlight", m_idxHighlight + 1);
  if (m_idxFont != kUnset) WriteWord(out, "\\f", m_idxFont);
  if (m_nSize != kUnset) WriteWord(out, "\\fs", m_nSize);
  if (!m_sVertAlign.m_sValue.empty()) {
    const std::string& v = m_sVertAlign.m_sValue;
    // Any value other than superscript or subscript, "baseline" included, writes \nosupersub.
    out += v == "superscript" ? "\\super" : v == "subscript" ? "\\sub" : "\\nosupersub";
  }
  m_RunShading.WriteRtf(out, ctx);
}

}  // namespace papyrin
