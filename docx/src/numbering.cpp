#include "numbering.h"

#include "context.h"
#include "style.h"

namespace papyrin {

CNumberingRef::CNumberingRef() {
  Register("m_ID", m_ID);
  Register("m_iLevel", m_iLevel);
  Clear();
}

bool CNumberingRef::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                                CDocxContext&, bool& descend) {
  if (depth_ == 0) {
    descend = name == "w:numPr";
    return descend;
  }
  if (name == "w:numId") {
    ReadAttrInt(node, "w:val", m_ID.m_nValue);
    return true;
  }
  if (name == "w:ilvl") {
    ReadAttrInt(node, "w:val", m_iLevel.m_nValue);
    return true;
  }
  return false;
}

void CNumberingRef::WriteRtf(std::string&, CDocxContext&) const {}

void ApplyNumberingToStyle(CStyle&, CDocxContext&) {}

}  // namespace papyrin
