// CTableStyle's reading of table, row and cell properties and its row and
// cell words; ReadWidth.
#include <algorithm>
#include <cctype>

#include "context.h"
#include "style.h"

namespace papyrin {

bool ReadWidth(const XmlNode* node, Width& width) {
  width = Width{};
  std::string type;
  if (!ReadAttrInt(node, "w:w", width.value) || !ReadAttrText(node, "w:type", type)) return false;
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (type == "auto") width.type = WidthType::kAuto;
  else if (type == "dxa") width.type = WidthType::kTwips;
  else if (type == "nil") width.type = WidthType::kNil;
  else if (type == "pct") width.type = WidthType::kPercent;
  else return false;
  return true;
}

namespace {

// The value of a width element when it is given in twips.
void ReadTwips(const XmlNode* node, int32_t& value) {
  Width width;
  if (ReadWidth(node, width) && width.type == WidthType::kTwips) value = width.value;
}

void AppendWordInt(std::string& out, const char* word, int32_t value) {
  out += word;
  AppendInt(out, value);
}

}  // namespace

bool CTableStyle::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                              CDocxContext& ctx, bool& descend) {
  if (depth_ == 0) {
    descend = name == "w:tblPr" || name == "w:tblGrid" || name == "w:tcPr" || name == "w:tblPrEx" ||
              name == "w:trPr";
    return descend;
  }
  descend = true;
  if (name == "w:tblInd") {
    ReadTwips(node, m_nIndent);
  } else if (name == "w:tblCellSpacing") {
    ReadTwips(node, m_nCellSpacing);
  } else if (name == "w:gridBefore") {
    ReadAttrInt(node, "w:val", m_nGridBefore);
  } else if (name == "w:jc") {
    ReadAttrText(node, "w:val", m_sTableAlign);
  } else if (ctx.GetParentElementName(0) == "w:tblCellMar" &&
             (name == "w:top" || name == "w:bottom" || name == "w:left" || name == "w:right")) {
    // The table's default cell margins; per-cell margins (w:tcMar) and the
    // "w:start"/"w:end" sides are not read.
    int32_t& margin = name == "w:top"      ? m_nCellMarginTop
                      : name == "w:bottom" ? m_nCellMarginBottom
                      : name == "w:left"   ? m_nCellMarginLeft
                                           : m_nCellMarginRight;
    ReadTwips(node, margin);
  } else {
    return false;  // borders, shading, vertical alignment: the attributes
  }
  return true;
}

void CTableStyle::WriteRtf(std::string& out, CDocxContext&) const {
  out += "\\trowd\\trautofit1";
  // The gap is half the cell's left and right margins. A right margin that
  // is not given counts as equal to the left one.
  int64_t gap = 0;
  if (m_nCellMarginLeft != kUnset) {
    const int64_t right = m_nCellMarginRight != kUnset ? m_nCellMarginRight : m_nCellMarginLeft;
    gap = std::min<int64_t>((int64_t{m_nCellMarginLeft} + right) / 2, 255);
  }
  AppendWordInt(out, "\\trspdfl0\\trspdft0\\trspdfb0\\trspdfr0\\trgaph", static_cast<int32_t>(gap));
  if (m_nCellSpacing != kUnset) {
    AppendWordInt(out, "\\trspdft3\\trspdt", m_nCellSpacing);
    AppendWordInt(out, "\\trspdfl3\\trspdl", m_nCellSpacing);
    AppendWordInt(out, "\\trspdfb3\\trspdb", m_nCellSpacing);
    AppendWordInt(out, "\\trspdfr3\\trspdr", m_nCellSpacing);
  }
  m_Borders.WriteSides(out, 5);
  out += "\r\n";
  if (!m_sTableAlign.empty()) out += ToParagraphAlign(m_sTableAlign, true);
  if (m_nCellMarginTop != kUnset) AppendWordInt(out, "\\trpaddft3\\trpaddt", m_nCellMarginTop);
  if (m_nCellMarginBottom != kUnset) AppendWordInt(out, "\\trpaddfb3\\trpaddb", m_nCellMarginBottom);
  if (m_nCellMarginLeft != kUnset) AppendWordInt(out, "\\trpaddfl3\\trpaddl", m_nCellMarginLeft);
  if (m_nCellMarginRight != kUnset) AppendWordInt(out, "\\trpaddfr3\\trpaddr", m_nCellMarginRight);
}

void CTableStyle::WriteCellRtf(std::string& out, CDocxContext& ctx) const {
  m_Shading.WriteRtf(out, ctx);
  m_vAlign.WriteRtf(out, ctx);
  m_Borders.WriteSides(out, 3);
  out += "\r\n";
}

}  // namespace papyrin
