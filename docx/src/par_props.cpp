/*
 * Defines property objects for paragraph spacing, shading, borders and cell vertical alignment on
 * top of CDocxObject. Each constructor registers its attribute members and clears them.
 * ReadElement claims only its own element name and fills the members from that element's
 * attributes, and WriteRtf turns the set members into RTF control words. Colours are turned into
 * indices through the context when read, and written one higher. Border style names go through
 * kBorderWords, with \brdrs for unknown names. CBorders claims its container and asks the walk to
 * descend, so its six CBorder sides each pick out their own child element.
 */
#include "par_props.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "context.h"
#include "word_tables.h"

namespace papyrin {
namespace {

// Several names share one word: "thick" and "single" both give \brdrs, and the "basic..." and
// coupon styles fall back to nearby plain words.
constexpr WordRow kBorderWords[] = {
    {"dotDash", "\\brdrdashd"},
    {"dotDotDash", "\\brdrdashdd"},
    {"dotted", "\\brdrdot"},
    {"double", "\\brdrdb"},
    {"doubleWave", "\\brdrwavydb"},
    {"inset", "\\brdrinset"},
    {"none", "\\brdrnone"},
    {"nil", "\\brdrnone"},
    {"outset", "\\brdroutset"},
    {"single", "\\brdrs"},
    {"thick", "\\brdrs"},
    {"thickThinLargeGap", "\\brdrthtnlg"},
    {"thickThinMediumGap", "\\brdrthtnmg"},
    {"thickThinSmallGap", "\\brdrthtnsg"},
    {"thinThickLargeGap", "\\brdrtnthlg"},
    {"thinThickMediumGap", "\\brdrtnthmg"},
    {"thinThickSmallGap", "\\brdrtnthsg"},
    {"thinThickThinLargeGap", "\\brdrtnthtnlg"},
    {"thinThickThinMediumGap", "\\brdrtnthtnmg"},
    {"thinThickThinSmallGap", "\\brdrtnthtnsg"},
    {"threeDEmboss", "\\brdremboss"},
    {"threeDEngrave", "\\brdrengrave"},
    {"triple", "\\brdrtriple"},
    {"wave", "\\brdrwavy"},
    {"waveline", "\\brdrwavy"},
    {"basicBlackDashes", "\\brdrdash"},
    {"basicBlackDots", "\\brdrdot"},
    {"basicBlackSquares", "\\brdrdot"},
    {"basicThinLines", "\\brdrdb"},
    {"basicWhiteDashes", "\\brdrdash"},
    {"basicWhiteDots", "\\brdrdot"},
    {"basicWhiteSquares", "\\brdrdot"},
    {"basicWideInline", "\\brdrinset"},
    {"basicWideOutline", "\\brdroutset"},
    {"basicWideMidline", "\\brdrtnthtnmg"},
    {"couponCutoutDashes", "\\brdrdash"},
    {"couponCutoutDots", "\\brdrdot"},
    {"dashDotStroked", "\\brdrdashdotstr"},
    {"dashed", "\\brdrdash"},
    {"dashSmallGap", "\\brdrdashsm"},
};

// Converting an out-of-range double to int32_t is undefined, so the value is first clamped to
// between INT32_MIN+1 and INT32_MAX.
int32_t Clamp32(double value) {
  return static_cast<int32_t>(std::clamp(value, double{INT32_MIN + 1}, double{INT32_MAX}));
}

// "pct%d": the number after "pct", or false when none is there.
bool ReadPercent(std::string_view text, int32_t& n) {
  // At least one character must follow "pct". Spaces and tabs are skipped, an optional sign is
  // allowed, and at least one digit is required, so "pct" and "pct-" give false. ParseDecimal then
  // reads rest starting from the sign.
  if (text.size() < 4 || text.compare(0, 3, "pct") != 0) return false;
  std::string_view rest = text.substr(3);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  size_t digits = rest.empty() || (rest[0] != '-' && rest[0] != '+') ? 0 : 1;
  const size_t sign = digits;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  if (digits == sign) return false;
  n = ParseDecimal(rest);
  return true;
}

// Writes index plus one: colour index 0 becomes, for example, \cbpat1.
void WriteColorWord(std::string& out, const char* word, int32_t index) {
  out += word;
  AppendInt(out, index + 1);
}

}  // namespace

// ---- CParSpacing ----

CParSpacing::CParSpacing() {
  UseAttributeSlots(attribute_slots_);
  tag_ = kTag;
  write_ = true;
  Register("m_bSpaceBeforeAuto", m_bSpaceBeforeAuto);
  Register("m_bSpaceAfterAuto", m_bSpaceAfterAuto);
  Clear();
}

void CParSpacing::Clear() {
  CDocxObject::Clear();
  // Clear marks the three values kUnset, so WriteRtf leaves them out. SetDefaults sets 0 instead,
  // so they are written as \sb0, \sa0 and \sl0.
  m_nBefore = m_nAfter = m_nLine = kUnset;
  m_bLineMultiple = false;
}

void CParSpacing::SetDefaults() {
  CDocxObject::SetDefaults();
  m_nBefore = m_nAfter = m_nLine = 0;
  m_bLineMultiple = false;
}

bool CParSpacing::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                              CDocxContext&, bool&) {
  if (name != "w:spacing") return false;
  int32_t value;
  if (ReadAttrInt(node, "w:before", value)) m_nBefore = value;
  if (ReadAttrInt(node, "w:after", value)) m_nAfter = value;
  const std::string rule = AttrText(node, "w:lineRule");
  ReadAttrOnOff(node, "w:beforeAutospacing", m_bSpaceBeforeAuto.m_nValue);
  ReadAttrOnOff(node, "w:afterAutospacing", m_bSpaceAfterAuto.m_nValue);
  // "atLeast" and "exactly" give \slmult0, while "auto" or no rule gives \slmult1. Any other rule
  // keeps the earlier flag. For w:line="360" with no rule, the output is \sl360\slmult1.
  if (ReadAttrInt(node, "w:line", value)) {
    m_nLine = value;
    if (rule == "atLeast" || rule == "exactly") m_bLineMultiple = false;
    else if (rule == "auto" || rule.empty()) m_bLineMultiple = true;
  }
  return true;
}

