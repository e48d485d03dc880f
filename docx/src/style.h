// CStyle: the full formatting set of a named style, the document defaults,
// a paragraph, run or table, and the running formatting of a conversion.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model.h"
#include "numbering.h"
#include "par_props.h"
#include "run_style.h"

namespace papyrin {

// One tab stop; equal when position and leader are.
struct tagTab {
  int32_t pos = kUnset;  // twips
  std::string leader;
  bool operator==(const tagTab& other) const = default;
};

// A width element ("w:tblInd", "w:tcW", ...): "w:w" as a decimal integer and
// "w:type" without case. Only twips ("dxa") are used by the tables.
enum class WidthType { kAuto = 0, kTwips = 1, kNil = 2, kPercent = 3 };
struct Width {
  int32_t value = kUnset;
  WidthType type = WidthType::kAuto;
};
// False when "w:w" is missing or the type is missing or unknown.
bool ReadWidth(const XmlNode* node, Width& width);

// Table, row and cell properties of a style (table_style.cpp).
class CTableStyle : public CDocxObject {
 public:
  static constexpr uint16_t kTag = kTagTableStyle;
  CTableStyle();
  void Clear() override;
  // The attributes' defaults, without shading.
  void SetDefaults() override;
  void InheritFrom(const CDocxObject* other) override;
  // Claims the property containers (w:tblPr, w:tblGrid, w:tcPr, w:tblPrEx,
  // w:trPr) and reads the table indent, cell spacing, grid before, table
  // alignment and default cell margins inside them; borders, shading and
  // vertical alignment go to the attributes.
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // The row definition's words: "\trowd\trautofit1", spacing and gap,
  // table borders as row words, CR LF, row alignment, default cell margins.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;
  // A cell's words: shading, vertical alignment, borders as cell words, CR LF.
  void WriteCellRtf(std::string& out, CDocxContext& ctx) const;

  int32_t m_nIndent = kUnset;
  int32_t m_nCellMarginLeft = kUnset;
  int32_t m_nCellMarginRight = kUnset;
  int32_t m_nCellMarginTop = kUnset;
  int32_t m_nCellMarginBottom = kUnset;
  int32_t m_nCellSpacing = kUnset;
  int32_t m_nGridBefore = kUnset;
  CBorders m_Borders;
  CShading m_Shading{CShading::kTable};
  CVAlign m_vAlign;
  std::string m_sTableAlign;  // w:jc of a table

 private:
  std::array<Entry, 3> attribute_slots_{};
};

class CStyle : public CDocxObject {
 public:
  static constexpr uint16_t kTag = kTagStyle;
  CStyle();
  void Clear() override;
  void SetDefaults() override;
  // Paragraph properties by parent and grandparent (w:jc, w:contextualSpacing,
  // w:ind under w:pPr; w:basedOn under w:style; w:tab under w:pPr/w:tabs);
  // everything else is descended into for the attributes.
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // The numbering step (see ApplyNumberingToStyle).
  void OnEnd(std::string& out, CDocxContext& ctx) override;
  void InheritFrom(const CDocxObject* other) override;
  void Merge(const CDocxObject* a, const CDocxObject* b) override;
  // The memory the style holds: the object, its tab stops and its texts.
  size_t MemoryBytes() const;

  std::string m_sStyleId;
  std::string m_sBasedOn;
  std::string m_sStyleNameUsed;
  CRunStyle m_RunStyle;
  std::string m_sAlignment;
  int32_t m_nContextualSpacing = 2;  // 0, 1, 2 absent
  int32_t m_nBidi = 2;               // w:bidi: 1 right-to-left, 0 left-to-right, 2 absent
  CParSpacing m_ParSpacing;
  int32_t m_nFirstLine = kUnset;
  int32_t m_nLeft = kUnset;
  int32_t m_nRight = kUnset;
  int32_t m_nHanging = kUnset;
  CBorders m_Borders;
  std::vector<tagTab> m_Tabs;
  CShading m_Shading{CShading::kParagraph};
  CTableStyle m_TableStyles;
  CNumberingRef m_Numbering;
  CDocxAttrIntStd m_iOutline{"w:outlineLvl", "\\outlinelevel"};

 private:
  // Appends every tab stop this style does not have yet.
  void AppendMissingTabs(const std::vector<tagTab>& tabs);
  std::array<Entry, 7> attribute_slots_{};
};

}  // namespace papyrin
