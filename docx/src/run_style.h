// Character formatting: CRunStyle, held by every CStyle as "m_RunStyle".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model.h"
#include "par_props.h"

namespace papyrin {

class CRunStyle : public CDocxObject {
 public:
  static constexpr uint16_t kTag = kTagRunStyle;
  CRunStyle();
  void Clear() override;
  void SetDefaults() override;
  // Depth 0: "w:rPr" unless it stands inside "w:pPr" (a paragraph mark's run
  // properties change nothing). Below it: w:u, w:color, w:highlight, w:sz,
  // w:rFonts and w:vertAlign; the rest goes to the attributes.
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  void InheritFrom(const CDocxObject* other) override;
  void Merge(const CDocxObject* a, const CDocxObject* b) override;
  // The ten effects, the direction, underline and its colour, \cf, \highlight, \f, \fs, the
  // vertical position and the run shading, in that order.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

  CDocxAttrOnOffStd m_bBold{"w:b", "\\b", ""};
  CDocxAttrOnOffStd m_bItalic{"w:i", "\\i", ""};
  CDocxAttrOnOffStd m_bStrikeout{"w:strike", "\\strike", ""};
  CDocxAttrOnOffStd m_bDobleStrikeout{"w:dstrike", "\\strike", ""};
  CDocxAttrOnOffStd m_bShadow{"w:shadow", "\\shad", ""};
  CDocxAttrOnOffStd m_bOutline{"w:outline", "\\outl", ""};
  CDocxAttrOnOffStd m_bEmboss{"w:emboss", "\\embo", ""};
  CDocxAttrOnOffStd m_bEngrave{"w:imprint", "\\impr", ""};
  CDocxAttrOnOffStd m_bSmallCaps{"w:smallCaps", "\\scaps", ""};
  CDocxAttrOnOffStd m_bAllCaps{"w:caps", "\\caps", ""};
  // Right-to-left text (Arabic, Hebrew) is marked so per run.
  CDocxAttrOnOffStd m_bRightToLeft{"w:rtl", "\\rtlch", "\\ltrch"};

  std::string m_sUnderline;                // w:u w:val
  int32_t m_idxUnderlineColor = kUnset;    // colour index
  int32_t m_idxFont = kUnset;              // font index
  int32_t m_nSize = kUnset;                // half-points
  int32_t m_idxColor = kUnset;             // colour index
  int32_t m_idxHighlight = kUnset;         // colour index
  CDocxAttrStr m_sVertAlign{"baseline"};
  CShading m_RunShading{CShading::kCharacter};

 private:
  std::array<Entry, 13> attribute_slots_{};
};

// The colour index of a highlight name's colour (added when new), or kUnset
// for a name the table lacks ("none" among them).
int32_t FindHighlightColorIndex(CDocxContext& ctx, std::string_view name);

// The RTF word of an underline name; "\ul" for a name the table lacks.
std::string_view UnderlineWord(std::string_view name);

}  // namespace papyrin
