// List numbering: the paragraph's reference to a numbering instance and
// level, the definitions read from the numbering part, and the list text.
#pragma once

#include <string>

#include "model.h"

namespace papyrin {

// w:numPr: a numbering instance (m_ID) and level (m_iLevel), both unset
// until read. Held by every CStyle as "m_Numbering"; as ordinary attributes
// the two take part in InheritFrom and Merge by name.
class CNumberingRef : public CDocxObject {
 public:
  CNumberingRef();
  // Depth 0 claims "w:numPr" and descends; inside, "w:numId" and "w:ilvl".
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // The list text of the level referred to, when there is one.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

  CDocxAttrInt m_ID;
  CDocxAttrInt m_iLevel;
};

class CStyle;
// The numbering step at the end of a style's reading: the level found by the
// style's id becomes its level, and the level's paragraph properties lie
// under the style's own.
void ApplyNumberingToStyle(CStyle& style, CDocxContext& ctx);

}  // namespace papyrin
