// Paragraph spacing, shading, borders and vertical alignment: property
// objects that styles, tables and cells hold. Each reads its own element
// through the walk and writes its RTF words; the paragraph and table writers
// decide when and in which order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model.h"

namespace papyrin {

// w:spacing: space before and after, line spacing and the two auto flags.
class CParSpacing : public CDocxObject {
 public:
  static constexpr uint16_t kTag = kTagParSpacing;
  CParSpacing();
  void Clear() override;
  void SetDefaults() override;
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  void InheritFrom(const CDocxObject* other) override;
  void Merge(const CDocxObject* a, const CDocxObject* b) override;
  // The auto words, then \sb, \sa, \sl with \slmult1 or \slmult0.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

  int32_t m_nBefore = kUnset;  // twips
  int32_t m_nAfter = kUnset;   // twips
  CDocxAttrOnOffStd m_bSpaceBeforeAuto{"", "\\sbauto1", "\\sbauto0"};
  CDocxAttrOnOffStd m_bSpaceAfterAuto{"", "\\saauto1", "\\saauto0"};
  int32_t m_nLine = kUnset;
  bool m_bLineMultiple = false;

 private:
  std::array<Entry, 2> attribute_slots_{};
};

// w:shd of a run (kind 1), a paragraph (2) or a table or cell (5).
class CShading : public CDocxObject {
 public:
  static constexpr int32_t kCharacter = 1, kParagraph = 2, kTable = 5;
  explicit CShading(int32_t kind);
  void SetDefaults() override;
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // Fill colour, pattern colour and percentage words of the kind; the
  // pattern text is never written.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

  CDocxAttrStr m_sPattern;
  CDocxAttrInt m_idxForeColor;
  CDocxAttrInt m_idxBackColor;
  CDocxAttrInt m_nPercent;  // hundredths of a percent

 private:
  int32_t kind_;
  std::array<Entry, 4> attribute_slots_{};
};

// One side of a border set ("w:top", "w:left", ...).
class CBorder : public CDocxObject {
 public:
  // `side` is a string literal (kept by reference).
  explicit CBorder(std::string_view side);
  void SetDefaults() override;
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;

  CDocxAttrStr m_sStyle{"\\brdrnone"};  // the RTF word of the border style
  CDocxAttrInt m_nWidth;                // twips
  CDocxAttrInt m_idxColor;              // colour index, -2 automatic
  CDocxAttrInt m_nSpace;                // twips

 private:
  std::string_view side_;
  std::array<Entry, 4> attribute_slots_{};
};

// The borders of a paragraph (kind 2, w:pBdr), a cell (3, w:tcBorders) or a
// table (5, w:tblBorders).
class CBorders : public CDocxObject {
 public:
  CBorders();
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // Top, left, bottom and right with the side words of the kind; the inside
  // borders are read but never written.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;
  // The same with the side words of `kind` whatever m_iType says: a table's
  // borders are written as row words and again, taken over by its cells, as
  // cell words.
  void WriteSides(std::string& out, int32_t kind) const;

  CDocxAttrObjType m_iType;
  CBorder m_BorderTop{"w:top"};
  CBorder m_BorderBottom{"w:bottom"};
  CBorder m_BorderLeft{"w:left"};
  CBorder m_BorderRight{"w:right"};
  CBorder m_BorderInsideH{"w:insideH"};
  CBorder m_BorderInsideV{"w:insideV"};

 private:
  std::array<Entry, 7> attribute_slots_{};
};

// A cell's vertical alignment (w:vAlign).
class CVAlign : public CDocxAttrStr {
 public:
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // \clvertalt, \clvertalc, \clvertalb, or nothing.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;
};

// The RTF word of a border style name; "single"'s word for a name the
// table lacks.
std::string_view BorderWord(std::string_view name);

// The words of one border after its side word; empty when its style is.
std::string WriteBorder(const CBorder& border, int32_t kind);

// "center" \qc, "right" \qr, "both" \qj (not for rows), else \ql; for a
// table row "tr" follows the backslash (\trqc, \trqr, \trql).
std::string ToParagraphAlign(std::string_view alignment, bool table_row);

}  // namespace papyrin