void CParSpacing::InheritFrom(const CDocxObject* other) {
  CDocxObject::InheritFrom(other);
  const auto* src = As<CParSpacing>(other);
  if (src == nullptr) return;
  // Only set values override this object's own. The line and its multiple flag move together, so
  // one source's rule is never paired with another's line.
  if (src->m_nBefore != kUnset) m_nBefore = src->m_nBefore;
  if (src->m_nAfter != kUnset) m_nAfter = src->m_nAfter;
  if (src->m_nLine != kUnset) {
    m_nLine = src->m_nLine;
    m_bLineMultiple = src->m_bLineMultiple;
  }
}

// Where a and b differ, b's value wins; where they agree, this object keeps its own value. If
// either is not a CParSpacing, only the base merge runs.
void CParSpacing::Merge(const CDocxObject* a, const CDocxObject* b) {
  CDocxObject::Merge(a, b);
  const auto* x = As<CParSpacing>(a);
  const auto* y = As<CParSpacing>(b);
  if (x == nullptr || y == nullptr) return;
  if (x->m_nBefore != y->m_nBefore) m_nBefore = y->m_nBefore;
  if (x->m_nAfter != y->m_nAfter) m_nAfter = y->m_nAfter;
  if (x->m_nLine != y->m_nLine) m_nLine = y->m_nLine;
  if (x->m_bLineMultiple != y->m_bLineMultiple) m_bLineMultiple = y->m_bLineMultiple;
}

// With before 240 and a line of 360 as a multiple, this appends \sb240\sl360\slmult1 after the
// base words.
void CParSpacing::WriteRtf(std::string& out, CDocxContext& ctx) const {
  CDocxObject::WriteRtf(out, ctx);
  if (m_nBefore != kUnset) {
    out += "\\sb";
    AppendInt(out, m_nBefore);
  }
  if (m_nAfter != kUnset) {
    out += "\\sa";
    AppendInt(out, m_nAfter);
  }
  if (m_nLine != kUnset) {
    out += "\\sl";
    AppendInt(out, m_nLine);
    out += m_bLineMultiple ? "\\slmult1" : "\\slmult0";
  }
}

// ---- CShading ----

CShading::CShading(int32_t kind) : kind_(kind) {
  UseAttributeSlots(attribute_slots_);
  Register("m_sPattern", m_sPattern);
  Register("m_idxForeColor", m_idxForeColor);
  Register("m_idxBackColor", m_idxBackColor);
  Register("m_nPercent", m_nPercent);
  Clear();
}

void CShading::SetDefaults() {
  m_sPattern.m_sValue.clear();
  m_idxForeColor.m_nValue = -1;
  m_idxBackColor.m_nValue = -1;
  m_nPercent.m_nValue = 0;
}

bool CShading::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                           CDocxContext& ctx, bool&) {
  if (name != "w:shd") return false;
  std::string text;
  // An empty fill or "auto" leaves the background index as it was. The same rule applies to
  // w:color just below.
  if (ReadAttrText(node, "w:fill", text) && !text.empty() && text != "auto") {
    m_idxBackColor.m_nValue = ctx.FindColorIndex(text);
  }
  if (ReadAttrText(node, "w:color", text) && !text.empty() && text != "auto") {
    m_idxForeColor.m_nValue = ctx.FindColorIndex(text);
  }
  ReadAttrText(node, "w:val", m_sPattern.m_sValue);
  int32_t n = 0;
  // "pctN", with N from 0 to 100, becomes hundredths of a percent: pct25 gives 2500, and pct12
  // gives 1250, which is 12.5 percent. Other patterns such as "clear" stay in m_sPattern and set
  // no percentage.
  if (ReadPercent(m_sPattern.m_sValue, n) && n >= 0 && n <= 100) {
    int32_t percent = n * 100;
    // The eighths pct12, pct37, pct62 and pct87.
    if (percent == 1200 || percent == 3700 || percent == 6200 || percent == 8700) percent += 50;
    m_nPercent.m_nValue = percent;
    m_sPattern.m_sValue.clear();
  }
  return true;
}

void CShading::WriteRtf(std::string& out, CDocxContext&) const {
  // The kind picks the word family. Table gives \clcbpat, paragraph gives \cbpat, and any other
  // kind, character included, gives \chcbpat. A paragraph background of index 3 is written as
  // \cbpat4.
  const bool table = kind_ == kTable, paragraph = kind_ == kParagraph;
  if (m_idxBackColor.IsSet()) {
    WriteColorWord(out, table ? "\\clcbpat" : paragraph ? "\\cbpat" : "\\chcbpat", m_idxBackColor.m_nValue);
  }
  if (m_idxForeColor.IsSet()) {
    WriteColorWord(out, table ? "\\clcfpat" : paragraph ? "\\cfpat" : "\\chcfpat", m_idxForeColor.m_nValue);
  }
  if (m_nPercent.IsSet()) {
    out += table ? "\\clshdng" : paragraph ? "\\shading" : "\\chshdng";
    AppendInt(out, m_nPercent.m_nValue);
  }
}

// ---- CBorder, CBorders ----

CBorder::CBorder(std::string_view side) : side_(side) {
  UseAttributeSlots(attribute_slots_);
  Register("m_sStyle", m_sStyle);
  Register("m_nWidth", m_nWidth);
  Register("m_idxColor", m_idxColor);
  Register("m_nSpace", m_nSpace);
  Clear();
}

// Clear runs first, so width, colour and space return to their cleared state before the style is
// set to none.
void CBorder::SetDefaults() {
  Clear();
  m_sStyle.m_sValue = "\\brdrnone";
}

bool CBorder::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                          CDocxContext& ctx, bool&) {
  // Each of the six CBorder objects matches only its own side name, so one w:top reaches only
  // m_BorderTop.
  if (name != side_) return false;
  std::string text;
  if (ReadAttrText(node, "w:val", text)) m_sStyle.m_sValue = BorderWord(text);
  int32_t value;
  // w:sz is in eighths of a point, w:space in points.
  m_nWidth.m_nValue = ReadAttrInt(node, "w:sz", value) ? Clamp32(std::trunc(value / 8.0 * 20 + 0.5)) : kUnset;
  if (ReadAttrText(node, "w:color", text) && !text.empty()) m_idxColor.m_nValue = ctx.FindColorIndex(text);
  m_nSpace.m_nValue = ReadAttrInt(node, "w:space", value) ? Clamp32(value * 20.0) : kUnset;
  return true;
}

CBorders::CBorders() {
  UseAttributeSlots(attribute_slots_);
  Register("m_iType", m_iType);
  Register("m_BorderTop", m_BorderTop);
  Register("m_BorderBottom", m_BorderBottom);
  Register("m_BorderLeft", m_BorderLeft);
  Register("m_BorderRight", m_BorderRight);
  Register("m_BorderInsideH", m_BorderInsideH);
  Register("m_BorderInsideV", m_BorderInsideV);
  Clear();
}

bool CBorders::ReadElement(const std::string& name, const XmlNode*, std::string&, CDocxContext&,
                           bool& descend) {
  // Below the top level it claims nothing, but still sets descend so the walk continues into the
  // side elements.
  if (depth_ > 0) {
    descend = true;
    return false;
  }
  // The codes 2, 3 and 5 are the ones WriteSides maps to paragraph, cell and row words. 2 and 5
  // are also CShading's kParagraph and kTable.
  const int32_t kind = name == "w:pBdr" ? 2 : name == "w:tcBorders" ? 3 : name == "w:tblBorders" ? 5 : 0;
  if (kind == 0) return false;
  m_iType.m_nValue = kind;
  descend = true;
  return true;
}

void CBorders::WriteRtf(std::string& out, CDocxContext&) const { WriteSides(out, m_iType.m_nValue); }

void CBorders::WriteSides(std::string& out, int32_t kind) const {
  static constexpr const char* kWords[][4] = {
      {"\\brdrt", "\\brdrl", "\\brdrb", "\\brdrr"},
      {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"},
      {"\\trbrdrt", "\\trbrdrl", "\\trbrdrb", "\\trbrdrr"},
  };
  // Any other kind, such as that of a CBorders that never read its element, writes nothing.
  const int row = kind == 2 ? 0 : kind == 3 ? 1 : kind == 5 ? 2 : -1;
  if (row < 0) return;
  // Written in the order top, left, bottom, right, which matches the columns of kWords.
  const CBorder* sides[] = {&m_BorderTop, &m_BorderLeft, &m_BorderBottom, &m_BorderRight};
  for (int i = 0; i < 4; ++i) {
    if (sides[i]->m_sStyle.m_sValue.empty()) continue;
    out += kWords[row][i];
    out += WriteBorder(*sides[i], kind);
  }
}

std::string_view BorderWord(std::string_view name) {
  return LookupWord(kBorderWords, name, "\\brdrs");
}

std::string WriteBorder(const CBorder& border, int32_t kind) {
  const std::string& style = border.m_sStyle.m_sValue;
  std::string out;
  if (style.empty()) return out;
  // Outside paragraphs, a "none" style becomes \brdrtbl. Either form returns at once with no
  // width, colour or space: a cell's bottom "nil" gives \clbrdrb\brdrtbl.
  out = kind != 2 && style == "\\brdrnone" ? "\\brdrtbl" : style;
  if (style == "\\brdrnone" || style == "\\brdrtbl") return out;
  if (border.m_nWidth.IsSet()) {
    out += "\\brdrw";
    AppendInt(out, border.m_nWidth.m_nValue);
  }
  // A single border with width 10, colour index 0 and space 20 is written as
  // \brdrs\brdrw10\brdrcf1\brsp20. A colour index of -2 writes no \brdrcf.
  if (border.m_idxColor.IsSet() && border.m_idxColor.m_nValue != -2) {
    WriteColorWord(out, "\\brdrcf", border.m_idxColor.m_nValue);
  }
  if (border.m_nSpace.IsSet()) {
    out += "\\brsp";
    AppendInt(out, border.m_nSpace.m_nValue);
  }
  return out;
}

// ---- CVAlign, alignment words ----

bool CVAlign::ReadElement(const std::string& name, const XmlNode* node, std::string&, CDocxContext&,
                          bool&) {
  if (name != "w:vAlign") return false;
  ReadAttrText(node, "w:val", m_sValue);
  // "both" is cleared. It then writes nothing, as any value other than top, center or bottom does.
  if (m_sValue == "both") m_sValue.clear();
  return true;
}

void CVAlign::WriteRtf(std::string& out, CDocxContext&) const {
  if (m_sValue == "top") out += "\\clvertalt";
  else if (m_sValue == "center") out += "\\clvertalc";
  else if (m_sValue == "bottom") out += "\\clvertalb";
}

std::string ToParagraphAlign(std::string_view alignment, bool table_row) {
  std::string_view word = "ql";
  if (alignment == "center") word = "qc";
  else if (alignment == "right") word = "qr";
  else if (alignment == "both" && !table_row) word = "qj";
  // A paragraph with "both" gives \qj, but a row gives \trql. "left", "start" and unknown values
  // give \ql or \trql.
  return std::string(table_row ? "\\tr" : "\\") + std::string(word);
}

}  // namespace papyrin
